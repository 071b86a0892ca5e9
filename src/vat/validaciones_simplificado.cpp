// The row checks of the simplified-regime grids of 310 and 391.
#include "vat/validaciones_simplificado.h"

#include "vat/actividad_principal.h"
#include "vat/calculos_comun.h"
#include "vat/estado_iva.h"
#include "vat/funciones_iva.h"
#include "vat/servicios_epigrafes.h"
#include "vat/validaciones_comun.h"

#include "common/fcc.h"
#include "database/interfaz_almac_dao36.h"
#include "database/sql_literal.h"
#include "objects/gestor_objetos.h"
#include "platform/text.h"
#include "platform/value.h"

#include <vector>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Currency;

namespace ValidacionesIVA {

namespace {

using FuncionesIVA::curValor;
using FuncionesIVA::strValor;

// Raw units are ten-thousandths, so 150000 stands for 15. The comparison with it is strict: 15
// passes and 15.0001 is reported.
constexpr Currency kModuloMaximo = Currency::fromRaw(150000);

// Builds the property name of one grid row. The prefix brings its own final underscore:
// "MODULO_1_" with row 3 gives "MODULO_1_3".
std::string filaSimplificado(const char* p_strPrefijo, std::int32_t p_intFila)
{
    return p_strPrefijo + std::to_string(p_intFila);
}

// The rows of a statement on the read database; nullptr when it failed.
CollectionPtr consultar(const std::string& p_strSQL)
{
    // A missing connection throws instead of answering nullptr, so calls belong inside a trapped
    // step, as both callers here have them.
    auto& idl = estadoIVA().IDL;
    if (!idl)
        throw kovel::RuntimeError(91, "Object variable or With block variable not set");
    auto filas = Collection::create();
    // nullptr means the statement failed, while an empty collection means it ran and found
    // nothing. Callers must test the pointer before counting rows.
    if (!idl->booRecuperarDatosSQL(p_strSQL, filas, false))
        return nullptr;
    return filas;
}

// Emptiness is decided by the object manager on the instance held in the data collection, not by
// comparing the value with 0 or "".
bool vacioGestor(const std::string& p_strObjeto, const CollectionPtr& p_colDatos, const std::string& p_strPropiedad)
{
    return gestorObjetosIVA().booVacio(p_strObjeto, p_strPropiedad, calculos_detalle::instancia(p_colDatos, p_strObjeto));
}

// The properties of a row besides its heading, in the order they are tested.
std::vector<std::string> propiedadesFila(const std::string& p_strObjeto, std::int32_t p_intFila)
{
    const EstadoIVA& e = estadoIVA();
    std::vector<std::string> p;
    const bool es310 = p_strObjeto == e.str310;
    const bool es391 = p_strObjeto == e.str391;
    // For any other object the list stays empty, so booExisteValorEnLinea finds no value in its
    // rows.
    if (!es310 && !es391)
        return p;
    // The number of modules depends on the model. Row 2 of 310 gives MODULO_1_2 to MODULO_6_2,
    // then IND_CORR_2, PORCEN_EPI_2 and INGR_EPI_2; in 391 the modules run to MODULO_7_2 and
    // CUOTA_SOPORT_RS_2 closes the list.
    const int modulos = es310 ? 6 : 7;
    for (int k = 1; k <= modulos; ++k)
        p.push_back("MODULO_" + std::to_string(k) + "_" + std::to_string(p_intFila));
    p.push_back(filaSimplificado("IND_CORR_", p_intFila));
    if (es310) {
        p.push_back(filaSimplificado("PORCEN_EPI_", p_intFila));
        p.push_back(filaSimplificado("INGR_EPI_", p_intFila));
    } else {
        p.push_back(filaSimplificado("CUOTA_SOPORT_RS_", p_intFila));
    }
    return p;
}

} // namespace

bool booValidarModuloSimplificada(const CollectionPtr& p_colDatos,
                                  const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                                  const std::string& p_strObjeto, std::int32_t p_intFila)
{
    Reglas r("Validar Módulo Simplificada", p_objListaErrores, false);
    const std::string campo = filaSimplificado("MODULO_1_", p_intFila);
    Currency modulo;
    std::string epigrafe;
    // Both reads share one step, with the module first: if reading the heading fails, the module
    // is already there and the heading stays empty.
    r.paso([&] {
        modulo = curValor(p_strObjeto, p_colDatos, campo);
        epigrafe = strValor(p_strObjeto, p_colDatos, filaSimplificado("EPIGRAFE_", p_intFila));
    });
    // The upper bound holds unless something below lifts it, so a failed lookup leaves the
    // stricter rule in force.
    bool limite = true;
    if (p_strObjeto == estadoIVA().str391) {
        // The heading goes into the statement as a quoted literal; a heading
        // that cannot be written so is a failed query, and the bound applies.
        r.paso([&] {
            const auto literal = kovel::sqltext::textLiteral(epigrafe);
            if (!literal)
                return;
            auto filas = consultar("SELECT COD1 FROM EPIG_391 WHERE EPIGRAFE = " + *literal);
            // Only the first row returned is looked at, and its code is compared as a number, not
            // as text.
            if (filas && filas->count() > 0 &&
                kovel::leadingNumber(filas->collection(1)->item(1).toText()) == 75)
                limite = false;
        });
    }
    // Row 1 of a single-activity return may leave its module at 0 without error 35. An amount
    // entered there still meets the upper bound: 16 gives 51 unless the 391 exemption applies.
    if (p_intFila == 1 && booUnicaAct(p_colDatos, p_strObjeto)) {
        if (modulo == Currency())
            limite = false;
    } else if (r.si([&] { return modulo <= Currency(); })) {
        r.informar<35>(p_strObjeto, campo);
    }
    // A module cannot be both at most 0 and above 15, so one call reports 35 or 51, not both.
    if (limite && r.si([&] { return modulo > kModuloMaximo; }))
        r.informar<51>(p_strObjeto, campo);
    return r.ok();
}

bool booValidarIndicesSimplificada(const CollectionPtr& p_colDatos,
                                   const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                                   const std::string& p_strObjeto)
{
    Reglas r("Validar Indices Simplificada", p_objListaErrores, false);
    // Raw ten-thousandths again: 0, 1, 1.25, 1.35 and 1.5. The match is exact, so 1.2501 (raw
    // 12501) is refused. The 0 lets unused rows through; booValidarSimplificada is the check that
    // asks for an index in a filled row.
    static constexpr Currency kPermitidos[] = {Currency(), Currency::fromRaw(10000), Currency::fromRaw(12500),
                                               Currency::fromRaw(13500), Currency::fromRaw(15000)};
    for (std::int32_t n = 1; n <= 5; ++n) {
        const std::string campo = filaSimplificado("IND_CORR_", n);
        Currency indice;
        r.paso([&] { indice = curValor(p_strObjeto, p_colDatos, campo); });
        // The rule fires when the loop ends without a match; finding a permitted value answers
        // False, meaning no error.
        if (r.si([&] {
                for (const Currency& c : kPermitidos)
                    if (indice == c)
                        return false;
                return true;
            })) {
            r.informar<36>(p_strObjeto, campo);
            return false;
        }
    }
    return r.ok();
}

bool booEpigrafeRepetidoValido(const std::string& p_strEpigrafe, const std::string& p_strObjeto)
{
    // Stays False when the query fails or the step is trapped, so a repetition is allowed only on
    // a mark actually read.
    bool valido = false;
    kovel::ErrorTrap trap;
    trap.step("Epigrafe repetido válido", [&] {
        // The column name is one of two constants chosen here. The heading does not enter the
        // statement; it is looked for among the rows returned.
        const char* marca = p_strObjeto == estadoIVA().str391 ? "MARCA_REP_AN" : "MARCA_REP_TRIM";
        auto filas = consultar(std::string("SELECT CODIGO FROM LISTA_EPIGRAFES WHERE ") + marca + " = 'X'");
        if (!filas)
            return;
        // The comparison is exact, without trimming or change of case, so the caller must pass the
        // heading as the table writes it.
        for (int i = 1; i <= filas->count(); ++i)
            if (filas->collection(i)->item(1).toText() == p_strEpigrafe) {
                valido = true;
                return;
            }
    });
    return valido;
}

bool booExisteValorEnLinea(const std::string& p_strObjeto, const std::string& p_strFila, const CollectionPtr& p_colDatos)
{
    bool hay = false;
    kovel::ErrorTrap trap;
    trap.step("Existe valor en la linea", [&] {
        // The row arrives as text and is turned back into a number to build the property names:
        // "3" gives row 3.
        const std::int32_t n = static_cast<std::int32_t>(kovel::leadingNumber(p_strFila));
        // The heading is not in the list, so a row holding just a heading answers False. If a
        // later property fails to read, a value found before it still counts.
        for (const auto& p : propiedadesFila(p_strObjeto, n))
            if (!vacioGestor(p_strObjeto, p_colDatos, p))
                hay = true;
    });
    return hay;
}

// Walks the five rows and leaves at the first error, so one call reports at most one incomplete
// row. Gaps between rows are not its concern: an empty row is skipped here and
// booValidarEpigrafesRepetidos reports the filled row that follows it.
bool booValidarSimplificada(const std::string& p_strObjeto, const CollectionPtr& p_colDatos,
                            const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    const EstadoIVA& e = estadoIVA();
    Reglas r("Validar Simplificada", p_objListaErrores, false);
    const bool es310 = p_strObjeto == e.str310;
    const bool es391 = p_strObjeto == e.str391;
    for (std::int32_t n = 1; n <= 5; ++n) {
        std::string epigrafe;
        r.paso([&] { epigrafe = strValor(p_strObjeto, p_colDatos, filaSimplificado("EPIGRAFE_", n)); });
        if (epigrafe.empty()) {
            if (!booExisteValorEnLinea(p_strObjeto, std::to_string(n), p_colDatos))
                continue;
            // The heading is read from EPIGRAFE_ but the error is placed on EPI_COD_ of the same
            // row.
            const std::string campo = filaSimplificado("EPI_COD_", n);
            r.informar<38>(p_strObjeto, campo, campo);
            return false;
        }
        auto cero = [&](const std::string& p) { return curValor(p_strObjeto, p_colDatos, p) == Currency(); };
        // In a single-activity return a first row with module 0 is skipped whole, so its index and
        // its income or input tax are not asked for either.
        if (n == 1 && booUnicaAct(p_colDatos, p_strObjeto) && r.si([&] { return cero("MODULO_1_1"); }))
            continue;
        // The order of this list decides which property is reported. In 310, row 2 with module 3,
        // index 0 and income 0 gives a single 37, on IND_CORR_2. PORCEN_EPI_ is not required,
        // although it counts as a value in booExisteValorEnLinea.
        std::vector<std::string> requeridas{filaSimplificado("MODULO_1_", n)};
        if (es310) {
            requeridas.push_back(filaSimplificado("IND_CORR_", n));
            requeridas.push_back(filaSimplificado("INGR_EPI_", n));
        } else if (es391) {
            requeridas.push_back(filaSimplificado("IND_CORR_", n));
            requeridas.push_back(filaSimplificado("CUOTA_SOPORT_RS_", n));
        }
        for (const auto& p : requeridas)
            if (r.si([&] { return cero(p); })) {
                r.informar<37>(p_strObjeto, p, p);
                return false;
            }
        // Another object has no complete row.
        if (!es310 && !es391)
            return false;
    }
    return r.ok();
}

bool booValidarEpigrafesRepetidos(const CollectionPtr& p_colDatos,
                                  const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                                  const std::string& p_strObjeto)
{
    Reglas r("Validar Epígrafes repetidos", p_objListaErrores, false);
    // The two vectors grow together, so position i holds the heading and the index of the same
    // row.
    std::vector<std::string> epigrafes;
    std::vector<Currency> indices;
    bool hueco = false;
    for (std::int32_t n = 1; n <= 5; ++n) {
        std::string epigrafe;
        Currency indice;
        r.paso([&] {
            epigrafe = strValor(p_strObjeto, p_colDatos, filaSimplificado("EPIGRAFE_", n));
            indice = curValor(p_strObjeto, p_colDatos, filaSimplificado("IND_CORR_", n));
        });
        if (epigrafe.empty()) {
            hueco = true;
            continue;
        }
        // Once an empty row has been seen, the next filled one ends the check. With rows 1 and 3
        // filled, the error falls on EPI_COD_3, the row after the gap.
        if (hueco) {
            r.informar<50>(p_strObjeto, filaSimplificado("EPI_COD_", n));
            return false;
        }
        epigrafes.push_back(epigrafe);
        indices.push_back(indice);
        // The bound i + 1 leaves out the heading just added, which would otherwise match itself.
        // Each row is compared with all the earlier ones, so a heading allowed in three rows needs
        // three different indices: 1, 1.25 and 1 fails at the third.
        for (std::size_t i = 0; i + 1 < epigrafes.size(); ++i) {
            if (epigrafes[i] != epigrafe)
                continue;
            if (booEpigrafeRepetidoValido(epigrafe, p_strObjeto)) {
                // The earlier index goes through its screen text and back, at
                // two decimals, before it is compared.
                if (r.si([&] { return FCC::curPAN_MEM(FCC::strMEM_PAN(indices[i], false, 4, true), 2) == indice; })) {
                    r.informar<34>(p_strObjeto, filaSimplificado("IND_CORR_", n));
                    return false;
                }
            } else {
                r.informar<33>(p_strObjeto, filaSimplificado("EPI_COD_", n));
                return false;
            }
        }
    }
    return r.ok();
}

bool booValidarActividadesRepetidas(const CollectionPtr& p_colDatos,
                                    const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                                    const std::string& p_strObjeto)
{
    const EstadoIVA& e = estadoIVA();
    Reglas r("booValidarActividadesRepetidas", p_objListaErrores, false);
    std::vector<std::string> actividades;
    bool hueco = false;
    for (std::int32_t n = 1; n <= 3; ++n) {
        std::string actividad;
        r.paso([&] {
            actividad = strValor(p_strObjeto, p_colDatos, filaSimplificado("EPI_ACT_", n));
            std::string extension;
            // The extension has a different property name in each model; for another object the
            // code stands alone.
            if (p_strObjeto == e.str310)
                extension = strValor(p_strObjeto, p_colDatos, filaSimplificado("ACT_EXT_", n));
            else if (p_strObjeto == e.str391)
                extension = strValor(p_strObjeto, p_colDatos, filaSimplificado("EPI_EXT_", n));
            actividad += extension;
        });
        // A row counts as empty only when both code and extension are empty, since the two are
        // already joined here.
        if (actividad.empty()) {
            hueco = true;
            continue;
        }
        const std::string campo = filaSimplificado("EPI_ACT_", n);
        if (hueco) {
            r.informar<50>(p_strObjeto, campo);
            return false;
        }
        actividades.push_back(actividad);
        for (std::size_t i = 0; i + 1 < actividades.size(); ++i) {
            if (actividades[i] != actividad)
                continue;
            // The "1" is added for the lookup only; rows are compared without it. Code "12" with
            // extension "3" is looked up as "1123". No index is compared here, so an allowed
            // repetition passes at once.
            if (!booEpigrafeRepetidoValido("1" + actividad, p_strObjeto)) {
                r.informar<33>(p_strObjeto, campo);
                return false;
            }
        }
    }
    return r.ok();
}

bool booValidarUltimaFilaSimplificada(const CollectionPtr& p_colDatos,
                                      const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    const std::string& o = estadoIVA().str310;
    Reglas r("Validar última fila simplificada", p_objListaErrores, false);
    std::string epigrafe, periodo;
    Currency importe, porcentaje, ingresos;
    r.paso([&] {
        epigrafe = strValor(o, p_colDatos, "EPIGRAFE_6");
        // strPeriodo gives a number in spite of its prefix, and the commission lookup is passed
        // text.
        periodo = std::to_string(FuncionesIVA::strPeriodo(p_colDatos));
        importe = curValor(o, p_colDatos, "IMP_TRIM_COM");
        porcentaje = curValor(o, p_colDatos, "PORCEN_EPI_6");
        ingresos = curValor(o, p_colDatos, "INGR_EPI_6");
    });
    const Currency cero;
    // One filled value is enough to make the row count as used and require the other three; a row
    // with none passes without any lookup.
    const bool llena = !epigrafe.empty() || importe != cero || porcentaje != cero || ingresos != cero;
    if (!llena)
        return r.ok();
    std::string falta;
    // Only the first missing value is reported, in this order. With heading and IMP_TRIM_COM
    // filled and both PORCEN_EPI_6 and INGR_EPI_6 at 0, error 40 falls on PORCEN_EPI_6.
    if (epigrafe.empty())
        falta = "EPIGRAFE_6";
    else if (importe == cero)
        falta = "IMP_TRIM_COM";
    else if (porcentaje == cero)
        falta = "PORCEN_EPI_6";
    else if (ingresos == cero)
        falta = "INGR_EPI_6";
    if (!falta.empty()) {
        r.informar<40>(o, falta);
        return false;
    }
    Currency comision;
    bool modulo1 = false, otroModulo = false;
    // Stays False if the lookup fails, which then reports 68 as for a heading without a mark.
    bool marcada = false;
    r.paso([&] { marcada = CalculosIVA::booRecuperarEpiComisiones(epigrafe, comision, modulo1, otroModulo, periodo); });
    if (!marcada) {
        r.informar<68>(o, "EPIGRAFE_6");
        return false;
    }
    // Mark 1: a commission-only heading; a higher mark: the commission of a
    // heading that stands among the ordinary rows.
    std::string campo;
    // Both rules below turn on this one answer. A mark 1 heading also found in the ordinary rows
    // gives 69; one with a higher mark and not found there gives 70.
    const bool enFilas = booExisteEpiSimp(epigrafe, p_colDatos, campo);
    if (modulo1 && enFilas) {
        r.informar<69>(o, "EPIGRAFE_6");
        return false;
    }
    if (otroModulo && !enFilas) {
        r.informar<70>(o, "EPIGRAFE_6");
        return false;
    }
    return r.ok();
}

} // namespace ValidacionesIVA
