/*
 * Adapts the accrued screen of the 303 to a group member by answering the base form from
 * reglas322: which key and object to use, which quotas are typed by hand and which intragroup
 * boxes stay closed.
 */
#include "main-program/model322/pantallas_322.h"
#include "main-program/model322/reglas_322.h"
#include "ui_f322_deven.h"

// One layout serves both form names. The temporary Ui object may go once setupUi returns, because
// the widgets belong to the dialog.
FrmDeven322::FrmDeven322(const std::string& p_strFormulario, QWidget* parent)
    : FrmDeven(
          p_strFormulario, [](QDialog* d) { Ui::F322_DEVEN().setupUi(d); }, true, parent)
{
}

void FrmDeven322::ClavePorModelo(const std::string& p_strModelo, std::string& p_strPantalla,
                                 std::string& p_strObjetoCasillas)
{
    const auto c = reglas322::ClavePorModelo(p_strPantalla, p_strModelo, p_strObjetoCasillas);
    p_strPantalla = c.strPantalla;
    p_strObjetoCasillas = c.strObjeto;
}

std::vector<reglas303::Casilla> FrmDeven322::CuotasManuales(const std::string& p_strRegEspecial) const
{
    return reglas322::CuotasManuales(p_strRegEspecial, strPantalla(), strObjetoCasillas());
}

std::vector<reglas303::Casilla> FrmDeven322::CasillasCerradas(const std::string& p_strRegEspecial) const
{
    return reglas322::IntragrupoCerrado(p_strRegEspecial, strPantalla());
}
