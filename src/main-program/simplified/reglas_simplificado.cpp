/*
 * Turns heading codes and plain flags into decisions: a heading's extension, its key and the state
 * of its module boxes. TipoEspecial is the single place where a code is classified, and both
 * strExtensionGuardada and Extension branch on its answer. Nothing is kept between calls, and the
 * one way out of the module is the p_fnElegir callback that Extension may run.
 */
#include "main-program/simplified/reglas_simplificado.h"

namespace reglas_simplificado {

Especial TipoEspecial(const std::string& p_strCodigo)
{
    if (p_strCodigo == "45300" || p_strCodigo == "69190" || p_strCodigo == "72200") return Especial::Elegida;
    if (p_strCodigo == "68320") return Especial::Fija;
    return Especial::Ninguno;
}

std::string strExtensionGuardada(const std::string& p_strCodigo)
{
    return TipoEspecial(p_strCodigo) == Especial::Fija ? "0" : "";
}

std::string strClave(const std::string& p_strCodigo, const std::string& p_strExtension)
{
    return "1" + p_strCodigo + p_strExtension;
}

EpigrafeTecleado Extension(const std::string& p_strCodigo, const std::string& p_strAnterior,
                           const std::string& p_strGuardada, bool p_booCargando, bool p_booPedirSiFalta,
                           const std::function<std::string()>& p_fnElegir)
{
    EpigrafeTecleado r;
    switch (TipoEspecial(p_strCodigo)) {
    case Especial::Elegida: {
        const bool pedir = p_strCodigo != p_strAnterior || (p_booPedirSiFalta && p_strGuardada.empty());
        if (pedir && !p_booCargando) {
            // A missing callback gives the same empty text as an abandoned choice, so both stop
            // here with booSeguir false and booSinCambios still false.
            r.strExtension = p_fnElegir ? p_fnElegir() : std::string();
            if (r.strExtension.empty()) {
                r.booSeguir = false;
                return r;
            }
        } else {
            r.strExtension = p_strGuardada;
        }
        // After a choice on the same code this is false, because asking there means nothing was
        // stored and the choice is not empty.
        r.booSinCambios = p_strCodigo == p_strAnterior && r.strExtension == p_strGuardada;
        break;
    }
    case Especial::Fija:
        r.strExtension = "1";
        r.booSinCambios = p_strCodigo == p_strAnterior;
        break;
    case Especial::Ninguno:
        r.booSinCambios = p_strCodigo == p_strAnterior;
        break;
    }
    return r;
}

std::vector<EstadoModulo> EstadosModulos(const std::vector<Modulo>& p_Modulos)
{
    std::vector<EstadoModulo> estados;
    bool cero = false;   // once set by a module worth zero it stays for the rest of the row
    for (const Modulo& m : p_Modulos) {
        if (!m.booEncontrado) {
            estados.push_back(EstadoModulo::SinCambio);
            continue;
        }
        // Modules worth 5, 0 and 7 give Habilitado, Deshabilitado, Deshabilitado; one not found
        // among them gives SinCambio and leaves cero as it was.
        cero = cero || m.booCero;
        estados.push_back(cero ? EstadoModulo::Deshabilitado : EstadoModulo::Habilitado);
    }
    return estados;
}

} // namespace reglas_simplificado
