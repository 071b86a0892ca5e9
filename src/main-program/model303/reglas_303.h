// The enabling rules of the model 303 screens, apart from any window, so
// that each is a table the tests walk: the manual-quota switch, the layout
// of the deductible and other-data screens by model, mid-2010 flag and
// period, the result screens' refresh by result type, monthly-refund mark
// and complementary check box, and the complementary check box itself.
#pragma once

#include "main-program/declarations/window/accion_casilla.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace reglas303 {

// A box named by the object and property it is bound to.
struct Casilla {
    std::string strObjeto;
    std::string strPropiedad;
    bool operator==(const Casilla&) const = default;
};

// The seven quotas at a fixed rate are typed only in manual mode; an empty
// mark or "N" computes them.
bool booCuotasManuales(const std::string& p_strDevenManual);
// Those seven quotas on the data object, 4/8/18 % or 4/7/16 %, in the order
// they are switched.
std::vector<Casilla> CuotasGenerales(bool p_booTiposNuevos, const std::string& p_strObjeto);
// The accrued keys at 4/8/18 %.
bool booTiposNuevos(const std::string& p_strPantalla);

// Deductible screen: box 29 (prorrata regularisation) and the total's number.
struct DisenoDeducible {
    bool booRegularizacionVisible = false;  // frame fra303Semestre2
    bool booRegularizacionHabilitada = false;
    bool booTotalConRegularizacion = false; // caption lbl(15) instead of lbl(12)
    int intNumeroTotal = 29;
};
DisenoDeducible Deducible(const std::string& p_strModelo, bool p_boo2Semestre2010, const std::string& p_strPeriodo);

// Other-data screen: the four box numbers and which caption pair shows.
struct DisenoOtrosDatos {
    std::array<int, 4> numeros{30, 31, 32, 33};
    bool booSegundoSemestre = false;        // lbl(12), lbl(13) instead of lbl(7), lbl(9)
};
DisenoOtrosDatos OtrosDatos(bool p_boo2Semestre2010);
// The same screen for a model: a group member's 322 numbers its boxes 41 to
// 44 in both halves of 2010.
DisenoOtrosDatos OtrosDatos(const std::string& p_strModelo, bool p_boo2Semestre2010);

// What the refresh of a result screen does to one control.
using pantallas_modelo::Accion;
enum class Marca { SinCambio, Habilitar, DesmarcarDeshabilitar };

struct EstadoResultado {
    std::optional<bool> booBotonLista;      // the "..." button shown; nothing: unchanged
    bool booHabilitarRecargos = false;      // interest, then surcharge (older layout)
    Accion ingresadoAnterior = Accion::SinCambio;
    Accion devueltoAnterior = Accion::SinCambio;
    Marca complementaria = Marca::SinCambio;
};
// ActualizarPantalla by result type, monthly-refund mark ("S") and the
// complementary check box; p_booRecargos for the older layout with boxes
// 42 and 43.
EstadoResultado ActualizarResultado(const std::string& p_strTipoRes, const std::string& p_strRDM,
                                    bool p_booComplementaria, bool p_booRecargos);

// The complementary check box: which of the earlier paid / earlier refunded
// boxes are closed (emptied and disabled) and which open.
struct CierreComplementaria {
    bool booCerrarIngresado = true;
    bool booCerrarDevuelto = true;
};
CierreComplementaria Complementaria(bool p_booMarcada, bool p_booIngresar, bool p_booDevolver);

} // namespace reglas303
