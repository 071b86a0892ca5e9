// Which machine this is, for files that several workstations share: a
// temporary or a presence file has to say which machine made it, because on
// a share whose locks are not seen across machines a lock alone cannot tell
// a live writer on another machine from a dead one.
//
// The identity is the system's machine id (/etc/machine-id, else
// /var/lib/dbus/machine-id). Where neither file can be read, the host name
// stands in. KOVEL_MACHINE_ID, when set, is used instead: the tests run two
// "machines" on one.
//
// What names a machine in a shared file or in its record of its runs is
// that identity with the host name beside it (name()): a workstation
// cloned from another's image keeps its machine id when whoever cloned it
// did not make a new one, and usually gets a host name of its own. Limits:
// clones that keep both the machine id and the host name are still taken
// for one machine; and a machine whose host name changes meets what it
// left under the old name as another machine's.
#pragma once

#include <string>

namespace kovel::machine {

// The identity above, never empty.
std::string id();

// The host name as the system gives it now; empty when it gives none.
std::string hostName();

// id() and hostName(), one line each: what tells this machine from
// another, clones included where their host names differ.
std::string name();

// Four lower-case letters and digits made from a hash of name(): short enough
// for a file name, different between machines in all but 1 of 1.7 million
// pairs.
std::string tag();

} // namespace kovel::machine
