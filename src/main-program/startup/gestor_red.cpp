// clsGestorRed (see gestor_red.h).
#include "main-program/startup/gestor_red.h"

#include "common/zeg_fic.h"
#include "common/zeg_fini.h"
#include "main-program/startup/programa.h"
#include "main-program/startup/registro_puestos.h"
#include "platform/database.h"
#include "platform/error_trap.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/recordset.h"
#include "platform/runtime_error.h"
#include "platform/shared_folder.h"
#include "platform/text.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace db = kovel::db;
namespace fs = std::filesystem;
namespace text = kovel::text;

constexpr int kMaxUsuarios = 9999;

std::string nombreUsuario(int n)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "Usuario_%04d.TXT", n);
    return buf;
}

// The byte-range lock a registered copy holds on its whole presence file
// beside its flock: an open-file-description lock, so that no close of
// another descriptor of that file in this process lets go of it. False only
// when another holds it; a file system that keeps no such locks leaves the
// flock alone to hold the file.
bool sostenerRangos(int fd)
{
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &fl) == 0) return true;
    return errno != EAGAIN && errno != EACCES;
}

// The presence file is opened for reading and writing and locked without
// waiting (both its locks); -1 when it cannot be opened or another copy
// holds it, with `falta` telling a missing file apart. A link at its name
// is passed over, never followed, and so is anything that is not a regular
// file with one name: another account of the office could plant either to
// have a file of ours opened or changed. A file held is given `modo` when
// that is not 0 and the file is this user's; another account's leftover is
// held as it is.
int abrirYBloquear(const std::string& ruta, bool crear, bool& falta, mode_t modo = 0)
{
    falta = false;
    int fd = ::open(ruta.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | (crear ? O_CREAT : 0), 0660);
    if (fd < 0) {
        falta = errno == ENOENT;
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1 || ::flock(fd, LOCK_EX | LOCK_NB) != 0 ||
        !sostenerRangos(fd)) {
        ::close(fd);
        return -1;
    }
    if (modo != 0) kovel::files::shareFile(fd, modo);
    return fd;
}

// Which lock of another workstation's presence file this machine sees held.
enum class Cerrojo { Ninguno, SoloFlock, Rangos };
Cerrojo cerrojoVisto(const std::string& ruta)
{
    int fd = ::open(ruta.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return Cerrojo::Ninguno;
    Cerrojo visto = Cerrojo::Ninguno;
    struct stat st {};
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        if (::fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK)
            visto = Cerrojo::Rangos;
        else if (::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK)
            visto = Cerrojo::SoloFlock;
    }
    ::close(fd);
    return visto;
}

// Whether a name is a presence file's, Usuario_NNNN.TXT, as registration
// names them (letter case aside).
bool esPresencia(const std::string& nombre)
{
    const std::string m = text::ucase(nombre);
    return m.size() == 16 && m.rfind("USUARIO_", 0) == 0 && m.substr(12) == ".TXT" &&
           std::all_of(m.begin() + 8, m.begin() + 12, [](char c) { return c >= '0' && c <= '9'; });
}

// The folder that holds `carpeta`, as the system finds it: its last step
// taken off, or ".." added after one that is itself "..". A ".." is never
// folded with the step before it: after a link it leads to the parent of
// the link's target.
std::string carpetaQueContiene(const std::string& carpeta)
{
    const std::string p = kovel::paths::absolutePath(carpeta);
    const std::size_t barra = p.rfind('/');
    if (p == "/" || barra == std::string::npos) return p == "/" ? p : p + "/..";
    if (p.compare(barra + 1, std::string::npos, "..") == 0) return p + "/..";
    return barra == 0 ? std::string("/") : p.substr(0, barra);
}

} // namespace

