// Files and folders: wildcard listing as Dir$ lists, the file
// operations and their failure texts, private files, reserved temporary
// names and atomic writes.
#include "platform/files.h"
#include "platform/unique_temp_file.h"

#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <regex>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace kovel {
namespace {

using testing::readFile;
using testing::fileMode;
using testing::ScratchFolder;
using Names = std::vector<std::string>;

// One row of the pattern table. The name comes before the pattern, the same order in which
// matchesPattern takes them.
struct PatternCase {
    const char* name;
    const char* pattern;
    bool matches;
};

TEST(Files, MatchesPatternAsWindowsMatchesFileNames)
{
    const PatternCase cases[] = {
        {"kovelr09.mdb", "*.MDB", true},
        {"KOVELR09.MDB", "kovelr??.mdb", true},
        {"kovelr9.mdb", "kovelr??.mdb", false},
        {"DEDIVE09.MDB", "*.*", true},
        {"LEEME", "*.*", true},             // no extension still matches "*.*"
        {"LEEME", "LEEME.*", true},
        {"LEEME", "*", true},
        {"a.b.c", "*.c", true},
        {"a.b.c", "*.b", false},
        {"ZEV1A2F.TMP", "ZEV*.TMP", true},
        {"ZEV1A2F.TMPX", "ZEV*.TMP", false},
        {"WZSE01.TMP", "WZSE*.TMP", true},
        {"Declaración.TXT", "DECLARACIÓN.txt", true},   // accented letters fold too
        {"Año", "AÑO", true},
        {"Ano", "Año", false},
        {"ñ.txt", "?.txt", true},                        // "?" is one character, not one byte
        {"abc", "a*b*c", true},
        {"abxbxc", "a*b*c", true},
        {"abxbx", "a*b*c", false},
        {"", "*", true},
        {"x", "", false},
    };
    // EXPECT, not ASSERT, lets the remaining rows run after one fails; the message carries name
    // and pattern because the table rows have no title.
    for (const auto& c : cases)
        EXPECT_EQ(files::matchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

// GoogleTest builds a new fixture object for each TEST_F, so every listing test starts from its
// own freshly filled folder and may change it, even its permissions, without touching the others.
class ListFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.write("kovelr09.mdb", "r");
        dir.write("DEDIVE09.MDB", "w");
        dir.write("notas.txt", "n");
        dir.write("sin_extension", "s");
        // Counts as hidden by its leading dot alone; it matches "*.mdb", so only the attributes
        // decide whether it is listed.
        dir.write(".oculto.mdb", "h");
        // A folder whose name matches the same pattern as the databases: the pattern cannot keep
        // it out, only the absence of AttrDirectory can.
        std::filesystem::create_directory(dir / "Copias.mdb");
        // Both hidden and a folder. It appears in the row that asks for both attributes together.
        std::filesystem::create_directory(dir / ".config");
        // A link to a plain file is expected in the listings as a plain file, under the link's own
        // name.
        std::filesystem::create_symlink(dir / "notas.txt", dir / "enlace.txt");
        // A link that leads nowhere. No expected list holds it, not even those for "*.TXT" and for
        // "*" with hidden files and folders.
        std::filesystem::create_symlink(dir / "no-existe", dir / "roto.txt");
    }
    ScratchFolder dir;
};

struct ListCase {
    const char* pattern;
    int attributes;
    // Compared as a whole vector, so the order and the number of names count as well as the names
    // themselves.
    Names expected;
};

TEST_F(ListFolder, FiltersByPatternAndAttributesAndSortsByName)
{
    // The attributes add kinds of entry to the plain files; they do not select only that kind. For
    // "*.mdb", AttrHidden yields the two databases plus ".oculto.mdb", and AttrDirectory yields
    // the same two plus "Copias.mdb".
    const ListCase cases[] = {
        {"*.MDB", files::AttrNormal, {"DEDIVE09.MDB", "kovelr09.mdb"}},
        {"*.mdb", files::AttrHidden, {".oculto.mdb", "DEDIVE09.MDB", "kovelr09.mdb"}},
        {"*.mdb", files::AttrDirectory, {"Copias.mdb", "DEDIVE09.MDB", "kovelr09.mdb"}},
        {"*.*", files::AttrNormal, {"DEDIVE09.MDB", "enlace.txt", "kovelr09.mdb", "notas.txt", "sin_extension"}},
        {"*", files::AttrDirectory | files::AttrHidden,
         {".config", ".oculto.mdb", "Copias.mdb", "DEDIVE09.MDB", "enlace.txt", "kovelr09.mdb", "notas.txt",
          "sin_extension"}},
        {"*.TXT", 32, {"enlace.txt", "notas.txt"}},   // archive: plain files
        {"*.doc", files::AttrNormal, {}},
    };
    for (const auto& c : cases) {
        std::string error;
        auto names = files::listFolder(dir.path(), c.pattern, c.attributes, &error);
        // ASSERT, because the next check dereferences the optional. A pattern that matches
        // nothing, such as "*.doc" here, still gives a value: an empty list.
        ASSERT_TRUE(names.has_value()) << error;
        EXPECT_EQ(*names, c.expected) << c.pattern << " / " << c.attributes;
    }
}

TEST_F(ListFolder, AMissingFolderListsNothingWithoutFailing)
{
    // An empty list and no value are different answers: the first means nothing to list, the
    // second a failure. A missing folder must give the first.
    auto names = files::listFolder(dir / "no-existe", "*.*");
    ASSERT_TRUE(names.has_value());
    EXPECT_TRUE(names->empty());
}

TEST_F(ListFolder, AFolderThatCannotBeReadIsAFailure)
{
    // Permission bits do not stop root, so with mode 0 the listing would succeed and the
    // expectations below would not hold.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every folder";
    ::chmod(dir.path().c_str(), 0);
    std::string error;
    // The result is only stored here and checked after the mode is restored. With mode 0 left in
    // place, an ordinary account could neither list the folder nor delete what it holds.
    auto names = files::listFolder(dir.path(), "*", files::AttrNormal, &error);
    ::chmod(dir.path().c_str(), 0700);
    EXPECT_FALSE(names.has_value());
    EXPECT_EQ(error, "Permission denied");
}

// A folder that cannot be flushed is a failure with its reason, and errno
// stays the system's answer for a caller that words the failure itself.
TEST(Files, AFolderFlushThatFailsSaysWhyAndLeavesErrno)
{
    ScratchFolder dir;
    std::string error;
    EXPECT_TRUE(files::syncFolder(dir.path(), &error)) << error;

    // std::function lets one loop drive both overloads of syncFolder, the one that takes a path
    // and the one that takes a descriptor with the path. The lambdas hold dir by reference, which
    // is declared before the table and outlives it.
    const struct {
        const char* caso;
        std::function<bool(std::string*)> flush;
        // The first two cases share ENOENT yet differ in words: "gone" is missing from a folder
        // that exists, "gone/deeper" lacks its parent too. The error number alone therefore cannot
        // choose the text.
        int errnum;
        // Null where the wording is left open; the loop then asks only that some text be given.
        const char* reason;
    } casos[] = {
        {"a missing folder", [&](std::string* e) { return files::syncFolder(dir / "gone", e); }, ENOENT,
         "File not found"},
        {"a folder in a missing folder",
         [&](std::string* e) { return files::syncFolder(dir / "gone/deeper", e); }, ENOENT, "Path not found"},
        {"no descriptor", [&](std::string* e) { return files::syncFolder(-1, dir.path(), e); }, EBADF, nullptr},
    };
    for (const auto& c : casos) {
        error.clear();
        // Cleared along with the text, so that what is found afterwards comes from this call and
        // not from the previous case.
        errno = 0;
        EXPECT_FALSE(c.flush(&error)) << c.caso;
        EXPECT_EQ(errno, c.errnum) << c.caso;
        EXPECT_FALSE(error.empty()) << c.caso;
        if (c.reason) EXPECT_EQ(error, c.reason) << c.caso;
    }
}

TEST(Files, LengthExistsAndIsFolder)
{
    ScratchFolder dir;
    std::string f = dir.write("datos.bin", std::string(12345, 'x'));
    // fileLength returns an optional, and an optional without a value equals no number. A failure
    // therefore cannot pass for the length 0 expected of the empty file below.
    EXPECT_EQ(files::fileLength(f), 12345);
    EXPECT_EQ(files::fileLength(dir.write("vacio", "")), 0);
    std::string error;
    EXPECT_FALSE(files::fileLength(dir / "falta", &error).has_value());
    EXPECT_EQ(error, "File not found");
    // Here the folder "no" is missing, not just the file, and the text changes accordingly. The
    // same error string is reused, so each failure has to replace the earlier text.
    EXPECT_FALSE(files::fileLength(dir / "no/falta", &error).has_value());
    EXPECT_EQ(error, "Path not found");
    EXPECT_FALSE(files::fileLength(dir.path(), &error).has_value());

    EXPECT_TRUE(files::exists(f));
    EXPECT_TRUE(files::exists(dir.path()));
    EXPECT_FALSE(files::exists(dir / "falta"));
    EXPECT_FALSE(files::exists(""));
    EXPECT_TRUE(files::isFolder(dir.path()));
    EXPECT_FALSE(files::isFolder(f));
    EXPECT_FALSE(files::isFolder(dir / "falta"));
}

TEST(Files, CopyReplacesATargetOnlyWhenAskedAndKeepsPermissions)
{
    ScratchFolder dir;
    std::string from = dir.write("origen", "nuevo");
    ::chmod(from.c_str(), 0600);
    std::string to = dir.write("destino", "viejo");
    std::string error;
    EXPECT_FALSE(files::copyFile(from, to, false, &error));
    EXPECT_EQ(error, "File already exists");
    // A refused copy must leave the target's bytes as they were, which a copy that truncated first
    // and checked later would not do.
    EXPECT_EQ(readFile(to), "viejo");
    EXPECT_TRUE(files::copyFile(from, to, true, &error)) << error;
    EXPECT_EQ(readFile(to), "nuevo");

    std::string fresh = dir / "copia";
    EXPECT_TRUE(files::copyFile(from, fresh, false, &error)) << error;
    EXPECT_EQ(readFile(fresh), "nuevo");
    // The source was set to 0600 above; a copy that ignored its mode and created the file with the
    // common 0644 would fail here.
    EXPECT_EQ(fileMode(fresh), 0600u);

    // The two failures that follow tell the ends apart: a missing source is "File not found", a
    // missing folder for the target is "Path not found".
    EXPECT_FALSE(files::copyFile(dir / "falta", dir / "x", true, &error));
    EXPECT_EQ(error, "File not found");
    EXPECT_FALSE(files::copyFile(from, dir / "no/x", true, &error));
    EXPECT_EQ(error, "Path not found");
    EXPECT_FALSE(files::copyFile(dir.path(), dir / "x", true, &error));
}

TEST(Files, RemoveFile)
{
    ScratchFolder dir;
    std::string f = dir.write("borrar", "x");
    std::string error;
    EXPECT_TRUE(files::removeFile(f, &error)) << error;
    EXPECT_FALSE(files::exists(f));
    EXPECT_FALSE(files::removeFile(f, &error));
    EXPECT_EQ(error, "File not found");
    std::filesystem::create_directory(dir / "carpeta");
    // The folder is empty, so the refusal comes from its being a folder and not from anything
    // inside it.
    EXPECT_FALSE(files::removeFile(dir / "carpeta", &error));
    EXPECT_TRUE(files::isFolder(dir / "carpeta"));
}

TEST(Files, RenameNeverReplacesAnExistingTarget)
{
    ScratchFolder dir;
    std::string a = dir.write("a", "A");
    std::string b = dir.write("b", "B");
    std::string error;
    // POSIX rename replaces an existing target without a word, so the refusal has to come from
    // files::rename itself. Both contents are read back to show that neither file moved.
    EXPECT_FALSE(files::rename(a, b, &error));
    EXPECT_EQ(error, "File already exists");
    EXPECT_EQ(readFile(a), "A");
    EXPECT_EQ(readFile(b), "B");
    EXPECT_TRUE(files::rename(a, dir / "c", &error)) << error;
    EXPECT_FALSE(files::exists(a));
    EXPECT_EQ(readFile(dir / "c"), "A");
    EXPECT_FALSE(files::rename(dir / "falta", dir / "d", &error));
    EXPECT_EQ(error, "File not found");
}

TEST(Files, CreateFolder)
{
    ScratchFolder dir;
    std::string error;
    EXPECT_TRUE(files::createFolder(dir / "uno", false, &error)) << error;
    EXPECT_TRUE(files::isFolder(dir / "uno"));
    EXPECT_FALSE(files::createFolder(dir / "uno", false, &error));   // already there
    EXPECT_TRUE(files::createFolder(dir / "uno", true, &error));     // fine with parents
    EXPECT_FALSE(files::createFolder(dir / "dos/tres", false, &error));
    EXPECT_EQ(error, "Path not found");
    EXPECT_TRUE(files::createFolder(dir / "dos/tres/cuatro", true, &error)) << error;
    EXPECT_TRUE(files::isFolder(dir / "dos/tres/cuatro"));
    std::string f = dir.write("fichero", "x");
    // Asking for parents excuses a folder that is already there, not a plain file that occupies
    // the name.
    EXPECT_FALSE(files::createFolder(f, true, &error));
}

TEST(Files, RemoveFolderEmptyOrRecursiveWithoutFollowingLinks)
{
    ScratchFolder dir;
    // Stands outside the tree to be deleted and is reached from it through a link; its file shows
    // whether the recursive removal went through that link.
    ScratchFolder outside;
    std::string kept = outside.write("conservar", "x");
    std::filesystem::create_directories(dir / "lleno/sub");
    dir.write("lleno/sub/f", "x");
    std::filesystem::create_directory_symlink(outside.path(), dir / "lleno/enlace");
    std::string error;
    EXPECT_FALSE(files::removeFolder(dir / "lleno", false, &error));
    EXPECT_TRUE(files::isFolder(dir / "lleno"));
    EXPECT_TRUE(files::removeFolder(dir / "lleno", true, &error)) << error;
    EXPECT_FALSE(files::exists(dir / "lleno"));
    EXPECT_EQ(readFile(kept), "x");

    std::filesystem::create_directory(dir / "vacia");
    EXPECT_TRUE(files::removeFolder(dir / "vacia", false, &error)) << error;
    EXPECT_FALSE(files::removeFolder(dir / "vacia", false, &error));
    EXPECT_EQ(error, "Path not found");
    // Recursive removal of a missing folder is a failure too, unlike std::filesystem::remove_all,
    // which reports zero entries removed and no error.
    EXPECT_FALSE(files::removeFolder(dir / "vacia", true, &error));
    EXPECT_EQ(error, "Path not found");
}

TEST(Files, CurrentFolder)
{
    EXPECT_EQ(files::currentFolder(), std::filesystem::current_path().string());
}

TEST(Files, CreatePrivateFileIsEmptyAndOwnerOnly)
{
    ScratchFolder dir;
    std::string error;
    std::string fresh = dir / "nuevo";
    EXPECT_TRUE(files::createPrivateFile(fresh, &error)) << error;
    EXPECT_EQ(fileMode(fresh), 0600u);
    EXPECT_EQ(files::fileLength(fresh), 0);

    std::string old = dir.write("viejo", "datos del contribuyente");
    ::chmod(old.c_str(), 0644);
    // An existing file is taken over: its content is emptied and its mode tightened from 0644 to
    // 0600.
    EXPECT_TRUE(files::createPrivateFile(old, &error)) << error;
    EXPECT_EQ(fileMode(old), 0600u);
    EXPECT_EQ(files::fileLength(old), 0);

    std::string target = dir.write("objetivo", "intacto");
    std::filesystem::create_symlink(target, dir / "enlace");
    // Following the link would empty the file it names, so the call must refuse and the target
    // keep its text.
    EXPECT_FALSE(files::createPrivateFile(dir / "enlace", &error));
    EXPECT_EQ(readFile(target), "intacto");
}

TEST(Files, UniqueTempNameReservesADifferentPrivateFileEachTime)
{
    ScratchFolder dir;
    std::set<std::string> seen;
    // The folder's path goes into a regular expression, so its special characters are escaped
    // first: "$&" is the matched character, and the backslash goes before it. A path such as
    // "/tmp/a.b" becomes "/tmp/a\.b", whose dot no longer matches any character.
    const std::regex form(std::regex_replace(dir.path(), std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
                          R"(/ZEV[0-9A-F]{4}\.TMP)");
    for (int i = 0; i < 3; ++i) {
        std::string error;
        auto name = files::uniqueTempName(dir.path(), "ZEV", ".TMP", &error);
        ASSERT_TRUE(name.has_value()) << error;
        EXPECT_TRUE(std::regex_match(*name, form)) << *name;
        EXPECT_TRUE(files::exists(*name));
        EXPECT_EQ(files::fileLength(*name), 0);
        EXPECT_EQ(fileMode(*name), 0600u);
        // The files of earlier rounds are still in the folder; insert reports false for a repeated
        // name.
        EXPECT_TRUE(seen.insert(*name).second) << *name;
    }
    // An extension given without its dot gets one: "dat" ends the name as ".dat". An empty
    // extension, below, adds no dot at all, since regex_match must cover the whole name.
    auto noDot = files::uniqueTempName(dir.path() + "/", "x", "dat");
    ASSERT_TRUE(noDot.has_value());
    EXPECT_TRUE(std::regex_match(*noDot, std::regex(".*/x[0-9A-F]{4}\\.dat"))) << *noDot;
    auto bare = files::uniqueTempName(dir.path(), "y", "");
    ASSERT_TRUE(bare.has_value());
    EXPECT_TRUE(std::regex_match(*bare, std::regex(".*/y[0-9A-F]{4}"))) << *bare;

    std::string error;
    EXPECT_FALSE(files::uniqueTempName(dir / "no-existe", "ZEV", ".TMP", &error).has_value());
    EXPECT_EQ(error, "Path not found");
}

TEST(Files, CreateUniqueTempFileHandsTheReservedFileOverOpenForWriting)
{
    ScratchFolder dir;
    int fd = -1;
    std::string error;
    auto name = files::createUniqueTempFile(dir.path(), "PDF", ".TMP", fd, &error);
    ASSERT_TRUE(name.has_value()) << error;
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(std::regex_match(*name, std::regex(".*/PDF[0-9A-F]{4}\\.TMP"))) << *name;
    EXPECT_EQ(fileMode(*name), 0600u);
    EXPECT_EQ(files::fileLength(*name), 0);
    // The descriptor writes the reserved file itself.
    ASSERT_EQ(::write(fd, "abc", 3), 3);
    ASSERT_EQ(::close(fd), 0);
    EXPECT_EQ(readFile(*name), "abc");
    // A second one never gets the same name.
    int fd2 = -1;
    auto other = files::createUniqueTempFile(dir.path(), "PDF", ".TMP", fd2);
    ASSERT_TRUE(other.has_value());
    EXPECT_NE(*other, *name);
    ::close(fd2);

    // Starts at a value that is neither -1 nor set by the call, so the check below proves that a
    // failure writes -1 and leaves the caller no number it might close by mistake.
    int fd3 = 7;
    EXPECT_FALSE(files::createUniqueTempFile(dir / "no-existe", "ZEV", ".TMP", fd3, &error).has_value());
    EXPECT_EQ(fd3, -1);
    EXPECT_EQ(error, "Path not found");
}

TEST(Files, WriteFileAtomicallyReplacesTheContentAndLeavesNothingBehind)
{
    ScratchFolder dir;
    std::string f = dir.write("ZEV.INI", "[viejo]\n");
    ::chmod(f.c_str(), 0644);
    std::string error;
    // The length is given because the text holds a null byte: 9 bytes for the first line, 3 for
    // "A=1", then the null, "B" and the line end make 16. Built from the literal alone, the string
    // would stop after 12.
    std::string bytes("[nuevo]\r\nA=1\0B\r\n", 16);
    EXPECT_TRUE(files::writeFileAtomically(f, bytes, 0600, &error)) << error;
    EXPECT_EQ(readFile(f), bytes);
    // The mode is the one passed in, not the 0644 of the file that was replaced.
    EXPECT_EQ(fileMode(f), 0600u);
    // AttrHidden is asked for so that a leftover temporary file with a leading dot would show up
    // too.
    EXPECT_EQ(*files::listFolder(dir.path(), "*", files::AttrHidden), Names{"ZEV.INI"});

    EXPECT_TRUE(files::writeFileAtomically(dir / "otro", "x", 0644, &error)) << error;
    EXPECT_EQ(fileMode(dir / "otro"), 0644u);
}

// A write through a symbolic link replaces the file the link names and
// leaves the link, as the INI writer does.
TEST(Files, AnAtomicWriteThroughASymbolicLinkWritesItsFile)
{
    ScratchFolder dir;
    std::filesystem::create_directory(dir / "real");
    dir.write("real/datos.txt", "viejo");
    std::filesystem::create_symlink(dir / "real/datos.txt", dir / "enlace.txt");
    std::filesystem::create_symlink("enlace.txt", dir / "enlace2.txt");   // a link to a link, relative
    std::string error;
    // Two links have to be resolved, and the relative "enlace2.txt" is read from the folder that
    // holds it, not from the current folder. Replacing either link instead of the final file would
    // fail the is_symlink checks.
    ASSERT_TRUE(files::writeFileAtomically(dir / "enlace2.txt", "nuevo", 0600, &error)) << error;
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "enlace.txt"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "enlace2.txt"));
    EXPECT_EQ(readFile(dir / "real/datos.txt"), "nuevo");
    EXPECT_EQ(*files::listFolder(dir / "real", "*", files::AttrHidden), Names{"datos.txt"});

