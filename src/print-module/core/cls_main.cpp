// The run of clsMain: initialisation from the parameter file and the read
// database, the copies left for the user, and the data-file loop with its
// closing entry and error file.
//
// The loop is either gathering (lines of a declaration are pending) or
// between declarations. A declaration is processed when the next R01 arrives
// or the file ends; the first one that fails ends the run. Whatever happens
// after the initialisation, the run's last entry is "715" (nothing failed,
// not cancelled) or "716" of type "GRV", which no limit drops, so the main
// program, which looks for a "GRV" line, never takes a failed run for a good
// one; the exit code tells the same.
#include "print-module/core/cls_main.h"

#include "common/zeg_adicionales.h"
#include "common/zeg_fic.h"
#include "digest/cls_fic_temporal.h"
#include "objects/gestor_objetos.h"
#include "platform/codepage.h"
#include "platform/error_trap.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/held_file.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/working_folder.h"
#include "print-module/core/cls_qorika.h"
#include "print-module/core/funciones_basicas.h"
#include "print-module/core/principal.h"
#include "print-module/core/pasos_declaracion.h"
#include "print-module/core/progreso.h"
#include "print-support/cls_gestor_xml.h"
#include "print-support/gmi/gestor_errores.h"
#include "print-support/gmi/gestor_mensajes.h"
#include "print-support/gmi/gestor_parametros.h"
#include "records/procesador_ficheros.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace tormik {

using kovel::CollectionPtr;
using kovel::Currency;

namespace {

namespace fs = std::filesystem;

const char* const kReferenciaGeneral = "----------";

Progreso& progreso()
{
    if (!Principal::objProgreso) Principal::objProgreso = CrearProgreso();
    return *Principal::objProgreso;
}

std::string mensaje(const std::shared_ptr<gmi::clsGestorMensajes>& p_objMensajes, const std::string& p_strCodigo,
                    const std::string& p_strTipo = "MEN")
{
    if (!p_objMensajes) throw kovel::RuntimeError(kovel::err::ObjectRequired, "Se requiere un objeto");
    return p_objMensajes->strMensaje(p_strCodigo, p_strTipo, Principal::strIdioma);
}

void sumarProgreso(long p_lngCantidad)
{
    progreso().curProgreso(Currency::fromRaw(progreso().curProgreso().raw() + p_lngCantidad * Currency::kScale));
}

// "Norvelako Zudu Rudaveda (2010) V." and the program's version.
std::string strTituloVentana()
{
    std::string titulo =
        "Norvelako Zudu Rudaveda (2010) V." + std::to_string(kVersionMayor) + "." + std::to_string(kVersionMenor);
    if (kVersionRevision > 0) titulo += "." + std::to_string(kVersionRevision);
    return titulo;
}

// The date and time as the system's general format shows them.
std::string strFechaHora()
{
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char texto[32];
    std::strftime(texto, sizeof texto, "%d/%m/%Y %H:%M:%S", &tm);
    return texto;
}

// A copy left for the user in the data folder, private to the user, of
// what p_leer reads (false and why when it cannot). A failure shows the
// file copy's own box and the run goes on. The copies of a run leave the
// folder to the last of them (p_booUltima), which flushes it once for all,
// also when that copy itself fails.
void CopiarPrivado(const std::string& p_strOrigen, const std::string& p_strNombre,
                   const std::function<bool(std::string&, std::string&)>& p_leer, bool p_booUltima)
{
    const std::string destino = Principal::strCarpetaCopias() + "/" + p_strNombre;
    std::string error, bytes;
    const bool hecha = p_leer(bytes, error) && booGuardarCopiaEntera(destino, bytes, p_booUltima, &error);
    if (!hecha && p_booUltima) kovel::files::syncFolder(Principal::strCarpetaCopias());
    if (hecha) return;
    kovel::showInformation("Funciones generales de ficheros:booCopiarFichero",
                           "Origen: " + kovel::files::shownPathOf(p_strOrigen) + "\r\nDestino: " + destino +
                               "\r\nError: " + error);
}

// The bytes of the file a path names (a held file's "/proc/self/fd/N").
bool booLeerRuta(const std::string& p_strRuta, std::string& p_strBytes, std::string& p_strError)
{
    std::ifstream entrada(kovel::paths::nativePath(p_strRuta), std::ios::binary);
    if (!entrada) {
        p_strError = "No se puede abrir el fichero";
        return false;
    }
    std::ostringstream bytes;
    bytes << entrada.rdbuf();
    p_strBytes = bytes.str();
    return true;
}

// The internet file of one run. Filing goes by that file alone, so the
// run's file takes the internet path only when the run is whole: it is
// generated into a temporary beside the path (files::NewFile, in the
// path's folder, opened once before the generation and held), and named
// over the earlier file only once the run has ended well. A run that is
// cancelled, fails or is cut leaves the earlier file under its name, as it
// was, and nothing of its own. An earlier build set the earlier file aside
// as "<file>.anterior-<pid>" while it generated; one of those whose file
// is missing (a run of that build cut in between) is put back first.
//   sin generar -> AntesDeGenerar: earlier build's set-aside file back,
//                  the temporary begun, the generator writing into it
//   generado -> AlTerminar(whole run): the temporary named over the path;
//               AlTerminar(otherwise): the temporary removed
// A folder above the path swapped for a link meanwhile cannot turn the
// naming onto files elsewhere: every step is relative to the held folder.
class FicheroInternetEjecucion {
public:
    FicheroInternetEjecucion() = default;
    ~FicheroInternetEjecucion()
    {
        if (m_objGenerador) m_objGenerador->intFicheroDestino = -1;
        if (m_intCarpeta >= 0) ::close(m_intCarpeta);
    }
    FicheroInternetEjecucion(const FicheroInternetEjecucion&) = delete;
    FicheroInternetEjecucion& operator=(const FicheroInternetEjecucion&) = delete;

