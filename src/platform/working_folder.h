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

#include <string>
#include <string_view>

namespace kovel::paths {

// True when `path` names the kept working folder or a place in it, by its
// text ("." and ".." resolved, no link followed; a relative name taken from
// the current folder, as absolutePath() takes it). False before any working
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
// a folder of the user's own that no other account can change, as the folder
// of openOwnPrivateFile() is (EPERM otherwise). The descriptor, or -1 with
// errno set.
int openHeldFolder(const std::string& path, bool unchangeable);

// Opens for reading a file another program of the user made for this one
// (the print module's parameter and data files, made by the main program in
// its working folder) by the path it was given: its folder is opened first
// and must be a folder of the user's own that no other account can write
// (so none can put another file in the place of the name), the file then
// from it with O_NOFOLLOW and must be isOwnPrivateFile(). The descriptor,
// or -1 with errno set (EPERM for a file or folder that is not as said).
int openOwnPrivateFile(const std::string& path);

// A file another program of the user made for this one, opened once by
// openOwnPrivateFile() and held open while the object lives (a
// files::HeldFile): path() is its library name, that very file for readers
// that take a path, wherever its own path leads by then; shownPath() the
// path it was given, for what the user sees. When it cannot be opened so,
// or without the process's descriptor folder (no /proc), path() is empty
// and error() says why: lostTempFolderText() once this program's working
// folder no longer holds (the file lay in the folder of the program that
// started this one, around this one's), else the file services' words
// followed by ": '<path>'", or files::noDescriptorFolderText().
class CheckedFile {
public:
    explicit CheckedFile(const std::string& path);

    const std::string& path() const { return m_path; }
    const std::string& shownPath() const { return m_file.shownPath(); }
    const std::string& error() const { return m_error; }

private:
    files::HeldFile m_file;
    std::string m_path, m_error;
};

} // namespace kovel::paths
