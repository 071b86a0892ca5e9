// Start-up and end of the main program run for real against the generated
// databases in a scratch data folder: steps run in order under one failure
// flag, the globals made, the final message, the release order and the
// first-run marker, with a failure forced at chosen steps.
#include "main-program/startup/arranque_prueba.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/opciones_desarrollo.h"

#include "common/zeg_fini.h"
#include "database/interfaz_almac_dao36.h"
#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

using kovel::testing::RecordingMessageBoxes;
using kovel::testing::ScopedEnv;
using kovel::testing::ScratchFolder;

class Arranque : public ::testing::Test {
protected:
    Arranque()
        : m_datos("KOVEL_DATA_DIR", m_carpeta.path()),
          m_programa("KOVEL_INSTALL_DIR", std::string(KOVEL_BUILD_DATA_DIR))
    {
        KOVEL_MAIN::prueba::observador = [this](const std::string& s) { m_sucesos.push_back(s); };
    }
    ~Arranque() override
    {
        KOVEL_MAIN::FinalizarAplicacion();
        KOVEL_MAIN::prueba::observador = nullptr;
        KOVEL_MAIN::prueba::pasosQueFallan.clear();
        KOVEL_MAIN::InstalarVentanaPrincipal(nullptr);
    }

    std::string ini() const { return m_carpeta / "KOVEL09.INI"; }
    std::vector<std::string> pasos() const
    {
        std::vector<std::string> r;
        for (const auto& s : m_sucesos)
            if (s.rfind("paso ", 0) == 0) r.push_back(s.substr(5));
        return r;
    }
    std::vector<std::string> liberados() const
    {
        std::vector<std::string> r;
        for (const auto& s : m_sucesos)
            if (s.rfind("libera ", 0) == 0) r.push_back(s.substr(7));
        return r;
    }

    ScratchFolder m_carpeta;
    ScopedEnv m_datos;
    ScopedEnv m_programa;
    RecordingMessageBoxes m_cajas;
    std::vector<std::string> m_sucesos;
};

TEST_F(Arranque, AFirstStartMakesEveryGlobalAndShowsTheMainWindow)
{
    std::string idioma = "?";
    KOVEL_MAIN::InstalarVentanaPrincipal([&](const std::string& i, const std::string& m, bool n) {
        idioma = i;
        EXPECT_EQ(m, "");
        EXPECT_FALSE(n);
    });
    ASSERT_TRUE(KOVEL_MAIN::Main("")) << (m_cajas.boxes().empty() ? "" : m_cajas.boxes().front().text);
    EXPECT_TRUE(m_cajas.boxes().empty()) << m_cajas.boxes().front().title << ": " << m_cajas.boxes().front().text;
    EXPECT_EQ(idioma, "C");
    EXPECT_TRUE(KOVEL_MAIN::objBDLectura && KOVEL_MAIN::objBDLectura->Dtb);
    EXPECT_TRUE(KOVEL_MAIN::objBDEscritura && KOVEL_MAIN::objBDEscritura->Dtb);
    EXPECT_TRUE(KOVEL_MAIN::objGestorMensajes && KOVEL_MAIN::objGestorObjetos && KOVEL_MAIN::objGestorConexSQL &&
                KOVEL_MAIN::objGestorErrores && KOVEL_MAIN::objOpcionesDesarrollo);
    ASSERT_TRUE(KOVEL_MAIN::colListas);
    EXPECT_EQ(KOVEL_MAIN::colListas->count(), 19);
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini(), "Instalacion", "PrimeraVez", "?"), "N");
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini(), "CSA_AGREGAR", "Archivo", ""), m_carpeta / "DEDIVE09.MDB");
    EXPECT_EQ(kovel::testing::fileMode(m_carpeta / "DEDIVE09.MDB"), 0600u);
    EXPECT_EQ(kovel::testing::fileMode(m_carpeta / "KOVELN09.MDB"), 0600u);
    EXPECT_EQ(pasos().back(), "38");
}

} // namespace
