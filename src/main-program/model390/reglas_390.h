// The enabling rules of the model 390 screens, apart from any window, so
// that each is a table the tests walk: the result screen's refresh by
// result type, complementary check box and group regime.
#pragma once

#include "main-program/model303/reglas_303.h"

#include <optional>
#include <string>

namespace reglas390 {

using reglas303::Accion;
using reglas303::Marca;

struct EstadoResultado {
    // The remembered caption of the type's line shown (true), emptied
    // (false) or left (nothing).
    std::optional<bool> booRotuloTipo;
    std::optional<bool> booBotonLista;      // cmd(4)
    std::optional<bool> booLineaTipo;       // txt(0) and the codes' note lbl(16)
    Accion ingresadoAnterior = Accion::SinCambio;   // box 68
    Accion devueltoAnterior = Accion::SinCambio;    // box 69
    Marca complementaria = Marca::SinCambio;
};
// ActualizarPantalla by result type, the complementary check box and the
// group-regime mark ST_GRUPO ("S").
EstadoResultado ActualizarResultado(const std::string& p_strTipoRes, bool p_booComplementaria,
                                    const std::string& p_strGrupo);

} // namespace reglas390
