// Each program's working folder: made private and held under a lock for the
// process's life, removed at its normal end; a folder whose process ended
// any other way is removed by the next program that makes its own, never
// one a live process holds (nor one holding a live process's folder).
#include "platform/paths.h"
#include "platform/process_folders.h"

#include "platform/testing/process_with_folder.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace kovel {
namespace {

namespace fs = std::filesystem;
using testing::ProcessWithFolder;
using testing::ScopedEnv;
using testing::ScratchFolder;

TEST(ProcessFolders, ThisProcessWorksInAPrivateHeldFolderOfItsOwnInsideTheUsersTemporaryFolder)
{
    ScratchFolder tmp;
    ScopedEnv t("TMPDIR", tmp.path());
    const std::string base = paths::userTempFolder();
    EXPECT_EQ(base, tmp / ("kovel-" + std::to_string(::getuid())));
    const std::string propia = paths::tempFolder();
    EXPECT_EQ(fs::path(propia).parent_path(), fs::path(base));
    EXPECT_EQ(fs::path(propia).filename().string().rfind("run-" + std::to_string(::getpid()) + "-", 0), 0u) << propia;
    EXPECT_EQ(testing::fileMode(propia), 0700u);
    EXPECT_TRUE(paths::processFolderHeld(propia));
    EXPECT_TRUE(fs::is_empty(propia)) << "it holds only what the program puts there";
    EXPECT_EQ(paths::tempFolder(), propia);   // the same folder for the process's life
    // Another program's sweep leaves it.
    paths::removeEndedProcessFolders(base);
    EXPECT_TRUE(fs::is_directory(propia));
}

TEST(ProcessFolders, ALiveProcesssFolderIsKeptAndRemovedOnceItIsKilled)
{
    ScratchFolder base;
    ProcessWithFolder otro(base.path());
    ASSERT_FALSE(otro.folder().empty());
    EXPECT_TRUE(paths::processFolderHeld(otro.folder()));
    paths::removeEndedProcessFolders(base.path());
    EXPECT_TRUE(fs::exists(otro.folder() + "/ZEV0001.TMP"));

    otro.kill();
    EXPECT_FALSE(paths::processFolderHeld(otro.folder()));
    // The next program that makes its own folder removes it.
    const std::string propia = paths::processFolderIn(base.path());
    EXPECT_FALSE(fs::exists(otro.folder()));
    EXPECT_TRUE(fs::is_directory(propia));
}

// What a sweep does with each kind of entry it may find.
TEST(ProcessFolders, ASweepRemovesOnlyFoldersWhoseProcessHasEnded)
{
    ScratchFolder base;
    auto muerta = [&](const std::string& nombre) {
        fs::create_directories(base / nombre + "/ZEV/P1");
        testing::writeFile(base / nombre + "/ZEV/P1/T0000001.TMP", "12345678Z 303 160,00");
        return base / nombre;
    };
    struct Caso {
        const char* nombre;
        std::string ruta;
        bool queda;
    };
    ProcessWithFolder viva(base.path());
    ASSERT_FALSE(viva.folder().empty());
    // A dead program's folder holding the folder of a live one (a print
    // module still running after the main program that started it died).
    const std::string madre = muerta("run-2-bbbbbb");
    const std::string dentro = madre + "/ZEVMOD-x/kovel-1";
    fs::create_directories(dentro);
    ProcessWithFolder hija(dentro);
    ASSERT_FALSE(hija.folder().empty());
    fs::create_directories(base / "run-4-dddddd");
    testing::writeFile(base / "run-5-eeeeee", "a file");
    fs::create_directories(base / "WZSE0.TMP");
    testing::writeFile(base / "ZEV0003.TMP", "de otra versión");
    ScratchFolder fuera;
    testing::writeFile(fuera / "ajeno", "x");
    fs::create_directory_symlink(fuera.path(), base / "run-6-ffffff");

    const Caso casos[] = {
        {"dead, with files", muerta("run-1-aaaaaa"), false},
        {"live", viva.folder(), true},
        {"dead, holding a live one", madre, true},
        {"dead, empty", base / "run-4-dddddd", false},
        {"a file of that name", base / "run-5-eeeeee", true},
        {"not a working folder", base / "WZSE0.TMP", true},
        {"a file", base / "ZEV0003.TMP", true},
        {"a link", base / "run-6-ffffff", true},
    };
    paths::removeEndedProcessFolders(base.path());
    for (const Caso& c : casos) EXPECT_EQ(fs::exists(fs::symlink_status(c.ruta)), c.queda) << c.nombre;
    EXPECT_TRUE(fs::exists(fuera / "ajeno")) << "a link is never followed";
    EXPECT_TRUE(fs::exists(hija.folder() + "/ZEV0001.TMP"));

    hija.kill();
    paths::removeEndedProcessFolders(base.path());
    EXPECT_FALSE(fs::exists(madre));
    EXPECT_TRUE(fs::exists(viva.folder()));
}

} // namespace
} // namespace kovel
