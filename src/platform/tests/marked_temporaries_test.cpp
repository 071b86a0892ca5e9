// The program's temporaries carry its mark and the sweeps remove only
// marked names: a user's files beside the program's (whole copies, another
// program's temporaries, names of the old temporaries' shape) are kept byte
// for byte through every path that sweeps; the program's own dead
// temporaries go. Another machine's temporary is never judged by its lock
// alone. Every name the system takes can be written through its temporary.
// A name is never replaced without `replace`, on a file system that answers
// as NFS and CIFS do too (a library loaded into a child plays those answers
// with a file dropped in at each step).
#include "platform/files.h"
#include "platform/ini_file.h"

#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace t = kovel::testing;
namespace files = kovel::files;

// Names a user or another program gives files beside the program's: none
// is the program's.
const std::vector<std::string>& userNames()
{
    static const std::vector<std::string> names = {
        "DEDIVE09.MDB.backup", "DEDIVE09.MDB.BACKUP", "DEDIVE09.MDB.copia1", "DEDIVE09.MDB.2025ok",
        "DEDIVE09.MDB.201231", "ANTIGUO.mdb.viejo1", "KOVELN09.MDB.ENERO1", "CLIENTES.MDB.BACKUP",
        "Copia.MDB.NUEVO", "DEDIVE09.MDB.NUEVO", "COPIA.ZEV.NUEVO", ".DEDIVE09.MDB.x7Yz9Q", "informe.pdf.Ab12Cd",
        "Declaracion.pdf.backup", "modelo303.pdf.firmad", "modelo303.PDF.viejo1", "notas.TXT.backup",
        "Intercambio.QMX.backup", "datos.sqlite", "notas.backup", "captura.pcapng", "ZERBINET.ZIP.a1B2c3",
        "2010T03i12345678.303.XyZ123", "~DEDIVE09.Ab12Cd.TMP", ".KOVEL09.INI.1234.5.tmp",
        // Near the mark, but not it.
        "DEDIVE09.MDB.kovel-ab12-x7Yz9Q", ".DEDIVE09.MDB.kovel-ab12-x7Yz9", ".DEDIVE09.MDB.kovel-AB12-x7Yz9Q",
        ".DEDIVE09.MDB.kovel_ab12-x7Yz9Q", ".kovel-ab12-x7Yz9Q", ".DEDIVE09.MDB.kovel-ab12-x7Yz9Q.backup"};
    return names;
}

std::string contentOf(const std::string& name)
{
    return "the user's own " + name + " \x01\xff";
}

// A process that begins a NewFile for each of `finals` in `folder`, writes
// a part, and is killed there: its temporaries are dead, as a cut leaves
// them.
void killedWriter(const std::string& folder, const std::vector<std::string>& finals)
{
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        std::vector<std::unique_ptr<files::NewFile>> open;
        for (const std::string& f : finals) {
            open.push_back(std::make_unique<files::NewFile>());
            if (!open.back()->begin(folder + "/" + f, 0600)) ::_exit(1);
            (void)!::write(open.back()->fd(), "a part", 6);
        }
        (void)!::write(ready[1], "y", 1);
        for (;;) ::pause();
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
}

std::vector<std::string> markedIn(const std::string& folder)
{
    std::vector<std::string> r;
    for (const std::string& n : t::folderContents(folder))
        if (files::isNewFileTemporary(n)) r.push_back(n);
    return r;
}

struct Path {
    const char* what;
    std::function<bool(const std::string& folder)> run;
    const char* made;   // the file the path makes, or ""
};

