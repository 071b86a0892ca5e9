// Files and folders: the run-time file services the system uses
// (Dir$ with an attribute filter, FileLen, FileCopy, Kill, Name,
// MkDir, RmDir, CurDir) and from Windows (GetTempFileName), plus the private
// and atomic writes that files holding taxpayer data need.
//
// No function here throws. Each returns success (a bool, or an optional that
// is empty on failure) and, when `error` is given, puts there why it failed,
// in the run time's fixed words where there is one ("File not found",
// "Path not found", "Permission denied", "File already exists",
// "Path/File access error", "Disk full", "Device I/O error"), else the
// system's own description.
//
// Paths are used as given: no upper-casing, no backslash conversion (use
// paths::nativePath() first for a Windows-style path).
#pragma once

#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

namespace kovel::files {

// The attribute filter of a listing, with Dir$'s constant values; they add up.
inline constexpr int AttrNormal = 0;      // plain files (always listed)
inline constexpr int AttrHidden = 2;      // also names that start with "." (hidden on Linux)
inline constexpr int AttrDirectory = 16;  // also folders
// Other bits (read-only 1, system 4, archive 32) change nothing: every file
// that is not hidden counts as a plain file.

// Opens `path` as open() does with `flags` and `mode` (O_CLOEXEC added):
// a file of the working folder through the held folder (working_folder.h),
// never by its path text (with O_CREAT a new name is made, else the file
// there is opened again, only when it is the user's own, and then emptied
// for O_TRUNC); any other file by its path. The descriptor, or -1 with
// errno set and the reason in `error`. Every writer of a working file, and
// every reader of one this program made, opens it here.
int openFile(const std::string& path, int flags, mode_t mode = 0600, std::string* error = nullptr);

// The same, as a stream (fdopen()'s mode follows from `flags`); nullptr on
// failure.
std::FILE* openStream(const std::string& path, int flags, mode_t mode = 0600, std::string* error = nullptr);

// True when `path`, made absolute as paths::absolutePath() makes it, is
// longer than the system takes a path (PATH_MAX bytes, the final zero
// included) or one of its steps longer than it takes a name (NAME_MAX): the
// system refuses it whatever the permissions.
bool longerThanTheSystemAllows(const std::string& path);

// The words above for the system error `errnum` met on `path`
// (paths::lostTempFolderText() for a path of a working folder that no
// longer holds).
std::string failureText(int errnum, const std::string& path);

// True when `name` matches a wildcard pattern the way Windows matches file
// names: "*" any run of characters, "?" one character, letters compared
// without regard to case (accented letters too). A pattern ending in ".*"
// also matches names without an extension, so "*.*" matches every name.
bool matchesPattern(std::string_view name, std::string_view pattern);

// The names (without folder) of the entries of `folder` that match `pattern`
// and the attribute filter, sorted by name without regard to case (then
// exactly), so that every run lists them in the same order. "." and ".." are
// never listed. Plain files are regular files (a link counts as what it
// points to; broken links, sockets and devices are left out); folders are
// listed only with AttrDirectory, names starting with "." only with
// AttrHidden. As with Dir$, a folder that does not exist lists
// nothing and is not a failure; a folder that cannot be read is a failure.
std::optional<std::vector<std::string>> listFolder(const std::string& folder, std::string_view pattern,
                                                   int attributes = AttrNormal, std::string* error = nullptr);

// Length in bytes of a file.
std::optional<std::int64_t> fileLength(const std::string& path, std::string* error = nullptr);

// True when something (file or folder) exists at the path; a link counts as
// what it points to.
bool exists(const std::string& path);
bool isFolder(const std::string& path);

// True when the file or folder at `path` lies on a file system mounted
// read-only: nothing there can be written, whatever the modes say, and by
// the superuser neither.
bool onReadOnlyFileSystem(const std::string& path);

// Copies a file; an existing target is replaced only with `overwrite`. The
// copy keeps the source's permissions, so a private file stays private. It
// is made as a NewFile (below): the target's name never holds a part.
bool copyFile(const std::string& from, const std::string& to, bool overwrite, std::string* error = nullptr);
// Deletes a file (not a folder).
bool removeFile(const std::string& path, std::string* error = nullptr);
// Renames or moves a file or folder. As with the Name statement, an
// existing target is never replaced: that is a failure (EEXIST left in
// errno, for a caller that tries the next name). Named as
// nameWithoutReplacing names, a link at `from` renamed, not followed.
bool rename(const std::string& from, const std::string& to, std::string* error = nullptr);

// Creates a folder; with `withParents` every missing folder along the path
// too. A folder that already exists is a failure without `withParents` (as
// MkDir) and success with it.
bool createFolder(const std::string& path, bool withParents = false, std::string* error = nullptr);
// Removes a folder: an empty one (as RmDir), or with `recursive` the folder
// and everything in it. Links inside are removed, not followed.
bool removeFolder(const std::string& path, bool recursive = false, std::string* error = nullptr);

// The current folder of the process.
std::optional<std::string> currentFolder(std::string* error = nullptr);

// Creates an empty file readable and writable by the user alone (0600), or
// empties an existing one and makes it 0600. A link at the path is refused.
bool createPrivateFile(const std::string& path, std::string* error = nullptr);

// Reserves a new, unused file name in `folder` (tempFolder() when empty) and
// returns its full path: `prefix`, four upper-case hexadecimal digits and the
// extension (".TMP" form; a missing "." is added, an empty extension gives
// none), as GetTempFileName made them ("ZEV1A2F.TMP"). The file is created
// empty with O_EXCL and 0600, so the name stays reserved and no other
// process can have it; whoever asked removes it. The prefix is used as
// given (callers that want GetTempFileName's three letters cut it). No
// name is made where there is no working folder or in the working folder
// once it no longer holds (paths.h): the error is then
// paths::lostTempFolderText().
std::optional<std::string> uniqueTempName(const std::string& folder, std::string_view prefix,
                                          std::string_view extension = ".TMP", std::string* error = nullptr);

// The file that a write to `path` replaces: where `path` is a symbolic link,
// the file it names (followed through every link, also when that file does
// not exist yet); otherwise `path` itself. Every writer that replaces a file
// writes there, so a link stays a link and its file gets the content.
bool writeTarget(const std::string& path, std::string& target, std::string* error = nullptr);

// Replaces the file's content with `bytes` so that a reader, or a crash,
// sees either the old content or the new one, never a part: writes a new
// file beside it with permissions `mode`, flushes it to disk and renames it
// over the old one. A symbolic link is written through (see writeTarget).
// A file of the private temporary folder (paths::tempFolder) is not flushed:
// such files live only while their maker runs and need not outlive a crash.
bool writeFileAtomically(const std::string& path, std::string_view bytes, mode_t mode = 0600,
                         std::string* error = nullptr);

// Gives the open file `fd` the access `mode`; true once it has it, and on a
// file system that keeps no modes (FAT through FUSE answers ENOSYS), which
// shows every file with the one mode its mount gives.
bool setMode(int fd, mode_t mode);

// The one way a file is made whole before it has its name, so that a kill
// or a power cut leaves under that name the old file or the whole new one,
// never a part: the bytes go to a temporary beside it that carries the
// program's mark (newFileTemporaryName), held by a lock for as long as it is
// written; then the file is flushed to disk, named (replacing an existing
// file only where asked) and the folder flushed, so that the name lasts too.
// A file of the private temporary folder is neither flushed nor its folder:
// such files live only while their maker runs. Whoever begins one and does
// not name it has it removed when the object goes.
//
// A temporary that a kill left is removed by the next sweep of its folder:
// the first begin() of a process in a folder sweeps it (held folder or
// not), as does a start for the data folder (sweepNewFiles). Only marked
// names are ever removed; see sweepNewFiles for which.
class NewFile {
public:
    NewFile() = default;
    ~NewFile() { discard(); }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    // Makes the temporary for `path` with permissions `mode`; false with the
    // reason. `folderFd`, when not -1, is the folder of `path` held by its
    // caller: every step is taken relative to it.
    bool begin(const std::string& path, mode_t mode, std::string* error = nullptr, int folderFd = -1);
    // The temporary, open for reading and writing; -1 before begin().
    int fd() const { return m_fd; }
    // The temporary's path, for a library that writes only by name.
    const std::string& temporaryPath() const { return m_temp; }
    // Flushes the file and gives it the name of begin(): with `replace` an
    // existing file there is replaced, without it that is a failure ("File
    // already exists", EEXIST in errno). Without `replace` nothing there is
    // ever replaced, on a network file system too (nameWithoutReplacing).
    bool finish(bool replace, std::string* error = nullptr);
    // The same under `name`, another name in the same folder (used to try
    // the next free name when one was taken: the file is flushed once).
    bool finishAs(const std::string& name, bool replace, std::string* error = nullptr);
    // Removes the temporary (nothing once named).
    void discard();

