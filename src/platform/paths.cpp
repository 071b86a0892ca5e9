// The folders of the system and the conversion of Windows-style paths. See
// paths.h for what each folder is for and how it is configured.
#include "platform/paths.h"

#include "platform/box_in_both_languages.h"
#include "platform/files.h"
#include "platform/held_file.h"
#include "platform/message_box.h"
#include "platform/process_folders.h"
#include "platform/run_time_texts.h"
#include "platform/runtime_error.h"
#include "platform/volumes.h"
#include "platform/working_folder.h"

#include <cerrno>
#include <algorithm>
#include <atomic>
#include <functional>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <pwd.h>
#include <utility>
#include <vector>
#include <sys/auxv.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace kovel::paths {

namespace {

// An environment value that is set and not empty.
std::string env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// The XDG base folders must be absolute; a relative value is ignored, as
// the XDG rules say.
std::string absoluteEnv(const char* name)
{
    std::string v = env(name);
    return (!v.empty() && v.front() == '/') ? v : std::string();
}

// A folder of the environment that may be relative: taken against the
// current folder.
std::string folderEnv(const char* name)
{
    const std::string v = env(name);
    return v.empty() ? v : absolutePath(v);
}

std::string homeFolder()
{
    std::string home = env("HOME");
    if (!home.empty()) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/";
}

std::string withoutFinalSlash(std::string p)
{
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

// Creates every missing folder along `path`, each private to the user.
// Folders that exist already keep their permissions (an office may share
// the data folder on purpose). True when the folder exists at the end.
bool makePrivateFolder(const std::string& path)
{
    std::error_code ec;
    if (fs::is_directory(path, ec)) return true;
    std::string prefix;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || (path[i] == '/' && i > 0)) {
            prefix = path.substr(0, i);
            if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return false;
        }
    }
    return fs::is_directory(path, ec);
}

// Makes the temporary folder `path` (0700) unless something stands there
// already, and answers whether a private folder stands there now. Nothing
// that stood there is changed, and a link is not followed.
bool madePrivate(const std::string& path)
{
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    // A real folder (not a link), owned by this user and closed to
    // everybody else; anything else in a shared /tmp could be a trap laid
    // by another user.
    return files::isOwnPrivateFolder(path);
}

// The places of the user's temporary folder, in the order they are tried:
// the one in the system's temporary folder, shared by every user, and the
// one in the data folder.
std::string sharedTempPlace()
{
    std::string base = absoluteEnv("TMPDIR");
    if (base.empty()) base = "/tmp";
    return withoutFinalSlash(base) + "/kovel-" + std::to_string(::getuid());
}

std::string dataTempPlace()
{
    return dataFolder() + "/tmp";
}

// Neither place holds a private temporary folder: what each must be.
std::string sinCarpetaSegura(bool vasco)
{
    const std::string compartida = "'" + sharedTempPlace() + "'";
    const std::string datos = "'" + dataTempPlace() + "'";
    return vasco ? "Ez dago segurtasunez lan egiteko aldi baterako karpetarik. Horretarako, " + compartida +
                       " edo, bestela, " + datos +
                       " erabiltzailearen beraren karpeta izan behar da (ez esteka bat), beste erabiltzaileentzat "
                       "itxia."
                 : "No se puede trabajar con seguridad en ninguna carpeta temporal. Para ello " + compartida +
                       " o, si no, " + datos +
                       " ha de ser una carpeta del propio usuario (no un enlace) cerrada a los demás usuarios.";
}

// The working folder this process settled on at its first tempFolder(),
// kept for its whole life: its path, a descriptor of the folder itself, and
// what each step of the path named then (device and inode of "/", "/a",
// "/a/b"... as lstat() saw them), so that a folder swapped, moved or
// reached through a link later is told from the one that was made.
struct CarpetaGuardada {
    std::string ruta;
    int fd = -1;
    std::vector<std::pair<dev_t, ino_t>> pasos;
};

