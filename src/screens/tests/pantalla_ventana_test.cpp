// The screen manager driving a real window under the offscreen platform: a
// read database built with the sample screen's rows, the manager loaded
// through the storage interface, the sample window captioned in both
// languages and prepared, a taxpayer and a return header shown in it, edits
// typed with keystrokes taken back into the objects, and fields disabled,
// enabled, emptied, filled and focused by object and property. Pictures of
// the window and of the splash window are saved for review.
#include "screens/cls_definicion_pantalla.h"
#include "screens/cls_gestor_pantallas.h"
#include "screens/cls_interfaz_pantalla.h"
#include "screens/f_inicio.h"
#include "screens/tests/entorno_prueba.h"
#include "screens/tests/formulario_prueba.h"

#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/values.h"
#include "platform/testing/window_picture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

using kovel::CollectionPtr;
using kovel::Value;
using kovel::testing::money;
using kovel::testing::RecordingMessageBoxes;
using namespace pantallas_prueba;

// The window's picture once its layout has caught up with the new captions.
bool foto(QWidget* w, const std::string& nombre)
{
    // New captions only post a layout request; until the queue runs, the controls keep their old
    // sizes.
    QCoreApplication::processEvents();
    return kovel::testing::saveWindowPicture(w, nombre);
}

// Keystrokes into the control that has the focus.
void teclear(const QString& texto)
{
    for (QChar c : texto) {
        // Asked again for each character, since a keystroke may move the focus. A failed assertion
        // leaves this helper only, and the calling test goes on.
        QWidget* destino = QApplication::focusWidget();
        ASSERT_NE(destino, nullptr);
        // Qt's key codes for letters are those of the capitals, while the text keeps the character
        // as typed: "m" is sent as the key M with the text "m".
        QKeyEvent pulsada(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(destino, &pulsada);
    }
}

// Gives each test its own window and its own object values, while the loaded manager and the
// object definitions come from entorno(). A test calls mostrar() and preparar() first when it
// needs focus or bound fields.
class VentanaPantalla : public ::testing::Test {
protected:
    void SetUp() override
    {
        Entorno& e = entorno();
        m_valores = kovel::Collection::create();
        for (const char* objeto : {"DECLARANTE", "CABECERA"}) {
            auto instancia = kovel::Collection::create();
            // The definitions create the object's properties; the lines below then give values to
            // some of them. The object's name becomes its key in m_valores, where the screen's
            // bindings look for it.
            ASSERT_TRUE(e.objetos.booCrearObjeto(objeto, instancia));
            m_valores->add(instancia, objeto);
        }
        auto decl = m_valores->collection("DECLARANTE");
        decl->item("NIF") = Value("12345678Z");
        decl->item("NOMBRE") = Value("GARCIA LOPEZ, ANA");
        // One digit short on purpose: the field shows it as "01001", and reading the window back
        // stores that longer form.
        decl->item("COD_POS") = Value("1001");
        decl->item("EMAIL") = Value("ana@example.com");
        decl->item("RDM") = Value("S");
        decl->item("REG_ESPECIAL") = Value("N");
        auto cab = m_valores->collection("CABECERA");
        cab->item("RESULTADO") = Value(money("1234.5"));
        cab->item("PER_ORDEN_DESDE") = Value(std::int32_t{3});
        cab->item("PER_ORDEN_HASTA") = Value(std::int32_t{6});
        cab->item("MODELO") = Value("303");
    }

    void mostrar()
    {
        m_form.show();
        m_form.activateWindow();
        // A control has the focus only in an active window, so the focus checks depend on this
        // call and on the events run after it.
        QApplication::setActiveWindow(&m_form);
        QCoreApplication::processEvents();
    }

    // The window prepared as a screen of the program prepares itself.
    void preparar(const std::string& idioma)
    {
        Entorno& e = entorno();
        auto def = e.pantallas.Definiciones()->item("F_PRUEBA").objectAs<clsDefinicionPantalla>();
        // Stops this helper if F_PRUEBA has no captions loaded; the test itself carries on with an
        // unprepared window.
        ASSERT_TRUE(def);
        // Sets the captions; the call after it sets up the bound controls from their formats and
        // property definitions. Both take the language, and both can be repeated on the same
        // window to change it.
        def->booInicializarPantalla(&m_form, idioma, true);
        e.pantallas.InicializarInterfaz(&m_form, e.objetos, "F_PRUEBA", idioma);
    }

    std::shared_ptr<clsInterfazPantalla> interfaz()
    {
        return entorno().pantallas.Interfaces()->item("F_PRUEBA").objectAs<clsInterfazPantalla>();
    }

    FormularioPrueba m_form;
    CollectionPtr m_valores;
};

TEST_F(VentanaPantalla, CaptionsInEitherLanguageAndPreparationShowNoBox)
{
    RecordingMessageBoxes cajas;
    mostrar();
    preparar("C");
    // front() is reached only when the check fails, that is, when there is a box to describe.
    EXPECT_TRUE(cajas.boxes().empty()) << cajas.boxes().front().title << ": " << cajas.boxes().front().text;
    EXPECT_EQ(m_form.windowTitle(), QStringLiteral("Datos del declarante"));
    EXPECT_EQ(m_form.fraDatos->title(), QStringLiteral("Identificación"));
    EXPECT_EQ(m_form.etiqueta("lblNombre")->text(), QStringLiteral("Apellidos y nombre"));
    EXPECT_EQ(m_form.chkRDM->text(), QStringLiteral("Devolución mensual"));
    // Two controls are named optRegimen, so this caption has to be matched by index as well as by
    // name.
    EXPECT_EQ(m_form.optRegimen[1]->text(), QStringLiteral("Régimen especial"));
    EXPECT_EQ(m_form.cmdAceptar->text(), QStringLiteral("&Aceptar"));
    // Found by type, as the window has a single menu. The title also shows that the caption
    // "Archivo" given by the constructor was replaced.
    EXPECT_EQ(m_form.findChild<QMenu*>()->title(), QStringLiteral("&Archivo"));
    // A caption row of a text box leaves it alone.
    EXPECT_EQ(m_form.txtNIF->property("Text").toString(), QString());
    // Set-up from the formats and the properties' definitions.
    EXPECT_EQ(m_form.txtNIF->property("strFormato").toString(), QStringLiteral("TEXTO"));
    EXPECT_TRUE(m_form.txtNIF->property("booMayusculas").toBool());
    EXPECT_EQ(m_form.txtNIF->property("lngMaxLength").toInt(), 9);
    EXPECT_EQ(m_form.txtNIF->property("strToolTipText").toString(), QStringLiteral("NIF"));
    EXPECT_EQ(m_form.txtResultado->property("strFormato").toString(), QStringLiteral("IMPORTE"));
    EXPECT_EQ(m_form.txtResultado->property("intAlineacion").toInt(), 1);
    EXPECT_EQ(m_form.txtResultado->property("lngMaxLength").toInt(), 21);
    EXPECT_EQ(m_form.txtEmail->property("lngMaxLength").toInt(), 60);
    EXPECT_EQ(m_form.txtEmail->property("strFormato").toString(), QStringLiteral("TEXTO"));
    EXPECT_TRUE(m_form.txtEmail->property("booCualquierCaracter").toBool());
    // A plain line edit gets its set-up through Qt's own maximum length and alignment, not through
    // the properties a ctlTextBox has.
    EXPECT_EQ(m_form.txtCodPos->maxLength(), 5);
    EXPECT_TRUE(m_form.txtCodPos->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(m_form.cboHasta->toolTip(), QStringLiteral("Orden del último mes del periodo"));
    // Centred on the screen.
    const QRect pantalla = m_form.screen()->geometry();
    // Halving an odd difference loses half a pixel, hence the tolerance of 1.
    EXPECT_NEAR(m_form.x(), (pantalla.width() - m_form.width()) / 2, 1);

    // Puts the values in before the picture is taken, so that it shows a filled window.
    ASSERT_TRUE(interfaz()->booMEM_PAN(&m_form, m_valores, entorno().objetos, "C"));
    EXPECT_TRUE(foto(&m_form, "screens_F_PRUEBA_C"));

    // The same window is prepared a second time: texts and tool tips must change language, and
    // nothing may complain about work already done.
    preparar("E");
    EXPECT_TRUE(cajas.boxes().empty());
    EXPECT_EQ(m_form.windowTitle(), QStringLiteral("Aitorpen-egilearen datuak"));
    EXPECT_EQ(m_form.etiqueta("lblNombre")->text(), QStringLiteral("Abizenak eta izena"));
    EXPECT_EQ(m_form.cmdAceptar->text(), QStringLiteral("&Onartu"));
    EXPECT_EQ(m_form.txtNIF->property("strToolTipText").toString(), QStringLiteral("IFZ"));
    EXPECT_TRUE(foto(&m_form, "screens_F_PRUEBA_E"));
    // Any code but "E" is Spanish.
    preparar("e");
    EXPECT_EQ(m_form.etiqueta("lblNombre")->text(), QStringLiteral("Apellidos y nombre"));
}

TEST_F(VentanaPantalla, ShowsTheObjectsAndTakesBackWhatIsTyped)
{
    RecordingMessageBoxes cajas;
    Entorno& e = entorno();
    mostrar();
    preparar("C");
    // Copies the objects' values into the window; booPAN_MEM further down is the way back.
    ASSERT_TRUE(interfaz()->booMEM_PAN(&m_form, m_valores, e.objetos, "C"));
    EXPECT_EQ(m_form.txtNIF->property("Text").toString(), QStringLiteral("12345678Z"));
    EXPECT_EQ(m_form.txtNombre->property("Text").toString(), QStringLiteral("GARCIA LOPEZ, ANA"));
    // "1001" is filled with a leading zero to the five digits of the field.
    EXPECT_EQ(m_form.txtCodPos->text(), QStringLiteral("01001"));
    EXPECT_TRUE(m_form.chkRDM->isChecked());
    EXPECT_FALSE(m_form.optRegimen[1]->isChecked());
    // The amount 1234.5 is shown with a point for thousands, a comma for decimals and two decimal
    // places.
    EXPECT_EQ(m_form.txtResultado->property("Text").toString(), QStringLiteral("1.234,50"));
    EXPECT_EQ(m_form.txtDesde->property("Text").toString(), QStringLiteral("3"));
    // The month is chosen by the number held in the item, not by its position: 6 is Junio, which
    // stands at index 5.
    EXPECT_EQ(m_form.cboHasta->currentText(), QStringLiteral("Junio"));
    EXPECT_EQ(m_form.lblModelo->text(), QStringLiteral("303"));

    // The user edits: the focus selects the whole text, typing replaces it.
    e.pantallas.Enfocar("DECLARANTE", "NOMBRE", &m_form, "F_PRUEBA");
    // The focus belongs to the inner box that cuadro() returns, not to the ctlTextBox around it.
    ASSERT_TRUE(m_form.txtNombre->cuadro()->hasFocus());
    // The field turns letters into capitals and drops the characters it does not accept: "í", "<"
    // and ">" go, which leaves "MARTN LUIS".
    teclear(QStringLiteral("martín <luis>"));
    e.pantallas.Enfocar("CABECERA", "RESULTADO", &m_form, "F_PRUEBA");
    EXPECT_EQ(m_form.txtNombre->property("Text").toString(), QStringLiteral("MARTN LUIS"));
    // The final "a" is dropped, the point only groups thousands and the comma starts the decimals.
    // The value -2500.759 then reaches the object rounded to -2500.76.
    teclear(QStringLiteral("-2.500,759a"));
    e.pantallas.Enfocar("CABECERA", "PER_ORDEN_DESDE", &m_form, "F_PRUEBA");
    teclear(QStringLiteral("123"));   // two digits at most
    m_form.chkRDM->setChecked(false);
    m_form.optRegimen[1]->setChecked(true);
    // Index 11 is Diciembre, whose item holds 12; that 12 is what goes back to PER_ORDEN_HASTA.
    m_form.cboHasta->setCurrentIndex(11);
    // Takes the focus out of txtDesde, so that its edit is finished before the window is read.
    m_form.txtEmail->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_form.txtDesde->property("Text").toString(), QStringLiteral("12"));

    // Reads every bound field back, including those the user did not touch.
    ASSERT_TRUE(interfaz()->booPAN_MEM(&m_form, m_valores, e.objetos, "C"));
    auto decl = m_valores->collection("DECLARANTE");
    auto cab = m_valores->collection("CABECERA");
    EXPECT_EQ(decl->item("NOMBRE"), Value("MARTN LUIS"));
    // Not edited, yet changed from "1001": the object receives the text as shown.
    EXPECT_EQ(decl->item("COD_POS"), Value("01001"));
    EXPECT_EQ(decl->item("RDM"), Value("N"));
    EXPECT_EQ(decl->item("REG_ESPECIAL"), Value("S"));
    EXPECT_EQ(cab->item("RESULTADO"), Value(money("-2500.76")));
    // The typed text "12" comes back as a 32-bit integer, the type the property had before.
    EXPECT_EQ(cab->item("PER_ORDEN_DESDE"), Value(std::int32_t{12}));
    EXPECT_EQ(cab->item("PER_ORDEN_HASTA"), Value(std::int32_t{12}));
    EXPECT_EQ(cab->item("MODELO"), Value("303"));
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(VentanaPantalla, BoundFieldsAreDisabledEnabledEmptiedFilledAndFocused)
{
    RecordingMessageBoxes cajas;
    Entorno& e = entorno();
    mostrar();
    preparar("C");
    interfaz()->booMEM_PAN(&m_form, m_valores, e.objetos, "C");

    // The object and the property are found in lower case too.
    e.pantallas.DesHabilitar("declarante", "nif", &m_form, "F_PRUEBA");
    EXPECT_FALSE(m_form.txtNIF->property("Enabled").toBool());
    // Disabling also changes the back colour and takes the field out of the tab order; Habilitar
    // has to undo all three, which is checked further down.
    EXPECT_EQ(m_form.txtNIF->property("lngBackColor").toInt(), 0xC0FFFF);
    EXPECT_FALSE(kovel::controls::tabStop(m_form.txtNIF));
    e.pantallas.DesHabilitar("CABECERA", "MODELO", &m_form, "F_PRUEBA");
    // A label has none of the text box's own properties, so Qt's enabled state is the one to
    // check.
    EXPECT_FALSE(m_form.lblModelo->isEnabled());
    e.pantallas.DesHabilitar("DECLARANTE", "COD_POS", &m_form, "F_PRUEBA");
    EXPECT_FALSE(m_form.txtCodPos->isEnabled());
    // The policy is a set of flags, so only the Tab bit is tested.
    EXPECT_FALSE(m_form.txtCodPos->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(foto(&m_form, "screens_F_PRUEBA_disabled"));
    // Focusing a disabled field does nothing.
    m_form.txtEmail->setFocus();
    QCoreApplication::processEvents();
    e.pantallas.Enfocar("DECLARANTE", "NIF", &m_form, "F_PRUEBA");
    // The focus stays where it was, and the call shows no box either.
    EXPECT_TRUE(m_form.txtEmail->cuadro()->hasFocus());

    e.pantallas.Habilitar("DECLARANTE", "NIF", &m_form, "F_PRUEBA");
    EXPECT_TRUE(m_form.txtNIF->property("Enabled").toBool());
    EXPECT_EQ(m_form.txtNIF->property("lngBackColor").toInt(), 0xFFFFFF);
    EXPECT_TRUE(kovel::controls::tabStop(m_form.txtNIF));
    e.pantallas.Habilitar("DECLARANTE", "COD_POS", &m_form, "F_PRUEBA");
    EXPECT_TRUE(m_form.txtCodPos->isEnabled());
    EXPECT_TRUE(m_form.txtCodPos->focusPolicy() & Qt::TabFocus);
    e.pantallas.Enfocar("DECLARANTE", "NIF", &m_form, "F_PRUEBA");
    EXPECT_TRUE(m_form.txtNIF->cuadro()->hasFocus());
    // On gaining the focus the box keeps the text it had at that moment.
    EXPECT_EQ(m_form.txtNIF->property("strValorGotFocus").toString(), QStringLiteral("12345678Z"));

    e.pantallas.Vaciar("CABECERA", "MODELO", &m_form, "F_PRUEBA");
    EXPECT_EQ(m_form.lblModelo->text(), QString());
    e.pantallas.Vaciar("DECLARANTE", "NOMBRE", &m_form, "F_PRUEBA");
    EXPECT_EQ(m_form.txtNombre->property("Text").toString(), QString());
    e.pantallas.Vaciar("DECLARANTE", "RDM", &m_form, "F_PRUEBA");
    // Emptying does not reach a check box: the tick that came from "S" stays.
    EXPECT_TRUE(m_form.chkRDM->isChecked());
    // A number sent to a text field is written with a decimal point, "12.5", and not with the
    // comma used for amounts.
    e.pantallas.EnviarValor("DECLARANTE", "EMAIL", Value(12.5), &m_form, "F_PRUEBA");
    EXPECT_EQ(m_form.txtEmail->property("Text").toString(), QStringLiteral("12.5"));
    e.pantallas.EnviarValor("CABECERA", "MODELO", Value("390"), &m_form, "F_PRUEBA");
    EXPECT_EQ(m_form.lblModelo->text(), QStringLiteral("390"));
    e.pantallas.EnviarValor("DECLARANTE", "COD_POS", Value("48001"), &m_form, "F_PRUEBA");
    EXPECT_EQ(m_form.txtCodPos->text(), QStringLiteral("48001"));
    EXPECT_TRUE(cajas.boxes().empty());

    QObject* control = nullptr;
    // Hands out the bound control itself through the last argument, here the very txtResultado of
    // the window.
    EXPECT_TRUE(e.pantallas.booObtenerReferenciaControl(&m_form, "F_PRUEBA", "CABECERA", "RESULTADO", control));
    EXPECT_EQ(control, m_form.txtResultado);
}

TEST_F(VentanaPantalla, AnUnloadedScreenOrAnUnboundFieldGivesOneBoxAndNoChange)
{
    RecordingMessageBoxes cajas;
    Entorno& e = entorno();
    mostrar();
    // A mark that would show whether one of the calls below empties or overwrites the field.
    m_form.txtNIF->setProperty("Text", QStringLiteral("A"));
    struct Caso { const char* pantalla; const char* propiedad; const char* titulo; };
    // The first case names a screen the manager does not have, the second a loaded screen without
    // a binding for VIA. The two failures are told apart by the title of the box.
    for (const Caso& c : {Caso{"F_NINGUNA", "NIF", "Obtener Referencia de Control"},
                          Caso{"F_PRUEBA", "VIA", "Obtener Control"}}) {
        // The calls capture by reference, the current case included, so they have to run within
        // this turn of the loop.
        auto llamadas = std::vector<std::function<void()>>{
            [&] { e.pantallas.Vaciar("DECLARANTE", c.propiedad, &m_form, c.pantalla); },
            [&] { e.pantallas.EnviarValor("DECLARANTE", c.propiedad, Value("B"), &m_form, c.pantalla); },
            [&] { e.pantallas.DesHabilitar("DECLARANTE", c.propiedad, &m_form, c.pantalla); },
            [&] { e.pantallas.Habilitar("DECLARANTE", c.propiedad, &m_form, c.pantalla); },
            [&] { e.pantallas.Enfocar("DECLARANTE", c.propiedad, &m_form, c.pantalla); },
            [&] {
                // Starts on a real control, so the null afterwards shows that a failed search
                // resets the caller's pointer.
                QObject* control = m_form.txtNIF;
                EXPECT_FALSE(e.pantallas.booObtenerReferenciaControl(&m_form, c.pantalla, "DECLARANTE",
                                                                     c.propiedad, control));
                EXPECT_EQ(control, nullptr);
            }};
        for (auto& llamada : llamadas) {
            // Cleared before each call, so that the check counts one box per call and not a
            // running total.
            cajas.clear();
            llamada();
            EXPECT_EQ(cajas.titles(), std::vector<std::string>{c.titulo}) << c.pantalla;
        }
    }
    EXPECT_EQ(m_form.txtNIF->property("Text").toString(), QStringLiteral("A"));
    EXPECT_TRUE(m_form.txtNIF->property("Enabled").toBool());
    cajas.clear();
    // An unknown screen gives a box here too, but under this method's own title.
    e.pantallas.InicializarInterfaz(&m_form, e.objetos, "F_NINGUNA", "C");
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Inicializar Interfaz"});
}

// A control that takes the screen's language, as some controls of the
// program do.
class ConIdioma : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString strIdioma MEMBER m_strIdioma)
public:
    using QLabel::QLabel;
    // MEMBER lets setProperty write this field without a setter. The class is declared in a .cpp
    // file, so its property code comes from the .moc include at the end.
    QString m_strIdioma;
};

TEST_F(VentanaPantalla, ControlsThatTakeTheLanguageGetIt)
{
    RecordingMessageBoxes cajas;
    auto* lista = new ConIdioma(&m_form);
    lista->setObjectName("lstCodigos");
    // The bindings' set-up alone passes the language on; the captions need not be set first.
    entorno().pantallas.InicializarInterfaz(&m_form, entorno().objetos, "F_PRUEBA", "E");
    EXPECT_EQ(lista->m_strIdioma, QStringLiteral("E"));
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(PantallaInicio, ShowsItsLabelsAndRedrawsTheMessageLine)
{
    RecordingMessageBoxes cajas;
    clsGestorPantallas g;
    std::unique_ptr<F_INICIO> inicio;
    g.ObtenerPantallaInicio(inicio);
    ASSERT_TRUE(inicio);
    // The window is handed over hidden, so that the caller can fill in its texts before showing
    // it.
    EXPECT_FALSE(inicio->isVisible());
    // These strings reach their labels when the window is shown, so they are set before show().
    inicio->strAplicacion = QStringLiteral("KOVEL\nIVA - Autoliquidaciones");
    inicio->strEjercicio = QStringLiteral("Ejercicios 2006 - 2010");
    inicio->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(inicio->lblCaption->text(), QStringLiteral("Norvelako Zudu Rudaveda"));
    EXPECT_EQ(inicio->lblAplicacion->text(), QStringLiteral("KOVEL\nIVA - Autoliquidaciones"));
    EXPECT_EQ(inicio->lblEjercicio->text(), QStringLiteral("Ejercicios 2006 - 2010"));
    EXPECT_EQ(inicio->lblMensaje->text(), QStringLiteral("Iniciando Aplicación ..."));
    EXPECT_TRUE(foto(inicio.get(), "screens_F_INICIO"));
    // The title takes the largest half-point size whose line fits.
    {
        const QFont f = inicio->lblCaption->font();
        EXPECT_FALSE(f.bold());   // the designed font is regular
        const int ancho = inicio->lblCaption->width();
        EXPECT_LE(QFontMetrics(f).horizontalAdvance(inicio->strCaption), ancho);
        QFont mayor = f;
        mayor.setPointSizeF(f.pointSizeF() + 0.5);
        // At 18 points, the upper limit, a larger size might fit as well, so the check that half a
        // point more is too wide applies only below it.
        if (f.pointSizeF() < 18)
            EXPECT_GT(QFontMetrics(mayor).horizontalAdvance(inicio->strCaption), ancho);
    }
    inicio->strMensaje(QStringLiteral("Cargando gestores ..."));
    // The ending " ..." is added to whatever text is given, so a message that already has it shows
    // it twice.
    EXPECT_EQ(inicio->lblMensaje->text(), QStringLiteral("Cargando gestores ... ..."));
    inicio->Descargar();
    EXPECT_FALSE(inicio->isVisible());
    // Each call gives a new window.
    std::unique_ptr<F_INICIO> otra;
    g.ObtenerPantallaInicio(otra);
    // Both windows are still alive here, so different addresses do mean different windows.
    EXPECT_NE(otra.get(), inicio.get());
    EXPECT_EQ(otra->strCaption, QStringLiteral("Norvelako Zudu Rudaveda"));
    // The texts set on the first window do not carry over to the second.
    EXPECT_TRUE(otra->strAplicacion.isEmpty());
    // A title that fits at no size stops shrinking at 8 points.
    otra->strCaption = QString(200, QLatin1Char('W'));
    // The title is fitted as the window is shown, so the overlong caption has to be in place by
    // now.
    otra->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(otra->lblCaption->font().pointSizeF(), 8.0);
    otra->Descargar();
    EXPECT_TRUE(cajas.boxes().empty());
}

} // namespace

#include "pantalla_ventana_test.moc"
