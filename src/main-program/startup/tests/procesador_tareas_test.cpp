// Pending start-up tasks run from a real task file: what each command does,
// which lines stay, the installer folders' question, and the file refused
// when others could have written it.
#include "main-program/startup/procesador_tareas.h"

#include "platform/paths.h"
#include "platform/text.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

using namespace kovel::testing;
namespace fs = std::filesystem;

// Runs clsProcesadorTareas on a real PROG_TASKS.TXT and checks both what was deleted and what the
// file still says. The task file lies in one scratch folder, the things to delete in another, and
// TMPDIR points to a third. The usual path is escribir, then procesar, then a look at the disk.
// Lines that could not be carried out stay for the next run, and the file goes once no line is
// left.
class Tareas : public ::testing::Test {
protected:
    ScratchFolder datos;
    ScratchFolder zona;
    ScratchFolder temporal;
    ScopedEnv tmp{"TMPDIR", temporal.path()};
    RecordingMessageBoxes boxes;
    std::string fichero = datos / "PROG_TASKS.TXT";

    // Mode 0600 is set outright because a file that others can write is refused, and the
    // permissions of a new file depend on the process's umask.
    void escribir(const std::string& contenido)
    {
        writeFile(fichero, contenido);
        ::chmod(fichero.c_str(), 0600);
    }
    // A new processor each time, as at each start of the program: between two runs, only the file
    // on disk carries anything over.
    void procesar() { clsProcesadorTareas(datos.path()).PA_ProcesarTareasPendientes(); }
};

