#include "external_fixture.h"

#include "common/zeg_fini.h"
#include "external/biblioteca_zip.h"
#include "external/cls_compresor_zip.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/testing/lost_working_folder.h"

#include <filesystem>

using kovel::testing::readFile;
using kovel::testing::writeFile;

namespace {

// Writes a hostile archive with Python's own zipfile module.
const char* kHostile = R"PY(
import sys, zipfile, struct
path, kind = sys.argv[1], sys.argv[2]
def plain(names):
    with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED) as z:
        z.writestr('ok.txt', 'fine')
        for n in names:
            z.writestr(n, 'evil')
if kind == 'climb': plain(['../x'])
elif kind == 'absolute': plain(['/abs'])
elif kind == 'backslash': plain(['a\\..\\..\\x'])
elif kind == 'drive': plain(['C:\\x'])
elif kind == 'link':
    with zipfile.ZipFile(path, 'w') as z:
        z.writestr('ok.txt', 'fine')
        info = zipfile.ZipInfo('link')
        info.create_system = 3
        info.external_attr = (0o120777 << 16)
        z.writestr(info, '/etc/passwd')
elif kind == 'many':
    with zipfile.ZipFile(path, 'w') as z:
        for i in range(6): z.writestr('f%d.txt' % i, 'x')
elif kind == 'bomb':
    with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED) as z:
        z.writestr('bomb.bin', b'\0' * 5000000)
elif kind in ('lying', 'crc'):
    with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED) as z:
        z.writestr('data.bin', b'\0' * 100000)
    b = bytearray(open(path, 'rb').read())
    cd = b.rfind(b'PK\x01\x02')
    if kind == 'lying':
        struct.pack_into('<I', b, 22, 100)          # local header: uncompressed size
        struct.pack_into('<I', b, cd + 24, 100)     # central directory: uncompressed size
    else:
        b[14] ^= 0xFF
        b[cd + 16] ^= 0xFF                          # CRC in both headers
    open(path, 'wb').write(bytes(b))
)PY";

bool folderEmpty(const std::string& folder)
{
    return std::filesystem::is_empty(folder);
}

} // namespace

class Zip : public ExternalTest {
protected:
    std::string hostile(const std::string& kind)
    {
        const std::string script = scratch.write("hostile.py", kHostile);
        const std::string zip = scratch / (kind + ".zip");
        EXPECT_EQ(kovel::process::run({"python3", script, zip, kind}).value_or(-1), 0) << kind;
        return zip;
    }
    std::string freshFolder(const std::string& name) { return mk("out-" + name); }
};

TEST_F(Zip, ArchivesPassUnzipAndExtractAsTheQueuedFiles)
{
    const std::string a = put("src/Informe Anual.txt", "uno");
    const std::string b = put("src/sub/Datos.DAT", std::string(100000, 'z'));
    const std::string zip = scratch / "out.zip";
    writeFile(zip, "old content that is not a zip");
    clsCompresorZip z;
    z.AddFile("  " + a + " ");
    z.AddFile("   ");
    z.AddFile(b);
    ASSERT_TRUE(z.booComprimir(zip));
    EXPECT_EQ(z.colFiles()->count(), 0);
    EXPECT_EQ(kovel::testing::fileMode(zip), 0600u);
    EXPECT_EQ(kovel::process::run({"unzip", "-tq", zip}).value_or(-1), 0);

    const std::string out = freshFolder("ok");
    ASSERT_TRUE(z.booDescomprimir(zip, out));
    ASSERT_EQ(z.colFiles()->count(), 2);
    EXPECT_EQ(z.colFiles()->item(1).toText(), "Informe Anual.txt");
    EXPECT_EQ(readFile(out + "/Informe Anual.txt"), "uno");
    EXPECT_EQ(readFile(out + "/Datos.DAT"), std::string(100000, 'z'));
    EXPECT_EQ(kovel::paths::nativePath(z.strArchivo(2)), out + "/Datos.DAT");
    EXPECT_EQ(z.strArchivo(0), "");
    EXPECT_EQ(z.strArchivo(3), "");
}

