// Sequential text file of the page-record procedures (see fichero_texto.h).
#include "printing/fichero_texto.h"

#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace impresion {

namespace {

// ASCII bytes are the same in UTF-8 and Windows-1252, so text that passes needs no conversion in
// either direction. The loop reads unsigned char because a signed char would never reach 0x80.
bool soloAscii(const std::string& s)
{
    for (unsigned char c : s)
        if (c >= 0x80)
            return false;
    return true;
}

std::int64_t& bytesLibres()
{
    // One count shared by all FicheroTexto objects. Any negative value means no limit; 0 is a real
    // limit that refuses every line.
    static std::int64_t libres = -1;
    return libres;
}

[[noreturn]] void fallo(long numero, const std::string& texto)
{
    throw kovel::RuntimeError(numero, texto);
}

} // namespace

FicheroTexto::~FicheroTexto()
{
    // A failure to write the last buffered data goes unreported here, since a destructor should
    // not throw. A writer that needs to know calls cerrar first.
    if (m_f)
        std::fclose(m_f);
}

void FicheroTexto::abrir(const std::string& p_strRuta, Modo p_modo)
{
    if (m_f)
        fallo(kovel::err::FileAlreadyOpen, "File already open");
    const std::string ruta = kovel::paths::nativePath(p_strRuta);
    if (p_modo == Modo::Lectura) {
        // Only a regular file is read: a device or a FIFO would never end
        // (opened without waiting for a writer, then looked at). A working
        // file is opened through the held folder, never by its path text.
        const int fd = kovel::files::openFile(ruta, O_RDONLY | O_NONBLOCK, 0);
        if (fd < 0)
            fallo(errno == ENOENT ? kovel::err::FileNotFound : kovel::err::PathFileAccess,
                  errno == ENOENT ? "File not found" : "Path/File access error");
        struct stat st {};
        // The check looks at the descriptor already open, so the file examined is the file read.
        // Once fdopen succeeds the stream owns the descriptor and fclose releases it; until then
        // it has to be closed by hand.
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !(m_f = ::fdopen(fd, "rb"))) {
            ::close(fd);
            fallo(kovel::err::PathFileAccess, "Path/File access error");
        }
    } else {
        // Page-record files hold a taxpayer's values: private to the user.
        const int flags = O_WRONLY | O_CREAT | (p_modo == Modo::Salida ? O_TRUNC : O_APPEND);
        const int fd = kovel::files::openFile(ruta, flags, 0600);
        if (fd >= 0) {
            m_f = ::fdopen(fd, p_modo == Modo::Salida ? "wb" : "ab");
            if (!m_f)
                ::close(fd);
        }
    }
    if (!m_f)
        fallo(errno == ENOENT ? kovel::err::PathNotFound : kovel::err::PathFileAccess, "Path/File access error");
    m_strRuta = p_strRuta;
}

void FicheroTexto::cerrar()
{
    if (!m_f)
        return;
    const bool ok = std::fclose(m_f) == 0;
    // Cleared before the result is looked at, because fclose ends the stream even when it fails.
    // Otherwise the destructor would close it a second time.
    m_f = nullptr;
    if (!ok)
        fallo(kovel::err::PathFileAccess, "Path/File access error");
}

void FicheroTexto::escribirLinea(const std::string& p_strLinea)
{
    if (!m_f)
        fallo(52, "Bad file name or number");
    const std::string bytes =
        soloAscii(p_strLinea) ? p_strLinea : kovel::codepage::fromUtf8Lossy(p_strLinea, kovel::codepage::CodePage::Windows1252);
    if (bytesLibres() >= 0) {
        // The size is that of the converted bytes plus 2 for CR LF. With 10 bytes left, a line of
        // 8 fits and leaves 0, while a line of 9 throws and takes nothing from the count.
        if (static_cast<std::int64_t>(bytes.size()) + 2 > bytesLibres())
            fallo(61, "Disk full");
        bytesLibres() -= static_cast<std::int64_t>(bytes.size()) + 2;
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), m_f) != bytes.size() || std::fwrite("\r\n", 1, 2, m_f) != 2)
        fallo(61, "Disk full");
}

bool FicheroTexto::leerLinea(std::string& p_strLinea)
{
    if (!m_f)
        fallo(52, "Bad file name or number");
    m_buffer.clear();
    int c = std::getc(m_f);
    // False means that no byte was left, and p_strLinea keeps its old value. An empty line still
    // returns true with "", as does a last line without an end.
    if (c == EOF)
        return false;
    while (c != EOF && c != '\r' && c != '\n') {
        m_buffer.push_back(static_cast<char>(c));
        c = std::getc(m_f);
    }
    if (c == '\r') {
        // Looks one byte past a CR: an LF is swallowed as part of the same line end, anything else
        // goes back for the next read. Both "a\r\nb" and "a\rb" read as "a" and "b".
        const int d = std::getc(m_f);
        if (d != '\n' && d != EOF)
            std::ungetc(d, m_f);
    }
    p_strLinea = soloAscii(m_buffer) ? m_buffer
                                     : kovel::codepage::toUtf8Lossy(m_buffer, kovel::codepage::CodePage::Windows1252);
    return true;
}

bool FicheroTexto::eof()
{
    if (!m_f)
        fallo(52, "Bad file name or number");
    const int c = std::getc(m_f);
    if (c == EOF)
        return true;
    // The byte is put back, so asking for the end does not move the read position.
    std::ungetc(c, m_f);
    return false;
}

std::int64_t FicheroTexto::posicion() const
{
    if (!m_f)
        fallo(52, "Bad file name or number");
    return static_cast<std::int64_t>(std::ftell(m_f)) + 1;
}

void FicheroTexto::mover(std::int64_t p_lngPosicion)
{
    if (!m_f)
        fallo(52, "Bad file name or number");
    if (p_lngPosicion < 1)
        fallo(63, "Bad record number");
    // A successful fseek also clears the end-of-file mark and drops a byte put back earlier, so
    // reading can go on after the end was reached.
    if (std::fseek(m_f, static_cast<long>(p_lngPosicion - 1), SEEK_SET) != 0)
        fallo(63, "Bad record number");
}

void FicheroTexto::simularDiscoLleno(std::int64_t p_lngBytesLibres)
{
    bytesLibres() = p_lngBytesLibres;
}

} // namespace impresion