// Our file, when the disk under it went and came back (a removable disk
// plugged in again, a share mounted anew): our descriptor died with the old
// mount, and the file at the name is another inode on another device (or
// on the same device of a file system that renumbers its inodes at each
// mount), but it is still the one our entry recorded, as its time tells.
bool clsGestorRed::esPropioTrasMontarDeNuevo(const std::string& p_strRuta) const
{
    if (!m_entrada || kovel::files::stillNames(m_fd, p_strRuta)) return false;
    registro_puestos::Identidad anotada, presente;
    return m_entrada->booAnterior(anotada) && registro_puestos::booIdentidadDe(p_strRuta, presente) &&
           (anotada.dispositivo != presente.dispositivo || !presente.inodoEstable) &&
           registro_puestos::booMismaIdentidad(anotada, presente);
}

bool clsGestorRed::booNombreINI(const std::string& p_strNombre)
{
    // Asked of every name of the data folder at a start: no copy made.
    const std::size_t n = p_strNombre.size();
    const auto es = [&](std::size_t i, char c) { return (p_strNombre[i] & ~0x20) == c; };
    return n >= 5 && p_strNombre[n - 4] == '.' && es(n - 3, 'I') && es(n - 2, 'N') && es(n - 1, 'I');
}

clsGestorRed::clsGestorRed(const std::string& p_strCarpetaINI, const std::vector<std::string>* p_colNombres)
{
    m_carpetaUsuarios = programa::strRuta(programa::strCarpetaPrograma(), "_Usuarios");
    std::vector<std::string> inis;
    std::error_code ec;
    // The name first: the folder may hold every PDF the user printed, and
    // only its few INI files need the file system asked about them.
    if (p_colNombres) {
        for (const std::string& nombre : *p_colNombres) {
            if (!booNombreINI(nombre)) continue;
            const fs::path ruta = fs::path(p_strCarpetaINI) / nombre;
            if (fs::is_regular_file(ruta, ec)) inis.push_back(ruta.string());
        }
    } else {
        for (fs::directory_iterator it(p_strCarpetaINI, ec), fin; !ec && it != fin; it.increment(ec)) {
            const std::string nombre = it->path().filename().string();
            if (booNombreINI(nombre) && it->is_regular_file(ec)) inis.push_back(it->path().string());
        }
    }
    std::sort(inis.begin(), inis.end());
    for (const std::string& ini : inis) {
        const std::string habilitado =
            text::ucaseTrim(ZEG_FINI::strLeerINI(ini, "Configuracion Red", "Habilitado", ""));
        if (habilitado != "SI" && habilitado != "NO") continue;
        m_activa = habilitado == "SI";
        // Read whole: cut, it would name another users folder, where the
        // other workstations' presence is not seen.
        std::string carpeta, rechazo;
        if (!ZEG_FINI::booLeerINIEntero(ini, "Configuracion Red", "Carpeta Usuarios", "", carpeta, rechazo)) {
            kovel::showInformation(programa::kTituloPrograma, rechazo);
            m_carpetaRechazada = true;
        }
        if (!carpeta.empty()) m_carpetaUsuarios = carpeta;
        m_iniDecisivo = ini;
        break;
    }
}

clsGestorRed::~clsGestorRed()
{
    Desconectar();
    if (m_fd >= 0) {
        // Only our own file, removed under our own lock; then our entry,
        // which names it.
        const std::string ruta = strRutaUsuario(m_usuario);
        if (kovel::files::stillNames(m_fd, ruta) || esPropioTrasMontarDeNuevo(ruta)) ::unlink(ruta.c_str());
        ::close(m_fd);
        m_fd = -1;
        if (m_entrada) m_entrada->Quitar();
    }
    m_entrada.reset();
    m_usuario.clear();
}

