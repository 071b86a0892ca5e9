// A file made whole before it has its name (files::NewFile, through copyFile
// and writeFileAtomically): a process ended after any of its steps leaves
// under the name the old file (or none) or the whole new one, never a part,
// and the temporary it left goes with the next sweep; the steps rebuilt as a
// power cut may leave them (data not flushed lost, a rename whose folder was
// not flushed lost or kept) give only the old or the whole new file, and the
// new one alone once the call has returned. A temporary still written by a
// live process is never swept.
#include "platform/files.h"

#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace t = kovel::testing;
namespace files = kovel::files;
using files::NewFileStep;

// The steps one call takes, in order, with the call's return at the end.
std::vector<NewFileStep>* recorded = nullptr;
void record(NewFileStep step, const std::string&)
{
    if (recorded) recorded->push_back(step);
}

// The process ends outright at the step numbered `endAt` (from 1).
int endAt = 0, stepsSeen = 0;
void endAtStep(NewFileStep, const std::string&)
{
    if (++stepsSeen == endAt) ::_exit(77);
}

struct Case {
    const char* what;
    bool oldTarget;   // a file at the name before
    std::function<bool(const t::ScratchFolder&, const std::string& bytes)> make;
};

std::string bytesOf(std::size_t n, char seed)
{
    std::string s(n, ' ');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>(seed + i % 23);
    return s;
}

const std::string kOld = "the old content";

std::vector<Case> cases()
{
    return {
        {"a copy to a new name", false,
         [](const t::ScratchFolder& f, const std::string& bytes) {
             t::writeFile(f / "origen.MDB", bytes);
             return files::copyFile(f / "origen.MDB", f / "DEDIVE09.MDB", false);
         }},
        {"a copy over an existing file", true,
         [](const t::ScratchFolder& f, const std::string& bytes) {
             t::writeFile(f / "origen.MDB", bytes);
             return files::copyFile(f / "origen.MDB", f / "DEDIVE09.MDB", true);
         }},
        {"a whole write over an existing file", true,
         [](const t::ScratchFolder& f, const std::string& bytes) {
             return files::writeFileAtomically(f / "DEDIVE09.MDB", bytes);
         }},
    };
}

// Everything in the folder but the source of a copy.
std::vector<std::string> leftInFolder(const t::ScratchFolder& f)
{
    std::vector<std::string> r;
    for (const std::string& name : t::folderContents(f.path()))
        if (name != "origen.MDB") r.push_back(name);
    return r;
}

TEST(NewFile, AProcessEndedAtAnyStepLeavesTheOldFileOrTheWholeNewOne)
{
    const std::string nuevo = bytesOf(200000, 'a');   // four writes of a copy
    for (const Case& c : cases()) {
        // The steps the call takes when nothing stops it.
        int steps = 0;
        {
            t::ScratchFolder f;
            if (c.oldTarget) t::writeFile(f / "DEDIVE09.MDB", kOld);
            std::vector<NewFileStep> seen;
            recorded = &seen;
            files::testing::onNewFileStep = record;
            ASSERT_TRUE(c.make(f, nuevo)) << c.what;
            files::testing::onNewFileStep = nullptr;
            recorded = nullptr;
            steps = static_cast<int>(seen.size());
            ASSERT_GE(steps, 4) << c.what;
        }
        for (int k = 1; k <= steps; ++k) {
            t::ScratchFolder f;
            if (c.oldTarget) t::writeFile(f / "DEDIVE09.MDB", kOld);
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                endAt = k;
                stepsSeen = 0;
                files::testing::onNewFileStep = endAtStep;
                c.make(f, nuevo);
                ::_exit(0);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 77) << c.what << " step " << k;
            const std::string left = t::readFile(f / "DEDIVE09.MDB");
            const bool there = files::exists(f / "DEDIVE09.MDB");
            if (c.oldTarget)
                EXPECT_TRUE(left == kOld || left == nuevo) << c.what << ", ended at step " << k << ": "
                                                           << left.size() << " bytes under the name";
            else
                EXPECT_TRUE(!there || left == nuevo) << c.what << ", ended at step " << k << ": " << left.size()
                                                     << " bytes under the name";
            // The next run's sweep takes the temporary the end left.
            files::sweepNewFiles(f.path(), "*.MDB");
            const std::vector<std::string> expected =
                there ? std::vector<std::string>{"DEDIVE09.MDB"} : std::vector<std::string>{};
            EXPECT_EQ(leftInFolder(f), expected) << c.what << ", ended at step " << k;
        }
    }
}