std::vector<Path> sweepingPaths()
{
    return {
        {"a start's sweep", [](const std::string& f) { files::sweepNewFiles(f); return true; }, ""},
        {"a paper run's PDF",
         [](const std::string& f) {
             files::NewFile pdf;
             return pdf.begin(f + "/modelo303.pdf", 0644) && ::write(pdf.fd(), "%PDF", 4) == 4 && pdf.finish(false);
         },
         "modelo303.pdf"},
        {"a paper run's PDF in its held folder",
         [](const std::string& f) {
             const int held = ::open(f.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
             files::NewFile pdf;
             const bool ok = pdf.begin(f + "/informe.pdf", 0644, nullptr, held) && ::write(pdf.fd(), "%PDF", 4) == 4 &&
                             pdf.finish(false);
             ::close(held);
             return ok;
         },
         "informe.pdf"},
        {"an export",
         [](const std::string& f) { return files::writeFileAtomically(f + "/Intercambio.QMX", "QMX", 0644); },
         "Intercambio.QMX"},
        {"a file without an extension",
         [](const std::string& f) { return files::writeFileAtomically(f + "/datos", "d", 0644); }, "datos"},
        {"a copy of the database",
         [](const std::string& f) { return files::copyFile(f + "/DEDIVE09.MDB.backup", f + "/DEDIVE09.MDB", true); },
         "DEDIVE09.MDB"},
        {"an INI write",
         [](const std::string& f) { return kovel::ini::write(f + "/KOVEL09.INI", "KOVEL", "Idioma", "C"); },
         "KOVEL09.INI"},
    };
}

TEST(MarkedTemporaries, EveryUserFileIsKeptByteForByteAndOnlyTheProgramsDeadTemporariesGo)
{
    const std::vector<std::string> finals = {"DEDIVE09.MDB", "modelo303.pdf", "Intercambio.QMX", "KOVEL09.INI",
                                             "ZERBINET.ZIP", "datos"};
    for (const Path& p : sweepingPaths()) {
        SCOPED_TRACE(p.what);
        // A folder of its own: a process sweeps a folder once.
        t::ScratchFolder f;
        for (const std::string& n : userNames()) t::writeFile(f / n, contentOf(n));
        killedWriter(f.path(), finals);
        ASSERT_EQ(markedIn(f.path()).size(), finals.size());
        ASSERT_TRUE(p.run(f.path()));
        for (const std::string& n : userNames()) {
            ASSERT_TRUE(files::exists(f / n)) << n << " was removed";
            EXPECT_EQ(t::readFile(f / n), contentOf(n)) << n;
        }
        EXPECT_EQ(markedIn(f.path()), std::vector<std::string>{});
        std::set<std::string> expected(userNames().begin(), userNames().end());
        if (*p.made) expected.insert(p.made);
        if (std::string(p.made) == "KOVEL09.INI") expected.insert(".KOVEL09.INI.lock");
        const auto left = t::folderContents(f.path());
        EXPECT_EQ(std::set<std::string>(left.begin(), left.end()), expected);
    }
}

TEST(MarkedTemporaries, ATemporaryHasTheMarkAndTheMachineAndNoUserNameHasIt)
{
    ::setenv("KOVEL_MACHINE_ID", "puesto-1", 1);
    const std::string own = files::newFileTemporaryName("DEDIVE09.MDB");
    ::setenv("KOVEL_MACHINE_ID", "puesto-2", 1);
    const std::string other = files::newFileTemporaryName("DEDIVE09.MDB");
    ::unsetenv("KOVEL_MACHINE_ID");
    std::string final, tagOwn, tagOther;
    ASSERT_TRUE(files::isNewFileTemporary(own, &final, &tagOwn)) << own;
    EXPECT_EQ(final, "DEDIVE09.MDB");
    ASSERT_TRUE(files::isNewFileTemporary(other, nullptr, &tagOther)) << other;
    EXPECT_NE(tagOwn, tagOther);
    EXPECT_EQ(own.front(), '.');
    EXPECT_EQ(own.rfind(".DEDIVE09.MDB.kovel-" + tagOwn + "-", 0), 0u) << own;
    for (const std::string& n : userNames()) EXPECT_FALSE(files::isNewFileTemporary(n)) << n;
}

// A name of `bytes` bytes: `lead`, `unit` repeated, then ASCII to the
// length, then the extension.
std::string nameOf(std::size_t bytes, const std::string& unit, const std::string& extension, char lead = 'n')
{
    std::string n(1, lead);
    while (n.size() + unit.size() + extension.size() <= bytes) n += unit;
    while (n.size() + extension.size() < bytes) n += 'x';
    return n + extension;
}

TEST(MarkedTemporaries, EveryNameTheSystemTakesIsWrittenWholeThroughItsTemporary)
{
    const struct {
        std::size_t bytes;
        const char* unit;
        const char* extension;
        bool taken;
    } cases[] = {
        {236, "a", ".pdf", true},   {237, "a", ".pdf", true},   {249, "a", ".303", true},
        {250, "a", ".303", true},   {254, "a", ".ZIP", true},   {255, "a", ".pdf", true},
        {254, "ñ", ".pdf", true},   {255, "ñ", ".pdf", true},   {255, "€", ".PDF", true},
        {255, "a", "", true},       {255, "ñ", "", true},       {255, "a", ".a-very-long-extension-of-ninety-bytes-"
                                                                           "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", true},
        {256, "a", ".pdf", false},  {256, "ñ", ".pdf", false},
    };
    for (const auto& c : cases) {
        const std::string name = nameOf(c.bytes, c.unit, c.extension);
        SCOPED_TRACE(std::to_string(name.size()) + " bytes, " + c.unit);
        ASSERT_EQ(name.size(), c.bytes);
        const std::string temporary = files::newFileTemporaryName(name);
        EXPECT_LE(temporary.size(), files::kMaxNameBytes);
        std::string final;
        ASSERT_TRUE(files::isNewFileTemporary(temporary, &final));
        // Shortened on a character's boundary, the extension kept.
        EXPECT_TRUE(QString::fromUtf8(final.data(), static_cast<qsizetype>(final.size())).toUtf8().toStdString() ==
                    final);
        if (std::string(c.extension).size() < 64) EXPECT_TRUE(final.ends_with(c.extension)) << final;

        t::ScratchFolder f;
        t::writeFile(f / "origen", "whole");
        std::string why;
        files::NewFile out;
        const bool begun = out.begin(f / name, 0600, &why) && ::write(out.fd(), "whole", 5) == 5;
        EXPECT_EQ(begun && out.finish(false, &why), c.taken) << why;
        const std::string copy = nameOf(c.bytes, c.unit, c.extension, 'c');
        const std::string written = nameOf(c.bytes, c.unit, c.extension, 'w');
        EXPECT_EQ(files::copyFile(f / "origen", f / copy, false, &why), c.taken) << why;
        EXPECT_EQ(files::writeFileAtomically(f / written, "whole", 0600, &why), c.taken) << why;
        std::vector<std::string> expected{"origen"};
        if (c.taken) expected = {copy, name, "origen", written};
        std::sort(expected.begin(), expected.end());
        auto left = t::folderContents(f.path());
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, expected);
        if (c.taken)
            for (const std::string& n : left) EXPECT_EQ(t::readFile(f / n), "whole") << n;
    }
}

