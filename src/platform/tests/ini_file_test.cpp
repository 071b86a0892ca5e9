// Tests of the INI files, on real files in a private temporary folder: lookups
// without regard to case (accented names too), trimming and quotes, defaults,
// the Windows-1252 bytes on disk, writes that change one line and keep every
// other byte, removals, listings, permissions, and the failures (a missing
// folder, an unreadable file, a value the file cannot hold).
#include "platform/ini_file.h"

#include "platform/testing/other_accounts.h"
#include "platform/testing/removable_disk.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fcntl.h>
#include <filesystem>
#include <thread>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kovel::ini {
namespace {

namespace fs = std::filesystem;
using kovel::testing::fileMode;
using kovel::testing::readFile;
using kovel::testing::writeFile;

class IniFile : public ::testing::Test {
protected:
    void SetUp() override { m_oldMask = ::umask(022); }
    void TearDown() override { ::umask(m_oldMask); }

    fs::path path(const std::string& name) const { return m_dir / name; }

    // Files in the folder, to prove that no temporary file stays behind
    // (the writers' lock file beside an INI file stays, as it should).
    std::size_t fileCount() const
    {
        return static_cast<std::size_t>(std::count_if(fs::directory_iterator(m_dir), fs::directory_iterator(),
                                                      [](const fs::directory_entry& e) {
                                                          return e.path().extension() != ".lock";
                                                      }));
    }

    testing::ScratchFolder m_folder;
    fs::path m_dir{m_folder.path()};
    mode_t m_oldMask = 022;
};

// A settings file as Windows writes it: Windows-1252, CR LF ("ó" is 0xF3,
// "Ñ" 0xD1, "ñ" 0xF1).
const std::string kSettings =
    "; Opciones del programa\r\n"
    "[Opciones]\r\n"
    "Idioma = C  \r\n"
    "Vacio=\r\n"
    "Citado=\"  con espacios  \"\r\n"
    "Simple='x'\r\n"
    "Medio=\"a\r\n"
    "Comentario=valor ; no es comentario\r\n"
    "Suelto\r\n"
    "\r\n"
    "[Secci\xF3n]\r\n"
    "A\xD1O=2009\r\n"
    "Nombre=\xD1" "and\xFA\r\n"
    "[OPCIONES]\r\n"
    "Idioma=E\r\n"
    "Otra=1\r\n";

TEST_F(IniFile, Reads)
{
    const fs::path file = path("KOVEL09.INI");
    writeFile(file, kSettings);
    const struct { const char* section; const char* key; const char* def; const char* expected; } rows[] = {
        {"Opciones", "Idioma", "x", "C"},
        {"OPCIONES", "idioma", "x", "C"},                  // the first of two same sections
        {"Opciones", "Vacio", "x", ""},                    // present and empty: not the default
        {"Opciones", "Citado", "x", "  con espacios  "},
        {"Opciones", "Simple", "x", "x"},
        {"Opciones", "Medio", "x", "\"a"},
        {"Opciones", "Comentario", "x", "valor ; no es comentario"},
        {"Opciones", "Suelto", "def", "def"},              // a line without "=" is no entry
        {"Opciones", "Otra", "def", "def"},                // only in the second [OPCIONES]
        {"Sección", "Año", "x", "2009"},
        {"SECCIÓN", "año", "x", "2009"},
        {"  sección ", " AÑO ", "x", "2009"},
        {"Sección", "Nombre", "x", "Ñandú"},
        {"Seccion", "Año", "d", "d"},                      // accents count
        {"Opciones", "Falta", "def  ", "def"},             // trailing blanks of a default go
        {"Falta", "Idioma", "  def", "  def"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.section) + "/" + r.key);
        std::string value = "junk";
        EXPECT_TRUE(read(file, r.section, r.key, r.def, value));
        EXPECT_EQ(value, r.expected);
        EXPECT_EQ(readString(file, r.section, r.key, r.def), r.expected);
    }
}

TEST_F(IniFile, MissingFileGivesTheDefault)
{
    std::string value;
    EXPECT_TRUE(read(path("none.ini"), "A", "B", "def", value));
    EXPECT_EQ(value, "def");
    EXPECT_TRUE(read(path("no-folder/none.ini"), "A", "B", "def", value));
    EXPECT_EQ(value, "def");
    EXPECT_FALSE(fs::exists(path("none.ini")));
}

TEST_F(IniFile, UnreadableFileFailsWithTheDefault)
{
    fs::create_directory(path("folder.ini"));
    std::string value;
    std::string error;
    EXPECT_FALSE(read(path("folder.ini"), "A", "B", "def", value, &error));
    EXPECT_EQ(value, "def");
    EXPECT_NE(error.find("folder.ini"), std::string::npos) << error;
    EXPECT_EQ(readString(path("folder.ini"), "A", "B", "def"), "def");
}

