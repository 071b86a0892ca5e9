// The opener and the model-screen frame with the test screens: a working
// copy that only a stored screen hands back, the walk by Next and Previous,
// a failed save that still walks on, the compensation warning at most once,
// one transfer and recalculation per changed box, a serious error that
// keeps the screen open with the focus on its box, a warning answered No
// and Yes, and the "_390" key of a screen serving 390.
#include "main-program/declarations/window/mostrar_formulario.h"
#include "main-program/declarations/window/registro_pantallas.h"
#include "main-program/declarations/window/tests/ventana_prueba.h"

#include "errors/lista_errores.h"
#include "main-program/controls/ctl_text_box.h"
#include "main-program/declarations/declaraciones.h"
#include "objects/gestor_objetos.h"
#include "platform/testing/window_picture.h"
#include "vat/validaciones_pantalla.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

using namespace pruebas_ventana;
using kovel::CollectionPtr;
using kovel::MsgAnswer;

// A container that records what the opener asks of it; PasarPantalla opens
// the registered screen of the index through the opener, as F_DECLARACION
// does, with the walk 3 -> 4 -> 5.
class ContenedorMostrarFormulario : public ContenedorDeclaracion {
public:
    // The declaration record is shared, so every screen this container opens works on the same
    // one, while the data collection is replaced when colDatos is called with another.
    ContenedorMostrarFormulario(CollectionPtr datos, std::shared_ptr<clsDeclaracion> decl)
        : m_datos(std::move(datos)), m_decl(std::move(decl)) {}
    CollectionPtr colDatos() const override { return m_datos; }
    void colDatos(CollectionPtr c) override { m_datos = std::move(c); }
    std::string strIdioma() const override { return idioma; }
    void MEM_PAN() override { ++memPan; }
    // The index is noted before any screen is looked up, so pasadas holds it even when no screen
    // opens. Next and Previous are the neighbours of the index: 4 opens F_DEDU with 5 ahead and 3
    // behind. An index other than 3 or 4 asks for F303_OTROS_DATOS.
    void PasarPantalla(std::int16_t i) override
    {
        pasadas.push_back(i);
        const char* formulario = i == 3 ? "F_DEVEN" : i == 4 ? "F_DEDU" : "F303_OTROS_DATOS";
        auto p = pantallas_modelo::Crear(formulario);
        // An unregistered name gives an empty pointer, and skipping the opener then is what ends
        // the walk. The member compensar itself is passed, so a change the opener makes to it
        // lasts into the following screens.
        if (p) KOVEL_MAIN::MostrarFormulario(p, *this, static_cast<std::int16_t>(i + 1),
                                             static_cast<std::int16_t>(i - 1), m_decl, compensar, false);
    }
    QWidget* ventana() override { return &m_ventana; }

    // A failed ASSERT_TRUE returns from this helper alone, not from the test that called it, so
    // the checks after the call still run.
    void abrir(const char* formulario, std::int16_t sig, std::int16_t ant)
    {
        auto p = pantallas_modelo::Crear(formulario);
        ASSERT_TRUE(p);
        KOVEL_MAIN::MostrarFormulario(p, *this, sig, ant, m_decl, compensar, false);
        // The opener takes the pointer by reference and must leave it empty, so the caller holds
        // no screen once the call is over.
        EXPECT_FALSE(p);
    }

    std::string idioma = "C";
    int memPan = 0;
    // It outlives a single opening: the opener clears it after the warning, and the next opening
    // receives it already false.
    bool compensar = false;
    std::vector<std::int16_t> pasadas;

private:
    CollectionPtr m_datos;
    std::shared_ptr<clsDeclaracion> m_decl;
    QWidget m_ventana;
};