std::string clsGestorRed::strOtroPuesto(const std::string& p_strCarpetaUsuarios, const std::string& p_strPropio,
                                        bool p_booEnMarcha, bool* p_booSostenido)
{
    std::vector<std::string> nombres, sostenidos;
    std::error_code ec;
    for (fs::directory_iterator it(p_strCarpetaUsuarios, ec), fin; !ec && it != fin; it.increment(ec)) {
        const std::string nombre = it->path().filename().string();
        if (!esPresencia(nombre) || (!p_strPropio.empty() && text::ucase(p_strPropio) == text::ucase(nombre))) continue;
        if (p_booEnMarcha) {
            // A running copy holds its file; one left by a crash is held by
            // nobody (tried here, not removed).
            bool falta = false;
            const int fd = abrirYBloquear(it->path().string(), false, falta);
            if (fd >= 0) ::close(fd);
            if (fd >= 0 || falta) continue;
        } else if (registro_puestos::QuienLoTiene(p_strCarpetaUsuarios, nombre) != registro_puestos::Dueno::Ajeno) {
            continue;
        } else {
            const Cerrojo visto = cerrojoVisto(it->path().string());
            if (visto == Cerrojo::Rangos) continue;
            if (visto == Cerrojo::SoloFlock) sostenidos.push_back(it->path().string());
        }
        nombres.push_back(it->path().string());
    }
    if (p_booSostenido) *p_booSostenido = !sostenidos.empty();
    if (!sostenidos.empty()) return *std::min_element(sostenidos.begin(), sostenidos.end());
    if (nombres.empty()) return std::string();
    return *std::min_element(nombres.begin(), nombres.end());
}

clsGestorRed::Retirada clsGestorRed::QuitarPresenciaLibre(const std::string& p_strRuta, std::string& p_strError)
{
    const int fd = ::open(p_strRuta.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return Retirada::Quitada;
        p_strError = std::strerror(errno);
        return Retirada::Fallida;
    }
    // Held: by either lock. A share that keeps no locks refuses them with
    // another error, and there the user's word is all there is.
    Retirada r = Retirada::Quitada;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        p_strError = std::strerror(EISDIR);
        r = Retirada::Fallida;
    } else if ((::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) || !sostenerRangos(fd) ||
               !kovel::files::stillNames(fd, p_strRuta)) {
        // Held, or another file under that name since the question (a
        // workstation that registered meanwhile).
        r = Retirada::Sostenida;
    } else if (::unlink(p_strRuta.c_str()) != 0 && errno != ENOENT) {
        p_strError = std::strerror(errno);
        r = Retirada::Fallida;
    }
    ::close(fd);
    return r;
}

bool clsGestorRed::booConectado() const
{
    return !m_activa || (m_base && m_base->isOpen());
}

bool clsGestorRed::booAlcanzaSuBD() const
{
    return !m_base || !m_base->isOpen() || m_base->reachesItsFile();
}

bool clsGestorRed::booActivo() const
{
    return !m_activa || m_fd >= 0;
}

std::string clsGestorRed::strRutaUsuario(const std::string& usuario) const
{
    return kovel::paths::nativePath(ZEG_FIC::strComponerRuta(m_carpetaUsuarios, usuario));
}

