// The manager's dialog operations over stand-in windows: the progress
// windows titled from the message table and shown, the options dialog
// shown, the payment notices' texts and answers, the online-office offer
// handed the manager's language, texts and settings file, the internet
// file's name and the print module's start; released windows make the
// operations do nothing.
#include "filing/tests/gestor_prueba.h"

#include <QWidget>

namespace {

using namespace prueba_gestor;
using kovel::MsgAnswer;
using Strings = std::vector<std::string>;

// Records the calls a progress window receives.
struct AvanceGrabador : componentes::Avance {
    // The title, the cancel caption and the showing are logged in call order, text included. The
    // other setters drop their argument, so the cases see nothing of a change in how the manager
    // uses them.
    Strings llamadas;
    std::int32_t lngMinimo() const override { return 1; }
    void lngMinimo(std::int32_t) override {}
    std::int32_t lngMaximo() const override { return 100; }
    void lngMaximo(std::int32_t) override {}
    std::int32_t lngIncremento() const override { return 1; }
    void lngIncremento(std::int32_t) override {}
    bool booHabilitarCancelar() const override { return false; }
    void booHabilitarCancelar(bool) override {}
    bool booAutoReverse() const override { return false; }
    void booAutoReverse(bool) override {}
    bool booAutoIncremento() const override { return false; }
    void booAutoIncremento(bool) override {}
    double dblSegundos() const override { return 0.3; }
    void dblSegundos(double) override {}
    bool booCancelarPulsado() const override { return false; }
    void booCancelarPulsado(bool) override {}
    void strTitulo(const std::string& p) override { llamadas.push_back("titulo " + p); }
    void strCancelar(const std::string& p) override { llamadas.push_back("cancelar " + p); }
    void strMensaje(const std::string&) override {}
    void Avanzar(std::string&) override {}
    void Incrementar(std::int32_t, std::string&) override {}
    void Descargar(bool&) override {}
    void Clear() override {}
    void Mostrar() override { llamadas.push_back("mostrar"); }
};

// Logs in the same words as AvanceGrabador, so that one expected list can be compared with both
// windows.
struct ProgresoGrabador : componentes::Progreso {
    Strings llamadas;
    bool booHabilitarCancelar() const override { return false; }
    void booHabilitarCancelar(bool) override {}
    std::int32_t lngIncremento() const override { return 0; }
    void lngIncremento(std::int32_t) override {}
    bool booCancelarPulsado() const override { return false; }
    void booCancelarPulsado(bool) override {}
    std::int32_t lngTotal() const override { return 0; }
    void lngTotal(std::int32_t) override {}
    void strTitulo(const std::string& p) override { llamadas.push_back("titulo " + p); }
    void strProceso(const std::string&) override {}
    void strCancelar(const std::string& p) override { llamadas.push_back("cancelar " + p); }
    void strMensaje(const std::string&) override {}
    void Avanzar(std::string&) override {}
    void Descargar() override {}
    void Incrementar(std::int32_t, std::string&) override {}
    void Clear() override {}
    void Mostrar() override { llamadas.push_back("mostrar"); }
};

// Puts recording windows in the shared table gpre::Ventanas(). Each factory hands out the same
// object at every call, so a log goes on growing from one manager to the next until a case clears
// it.
class DialogosGestor : public GestorPrueba {
protected:
    void SetUp() override
    {
        // The base goes first: it makes the work database and the settings path that gestor()
        // hands to the manager.
        GestorPrueba::SetUp();
        // The table outlives the fixture, so the whole of it is copied before any entry is
        // replaced.
        anteriores = gpre::Ventanas();
        gpre::Ventanas().avance = [this] { return avance; };
        gpre::Ventanas().progreso = [this] { return progreso; };
        // Keeps the five texts in the order received and answers True, which the manager's own
        // answer is then checked against.
        gpre::Ventanas().conectarZerbinet = [this](const std::string& a, const std::string& b, const std::string& c,
                                                   const std::string& d, const std::string& e) {
            zerbinet = {a, b, c, d, e};
            return true;
        };
    }
    void TearDown() override
    {
        // The installed lambdas hold this fixture's address; left in the table, they would point
        // to a destroyed object in the next test.
        gpre::Ventanas() = anteriores;
        GestorPrueba::TearDown();
    }
    gpre::FabricasVentanas anteriores;
    // Shared with the manager: the fixture's own reference keeps the log readable after Cerrar has
    // released the manager's.
    std::shared_ptr<AvanceGrabador> avance = std::make_shared<AvanceGrabador>();
    std::shared_ptr<ProgresoGrabador> progreso = std::make_shared<ProgresoGrabador>();
    Strings zerbinet;
};

TEST_F(DialogosGestor, ProgressWindowsAreTitledAndShown)
{
    // mensajesSQL fills the two text columns with the message code behind "C:" or "E:", so the
    // prefix in the log shows which language column was read.
    for (const char* idioma : {"C", "E"}) {
        // Both rounds use the same recorders; without clearing, the second would compare six
        // entries with the three expected.
        avance->llamadas.clear();
        progreso->llamadas.clear();
        auto g = gestor(lecturaNormal(), nullptr, idioma);
        g->MostrarFormularioAvance();
        g->MostrarFormularioProgreso();
        const std::string i = idioma;
        const Strings esperadas{"titulo " + i + ":M_TRANSMISION", "cancelar " + i + ":M_CANCELAR", "mostrar"};
        EXPECT_EQ(avance->llamadas, esperadas);
        EXPECT_EQ(progreso->llamadas, esperadas);
        // Compared by address: the manager must give out the very window its factory returned.
        EXPECT_EQ(g->frmAvance(), avance.get());
        EXPECT_EQ(g->frmProgreso(), progreso.get());
        g->Cerrar();
        g->MostrarFormularioAvance();   // released: nothing happens
        g->MostrarFormularioImpresion();
        // Still the title, the caption and the showing from before Cerrar; a fourth entry would
        // mean that the closed manager had reached the window.
        EXPECT_EQ(avance->llamadas.size(), 3u);
    }
}

TEST_F(DialogosGestor, DirectDebitAndPaymentLetterNotice)
{
    auto g = gestor(lecturaNormal());
    QWidget ventana;
    ventana.show();
    // A domi above zero brings in M_MENSAJE13 and a cp above zero M_MENSAJE22. The line break
    // belongs to the first text: with 3 and 0 the box still ends in "\r\n", while with 0 and 2
    // there is none.
    const struct {
        int domi, cp;
        MsgAnswer respuesta;
        const char* texto;   // nullptr: no box
        bool cancelado;
    } casos[] = {
        {0, 0, MsgAnswer::OK, nullptr, false},
        {0, 2, MsgAnswer::OK, "C:M_MENSAJE22", false},
        {3, 2, MsgAnswer::Cancel, "C:M_MENSAJE13\r\nC:M_MENSAJE22", true},
        {3, 0, MsgAnswer::OK, "C:M_MENSAJE13\r\n", false},
    };
    for (const auto& c : casos) {
        // Starts as the opposite of what is expected, so the case passes just when the operation
        // writes it. The row without a box starts at true and must come back false.
        bool cancelado = !c.cancelado;
        bool oculta = false;
        if (c.texto)
            cajas.answer(c.respuesta);
        g->MostrarMensajeDomiciliacionCartaPago(static_cast<std::int16_t>(c.domi), static_cast<std::int16_t>(c.cp),
                                                cancelado, &ventana);
        (void)oculta;
        EXPECT_EQ(cancelado, c.cancelado);
        // Holds for each row, whether a box was shown or not and whether it was answered OK or
        // Cancel.
        EXPECT_TRUE(ventana.isVisible()) << "shown again";
        if (c.texto) {
            // ASSERT leaves the test here when no box came, before boxes()[0] would read an empty
            // list.
            ASSERT_EQ(cajas.boxes().size(), 1u);
            EXPECT_EQ(cajas.boxes()[0].text, c.texto);
            EXPECT_EQ(cajas.boxes()[0].title, "C:M_MENTITULO");
            EXPECT_EQ(cajas.boxes()[0].buttons, kovel::MsgButtons::OKCancel);
            // The next row counts from zero again, and the base TearDown fails the test for any
            // box left in the list.
            cajas.clear();
        } else {
            EXPECT_TRUE(cajas.boxes().empty());
        }
    }

    // The message code is given with blanks around it and must still be found, so it is trimmed
    // before the lookup.
    g->MostrarMensajeSinOpcionCambioFP("  M_MENSAJE4 ");
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "C:M_MENTITULO2");
    EXPECT_EQ(cajas.boxes()[0].text, "C:M_MENSAJE4");
    EXPECT_EQ(cajas.boxes()[0].icon, kovel::MsgIcon::Information);
    cajas.clear();
}