struct Guardada {
    std::mutex mutex;
    CarpetaGuardada carpeta;   // ruta empty: none settled yet
    // The kept folder is this process's run folder inside the user's one
    // (not the user's folder itself, where no run folder can be made).
    bool deCarpetaPropia = false;
    // Once seen not to hold, the kept folder is lost for the rest of the
    // run, even if its path is later put back: what was made meanwhile may
    // lie anywhere, and every step says the same thing from then on.
    bool perdida = false;
};

// On the heap and never destroyed: files are still made by code that runs
// after static objects may be gone.
Guardada& guardada()
{
    static Guardada* g = new Guardada;
    return *g;
}

// "/", "/a", "/a/b" of "/a/b".
std::vector<std::string> pasosDe(const std::string& ruta)
{
    std::vector<std::string> r{"/"};
    for (std::size_t i = 1; i <= ruta.size(); ++i)
        if (i == ruta.size() || ruta[i] == '/') r.push_back(ruta.substr(0, i));
    return r;
}

bool anotarPasos(const std::string& ruta, std::vector<std::pair<dev_t, ino_t>>& pasos)
{
    pasos.clear();
    for (const std::string& paso : pasosDe(ruta)) {
        struct stat st {};
        if (::lstat(paso.c_str(), &st) != 0) return false;
        pasos.emplace_back(st.st_dev, st.st_ino);
    }
    return true;
}

// True while the kept folder is what it was: a real folder of this user,
// closed to others, that its path still names through the very same steps.
bool sigueSiendo(const CarpetaGuardada& c)
{
    struct stat propia {};
    if (!files::isOwnPrivateFolder(c.fd) || ::fstat(c.fd, &propia) != 0) return false;
    std::vector<std::pair<dev_t, ino_t>> ahora;
    return anotarPasos(c.ruta, ahora) && ahora == c.pasos &&
           c.pasos.back() == std::pair<dev_t, ino_t>(propia.st_dev, propia.st_ino);
}

// Settles this process's working folder in `base` (its own run folder, or
// `base` itself where no run folder can be made). False when it cannot be
// held.
bool guardar(CarpetaGuardada& c, const std::string& base, bool& deCarpetaPropia)
{
    const std::string propia = processFolderIn(base);
    deCarpetaPropia = !propia.empty();
    std::error_code ec;
    std::string ruta = fs::absolute(propia.empty() ? base : propia, ec).string();
    if (ec || ruta.empty()) return false;
    while (ruta.size() > 1 && ruta.back() == '/') ruta.pop_back();
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    CarpetaGuardada nueva{ruta, fd, {}};
    if (!anotarPasos(ruta, nueva.pasos) || !sigueSiendo(nueva)) {
        ::close(fd);
        return false;
    }
    c = std::move(nueva);
    return true;
}

// The first step of `folder`'s path that is not there: the disk's own
// folder where the data folder is on a disk that is not connected.
std::string firstMissingStep(const std::string& folder)
{
    for (const std::string& paso : pasosDe(folder)) {
        struct stat st {};
        if (::stat(paso.c_str(), &st) != 0) return paso;
    }
    return folder;
}

// The box of a data folder that is not there at the start: its parent
// missing (`falta`, the first step of its path that is not there), or the
// folder not made for the system's reason `error`.
std::string missingDataFolderText(const std::string& folder, const std::string& falta, int error, bool vasco)
{
    const std::string carpeta = "'" + folder + "'";
    if (!falta.empty())
        return vasco ? "Ez da aurkitu datuen karpeta (" + carpeta + "): ez dago '" + falta +
                           "' karpeta (diskoa konektatuta al dago?). Ez da karpetarik sortu. Programa ez da "
                           "abiaraziko."
                     : "No se encuentra la carpeta de datos " + carpeta + ": falta la carpeta '" + falta +
                           "' (¿está conectado el disco?). No se ha creado ninguna carpeta. El programa no se "
                           "iniciará.";
    const std::string motivo = runTimeTextForUser(std::generic_category().message(error), vasco);
    return vasco ? "Ezin da datuen karpeta (" + carpeta + ") sortu: " + motivo + ". Programa ez da abiaraziko."
                 : "No se puede crear la carpeta de datos " + carpeta + ": " + motivo +
                       ". El programa no se iniciará.";
}

