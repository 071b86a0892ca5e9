// The error tree window and the file viewer driven offscreen: nodes,
// pictures, expanded states and the error-line forms of nested groups, a
// group whose parent is missing costing its "Form Load" boxes, at most 1000
// groups, the printer list with the current printer selected (case aside),
// the listing printed on the chosen printer, which becomes the current
// one, and the resize rules; the viewer's texts before the file's lines in
// both styles, a missing file silent, printing on the chosen printer;
// pictures of both windows.
#include "filing/windows/f_arbol_errores.h"
#include "filing/windows/f_mostrar.h"

#include "common/widgets/cls_ges_msg.h"
#include "filing/arbol_errores.h"
#include "filing/impresoras.h"
#include "filing/windows/tests/modal_prueba.h"
#include "filing/windows/ventana_comun.h"
#include "platform/codepage.h"
#include "platform/testing/captions_fit.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/window_picture.h"
#include "platform/text.h"
#include "platform/value.h"

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace t = kovel::testing;
using gpre::F_ARBOL_ERRORES;
using gpre::F_MOSTRAR;
using kovel::Collection;
using kovel::Value;
using Textos = std::vector<std::string>;
using prueba_modal::enModal;

// A message table with a text for each code the windows ask for.
void llenarMensajesArbol(clsGesMSG& m, const std::string& idioma)
{
    // Selects which text of a row the windows show: "C" takes the first one and "E" the second.
    // Calling this again replaces the whole table, which is how a test changes language midway.
    m.strIdioma = idioma;
    m.colMensajes = Collection::create();
    const std::tuple<const char*, const char*, const char*> filas[] = {
        {"M_LISTA_ERRORES", "Lista de errores", "Akatsen zerrenda"},
        {"M_SALIR", "&Salir", "&Irten"},
        {"M_CARGA_ERRORES", "Cargando los errores...", "Akatsak kargatzen..."},
        {"M_CANCELAR", "&Cancelar", "&Utzi"},
        {"M_ESPERE", "Espere, por favor...", "Itxaron, mesedez..."},
        {"M_GENERANDO_INFORME", "Generando el informe...", "Txostena sortzen..."}};
    // A code leads to an inner collection keyed by language, so M_SALIR under "E" gives "&Irten".
    for (const auto& [c, cas, eus] : filas) {
        auto t = Collection::create();
        t->add(Value(std::string(cas)), "C");
        t->add(Value(std::string(eus)), "E");
        m.colMensajes->add(t, c);
    }
}

// Printers of a test and the lines each print job received.
class ImpresorasDePrueba {
public:
    ImpresorasDePrueba()
    {
        // The source reads lista at the time of the call, so a test that changes lista afterwards
        // changes what the next window finds. The installed source and factory are kept for the
        // destructor to put back.
        m_fuente = gpre::InstalarFuenteImpresoras([this] { return lista; });
        m_lineas = gpre::InstalarImpresoraLineas([this](const std::string& nombre) {
            // The job is entered before its recorder exists, with null lines, so that size() - 1
            // is its index: the first job gets 0.
            trabajos.push_back({nombre, nullptr});
            auto imp = std::make_unique<Grabadora>(*this, trabajos.size() - 1);
            return imp;
        });
        // Needed in each test because the current printer is shared by the whole program and would
        // otherwise carry over from the test before.
        gpre::ImpresoraActual(lista.porDefecto);
    }
    ~ImpresorasDePrueba()
    {
        // The source goes back first, since the last line asks ImpresorasInstaladas for the
        // default and has to get it from the restored source, not from lista.
        gpre::InstalarFuenteImpresoras(m_fuente);
        gpre::InstalarImpresoraLineas(m_lineas);
        gpre::ImpresoraActual(gpre::ImpresorasInstaladas().porDefecto);
    }
    // lineas stays null until the recorder of the job is destroyed, so a test may look at it once
    // the window has let go of its printer.
    struct Trabajo {
        std::string impresora;
        std::shared_ptr<kovel::RecordingLinePrinter> lineas;
    };
    // The default differs from "Laser 2" in case and by a trailing space, which tells apart a
    // window that matches names loosely from one that wants them exact.
    gpre::ListaImpresoras lista{{"Oficina", "Laser 2", "PDF"}, "LASER 2 "};
    std::vector<Trabajo> trabajos;

private:
    // Keeps what it records after the window drops it.
    class Grabadora : public kovel::RecordingLinePrinter {
    public:
        Grabadora(ImpresorasDePrueba& i, std::size_t n) : m_i(i), m_n(n) {}
        // Copies the recorded base part while it is still intact, as a base is destroyed after
        // this body. The job is reached by index because trabajos may move its elements when it
        // grows.
        ~Grabadora() override { m_i.trabajos[m_n].lineas = std::make_shared<kovel::RecordingLinePrinter>(*this); }