    // False, with the box shown, when the temporary cannot be made: the
    // generation is not tried.
    bool AntesDeGenerar(const std::string& p_strRuta, clsGestor_XML* p_objGenerador)
    {
        m_strRuta = kovel::paths::nativePath(p_strRuta);
        const fs::path ruta(m_strRuta);
        m_strNombre = ruta.filename().string();
        const fs::path carpeta = ruta.has_parent_path() ? ruta.parent_path() : fs::path(".");
        if (m_intCarpeta >= 0) ::close(m_intCarpeta);
        m_intCarpeta = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        std::string error;
        if (m_intCarpeta < 0) error = kovel::files::failureText(errno, m_strRuta);
        if (m_intCarpeta >= 0) DevolverApartado();
        if (m_intCarpeta < 0 || !m_objNuevo.begin(m_strRuta, 0600, &error, m_intCarpeta)) {
            avisar("No se pudo crear el fichero Internet '" + m_strRuta + "': ",
                   "Ezin izan da '" + m_strRuta + "' Interneteko fitxategia sortu: ", error);
            return false;
        }
        m_booGenerado = true;
        m_objGenerador = p_objGenerador;
        if (m_objGenerador) m_objGenerador->intFicheroDestino = m_objNuevo.fd();
        return true;
    }

    // Whether the run's end left the path as it should; false after a
    // failure, with the box already shown.
    bool AlTerminar(bool p_booEntera)
    {
        if (m_objGenerador) m_objGenerador->intFicheroDestino = -1;
        m_objGenerador = nullptr;
        if (!m_booGenerado) return true;
        m_booGenerado = false;
        if (!p_booEntera) {
            m_objNuevo.discard();
            return true;
        }
        std::string error;
        if (m_objNuevo.finish(true, &error)) return true;
        avisar("No se pudo guardar el fichero Internet '" + m_strRuta + "': ",
               "Ezin izan da '" + m_strRuta + "' Interneteko fitxategia gorde: ", error);
        return false;
    }

private:
    // Whether something (a link too) stands at the name in the held folder.
    bool booExiste(const std::string& p_strNombre) const
    {
        struct stat st {};
        return ::fstatat(m_intCarpeta, p_strNombre.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    }

    // The earlier build's "<file>.anterior-<pid>" back under the file's
    // name when nothing stands there and no run of that number is alive
    // (the newest when there are several); any other such file is left as
    // it is: it is the user's.
    void DevolverApartado()
    {
        if (booExiste(m_strNombre)) return;
        const std::string prefijo = m_strNombre + ".anterior-";
        const int lista = ::openat(m_intCarpeta, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        DIR* d = lista >= 0 ? ::fdopendir(lista) : nullptr;
        if (!d) {
            if (lista >= 0) ::close(lista);
            return;
        }
        std::string elegido;
        struct timespec masNuevo {};
        while (const dirent* e = ::readdir(d)) {
            const std::string nombre = e->d_name;
            if (nombre.size() <= prefijo.size() || nombre.compare(0, prefijo.size(), prefijo) != 0) continue;
            const std::string pid = nombre.substr(prefijo.size());
            if (pid.find_first_not_of("0123456789") != std::string::npos || pid.size() > 9) continue;
            if (booEjecucionViva(pid)) continue;
            struct stat st {};
            if (::fstatat(m_intCarpeta, nombre.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
                continue;
            if (elegido.empty() || st.st_mtim.tv_sec > masNuevo.tv_sec ||
                (st.st_mtim.tv_sec == masNuevo.tv_sec && st.st_mtim.tv_nsec > masNuevo.tv_nsec)) {
                elegido = nombre;
                masNuevo = st.st_mtim;
            }
        }
        ::closedir(d);
        if (elegido.empty()) return;
        // Never over a file dropped there meanwhile.
        const int apartado = ::openat(m_intCarpeta, elegido.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        const bool devuelto =
            apartado >= 0 && kovel::files::nameWithoutReplacing(m_intCarpeta, elegido, m_strNombre, apartado);
        const int motivo = errno;
        if (apartado >= 0) ::close(apartado);
        errno = motivo;
        if (!devuelto && errno != EEXIST) {
            const std::string error = kovel::files::failureText(errno, m_strRuta);
            const std::string apartado = (fs::path(m_strRuta).parent_path() / elegido).string();
            avisar("No se pudo devolver el fichero '" + apartado + "' a '" + m_strRuta + "': ",
                   "Ezin izan da '" + apartado + "' fitxategia '" + m_strRuta + "' izenera itzuli: ", error);
        }
    }

    // Whether a print module of that process number runs now.
    static bool booEjecucionViva(const std::string& p_strPid)
    {
        std::ifstream nombre("/proc/" + p_strPid + "/comm");
        std::string programa;
        return nombre && std::getline(nombre, programa) && programa == "TORMIK09";
    }

    static void avisar(const std::string& p_strCastellano, const std::string& p_strEuskera, const std::string& p_strError)
    {
        const bool euskera = Principal::strIdioma == "E";
        kovel::showMessage(kovel::MsgIcon::Critical, kovel::MsgButtons::OK,
                           euskera ? "Interneteko fitxategia" : "Fichero Internet",
                           (euskera ? p_strEuskera : p_strCastellano) + p_strError);
    }

    std::string m_strRuta, m_strNombre;
    int m_intCarpeta = -1;
    bool m_booGenerado = false;
    kovel::files::NewFile m_objNuevo;
    clsGestor_XML* m_objGenerador = nullptr;
};

// Whether two paths name the same file (also through links or another
// spelling of the same folder).
bool booMismoFichero(const std::string& p_strA, const std::string& p_strB)
{
    if (kovel::text::trim(p_strA).empty() || kovel::text::trim(p_strB).empty()) return false;
    std::error_code ec;
    const fs::path a = kovel::paths::nativePath(p_strA), b = kovel::paths::nativePath(p_strB);
    struct stat sa {}, sb {};
    if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && kovel::files::sameFile(sa, sb)) return true;
    const fs::path ca = fs::weakly_canonical(fs::absolute(a, ec), ec);
    const fs::path cb = fs::weakly_canonical(fs::absolute(b, ec), ec);
    return ca == cb;
}

std::string strEntradaParametro(const gmi::clsGestorParametros& p_objParametros, const std::string& p_strNombre)
{
    if (const auto* fila = p_objParametros.colDefiniciones()->find(p_strNombre))
        if (auto col = fila->objectAs<kovel::Collection>())
            if (const auto* entrada = col->find("ENTRADA_INI")) return entrada->toText();
    return p_strNombre;
}

// The run deletes the error file at its start and the internet file after a
// failed generation: neither may be a folder or another file of the run.
bool booFicherosEjecucionCorrectos(const gmi::clsGestorParametros& p_objParametros, std::string& p_strError)
{
    const std::string datos = p_objParametros.strParametro("F_DATOS");
    const std::string errores = p_objParametros.strParametro("F_ERRORES");
    const std::string internet = p_objParametros.strParametro("F_INTERNET");
    const std::string parametros = p_objParametros.strFicheroParametros;
    const std::string lectura = Principal::strRutaBDLectura();

    // A file's name longer than the parameter file's values may be is never
    // cut into another file's name: it is refused, naming its entry.
    for (const auto& [nombre, largo] : p_objParametros.colFicherosDemasiadoLargos()) {
        const std::string entrada = strEntradaParametro(p_objParametros, nombre);
        std::string seccion;
        if (const auto* fila = p_objParametros.colDefiniciones()->find(nombre))
            if (auto col = fila->objectAs<kovel::Collection>())
                if (const auto* s = col->find("SECCION_INI")) seccion = s->toText();
        p_strError = gmi::strFicheroDemasiadoLargo(seccion, entrada, largo, Principal::strIdioma);
        return false;
    }

    struct Caso {
        const char* nombre;
        std::string ruta;
        std::vector<std::string> otros;
    };
    const Caso casos[] = {{"F_ERRORES", errores, {datos, parametros, internet, lectura}},
                          {"F_INTERNET", internet, {datos, parametros, errores, lectura}}};
    for (const auto& c : casos) {
        if (kovel::text::trim(c.ruta).empty()) continue;
        bool mal = kovel::files::isFolder(kovel::paths::nativePath(c.ruta));
        for (const auto& otro : c.otros) mal = mal || booMismoFichero(c.ruta, otro);
        if (!mal) continue;
        const std::string entrada = strEntradaParametro(p_objParametros, c.nombre);
        if (Principal::strIdioma == "E")
            p_strError = "Parametro-fitxategian errorea. '" + entrada + "' sarrerako '" + c.ruta +
                         "' fitxategia ezin da karpeta bat izan, ezta exekuzio honetako beste fitxategi bat ere.";
        else
            p_strError = "Error en Fichero de Parámetros. El fichero '" + c.ruta + "' de la entrada '" + entrada +
                         "' no puede ser una carpeta ni otro fichero de la ejecución.";
        return false;
    }
    return true;
}

// Reads one line ended by CR LF, LF or the end of the file; false when no
// line is left.
bool booLeerLinea(std::istream& p_fichero, std::string& p_strLinea)
{
    p_strLinea.clear();
    if (!std::getline(p_fichero, p_strLinea)) return false;
    if (!p_strLinea.empty() && p_strLinea.back() == '\r') p_strLinea.pop_back();
    return true;
}

// The temporary copies of the print files: deleted on every way out.
struct FicherosImpresion {
    CollectionPtr lista = kovel::Collection::create();
    void Borrar()
    {
        if (!lista) return;
        for (const auto& e : *lista) ZEG_FIC::booBorrarFichero(e.value.toText());
        lista->clear();
    }
    ~FicherosImpresion() { Borrar(); }
};

} // namespace

clsMain::clsMain()
{
    // A manager that cannot be made stays empty; the first step that uses it fails.
    kovel::ErrorTrap trap = kovel::ErrorTrap::silent();
    trap.step("", [&] { objGestorParametros = std::make_shared<gmi::clsGestorParametros>(); });
    trap.step("", [&] { objProcesadorFicheros = std::make_shared<kovel::registros::clsProcesadorFicheros>(); });
    trap.step("", [&] { objGestorObjetos = std::make_shared<clsgestorObjetos>(); });
    trap.step("", [&] { objGestorErrores = std::make_shared<gmi::ClsGestorErrores>(); });
    trap.step("", [&] { objGestorXML = std::make_shared<clsGestor_XML>(); });
    trap.step("", [&] { objGestorMensajes = std::make_shared<gmi::clsGestorMensajes>(); });
    Principal::strIdioma = "C";
}

clsMain::~clsMain()
{
    objGestorParametros.reset();
    objProcesadorFicheros.reset();
    objGestorObjetos.reset();
    objGestorErrores.reset();
    objGestorMensajes.reset();
    objGestorXML.reset();
}

bool clsMain::booRealizarDeclaraciones()
{
    m_resultado = ResultadoEjecucion::NoInicializado;
    // Each folder of the run's files is opened once and held for the run.
    const kovel::paths::HandedFolders carpetas;
    bool aceptado = false;
    if (!booInicializarAplicacion(aceptado)) {
        kovel::showMessage(kovel::MsgIcon::Exclamation, kovel::MsgButtons::OK, "Inicializar Objetos",
                           "Error en la inicialización de objetos");
        return false;
    }
    if (!aceptado) return false;

    bool ok = true;
    kovel::ErrorTrap trap;
    ok &= trap.step("Realizar Declaraciones", [&] {
        const std::string parametros = objGestorParametros->strFicheroParametros;
        CopiarPrivado(
            parametros, "ZEVPAR.TXT",
            [&](std::string& bytes, std::string& error) { return booLeerRuta(parametros, bytes, error); }, false);
    });
    ok &= trap.step("Realizar Declaraciones", [&] {
        CopiarPrivado(objGestorParametros->strParametro("F_DATOS"), "ZEVDAT.TXT",
                      [&](std::string& bytes, std::string& error) {
                          const kovel::paths::CheckedFile& datos = FicheroDatos();
                          if (datos.path().empty()) {
                              error = datos.error();
                              return false;
                          }
                          return booLeerRuta(datos.path(), bytes, error);
                      },
                      false);
    });
    bool loop = false;
    ok &= trap.step("Realizar Declaraciones", [&] { loop = booLeerFicheroDatos(); });
    ok &= loop;
    if (!loop && m_resultado == ResultadoEjecucion::NoInicializado) m_resultado = ResultadoEjecucion::Fallido;
    // The error file as the run wrote it, read through the file it holds.
    ok &= trap.step("Realizar Declaraciones", [&] {
        CopiarPrivado(objGestorParametros->strParametro("F_ERRORES"), "ZEVERR.TXT",
                      [&](std::string& bytes, std::string& error) {
                          return objGestorErrores->booLeerFicheroErrores(bytes, error);
                      },
                      true);
    });
    return ok;
}

const kovel::paths::CheckedFile& clsMain::FicheroDatos()
{
    if (!m_objFicheroDatos)
        m_objFicheroDatos = std::make_unique<kovel::paths::CheckedFile>(objGestorParametros->strParametro("F_DATOS"));
    return *m_objFicheroDatos;
}

bool clsMain::booInicializarAplicacion(bool& p_booAceptado)
{
    std::string paso;
    bool ok = true;
    try {
        auto requerido = [](const auto& p) {
            if (!p) throw kovel::RuntimeError(91, "Variable de objeto o bloque With no establecida");
            return p;
        };
        paso = "Inicializando variables ...";
        const std::string linea = strLineaComandos;

        paso = "Cargando fichero de configuración ...";
        if (!requerido(objGestorParametros)->booCargarConfiguracion(Principal::dtbLectura, "MI_PARAMETROS")) ok = false;

        if (ok) {
            paso = "Cargando fichero de parámetros ...";
            bool valDef = false;
            // Read as it is when opened and checked (a file of the user's
            // own, in a folder of the user's own), wherever its path leads
            // later.
            std::string fichero = linea;
            if (!kovel::text::trim(linea).empty()) {
                m_objFicheroParametros = std::make_unique<kovel::paths::CheckedFile>(linea);
                fichero = m_objFicheroParametros->path();
                if (fichero.empty()) {
                    // The run's language is in the file refused: a refusal
                    // is told in both.
                    std::string texto = m_objFicheroParametros->error(false);
                    const std::string vasco = m_objFicheroParametros->error(true);
                    if (vasco != texto) texto += "\n\n" + vasco;
                    kovel::showMessage(kovel::MsgIcon::Critical, kovel::MsgButtons::OK, "", texto);
                    return false;
                }
            }
            if (!objGestorParametros->booCargar_FicParametros(fichero, p_booAceptado, valDef)) ok = false;
            // The run's files, relative to the folder the module was run
            // from when given relative, are named absolute once here.
            for (const char* nombre : {"F_DATOS", "F_ERRORES", "F_INTERNET"})
                if (const auto* valor = objGestorParametros->colValoresParametros()->find(nombre);
                    valor && !kovel::text::trim(valor->toText()).empty())
                    objGestorParametros->strParametro(nombre, kovel::paths::absolutePath(valor->toText()));
        }

        // Parameters that could not be loaded (a refusal already told, in
        // the language the boxes speak) have no language to ask for.
        if (requerido(objGestorParametros)->colValoresParametros()->find("IDIOMA"))
            Principal::strIdioma = kovel::text::ucaseTrim(objGestorParametros->strParametro("IDIOMA"));
        else
            Principal::strIdioma = kovel::messageLanguageIsBasque() ? "E" : "C";
        if (Principal::strIdioma != "C" && Principal::strIdioma != "E") Principal::strIdioma = "C";
        kovel::setMessageLanguage(Principal::strIdioma);

        if (p_booAceptado && ok) {
            paso = "Validando Fichero de parámetros ...";
            std::string error;
            if (!objGestorParametros->booValidarParametros(error) ||
                !booFicherosEjecucionCorrectos(*objGestorParametros, error)) {
                kovel::showMessage(kovel::MsgIcon::Exclamation, kovel::MsgButtons::OK, "Fichero INI", error);
                return false;
            }

            paso = "Obteniendo nombre del fichero de datos ...";
            objGestorParametros->strParametro("F_DATOS");
            // Opened now, with the parameter file's and before the error
            // file's, so that the run's folders are all taken at its start;
            // a refusal is told where the file is first read.
            FicheroDatos();

            paso = "Cargando el gestor de Objetos ...";
            if (!requerido(objGestorObjetos)->booCargarGestorObjetos(Principal::dtbLectura, "MI_OBJETOS")) return false;

            paso = "Cargando el gestor de Ficheros ...";
            if (!requerido(objProcesadorFicheros)->booFormatos_Cargar(Principal::dtbLectura, "MI_FORMATO_ENTRADA"))
                return false;

            paso = "Cargando el gestor XML ...";
            requerido(objGestorXML)->strZEVNET = Principal::strCarpetaCopias() + "/ZEVNET.TXT";
            // Its folder is flushed by the run's last copy, the error file's.
            objGestorXML->booCarpetaZEVNET = false;
            objGestorXML->lngMaxDeclaraciones = kMaxDeclaracionesInternet;
            objGestorXML->lngMaxTamaño = kMaxTamanoFicheroInternet;

            paso = "Cargando el gestor de Errores ...";
            const std::string errores = objGestorParametros->strParametro("F_ERRORES");
            requerido(objGestorErrores)->strFicheroErrores = errores;
            // An error file left by an earlier run must go, or its entries
            // would be read as this run's; from here on the file is reached
            // through its folder, held now.
            error.clear();
            if (!objGestorErrores->booCrearFicheroErrores(error)) throw kovel::RuntimeError(75, error);
            if (!objGestorErrores->booInicializar(Principal::dtbLectura, "MI_FORMATO_LOG")) return false;

            paso = "Cargando gestor de mensajes ...";
            if (!requerido(objGestorMensajes)->booCargarMensajes(Principal::dtbLectura, "MI_MENSAJES")) return false;
        }
    } catch (const std::exception& e) {
        kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, "Inicializando Aplicación",
                           paso + "\r\n" + e.what());
        return false;
    }
    return ok;
}

bool clsMain::booLeerFicheroDatos()
{
    const char* const titulo = "Leer Fichero de Datos";
    bool fallo = false;
    bool cancelado = false;
    std::unique_ptr<clsQORIKA> qorika;
    // A preview the user closed without printing counts as a cancel.
    auto booCancelado = [&] {
        if (!cancelado && Principal::objProgreso) cancelado = Principal::objProgreso->booCancelado();
        if (!cancelado && qorika) cancelado = qorika->booImpresionDeclinada;
        return cancelado;
    };
    kovel::ErrorTrap trap;
    auto paso = [&](auto&& f) {
        if (!trap.step(titulo, f)) fallo = true;
    };

    CollectionPtr colDatosInternet = kovel::Collection::create();
    CollectionPtr colErrores = kovel::Collection::create();
    CollectionPtr colRegistros = kovel::Collection::create();
    FicherosImpresion ficheros;
    FicheroInternetEjecucion internet;
    std::string strReferenciaGeneral = kReferenciaGeneral;
    std::string strFicheroDatos, strInternet, strUltimoModelo;
    bool booOem = false;
    std::ifstream fichero;

    paso([&] {
        strFicheroDatos = objGestorParametros->strParametro("F_DATOS");
        strInternet = objGestorParametros->strParametro("F_INTERNET");
        booOem = kovel::text::ucaseTrim(objGestorParametros->strParametro("TIPO_CARACTERES")) == "ASCII";
    });
    paso([&] {
        qorika = std::make_unique<clsQORIKA>();
        qorika->objGestorObjetos = objGestorObjetos;
        qorika->objProcesadorFicheros = objProcesadorFicheros;
        qorika->objGestorParametros = objGestorParametros;
        qorika->objGestorXML = objGestorXML;
        qorika->objGestorErrores = objGestorErrores;
        qorika->objGestorMensajes = objGestorMensajes;
    });
    paso([&] {
        progreso().strIdioma(Principal::strIdioma);
        progreso().strMensajeCancelacion(mensaje(objGestorMensajes, "229"));
        progreso().curProgreso(Currency());
        progreso().strTituloProceso(strTituloVentana());
        progreso().Mostrar();
    });
    paso([&] {
        // The data file the main program made, checked once open; the
        // stream reads that very file.
        const kovel::paths::CheckedFile& datos = FicheroDatos();
        if (datos.path().empty()) throw kovel::RuntimeError(kovel::err::PathFileAccess, datos.error());
        fichero.open(datos.path(), std::ios::binary);
        if (!fichero) throw kovel::RuntimeError(53, "No se encuentra el fichero '" + strFicheroDatos + "'");
    });
    paso([&] {
        Principal::AlmacenarError(objGestorErrores, objGestorMensajes, "094", "MEN", 0, strReferenciaGeneral,
                                  colErrores, " " + strFechaHora() + " " + strFicheroDatos);
    });

    // One group of pending lines: processed, its values kept for the
    // internet file, its print file copied aside.
    auto procesarGrupo = [&](bool p_booMarcarColectiva) {
        if (p_booMarcarColectiva && colRegistros->count() > 0) qorika->booColectiva = true;
        CollectionPtr colValores = kovel::Collection::create();
        std::string modelo, ejercicio, periodo;
        if (colRegistros->count() > 0) {
            const std::string primero = colRegistros->item(1).toText();
            modelo = objProcesadorFicheros->strFTO_ExtraerCampo(primero, "MODELO", "", 0);
            ejercicio = kovel::text::trim(objProcesadorFicheros->strFTO_ExtraerCampo(primero, "EJERCICIO", "", 0));
            periodo = strUnificarPeriodo(kovel::text::trim(objProcesadorFicheros->strFTO_ExtraerCampo(primero, "PERIODO", "", 0)));
        }
        std::string impresion;
        if (!booTratarDeclaracion(colRegistros, colValores, colErrores, *qorika, impresion, modelo, periodo, ejercicio)) {
            fallo = true;
            return;
        }
        // Only the internet steps read the kept values: a paper run drops each
        // declaration's as soon as it is done, so its memory stays flat.
        if (colValores->count() > 0 && !kovel::text::trim(strInternet).empty()) colDatosInternet->add(colValores);
        if (!kovel::text::trim(impresion).empty()) {
            const std::string temporal = clsFicTemporal().strCrear();
            if (temporal.empty())
                throw kovel::RuntimeError(75, kovel::paths::tempFileFailure("No se puede crear un fichero temporal"));
            ficheros.lista->add(kovel::Value(temporal));
            // The copy's box has told why: the return is not printed from a
            // copy that is not there.
            if (!ZEG_FIC::booCopiarFichero(impresion, temporal)) fallo = true;
        }
    };

    std::string linea;
    while (!fallo && !booCancelado() && fichero.is_open() && booLeerLinea(fichero, linea)) {
        paso([&] {
            linea = kovel::codepage::toUtf8Lossy(linea, booOem ? kovel::codepage::CodePage::Cp850
                                                               : kovel::codepage::CodePage::Windows1252);
            if (!FuncionesBasicas::booConvertirHostTodo(linea)) fallo = true;
        });
        if (!fallo && !kovel::text::trim(linea).empty()) {
            paso([&] {
                const std::string tipo = objProcesadorFicheros->strFTO_ExtraerCampo(linea, "TIPO_REG", "", 0);
                if (tipo != "R01") return;
                const std::string modelo = objProcesadorFicheros->strFTO_ExtraerCampo(linea, "MODELO", "", 0);
                strUltimoModelo = modelo;
                if (!kovel::text::trim(strInternet).empty() && modelo != ZEG_FIC::strExtraerExtension(strInternet)) {
                    fallo = true;
                    Principal::AlmacenarError(objGestorErrores, objGestorMensajes, "184", "GRV", 0,
                                              strReferenciaGeneral, colErrores, modelo);
                }
                const std::string formato = strFormatoInternet(
                    modelo, kovel::text::trim(objProcesadorFicheros->strFTO_ExtraerCampo(linea, "EJERCICIO", "", 0)),
                    strUnificarPeriodo(kovel::text::trim(objProcesadorFicheros->strFTO_ExtraerCampo(linea, "PERIODO", "", 0))));
                if (!objGestorXML->booCargarFormato(Principal::dtbLectura, formato)) fallo = true;
                if (!fallo) procesarGrupo(true);
                colRegistros->clear();
            });
            if (!fallo) colRegistros->add(kovel::Value(linea));
        }
    }

    paso([&] { fichero.close(); });
    if (!booCancelado() && !fallo) paso([&] { procesarGrupo(false); });
    colRegistros->clear();

    if (!booCancelado() && !fallo) {
        paso([&] { progreso().curProgreso(Currency()); });
        if (!kovel::text::trim(strInternet).empty()) {
            paso([&] { progreso().strProcesoEnCurso(mensaje(objGestorMensajes, "113")); });
            if (!fallo) {
                CollectionPtr colRecogidos = kovel::Collection::create();
                DoEvents();
                if (!booCancelado())
                    paso([&] {
                        if (!qorika->booValidarModeloEjercicioPeriodoXML(colDatosInternet, colErrores, colRecogidos)) fallo = true;
                    });
                DoEvents();
                if (!booCancelado() && !fallo)
                    paso([&] {
                        if (!internet.AntesDeGenerar(strInternet, objGestorXML.get()) ||
                            !qorika->booGenerarFicheroInternet(colDatosInternet, colErrores, colRecogidos))
                            fallo = true;
                    });
                colRecogidos.reset();
                DoEvents();
                if (!booCancelado() && !fallo)
                    paso([&] {
                        if (!qorika->booImprimirHojaInternet(colDatosInternet, strReferenciaGeneral, ficheros.lista,
                                                             strUltimoModelo))
                            fallo = true;
                    });
                if (qorika && qorika->falloImpresion) {
                    fallo = true;
                    Principal::AlmacenarFalloImpresion(objGestorErrores, objGestorMensajes, 0, strReferenciaGeneral,
                                                       colErrores, *qorika->falloImpresion);
                }
                qorika.reset();
                ficheros.Borrar();
                paso([&] { sumarProgreso(50); });
            }
        }
    }
    if (booCancelado()) paso([&] { progreso().strProcesoEnCurso(mensaje(objGestorMensajes, "114")); });

    // A file without any declaration is no presentation: the serious error of
    // a group whose first record is no R01, so that nothing is stamped.
    if (!fallo && !booCancelado() && m_lngNumeroDeclaracion == 0)
        paso([&] {
            Principal::AlmacenarError(objGestorErrores, objGestorMensajes, "050", "GRV", 0, strReferenciaGeneral,
                                      colErrores, mensaje(objGestorMensajes, "051", "GRV"));
            fallo = true;
        });

    // The run's entries go to the file first: one that cannot be written
    // fails the run, and the closing entry, chosen only then, says so. The
    // file never ends "715" for a run that failed.
    auto grabar = [&](int p_intEntrada) {
        bool grabado = false;
        trap.step(titulo, [&] { grabado = objGestorErrores->booGrabarError(colErrores->collection(p_intEntrada)); });
        return grabado;
    };
    // The PDFs' names and the run's copies last before any entry that
    // tells of them: the main program stamps the returns by the entries.
    if (const auto& asegurar = Pasos().booAsegurarSalidas)
        paso([&] {
            if (!asegurar()) fallo = true;
        });
    bool escrito = true;
    for (int n = 1; n <= colErrores->count(); ++n) escrito = grabar(n) && escrito;
    if (!escrito) fallo = true;

    // The closing entry, past any limit of its kind. When "715" cannot be
    // added or written the run has failed after all, and "716" is tried.
    auto cerrar = [&](bool p_booCorrecto) {
        const int antes = colErrores->count();
        paso([&] {
            const std::int32_t limite = objGestorErrores->lngNumMaximoErrores;
            objGestorErrores->lngNumMaximoErrores = 0;
            Principal::AlmacenarError(objGestorErrores, objGestorMensajes, p_booCorrecto ? "715" : "716",
                                      p_booCorrecto ? "MEN" : "GRV", 0, "", colErrores, "");
            objGestorErrores->lngNumMaximoErrores = limite;
        });
        // The closing entry decides whether the main program stamps the
        // returns: it is on disk before the run ends.
        return colErrores->count() == antes + 1 && grabar(colErrores->count()) &&
               objGestorErrores->booAsegurarFichero();
    };
    // Cancelled or not, once: the closing entry and the internet file agree.
    // Only a whole run's file takes the path.
    const bool cancelada = booCancelado();
    if (!internet.AlTerminar(!fallo && !cancelada)) fallo = true;
    const bool correcto = !fallo && !cancelada;
    if (!cerrar(correcto)) {
        fallo = true;
        if (correcto) cerrar(false);
    }

    if (!booCancelado()) paso([&] { sumarProgreso(50); });
    qorika.reset();
    ficheros.Borrar();

    if (booCancelado())
        m_resultado = ResultadoEjecucion::Cancelado;
    else if (fallo)
        m_resultado = ResultadoEjecucion::Fallido;
    else
        m_resultado = ResultadoEjecucion::Correcto;
    return !fallo;
}

bool clsMain::booTratarDeclaracion(CollectionPtr& p_colRegistros, CollectionPtr& p_colValores,
                                   CollectionPtr& p_colErrores, clsQORIKA& p_objQORIKA,
                                   std::string& p_strFicheroImpresion, const std::string& p_strModelo,
                                   const std::string& p_strPeriodo, const std::string& p_strEjercicio)
{
    bool fallo = false;
    kovel::ErrorTrap trap;
    if (p_colRegistros && p_colRegistros->count() > 0) {
        std::string referencia;
        trap.step("Tratar Declaración", [&] {
            ++m_lngNumeroDeclaracion;
            char ref[16];
            std::snprintf(ref, sizeof ref, "REF%07d", static_cast<int>(m_lngNumeroDeclaracion % 10000000));
            referencia = ref;
        });
        trap.step("Tratar Declaración", [&] {
            progreso().strProcesoGeneral(mensaje(objGestorMensajes, "149") + std::to_string(m_lngNumeroDeclaracion));
        });
        trap.step("Tratar Declaración", [&] { p_objQORIKA.lngNumeroDeclaracionProceso(m_lngNumeroDeclaracion); });
        trap.step("Tratar Declaración", [&] {
            const std::string r04 = p_objQORIKA.strReferenciaDeclaracion(p_colRegistros, "R04", "REFERENCIA");
            if (!kovel::text::trim(r04).empty()) referencia = r04;
        });
        if (!trap.step("Tratar Declaración", [&] {
                if (!p_objQORIKA.booProcesarDeclaracion(p_colRegistros, p_colValores, p_colErrores, referencia,
                                                        p_strFicheroImpresion, p_strModelo, p_strPeriodo,
                                                        p_strEjercicio))
                    fallo = true;
            }))
            fallo = true;
    }
    DoEvents();
    return !fallo;
}

std::string clsMain::strUnificarPeriodo(const std::string& p_strPeriodo)
{
    static const std::pair<const char*, const char*> kPeriodos[] = {
        {"1M", "E"},  {"01M", "E"}, {"2M", "F"},  {"02M", "F"}, {"3M", "M"},  {"03M", "M"}, {"4M", "B"},
        {"04M", "B"}, {"5M", "Y"},  {"05M", "Y"}, {"6M", "J"},  {"06M", "J"}, {"7M", "U"},  {"07M", "U"},
        {"8M", "G"},  {"08M", "G"}, {"9M", "S"},  {"09M", "S"}, {"10M", "O"}, {"11M", "N"}, {"12M", "D"},
        {"0A", "0"},  {"1T", "1"},  {"01T", "1"}, {"2T", "2"},  {"02T", "2"}, {"3T", "3"},  {"03T", "3"},
        {"4T", "4"},  {"04T", "4"}};
    const std::string codigo = kovel::text::ucaseTrim(p_strPeriodo);
    for (const auto& [fichero, unificado] : kPeriodos)
        if (codigo == fichero) return unificado;
    return p_strPeriodo;
}

std::string strFormatoInternet(const std::string& p_strModelo, const std::string& p_strEjercicio,
                               const std::string& p_strPeriodoUnificado)
{
    const std::string periodo = kovel::text::ucaseTrim(p_strPeriodoUnificado);
    const bool modelo = p_strModelo == "303" || p_strModelo == "310" || p_strModelo == "322" || p_strModelo == "353";
    const bool segundoSemestre = periodo == "3" || periodo == "4" || periodo == "U" || periodo == "G" ||
                                 periodo == "S" || periodo == "O" || periodo == "N" || periodo == "D";
    return modelo && p_strEjercicio == "2010" && segundoSemestre ? "MI_FORMATO_XML_AUX" : "MI_FORMATO_XML";
}

} // namespace tormik
