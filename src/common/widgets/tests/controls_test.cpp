// Tests of the one way windows reach their controls by name: which widgets
// count as controls, lookup by name without regard to case and by array
// index, the errors of a missing control, and the Text, Caption and default
// value of each kind of control.
#include "common/widgets/controls.h"
#include "common/widgets/line_printer.h"
#include "platform/runtime_error.h"
#include "ventanas_test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QTreeWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace {

namespace controls = kovel::controls;
using kovel::RuntimeError;

// Small windows are built from real widgets, then asked for their controls through the controls
// functions, and the answers are compared with the widgets created. This helper makes a named
// child, with an array index when one is given, and the error helper turns a thrown RuntimeError
// into its number so that refusals can be compared like values. Widgets belong to their parent, so
// they go with the window on each test's stack. The last tests leave windows aside and check what
// two line printers write or record.
template <class W>
W* nuevo(QWidget* padre, const char* nombre, long indice = -1)
{
    auto* w = new W(padre);
    w->setObjectName(nombre);
    // The default of -1 sets no index at all, which marks a control that stands alone rather than
    // in an array.
    if (indice >= 0)
        controls::setIndex(w, indice);
    return w;
}

// Gives 0 when nothing was thrown, so an expected 0 means success. Exceptions of other types pass
// through and fail the test.
long numeroDeErrorControls(const std::function<void()>& f)
{
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

// The walk goes depth first in creation order: the frame, the edit inside it, then the frame's
// siblings.
TEST(Controles, SoloLosControlesConNombreDeLaPropiaVentanaEnOrden)
{
    QWidget f;
    auto* marco = nuevo<QGroupBox>(&f, "fraDatos");
    auto* dentro = nuevo<QLineEdit>(marco, "txtDentro");
    auto* combo = nuevo<QComboBox>(&f, "cboLista");
    combo->setEditable(true);   // its own line edit is no control of the window
    auto* arbol = nuevo<QTreeWidget>(&f, "lvwLista");
    new QLabel(&f);   // without a name: no control
    // A dialog is a window of its own even with a parent, so neither it nor the edit inside it may
    // appear in the list.
    auto* dialogo = nuevo<QDialog>(&f, "frmOtro");
    nuevo<QLineEdit>(dialogo, "txtDelDialogo");
    auto* ultimo = nuevo<QPushButton>(&f, "cmdAceptar");
    const std::vector<QWidget*> esperados{marco, dentro, combo, arbol, ultimo};
    EXPECT_EQ(controls::controlsOf(&f), esperados);
}

TEST(Controles, BuscarPorNombreSinMayusculasYPorIndice)
{
    QWidget f;
    auto* suelto = nuevo<QLineEdit>(&f, "txtNombre");
    auto* cero = nuevo<QLineEdit>(&f, "txtLinea", 0);
    auto* dos = nuevo<QLineEdit>(&f, "txtLinea", 2);
    EXPECT_EQ(controls::find(&f, "TXTNOMBRE"), suelto);
    EXPECT_EQ(controls::find(&f, "txtlinea", 2), dos);
    EXPECT_EQ(controls::find(&f, "txtLinea", 0), cero);
    EXPECT_EQ(controls::indexOf(suelto), -1);
    EXPECT_EQ(controls::indexOf(dos), 2);
    EXPECT_EQ(controls::tryFind(&f, "txtLinea", 1), nullptr);
    // The two errors tell the cases apart: 340 when the name is an array without that element, 730
    // when no control answers to the name alone.
    EXPECT_EQ(numeroDeErrorControls([&] { controls::find(&f, "txtLinea", 1); }), 340);
    EXPECT_EQ(numeroDeErrorControls([&] { controls::find(&f, "txtOtro"); }), 730);
    EXPECT_EQ(numeroDeErrorControls([&] { controls::find(&f, "txtLinea"); }), 730);   // only array elements
}

// The table is built by one walk and must agree with a fresh search, including after the window
// has changed.
TEST(Controles, LaTablaDeControlesContestaComoLaBusquedaUnoAUno)
{
    QWidget f;
    auto* marco = nuevo<QGroupBox>(&f, "fraDatos");
    auto* primero = nuevo<QLineEdit>(marco, "txtNombre");
    // It differs from the first only in letter case, so both match "txtnombre"; the one inside the
    // frame is met first because the frame was created first.
    nuevo<QLineEdit>(&f, "TXTNOMBRE");   // a second of that name: the first of the walk wins
    auto* cero = nuevo<QLineEdit>(&f, "txtLinea", 0);
    auto* dos = nuevo<QLineEdit>(&f, "txtLinea", 2);
    // Built after the controls above and before the deletion and addition below, which is what the
    // later checks rest on.
    const controls::ControlTable tabla(&f);
    // Every name and index, in any letter case, as tryFind answers it.
    const std::pair<const char*, long> busquedas[] = {{"txtnombre", -1}, {"TxtNombre", -1}, {"txtLinea", 0},
                                                      {"TXTLINEA", 2},   {"txtLinea", 1},   {"txtLinea", -1},
                                                      {"fraDatos", -1},  {"txtOtro", -1},   {"txtNombre", 0}};
    for (const auto& [nombre, indice] : busquedas)
        EXPECT_EQ(tabla.tryFind(nombre, indice), controls::tryFind(&f, nombre, indice)) << nombre << " " << indice;
    // The comparison above would also pass if both searches were wrong alike, so these pin down
    // the actual widgets.
    EXPECT_EQ(tabla.tryFind("txtNombre"), primero);
    EXPECT_EQ(tabla.tryFind("txtLinea", 0), cero);
    EXPECT_EQ(tabla.tryFind("txtLinea", 2), dos);
    // A control deleted after the walk is not answered; one added after it
    // is still found.
    delete primero;
    // With the first gone, the answer must be the second control of that name, not null and not
    // the deleted pointer.
    EXPECT_EQ(tabla.tryFind("txtNombre"), controls::tryFind(&f, "txtNombre"));
    EXPECT_NE(tabla.tryFind("txtNombre"), nullptr);
    auto* nuevoDespues = nuevo<QLineEdit>(&f, "txtNuevo");
    EXPECT_EQ(tabla.tryFind("txtNuevo"), nuevoDespues);
    const controls::ControlTable sinVentana(nullptr);
    EXPECT_EQ(sinVentana.tryFind("txtNombre"), nullptr);
}

TEST(Controles, TextoTituloYValorPorDefecto)
{
    QWidget f;
    auto* texto = nuevo<QLineEdit>(&f, "txt");
    auto* memo = nuevo<QTextEdit>(&f, "rtf");
    auto* etiqueta = nuevo<QLabel>(&f, "lbl");
    auto* casilla = nuevo<QCheckBox>(&f, "chk");
    auto* opcion = nuevo<QRadioButton>(&f, "opt");
    auto* lista = nuevo<QComboBox>(&f, "cbo");
    lista->addItems({"Uno", "Dos"});
    auto* numero = nuevo<QSpinBox>(&f, "spn");
    auto* boton = nuevo<QPushButton>(&f, "cmd");
    auto* marco = nuevo<QGroupBox>(&f, "fra");

    EXPECT_TRUE(controls::hasText(texto));
    EXPECT_FALSE(controls::hasText(etiqueta));
    EXPECT_TRUE(controls::hasCaption(boton));
    EXPECT_FALSE(controls::hasCaption(texto));
    controls::setCaption(marco, "Datos");
    EXPECT_EQ(marco->title(), "Datos");
    // Asking a control for a text or caption it does not have is error 438, not an empty string.
    EXPECT_EQ(numeroDeErrorControls([&] { controls::text(etiqueta); }), 438);
    EXPECT_EQ(numeroDeErrorControls([&] { controls::caption(texto); }), 438);

    struct Caso {
        QWidget* control;
        const char* valor;
    };
    // Each value is written and read back as text. The check box takes 0, 1 and 2, and the option
    // button is set to True before False so that the second write has something to change.
    for (const Caso& c : {Caso{texto, "abc"}, Caso{memo, "línea"}, Caso{etiqueta, "Total"}, Caso{casilla, "1"},
                          Caso{casilla, "0"}, Caso{casilla, "2"}, Caso{opcion, "True"}, Caso{opcion, "False"},
                          Caso{lista, "Dos"}, Caso{numero, "7"}}) {
        controls::setValue(c.control, c.valor);
        EXPECT_EQ(controls::value(c.control), c.valor) << c.control->objectName().toStdString();
    }
    // The numbers separate the reasons: 383 for an entry not in the list, 380 for a number the
    // check box does not take, 13 for text that is no number, and 438 for a control without a
    // default value.
    EXPECT_EQ(numeroDeErrorControls([&] { controls::setValue(lista, "Tres"); }), 383);
    EXPECT_EQ(numeroDeErrorControls([&] { controls::setValue(casilla, "5"); }), 380);
    EXPECT_EQ(numeroDeErrorControls([&] { controls::setValue(casilla, "x"); }), 13);
    EXPECT_EQ(numeroDeErrorControls([&] { controls::value(boton); }), 438);
}

// Qt reports a child of a disabled frame as disabled, while controls::enabled answers the child's
// own setting.
TEST(Controles, ElEstadoPropioNoElHeredadoDelContenedor)
{
    QWidget f;
    auto* marco = nuevo<QGroupBox>(&f, "fra");
    auto* dentro = nuevo<QLineEdit>(marco, "txt");
    marco->setEnabled(false);
    EXPECT_FALSE(dentro->isEnabled());
    EXPECT_TRUE(controls::enabled(dentro));
    EXPECT_FALSE(controls::enabled(marco));
}

TEST(Controles, ListaDeImagenes)
{
    QWidget f;
    // The list travels as a property of the window, so before that property is set the lookup
    // fails.
    EXPECT_EQ(numeroDeErrorControls([&] { controls::imageListOf(&f, "ImageList"); }), 35613);
    controls::ImageList lista;
    // The second image has an empty key, so it can be reached by position but has no name of its
    // own.
    lista.images = {{"A", QIcon()}, {"", QIcon()}};
    f.setProperty("ImageList", QVariant::fromValue(lista));
    const controls::ImageList leida = controls::imageListOf(&f, "ImageList");
    EXPECT_EQ(leida.images.size(), 2u);
    // Two images make 3 an index past the end.
    EXPECT_EQ(numeroDeErrorControls([&] { leida.byIndex(3); }), 35600);
    EXPECT_EQ(numeroDeErrorControls([&] { leida.byKey("B"); }), 35601);
    // Keys are matched without regard to case: "a" finds "A", and 0 means no error.
    EXPECT_EQ(numeroDeErrorControls([&] { leida.byKey("a"); }), 0);
}

// ------------------------------------------------------------ line printers

TEST(ImpresoraDeLineas, FicheroDeTextoConCrLfYSaltoDePagina)
{
    ventanas_test::CarpetaTemporal carpeta;
    const std::string ruta = carpeta / "listado.txt";
    kovel::testing::writeFile(ruta, "contenido anterior que debe desaparecer");
    {
        // The inner block destroys the printer before the file is read back.
        kovel::TextFileLinePrinter p(ruta);
        p.setBold(true);
        p.printLine("uno");
        p.newPage();
        p.printLine("año");
        p.end();
    }
    // Each line ends in CR LF, the page break is a lone form feed before the next line, and bold
    // leaves no trace in the text.
    EXPECT_EQ(kovel::testing::readFile(ruta), "uno\r\n\faño\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(ruta.c_str(), &st), 0);
    // The mask keeps the permission bits, which allow the owner alone to read and write.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // Construction is outside the checked call: a path in a folder that does not exist is refused
    // only by begin, with error 76.
    kovel::TextFileLinePrinter mala(carpeta / "no/hay/carpeta.txt");
    EXPECT_EQ(numeroDeErrorControls([&] { mala.begin(); }), 76);
}

TEST(ImpresoraDeLineas, LaGrabadoraPasaPaginaSola)
{
    kovel::RecordingLinePrinter p;
    // Two lines fill a page, so "a" and "b" are on page 1 and "c" goes to page 2 without a newPage
    // call.
    p.linesPerPage = 2;
    for (const char* l : {"a", "b", "c"})
        p.printLine(l);
    p.setBold(true);
    p.printLine("d");
    p.end();
    ASSERT_EQ(p.lines.size(), 4u);
    EXPECT_EQ(p.lines[2].page, 2);
    EXPECT_TRUE(p.lines[3].bold);
    // No test line calls begin, so the first printLine has to open the document, and the later
    // ones must not open it again.
    EXPECT_EQ(p.beginCount, 1);
    EXPECT_TRUE(p.ended);
}

} // namespace
