// clsProcesadorTareas (see procesador_tareas.h).
#include "main-program/startup/procesador_tareas.h"

#include "common/zeg_fic.h"
#include "main-program/startup/programa.h"
#include "platform/codepage.h"
#include "platform/error_trap.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/shared_folder.h"
#include "platform/text.h"

#include <cerrno>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace text = kovel::text;

constexpr const char* kFicheroTareas = "PROG_TASKS.TXT";

std::string nativaProcesadorTareas(const std::string& ruta)
{
    return kovel::paths::nativePath(ruta);
}

bool esCarpeta(const std::string& ruta)
{
    std::error_code ec;
    return fs::is_directory(nativaProcesadorTareas(ruta), ec);
}

// Only a task file of this user that nobody else may write is run.
bool booFicheroFiable(const std::string& ruta)
{
    struct stat st {};
    if (::lstat(ruta.c_str(), &st) != 0) return false;
    return S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

clsProcesadorTareas::clsProcesadorTareas(std::string p_strCarpeta)
    : m_carpeta(p_strCarpeta.empty() ? programa::strCarpetaDatos() : std::move(p_strCarpeta))
{
}

std::string clsProcesadorTareas::strCampoTarea(const kovel::CollectionPtr& p_colCampos, long p_lngPosicion)
{
    if (!p_colCampos || p_lngPosicion < 1 || p_lngPosicion > p_colCampos->count()) return std::string();
    return text::trim(p_colCampos->item(static_cast<int>(p_lngPosicion)).toText());
}

void clsProcesadorTareas::QuitarAtributos(const std::string& p_strArchivo)
{
    kovel::files::shareFile(nativaProcesadorTareas(p_strArchivo), S_IRUSR | S_IWUSR, true);
}

bool clsProcesadorTareas::booBorrarArchivo(const std::string& p_strArchivo)
{
    const std::string ruta = nativaProcesadorTareas(p_strArchivo);
    std::error_code ec;
    if (!fs::is_regular_file(ruta, ec)) return true;
    QuitarAtributos(p_strArchivo);
    return ::unlink(ruta.c_str()) == 0 && !fs::exists(ruta, ec);
}

bool clsProcesadorTareas::booBorrarCarpetaVacia(const std::string& p_strCarpeta)
{
    if (!esCarpeta(p_strCarpeta)) return true;
    const std::string ruta = nativaProcesadorTareas(p_strCarpeta);
    std::error_code ec;
    return ::rmdir(ruta.c_str()) == 0 && !fs::exists(ruta, ec);
}

bool clsProcesadorTareas::booBorrarCarpetaSimple(const std::string& p_strCarpeta)
{
    if (!esCarpeta(p_strCarpeta)) return true;
    const std::string ruta = nativaProcesadorTareas(p_strCarpeta);
    std::error_code ec;
    std::vector<std::string> ficheros;
    for (fs::directory_iterator it(ruta, ec), fin; !ec && it != fin; it.increment(ec)) {
        if (it->is_directory(ec) && !it->is_symlink(ec)) return false;
        ficheros.push_back(it->path().string());
    }
    if (ec) return false;
    for (const std::string& f : ficheros)
        if (::unlink(f.c_str()) != 0) return false;
    return booBorrarCarpetaVacia(p_strCarpeta);
}

bool clsProcesadorTareas::booOLC_WZSE(const std::string& p_strCarpeta, const kovel::CollectionPtr& p_colLista)
{
    kovel::ErrorTrap trap;
    trap.step("Funciones generales de colecciones:Obtener lista carpetas", [&] {
        while (p_colLista->count() > 0) p_colLista->remove(1);
        std::error_code ec;
        for (fs::directory_iterator it(nativaProcesadorTareas(p_strCarpeta), ec), fin; !ec && it != fin; it.increment(ec)) {
            const std::string nombre = it->path().filename().string();
            const std::string m = text::ucase(nombre);
            if (it->is_directory(ec) && m.size() >= 8 && m.rfind("WZSE", 0) == 0 &&
                m.compare(m.size() - 4, 4, ".TMP") == 0)
                p_colLista->add(kovel::Value(nombre));
        }
    });
    return trap.ok();
}

void clsProcesadorTareas::ProcesarCarpetasWZSE()
{
    kovel::ErrorTrap trap;
    trap.step("ProcesarCarpetasWZSE", [&] {
        // The user's folder this run settled in, checked with its own.
        const std::string temporal = kovel::paths::userTempFolderOfRun();
        if (temporal.empty()) throw kovel::RuntimeError(kovel::err::PathFileAccess, kovel::paths::lostTempFolderText());
        if (!esCarpeta(temporal)) return;
        auto lista = kovel::Collection::create();
        if (!booOLC_WZSE(temporal, lista) || lista->count() == 0) return;
        std::vector<std::string> vacias;
        for (int i = 1; i <= lista->count(); ++i) {
            const std::string ruta = temporal + "/" + lista->item(i).toText();
            std::error_code ec;
            if (fs::is_empty(ruta, ec) && !ec) vacias.push_back(ruta);
        }
        if (vacias.empty()) return;
        kovel::MessageRequest r;
        r.icon = kovel::MsgIcon::Question;
        r.buttons = kovel::MsgButtons::YesNo;
        r.title = programa::kTituloPrograma;
        r.text = "¿Desea eliminar las " + std::to_string(vacias.size()) +
                 " carpetas temporales vacías creadas en el proceso de instalación?";
        if (kovel::showMessage(r) != kovel::MsgAnswer::Yes) return;
        for (const std::string& v : vacias) booBorrarCarpetaVacia(v);
    });
}

bool clsProcesadorTareas::booProcesarTarea(const std::string& p_strLinea)
{
    try {
        auto campos = kovel::Collection::create();
        std::string resto = text::trim(p_strLinea) + "|";
        for (std::size_t p; (p = resto.find('|')) != std::string::npos; resto.erase(0, p + 1))
            campos->add(kovel::Value(text::trim(resto.substr(0, p))));
        if (campos->count() == 0) return true;
        const std::string orden = text::ucase(strCampoTarea(campos, 1));
        const std::string argumento = strCampoTarea(campos, 2);
        if (orden == "DELETE_SIMPLE_FOLDER") return booBorrarCarpetaSimple(argumento);
        if (orden == "DELETE_EMPTY_FOLDER") return booBorrarCarpetaVacia(argumento);
        if (orden == "DELETE_FILE") return booBorrarArchivo(argumento);
        if (orden == "DELETE_WZSE_FOLDERS") ProcesarCarpetasWZSE();
        return true;
    } catch (...) {
        return false;
    }
}

void clsProcesadorTareas::PA_ProcesarTareasPendientes()
{
    const std::string fichero = programa::strRuta(m_carpeta, kFicheroTareas);
    std::error_code ec;
    if (!fs::exists(fichero, ec)) return;
    kovel::ErrorTrap trap;
    std::vector<std::string> lineas;
    bool leido = trap.step("PA_ProcesarTareasPendientes", [&] {
        if (!booFicheroFiable(fichero))
            throw kovel::RuntimeError(75, "El archivo de tareas '" + fichero +
                                              "' no se ejecuta: debe pertenecer al usuario y solo él puede escribirlo.");
        std::ifstream in(fichero, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        std::istringstream texto(kovel::codepage::toUtf8Lossy(ss.str(), kovel::codepage::CodePage::Windows1252));
        for (std::string l; std::getline(texto, l);) {
            l = text::trim(l);
            if (!l.empty() && l.back() == '\r') l.pop_back();
            l = text::trim(l);
            if (!l.empty()) lineas.push_back(l);
        }
    });
    if (!leido) return;
    std::vector<std::string> pendientes;
    for (const std::string& l : lineas)
        if (!booProcesarTarea(l)) pendientes.push_back(l);
    trap.step("PA_ProcesarTareasPendientes", [&] {
        std::string error;
        if (pendientes.empty()) {
            if (!kovel::files::removeFile(fichero, &error)) throw kovel::RuntimeError(75, error);
            return;
        }
        std::string contenido;
        for (const std::string& l : pendientes) contenido += l + "\r\n";
        if (!kovel::files::writeFileAtomically(
                fichero, kovel::codepage::fromUtf8Lossy(contenido, kovel::codepage::CodePage::Windows1252), 0600,
                &error))
            throw kovel::RuntimeError(75, error);
    });
}

void clsProcesadorTareas::ACTZEV_RegistrarBorradoCarpetaEjecucion(const std::string& p_strCarpetaPrograma)
{
    try {
        const std::string fichero = programa::strRuta(p_strCarpetaPrograma, kFicheroTareas);
        const std::string linea = "DELETE_EMPTY_FOLDER|" + programa::strCarpetaPrograma() + "\r\n";
        int fd = ::open(fichero.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) return;
        const std::string bytes = kovel::codepage::fromUtf8Lossy(linea, kovel::codepage::CodePage::Windows1252);
        [[maybe_unused]] ssize_t n = ::write(fd, bytes.data(), bytes.size());
        ::close(fd);
    } catch (...) {
    }
}
