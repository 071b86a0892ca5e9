// Which lines of a model screen's header the frame shows, by the return's
// model and the taxpayer's membership of a group of entities: the group line
// (number, kind of entity, special regime) belongs to the returns of a
// group's members (322, a member's 390) and of the group itself (353); the
// monthly-refund register to the periodic returns (303) and the group's.
#pragma once

#include <string>

namespace pantallas_modelo {

struct Cabecera {
    bool booGrupo = false;            // lblDat(10..12) shown, lblDat(11) filled
    bool booDevolucionMensual = false;   // lblDat(7) filled
    bool booOcultarDevolucion = false;   // lblDat(7) and its caption hidden
};
Cabecera CabeceraPorModelo(const std::string& p_strModelo, bool p_booPerteneceGrupo);

} // namespace pantallas_modelo
