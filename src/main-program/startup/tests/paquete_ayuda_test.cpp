// The start-up installs the help pages' content package that an install
// folder holds, once, and does nothing when it holds none.
#include "build_paths.h"
#include "main-program/startup/kovel_main.h"

#include "common/zeg_fini.h"
#include "external/cls_compresor_zip.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using kovel::testing::readFile;
using kovel::testing::ScopedEnv;
using kovel::testing::ScratchFolder;

// Runs the whole start-up, KOVEL_MAIN::Main, on an install folder filled with the generated
// databases, with and without a help package in it. The constructor fills the folder before a test
// calls Main, and the destructor shuts the application down. Environment variables keep data,
// program and temporary files inside scratch folders.
class PaqueteAyuda : public ::testing::Test {
protected:
    PaqueteAyuda()
    {
        fs::create_directories(m_programa.path());
        for (const char* f : {"KOVELR09.MDB", "DEDIVE09VB.MDB", "KOVELN09.MDB"})
            fs::copy_file(fs::path(KOVEL_BUILD_DATA_DIR) / f, fs::path(m_programa.path()) / f);
    }
    ~PaqueteAyuda() override
    {
        // A destructor's body runs before the members are destroyed, so the folders and
        // environment variables still exist while the application closes.
        KOVEL_MAIN::FinalizarAplicacion();
        KOVEL_MAIN::InstalarVentanaPrincipal(nullptr);
    }

    ScratchFolder m_datos, m_programa;
    ScopedEnv m_envDatos{"KOVEL_DATA_DIR", m_datos.path()};
    ScopedEnv m_envPrograma{"KOVEL_INSTALL_DIR", m_programa.path()};
    ScopedEnv m_envTmp{"TMPDIR", m_datos.path()};
    kovel::testing::RecordingMessageBoxes m_cajas;
};

TEST_F(PaqueteAyuda, APackageInTheInstallFolderIsInstalledAtStart)
{
    const std::string trabajo = m_datos / "paquete";
    fs::create_directories(trabajo);
    // The index pairs the name stored in the package with the page's real name: A00001.DAT must
    // come out as _HTML/NORMATIVA_C.HTML.
    kovel::testing::writeFile(trabajo + "/A00000.DAT", "A00001.DAT | NORMATIVA_C.HTML | \r\n");
    kovel::testing::writeFile(trabajo + "/A00001.DAT", "<p>Normativa</p>");
    clsCompresorZip zip;
    zip.AddFile(trabajo + "/A00000.DAT");
    zip.AddFile(trabajo + "/A00001.DAT");
    ASSERT_TRUE(zip.booComprimir(m_programa / "_HTML.CIN"));

    // The first box's text explains a failed start. The empty() test is needed because front() on
    // an empty list is undefined.
    ASSERT_TRUE(KOVEL_MAIN::Main("")) << (m_cajas.boxes().empty() ? "" : m_cajas.boxes().front().text);
    EXPECT_EQ(readFile(m_programa / "_HTML/NORMATIVA_C.HTML"), "<p>Normativa</p>");
    // Installing also leaves a HASH value in _HTML.ini; in the next test, with no package, that
    // file must not appear at all.
    EXPECT_FALSE(ZEG_FINI::strLeerINI(m_programa / "_HTML.ini", "CIN", "HASH", "").empty());
}

TEST_F(PaqueteAyuda, WithoutAPackageTheStartTouchesNothingOfIt)
{
    ASSERT_TRUE(KOVEL_MAIN::Main("")) << (m_cajas.boxes().empty() ? "" : m_cajas.boxes().front().text);
    EXPECT_FALSE(fs::exists(m_programa / "_HTML.CIN"));
    EXPECT_FALSE(fs::exists(m_programa / "_HTML.ini"));
}

} // namespace
