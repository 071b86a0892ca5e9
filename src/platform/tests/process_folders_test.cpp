// Each program's working folder: made private and held under a lock for the
// process's life, removed at its normal end; a folder whose process ended
// any other way is removed by the next program that makes its own, never
// one a live process holds (nor one holding a live process's folder).
#include "platform/error_trap.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/process_folders.h"
#include "platform/runtime_error.h"

#include "platform/testing/lost_working_folder.h"
#include "platform/testing/process_with_folder.h"
#include "platform/testing/recording_message_boxes.h"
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
    // The next program that makes its own folder removes it (this process
    // stands for it: it may make one more).
    paths::allowAnotherProcessFolderForTests();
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

// The folder is settled once: the places are never looked at again in the
// run, and no second working folder is made, wherever TMPDIR points later.
TEST(ProcessFolders, AProcessKeepsTheWorkingFolderItMadeForItsWholeRun)
{
    ScratchFolder tmp, otra;
    ScopedEnv t("TMPDIR", tmp.path());
    const std::string propia = paths::tempFolder();
    ASSERT_FALSE(propia.empty());
    ::setenv("TMPDIR", otra.path().c_str(), 1);
    EXPECT_EQ(paths::tempFolder(), propia);
    EXPECT_EQ(paths::userTempFolderOfRun(), tmp / ("kovel-" + std::to_string(::getuid())));
    EXPECT_EQ(paths::processFolderIn(otra.path()), "") << "a second working folder";
    const auto nombre = files::uniqueTempName("", "ZEV");
    ASSERT_TRUE(nombre);
    EXPECT_EQ(fs::path(*nombre).parent_path(), fs::path(propia));
    EXPECT_EQ(testing::folderContents(otra.path()), std::vector<std::string>{}) << "the places are looked at again";
    ::setenv("TMPDIR", tmp.path().c_str(), 1);
}

// Every way the working folder can be taken from a running program: from
// then on it has none. No file or folder is made, neither where the path
// now leads nor anywhere else; whatever asks for the folder gets the one
// text naming it, in the program's language; and no other folder is
// worked out in its place.
TEST(ProcessFolders, AWorkingFolderTakenAwayIsNeverWorkedInAgain)
{
    for (const testing::LostFolder como : testing::kEveryLostFolder) {
        for (const char* idioma : {"C", "E"}) {
            SCOPED_TRACE(std::string(testing::describe(como)) + ", language " + idioma);
            ScratchFolder tmp;
            ScopedEnv t("TMPDIR", tmp.path());
            setMessageLanguage(idioma);
            const std::string propia = paths::tempFolder();
            ASSERT_FALSE(propia.empty());
            const auto hecho = files::uniqueTempName("", "ZEV");
            ASSERT_TRUE(hecho) << "a file while it holds";
            const testing::LostWorkingFolder perdida(como, propia);
            testing::RecordingMessageBoxes cajas;

            EXPECT_EQ(paths::tempFolder(), "");
            EXPECT_EQ(paths::userTempFolderOfRun(), "");
            EXPECT_EQ(paths::keptTempFolder(), propia);
            const std::string texto = paths::lostTempFolderText();
            EXPECT_NE(texto.find("'" + propia + "'"), std::string::npos) << texto;
            EXPECT_NE(texto.find(std::string(idioma) == "E" ? "lan-karpeta" : "La carpeta de trabajo"),
                      std::string::npos)
                << texto;
            try {
                paths::workingFolder();
                ADD_FAILURE() << "workingFolder() answered";
            } catch (const RuntimeError& e) {
                EXPECT_EQ(e.number(), err::PathFileAccess);
                EXPECT_EQ(e.what(), texto);
            }
            EXPECT_EQ(paths::tempFileFailure("otra"), texto);
            for (const std::string& carpeta : {std::string(), propia, propia + "/ZEV"}) {
                std::string error;
                EXPECT_FALSE(files::uniqueTempName(carpeta, "ZEV", ".TMP", &error)) << carpeta;
                EXPECT_EQ(error, texto) << carpeta;
                EXPECT_TRUE(paths::inLostTempFolder(carpeta.empty() ? propia : carpeta));
            }
            EXPECT_FALSE(paths::inLostTempFolder(tmp.path()));
            EXPECT_TRUE(paths::workingFolderLost());
            // What fails on a file made there before names the folder too:
            // the file system's reason, and a failed step's box (the step
            // keeps its own text).
            if (como != testing::LostFolder::OpenedToOthers && como != testing::LostFolder::ReachedThroughLink) {
                std::string error;
                EXPECT_FALSE(files::fileLength(*hecho, &error));
                EXPECT_EQ(error, texto);
            }
            ErrorTrap trap;
            trap.step("Paso", [] { throw RuntimeError(err::FileNotFound, "File not found"); });
            EXPECT_EQ(trap.lastDescription(), "File not found");
            // So does a notice naming a file there; a question stays as asked.
            showInformation("", "No se encuentra la carpeta '" + propia + "/ZEV\\P1'.");
            const std::string pregunta = "¿Desea borrar '" + propia + "/ZEV'?";
            showMessage(MsgIcon::Question, MsgButtons::YesNo, "", pregunta);
            showInformation("", "Otra cosa.");
            ASSERT_EQ(cajas.boxes().size(), 4u);
            EXPECT_EQ(cajas.boxes()[0].text, texto);
            EXPECT_EQ(cajas.boxes()[1].text, texto);
            EXPECT_EQ(cajas.boxes()[2].text, pregunta);
            EXPECT_EQ(cajas.boxes()[3].text, "Otra cosa.");
            EXPECT_EQ(paths::processFolderIn(tmp.path()), "") << "a second working folder";
            EXPECT_TRUE(perdida.nothingWrittenElsewhere());
        }
    }
    setMessageLanguage("C");
}

} // namespace
} // namespace kovel
