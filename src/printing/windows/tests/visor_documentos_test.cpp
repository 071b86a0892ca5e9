// The document viewer driven as a host drives it: a real container manager
// (the shipped "ZIP" service, the read database's layouts, the test
// document's print processor, a pre-print library and a settings file)
// opens container files that the container classes wrote from a page-record
// file of the test document: an ordinary one of five pages and an XML form
// holding three documents. Prints go to the "PDF" printer and are read back
// with pdftotext.
#include "apoyo_pdf.h"
#include "apoyo_ventanas.h"
#include "impresion_prueba.h"

#include "common/widgets/cls_ges_msg.h"
#include "common/widgets/controls.h"
#include "common/zeg_fic.h"
#include "common/zeg_fini.h"
#include "digest/cls_b64.h"
#include "platform/volumes.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/testing/captions_fit.h"
#include "platform/testing/databases.h"
#include "platform/testing/fuse_mount.h"
#include "platform/testing/window_picture.h"
#include "printing/cls_doc_zev.h"
#include "printing/cls_ftp.h"
#include "printing/cls_ges_doc_zev.h"
#include "printing/fichero_texto.h"
#include "printing/gui/impresora_qt.h"
#include "printing/procesador_impresion.h"
#include "printing/servicio_zip.h"
#include "printing/windows/f_doc_zev.h"
#include "printing/windows/f_lista_paginas.h"
#include "printing/windows/f_opcimp.h"
#include "printing/windows/vista_pagina.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFocusEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

using namespace impresion_prueba;
using namespace impresion_pdf;
using namespace apoyo_ventanas;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace controls = kovel::controls;
namespace fi = B_FUN_IMAGEN;
namespace fs = std::filesystem;

namespace {

// Returns the file's lines in order with the empty ones dropped, since each line goes on to be one
// page record. SetUp uses it to turn the test document's record file into input for the
// containers.
std::vector<std::string> lineasDe(const std::string& p_strFichero)
{
    impresion::FicheroTexto f;
    f.abrir(p_strFichero, impresion::FicheroTexto::Modo::Lectura);
    std::vector<std::string> lineas;
    std::string linea;
    while (f.leerLinea(linea))
        if (!linea.empty())
            lineas.push_back(linea);
    f.cerrar();
    return lineas;
}


// Replaces every occurrence, left to right. The search resumes after the inserted text, so a
// replacement that itself contains the searched text is not expanded again. The searched text must
// not be empty: an empty one matches at every position and the loop would not end.
std::string reemplazarTodo(std::string s, const std::string& de, const std::string& a)
{
    for (std::size_t p = s.find(de); p != std::string::npos; p = s.find(de, p + a.size()))
        s.replace(p, de.size(), a);
    return s;
}

// Fixture that gives each test one print processor, one manager and two finished containers: zev
// with a single document and zex with three. The processor also serves as the manager's objPI, so
// what a test changes on it, such as the language, is what the viewers see.
class VisorDocumentos : public ImpresionPdf {
protected:
    // The steps depend on each other: the page records come first, then the manager, then the
    // background library, and last the containers, which need the records and the manager. A fatal
    // assertion here makes googletest skip the test body, so no test runs on half a fixture.
    void SetUp() override
    {
        ImpresionPdf::SetUp();
        copia = copiaFichero();
        // Page i carries values that identify it wherever it turns up: page 3 has the amount
        // "3,00" and the reference "PAG3". The tests recognise pages by these two, on screen and
        // in the printed PDF.
        for (int i = 1; i <= kPaginas; ++i) {
            const std::string importe = std::to_string(i) + ",00";
            const std::string ref = "PAG" + std::to_string(i);
            copia->ImprimirPagina(valoresDe({{"K_1001", importe.c_str()}, {"K_1002", ref.c_str()}, {"K_1003", ""}}),
                                  "PRU1", "T");
        }
        // The document is finished before its record file is read back, so that the lines taken
        // include the last page.
        copia->FinalizarDocumento();
        lineas = lineasDe(copia->strFicheroDOC());

        gestor = std::make_unique<clsGesDocZEV>();
        gestor->objInterfaz = std::make_shared<clsServicioZip>();
        gestor->objDTB = kovel::testing::openBuilt("KOVELR09.MDB");
        gestor->objPI = copia;
        // No server: every background is already in the library.
        gestor->objFTP = std::make_shared<clsFTP>();
        gestor->strBiblioteca = carpeta / "BIB";
        gestor->strArchivoINI = carpeta / "VISOR.INI";
        // The pre-print library holds every background the pages name.
        auto doc = documento(lineas);
        // Each page's background is found under the name in its PREIMPRESO_WMF property and copied
        // to the relative path that strSubRutaFicheroImagen gives for that page. Both come from
        // the same functions library, so the copy does not spell out the library's layout by hand.
        for (const auto& pagina : doc->colPaginas) {
            const std::string sub = fi::strSubRutaFicheroImagen(doc->colPropiedades.get(), pagina.get());
            const std::string nombre = fi::strPropiedadPagina(pagina.get(), "PREIMPRESO_WMF");
            const auto origen = fi::strFicheroImagen(kovel::paths::nativePath(ZEG_FIC::strComponerRuta(carpetaFondos(), nombre)));
            ASSERT_TRUE(origen) << nombre;
            const fs::path destino = kovel::paths::nativePath(ZEG_FIC::strComponerRuta(gestor->strBiblioteca, sub));
            // The relative path may contain folders of its own, so they are made first. Pages may
            // share a background, and overwriting lets the second copy succeed.
            fs::create_directories(destino.parent_path());
            fs::copy_file(*origen, destino, fs::copy_options::overwrite_existing);
        }
        zev = carpeta / "CINCO.zev";
        ASSERT_TRUE(doc->booGuardar(zev, *gestor));
        zex = guardarZEX("TRES.ZEX", 3);
        // Boxes raised while the fixture was being built are dropped, so a test that counts boxes
        // counts its own.
        cajas.clear();
    }
    // Builds a document in memory by feeding it the record lines in order; the pages appear in its
    // colPaginas as a result. It touches no fixture state.
    static std::shared_ptr<clsDocZEV> documento(const std::vector<std::string>& p_lineas)
    {
        auto doc = std::make_shared<clsDocZEV>();
        for (const auto& l : p_lineas)
            doc->booAgregarRegistroImpresion(l);
        return doc;
    }

    // The XML form holding n documents; document k's references read
    // "DkPAGi".
    std::string guardarZEX(const std::string& p_strNombre, int n)
    {
        // Makes n copies of the fixture's records and marks each copy's references. With n = 0 the
        // list stays empty and the file holds a root element with no document, which the failed
        // load test relies on.
        std::vector<std::vector<std::string>> documentos;
        for (int k = 1; k <= n; ++k) {
            documentos.emplace_back();
            for (std::string l : lineas) {
                for (int i = 1; i <= kPaginas; ++i) {
                    const std::string s = std::to_string(i);
                    // The opening quote is part of the searched text, which ties the match to the
                    // start of a value. For document 2, 'PAG3 becomes 'D2PAG3; the amounts stay
                    // the same, so page 1 of document 2 reads "1,00|D2PAG1".
                    l = reemplazarTodo(l, "'PAG" + s, "'D" + std::to_string(k) + "PAG" + s);
                }
                documentos.back().push_back(l);
            }
        }
        return guardarZEX(p_strNombre, documentos);
    }