// Another workstation (KOVEL_MACHINE_ID in a child) writes a backup, a swap
// and a PDF while this one starts and runs in the same folder; the share
// shows none of its locks (the child lets go of them). Nothing of the first
// is removed, and every one of its writes ends whole. Its temporaries left
// untouched for a day are dead, and go.
TEST(MarkedTemporaries, AnotherMachinesTemporaryIsNeverJudgedByItsLockAlone)
{
    t::ScratchFolder f;
    t::writeFile(f / "DEDIVE09.MDB", "the database");
    const std::vector<std::string> finals = {"COPIA-PUESTO2.ZEV", "DEDIVE09.MDB", "modelo303.pdf"};
    int ready[2], go[2], done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::setenv("KOVEL_MACHINE_ID", "puesto-2", 1);
        std::vector<std::unique_ptr<files::NewFile>> open;
        for (const std::string& n : finals) {
            open.push_back(std::make_unique<files::NewFile>());
            if (!open.back()->begin(f / n, 0600)) ::_exit(1);
            (void)!::write(open.back()->fd(), "half ", 5);
            ::flock(open.back()->fd(), LOCK_UN);   // a lock the other machine does not see
        }
        char c = 'y';
        (void)!::write(ready[1], &c, 1);
        (void)!::read(go[0], &c, 1);
        bool whole = true;
        for (std::size_t i = 0; i < finals.size(); ++i) {
            whole = whole && ::write(open[i]->fd(), "and whole", 9) == 9;
            whole = whole && open[i]->finish(finals[i] == "DEDIVE09.MDB");
        }
        c = whole ? 'y' : 'n';
        (void)!::write(done[1], &c, 1);
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    const auto theirs = markedIn(f.path());
    ASSERT_EQ(theirs.size(), 3u);
    // This workstation starts and runs meanwhile: its sweep, a swap, a PDF,
    // an INI write, in the same folder.
    files::sweepNewFiles(f.path());
    EXPECT_TRUE(files::copyFile(f / "DEDIVE09.MDB", f / "KOVELN09.MDB", true));
    EXPECT_TRUE(files::writeFileAtomically(f / "informe.pdf", "%PDF"));
    EXPECT_TRUE(kovel::ini::write(f / "KOVEL09.INI", "KOVEL", "Idioma", "C"));
    files::sweepNewFiles(f.path());
    EXPECT_EQ(markedIn(f.path()), theirs);
    c = 'y';
    ASSERT_EQ(::write(go[1], &c, 1), 1);
    ASSERT_EQ(::read(done[0], &c, 1), 1);
    EXPECT_EQ(c, 'y') << "a write of the other workstation failed";
    ::waitpid(pid, nullptr, 0);
    for (const std::string& n : finals) EXPECT_EQ(t::readFile(f / n), "half and whole") << n;
    EXPECT_EQ(markedIn(f.path()), std::vector<std::string>{});
    for (int fd : {ready[0], ready[1], go[0], go[1], done[0], done[1]}) ::close(fd);

    // Left by the other machine and untouched: kept for a day, then dead.
    ::setenv("KOVEL_MACHINE_ID", "puesto-2", 1);
    const std::string fresh = files::newFileTemporaryName("A.ZEV");
    const std::string day = files::newFileTemporaryName("B.ZEV");
    const std::string older = files::newFileTemporaryName("C.ZEV");
    ::unsetenv("KOVEL_MACHINE_ID");
    const std::string ownDead = files::newFileTemporaryName("D.ZEV");
    for (const std::string& n : {fresh, day, older, ownDead}) t::writeFile(f / n, "cut");
    const auto age = [&](const std::string& n, long seconds) {
        const struct timespec times[2] = {{std::time(nullptr) - seconds, 0}, {std::time(nullptr) - seconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, (f / n).c_str(), times, 0), 0);
    };
    age(fresh, 23 * 3600);
    age(day, 24 * 3600 + 60);
    age(older, 30 * 24 * 3600);
    files::sweepNewFiles(f.path());
    EXPECT_TRUE(files::exists(f / fresh));
    EXPECT_FALSE(files::exists(f / day));
    EXPECT_FALSE(files::exists(f / older));
    EXPECT_FALSE(files::exists(f / ownDead));
}