// The record of the data folders installed on this machine: one absolute
// folder name a line, a backslash written as two and a line end as a
// backslash and "n" (a folder's name may hold either); other lines are
// ignored.
std::string recordLine(const std::string& folder)
{
    std::string r;
    for (char c : folder) {
        if (c == '\\') r += "\\\\";
        else if (c == '\n') r += "\\n";
        else r += c;
    }
    return r;
}

std::string folderOfLine(const std::string& line)
{
    std::string r;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) {
            r += line[++i] == 'n' ? '\n' : line[i];
        } else {
            r += line[i];
        }
    }
    return r;
}

// A row of the run-time texts (its Spanish wording given), in Spanish or in
// Basque, each "%n" given its value; a value is never read as a mark.
std::string fila(const std::string& espanol, const std::vector<std::string>& valores, bool vasco)
{
    const std::string texto = vasco ? runTimeTextForUser(espanol, true) : espanol;
    std::string r;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const std::size_t n = i + 1 < texto.size() ? static_cast<std::size_t>(texto[i + 1] - '1') : valores.size();
        if (texto[i] == '%' && n < valores.size()) {
            r += valores[n];
            ++i;
        } else {
            r += texto[i];
        }
    }
    return r;
}

// A reason as the system or this file words it, in the user's language.
std::string motivoPara(const std::string& motivo, bool vasco)
{
    return runTimeTextForUser(motivo, vasco);
}

// The reasons of this file's own, rows of the run-time texts.
constexpr const char* kNoEsArchivo = "no es un archivo";
constexpr const char* kEnlaceRoto = "es un enlace a '%1', que no existe";
constexpr const char* kSinCarpetaPersonal = "no existe la carpeta personal del usuario '%1'";

// The record as a start read it. `legible` false: it is there and could not
// be read (`motivo`, the reason in English as the system gives it, or one of
// the reasons above in Spanish); a record not there yet is read as empty.
struct LecturaRegistro {
    bool legible = true;
    std::string motivo;
    std::vector<std::string> carpetas;
};

// A problem of the record is told once a run, whichever step meets it:
// its box is the same every time, and a start meets it twice (the data
// folder found, then installed).
std::atomic<bool> g_registroDicho{false};

// Reads the record without ever waiting on it: it is first asked within the
// volumes' bound (a record on a mount that does not answer is not opened),
// then opened without blocking (a FIFO nobody writes, a device) and read
// only when what it names is a regular file, a link followed only to one.
LecturaRegistro leerRegistro()
{
    LecturaRegistro r;
    const std::string record = installedDataFoldersRecord();
    const auto noLegible = [&](std::string motivo) {
        r.legible = false;
        r.motivo = std::move(motivo);
        return r;
    };
    if (!volumes::askName(record).answered) return noLegible(volumes::kNotAnswering);
    struct stat enlace {};
    if (::lstat(record.c_str(), &enlace) != 0)
        return errno == ENOENT || errno == ENOTDIR ? r : noLegible(std::generic_category().message(errno));
    const int fd = ::open(record.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int e = errno;
        if (S_ISLNK(enlace.st_mode) && e == ENOENT) {
            std::error_code ec;
            return noLegible(fila(kEnlaceRoto, {fs::read_symlink(record, ec).string()}, false));
        }
        return noLegible(std::generic_category().message(e));
    }
    std::string texto;
    struct stat st {};
    int e = 0;
    if (::fstat(fd, &st) != 0) {
        e = errno;
    } else if (S_ISREG(st.st_mode)) {
        char buf[4096];
        for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) != 0;) {
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                e = errno;
                break;
            }
            texto.append(buf, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    if (e != 0) return noLegible(std::generic_category().message(e));
    if (!S_ISREG(st.st_mode)) return noLegible(kNoEsArchivo);
    for (std::size_t from = 0; from < texto.size();) {
        std::size_t fin = texto.find('\n', from);
        if (fin == std::string::npos) fin = texto.size();
        std::string line = texto.substr(from, fin - from);
        // A record edited by hand with Windows line ends.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.front() == '/') r.carpetas.push_back(folderOfLine(line));
        from = fin + 1;
    }
    return r;
}

