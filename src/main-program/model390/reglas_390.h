// The enabling rules of the model 390 screens, apart from any window, so
// that each is a table the tests walk: the result screen's refresh by
// result type, complementary check box and group regime; the additional
// information's prorrata marks and the first warnings it acts upon.
#pragma once

#include "main-program/model303/reglas_303.h"

#include <cstdint>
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

// ---- Additional information ----
// A prorrata mark changed: with either mark ticked the percentage and the
// prorrata list open; with neither they close, after asking whether the
// return's prorrata rows go when it has any.
enum class Prorrata { Abrir, Preguntar, Cerrar };
Prorrata ProrrataTrasMarca(bool p_booGeneral, bool p_booEspecial, bool p_booHayFilas);

// The answer to that question: Yes closes and deletes the rows at once;
// No ticks the mark just cleared again.
struct RespuestaProrrata {
    bool booCerrar = false;
    bool booBorrarFilas = false;
    bool booVolverAMarcar = false;
};
RespuestaProrrata RespuestaBorrarProrratas(bool p_booSi);

// A Yes to the first warning of the validation: the prorrata mark it ticks
// or clears (chk(2) general, chk(3) special) before the acceptance runs
// again; -1 for a warning that changes no mark.
struct AccionAviso {
    int intMarca = -1;
    bool booMarcar = false;
    bool operator==(const AccionAviso&) const = default;
};
AccionAviso AvisoInfoAdicional(std::int32_t p_lngCodigo);

} // namespace reglas390