    private:
        ImpresorasDePrueba& m_i;
        std::size_t m_n;
    };
    gpre::FuenteImpresoras m_fuente;
    gpre::FabricaImpresoraLineas m_lineas;
};

Textos textosNodos(const std::vector<gpre::NodoListado>& nodos)
{
    Textos r;
    // Two spaces for a level: a node at level 3 starts after six.
    for (const auto& n : nodos) r.push_back(std::string(2 * n.intNivel, ' ') + n.strTexto);
    return r;
}

class ArbolVentanaPrueba : public ::testing::Test {
protected:
    void SetUp() override { llenarMensajesArbol(mensajes, "C"); }

    // Nested groups as a filing run leaves them, one without its parent.
    void llenarArbol()
    {
        arbol.strModelo("303");
        // The arguments are text, key, parent key, expanded state and type. Keys are added in
        // lower case and looked up in upper case, so the tree must match them whatever their case.
        arbol.AgregarGrupo("Declaración 303 2010 1T", "d1", "", true, "INFORMATIVO");
        auto errores = Collection::create();
        // Rows hold message, place and value, with trailing parts left out. The first becomes
        // "Casilla 27: Importe negativo '-5,00'", the one of three empty parts gives no node, and
        // the single part is shown as it is.
        for (const Textos& e : std::vector<Textos>{{"Importe negativo", "Casilla 27", "-5,00"},
                                                   {"Falta el NIF", "NIF"},
                                                   {"", "", ""},
                                                   {"Sólo mensaje"}}) {
            auto el = Collection::create();
            for (const auto& x : e) el->add(Value(x));
            errores->add(el);
        }
        arbol.AgregarColeccionErrores("D1", errores);
        arbol.AgregarGrupo("Entidades", "d1.e", "D1", false, "GRUPO");
        arbol.AgregarGrupo("Entidad B12345678", "d1.e.1", "D1.E", true, "ERROR");
        arbol.booAgregarError("D1.E.1", "Cuenta errónea", "CCC", "2100");
        arbol.AgregarGrupo("Avisos", "d1.a", "D1", true, "AVISO");
        arbol.booAgregarError("D1.A", "Revise el periodo", "", "");
        arbol.AgregarGrupo("Otros", "o", "", true, "OTRO");
        arbol.booAgregarError("O", "", "", "valor");
        cajas.clear();
        // No group has the key NADIE, so this one and its error line cannot be placed in the
        // window's tree.
        arbol.AgregarGrupo("Huérfano", "h", "NADIE", true, "ERROR");
        arbol.booAgregarError("H", "perdido", "", "");
        // Boxes raised while filling are dropped, so that a test counts just those of the window.
        cajas.clear();
    }

    clsGesMSG mensajes;
    gpre::clsArbolErrores arbol;
    t::RecordingMessageBoxes cajas;
    ImpresorasDePrueba impresoras;
};

