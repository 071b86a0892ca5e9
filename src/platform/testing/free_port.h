// freeLoopbackPort(): a TCP port for a server a test starts, such as the
// display of Qt's VNC platform, which a program under test listens on.
#pragma once

namespace kovel::testing {

// A TCP port of this machine's loopback that nobody listens on now; 0 when
// none could be found.
int freeLoopbackPort();

} // namespace kovel::testing