    // The XML form holding documents of the given page-record lines.
    std::string guardarZEX(const std::string& p_strNombre, const std::vector<std::vector<std::string>>& p_documentos)
    {
        // The container is made in three steps, each with its own file: the plain XML, its base 64
        // form beside it, and the compressed result under the name asked for.
        const std::string xml = carpeta / (p_strNombre + ".xml");
        {
            // The text file is closed inside this block, so the coder below reads a complete XML.
            impresion::FicheroTexto f;
            f.abrir(xml, impresion::FicheroTexto::Modo::Salida);
            f.escribirLinea("<IMPRESOS>");
            for (std::size_t k = 0; k < p_documentos.size(); ++k) {
                f.escribirLinea("<REG NAME='" + std::to_string(k + 1) + "'>");
                // The order number starts again at 1 in each document, while the REG name counts
                // the documents themselves from 1.
                int orden = 0;
                for (const std::string& l : p_documentos[k])
                    f.escribirLinea("<SUBREG ORDEN='" + std::to_string(++orden) + "'>" + l + "</SUBREG>");
                f.escribirLinea("</REG>");
            }
            f.escribirLinea("</IMPRESOS>");
            f.cerrar();
        }
        const std::string b64 = xml + ".b64";
        clsB64 codificador;
        // The checks here are EXPECT and not ASSERT because this function returns a value, and
        // googletest's ASSERT macros can only be used where the function returns void.
        EXPECT_TRUE(codificador.booInicializarModoKorvan());
        EXPECT_TRUE(codificador.booCodificarFichero(xml, b64, true));
        const std::string destino = carpeta / p_strNombre;
        auto parametros = kovel::Collection::create();
        parametros->add(kovel::Value(b64), "FICHERO");
        parametros->add(kovel::Value(destino), "FIC_ZIP");
        auto errores = kovel::Collection::create();
        // The service takes its input path under the key FICHERO and its output path under
        // FIC_ZIP. The call goes through the manager, so objInterfaz must already be set when a
        // container is written.
        EXPECT_TRUE(gestor->objInterfaz->booEjecutarServicio("ZIP", "COMPRIMIR", parametros, errores));
        return destino;
    }

    // A viewer as the manager makes it: handed the manager, the file loaded
    // silently, then shown.
    std::unique_ptr<impresion::F_DOC_ZEV> abrir(const std::string& p_strArchivo, bool* p_booAbierto = nullptr)
    {
        // The manager and the printer are set before the file is opened. The viewer keeps a plain
        // pointer to the manager, which the fixture owns; viewers are locals of the tests, so they
        // are gone before the manager is.
        auto v = std::make_unique<impresion::F_DOC_ZEV>();
        v->objGesDoc = gestor.get();
        v->strImpresora = "PDF";
        // The result is passed out through the pointer and not asserted, because a viewer whose
        // load failed must still be shown: one test is about that very state.
        const bool abierto = v->booAbrirDocumento(p_strArchivo, false);
        if (p_booAbierto)
            *p_booAbierto = abierto;
        // This size is the starting point the resizing test measures its differences from;
        // changing it here means changing the 1000 and 760 there.
        v->resize(1000, 760);
        v->show();
        return v;
    }

    // The values of the page shown, trimmed, joined by "|".
    static std::string textoPagina(impresion::F_DOC_ZEV& v)
    {
        // The shown page counts from 1 and the collection from 0, so page 1 reads index 0; a
        // document with a page shown is required. The bar is added only once there is text, so
        // empty leading fields leave no trace, whereas a later empty field leaves a bar: "",
        // "1,00", "PAG1", "" gives "1,00|PAG1|". Tests therefore look for a substring.
        std::string r;
        for (const auto& campo : v.objDocZEV()->colPaginas.at(v.lngPaginaMostrada() - 1)->CAMPOS)
            r += (r.empty() ? "" : "|") + kovel::text::trim(fi::strPropiedadObjeto(campo.get(), "VALOR"));
        return r;
    }

    // Kept to one digit: the printing test builds a reference from the first character of an
    // amount.
    static constexpr int kPaginas = 5;
    // The key that seals containers in tests.
    kovel::testing::ScopedEnv claveZev{"KOVEL_ZEV_KEY", std::string("CLAVEDEPRUEBAKOVEL0048")};
    // Shared with the manager, which holds the same processor as its objPI.
    std::shared_ptr<ClsProcesadorImpresion> copia;
    // Viewers get this as a raw pointer, so it must outlive every viewer a test makes.
    std::unique_ptr<clsGesDocZEV> gestor;
    std::vector<std::string> lineas;
    // Paths of the containers SetUp wrote: zev with one document of kPaginas pages, zex with three
    // such documents.
    std::string zev, zex;
};

// Counts the key presses that reach the object it filters.
class TeclasVistas : public QObject {
public:
    int teclas = 0;

protected:
    // Returns false so that the key continues to the filtered object; the filter observes and does
    // not alter what the test is checking.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress)
            ++teclas;
        return false;
    }
};

// Reads one button of the cmdPaginacion group. The indexes used throughout are 0 first, 1
// previous, 2 next, 3 last, 4 print and 6 find; 5 is not used.
bool habilitado(QWidget* v, int i)
{
    return control<QPushButton>(v, "cmdPaginacion", i)->isEnabled();
}

TEST_F(VisorDocumentos, AFileOfOneDocumentOpensAtItsFirstPageAndPagesThrough)
{
    // Starts as false, so the assertion passes only if the load really reported success.
    bool abierto = false;
    auto v = abrir(zev, &abierto);
    ASSERT_TRUE(abierto);
    EXPECT_TRUE(v->booActivo);
    EXPECT_EQ(v->lngNumDocumentos(), 1u);
    EXPECT_EQ(v->lngPaginaMostrada(), 1);
    EXPECT_EQ(v->lngNumPaginas(), kPaginas);
    EXPECT_EQ(v->windowTitle().toStdString(), zev);
    EXPECT_EQ(control<QLineEdit>(v.get(), "txtPagina")->text().toStdString(), "1 / 5");
    EXPECT_EQ(control<QPushButton>(v.get(), "cmd", 0)->text().toStdString(), "Guardar");
    EXPECT_EQ(control<QPushButton>(v.get(), "cmd", 1)->text().toStdString(), "Cerrar");
    EXPECT_EQ(control<QPushButton>(v.get(), "cmdPaginacion", 0)->toolTip().toStdString(), "Primera página");
    auto* abrirBoton = v->findChild<QToolButton*>("ABRIR");
    ASSERT_TRUE(abrirBoton);
    EXPECT_EQ(abrirBoton->text().toStdString(), "&Abrir");
    EXPECT_EQ(abrirBoton->toolTip().toStdString(), "Abrir otro archivo de impresos");
    // On page 1 of 5 there is nothing before, so First is off, while Next and Print are on.
    EXPECT_FALSE(habilitado(v.get(), 0));
    EXPECT_TRUE(habilitado(v.get(), 2));
    EXPECT_TRUE(habilitado(v.get(), 4));
    // Page 1 is centred at Top 300 and shows its own values.
    auto* fondo = control<QWidget>(v.get(), "picFondo");
    auto* pagina = control<QLabel>(v.get(), "picPagina");
    // The expected place is worked out from the real widget sizes with the same function the
    // tables below test by numbers, so it does not depend on the screen or the fonts.
    EXPECT_EQ(v->lngIzquierdaPagina(), impresion::lngIzquierdaCentrada(fondo->width(), pagina->width()));
    EXPECT_EQ(v->lngArribaPagina(), 300);
    EXPECT_THAT(textoPagina(*v), HasSubstr("1,00|PAG1"));
    EXPECT_TRUE(kovel::testing::saveWindowPicture(v.get(), "f_doc_zev_primera"));

    // Next, Page Down, Last, the page box.
    v->cmdPaginacion_Click(2);
    EXPECT_EQ(v->lngPaginaMostrada(), 2);
    // The key is sent to the page box and not to the window, which shows that Page Down pages even
    // when the box has the focus.
    tecla(control<QLineEdit>(v.get(), "txtPagina"), Qt::Key_PageDown);
    EXPECT_EQ(v->lngPaginaMostrada(), 3);
    tecla(v.get(), Qt::Key_PageDown, Qt::ControlModifier);   // with Ctrl: not paging
    EXPECT_EQ(v->lngPaginaMostrada(), 3);
    v->cmdPaginacion_Click(3);
    EXPECT_EQ(v->lngPaginaMostrada(), 5);
    EXPECT_THAT(textoPagina(*v), HasSubstr("5,00|PAG5"));
    // The last page mirrors the first: Next goes off and Previous comes on.
    EXPECT_FALSE(habilitado(v.get(), 2));
    EXPECT_TRUE(habilitado(v.get(), 1));
    EXPECT_TRUE(kovel::testing::saveWindowPicture(v.get(), "f_doc_zev_ultima"));
    auto* caja = control<QLineEdit>(v.get(), "txtPagina");
    caja->setText("2");
    tecla(caja, Qt::Key_Return);
    EXPECT_EQ(v->lngPaginaMostrada(), 2);
    // Paging keeps the picture where the user left it.
    v->imgMover_Click(0);
    v->cmdPaginacion_Click(2);
    // One step of the pad is 1500 position units, which at 15 units a pixel is 100 pixels. The
    // step survives the change of page, so the place is the centred one plus 1500 and not the
    // centred one.
    EXPECT_EQ(v->lngIzquierdaPagina(), impresion::lngIzquierdaCentrada(fondo->width(), pagina->width()) + 1500);
    // The text after the stream operator is evaluated only when the check fails, that is, when
    // there is at least one box, so front() has an element to return.
    EXPECT_TRUE(cajas.boxes().empty()) << textosCajas().front();
    v->close();
    EXPECT_FALSE(v->booActivo);
}

