// What a program makes in a network installation's shared folder, which the
// other user accounts of the folder's group use too: it takes the folder's
// group access (read and write, and entry for a folder), never access for
// others, and a folder keeps its set-group-ID bit, so that what is made in
// it keeps the folder's group. Elsewhere the user's files stay private
// (0600, folders 0700).
//
// Whatever the installation, a mode is changed only on what the user owns,
// through a descriptor or a name opened without following a link: a link
// planted in a shared folder never passes a change on to its target, and a
// file of another account is left as that account made it.
#pragma once

#include <string>
#include <sys/types.h>

namespace kovel::files {

// 0600 with the group's read and write bits of `folder`; 0600 when `folder`
// cannot be read.
mode_t sharedFileMode(const std::string& folder);
// 0700 with the group's bits of `folder`; 0700 when it cannot be read.
mode_t sharedFolderMode(const std::string& folder);
// Gives the folder at `path` the access `mode` (its set-group-ID bit kept
// when `mode` opens it to the group; a private folder loses it) when it is
// the user's own; a folder of another account, or one whose
// access cannot be changed, is left as it is. No link is followed. True
// when a real folder stands at `path`.
bool shareFolder(const std::string& path, mode_t mode);
// The same for the folder open as `fd`.
bool shareFolder(int fd, mode_t mode);
// Gives the file open as `fd` the access `mode` (whatever the umask) when it
// is a regular file of the user's own with no other name; a file of another
// account, a second name of a file (a hard link) or anything that is not a
// regular file is left as it is. True when the file has that access now.
bool shareFile(int fd, mode_t mode);
// The same for the file named `path`, opened without following a link at
// its end (a link is left as it is, and so is its target) and without
// needing to read or write it. With `add`, `mode` is added to what the file
// has rather than put in its place.
bool shareFile(const std::string& path, mode_t mode, bool add = false);

} // namespace kovel::files
