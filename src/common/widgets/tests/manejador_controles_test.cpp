// Tests of the control manager on real widgets (offscreen): proportional
// resizing from the registered geometry, remembered values in a real INI file
// surviving a close and reopen of the window, saved Enabled states, and the
// tag index.
#include "common/widgets/cls_manejador_controles.h"
#include "common/widgets/controls.h"
#include "platform/ini_file.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/window_picture.h"
#include "ventanas_test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <sys/stat.h>

namespace {

using kovel::MsgIcon;
using kovel::testing::RecordingMessageBoxes;

// Proportions by which a change in the window's size is divided: with 1 the control takes the full
// change, with 2 half of it.
const std::int32_t k1 = 1;
const std::int32_t k2 = 2;

// Creates a named child that its parent owns, so the tests delete one only to imitate a control
// that disappears. The name has to be set because the manager looks controls up by it.
template <class W>
W* nuevoManejadorControles(QWidget* padre, const char* nombre, QRect geometria = {}, long indice = -1)
{
    auto* w = new W(padre);
    w->setObjectName(nombre);
    // A null rectangle leaves the geometry Qt gives the widget, which is enough for tests that do
    // not measure it.
    if (!geometria.isNull())
        w->setGeometry(geometria);
    // Index 0 is a real element of a control array, so having no index is expressed with a
    // negative number.
    if (indice >= 0)
        kovel::controls::setIndex(w, indice);
    return w;
}

// The window has no parent and belongs to the caller; its children go with it. The default 450 by
// 300 is the base against which the expected geometries are worked out.
std::unique_ptr<QWidget> formulario(int ancho = 450, int alto = 300)
{
    auto f = std::make_unique<QWidget>();
    f->setObjectName("frmPrueba");
    f->resize(ancho, alto);
    return f;
}

// ---------------------------------------------------------------- resizing

struct CasoRedimension {
    const char* nombre;
    // Which measures follow the window: width, height, left edge and top edge, in that order.
    bool ancho, alto, horizontal, vertical;
    // The first proportion divides the change for the width and the left edge, the second for the
    // height and the top edge.
    std::int32_t proporcionAncho, proporcionAlto;
    // The geometry the control has when it is registered. New sizes are worked out from it and not
    // from the size of the moment.
    QRect registrado;
    QSize ventana;
    QRect esperado;
};

class Redimension : public ::testing::TestWithParam<CasoRedimension> {};

// The rule under test is the registered measure plus the change of the window since it was bound,
// divided by the proportion. A measure that would end at zero or below is left alone.
TEST_P(Redimension, CadaMedidaSigueALaVentanaSegunSuProporcion)
{
    const CasoRedimension& c = GetParam();
    RecordingMessageBoxes cajas;
    auto f = formulario();
    auto* control = nuevoManejadorControles<QFrame>(f.get(), "fraControl", c.registrado);
    clsManejadorControles m;
    // Binding comes before registering: it takes the window size that later changes are measured
    // from, and a control registered earlier is turned down.
    m.InicializarFormularioNormal(f.get());
    m.AsignarControlAdaptable(control, c.ancho, c.alto, c.horizontal, c.vertical, c.proporcionAncho, c.proporcionAlto);
    f->resize(c.ventana);
    m.Resize(f.get());
    EXPECT_EQ(control->geometry(), c.esperado);
    EXPECT_TRUE(cajas.boxes().empty());
}

// At 510 wide the change is 60, so 150 grows to 210 with proportion 1 and to 180 with 2. At 451
// the half point goes to the even number: 100.5 gives 100 and 101.5 gives 102. At 250 the width
// would be -50, and at 390 the left edge would be exactly 0, so both stay as they were.
INSTANTIATE_TEST_SUITE_P(
    Casos, Redimension,
    ::testing::Values(
        CasoRedimension{"AnchoProporcion1", true, false, false, false, 1, 1, {60, 30, 150, 25}, {510, 300},
                        {60, 30, 210, 25}},
        CasoRedimension{"AnchoProporcion2", true, false, false, false, 2, 1, {60, 30, 150, 25}, {510, 300},
                        {60, 30, 180, 25}},
        CasoRedimension{"HorizontalProporcion2", false, false, true, false, 2, 1, {60, 30, 150, 25}, {510, 300},
                        {90, 30, 150, 25}},
        CasoRedimension{"AltoYVertical", false, true, false, true, 1, 1, {60, 30, 150, 25}, {450, 340},
                        {60, 70, 150, 65}},
        CasoRedimension{"TodoAlEncoger", true, true, true, true, 1, 1, {60, 30, 150, 25}, {400, 280},
                        {10, 10, 100, 5}},
        CasoRedimension{"MitadExactaAlParInferior", true, false, false, false, 2, 1, {60, 30, 100, 25}, {451, 300},
                        {60, 30, 100, 25}},
        CasoRedimension{"MitadExactaAlParSuperior", true, false, false, false, 2, 1, {60, 30, 101, 25}, {451, 300},
                        {60, 30, 102, 25}},
        CasoRedimension{"AnchoNegativoNoCambia", true, false, false, false, 1, 1, {60, 30, 150, 25}, {250, 300},
                        {60, 30, 150, 25}},
        CasoRedimension{"IzquierdaCeroNoCambia", false, false, true, false, 1, 1, {60, 30, 150, 25}, {390, 300},
                        {60, 30, 150, 25}},
        CasoRedimension{"SinMarcasNadaCambia", false, false, false, false, 1, 1, {60, 30, 150, 25}, {600, 400},
                        {60, 30, 150, 25}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Odd changes with proportion 2 leave half points to round at several steps. Were each step based
// on the previous geometry, those roundings would add up; based on the registered one, a change of
// zero restores it exactly.
TEST(ManejadorControles, AgrandarYVolverAlTamanoInicialDevuelveLaGeometriaRegistrada)
{
    auto f = formulario();
    auto* a = nuevoManejadorControles<QFrame>(f.get(), "fraA", {33, 17, 101, 51});
    clsManejadorControles m;
    m.InicializarFormularioNormal(f.get());
    m.AsignarControlAdaptable(a, true, true, true, true, k2, k2);
    for (QSize s : {QSize(513, 377), QSize(451, 301), QSize(700, 555)}) {
        f->resize(s);
        m.Resize(f.get());
    }
    f->resize(450, 300);
    m.Resize(f.get());
    EXPECT_EQ(a->geometry(), QRect(33, 17, 101, 51));
}

// Nothing calls Resize here: binding the window is enough for the manager to react when it changes
// size.
TEST(ManejadorControles, ElFiltroDeLaVentanaRedimensionaSinLlamadaExplicita)
{
    auto f = formulario(400, 250);
    auto* lista = nuevoManejadorControles<QFrame>(f.get(), "fraLista", {10, 10, 380, 200});
    auto* boton = nuevoManejadorControles<QPushButton>(f.get(), "cmdCerrar", {300, 215, 90, 25});
    lista->setFrameShape(QFrame::Box);
    boton->setText("Cerrar");
    clsManejadorControles m;
    m.InicializarFormularioNormal(f.get());
    m.AsignarControlAdaptable(lista, true, true, false, false, k1, k1);
    m.AsignarControlAdaptable(boton, false, false, true, true, k1, k1);
    // Qt holds back the resize event of a hidden widget until it is shown, so the window has to be
    // visible for the event to arrive.
    f->show();
    QCoreApplication::processEvents();
    f->resize(500, 320);
    QCoreApplication::processEvents();
    // Checked first because the geometries below only hold if the window really took this size.
    ASSERT_EQ(f->size(), QSize(500, 320));
    // The window grew by 100 and 70. The list takes that in its size, 380 to 480 and 200 to 270,
    // and the button in its position, 300 to 400 and 215 to 285.
    EXPECT_EQ(lista->geometry(), QRect(10, 10, 480, 270));
    EXPECT_EQ(boton->geometry(), QRect(400, 285, 90, 25));
    kovel::testing::saveWindowPicture(f.get(), "manejador_controles_redimensionado");
}

TEST(ManejadorControles, ResizeSinControlesNoHaceNadaNiMuestraNada)
{
    RecordingMessageBoxes cajas;
    auto f = formulario();
    clsManejadorControles m;
    m.Resize(f.get());   // not even bound: still silent
    m.InicializarFormularioNormal(f.get());
    m.Resize(f.get());
    EXPECT_TRUE(cajas.boxes().empty());
}

// A control registered before the window is bound is reported and dropped. Binding afterwards does
// not bring it back, so it has to be registered again.
TEST(ManejadorControles, RegistrarSinVincularAvisaYElControlNoSeRedimensiona)
{
    RecordingMessageBoxes cajas;
    auto f = formulario();
    auto* a = nuevoManejadorControles<QFrame>(f.get(), "fraA", {10, 10, 100, 20});
    auto* b = nuevoManejadorControles<QLineEdit>(f.get(), "txtB", {10, 40, 100, 20});
    clsManejadorControles m;
    // -1 marks a manager that is not bound to a window yet.
    EXPECT_EQ(m.lngAnchoInicial(), -1);
    m.AsignarControlAdaptable(a, true, false, false, false, k1, k1);
    m.AsignarControlConMemoria(b, "S", "K", "");
    ASSERT_EQ(cajas.boxes().size(), 2u);
    for (const auto& caja : cajas.boxes()) {
        EXPECT_EQ(caja.title, "Desarrollo");
        EXPECT_EQ(caja.text, "No ha inicializado todavía el control");
        EXPECT_EQ(caja.icon, MsgIcon::Information);
    }
    m.InicializarFormularioNormal(f.get());
    f->resize(600, 300);
    m.Resize(f.get());
    // The window is 150 wider and the control asked to follow its width, but it keeps 100 because
    // that registration was not recorded.
    EXPECT_EQ(a->width(), 100);
}

// Elements of a control array share one object name and differ in their index. The registered one
// is found by both, so its twin with index 0 keeps its width.
TEST(ManejadorControles, UnElementoDeMatrizSeEncuentraPorNombreEIndice)
{
    auto f = formulario();
    auto* cero = nuevoManejadorControles<QFrame>(f.get(), "fraFila", {10, 10, 100, 20}, 0);
    auto* uno = nuevoManejadorControles<QFrame>(f.get(), "fraFila", {10, 40, 100, 20}, 1);
    auto* suelto = nuevoManejadorControles<QFrame>(f.get(), "fraSuelto", {10, 70, 100, 20});
    clsManejadorControles m;
    m.InicializarFormularioNormal(f.get());
    m.AsignarControlAdaptable(uno, true, false, false, false, k1, k1);
    m.AsignarControlAdaptable(suelto, true, false, false, false, k1, k1);
    f->resize(470, 300);
    m.Resize(f.get());
    EXPECT_EQ(cero->width(), 100);
    EXPECT_EQ(uno->width(), 120);
    EXPECT_EQ(suelto->width(), 120);
}

// The manager looks its controls up again when it resizes, so a deleted one is reported instead of
// being reached through a stale pointer, and the rest are still resized: the last one goes from
// 100 to 130.
TEST(ManejadorControles, UnControlQueDesapareceSeAvisaYLosDemasSiguen)
{
    RecordingMessageBoxes cajas;
    auto f = formulario();
    auto* fila = nuevoManejadorControles<QFrame>(f.get(), "fraFila", {10, 10, 100, 20}, 2);
    auto* suelto = nuevoManejadorControles<QFrame>(f.get(), "fraSuelto", {10, 40, 100, 20});
    auto* otro = nuevoManejadorControles<QFrame>(f.get(), "fraOtro", {10, 70, 100, 20});
    clsManejadorControles m;
    m.InicializarFormularioNormal(f.get());
    m.AsignarControlAdaptable(fila, true, false, false, false, k1, k1);
    m.AsignarControlAdaptable(suelto, true, false, false, false, k1, k1);
    m.AsignarControlAdaptable(otro, true, false, false, false, k1, k1);
    delete fila;
    delete suelto;
    f->resize(480, 300);
    m.Resize(f.get());
    EXPECT_EQ(otro->width(), 130);
    // Two boxes for each missing control: first the failed lookup, then the manager's own message,
    // which gives the index only if the control had one.
    ASSERT_EQ(cajas.boxes().size(), 4u);
    EXPECT_EQ(cajas.boxes()[0].title, "Resize Control");
    EXPECT_EQ(cajas.boxes()[0].text, "Control 'fraFila' not found");
    EXPECT_EQ(cajas.boxes()[1].text, "No se pudo recuperar el control 'fraFila' de índice '2'.");
    EXPECT_EQ(cajas.boxes()[1].title, "");
    EXPECT_EQ(cajas.boxes()[2].title, "Resize Control");
    EXPECT_EQ(cajas.boxes()[3].text, "No se pudo recuperar el control 'fraSuelto'.");
}

// The zero is discovered while resizing, not when registering. It spoils the width alone: the
// height has its own proportion and still grows from 20 to 40.
TEST(ManejadorControles, UnaProporcionCeroSeAvisaYNoTocaEsaMedida)
{
    RecordingMessageBoxes cajas;
    auto f = formulario();
    auto* a = nuevoManejadorControles<QFrame>(f.get(), "fraA", {10, 10, 100, 20});
    clsManejadorControles m;
    m.InicializarFormularioNormal(f.get());
    const std::int32_t cero = 0;
    m.AsignarControlAdaptable(a, true, true, false, false, cero, k1);
    f->resize(500, 320);
    m.Resize(f.get());
    EXPECT_EQ(a->geometry(), QRect(10, 10, 100, 40));
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Resize Control");
    EXPECT_EQ(cajas.boxes()[0].text, "Division by zero");
}

// Each binding function refuses the other kind of window with a message and leaves the manager
// unbound, so the initial width is still -1 after both attempts.
TEST(ManejadorControles, VincularConElTipoDeVentanaEquivocadoAvisa)
{
    RecordingMessageBoxes cajas;
    QMdiArea area;
    auto* hija = new QWidget;
    hija->setObjectName("frmHija");
    // Being placed inside a subwindow is what makes this widget an MDI child. The area takes it
    // over, so the test does not delete it.
    QMdiSubWindow* sub = area.addSubWindow(hija);
    sub->resize(300, 200);
    auto normal = formulario();

    clsManejadorControles m;
    m.InicializarFormularioNormal(hija);
    EXPECT_EQ(m.lngAnchoInicial(), -1);
    m.InicializarFormularioMdiChild(normal.get(), 100, 100);
    EXPECT_EQ(m.lngAnchoInicial(), -1);
    ASSERT_EQ(cajas.boxes().size(), 2u);
    EXPECT_EQ(cajas.boxes()[0].text,
              "Lo formularios MDIChild deben inicilizarse con la función InicializarFormularioMDIChild");
    EXPECT_EQ(cajas.boxes()[0].icon, MsgIcon::None);
    EXPECT_EQ(cajas.boxes()[1].text, "Lo formularios Normales (no MDIchild) deben inicilizarse con la función "
                                     "InicializarFormularioNormal");

    // For an MDI child the base size is the one passed in, 320 by 240, and not the 300 by 200 of
    // the subwindow.
    m.InicializarFormularioMdiChild(hija, 320, 240);
    EXPECT_EQ(m.lngAnchoInicial(), 320);
    EXPECT_EQ(m.lngAltoInicial(), 240);
}

// ----------------------------------------------------- remembered values

struct VentanaManejadorControles {
    // The order of the members matters: the window comes first because the controls below are
    // created inside it, and the manager comes last so that it is destroyed while they still
    // exist.
    std::unique_ptr<QWidget> f = formulario();
    QLineEdit* carpeta = nuevoManejadorControles<QLineEdit>(f.get(), "txtCarpeta");
    QCheckBox* copia = nuevoManejadorControles<QCheckBox>(f.get(), "chkCopia");
    QComboBox* idioma = [&] {
        auto* c = nuevoManejadorControles<QComboBox>(f.get(), "cboIdioma");
        c->addItems({"Castellano", "Euskera"});
        return c;
    }();
    QRadioButton* apaisado = nuevoManejadorControles<QRadioButton>(f.get(), "optApaisado");
    QSpinBox* copias = nuevoManejadorControles<QSpinBox>(f.get(), "spnCopias");
    // Two controls with one name are remembered apart because each is registered with its index
    // and its own key, L0 and L1.
    QLineEdit* linea0 = nuevoManejadorControles<QLineEdit>(f.get(), "txtLinea", {}, 0);
    QLineEdit* linea1 = nuevoManejadorControles<QLineEdit>(f.get(), "txtLinea", {}, 1);
    clsManejadorControles m;

    VentanaManejadorControles()
    {
        m.InicializarFormularioNormal(f.get());
        // The blanks around section and key are trimmed before use: the value ends up under Rutas
        // and Carpeta. The last argument is the value used if the file has none.
        m.AsignarControlConMemoria(carpeta, " Rutas ", " Carpeta ", "/tmp");
        m.AsignarControlConMemoria(copia, "Opciones", "Copia", "0");
        m.AsignarControlConMemoria(idioma, "Opciones", "Idioma", "Castellano");
        m.AsignarControlConMemoria(apaisado, "Opciones", "Apaisado", "False");
        m.AsignarControlConMemoria(copias, "Opciones", "Copias", "1");
        m.AsignarControlConMemoria(linea0, "Lineas", "L0", "");
        m.AsignarControlConMemoria(linea1, "Lineas", "L1", "");
    }
};

// Covers the kinds of control that can be remembered here, with both windows registering the same
// sections and keys, which is what ties them together.
TEST(ManejadorControles, LosValoresSobrevivenACerrarYVolverAAbrir)
{
    ventanas_test::CarpetaTemporal carpeta;
    RecordingMessageBoxes cajas;
    const std::string ini = carpeta / "Programa.ini";
    {
        // Lives in a block of its own, so the first window is gone before the second one opens and
        // the values can only travel through the file.
        VentanaManejadorControles v;
        v.carpeta->setText("/datos/declaraciones");
        v.copia->setChecked(true);
        v.idioma->setCurrentIndex(1);
        v.apaisado->setChecked(true);
        v.copias->setValue(3);
        v.linea0->setText("primera");
        v.linea1->setText("segunda");
        v.m.GuardarControlesConMemoria(v.f.get(), ini);
    }
    EXPECT_EQ(kovel::ini::readString(ini, "Rutas", "Carpeta", "?"), "/datos/declaraciones");
    // A check box is stored as 1 or 0 and a radio button as True or False, matching the form of
    // the defaults they are registered with.
    EXPECT_EQ(kovel::ini::readString(ini, "Opciones", "Copia", "?"), "1");
    EXPECT_EQ(kovel::ini::readString(ini, "Opciones", "Apaisado", "?"), "True");
    struct stat st {};
    ASSERT_EQ(::stat(ini.c_str(), &st), 0);
    // The file must be readable and writable by its owner and closed to everyone else.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    VentanaManejadorControles otra;
    otra.m.CargarControlesConMemoria(otra.f.get(), ini);
    EXPECT_EQ(otra.carpeta->text(), "/datos/declaraciones");
    EXPECT_TRUE(otra.copia->isChecked());
    EXPECT_EQ(otra.idioma->currentText(), "Euskera");
    EXPECT_TRUE(otra.apaisado->isChecked());
    EXPECT_EQ(otra.copias->value(), 3);
    EXPECT_EQ(otra.linea0->text(), "primera");
    EXPECT_EQ(otra.linea1->text(), "segunda");
    EXPECT_TRUE(cajas.boxes().empty());
}

// A value read from the file loses the blanks around it and is cut to 255 characters, so the 300
// letters come back as 255.
TEST(ManejadorControles, ValoresRecortadosPorDefectoYCortadosA255)
{
    ventanas_test::CarpetaTemporal carpeta;
    const std::string ini = carpeta / "Programa.ini";
    const std::string largo(300, 'x');
    kovel::testing::writeFile(ini, "[Rutas]\r\nCarpeta=   /con/blancos   \r\n[Lineas]\r\nL0=" + largo + "\r\n");
    VentanaManejadorControles v;
    v.m.CargarControlesConMemoria(v.f.get(), ini);
    EXPECT_EQ(v.carpeta->text(), "/con/blancos");
    EXPECT_EQ(v.linea0->text().toStdString(), std::string(255, 'x'));
    EXPECT_EQ(v.idioma->currentText(), "Castellano");   // missing key: the default
    // A spin box starts at 0, so the 1 shows that the registered default was really applied.
    EXPECT_EQ(v.copias->value(), 1);
}

// Loading goes through the controls in the order they were registered and stops applying values at
// the first failure. The first is filled, the second is missing, and the third stays empty
// although the file has a value for it.
TEST(ManejadorControles, TrasUnFalloLaCargaNoAplicaNadaMasEnEsaLlamada)
{
    ventanas_test::CarpetaTemporal carpeta;
    RecordingMessageBoxes cajas;
    const std::string ini = carpeta / "Programa.ini";
    kovel::testing::writeFile(ini, "[S]\r\nA=uno\r\nB=dos\r\nC=tres\r\n");
    auto f = formulario();
    auto* a = nuevoManejadorControles<QLineEdit>(f.get(), "txtA");
    auto* b = nuevoManejadorControles<QLineEdit>(f.get(), "txtB");
    auto* c = nuevoManejadorControles<QLineEdit>(f.get(), "txtC");
    clsManejadorControles m;
    m.InicializarFormularioNormal(f.get());
    m.AsignarControlConMemoria(a, "S", "A", "");
    m.AsignarControlConMemoria(b, "S", "B", "");
    m.AsignarControlConMemoria(c, "S", "C", "");
    // The control disappears after being registered, so the failure arises while loading.
    delete b;
    m.CargarControlesConMemoria(f.get(), ini);
    EXPECT_EQ(a->text(), "uno");
    EXPECT_EQ(c->text(), "");
    // One box for the whole call, titled after the operation: the controls after the failure are
    // passed over without a message of their own.
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Cargar Controles con Memoria");
    EXPECT_EQ(cajas.boxes()[0].text, "Control 'txtB' not found");

    // Saving follows the same rule: c keeps the file's value.
    cajas.clear();
    a->setText("UNO");
    c->setText("TRES");
    m.GuardarControlesConMemoria(f.get(), ini);
    EXPECT_EQ(kovel::ini::readString(ini, "S", "A", ""), "UNO");
    EXPECT_EQ(kovel::ini::readString(ini, "S", "C", ""), "tres");
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Guardar Controles con Memoria");
}

// A push button has no value to remember. Saving reports that and writes the registered default,
// since the file had nothing under that key.
TEST(ManejadorControles, UnControlSinValorDevuelveAlFicheroLoQueTenia)
{
    ventanas_test::CarpetaTemporal carpeta;
    RecordingMessageBoxes cajas;
    const std::string ini = carpeta / "Programa.ini";
    auto f = formulario();
    auto* boton = nuevoManejadorControles<QPushButton>(f.get(), "cmdAceptar");
    clsManejadorControles m;
    m.InicializarFormularioNormal(f.get());
    m.AsignarControlConMemoria(boton, "S", "Boton", "por defecto");
    m.GuardarControlesConMemoria(f.get(), ini);
    EXPECT_EQ(kovel::ini::readString(ini, "S", "Boton", "?"), "por defecto");
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].text, "Object doesn't support this property or method");
}

// A refused write is not treated like a missing control: the second value is still saved after the
// first one fails.
TEST(ManejadorControles, UnValorQueNoSePuedeEscribirSeAvisaYLosDemasSeEscriben)
{
    ventanas_test::CarpetaTemporal carpeta;
    RecordingMessageBoxes cajas;
    auto f = formulario();
    auto* a = nuevoManejadorControles<QLineEdit>(f.get(), "txtA");
    auto* b = nuevoManejadorControles<QLineEdit>(f.get(), "txtB");
    clsManejadorControles m;
    m.InicializarFormularioNormal(f.get());
    m.AsignarControlConMemoria(a, "S", "A", "");
    m.AsignarControlConMemoria(b, "S", "B", "");
    a->setText("línea\nforjada");   // a line break would forge other entries: refused
    b->setText("bien");
    const std::string ini = carpeta / "Programa.ini";
    m.GuardarControlesConMemoria(f.get(), ini);
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Guardar Controles con Memoria");
    // The question mark is the fallback given to readString, so getting it back means that the key
    // was not written at all.
    EXPECT_EQ(kovel::ini::readString(ini, "S", "A", "?"), "?");
    EXPECT_EQ(kovel::ini::readString(ini, "S", "B", "?"), "bien");
}

// A manager created with a name takes its own file in the data folder, and the save and load calls
// without a path use that one.
TEST(ManejadorControles, ElFicheroDeConfiguracionPropioVaALaCarpetaDeDatos)
{
    ventanas_test::CarpetaTemporal carpeta;
    auto f = formulario();
    auto* a = nuevoManejadorControles<QLineEdit>(f.get(), "txtA");
    clsManejadorControles m("QELDA09_GPRE");
    EXPECT_EQ(m.strFicheroConfiguracion, carpeta / "QELDA09_GPRE.INI");
    m.InicializarFormularioNormal(f.get());
    m.AsignarControlConMemoria(a, "S", "A", "");
    a->setText("valor");
    m.GuardarControlesConMemoria(f.get());
    // Emptied between saving and loading, so that the text checked below can only come from the
    // file.
    a->clear();
    m.CargarControlesConMemoria(f.get());
    EXPECT_EQ(a->text(), "valor");
    EXPECT_EQ(kovel::ini::readString(carpeta / "QELDA09_GPRE.INI", "S", "A", ""), "valor");
}

// ------------------------------------------------------------ saved states

TEST(ManejadorControles, GuardarDeshabilitarYRecuperarDejaCadaControlComoEstaba)
{
    RecordingMessageBoxes cajas;
    auto f = formulario();
    auto* marco = nuevoManejadorControles<QGroupBox>(f.get(), "fraOpciones");
    // In Qt a widget inside a disabled one reports itself as disabled too, so these two children
    // tell whether their own states are kept apart from that of the frame.
    auto* dentro = nuevoManejadorControles<QLineEdit>(marco, "txtDentro");
    auto* apagado = nuevoManejadorControles<QLineEdit>(marco, "txtApagado");
    auto* fila0 = nuevoManejadorControles<QPushButton>(f.get(), "cmdFila", {}, 0);
    auto* fila1 = nuevoManejadorControles<QPushButton>(f.get(), "cmdFila", {}, 1);
    auto* suelto = nuevoManejadorControles<QCheckBox>(f.get(), "chkSuelto");
    // Switched off before saving: after the restore these two must stay off, whereas enabling the
    // whole window again would turn them on.
    apagado->setEnabled(false);
    fila1->setEnabled(false);
    clsManejadorControles m;

    m.GuardarEstadoControles(f.get());
    m.DeshabilitarControles(f.get());
    // Includes the controls that were already off, to show that disabling covers the nested ones
    // and both elements of the array.
    for (QWidget* w : std::initializer_list<QWidget*>{marco, dentro, apagado, fila0, fila1, suelto})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    m.RecuperarEstadoControles(f.get());
    auto comprobar = [&] {
        EXPECT_TRUE(marco->isEnabled());
        EXPECT_TRUE(dentro->isEnabled());
        EXPECT_FALSE(apagado->isEnabled());
        EXPECT_TRUE(fila0->isEnabled());
        EXPECT_FALSE(fila1->isEnabled());
        EXPECT_TRUE(suelto->isEnabled());
    };
    comprobar();
    // The states stay: a second restore without a new save applies them again.
    m.DeshabilitarControles(f.get());
    m.RecuperarEstadoControles(f.get());
    comprobar();
    EXPECT_TRUE(cajas.boxes().empty());
}

// The missing control costs one message, and the one after it still gets its state back.
TEST(ManejadorControles, RecuperarUnControlQueYaNoEstaAvisaYSigue)
{
    RecordingMessageBoxes cajas;
    auto f = formulario();
    auto* a = nuevoManejadorControles<QLineEdit>(f.get(), "txtA");
    auto* b = nuevoManejadorControles<QLineEdit>(f.get(), "txtB");
    clsManejadorControles m;
    m.GuardarEstadoControles(f.get());
    m.DeshabilitarControles(f.get());
    delete a;
    m.RecuperarEstadoControles(f.get());
    EXPECT_TRUE(b->isEnabled());
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Restaurar Control");
}

// --------------------------------------------------------------- tag index

TEST(ManejadorControles, ElPrimerControlDeUnTagRepetidoSeQuedaConEl)
{
    RecordingMessageBoxes cajas;
    auto f = formulario();
    auto* primero = nuevoManejadorControles<QLineEdit>(f.get(), "txtPrimero");
    auto* segundo = nuevoManejadorControles<QLineEdit>(f.get(), "txtSegundo");
    kovel::controls::setTag(primero, "Nif");
    // Tags are trimmed and compared without regard to case, so this one repeats "Nif". The message
    // shows the tag in that common form, NIF.
    kovel::controls::setTag(segundo, "NIF ");
    primero->setText("  12345678Z  ");
    segundo->setText("otro");
    clsManejadorControles m;
    m.RecuperarTagControles(f.get());
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].text, "Hay valor de Tag duplicado: 'NIF'.");
    EXPECT_EQ(cajas.boxes()[0].icon, MsgIcon::None);
    // Reading trims the control's text, while writing, just below, stores the new text with its
    // blanks.
    EXPECT_EQ(m.strValorControl(" nif "), "12345678Z");
    m.strValorControl("nIf", " nuevo ");
    EXPECT_EQ(primero->text(), " nuevo ");
    EXPECT_EQ(segundo->text(), "otro");
}

