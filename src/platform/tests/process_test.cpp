// Starting programs: exit codes, arguments that arrive unchanged whatever
// they hold, failure to start, children that run on and are reaped, shell
// open and the associated-program lookup (through stand-in xdg-utils
// scripts put first on PATH), and the computer's name.
#include "platform/process.h"

#include "platform/testing/eventually.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kovel {
namespace {

using namespace std::chrono_literals;
using testing::eventually;
using testing::readFile;
using testing::ScopedEnv;
using testing::ScratchFolder;

// An executable script in `dir`.
std::string script(const ScratchFolder& dir, const std::string& name, const std::string& body)
{
    // The shebang line makes the file runnable as a program in its own right, found through PATH
    // by its bare name. It needs execute permission as well, which is why the mode is set before
    // the path is returned.
    std::string path = dir.write(name, "#!/bin/sh\n" + body);
    ::chmod(path.c_str(), 0700);
    return path;
}

TEST(Process, RunWaitsAndGivesTheExitCode)
{
    std::string error;
    EXPECT_EQ(process::run({"/bin/sh", "-c", "exit 3"}, &error), 3) << error;
    EXPECT_EQ(process::run({"sh", "-c", "exit 0"}), 0);   // found in PATH
    // A child killed by a signal has no exit code, so run() gives 128 plus the signal number, as a
    // shell does: SIGTERM is 15, so 143.
    EXPECT_EQ(process::run({"/bin/sh", "-c", "kill -TERM $$"}), 128 + SIGTERM);
}

TEST(Process, ArgumentsArriveUnchanged)
{
    ScratchFolder dir;
    const std::string out = dir / "out";
    // Text that a shell would split, expand, run or drop if it were pasted into a command line.
    // The three cases with touch would leave a file behind if a shell ran them.
    const std::string cases[] = {
        "a b  c",
        "it's \"quoted\"",
        "x; touch " + dir / "pwned",
        "$(touch " + dir / "pwned" + ")",
        "`touch " + dir / "pwned" + "`",
        "*",
        "",
        "tab\there\nnew line",
        "C:\\KOVEL\\Declaración 2009.txt",
        "-n",
    };
    for (const std::string& arg : cases) {
        std::string error;
        // The argument travels as $1 beside a fixed script, with "sh" filling $0. printf %s adds
        // no newline and takes "-n" as plain text, so the file can be compared byte for byte.
        auto code = process::run({"/bin/sh", "-c", "printf %s \"$1\" > \"$2\"", "sh", arg, out}, &error);
        ASSERT_EQ(code, 0) << error;
        EXPECT_EQ(readFile(out), arg);
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
}

TEST(Process, AProgramThatCannotStartIsAFailure)
{
    ScratchFolder dir;
    std::string notExecutable = dir.write("datos.txt", "x");
    struct Case {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"kovel-no-such-program"}, "File not found"},
        {{dir / "falta"}, "File not found"},
        {{notExecutable}, "Permission denied"},
        {{}, "File not found"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(process::run(c.args, &error).has_value());
        EXPECT_EQ(error, c.error);
        // Cleared so that the check on start() can't pass on the text run() left. Both calls must
        // report the failure themselves, with the same words.
        error.clear();
        EXPECT_FALSE(process::start(c.args, &error).has_value());
        EXPECT_EQ(error, c.error);
    }
}

TEST(Process, StartReturnsAtOnceAndTheProgramFinishesLater)
{
    // The program goes on only once the test, after start() returned, says
    // so (it gives up after a minute, exiting 9): a start() that waited for
    // it would come back with the program already over.
    ScratchFolder dir;
    const std::string out = dir / "done", go = dir / "go";
    // $1 is the file to write and $2 the one to wait for; 6000 rounds of 0.01 s make the minute.
    // Exit code 7 tells a normal finish from the 9 of giving up.
    auto pid = process::start({"/bin/sh", "-c",
                               "i=0; while [ ! -e \"$2\" ] && [ $i -lt 6000 ]; do sleep 0.01; i=$((i+1)); done; "
                               "[ -e \"$2\" ] || exit 9; echo hecho > \"$1\"; exit 7",
                               "sh", out, go});
    ASSERT_TRUE(pid.has_value());
    EXPECT_TRUE(process::isRunning(*pid));
    // The program writes this file only after it has seen the go file, which doesn't exist yet.
    EXPECT_FALSE(std::filesystem::exists(out));
    kovel::testing::writeFile(go, "");
    EXPECT_EQ(process::waitFor(*pid), 7);
    EXPECT_EQ(readFile(out), "hecho\n");
    EXPECT_FALSE(process::isRunning(*pid));
    // The kernel hands out a child's status once, so the second answer has to come from a
    // remembered code.
    EXPECT_EQ(process::waitFor(*pid), 7);   // asked again, same answer
}

TEST(Process, AChildNobodyWaitsForIsReapedAndLeavesNoZombie)
{
    auto pid = process::start({"/bin/true"});
    ASSERT_TRUE(pid.has_value());
    EXPECT_TRUE(eventually([&] { return !process::isRunning(*pid); }));
    // Reaped: no longer our child and gone from the process table.
    int status = 0;
    // A running child would give 0 here and a zombie its own pid, being collected by this very
    // call; -1 means it had been collected before.
    EXPECT_EQ(::waitpid(*pid, &status, WNOHANG), -1);
    EXPECT_FALSE(std::filesystem::exists("/proc/" + std::to_string(*pid)));
}

TEST(Process, NumbersThatAreNotOurChildren)
{
    // This process is certainly running, but it was not started through process::start, so both
    // calls answer no for it.
    EXPECT_FALSE(process::isRunning(::getpid()));
    EXPECT_FALSE(process::waitFor(::getpid()).has_value());
}

TEST(Process, ShellOpenUsesTheInstalledHandlerWithoutEnclosingQuotes)
{
    std::vector<std::string> seen;
    // Records each target it is given and refuses one of them, so that its result can be seen
    // coming back through shellOpen(). The handler it replaces is put back at the end, for the
    // tests that follow.
    auto previous = process::installShellOpenHandler([&](const std::string& t) {
        seen.push_back(t);
        return t != "falla";
    });
    EXPECT_TRUE(process::shellOpen("\"C:\\Mis documentos\\ayuda.pdf\""));
    EXPECT_TRUE(process::shellOpen("https://example.org/a?b=c&d"));
    EXPECT_FALSE(process::shellOpen("falla"));
    EXPECT_FALSE(process::shellOpen(""));
    process::installShellOpenHandler(previous);
    // Three entries for four calls: the empty target fails before it reaches the handler.
    EXPECT_EQ(seen, (std::vector<std::string>{"C:\\Mis documentos\\ayuda.pdf", "https://example.org/a?b=c&d",
                                              "falla"}));
}

TEST(Process, ShellOpenByDefaultRunsXdgOpenWithTheTargetAsOneArgument)
{
    ScratchFolder bin;
    const std::string log = bin / "log";
    // The log is written under another name and then renamed, so once it exists it is complete and
    // can be read at once.
    script(bin, "xdg-open", "for a in \"$@\"; do printf '[%s]' \"$a\"; done > \"" + log + ".part\"; mv \"" + log +
                                ".part\" \"" + log + "\"\n");
    ScopedEnv path("PATH", bin.path() + ":" + std::getenv("PATH"));
    auto previous = process::installShellOpenHandler(nullptr);
    // The last target starts with a dash and gets "./" in front, or xdg-open would take it for an
    // option.
    struct Case {
        const char* target;
        const char* received;
    } cases[] = {
        {"\"/datos/mi fichero; $(rm -rf x).pdf\"", "[/datos/mi fichero; $(rm -rf x).pdf]"},
        {"https://example.org/?q=a b", "[https://example.org/?q=a b]"},
        {"-help.pdf", "[./-help.pdf]"},
    };
    for (const auto& c : cases) {
        // Without this the wait below would be satisfied by the previous case's log.
        std::filesystem::remove(log);
        EXPECT_TRUE(process::shellOpen(c.target));
        EXPECT_TRUE(eventually([&] { return std::filesystem::exists(log); })) << c.target;
        EXPECT_EQ(readFile(log), c.received);
    }
    process::installShellOpenHandler(previous);
}

TEST(Process, ShellOpenWithoutXdgOpenFails)
{
    ScratchFolder empty;
    ScopedEnv path("PATH", empty.path());
    auto previous = process::installShellOpenHandler(nullptr);
    EXPECT_FALSE(process::shellOpen("/tmp/x.pdf"));
    process::installShellOpenHandler(previous);
}

class AssociatedProgram : public ::testing::Test {
protected:
    // The script answers "query default" and nothing else, so the type of a file has to be worked
    // out without asking xdg-mime for it.
    void SetUp() override
    {
        // Knows a viewer for plain text and a browser for https, nothing else.
        script(bin, "xdg-mime",
               "[ \"$1 $2\" = 'query default' ] || exit 2\n"
               "case \"$3\" in\n"
               "  text/plain) echo kovel-viewer.desktop ;;\n"
               "  x-scheme-handler/https) echo browser.desktop ;;\n"
               "  *) exit 4 ;;\n"
               "esac\n");
        path.emplace("PATH", bin.path() + ":" + std::getenv("PATH"));
    }
    ScratchFolder bin;
    ScratchFolder files;
    // Optional because it can be set only once the script's folder is known. Declared last, it is
    // destroyed first, before the folder that PATH names.
    std::optional<ScopedEnv> path;
};

TEST_F(AssociatedProgram, FindsTheProgramOfTheFilesType)
{
    std::string text = files.write("LEEME.txt", "hola\n");
    std::string error;
    EXPECT_EQ(process::associatedProgram(text, &error), "kovel-viewer.desktop") << error;
    EXPECT_EQ(process::associatedProgram("\"" + text + "\"", &error), "kovel-viewer.desktop") << error;
    EXPECT_EQ(process::associatedProgram("file://" + text, &error), "kovel-viewer.desktop") << error;
    // The scheme counts in either letter case, and it decides the type asked for:
    // x-scheme-handler/https, not the type of an .html file.
    EXPECT_EQ(process::associatedProgram("HTTPS://example.org/ayuda.html", &error), "browser.desktop") << error;
}

TEST_F(AssociatedProgram, ReportsAMissingFileAndAMissingAssociation)
{
    std::string error;
    EXPECT_FALSE(process::associatedProgram(files / "falta.txt", &error).has_value());
    EXPECT_EQ(error, "File not found");
    // Neither the ending nor the bytes suggest plain text, so the script falls to its exit 4.
    std::string unknown = files.write("datos.kovelraro", std::string("\x01\x02\x03\xff", 4));
    EXPECT_FALSE(process::associatedProgram(unknown, &error).has_value());
    EXPECT_EQ(error, "No association for file extension");
    EXPECT_FALSE(process::associatedProgram("ftp://example.org/x", &error).has_value());
    EXPECT_EQ(error, "No association for file extension");
}

TEST(Process, WithoutXdgMimeNothingIsAssociated)
{
    ScratchFolder dir;
    std::string text = dir.write("LEEME.txt", "hola\n");
    // PATH holds just this folder, so an xdg-mime installed on the machine isn't found. The file
    // itself exists, and the error must speak of the association.
    ScopedEnv path("PATH", dir.path());
    std::string error;
    EXPECT_FALSE(process::associatedProgram(text, &error).has_value());
    EXPECT_EQ(error, "No association for file extension");
}

TEST(Process, HostNameIsTheKernelsHostName)
{
    std::string expected = readFile("/proc/sys/kernel/hostname");
    while (!expected.empty() && expected.back() == '\n') expected.pop_back();
    // Checked apart, since two empty strings would pass the comparison below.
    EXPECT_FALSE(process::hostName().empty());
    EXPECT_EQ(process::hostName(), expected);
}

} // namespace
} // namespace kovel
