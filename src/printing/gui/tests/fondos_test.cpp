// The page backgrounds as data: every page row of a document has its two SVG
// files (one per language), an A4 sheet in the page's orientation whose
// viewBox is in twips, and every text cell the engine prints on the page
// lies inside one of its boxes.
#include "build_paths.h"
#include "apoyo_pdf.h"
#include "impresion_prueba.h"

#include "common/zeg_bas.h"
#include "common/zeg_fic.h"
#include "platform/testing/databases.h"
#include "platform/text.h"
#include "printing/fun_imagen.h"

#include <QFile>
#include <QPointF>
#include <QRectF>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>

using namespace impresion_prueba;
using kovel::Collection;
namespace text = kovel::text;

namespace {

struct Fondo {
    bool valido = false;
    QString viewBox;
    double anchoMm = 0;
    double altoMm = 0;
    std::vector<QRectF> cajas;
    // Where each text stands (its x and y), and what it says.
    std::vector<std::pair<QPointF, QString>> textos;
};

Fondo leerFondo(const std::string& ruta)
{
    Fondo f;
    QFile fichero(QString::fromStdString(ruta));
    if (!fichero.open(QIODevice::ReadOnly))
        return f;
    QXmlStreamReader xml(&fichero);
    bool raiz = true;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        if (raiz && xml.name() == QStringLiteral("svg")) {
            f.viewBox = a.value("viewBox").toString();
            f.anchoMm = a.value("width").toString().remove("mm").toDouble();
            f.altoMm = a.value("height").toString().remove("mm").toDouble();
            raiz = false;
        } else if (xml.name() == QStringLiteral("rect")) {
            f.cajas.emplace_back(a.value("x").toDouble(), a.value("y").toDouble(), a.value("width").toDouble(),
                                 a.value("height").toDouble());
        } else if (xml.name() == QStringLiteral("text")) {
            const QPointF donde(a.value("x").toDouble(), a.value("y").toDouble());
            f.textos.emplace_back(donde, xml.readElementText());
        }
    }
    f.valido = !xml.hasError() && QSvgRenderer(QString::fromStdString(ruta)).isValid();
    return f;
}

// Holds each page row of `base` (of the documents named by the condition,
// when one is given) to its two files in `carpeta`; the files found, by
// upper-case name.
std::map<std::string, Fondo> comprobarFilas(const std::shared_ptr<kovel::db::Database>& base,
                                           const std::string& carpeta, const std::string& condicion = {})
{
    std::map<std::string, Fondo> fondos;
    const auto filas = ZEG_BAS::colConsultaDAO(
        base, "SELECT ID_PAGINA, FIC_CAS, FIC_EUS, ORIENTACION FROM MI_DEFIMP_PAGINAS" + condicion, 0, "", true,
        false, false);
    EXPECT_NE(filas, nullptr);
    if (!filas)
        return fondos;
    for (int i = 1; i <= filas->count(); ++i) {
        const auto fila = filas->collection(i);
        const std::string pagina = fila->item("ID_PAGINA").toText();
        if (text::instr(text::ucase(pagina), "NULL:") > 0)
            continue;
        const bool apaisada = text::ucase(text::trim(fila->item("ORIENTACION").toText())) == "H";
        for (const char* columna : {"FIC_CAS", "FIC_EUS"}) {
            const std::string nombre = text::trim(fila->item(columna).toText());
            const auto ruta = B_FUN_IMAGEN::strFicheroImagen(carpeta + "/" + text::ucase(nombre));
            EXPECT_TRUE(ruta.has_value()) << pagina << " " << nombre;
            if (!ruta)
                continue;
            const Fondo f = leerFondo(*ruta);
            EXPECT_TRUE(f.valido) << nombre;
            EXPECT_EQ(f.viewBox, apaisada ? "0 0 16838 11906" : "0 0 11906 16838") << nombre;
            EXPECT_NEAR(f.anchoMm, apaisada ? 297 : 210, 0.2) << nombre;
            EXPECT_NEAR(f.altoMm, apaisada ? 210 : 297, 0.2) << nombre;
            fondos[text::ucase(nombre)] = f;
        }
    }
    return fondos;
}

TEST(FondosPagina, EveryPageOfTheReadDatabaseHasItsTwoBackgrounds)
{
    auto base = kovel::testing::openBuilt("KOVELR09.MDB");
    comprobarFilas(base, std::string(KOVEL_SOURCE_DIR) + "/data/wmf");
}

