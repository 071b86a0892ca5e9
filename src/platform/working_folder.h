// The one way a file or folder of the working folder (paths.h, tempFolder())
// is made or opened again: relative to the descriptor of the folder held
// since it was made, never by its path text. Another account that can write
// where the working folder lies may swap its path for a link, or move the
// folder and put its own in its place, at any moment; the path text then
// leads elsewhere, but the held descriptor still names the folder that was
// made. The kept folder is checked first (paths.h): once it no longer holds,
// nothing is made at all and the reason is lostTempFolderText(), the one box
// of a lost folder. A swap between that check and the making still makes the
// file in the held folder, never where the path now leads.
//
// Paths are the path texts the working folder handed out (tempFolder() and
// what was joined to it); each step below the held folder is opened from the
// one before it with O_NOFOLLOW and must be a folder of the user's own,
// closed to others, as the working folder itself.
//
// The file services (files.h) go through here for every path that lies in
// the kept working folder, so their callers need not: uniqueTempName,
// createPrivateFile, copyFile's target, createFolder, writeFileAtomically.
#pragma once

#include "platform/held_file.h"

#include <map>
#include <string>
#include <string_view>

namespace kovel::paths {

// True when `path` names the kept working folder or a place in it, by its
// name (its steps begin with the kept folder's and no ".." climbs above it,
// see isInside()), or, for a name whose ".." climbs above it, by where the
// system takes the name (device and inode); a relative name taken from the
// current folder, as absolutePath() takes it. False before any working
// folder was settled.
bool inWorkingFolder(const std::string& path);

// Opens the file `path` of the working folder; `flags` as open() takes them
// (O_NOFOLLOW and O_CLOEXEC are always added):
//   with O_CREAT, a new name only (O_EXCL is added), made 0600;
//   without O_CREAT, a file there already, which must be a regular file of
//   the user's own with one link (anything else is closed and refused).
// The descriptor, or -1 with errno set and, in `error`, the reason in the
// file services' words, or lostTempFolderText() when the folder no longer
// holds or `path` is not in it.
int openInWorkingFolder(const std::string& path, int flags, std::string* error = nullptr);

// Makes the folder `path` of the working folder (0700) the same way; one
// that stands there already is a failure (EEXIST).
bool makeFolderInWorkingFolder(const std::string& path, std::string* error = nullptr);

// Makes a new folder `prefix` followed by six random letters and digits in
// the folder `inside` of the working folder (the working folder itself when
// empty), as mkdtemp() names them; its path, empty on failure.
std::string makeUniqueFolderInWorkingFolder(const std::string& inside, std::string_view prefix,
                                            std::string* error = nullptr);

// Renames `from` to `to`, both in the working folder, the same way: a file
// at `to` is replaced, as rename() does.
bool renameInWorkingFolder(const std::string& from, const std::string& to, std::string* error = nullptr);

// True when the open file `fd` is what a working file must be: a regular
// file of the user's own with one link.
bool isOwnPrivateFile(int fd);

// Opens the folder `path` once, for making, opening and removing files in it
// relative to the descriptor (openat, unlinkat), so that whatever its path
// leads to afterwards, those steps stay in this very folder. Its last step
// is never followed when it is a link; the working folder and the folders in
// it are reached from the held folder, as their files are (and must be the
// user's own, closed to others). With `unchangeable`, any other must also be
// a folder no other account can change, as the folder of a handed file must
// be (see below; EPERM otherwise). The descriptor, or -1 with errno set.
int openHeldFolder(const std::string& path, bool unchangeable);

// The files another program of the user hands this one (the print module's
// parameter, data and error files, made by the main program in its working
// folder, or named by the user who runs the print module by hand) are
// reached through the folder that holds them, opened once and checked: it
// must be safe, that is no other account can put another file in the place
// of one of its names. A folder is safe when it is a real folder (not a
// link) owned by the user or by root that group and others cannot write in,
// or that is sticky (there only a file's owner may remove or rename it). A
// file read from it must be a regular file of the user's own with one link
// (isOwnPrivateFile()). Anything else is refused, and the refusal says why,
// in Spanish or in Basque (see handedFileRefusal()).
//
// Every folder above the folder that holds a handed file (up to "/", as the
// system finds them) must be safe too, or another account could exchange the
// names of two folders of the user's under it between two opens (the
// folders of the working folder are reached from its held folder instead).
//
// Opens the folder that holds `path` (the current folder for a bare name)
// and gives the file's name in it. The descriptor, or -1 with errno set
// (EPERM for a folder that is not safe) and the reason in `error`: the
// refusal's text in the language of the program's boxes, or the file
// services' words followed by ": '<path>'".
int openHandedFolder(const std::string& path, std::string& name, std::string* error = nullptr);

// Opens for reading, from its checked folder, a file handed to this one, as
// said above. The descriptor, or -1 with errno set (EPERM for a file or
// folder that is not as said) and the reason in `error`, as for
// openHandedFolder().
int openOwnPrivateFile(const std::string& path, std::string* error = nullptr);

// While one lives (one a run, from its start), each distinct folder of the
// files handed to this program (by its name, see absolutePath()) is opened
// and checked once, at the first open of a file in it, and held: every later
// file of that folder is opened from the very folder checked then, wherever
// its path leads by that time.
class HandedFolders {
public:
    HandedFolders();
    ~HandedFolders();
    HandedFolders(const HandedFolders&) = delete;
    HandedFolders& operator=(const HandedFolders&) = delete;

