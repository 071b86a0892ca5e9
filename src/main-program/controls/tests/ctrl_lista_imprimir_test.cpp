// The print button of the paged list: the host's BeforePrint, the Yes/No
// question, and every record of the query printed to a PDF file that is
// read back with pdftotext.
#include "lista_prueba.h"

#include "common/widgets/qt_line_printer.h"
#include "platform/testing/values.h"

#include <QGuiApplication>
#include <QPrinter>
#include <QProcess>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>

using kovel::CollectionPtr;
using namespace kovel::lista::prueba;

namespace {

std::string textoPdf(const std::string& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QString::fromStdString(pdf), QStringLiteral("-")});
    if (!p.waitForFinished(20000))
        return {};
    return p.readAllStandardOutput().toStdString();
}

void imprimirEnPdf(ctrlLista& l, const std::string& pdf)
{
    l.fnImpresora = [pdf] {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(pdf));
        return std::make_unique<kovel::QtLinePrinter>(std::move(printer));
    };
}

} // namespace

TEST(CtrlListaImprimir, EveryRecordGoesToTheListingAfterTheQuestion)
{
    kovel::testing::RecordingMessageBoxes cajas;
    Entorno e;
    Anfitrion h(e, 7);
    ctrlLista& l = *h.lista;
    l.CargarDatos(true, true);
    int antes = 0;
    QString tituloDurante;
    QObject::connect(&l, &ctrlLista::BeforePrint, &l, [&] {
        ++antes;
        l.strTituloImpresion = "Relación de declarantes";
        l.strTituloModelo = "IVA";
        l.strSubTituloImpresion = "";
        l.intTamanoFuenteImpresion = 9;
        l.TipoImpresion = 0;
    });
    QObject::connect(&l, &ctrlLista::BeforeShow, &l, [&](CollectionPtr& fila, std::string& marca) {
        tituloDurante = QGuiApplication::applicationDisplayName();
        marca = fila->item("NIF").toText() == nif(1) ? "*" : "";
    });
    const std::string pdf = e.dir / "lista.pdf";
    imprimirEnPdf(l, pdf);
    auto* boton = qobject_cast<QToolButton*>(kovel::controls::find(&l, "cmdImprimirLista"));

    // No: nothing is printed.
    cajas.answer(kovel::MsgAnswer::No);
    boton->click();
    EXPECT_EQ(antes, 1);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Relación de declarantes");
    EXPECT_EQ(cajas.boxes()[0].text, "Va a imprimir los datos. ¿Está Vd. seguro?");
    EXPECT_EQ(cajas.boxes()[0].buttons, kovel::MsgButtons::YesNo);

    const QString tituloPrograma = QGuiApplication::applicationDisplayName();
    cajas.answer(kovel::MsgAnswer::Yes);
    boton->click();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(tituloDurante.toStdString(), "Relación de declarantes");   // the print job's name
    // The display name goes back as it was: none, when none had been set
    // (Qt answers the application name then), so no window title gains
    // " — <name>" afterwards.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(),
              tituloPrograma == QCoreApplication::applicationName() ? QString() : tituloPrograma);
    const std::string texto = textoPdf(pdf);
    EXPECT_NE(texto.find("RELACIÓN DE DECLARANTES"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Modelo:"), std::string::npos);
    EXPECT_NE(texto.find("Nombre completo"), std::string::npos);
    // (pdftotext gives runs of blanks back shorter than they were printed.)
    EXPECT_NE(texto.find("1. 00000002A Agirre Etxeberria, Jon"), std::string::npos) << texto;
    EXPECT_NE(texto.find("  20.* 00000001A Zubizarreta Arana, Miren"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("Código postal"), std::string::npos);   // hidden column
    EXPECT_EQ(cajas.boxes().size(), 2u);
}

TEST(CtrlListaImprimir, WithoutLoadedRowsOnlyTheHostHearsOfIt)
{
    kovel::testing::RecordingMessageBoxes cajas;
    Entorno e(0);
    Anfitrion h(e, 7);
    int antes = 0;
    QObject::connect(h.lista, &ctrlLista::BeforePrint, h.lista, [&] { ++antes; });
    auto* boton = qobject_cast<QToolButton*>(kovel::controls::find(h.lista, "cmdImprimirLista"));
    boton->click();
    EXPECT_EQ(antes, 1);
    EXPECT_TRUE(cajas.boxes().empty());
}
