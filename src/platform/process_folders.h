// Each running program's own working folder inside the user's temporary
// folder, so that what a program killed outright leaves behind can be told
// apart from what a live one is using, and removed by the next start.
//
// A working folder is "run-<pid>-XXXXXX" in the user's temporary folder
// (paths::userTempFolder()), made 0700. Its program holds an exclusive
// flock() on the folder itself for its whole life, so the folder holds
// nothing but the program's own files. The system lets go of the lock when
// the process ends, however it ends, so:
//
//   held     the lock is refused: a live program works there; untouched.
//   free     the lock can be taken: its program is gone (or has not taken
//            it yet); the folder goes, removed under the lock taken, unless
//            a working folder below it is held (a print module started by
//            a program that has since died works inside that program's
//            folder until it notices).
//
// A program makes its folder at its start (paths::prepareTempFolder()), or
// else the first time it asks for its temporary folder, after removing the
// free folders it finds there, and removes it with everything in it when it
// ends normally (exit or a return from main).
// A creator checks, once it holds the lock, that the path still names the
// folder it locked: a sweeper may have taken and removed the folder between
// its creation and its lock; it then makes another. Where the file system
// refuses a lock on a folder, no working folder is made and the program
// works in the user's temporary folder itself.
#pragma once

#include <string>

namespace kovel::paths {

// This process's working folder inside `base` (made, locked and swept for
// on the first call for that base; the same folder afterwards). A process
// makes one working folder in its life: once it has one, another base
// gets none. Empty when none could be made.
std::string processFolderIn(const std::string& base);

// For tests that point the temporary folder elsewhere inside one process:
// the next processFolderIn() for a base not asked before makes a folder
// there. The folders made so far stay held and go at the process's end.
void allowAnotherProcessFolderForTests();

// Removes the folders in `base` whose program has ended (see above).
void removeEndedProcessFolders(const std::string& base);

// True when a live process holds the working folder `folder`.
bool processFolderHeld(const std::string& folder);

} // namespace kovel::paths
