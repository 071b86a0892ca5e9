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
        e.devueltoAnterior = tipo == "D" && p_booComplementaria ? Accion::Habilitar : Accion::DeshabilitarVaciar;
        e.complementaria = Marca::Habilitar;
    } else if (tipo == "I") {
        e.booRotuloTipo = e.booBotonLista = e.booLineaTipo = false;
        // Without the check box the boxes stay as they were.
        if (p_booComplementaria) e.ingresadoAnterior = e.devueltoAnterior = Accion::Habilitar;
        e.complementaria = Marca::Habilitar;
    } else if (tipo == "S") {
        e.booRotuloTipo = e.booBotonLista = e.booLineaTipo = false;
        e.complementaria = Marca::DesmarcarDeshabilitar;
    } else if (tipo.empty()) {
        e.booBotonLista = true;
        if (p_strGrupo != "S") e.complementaria = Marca::DesmarcarDeshabilitar;
    }
    return e;
}

} // namespace reglas390
