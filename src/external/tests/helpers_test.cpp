/*
 * Checks the helpers for deleting folders, starting programs, opening folders and repainting
 * borders, and the list of import marks. The tests work on real files under the fixture's scratch
 * folder and look at the disk or the object afterwards, not just at the returned value. Failures
 * are also checked through the recorded boxes, whose count shows that a message appeared once or
 * not at all. Steps within a test often build on the state left by the previous ones, so their
 * order matters.
 */
#include "external_fixture.h"

#include "external/b_api_externo.h"
#include "external/cls_gestor_mar_imp_mi.h"
#include "external/windows/zeg_win.h"
#include "external/zeg_fic_externo.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/process.h"

#include <QApplication>
#include <QListWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <filesystem>
#include <sys/stat.h>

using kovel::testing::readFile;
namespace fs = std::filesystem;

class Helpers : public ExternalTest {};

TEST_F(Helpers, DeletingAFolderTreeRemovesLinksWithoutFollowingThemAndNamesEndingInBlanks)
{
    put("tree/a.txt", "1");
    put("tree/l1/b.txt", "2");
    put("tree/l1/l2/c.txt", "3");
    put("tree/l1/l2/l3/d.txt", "4");
    // Names inside that begin or end with blanks are names as they are.
    put("tree/ blancos  / e.txt  ", "5");
    const std::string keep = put("outside/keep.txt", "keep");
    // One link leads to a folder and the other to a file, both outside the tree. Deleting through
    // either would lose keep.txt, which is read back at the end.
    fs::create_directory_symlink(scratch / "outside", scratch / "tree/l1/to-outside");
    fs::create_symlink(keep, scratch / "tree/l1/l2/to-file");
    ::chmod((scratch / "tree/l1/b.txt").c_str(), 0400);
    ::chmod((scratch / "tree/l1/l2/l3").c_str(), 0500);

    // The folder l3 now has mode 0500, and an ordinary user cannot unlink d.txt from a folder
    // without write permission, so the deletion has to lift that first.
    EXPECT_TRUE(ZEG_FIC::booEliminarCarpeta(scratch / "tree", true));
    EXPECT_FALSE(fs::exists(scratch / "tree"));
    EXPECT_EQ(readFile(keep), "keep");
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(Helpers, WithoutTheFlagAFolderWithFilesStays)
{
    put("tree/a.txt", "1");
    put("tree/sub/b.txt", "2");
    // A refusal is not without effect: a.txt keeps the top folder alive, but the subfolder and its
    // b.txt are gone by the time the call returns false.
    EXPECT_FALSE(ZEG_FIC::booEliminarCarpeta(scratch / "tree", false));
    EXPECT_TRUE(fs::exists(scratch / "tree/a.txt"));
    EXPECT_FALSE(fs::exists(scratch / "tree/sub"));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "No se pudo borrar la carpeta '" + (scratch / "tree") + "'");
    EXPECT_EQ(boxes.boxes()[0].icon, kovel::MsgIcon::Critical);
}

TEST_F(Helpers, ProgramsStartFromAnArgumentList)
{
    // The old text proves that the call clears the message. A blank command counts as success and
    // shows no box.
    std::string msg = "old";
    EXPECT_TRUE(B_API::booLanzarProceso("   ", 1, true, msg));
    EXPECT_EQ(msg, "");
    EXPECT_TRUE(boxes.boxes().empty());

    // No shell reads the command: ";" and "$(...)" stay plain arguments.
    const std::string out = scratch / "out.txt";
    EXPECT_TRUE(B_API::booLanzarProceso("touch \"" + out + "\" \"" + (scratch / "; rm -rf $(pwd)") + "\"", 1, true, msg));
    EXPECT_TRUE(kovel::files::exists(scratch / "; rm -rf $(pwd)"));
    EXPECT_TRUE(kovel::files::exists(out));

    // A program that cannot start reports the same text twice, in the caller's string and in a
    // box.
    EXPECT_FALSE(B_API::booLanzarProceso(scratch / "no-such-program", 1, false, msg));
    EXPECT_FALSE(msg.empty());
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "booLanzarProceso");
    EXPECT_EQ(boxes.boxes()[0].text, msg);
}

