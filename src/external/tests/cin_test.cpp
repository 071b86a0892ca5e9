/*
 * Tests making and installing .CIN packages, which are zip archives whose first entry, A00000.DAT,
 * is a text index naming the other entries and where they belong. The fixture fixes one install
 * folder, one package path and one content folder, and the tests either build a package by hand or
 * let the generator make it from the content folder. Installing is then judged by the files on
 * disk, the stamp kept in _HTML.ini and the message boxes shown. Generation needs both the gate
 * file from the fixture and a Yes queued before the call.
 */
#include "external_fixture.h"

#include "common/zeg_fini.h"
#include "external/cls_compresor_zip.h"
#include "external/cls_instalacion_cin.h"
#include "platform/files.h"
#include "platform/process.h"

#include <filesystem>
#include <sys/stat.h>
#include <utime.h>

using kovel::testing::readFile;
using kovel::testing::writeFile;
namespace fs = std::filesystem;

class Packages : public ExternalTest {
protected:
    // Members are initialised in declaration order, so install has to stay ahead of the two paths
    // built from it.
    std::string install = mk("install");
    std::string package = install + "/_HTML.CIN";
    std::string content = install + "/_HTML";

    // A package made by hand: the index as given and the named data files.
    void makePackage(const std::string& index, const std::vector<std::pair<std::string, std::string>>& files)
    {
        // The index is added under the name A00000.DAT; the other names have to match the aliases
        // in the index lines for an entry to be found.
        const std::string dir = mk("pack-src");
        clsCompresorZip z;
        z.AddFile(scratch.write("pack-src/A00000.DAT", index));
        for (const auto& [name, bytes] : files)
            z.AddFile(scratch.write("pack-src/" + name, bytes));
        // Lets a test call this repeatedly: each archive starts from nothing instead of meeting
        // the previous one at the same path.
        kovel::files::removeFile(package);
        // A fatal assertion needs a void function and leaves only this helper, not the calling
        // test.
        ASSERT_TRUE(z.booComprimir(package));
        fs::remove_all(dir);
    }
    void enableGenerator() { put("config/kovel/DESA/GENERAR_CIN.INI", "[DESA]\n"); }
};

TEST_F(Packages, StampIsDateTimeAndLength)
{
    const std::string f = scratch.write("p.cin", std::string(1234, 'x'));
    struct tm tm {};
    tm.tm_year = 2009 - 1900;
    tm.tm_mon = 2;
    tm.tm_mday = 7;
    tm.tm_hour = 14;
    tm.tm_min = 5;
    tm.tm_sec = 9;
    // With -1, mktime works out itself whether daylight saving applies, so the local time stays
    // 14:05:09 in whatever zone the test runs.
    tm.tm_isdst = -1;
    const struct utimbuf t {mktime(&tm), mktime(&tm)};
    ASSERT_EQ(::utime(f.c_str(), &t), 0);
    // Month 2 counts from zero and so prints as 03; the 1234 bytes are padded to twelve digits.
    EXPECT_EQ(clsInstalacionCIN::strSelloPaquete(f), "20090307-140509-000000001234");
    // A missing file yields a fixed stamp with length zero, not an error.
    EXPECT_EQ(clsInstalacionCIN::strSelloPaquete(scratch / "missing"), "20000101-000000-000000000000");
}

TEST_F(Packages, IndexLinesSplitAtBars)
{
    // Fields are alias, name and sub-folder, trimmed of spaces. Absent fields come back empty,
    // those after the third are dropped, and only a line with no text at all is refused.
    // Backslashes in the sub-folder are kept as written.
    const struct {
        const char* line;
        bool record;
        const char* alias;
        const char* nombre;
        const char* subruta;
    } cases[] = {
        {"A00001.DAT | index.htm | ", true, "A00001.DAT", "index.htm", ""},
        {"A00002.DAT|logo.gif|img\\icons|extra|more", true, "A00002.DAT", "logo.gif", "img\\icons"},
        {"  A00003.DAT  ", true, "A00003.DAT", "", ""},
        {"   ", false, "", "", ""},
    };
    for (const auto& c : cases) {
        clsInstalacionCIN::Registro r;
        EXPECT_EQ(clsInstalacionCIN::booLeerRegistro(c.line, r), c.record) << c.line;
        EXPECT_EQ(r.alias, c.alias);
        EXPECT_EQ(r.nombre, c.nombre);
        EXPECT_EQ(r.subruta, c.subruta);
    }
}

