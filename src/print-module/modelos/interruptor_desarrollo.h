// The development switch: on a developer's machine a return that may only be
// filed by internet can still be validated and printed on paper, to try the
// forms out. It is on only when the program's folder lies under the build's
// development prefix, the program's INI file (TORMIK09.INI) sits in that
// folder and its key IMPRESIONGRUPO of section [Configuracion] reads exactly
// "S". The prefix is empty in release builds, and an empty prefix matches no
// folder, so no installed program ever lifts a legal refusal.
#pragma once
#include <string>

namespace modelos {

struct ConfiguracionDesarrollo {
    std::string strCarpetaPrograma;   // the program's folder
    std::string strPrefijoDesarrollo; // the development prefix; empty: never on
};

// The configuration the classes consult: the installed program's folder and
// the prefix this build was configured with (KOVEL_PREFIJO_DESARROLLO).
// Tests replace it through fijarConfiguracionDesarrollo.
const ConfiguracionDesarrollo& configuracionDesarrollo();
void fijarConfiguracionDesarrollo(ConfiguracionDesarrollo p_conf);
// Back to the build's own configuration.
void restablecerConfiguracionDesarrollo();

// Whether the switch is on for this configuration.
bool booInterruptorDesarrollo(const ConfiguracionDesarrollo& p_conf);
inline bool booInterruptorDesarrollo() { return booInterruptorDesarrollo(configuracionDesarrollo()); }

} // namespace modelos
