// Where files go. This is the one place that answers "which folder holds
// file X": every other piece asks here instead of building folders by hand.
//
//   installFolder()  the program's own files (binaries, read database, help,
//                    page backgrounds); may be read-only.
//                    KOVEL_INSTALL_DIR, else the parent of the folder that
//                    holds the running executable (<install>/bin/kovel).
//   dataFolder()     the user's files: work database, INI files, exchange
//                    files, backups, logs. KOVEL_DATA_DIR, else
//                    $XDG_DATA_HOME/kovel, else ~/.local/share/kovel.
//   windowsFolder()  the folder that stands for the Windows folder: it
//                    holds the shared ZEV.INI.
//                    KOVEL_WINDOWS_DIR, else dataFolder().
//   systemFolder()   the folder that stands for the Windows system folder.
//                    KOVEL_SYSTEM_DIR, else windowsFolder().
//   userTempFolder() the user's private temporary folder, shared by all his
//                    programs: $TMPDIR/kovel-<uid> (or /tmp/kovel-<uid>)
//                    when that is a real folder owned by the user and
//                    closed to others, else dataFolder()/tmp when that one
//                    is; each is made so when missing, and what stands
//                    there otherwise (a link, a folder of another user or
//                    open to others) is left as it is and not used. Empty
//                    when neither place holds a private folder.
//   tempFolder()     this process's own working folder inside it
//                    (process_folders.h): held under a lock while the
//                    process lives, removed with everything in it at its
//                    normal end and, after any other end, by the next
//                    program that makes its own (every program makes its
//                    own at its start, prepareTempFolder() below);
//                    userTempFolder() itself when none can be made, empty
//                    when that is.
//   configFolder()   the folder of the INI file that holds what a Windows
//                    program keeps in the registry. $XDG_CONFIG_HOME/kovel,
//                    else ~/.config/kovel.
//
// Folders are returned without a final "/". dataFolder(), the temporary
// folders and configFolder() are created on demand, private to the user
// (0700); when that fails the path of dataFolder() and configFolder() is
// still returned and the file operation that follows reports the failure.
// The environment is read on every call, so a test can point a folder
// elsewhere with setenv().
#pragma once

#include <string>

namespace kovel::paths {

std::string installFolder();
std::string dataFolder();
std::string windowsFolder();
std::string systemFolder();
std::string userTempFolder();
std::string tempFolder();
std::string configFolder();

// A program's first step: makes this process's working folder, and so
// removes what ended runs left in the user's temporary folder, whether or
// not the run goes on to ask for a temporary file. When no private
// temporary folder can be had, says so in one box naming both places (in
// both languages: the program's own is not known yet) and answers false:
// the program then ends without starting its work.
bool prepareTempFolder();

// Turns a path written the Windows way into a native one: every "\" becomes
// "/", nothing else changes. A drive prefix is left as it is ("C:\x\y" gives
// "C:/x/y", a relative path under a folder named "C:"): the system's paths
// come from the folders above, so a drive letter only appears in data made on
// Windows, and there is no faithful place to map it to. Letter case is kept.
// Every helper that works with backslash-separated paths converts here, just
// before the path reaches the file system.
std::string nativePath(const std::string& path);

// True when `path` stays inside `folder` once "." and ".." are resolved
// (lexically; symbolic links are not followed). A relative path is taken
// relative to `folder`; an absolute one must lie under it. Backslashes count
// as separators, as nativePath() would turn them into. The folder itself
// counts as inside. Being lexical, it suits names that are only compared or
// removed (a removal takes the link itself); a write checks
// writeStaysInside() below.
bool isInside(const std::string& folder, const std::string& path);

// True when a write to `path` lands inside `folder` on the disk as it is:
// isInside() and also, with every symbolic link resolved (in the folder,
// along the path and the file itself, links to files not made yet
// included), the file written stays under the folder resolved the same
// way. A link inside the folder that points elsewhere makes this false.
// Every write that must stay inside a folder checks here.
bool writeStaysInside(const std::string& folder, const std::string& path);

} // namespace kovel::paths
