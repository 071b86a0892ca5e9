/*
 * Decides how the 390 screens react and leaves carrying it out to the caller: each function
 * depends only on its arguments and returns a plain value. Whatever a branch leaves unset keeps
 * its default, meaning no change.
 */
#include "main-program/model390/reglas_390.h"

namespace reglas390 {

EstadoResultado ActualizarResultado(const std::string& p_strTipoRes, bool p_booComplementaria,
                                    const std::string& p_strGrupo)
{
    EstadoResultado e;
    const std::string tipo = p_strTipoRes;
    if (tipo == "C" || tipo == "D") {
        e.booRotuloTipo = e.booBotonLista = e.booLineaTipo = true;
        e.ingresadoAnterior = Accion::DeshabilitarVaciar;
        // The conditional covers the whole && test: D with the complementary box ticked enables
        // this box, while C, or D unticked, empties and disables it.
        e.devueltoAnterior = tipo == "D" && p_booComplementaria ? Accion::Habilitar : Accion::DeshabilitarVaciar;
        e.complementaria = Marca::Habilitar;
    } else if (tipo == "I") {
        e.booRotuloTipo = e.booBotonLista = e.booLineaTipo = false;
        // Without the check box the boxes stay as they were.
        if (p_booComplementaria) e.ingresadoAnterior = e.devueltoAnterior = Accion::Habilitar;
        e.complementaria = Marca::Habilitar;
    } else if (tipo == "S") {
        e.booRotuloTipo = e.booBotonLista = e.booLineaTipo = false;
        // Both previous-amount boxes stay at SinCambio here, so they keep whatever state an
        // earlier type gave them.
        e.complementaria = Marca::DesmarcarDeshabilitar;
    } else if (tipo.empty()) {
        e.booBotonLista = true;
        if (p_strGrupo != "S") e.complementaria = Marca::DesmarcarDeshabilitar;
    }
    // A type outside C, D, I, S and empty matches no branch and returns e with nothing to change.
    return e;
}

Prorrata ProrrataTrasMarca(bool p_booGeneral, bool p_booEspecial, bool p_booHayFilas)
{
    // One remaining mark is enough: clearing general while special stays ticked gives Abrir, even
    // when rows exist.
    if (p_booGeneral || p_booEspecial) return Prorrata::Abrir;
    return p_booHayFilas ? Prorrata::Preguntar : Prorrata::Cerrar;
}

RespuestaProrrata RespuestaBorrarProrratas(bool p_booSi)
{
    RespuestaProrrata r;
    r.booCerrar = p_booSi;
    r.booBorrarFilas = p_booSi;
    r.booVolverAMarcar = !p_booSi;
    return r;
}

AccionAviso AvisoInfoAdicional(std::int32_t p_lngCodigo)
{
    switch (p_lngCodigo) {
    case 95: return {2, true};    // general rows, general prorrata not ticked
    case 97: return {3, true};    // special rows, special prorrata not ticked
    case 96: return {2, false};   // general prorrata ticked without general rows
    case 98: return {3, false};   // special prorrata ticked without special rows
    default: return {};
    }
}

} // namespace reglas390