TEST_F(DialogosGestor, OfferFileNameAndPrintModule)
{
    auto g = gestor(lecturaNormal(), nullptr, "E");
    EXPECT_TRUE(g->booMostrarConexionZerbinet());
    // The order is part of the check: language, three texts in that language, then the full path
    // of the settings file.
    EXPECT_EQ(zerbinet, (Strings{"E", "E:M_ZERBINET_PREGUNTA", "E:M_ZERBINET_CHECK", "E:M_ZERBINET_AVISO", ini}));

    // Joined from the folder, 2009, T, 01, i, the eight digits of the tax number without its
    // letter Z, and the model as extension.
    EXPECT_EQ(g->strNombreFicheroInternet(2009, "T", 1, 1, "12345678Z", "303", "C:\\F"), "C:\\F\\2009T01i12345678.303");
    EXPECT_TRUE(g->booLlamarModuloImpresion("  "));
    // The path has a blank in it, so the quotes keep it together as one program name. Starting it
    // fails, which gives False and a box.
    EXPECT_FALSE(g->booLlamarModuloImpresion("\"" + carpeta / "no existe" + "\""));
    // One title for the two calls: the blank command before it answered True without a box.
    EXPECT_EQ(cajasVistas(), (Strings{"booLanzarProceso"}));

    EXPECT_FALSE(g->booActivarFormularioSeleccion()) << "no selection window: nothing shown, the answer False";

    // The manager already exists here, so this also shows that the table is read at the time of
    // the call. TearDown puts the entry back.
    gpre::Ventanas().conectarZerbinet = nullptr;
    EXPECT_FALSE(g->booMostrarConexionZerbinet()) << "no offer installed: nothing shown";
}

} // namespace
