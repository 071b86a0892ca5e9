// Test helpers for work done under other user accounts: two accounts of one
// office group, made up for the test (numbers no account of a usual machine
// has, nothing written to the system's account lists), a process switched
// to one of them, and a task run in such a process. Switching
// needs the superuser; a test without it skips, saying so.
#pragma once

#include <functional>
#include <sys/types.h>

namespace kovel::testing {

// An account: its user, its own group and the office group it belongs to.
struct Account {
    uid_t uid;
    gid_t gid;
    gid_t office;
};

// The office group and two of its accounts.
inline constexpr gid_t kOfficeGroup = 64100;
inline constexpr Account kFirstAccount{64101, 64101, kOfficeGroup};
inline constexpr Account kSecondAccount{64102, 64102, kOfficeGroup};

// True when this process may switch to another account.
bool canSwitchAccounts();
// Switches this process (a child made for it) to `account` for good: its
// groups, then its group, then its user, with the umask 022 a user usually
// has. False when any step failed.
bool switchToAccount(const Account& account);
// Runs `work` in a child process switched to `account` and waits for it:
// true when the switch succeeded and `work` answered true.
bool runAsAccount(const Account& account, const std::function<bool()>& work);

} // namespace kovel::testing
