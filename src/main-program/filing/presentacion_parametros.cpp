// The parameter file the print module reads at its start (see
// presentacion.h): one section, [Parametros], its keys in a fixed order,
// an empty value stored as "KEY=".
#include "main-program/filing/presentacion.h"
#include "main-program/filing/presentacion_interno.h"

#include "common/b_utilidades_comun.h"
#include "common/zeg_fini.h"
#include "main-program/startup/programa.h"
#include "platform/error_trap.h"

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
    const char* seccion = "Parametros";
    kovel::ErrorTrap trap;
    std::string fallidas;
    auto escribir = [&](const std::string& clave, const std::string& valor) {
        trap.step(titulo, [&] {
            if (!B_Utilidades_Comun::booEscribirINIDirecto(p_strFicheroParametros, seccion, clave, valor))
                fallidas += (fallidas.empty() ? "" : ", ") + clave;
        });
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
    return true;
}
