// The help browser window driven for real on the offscreen platform, on the
// shipped help pages: every bookmark of the system's windows in both
// languages, link clicks filling the Back history, Back, Forward and the
// drop-down lists, the first-page button, printing to PDF, the captions, the
// resizing, and the help manager showing the window modally.
#include "help/window/f_internet.h"
#include "help/window/help_browser.h"

#include "help/gestor_ayuda.h"
#include "help/tests/anclas_ayuda.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/window_picture.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using kovel::help::testing::anclasAyuda;

namespace {

QString pagina(const char* idioma)
{
    return QStringLiteral(KOVEL_HELP_PAGES_DIR "/IVA_%1.HTML").arg(QLatin1String(idioma));
}

const QString kTituloC = QStringLiteral("Ayuda del programa de autoliquidaciones de IVA");
const QString kTituloE = QStringLiteral("BEZaren autolikidazioen programaren laguntza");

// Lets the event loop run until the condition holds (at most two seconds).
bool esperar(const std::function<bool()>& condicion)
{
    QDeadlineTimer plazo(2000);
    while (!condicion()) {
        if (plazo.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

QTextBrowser* explorador(F_INTERNET& w)
{
    return w.findChild<QTextBrowser*>(QStringLiteral("Explorador"));
}

QToolButton* boton(F_INTERNET& w, const char* clave)
{
    return w.findChild<QToolButton*>(QLatin1String(clave));
}

QMenu* menu(F_INTERNET& w, const char* nombre)
{
    return w.findChild<QMenu*>(QLatin1String(nombre));
}

// Shows the window on the address and waits for the first page.
void abrir(F_INTERNET& w, const QString& direccion, const char* idioma)
{
    w.strURL = direccion.toStdString();
    w.strIdioma = idioma;
    w.show();
    ASSERT_TRUE(esperar([&] { return explorador(w)->source().isValid(); })) << direccion.toStdString();
}

// The block of the page that carries the named bookmark.
QTextBlock bloqueDeAncla(QTextBrowser* b, const QString& ancla)
{
    for (QTextBlock bloque = b->document()->begin(); bloque.isValid(); bloque = bloque.next())
        for (auto it = bloque.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(ancla)) return bloque;
    return {};
}

// The heading of the bookmark is on screen, with the expected text.
::testing::AssertionResult encabezadoVisible(QTextBrowser* b, const QString& ancla, const QString& texto)
{
    const QTextBlock bloque = bloqueDeAncla(b, ancla);
    if (!bloque.isValid()) return ::testing::AssertionFailure() << "no bookmark " << ancla.toStdString();
    if (bloque.text().trimmed() != texto)
        return ::testing::AssertionFailure() << "heading is '" << bloque.text().toStdString() << "'";
    const QRectF rect = b->document()->documentLayout()->blockBoundingRect(bloque);
    const double arriba = rect.top() - b->verticalScrollBar()->value();
    if (arriba < -1 || arriba + rect.height() > b->viewport()->height() + 1)
        return ::testing::AssertionFailure() << ancla.toStdString() << " is off screen (top " << arriba << ")";
    return ::testing::AssertionSuccess();
}

// Clicks, with the mouse, the first link of the page to the address, after
// scrolling it into view as a user would.
void pulsarEnlace(QTextBrowser* b, const QString& href)
{
    int posicion = -1;
    for (QTextBlock bloque = b->document()->begin(); bloque.isValid() && posicion < 0; bloque = bloque.next())
        for (auto it = bloque.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorHref() == href) {
                posicion = it.fragment().position() + 1;
                break;
            }
    ASSERT_GE(posicion, 0) << "no link to " << href.toStdString();
    QTextCursor cursor(b->document());
    cursor.setPosition(posicion);
    QRect rect = b->cursorRect(cursor);
    if (!b->viewport()->rect().contains(rect.center())) {
        b->verticalScrollBar()->setValue(b->verticalScrollBar()->value() + rect.top() - 20);
        rect = b->cursorRect(cursor);
    }
    const QPointF punto = rect.center();
    const QPointF global = b->viewport()->mapToGlobal(punto);
    QMouseEvent pulsa(QEvent::MouseButtonPress, punto, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(b->viewport(), &pulsa);
    QMouseEvent suelta(QEvent::MouseButtonRelease, punto, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(b->viewport(), &suelta);
}

QStringList textos(QMenu* m)
{
    QStringList t;
    for (QAction* a : m->actions()) t << a->text();
    return t;
}

QString direccionDe(const char* idioma, const QString& ancla)
{
    return QUrl::fromLocalFile(pagina(idioma)).toString() + QLatin1Char('#') + ancla;
}

class VentanaAyudaTest : public ::testing::Test {
protected:
    kovel::testing::RecordingMessageBoxes boxes;
};

TEST_F(VentanaAyudaTest, EveryBookmarkOpensAtItsHeadingInBothLanguages)
{
    for (const char* idioma : {"C", "E"}) {
        for (const auto& a : anclasAyuda()) {
            F_INTERNET w;
            abrir(w, pagina(idioma) + QLatin1Char('#') + QLatin1String(a.ancla), idioma);
            const QString titulo = QString::fromUtf8(idioma[0] == 'E' ? a.tituloE : a.tituloC);
            EXPECT_TRUE(encabezadoVisible(explorador(w), QLatin1String(a.ancla), titulo)) << idioma << " " << a.ancla;
            EXPECT_EQ(w.windowTitle(), idioma[0] == 'E' ? kTituloE : kTituloC);
            if (std::string(a.ancla) == "DATDEC" || std::string(a.ancla) == "ACT3") {
                EXPECT_TRUE(kovel::testing::saveWindowPicture(&w, std::string("help_window_") + idioma + "_" + a.ancla));
            }
        }
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(VentanaAyudaTest, EmptyBookmarkOpensAtTheTop)
{
    F_INTERNET w;
    abrir(w, pagina("C") + QLatin1Char('#'), "C");
    EXPECT_EQ(explorador(w)->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(encabezadoVisible(explorador(w), QStringLiteral("INDICE"), kTituloC));
    // Back and Forward stay disabled until a link is followed.
    EXPECT_FALSE(boton(w, "ATRAS")->isEnabled());
    EXPECT_FALSE(boton(w, "ADELANTE")->isEnabled());
    // Nothing is downloading: the progress bar and its panel are hidden and
    // the first panel takes the room.
    EXPECT_FALSE(w.findChild<QProgressBar*>(QStringLiteral("pgb"))->isVisible());
    EXPECT_FALSE(w.findChild<QLabel*>(QStringLiteral("Panel2"))->isVisible());
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Panel1"))->width(), qRound(8500 * w.logicalDpiX() / 1440.0));
}

TEST_F(VentanaAyudaTest, AFolderWithAHashInItsNameStillOpensTheBookmark)
{
    // The bookmark is what follows the last "#" of the address.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString carpeta = dir.filePath(QStringLiteral("C#/_HTML"));
    ASSERT_TRUE(QDir().mkpath(carpeta));
    const QString copia = carpeta + QStringLiteral("/IVA_C.HTML");
    ASSERT_TRUE(QFile::copy(pagina("C"), copia));
    F_INTERNET w;
    abrir(w, copia + QStringLiteral("#PAN_OPER"), "C");
    EXPECT_EQ(explorador(w)->source().toLocalFile(), copia);
    EXPECT_TRUE(encabezadoVisible(explorador(w), QStringLiteral("PAN_OPER"), QStringLiteral("Operaciones específicas")));
    EXPECT_EQ(w.windowTitle(), kTituloC);
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(VentanaAyudaTest, StatusBarShowsTheLinkUnderTheMouse)
{
    F_INTERNET w;
    abrir(w, pagina("C") + QLatin1Char('#'), "C");
    QTextBrowser* b = explorador(w);
    auto* panel = w.findChild<QLabel*>(QStringLiteral("Panel1"));
    QPoint punto;
    for (QTextBlock bloque = b->document()->begin(); bloque.isValid() && punto.isNull(); bloque = bloque.next())
        for (auto it = bloque.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorHref() == QLatin1String("#PAN_FACT")) {
                QTextCursor c(b->document());
                c.setPosition(it.fragment().position() + 1);
                punto = b->cursorRect(c).center();
                break;
            }
    ASSERT_FALSE(punto.isNull());
    QMouseEvent mueve(QEvent::MouseMove, QPointF(punto), b->viewport()->mapToGlobal(QPointF(punto)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(b->viewport(), &mueve);
    EXPECT_EQ(panel->text(), direccionDe("C", QStringLiteral("PAN_FACT")));
    // Off the link the panel empties again.
    QMouseEvent fuera(QEvent::MouseMove, QPointF(2, 2), b->viewport()->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(b->viewport(), &fuera);
    EXPECT_EQ(panel->text(), QString());
}

TEST_F(VentanaAyudaTest, CaptionsByLanguage)
{
    struct Row {
        const char* idioma;
        QStringList captions;
    };
    const QStringList castellano = {QStringLiteral("Atrás"), QStringLiteral("Adelante"), QStringLiteral("Imprimir"),
                                    QStringLiteral("Actualizar"), QStringLiteral("Salir")};
    const QStringList euskera = {QStringLiteral("Aurrekoa"), QStringLiteral("Hurrengoa"), QStringLiteral("Inprimatu"),
                                 QStringLiteral("Oraingotu"), QStringLiteral("Irten")};
    // Only an upper-case "E" first selects Basque.
    const std::vector<Row> rows = {{"C", castellano}, {"E", euskera}, {"EU", euskera}, {"e", castellano}, {"", castellano}};
    for (const Row& r : rows) {
        F_INTERNET w;
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Conexión a Internet +"));
        abrir(w, pagina("C") + QLatin1Char('#'), r.idioma);
        QStringList shown;
        for (const char* clave : {"ATRAS", "ADELANTE", "IMPRIMIR", "ACTUALIZAR", "SALIR"})
            shown << boton(w, clave)->text();
        EXPECT_EQ(shown, r.captions) << r.idioma;
    }
}

TEST_F(VentanaAyudaTest, PageWithoutTitleIsCalledAyuda)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile f(dir.filePath(QStringLiteral("SIN_C.HTML")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><head><title>   </title></head><body><p>Texto</p></body></html>");
    f.close();
    F_INTERNET w;
    abrir(w, f.fileName() + QLatin1Char('#'), "C");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Ayuda"));
}

TEST_F(VentanaAyudaTest, LinksFillTheBackHistoryOfNineAtMost)
{
    F_INTERNET w;
    abrir(w, pagina("C") + QLatin1Char('#'), "C");
    QTextBrowser* b = explorador(w);
    QMenu* atras = menu(w, "mnuAtras");
    const auto& anclas = anclasAyuda();

    pulsarEnlace(b, QStringLiteral("#LISDEC"));
    EXPECT_TRUE(encabezadoVisible(b, QStringLiteral("LISDEC"), QStringLiteral("Lista de declarantes")));
    EXPECT_TRUE(boton(w, "ATRAS")->isEnabled());
    EXPECT_FALSE(boton(w, "ADELANTE")->isEnabled());
    ASSERT_EQ(atras->actions().size(), 1);
    // The first page is recorded under its title and its address.
    EXPECT_EQ(atras->actions()[0]->text(), kTituloC);
    EXPECT_EQ(atras->actions()[0]->data().toString(), QUrl::fromLocalFile(pagina("C")).toString() + QLatin1Char('#'));

    // Each further link records the page left, under the text of the link
    // that reached it; the list keeps the nine most recent.
    for (std::size_t i = 1; i < anclas.size(); ++i) {
        pulsarEnlace(b, QLatin1Char('#') + QLatin1String(anclas[i].ancla));
        EXPECT_TRUE(encabezadoVisible(b, QLatin1String(anclas[i].ancla), QString::fromUtf8(anclas[i].tituloC)));
    }
    // 13 links followed from the first page: 13 pages left, of which the
    // nine most recent remain.
    ASSERT_EQ(atras->actions().size(), 9);
    QStringList esperado;
    for (std::size_t i = anclas.size() - 1; esperado.size() < 9; --i) esperado << QString::fromUtf8(anclas[i - 1].tituloC);
    EXPECT_EQ(textos(atras), esperado);
    EXPECT_EQ(atras->actions()[0]->data().toString(), direccionDe("C", QStringLiteral("PAN_FACT")));
}

TEST_F(VentanaAyudaTest, AddressInsideTheMostRecentEntryIsNotAddedAgain)
{
    F_INTERNET w;
    abrir(w, pagina("C") + QLatin1Char('#'), "C");
    QTextBrowser* b = explorador(w);
    QMenu* atras = menu(w, "mnuAtras");
    pulsarEnlace(b, QStringLiteral("#DATDECS"));
    pulsarEnlace(b, QStringLiteral("#DATDEC"));
    ASSERT_EQ(atras->actions().size(), 2);
    EXPECT_EQ(atras->actions()[0]->text(), QStringLiteral("Ventana de la declaración"));
    // Leaving DATDEC: "...#DATDEC" occurs inside "...#DATDECS".
    pulsarEnlace(b, QStringLiteral("#AJUSTES"));
    EXPECT_EQ(atras->actions().size(), 2);
    EXPECT_EQ(atras->actions()[0]->text(), QStringLiteral("Ventana de la declaración"));
    EXPECT_TRUE(boton(w, "ATRAS")->isEnabled());
}

TEST_F(VentanaAyudaTest, BackToThePageShownStillEndsTheWindowsOwnNavigation)
{
    F_INTERNET w;
    abrir(w, pagina("C") + QLatin1Char('#'), "C");
    QTextBrowser* b = explorador(w);
    QMenu* atras = menu(w, "mnuAtras");
    pulsarEnlace(b, QStringLiteral("#INDICE"));
    // A second link to the index while the index is shown: the page left is
    // the index itself, so Back reopens the address already shown.
    pulsarEnlace(b, QStringLiteral("#INDICE"));
    ASSERT_EQ(atras->actions().size(), 2);
    EXPECT_EQ(atras->actions()[0]->data().toString(), direccionDe("C", QStringLiteral("INDICE")));
    EXPECT_EQ(b->source().toString(), direccionDe("C", QStringLiteral("INDICE")));
    boton(w, "ATRAS")->click();
    ASSERT_EQ(atras->actions().size(), 1);
    // That navigation has ended: the next link is the user's and is recorded.
    pulsarEnlace(b, QStringLiteral("#AJUSTES"));
    EXPECT_TRUE(encabezadoVisible(b, QStringLiteral("AJUSTES"), QStringLiteral("Otros datos e ingresos anteriores")));
    ASSERT_EQ(atras->actions().size(), 2);
    EXPECT_EQ(atras->actions()[0]->data().toString(), direccionDe("C", QStringLiteral("INDICE")));
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(VentanaAyudaTest, BackForwardAndTheDropDownLists)
{
    F_INTERNET w;
    abrir(w, pagina("E") + QLatin1Char('#'), "E");
    QTextBrowser* b = explorador(w);
    QMenu* atras = menu(w, "mnuAtras");
    QMenu* adelante = menu(w, "mnuAdelante");
    // First page, then LISDEC, DEVENGADO, DEDUCIBLE, RESULTADO, PAN_FACT.
    for (const char* a : {"LISDEC", "DEVENGADO", "DEDUCIBLE", "RESULTADO", "PAN_FACT"})
        pulsarEnlace(b, QLatin1Char('#') + QLatin1String(a));
    EXPECT_EQ(textos(atras), (QStringList{QStringLiteral("Aitorpenaren emaitza"), QStringLiteral("BEZ kengarria"),
                                         QStringLiteral("Sortutako BEZa"), QStringLiteral("Aitortzaileen zerrenda"),
                                         kTituloE}));

    // Back: the most recent entry, which moves to the Forward list's front.
    boton(w, "ATRAS")->click();
    EXPECT_TRUE(encabezadoVisible(b, QStringLiteral("RESULTADO"), QStringLiteral("Aitorpenaren emaitza")));
    EXPECT_TRUE(boton(w, "ADELANTE")->isEnabled());
    EXPECT_EQ(textos(adelante), QStringList{QStringLiteral("Fakturen liburuak")});
    EXPECT_EQ(adelante->actions()[0]->data().toString(), direccionDe("E", QStringLiteral("PAN_FACT")));
    EXPECT_EQ(atras->actions().size(), 4);

    boton(w, "ATRAS")->click();
    EXPECT_TRUE(encabezadoVisible(b, QStringLiteral("DEDUCIBLE"), QStringLiteral("BEZ kengarria")));
    EXPECT_EQ(textos(adelante), (QStringList{QStringLiteral("Aitorpenaren emaitza"), QStringLiteral("Fakturen liburuak")}));

    // Forward: back to RESULTADO; DEDUCIBLE goes back to the Back list.
    boton(w, "ADELANTE")->click();
    EXPECT_TRUE(encabezadoVisible(b, QStringLiteral("RESULTADO"), QStringLiteral("Aitorpenaren emaitza")));
    EXPECT_EQ(textos(adelante), QStringList{QStringLiteral("Fakturen liburuak")});
    EXPECT_EQ(atras->actions()[0]->text(), QStringLiteral("BEZ kengarria"));
    EXPECT_EQ(atras->actions().size(), 4);

    // Item 3 of the Back list: that page opens; the page shown and items 1
    // and 2 go to the front of the Forward list (item 2 first); items 1 to 3
    // leave the Back list.
    ASSERT_EQ(textos(atras), (QStringList{QStringLiteral("BEZ kengarria"), QStringLiteral("Sortutako BEZa"),
                                         QStringLiteral("Aitortzaileen zerrenda"), kTituloE}));
    atras->actions()[2]->trigger();
    EXPECT_TRUE(encabezadoVisible(b, QStringLiteral("LISDEC"), QStringLiteral("Aitortzaileen zerrenda")));
    EXPECT_EQ(textos(atras), QStringList{kTituloE});
    EXPECT_EQ(textos(adelante), (QStringList{QStringLiteral("Sortutako BEZa"), QStringLiteral("BEZ kengarria"),
                                            QStringLiteral("Aitorpenaren emaitza"), QStringLiteral("Fakturen liburuak")}));

    // Item 2 of the Forward list, the other way round.
    adelante->actions()[1]->trigger();
    EXPECT_TRUE(encabezadoVisible(b, QStringLiteral("DEDUCIBLE"), QStringLiteral("BEZ kengarria")));
    EXPECT_EQ(textos(adelante), (QStringList{QStringLiteral("Aitorpenaren emaitza"), QStringLiteral("Fakturen liburuak")}));
    EXPECT_EQ(textos(atras), (QStringList{QStringLiteral("Sortutako BEZa"), QStringLiteral("Aitortzaileen zerrenda"),
                                         kTituloE}));

    // Back to the first page through the Back list empties it and disables Back.
    atras->actions()[2]->trigger();
    EXPECT_EQ(b->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(atras->actions().isEmpty());
    EXPECT_FALSE(boton(w, "ATRAS")->isEnabled());
    EXPECT_TRUE(boton(w, "ADELANTE")->isEnabled());
    EXPECT_TRUE(kovel::testing::saveWindowPicture(&w, "help_window_E_history"));

    // Forward through the whole list; then the button is disabled.
    const int enAdelante = int(adelante->actions().size());
    for (int i = 0; i < enAdelante; ++i) boton(w, "ADELANTE")->click();
    EXPECT_TRUE(encabezadoVisible(b, QStringLiteral("PAN_FACT"), QStringLiteral("Fakturen liburuak")));
    EXPECT_FALSE(boton(w, "ADELANTE")->isEnabled());
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(VentanaAyudaTest, FirstPageButton)
{
    F_INTERNET w;
    abrir(w, pagina("C") + QStringLiteral("#DATDEC"), "C");
    QTextBrowser* b = explorador(w);
    QMenu* atras = menu(w, "mnuAtras");

    // On the first page it only scrolls to the top.
    boton(w, "ACTUALIZAR")->click();
    EXPECT_EQ(b->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(atras->actions().isEmpty());

    pulsarEnlace(b, QStringLiteral("#PAN_OPER"));
    pulsarEnlace(b, QStringLiteral("#ACT3"));
    EXPECT_TRUE(encabezadoVisible(b, QStringLiteral("ACT3"),
                                  QStringLiteral("Actividades en régimen simplificado y en régimen general (modelos 310 y 391)")));
    ASSERT_EQ(atras->actions().size(), 2);
    boton(w, "ACTUALIZAR")->click();
    // Back on the first page, at its top; the page left is in the Back list.
    EXPECT_EQ(b->source().toString(), QUrl::fromLocalFile(pagina("C")).toString() + QStringLiteral("#DATDEC"));
    EXPECT_EQ(b->verticalScrollBar()->value(), 0);
    EXPECT_EQ(w.windowTitle(), kTituloC);
    ASSERT_EQ(atras->actions().size(), 3);
    EXPECT_EQ(atras->actions()[0]->text(),
              QStringLiteral("Actividades en régimen simplificado y en régimen general (modelos 310 y 391)"));
    // Back returns to the page left.
    boton(w, "ATRAS")->click();
    EXPECT_TRUE(encabezadoVisible(b, QStringLiteral("ACT3"),
                                  QStringLiteral("Actividades en régimen simplificado y en régimen general (modelos 310 y 391)")));
}

QString pdfATexto(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(20000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

TEST_F(VentanaAyudaTest, PrintsThePageToPdf)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* idioma : {"C", "E"}) {
        F_INTERNET w;
        const QString pdf = dir.filePath(QStringLiteral("ayuda_%1.pdf").arg(QLatin1String(idioma)));
        int preguntas = 0;
        w.fnElegirImpresora = [&](QPrinter& printer, QWidget* owner) {
            ++preguntas;
            EXPECT_EQ(owner, &w);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        };
        abrir(w, pagina(idioma) + QStringLiteral("#PAN_FACT"), idioma);
        boton(w, "IMPRIMIR")->click();
        EXPECT_EQ(preguntas, 1);
        ASSERT_TRUE(QFileInfo::exists(pdf)) << idioma;
        const QString texto = pdfATexto(pdf);
        if (idioma[0] == 'C') {
            EXPECT_TRUE(texto.contains(kTituloC)) << texto.left(300).toStdString();
            EXPECT_TRUE(texto.contains(QStringLiteral("Libros de facturas")));
            EXPECT_TRUE(texto.contains(QStringLiteral("RESTOFAC")));
        } else {
            EXPECT_TRUE(texto.contains(kTituloE)) << texto.left(300).toStdString();
            EXPECT_TRUE(texto.contains(QStringLiteral("Fakturen liburuak")));
        }
    }
    // A cancelled print dialog prints nothing.
    F_INTERNET w;
    const QString pdf = dir.filePath(QStringLiteral("cancelado.pdf"));
    w.fnElegirImpresora = [&](QPrinter& printer, QWidget*) {
        printer.setOutputFileName(pdf);
        return false;
    };
    abrir(w, pagina("C") + QLatin1Char('#'), "C");
    boton(w, "IMPRIMIR")->click();
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_F(VentanaAyudaTest, ResizingKeepsTheLayout)
{
    F_INTERNET w;
    abrir(w, pagina("C") + QLatin1Char('#'), "C");
    QTextBrowser* b = explorador(w);
    auto* barra = w.findChild<QStatusBar*>(QStringLiteral("stbBarra"));
    auto* pgb = w.findChild<QProgressBar*>(QStringLiteral("pgb"));
    const QSize ventana = w.size();
    const QRect inicial = b->geometry();
    const int barraInicial = barra->y();
    const int bajada = pgb->y() - barra->y();

    w.resize(ventana.width() + 120, ventana.height() + 80);
    ASSERT_TRUE(esperar([&] { return w.width() == ventana.width() + 120; }));
    EXPECT_EQ(b->width(), inicial.width() + 120);
    EXPECT_EQ(b->height(), inicial.height() + 80);
    EXPECT_EQ(b->y(), inicial.y());
    EXPECT_EQ(barra->y(), barraInicial + 80);
    EXPECT_EQ(barra->width(), w.width());
    EXPECT_EQ(pgb->y(), barra->y() + bajada);
    EXPECT_TRUE(kovel::testing::saveWindowPicture(&w, "help_window_C_larger"));

    // Shrunk so far that the page's height and the status bar's top would
    // be 0 or less: those stay as they were; the width still follows, as far
    // as the window narrows (never below the width of its title).
    const int alto = b->height();
    const int top = barra->y();
    w.resize(ventana.width() - 100, 20);
    ASSERT_TRUE(esperar([&] { return w.height() == 20; }));
    EXPECT_LT(w.width(), ventana.width());
    EXPECT_EQ(b->height(), alto);
    EXPECT_EQ(barra->y(), top);
    EXPECT_EQ(b->width(), inicial.width() - (ventana.width() - w.width()));
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(VentanaAyudaTest, ExitClosesTheWindow)
{
    F_INTERNET w;
    abrir(w, pagina("C") + QLatin1Char('#'), "C");
    ASSERT_TRUE(w.isVisible());
    boton(w, "SALIR")->click();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(VentanaAyudaTest, TheManagerShowsTheWindowModally)
{
    kovel::help::installHelpBrowser();
    struct Seen {
        bool found = false;
        QString title;
        bool heading = false;
        bool picture = false;
    } seen;
    QTimer timer;
    int intentos = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* w = qobject_cast<F_INTERNET*>(QApplication::activeModalWidget());
        if (!w) {
            if (++intentos > 200) timer.stop();
            return;
        }
        QTextBrowser* b = explorador(*w);
        if (!b->source().isValid()) return;
        timer.stop();
        seen.found = true;
        seen.title = w->windowTitle();
        seen.heading = encabezadoVisible(b, QStringLiteral("PAN_FACT"), QStringLiteral("Fakturen liburuak"));
        seen.picture = kovel::testing::saveWindowPicture(w, "help_window_modal_E_PAN_FACT");
        boton(*w, "SALIR")->click();
    });
    timer.start(10);

    clsGestorAyuda gestor;
    gestor.strRuta(KOVEL_HELP_PAGES_DIR);
    QElapsedTimer reloj;
    reloj.start();
    gestor.MostrarAyuda("IVA", "E", "PAN_FACT", "HTML");
    // The call returned because the window was closed, not by itself.
    EXPECT_TRUE(seen.found);
    EXPECT_EQ(seen.title, kTituloE);
    EXPECT_TRUE(seen.heading);
    EXPECT_TRUE(seen.picture);
    EXPECT_TRUE(boxes.boxes().empty());
    kovel::help::installHelpWindowFactory({});
}

} // namespace