TEST_F(VisorDocumentos, NoCaptionIsCutInEitherLanguage)
{
    struct Idioma {
        const char* codigo;
        const char* guardar;
        const char* cerrar;
        const char* abrir;
    };
    const Idioma idiomas[] = {{"C", "Guardar", "Cerrar", "&Abrir"}, {"E", "Gorde", "Itxi", "I&reki"}};
    for (const auto& idioma : idiomas) {
        // Set before the viewer is made, since the captions are read from the processor's message
        // manager that the viewer reaches through the gestor.
        copia->objGesMensajes()->strIdioma = idioma.codigo;
        auto v = abrir(zev);
        EXPECT_EQ(control<QPushButton>(v.get(), "cmd", 0)->text().toStdString(), idioma.guardar);
        EXPECT_EQ(control<QPushButton>(v.get(), "cmd", 1)->text().toStdString(), idioma.cerrar);
        EXPECT_EQ(v->findChild<QToolButton*>("ABRIR")->text().toStdString(), idioma.abrir);
        EXPECT_THAT(kovel::testing::captionsCut(v.get()), ::testing::IsEmpty()) << idioma.codigo;
        // Each accelerator letter is one button's: Alt would only move the
        // focus between two of one letter.
        std::map<QString, int> letras;
        // QKeySequence::mnemonic turns "&Abrir" into Alt+A and gives an empty sequence for a text
        // without an ampersand. Counting by that key finds two buttons that claim the same letter.
        for (QAbstractButton* b : v->findChildren<QAbstractButton*>())
            if (const QKeySequence m = QKeySequence::mnemonic(b->text()); !m.isEmpty()) ++letras[m.toString()];
        // Without a minimum the next loop would also pass on an empty map, with no accelerators
        // found at all.
        EXPECT_GE(letras.size(), 5u) << idioma.codigo;
        for (const auto& [letra, n] : letras) EXPECT_EQ(n, 1) << idioma.codigo << " " << letra.toStdString();
        EXPECT_TRUE(kovel::testing::saveWindowPicture(v.get(), std::string("f_doc_zev_idioma_") + idioma.codigo));
    }
    copia->objGesMensajes()->strIdioma = "C";
}

TEST_F(VisorDocumentos, ResizingStretchesTheAreaMovesThePadAndCentresThePageBar)
{
    auto v = abrir(zev);
    auto* fondo = control<QWidget>(v.get(), "picFondo");
    auto* pad = control<QWidget>(v.get(), "picMover");
    auto* barra = control<QWidget>(v.get(), "fraBotones");
    auto* guardar = control<QPushButton>(v.get(), "cmd", 0);
    // The starting geometry is taken from the laid out window, and each expectation below is that
    // geometry plus the change in size.
    const QSize fondo0 = fondo->size();
    const QPoint pad0 = pad->pos(), guardar0 = guardar->pos();
    const int barraY0 = barra->y();
    // 1201 by 900 gives differences of 201 and 140, the second size brings them back to 0 to show
    // that nothing drifts, and 300 by 700 gives -700 and -60.
    for (const QSize tam : {QSize(1201, 900), QSize(1000, 760), QSize(300, 700)}) {
        v->resize(tam);
        const int dx = tam.width() - 1000, dy = tam.height() - 760;
        EXPECT_EQ(fondo->size(), fondo0 + QSize(dx, dy)) << tam.width();
        EXPECT_EQ(pad->pos(), pad0 + QPoint(dx, dy)) << tam.width();
        // Guardar follows the right edge only; its distance from the top does not change.
        EXPECT_EQ(guardar->pos(), guardar0 + QPoint(dx, 0)) << tam.width();
        EXPECT_EQ(barra->y(), barraY0 + dy) << tam.width();
        // The bar is centred with halves rounded to the even number, as nearbyint does by default:
        // a spare width of 201 gives 100.5 and so 100, while 203 gives 101.5 and so 102. When the
        // window is narrower than the bar the result would be negative, and it stays at 0.
        EXPECT_EQ(barra->x(), std::max(0, int(std::nearbyint((tam.width() - barra->width()) / 2.0)))) << tam.width();
    }
}

TEST_F(VisorDocumentos, TheManagerShowsTheViewerAndWaitsUntilItCloses)
{
    // Installing an empty factory returns the one in place, which is put back at the end. It also
    // leaves the call that follows as the sole source of the window used here.
    auto anterior = impresion::installFabricaVentanaDocZEV({});
    impresion::instalarVisorDocumentos();
    // The file itself, then a missing file with the blank one shown instead.
    const std::string falta = carpeta / "FALTA.zev";
    struct Vista {
        std::string documento, blanco;
        std::size_t cajas;
    };
    // In the second row the missing file costs one box, and the title must be that of the blank
    // file, since that is what ends up on screen.
    for (const Vista& vista : {Vista{zev, "", 0}, Vista{falta, zev, 1}}) {
        cajas.clear();
        bool visto = false;
        // PrevisualizarDocumento does not return until the window closes, so the checks are
        // scheduled beforehand and run from the event loop while it waits. The lambda may refer to
        // locals because they are still alive during that wait.
        QTimer::singleShot(100, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<impresion::F_DOC_ZEV*>(w); d && d->isVisible()) {
                    visto = d->lngPaginaMostrada() == 1 && d->lngNumPaginas() == kPaginas &&
                            d->windowTitle().toStdString() == zev;
                    // Leaving from the toolbar is what lets the call below return.
                    d->Toolbar1_ButtonClick("SALIR");
                }
        });
        gestor->PrevisualizarDocumento(vista.documento, vista.blanco);
        EXPECT_TRUE(visto) << vista.documento;
        ASSERT_EQ(cajas.boxes().size(), vista.cajas) << vista.documento;
        // The box names the file that was asked for, not the blank one shown in its place.
        if (vista.cajas)
            EXPECT_EQ(cajas.boxes()[0].text, "No se pudo cargar el archivo:\r\n" + falta);
    }
    impresion::installFabricaVentanaDocZEV(anterior);
}

