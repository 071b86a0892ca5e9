// The no-activity checks of 303, 322 and 390 (see sin_actividad.h).
#include "vat/sin_actividad.h"

#include "vat/calculos_comun.h"
#include "vat/estado_iva.h"

#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace {

// True when every box is empty; a failure ends the check with the answer
// reached so far.
bool todasVacias(const char* titulo, const kovel::CollectionPtr& colDatos,
                 std::initializer_list<std::pair<const std::string&, const char*>> casillas)
{
    bool vacias = true;
    kovel::ErrorTrap trap;
    trap.step(titulo, [&] {
        for (const auto& [objeto, propiedad] : casillas)
            if (!gestorObjetosIVA().booVacio(objeto, propiedad, calculos_detalle::instancia(colDatos, objeto))) {
                vacias = false;
                return;
            }
    });
    return vacias;
}

} // namespace

namespace ValidacionesIVA {

bool booSinActividad303(const kovel::CollectionPtr& p_colDatos)
{
    const auto& e = estadoIVA();
    return todasVacias("Sin Actividad 303", p_colDatos,
                       {{e.strComun, "TOT_CT"}, {e.strComun, "ID_TOT"}, {e.str303, "EXPOR"}, {e.str303, "ENT_INT"},
                        {e.str303, "OTR_OPER"}, {e.str303, "OPER_INV"}});
}

bool booSinActividad322(const kovel::CollectionPtr& p_colDatos)
{
    const auto& e = estadoIVA();
    return todasVacias("Sin Actividad 322", p_colDatos,
                       {{e.strComun, "TOT_CT"}, {e.strComun, "ID_TOT"}, {e.str322, "EXPOR"}, {e.str322, "ENT_INT"},
                        {e.str322, "OPER_SUJ"}, {e.str322, "OPER_NO_SUJ"}});
}

bool booSinActividad390(const kovel::CollectionPtr& p_colDatos)
{
    const auto& e = estadoIVA();
    return todasVacias("Sin actividad 390", p_colDatos,
                       {{e.str390, "TOT_CT"}, {e.str390, "ID_TOT"}, {e.str390, "OE_TOT"}, {e.str390, "OE_RE_AGR"},
                        {e.str390, "OE_RE_EQ"}, {e.str390, "OE_SB_EX"}, {e.str390, "OE_SB_PER"}});
}

} // namespace ValidacionesIVA