// A box is labelled once: no background of the read database or of the
// attached documents draws two texts at one place (a document's caption
// with the definitions' own box number under it).
TEST(FondosPagina, NoBackgroundDrawsTwoTextsAtOnePlace)
{
    const std::pair<const char*, const char*> documentos[] = {
        {"KOVELR09.MDB", "/data/wmf"}, {"_DA/ZE09.MDB", "/data/attachments/wmf"}};
    int textos = 0;
    for (const auto& [nombre, carpeta] : documentos) {
        const auto fondos = comprobarFilas(kovel::testing::openBuilt(nombre), std::string(KOVEL_SOURCE_DIR) + carpeta);
        EXPECT_FALSE(fondos.empty()) << nombre;
        for (const auto& [fichero, f] : fondos) {
            std::map<std::pair<double, double>, QString> vistos;
            for (const auto& [donde, texto] : f.textos) {
                ++textos;
                const auto [previo, nuevo] = vistos.emplace(std::pair(donde.x(), donde.y()), texto);
                EXPECT_TRUE(nuevo) << fichero << ": \"" << texto.toStdString() << "\" over \""
                                   << previo->second.toStdString() << "\" at " << donde.x() << ", " << donde.y();
            }
        }
    }
    EXPECT_GT(textos, 1000);
}

using FondosDocumento = Impresion;

TEST_F(FondosDocumento, EveryTextCellOfTheTestDocumentLiesInABoxOfItsBackground)
{
    const auto fondos =
        comprobarFilas(base, impresion_pdf::carpetaFondos(), " WHERE ID_DOCUMENTO IN ('PRU', 'OTRO')");
    ASSERT_EQ(fondos.size(), 12u);

    for (const char* idioma : {"C", "E"}) {
        ClsProcesadorImpresion pi;
        ASSERT_TRUE(iniciar(pi, "PRU", idioma));
        auto copia = pi.objProcesadorImpresion_ModoFichero("A", "REF", false, "", nullptr);
        ASSERT_NE(copia, nullptr);
        registro->lineas.clear();
        // Every page, with lists filled to their last row and onto their annex pages.
        copia->ImprimirPagina(valoresDe({{"K_1001", "1,00"}, {"K_1002", "ABCDE"}, {"K_1003", ""}}), "PRU1", "T");
        auto ls = Collection::create();
        ls->add(listaSimple(2001, {"1234567890", "1234567890"}, valoresDe({{"K_2002", "1234567890"}})), "LS");
        ls->add(listaSimple(2003, {"1234567890"}), "LT");
        copia->booImprimirPagina_y_Anexos("PRU2", valoresDe({{"K_2004", "1234567890"}}), ls, true);
        auto la = listaSimple(3001, std::vector<std::string>(6, "1234567890"), valoresDe({{"K_3003", "1234567890"}}));
        for (int i = 1; i <= 6; ++i)
            la->collection("DATOS")->collection(i)->add(kovel::Value("1234567890"), "K_3002");
        auto l3 = Collection::create();
        l3->add(la, "LA");
        copia->booImprimirPagina_y_Anexos("PRU3", valoresDe({{"K_3004", "1234567890"}}), l3, false);
        auto elementos = Collection::create();
        for (int e = 0; e < 3; ++e)
            elementos->add(elemento(4001, std::vector<std::string>(4, "1234567890"),
                                    valoresDe({{"K_4002", "1.000,00"}})));
        auto l4 = Collection::create();
        l4->add(elementos, "LD");
        copia->booImprimirPagina_y_Anexos("PRU4", valoresDe({{"K_4005", "1234567890"}, {"K_4002", ""}}), l4, false);
        auto mx = Collection::create();
        mx->add(listaSimple(5001, {"1234567890"}), "MX1");
        mx->add(listaSimple(5002, {"1234567890"}), "MX2");
        copia->booImprimirPagina_y_Anexos("PRU5", Collection::create(), mx, false);
        auto listado = Collection::create();
        for (int i = 0; i < 45; ++i)
            listado->add(valoresDe({{"K_6001", "1234567890"}}));
        copia->MAC_ImprimirListado(valoresDe({{"K_6002", "1234567890"}}), listado, "PRU6", 40, "Listado");
        auto lc = Collection::create();
        lc->add(listaSimple(7001, std::vector<std::string>(6, "1234567890"), valoresDe({{"K_7002", "1234567890"}})),
                "LC");
        copia->booImprimirPagina_y_Anexos("PRU7", Collection::create(), lc, true);
        copia->FinalizarDocumento();

        std::string fondo;
        int celdas = 0;
        for (const auto& l : registro->lineas) {
            const auto partes = text::split(l, "|");
            if (partes[0] == "Preimpreso") {
                fondo = text::ucase(ZEG_FIC::strExtraerNombreFichero(partes[1]));
                ASSERT_TRUE(fondos.count(fondo)) << fondo;
            } else if (partes[0] == "Valor") {
                const double x = std::stod(partes[1]);
                const double y = std::stod(partes[2]);
                const QRectF celda(x, y - 40, 96.0 * text::len(partes[3]), 211);
                bool dentro = false;
                for (const auto& caja : fondos.at(fondo).cajas)
                    dentro = dentro || caja.contains(celda);
                EXPECT_TRUE(dentro) << idioma << " " << fondo << " " << l;
                ++celdas;
            }
        }
        EXPECT_GT(celdas, 60) << idioma;
    }
}

} // namespace