TEST_F(Helpers, AuthorityIniIsZevIniInTheWindowsFolder)
{
    EXPECT_EQ(kovel::paths::nativePath(ZEG_FIC::strFicheroINIAutoridad()), windows + "/ZEV.INI");
}

TEST_F(Helpers, RepaintingListViewBordersKeepsTheirFrames)
{
    // The test executable's own application (its main makes one).
    ASSERT_NE(QApplication::instance(), nullptr);
    // The form owns the two lists and deletes them, so they need no delete of their own.
    QWidget form;
    auto* list = new QListWidget(&form);
    auto* tree = new QTreeWidget(&form);
    tree->setFrameShape(QFrame::Box);
    // The tree has a frame other than the default one, so a call that reset frames to a fixed
    // shape would show. The null form in the next call must be accepted.
    ZEG_WIN::QuitarBordes(&form);
    ZEG_WIN::QuitarBordes(nullptr);
    EXPECT_EQ(list->frameShape(), QFrame::StyledPanel);
    EXPECT_EQ(tree->frameShape(), QFrame::Box);
}

class Marks : public ExternalTest {};

TEST_F(Marks, LoadsNormalisedIdentifiersOnce)
{
    // Holds three spellings of one identifier, blank lines and a line ended by a bare LF. Blanks
    // at the ends and case do not count, so what can be found is ABC123 and X9.
    const std::string marks = scratch.write("marks.txt", "  abc123 \r\nABC123\r\n\r\n   \r\nx9\nabc123  \r\n");
    // The blanks around the path in the INI value must be dropped, or the file would not be found.
    const std::string params = scratch.write("params.ini", "[ZEV]\r\nFicheroMarcasImportacion= " + marks + " \r\n");
    clsGestorMarImpMI m;
    ASSERT_TRUE(m.booCargarFicheroMarcas(params));
    EXPECT_TRUE(m.booMarcado(" Abc123 "));
    EXPECT_TRUE(m.booMarcado("X9"));
    EXPECT_FALSE(m.booMarcado(""));
    // The whole identifier has to match; a prefix of ABC123 is not enough.
    EXPECT_FALSE(m.booMarcado("abc"));
    // A blank identifier is ignored when added, so a blank query still finds nothing.
    m.AgregarIdentificador("   ");
    EXPECT_FALSE(m.booMarcado(" "));

    // A second load replaces; a missing file empties the list and says so.
    const std::string other = scratch.write("other.txt", "zz\r\n");
    ASSERT_TRUE(m.booCargarFicheroMarcas(scratch.write("p2.ini", "[ZEV]\nFicheroMarcasImportacion=" + other + "\n")));
    EXPECT_FALSE(m.booMarcado("abc123"));
    EXPECT_TRUE(m.booMarcado("ZZ"));
    const std::string missing = scratch / "missing.txt";
    EXPECT_FALSE(m.booCargarFicheroMarcas(scratch.write("p3.ini", "[ZEV]\nFicheroMarcasImportacion=" + missing + "\n")));
    // The failed load has already dropped the earlier list; the old marks do not survive it.
    EXPECT_FALSE(m.booMarcado("zz"));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "No se puede acceder al fichero '" + missing + "'.");
    // No key: True and an empty list.
    m.AgregarIdentificador("q");
    // The failed load left the list empty, so "q" is added first to give this load something to
    // clear.
    EXPECT_TRUE(m.booCargarFicheroMarcas(scratch.write("p4.ini", "[OTRA]\nx=1\n")));
    EXPECT_FALSE(m.booMarcado("q"));
}

TEST_F(Helpers, FoldersOpenThroughTheDesktopOpener)
{
    std::string opened;
    // The handler stands in for the desktop and keeps a reference to the local string, so the
    // previous one must be put back before the test ends.
    const auto previous = kovel::process::installShellOpenHandler([&](const std::string& target) {
        opened = target;
        return true;
    });
    B_API::ExplorarCarpeta(0, " " + work + " ");
    kovel::process::installShellOpenHandler(previous);
    // The blanks around the folder name are trimmed before the opener receives it.
    EXPECT_EQ(opened, work);
    EXPECT_TRUE(boxes.boxes().empty());
}