TEST_F(VisorDocumentos, AFileOfThreeDocumentsAsksWhichOneAndABadAnswerKeepsWhatIsShown)
{
    struct Respuesta {
        const char* texto;
        bool cancelar;
        bool abre;
        std::int32_t documento;
    };
    // The rows run on one viewer, so their order matters: the first opens document 2, the next
    // four must leave document 2 in place, and the last opens document 3. "2.6 y más" shows that
    // the leading number is read and rounded, and "3" with cancel shows that a valid text does not
    // count once the question is cancelled.
    const Respuesta respuestas[] = {{"2", false, true, 2},  {"", false, false, 0}, {"0", false, false, 0},
                                    {"4", false, false, 0}, {"3", true, false, 0}, {"2.6 y más", false, true, 3}};
    auto v = abrir(zev);
    for (const auto& r : respuestas) {
        const std::int32_t antes = v->lngDocumento();
        const std::size_t documentosAntes = v->lngNumDocumentos();
        std::string pregunta;
        // The handler is registered before the call because the question is modal:
        // booAbrirDocumento stays inside it until the handler accepts or rejects.
        alAbrir<QInputDialog>([&](QInputDialog* d) {
            pregunta = d->labelText().toStdString() + "|" + d->windowTitle().toStdString();
            d->setTextValue(QString::fromUtf8(r.texto));
            r.cancelar ? d->reject() : static_cast<QDialog*>(d)->accept();
        });
        EXPECT_EQ(v->booAbrirDocumento(zex, true), r.abre) << r.texto;
        // The question is compared in every row, refused ones included, so a row cannot pass
        // because the question never appeared.
        EXPECT_EQ(pregunta, "El archivo contiene 3 documentos.\r\nIndique el número del documento que desea "
                            "visualizar (1-3)|Abrir Documento");
        if (r.abre) {
            EXPECT_EQ(v->lngDocumento(), r.documento);
            EXPECT_EQ(v->lngNumDocumentos(), 3u);
            EXPECT_EQ(v->lngPaginaMostrada(), 1);
            EXPECT_THAT(textoPagina(*v), HasSubstr("1,00|D" + std::to_string(r.documento) + "PAG1"));
            EXPECT_EQ(v->windowTitle().toStdString(), zex);
        } else {
            // A refusal keeps both the number of the document and the count of the file shown
            // before: after row one that is document 2 of 3.
            EXPECT_EQ(v->lngDocumento(), antes) << r.texto;
            EXPECT_EQ(v->lngNumDocumentos(), documentosAntes) << r.texto;
        }
        // A bad answer is dropped without a message.
        EXPECT_TRUE(cajas.boxes().empty()) << r.texto;
    }
}

TEST_F(VisorDocumentos, AFailedLoadSaysSoAndLeavesTheDocumentShown)
{
    auto v = abrir(zev);
    // Moving to page 2 first makes a kept document distinguishable from a reloaded one, which
    // would be at page 1.
    v->cmdPaginacion_Click(2);
    const std::string roto = carpeta / "ROTO.zev";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the viewer reads the file.
    std::ofstream(roto) << "no es un archivo de impresos";
    EXPECT_FALSE(v->booAbrirDocumento(roto, true));
    EXPECT_THAT(textosCajas(), ElementsAre("No se pudo cargar el archivo:\r\n" + roto));
    EXPECT_EQ(v->lngPaginaMostrada(), 2);
    EXPECT_EQ(v->lngNumDocumentos(), 1u);
    EXPECT_EQ(v->windowTitle().toStdString(), zev);
    // First is still on because page 2 is still the one shown; a failed load does not reset the
    // buttons.
    EXPECT_TRUE(habilitado(v.get(), 0));
    EXPECT_TRUE(control<QPushButton>(v.get(), "cmd", 0)->isEnabled());
    EXPECT_TRUE(kovel::testing::saveWindowPicture(v.get(), "f_doc_zev_carga_fallida"));
    // The folder of the file asked for is remembered all the same.
    EXPECT_EQ(ZEG_FINI::strLeerINI(gestor->strArchivoINI, "Opciones", "CarpetaAbrir", ""),
              ZEG_FIC::strExtraerRuta(roto, true));

    // A cancelled open dialog changes nothing and says nothing.
    cajas.clear();
    alAbrir<QFileDialog>([](QFileDialog* d) { d->reject(); });
    // An empty name makes the viewer ask for the file with the open dialog.
    EXPECT_FALSE(v->booAbrirDocumento("", true));
    EXPECT_TRUE(cajas.boxes().empty());
    EXPECT_EQ(v->lngPaginaMostrada(), 2);

    // A file of no document.
    const std::string vacio = guardarZEX("VACIO.zex", 0);
    EXPECT_FALSE(v->booAbrirDocumento(vacio, true));
    // The list was cleared before the cancelled dialog, so this single text also confirms that the
    // cancel left nothing behind.
    EXPECT_THAT(textosCajas(), ElementsAre("No se pudo cargar ningún documento del archivo."));
    EXPECT_EQ(v->lngPaginaMostrada(), 2);
}

TEST_F(VisorDocumentos, AViewerWithNoDocumentStillOpensAndOnlyFindThePageBoxAndTheToolbarServe)
{
    // Starts as true, the opposite of what is expected, so a result that was never written would
    // be noticed.
    bool abierto = true;
    auto v = abrir(carpeta / "NO_EXISTE.zev", &abierto);
    EXPECT_FALSE(abierto);
    const auto textos = textosCajas();
    // A missing file produces three boxes in this order: the failed load, one titled CargarPagina,
    // and the refusal of page 1, which is tried although there is no document.
    ASSERT_EQ(textos.size(), 3u);
    EXPECT_THAT(textos[0], HasSubstr("No se pudo cargar el archivo:"));
    EXPECT_EQ(cajas.boxes()[1].title, "CargarPagina");
    EXPECT_EQ(textos[2], "No se puede cargar la página 1.");
    // With no file loaded the title is the viewer's general name and not a path.
    EXPECT_EQ(v->windowTitle().toStdString(), "Visor de impresos");
    // Print, index 4, is off here as well, yet the toolbar's own print action still works, as the
    // next step shows.
    for (int i : {0, 1, 2, 3, 4})
        EXPECT_FALSE(habilitado(v.get(), i)) << i;
    EXPECT_TRUE(habilitado(v.get(), 6));
    EXPECT_TRUE(control<QLineEdit>(v.get(), "txtPagina")->isEnabled());
    EXPECT_TRUE(control<QPushButton>(v.get(), "cmd", 0)->isEnabled());
    EXPECT_TRUE(control<QPushButton>(v.get(), "cmd", 1)->isEnabled());
    EXPECT_TRUE(kovel::testing::saveWindowPicture(v.get(), "f_doc_zev_sin_documento"));

    // Print from the toolbar still opens the options (nothing to print);
    // Open from the toolbar loads another file.
    bool opciones = false;
    // Button 1 of the options window leaves it without printing; button 0 is the one that prints.
    alAbrir<impresion::F_OPCIMP>([&](impresion::F_OPCIMP* o) {
        opciones = true;
        o->cmd_Click(1);
    });
    v->Toolbar1_ButtonClick("IMPRIMIR");
    EXPECT_TRUE(opciones);
    cajas.clear();
    alAbrir<QFileDialog>([&](QFileDialog* d) {
        // The dialog starts in the test's folder because the earlier attempt to open a missing
        // file there was remembered even though it failed.
        EXPECT_EQ(d->directory().absolutePath().toStdString(), carpeta.path());
        EXPECT_EQ(d->nameFilters().first().toStdString(), "Impresos (*.zev)");
        EXPECT_FALSE(d->filter() & QDir::CaseSensitive);   // ".ZEV" and ".Zev" are offered too
        d->selectFile(QString::fromStdString(zev));
        // QFileDialog declares accept as protected while QDialog has it public, so the call goes
        // through the base class; being virtual, it still runs the file dialog's own version.
        static_cast<QDialog*>(d)->accept();
    });
    v->Toolbar1_ButtonClick("ABRIR");
    EXPECT_EQ(v->lngPaginaMostrada(), 1);
    EXPECT_EQ(v->lngNumPaginas(), kPaginas);
    EXPECT_TRUE(habilitado(v.get(), 4));
    EXPECT_TRUE(cajas.boxes().empty());
}

