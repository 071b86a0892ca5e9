// Where files go. This is the one place that answers "which folder holds
// file X": every other piece asks here instead of building folders by hand.
//
//   programFolder()  the folder that holds the running executable, read
//                    from /proc, else (no /proc) from the name the program
//                    was started by; empty when neither tells it, never the
//                    current folder in its place.
//   installFolder()  the program's own files (binaries, read database, help,
//                    page backgrounds); may be read-only.
//                    KOVEL_INSTALL_DIR, else the parent of programFolder()
//                    (<install>/bin/kovel); empty when that is.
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
//                    open to others) is left as it is and not used. A place
//                    so long that the names of the files the programs hand
//                    one another under it would pass the 254 characters the
//                    print module reads of a name is passed over for the
//                    other (taken only when neither fits). Empty when
//                    neither place holds a private folder.
//   tempFolder()     this process's own working folder inside it
//                    (process_folders.h): held under a lock while the
//                    process lives, removed with everything in it at its
//                    normal end and, after any other end, by the next
//                    program that makes its own (every program makes its
//                    own at its start, prepareTempFolder() below);
//                    userTempFolder() itself when none can be made, empty
//                    when that is. Settled once, at the first call, and
//                    kept for the process's whole life: later calls never
//                    look for a folder again, but check the kept one (see
//                    below) and answer empty once it no longer holds,
//                    and from then on for the rest of the run, even if
//                    its path is put back.
//   configFolder()   the folder of the INI file that holds what a Windows
//                    program keeps in the registry. $XDG_CONFIG_HOME/kovel,
//                    else ~/.config/kovel.
//
// A folder given relative (KOVEL_DATA_DIR=datos) is relative to the current
// folder, as every other relative name, and is returned absolute; a relative
// TMPDIR or XDG folder is ignored, as the XDG rules say.
//
// Folders are returned without a final "/". The temporary folders are
// created on demand, private to the user (0700). dataFolder() and
// configFolder() only name their folder: the data folder is made once, by
// prepareDataFolder() at a program's start, and nothing makes it again
// while the program runs, so a data folder on a disk that went away is
// never made anew on the bare mount point (the file operation that follows
// reports the failure); the configuration folder is only read.
// The environment is read on every call, so a test can point a folder
// elsewhere with setenv().
#pragma once

#include <string>