class Abridor : public ConVentanas {
protected:
    // Copies the identifying values out of the stored collection, so the record and the data name
    // the same declaration. A year or sequence with no value becomes 0; the NIF comes from the
    // fixture's constant, not from the collection.
    std::shared_ptr<clsDeclaracion> registro(const CollectionPtr& datos)
    {
        auto d = std::make_shared<clsDeclaracion>();
        auto dcion = datos->collection("DECLARACION");
        d->strModelo(dcion->item("MODELO").toText());
        d->lngEjercicio(dcion->item("EJERCICIO").toLong().value_or(0));
        d->strPeriodo(dcion->item("PERIODO").toText());
        d->lngSecuencia(dcion->item("SECUENCIA").toLong().value_or(0));
        d->strNif(kNif);
        return d;
    }
    // Reads the table directly, so a test sees what was really saved and not what a collection in
    // memory holds. The column name goes into the SQL as it is, and the period must match the
    // stored one; the default suits the tests that store period 1.
    std::string guardado(const char* columna, const char* periodo = "1")
    {
        return valor(std::string("SELECT ") + columna + " FROM DECLARACIONES WHERE DEC_NIF = '" + kNif +
                     "' AND PERIODO = '" + periodo + "'");
    }
};

TEST_F(Abridor, CancelarDejaLaMismaColeccionYNoRedibuja)
{
    auto datos = stored("303", 2009, "1", {{"DECLARACION.ID_OI", "10.00"}});
    ContenedorMostrarFormulario c(datos, registro(datos));
    // Starts as true so that the check below also fails if the screen's step never runs.
    bool relojDurante = true;
    Respuestas r({[&](PantallaPrueba& p) {
        relojDurante = QApplication::overrideCursor() != nullptr;
        Teclear(p.caja(1), "999");
        p.cmd_Click(1);
    }});
    c.abrir("F_DEDU", 5, 3);
    EXPECT_EQ(r.vistas, std::vector<std::string>{"F_DEDU"});
    // Compares addresses: after a cancel the container must hold the very same collection, not an
    // equal copy.
    EXPECT_EQ(c.colDatos().get(), datos.get());
    EXPECT_EQ(c.memPan, 0);
    EXPECT_TRUE(c.pasadas.empty());
    EXPECT_FALSE(relojDurante) << "the hourglass is gone before the screen shows";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(datos->collection("DECLARACION")->item("ID_OI").toCurrency()->toFixed(2), "10.00");
    // The first two characters are enough to tell the values apart however the decimals are
    // written: a saved 999 would give 99.
    EXPECT_EQ(guardado("ID_OI").substr(0, 2), "10");
}

TEST_F(Abridor, AceptarGuardaYAdoptaLaCopiaDeLaPantalla)
{
    auto datos = stored("303", 2009, "1", {{"DECLARACION.ID_OI", "10.00"}});
    ContenedorMostrarFormulario c(datos, registro(datos));
    CollectionPtr deLaPantalla;
    Respuestas r({[&](PantallaPrueba& p) {
        // Kept outside the step so the screen's collection can still be compared with the
        // container's after the screen has closed.
        deLaPantalla = p.colDatos;
        EXPECT_NE(p.colDatos.get(), datos.get()) << "the screen works on a copy";
        // The inner collection must be separate too. With a copy of the outer level alone, the
        // typed 250 would land in the container's data before anything was accepted.
        EXPECT_NE(p.colDatos->collection("DECLARACION").get(), datos->collection("DECLARACION").get());
        Teclear(p.caja(1), "250");
        p.cmd_Click(0);
    }});
    c.abrir("F_DEDU", 5, 3);
    EXPECT_EQ(c.colDatos().get(), deLaPantalla.get());
    EXPECT_EQ(c.memPan, 1);
    EXPECT_TRUE(c.pasadas.empty());
    EXPECT_EQ(c.colDatos()->collection("DECLARACION")->item("ID_OI").toCurrency()->toFixed(2), "250.00");
    // Compared as a number, so the way the database writes the decimals does not matter.
    EXPECT_EQ(std::stod(guardado("ID_OI")), 250.0);
    EXPECT_EQ(cajas(), std::vector<std::string>{});
}

TEST_F(Abridor, SiguienteRecorreLasPantallasYTerminaDondeNoHayMas)
{
    auto datos = stored("303", 2009, "1");
    ContenedorMostrarFormulario c(datos, registro(datos));
    Respuestas r({[](PantallaPrueba& p) { p.cmd_Click(3); },
                  [](PantallaPrueba& p) { p.cmd_Click(3); }});
    c.abrir("F_DEVEN", 4, -1);
    // F_DEVEN -> F_DEDU -> other data, which no group has registered: the
    // walk ends there.
    EXPECT_EQ(r.vistas, (std::vector<std::string>{"F_DEVEN", "F_DEDU"}));
    // The 5 is recorded although no screen opened for it; the count of 2 below comes from the two
    // screens that were stored.
    EXPECT_EQ(c.pasadas, (std::vector<std::int16_t>{4, 5}));
    EXPECT_EQ(c.memPan, 2);
}

