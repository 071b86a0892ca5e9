// Numbered copies of the folder of copies written whole before they are
// named (see copia_numerada.h).
#include "backup/copia_numerada.h"

#include "backup/ficheros_copia.h"
#include "platform/database.h"
#include "platform/files.h"
#include "platform/held_file.h"
#include "platform/shared_folder.h"
#include "platform/text.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kovel::backup {

namespace {

constexpr int kMaximoNumero = 32767;

std::string errorDe(const std::string& ruta, int e)
{
    return ruta + ": " + std::strerror(e);
}

void pasoHecho(PasoNumeracion paso)
{
    if (prueba::alPasoNumeracion) prueba::alPasoNumeracion(paso);
}

// The numbering's own seams, played through the one naming's: the tests
// that make a call fail as a file system would, or end a restore between
// two steps, keep their words.
class SeamsNumeracion {
public:
    SeamsNumeracion()
    {
        if (prueba::falloNumeracion) {
            files::testing::failNamingCall = [](files::testing::NamingCall c) {
                switch (c) {
                case files::testing::NamingCall::RenameNoReplace:
                    return prueba::falloNumeracion(LlamadaNumeracion::RenombrarSinReemplazar);
                case files::testing::NamingCall::Link: return prueba::falloNumeracion(LlamadaNumeracion::Enlazar);
                case files::testing::NamingCall::Reserve: return prueba::falloNumeracion(LlamadaNumeracion::Reservar);
                case files::testing::NamingCall::Rename: return prueba::falloNumeracion(LlamadaNumeracion::Renombrar);
                }
                return 0;
            };
        }
        if (prueba::alPasoNumeracion) {
            files::testing::onNamingStep = [](files::testing::NamingStep p) {
                switch (p) {
                case files::testing::NamingStep::Reserved: pasoHecho(PasoNumeracion::NumeroReservado); break;
                case files::testing::NamingStep::ReservationHeld: pasoHecho(PasoNumeracion::ReservaRetenida); break;
                case files::testing::NamingStep::ReservationWritten: pasoHecho(PasoNumeracion::ReservaEscrita); break;
                }
            };
        }
    }
    ~SeamsNumeracion()
    {
        files::testing::failNamingCall = nullptr;
        files::testing::onNamingStep = nullptr;
    }
    SeamsNumeracion(const SeamsNumeracion&) = delete;
    SeamsNumeracion& operator=(const SeamsNumeracion&) = delete;
};

// A name a numbering may give: something, the number, ".BAK".
bool esNumerada(const std::string& nombre)
{
    constexpr std::size_t n = 4;
    if (nombre.size() <= n + 1 || !kovel::text::equalsNoCase(nombre.substr(nombre.size() - n), ".BAK")) return false;
    return std::isdigit(static_cast<unsigned char>(nombre[nombre.size() - n - 1])) != 0;
}

} // namespace

TemporalNumerada::~TemporalNumerada()
{
    if (!m_strRuta.empty() && m_fichero.isOpen() && files::stillNames(m_fichero.fd(), m_strRuta))
        ::unlink(m_strRuta.c_str());
}

bool TemporalNumerada::booCrear(const std::string& p_strCarpeta, const std::string& p_strBase, std::string& p_strError)
{
    m_strCarpeta = p_strCarpeta;
    m_strBase = p_strBase;
    // A sweeper may take the new file between its making and its lock: the
    // lock must hold the file that the name still names.
    for (int intento = 0; intento < 10; ++intento) {
        // The program's mark (files::newFileTemporaryName): the one sweeper
        // knows it, and no copy a person makes has it.
        const std::string hecha = p_strCarpeta + "/" + files::newFileTemporaryName(p_strBase + ".BAK");
        const int fd = ::open(hecha.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) {
            p_strError = errorDe(p_strCarpeta, errno);
            return false;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && files::stillNames(fd, hecha)) {
            m_fichero.reset(fd, hecha);
            m_strRuta = hecha;
            pasoHecho(PasoNumeracion::TemporalCreada);
            return true;
        }
        ::close(fd);
    }
    p_strError = errorDe(p_strCarpeta, EAGAIN);
    return false;
}

