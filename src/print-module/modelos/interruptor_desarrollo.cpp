/*
 * Keeps one process-wide configuration, built on first use, and tests the development switch
 * against it. Setting a configuration replaces the kept one; restoring empties it, so the next
 * reading builds it again from the program's folder and the build's prefix. The test goes from
 * text comparisons to the file, and the first condition that fails answers false.
 */
#include "print-module/modelos/interruptor_desarrollo.h"

#include "common/zeg_fic.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "validation/general.h"

#include <optional>

#ifndef KOVEL_PREFIJO_DESARROLLO
#define KOVEL_PREFIJO_DESARROLLO ""
#endif

namespace modelos {
namespace {

constexpr const char* kFicheroINI = "TORMIK09.INI";

std::optional<ConfiguracionDesarrollo>& configuracionFijada()
{
    static std::optional<ConfiguracionDesarrollo> conf;
    return conf;
}

// The folder of the running program (where its INI file is kept).
std::string strCarpetaPrograma()
{
    return kovel::paths::programFolder();
}

std::string mayusculasRecortadas(const std::string& p_str)
{
    return kovel::text::ucaseTrim(p_str);
}

} // namespace

// The reference points into the kept configuration, so it must not be used after
// restablecerConfiguracionDesarrollo.
const ConfiguracionDesarrollo& configuracionDesarrollo()
{
    auto& fijada = configuracionFijada();
    if (!fijada) fijada = ConfiguracionDesarrollo{strCarpetaPrograma(), KOVEL_PREFIJO_DESARROLLO};
    return *fijada;
}

void fijarConfiguracionDesarrollo(ConfiguracionDesarrollo p_conf) { configuracionFijada() = std::move(p_conf); }

void restablecerConfiguracionDesarrollo() { configuracionFijada().reset(); }

bool booInterruptorDesarrollo(const ConfiguracionDesarrollo& p_conf)
{
    const std::string strPrefijo = mayusculasRecortadas(p_conf.strPrefijoDesarrollo);
    // Without this test an empty prefix would be found at position 0 of any folder.
    if (strPrefijo.empty()) return false;
    const std::string strCarpeta = mayusculasRecortadas(p_conf.strCarpetaPrograma);
    if (strCarpeta.rfind(strPrefijo, 0) != 0) return false;
    const std::string strFichero = ZEG_FIC::strComponerRuta(p_conf.strCarpetaPrograma, kFicheroINI);
    if (!ZEG_FIC::booExisteFichero(strFichero)) return false;
    return FuncionesBasicas::INI_strLeerString(strFichero, "Configuracion", "IMPRESIONGRUPO", "") == "S";
}

} // namespace modelos