TEST_F(Abridor, MenosUnoTerminaElRecorridoEnAmbosSentidos)
{
    auto datos = stored("303", 2009, "1");
    ContenedorMostrarFormulario c(datos, registro(datos));
    {
        // The answers live in their own block, so they are gone before the next set is installed
        // for the second opening.
        Respuestas r({[](PantallaPrueba& p) { p.cmd_Click(3); }});
        c.abrir("F_DEDU", -1, 3);
    }
    {
        Respuestas r({[](PantallaPrueba& p) { p.cmd_Click(2); }});
        c.abrir("F_DEVEN", 4, -1);
    }
    EXPECT_TRUE(c.pasadas.empty());
    // Having nowhere to go does not stop the save: both screens were still adopted and redrawn.
    EXPECT_EQ(c.memPan, 2);
    EXPECT_EQ(cajas(), std::vector<std::string>{});
}

TEST_F(Abridor, AnteriorAbreLaPantallaAnteriorYSiguienteGanaSiHayAmbas)
{
    auto datos = stored("303", 2009, "1");
    ContenedorMostrarFormulario c(datos, registro(datos));
    {
        Respuestas r({[](PantallaPrueba& p) { p.cmd_Click(2); }});
        c.abrir("F_DEDU", 5, 3);
        // F_DEVEN is opened by PasarPantalla(3) with 4 and 2 as its neighbours. It has no step of
        // its own here, and pasadas holding just 3 shows that the walk stops at it.
        EXPECT_EQ(r.vistas, (std::vector<std::string>{"F_DEDU", "F_DEVEN"}));
    }
    EXPECT_EQ(c.pasadas, std::vector<std::int16_t>{3});
    c.pasadas.clear();
    {
        Respuestas r({[](PantallaPrueba& p) {
            // Set by hand so that both directions are marked when the opener decides. It must pass
            // to 5, the next index, and not to 3.
            p.booAnterior = true;
            p.cmd_Click(3);
        }});
        c.abrir("F_DEDU", 5, 3);
    }
    EXPECT_EQ(c.pasadas, std::vector<std::int16_t>{5});
}

TEST_F(Abridor, UnaGrabacionFallidaCierraSinAdoptarYSiguienteSigue)
{
    auto datos = stored("303", 2009, "1", {{"DECLARACION.ID_OI", "10.00"}});
    ContenedorMostrarFormulario c(datos, registro(datos));
    // With its row gone the declaration cannot be updated, which makes the save fail while the
    // collection in memory stays intact.
    ejecutar(std::string("DELETE FROM DECLARACIONES WHERE DEC_NIF = '") + kNif + "'");
    CollectionPtr visto;
    Respuestas r({[](PantallaPrueba& p) {
                      Teclear(p.caja(1), "777");
                      p.cmd_Click(3);
                      // The two flags are independent: booAceptar false keeps the copy from being
                      // adopted, while booSiguiente true still opens the next screen.
                      EXPECT_FALSE(p.booAceptar);
                      EXPECT_TRUE(p.booSiguiente);
                  },
                  [&](PantallaPrueba& p) {
                      visto = p.colDatos;
                      p.cmd_Click(1);
                  }});
    c.abrir("F_DEVEN", 4, -1);
    EXPECT_EQ(r.vistas, (std::vector<std::string>{"F_DEVEN", "F_DEDU"}));
    EXPECT_EQ(c.colDatos().get(), datos.get());
    EXPECT_EQ(c.memPan, 0);
    ASSERT_TRUE(visto);
    EXPECT_EQ(visto->collection("DECLARACION")->item("RG_BI4").toCurrency()->toFixed(2), "0.00")
        << "the next screen opens on the container's unchanged data";
    EXPECT_FALSE(cajas().empty()) << "the failed save reports itself";
}