// Open and Save As beside a mounted volume that does not answer (a FUSE
// daemon stopped, its mount point in the folder the file windows show):
// each file window opens, its file is chosen, and it goes within the bound.
TEST_F(VisorDocumentos, TheFileWindowsBesideAVolumeThatDoesNotAnswerOpenAndGo)
{
    auto v = abrir(zev);
    kovel::testing::FuseMount montaje(carpeta / "red");
    // FUSE is not available on every machine, so the test is skipped there instead of failing.
    if (!montaje.usable()) GTEST_SKIP() << kovel::testing::kFuseMountSkipped;
    // The daemon is stopped only after the mount is in place; from here on, a query about the
    // mount point waits for a reply that does not come.
    montaje.stop();
    // This local path hides the fixture's print processor of the same name for the rest of the
    // test.
    const std::string copia = carpeta / "COPIA_SIN_RESPUESTA.zev";
    const struct {
        const char* caso;
        std::string fichero;
        std::function<void()> abrirVentana;
    } casos[] = {
        {"open", zev, [&] { v->Toolbar1_ButtonClick("ABRIR"); }},
        {"save as", copia, [&] { v->cmd_Click(0); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        bool abierta = false;
        alAbrir<QFileDialog>([&](QFileDialog* d) {
            abierta = true;
            kovel::testing::saveWindowPicture(d, std::string("f_doc_zev_fichero_sin_respuesta_") + c.caso);
            d->selectFile(QString::fromStdString(c.fichero));
            // As the user types it, in a window that has its name box focused
            // already (the one set aside, taken again), where Qt's selectFile
            // leaves the box alone.
            if (auto* nombre = d->findChild<QLineEdit*>("fileNameEdit")) nombre->setText(QString::fromStdString(c.fichero));
            static_cast<QDialog*>(d)->accept();
        });
        // The time covers the whole modal stay: opening the window, choosing the name, closing,
        // and the load or save that follows.
        const auto inicio = std::chrono::steady_clock::now();
        c.abrirVentana();
        EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(4));
        EXPECT_TRUE(abierta);
        // This holds for both rows because a save opens the file it has just written, so the title
        // becomes the chosen name either way.
        EXPECT_EQ(v->windowTitle().toStdString(), c.fichero);
    }
    EXPECT_TRUE(fs::exists(copia));
}

// The name of a file inside that mount typed letter by letter into each
// file window's name box: the typing goes on, Return answers within the
// bound with the box that tells the name does not answer (the window stays),
// and Escape then closes it; the document shown stays.
TEST_F(VisorDocumentos, ANameTypedInsideAVolumeThatDoesNotAnswerIsToldAndEscapeCloses)
{
    auto v = abrir(zev);
    kovel::testing::FuseMount montaje(carpeta / "red");
    if (!montaje.usable()) GTEST_SKIP() << kovel::testing::kFuseMountSkipped;
    // The stop is limited to 15 seconds. The bounds checked below are shorter than that, so a
    // window that merely waited for the volume to return would fail them.
    montaje.stop(std::chrono::seconds(15));
    // Only the folder above the mount is made canonical, and the rest is appended as text.
    // Resolving the full path would query the stopped volume from the test itself.
    const std::string muerto = (fs::canonical(carpeta.path()) / "red" / "COPIA.zev").string();
    const struct {
        const char* caso;
        std::function<void()> abrirVentana;
    } casos[] = {
        {"open", [&] { v->Toolbar1_ButtonClick("ABRIR"); }},
        {"save as", [&] { v->cmd_Click(0); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        cajas.clear();
        std::chrono::nanoseconds respuesta{};
        // Starts as false, so a dialog that never opened is caught here; the elapsed time alone
        // would stay at zero and pass its bound.
        bool sigue = false;
        alAbrir<QFileDialog>([&](QFileDialog* d) {
            auto* nombre = d->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(nombre, nullptr);
            nombre->setFocus();
            // Each letter is its own key event carrying its text, so the name box goes through
            // each partial path as it does under a user's hands; setText would make a single
            // change.
            for (const QChar letra : QString::fromStdString(muerto)) {
                QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(letra));
                QApplication::sendEvent(nombre, &e);
            }
            const auto inicio = std::chrono::steady_clock::now();
            tecla(nombre, Qt::Key_Return);
            respuesta = std::chrono::steady_clock::now() - inicio;
            // Read before Escape is sent, since Escape closes the window and the answer would then
            // be false.
            sigue = d->isVisible();
            tecla(nombre, Qt::Key_Escape);
        });
        const auto inicio = std::chrono::steady_clock::now();
        c.abrirVentana();
        // Within the question's bound, never held until the mount answers
        // again, 15 s after it stopped.
        EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(10));
        // Measures Return alone, which may take the volume query's own bound plus five seconds for
        // the rest.
        EXPECT_LT(respuesta, kovel::volumes::kBound + std::chrono::seconds(5));
        EXPECT_TRUE(sigue);
        ASSERT_EQ(cajas.boxes().size(), 1u);
        EXPECT_EQ(cajas.boxes()[0].text, "Not answering: " + muerto);
        // Neither case opened or wrote anything, so the title is still that of the first file.
        EXPECT_EQ(v->windowTitle().toStdString(), zev);
    }
}

TEST_F(VisorDocumentos, SaveAsAsksBeforeReplacingAndShowsWhatItWrote)
{
    auto v = abrir(zev);
    // Going to page 5 first makes it visible that a save reopens the file at page 1, and that a
    // cancelled one does not.
    v->cmdPaginacion_Click(3);
    fs::create_directories(carpeta / "COPIAS");
    const std::string copiaZev = carpeta / "COPIAS/COPIA.zev";
    // Registers the answer to the dialog and then presses Guardar, in that order, because the
    // click does not return until the dialog is closed. Any answer to a replace question must be
    // queued before this is called.
    auto guardarComo = [&](const std::string& destino) {
        alAbrir<QFileDialog>([destino](QFileDialog* d) {
            d->selectFile(QString::fromStdString(destino));
            static_cast<QDialog*>(d)->accept();
        });
        v->cmd_Click(0);
    };

    // Cancelling the dialog changes nothing.
    alAbrir<QFileDialog>([](QFileDialog* d) { d->reject(); });
    v->cmd_Click(0);
    EXPECT_EQ(v->lngPaginaMostrada(), 5);
    // The default is an empty text, so an empty result means that the key was not written.
    EXPECT_EQ(ZEG_FINI::strLeerINI(gestor->strArchivoINI, "Opciones", "CarpetaGuardar", ""), "");

    // A new file: written, then opened again at page 1.
    guardarComo(copiaZev);
    ASSERT_TRUE(fs::exists(copiaZev));
    // The file written can be read and written by its owner and by nobody else. The mask leaves
    // out the special bits, so only the nine ordinary permissions are compared.
    EXPECT_EQ(fs::status(copiaZev).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(v->windowTitle().toStdString(), copiaZev);
    EXPECT_EQ(v->lngPaginaMostrada(), 1);
    EXPECT_EQ(v->lngNumPaginas(), kPaginas);
    EXPECT_THAT(textoPagina(*v), HasSubstr("1,00|PAG1"));
    EXPECT_EQ(ZEG_FINI::strLeerINI(gestor->strArchivoINI, "Opciones", "CarpetaGuardar", ""),
              carpeta / "COPIAS");
    EXPECT_TRUE(cajas.boxes().empty());

    // Over an existing file it asks first: No writes nothing.
    const std::string antes = kovel::testing::readFile(zev);
    // The answer is queued before the save, because the question appears while the click is still
    // running.
    cajas.answer(kovel::MsgAnswer::No);
    guardarComo(zev);
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].text, "El archivo ya existe. ¿Desea reemplazarlo?");
    EXPECT_EQ(cajas.boxes()[0].icon, kovel::MsgIcon::Question);
    EXPECT_EQ(cajas.boxes()[0].buttons, kovel::MsgButtons::YesNo);
    // The whole content is compared, so even a partial write would be noticed.
    EXPECT_EQ(kovel::testing::readFile(zev), antes);
    // After a No the window still shows the copy saved before, not the file that was chosen.
    EXPECT_EQ(v->windowTitle().toStdString(), copiaZev);

    // Yes replaces it, and the window shows the file written.
    cajas.clear();
    cajas.answer(kovel::MsgAnswer::Yes);
    guardarComo(zev);
    EXPECT_EQ(cajas.boxes().size(), 1u);
    EXPECT_NE(kovel::testing::readFile(zev), antes);   // a new seal over the same pages
    EXPECT_EQ(v->windowTitle().toStdString(), zev);
    EXPECT_EQ(v->lngNumPaginas(), kPaginas);

    // A save that fails says so, and the window keeps what it shows.
    cajas.clear();
    // The folder does not exist, so the file cannot be created; there is nothing to replace
    // either, and the one box expected is the failure.
    const std::string sinCarpeta = carpeta / "NO_EXISTE/COPIA.zev";
    guardarComo(sinCarpeta);
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].text, "No se pudo guardar el archivo:\r\n" + sinCarpeta);
    EXPECT_FALSE(fs::exists(sinCarpeta));
    EXPECT_EQ(v->windowTitle().toStdString(), zev);
}

