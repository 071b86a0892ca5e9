// A mode is given only to a regular file of the user's own with one name,
// by its descriptor or by a name whose link is not followed; a private
// folder given its access loses the set-group-ID bit, a shared one keeps it.
#include "platform/shared_folder.h"

#include "platform/testing/other_accounts.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using kovel::testing::ScratchFolder;

mode_t modeOf(const std::string& path)
{
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st.st_mode & 07777;
}

TEST(SharedFolder, AModeGoesOnlyToTheUsersOwnRegularFileWithOneName)
{
    ScratchFolder dir;
    struct Case {
        const char* what;
        // Makes what stands at the name given to shareFile(); answers the
        // file whose mode must stay as it was ("" when the name's own file
        // takes the mode).
        std::string (*make)(const ScratchFolder&, const std::string& name);
        bool given;
    };
    const Case cases[] = {
        {"the user's own file", [](const ScratchFolder&, const std::string& n) {
             kovel::testing::writeFile(n, "x");
             ::chmod(n.c_str(), 0600);
             return std::string();
         }, true},
        {"a link to the user's own file", [](const ScratchFolder& d, const std::string& n) {
             const std::string target = d.write(n.substr(d.path().size() + 1) + ".target", "x");
             ::chmod(target.c_str(), 0600);
             ::symlink(target.c_str(), n.c_str());
             return target;
         }, false},
        {"a second name of the user's own file", [](const ScratchFolder& d, const std::string& n) {
             const std::string first = d.write(n.substr(d.path().size() + 1) + ".first", "x");
             ::chmod(first.c_str(), 0600);
             ::link(first.c_str(), n.c_str());
             return first;
         }, false},
        {"a folder", [](const ScratchFolder&, const std::string& n) {
             ::mkdir(n.c_str(), 0700);
             return n;
         }, false},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool byName : {true, false}) {
            const std::string name = dir / ("case" + std::to_string(i++));
            const std::string kept = c.make(dir, name);
            const mode_t before = kept.empty() ? 0 : modeOf(kept);
            bool given = false;
            if (byName) {
                given = kovel::files::shareFile(name, 0660);
            } else {
                const int fd = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
                given = fd >= 0 && kovel::files::shareFile(fd, 0660);
                if (fd >= 0) ::close(fd);
            }
            EXPECT_EQ(given, c.given) << byName;
            if (c.given) EXPECT_EQ(modeOf(name), 0660u) << byName;
            else EXPECT_EQ(modeOf(kept), before) << byName;
        }
    }
    // Added to what the file has, also where it could not be read or written.
    const std::string closed = dir.write("closed", "x");
    ::chmod(closed.c_str(), 0);
    EXPECT_TRUE(kovel::files::shareFile(closed, S_IRUSR | S_IWUSR, true));
    EXPECT_EQ(modeOf(closed), 0600u);
}

TEST(SharedFolder, AnotherAccountsFileKeepsItsMode)
{
    if (!kovel::testing::canSwitchAccounts()) GTEST_SKIP() << "a file of another account needs the superuser";
    ScratchFolder dir;
    const std::string other = dir.write("other", "x");
    ASSERT_EQ(::chown(other.c_str(), kovel::testing::kFirstAccount.uid, kovel::testing::kFirstAccount.gid), 0);
    ::chmod(other.c_str(), 0600);
    EXPECT_FALSE(kovel::files::shareFile(other, 0660));
    EXPECT_EQ(modeOf(other), 0600u);
}

TEST(SharedFolder, APrivateFolderLosesTheSetGroupIdBitASharedOneKeepsIt)
{
    ScratchFolder dir;
    const std::string folder = dir / "f";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    ::chmod(folder.c_str(), 02750);
    EXPECT_TRUE(kovel::files::shareFolder(folder, 0770));
    EXPECT_EQ(modeOf(folder), 02770u);
    EXPECT_TRUE(kovel::files::shareFolder(folder, 0700));
    EXPECT_EQ(modeOf(folder), 0700u);
    const std::string link = dir / "l";
    ::symlink(folder.c_str(), link.c_str());
    EXPECT_FALSE(kovel::files::shareFolder(link, 0770));
    EXPECT_EQ(modeOf(folder), 0700u);
}

} // namespace