TEST_F(Abridor, ElAvisoDeCompensacionSaleUnaVezConSuTitulo)
{
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        // Both languages store the same two periods, so the rows of the previous pass have to go
        // first.
        ejecutar("DELETE FROM DEC_303; DELETE FROM DECLARACIONES");
        auto datos = stored("303", 2009, "1");
        stored("303", 2009, "2");
        // The screens edit period 1, while the amount is put on period 2 straight in the table;
        // the collection being edited knows nothing of it.
        ejecutar("UPDATE DECLARACIONES SET CUOTA_COM = '100' WHERE PERIODO = '2'");
        ContenedorMostrarFormulario c(datos, registro(datos));
        c.idioma = idioma;
        c.compensar = true;
        m_cajas.clear();
        {
            Respuestas r({[](PantallaPrueba& p) { p.cmd_Click(0); }});
            c.abrir("F_DEDU", 5, 3);
        }
        {
            // Accepts a second time with the flag already cleared; the single box counted below
            // therefore belongs to the first opening.
            Respuestas r({[](PantallaPrueba& p) { p.cmd_Click(0); }});
            c.abrir("F_DEDU", 5, 3);
        }
        EXPECT_FALSE(c.compensar);
        ASSERT_EQ(m_cajas.boxes().size(), 1u) << ::testing::PrintToString(cajas());
        EXPECT_EQ(m_cajas.boxes()[0].title, std::string(idioma) == "E" ? "OHARRA" : "AVISO");
        EXPECT_EQ(m_cajas.boxes()[0].text, KOVEL_MAIN::strObtenerMensaje("PAN", 58, idioma));
    }
}

TEST_F(Abridor, CadaCasillaCambiadaDaUnaTransferenciaYNadaMientrasSeTeclea)
{
    auto datos = stored("303", 2009, "1");
    ContenedorMostrarFormulario c(datos, registro(datos));
    Respuestas r({[](PantallaPrueba& p) {
        EXPECT_EQ(p.intTransferencias, 0);
        p.caja(1)->setFocus();
        QCoreApplication::processEvents();
        // The event carries the text 5 but no Enter and no change of focus, so the box is edited
        // without being finished.
        QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, "5");
        QCoreApplication::sendEvent(QApplication::focusWidget(), &tecla);
        EXPECT_EQ(p.intTransferencias, 0) << "nothing while typing";
        Teclear(p.caja(1), "0");
        EXPECT_EQ(p.intTransferencias, 1);
        // The focus rests on the widget inside the box, so the comparison goes through its focus
        // proxy.
        EXPECT_EQ(QApplication::focusWidget(), p.caja(2)->focusProxy()) << "Enter moves like Tab";
        Teclear(p.caja(2), "25");
        EXPECT_EQ(p.intTransferencias, 2);
        // The 5 typed earlier and the 0 make 50 in the first box, and 50 plus 25 gives 75,00.
        EXPECT_EQ(p.caja(3)->property("Text").toString().toStdString(), "75,00");
        // Leaving an unchanged box calculates nothing.
        p.caja(1)->setFocus();
        QCoreApplication::processEvents();
        p.caja(2)->setFocus();
        QCoreApplication::processEvents();
        // Events are processed after both focus moves, so a transfer queued by leaving the box
        // would already have been counted.
        EXPECT_EQ(p.intTransferencias, 2);
        kovel::testing::saveWindowPicture(&p, "pantalla_modelo_303");
        p.cmd_Click(1);
    }});
    c.abrir("F_DEDU", 5, 3);
}