    // The one living now, or null.
    static HandedFolders* current();
    // The folder held for `folder` (absolute, as absolutePath() gives it), or -1.
    int held(const std::string& folder) const;
    // Holds a descriptor of its own of the open folder `fd`, for `folder`.
    void hold(const std::string& folder, int fd);
    std::size_t count() const { return m_folders.size(); }

private:
    HandedFolders* m_outer;
    std::map<std::string, int> m_folders;
};

// Why a handed file, or the folder that holds it, is refused.
enum class HandedRefusal {
    None,               // not refused for what it is (a failure of the system's own)
    FolderChangeable,   // the folder can be changed by another account
    FolderIsLink,       // the folder's last step is a link
    NotOwnFile,         // the file belongs to another account
    SeveralNames,       // the file has more than one name (hard links)
    NotRegularFile,     // a link, a folder, a fifo... stands at the name
};
// The refusal's text, in Basque when `basque`, else in Spanish: the file,
// and what makes it unsafe ("la carpeta '…' la puede modificar otra cuenta
// de usuario"). Empty for HandedRefusal::None.
std::string handedFileRefusal(HandedRefusal why, const std::string& path, const std::string& folder, bool basque);

// A file another program of the user made for this one, opened once by
// openOwnPrivateFile() and held open while the object lives (a
// files::HeldFile): path() is its library name, that very file for readers
// that take a path, wherever its own path leads by then; shownPath() the
// path it was given, for what the user sees. When it cannot be opened so,
// or without the process's descriptor folder (no /proc), path() is empty
// and error() says why: lostTempFolderText() once this program's working
// folder no longer holds (the file lay in the folder of the program that
// started this one, around this one's), else the refusal's text in the
// language of the program's boxes, the file services' words followed by
// ": '<path>'", or files::noDescriptorFolderText(). error(basque) gives the
// refusal in that language, for a box shown before the program's language
// is known.
class CheckedFile {
public:
    explicit CheckedFile(const std::string& path);

    const std::string& path() const { return m_path; }
    const std::string& shownPath() const { return m_file.shownPath(); }
    const std::string& error() const { return m_error; }
    std::string error(bool basque) const;

private:
    files::HeldFile m_file;
    std::string m_path, m_error, m_given, m_folder;
    HandedRefusal m_refusal = HandedRefusal::None;
};

} // namespace kovel::paths
