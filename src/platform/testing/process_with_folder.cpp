// A forked process holding a working folder (see process_with_folder.h).
#include "platform/testing/process_with_folder.h"

#include "platform/process_folders.h"
#include "platform/testing/scratch_folder.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace kovel::testing {

// Forks a child that makes its folder and file, sends the folder's path through a pipe and sleeps
// until killed. The parent's read waits for that message, so a path in m_folder means the child
// has finished both steps.
ProcessWithFolder::ProcessWithFolder(const std::string& base)
{
    int tubo[2];
    if (::pipe(tubo) != 0) return;
    m_pid = ::fork();
    if (m_pid == 0) {
        ::close(tubo[0]);
        const std::string propia = paths::processFolderIn(base);
        writeFile(propia + "/ZEV0001.TMP", "datos de la ejecución");
        const std::size_t n = propia.size();
        if (::write(tubo[1], &n, sizeof n) != sizeof n || ::write(tubo[1], propia.data(), n) != ssize_t(n))
            ::_exit(3);
        ::pause();
        ::_exit(0);
    }
    ::close(tubo[1]);
    std::size_t n = 0;
    if (::read(tubo[0], &n, sizeof n) == sizeof n) {
        m_folder.resize(n);
        if (::read(tubo[0], m_folder.data(), n) != ssize_t(n)) m_folder.clear();
    }
    ::close(tubo[0]);
}

ProcessWithFolder::~ProcessWithFolder()
{
    kill();
}

void ProcessWithFolder::kill()
{
    // A failed fork leaves -1, and kill(-1) would signal every process this one may signal; 0
    // means no child, so the destructor can follow an earlier kill().
    if (m_pid <= 0) return;
    ::kill(m_pid, SIGKILL);
    ::waitpid(m_pid, nullptr, 0);
    m_pid = 0;
}

} // namespace kovel::testing
