// The name of the internet filing file of a run (ClsPresentacion::str-
// ObtenerNombreFicheroInternet): the period code turned into its type letter
// and number ("0" annual A/0, a quarter T/n, a month code M and the first
// month of its period from the code list INI_PER), and a filing manager of
// its own asked for the name in the folder "Zerbinet" of the data folder,
// which is made (0700) when missing.
#include "main-program/filing/presentacion.h"
#include "main-program/filing/presentacion_interno.h"

#include "main-program/startup/kovel_main.h"
#include "main-program/startup/programa.h"
#include "platform/error_trap.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/value.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

using presentacion::exigir;

namespace {

bool soloDigitosPeriodo(const std::string& p_str)
{
    if (p_str.empty())
        return false;
    for (char c : p_str)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// The folder of the internet files, private to the user.
std::string carpetaZerbinet()
{
    const std::string carpeta = programa::strRuta(programa::strCarpetaDatos(), "Zerbinet");
    struct stat st {};
    if (::stat(carpeta.c_str(), &st) == 0) {
        if (!S_ISDIR(st.st_mode))
            throw kovel::RuntimeError(75, "Path/File access error");
        return carpeta;
    }
    if (::mkdir(carpeta.c_str(), 0700) != 0 && errno != EEXIST)
        throw kovel::RuntimeError(76, "Path not found");
    return carpeta;
}

} // namespace

std::string ClsPresentacion::strObtenerNombreFicheroInternet(std::int32_t p_lngEjercicio,
                                                             const std::string& p_strPeriodo,
                                                             std::int32_t p_lngNumDeclaraciones,
                                                             const std::string& p_strModelo, std::string& p_strNif)
{
    const char* titulo = "Nombre de Fichero Internet";
    // The NIF comes back trimmed on every road.
    p_strNif = kovel::text::trim(p_strNif);
    if (p_lngEjercicio < 0)
        return {};
    std::string resultado;
    kovel::ErrorTrap trap;
    trap.step(titulo, [&] {
        std::string letra;
        std::int32_t numero = 0;
        const std::string periodo = kovel::text::trim(p_strPeriodo);
        if (soloDigitosPeriodo(periodo)) {
            numero = static_cast<std::int32_t>(kovel::leadingNumber(periodo));
            letra = numero == 0 ? "A" : "T";
        } else {
            const kovel::CollectionPtr lista = exigir(KOVEL_MAIN::colListas).collection("INI_PER");
            bool hallado = false;
            for (int i = 1; i <= lista->count() && !hallado; ++i) {
                const kovel::CollectionPtr fila = lista->collection(i);
                if (fila->item("CODIGO").toText() == p_strPeriodo) {
                    numero = static_cast<std::int32_t>(kovel::leadingNumber(fila->item("DES_EUS").toText()));
                    hallado = true;
                }
            }
            if (!hallado)
                throw kovel::RuntimeError(13, "Type mismatch: periodo '" + p_strPeriodo + "'");
            letra = "M";
        }
        const std::string modelo = kovel::text::trim(p_strModelo);
        if (modelo.empty())
            return;
        if (p_lngEjercicio > 32767)
            throw kovel::RuntimeError(6, "Overflow");
        std::unique_ptr<componentes::GesPresentacion> gestor = componentes::CrearGesPresentacion();
        // The manager joins folder and name the Windows way; the path goes
        // to the print module as this system's.
        resultado = exigir(gestor.get())
                        .strNombreFicheroInternet(static_cast<std::int16_t>(p_lngEjercicio), letra,
                                                  static_cast<std::int16_t>(numero), p_lngNumDeclaraciones, p_strNif,
                                                  modelo, carpetaZerbinet());
        if (!resultado.empty())
            resultado = kovel::paths::nativePath(resultado);
    });
    if (!trap.ok())
        return {};
    return resultado;
}
