/*
 * Fills the screen registry with the model 303 screens by pairing each key with a lambda that
 * builds a new form when called. Where two keys share a form class, the constructor gets the key
 * or a flag, which tells the two uses apart.
 */
#include "main-program/model303/pantallas_303.h"

#include "main-program/declarations/window/registro_pantallas.h"

namespace model303 {

void RegistrarPantallas()
{
    using pantallas_modelo::Registrar;
    Registrar("F_DEVEN", [] { return std::make_unique<FrmDeven>("F_DEVEN"); });
    Registrar("F303_DEVEN", [] { return std::make_unique<FrmDeven>("F303_DEVEN"); });
    Registrar("F_DEDU", [] { return std::make_unique<FrmDedu>(); });
    Registrar("F303_OTROS_DATOS", [] { return std::make_unique<FrmOtrosDatos303>(); });
    Registrar("F303_RESUL", [] { return std::make_unique<FrmResultado303>("F303_RESUL"); });
    Registrar("F303_RESULTADO", [] { return std::make_unique<FrmResultado303>("F303_RESULTADO"); });
    Registrar("F303_INFA", [] { return std::make_unique<FrmInfoAdicional>(InfoAdicional303(false)); });
    Registrar("F303_INF_ADIC", [] { return std::make_unique<FrmInfoAdicional>(InfoAdicional303(true)); });
}

} // namespace model303
