// Showing a document file: the viewer made by the installed maker is handed
// the manager, opens the file (the blank one when that fails) through the
// manager's own load, is shown modeless, and the call returns once the
// viewer is no longer active, the window system running meanwhile.
#include "contenedor_zev_prueba.h"

#include "printing/cls_ftp.h"
#include "printing/salidas_impresion.h"
#include "printing/traza.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace contenedor_prueba;

struct GrabacionVisorZEV {
    std::vector<std::string> llamadas;
    clsGesDocZEV* gestor = nullptr;
    std::vector<std::shared_ptr<clsDocZEV>> documentos;
    bool activo = false;
    bool trazaActiva = false;
};

// Opens through the manager as the real viewer does; becomes inactive when
// the window system runs a timer set when it is shown.
class VisorGrabador : public impresion::VentanaDocZEV {
public:
    explicit VisorGrabador(std::shared_ptr<GrabacionVisorZEV> g) : m_g(std::move(g)) { m_g->llamadas.push_back("nuevo"); }
    ~VisorGrabador() override { m_g->llamadas.push_back("liberado"); }
    void objGesDoc(clsGesDocZEV* p) override
    {
        m_g->gestor = p;
        m_g->llamadas.push_back("objGesDoc");
    }
    bool booAbrirDocumento(const std::string& p_strArchivo, bool p_booMostrar) override
    {
        m_g->llamadas.push_back("abrir|" + p_strArchivo + "|" + (p_booMostrar ? "S" : "N"));
        m_g->trazaActiva = B_FUN_IMAGEN::booLogActivo();
        return !p_strArchivo.empty() && m_g->gestor->booCargar(p_strArchivo, m_g->documentos);
    }
    void Mostrar() override
    {
        m_g->llamadas.push_back("Mostrar");
        m_g->activo = true;
        QTimer::singleShot(250, [g = m_g] {
            g->llamadas.push_back("cerrado");
            g->activo = false;
        });
    }
    bool booActivo() const override { return m_g->activo; }

private:
    std::shared_ptr<GrabacionVisorZEV> m_g;
};

class PrevisualizarZEV : public EntornoZEV {
protected:
    void SetUp() override
    {
        EntornoZEV::SetUp();
        m_anterior = impresion::installFabricaVentanaDocZEV(
            [g = grabacion] { return std::make_unique<VisorGrabador>(g); });
        gestor.objFTP = std::make_shared<clsFTP>();
        gestor.objFTP->strURL = "127.0.0.1:1";
    }
    void TearDown() override
    {
        impresion::installFabricaVentanaDocZEV(m_anterior);
        EntornoZEV::TearDown();
    }
    std::shared_ptr<GrabacionVisorZEV> grabacion = std::make_shared<GrabacionVisorZEV>();

private:
    impresion::FabricaVentanaDocZEV m_anterior;
};

TEST_F(PrevisualizarZEV, TheViewerOpensTheFileOrTheBlankOneAndTheCallWaitsForItToClose)
{
    int argc = 1;
    char nombre[] = "prueba";
    char* argv[] = {nombre};
    std::unique_ptr<QCoreApplication> app;
    if (!QCoreApplication::instance())
        app = std::make_unique<QCoreApplication>(argc, argv);

    const std::string blanco = carpeta / "blanco.zev";
    ASSERT_TRUE(documentoHabitual()->booGuardar(blanco, gestor));
    struct CasoVisor {
        const char* nombre;
        std::string documento;
        bool traza;
        std::vector<std::string> llamadas;
    };
    const std::vector<CasoVisor> casos = {
        {"the file opens", blanco, true,
         {"nuevo", "objGesDoc", "abrir|" + blanco + "|N", "Mostrar", "cerrado", "liberado"}},
        {"the blank one instead", carpeta / "falta.zev", false,
         {"nuevo", "objGesDoc", "abrir|" + carpeta / "falta.zev" + "|N", "abrir|" + blanco + "|N", "Mostrar",
          "cerrado", "liberado"}},
        {"the viewer asks", "", true,
         {"nuevo", "objGesDoc", "abrir||N", "abrir|" + blanco + "|N", "Mostrar", "cerrado", "liberado"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        grabacion->llamadas.clear();
        grabacion->documentos.clear();
        gestor.booLogActivo = c.traza;
        gestor.PrevisualizarDocumento(c.documento, blanco);
        EXPECT_EQ(grabacion->llamadas, c.llamadas);
        EXPECT_EQ(grabacion->gestor, &gestor);
        EXPECT_EQ(grabacion->documentos.size(), 1u);
        // The library's trace switch follows the manager, and stays.
        EXPECT_EQ(grabacion->trazaActiva, c.traza);
        EXPECT_EQ(B_FUN_IMAGEN::booLogActivo(), c.traza);
    }
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(PrevisualizarZEV, WithoutAViewerABoxSaysSo)
{
    impresion::installFabricaVentanaDocZEV({});
    gestor.PrevisualizarDocumento(carpeta / "x.zev", "");
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "PrevisualizarDocumento");
    EXPECT_EQ(cajas.boxes()[0].text, "No hay visor de documentos.");
    EXPECT_TRUE(grabacion->llamadas.empty());
}

} // namespace