bool clsGestorRed::booInicializar(std::string& p_strCarpetaUsuarios)
{
    p_strCarpetaUsuarios = text::trim(p_strCarpetaUsuarios);
    if (p_strCarpetaUsuarios.empty() && m_carpetaRechazada) return false;   // told when it was read
    if (!p_strCarpetaUsuarios.empty()) m_carpetaUsuarios = p_strCarpetaUsuarios;
    const std::string carpeta = kovel::paths::nativePath(m_carpetaUsuarios);
    // Only the users folder itself: the work folder that holds it is made
    // at installation, and a work folder gone (its disk not connected) is
    // not made anew.
    ::mkdir(carpeta.c_str(), 0777);
    // In a shared folder the other accounts of its group make their presence
    // files beside ours and clear a dead copy's, whoever made the folder.
    mode_t modoFichero = 0;
    if (m_compartida) {
        kovel::files::shareFolder(carpeta, kovel::files::sharedFolderMode(carpetaQueContiene(carpeta)));
        modoFichero = kovel::files::sharedFileMode(carpeta);
    }

    kovel::ErrorTrap trap;
    trap.step("Crear Usuario", [&] {
        if (!m_activa) {
            kovel::showMessage(kovel::MsgIcon::Exclamation, kovel::MsgButtons::OK, programa::kTituloPrograma,
                               "La Aplicación se ejecutará sin gestión de usuarios en Red.\r\n\r\n"
                               "Comprobar configuración en: '" + m_iniDecisivo + "'.");
            return;
        }
        // Without this machine's record the program still runs, but a run
        // cut short would leave a file that its next start cannot know for
        // its own: said once, at registration.
        std::string registro, razon;
        const bool conRegistro = !registro_puestos::strCarpeta(&registro, &razon).empty();
        if (!conRegistro && !razon.empty())
            m_errorRegistro = razon;
        else if (!conRegistro)
            kovel::showMessage(kovel::MsgIcon::Exclamation, kovel::MsgButtons::OK, programa::kTituloPrograma,
                               "The program cannot keep this machine's record of its runs in '" + registro +
                                   "': it must be a folder of the user's own (not a link) closed to other users. The "
                                   "program goes on; if it is cut short, its next start will take its presence file "
                                   "for another workstation's.");
        for (int n = 1; n <= kMaxUsuarios && m_fd < 0; ++n)
            if (!booRegistrarComo(nombreUsuario(n), modoFichero)) break;
        // A disk that takes no entry (full, read-only): the run goes on
        // unrecorded, and the user hears of it once.
        if (!m_errorRegistro.empty()) {
            if (registro.empty()) registro = registro_puestos::strCarpeta();
            kovel::showMessage(kovel::MsgIcon::Exclamation, kovel::MsgButtons::OK, programa::kTituloPrograma,
                               "The program cannot write this machine's record of its runs in '" + registro + "' (" +
                                   m_errorRegistro +
                                   "). The program goes on; if it is cut short, its next start will take its "
                                   "presence file for another workstation's.");
        }
    });
    if (!trap.ok()) return false;
    return !m_activa || m_fd >= 0;
}

bool clsGestorRed::booRegistrarComo(const std::string& p_strNombre, mode_t p_modo)
{
    const std::string carpeta = kovel::paths::nativePath(m_carpetaUsuarios);
    const std::string ruta = strRutaUsuario(p_strNombre);
    auto entrada = std::make_unique<registro_puestos::Entrada>();
    const bool conEntrada = entrada->booTomar(carpeta, p_strNombre);
    // A run of this machine holds that name.
    if (!conEntrada && entrada->ocupada()) return true;
    if (!conEntrada && m_errorRegistro.empty()) m_errorRegistro = entrada->error();
    registro_puestos::Identidad anterior;
    if (conEntrada && entrada->booAnterior(anterior)) {
        // A run of this machine that has ended held it: its file is taken
        // back, while it is still the very file that run made.
        bool falta = false;
        const int fd = abrirYBloquear(ruta, false, falta, p_modo);
        registro_puestos::Identidad presente;
        if (fd >= 0 && registro_puestos::booIdentidad(fd, presente) && registro_puestos::booMismaIdentidad(anterior, presente) && kovel::files::stillNames(fd, ruta)) {
            m_fd = fd;
            m_usuario = p_strNombre;
            m_entrada = std::move(entrada);
            return true;
        }
        if (fd >= 0) ::close(fd);
        // Gone, or another file under its name (another workstation's
        // since): the entry no longer names a file of ours.
        entrada->Olvidar();
        if (!falta) {
            entrada->Quitar();
            return true;
        }
    }
    // Otherwise only a name that no file holds yet: an existing file may
    // be a live workstation's whose lock this machine does not see.
    const int fd =
        ::open(ruta.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK, 0660);
    if (fd < 0) {
        const bool tomado = errno == EEXIST;
        // Nothing of ours to record for that name: no entry is left for it.
        if (conEntrada && !entrada->booAnterior(anterior)) entrada->Quitar();
        return tomado;
    }
    // The lock is for the copies that tell a live holder by it (this
    // machine's, and earlier builds'); a share that keeps no locks
    // refuses it, and the file is ours all the same.
    if ((::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) || !sostenerRangos(fd)) {
        ::close(fd);
        if (conEntrada) entrada->Quitar();
        return true;
    }
    if (p_modo != 0) kovel::files::shareFile(fd, p_modo);
    if (conEntrada && !entrada->booAnotar(fd) && m_errorRegistro.empty()) m_errorRegistro = entrada->error();
    m_fd = fd;
    m_usuario = p_strNombre;
    m_entrada = std::move(entrada);
    return true;
}

