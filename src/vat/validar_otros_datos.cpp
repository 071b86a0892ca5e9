// The other-data screens of 303, 322 and 390 (the share of the return's tax
// that belongs to Norvela) and the special operations of 390.
#include "vat/validaciones_regimen_general.h"

#include "vat/calculos_comun.h"
#include "vat/estado_iva.h"
#include "vat/funciones_iva.h"
#include "vat/validaciones_comun.h"
#include "vat/validaciones_importes.h"

#include "platform/text.h"
#include "validation/tax_number_validator.h"

using kovel::CollectionPtr;
using kovel::Currency;

namespace ValidacionesIVA {

namespace {

constexpr Currency kCien = Currency::fromRaw(100 * Currency::kScale);

// A shared check run as one rule: it fails when the check answers False or
// its call fails.
template <class Comprobacion>
void reglaOtrosDatos(Reglas& r, Comprobacion comprobacion)
{
    bool correcto = true;
    if (!r.paso([&] { correcto = comprobacion(); }) || !correcto)
        r.fallar();
}

} // namespace

bool booValidar_F303_OTROS_DATOS(const CollectionPtr& p_colDatos,
                                 const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    const std::string& comun = estadoIVA().strComun;
    Reglas r("booValidar_F303_OTROS_DATOS", p_objListaErrores);
    reglaOtrosDatos(r, [&] { return booLimiteImportes(comun, p_colDatos, p_objListaErrores); });
    reglaOtrosDatos(r, [&] { return booNegativoImportes(comun, p_colDatos, p_objListaErrores); });
    reglaOtrosDatos(r, [&] { return booValidarPorcentaje(comun, "POR_NRV", p_colDatos, p_objListaErrores); });
    return r.ok();
}

bool booValidar_F390_OTROS_DATOS(const CollectionPtr& p_colDatos,
                                 const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    const std::string& o = estadoIVA().str390;
    const auto& lista = p_objListaErrores;
    Reglas r("booValidar_F390_OTROS_DATOS", lista);
    auto valor = [&](const char* p) { return FuncionesIVA::curValor(o, p_colDatos, p); };

    reglaOtrosDatos(r, [&] { return booLimiteImportes(o, p_colDatos, lista); });
    reglaOtrosDatos(r, [&] { return booNegativoImportes(o, p_colDatos, lista); });
    // The shares add up to exactly 100.
    if (r.si([&] {
            return calculos_detalle::suma({valor("POR_ZELT"), valor("POR_KRD"), valor("POR_NORV"), valor("POR_RES"),
                                           valor("POR_OSM")}) != kCien;
        }))
        r.informar<20>(o, "POR_TOT");
    // A volume exactly where there is a share; Norvela's 100 alone needs none.
    reglaOtrosDatos(r, [&] { return booValidarTributacion(o, "VOL_OPER_TC", "POR_RES", p_colDatos, lista, false); });
    reglaOtrosDatos(r, [&] { return booValidarTributacion(o, "VOL_OPER_ZE", "POR_ZELT", p_colDatos, lista, false); });
    reglaOtrosDatos(r, [&] { return booValidarTributacion(o, "VOL_OPER_NV", "POR_NORV", p_colDatos, lista, true); });
    reglaOtrosDatos(r, [&] { return booValidarTributacion(o, "VOL_OPER_KA", "POR_KRD", p_colDatos, lista, false); });
    reglaOtrosDatos(r, [&] { return booValidarTributacion(o, "VOL_OPER_OS", "POR_OSM", p_colDatos, lista, false); });
    if (r.si([&] { return valor("VOL_OPER_TT") == Currency{} && valor("POR_NORV") != kCien; }))
        r.informar<101>(o, "VOL_OPER_TT");
    // A Norvela share of 0 is stated with the mark.
    if (r.ok() && r.si([&] {
            const std::string marca = kovel::text::ucaseTrim(FuncionesIVA::strValor(o, p_colDatos, "MARCA_TR0_NORVELA"));
            return marca != "S" && marca != "X" && valor("POR_NORV") == Currency{};
        }))
        r.informar<115>(o, "POR_NORV");
    return r.ok();
}

bool Validar_F390_OPER_ESP(const CollectionPtr& p_colDatos, const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    const EstadoIVA& e = estadoIVA();
    const std::string& o = e.str390;
    // Only the amount checks fail on a trapped failure; the kind of the tax
    // number fails through its report.
    Reglas r("Validar_F390_OPER_ESP", p_objListaErrores, false);
    reglaOtrosDatos(r, [&] { return booLimiteImportes(o, p_colDatos, p_objListaErrores); });
    reglaOtrosDatos(r, [&] { return booNegativoImportes(o, p_colDatos, p_objListaErrores); });
    if (r.si([&] { return FuncionesIVA::curValor(o, p_colDatos, "OE_RE_AGR") > Currency{}; })) {
        // A malformed number is of no kind; a validator that fails answers
        // no kind too.
        if (r.si([&] {
                clsValNIF nif;
                nif.strValor(FuncionesIVA::strValor(e.strDecl, p_colDatos, "NIF"));
                return !(nif.booPF() || nif.booPJComunidadDeBienes() || nif.booPJAsociacion() ||
                         nif.booPJCorporacionLocal());
            }))
            r.informar<52>(o, "OE_RE_AGR");
    }
    return r.ok();
}

} // namespace ValidacionesIVA
