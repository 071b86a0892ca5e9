// The start-up module's calls into the VAT engine and the heading catalogue.
#include "main-program/startup/motor.h"

namespace KOVEL_MAIN::motor {

bool booCargarEpigrafes() { return true; }
bool booInicializarIVA() { return true; }
bool booPasarObjetosIVA() { return true; }
void PonerIdioma(const std::string&) {}

} // namespace KOVEL_MAIN::motor
