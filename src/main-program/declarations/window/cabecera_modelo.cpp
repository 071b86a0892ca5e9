/*
 * Starts with every flag off and switches on what the model needs, so a model not listed keeps all
 * three false.
 */
#include "main-program/declarations/window/cabecera_modelo.h"

namespace pantallas_modelo {

Cabecera CabeceraPorModelo(const std::string& p_strModelo, bool p_booPerteneceGrupo)
{
    Cabecera c;
    if (p_strModelo == "303") {
        c.booDevolucionMensual = true;
    } else if (p_strModelo == "353") {
        c.booGrupo = true;
        c.booDevolucionMensual = true;
    } else if (p_strModelo == "322") {
        c.booGrupo = true;
        c.booOcultarDevolucion = true;
    } else if (p_strModelo == "390") {
        // Only here does membership count: 322 and 353 show the group line regardless.
        c.booGrupo = p_booPerteneceGrupo;
        c.booOcultarDevolucion = true;
    }
    return c;
}

} // namespace pantallas_modelo