// `folder` as the system resolves it: realpath() of its longest part that is
// there (a data folder missing has a parent or a mount point that is), the
// rest joined lexically; `folder` itself when no answer comes within the
// volumes' bound or nothing of it resolves.
std::string resuelta(const std::string& folder)
{
    if (!volumes::askName(folder).answered) return folder;
    std::vector<std::string> pasos = pasosDe(folder);
    for (auto p = pasos.rbegin(); p != pasos.rend(); ++p) {
        char* real = ::realpath(p->c_str(), nullptr);
        if (!real) continue;
        fs::path r(real);
        std::free(real);
        const std::string resto = folder.substr(std::min(folder.size(), p->size()));
        if (!resto.empty()) r = (r / fs::path(resto).relative_path()).lexically_normal();
        return withoutFinalSlash(r.string());
    }
    return folder;
}

// The forms a data folder is kept in the record under: as it was given, and
// as the system resolves it.
std::vector<std::string> formasDe(const std::string& folder)
{
    std::vector<std::string> r{folder};
    if (std::string real = resuelta(folder); real != folder) r.push_back(std::move(real));
    return r;
}

bool anotada(const LecturaRegistro& lectura, const std::vector<std::string>& formas)
{
    return std::any_of(formas.begin(), formas.end(), [&](const std::string& f) {
        return std::find(lectura.carpetas.begin(), lectura.carpetas.end(), f) != lectura.carpetas.end();
    });
}

// The box of a data folder that is missing where a data folder was
// installed: its disk not connected, most likely. Nothing was made; the
// user may still start anew there.
std::string recordedDataFolderText(const std::string& folder, bool vasco)
{
    const std::string carpeta = "'" + folder + "'";
    return vasco ? "Ez da aurkitu datuen karpeta (" + carpeta +
                       ") (diskoa konektatuta al dago?). Ekipo honetan programa karpeta horretan instalatu zen, "
                       "eta ez da karpetarik sortu. Karpeta konektatuta ez dagoen disko batean badago, erantzun "
                       "Ez, konektatu diskoa eta abiarazi berriro programa. Instalazio berri eta huts batekin "
                       "hasi nahi duzu " + carpeta + " karpetan?"
                 : "No se encuentra la carpeta de datos " + carpeta +
                       " (¿está conectado el disco?). En este equipo el programa ya se instaló en esa carpeta, "
                       "y no se ha creado ninguna. Si la carpeta está en un disco que no está conectado, "
                       "responda No, conecte el disco y vuelva a iniciar el programa. ¿Desea empezar de nuevo "
                       "con una instalación vacía en " + carpeta + "?";
}

// The box of a data folder that is missing where the record could not be
// read: what is known, not an installation that may never have been.
std::string unreadableRecordText(const std::string& folder, const std::string& motivo, bool vasco)
{
    return fila("No se encuentra la carpeta de datos '%1'. No se ha podido leer '%2', donde se anota en qué "
                "carpetas se ha instalado el programa en este equipo: %3. No se ha creado ninguna carpeta. Si la "
                "carpeta está en un disco que no está conectado, responda No, conecte el disco y vuelva a iniciar "
                "el programa. ¿Desea crear una instalación vacía en '%4'?",
                {folder, installedDataFoldersRecord(), motivoPara(motivo, vasco), folder}, vasco);
}

// The box of a record that could not be written: `paso` is the step that
// failed, worded in the box's language.
std::string unrecordedText(const std::string& folder, const std::string& paso, bool vasco)
{
    return fila("No se ha podido anotar en '%1' que la carpeta de datos '%2' está instalada: %3. Mientras no se "
                "pueda anotar, el programa no podrá advertir que esa carpeta está en un disco que no está "
                "conectado.",
                {installedDataFoldersRecord(), folder, paso}, vasco);
}

