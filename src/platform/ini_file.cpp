// INI files (see ini_file.h). A file is loaded whole into lines that keep
// their raw Windows-1252 bytes and line endings, each classified as a section
// header, an entry or anything else, with its name and value decoded to UTF-8
// for matching. A change edits the list of lines and writes it back through a
// temporary file in the same folder that is renamed over the original, so
// untouched lines come back byte for byte and a crash never leaves half a
// file.
#include "platform/ini_file.h"

#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/text.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kovel::ini {

namespace fs = std::filesystem;
using codepage::CodePage;

namespace {

bool fail(std::string* error, std::string why)
{
    if (error) *error = std::move(why);
    return false;
}

std::string systemError(const char* what, const fs::path& path, int e)
{
    return std::string(what) + " \"" + path.string() + "\": " + std::strerror(e);
}

struct Line {
    enum class Kind { Other, Section, Entry };
    std::string raw;   // Windows-1252 bytes, without the line ending
    std::string eol;   // "\r\n", "\n", or "" on a last line without one
    Kind kind = Kind::Other;
    std::string name;  // UTF-8, trimmed: the section's or the key's name
    std::string value; // UTF-8, trimmed: an entry's value as written
};

struct Document {
    std::vector<Line> lines;
    std::string eol = "\r\n";   // for new lines: the file's own line ending
};

void classify(Line& line)
{
    std::string utf8;
    codepage::toUtf8(line.raw, CodePage::Windows1252, utf8);
    const std::string t = text::trimBlanks(utf8);
    if (t.empty() || t[0] == ';') return;
    if (t[0] == '[') {
        line.kind = Line::Kind::Section;
        const auto close = t.find(']');
        line.name = text::trimBlanks(std::string_view(t).substr(1, close == std::string::npos ? std::string::npos : close - 1));
        return;
    }
    const auto eq = t.find('=');
    if (eq == std::string::npos) return;
    line.kind = Line::Kind::Entry;
    line.name = text::trimBlanks(std::string_view(t).substr(0, eq));
    line.value = text::trimBlanks(std::string_view(t).substr(eq + 1));
}

Document parse(std::string_view bytes)
{
    Document doc;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const auto nl = bytes.find('\n', pos);
        Line line;
        if (nl == std::string_view::npos) {
            line.raw = bytes.substr(pos);
            pos = bytes.size();
        } else {
            line.raw = bytes.substr(pos, nl - pos);
            line.eol = "\n";
            if (!line.raw.empty() && line.raw.back() == '\r') {
                line.raw.pop_back();
                line.eol = "\r\n";
            }
            pos = nl + 1;
        }
        classify(line);
        doc.lines.push_back(std::move(line));
    }
    if (!doc.lines.empty() && !doc.lines.front().eol.empty()) doc.eol = doc.lines.front().eol;
    return doc;
}

// Loads the file; a missing file (or folder) gives an empty document.
bool load(const fs::path& file, Document& doc, std::string* error)
{
    doc = Document();
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return true;
        return fail(error, systemError("Cannot open", file, errno));
    }
    std::string bytes;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            ::close(fd);
            return fail(error, systemError("Cannot read", file, e));
        }
        if (n == 0) break;
        bytes.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    doc = parse(bytes);
    return true;
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The folder of the file that a write replaces.
fs::path folderOf(const fs::path& target)
{
    fs::path folder = target.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// The companion file a writer locks (see WriterLock).
fs::path lockFileOf(const fs::path& target)
{
    return folderOf(target) / ("." + target.filename().string() + ".lock");
}

// Serialises the read, change and write of one INI file among all its
// writers, in this process or another: each holds an exclusive flock() on a
// companion file beside the file (".NAME.lock", never deleted, since
// deleting it would race with the next writer) from before it reads the file
// until its rename is done. Readers take no lock: the rename shows them the
// old file or the new one. A writer that cannot have the lock within a few
// seconds fails rather than wait for ever behind a stuck one.
class WriterLock {
public:
    WriterLock() = default;
    ~WriterLock()
    {
        if (m_fd >= 0) ::close(m_fd);   // closing lets go of the lock
    }
    WriterLock(const WriterLock&) = delete;
    WriterLock& operator=(const WriterLock&) = delete;

    bool acquire(const fs::path& target, std::string* error)
    {
        const fs::path folder = folderOf(target);
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) return fail(error, "The folder \"" + folder.string() + "\" does not exist");
        const fs::path lockFile = lockFileOf(target);
        // Opened for writing: Linux NFS makes an exclusive flock() a write
        // lock, which a descriptor open for reading cannot take. A lock file
        // that exists but is not ours to write (another user's, in a shared
        // folder) is opened for reading instead: a local file system takes
        // the lock through that as well; where the system refuses it, the
        // write is refused saying why.
        bool readOnlyFile = false;
        m_fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (m_fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
            const int why = errno;
            m_fd = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
            readOnlyFile = m_fd >= 0;
            if (m_fd < 0) errno = why;
        }
        if (m_fd < 0) return fail(error, systemError("Cannot lock", lockFile, errno));
        constexpr int kWaitMs = 10000, kStepMs = 5;
        for (int waited = 0;; waited += kStepMs) {
            if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) return true;
            if (errno != EWOULDBLOCK && errno != EINTR) break;
            if (waited >= kWaitMs) {
                errno = EWOULDBLOCK;
                break;
            }
            ::usleep(kStepMs * 1000);
        }
        const int e = errno;
        ::close(m_fd);
        m_fd = -1;
        if (e == EWOULDBLOCK) return fail(error, "\"" + target.string() + "\" is being written by another program");
        if (readOnlyFile)
            return fail(error, "Cannot write \"" + target.string() + "\": its lock file \"" + lockFile.string() +
                                   "\" can be read but not written");
        return fail(error, systemError("Cannot lock", lockFile, e));
    }

