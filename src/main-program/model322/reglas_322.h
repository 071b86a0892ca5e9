// The rules of the screens of a group member's return (model 322), apart
// from any window, so that each is a table the tests walk: the key and data
// object of the screens that serve several models, the manual-quota set and
// the intragroup boxes of the accrued screens by special regime and key, the
// deductible screen by model, period and regime, the complementary mark of
// the result by the no-activity mark and the result, and the special
// operations by model and mid-2010 flag. Comparisons are exact, as the
// data stores them.
#pragma once

#include "main-program/model303/reglas_303.h"

#include <array>
#include <string>
#include <vector>

namespace reglas322 {

using reglas303::Casilla;

// Key and data object of a form for the return's model: a group member's
// 390 opens the accrued and deductible forms under "F390_DEVEN" and
// "F390_DEDU" on DEC_390; a 303 opens the special operations under
// "F303_OPERESP" on DEC_303. Anything else keeps the form's name, and the
// data object its default.
struct Clave {
    std::string strPantalla;
    std::string strObjeto;
};
Clave ClavePorModelo(const std::string& p_strFormulario, const std::string& p_strModelo,
                     const std::string& p_strObjeto);

// The group's special regime applies: "S" or "X".
bool booRegimenEspecial(const std::string& p_strRegEspecial);
// Not applied: "N" or empty (any other mark neither applies nor closes).
bool booSinRegimenEspecial(const std::string& p_strRegEspecial);

// The object of the intragroup boxes for the accrued key: DEC_390 under
// "F390_DEVEN", else DEC_322.
std::string ObjetoIntragrupo(const std::string& p_strPantalla);
// The manual-quota set of an accrued screen, in the order it is switched:
// the three intragroup quotas when the regime applies, then the seven rated
// quotas of the general regime and the surcharge on the data object.
std::vector<Casilla> CuotasManuales(const std::string& p_strRegEspecial, const std::string& p_strPantalla,
                                    const std::string& p_strObjetoDatos);
// The six intragroup boxes (bases, then quotas) disabled and emptied when
// the regime is not applied; none otherwise.
std::vector<Casilla> IntragrupoCerrado(const std::string& p_strRegEspecial, const std::string& p_strPantalla);

// Deductible screen.
struct Deducible {
    bool booFila55 = true;              // row of box 55 shown
    bool booCerrar55 = false;           // box 55 disabled
    bool booCerrar34 = false;           // box 34 disabled
    std::string strObjeto34 = "DEC_322";
};
Deducible DisenoDeducible(const std::string& p_strModelo, const std::string& p_strPeriodo,
                          const std::string& p_strRegEspecial);

// Result screen: the complementary mark by the last calculation's
// no-activity mark and box 52.
reglas303::Marca MarcaComplementaria(const std::string& p_strSinAct, bool p_booResultadoCero);

// Special-operations screen.
struct OperacionesEspeciales {
    bool booCabecera303 = false;         // monthly-refund line instead of the group's
    bool booQuintaCasilla = false;       // row 5 (frame fra303_322Semestre2) shown
    std::string strNumeroQuinta = "128"; // its number
    std::array<std::string, 4> numeros{"124", "125", "126", "127"};   // rows 1-4
};
OperacionesEspeciales DisenoOperaciones(const std::string& p_strModelo, bool p_boo2Semestre2010);

} // namespace reglas322
