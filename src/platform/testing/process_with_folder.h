// A process of its own (forked from the test) that makes its working folder
// in a folder, writes a file there and waits to be killed: a live program's
// folder while it waits, a dead program's once it is killed.
#pragma once

#include <string>
#include <sys/types.h>

namespace kovel::testing {

class ProcessWithFolder {
public:
    explicit ProcessWithFolder(const std::string& base);
    ~ProcessWithFolder();
    ProcessWithFolder(const ProcessWithFolder&) = delete;
    ProcessWithFolder& operator=(const ProcessWithFolder&) = delete;

    // Ends it outright (SIGKILL), as a program killed by its user ends.
    void kill();
    // Its working folder; empty when none could be made.
    const std::string& folder() const { return m_folder; }

private:
    pid_t m_pid = 0;
    std::string m_folder;
};

} // namespace kovel::testing
