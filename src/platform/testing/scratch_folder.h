// Test helpers for files: a scratch folder made fresh for a test and removed
// with everything in it when the test ends, whole-file reads and writes, the
// permission bits of a file, and an environment variable set (or unset) for
// the length of a scope. One set for every test folder of the project.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kovel::testing {

// A new private folder under the system's temporary folder (TMPDIR when it is
// set). The destructor gives the owner back full access to the folder first,
// so that a test that made it read-only still leaves nothing behind.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Empty only when the folder could not be made.
    const std::string& path() const { return m_path; }
    // The path of `name` inside the folder.
    std::string operator/(std::string_view name) const { return m_path + "/" + std::string(name); }

    // Writes a file under the folder and gives its full path.
    std::string write(std::string_view name, std::string_view content) const;

private:
    std::string m_path;
};

// The bytes of a file; empty when it cannot be read.
std::string readFile(const std::string& path);
// Replaces the file's content with `bytes`.
void writeFile(const std::string& path, std::string_view bytes);

// Everything under a folder, as sorted paths relative to it; empty when
// there is no such folder. Names are taken as listed, without asking the
// disk again, so a program still running may remove a file as it is listed.
std::vector<std::string> folderContents(const std::string& folder);

// The permission bits (07777) of the file itself (a link is not followed);
// 0 when there is no such file.
unsigned fileMode(const std::string& path);

// Sets `name` to `value` (unsets it for std::nullopt) and puts back what it
// was when the scope ends. A variable that decides where the temporary
// folder goes (TMPDIR, KOVEL_DATA_DIR, XDG_DATA_HOME, HOME) also lets the
// process settle on a working folder again, each time it changes.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string m_name;
    std::optional<std::string> m_old;
};

} // namespace kovel::testing
