/*
 * Opens text files through the platform's file services and writes them line by line. One object
 * holds one stream: booAbrir gives it a number, booEscribirFichero accepts only that number, and
 * Cerrar withdraws it. The static functions work on a stream the caller holds and share the same
 * opening and encoding steps.
 */
#include "print-support/gmi/manejador_fichero.h"

#include "platform/codepage.h"
#include "platform/error_trap.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace gmi {

using namespace kovel;

namespace {

// Shared by all the objects; it runs from 1 to 511 and then starts again at 1.
std::int16_t g_intSiguienteNumero = 1;

std::FILE* abrir(const std::string& ruta, int banderas, const char* modo, std::string& error)
{
    // The file services' words, worded in the user's language where a box
    // shows them, and the file as it was named.
    std::string por;
    int fd = kovel::files::openFile(ruta, banderas, 0600, &por);
    if (fd < 0) {
        // When the working folder is lost the reason stands alone, without the file's name.
        error = kovel::paths::workingFolderLost() ? por : por + ": '" + ruta + "'";
        return nullptr;
    }
    std::FILE* f = ::fdopen(fd, modo);
    if (!f) {
        // The reason is taken before close, which may change errno.
        error = std::strerror(errno);
        ::close(fd);
    }
    return f;
}

} // namespace

std::FILE* clsManejadorFichero::abrirParaAnadir(const std::string& p_strFic, std::string& p_strError)
{
    return abrir(p_strFic, O_WRONLY | O_CREAT | O_APPEND, "ab", p_strError);
}

void clsManejadorFichero::escribirLinea(std::FILE* p_fic, const std::string& p_strTexto)
{
    if (!p_fic)
        throw RuntimeError(52, "Bad file name or number");
    const std::string bytes = strBytesLinea(p_strTexto);
    // Flushing after each line makes a failed write show up on the line that caused it.
    if (std::fwrite(bytes.data(), 1, bytes.size(), p_fic) != bytes.size() || std::fflush(p_fic) != 0)
        throw RuntimeError(75, "Path/File access error");
}

std::string clsManejadorFichero::strBytesLinea(const std::string& p_strTexto)
{
    return codepage::fromUtf8Lossy(p_strTexto, codepage::CodePage::Windows1252) + "\r\n";
}

bool clsManejadorFichero::booAbrir(const std::string& p_strFic, bool p_booEscritura)
{
    ErrorTrap trap;
    trap.step("booAbrir", [&] {
        std::string error;
        std::FILE* f = p_booEscritura ? abrir(p_strFic, O_WRONLY | O_CREAT | O_TRUNC, "wb", error)
                                      : abrir(p_strFic, O_RDONLY, "rb", error);
        // Thrown before the held file is touched: a failed opening leaves the earlier file open
        // under its old number.
        if (!f)
            throw RuntimeError(75, error);
        // A file already held is no longer tracked once another is opened;
        // close it rather than leak it.
        if (m_fic)
            std::fclose(m_fic);
        m_fic = f;
        m_intApuntador = g_intSiguienteNumero++;
        if (g_intSiguienteNumero > 511)
            g_intSiguienteNumero = 1;
        m_booAbierto = true;
    });
    return trap.ok();
}

bool clsManejadorFichero::booEscribirFichero(std::int16_t p_intNumFile, const std::string& p_strTexto)
{
    ErrorTrap trap;
    trap.step("Escritura De Fichero Errores", [&] {
        // After Cerrar the number is -1 and the flag is down, so a number kept from before is
        // refused.
        if (!m_booAbierto || p_intNumFile != m_intApuntador)
            throw RuntimeError(52, "Bad file name or number");
        escribirLinea(m_fic, p_strTexto);
    });
    return trap.ok();
}

void clsManejadorFichero::Cerrar()
{
    // A repeated call, such as the destructor's after an explicit close, does nothing.
    if (!m_booAbierto)
        return;
    if (m_fic)
        std::fclose(m_fic);
    m_fic = nullptr;
    m_intApuntador = -1;
    m_booAbierto = false;
}

} // namespace gmi
