// Each running program's own working folder inside the user's temporary
// folder, so that what a program killed outright leaves behind can be told
// apart from what a live one is using, and removed by the next start.
//
// A working folder is "run-<pid>-XXXXXX" in the user's temporary folder
// (paths::userTempFolder()), made 0700, with an empty file ".lock" in it on
// which its program holds an exclusive flock() for its whole life. The
// system lets go of the lock when the process ends, however it ends, so:
//
//   held     the lock is refused: a live program works there; untouched.
//   free     the lock can be taken: its program is gone; the folder goes,
//            removed under the lock taken, unless a folder below it is
//            held (a print module started by a program that has since died
//            works inside that program's folder until it notices).
//   no lock  only between the folder's creation and its lock's: a folder
//            found so is removed only when empty (a creator that loses it
//            makes another).
//
// A program makes its folder the first time it asks for its temporary
// folder, after removing the free folders it finds there, and removes it
// with everything in it when it ends normally (exit or a return from main).
// A creator checks that the lock file it locked is still the one the path
// names, as a sweeper may have taken and removed a folder between its
// creation and its lock; it then makes another.
#pragma once

#include <string>

namespace kovel::paths {

// This process's working folder inside `base` (made, locked and swept for
// on the first call for that base; the same folder afterwards). Empty when
// none could be made.
std::string processFolderIn(const std::string& base);

// Removes the folders in `base` whose program has ended (see above).
void removeEndedProcessFolders(const std::string& base);

// True when a live process holds the working folder `folder`.
bool processFolderHeld(const std::string& folder);

} // namespace kovel::paths
