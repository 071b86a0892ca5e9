#include "external_fixture.h"

#include "common/zeg_fini.h"
#include "external/biblioteca_zip.h"
#include "external/cls_compresor_zip.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/testing/full_disk.h"
#include "platform/testing/lost_working_folder.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <thread>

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
    // that is not the library's says which file and why, with no library
    // text.
    std::string error;
    const auto* una = kovel::externo::zip::funciones(error);
    ASSERT_NE(una, nullptr) << error;
    EXPECT_EQ(kovel::externo::zip::funciones(error), una);
    clsCompresorZip z;
    const std::string out = freshFolder("con-biblioteca");
    ASSERT_TRUE(z.booDescomprimir(archivo, out)) << z.strError;
    EXPECT_EQ(readFile(out + "/a.txt"), "uno");
    clsCompresorZip w;
    w.AddFile(scratch / "missing.txt");
    EXPECT_FALSE(w.booComprimir(zip));
    EXPECT_EQ(w.strError, "File not found: '" + (scratch / "missing.txt") + "'");
}

namespace {

// Bytes that do not compress, so that making their archive takes a while.
std::string ruido(std::size_t n)
{
    std::string s(n, '\0');
    std::uint32_t x = 2463534242u;
    for (auto& c : s) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = static_cast<char>(x);
    }
    return s;
}

// True once this process holds a descriptor of `carpeta`.
bool abiertaPorElProceso(const std::string& carpeta)
{
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        std::error_code ec2;
        if (std::filesystem::read_symlink(e.path(), ec2) == carpeta) return true;
    }
    return false;
}

} // namespace

// The archive's folder is opened once: when its path is turned elsewhere
// while the archive is being made (the folder moved away and a link to
// another account's folder put in its place), the archive still goes into
// the folder that was opened, and nothing where the path now leads.
TEST_F(Zip, TheArchiveGoesIntoTheFolderOpenedWhateverItsPathLeadsToLater)
{
    const std::string miembro = put("src/grande.bin", ruido(24 << 20));
    const std::string carpeta = mk("destino");
    const std::string otra = mk("otra-cuenta");
    std::atomic<bool> girada{false};
    std::thread giro([&] {
        const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!abiertaPorElProceso(carpeta) && std::chrono::steady_clock::now() < fin)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        std::filesystem::rename(carpeta, carpeta + ".movida");
        std::filesystem::create_directory_symlink(otra, carpeta);
        girada = true;
    });
    clsCompresorZip z;
    z.booCarpetaComprobada = true;
    z.AddFile(miembro);
    const bool hecho = z.booComprimir(carpeta + "/IE.ZIP");
    giro.join();
    ASSERT_TRUE(girada);
    EXPECT_TRUE(hecho) << z.strError;
    EXPECT_TRUE(folderEmpty(otra));
    EXPECT_EQ(kovel::process::run({"unzip", "-tq", carpeta + ".movida/IE.ZIP"}).value_or(-1), 0);
}

// The folder the archive is to go into: a link is never followed, and a
// checked one (the print module's internet file, in the run folder the main
// program made) must be one no other account can change. What is refused
// says why and where, and nothing is written.
TEST_F(Zip, TheArchivesFolderIsRefusedWhenAnotherAccountCouldTurnIt)
{
    const std::string miembro = put("src/a.txt", "uno");
    struct Caso {
        const char* nombre;
        std::filesystem::perms modo;
        bool enlace, comprobada, hecho;
        const char* motivo;
    };
    using P = std::filesystem::perms;
    const Caso casos[] = {
        {"own-closed", P::owner_all, false, true, true, ""},
        {"own-read-by-others", P::owner_all | P::group_read | P::others_read, false, true, true, ""},
        {"writable-by-others", P::all, false, true, false, "Permission denied: '"},
        {"writable-by-group", P::owner_all | P::group_all, false, true, false, "Permission denied: '"},
        {"writable-unchecked", P::all, false, false, true, ""},
        {"a-link", P::owner_all, true, false, false, "Path/File access error: '"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string real = mk(std::string("real-") + c.nombre);
        std::filesystem::permissions(real, c.modo);
        std::string carpeta = real;
        if (c.enlace) {
            carpeta = scratch / (std::string("enlace-") + c.nombre);
            std::filesystem::create_directory_symlink(real, carpeta);
        }
        const std::string archivo = carpeta + "/IE.ZIP";
        clsCompresorZip z;
        z.booCarpetaComprobada = c.comprobada;
        z.AddFile(miembro);
        EXPECT_EQ(z.booComprimir(archivo), c.hecho);
        if (c.hecho) {
            EXPECT_EQ(z.strError, "");
            EXPECT_EQ(kovel::process::run({"unzip", "-tq", archivo}).value_or(-1), 0);
        } else {
            EXPECT_EQ(z.strError, c.motivo + archivo + "'");
            EXPECT_TRUE(folderEmpty(real));
        }
    }
}

// On a full disk the archive is not made: the reason names the archive and
// the lack of room, no cut archive is left, and once room is freed the same
// call works.
TEST_F(Zip, AFullDiskNamesTheArchiveAndTheLackOfRoom)
{
    kovel::testing::FullDisk disco(scratch / "lleno", 4 << 20);
    if (!disco.usable()) GTEST_SKIP() << kovel::testing::kFullDiskSkipped;
    const std::string miembro = put("src/datos.bin", ruido(1 << 20));
    const std::string archivo = disco.folder() + "/IE.ZIP";
    for (const std::int64_t queda : {std::int64_t{0}, std::int64_t{64 << 10}}) {
        SCOPED_TRACE(queda);
        disco.fill(queda);
        clsCompresorZip z;
        z.booCarpetaComprobada = true;
        z.AddFile(miembro);
        EXPECT_FALSE(z.booComprimir(archivo));
        EXPECT_EQ(z.strError, "Disk full: '" + archivo + "'");
        EXPECT_FALSE(kovel::files::exists(archivo));
        disco.release();
    }
    clsCompresorZip z;
    z.AddFile(miembro);
    ASSERT_TRUE(z.booComprimir(archivo)) << z.strError;
    EXPECT_EQ(kovel::process::run({"unzip", "-tq", archivo}).value_or(-1), 0);
}
