// The additional-information screen of 303, 322 and 390: the deductible VAT
// broken down by purchases of goods, expenses and investment goods, each row
// a base, a supported and a deductible quota; the prorrata marks and
// percentage; the inventories of 390.
#include "vat/validaciones_regimen_general.h"

#include "vat/calculos_comun.h"
#include "vat/estado_iva.h"
#include "vat/funciones_iva.h"
#include "vat/validaciones_comun.h"
#include "vat/validaciones_importes.h"
#include "vat/validaciones_listas.h"

#include "objects/objetos_comun.h"
#include "platform/error_trap.h"

#include <vector>

using kovel::CollectionPtr;
using kovel::Currency;

namespace ValidacionesIVA {

namespace {

// The argument is in ten-thousandths, the raw unit of Currency, so 40000 stands for 4.0000 and
// 1000 for 0.1000.
constexpr Currency pcInfoAdicional(std::int64_t diezmilesimas)
{
    return Currency::fromRaw(diezmilesimas);
}

// One row of the breakdown: group code and rate suffix, with the window of
// its supported quota.
struct Fila {
    // Goes into the property name together with sufijo. "BI" occurs both as a group and as a
    // column, so a name such as IA_BI_BI4 is regular.
    std::string grupo;
    // May be empty: the row then reads the property without a rate, such as IA_GS_CS.
    std::string sufijo;
    // When positive, booValidarTipoImpositivo widens the window to admit the quota this rate gives
    // after rounding to the cent; otherwise the window is applied as it stands.
    Currency tipo;
    // Both ends are admitted: a rate equal to inferior or to superior passes.
    Currency inferior;
    Currency superior;

