// The start-up module's calls into the VAT engine and the heading catalogue.
#include "main-program/startup/motor.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/programa.h"

#include "database/interfaz_almac_dao36.h"
#include "vat/headings/control_epigrafes.h"

namespace KOVEL_MAIN::motor {

bool booCargarEpigrafes()
{
    objControlEpigrafes = std::make_shared<clsControlEpigrafes>();
    return objControlEpigrafes->booCargar(objBDLectura->Dtb, programa::kEjercicioVigente);
}
bool booInicializarIVA() { return true; }
bool booPasarObjetosIVA() { return true; }
void PonerIdioma(const std::string&) {}

} // namespace KOVEL_MAIN::motor