private:
    int m_fd = -1;
};

// The process's umask, read without changing it (umask() would, for every
// thread of the process, for a moment).
mode_t processUmask()
{
    static const mode_t mask = [] {
        mode_t m = 022;
        if (std::FILE* f = std::fopen("/proc/self/status", "re")) {
            char line[256];
            while (std::fgets(line, sizeof line, f))
                if (std::strncmp(line, "Umask:", 6) == 0) {
                    m = static_cast<mode_t>(std::strtoul(line + 6, nullptr, 8));
                    break;
                }
            std::fclose(f);
        }
        return m;
    }();
    return mask;
}

// Writes the document over `target` (the file itself, links resolved)
// atomically (see the file's header).
bool save(const fs::path& target, const Document& doc, NewFile newFile, std::string* error)
{
    std::string bytes;
    for (const Line& line : doc.lines) {
        bytes += line.raw;
        bytes += line.eol;
    }

    std::error_code ec;
    const fs::path folder = folderOf(target);
    if (!fs::is_directory(folder, ec)) return fail(error, "The folder \"" + folder.string() + "\" does not exist");

    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists) {
        if (!S_ISREG(st.st_mode)) return fail(error, "\"" + target.string() + "\" is not a file");
        // A read-only file stays unchanged, although its folder would let the
        // rename replace it.
        if (::access(target.c_str(), W_OK) != 0) return fail(error, systemError("Cannot write", target, errno));
    }

    // Written through a files::NewFile: a marked temporary beside the file,
    // flushed, renamed over it and the folder flushed. What a writer killed
    // before its rename left goes with the one sweep of the folder that the
    // first NewFile of a process there makes.
    const mode_t mode = exists ? (st.st_mode & 07777)
                               : newFile == NewFile::Private ? mode_t(0600) : mode_t(0666 & ~processUmask());
    files::NewFile out;
    if (!out.begin(target.string(), mode)) return fail(error, systemError("Cannot create", target, errno));
    // Keep the file's owner where allowed (not ours to give away: keep ours).
    if (exists) (void)!::fchown(out.fd(), st.st_uid, st.st_gid);
    if (!writeAll(out.fd(), bytes)) return fail(error, systemError("Cannot write", target, errno));
    if (!out.finish(true)) return fail(error, systemError("Cannot write", target, errno));
    return true;
}

// The start of every change: the file that the write will replace (a link
// followed to the file it names), locked against the other writers.
bool beginChange(const fs::path& file, fs::path& target, WriterLock& lock, std::string* error)
{
    std::string resolved;
    if (!files::writeTarget(file.string(), resolved, error)) return false;
    target = resolved;
    return lock.acquire(target, error);
}

// End (exclusive) of the body of the section whose header is at `header`.
std::size_t sectionEnd(const Document& doc, std::size_t header)
{
    std::size_t i = header + 1;
    while (i < doc.lines.size() && doc.lines[i].kind != Line::Kind::Section) ++i;
    return i;
}

std::size_t findSection(const Document& doc, std::string_view name)
{
    for (std::size_t i = 0; i < doc.lines.size(); ++i) {
        if (doc.lines[i].kind == Line::Kind::Section && text::equalsNoCase(doc.lines[i].name, name)) return i;
    }
    return doc.lines.size();
}

