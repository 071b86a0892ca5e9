// The first start's copies of the shipped databases on a data folder given
// relative to a current folder whose disk went away.
#include "main-program/startup/instalacion_local.h"

#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/removable_disk.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace kovel::testing;
namespace fs = std::filesystem;

// The one box names the data folder whole (from the folder the shell says
// it is in, since the current folder cannot be read), never "KOVEL/…", and
// gives the system's reason in the user's language, not in English.
TEST(InstalacionLocal, AFolderOnADiskGoneIsNamedWholeWithItsReasonInTheUsersLanguage)
{
    ScratchFolder dir;
    RemovableDisk disco(dir / "d", DiskKind::ExFat);
    if (!disco.usable()) GTEST_SKIP() << disco.skipped();
    ScratchFolder programa;
    writeFile(programa / "DEDIVE09VB.MDB", "x");
    writeFile(programa / "KOVELN09.MDB", "x");
    fs::create_directories(disco.mountPoint() + "/KOVEL");
    const fs::path antes = fs::current_path();
    ScopedEnv i{"KOVEL_INSTALL_DIR", programa.path()};
    ScopedEnv pwd{"PWD", disco.mountPoint()};
    fs::current_path(disco.mountPoint());
    ScopedEnv d{"KOVEL_DATA_DIR", "KOVEL"};
    ASSERT_TRUE(disco.pull());
    ASSERT_TRUE(disco.clearMountPoint());
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        RecordingMessageBoxes cajas;
        EXPECT_FALSE(instalacion_local::booCopiasPrimeraVez(idioma));
        ASSERT_EQ(cajas.boxes().size(), 1u);
        const std::string& texto = cajas.boxes()[0].text;
        EXPECT_NE(texto.find(disco.mountPoint() + "/KOVEL"), std::string::npos) << texto;
        EXPECT_EQ(texto.find(" KOVEL"), std::string::npos) << texto;
        EXPECT_EQ(texto.find("'KOVEL"), std::string::npos) << texto;
        EXPECT_EQ(texto.find("Transport endpoint"), std::string::npos) << texto;
        EXPECT_NE(texto.find(std::string(idioma) == "E" ? "Konexioaren muturra ez dago konektatuta"
                                                        : "El extremo de la conexión no está conectado"),
                  std::string::npos)
            << texto;
    }
    fs::current_path(antes);
}

} // namespace
