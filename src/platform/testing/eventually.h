// eventually(): waits, polling, until a condition holds — for what another
// process does (a file it writes, a signal it answers). Window tests that
// must keep the event loop running wait in their own way.
#pragma once

#include <chrono>
#include <functional>

namespace kovel::testing {

// True as soon as `done` says yes; false when it still says no after `limit`.
bool eventually(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5));

} // namespace kovel::testing