TEST_F(VisorDocumentos, PagesTwoAndFourTwiceAreFourJobsInThatOrder)
{
    auto v = abrir(zev);
    alAbrir<impresion::F_OPCIMP>([](impresion::F_OPCIMP* o) {
        // Option 2 is the page range, which reads the text in txtRango; the blank after the comma
        // is accepted.
        control<QRadioButton>(o, "optOpciones", 2)->setChecked(true);
        control<QLineEdit>(o, "txtRango")->setText("2, 4");
        control<QLineEdit>(o, "txtCopias")->setText("2");
        // The printer offered is the one abrir put in the viewer's strImpresora.
        EXPECT_EQ(control<QComboBox>(o, "cboImpresoras")->currentText().toStdString(), "PDF");
        o->cmd_Click(0);
    });
    v->cmdPaginacion_Click(4);
    const auto trabajos = trabajosPdf(carpeta / "PDF");
    // Two pages by two copies make four jobs of one page each. The copies repeat the whole range,
    // 2, 4, 2, 4, and not each page in turn, 2, 2, 4, 4.
    ASSERT_EQ(trabajos.size(), 4u);
    const char* esperados[] = {"2,00", "4,00", "2,00", "4,00"};
    for (std::size_t i = 0; i < trabajos.size(); ++i) {
        EXPECT_EQ(paginasPdf(trabajos[i]), 1);
        const std::string texto = textoPdf(trabajos[i]);
        EXPECT_THAT(texto, HasSubstr(esperados[i])) << i;
        // The first character of "2,00" is 2, which gives "PAG2". This works as long as page
        // numbers have one digit.
        EXPECT_THAT(texto, HasSubstr(std::string("PAG") + esperados[i][0])) << i;
    }
    // Printing leaves the window usable again: page 1 is shown, so Next is on, and so is Guardar.
    EXPECT_TRUE(habilitado(v.get(), 2));
    EXPECT_TRUE(control<QPushButton>(v.get(), "cmd", 0)->isEnabled());
    EXPECT_TRUE(cajas.boxes().empty());
}

// Closes the viewer from inside a box shown while a page is drawn.
class CerrarVisorAlMostrar : public kovel::MessageBoxHandler {
public:
    explicit CerrarVisorAlMostrar(impresion::F_DOC_ZEV* v) : m_v(v) {}
    // Takes note of the loading state before trying to close, then tries both ways out, the
    // toolbar and the window itself. It runs inside the viewer's own call to load a page, so a
    // close that went through would remove the window in the middle of that call.
    kovel::MsgAnswer show(const kovel::MessageRequest& r) override
    {
        textos.push_back(r.text);
        cargando = m_v->booCargandoPagina();
        m_v->Toolbar1_ButtonClick("SALIR");
        m_v->close();
        return kovel::MsgAnswer::OK;
    }
    std::vector<std::string> textos;
    bool cargando = false;

private:
    // Not owned; the handler must be uninstalled before the viewer goes, as the test does.
    impresion::F_DOC_ZEV* m_v;
};

TEST_F(VisorDocumentos, ClosingIsRefusedWhileAPageIsDrawnAndOutOfRangePagesSaySo)
{
    auto v = abrir(zev);
    auto cerrar = std::make_shared<CerrarVisorAlMostrar>(v.get());
    // The previous handler is kept and restored right after the two loads, so later boxes go to
    // the fixture's recorder again.
    auto anterior = kovel::installMessageBoxHandler(cerrar);
    // One past the end and one before the start. The second load also shows that the viewer still
    // works after the first refused close.
    v->CargarPagina(kPaginas + 1, false);
    v->CargarPagina(0, false);
    kovel::installMessageBoxHandler(anterior);
    EXPECT_THAT(cerrar->textos, ElementsAre("No se puede cargar la página 6.", "No se puede cargar la página 0."));
    // The flag is overwritten at each box, so this is the state seen during the second one.
    EXPECT_TRUE(cerrar->cargando);
    EXPECT_TRUE(v->booActivo);
    EXPECT_TRUE(v->isVisible());
    // Out of range: only Find, the page box and the top buttons serve; the
    // page shown before stays in the box.
    for (int i : {0, 1, 2, 3, 4})
        EXPECT_FALSE(habilitado(v.get(), i)) << i;
    EXPECT_TRUE(habilitado(v.get(), 6));
    EXPECT_EQ(v->lngPaginaMostrada(), 1);
    EXPECT_EQ(control<QLineEdit>(v.get(), "txtPagina")->text().toStdString(), "1 / 5");
    // The same toolbar action that was refused inside the box closes the window now that no page
    // is being loaded.
    v->Toolbar1_ButtonClick("SALIR");
    EXPECT_FALSE(v->booActivo);
    EXPECT_FALSE(v->isVisible());
}

