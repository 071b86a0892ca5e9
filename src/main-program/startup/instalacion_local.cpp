// First-run copies of the shipped empty databases into the data folder.
#include "main-program/startup/instalacion_local.h"

#include "common/zeg_fini.h"
#include "main-program/startup/programa.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/run_time_texts.h"
#include "platform/shared_folder.h"
#include "platform/text.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace instalacion_local {

namespace {

namespace fs = std::filesystem;

std::string texto(const std::string& idioma, const std::string& cas, const std::string& eus)
{
    return kovel::text::ucaseTrim(idioma) == "E" ? eus : cas;
}

// A name as the user can find it: absolute. Where the current folder
// cannot be read (its disk gone), the folder the shell says it is in.
std::string nombreEntero(const std::string& ruta)
{
    std::string entero = kovel::paths::absolutePath(ruta);
    if (!entero.empty() && entero.front() != '/') {
        const char* pwd = std::getenv("PWD");
        if (pwd && *pwd == '/') entero = std::string(pwd) + (std::string(pwd).back() == '/' ? "" : "/") + entero;
    }
    return entero;
}

// The working folder that cannot be used, and why when its path alone says
// it: longer than the system allows.
std::string carpetaInservible(const std::string& idioma, const std::string& carpeta)
{
    std::string dicho =
        texto(idioma, "No se puede usar la carpeta de trabajo: ", "Ezin da lan-karpeta erabili: ") + nombreEntero(carpeta);
    // A folder that does not answer (its disk gone) says why, in the user's
    // words; a folder simply missing needs no reason.
    struct stat st {};
    if (::stat(carpeta.c_str(), &st) != 0 && errno != ENOENT)
        dicho += "\n\n" + kovel::runTimeTextForUser(std::strerror(errno), kovel::text::ucaseTrim(idioma) == "E");
    if (kovel::files::longerThanTheSystemAllows(carpeta))
        dicho += texto(idioma, "\n\nSu ruta es más larga de lo que admite el sistema.",
                       "\n\nHaren bidea sistemak onartzen duena baino luzeagoa da.");
    return dicho;
}

} // namespace

bool booCopiarPrivado(const std::string& origen, const std::string& destino, std::string& error, unsigned modo,
                      bool carpeta)
{
    std::ifstream in(origen, std::ios::binary);
    if (!in) {
        error = std::strerror(errno);
        return false;
    }
    // Written whole beside its name and only then named: a copy cut by a
    // kill or a power cut never stands under the database's name, where
    // every later start would meet it and fail.
    kovel::files::NewFile nuevo;
    if (!nuevo.begin(destino, 0600)) {
        error = std::strerror(errno);
        return false;
    }
    kovel::files::shareFile(nuevo.fd(), static_cast<mode_t>(modo));
    char buffer[65536];
    bool bien = true;
    while (bien && in) {
        in.read(buffer, sizeof buffer);
        std::streamsize n = in.gcount();
        const char* p = buffer;
        while (bien && n > 0) {
            ssize_t w = ::write(nuevo.fd(), p, static_cast<std::size_t>(n));
            if (w < 0) {
                if (errno == EINTR) continue;
                error = std::strerror(errno);
                bien = false;
            } else {
                p += w;
                n -= w;
            }
        }
    }
    if (bien && in.bad()) {
        error = "read error";
        bien = false;
    }
    // Never over a file that came meanwhile.
    std::string motivo;
    nuevo.setFolderSync(carpeta);
    if (bien && !nuevo.finish(false, &motivo)) {
        error = std::strerror(errno);
        bien = false;
    }
    return bien;
}

CarpetaDeCopias::~CarpetaDeCopias()
{
    if (m_copia) kovel::files::syncFolder(m_carpeta);
}

bool booCopiasPrimeraVez(const std::string& p_strIdioma)
{
    const std::string titulo = programa::kTituloPrograma;
    const std::string carpeta = programa::strCarpetaDatos();
    std::error_code ec;
    if (!fs::is_directory(carpeta, ec)) {
        kovel::showInformation(titulo, carpetaInservible(p_strIdioma, carpeta));
        return false;
    }
    const std::pair<const char*, const char*> copias[] = {
        {programa::kBDVacia, programa::kBDEscritura},
        {programa::kBDRed, programa::kBDRed},
    };
    // The folder flushed once for both copies.
    CarpetaDeCopias sincronizar(carpeta);
    for (const auto& [origen, destino] : copias) {
        const std::string rutaDestino = programa::strRuta(carpeta, destino);
        if (fs::exists(rutaDestino, ec)) continue;
        const std::string rutaOrigen = programa::strRuta(programa::strCarpetaPrograma(), origen);
        std::string error;
        sincronizar.copia();
        if (!booCopiarPrivado(rutaOrigen, rutaDestino, error, 0600, false)) {
            // The whole name, and the reason in the user's words.
            const bool vasco = kovel::text::ucaseTrim(p_strIdioma) == "E";
            kovel::showInformation(titulo, texto(p_strIdioma, "No se pudo crear la base de datos '",
                                                 "Ezin izan da datu-basea sortu: '") +
                                               nombreEntero(rutaDestino) + "'.\n\n" +
                                               texto(p_strIdioma, "Origen: ", "Jatorria: ") + nombreEntero(rutaOrigen) +
                                               "\n" + texto(p_strIdioma, "Error: ", "Errorea: ") +
                                               kovel::runTimeTextForUser(error, vasco));
            return false;
        }
    }
    return true;
}

bool booComprobarCarpetaTrabajo(const std::string& p_strCarpetaTrabajo, const std::string& p_strIdioma)
{
    const std::string titulo = programa::kTituloPrograma;
    std::error_code ec;
    if (!fs::is_directory(p_strCarpetaTrabajo, ec)) {
        kovel::showInformation(titulo, carpetaInservible(p_strIdioma, p_strCarpetaTrabajo));
        return false;
    }
    const std::string bdTrabajo = programa::strRuta(p_strCarpetaTrabajo, programa::kBDEscritura);
    if (!fs::is_regular_file(bdTrabajo, ec)) {
        kovel::showInformation(titulo, texto(p_strIdioma, "No se encuentra la base de datos de trabajo '",
                                             "Ez da lan-datu-basea aurkitu: '") +
                                           bdTrabajo + "'.");
        return false;
    }
    return true;
}

bool booCompletarInstalacion(const std::string& p_strFicheroINI, const std::string& p_strIdioma,
                             bool& p_booPrimeraVez, bool& p_booPrimerPuesto, std::string& p_strCarpetaTrabajo)
{
    p_booPrimerPuesto = true;
    p_strCarpetaTrabajo = programa::strCarpetaDatos();
    p_booPrimeraVez =
        kovel::text::ucaseTrim(ZEG_FINI::strLeerINI(p_strFicheroINI, "Instalacion", "PrimeraVez", "S")) == "S";
    if (p_booPrimeraVez && !booCopiasPrimeraVez(p_strIdioma)) return false;
    return booComprobarCarpetaTrabajo(p_strCarpetaTrabajo, p_strIdioma);
}

} // namespace instalacion_local
