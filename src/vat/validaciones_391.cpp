// The screens of model 391 (the result screen is with the other results).
#include "vat/validaciones_391.h"

#include "vat/actividad_principal.h"
#include "vat/calculos_comun.h"
#include "vat/estado_iva.h"
#include "vat/funciones_iva.h"
#include "vat/headings/control_epigrafes.h"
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

// Checks the screens of a yearly return and gathers their errors in the caller's list. Control
// follows one pattern: a Reglas per screen, shared checks wrapped by paso391, conditions specific
// to the screen tested with r.si, and r.ok() as the verdict. The activity and general-regime
// screens stop early when a check fails, while the two plainest ones hand over to
// limiteYNegativos. Nothing is kept between calls; object names and heading tables are read from
// estadoIVA(), which has to be loaded first.
std::string fila391(const char* p_strPrefijo, std::int32_t p_intFila)
{
    return p_strPrefijo + std::to_string(p_intFila);
}

template <class Comprobacion>
bool paso391(Reglas& r, Comprobacion comprobacion)
{
    bool correcto = false;
    // Two ways to fail meet here: the check threw and was trapped, or it returned false after
    // reporting its own error. Both must mark r, since the check's own Reglas is separate from
    // this one.
    if (!r.paso([&] { correcto = comprobacion(); }) || !correcto) {
        r.fallar();
        return false;
    }
    return true;
}

// Finds the object's instance in the data collection first, then lets the object manager decide
// whether the property is empty.
bool vacio391(const std::string& p_strObjeto, const CollectionPtr& p_colDatos, const std::string& p_strPropiedad)
{
    return gestorObjetosIVA().booVacio(p_strObjeto, p_strPropiedad, calculos_detalle::instancia(p_colDatos, p_strObjeto));
}

// Amount limit and negative amounts of DEC_391, both always.
bool limiteYNegativos(const char* p_strTitulo, const CollectionPtr& p_colDatos,
                      const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    const std::string& o = estadoIVA().str391;
    // The title is the calling screen's name, so a trapped failure is attributed to that screen
    // and not to this helper.
    Reglas r(p_strTitulo, p_objListaErrores);
    paso391(r, [&] { return booLimiteImportes(o, p_colDatos, p_objListaErrores); });
    paso391(r, [&] { return booNegativoImportes(o, p_colDatos, p_objListaErrores); });
    return r.ok();
}

} // namespace

bool booValidar_F391_ACT_RS(const CollectionPtr& p_colDatos, const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    const EstadoIVA& e = estadoIVA();
    const std::string& o = e.str391;
    Reglas r("booValidar_F391_ACT_RS", p_objListaErrores);
    if (!paso391(r, [&] { return booLimiteImportes(o, p_colDatos, p_objListaErrores); }) ||
        !paso391(r, [&] { return booNegativoImportes(o, p_colDatos, p_objListaErrores); }) ||
        !paso391(r, [&] { return booValidarPrimeraActSimp391(p_colDatos, p_objListaErrores, true, false); }))
        return false;
    // The code is read from EPI_COD_n, but error 39 is placed on EPIGRAFE_n. Rows without a code
    // are skipped, so gaps between filled rows are accepted by this loop.
    for (std::int32_t n = 1; n <= 5; ++n) {
        std::string codigo;
        r.paso([&] { codigo = FuncionesIVA::strValor(o, p_colDatos, fila391("EPI_COD_", n)); });
        if (codigo.empty())
            continue;
        std::string descripcion;
        // A trapped failure in the lookup leaves the condition true and is reported as 39.
        if (r.si([&] { return !booValidarEpigrafe(e.colEpigSimpNoAgr391, codigo, descripcion); })) {
            r.informar<39>(o, fila391("EPIGRAFE_", n));
            return false;
        }
        if (!paso391(r, [&] { return booValidarModuloSimplificada(p_colDatos, p_objListaErrores, o, n); }))
            return false;
    }
    // Indices and rows are checked only after the headings and modules have passed; a failure here
    // also keeps the repetition check from running.
    if (!paso391(r, [&] { return booValidarIndicesSimplificada(p_colDatos, p_objListaErrores, o); }) ||
        !paso391(r, [&] { return booValidarSimplificada(o, p_colDatos, p_objListaErrores); }))
        return false;
    paso391(r, [&] { return booValidarEpigrafesRepetidos(p_colDatos, p_objListaErrores, o); });
    return r.ok();
}