TEST_F(IniFile, WriteCreatesTheFileInWindows1252)
{
    const fs::path file = path("nuevo.ini");
    ASSERT_TRUE(write(file, "Sección", "Año", "ñandú € ü"));
    EXPECT_EQ(readFile(file), "[Secci\xF3n]\r\nA\xF1o=\xF1" "and\xFA \x80 \xFC\r\n");
    EXPECT_EQ(readString(file, "SECCIÓN", "AÑO", ""), "ñandú € ü");
    EXPECT_EQ(fileMode(file), 0644u);
    EXPECT_EQ(fileCount(), 1u);

    ASSERT_TRUE(write(file, "Otra", "K", "v"));
    EXPECT_EQ(readFile(file), "[Secci\xF3n]\r\nA\xF1o=\xF1" "and\xFA \x80 \xFC\r\n[Otra]\r\nK=v\r\n");
}

TEST_F(IniFile, PrivateNewFileAndKeptPermissions)
{
    const fs::path priv = path("privado.ini");
    ASSERT_TRUE(write(priv, "A", "B", "1", NewFile::Private));
    EXPECT_EQ(fileMode(priv), 0600u);

    const fs::path shared = path("compartido.ini");
    writeFile(shared, "[A]\r\nB=1\r\n");
    fs::permissions(shared, fs::perms(0640));
    ASSERT_TRUE(write(shared, "A", "B", "2", NewFile::Private));   // an existing file keeps its mode
    EXPECT_EQ(fileMode(shared), 0640u);
    EXPECT_EQ(readFile(shared), "[A]\r\nB=2\r\n");
    EXPECT_EQ(fileCount(), 2u);
}

// Every write starts from this file: LF line endings, comments, blank lines,
// an empty section and no line ending on its last line.
const std::string kOriginal =
    "; cabecera\n"
    "[Uno]\n"
    "  Clave = vieja \n"
    "Otra=2\n"
    "; comentario de Uno\n"
    "\n"
    "[Vacía]\n"
    "[Dos]\n"
    "X=1";

// A FAT disk through FUSE keeps no modes (every file shows 0700) and has
// no mode change at all (ENOSYS): an existing file is still written, its
// new copy having the mode asked already.
TEST_F(IniFile, AFileOnADiskThatKeepsNoModesIsWritten)
{
    testing::RemovableDisk disco(m_dir / "fat", testing::DiskKind::Fat);
    if (!disco.usable()) GTEST_SKIP() << disco.skipped();
    const fs::path file = fs::path(disco.mountPoint()) / "KOVEL09.INI";
    ASSERT_TRUE(write(file, "Instalacion", "PrimeraVez", "S", NewFile::Private));
    ASSERT_TRUE(write(file, "Instalacion", "PrimeraVez", "N", NewFile::Private));
    ASSERT_TRUE(write(file, "Opciones", "Idioma", "E"));
    EXPECT_EQ(readFile(file), "[Instalacion]\r\nPrimeraVez=N\r\n[Opciones]\r\nIdioma=E\r\n");
}

