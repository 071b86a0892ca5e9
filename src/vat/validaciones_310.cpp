// The screens of model 310.
#include "vat/validaciones_310.h"

#include "vat/actividad_principal.h"
#include "vat/calculos_comun.h"
#include "vat/estado_iva.h"
#include "vat/funciones_iva.h"
#include "vat/headings/control_epigrafes.h"
#include "vat/servicios_epigrafes.h"
#include "vat/validaciones_comun.h"
#include "vat/validaciones_epigrafes.h"
#include "vat/validaciones_importes.h"
#include "vat/validaciones_simplificado.h"

#include "objects/gestor_objetos.h"
#include "platform/value.h"

using kovel::CollectionPtr;
using kovel::Currency;

namespace ValidacionesIVA {

namespace {

// Validates data-entry screens of a tax return, adding each problem found to the caller's error
// list and returning one pass-or-fail result. Each validator creates one Reglas, sends the shared
// checks through paso and its own conditions through r.si, and finishes on what that Reglas has
// recorded. Amount checks run before anything else, and a failed check usually ends the screen.
// Object names and heading data come from estadoIVA(), so that state must be loaded beforehand.
// Repeated rows are reached by joining a property prefix to a row number counted from 1.
std::string fila(const char* p_strPrefijo, std::int32_t p_intFila)
{
    return p_strPrefijo + std::to_string(p_intFila);
}

// Runs a check that reports its own errors; True when it passed and ran
// through.
template <class Comprobacion>
bool paso(Reglas& r, Comprobacion comprobacion)
{
    // Starts false, so a check that throws before giving its result counts as not passed.
    bool correcto = false;
    // The inner check keeps its own record of failures. Its false has to be passed on to r here,
    // or the caller's final r.ok() would not know about it.
    if (!r.paso([&] { correcto = comprobacion(); }) || !correcto) {
        r.fallar();
        return false;
    }
    return true;
}

// Takes the object name as a parameter because the agricultural screen asks about the common
// object as well as its own.
bool vacio(const std::string& p_strObjeto, const CollectionPtr& p_colDatos, const std::string& p_strPropiedad)
{
    return gestorObjetosIVA().booVacio(p_strObjeto, p_strPropiedad, calculos_detalle::instancia(p_colDatos, p_strObjeto));
}

} // namespace

bool Validar_F310_ACT_RS(const CollectionPtr& p_colDatos, const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    const EstadoIVA& e = estadoIVA();
    const std::string& o = e.str310;
    Reglas r("Validar_F310_ACT_RS", p_objListaErrores);
    // The || chain stops at the first check that fails, so later checks do not add their errors on
    // top.
    if (!paso(r, [&] { return booLimiteImportes(o, p_colDatos, p_objListaErrores); }) ||
        !paso(r, [&] { return booNegativoImportes(o, p_colDatos, p_objListaErrores); }) ||
        !paso(r, [&] { return booValidarPrimeraActSimp310(p_colDatos, p_objListaErrores, true, false); }))
        return false;
    for (std::int32_t n = 1; n <= 5; ++n) {
        const std::string campo = fila("EPI_COD_", n);
        std::string codigo;
        // If the read fails, the code stays empty and the row is skipped, but r still remembers
        // the trapped failure for the final r.ok().
        r.paso([&] { codigo = FuncionesIVA::strValor(o, p_colDatos, campo); });
        if (codigo.empty())
            continue;
        std::string descripcion;
        // A lookup that throws counts as a true condition, so it reports 39 just like a heading
        // that is not found.
        if (r.si([&] { return !booValidarEpigrafe(e.colEpigSimpNoAgr310, codigo, descripcion); })) {
            r.informar<39>(o, campo);
            return false;
        }
        // The lookup key is the heading with a 1 in front: code 673 is searched as 1673. Error 71
        // needs both a successful lookup and modulo1 set; a trapped failure also reports it.
        if (r.si([&] {
                Currency comision;
                bool modulo1 = false, otro = false;
                const std::string periodo = std::to_string(FuncionesIVA::strPeriodo(p_colDatos));
                return CalculosIVA::booRecuperarEpiComisiones("1" + codigo, comision, modulo1, otro, periodo) &&
                       modulo1;
            })) {
            r.informar<71>(o, campo);
            return false;
        }
        if (!paso(r, [&] { return booValidarModuloSimplificada(p_colDatos, p_objListaErrores, o, n); }))
            return false;
    }
    // These checks look at the screen as a whole, so they wait until each filled row has passed on
    // its own.
    if (!paso(r, [&] { return booValidarIndicesSimplificada(p_colDatos, p_objListaErrores, o); }) ||
        !paso(r, [&] { return booValidarSimplificada(o, p_colDatos, p_objListaErrores); }) ||
        !paso(r, [&] { return booValidarEpigrafesRepetidos(p_colDatos, p_objListaErrores, o); }))
        return false;
    // A row fails when ACT_TEMP_n starts with a nonzero number and IMP_TEMP_n is zero. With
    // ACT_TEMP_2 at 1 and IMP_TEMP_2 at 0, error 113 goes to IMP_TEMP_2.
    for (std::int32_t n = 1; n <= 5; ++n) {
        if (r.si([&] {
                const bool temporada =
                    kovel::leadingNumber(FuncionesIVA::strValor(o, p_colDatos, fila("ACT_TEMP_", n))) != 0;
                return temporada && FuncionesIVA::curValor(o, p_colDatos, fila("IMP_TEMP_", n)) == Currency();
            })) {
            r.informar<113>(o, fila("IMP_TEMP_", n));
            return false;
        }
    }
    // The returned value can be dropped because paso has already recorded a failure in r.
    paso(r, [&] { return booValidarUltimaFilaSimplificada(p_colDatos, p_objListaErrores); });
    return r.ok();
}

bool Validar_F310_ACT_AG(const CollectionPtr& p_colDatos, const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    const EstadoIVA& e = estadoIVA();
    const std::string& o = e.str310;
    Reglas r("Validar_F310_ACT_AG", p_objListaErrores);
    std::int32_t ejercicio = 0;
    std::string periodo;
    // Read once for the three rows. If this step fails, the lookups below still run with whatever
    // was set, starting from year 0 and an empty period.
    r.paso([&] {
        ejercicio = FuncionesIVA::lngEjercicio(p_colDatos);
        periodo = std::to_string(FuncionesIVA::strPeriodo(p_colDatos));
    });
    if (!paso(r, [&] { return booLimiteImportes(o, p_colDatos, p_objListaErrores); }) ||
        !paso(r, [&] { return booNegativoImportes(o, p_colDatos, p_objListaErrores); }) ||
        !paso(r, [&] { return booValidarPrimeraActSimp310(p_colDatos, p_objListaErrores, false, true); }))
        return false;
    // Every row is looked at before the screen fails.
    bool sinDefinir = false;
    for (std::int32_t n = 1; n <= 3; ++n) {
        const std::string campo = fila("EPI_ACT_", n);
        // The control object is tested before the code, so when it is missing the trapped error 91
        // makes 126 appear on all three rows, empty ones included.
        if (r.si([&] {
                const std::string codigo = FuncionesIVA::strValor(o, p_colDatos, campo);
                if (!e.objControlEpigrafes)
                    throw kovel::RuntimeError(91, "Object variable or With block variable not set");
                return !codigo.empty() && !e.objControlEpigrafes->colDefinicionEP5_310(codigo, ejercicio, periodo);
            })) {
            r.informar<126>(o, campo);
            sinDefinir = true;
        }
    }
    if (sinDefinir)
        return false;
    if (!paso(r, [&] { return booValidarActividadesRepetidas(p_colDatos, p_objListaErrores, o); }))
        return false;
    for (std::int32_t n = 1; n <= 3; ++n) {
        const std::string actividad = fila("ACTIVIDAD_", n);
        // The activity is held in the common object and the figures in this one. One filled figure
        // beside an empty activity is enough: INGR_TRIM_2 without ACTIVIDAD_2 reports 41 on
        // EPI_ACT_2.
        if (r.si([&] {
                if (!vacio(e.strComun, p_colDatos, actividad))
                    return false;
                for (const char* p : {"INGR_TRIM_", "IND_CUOTA_", "PORCEN_ACT_", "INGR_ACT_"})
                    if (!vacio(o, p_colDatos, fila(p, n)))
                        return true;
                return false;
            })) {
            r.informar<41>(o, fila("EPI_ACT_", n));
            return false;
        }
        const std::string ingresos = fila("INGR_TRIM_", n);
        // Income is demanded only when SIN_INGRESO is exactly N; any other value, an empty one
        // included, lets the box stay blank.
        if (r.si([&] {
                return !vacio(e.strComun, p_colDatos, actividad) &&
                       FuncionesIVA::strValor(o, p_colDatos, "SIN_INGRESO") == "N" && vacio(o, p_colDatos, ingresos);
            })) {
            if (n == 1 && booUnicaAct(p_colDatos, o))
                r.informar<87>(o, ingresos);
            else
                r.informar<42>(o, ingresos);
            return false;
        }
    }
    return r.ok();
}

bool booValidar_F310_ACT_RG(const CollectionPtr& p_colDatos, const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                            bool p_boo2Semestre2010)
{
    const std::string& o = estadoIVA().str310;
    Reglas r("booValidar_F310_ACT_RG", p_objListaErrores);
    // Currency keeps four decimals as a scaled integer, so raw 1000 is 0.1 and raw 10000 is 1.
    const Currency decima = Currency::fromRaw(1000);
    if (!paso(r, [&] { return booLimiteImportes(o, p_colDatos, p_objListaErrores); }) ||
        !paso(r, [&] { return booNegativoImportes(o, p_colDatos, p_objListaErrores); }) ||
        !paso(r, [&] { return booValidarPorcentaje(o, "TIPO", p_colDatos, p_objListaErrores); }))
        return false;
    // Checks one base and quota pair against a band around the nominal rate: 16 gives 15.9 to
    // 16.1. A bound that overflows raises error 6 inside paso, which turns it into a failed check.
    auto tipo = [&](const std::string& base, const std::string& cuota, Currency nominal) {
        return paso(r, [&] {
            const auto inferior = nominal.minus(decima);
            const auto superior = nominal.plus(decima);
            if (!inferior || !superior)
                throw kovel::RuntimeError(6, "Overflow");
            return booValidarTipoImpositivo(o, base, cuota, *inferior, *superior, nominal, p_colDatos,
                                            p_objListaErrores, false, false);
        });
    };
    if (!p_boo2Semestre2010) {
        Currency nominal;
        // A failed read leaves the rate at zero; the band check still runs, from -0.1 to 0.1, and
        // the trapped failure stays in r.
        r.paso([&] { nominal = FuncionesIVA::curValor(o, p_colDatos, "TIPO"); });
        tipo("BASE_IMP", "CUOTA_IVA_DEV", nominal);
        return r.ok();
    }
    // The position fixes the property suffix: 4 belongs to BASE_IMP_01 and 18 to BASE_IMP_05.
    // Reordering the list would test lines against the wrong rate.
    const std::int64_t tipos[] = {4, 7, 8, 16, 18};
    for (int i = 0; i < 5; ++i) {
        const std::string n = "0" + std::to_string(i + 1);
        if (!tipo("BASE_IMP_" + n, "CUOTA_IVA_DEV_" + n, Currency::fromRaw(tipos[i] * 10000)))
            return false;
    }
    return r.ok();
}

bool booValidar_F310_OTROS_DATOS(const CollectionPtr& p_colDatos,
                                 const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    const std::string& o = estadoIVA().str310;
    Reglas r("booValidar_F310_OTROS_DATOS", p_objListaErrores);
    // Separate statements instead of an || chain, so one pass can report both excessive and
    // negative amounts.
    paso(r, [&] { return booLimiteImportes(o, p_colDatos, p_objListaErrores); });
    paso(r, [&] { return booNegativoImportes(o, p_colDatos, p_objListaErrores); });
    return r.ok();
}

} // namespace ValidacionesIVA
