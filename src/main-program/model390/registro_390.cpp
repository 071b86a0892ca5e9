/*
 * Hands the screen registry one factory per key; each call to a factory builds a new window that
 * its caller owns, so no form is shared between two openings.
 */
#include "main-program/model390/pantallas_390.h"

#include "main-program/declarations/window/registro_pantallas.h"

namespace model390 {

void RegistrarPantallas()
{
    using pantallas_modelo::Registrar;
    Registrar("F390_OTROS_DATOS", [] { return std::make_unique<FrmOtrosDatos390>(); });
    Registrar("F390_RESUL", [] { return std::make_unique<FrmResultado390>(); });
    Registrar("F390_OPER_ESP", [] { return std::make_unique<FrmOperEsp390>(); });
    Registrar("F_LIBFAC", [] { return std::make_unique<FrmLibFac>(); });
    Registrar("F390_INFA", [] { return std::make_unique<FrmInfoAdicional390>(); });
}

} // namespace model390
