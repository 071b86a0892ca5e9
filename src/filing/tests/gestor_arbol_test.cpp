// The manager's error tree and the three operations that show its windows,
// over stand-in windows: the tree made with the manager and its model set
// again by the configuration, the notice shown with the calling window
// hidden, the change window shown, the viewer made for a file (a box titled
// "Mostrar Fichero" without one), and everything released by Cerrar.
#include "filing/tests/gestor_prueba.h"

#include <QWidget>

namespace {

using namespace prueba_gestor;

// A payment window that records its showings and whether the calling
// window was visible meanwhile.
template <class Base>
struct FormaPagoFalsa : Base {
    bool booDomiciliacion() const override { return false; }
    void booDomiciliacion(bool) override {}
    std::string strEntidad() const override { return {}; }
    void strEntidad(const std::string&) override {}
    std::string strSucursal() const override { return {}; }
    void strSucursal(const std::string&) override {}
    std::string strDC() const override { return {}; }
    void strDC(const std::string&) override {}
    std::string strCuenta() const override { return {}; }
    void strCuenta(const std::string&) override {}
    std::string strNif() const override { return {}; }
    void strNif(const std::string&) override {}
    componentes::GesPresentacion* objGesPresentacion() const override { return nullptr; }
    void objGesPresentacion(componentes::GesPresentacion*) override {}
    std::string strIdioma() const override { return "C"; }
    bool booAceptar() const override { return false; }
    void booAceptar(bool) override {}
    void Mostrar() override
    {
        ++mostrada;
        // Read while the manager is still inside its call, since the calling window is visible
        // again by the time that call returns. Without a llamador the result is false.
        llamadorVisible = llamador && llamador->isVisible();
    }
    int mostrada = 0;
    // Not owned; a case sets it to its own window before asking the manager to show this one.
    QWidget* llamador = nullptr;
    // Starts at true, so that finding false proves both that Mostrar ran and that it saw the
    // window hidden.
    bool llamadorVisible = true;
};
struct AvisoFalso : FormaPagoFalsa<componentes::AvisoFormaPago> {
    bool booNoCambiarFP() const override { return false; }
    void booNoCambiarFP(bool) override {}
    bool booModificado() const override { return false; }
};
struct CambioFalso : FormaPagoFalsa<componentes::CambiarFormaPago> {
    bool BooDeshabilitado() const override { return false; }
    void BooDeshabilitado(bool) override {}
};

class GestorArbol : public GestorPrueba {
protected:
    void SetUp() override
    {
        GestorPrueba::SetUp();
        anteriores = gpre::Ventanas();
        gpre::Ventanas().avisoCartaPago = [this] { return aviso; };
        gpre::Ventanas().cambiarFP = [this] { return cambio; };
        // Takes the place of the tree's window: nothing is shown, and of the three arguments the
        // model alone is kept.
        gpre::Ventanas().arbolErrores = [this](clsGesMSG*, const kovel::CollectionPtr&, const std::string& m) {
            modelos.push_back(m);
        };
    }
    void TearDown() override
    {
        // Put back before the fixture goes, as the lambdas above hold its address.
        gpre::Ventanas() = anteriores;
        GestorPrueba::TearDown();
    }
    gpre::FabricasVentanas anteriores;
    std::shared_ptr<AvisoFalso> aviso = std::make_shared<AvisoFalso>();
    std::shared_ptr<CambioFalso> cambio = std::make_shared<CambioFalso>();
    std::vector<std::string> modelos;
};

TEST_F(GestorArbol, TreeIsMadeWithTheManagerAndTakesItsModelWithTheConfiguration)
{
    // The tree is there from construction, with its limit of 500 errors, before any database or
    // configuration is given.
    gpre::clsGesPresentacion sinConfigurar;
    ASSERT_NE(sinConfigurar.objArbolErrores(), nullptr);
    EXPECT_EQ(sinConfigurar.objArbolErrores()->lngNumeroMaximoErrores(), 500);

    // Built by hand because gestor() loads the configuration at once, and here the model has to be
    // set before that load. No name or language is given, and the load must still answer True with
    // the PRESENTACION tables.
    auto g = std::make_unique<gpre::clsGesPresentacion>();
    g->strBD(trabajo);
    g->strConsulta("LISTA");
    g->strFicConfiguracion(ini);
    g->strModelo("390");
    ASSERT_TRUE(g->booCargarConfiguracion(lecturaNormal()));
    // The manager owns the tree, so this pointer is not to be used after Cerrar below.
    componentes::ArbolErrores* arbol = g->objArbolErrores();
    arbol->AgregarGrupo("Datos", "D", "", true, "INFORMATIVO");
    // "D" is the key of the group added just before; the error is filed under it.
    arbol->booAgregarError("D", "m", "", "");
    arbol->MostrarVentana(*g->objGestorMensajes(), false);
    // The model was given to the manager and not to the tree, so finding "390" here, and once,
    // shows that the configuration passed it on.
    EXPECT_EQ(modelos, std::vector<std::string>{"390"});

    g->Cerrar();
    EXPECT_EQ(g->objArbolErrores(), nullptr);
    EXPECT_EQ(g->frmAvisoCartaPago(), nullptr);
    EXPECT_EQ(g->frmCambiarFP(), nullptr);
}

TEST_F(GestorArbol, NoticeIsShownWithTheCallingWindowHidden)
{
    auto g = gestor(lecturaNormal());
    // The same object as the fixture's, so the counts read from aviso below are those of the
    // window the manager shows.
    ASSERT_EQ(g->frmAvisoCartaPago(), aviso.get());
    QWidget ventana;
    ventana.show();
    // Set before the showing, because Mostrar looks at the window's visibility during the call.
    aviso->llamador = &ventana;
    g->MostrarFormularioAvisoCartaPago(&ventana);
    EXPECT_EQ(aviso->mostrada, 1);
    EXPECT_FALSE(aviso->llamadorVisible);
    // Hidden for the length of the notice and then shown again by the manager.
    EXPECT_TRUE(ventana.isVisible());
    // Without a calling window there is nothing to hide, and the notice is shown all the same.
    g->MostrarFormularioAvisoCartaPago(nullptr);
    EXPECT_EQ(aviso->mostrada, 2);

    ASSERT_EQ(g->frmCambiarFP(), cambio.get());
    g->MostrarFormularioCambiarFP();
    EXPECT_EQ(cambio->mostrada, 1);

    // After this the manager has no payment windows: both calls below return quietly, and the
    // counts stay at 2 and 1.
    g->Cerrar();
    g->MostrarFormularioAvisoCartaPago(&ventana);
    g->MostrarFormularioCambiarFP();
    EXPECT_EQ(aviso->mostrada, 2);
    EXPECT_EQ(cambio->mostrada, 1);
}

TEST_F(GestorArbol, FileViewerIsMadeForTheFileOrTheFailureIsTold)
{
    auto g = gestor(lecturaNormal());
    std::vector<std::string> vistos;
    // Installed after the manager was made and still used, so the factory is looked up at each
    // call. It refers to the local list, which is why it must not be called once this test has
    // ended.
    gpre::Ventanas().mostrarFichero = [&](const std::string& f) { vistos.push_back(f); };
    g->booMostrarFichero("/tmp/ZEVERR.TXT");
    EXPECT_EQ(vistos, std::vector<std::string>{"/tmp/ZEVERR.TXT"});

    // With no viewer to make, the operation must tell the failure in a box and not let an error
    // out.
    gpre::Ventanas().mostrarFichero = nullptr;
    g->booMostrarFichero("/tmp/ZEVERR.TXT");
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Mostrar Fichero");
    EXPECT_EQ(cajas.boxes()[0].icon, kovel::MsgIcon::Information);
    // This box was expected; left in the list, it would make the base TearDown fail the test.
    cajas.clear();
}

} // namespace