TEST_F(Abridor, UnErrorGraveDejaLaPantallaAbiertaConElFocoEnSuCasilla)
{
    auto datos = stored("303", 2009, "1");
    ContenedorMostrarFormulario c(datos, registro(datos));
    // The validation table outlives the test, so the entry is kept here and put back after the
    // opening; otherwise later tests would run with the replacement.
    ValidacionIVA antes = validacionIVA("Validar_F_DEDU");
    validacionIVA("Validar_F_DEDU") = [](const ArgumentosValidacion& a) {
        std::string objeto = "DECLARACION", campo = "ID_IM";
        // The field named in the error decides where the focus goes: ID_IM belongs to the second
        // box.
        a.objListaErrores->booAgregarError(99901, objeto, 0, campo);
        return false;
    };
    bool abierta = false;
    Respuestas r({[&](PantallaPrueba& p) {
        p.cmd_Click(0);
        abierta = p.isVisible();
        EXPECT_FALSE(p.booAceptar);
        EXPECT_EQ(QApplication::focusWidget(), p.caja(2)->focusProxy());
        // The refused accept left the screen open, so it is cancelled to let the opening finish.
        p.cmd_Click(1);
    }});
    c.abrir("F_DEDU", 5, 3);
    validacionIVA("Validar_F_DEDU") = antes;
    EXPECT_TRUE(abierta);
    EXPECT_EQ(c.memPan, 0);
    ASSERT_EQ(m_cajas.boxes().size(), 1u);
    EXPECT_NE(m_cajas.boxes()[0].text.find("La cuota deducible no es correcta"), std::string::npos);
    EXPECT_EQ(m_cajas.boxes()[0].title, "IVA deducible (prueba)");
}

TEST_F(Abridor, UnAvisoPreguntaNoSeQuedaSiGuarda)
{
    auto datos = stored("303", 2009, "1");
    ContenedorMostrarFormulario c(datos, registro(datos));
    ValidacionIVA antes = validacionIVA("Validar_F_DEDU");
    validacionIVA("Validar_F_DEDU") = [](const ArgumentosValidacion& a) {
        std::string objeto = "DECLARACION", campo = "ID_OI";
        a.objListaErrores->booAgregarError(99902, objeto, 0, campo);
        // Returns true although an entry was added: a warning leaves the decision to the user,
        // unlike the serious error above, which returns false.
        return true;
    };
    // The answers are used in order: No meets the first accept and keeps the screen open, Yes
    // meets the second and lets it save.
    m_cajas.answer(MsgAnswer::No);
    m_cajas.answer(MsgAnswer::Yes);
    int intentos = 0;
    Respuestas r({[&](PantallaPrueba& p) {
        Teclear(p.caja(1), "40");
        p.cmd_Click(0);
        intentos += p.isVisible() ? 1 : 0;
        EXPECT_FALSE(p.booAceptar);
        p.cmd_Click(0);
        EXPECT_TRUE(p.booAceptar);
    }});
    c.abrir("F_DEDU", 5, 3);
    validacionIVA("Validar_F_DEDU") = antes;
    EXPECT_EQ(intentos, 1);
    EXPECT_EQ(c.memPan, 1);
    ASSERT_EQ(m_cajas.boxes().size(), 2u);
    EXPECT_EQ(m_cajas.boxes()[0].buttons, kovel::MsgButtons::YesNo);
    EXPECT_EQ(std::stod(guardado("ID_OI")), 40.0);
}

TEST_F(Abridor, Un390UsaLaClaveDe390YOcultaElRegistroMensual)
{
    // The amounts are stored under DEC_390, not DECLARACION, so 300,00 in the first box proves
    // that the screen reads the 390 object.
    auto datos = stored("390", 2009, "0", {{"DEC_390.ID_OI", "300.00"}, {"DEC_390.ID_IM", "45.00"}});
    ContenedorMostrarFormulario c(datos, registro(datos));
    Respuestas r({[](PantallaPrueba& p) {
        EXPECT_EQ(p.strPantalla(), "F_DEDU_390");
        EXPECT_EQ(p.strObjetoCasillas(), "DEC_390");
        EXPECT_EQ(p.windowTitle().toStdString(), "IVA deducible 390 (prueba)");
        EXPECT_EQ(p.caja(1)->property("Text").toString().toStdString(), "300,00");
        EXPECT_FALSE(Visible(&p, "lblDat", 7));
        EXPECT_FALSE(Visible(&p, "lblCab", 7));
        kovel::testing::saveWindowPicture(&p, "pantalla_modelo_390");
        p.cmd_Click(1);
    }});
    // Opened under the plain name; the suffix comes from the declaration's model, not from the
    // caller.
    c.abrir("F_DEDU", 5, 3);
    EXPECT_EQ(r.vistas, std::vector<std::string>{"F_DEDU_390"});
}

} // namespace