// The child run under the library that plays a network file system (see
// seams/no_replace_seam.cpp): names `modelo303.pdf` of the folder
// KOVEL_SEAM_FOLDER without replacing, taking the next free name as a run
// does when one is taken. Skipped when run on its own.
TEST(NoReplaceSeamChild, NamesWithoutReplacing)
{
    const char* folder = std::getenv("KOVEL_SEAM_FOLDER");
    if (!folder) GTEST_SKIP() << "run by NeverReplace.* under the seam";
    files::NewFile pdf;
    std::string why;
    ASSERT_TRUE(pdf.begin(std::string(folder) + "/modelo303.pdf", 0644, &why)) << why;
    ASSERT_EQ(::write(pdf.fd(), "mine", 4), 4);
    bool named = false;
    for (int n = 1; n <= 5 && !named; ++n) {
        const std::string name = n == 1 ? "modelo303.pdf" : "modelo303 (" + std::to_string(n) + ").pdf";
        named = pdf.finishAs(std::string(folder) + "/" + name, false, &why);
        if (!named) ASSERT_EQ(errno, EEXIST) << why;
    }
    EXPECT_TRUE(named) << why;
}

#ifdef KOVEL_NO_REPLACE_SEAM
// Runs NoReplaceSeamChild in a child under the seam, for the folder
// `folder`, with the seam's settings `settings`: the child's wait status,
// or -1 where it could not be started.
int namedUnderTheSeam(const std::string& folder, const std::vector<std::pair<std::string, std::string>>& settings)
{
    const pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        ::setenv("LD_PRELOAD", KOVEL_NO_REPLACE_SEAM, 1);
        ::setenv("KOVEL_SEAM_FOLDER", folder.c_str(), 1);
        ::setenv("KOVEL_SEAM_NAME", "modelo303.pdf", 1);
        for (const auto& [name, value] : settings) ::setenv(name.c_str(), value.c_str(), 1);
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, 1);
        ::execl("/proc/self/exe", "platform_tests", "--gtest_filter=NoReplaceSeamChild.*", nullptr);
        ::_exit(127);
    }
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid ? status : -1;
}
#endif