// Makes the record's folder where it is missing, its parents with it, but
// never the user's home folder itself (an account whose home is missing
// gets no home made by the program). Asked first within the volumes' bound.
// False with the reason, as motivoPara() words it, otherwise.
bool carpetaDelRegistro(const std::string& carpeta, std::string& motivo)
{
    if (!volumes::askName(carpeta).answered) {
        motivo = volumes::kNotAnswering;
        return false;
    }
    if (absoluteEnv("XDG_STATE_HOME").empty()) {
        const std::string home = homeFolder();
        struct stat st {};
        if (::stat(home.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR)) {
            motivo = fila(kSinCarpetaPersonal, {home}, false);
            return false;
        }
    }
    errno = 0;
    if (makePrivateFolder(carpeta)) return true;
    motivo = std::generic_category().message(errno ? errno : ENOTDIR);
    return false;
}

} // namespace

std::string installedDataFoldersRecord()
{
    std::string base = absoluteEnv("XDG_STATE_HOME");
    if (base.empty()) base = homeFolder() + "/.local/state";
    return withoutFinalSlash(base) + "/kovel/carpetas_datos.txt";
}

bool recordDataFolder()
{
    const std::string folder = dataFolder();
    const std::vector<std::string> formas = formasDe(folder);
    LecturaRegistro lectura = leerRegistro();
    const auto falta = [&](const std::string& f) {
        return std::find(lectura.carpetas.begin(), lectura.carpetas.end(), f) == lectura.carpetas.end();
    };
    if (lectura.legible && std::none_of(formas.begin(), formas.end(), falta)) return true;
    const std::string record = installedDataFoldersRecord();
    const std::string carpeta = fs::path(record).parent_path().string();
    // The step that failed, in the box's language.
    std::function<std::string(bool)> paso;
    std::string motivo;
    if (!lectura.legible) {
        // What cannot be read is not replaced: it may hold other folders.
        motivo = lectura.motivo;
        paso = [&](bool vasco) { return fila("no se puede leer: %1", {motivoPara(motivo, vasco)}, vasco); };
    } else if (!carpetaDelRegistro(carpeta, motivo)) {
        paso = [&](bool vasco) {
            return fila("no se puede crear su carpeta '%1': %2", {carpeta, motivoPara(motivo, vasco)}, vasco);
        };
    } else {
        for (const std::string& f : formas)
            if (falta(f)) lectura.carpetas.push_back(f);
        std::string texto;
        for (const std::string& c : lectura.carpetas) texto += recordLine(c) + "\n";
        if (!volumes::askName(record).answered) {
            motivo = volumes::kNotAnswering;
        } else {
            std::string porque;
            errno = 0;
            if (files::writeFileAtomically(record, texto, 0600, &porque)) return true;
            motivo = errno ? std::generic_category().message(errno) : porque;
        }
        paso = [&](bool vasco) { return fila("no se puede escribir: %1", {motivoPara(motivo, vasco)}, vasco); };
    }
    if (g_registroDicho.exchange(true)) return false;
    showMessage(MsgIcon::Exclamation, MsgButtons::OK, "",
                unrecordedText(folder, paso(false), false) + "\n\n" + unrecordedText(folder, paso(true), true));
    return false;
}

void resetRecordToldForTests()
{
    g_registroDicho = false;
}

std::string programFolder()
{
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) {
        // Without /proc: the name the program was started by, as the
        // system handed it to the program (the current folder has not
        // changed since, as the programs never change it).
        const auto* started = reinterpret_cast<const char*>(::getauxval(AT_EXECFN));
        if (!started || !*started) return {};
        exe = fs::canonical(absolutePath(started), ec);
        if (ec) return {};
    }
    return exe.parent_path().string();
}

std::string installFolder()
{
    std::string configured = folderEnv("KOVEL_INSTALL_DIR");
    if (!configured.empty()) return withoutFinalSlash(configured);
    const std::string programa = programFolder();
    return programa.empty() ? std::string() : fs::path(programa).parent_path().string();
}

std::string dataFolder()
{
    std::string folder = folderEnv("KOVEL_DATA_DIR");
    if (folder.empty()) {
        std::string base = absoluteEnv("XDG_DATA_HOME");
        if (base.empty()) base = homeFolder() + "/.local/share";
        folder = withoutFinalSlash(base) + "/kovel";
    }
    return withoutFinalSlash(folder);
}