// An archive made in the working folder (the exchange's, before it is
// renamed onto the chosen file) is written through the held folder: once
// another account has turned the folder's path elsewhere, nothing is made
// there, and no archive is reported.
TEST_F(Zip, AnArchiveOfTheWorkingFolderIsNeverWrittenWhereItsPathNowLeads)
{
    const std::string propia = kovel::paths::tempFolder();
    ASSERT_FALSE(propia.empty());
    const std::string miembro = put("src/Declaraciones.MDB", std::string(5000, 'd'));
    clsCompresorZip z;
    z.AddFile(miembro);
    ASSERT_TRUE(z.booComprimir(propia + "/IE1.TMP"));
    EXPECT_EQ(kovel::testing::fileMode(propia + "/IE1.TMP"), 0600u);
    EXPECT_EQ(kovel::process::run({"unzip", "-tq", propia + "/IE1.TMP"}).value_or(-1), 0);

    const kovel::testing::LostWorkingFolder perdida(kovel::testing::LostFolder::UserFolderSwappedForLink, propia);
    z.AddFile(miembro);
    EXPECT_FALSE(z.booComprimir(propia + "/IE2.TMP"));
    EXPECT_TRUE(perdida.nothingWrittenElsewhere());
}

TEST_F(Zip, RefusedCompressions)
{
    const std::string zip = scratch / "out.zip";
    clsCompresorZip z;
    // An empty queue gives no archive.
    EXPECT_FALSE(z.booComprimir(zip));
    EXPECT_FALSE(kovel::files::exists(zip));
    // Two files of one name would overwrite each other on extraction.
    z.AddFile(put("a/x.txt", "1"));
    z.AddFile(put("b/x.txt", "2"));
    EXPECT_FALSE(z.booComprimir(zip));
    EXPECT_EQ(z.colFiles()->count(), 0);
    // A missing file.
    z.AddFile(scratch / "missing.txt");
    EXPECT_FALSE(z.booComprimir(zip));
}

TEST_F(Zip, APasswordMeansAes256)
{
    const std::string zip = scratch / "secret.zip";
    clsCompresorZip z;
    z.strPassword = "clave-de-prueba";
    z.AddFile(put("src/a.txt", "secreto"));
    ASSERT_TRUE(z.booComprimir(zip));
    // Method 99 is the AES extension.
    const std::string script = scratch.write(
        "m.py", "import sys,zipfile\nprint(zipfile.ZipFile(sys.argv[1]).infolist()[0].compress_type)\n");
    ASSERT_EQ(kovel::process::run({"sh", "-c", "python3 " + script + " " + zip + " > " + (scratch / "m.out")})
                  .value_or(-1),
              0);
    EXPECT_EQ(readFile(scratch / "m.out"), "99\n");

    clsCompresorZip wrong;
    wrong.strPassword = "otra";
    EXPECT_FALSE(wrong.booDescomprimir(zip, freshFolder("wrong")));
    clsCompresorZip right;
    right.strPassword = "clave-de-prueba";
    const std::string out = freshFolder("right");
    ASSERT_TRUE(right.booDescomprimir(zip, out));
    EXPECT_EQ(readFile(out + "/a.txt"), "secreto");
}

TEST_F(Zip, HostileArchivesAreRefusedWithNothingWritten)
{
    ZEG_FINI::booEscribirINI(zevIni(), "ZIP", "LimiteEntradas", "5");
    ZEG_FINI::booEscribirINI(zevIni(), "ZIP", "LimiteBytes", "1000000");
    for (const std::string kind : {"climb", "absolute", "backslash", "drive", "link", "many", "bomb"}) {
        SCOPED_TRACE(kind);
        const std::string out = freshFolder(kind);
        clsCompresorZip z;
        EXPECT_FALSE(z.booDescomprimir(hostile(kind), out));
        EXPECT_TRUE(folderEmpty(out));
        EXPECT_EQ(z.colFiles()->count(), 0);
        EXPECT_EQ(z.strArchivo(1), "");
    }
    EXPECT_FALSE(kovel::files::exists(scratch / "x"));
}