    // A link to a file not made yet makes that file.
    std::filesystem::create_symlink(dir / "real/nuevo.txt", dir / "pendiente.txt");
    ASSERT_TRUE(files::writeFileAtomically(dir / "pendiente.txt", "x", 0600, &error)) << error;
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "pendiente.txt"));
    EXPECT_EQ(readFile(dir / "real/nuevo.txt"), "x");
}

TEST(Files, AFailedAtomicWriteLeavesTheOldStateAndNoTemporaryFile)
{
    ScratchFolder dir;
    std::filesystem::create_directory(dir / "ocupado");
    // With a file inside, the folder cannot give way to the new file, so the write fails at a name
    // that is taken.
    dir.write("ocupado/dentro", "x");
    std::string error;
    EXPECT_FALSE(files::writeFileAtomically(dir / "ocupado", "datos", 0600, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(files::isFolder(dir / "ocupado"));
    // Hidden files and folders are both listed, so the folder itself must be the sole entry and
    // any temporary file would break the comparison.
    EXPECT_EQ(*files::listFolder(dir.path(), "*", files::AttrHidden | files::AttrDirectory), Names{"ocupado"});

    EXPECT_FALSE(files::writeFileAtomically(dir / "no/existe", "datos", 0600, &error));
    EXPECT_EQ(error, "Path not found");
}

} // namespace
} // namespace kovel
