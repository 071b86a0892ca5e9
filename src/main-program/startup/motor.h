// The start-up module's calls into the VAT engine and the activity-heading
// catalogue, in one place.
#pragma once

#include <string>

namespace KOVEL_MAIN::motor {

// Creates the heading catalogue and loads it for the current year.
bool booCargarEpigrafes();
// Creates the VAT manager and hands it the object names, the model-310 flag
// and the year; then the managers, the read database and eight code lists.
bool booInicializarIVA();
bool booPasarObjetosIVA();
// The language of the engine's texts.
void PonerIdioma(const std::string& strIdioma);

} // namespace KOVEL_MAIN::motor