TEST_F(IniFile, WritesChangeOnlyTheirLine)
{
    const struct { const char* name; const char* section; const char* key; const char* value; std::string expected; } rows[] = {
        {"replace in place, keeping the file's spelling", "UNO", "clave", "nueva",
         "; cabecera\n[Uno]\nClave=nueva\nOtra=2\n; comentario de Uno\n\n[Vac\xED" "a]\n[Dos]\nX=1"},
        {"replace with an empty value", "Uno", "Otra", "",
         "; cabecera\n[Uno]\n  Clave = vieja \nOtra=\n; comentario de Uno\n\n[Vac\xED" "a]\n[Dos]\nX=1"},
        {"new key after the section's last entry", "Uno", "Nueva", "n",
         "; cabecera\n[Uno]\n  Clave = vieja \nOtra=2\nNueva=n\n; comentario de Uno\n\n[Vac\xED" "a]\n[Dos]\nX=1"},
        {"new key in an empty section", "VACÍA", "K", "v",
         "; cabecera\n[Uno]\n  Clave = vieja \nOtra=2\n; comentario de Uno\n\n[Vac\xED" "a]\nK=v\n[Dos]\nX=1"},
        {"new key after a last line without line ending", "Dos", "Y", "2",
         "; cabecera\n[Uno]\n  Clave = vieja \nOtra=2\n; comentario de Uno\n\n[Vac\xED" "a]\n[Dos]\nX=1\nY=2\n"},
        {"replace the last line", "Dos", "x", "9",
         "; cabecera\n[Uno]\n  Clave = vieja \nOtra=2\n; comentario de Uno\n\n[Vac\xED" "a]\n[Dos]\nX=9"},
        {"new section at the end", "Tres", "Z", "'quoted'",
         "; cabecera\n[Uno]\n  Clave = vieja \nOtra=2\n; comentario de Uno\n\n[Vac\xED" "a]\n[Dos]\nX=1\n[Tres]\nZ='quoted'\n"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const fs::path file = path("edit.ini");
        std::string original;
        // Stored in Windows-1252: the "í" of "Vacía" is 0xED.
        original = kOriginal;
        original.replace(original.find("í"), std::string("í").size(), "\xED");
        writeFile(file, original);
        std::string error;
        ASSERT_TRUE(write(file, r.section, r.key, r.value, NewFile::Normal, &error)) << error;
        EXPECT_EQ(readFile(file), r.expected);
        EXPECT_EQ(fileCount(), 1u);
    }
}

// The rewrites of a file, counted through the writer's own seam.
struct RewritesCounted {
    RewritesCounted()
    {
        count = 0;
        onSaveForTesting = [](const fs::path&) { ++count; };
    }
    ~RewritesCounted() { onSaveForTesting = nullptr; }
    static inline int count = 0;
};

TEST_F(IniFile, AValueWrittenOnlyWhenItChangesAndAStepsValuesInOneRewrite)
{
    const fs::path file = path("k.ini");
    writeFile(file, "[Lista]\r\nSorted=N\r\nAncho = 10\r\n");
    struct Caso {
        const char* name;
        std::vector<Entry> entries;
        int rewrites;
        const char* after;
    } cases[] = {
        {"every value already there", {{"Lista", "Sorted", "N"}, {"lista", "SORTED", "N"}}, 0,
         "[Lista]\r\nSorted=N\r\nAncho = 10\r\n"},
        {"one value changed of three, a new key and a new section",
         {{"Lista", "Sorted", "N"}, {"Lista", "Ancho", "12"}, {"Lista", "Columnas", "2"}, {"Columna1", "Ancho", "7"},
          {"Columna1", "Ancho", "8"}},
         1, "[Lista]\r\nSorted=N\r\nAncho=12\r\nColumnas=2\r\n[Columna1]\r\nAncho=8\r\n"},
        {"the same again", {{"Lista", "Ancho", "12"}, {"Columna1", "Ancho", "8"}}, 0,
         "[Lista]\r\nSorted=N\r\nAncho=12\r\nColumnas=2\r\n[Columna1]\r\nAncho=8\r\n"},
        {"one entry the file cannot hold refuses them all", {{"Lista", "Sorted", "S"}, {"Lista", "Ancho", "\xe2\x82\xac\xe2\x9c\x93"}}, 0,
         "[Lista]\r\nSorted=N\r\nAncho=12\r\nColumnas=2\r\n[Columna1]\r\nAncho=8\r\n"},
    };
    for (const Caso& c : cases) {
        SCOPED_TRACE(c.name);
        RewritesCounted counted;
        writeEntries(file, c.entries);
        EXPECT_EQ(RewritesCounted::count, c.rewrites);
        EXPECT_EQ(readFile(file), c.after);
    }
    // One key at a time the same: a value the file holds is not rewritten,
    // the file stays the very same file.
    {
        RewritesCounted counted;
        struct stat before {};
        ASSERT_EQ(::stat(file.c_str(), &before), 0);
        ASSERT_TRUE(write(file, "Lista", "Sorted", "N"));
        EXPECT_EQ(RewritesCounted::count, 0);
        struct stat after {};
        ASSERT_EQ(::stat(file.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        ASSERT_TRUE(write(file, "Lista", "Sorted", "S"));
        EXPECT_EQ(RewritesCounted::count, 1);
    }
    EXPECT_EQ(fileCount(), 1u);
}

TEST_F(IniFile, Removals)
{
    const std::string original = "[A]\r\nk=1\r\nK=2\r\nm=3\r\n[b]\r\nk=4\r\n[a]\r\nk=5\r\nn=6\r\n";
    const struct { const char* name; bool section; const char* sec; const char* key; std::string expected; } rows[] = {
        {"a key, in every same-named section", false, "A", "K", "[A]\r\nm=3\r\n[b]\r\nk=4\r\n[a]\r\nn=6\r\n"},
        {"a missing key", false, "A", "zz", original},
        {"a key of a missing section", false, "c", "k", original},
        {"a section, every occurrence", true, "a", "", "[b]\r\nk=4\r\n"},
        {"a missing section", true, "c", "", original},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const fs::path file = path("remove.ini");
        writeFile(file, original);
        std::string error;
        EXPECT_TRUE(r.section ? removeSection(file, r.sec, &error) : removeKey(file, r.sec, r.key, &error)) << error;
        EXPECT_EQ(readFile(file), r.expected);
    }
    const fs::path file = path("remove.ini");
    writeFile(file, original);
    ASSERT_TRUE(removeKey(file, "a", "m"));
    EXPECT_EQ(readString(file, "A", "M", "gone"), "gone");

    // Nothing to remove from a file that is not there, and no file is made.
    EXPECT_TRUE(removeKey(path("none.ini"), "A", "k"));
    EXPECT_TRUE(removeSection(path("none.ini"), "A"));
    EXPECT_FALSE(fs::exists(path("none.ini")));
}

TEST_F(IniFile, Listings)
{
    const fs::path file = path("KOVEL09.INI");
    writeFile(file, kSettings);
    std::vector<std::string> names;
    ASSERT_TRUE(sectionNames(file, names));
    EXPECT_EQ(names, (std::vector<std::string>{"Opciones", "Sección"}));

    ASSERT_TRUE(keyNames(file, "sección", names));
    EXPECT_EQ(names, (std::vector<std::string>{"AÑO", "Nombre"}));

    std::vector<std::pair<std::string, std::string>> entries;
    ASSERT_TRUE(readSection(file, "OPCIONES", entries));
    using P = std::pair<std::string, std::string>;
    EXPECT_EQ(entries, (std::vector<P>{{"Idioma", "C"}, {"Vacio", ""}, {"Citado", "  con espacios  "},
                                       {"Simple", "x"}, {"Medio", "\"a"},
                                       {"Comentario", "valor ; no es comentario"}}));

    ASSERT_TRUE(readSection(file, "Falta", entries));
    EXPECT_TRUE(entries.empty());
    ASSERT_TRUE(sectionNames(path("none.ini"), names));
    EXPECT_TRUE(names.empty());
    EXPECT_FALSE(sectionNames(m_dir, names));   // a folder cannot be read as a file
}

TEST_F(IniFile, WriteIntoAMissingFolderFails)
{
    const fs::path file = path("no-folder/a.ini");
    std::string error;
    EXPECT_FALSE(write(file, "A", "B", "1", NewFile::Normal, &error));
    EXPECT_NE(error.find("does not exist"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(path("no-folder")));
}

TEST_F(IniFile, RefusedWritesLeaveTheFileAsItWas)
{
    const struct { const char* name; const char* section; const char* key; const char* value; } rows[] = {
        {"a character outside Windows-1252", "A", "B", "Ж"},
        {"a line break in the value", "A", "B", "1\r\n[Inyectada]"},
        {"a line break in the key", "A", "B\nC", "1"},
        {"an empty key", "A", " ", "1"},
        {"an empty section", "", "B", "1"},
        {"\"=\" in the key", "A", "B=C", "1"},
        {"a key that reads as a comment", "A", ";B", "1"},
        {"\"]\" in the section", "A]B", "B", "1"},
    };
    const fs::path file = path("a.ini");
    const std::string original = "[A]\r\nB=viejo\r\n";
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        writeFile(file, original);
        std::string error;
        EXPECT_FALSE(write(file, r.section, r.key, r.value, NewFile::Normal, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(readFile(file), original);
    }
    EXPECT_EQ(fileCount(), 1u);
}

TEST_F(IniFile, ReadOnlyFileIsNotWritten)
{
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write any file";
    const fs::path file = path("ro.ini");
    writeFile(file, "[A]\r\nB=1\r\n");
    fs::permissions(file, fs::perms(0444));
    EXPECT_FALSE(write(file, "A", "B", "2"));
    EXPECT_EQ(readFile(file), "[A]\r\nB=1\r\n");
    EXPECT_EQ(fileCount(), 1u);
}

TEST_F(IniFile, WriteThroughASymbolicLinkKeepsTheLink)
{
    fs::create_directory(path("real"));
    const fs::path target = path("real/a.ini");
    writeFile(target, "[A]\r\nB=1\r\n");
    const fs::path link = path("link.ini");
    fs::create_symlink(target, link);
    std::string error;
    ASSERT_TRUE(write(link, "A", "B", "2", NewFile::Normal, &error)) << error;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readFile(target), "[A]\r\nB=2\r\n");
}

// Writers in several processes take turns: every write that reports
// success is in the file afterwards.
TEST_F(IniFile, ConcurrentWritersInSeveralProcessesLoseNothing)
{
    const fs::path file = path("ZEV.INI");
    constexpr int kKeys = 150;
    std::vector<pid_t> children;
    for (int writer = 0; writer < 2; ++writer) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int failures = 0;
            for (int k = 0; k < kKeys; ++k) {
                const std::string key = "W" + std::to_string(writer) + "K" + std::to_string(k);
                if (!write(file, "Compartido", key, std::to_string(k))) ++failures;
            }
            ::_exit(failures == 0 ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write failed";
    }
    std::vector<std::string> keys;
    ASSERT_TRUE(keyNames(file, "Compartido", keys));
    EXPECT_EQ(keys.size(), 2u * kKeys);
    EXPECT_EQ(readString(file, "Compartido", "W1K77", ""), "77");
    EXPECT_EQ(fileCount(), 1u);
}

// The writers' lock is held through a descriptor open for writing: Linux
// NFS makes an exclusive flock() a write lock, which one open for reading
// cannot take. The descriptors of this process are looked at while another
// thread writes.
TEST_F(IniFile, TheWritersLockIsHeldThroughAFileOpenForWriting)
{
    const fs::path file = path("KOVEL09.INI");
    const std::string lock = (m_dir / ".KOVEL09.INI.lock").string();
    std::atomic<bool> done{false};
    std::atomic<int> failures{0};
    std::thread writer([&] {
        for (int k = 0; !done && k < 20000; ++k)
            if (!write(file, "S", "K", std::to_string(k))) ++failures;
        done = true;
    });
    int seen = -1;   // the access mode of the lock's descriptor, once seen
    while (!done && seen < 0) {
        std::error_code ec;
        for (fs::directory_iterator it("/proc/self/fd", ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code e2;
            if (fs::read_symlink(it->path(), e2).string() != lock) continue;
            const std::string info = readFile("/proc/self/fdinfo/" + it->path().filename().string());
            const std::size_t at = info.find("flags:");
            if (at == std::string::npos) continue;
            seen = static_cast<int>(std::stol(info.substr(at + 6), nullptr, 8) & O_ACCMODE);
            break;
        }
    }
    done = true;
    writer.join();
    EXPECT_EQ(failures, 0);
    ASSERT_GE(seen, 0) << "the lock file was never seen open";
    EXPECT_EQ(seen, O_RDWR);
}

// A lock file of another user's in a shared folder: one that can be read
// but not written is taken for reading where the file system locks through
// that (a local one), so the write is done; one that cannot even be read
// refuses the write, naming it, and leaves the file as it was.
TEST_F(IniFile, AnotherUsersLockFileIsUsedWhereItCanBeReadAndOtherwiseRefused)
{
    if (!testing::canSwitchAccounts()) GTEST_SKIP() << "switching to other accounts needs the superuser";
    const struct {
        const char* name;
        mode_t lockMode;
        bool written;
    } cases[] = {
        {"read by all", 0644, true},
        {"its owner's alone", 0600, false},
    };
    ::chmod(m_dir.c_str(), 0711);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = m_dir / (std::string("shared-") + std::to_string(c.lockMode));
        fs::create_directory(folder);
        const fs::path file = folder / "ZEV.INI";
        const fs::path lock = folder / ".ZEV.INI.lock";
        writeFile(file, "[A]\r\nB=1\r\n");
        writeFile(lock, "");
        ::chmod(lock.c_str(), c.lockMode);   // the superuser's
        ASSERT_EQ(::chown(folder.c_str(), testing::kFirstAccount.uid, testing::kFirstAccount.gid), 0);
        ASSERT_EQ(::chown(file.c_str(), testing::kFirstAccount.uid, testing::kFirstAccount.gid), 0);
        const fs::path said = m_dir / "said.txt";
        writeFile(said, "");
        ::chmod(said.c_str(), 0666);
        const bool written = testing::runAsAccount(testing::kFirstAccount, [&] {
            std::string error;
            const bool ok = write(file, "A", "B", "2", NewFile::Normal, &error);
            writeFile(said, error);
            return ok;
        });
        EXPECT_EQ(written, c.written) << readFile(said);
        EXPECT_EQ(readFile(file), c.written ? "[A]\r\nB=2\r\n" : "[A]\r\nB=1\r\n");
        if (!c.written) EXPECT_NE(readFile(said).find("Cannot lock \"" + lock.string() + "\": Permission denied"),
                                  std::string::npos) << readFile(said);
        // Nothing of the writer's is left beside the file.
        EXPECT_EQ(testing::folderContents(folder.string()).size(), 2u);
    }
}

} // namespace
} // namespace kovel::ini