std::size_t findEntry(const Document& doc, std::size_t header, std::string_view key)
{
    const std::size_t end = sectionEnd(doc, header);
    for (std::size_t i = header + 1; i < end; ++i) {
        if (doc.lines[i].kind == Line::Kind::Entry && text::equalsNoCase(doc.lines[i].name, key)) return i;
    }
    return end;
}

// The value as a read gives it: without a matching pair of surrounding quotes.
std::string unquoted(const std::string& value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

bool hasLineBreak(std::string_view s)
{
    return s.find_first_of("\r\n") != std::string_view::npos;
}

// The Windows-1252 form of a name or value, or a failure naming what.
bool encode(std::string_view utf8, const char* what, std::string& out, std::string* error)
{
    if (codepage::fromUtf8(utf8, CodePage::Windows1252, out)) return true;
    return fail(error, std::string("The ") + what + " \"" + std::string(utf8)
                + "\" holds a character that an INI file (Windows-1252) cannot hold");
}

} // namespace

bool read(const fs::path& file, std::string_view section, std::string_view key, std::string_view defaultValue,
          std::string& value, std::string* error)
{
    value = text::rtrim(defaultValue);
    Document doc;
    if (!load(file, doc, error)) return false;
    const std::size_t s = findSection(doc, text::trimBlanks(section));
    if (s == doc.lines.size()) return true;
    const std::size_t k = findEntry(doc, s, text::trimBlanks(key));
    if (k < sectionEnd(doc, s)) value = unquoted(doc.lines[k].value);
    return true;
}

std::string readString(const fs::path& file, std::string_view section, std::string_view key,
                       std::string_view defaultValue)
{
    std::string value;
    read(file, section, key, defaultValue, value);
    return value;
}

namespace {

// An entry checked and in the file's own code page, ready to be set.
struct RawEntry {
    std::string section, key, rawSection, rawKey, rawValue;
};

bool prepare(std::string_view section, std::string_view key, std::string_view value, RawEntry& out,
             std::string* error)
{
    out.section = text::trimBlanks(section);
    out.key = text::trimBlanks(key);
    const std::string& sec = out.section;
    const std::string& k = out.key;
    if (sec.empty() || k.empty()) return fail(error, "An INI section or key name cannot be empty");
    if (hasLineBreak(sec) || hasLineBreak(k) || hasLineBreak(value))
        return fail(error, "An INI name or value cannot hold a line break");
    if (sec.find(']') != std::string::npos) return fail(error, "An INI section name cannot hold \"]\"");
    if (k.find('=') != std::string::npos || k[0] == '[' || k[0] == ';')
        return fail(error, "An INI key name cannot hold \"=\" nor start with \"[\" or \";\"");
    return encode(sec, "section name", out.rawSection, error) && encode(k, "key name", out.rawKey, error) &&
           encode(value, "value", out.rawValue, error);
}

// Sets the entry in the document (see the file's header for where); false
// when the file already holds it just so, and nothing changed.
bool setEntry(Document& doc, const RawEntry& en)
{
    const auto makeLine = [&](std::string raw) {
        Line line;
        line.raw = std::move(raw);
        line.eol = doc.eol;
        classify(line);
        return line;
    };
    // A line that ends the file without a line ending gets one before
    // anything is added after it.
    const auto endLine = [&](std::size_t i) {
        if (doc.lines[i].eol.empty()) doc.lines[i].eol = doc.eol;
    };

    const std::size_t s = findSection(doc, en.section);
    if (s == doc.lines.size()) {
        if (!doc.lines.empty()) endLine(doc.lines.size() - 1);
        doc.lines.push_back(makeLine("[" + en.rawSection + "]"));
        doc.lines.push_back(makeLine(en.rawKey + "=" + en.rawValue));
        return true;
    }
    const std::size_t end = sectionEnd(doc, s);
    const std::size_t e = findEntry(doc, s, en.key);
    if (e < end) {
        // In place, keeping the key as the file spells it.
        Line& line = doc.lines[e];
        const std::string keyAsWritten = text::trimBlanks(std::string_view(line.raw).substr(0, line.raw.find('=')));
        std::string raw = keyAsWritten + "=" + en.rawValue;
        if (raw == line.raw) return false;
        line.raw = std::move(raw);
        classify(line);
        return true;
    }
    std::size_t after = s;
    for (std::size_t i = s + 1; i < end; ++i) {
        if (doc.lines[i].kind == Line::Kind::Entry) after = i;
    }
    endLine(after);
    doc.lines.insert(doc.lines.begin() + static_cast<std::ptrdiff_t>(after + 1),
                     makeLine(en.rawKey + "=" + en.rawValue));
    return true;
}

bool writeRaw(const fs::path& file, const std::vector<RawEntry>& entries, NewFile newFile, std::string* error)
{
    fs::path target;
    WriterLock lock;
    if (!beginChange(file, target, lock, error)) return false;
    Document doc;
    if (!load(target, doc, error)) return false;
    bool changed = false;
    for (const RawEntry& en : entries) changed = setEntry(doc, en) || changed;
    // Every value there already: the file is left as it is.
    if (!changed) return true;
    if (onSaveForTesting) onSaveForTesting(target);
    return save(target, doc, newFile, error);
}

} // namespace

