// The main-activity checks of the simplified regime.
#include "vat/actividad_principal.h"

#include "vat/estado_iva.h"
#include "vat/funciones_iva.h"
#include "vat/headings/control_epigrafes.h"
#include "vat/validaciones_comun.h"

#include "database/interfaz_almac_dao36.h"
#include "database/sql_literal.h"
#include "objects/objetos_comun.h"
#include "platform/text.h"

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Currency;

namespace ValidacionesIVA {

namespace {

using FuncionesIVA::curValor;
using FuncionesIVA::strValor;

std::string recortado(const std::string& p_strObjeto, const CollectionPtr& p_colDatos, const std::string& p_strCampo)
{
    return kovel::text::trim(strValor(p_strObjeto, p_colDatos, p_strCampo));
}

bool vacio(const std::string& p_strTexto)
{
    return kovel::text::trim(p_strTexto).empty();
}

// Whether EPIG_310 marks the heading (section "1" and the heading) as one
// whose first row is the commission row: the first row found decides,
// whatever its year and period. A failed query or no row is no commission;
// a mark that cannot be read as a number is shown and counts as one. A mark
// left blank is no commission, as 0 is.
bool booEpigrafeComision(Reglas& r, const std::string& p_strEpigrafe)
{
    CollectionPtr filas;
    r.paso([&] {
        // The key joins the section and the heading: heading 72100 is looked up as 172100.
        const auto literal = kovel::sqltext::textLiteral("1" + p_strEpigrafe);
        if (!literal)
            return;
        auto& idl = estadoIVA().IDL;
        if (!idl)
            throw kovel::RuntimeError(91, "Object variable or With block variable not set");
        auto resultado = Collection::create();
        // filas is set only when the query reports success, so a failed one ends as no commission
        // in the test below.
        if (idl->booRecuperarDatosSQL("SELECT MARCA_COMIS FROM EPIG_310 WHERE EPIGRAFE = " + *literal, resultado,
                                      false))
            filas = resultado;
    });
    if (!filas || filas->count() == 0)
        return false;
    return r.si([&] {
        const std::string marca = kovel::text::trim(filas->collection(1)->item(1).toText());
        // The blank test comes first so that clng is never given an empty text.
        return !marca.empty() && objetos_detalle::clng(kovel::Value(marca)) == 1;
    });
}

} // namespace

bool booValidarActPrincipalSimp(const CollectionPtr& p_colDatos, bool& p_booAgricola, bool& p_booNoAgricola)
{
    const EstadoIVA& e = estadoIVA();
    // Starts false, so a step that stops before the assignment gives "not simplified". The two
    // flags are written only through the call below, so callers set them beforehand.
    bool simplificado = false;
    kovel::ErrorTrap trap;
    trap.step("booValidarActPrincipalSimp", [&] {
        const std::string clave =
            strValor(e.strDecl, p_colDatos, "ACT_CL") + recortado(e.strDecl, p_colDatos, "ACT_EPI");
        if (!e.objControlEpigrafes)
            throw kovel::RuntimeError(91, "Object variable or With block variable not set");
        simplificado = e.objControlEpigrafes->booEpigrafePrincipalSimplificado(clave, p_booAgricola, p_booNoAgricola);
    });
    return simplificado;
}

bool booValidarPrimeraActSimp391(const CollectionPtr& p_colDatos,
                                 const std::shared_ptr<clsListaErrores>& p_objListaErrores, bool p_booFilaNoAgricola,
                                 bool p_booFilaAgricola)
{
    const EstadoIVA& e = estadoIVA();
    const std::string& dec = e.str391;
    Reglas r("booValidarPrimeraActSimp391", p_objListaErrores, false);
    // With no main activity declared there is nothing to compare, so the rows are not looked at.
    if (r.si([&] { return strValor(dec, p_colDatos, "NO_ACT_PPAL") == "S"; }))
        return true;

    bool agricola = false;
    bool noAgricola = false;
    // Starts true so that code 64 is reported only when the check really answered false.
    bool principal = true;
    r.paso([&] { principal = booValidarActPrincipalSimp(p_colDatos, agricola, noAgricola); });
    if (!principal) {
        r.informar<64>(dec, "$GENERAL");
        return false;
    }

    std::string epi;
    std::string cl;
    r.paso([&] {
        epi = recortado(e.strDecl, p_colDatos, "ACT_EPI");
        cl = recortado(e.strDecl, p_colDatos, "ACT_CL");
    });
    // These two headings skip the comparison with the rows, but only after the main activity has
    // passed the simplified regime check above.
    if (r.si([&] { return epi == "68320" || epi == "000000"; }))
        return true;

    // An agricultural main activity takes this branch even when noAgricola is also true, and the
    // non-agricultural row is then not checked. The amount is examined only when the heading
    // matches, so one row gives 63 or 73, not both.
    if (agricola) {
        if (p_booFilaAgricola) {
            if (r.si([&] { return strValor(dec, p_colDatos, "EPI_ACT_1") != epi; }))
                r.informar<63>(dec, "$GENERAL");
            else if (r.si([&] { return curValor(dec, p_colDatos, "VOL_INGR_ACT_1") == Currency{}; }))
                r.informar<73>(dec, "$GENERAL");
        }
    } else if (p_booFilaNoAgricola) {
        // The row holds section and heading together: section 1 with heading 72100 must match the
        // first six characters 172100.
        if (r.si([&] { return kovel::text::left(strValor(dec, p_colDatos, "EPIGRAFE_1"), 6) != cl + epi; }))
            r.informar<63>(dec, "$GENERAL");
        else if (r.si([&] { return curValor(dec, p_colDatos, "MODULO_1_1") == Currency{}; }))
            r.informar<72>(dec, "$GENERAL");
    }
    return r.ok();
}

bool booValidarPrimeraActSimp310(const CollectionPtr& p_colDatos,
                                 const std::shared_ptr<clsListaErrores>& p_objListaErrores, bool p_booFilaNoAgricola,
                                 bool p_booFilaAgricola)
{
    const EstadoIVA& e = estadoIVA();
    const std::string& dec = e.str310;
    Reglas r("booValidarPrimeraActSimp310", p_objListaErrores, false);
    if (r.si([&] { return strValor(dec, p_colDatos, "NO_ACT_PPAL") == "S"; }))
        return true;

    bool agricola = false;
    bool noAgricola = false;
    bool principal = true;
    r.paso([&] { principal = booValidarActPrincipalSimp(p_colDatos, agricola, noAgricola); });
    if (!principal) {
        r.informar<64>(dec, "$GENERAL");
        return false;
    }

    std::string epi;
    std::string cl;
    r.paso([&] {
        epi = recortado(e.strDecl, p_colDatos, "ACT_EPI");
        cl = recortado(e.strDecl, p_colDatos, "ACT_CL");
    });
    // Looked up before the exempt headings are let through, so the query runs for them too.
    const bool comision = booEpigrafeComision(r, epi);
    if (r.si([&] { return epi == "68320" || epi == "000000"; }))
        return true;

    if (agricola && p_booFilaAgricola) {
        if (r.si([&] { return strValor(dec, p_colDatos, "EPI_ACT_1") != epi; }))
            r.informar<63>(dec, "$GENERAL");
        else if (r.si([&] {
                     // A zero income is accepted when this is the only activity or when
                     // SIN_INGRESO is "S". booUnicaAct reads many fields, and the order of the
                     // conditions calls it only for a zero amount.
                     return curValor(dec, p_colDatos, "INGR_TRIM_1") == Currency{} && !booUnicaAct(p_colDatos, dec) &&
                            strValor(dec, p_colDatos, "SIN_INGRESO") != "S";
                 }))
            r.informar<73>(dec, "$GENERAL");
    }
    // Passing the main check is not enough here: at least one of the two flags must have been set,
    // otherwise 64 is reported as well.
    if (!agricola && !noAgricola)
        r.informar<64>(dec, "$GENERAL");
    if (!agricola && noAgricola && p_booFilaNoAgricola) {
        if (comision) {
            // A commission heading is expected in row 6 and its amount in IMP_TRIM_COM, instead of
            // row 1 and MODULO_1_1.
            if (r.si([&] { return kovel::text::left(strValor(dec, p_colDatos, "EPIGRAFE_6"), 6) != cl + epi; }))
                r.informar<63>(dec, "$GENERAL");
            else if (r.si([&] {
                         return curValor(dec, p_colDatos, "IMP_TRIM_COM") == Currency{} &&
                                !booUnicaAct(p_colDatos, dec);
                     }))
                r.informar<72>(dec, "$GENERAL");
        } else {
            if (r.si([&] {
                    // Either field may hold the heading. mid skips the section digit of
                    // EPIGRAFE_1, so 172100 yields 72100; the error needs both to differ.
                    return strValor(dec, p_colDatos, "EPI_COD_1") != epi &&
                           kovel::text::mid(strValor(dec, p_colDatos, "EPIGRAFE_1"), 2, 5) != epi;
                }))
                r.informar<63>(dec, "$GENERAL");
            // Not an else of the heading test as in the commission branch: the amount check
            // depends on booFallo instead.
            if (!r.booFallo() && r.si([&] { return curValor(dec, p_colDatos, "MODULO_1_1") == Currency{}; }))
                r.informar<72>(dec, "$GENERAL");
        }
    }
    return r.ok();
}

bool booUnicaAct(const CollectionPtr& p_colDatos, const std::string& p_strObjeto)
{
    const EstadoIVA& e = estadoIVA();
    // Only the name held in str310 selects that layout; any other object gets the shorter row
    // range and the stricter agricultural test below.
    const bool es310 = p_strObjeto == e.str310;
    bool unica = true;
    kovel::ErrorTrap trap;
    const char* titulo = "booUnicaAct";
    trap.step(titulo, [&] {
        const std::string epi = strValor(e.strDecl, p_colDatos, "ACT_EPI");
        // The main activity fills the first row of one group, so the first row of the other group
        // must be blank. When it is in neither, this step decides nothing and the later rows do.
        if (strValor(p_strObjeto, p_colDatos, "EPI_COD_1") == epi) {
            if (!vacio(strValor(p_strObjeto, p_colDatos, "EPI_ACT_1")))
                unica = false;
        } else if (strValor(p_strObjeto, p_colDatos, "EPI_ACT_1") == epi) {
            if (!vacio(strValor(p_strObjeto, p_colDatos, "EPIGRAFE_1")))
                unica = false;
        }
    });
    // The 310 has one row more, the sixth, which holds the commission activity.
    const int ultimaFila = es310 ? 6 : 5;
    for (int n = 2; unica && n <= ultimaFila; ++n)
        trap.step(titulo, [&] {
            // Each field is read in its own step, and the loop stops at the first filled row,
            // which already settles the answer.
            if (!vacio(strValor(p_strObjeto, p_colDatos, "EPIGRAFE_" + std::to_string(n))))
                unica = false;
        });
    for (int n = 2; unica && n <= 3; ++n)
        trap.step(titulo, [&] {
            const std::string fila = std::to_string(n);
            if (vacio(strValor(p_strObjeto, p_colDatos, "EPI_ACT_" + fila)))
                return;
            // In the 310 a further agricultural row counts as another activity only with income: a
            // heading with INGR_TRIM_2 at zero is passed over. Elsewhere the heading alone is
            // enough.
            if (!es310 || curValor(p_strObjeto, p_colDatos, "INGR_TRIM_" + fila) != Currency{})
                unica = false;
        });
    // Trouble noted by the trap also gives false, so the callers do not excuse a zero amount on an
    // incomplete reading.
    return unica && trap.ok();
}

bool booExisteEpiSimp(const std::string& p_strEpigrafe, const CollectionPtr& p_colDatos, std::string& p_strCampo)
{
    const EstadoIVA& e = estadoIVA();
    kovel::ErrorTrap trap;
    for (int n = 1; n <= 5; ++n) {
        // Reset to true for each row, so a step that stops before the comparison counts as a
        // match.
        bool igual = true;
        trap.step("booExisteEpiSimp", [&] {
            igual = recortado(e.str310, p_colDatos, "EPIGRAFE_" + std::to_string(n)) ==
                    kovel::text::trim(p_strEpigrafe);
        });
        if (igual) {
            // The search reads EPIGRAFE_n, but the name handed back is that of the code field: a
            // match in row 3 gives EPI_COD_3. The first match wins, and without one p_strCampo
            // keeps its earlier content.
            p_strCampo = "EPI_COD_" + std::to_string(n);
            return true;
        }
    }
    return false;
}

} // namespace ValidacionesIVA
