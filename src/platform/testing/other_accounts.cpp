// Work under other user accounts (see other_accounts.h).
#include "platform/testing/other_accounts.h"

#include <cerrno>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kovel::testing {

bool canSwitchAccounts()
{
    return ::geteuid() == 0;
}

bool switchToAccount(const Account& account)
{
    const gid_t groups[] = {account.gid, account.office};
    if (::setgroups(2, groups) != 0) return false;
    if (::setresgid(account.gid, account.gid, account.gid) != 0) return false;
    if (::setresuid(account.uid, account.uid, account.uid) != 0) return false;
    ::umask(022);
    return ::geteuid() == account.uid;
}

bool runAsAccount(const Account& account, const std::function<bool()>& work)
{
    const pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        // No test framework, no exit handlers of the parent's in the child:
        // only the answer.
        const bool done = switchToAccount(account) && work();
        ::_exit(done ? 0 : 1);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace kovel::testing