TEST_F(Zip, AnEntryThatLiesAboutItsSizeOrItsCrcFails)
{
    for (const std::string kind : {"lying", "crc"}) {
        SCOPED_TRACE(kind);
        clsCompresorZip z;
        EXPECT_FALSE(z.booDescomprimir(hostile(kind), freshFolder(kind)));
        EXPECT_EQ(z.colFiles()->count(), 0);
    }
}

TEST_F(Zip, AnArchiveWithoutEntriesExtractsToNothing)
{
    const std::string script = scratch.write("e.py", "import sys,zipfile\nzipfile.ZipFile(sys.argv[1],'w').close()\n");
    ASSERT_EQ(kovel::process::run({"python3", script, scratch / "empty.zip"}).value_or(-1), 0);
    clsCompresorZip z;
    EXPECT_TRUE(z.booDescomprimir(scratch / "empty.zip", freshFolder("empty")));
    EXPECT_EQ(z.colFiles()->count(), 0);
    EXPECT_EQ(z.strArchivo(1), "");
}

// libzip is opened on first use: one that cannot be opened, or that lacks an
// entry point, fails both operations with a text that says which library and
// why, leaves no archive at the path and writes nothing into the folder.
TEST_F(Zip, LibzipThatCannotBeLoadedIsAClearFailure)
{
    const std::string a = put("src/a.txt", "uno");
    const std::string zip = scratch / "out.zip";
    const std::string archivo = scratch / "good.zip";
    {
        clsCompresorZip z;
        z.AddFile(a);
        ASSERT_TRUE(z.booComprimir(archivo)) << z.strError;
        EXPECT_EQ(z.strError, "");
    }
    for (const std::string otra : {"libkovel-sin-zip.so.4", "libz.so.1"}) {
        SCOPED_TRACE(otra);
        kovel::testing::ScopedEnv entorno("KOVEL_LIBZIP", otra);
        const std::string esperado = otra == "libz.so.1"
            ? "La biblioteca de archivos zip libz.so.1 no ofrece zip_open, zip_close, zip_discard"
            : "No se pudo cargar la biblioteca de archivos zip libkovel-sin-zip.so.4: ";
        // An archive already at the path is not left to pass for this one.
        writeFile(zip, "an older archive");
        clsCompresorZip z;
        z.AddFile(a);
        EXPECT_FALSE(z.booComprimir(zip));
        EXPECT_EQ(z.strError.rfind(esperado, 0), 0u) << z.strError;
        EXPECT_FALSE(kovel::files::exists(zip));

        const std::string out = freshFolder("sin-biblioteca");
        clsCompresorZip x;
        EXPECT_FALSE(x.booDescomprimir(archivo, out));
        EXPECT_EQ(x.strError.rfind(esperado, 0), 0u) << x.strError;
        EXPECT_TRUE(folderEmpty(out));
        EXPECT_EQ(x.colFiles()->count(), 0);
        EXPECT_EQ(x.strArchivo(1), "");
        std::filesystem::remove_all(out);
    }
    // The library itself loads once and serves every later call; a failure
    // that is not the library's leaves no library text.
    std::string error;
    const auto* una = kovel::externo::zip::funciones(error);
    ASSERT_NE(una, nullptr) << error;
    EXPECT_EQ(kovel::externo::zip::funciones(error), una);
    clsCompresorZip z;
    const std::string out = freshFolder("con-biblioteca");
    ASSERT_TRUE(z.booDescomprimir(archivo, out)) << z.strError;
    EXPECT_EQ(readFile(out + "/a.txt"), "uno");
    z.AddFile(scratch / "missing.txt");
    EXPECT_FALSE(z.booComprimir(zip));
    EXPECT_EQ(z.strError, "");
}
