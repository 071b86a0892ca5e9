// Which machine this is, for files that several workstations share: a
// temporary or a presence file has to say which machine made it, because on
// a share whose locks are not seen across machines a lock alone cannot tell
// a live writer on another machine from a dead one.
//
// The identity is the system's machine id (/etc/machine-id, else
// /var/lib/dbus/machine-id), not the host name: cloned workstations keep the
// host name they were cloned with. Where neither file can be read, the host
// name stands in. KOVEL_MACHINE_ID, when set, is used instead: the tests run
// two "machines" on one.
#pragma once

#include <string>

namespace kovel::machine {

// The identity above, never empty.
std::string id();

// Four lower-case letters and digits made from a hash of id(): short enough
// for a file name, different between machines in all but 1 of 1.7 million
// pairs.
std::string tag();

} // namespace kovel::machine