bool write(const fs::path& file, std::string_view section, std::string_view key, std::string_view value,
           NewFile newFile, std::string* error)
{
    std::vector<RawEntry> one(1);
    if (!prepare(section, key, value, one.front(), error)) return false;
    return writeRaw(file, one, newFile, error);
}

bool writeEntries(const fs::path& file, const std::vector<Entry>& entries, NewFile newFile, std::string* error)
{
    std::vector<RawEntry> raw(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!prepare(entries[i].section, entries[i].key, entries[i].value, raw[i], error)) return false;
    if (raw.empty()) return true;
    return writeRaw(file, raw, newFile, error);
}

namespace {

// Drops the lines of `section` (its header included) that `drop` picks, and
// saves the file when any went.
template <class Drop>
bool removeLines(const fs::path& file, std::string_view section, std::string* error, Drop drop)
{
    std::string resolved;
    if (!files::writeTarget(file.string(), resolved, error)) return false;
    if (!files::exists(resolved)) return true;   // nothing there to remove
    fs::path target;
    WriterLock lock;
    if (!beginChange(file, target, lock, error)) return false;
    Document doc;
    if (!load(target, doc, error)) return false;
    const std::string sec = text::trimBlanks(section);
    bool inSection = false;
    bool changed = false;
    std::vector<Line> kept;
    kept.reserve(doc.lines.size());
    for (Line& line : doc.lines) {
        if (line.kind == Line::Kind::Section) inSection = text::equalsNoCase(line.name, sec);
        if (inSection && drop(line)) {
            changed = true;
            continue;
        }
        kept.push_back(std::move(line));
    }
    if (!changed) return true;
    doc.lines = std::move(kept);
    if (onSaveForTesting) onSaveForTesting(target);
    return save(target, doc, NewFile::Normal, error);
}

} // namespace

bool removeKey(const fs::path& file, std::string_view section, std::string_view key, std::string* error)
{
    const std::string k = text::trimBlanks(key);
    return removeLines(file, section, error, [&](const Line& line) {
        return line.kind == Line::Kind::Entry && text::equalsNoCase(line.name, k);
    });
}

bool removeSection(const fs::path& file, std::string_view section, std::string* error)
{
    return removeLines(file, section, error, [](const Line&) { return true; });
}

bool sectionNames(const fs::path& file, std::vector<std::string>& names, std::string* error)
{
    names.clear();
    Document doc;
    if (!load(file, doc, error)) return false;
    for (const Line& line : doc.lines) {
        if (line.kind != Line::Kind::Section) continue;
        bool seen = false;
        for (const std::string& n : names) seen = seen || text::equalsNoCase(n, line.name);
        if (!seen) names.push_back(line.name);
    }
    return true;
}

bool readSection(const fs::path& file, std::string_view section,
                 std::vector<std::pair<std::string, std::string>>& entries, std::string* error)
{
    entries.clear();
    Document doc;
    if (!load(file, doc, error)) return false;
    const std::size_t s = findSection(doc, text::trimBlanks(section));
    if (s == doc.lines.size()) return true;
    const std::size_t end = sectionEnd(doc, s);
    for (std::size_t i = s + 1; i < end; ++i) {
        const Line& line = doc.lines[i];
        if (line.kind != Line::Kind::Entry) continue;
        bool seen = false;
        for (const auto& entry : entries) seen = seen || text::equalsNoCase(entry.first, line.name);
        if (!seen) entries.emplace_back(line.name, unquoted(line.value));
    }
    return true;
}

bool keyNames(const fs::path& file, std::string_view section, std::vector<std::string>& names,
              std::string* error)
{
    names.clear();
    std::vector<std::pair<std::string, std::string>> entries;
    if (!readSection(file, section, entries, error)) return false;
    for (auto& entry : entries) names.push_back(std::move(entry.first));
    return true;
}

bool removeLockFile(const fs::path& file, std::string* error)
{
    const fs::path lockFile = lockFileOf(file);
    if (::unlink(lockFile.c_str()) == 0 || errno == ENOENT) return true;
    return fail(error, systemError("Cannot remove", lockFile, errno));
}

} // namespace kovel::ini
