// The enabling rules of the simplified-regime screens that follow the
// activity screens, apart from any window so that each is a table the
// tests walk:
// - the general-regime activity: the quota box(es) typed only in manual
//   mode, and the first transfer made once, at the first activation;
// - the 391 result by result type and complementary check box (the check
//   box itself is reglas303::Complementaria);
// - the 310 result by its state, read from the amounts to pay and to
//   compensate, in the older layout (interest and surcharge) or the newer.
#pragma once

#include "main-program/model303/reglas_303.h"

#include <optional>
#include <string>

namespace reglas_simplificado {

using reglas303::Accion;
using reglas303::Marca;

// ---- General-regime activity ----
// The stored mark ACT_RG_MANUAL: empty or exactly "N" computes the quotas;
// any other value has them typed.
bool booCuotaManual(const std::string& p_strMarca);
// The quota box(es) as the screen loads: closed unless the mark is manual
// (then left as the layout has them).
Accion CuotasAlCargar(const std::string& p_strMarca);
// The quota box(es) after the check box changed.
Accion CuotasAlMarcar(bool p_booMarcada);
// An activation of the window: True only for the first one after the load
// (the pending flag is then cleared), which transfers and recalculates.
bool booPrimeraActivacion(bool& p_booPendiente);

// ---- 391 result ----
struct EstadoResultado391 {
    std::optional<bool> booBotonLista;             // cmd(4): shown, hidden, unchanged
    Accion intereses = Accion::SinCambio;          // INTERESES_DEMORA_1
    Accion recargo = Accion::SinCambio;            // INTERESES_DEMORA_2
    Accion ingresadoAnterior = Accion::SinCambio;  // AC_ING_ANT
    Accion devueltoAnterior = Accion::SinCambio;   // AC_DEV_ANT
    Marca complementaria = Marca::SinCambio;
};
// The refresh by TIPO_RES ("C", "D", "I", "S" or empty) and the check box.
EstadoResultado391 Resultado391(const std::string& p_strTipoRes, bool p_booComplementaria);

// ---- 310 result ----
enum class Estado310 { Ingresar, Compensar, Ninguno };
// To pay when the amount to pay is above zero, else to compensate when the
// amount to compensate is, else neither.
Estado310 EstadoDe310(bool p_booIngresarPositivo, bool p_booCompensarPositivo);

struct EstadoResultado310 {
    Accion intereses = Accion::SinCambio;          // INT_DEMORA_1 (older layout)
    Accion recargo = Accion::SinCambio;            // RECARGO (older layout)
    Accion ingresadoAnterior = Accion::SinCambio;  // AC_ING_ANT
    Marca complementaria = Marca::SinCambio;
};
// The refresh by state, check box and layout (p_booAntiguo: F310_RESUL).
EstadoResultado310 Resultado310(Estado310 p_Estado, bool p_booComplementaria, bool p_booAntiguo);
// The check box of the 310 result: the box of the amount paid earlier is
// open only while ticked with an amount to pay.
bool booAbrirIngresadoAnterior310(bool p_booMarcada, bool p_booIngresarDistintoDeCero);

} // namespace reglas_simplificado