bool TemporalNumerada::booCopiar(const std::string& p_strOrigen, unsigned p_lngModo, std::string& p_strError)
{
    // Read through the database engine's descriptor: the origin is the
    // work database, which a connection of this program may hold.
    kovel::db::EngineFileReader in;
    std::int64_t longitud = 0;
    if (!in.open(p_strOrigen) || !in.size(longitud)) {
        p_strError = errorDe(p_strOrigen, errno);
        return false;
    }
    // The shared folder's access, when asked, is given through the
    // descriptor, never by the name.
    if (p_lngModo != 0) files::shareFile(m_fichero.fd(), static_cast<mode_t>(p_lngModo & 0777));
    std::vector<char> buffer(1 << 16);
    bool bien = true;
    for (std::int64_t desde = 0; desde < longitud;) {
        const ssize_t n = static_cast<ssize_t>(
            std::min<std::int64_t>(static_cast<std::int64_t>(buffer.size()), longitud - desde));
        if (!in.read(buffer.data(), static_cast<int>(n), desde)) {
            p_strError = errorDe(p_strOrigen, errno);
            bien = false;
            break;
        }
        desde += n;
        for (ssize_t hecho = 0; hecho < n;) {
            const ssize_t w = ::write(m_fichero.fd(), buffer.data() + hecho, static_cast<std::size_t>(n - hecho));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) {
                p_strError = errorDe(m_strCarpeta, w < 0 ? errno : ENOSPC);
                bien = false;
                break;
            }
            hecho += w;
            m_lngBytes += w;
        }
        if (!bien) break;
    }
    // Not flushed yet: only a copy that is numbered must last, and it is
    // flushed then (a copy set aside unnumbered goes with its holder).
    if (bien) pasoHecho(PasoNumeracion::TemporalEscrita);
    return bien;
}

bool TemporalNumerada::booNumerar(std::string& p_strNumerada, std::string& p_strError)
{
    // A reservation takes the copy's own access, so that the office's other
    // accounts can sweep one a killed restore left.
    struct stat propia {};
    const mode_t modo = ::fstat(m_fichero.fd(), &propia) == 0 ? (propia.st_mode & 0777) : 0600;
    // On the disk before any name of a number has it: a power cut never
    // leaves a numbered copy cut. A failed flush names the folder: the
    // temporary name means nothing to the user.
    if (!m_booVolcada) {
        if (::fsync(m_fichero.fd()) != 0) {
            p_strError = errorDe(m_strCarpeta, errno);
            return false;
        }
        m_booVolcada = true;
    }
    const SeamsNumeracion seams;
    for (int n = 1; n <= kMaximoNumero; ++n) {
        const std::string nombre = m_strBase + std::to_string(n) + ".BAK";
        // A name taken in another case is taken too.
        struct stat st {};
        if (::lstat(strRutaSinMayusculas(m_strCarpeta, nombre).c_str(), &st) == 0) continue;
        const std::string candidata = m_strCarpeta + "/" + nombre;
        if (files::nameWithoutReplacing(AT_FDCWD, m_strRuta, AT_FDCWD, candidata, m_fichero.fd(), modo)) {
            m_strRuta.clear();
            // Numbered already: a folder that cannot be flushed does not
            // undo it.
            files::syncFolder(m_strCarpeta);
            pasoHecho(PasoNumeracion::Numerada);
            p_strNumerada = candidata;
            return true;
        }
        if (errno != EEXIST) {
            p_strError = errorDe(candidata, errno);
            return false;
        }
    }
    p_strError = "No quedan nombres libres para las copias en '" + m_strCarpeta + "'.";
    return false;
}

void BarrerTemporalesNumeradas(const std::string& p_strCarpeta)
{
    // The temporaries, and the reservations that name them, by the one
    // sweeper: marked names only (an earlier build's "~DEDIVE09.XXXXXX.TMP"
    // stays, as any unmarked name). A reservation cut before it held
    // anything is empty: in this folder of the program's own copies, an
    // empty numbered file no restore holds goes too.
    files::sweepNewFiles(p_strCarpeta);
    if (const auto numeradas = files::listFolder(p_strCarpeta, "*.BAK", files::AttrNormal))
        for (const std::string& nombre : *numeradas)
            if (esNumerada(nombre)) files::removeLeftover(p_strCarpeta, nombre, files::Leftover::EmptyFile);
}

} // namespace kovel::backup
