// INI files with the semantics of the Windows private-profile functions that
// the system's settings rely on, stored in Windows-1252 and converted to UTF-8
// at this boundary. Lines are "[Section]" headers and "key=value" entries;
// anything else (";" comments, blank lines, lines without "=") is kept but is
// no entry. Names compare without regard to case, accented letters too
// ("Sección" is "SECCIÓN"), after trimming blanks; a read gives the value
// trimmed and without a matching pair of surrounding double or single quotes,
// never cut (callers cut); a missing file, section or key gives the caller's
// default less its trailing blanks, as Windows does, and is no failure. Of a
// section or key that occurs twice, reads and writes use the first; removals
// remove all. A write changes only its own line (a value replaced in place, a
// new key after its section's last entry, a new section at the end of the
// file) and keeps every other byte, new lines taking the file's line ending
// (CR LF in a new file); it is atomic (a temporary file in the same folder
// renamed over the file, keeping its permissions), so a crash leaves the old
// or the new file, never half of one. A new file gets 0666 less the umask, or
// 0600 when the caller asks for a private file; a missing folder is never
// created and makes the write fail. Failures return false and, when `error`
// is given, put there why, as the other file functions of this layer do.
// Writes refuse, leaving the file as it was, what the file could not hold
// faithfully: a character outside Windows-1252 (never silently replaced), a
// line break in a name or value (it would forge other entries), "=" in a key
// or a key starting with "[" or ";", "]" in a section name, an empty name.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kovel::ini {

// Permissions of a file that a write creates (an existing file keeps its own).
enum class NewFile { Normal, Private };

// The value of `key` in `section`, or `defaultValue`. False (and the default
// in `value`) only when the file exists but cannot be read.
bool read(const std::filesystem::path& file, std::string_view section, std::string_view key,
          std::string_view defaultValue, std::string& value, std::string* error = nullptr);
// The same, for callers that take the default on any failure, as Windows does.
std::string readString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                       std::string_view defaultValue);

// Sets `key` in `section` to `value`, creating the file and the section when
// they are missing. A value the file holds already, as it would be
// written, leaves the file untouched: no rewrite, no flush.
bool write(const std::filesystem::path& file, std::string_view section, std::string_view key,
           std::string_view value, NewFile newFile = NewFile::Normal, std::string* error = nullptr);

// One entry of writeEntries().
struct Entry {
    std::string section, key, value;
};
// What one step saves, in one change of the file: every entry set as
// write() sets it, one after another, then the file rewritten once, and
// only when some value changed. An entry the file could not hold refuses
// them all, leaving the file as it was.
bool writeEntries(const std::filesystem::path& file, const std::vector<Entry>& entries,
                  NewFile newFile = NewFile::Normal, std::string* error = nullptr);

// Removes the key from the section, or the section with all its lines. A key,
// section or file that is not there is already removed: true.
bool removeKey(const std::filesystem::path& file, std::string_view section, std::string_view key,
               std::string* error = nullptr);
bool removeSection(const std::filesystem::path& file, std::string_view section, std::string* error = nullptr);

// Section names in file order (each once); key names of a section in file
// order; the entries of a section as (key, value) pairs, values as read()
// gives them. A missing file or section gives an empty list.
bool sectionNames(const std::filesystem::path& file, std::vector<std::string>& names,
                  std::string* error = nullptr);
bool keyNames(const std::filesystem::path& file, std::string_view section, std::vector<std::string>& names,
              std::string* error = nullptr);
bool readSection(const std::filesystem::path& file, std::string_view section,
                 std::vector<std::pair<std::string, std::string>>& entries, std::string* error = nullptr);

// Removes the companion lock file that writes leave beside a file. Only for
// a file that no one will write again, such as a run's own temporary file
// once it has been moved away: the lock file of a file that others may
// still write is never deleted (a writer holding it and the next one would
// lock two different files). A lock file that is not there is removed.
bool removeLockFile(const std::filesystem::path& file, std::string* error = nullptr);

// For the tests that count rewrites: told of every rewrite of an INI file,
// before it is written. Empty in the program.
inline void (*onSaveForTesting)(const std::filesystem::path& file) = nullptr;

} // namespace kovel::ini