void clsGestorRed::BorrarFilasDe(const std::string& usuario)
{
    if (!m_base || !m_base->isOpen()) return;
    db::DbError err;
    m_base->execute("DELETE FROM BLOQUEOS WHERE USUARIO = ?", err, std::vector<kovel::Value>{kovel::Value(usuario)});
}

void clsGestorRed::Desconectar()
{
    if (!m_base) return;
    BorrarFilasDe(m_usuario);
    m_base->close();
    m_base.reset();
}

bool clsGestorRed::booConectar(bool p_booExclusivo)
{
    if (!m_activa) return true;
    if (m_fd < 0) {
        kovel::showInformation(programa::kTituloPrograma, "No se puede conectar si el usuario no está dado de alta.");
        return false;
    }
    Desconectar();
    if (text::trim(m_bdRed).empty()) {
        kovel::showMessage(kovel::MsgIcon::None, kovel::MsgButtons::OK, programa::kTituloPrograma,
                           "Debe establecer la propiedad strBD_RED antes de utilizar la función booConectar");
        return false;
    }
    if (p_booExclusivo && prueba_trasSoltar) prueba_trasSoltar();
    db::DbError err;
    m_errorApertura = 0;
    m_base = db::Database::open(kovel::paths::nativePath(m_bdRed), p_booExclusivo, false, err);
    if (!m_base) {
        m_errorApertura = err.number;
        return false;
    }
    // Another copy that let go of its shared connection at the same moment
    // (asking for exclusive access too, say) runs all the same: the
    // exclusive grant holds only while no other copy runs, and it goes
    // back before anything of the table is touched.
    if (p_booExclusivo && booOtraCopiaEnMarcha()) {
        m_base->close();
        m_base.reset();
        return false;
    }
    if (p_booExclusivo)
        m_base->execute("DELETE FROM BLOQUEOS", err);
    else
        BorrarFilasDe(m_usuario);
    return true;
}

bool clsGestorRed::booConectarAccesoCompartido()
{
    return booConectar(false);
}

bool clsGestorRed::booConectarAccesoExclusivo()
{
    if (booConectar(true)) return true;
    if (!m_activa) return false;
    // Back to shared mode: while another copy holds the database alone for
    // a moment (its own request, given back when it finds this one
    // running), the shared open is tried again for a few seconds, so that
    // a refused request keeps the hold it had.
    for (int intento = 0; !booConectar(false) && m_errorApertura == kovel::err::DbOpenedExclusively && intento < 120;
         ++intento)
        ::usleep(25 * 1000);
    return false;
}

bool clsGestorRed::booOtraCopiaEnMarcha() const
{
    return !strOtroPuesto(kovel::paths::nativePath(m_carpetaUsuarios), m_usuario, true).empty();
}

bool clsGestorRed::booInsertar(const std::string& objeto, const std::string& valor, bool& duplicado)
{
    duplicado = false;
    if (!m_base || !m_base->isOpen()) return false;
    db::DbError err;
    if (m_base->execute("INSERT INTO BLOQUEOS (OBJETO, VALOR, USUARIO) VALUES (?, ?, ?)", err,
                        std::vector<kovel::Value>{kovel::Value(objeto), kovel::Value(valor), kovel::Value(m_usuario)}))
        return true;
    // Only a uniqueness failure means the pair is taken; a busy or broken
    // database is a refusal without a holder.
    duplicado = err.number == 3022;
    return false;
}