// A label has no field to edit, so its caption plays the part of the value in both directions,
// with the same trimming on reading.
TEST(ManejadorControles, UnaEtiquetaSeLeeYSeEscribePorSuTitulo)
{
    auto f = formulario();
    auto* etiqueta = nuevoManejadorControles<QLabel>(f.get(), "lblTotal");
    kovel::controls::setTag(etiqueta, "total");
    etiqueta->setText("  1.234,56 ");
    clsManejadorControles m;
    m.RecuperarTagControles(f.get());
    EXPECT_EQ(m.strValorControl("TOTAL"), "1.234,56");
    m.strValorControl("TOTAL", "0,00");
    EXPECT_EQ(etiqueta->text(), "0,00");
}

// A blank tag and an unknown one are handled differently: the blank one is ignored in silence, the
// unknown one is reported and reads as an empty text.
TEST(ManejadorControles, TagVacioODesconocido)
{
    RecordingMessageBoxes cajas;
    auto f = formulario();
    auto* a = nuevoManejadorControles<QLineEdit>(f.get(), "txtA");
    kovel::controls::setTag(a, "A");
    a->setText("igual");
    clsManejadorControles m;
    // Before the first rebuild the index is empty.
    EXPECT_EQ(m.strValorControl("A"), "");
    // The tag is set on the control, but it is not in the index until RecuperarTagControles has
    // run, so the lookup is reported like that of an unknown tag.
    ASSERT_EQ(cajas.boxes().size(), 1u);
    cajas.clear();
    m.RecuperarTagControles(f.get());
    m.strValorControl("   ", "cambio");
    // The write with a blank tag reached no control, and the next check confirms that it showed no
    // box either.
    EXPECT_EQ(a->text(), "igual");
    EXPECT_TRUE(cajas.boxes().empty());
    EXPECT_EQ(m.strValorControl("noexiste"), "");
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].text, "No se pudo encontrar ningún control con el TAG: 'NOEXISTE'");
    EXPECT_EQ(cajas.boxes()[0].icon, MsgIcon::Information);
    EXPECT_EQ(cajas.boxes()[0].title, "");
}

} // namespace