bool prepareDataFolder()
{
    const std::string folder = dataFolder();
    std::error_code ec;
    // A folder found there is installed: it is kept in the record, so that
    // once its disk is not connected it is not made anew on the bare mount
    // point.
    if (fs::is_directory(folder, ec)) {
        recordDataFolder();
        return true;
    }
    // A path longer than the system takes is neither missing nor makeable
    // here: the start's check of the working folder tells it with that
    // reason.
    if (struct stat st {}; ::stat(folder.c_str(), &st) != 0 && errno == ENAMETOOLONG) return true;
    // The default folder is made with its parents, as a new account has
    // none of them. A folder the user gave is made only where its parent
    // is there: a parent missing is a disk not connected, and a data folder
    // made in its place would be a new, empty installation on another disk.
    const bool dada = !folderEnv("KOVEL_DATA_DIR").empty();
    const std::string padre = fs::path(folder).parent_path().string();
    const bool padreFalta = dada && !fs::is_directory(padre, ec);
    // A data folder installed here before and missing now, its parent there
    // (a disk at a fixed mount point, not connected, leaves the mount point
    // empty): nothing is made unless the user asks to start anew there.
    // A record that cannot be read cannot say the folder was never
    // installed: the user is asked as well, told what is known.
    if (!padreFalta) {
        const LecturaRegistro lectura = leerRegistro();
        if (!lectura.legible || anotada(lectura, {folder, resuelta(folder)})) {
            MessageRequest pregunta;
            pregunta.icon = MsgIcon::Exclamation;
            pregunta.buttons = MsgButtons::YesNo;
            pregunta.defaultButton = MsgDefault::Second;
            if (lectura.legible) {
                pregunta.text = recordedDataFolderText(folder, false) + "\n\n" + recordedDataFolderText(folder, true);
            } else {
                // The record's problem is told here, and not again this run.
                g_registroDicho = true;
                pregunta.text = unreadableRecordText(folder, lectura.motivo, false) + "\n\n" +
                                unreadableRecordText(folder, lectura.motivo, true);
            }
            if (showMessageInBothLanguages(pregunta) != MsgAnswer::Yes) return false;
        }
    }
    int error = 0;
    if (!padreFalta) {
        if (dada ? ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST
                                     : makePrivateFolder(folder)) {
            if (fs::is_directory(folder, ec)) return true;
            error = ENOTDIR;
        } else {
            error = errno;
        }
    }
    const std::string falta = padreFalta ? firstMissingStep(folder) : std::string();
    showMessage(MsgIcon::Critical, MsgButtons::OK, "",
                missingDataFolderText(folder, falta, error, false) + "\n\n" +
                    missingDataFolderText(folder, falta, error, true));
    return false;
}

std::string windowsFolder()
{
    std::string configured = folderEnv("KOVEL_WINDOWS_DIR");
    return configured.empty() ? dataFolder() : withoutFinalSlash(configured);
}

std::string systemFolder()
{
    std::string configured = folderEnv("KOVEL_SYSTEM_DIR");
    return configured.empty() ? windowsFolder() : withoutFinalSlash(configured);
}

namespace {

// The programs hand one another the names of files of the working folder in
// a parameter file, whose reader takes at most 254 characters; below the
// place lie the run folder ("/run-", a process number of up to seven
// digits, "-" and six letters) and the file ("/ZEV", six letters, ".TMP").
constexpr std::size_t kLongestHandedName = 254;
constexpr std::size_t kBelowThePlace = 19 + 14;

bool handedNamesFit(const std::string& place)
{
    return place.size() + kBelowThePlace <= kLongestHandedName;
}

} // namespace

std::string userTempFolder()
{
    // A place whose files' names would not fit is passed over for the next;
    // when none fits, the first usable is taken all the same, and the print
    // module tells the name too long for what it is.
    const std::string places[] = {sharedTempPlace(), dataTempPlace()};
    for (const bool fitting : {true, false})
        for (const std::string& folder : places)
            if ((!fitting || handedNamesFit(folder)) && madePrivate(folder)) return folder;
    return {};
}

