/*
 * Ties the screen keys of the 322 to factories that build their forms by name; where one class
 * stands behind two keys, its constructor argument tells them apart. Renamed keys such as
 * F390_DEVEN have no entry here, since the forms take them on through ClavePorModelo.
 */
#include "main-program/model322/pantallas_322.h"

#include "main-program/declarations/window/registro_pantallas.h"

namespace model322 {

const InfoAdicional& InfoAdicional322(bool p_boo2Semestre2010)
{
    // Both are built once and live until the program ends, so the reference handed out stays
    // valid; they differ only in key and rates.
    static const InfoAdicional primera{"F322_INFA", "DEC_322", "7", "16", 70, {104, 75, 174, 175, 176, 77}};
    static const InfoAdicional segunda{"F322_INF_ADIC", "DEC_322", "8", "18", 70, {104, 75, 174, 175, 176, 77}};
    return p_boo2Semestre2010 ? segunda : primera;
}

void RegistrarPantallas()
{
    using pantallas_modelo::Registrar;
    Registrar("F322_DEVEN", [] { return std::make_unique<FrmDeven322>("F322_DEVEN"); });
    Registrar("F322_DEVENGADO", [] { return std::make_unique<FrmDeven322>("F322_DEVENGADO"); });
    Registrar("F322_DEDU", [] { return std::make_unique<FrmDedu322>(); });
    Registrar("F322_OTROS_DATOS", [] { return std::make_unique<FrmOtrosDatos303>("F322_OTROS_DATOS"); });
    Registrar("F322_RESUL", [] { return std::make_unique<FrmResultado322>(); });
    Registrar("F322_INFA", [] { return std::make_unique<FrmInfoAdicional>(InfoAdicional322(false)); });
    Registrar("F322_INF_ADIC", [] { return std::make_unique<FrmInfoAdicional>(InfoAdicional322(true)); });
    Registrar("F322_OPERESP", [] { return std::make_unique<FrmOperEsp>(); });
}

} // namespace model322
