// A FUSE file system of the test's own: an empty folder served by a child
// process that speaks the kernel's FUSE protocol itself (no library), which
// the test can stop (SIGSTOP) so that the mount answers nothing, as a
// network share or a FUSE daemon that hangs does. Only the superuser can
// mount it. The mount is made in a mount namespace of the calling thread's
// own (the threads and processes it starts from then on share it), so no
// other program of the machine ever meets the stalled mount; the daemon
// ends with the thread that made it (a killed test leaves nothing behind).
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>

namespace kovel::testing {

class FuseMount {
public:
    // Mounts the file system on `folder` (made when missing); usable() says
    // whether that could be done (a test skips with a note otherwise).
    explicit FuseMount(const std::string& folder);
    // Lets the daemon go on, unmounts (lazily: what still waits on it is
    // answered first) and ends the daemon, whatever the test did.
    ~FuseMount();
    FuseMount(const FuseMount&) = delete;
    FuseMount& operator=(const FuseMount&) = delete;

    bool usable() const { return m_daemon > 0; }
    const std::string& folder() const { return m_folder; }
    pid_t daemon() const { return m_daemon; }

    // From stop() on, every question to the mount (its size, a file's
    // attributes, a listing) waits until resume(), or at the latest until
    // `limit` has passed: code under test that waits for the mount then
    // fails its test on the time it took instead of hanging it.
    void stop(std::chrono::seconds limit = std::chrono::seconds(40));
    void resume();

private:
    void endWatch();

    std::string m_folder;
    pid_t m_daemon = 0;
    bool m_mounted = false;
    std::mutex m_m;
    std::condition_variable m_cambio;
    bool m_vigilando = false;
    std::thread m_vigia;
};

// Why a test that needs a FuseMount was skipped.
inline constexpr const char* kFuseMountSkipped =
    "a FUSE file system is mounted only by the superuser, with /dev/fuse and mount namespaces";

} // namespace kovel::testing
