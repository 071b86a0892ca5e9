// eventually(): waits, polling, until a condition holds — for what another
// process does (a file it writes, a signal it answers, its end). Window tests that
// must keep the event loop running wait in their own way.
#pragma once

#include <chrono>
#include <functional>
#include <sys/types.h>

namespace kovel::testing {

// True as soon as `done` says yes; false when it still says no after `limit`.
bool eventually(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5));

// A process that is not this one's child has ended, or waits as a zombie of
// whoever adopted it.
bool processEnded(pid_t pid);

} // namespace kovel::testing