std::string tempFolder()
{
    Guardada& g = guardada();
    std::lock_guard lock(g.mutex);
    if (g.carpeta.ruta.empty()) {
        // Nothing settled yet: nothing was made, so the places may be tried.
        const std::string base = userTempFolder();
        if (base.empty() || !guardar(g.carpeta, base, g.deCarpetaPropia)) return {};
    }
    if (!g.perdida && !sigueSiendo(g.carpeta)) g.perdida = true;
    return g.perdida ? std::string() : g.carpeta.ruta;
}

namespace detail {

// A new descriptor of the held working folder once it is checked, for the
// calls of working_folder.h; -1 when it no longer holds or none was had.
int heldWorkingFolder()
{
    if (tempFolder().empty()) return -1;
    Guardada& g = guardada();
    std::lock_guard lock(g.mutex);
    if (g.perdida || !sigueSiendo(g.carpeta)) {
        g.perdida = true;
        return -1;
    }
    return ::fcntl(g.carpeta.fd, F_DUPFD_CLOEXEC, 0);
}

} // namespace detail

std::string userTempFolderOfRun()
{
    const std::string carpeta = tempFolder();
    if (carpeta.empty()) return {};
    Guardada& g = guardada();
    std::lock_guard lock(g.mutex);
    // The run folder's parent was checked with it, step by step.
    return g.deCarpetaPropia ? fs::path(carpeta).parent_path().string() : carpeta;
}

std::string keptTempFolder()
{
    Guardada& g = guardada();
    std::lock_guard lock(g.mutex);
    return g.carpeta.ruta;
}

std::string workingFolder()
{
    const std::string carpeta = tempFolder();
    if (carpeta.empty()) throw RuntimeError(err::PathFileAccess, lostTempFolderText());
    return carpeta;
}

bool workingFolderLost()
{
    return !keptTempFolder().empty() && tempFolder().empty();
}

void workingFolderSeenLost()
{
    Guardada& g = guardada();
    std::lock_guard lock(g.mutex);
    if (!g.carpeta.ruta.empty()) g.perdida = true;
}

bool inLostTempFolder(const std::string& path)
{
    return inWorkingFolder(path) && tempFolder().empty();
}

std::string lostTempFolderText()
{
    const bool vasco = messageLanguageIsBasque();
    const std::string guardada = keptTempFolder();
    if (guardada.empty())
        return sinCarpetaSegura(vasco) + (vasco ? " Ez da fitxategirik idatzi." : " No se ha escrito ningún fichero.");
    const std::string carpeta = "'" + guardada + "'";
    return vasco ? "Programak abiaraztean sortu zuen lan-karpeta (" + carpeta +
                       ") ez da jada lehengoa: erabiltzailearen beraren karpeta izan behar du (ez esteka bat), "
                       "beste erabiltzaileentzat itxia, eta bide beretik iritsi behar da. Beste inon ez idazteko, "
                       "ez da jarraituko. Itxi programa eta abiarazi berriro."
                 : "La carpeta de trabajo " + carpeta +
                       " ya no es la que el programa creó al iniciarse: ha de seguir siendo una carpeta del propio "
                       "usuario (no un enlace) cerrada a los demás usuarios, a la que se llegue por el mismo camino. "
                       "Para no escribir en ningún otro sitio, no se continuará. Cierre el programa y vuelva a "
                       "iniciarlo.";
}

std::string tempFileFailure(const std::string& otherwise)
{
    return tempFolder().empty() ? lostTempFolderText() : otherwise;
}

void resetTempFolderForTests()
{
    Guardada& g = guardada();
    std::lock_guard lock(g.mutex);
    if (g.carpeta.fd >= 0) ::close(g.carpeta.fd);
    g.carpeta = {};
    g.perdida = false;
    allowAnotherProcessFolderForTests();
}