TEST_F(Packages, GeneratedPackageInstallsOnceAndAgainAfterATouch)
{
    put("install/_HTML/index.htm", "<p>Índice</p>");
    put("install/_HTML/img/icons/logo.gif", "GIF89a");
    put("install/_HTML/css/a.css", "p{}");
    enableGenerator();
    boxes.answer(kovel::MsgAnswer::Yes);
    clsInstalacionCIN cin;
    ASSERT_TRUE(cin.booGenerarPaquete_CIN(package));
    // An outside tool checks the archive, so the zip class is not its own judge; -1 stands for a
    // run that gave no result and cannot pass as 0.
    EXPECT_EQ(kovel::process::run({"unzip", "-tq", package}).value_or(-1), 0);

    // Installing replaces the whole folder.
    put("install/_HTML/stray.txt", "not in the package");
    ASSERT_TRUE(cin.booInstalarPaquete_CIN(package));
    EXPECT_EQ(readFile(content + "/index.htm"), "<p>Índice</p>");
    EXPECT_EQ(readFile(content + "/img/icons/logo.gif"), "GIF89a");
    EXPECT_EQ(readFile(content + "/css/a.css"), "p{}");
    EXPECT_FALSE(kovel::files::exists(content + "/stray.txt"));
    // The stored stamp equals that of the package file, which is what lets the next call see that
    // nothing changed.
    EXPECT_EQ(ZEG_FINI::strLeerINI(install + "/_HTML.ini", "CIN", "HASH", ""),
              clsInstalacionCIN::strSelloPaquete(package));

    // Unchanged: not installed again (a change by hand stays).
    writeFile(content + "/index.htm", "changed by hand");
    ASSERT_TRUE(cin.booInstalarPaquete_CIN(package));
    EXPECT_EQ(readFile(content + "/index.htm"), "changed by hand");

    // Touched: installed again.
    const struct utimbuf t {1000000000, 1000000000};
    // Only the time changes, and it moves back to 2001: a different stamp is enough to install
    // again, it need not be newer.
    ASSERT_EQ(::utime(package.c_str(), &t), 0);
    ASSERT_TRUE(cin.booInstalarPaquete_CIN(package));
    EXPECT_EQ(readFile(content + "/index.htm"), "<p>Índice</p>");
    EXPECT_EQ(temporaryFiles(), 0);
    // One box in total for the generation and the three install calls.
    EXPECT_TRUE(boxes.boxes().size() == 1) << boxes.boxes().back().text;
}