    // Group "BC", column "CS" and suffix "4" give "IA_BC_CS4". The pieces must spell the stored
    // property exactly, since every check on a row finds its values through this name.
    std::string propiedad(const char* columna) const { return "IA_" + grupo + "_" + columna + sufijo; }
};

// The rows and options that tell the two versions of the screen apart; ValidarInfoAdicional takes
// everything that depends on the rates from here.
struct JuegoInfoAdicional {
    const char* titulo;
    std::vector<Fila> fijas;     // the nine rows of one rate
    std::vector<Fila> mixtas;    // row 45 and the three rows without suffix
    // Necessary but not sufficient for the inventory check, which also requires the model to be
    // 390.
    bool booExistencias;
};

// -1.0000, a marker and not a rate: being below zero, it keeps booValidarTipoImpositivo from
// computing an expected quota and stretching the window.
constexpr Currency kSinTipoInfoAdicional = pcInfoAdicional(-10000);

// Builds the rows from the pair of rates in force, 8 and 18 or 7 and 16. The rates serve twice, as
// name suffix and as number, so medio and tMedio, or general and tGeneral, have to change
// together.
JuegoInfoAdicional juego(bool p_booDespues2010)
{
    const char* medio = p_booDespues2010 ? "8" : "7";
    const char* general = p_booDespues2010 ? "18" : "16";
    const Currency tMedio = p_booDespues2010 ? pcInfoAdicional(80000) : pcInfoAdicional(70000);
    const Currency tGeneral = p_booDespues2010 ? pcInfoAdicional(180000) : pcInfoAdicional(160000);
    JuegoInfoAdicional j;
    j.titulo = p_booDespues2010 ? "booValidar_F_INF_ADIC" : "booValidar_F_INFA";
    for (const char* g : {"BC", "GS", "BI"}) {
        j.fijas.push_back({g, "4", pcInfoAdicional(40000), pcInfoAdicional(39000), pcInfoAdicional(41000)});
        // The window is the rate plus and minus 0.1: for 7 it runs from 6.9000 to 7.1000. value()
        // would throw if the sum or difference had no result, which rates this small don't cause.
        j.fijas.push_back({g, medio, tMedio, tMedio.minus(pcInfoAdicional(1000)).value(), tMedio.plus(pcInfoAdicional(1000)).value()});
        j.fijas.push_back({g, general, tGeneral, tGeneral.minus(pcInfoAdicional(1000)).value(), tGeneral.plus(pcInfoAdicional(1000)).value()});
    }
    // Row 45 is held to 7.4 - 9.1 or 8.4 - 10.1 depending on the set; the three rows without
    // suffix have 3.9 - 20.1 in both.
    j.mixtas = {{"BC", "45", kSinTipoInfoAdicional, p_booDespues2010 ? pcInfoAdicional(84000) : pcInfoAdicional(74000),
                 p_booDespues2010 ? pcInfoAdicional(101000) : pcInfoAdicional(91000)},
                {"BC", "", kSinTipoInfoAdicional, pcInfoAdicional(39000), pcInfoAdicional(201000)},
                {"GS", "", kSinTipoInfoAdicional, pcInfoAdicional(39000), pcInfoAdicional(201000)},
                {"BI", "", kSinTipoInfoAdicional, pcInfoAdicional(39000), pcInfoAdicional(201000)}};
    j.booExistencias = !p_booDespues2010;
    return j;
}

// The thirteen rows in the order of the deductible-quota check: each group's
// fixed rows, then its rows without a fixed rate.
std::vector<Fila> enOrden(const JuegoInfoAdicional& j)
{
    // The messages of the deductible-quota check come out in this order. For BC it is 4, the
    // middle rate, the general rate, 45 and the row without suffix; GS and BI have no row 45. The
    // rows are copies, so the result doesn't depend on j afterwards.
    std::vector<Fila> filas;
    for (const char* g : {"BC", "GS", "BI"}) {
        for (const Fila& f : j.fijas)
            if (f.grupo == g)
                filas.push_back(f);
        for (const Fila& f : j.mixtas)
            if (f.grupo == g)
                filas.push_back(f);
    }
    return filas;
}

// Runs a check whose failure must fail the screen. The check reports through its own Reglas, so
// its result has to be carried over to r here. If it throws, correcto is still true, which is why
// the result of paso is tested too: unlike a plain paso, an interrupted check counts as failed.
template <class Comprobacion>
void reglaInfoAdicional(Reglas& r, Comprobacion comprobacion)
{
    bool correcto = true;
    if (!r.paso([&] { correcto = comprobacion(); }) || !correcto)
        r.fallar();
}

// Applies the checks one after another without stopping at the first failure, so one run can
// report several faults. The parameter o names the model's own object, from which the rows and
// marks are read; p_colProrrata is consulted only for 390.
bool ValidarInfoAdicional(const CollectionPtr& p_colDatos, const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                          const std::string& o, const CollectionPtr& p_colProrrata, const JuegoInfoAdicional& j)
{
    const EstadoIVA& e = estadoIVA();
    const auto& lista = p_objListaErrores;
    // A trapped failure alone does not fail the screen.
    Reglas r(j.titulo, lista, false);
    // Where a message depends on the model, 303 and 322 are tested and everything else takes the
    // last branch, the one meant for 390.
    const bool es303 = o == e.str303;
    const bool es322 = o == e.str322;
    const bool es390 = o == e.str390;
    // The deductible-VAT screen's boxes: of DEC_390 for 390, else of
    // DECLARACION.
    const std::string& deducible = es390 ? e.str390 : e.strComun;
    // Reading may throw, so valor and texto are called only inside paso, si or reglaInfoAdicional.
    auto valor = [&](const std::string& objeto, const std::string& p) {
        return FuncionesIVA::curValor(objeto, p_colDatos, p);
    };
    auto texto = [&](const char* p) { return FuncionesIVA::strValor(o, p_colDatos, p); };
    const Currency cero;

    reglaInfoAdicional(r, [&] { return booLimiteImportes(o, p_colDatos, lista); });
    reglaInfoAdicional(r, [&] { return booNegativoImportes(o, p_colDatos, lista); });
    for (const Fila& f : j.fijas)
        reglaInfoAdicional(r, [&] {
            // With both flags false a rate outside the window gives message 14 without the
            // window's text.
            return booValidarTipoImpositivo(o, f.propiedad("BI"), f.propiedad("CS"), f.inferior, f.superior, f.tipo,
                                            p_colDatos, lista, false, false);
        });
    // Rows without a fixed rate only warn.
    for (const Fila& f : j.mixtas)
        r.paso([&] {
            // The result is dropped on purpose, which is what keeps these rows from failing the
            // screen. The flags select message 77 with the window in its text, as the user has no
            // single rate to compare with.
            booValidarTipoImpositivo(o, f.propiedad("BI"), f.propiedad("CS"), f.inferior, f.superior, f.tipo,
                                     p_colDatos, lista, true, true);
        });

    // Deductible VAT without its breakdown.
    if (r.si([&] {
            // Only a deductible total that isn't zero beside a breakdown total of zero goes
            // further. The total alone isn't enough: one of the quotas listed below must hold an
            // amount too.
            if (valor(deducible, "ID_TOT") == cero || valor(o, "IA_TOT_CD") != cero)
                return false;
            const std::vector<std::string> cuotas{"ID_OI", "ID_IM", "ID_AI", "ID_RE"};
            const auto comun = calculos_detalle::instancia(p_colDatos, e.strComun);
            // Where the quotas lie depends on the model: 303 has them all in the common object,
            // 322 adds two of its own, and 390 has the whole list in its own object.
            if (es303)
                return booHayAlgunImporte(e.strComun, comun, cuotas);
            const auto modelo = calculos_detalle::instancia(p_colDatos, o);
            if (es322)
                return booHayAlgunImporte(o, modelo, {"ID_OGRP", "ID_REG_PROR"}) ||
                       booHayAlgunImporte(e.strComun, comun, cuotas);
            return booHayAlgunImporte(o, modelo, {"ID_OI", "ID_IM", "ID_AI", "ID_RE", "ID_OGRP"});
        }))
        r.informar<58>(o, "$GENERAL");

    // A deductible quota may not exceed the supported quota of its row. This covers the mixed rows
    // too, and here they fail the screen like the others.
    for (const Fila& f : enOrden(j)) {
        // Reset for each row because booValidarMayor leaves it untouched when the deductible quota
        // is zero. It has a meaning only when that function returns true.
        std::int32_t codigo = 0;
        const std::string deducida = f.propiedad("CD");
        if (r.si([&] { return booValidarMayor(deducida, f.propiedad("CS"), p_colDatos, codigo, o); })) {
            if (codigo == 164)
                r.informar<164>(o, deducida);
            else
                r.informar<160>(o, deducida);
        }
    }
    for (const Fila& f : j.fijas)
        reglaInfoAdicional(r, [&] {
            // The last argument picks the messages: false gives 12, 13 and 15, while the mixed
            // rows further down pass true and get 175, 176 and 174.
            return booValidarBaseCuota(o, f.propiedad("BI"), f.propiedad("CS"), p_colDatos, lista, false);
        });

    // Inventories of the annual summary.
    if (j.booExistencias && es390 && r.si([&] {
            // Reported only when both inventories are zero; either amount, or the mark "S", is
            // enough to pass.
            return valor(e.str390, "ID_TOT") != cero && FuncionesIVA::strValor(e.str390, p_colDatos, "MARCA_EXIST") != "S" &&
                   valor(e.str390, "IA_EXIS_INI") == cero && valor(e.str390, "IA_EXIS_FIN") == cero;
        }))
        r.informar<62>(e.str390, "$GENERAL");

    // The prorrata marks and percentage.
    std::string sinActividad, general, especial;
    // The three reads share one step, so a failure in one leaves it and those after it empty,
    // which counts as not marked below.
    r.paso([&] {
        sinActividad = texto("SIN_ACT");
        general = texto("PR_GNAL");
        especial = texto("PR_ESP");
    });
    // The marks differ in their letter: "S" for the two prorrata kinds, "X" for SIN_ACT. The
    // comparison is exact, without trimming or change of case.
    const bool conGeneral = general == "S";
    const bool conEspecial = especial == "S";
    if (r.si([&] { return sinActividad == "X" && conGeneral; }))
        r.informar<109>(o, "PR_GNAL");
    if (r.si([&] { return sinActividad == "X" && conEspecial; }))
        r.informar<109>(o, "PR_ESP");
    // Admits 0 to 100, both included. Whether zero is acceptable depends on the marks, which the
    // next two tests settle.
    reglaInfoAdicional(r, [&] { return booValidarPorcentaje(o, "POR_PRORR", p_colDatos, lista); });
    if (r.si([&] { return (conGeneral || conEspecial) && valor(o, "POR_PRORR") == cero; })) {
        if (es303)
            r.informar<162>(o, "POR_PRORR");
        else if (es322)
            r.informar<102>(o, "POR_PRORR");
        else
            r.informar<165>(o, "POR_PRORR");
    }
    // The reverse of the previous test: a percentage with neither mark. The two conditions exclude
    // each other, so at most one of these messages appears.
    if (r.si([&] { return !conGeneral && !conEspecial && valor(o, "POR_PRORR") != cero; })) {
        if (es303)
            r.informar<163>(o, "POR_PRORR");
        else if (es322)
            r.informar<105>(o, "POR_PRORR");
        else
            r.informar<166>(o, "POR_PRORR");
    }
    for (const Fila& f : j.mixtas)
        reglaInfoAdicional(r, [&] {
            // Although their rate only warns, a base without quota, a quota without base or
            // opposite signs do fail the screen in these rows.
            return booValidarBaseCuota(o, f.propiedad("BI"), f.propiedad("CS"), p_colDatos, lista, true);
        });

    // The prorrata rows of 390 against its marks: a mark without rows fails,
    // a disagreement only warns.
    if (es390) {
        if (r.si([&] {
                return (conGeneral || conEspecial) && objetos_detalle::exigir(p_colProrrata)->count() == 0;
            })) {
            // Replaces the comparisons below, which would only repeat for each mark that its rows
            // are lacking.
            r.informar<99>(o, "$GENERAL");
        } else {
            // If the first lookup throws, both stay false and each mark that is set is then
            // reported as having no rows.
            bool filasG = false;
            bool filasE = false;
            r.paso([&] {
                filasG = booValidarTipoProrrata(p_colProrrata, true, false);
                filasE = booValidarTipoProrrata(p_colProrrata, false, true);
            });
            // Each kind can disagree in one direction only, 95 or 96 for the general and 97 or 98
            // for the special, so at most two of the four warnings appear.
            if (filasG && !conGeneral)
                r.informar<95>(o, "$AVISO", "", false);
            if (filasE && !conEspecial)
                r.informar<97>(o, "$AVISO", "", false);
            if (conGeneral && !filasG)
                r.informar<96>(o, "$AVISO", "", false);
            if (conEspecial && !filasE)
                r.informar<98>(o, "$AVISO", "", false);
        }
    }

    // The breakdown's total against the deductible-VAT screen.
    if (r.si([&] {
            // The comparison is exact, with no tolerance. Quotas of 100, 20, 0 and 0 require a
            // breakdown total of 120 in 303; with 5 in ID_OGRP, the other models require 125.
            Currency suma = calculos_detalle::suma({valor(deducible, "ID_OI"), valor(deducible, "ID_IM"),
                                                    valor(deducible, "ID_AI"), valor(deducible, "ID_RE")});
            if (!es303)
                suma = calculos_detalle::suma({suma, valor(o, "ID_OGRP")});
            return valor(o, "IA_TOT_CD") != suma;
        })) {
        if (es303)
            r.informar<106>(o, "$AVISO", "", false);
        else if (es322)
            r.informar<104>(o, "$AVISO", "", false);
        else
            r.informar<167>(o, "$AVISO", "", false);
    }
    return r.ok();
}

} // namespace

// The set with rates 7 and 16, the only one that checks the inventories of 390.
bool booValidar_F_INFA(const CollectionPtr& p_colDatos, const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                       const std::string& p_strObjetoModelo, const CollectionPtr& p_colProrrata)
{
    return ValidarInfoAdicional(p_colDatos, p_objListaErrores, p_strObjetoModelo, p_colProrrata, juego(false));
}

// The set with rates 8 and 18, without the inventory check.
bool booValidar_F_INF_ADIC(const CollectionPtr& p_colDatos, const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                           const std::string& p_strObjetoModelo, const CollectionPtr& p_colProrrata)
{
    return ValidarInfoAdicional(p_colDatos, p_objListaErrores, p_strObjetoModelo, p_colProrrata, juego(true));
}

// Returns true when the first amount exceeds the second, that is, when there is a fault, the
// opposite sense to the other checks. It reports nothing itself: p_lngCodigo tells the caller
// which message fits.
bool booValidarMayor(const std::string& p_strPropiedad1, const std::string& p_strPropiedad2,
                     const CollectionPtr& p_colDatos, std::int32_t& p_lngCodigo, const std::string& p_strObjeto)
{
    // A read that fails leaves its amount at zero. A lost first amount therefore gives false,
    // while a lost second one makes any positive first amount count as greater.
    kovel::ErrorTrap trap;
    const char* t = "Mayor";
    Currency a, b;
    trap.step(t, [&] { a = FuncionesIVA::curValor(p_strObjeto, p_colDatos, p_strPropiedad1); });
    trap.step(t, [&] { b = FuncionesIVA::curValor(p_strObjeto, p_colDatos, p_strPropiedad2); });
    const Currency cero;
    if (a > cero) {
        p_lngCodigo = 160;
        return a > b;
    }
    if (a < cero) {
        p_lngCodigo = 164;
        // Negative amounts are compared by size, and only when both are negative: -50 against -30
        // is a fault, -50 against -60 or against 20 is not.
        return b < cero && b > a;
    }
    return false;
}

} // namespace ValidacionesIVA