namespace kovel::paths {

std::string programFolder();
std::string installFolder();
std::string dataFolder();
std::string windowsFolder();
std::string systemFolder();
std::string userTempFolder();
std::string tempFolder();
std::string configFolder();

// The kept working folder holds while it is still a real folder of this
// user, closed to others, that its path names through the very same steps
// as when it was made (each of "/", "/a", "/a/b"... the same file as then,
// the last one the folder held open since): a folder swapped for another,
// moved away or reached through a link put in its way since does not.
// Every new file or folder of the working folder is made after this check,
// relative to the held folder (working_folder.h), and nothing is ever joined
// to an empty folder.
//
// workingFolder(): tempFolder(), or, when it is empty, a RuntimeError
// (PathFileAccess) whose text is lostTempFolderText(): the step that needed
// the folder stops with one box naming it.
std::string workingFolder();
// The box's text, in the language of the program's boxes: the kept folder
// that no longer holds; where none was ever had, the two places.
std::string lostTempFolderText();
// The text of a failure to make a file in the working folder:
// lostTempFolderText() when the folder no longer holds, else `otherwise`.
std::string tempFileFailure(const std::string& otherwise);
// The user's temporary folder the kept working folder was made in (the
// folder itself where it is the user's), checked with it; empty when it no
// longer holds. What the user's other programs leave there is looked for
// here, not where userTempFolder() would look now.
std::string userTempFolderOfRun();
// The working folder settled on, as its path was then (empty before the
// first tempFolder()), whether it still holds or not.
std::string keptTempFolder();
// True when a working folder was kept and no longer holds.
bool workingFolderLost();
// A file this run made in its kept working folder that its name no longer
// finds, though the held folder has it: the folder was not itself at that
// moment (swapped for a link and back, say), whatever a look says now, so
// it is lost for the rest of the run.
void workingFolderSeenLost();
// True when `path` lies in the kept working folder and that no longer
// holds: nothing may be made there.
bool inLostTempFolder(const std::string& path);
// For tests that point TMPDIR (or the data folder) elsewhere inside one
// process: forgets the kept folder, so that the next tempFolder() settles
// on one again.
void resetTempFolderForTests();

// A program's first step: makes this process's working folder, and so
// removes what ended runs left in the user's temporary folder, whether or
// not the run goes on to ask for a temporary file. When no private
// temporary folder can be had, says so in one box naming both places (in
// both languages: the program's own is not known yet) and answers false:
// the program then ends without starting its work.
bool prepareTempFolder();

// A program's step before any other that touches the data folder: true
// when the data folder is there or was made now (0700). The default one
// ($XDG_DATA_HOME/kovel, ~/.local/share/kovel) is made with every missing
// parent; one given by KOVEL_DATA_DIR only where its parent is there, as a
// parent missing is a disk that is not connected. Otherwise nothing is made
// and one box, in both languages (the program's own is not known yet),
// names the data folder and the first folder of its path that is missing
// (or the reason it could not be made), and the answer is false: the
// program then ends without starting its work.
// A data folder found there is kept in the record of installed data folders
// (recordDataFolder). One that the record holds and that is missing while
// its parent is there (a disk at a fixed mount point, not connected, leaves
// the mount point empty) is not made either: one box, in both languages,
// says so and asks whether to start anew there, No the default; only Yes
// makes it. A record that is there and cannot be read cannot say the folder
// was never installed: the user is asked too, the box naming the record and
// why it could not be read, not claiming an installation.
// Names are compared as the system resolves them: a folder is recorded as
// it was given and as realpath() gives it, and a missing one is resolved
// down to its longest part that is there (within the volumes' bound), so
// that "/mnt/sub/../data" and "/mnt/data" are one folder. What this cannot
// tell: a data folder reached through a link that was switched to an empty
// folder exists, so it gets a new installation there.
bool prepareDataFolder();

// The record, on this machine and outside every data folder, of the data
// folders that the programs were installed in, by their absolute names:
// $XDG_STATE_HOME/kovel/carpetas_datos.txt, else
// ~/.local/state/kovel/carpetas_datos.txt, one for both programs.
std::string installedDataFoldersRecord();
// Adds the data folder to the record (rewritten whole, never in part) when
// it is not there yet: once an installation succeeded, and for a data
// folder found there at a start. True when the record holds it; otherwise
// one box, in both languages, names the record, the step that failed
// (reading it, making its folder, writing it) and the system's reason, and
// says that meanwhile a disk not connected cannot be told; the program goes
// on. The record is never waited on: it is asked within the volumes' bound
// before it is read or written, opened without blocking and read only when
// it is a regular file (a link only to one); anything else counts as a
// record that cannot be read, and is never replaced. Its problem is told
// once a run, however many steps meet it. The user's home folder is never
// made for it.
bool recordDataFolder();
// For tests that start several times inside one process: the record's
// problem may be told again.
void resetRecordToldForTests();

// Turns a path written the Windows way into a native one: every "\" becomes
// "/", nothing else changes. A drive prefix is left as it is ("C:\x\y" gives
// "C:/x/y", a relative path under a folder named "C:"): the system's paths
// come from the folders above, so a drive letter only appears in data made on
// Windows, and there is no faithful place to map it to. Letter case is kept.
// Every helper that works with backslash-separated paths converts here, just
// before the path reaches the file system.
std::string nativePath(const std::string& path);

// `path` (native, as nativePath() gives it) made absolute against the
// current folder: joined to it, every "." and doubled or final "/" left out,
// and ".." kept as it stands, never resolved here (after a link the system
// takes it to the parent of the link's target, which only the system
// knows); no link followed. An empty path stays empty, and a relative one
// stays relative when the current folder cannot be known (it was removed). A
// name the user gives (the environment, the command line, a parameter file,
// an INI value) is relative to the current folder: the programs make it
// absolute here once, where they take it in. Two names of one place can
// differ as text: a caller that asks whether two are the same place asks the
// system (device and inode), not the text.
std::string absolutePath(const std::string& path);

// True when `path` stays inside `folder`, told from the names alone: the
// folder's steps (as absolutePath() folds them) begin the path's, and below
// them no ".." climbs above the folder. A relative path is taken relative to
// `folder`; an absolute one must lie under it, written the same way.
// Backslashes count as separators, as nativePath() would turn them into. The
// folder itself counts as inside. Being told from the names, it suits names
// that are only compared or removed (a removal takes the link itself); a
// write checks writeStaysInside() below.
bool isInside(const std::string& folder, const std::string& path);

// True when a write to `path` lands inside `folder` on the disk as it is:
// isInside() and also, with every symbolic link resolved (in the folder,
// along the path and the file itself, links to files not made yet
// included), the file written stays under the folder resolved the same
// way. A link inside the folder that points elsewhere makes this false.
// Every write that must stay inside a folder checks here.
bool writeStaysInside(const std::string& folder, const std::string& path);

} // namespace kovel::paths