TEST_F(Packages, IndexLinesThatEscapeFailTheInstallation)
{
    // From the content folder, two steps up lead past the install folder, so "..\..\evil.txt"
    // would land beside it if backslashes were followed as separators. The checks below therefore
    // look both in the install folder and above it.
    const struct {
        const char* name;
        std::string index;
    } cases[] = {
        {"name climbs", "A00001.DAT | ..\\..\\evil.txt | \r\n"},
        {"sub-folder climbs", "A00001.DAT | evil.txt | ..\\..\r\n"},
        {"absolute sub-folder", "A00001.DAT | evil.txt | /tmp\r\n"},
        {"alias outside the work folder", "..\\..\\..\\etc\\hostname | copied.txt | \r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makePackage(c.index, {{"A00001.DAT", "evil"}});
        // Drops the boxes of the previous case, so the message checked below belongs to this one.
        boxes.clear();
        EXPECT_FALSE(clsInstalacionCIN().booInstalarPaquete_CIN(package));
        EXPECT_FALSE(kovel::files::exists(install + "/evil.txt"));
        EXPECT_FALSE(kovel::files::exists(scratch / "evil.txt"));
        EXPECT_FALSE(kovel::files::exists(content + "/copied.txt"));
        ASSERT_FALSE(boxes.boxes().empty());
        EXPECT_EQ(boxes.boxes().back().text, "No se pudo instalar correctamente el paquete '" + package + "'.");
        // A failed installation records no stamp, so the package does not count as installed.
        EXPECT_FALSE(kovel::files::exists(install + "/_HTML.ini"));
    }
}

TEST_F(Packages, BlankAndShortLinesAndASubFolderTwoLevelsDown)
{
    // Lines one and three are blank and skipped. The second has no sub-folder, so raiz.htm goes to
    // the top of the content folder; the fourth creates img and icons, and its x and y are
    // ignored.
    makePackage("\r\nA00001.DAT | raiz.htm\r\n  \r\nA00002.DAT | logo.gif | img\\icons | x | y\r\n",
                {{"A00001.DAT", "raiz"}, {"A00002.DAT", "logo"}});
    ASSERT_TRUE(clsInstalacionCIN().booInstalarPaquete_CIN(package));
    EXPECT_EQ(readFile(content + "/raiz.htm"), "raiz");
    EXPECT_EQ(readFile(content + "/img/icons/logo.gif"), "logo");
}

TEST_F(Packages, AUsersStartWithoutAPackageDoesNothing)
{
    clsInstalacionCIN().GestionarArchivoCIN(package);
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_FALSE(kovel::files::exists(package));
    // Without the developer's gate the generator stays shut even with content.
    put("install/_HTML/index.htm", "x");
    // Content now exists but enableGenerator was not called, so this run isolates the gate: no
    // question and no package.
    clsInstalacionCIN().GestionarArchivoCIN(package);
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_FALSE(kovel::files::exists(package));
}

TEST_F(Packages, AnEmptyContentFolderGivesAnEmptyIndex)
{
    mk("install/_HTML");
    enableGenerator();
    boxes.answer(kovel::MsgAnswer::Yes);
    ASSERT_TRUE(clsInstalacionCIN().booGenerarPaquete_CIN(package));
    clsCompresorZip z;
    const std::string out = mk("check");
    ASSERT_TRUE(z.booDescomprimir(package, out));
    // The index is present even with nothing to list, and is the sole entry.
    ASSERT_EQ(z.colFiles()->count(), 1);
    EXPECT_EQ(readFile(out + "/A00000.DAT"), "");
}

// Without the zip library neither installing nor making a package is done:
// the message names the library, no stamp says the package is installed and
// no package is left behind.
TEST_F(Packages, WithoutTheZipLibraryNothingIsInstalledOrMade)
{
    // Has to come before the variable is changed, because building the package uses the zip
    // library too.
    makePackage("A00001.DAT | raiz.htm\r\n", {{"A00001.DAT", "raiz"}});
    put("install/_HTML/previo.htm", "previo");
    // Stays in force until the test ends, so it covers both the installation and the generation
    // below.
    kovel::testing::ScopedEnv otra("KOVEL_LIBZIP", "libkovel-sin-zip.so.4");
    const std::string motivo = "No se pudo cargar la biblioteca de archivos zip libkovel-sin-zip.so.4: ";

    EXPECT_FALSE(clsInstalacionCIN().booInstalarPaquete_CIN(package));
    ASSERT_EQ(boxes.boxes().size(), 2u);
    const std::string aviso = boxes.boxes()[0].text;
    const std::string cabecera = "No se pudo descomprimir el paquete de instalación '" + package + "'.\r\n\r\n";
    // Searching backwards from position 0 can match only at the start, making this a prefix test;
    // the text after the library name is left open.
    EXPECT_EQ(aviso.rfind(cabecera + motivo, 0), 0u) << aviso;
    EXPECT_EQ(boxes.boxes()[1].text, "No se pudo instalar correctamente el paquete '" + package + "'.");
    EXPECT_FALSE(kovel::files::exists(install + "/_HTML.ini"));
    // The old content survives: the folder is not emptied when unpacking fails.
    EXPECT_EQ(readFile(content + "/previo.htm"), "previo");
    EXPECT_FALSE(kovel::files::exists(content + "/raiz.htm"));
    EXPECT_EQ(temporaryFiles(), 0);

    boxes.clear();
    enableGenerator();
    boxes.answer(kovel::MsgAnswer::Yes);
    // Without this the handmade package would still be there and the last check could not tell
    // whether generation left a file.
    kovel::files::removeFile(package);
    EXPECT_FALSE(clsInstalacionCIN().booGenerarPaquete_CIN(package));
    ASSERT_FALSE(boxes.boxes().empty());
    const std::string error = boxes.boxes().back().text;
    EXPECT_EQ(error.rfind("Error al obtener el archivo comprimido '" + package + "'.\r\n\r\n" + motivo, 0), 0u) << error;
    EXPECT_FALSE(kovel::files::exists(package));
}
