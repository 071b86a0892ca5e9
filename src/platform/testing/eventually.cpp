// Polling until a condition holds (see eventually.h).
#include "platform/testing/eventually.h"

#include "platform/testing/scratch_folder.h"

#include <string>

#include <thread>

namespace kovel::testing {

bool eventually(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    for (auto until = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < until;) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One last look after the deadline catches a condition met during the final sleep, and means a
    // limit of zero still checks once.
    return done();
}

bool processEnded(pid_t pid)
{
    const std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
    // The command name may itself hold a ')', so the last one is sought: in "12 (a) b) Z 1" the
    // state is two characters after it.
    const auto close = stat.rfind(')');
    return stat.empty() || (close != std::string::npos && stat.compare(close + 2, 1, "Z") == 0);
}

} // namespace kovel::testing