TEST_F(ArbolVentanaPrueba, NodesPicturesAndAMissingParentsBoxes)
{
    llenarArbol();
    F_ARBOL_ERRORES v;
    v.objGestorMensajes = &mensajes;
    v.colErrores = arbol.colErrores();
    v.strModelo("303");
    v.Cargar();
    v.show();
    EXPECT_EQ(v.windowTitle().toStdString(), "Lista de errores");
    EXPECT_EQ(v.cmd(4)->text().toStdString(), "&Salir");
    EXPECT_TRUE(v.windowFlags() & Qt::Tool);   // out of the task bar

    // The orphan: its node, its expanded state, its picture and its line.
    EXPECT_EQ(cajas.titles(), (Textos{"Form Load", "Form Load", "Form Load", "Form Load"}));
    EXPECT_EQ(cajas.boxes()[0].text, "Element not found");

    // Eleven nodes in display order. The orphan and its line "perdido" are missing, and so is the
    // empty error row.
    EXPECT_EQ(textosNodos(v.NodosListado()),
              (Textos{"Declaración 303 2010 1T", "  Casilla 27: Importe negativo '-5,00'", "  NIF: Falta el NIF",
                      "  Sólo mensaje", "  Entidades", "    Entidad B12345678", "      CCC: Cuenta errónea '2100'",
                      "  Avisos", "    Revise el periodo", "Otros", "  'valor'"}));
    QTreeWidget* a = v.Arbol();
    // The roots are the declaration and "Otros"; an orphan is not moved up to become a third.
    ASSERT_EQ(a->topLevelItemCount(), 2);
    QTreeWidgetItem* raiz = a->topLevelItem(0);
    EXPECT_TRUE(raiz->isExpanded());
    EXPECT_EQ(F_ARBOL_ERRORES::intImagenNodo(raiz), 3);
    EXPECT_EQ(F_ARBOL_ERRORES::intImagenNodo(raiz->child(0)), 1);   // an error line
    // Index 3, because the three error lines of the declaration come before its sub-groups.
    QTreeWidgetItem* entidades = raiz->child(3);
    EXPECT_EQ(entidades->text(0).toStdString(), "Entidades");
    EXPECT_FALSE(entidades->isExpanded());
    EXPECT_EQ(F_ARBOL_ERRORES::intImagenNodo(entidades), 2);
    EXPECT_EQ(F_ARBOL_ERRORES::intImagenNodo(entidades->child(0)), 1);   // type ERROR
    EXPECT_EQ(F_ARBOL_ERRORES::intImagenNodo(raiz->child(4)), 2);        // a sub-group of another type
    EXPECT_EQ(F_ARBOL_ERRORES::intImagenNodo(a->topLevelItem(1)), 0);    // a root of another type

    // Printers: the current one selected though its case differs.
    EXPECT_EQ(v.cboImpresoras()->count(), 3);
    // The list shows the name as installed, not the "LASER 2 " that was set as current.
    EXPECT_EQ(v.cboImpresoras()->currentText().toStdString(), "Laser 2");
    EXPECT_TRUE(v.cmdImprimir()->isEnabled());
    EXPECT_TRUE(t::captionsCut(&v).empty());
    // Done after the checks of the expanded state, which it would spoil; it serves the picture.
    a->expandAll();
    EXPECT_TRUE(t::saveWindowPicture(&v, "F_ARBOL_ERRORES"));
    cajas.clear();
}

TEST_F(ArbolVentanaPrueba, ListingGoesToTheChosenPrinterWhichStaysCurrent)
{
    llenarArbol();
    // The labels change to the second language, while the node texts stay as they are because they
    // come from the tree and not from the table.
    llenarMensajesArbol(mensajes, "E");
    cajas.clear();
    F_ARBOL_ERRORES v;
    v.objGestorMensajes = &mensajes;
    v.colErrores = arbol.colErrores();
    // The blanks around the model must be gone in the header, which is expected to read "Eredua
    // 303".
    v.strModelo(" 303 ");
    v.Cargar();
    // Loading raises the orphan's boxes again; they are not what this test looks at.
    cajas.clear();
    v.cboImpresoras()->setCurrentIndex(0);
    v.cmdImprimir()->click();
    ASSERT_EQ(impresoras.trabajos.size(), 1u);
    EXPECT_EQ(impresoras.trabajos[0].impresora, "Oficina");
    EXPECT_EQ(gpre::ImpresoraActual(), "Oficina");
    // Valid here because the window has dropped its printer by the end of the click, which filled
    // in lineas.
    const auto& imp = *impresoras.trabajos[0].lineas;
    EXPECT_TRUE(imp.ended);
    EXPECT_EQ(imp.orientation, kovel::kOrientacionVertical);
    const Textos l = imp.texts();
    // 8 + 11 + 2 = 21 lines. The blanks stand where the level falls from 3 to 1, before "Avisos",
    // and from 2 to 0, before "Otros"; moving between nodes of the same level adds none.
    ASSERT_EQ(l.size(), 8u + 13u);   // header, 11 nodes and two blanks where the level climbs back
    EXPECT_EQ(l[3].substr(0, 5 + 16), "     Akatsen zerrenda");
    EXPECT_EQ(l[4], std::string(90, ' ') + " Orria 1/1");
    EXPECT_EQ(l[5], std::string(90, ' ') + "Eredua 303");
    EXPECT_EQ(l[8], "Declaración 303 2010 1T");
    // Node 6 counted from 0, after the 8 header lines: 8 + 6 = 14. From here on a blank shifts the
    // indexes by one.
    EXPECT_EQ(l[14], "      CCC: Cuenta errónea '2100'");
    EXPECT_EQ(l[15], " ");
    EXPECT_EQ(l[16], "  Avisos");
    EXPECT_EQ(l[18], " ");
    EXPECT_EQ(l[19], "Otros");

    // A fresh window selects the printer chosen before.
    F_ARBOL_ERRORES otra;
    otra.objGestorMensajes = &mensajes;
    otra.colErrores = Collection::create();
    otra.Cargar();
    EXPECT_EQ(otra.cboImpresoras()->currentText().toStdString(), "Oficina");
    // An empty tree prints no header and no line.
    otra.cmdImprimir()->click();
    // The job itself is still opened, so the count rises to 2 although nothing is written to it.
    ASSERT_EQ(impresoras.trabajos.size(), 2u);
    EXPECT_TRUE(impresoras.trabajos[1].lineas->lines.empty());

    impresoras.lista.nombres.clear();
    F_ARBOL_ERRORES sinImpresoras;
    sinImpresoras.colErrores = Collection::create();
    sinImpresoras.Cargar();
    EXPECT_FALSE(sinImpresoras.cmdImprimir()->isEnabled());
    // Called directly because a disabled button ignores click(); the handler must cope with an
    // empty list too and start no job.
    sinImpresoras.cmdImprimir_Click();
    EXPECT_EQ(impresoras.trabajos.size(), 2u);
    cajas.clear();
}