bool Validar_F391_ACT_AG(const CollectionPtr& p_colDatos, const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    const EstadoIVA& e = estadoIVA();
    const std::string& o = e.str391;
    Reglas r("Validar_F391_ACT_AG", p_objListaErrores);
    std::int32_t ejercicio = 0;
    std::string periodo;
    // Year and period are shared by the three lookups below. A failure here does not return at
    // once, but it stays in r and makes the final result false.
    r.paso([&] {
        ejercicio = FuncionesIVA::lngEjercicio(p_colDatos);
        periodo = std::to_string(FuncionesIVA::strPeriodo(p_colDatos));
    });
    if (!paso391(r, [&] { return booLimiteImportes(o, p_colDatos, p_objListaErrores); }) ||
        !paso391(r, [&] { return booNegativoImportes(o, p_colDatos, p_objListaErrores); }) ||
        !paso391(r, [&] { return booValidarPrimeraActSimp391(p_colDatos, p_objListaErrores, false, true); }))
        return false;
    // Collects the outcome instead of returning inside the loop, so the user sees each undefined
    // code at once. With rows 1 and 3 undefined, 125 is reported twice before the screen fails.
    bool sinDefinir = false;
    for (std::int32_t n = 1; n <= 3; ++n) {
        const std::string campo = fila391("EPI_ACT_", n);
        if (r.si([&] {
                const std::string codigo = FuncionesIVA::strValor(o, p_colDatos, campo);
                // Thrown inside r.si, so it is trapped and the row is reported with 125 even if
                // its code is empty.
                if (!e.objControlEpigrafes)
                    throw kovel::RuntimeError(91, "Object variable or With block variable not set");
                return !codigo.empty() && !e.objControlEpigrafes->colDefinicionEP5_391(codigo, ejercicio, periodo);
            })) {
            r.informar<125>(o, campo);
            sinDefinir = true;
        }
    }
    if (sinDefinir)
        return false;
    // Runs only once the codes are known to be defined, so repetition errors do not mix with 125.
    if (!paso391(r, [&] { return booValidarActividadesRepetidas(p_colDatos, p_objListaErrores, o); }))
        return false;
    for (std::int32_t n = 1; n <= 3; ++n) {
        // Emptiness of the activity is judged by EPI_ACT_n of this return's own object, although
        // error 38 below points at ACTIVIDAD_n of the common object.
        const std::string actividad = fila391("EPI_ACT_", n);
        const std::string volumen = fila391("VOL_INGR_ACT_", n);
        // Either figure without an activity is enough: CUOTA_SOPORT_AG_2 filled with EPI_ACT_2
        // empty reports 38 on ACTIVIDAD_2.
        if (r.si([&] {
                return vacio391(o, p_colDatos, actividad) &&
                       (!vacio391(o, p_colDatos, volumen) || !vacio391(o, p_colDatos, fila391("CUOTA_SOPORT_AG_", n)));
            })) {
            r.informar<38>(e.strComun, fila391("ACTIVIDAD_", n));
            return false;
        }
        // booUnicaAct is asked only for row 1, so rows 2 and 3 need a volume whenever they have an
        // activity. As the call sits inside r.si, a failure in it is trapped and reported as 37.
        if (r.si([&] {
                return !vacio391(o, p_colDatos, actividad) && !(n == 1 && booUnicaAct(p_colDatos, o)) &&
                       vacio391(o, p_colDatos, volumen);
            })) {
            r.informar<37>(o, volumen);
            return false;
        }
    }
    return r.ok();
}

bool booValidar_F391_ACT_RG(const CollectionPtr& p_colDatos, const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    const std::string& o = estadoIVA().str391;
    Reglas r("booValidar_F391_ACT_RG", p_objListaErrores);
    if (!paso391(r, [&] { return booLimiteImportes(o, p_colDatos, p_objListaErrores); }) ||
        !paso391(r, [&] { return booNegativoImportes(o, p_colDatos, p_objListaErrores); }) ||
        !paso391(r, [&] { return booValidarPorcentaje(o, "TIPO_IVA_DEVENGADO", p_colDatos, p_objListaErrores); }))
        return false;
    // The rate is read in the same step as the check, so if the read fails the comparison is not
    // attempted and the screen fails.
    paso391(r, [&] {
        const Currency tipo = FuncionesIVA::curValor(o, p_colDatos, "TIPO_IVA_DEVENGADO");
        // Raw 1000 is 0.1 in Currency's four-decimal scale, so a rate of 16 accepts quotas between
        // 15.9 and 16.1 percent of the base.
        const Currency decima = Currency::fromRaw(1000);
        const auto inferior = tipo.minus(decima);
        const auto superior = tipo.plus(decima);
        // An empty bound means the sum or difference does not fit in Currency; error 6 is then
        // trapped by paso391 and recorded as a failure.
        if (!inferior || !superior)
            throw kovel::RuntimeError(6, "Overflow");
        return booValidarTipoImpositivo(o, "BASE_IVA_DEVENGADO", "CUOTA_IVA_DEVENGADO", *inferior, *superior, tipo,
                                        p_colDatos, p_objListaErrores, false, false);
    });
    return r.ok();
}

bool Validar_F391_RES_RS(const CollectionPtr& p_colDatos, const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    // Both checks cover the whole object, not just this screen's boxes, so an amount typed on
    // another screen of the same return can fail this one.
    return limiteYNegativos("Validar_F391_RES_RS", p_colDatos, p_objListaErrores);
}

bool Validar_F391_OTROS_DATOS(const CollectionPtr& p_colDatos,
                              const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    // Differs from the previous validator only in the title handed to the trap.
    return limiteYNegativos("Validar_F391_OTROS_DATOS", p_colDatos, p_objListaErrores);
}

} // namespace ValidacionesIVA
