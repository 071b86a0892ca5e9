// The parameter file the print module reads at its start (see
// presentacion.h): one section, [Parametros], its keys in a fixed order,
// an empty value stored as "KEY=".
#include "main-program/filing/presentacion.h"
#include "main-program/filing/presentacion_interno.h"

#include "common/zeg_fini.h"
#include "main-program/startup/programa.h"
#include "platform/codepage.h"
#include "platform/error_trap.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"

#include <utility>
#include <vector>

bool ClsPresentacion::ActualizarFicheroParametros(const std::string& p_strFicheroParametros,
                                                  const std::string& p_strFicheroDatos,
                                                  const std::string& p_strFicheroErrores,
                                                  const std::string& p_strFicheroInternet,
                                                  const std::string& p_strCopiasInteresado,
                                                  const std::string& p_strCopiasAdministracion,
                                                  const std::string& p_strImpresora, bool p_booPrevisualizar)
{
    const char* titulo = "Actualizar Fichero Parametros";
    kovel::ErrorTrap trap;
    // The whole file is composed first and written once: a file of the
    // working folder is made only through the held folder, which a write
    // key by key (each beside the file, by its path) would not be.
    std::string bytes = "[Parametros]\r\n";
    std::string fallidas;
    auto escribir = [&](const std::string& clave, const std::string& valor) {
        // What an INI file (Windows-1252, one line an entry) cannot hold.
        std::string linea;
        if (valor.find_first_of("\r\n") != std::string::npos ||
            !kovel::codepage::fromUtf8(clave + "=" + valor, kovel::codepage::CodePage::Windows1252, linea))
            fallidas += (fallidas.empty() ? "" : ", ") + clave;
        else
            bytes += linea + "\r\n";
    };

    const std::vector<std::pair<const char*, std::string>> claves = {
        {"FICHERODATOS", p_strFicheroDatos},
        {"FICHEROERRORES", p_strFicheroErrores},
        {"FICHEROINTERNET", p_strFicheroInternet},
        {"COPIASINTERESADO", p_strCopiasInteresado},
        {"COPIASADMINISTRACION", p_strCopiasAdministracion},
        {"IMPRESORA", p_strImpresora},
        {"ZEV", "S"},
        {"IDIOMA", strIdioma()},
    };
    for (const auto& [clave, valor] : claves)
        escribir(clave, valor);

    // The installation's origin, "I" without Instal.ini or its key.
    std::string origen = "I";
    trap.step(titulo, [&] {
        origen = ZEG_FINI::strLeerINI(programa::strRuta(programa::strCarpetaPrograma(), "Instal.ini"), "Opciones",
                                      "TIPO_ORIGEN", "I");
    });
    escribir("TIPO_ORIGEN", origen);
    escribir("PREVISUALIZAR", p_booPrevisualizar ? "X" : "");

    // The print module must not start on a partial file: without
    // FICHEROINTERNET, for one, it would print nothing and report no error.
    if (!trap.ok() || !fallidas.empty()) {
        presentacion::Avisar(titulo, 6, strIdioma(), fallidas);
        return false;
    }
    // A write that fails is told by its own box, naming the file and why
    // (the lost working folder's box when that is why).
    return trap.step(titulo, [&] {
        std::string error;
        if (!kovel::files::writeFileAtomically(kovel::paths::nativePath(p_strFicheroParametros), bytes, 0600, &error))
            throw kovel::RuntimeError(kovel::err::PathFileAccess, error);
    });
}