bool prepareTempFolder()
{
    if (!tempFolder().empty()) return true;
    // The program's language is not known yet: both languages.
    showMessage(MsgIcon::Critical, MsgButtons::OK, "",
                sinCarpetaSegura(false) + " El programa no se iniciará.\n\n" + sinCarpetaSegura(true) +
                    " Programa ez da abiaraziko.");
    return false;
}

std::string configFolder()
{
    std::string base = absoluteEnv("XDG_CONFIG_HOME");
    if (base.empty()) base = homeFolder() + "/.config";
    return withoutFinalSlash(base) + "/kovel";
}

std::string nativePath(const std::string& path)
{
    std::string out = path;
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

namespace {

// The steps of `path` ("/" a path's first one when absolute), with every
// "." and every empty step (doubled and final slashes) left out; ".." is
// kept as it stands, for only the system knows where it leads: after a
// link, to the parent of the link's target, not back to the folder the
// link lies in.
std::vector<std::string> foldedSteps(const std::string& path)
{
    std::vector<std::string> steps;
    if (!path.empty() && path.front() == '/') steps.emplace_back("/");
    for (std::size_t i = 0; i < path.size();) {
        const std::size_t end = std::min(path.find('/', i), path.size());
        const std::string step = path.substr(i, end - i);
        if (!step.empty() && step != ".") steps.push_back(step);
        i = end + 1;
    }
    return steps;
}

std::string joinedSteps(const std::vector<std::string>& steps)
{
    std::string out;
    for (const std::string& step : steps) {
        if (!out.empty() && out.back() != '/') out += '/';
        out += step;
    }
    return out.empty() ? std::string(".") : out;
}

// `path` made absolute and folded as absolutePath() does; empty when it is
// relative and the current folder cannot be known.
std::string absoluteOrEmpty(const std::string& path)
{
    const std::string absolute = absolutePath(path.empty() ? std::string(".") : path);
    return (!absolute.empty() && absolute.front() == '/') ? absolute : std::string();
}

} // namespace

std::string absolutePath(const std::string& path)
{
    if (path.empty()) return path;
    std::string p = nativePath(path);
    if (p.front() != '/') {
        std::error_code ec;
        const fs::path cwd = fs::current_path(ec);
        if (!ec) p = cwd.string() + "/" + p;
    }
    return joinedSteps(foldedSteps(p));
}

bool isInside(const std::string& folder, const std::string& path)
{
    const std::string base = absoluteOrEmpty(folder);
    if (base.empty()) return false;
    std::string target = nativePath(path);
    if (target.empty() || target.front() != '/') target = base + "/" + target;
    const std::vector<std::string> b = foldedSteps(base), t = foldedSteps(target);

    // The folder's steps as they are written, whole steps, so that "/a/bc"
    // is not inside "/a/b"; a ".." among them leads where the system takes
    // it, the same for both.
    if (t.size() < b.size() || !std::equal(b.begin(), b.end(), t.begin())) return false;
    // Below the folder, a ".." may not climb above it.
    long depth = 0;
    for (auto s = t.begin() + static_cast<long>(b.size()); s != t.end(); ++s) {
        depth += *s == ".." ? -1 : 1;
        if (depth < 0) return false;
    }
    return true;
}

bool writeStaysInside(const std::string& folder, const std::string& path)
{
    if (!isInside(folder, path)) return false;
    std::error_code ec;
    fs::path base = fs::weakly_canonical(fs::absolute(nativePath(folder), ec), ec);
    if (ec) return false;
    fs::path target(nativePath(path));
    if (target.is_relative()) target = fs::path(nativePath(folder)) / target;
    target = fs::absolute(target, ec);
    if (ec) return false;
    // The folders along the way resolve as a whole; a link at the end that
    // names a file not made yet is followed one step at a time.
    for (int hops = 0; hops < 40; ++hops) {
        fs::path resolved = fs::weakly_canonical(target, ec);
        if (ec) return false;
        if (!fs::is_symlink(resolved, ec)) return isInside(base.string(), resolved.string());
        fs::path next = fs::read_symlink(resolved, ec);
        if (ec) return false;
        target = next.is_absolute() ? next : resolved.parent_path() / next;
    }
    return false;
}

} // namespace kovel::paths