TEST_F(ArbolVentanaPrueba, AtMostAThousandGroupsAndTheControlsFollowTheSize)
{
    // Raises the tree's own limit well above 1001, so that the cut seen below is the window's.
    arbol.lngNumeroMaximoErrores(5000);
    for (int i = 1; i <= 1001; ++i) {
        arbol.AgregarGrupo("G" + std::to_string(i), "G" + std::to_string(i), "", false, "INFORMATIVO");
        arbol.booAgregarError("G" + std::to_string(i), "e", "", "");
    }
    F_ARBOL_ERRORES v;
    v.objGestorMensajes = &mensajes;
    v.colErrores = arbol.colErrores();
    v.Cargar();
    EXPECT_EQ(v.Arbol()->topLevelItemCount(), 1000);
    // 1000 groups with one error line apiece. The line of group 1001 is left out with its group,
    // and without a message box, as the last check confirms.
    EXPECT_EQ(v.NodosListado().size(), 2000u);
    // Shown before resizing because Qt holds back the resize event of a hidden widget until it is
    // shown.
    v.show();

    const QSize arbolAntes = v.Arbol()->size();
    const QPoint salirAntes = v.cmd(4)->pos();
    const QPoint listaAntes = v.cboImpresoras()->pos();
    v.resize(v.size() + QSize(100, 60));
    // The tree takes up the growth in both directions, the exit button moves with the corner, and
    // the printer list just moves down.
    EXPECT_EQ(v.Arbol()->size(), arbolAntes + QSize(100, 60));
    EXPECT_EQ(v.cmd(4)->pos(), salirAntes + QPoint(100, 60));
    EXPECT_EQ(v.cboImpresoras()->pos(), listaAntes + QPoint(0, 60));
    EXPECT_TRUE(cajas.boxes().empty());
}

class VisorPrueba : public ::testing::Test {
protected:
    // An error file as the print module writes it: Windows-1252, CR LF.
    std::string ficheroErrores()
    {
        const std::string ruta = carpeta / "ZEVERR.TXT";
        // Binary mode keeps the written CR LF as it is; in text mode Windows would put another CR
        // before the LF. The stream closes on return, before a viewer reads the file.
        std::ofstream f(ruta, std::ios::binary);
        for (const char* l : {"1     REF0000001 094 MEN Inicio del proceso",
                              "1     REF0000001 186 GRV Longitud de casilla errónea",
                              "", "1     REF0000001 716 GRV Proceso terminado con errores"})
            f << kovel::codepage::fromUtf8Lossy(l, kovel::codepage::CodePage::Windows1252) << "\r\n";
        return ruta;
    }
    t::ScratchFolder carpeta;
    t::RecordingMessageBoxes cajas;
    ImpresorasDePrueba impresoras;
};

