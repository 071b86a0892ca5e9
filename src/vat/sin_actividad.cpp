/*
 * Decides whether a VAT return declares no activity by asking the object manager, box by box,
 * whether a fixed list of properties is empty. The general-regime checks build their list from
 * object names held in the shared VAT state and hand it to one common tester, while the
 * simplified-regime check chooses its list by the return's model and loops itself, because model
 * 310 has a further rule on its activity rows. Boxes are read inside an error trap step, so a
 * failure ends the step and the function still returns an answer.
 */
#include "vat/sin_actividad.h"

#include "vat/calculos_comun.h"
#include "vat/estado_iva.h"
#include "vat/funciones_iva.h"

#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using Casillas = std::vector<std::pair<std::string, std::string>>;   // object, property

// The object's instance is looked up again for each box, so an object the return lacks fails only
// when its first box is reached. In the 303 list, a filled TOT_CT answers false before DEC_303 is
// ever looked up.
bool booVacia(const kovel::CollectionPtr& p_colDatos, const std::string& p_strObjeto, const std::string& p_strPropiedad)
{
    return gestorObjetosIVA().booVacio(p_strObjeto, p_strPropiedad,
                                       calculos_detalle::instancia(p_colDatos, p_strObjeto));
}

// True when every box is empty, tested in order. A failure is shown under
// the title and ends the test with the answer reached so far.
bool booTodasVacias(const char* p_strTitulo, const kovel::CollectionPtr& p_colDatos, const Casillas& p_casillas)
{
    // Starting from true makes an empty list, or a failure on the first box, answer "all empty".
    bool vacias = true;
    kovel::ErrorTrap trap;
    trap.step(p_strTitulo, [&] {
        for (const auto& [objeto, propiedad] : p_casillas)
            if (!booVacia(p_colDatos, objeto, propiedad)) {
                vacias = false;
                // Leaves only the lambda; the answer travels out through the captured variable.
                // Stopping here also keeps later boxes from being looked up, so they can't raise
                // an error once the answer is settled.
                return;
            }
    });
    return vacias;
}

Casillas casillas(const std::string& p_strObjeto, std::initializer_list<const char*> p_propiedades)
{
    Casillas c;
    for (const char* p : p_propiedades) c.emplace_back(p_strObjeto, p);
    return c;
}

// Takes the first list by value so it can grow without touching the caller's. Its boxes stay in
// front, and that is the order they are tested in.
Casillas unir(Casillas p_a, const Casillas& p_b)
{
    p_a.insert(p_a.end(), p_b.begin(), p_b.end());
    return p_a;
}

} // namespace

namespace ValidacionesIVA {

bool booSinActividad303(const kovel::CollectionPtr& p_colDatos)
{
    const EstadoIVA& e = estadoIVA();
    return booTodasVacias("Sin Actividad 303", p_colDatos,
                          unir(casillas(e.strComun, {"TOT_CT", "ID_TOT"}),
                               casillas(e.str303, {"EXPOR", "ENT_INT", "OTR_OPER", "OPER_INV"})));
}

bool booSinActividad322(const kovel::CollectionPtr& p_colDatos)
{
    const EstadoIVA& e = estadoIVA();
    return booTodasVacias("Sin Actividad 322", p_colDatos,
                          unir(casillas(e.strComun, {"TOT_CT", "ID_TOT"}),
                               casillas(e.str322, {"EXPOR", "ENT_INT", "OPER_SUJ", "OPER_NO_SUJ"})));
}

bool booSinActividad390(const kovel::CollectionPtr& p_colDatos)
{
    // The boxes of this model, totals included, sit in one object, so there is no second list to
    // join.
    const EstadoIVA& e = estadoIVA();
    return booTodasVacias("Sin actividad 390", p_colDatos,
                          casillas(e.str390, {"TOT_CT", "ID_TOT", "OE_TOT", "OE_RE_AGR", "OE_RE_EQ", "OE_SB_EX",
                                              "OE_SB_PER"}));
}

bool booSinActividadSimplificada(const kovel::CollectionPtr& p_colDatos)
{
    const EstadoIVA& e = estadoIVA();
    // Without activity unless a filled box says otherwise, also after a
    // failure.
    bool sinActividad = true;
    kovel::ErrorTrap trap;
    trap.step("Sin actividad simplificada", [&] {
        // Read inside the step, so a failure to read the model is also shown under this check's
        // title.
        const std::string modelo = FuncionesIVA::strValor(e.strComun, p_colDatos, "MODELO");
        if (modelo == "310") {
            const Casillas resultado =
                casillas(e.str310, {"TOT_INGR_CTA", "ADQ_INTR_BIENES", "TRANS_ACT_FIJOS", "IVA_DEV_SUJ_PAS",
                                    "TOT_IVA_DEV_SIMP", "IVA_DEDUCIBLE", "RES_REG_SIMPL", "CUOTA_IVA_DEV",
                                    "CUOTA_IVA_DEDU", "CUOTA_RES_REG_GEN", "RES_INGRESAR", "ENTREGAS_INTRA"});
            for (const auto& [objeto, propiedad] : resultado)
                if (!booVacia(p_colDatos, objeto, propiedad)) {
                    sinActividad = false;
                    return;
                }
            // An activity declared without income, marked as one without
            // income, still is an activity.
            for (int fila = 1; fila <= 3; ++fila) {
                const std::string n = std::to_string(fila);
                // SIN_INGRESO is a single mark for the whole return, not one per row. With
                // ACTIVIDAD_2 filled, INGR_TRIM_2 at zero and the mark at "S", row 2 counts as
                // activity; with any other mark the row leaves the answer alone.
                if (!booVacia(p_colDatos, e.strComun, "ACTIVIDAD_" + n) &&
                    booVacia(p_colDatos, e.str310, "INGR_TRIM_" + n) &&
                    FuncionesIVA::strValor(e.str310, p_colDatos, "SIN_INGRESO") == "S") {
                    sinActividad = false;
                    return;
                }
            }
        } else if (modelo == "391") {
            const Casillas cajas =
                casillas(e.str391, {"MODULO_1_1", "EPIGRAFE_2", "EPIGRAFE_3", "EPIGRAFE_4", "EPIGRAFE_5",
                                    "VOL_INGR_ACT_1", "EPI_ACT_2", "EPI_ACT_3", "CUOTA_IVA_DEVENGADO",
                                    "IVA_DED_OPER_INT", "IVA_DED_IMPORT", "IVA_DED_ADQ_INTR", "REGUL_BIENES_INV",
                                    "ENTREGAS_INTRACOM"});
            for (const auto& [objeto, propiedad] : cajas)
                if (!booVacia(p_colDatos, objeto, propiedad)) {
                    sinActividad = false;
                    return;
                }
        }
    });
    // The flag counts only when the step ran through; after a failure the answer is true whatever
    // the flag holds.
    return trap.ok() ? sinActividad : true;
}

} // namespace ValidacionesIVA