// What the name holds after a power cut at a moment of the recorded steps:
// data not yet flushed may be lost (a cut file), a rename whose folder was
// not yet flushed may be lost (the old file) or kept.
enum class Holds { Old, WholeNew, CutNew };

std::vector<Holds> afterACut(const std::vector<NewFileStep>& steps, std::size_t upTo)
{
    bool synced = false, named = false, folderSynced = false, syncedWhenNamed = false;
    for (std::size_t i = 0; i < upTo && i < steps.size(); ++i) {
        switch (steps[i]) {
        case NewFileStep::Synced: synced = true; break;
        case NewFileStep::Named:
            named = true;
            syncedWhenNamed = synced;
            break;
        case NewFileStep::FolderSynced: folderSynced = named; break;
        default: break;
        }
    }
    const Holds renamed = syncedWhenNamed ? Holds::WholeNew : Holds::CutNew;
    if (!named) return {Holds::Old};
    if (!folderSynced) return {Holds::Old, renamed};
    return {renamed};
}

TEST(NewFile, APowerCutLeavesTheOldFileOrTheWholeNewOneAndOnlyTheNewOnceTold)
{
    const std::string nuevo = bytesOf(200000, 'b');
    for (const Case& c : cases()) {
        t::ScratchFolder f;
        if (c.oldTarget) t::writeFile(f / "DEDIVE09.MDB", kOld);
        std::vector<NewFileStep> seen;
        recorded = &seen;
        files::testing::onNewFileStep = record;
        ASSERT_TRUE(c.make(f, nuevo)) << c.what;
        files::testing::onNewFileStep = nullptr;
        recorded = nullptr;
        for (std::size_t cut = 0; cut <= seen.size(); ++cut)
            for (const Holds h : afterACut(seen, cut))
                EXPECT_NE(h, Holds::CutNew) << c.what << ": a cut after step " << cut << " leaves a part";
        // Once the call has returned (the success told), every cut from
        // then on leaves the new file.
        EXPECT_EQ(afterACut(seen, seen.size()), std::vector<Holds>{Holds::WholeNew}) << c.what;
    }
}