std::string clsGestorRed::strTitular(const std::string& objeto, const std::string& valor)
{
    db::DbError err;
    auto rst = m_base->openRecordset("SELECT USUARIO FROM BLOQUEOS WHERE OBJETO = ? AND VALOR = ?",
                                     db::RecordsetType::ForwardOnly, err,
                                     std::vector<kovel::Value>{kovel::Value(objeto), kovel::Value(valor)});
    if (!rst || rst->eof()) return std::string();
    kovel::Value v;
    if (!rst->tryField(0, v, err)) return std::string();
    return v.toText();
}

bool clsGestorRed::booBloquear(const std::string& p_strObjeto, const std::string& p_strValor)
{
    if (!m_activa) return true;
    const std::string objeto = text::ucaseTrim(p_strObjeto);
    std::string valor = text::ucaseTrim(p_strValor);
    if (objeto.empty()) {
        kovel::showMessage(kovel::MsgIcon::Exclamation, kovel::MsgButtons::OK, "Red",
                           "Debe especificar el Objeto que desea bloquear.");
        return true;
    }
    if (valor.empty()) valor = "-";
    bool duplicado = false;
    if (booInsertar(objeto, valor, duplicado)) return true;
    if (!duplicado) return false;
    const std::string titular = strTitular(objeto, valor);
    if (text::ucaseTrim(titular) == text::ucaseTrim(m_usuario)) return true;
    if (titular.empty()) return false;
    if (booUsuarioEnLinea(titular)) return false;
    return booInsertar(objeto, valor, duplicado);
}

bool clsGestorRed::booUsuarioEnLinea(const std::string& p_strUsuario)
{
    m_usuarioEnLinea.clear();
    // A holder's name comes from the table: it must be a presence-file name,
    // never a path.
    if (p_strUsuario.find('/') != std::string::npos || p_strUsuario.find('\\') != std::string::npos) return true;
    const std::string ruta = strRutaUsuario(p_strUsuario);
    bool falta = false;
    int fd = abrirYBloquear(ruta, false, falta);
    if (fd < 0 && falta) {
        BorrarFilasDe(p_strUsuario);
        return false;
    }
    // A file nobody holds is removed only when it is this machine's own,
    // left by a run that ended: on a share whose locks this machine does
    // not see, another workstation's file looks free while it runs.
    bool quitado = false;
    if (fd >= 0) {
        const std::string carpeta = kovel::paths::nativePath(m_carpetaUsuarios);
        registro_puestos::Entrada entrada;
        registro_puestos::Identidad anterior, presente;
        if (entrada.booTomar(carpeta, p_strUsuario) && entrada.booAnterior(anterior) &&
            registro_puestos::booIdentidad(fd, presente) && registro_puestos::booMismaIdentidad(anterior, presente) && kovel::files::stillNames(fd, ruta)) {
            quitado = ::unlink(ruta.c_str()) == 0 || errno == ENOENT;
            if (quitado) entrada.Quitar();
        }
        ::close(fd);
    }
    if (!quitado) {
        m_usuarioEnLinea = p_strUsuario;
        return true;
    }
    BorrarFilasDe(p_strUsuario);
    return false;
}

void clsGestorRed::Desbloquear(const std::string& p_strObjeto, const std::string& p_strValor)
{
    if (!m_activa || !m_base || !m_base->isOpen()) return;
    const std::string objeto = text::ucaseTrim(p_strObjeto);
    const std::string valor = text::ucaseTrim(p_strValor);
    db::DbError err;
    if (objeto.empty() && valor.empty())
        BorrarFilasDe(m_usuario);
    else if (!valor.empty())
        m_base->execute("DELETE FROM BLOQUEOS WHERE OBJETO = ? AND VALOR = ?", err,
                        std::vector<kovel::Value>{kovel::Value(objeto), kovel::Value(valor)});
    else
        m_base->execute("DELETE FROM BLOQUEOS WHERE OBJETO = ? AND USUARIO = ?", err,
                        std::vector<kovel::Value>{kovel::Value(objeto), kovel::Value(m_usuario)});
}
