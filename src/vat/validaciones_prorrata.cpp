// One row of the prorrata register: the exempt mark against the deductible
// amount and percentage, and the typed percentage against the amounts.
#include "vat/validaciones_prorrata.h"

#include "vat/calculos_comun.h"
#include "vat/funciones_iva.h"
#include "vat/servicios_epigrafes.h"
#include "vat/validaciones_comun.h"

#include "common/fcc.h"
#include "platform/text.h"
#include "platform/value.h"

using kovel::CollectionPtr;
using kovel::Currency;

namespace ValidacionesIVA {

namespace {

// The row's object: a fixed name, not one of the engine's object names.
const std::string kProrrata = "PRORRATA";

std::int32_t entero(const std::string& p_strTexto)
{
    return static_cast<std::int32_t>(kovel::leadingNumber(p_strTexto));
}

} // namespace

bool booValidarPorcentajeProrrata(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                  std::int32_t& p_lngPorcentaje, const CollectionPtr& p_colDatos,
                                  const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    Reglas r("Porcentaje prorrata", p_objListaErrores);
    std::int32_t tecleado = 0;
    r.paso([&] { tecleado = entero(FuncionesIVA::lngValor(p_strObjeto, p_colDatos, p_strPropiedad)); });
    const std::int64_t calculado = p_lngPorcentaje;
    if (tecleado < calculado - 1 || tecleado > calculado + 1)
        r.informar<18>(p_strObjeto, p_strPropiedad);
    return !r.booFallo();
}

bool Validar_F_PRORRATA(const CollectionPtr& p_colDatos, const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    // A trapped failure is shown and the next step runs; only the rules
    // decide the result.
    Reglas r("Validar F_PRORRATA", p_objListaErrores, false);
    const std::string& o = kProrrata;
    r.paso([&] {
        if (!booValidarObligatorios(o, calculos_detalle::instancia(p_colDatos, o), p_objListaErrores))
            r.fallar();
    });

    // The exempt mark is read from the instance as it stands; a row without
    // one counts as not exempt.
    bool exenta = false;
    r.paso([&] {
        const std::string marca = kovel::text::ucaseTrim(calculos_detalle::instancia(p_colDatos, o)
                                                             ->item("PR_MARCA_EXENTA")
                                                             .toText());
        exenta = marca == "S" || marca == "X";
    });
    Currency deducible, total;
    std::int32_t porcentaje = 0;
    r.paso([&] { deducible = FuncionesIVA::curValor(o, p_colDatos, "PR_IM_DED"); });
    r.paso([&] { total = FuncionesIVA::curValor(o, p_colDatos, "PR_IM_OP"); });
    r.paso([&] { porcentaje = entero(FuncionesIVA::lngValor(o, p_colDatos, "PR_POR")); });

    const Currency cero;
    if (exenta) {
        if (r.si([&] { return deducible != cero; }))
            r.informar<122>(o, "PR_IM_DED");
        if (r.si([&] { return porcentaje != 0; }))
            r.informar<124>(o, "PR_POR");
    } else {
        if (r.si([&] { return deducible == cero; }))
            r.informar<121>(o, "PR_IM_DED");
        if (r.si([&] { return porcentaje == 0; }))
            r.informar<123>(o, "PR_POR");
    }

    r.paso([&] {
        if (!booLimiteImportes(o, p_colDatos, p_objListaErrores))
            r.fallar();
    });

    std::int32_t calculado = 0;
    r.paso([&] { calculado = FCC::lngLeerPAN(CalculosIVA::strPorcentajeProrrata(total, deducible)); });
    r.paso([&] {
        if (!booValidarPorcentajeProrrata(o, "PR_POR", calculado, p_colDatos, p_objListaErrores))
            r.fallar();
    });

    if (r.si([&] {
            return FuncionesIVA::curValor(o, p_colDatos, "PR_IM_DED") > FuncionesIVA::curValor(o, p_colDatos, "PR_IM_OP");
        }))
        r.informar<94>(o, "PR_IM_DED");
    return r.ok();
}

} // namespace ValidacionesIVA