TEST_F(VisorDocumentos, TheFinderTheBoxThePadAndTheDragMoveAsTheUserAsks)
{
    auto v = abrir(zev);
    // The finder lists every page and goes to the one picked.
    alAbrir<impresion::F_LISTA_PAGINAS>([](impresion::F_LISTA_PAGINAS* l) {
        EXPECT_EQ(l->windowTitle().toStdString(), "Seleccione la página que desea ver");
        auto* lv = control<QTreeWidget>(l, "lvPaginas");
        EXPECT_EQ(lv->topLevelItemCount(), 5);
        // The current selection is cleared so that page 4, at index 3, is the only one selected
        // and also the one the double click reports.
        lv->clearSelection();
        lv->topLevelItem(3)->setSelected(true);
        emit lv->itemDoubleClicked(lv->topLevelItem(3), 0);
    });
    v->Toolbar1_ButtonClick("BUSCAR");
    EXPECT_EQ(v->lngPaginaMostrada(), 4);

    // The box: a number past 32 bits is out of range; leaving restores it;
    // Enter on the unchanged text draws the same page again.
    auto* caja = control<QLineEdit>(v.get(), "txtPagina");
    // 4294967297 is 2^32 + 1 and would become page 1 if it were cut to 32 bits. The page shown
    // stays 4 in all five cases.
    for (const char* texto : {"7", "0", "4294967297", "-1", "abc"}) {
        caja->setText(texto);
        tecla(caja, Qt::Key_Return);
        EXPECT_EQ(v->lngPaginaMostrada(), 4) << texto;
    }
    // The event is sent by hand, so the test does not depend on the desktop giving the window the
    // focus.
    QFocusEvent salida(QEvent::FocusOut);
    QApplication::sendEvent(caja, &salida);
    EXPECT_EQ(caja->text().toStdString(), "4 / 5");
    tecla(caja, Qt::Key_Return);
    EXPECT_EQ(v->lngPaginaMostrada(), 4);
    // Page Up on page 1 does nothing and is consumed: the box never sees
    // it, while another key reaches it.
    v->cmdPaginacion_Click(0);
    TeclasVistas vistas;
    // Qt calls the filter installed last before the others on the same object, so a count of zero
    // means that the key was taken before it was delivered to the box at all.
    caja->installEventFilter(&vistas);
    tecla(caja, Qt::Key_PageUp);
    EXPECT_EQ(v->lngPaginaMostrada(), 1);
    EXPECT_EQ(vistas.teclas, 0);
    tecla(caja, Qt::Key_Home);
    EXPECT_EQ(vistas.teclas, 1);
    caja->removeEventFilter(&vistas);

    // The pad: unbounded steps, "CE" centres at Top 10.
    auto* fondo = control<QWidget>(v.get(), "picFondo");
    auto* pagina = control<QLabel>(v.get(), "picPagina");
    const std::int32_t centrada = impresion::lngIzquierdaCentrada(fondo->width(), pagina->width());
    for (int i = 0; i < 6; ++i)
        v->imgMover_Click(3);
    // Six steps of 1500 down from the starting 300 give -8700, far outside the visible area: the
    // pad sets no limit.
    EXPECT_EQ(v->lngArribaPagina(), 300 - 9000);
    v->imgMover_Click(2);
    EXPECT_EQ(v->lngIzquierdaPagina(), centrada - 1500);
    // Positions are kept in units of 15 to a pixel, so the top of -8700 is -580 pixels.
    EXPECT_EQ(pagina->pos(), QPoint(int(std::lround((centrada - 1500) / 15.0)), -580));
    v->imgMover_Click(4);
    // Centring from the pad puts the top at 10, not at the 300 a newly opened document starts
    // with.
    EXPECT_EQ(v->lngArribaPagina(), 10);
    EXPECT_EQ(v->lngIzquierdaPagina(), centrada);

    // Dragging: the right button moves nothing; the left one keeps the
    // grabbed point under the pointer.
    raton(pagina, QEvent::MouseButtonPress, {20, 20}, Qt::RightButton, Qt::RightButton);
    raton(pagina, QEvent::MouseMove, {60, 80}, Qt::RightButton);
    EXPECT_EQ(v->lngIzquierdaPagina(), centrada);
    EXPECT_EQ(v->lngArribaPagina(), 10);
    raton(pagina, QEvent::MouseButtonRelease, {60, 80}, Qt::NoButton, Qt::RightButton);
    raton(pagina, QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton);
    raton(pagina, QEvent::MouseMove, {60, 80}, Qt::LeftButton);
    // The pointer moved 40 pixels across and 60 down, which at 15 units a pixel is 600 and 900.
    EXPECT_EQ(v->lngIzquierdaPagina(), centrada + 600);
    EXPECT_EQ(v->lngArribaPagina(), 10 + 900);
    // The release goes to the window and not to the page, and it must end the drag all the same;
    // otherwise the next move, which still reports the left button, would shift the page.
    raton(v.get(), QEvent::MouseButtonRelease, {5, 5}, Qt::NoButton);
    raton(pagina, QEvent::MouseMove, {90, 90}, Qt::LeftButton);
    EXPECT_EQ(v->lngIzquierdaPagina(), centrada + 600);
    v->imgMover_Click(0);
    v->imgMover_Click(0);
    EXPECT_TRUE(kovel::testing::saveWindowPicture(v.get(), "f_doc_zev_movida"));
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(VisorDocumentos, RemembersOnlyFoldersThatExistAndReadsAStaleOneAsHome)
{
    // Never shown and without a file: the remembered folders need only the manager's settings
    // file.
    impresion::F_DOC_ZEV v;
    v.objGesDoc = gestor.get();
    const std::string ini = gestor->strArchivoINI;
    const std::string casa = QDir::homePath().toStdString();
    struct Caso {
        const char* escrito;
        bool existe;
    };
    const std::string real = carpeta.path();
    const std::string falsa = carpeta / "NO_HAY";
    EXPECT_EQ(v.strCarpetaAbrir(), casa);   // nothing stored yet
    v.strCarpetaAbrir(falsa);
    // A folder that does not exist is not stored, and the settings file is not even created for
    // it.
    EXPECT_FALSE(fs::exists(ini));
    EXPECT_EQ(v.strCarpetaAbrir(), casa);
    v.strCarpetaAbrir(real);
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, "Opciones", "CarpetaAbrir", ""), real);
    EXPECT_EQ(v.strCarpetaAbrir(), real);
    EXPECT_EQ(v.strCarpetaGuardar(), casa);   // each key its own
    v.strCarpetaAbrir(falsa);                 // a bad one leaves the good one
    EXPECT_EQ(v.strCarpetaAbrir(), real);
    // The value is written straight to the file, past the setter's own check, to show that reading
    // checks the folder again and falls back to the home folder.
    ZEG_FINI::booEscribirINI(ini, "Opciones", "CarpetaGuardar", "C:\\");
    EXPECT_EQ(v.strCarpetaGuardar(), casa);
    ZEG_FINI::booEscribirINI(ini, "Opciones", "CarpetaGuardar", falsa);
    EXPECT_EQ(v.strCarpetaGuardar(), casa);
    // Without a manager the properties forward nothing and never fail.
    impresion::F_DOC_ZEV solo;
    EXPECT_EQ(solo.strCarpetaAbrir(), casa);
    EXPECT_EQ(solo.objPI(), nullptr);
    EXPECT_EQ(solo.objDocZEV(), nullptr);
    EXPECT_EQ(solo.strBiblioteca(), "");
    EXPECT_EQ(solo.lngNumPaginas(), 0);
    EXPECT_TRUE(solo.colPropiedadesPaginas().empty());
}