    // With false, finish() leaves the folder unflushed: for a run of many
    // files in one folder whose names need last only once all are there,
    // and which flushes the folder once (syncFolder) before anything counts
    // on them. The file itself is still flushed before it is named.
    void setFolderSync(bool sync) { m_folderSync = sync; }

private:
    std::string m_path, m_temp, m_tempName;
    int m_fd = -1;
    int m_folder = -1;
    bool m_durable = true, m_working = false, m_synced = false;

    bool m_folderSync = true;
};

// Flushes the folder `folder` to disk, so that the names given in it last
// a power cut: the one way a folder is flushed. A file system that cannot
// flush a folder at all (EINVAL) keeps no such promise to break, and counts
// as flushed. False with the reason when the folder cannot be opened or
// flushed (errno left as the failure's, for a caller that words it
// itself); a caller whose write has happened already tells the failure or
// lets it be, but never undoes the write for it.
bool syncFolder(const std::string& folder, std::string* error = nullptr);
// The same for a folder held open (its descriptor); `shown` names it in the
// reason.
bool syncFolder(int folder, const std::string& shown, std::string* error = nullptr);

// While one lives, the names NewFile gives in the folder `folder` (its files
// still each flushed before they are named) leave the folder unflushed, and
// the folder is flushed once, by flush() or when the object goes, where a
// name was given there meanwhile (told as the FolderSynced step, with the
// folder, to testing::onNewFileStep): for an operation that names several files
// in one folder and tells the user it is done only after it ends, so that
// the folder is flushed once, before anything counts on those names. A
// folder that cannot be opened defers nothing.
class FolderSyncsDeferred {
public:
    explicit FolderSyncsDeferred(const std::string& folder);
    ~FolderSyncsDeferred() { flush(); }
    FolderSyncsDeferred(const FolderSyncsDeferred&) = delete;
    FolderSyncsDeferred& operator=(const FolderSyncsDeferred&) = delete;