TEST_F(Tareas, EachCommandAndWhatStays)
{
    const std::string suelto = zona.write("suelto.txt", "x");
    // This file gets mode 0400 and must still be deleted. On POSIX systems, removing a file needs
    // write permission on its folder, not on the file.
    const std::string soloLectura = zona.write("ro.txt", "x");
    ::chmod(soloLectura.c_str(), 0400);
    // A subfolder is enough to make "llena" no simple folder; "simple" holds only files and is
    // deleted together with them.
    fs::create_directories(zona / "llena/sub");
    fs::create_directories(zona / "simple");
    zona.write("simple/a.txt", "a");
    zona.write("simple/b.txt", "b");
    fs::create_directories(zona / "no_vacia");
    zona.write("no_vacia/c.txt", "c");
    fs::create_directories(zona / "vacia");

    struct Caso {
        std::string linea;
        bool queda;
    };
    // Only work that may succeed later stays: a folder that is not yet empty, or one with a
    // subfolder. A file that is already gone counts as done, and a line with an unknown command is
    // dropped without touching its path.
    const Caso casos[] = {
        {"  delete_file |  " + suelto + "   ", false},
        {"DELETE_FILE|" + soloLectura, false},
        {"DELETE_FILE|" + zona / "no_existe.txt", false},
        {"DELETE_EMPTY_FOLDER|" + zona / "no_vacia", true},
        {"DELETE_EMPTY_FOLDER|" + zona / "vacia", false},
        {"DELETE_SIMPLE_FOLDER|" + zona / "llena", true},
        {"DELETE_SIMPLE_FOLDER|" + zona / "simple", false},
        {"OTRA_COSA|" + zona / "no_vacia/c.txt", false},
    };
    std::string contenido = "\r\n   \r\n";
    std::string quedan;
    for (const Caso& c : casos) {
        contenido += c.linea + "\r\n";
        // Kept lines are expected trimmed, in their old order and each with its line end; the
        // blank lines at the top are not written back.
        if (c.queda) quedan += kovel::text::trim(c.linea) + "\r\n";
    }
    escribir(contenido);
    procesar();
    EXPECT_EQ(readFile(fichero), quedan);
    EXPECT_FALSE(fs::exists(suelto));
    EXPECT_FALSE(fs::exists(soloLectura));
    EXPECT_FALSE(fs::exists(zona / "vacia"));
    EXPECT_FALSE(fs::exists(zona / "simple"));
    EXPECT_TRUE(fs::exists(zona / "llena/sub"));
    EXPECT_TRUE(fs::exists(zona / "no_vacia/c.txt"));

    // Once the folder is empty, the line is done and the file goes.
    fs::remove(zona / "no_vacia/c.txt");
    // Without its subfolder, "llena" can now be deleted too, so both remaining lines are carried
    // out in the second run.
    fs::remove(zona / "llena/sub");
    procesar();
    EXPECT_FALSE(fs::exists(fichero));
    EXPECT_FALSE(fs::exists(zona / "no_vacia"));
    EXPECT_FALSE(fs::exists(zona / "llena"));
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(Tareas, NoFileNothingHappensAndBlankFileIsDeleted)
{
    procesar();
    EXPECT_FALSE(fs::exists(fichero));
    // Blanks and line ends hold no task, so the file is treated as finished and removed.
    escribir("  \r\n\r\n");
    procesar();
    EXPECT_FALSE(fs::exists(fichero));
}

TEST_F(Tareas, InstallerFoldersAskedAboutOnlyWhenEmpty)
{
    // Hides the fixture's member of the same name: the folders must lie in what userTempFolder()
    // returns, which need not be the scratch folder itself. The two helpers let the lines below
    // read as they would with a ScratchFolder.
    struct Carpeta {
        std::string base;
        std::string operator/(const std::string& n) const { return base + "/" + n; }
        void write(const std::string& n, const std::string& c) const { writeFile(base + "/" + n, c); }
    } temporal{kovel::paths::userTempFolder()};
    fs::create_directories(temporal / "WZSE0.TMP");
    fs::create_directories(temporal / "wzse1.tmp");
    fs::create_directories(temporal / "WZSE2.TMP");
    // One file inside keeps WZSE2.TMP out of the count, so the question speaks of 2 folders and
    // not 3. The lower-case wzse1.tmp is counted.
    temporal.write("WZSE2.TMP/f", "x");
    escribir("DELETE_WZSE_FOLDERS\r\n");
    boxes.answer(kovel::MsgAnswer::No);
    procesar();
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "¿Desea eliminar las 2 carpetas temporales vacías creadas en el proceso de instalación?");
    EXPECT_TRUE(fs::exists(temporal / "WZSE0.TMP"));
    // Answering No also finishes the task: the folders stay but the line goes, which is why it is
    // written again below.
    EXPECT_FALSE(fs::exists(fichero));

    escribir("DELETE_WZSE_FOLDERS\r\n");
    boxes.answer(kovel::MsgAnswer::Yes);
    procesar();
    EXPECT_FALSE(fs::exists(temporal / "WZSE0.TMP"));
    EXPECT_FALSE(fs::exists(temporal / "wzse1.tmp"));
    EXPECT_TRUE(fs::exists(temporal / "WZSE2.TMP/f"));
}

TEST_F(Tareas, FileWritableByOthersIsNotRun)
{
    const std::string victima = zona.write("importante.txt", "x");
    // The line itself is a valid order to delete. Only the file's mode, changed to 0666 next,
    // keeps it from being run.
    escribir("DELETE_FILE|" + victima + "\r\n");
    ::chmod(fichero.c_str(), 0666);
    procesar();
    EXPECT_TRUE(fs::exists(victima));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "PA_ProcesarTareasPendientes");
    // A refused file is left in place, unlike one whose lines are all done.
    EXPECT_TRUE(fs::exists(fichero));
}

TEST_F(Tareas, RegisteringTwiceAppendsTwoLines)
{
    clsProcesadorTareas p(datos.path());
    // The lines go to PROG_TASKS.TXT in the folder passed here, not in the one the processor was
    // built with.
    p.ACTZEV_RegistrarBorradoCarpetaEjecucion(zona.path());
    p.ACTZEV_RegistrarBorradoCarpetaEjecucion(zona.path());
    const std::string t = readFile(zona / "PROG_TASKS.TXT");
    // The first line with its line end; the 2 is the length of "\r\n".
    const std::string linea = t.substr(0, t.find("\r\n") + 2);
    EXPECT_EQ(linea.rfind("DELETE_EMPTY_FOLDER|", 0), 0u);
    // The second call neither replaces the first line nor notices that it is there, so the file is
    // that line twice.
    EXPECT_EQ(t, linea + linea);
}

} // namespace