TEST(TablasVisor, TheNavigationTable)
{
    struct Fila {
        std::int32_t pagina, paginas;
        bool mostrada;
        std::array<bool, 7> botones;   // 0..6, 5 unused
    };
    // When the page is not shown only Find stays on, whatever the numbers say. Otherwise First and
    // Previous need a page before, Next and Last need one after, and Print needs just the page: 1
    // of 1 has Print and Find alone.
    const Fila filas[] = {
        {9, 5, false, {false, false, false, false, false, false, true}},
        {1, 0, false, {false, false, false, false, false, false, true}},
        {1, 1, true, {false, false, false, false, true, false, true}},
        {1, 5, true, {false, false, true, true, true, false, true}},
        {3, 5, true, {true, true, true, true, true, false, true}},
        {5, 5, true, {true, true, false, false, true, false, true}},
    };
    for (const auto& f : filas) {
        const auto e = impresion::estadoNavegacion(f.pagina, f.paginas, f.mostrada);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(e.boton[i], f.botones[i]) << f.pagina << "/" << f.paginas << " button " << i;
    }
    struct Destino {
        int boton;
        std::int32_t actual, paginas, destino;
    };
    // The target stays between 1 and the last page. With no pages the lower limit wins, so both
    // Next and Last give 1. The two extreme values check that adding or subtracting 1 does not
    // wrap around: the smallest gives 1 and the largest gives 5.
    const Destino destinos[] = {{0, 3, 5, 1}, {1, 3, 5, 2}, {2, 3, 5, 4}, {3, 3, 5, 5}, {1, 1, 5, 1},
                                {2, 5, 5, 5}, {2, 0, 0, 1}, {3, 0, 0, 1}, {1, std::numeric_limits<std::int32_t>::min(), 5, 1},
                                {2, std::numeric_limits<std::int32_t>::max(), 5, 5}};
    for (const auto& d : destinos)
        EXPECT_EQ(impresion::lngPaginaDestino(d.boton, d.actual, d.paginas), d.destino) << d.boton << " " << d.actual;
    struct Tecleo {
        const char* texto;
        std::int32_t paginas;
        std::optional<std::int32_t> pagina;
    };
    // The number at the start of the text counts and the rest is ignored, so the box's own "3 / 5"
    // reads as 3. The point is the decimal sign and the comma ends the number: "3.5" rounds to 4
    // and "2.5" to the even 2, while "2,5" is 2. A page outside the document gives no value and is
    // not moved to the nearest one.
    const Tecleo tecleos[] = {{"3 / 5", 5, 3},   {"250", 300, 250}, {"250", 30, std::nullopt}, {"2,5", 5, 2},
                              {"3.5", 5, 4},      {"2.5", 5, 2},     {"", 5, std::nullopt},      {"0", 5, std::nullopt},
                              {"6", 5, std::nullopt}, {"4294967297", 5, std::nullopt},
                              {"99999999999999999999", 5, std::nullopt}, {" 4", 5, 4}};
    for (const auto& t : tecleos)
        EXPECT_EQ(impresion::lngPaginaTecleada(t.texto, t.paginas), t.pagina) << t.texto;
}

TEST(TablasVisor, TheDocumentQuestion)
{
    EXPECT_EQ(impresion::strPreguntaDocumento(3),
              "El archivo contiene 3 documentos.\r\nIndique el número del documento que desea visualizar (1-3)");
    struct Caso {
        const char* respuesta;
        bool cancelada;
        std::optional<std::int32_t> documento;
    };
    // The document is chosen from three. Cancelling wins over a valid text, and halves go to the
    // even number, so "1.5" and "2.5" both give 2. 4294967298 is 2^32 + 2 and would pass as
    // document 2 if it were cut to 32 bits.
    const Caso casos[] = {{"2", false, 2},           {"2", true, std::nullopt},   {"", false, std::nullopt},
                          {"0", false, std::nullopt}, {"4", false, std::nullopt},  {"3abc", false, 3},
                          {"1.5", false, 2},          {"2.5", false, 2},           {"-1", false, std::nullopt},
                          {"x2", false, std::nullopt}, {"4294967298", false, std::nullopt}};
    for (const auto& c : casos)
        EXPECT_EQ(impresion::lngDocumentoElegido(c.respuesta, c.cancelada, 3), c.documento) << c.respuesta;
}

TEST(TablasVisor, ThePadAndTheCentredPlace)
{
    struct Paso {
        const char* tag;
        std::int32_t izquierda, arriba;
    };
    // Each row starts at 100, 200. IZ adds 1500 to the left position and DE takes it away; AR and
    // AB do the same with the top. CE takes the centred place it is given, 777, with top 10.
    // Blanks and letter case in the tag are ignored, and an unknown or empty tag moves nothing.
    const Paso pasos[] = {{"IZ", 1600, 200}, {" iz ", 1600, 200}, {"DE", -1400, 200}, {"AR", 100, 1700},
                          {"AB", 100, -1300}, {"CE", 777, 10},     {"XX", 100, 200},   {"", 100, 200}};
    for (const auto& p : pasos) {
        std::int32_t l = 100, t = 200;
        impresion::MoverPorFlecha(p.tag, 777, l, t);
        EXPECT_EQ(l, p.izquierda) << p.tag;
        EXPECT_EQ(t, p.arriba) << p.tag;
    }
    std::int32_t l = std::numeric_limits<std::int32_t>::max() - 10, t = 0;
    impresion::MoverPorFlecha("IZ", 0, l, t);   // unbounded, but never wraps
    EXPECT_EQ(l, std::numeric_limits<std::int32_t>::max());
    // Half the spare width in units of 15 to a pixel: (800 - 600) / 2 is 100 pixels, so 1500.
    EXPECT_EQ(impresion::lngIzquierdaCentrada(800, 600), 1500);
    EXPECT_EQ(impresion::lngIzquierdaCentrada(801, 600), 1508);   // 1507.5 to even
    EXPECT_EQ(impresion::lngIzquierdaCentrada(803, 600), 1522);   // 1522.5 to even
    // A page wider than its area would start at a negative place; it starts at 0 so that its left
    // edge is visible.
    EXPECT_EQ(impresion::lngIzquierdaCentrada(600, 800), 0);
}

// Every code the viewer asks the message table for has both texts.
TEST(TablasVisor, EveryCodeTheViewerAsksForHasBothTexts)
{
    impresion::F_DOC_ZEV visor;
    // The codes that no widget of the window carries are listed by hand; those of the toolbar and
    // of the window itself are added below.
    std::set<std::string> claves = {"GUARDAR", "CERRAR", "VISOR_IMPRESOS", "ARCHIVO_EXISTENTE", "ERROR_CARGA", "ERROR_GUARDADO",
                                    "SELECCIONAR_PAG"};
    for (const char* clave : {"ABRIR", "GUARDAR", "BUSCAR", "IMPRIMIR", "SALIR"}) {
        // Toolbar buttons are found by object name, which is also the stem of their two codes:
        // ABRIR gives TLB_ABRIR and TLB_CAP_ABRIR.
        ASSERT_TRUE(visor.findChild<QToolButton*>(clave)) << clave;
        claves.insert(std::string("TLB_") + clave);
        claves.insert(std::string("TLB_CAP_") + clave);
    }
    clavesDeVentana(&visor, claves);
    // Seven codes by hand and ten from the toolbar make 17, so at least seven more must come from
    // the window itself. A search of the window that found nothing would fail here instead of
    // letting the last check pass on a short list.
    EXPECT_GE(claves.size(), 24u);
    EXPECT_THAT(clavesSinTexto(claves), ::testing::IsEmpty());
}

} // namespace