    // Flushes the folder now where a name given in it is owed; false with
    // the reason when that flush fails (syncFolder).
    bool flush(std::string* error = nullptr);

private:
    int m_folder = -1;
    std::string m_shown;
};

// Whether two answers of stat() are of one file: the one way a file's
// identity is compared (its device and its inode).
bool sameFile(const struct stat& a, const struct stat& b);
// True when the name `name` of the open folder `folder` (AT_FDCWD for a
// path) names now the file open as `fd`: the name's own entry, a link
// there not followed, unless `followLink` (a file opened through a link).
bool stillNames(int fd, int folder, const std::string& name, bool followLink = false);
inline bool stillNames(int fd, const std::string& path, bool followLink = false)
{
    return stillNames(fd, AT_FDCWD, path, followLink);
}

// Copies the bytes of the file `from` into the temporary of `out` (begun):
// false with the reason (naming `from` or the folder of the temporary).
bool copyInto(const std::string& from, NewFile& out, std::string* error = nullptr);

// The program's mark on a temporary: "." + the final name + ".kovel-" + the
// machine's tag (machine::tag()) + "-" + six random letters and digits, as
// ".DEDIVE09.MDB.kovel-3fq0-x7Yz9Q". The leading dot hides it from a plain
// listing, the word and the tag make a name no person's copy has. Where
// the whole would pass the system's 255 bytes, the final name's stem is
// shortened (on a UTF-8 boundary, its extension kept) so that every name
// the system takes can be written through its temporary.
inline constexpr std::size_t kMaxNameBytes = 255;
std::string newFileTemporaryName(std::string_view finalName);
// True when `name` carries the mark; then, when asked, the final name it was
// made for (shortened as above, where it was) and the machine tag.
bool isNewFileTemporary(std::string_view name, std::string* finalName = nullptr, std::string* machineTag = nullptr);
// How long another machine's unheld temporary stays untouched before a
// sweep takes it for dead: where locks are not seen across machines, an
// unheld-looking one may be written right now.
inline constexpr long kOtherMachineDeadAfterSeconds = 24L * 3600L;

// Gives the file or folder named `from` of the open folder `fromFolder`
// the name `to` of `toFolder` (AT_FDCWD for paths) unless something is
// there already (false with EEXIST in errno then; any other failure with
// its errno): the one way the program names anything without replacing.
// An exclusive rename; or where the file system lacks one (NFS and CIFS
// clients answer EINVAL) a second name by link() and the first one removed;
// or where links are lacking too (FAT), the name reserved by an exclusive
// create, held by its lock, holding `from`'s name (flushed) so that a kill
// before the rename leaves a reservation the sweep knows for the program's
// (sweepNewFiles), then the rename over the reservation only. Never a look
// then a rename. `fd` is what is named, open (its link count tells a link
// that worked from a name taken, as a retransmitted NFS LINK answers EEXIST
// after it worked). `mode` is the reservation's access.
bool nameWithoutReplacing(int fromFolder, const std::string& from, int toFolder, const std::string& to, int fd,
                          mode_t mode = 0600);
inline bool nameWithoutReplacing(int folder, const std::string& from, const std::string& to, int fd,
                                 mode_t mode = 0600)
{
    return nameWithoutReplacing(folder, from, folder, to, fd, mode);
}

// Removes from `folder` the dead temporaries NewFile made there (the marked
// names above, only those) whose final name matches `pattern` (a wildcard
// pattern as matchesPattern takes it; "*" for all): each is taken under its
// lock and let go only while its name still names it; one of another
// machine (another tag) only once, besides, it has not changed for
// kOtherMachineDeadAfterSeconds. A reservation a kill left under a final
// name (nameWithoutReplacing's last way) goes with its dead temporary, and
// before it: a file no lock holds whose whole content is that temporary's
// name, under a name of the temporary's final name's stem and extension
// (a numbered name too). Only names are read until one carries the mark: a
// folder of many files costs one listing, and one more only where a dead
// temporary was found. A file this account may read but not write is
// passed over (its lock cannot be asked for), as is every unmarked name,
// whatever it looks like, and every file without that exact content.
void sweepNewFiles(const std::string& folder, std::string_view pattern = "*");
// sweepNewFiles(folder) unless this process has swept `folder` already (a
// NewFile's first begin there, or an earlier call): false then. In the same
// listing, when given, `others` is told each unmarked name (names only, the
// file system not asked), for a caller that looks for names of its own.
bool sweepNewFilesOnce(const std::string& folder, const std::function<void(const std::string&)>& others = {});

// What a caller's own leftover is, for the one sweeper to take: a folder of
// this account's (a restore's expansion folder), or an empty file (a
// reservation cut before it held anything, in a folder only the program
// writes).
enum class Leftover { OwnFolder, EmptyFile };
// Removes the leftover `name` of `folder` (its whole tree, for a folder)
// where it is what `kind` says, no lock holds it (taken under the lock,
// asked of a descriptor open for writing for a file), and its name still
// names it; anything else stays. The one way a caller's own leftovers go.
void removeLeftover(const std::string& folder, const std::string& name, Leftover kind);

// The steps of a NewFile, for the tests that end a process between two of
// them or rebuild what a power cut leaves after each.
enum class NewFileStep { Made = 1, Written, Synced, Named, FolderSynced };
namespace testing {
// Told each step as it is done (Written after each write of copyFile).
// Empty in the program.
inline void (*onNewFileStep)(NewFileStep, const std::string& path) = nullptr;
// Forgets which folders this process has swept, for a test that plays a
// later run in the same process.
void forgetSweptFolders();
// The calls and steps of nameWithoutReplacing, for the tests that play a
// file system lacking a call or end a process between two steps.
enum class NamingCall { RenameNoReplace = 1, Link, Reserve, Rename };
enum class NamingStep { Reserved = 1, ReservationHeld, ReservationWritten };
// Asked before each call: an error number makes it fail with it, 0 lets
// it run. Empty in the program.
inline std::function<int(NamingCall)> failNamingCall;
// Told each step as it is done. Empty in the program.
inline std::function<void(NamingStep)> onNamingStep;
} // namespace testing

} // namespace kovel::files
