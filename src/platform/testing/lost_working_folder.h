// A program's working folder taken from it while it runs, as another user
// who can write where it lies (a shared data folder) might take it: the
// folder or the user's folder that holds it swapped for a link, moved away
// and another put in its place, opened to others, removed. What the other
// user offers in its place is an empty folder of his, which must stay
// empty: a program that wrote there (or, its folder worked out afresh as
// empty, in "/") wrote where it should not.
#pragma once

#include "platform/testing/other_accounts.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

namespace kovel::testing {

enum class LostFolder {
    FolderSwappedForLink,       // the folder itself: a link to the other user's folder
    UserFolderSwappedForLink,   // the user's folder that holds it: a link to one holding a folder of that name
    ReachedThroughLink,         // the user's folder moved, a link to it in its place: the same folder, through a link
    ReplacedByAnother,          // moved away, a real folder of the same name in its place
    OpenedToOthers,             // the same folder, opened to everybody
    Removed,                    // gone
};

inline constexpr LostFolder kEveryLostFolder[] = {
    LostFolder::FolderSwappedForLink, LostFolder::UserFolderSwappedForLink, LostFolder::ReachedThroughLink,
    LostFolder::ReplacedByAnother,    LostFolder::OpenedToOthers,           LostFolder::Removed};

const char* describe(LostFolder how);

class LostWorkingFolder {
public:
    // Takes `folder` (a working folder inside the user's temporary folder)
    // away as `how` says.
    LostWorkingFolder(LostFolder how, const std::string& folder);
    ~LostWorkingFolder();
    LostWorkingFolder(const LostWorkingFolder&) = delete;
    LostWorkingFolder& operator=(const LostWorkingFolder&) = delete;

    // Where the folder's path leads now, when it leads to another folder
    // than the one taken (empty otherwise).
    const std::string& offered() const { return m_offered; }
    // Success when nothing was written where the folder's path leads now,
    // in the other user's folder, nor in "/".
    ::testing::AssertionResult nothingWrittenElsewhere() const;

private:
    std::string m_folder, m_offered;
    ScratchFolder m_other;
    std::set<std::string> m_root;
};

// The user's folder that holds a working folder flipped, over and over
// while its program runs, between itself and a link to another user's
// folder that holds an empty folder of the working folder's name (each flip
// one atomic exchange of the two names), as another user might try to catch
// the program between a check and a making. stop() (or the end of the
// object) puts the user's folder back in place for good. Between flips the
// names of what the run keeps in its working folder are noted: they are
// among the names the run writes.
class FlippedWorkingFolder {
public:
    explicit FlippedWorkingFolder(const std::string& folder);
    ~FlippedWorkingFolder();
    FlippedWorkingFolder(const FlippedWorkingFolder&) = delete;
    FlippedWorkingFolder& operator=(const FlippedWorkingFolder&) = delete;

    void stop();
    // How many times the link stood in the folder's place.
    int flips() const { return m_flips; }
    // Success when nothing was written in the other user's folder, in the
    // folder of that name in it, nor in "/". Other programs of the machine
    // make entries in "/" of their own meanwhile, so there only the run's
    // can count: an entry new in "/" whose name holds a name the run writes
    // (`runNames`, the names noted in its working folder, the working
    // folder's own; its temporaries hold their file's name), or one owned
    // by the run's account (the working folder's owner) where that is not
    // the superuser, whose account every system program shares.
    ::testing::AssertionResult nothingWrittenElsewhere(const std::vector<std::string>& runNames = {}) const;

private:
    std::string m_folder, m_user, m_link, m_offered;
    ScratchFolder m_other;
    std::set<std::string> m_root;
    std::set<std::string> m_seen;   // written by the thread only until stop()
    uid_t m_runAccount = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_flips{0};
    bool m_swapped = false;
    std::thread m_thread;
};

// The same flip done by another account, as the other account would do it:
// a process of its own, switched to `account`, exchanges the folder
// `folder` and a link beside it ("<folder>.enlace", the account's own) to
// `offered`, over and over, each state held for about `hold`, until stop()
// (or the end of the object), which puts `folder` back in place for good.
// The account must be able to write in the folder that holds `folder`;
// what `offered` holds is the test's to lay and to look at.
class FlippingAccount {
public:
    FlippingAccount(const Account& account, const std::string& folder, const std::string& offered,
                    std::chrono::microseconds hold);
    // The same, exchanging the names of two folders, `folder` and `other`
    // (both the user's, say), in the folder that holds them; no link laid.
    struct ExchangeFolders {};
    FlippingAccount(const Account& account, const std::string& folder, const std::string& other,
                    std::chrono::microseconds hold, ExchangeFolders);
    ~FlippingAccount();
    FlippingAccount(const FlippingAccount&) = delete;
    FlippingAccount& operator=(const FlippingAccount&) = delete;

    void stop();
    // How many times the link stood in the folder's place.
    int flips() const;

private:
    struct Shared {
        std::atomic<bool> stop{false};
        std::atomic<int> flips{0};
        std::atomic<bool> swapped{false};
    };
    void start(const Account& account, std::chrono::microseconds hold);

    std::string m_folder, m_link;
    bool m_linkLaid = true;
    Shared* m_shared = nullptr;
    pid_t m_pid = 0;
};

} // namespace kovel::testing
