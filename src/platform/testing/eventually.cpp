// Polling until a condition holds (see eventually.h).
#include "platform/testing/eventually.h"

#include <thread>

namespace kovel::testing {

bool eventually(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    for (auto until = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < until;) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
}

} // namespace kovel::testing
