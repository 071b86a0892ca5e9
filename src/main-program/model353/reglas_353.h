// The rules of the group return's windows (model 353), apart from any
// window, so that each is a table the tests walk: the result line of the
// group window (the amount shown and its type's message) and the refresh
// of the result screens by result type, monthly-refund mark, period and
// complementary check box. Comparisons are exact, as the data store them.
#pragma once

#include "main-program/declarations/window/accion_casilla.h"
#include "main-program/model303/reglas_303.h"

#include "platform/currency.h"

#include <cstdint>
#include <array>
#include <optional>
#include <string>

namespace reglas353 {

using pantallas_modelo::Accion;
using reglas303::Marca;

// The group window's result line: the result, replaced by the total debt
// when it is positive, and by the total debt again when the result is
// negative and the debt positive; shown without its sign (empty when zero)
// beside the message of its kind: PAN 101 to pay, 102 to compensate ("C"),
// 117 to refund ("D"), 103 otherwise.
struct LineaResultado {
    std::optional<kovel::Currency> importe;   // nothing: the amount is not shown
    std::int32_t lngMensaje = 103;
};
LineaResultado ResultadoMostrado(const std::string& p_strTipoRes, kovel::Currency p_curResultado,
                                 kovel::Currency p_curTotalDeuda);

// The five cells of an entity's row in the group window's list: the hidden
// sort key ("A" for the dominant entity, "Z" for the others, then the tax
// number upper-cased and trimmed), the tax number as stored, the result
// (screen amount), the share ("##0.000" and "%") and the settlement number;
// a zero amount or share and an empty number show as one space.
std::array<std::string, 5> CeldasEntidad(const std::string& p_strNif, bool p_booDominante,
                                         kovel::Currency p_curResultado, kovel::Currency p_curParticipacion,
                                         const std::string& p_strNumLiq);
// The mark the first row's share shows instead of the dominant's share.
inline constexpr const char* kMarcaDominante = "--------------";

// The entity screen's administration options, in their order: Norvela,
// whose entities carry their settlement number, then the administrations
// whose name stands in the settlement-number box instead.
const std::array<std::string, 5>& Administraciones();
// The option the stored settlement number selects: the administration it
// names, else Norvela (0).
int OpcionAdministracion(const std::string& p_strNumLiq);
// The settlement-number box names an administration rather than a number.
bool booNombraAdministracion(const std::string& p_strNumLiq);
// What choosing an option does to the entity screen's boxes: Norvela opens
// the result and the settlement number (emptying a name left in it);
// another administration closes both, empties the result and writes its
// name as the settlement number.
struct EleccionAdministracion {
    bool booAbrir = true;
    bool booVaciarResultado = false;
    std::optional<std::string> strNumLiq;   // the box's new text; nothing: unchanged
};
EleccionAdministracion ElegirAdministracion(int p_intOpcion, const std::string& p_strNumLiqMostrado);

// What the result screens' refresh does, by result type, monthly-refund
// mark (RDM), period and the complementary check box.
struct EstadoResultado {
    std::optional<bool> booBotonLista;      // Cmd(2), the type list; nothing: unchanged
    bool booEnfocarAceptar = false;         // the focus to Cmd(0)
    Accion ingresadoAnterior = Accion::SinCambio;   // box 09
    Accion devueltoAnterior = Accion::SinCambio;    // box 20
    Marca complementaria = Marca::SinCambio;
};
EstadoResultado ActualizarResultado(const std::string& p_strTipoRes, const std::string& p_strRDM,
                                    const std::string& p_strPeriodo, bool p_booComplementaria);

} // namespace reglas353