TEST_F(VisorPrueba, TextsComeFirstThenTheFilesLinesInBothStyles)
{
    // The added text, then the file's four lines. The empty one counts, and the accented letter
    // must come back from its single Windows-1252 byte.
    const Textos esperadas{"Aviso previo", "1     REF0000001 094 MEN Inicio del proceso",
                           "1     REF0000001 186 GRV Longitud de casilla errónea", "",
                           "1     REF0000001 716 GRV Proceso terminado con errores"};
    F_MOSTRAR texto;
    texto.strFichero = ficheroErrores();
    texto.AddMensaje("Aviso previo");
    texto.EstiloTexto();
    texto.Cargar();
    // The window is not shown in this test, so isVisible would be false for both controls;
    // isVisibleTo tells which one would appear with it.
    EXPECT_TRUE(texto.txtMensajes()->isVisibleTo(&texto));
    EXPECT_FALSE(texto.lstMensajes()->isVisibleTo(&texto));
    std::string unido;
    for (const auto& l : esperadas) unido += l + "\r\n";
    // QPlainTextEdit gives its text back with plain line feeds, so the expected CR LF pairs are
    // reduced before comparing.
    EXPECT_EQ(texto.txtMensajes()->toPlainText().toStdString(), QString::fromStdString(unido).replace("\r\n", "\n").toStdString());
    EXPECT_TRUE(texto.txtMensajes()->isReadOnly());
    EXPECT_EQ(texto.cboImpresoras()->currentText().toStdString(), "");   // exact names only: "LASER 2 " is none

    F_MOSTRAR lista;
    lista.strFichero = texto.strFichero;
    lista.AddMensaje("Aviso previo");
    lista.EstiloLista();
    lista.Cargar();
    ASSERT_EQ(lista.lstMensajes()->count(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(lista.lstMensajes()->item(i)->text().toStdString(), esperadas[i]);

    // Cleared, then only the file; a missing file: nothing, silently.
    F_MOSTRAR falta;
    // Added before Clear, so a count of 0 below proves both that the text was dropped and that the
    // missing file adds no line.
    falta.AddMensaje("solo");
    falta.Clear();
    falta.strFichero = carpeta / "NO_HAY.TXT";
    falta.EstiloLista();
    falta.Cargar();
    EXPECT_EQ(falta.lstMensajes()->count(), 0);
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(VisorPrueba, OpensMaximisedAndPrintsOnTheChosenPrinter)
{
    // Set to the exact installed name, because the viewer does not accept the "LASER 2 " left by
    // the fixture.
    gpre::ImpresoraActual("Laser 2");
    F_MOSTRAR v;
    v.strFichero = ficheroErrores();
    // Handed over before Mostrar, since the checks run on the open dialog; the block closes it
    // itself so that Mostrar can return.
    enModal<F_MOSTRAR>([&](F_MOSTRAR& d) {
        EXPECT_TRUE(d.windowState() & Qt::WindowMaximized);
        EXPECT_EQ(d.cboImpresoras()->currentText().toStdString(), "Laser 2");
        // The controls keep their distance to the right and bottom edges.
        EXPECT_EQ(d.width() - d.txtMensajes()->geometry().right(),
                  gpre::px(6045) - (gpre::px(90) + gpre::px(5685) - 1));
        d.resize(700, 500);
        // The button keeps its design distance to the right edge: its x moves by the difference
        // between 700 and the design width.
        EXPECT_EQ(d.cmd()->x(), gpre::px(5370) + 700 - gpre::px(6045));
        EXPECT_TRUE(t::saveWindowPicture(&d, "F_MOSTRAR"));
        d.cboImpresoras()->setCurrentText("PDF");
        d.cmd()->click();
        d.close();
    });
    v.Mostrar();
    ASSERT_EQ(impresoras.trabajos.size(), 1u);
    EXPECT_EQ(impresoras.trabajos[0].impresora, "PDF");
    EXPECT_EQ(gpre::ImpresoraActual(), "PDF");
    const auto& imp = *impresoras.trabajos[0].lineas;
    // Four lines, the empty one included, so the second error line has index 1. They are compared
    // as UTF-8, not as the file's bytes.
    EXPECT_EQ(imp.texts().size(), 4u);
    EXPECT_EQ(imp.texts()[1], "1     REF0000001 186 GRV Longitud de casilla errónea");
    EXPECT_EQ(kovel::text::lcase(imp.fontName), "courier new");

    // Nothing to print: no job. No printers: list and button disabled.
    F_MOSTRAR vacio;
    // Neither file nor added text, so there is nothing to send and the count stays at the one job
    // printed above.
    vacio.Cargar();
    vacio.Imprimir();
    EXPECT_EQ(impresoras.trabajos.size(), 1u);
    // Emptied after the other viewers have loaded; the next one reads the list anew in Cargar.
    impresoras.lista.nombres.clear();
    F_MOSTRAR sinImpresoras;
    sinImpresoras.Cargar();
    EXPECT_FALSE(sinImpresoras.cboImpresoras()->isEnabled());
    EXPECT_FALSE(sinImpresoras.cmd()->isEnabled());
}

} // namespace