TEST(NeverReplace, ANetworkFileSystemsAnswersNeverReplaceAFileDroppedInAtAnyStep)
{
#ifndef KOVEL_NO_REPLACE_SEAM
    GTEST_SKIP() << "built without the seam library";
#else
    const struct {
        const char* what;
        const char* noReplace;
        const char* link;
        const char* drop;
        bool drops;   // the step is taken, so a file is dropped in
    } cases[] = {
        {"EINVAL, links, nothing dropped", "EINVAL", "", "", false},
        {"EINVAL, links, dropped before the exclusive rename", "EINVAL", "", "rename2", true},
        {"EINVAL, links, dropped before the link", "EINVAL", "", "link", true},
        {"EINVAL, links, dropped before a plain rename", "EINVAL", "", "rename", false},
        {"EINVAL, EPERM for links, nothing dropped", "EINVAL", "EPERM", "", false},
        {"EINVAL, EPERM, dropped before the link", "EINVAL", "EPERM", "link", true},
        {"EINVAL, EPERM, dropped before the reservation", "EINVAL", "EPERM", "reserve", true},
        {"EINVAL, EPERM, dropped before the rename", "EINVAL", "EPERM", "rename", false},
        {"EINVAL, EPERM, dropped before every step", "EINVAL", "EPERM", "all", true},
        {"EINVAL, EEXIST after a link that worked", "EINVAL", "EEXIST_AFTER", "", false},
        {"EINVAL, EEXIST after a link, dropped before it", "EINVAL", "EEXIST_AFTER", "link", true},
        {"EINVAL, EEXIST after a link, dropped before a rename", "EINVAL", "EEXIST_AFTER", "rename", false},
        {"the exclusive rename there, dropped before it", "", "", "rename2", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        t::ScratchFolder f;
        t::ScratchFolder aside;
        const std::string log = aside / "drops";
        const int status = namedUnderTheSeam(f.path(), {{"KOVEL_SEAM_NOREPLACE", c.noReplace}, {"KOVEL_SEAM_LINK", c.link},
                                                         {"KOVEL_SEAM_DROP", c.drop}, {"KOVEL_SEAM_LOG", log}});
        ASSERT_GE(status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed";
        // A file dropped in stays what it was; the run's file takes the next
        // free name.
        const bool dropped = files::exists(log);
        EXPECT_EQ(dropped, c.drops);
        const std::string namedAs = dropped ? "modelo303 (2).pdf" : "modelo303.pdf";
        EXPECT_EQ(t::readFile(f / namedAs), "mine");
        if (dropped) EXPECT_EQ(t::readFile(f / "modelo303.pdf"), "dropped") << "replaced";
        std::vector<std::string> expected{namedAs};
        if (dropped) expected.push_back("modelo303.pdf");
        std::sort(expected.begin(), expected.end());
        auto left = t::folderContents(f.path());
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, expected) << "a temporary or a reservation left";
        struct stat st {};
        ASSERT_EQ(::stat((f / namedAs).c_str(), &st), 0);
        EXPECT_EQ(st.st_nlink, 1u);
    }
#endif
}

// A run killed between the reservation of the final name and the rename
// onto it, on a file system with neither the exclusive rename nor links:
// what the name holds is the program's (the temporary's marked name), and
// the next run's sweep takes it with the dead temporary, leaving the name
// free as it was; a user's files of like names and near contents stay.
TEST(NeverReplace, AKillBeforeTheRenameOntoAReservationLeavesNothingTheNextRunCannotTake)
{
#ifndef KOVEL_NO_REPLACE_SEAM
    GTEST_SKIP() << "built without the seam library";
#else
    t::ScratchFolder f;
    const int status = namedUnderTheSeam(
        f.path(), {{"KOVEL_SEAM_NOREPLACE", "EINVAL"}, {"KOVEL_SEAM_LINK", "EPERM"}, {"KOVEL_SEAM_KILL", "rename"}});
    ASSERT_GE(status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child was not killed at the rename";
    // Under the name: the temporary's marked name, never an empty file; the
    // whole file under that temporary.
    const std::string reserved = t::readFile(f / "modelo303.pdf");
    ASSERT_TRUE(files::isNewFileTemporary(reserved)) << "the reservation holds '" << reserved << "'";
    EXPECT_EQ(t::readFile(f / reserved), "mine");
    // A user's files beside it: an empty one and one whose content is near
    // the reservation's, under names the sweep looks at.
    const std::vector<std::pair<std::string, std::string>> users = {
        {"modelo303 (2).pdf", ""}, {"modelo3032.pdf", reserved + "\n"}, {"modelo303 copia.pdf", "mine"}};
    for (const auto& [name, bytes] : users) t::writeFile(f / name, bytes);

    // The next run's first file in the folder sweeps it, and gets the name.
    files::testing::forgetSweptFolders();
    files::NewFile pdf;
    std::string why;
    ASSERT_TRUE(pdf.begin(f / "modelo303.pdf", 0644, &why)) << why;
    ASSERT_EQ(::write(pdf.fd(), "again", 5), 5);
    EXPECT_TRUE(pdf.finish(false, &why)) << why;
    EXPECT_EQ(t::readFile(f / "modelo303.pdf"), "again");
    auto left = t::folderContents(f.path());
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected{"modelo303.pdf"};
    for (const auto& [name, bytes] : users) {
        expected.push_back(name);
        EXPECT_EQ(t::readFile(f / name), bytes) << name;
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected) << "a temporary or a reservation left, or a user's file taken";
#endif
}

// A reservation is the program's only with its dead temporary: while the
// temporary's writer holds it, or once the temporary is gone, the file
// under the final name stays, whatever it holds.
TEST(NeverReplace, AReservationStaysWhileItsTemporaryLivesOrWithoutOne)
{
    t::ScratchFolder f;
    const std::string live = files::newFileTemporaryName("informe.pdf");
    const std::string gone = files::newFileTemporaryName("cuentas.pdf");
    t::writeFile(f / live, "being written");
    t::writeFile(f / "informe.pdf", live);
    t::writeFile(f / "cuentas.pdf", gone);
    const int writer = ::open((f / live).c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::flock(writer, LOCK_EX | LOCK_NB), 0);
    files::sweepNewFiles(f.path());
    EXPECT_EQ(t::readFile(f / "informe.pdf"), live);
    EXPECT_EQ(t::readFile(f / live), "being written");
    EXPECT_EQ(t::readFile(f / "cuentas.pdf"), gone);
    ::close(writer);
    files::sweepNewFiles(f.path());
    EXPECT_FALSE(files::exists(f / live));
    EXPECT_FALSE(files::exists(f / "informe.pdf"));
    EXPECT_EQ(t::readFile(f / "cuentas.pdf"), gone);
}

} // namespace