// Under a deferral of a folder's flushes, the files named there are each
// flushed before they are named and the folder is left unflushed, until the
// deferral's end flushes it once: a power cut before then may leave each
// name the old file or the whole new one, and after it the new ones alone.
// Another folder's names are flushed as ever; a deferral under which nothing
// was named there flushes nothing; once it is over the folder is flushed at
// each name again.
TEST(NewFile, UnderADeferralTheFolderIsFlushedOnceAtItsEndAndTheFilesEachBeforeTheirNames)
{
    t::ScratchFolder f, otra;
    t::writeFile(f / "A.INI", kOld);
    const std::string nuevo = bytesOf(5000, 'c');
    std::vector<NewFileStep> seen;
    recorded = &seen;
    files::testing::onNewFileStep = record;
    {
        files::FolderSyncsDeferred diferida(f.path());
        ASSERT_TRUE(files::writeFileAtomically(f / "A.INI", nuevo));
        ASSERT_TRUE(files::writeFileAtomically(f / "B.INI", nuevo));
        EXPECT_EQ(std::count(seen.begin(), seen.end(), NewFileStep::Synced), 2);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), NewFileStep::FolderSynced), 0) << "deferred";
        for (std::size_t cut = 0; cut <= seen.size(); ++cut)
            for (const Holds h : afterACut(seen, cut)) EXPECT_NE(h, Holds::CutNew) << "a cut after step " << cut;
        const auto pendiente = afterACut(seen, seen.size());
        EXPECT_NE(std::find(pendiente.begin(), pendiente.end(), Holds::Old), pendiente.end())
            << "the names may be lost before the folder's flush";
        std::vector<NewFileStep> deOtra;
        recorded = &deOtra;
        ASSERT_TRUE(files::writeFileAtomically(otra / "C.INI", nuevo));
        EXPECT_EQ(deOtra.back(), NewFileStep::FolderSynced) << "another folder's names are flushed at once";
        recorded = &seen;
        ASSERT_TRUE(diferida.flush());
    }
    EXPECT_EQ(seen.back(), NewFileStep::FolderSynced) << "flushed at the deferral's end";
    EXPECT_EQ(std::count(seen.begin(), seen.end(), NewFileStep::FolderSynced), 1);
    EXPECT_EQ(afterACut(seen, seen.size()), std::vector<Holds>{Holds::WholeNew});
    seen.clear();
    { files::FolderSyncsDeferred nada(f.path()); }
    EXPECT_TRUE(seen.empty()) << "nothing named, nothing flushed";
    ASSERT_TRUE(files::writeFileAtomically(f / "A.INI", kOld));
    EXPECT_EQ(seen.back(), NewFileStep::FolderSynced) << "flushed at each name again once the deferral is over";
    files::testing::onNewFileStep = nullptr;
    recorded = nullptr;
    EXPECT_EQ(t::readFile(f / "B.INI"), nuevo);
}

TEST(NewFile, ATemporaryStillWrittenIsKeptAndOneLeftByAnEndedProcessIsSwept)
{
    t::ScratchFolder f;
    int ready[2], hold[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(hold), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        files::NewFile nuevo;
        const bool ok = nuevo.begin(f / "2010T03i12345678.303", 0600);
        char c = ok ? 'y' : 'n';
        (void)!::write(ready[1], &c, 1);
        (void)!::read(hold[0], &c, 1);   // held until the parent lets go or kills
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    ASSERT_EQ(t::folderContents(f.path()).size(), 1u);
    const std::string temporal = t::folderContents(f.path()).front();
    EXPECT_EQ(temporal.rfind(".2010T03i12345678.303.kovel-", 0), 0u) << temporal;
    EXPECT_TRUE(files::isNewFileTemporary(temporal)) << temporal;
    // Another workstation's run meets it while it is written: kept.
    files::sweepNewFiles(f.path(), "*.303");
    EXPECT_EQ(t::folderContents(f.path()), std::vector<std::string>{temporal});
    // Its writer killed: the next sweep takes it; other files stay.
    t::writeFile(f / "2010T03i12345678.303", "whole");
    t::writeFile(f / "notas.303.txt", "x");
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    ASSERT_EQ(::waitpid(pid, nullptr, 0), pid);
    files::sweepNewFiles(f.path(), "*.303");
    EXPECT_EQ(t::folderContents(f.path()), (std::vector<std::string>{"2010T03i12345678.303", "notas.303.txt"}));
    for (int fd : {ready[0], ready[1], hold[0], hold[1]}) ::close(fd);
}

TEST(NewFile, WithoutReplacingANameTakenIsRefusedAndTheFileCanTakeAnother)
{
    t::ScratchFolder f;
    t::writeFile(f / "A.pdf", "someone else's");
    files::NewFile nuevo;
    ASSERT_TRUE(nuevo.begin(f / "A.pdf", 0600));
    ASSERT_EQ(::write(nuevo.fd(), "mine", 4), 4);
    std::string error;
    EXPECT_FALSE(nuevo.finish(false, &error));
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(error, "File already exists");
    EXPECT_TRUE(nuevo.finishAs(f / "A-2.pdf", false, &error)) << error;
    EXPECT_EQ(t::readFile(f / "A.pdf"), "someone else's");
    EXPECT_EQ(t::readFile(f / "A-2.pdf"), "mine");
    EXPECT_EQ(t::folderContents(f.path()), (std::vector<std::string>{"A-2.pdf", "A.pdf"}));
}

} // namespace
