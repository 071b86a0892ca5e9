// A file or folder held open by its descriptor: the one way a holder keeps
// what it checked once, whatever its path leads to later (another account
// may swap the path for a link, or move the file away and put its own at
// the name). It knows two names, never to be mixed up:
//   shownPath()    the path the user knows it by, for every text a box
//                  shows ("Origen: '…'", "la carpeta '…'");
//   libraryName()  a name that opens this very file, for a library that
//                  takes only a path (SQLite, an INI reader, a stream):
//                  "/proc/self/fd/N". Without the process's descriptor
//                  folder (a mount namespace or a container without /proc)
//                  there is none: it is empty and the error, in the
//                  program's language, says so, so that a holder never
//                  hands a name that does not open the file.
// Also here, for every holder: the one maker of random names and the one
// test of "a folder of the user's own, closed to others".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace kovel::files {

class HeldFile {
public:
    HeldFile() = default;
    // Takes `fd` (closed when the object goes; -1 holds nothing), known to
    // the user as `shownPath`.
    HeldFile(int fd, std::string shownPath) { reset(fd, std::move(shownPath)); }
    ~HeldFile() { reset(); }
    HeldFile(HeldFile&& other) noexcept { *this = std::move(other); }
    HeldFile& operator=(HeldFile&& other) noexcept;
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    const std::string& shownPath() const { return m_shown; }
    // See above; `error` (when given) is set only when the name is empty.
    std::string libraryName(std::string* error = nullptr) const;
    // Gives the descriptor up without closing it.
    int release();
    // Closes what is held and holds `fd` instead.
    void reset(int fd = -1, std::string shownPath = {});

private:
    int m_fd = -1;
    std::string m_shown;
};

// The path to show the user for `name`: where `name` is the library name of
// a file held now, or a name below such a held folder, the held file's own
// path (with what follows); any other name as it is. Boxes that show a name
// a holder handed on pass it through here, so that "/proc/self/fd/N" never
// reaches the user.
std::string shownPathOf(const std::string& name);

// The name libraryName() gives for the open descriptor `fd`, or empty (and
// the reason in `error`, naming `shownPath`) when the process's descriptor
// folder cannot reach it.
std::string descriptorName(int fd, const std::string& shownPath, std::string* error = nullptr);

// The reason a held file cannot be handed by name: no descriptor folder.
std::string noDescriptorFolderText(const std::string& shownPath);

// The characters random names are made of: letters and digits (as mkdtemp()
// draws them), or the upper-case hex digits of the "ZEV….TMP" form.
inline constexpr std::string_view kNameCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
inline constexpr std::string_view kHexDigits = "0123456789ABCDEF";
// `count` random characters of `alphabet` (each drawn on its own; the
// generator is seeded once per thread from the system's random source):
// the one source of the random part of every new name the programs make.
std::string randomCharacters(std::size_t count, std::string_view alphabet = kNameCharacters);
// A random number in [low, high].
unsigned randomNumber(unsigned low, unsigned high);

// True when the open folder `fd` is a real folder of the user's own (the
// effective user, who owns what this process makes) that no other account
// can read, enter or change (no group or other access at all).
bool isOwnPrivateFolder(int fd);
// The same for the folder at `path`, a link there not followed.
bool isOwnPrivateFolder(const std::string& path);

} // namespace kovel::files
