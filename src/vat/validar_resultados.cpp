// The result screens of 303 and 390: a credit carries a result type, when a
// result may be compensated or refunded, the amount limit of the result
// boxes, and the amounts of a supplementary return against the earlier one.
#include "vat/validaciones_regimen_general.h"

#include "vat/validaciones_310.h"
#include "vat/validaciones_391.h"

#include "vat/calculos_comun.h"
#include "vat/estado_iva.h"
#include "vat/funciones_iva.h"
#include "vat/validaciones_comun.h"

#include "objects/gestor_objetos.h"
#include "platform/value.h"

using kovel::CollectionPtr;
using kovel::Currency;

namespace ValidacionesIVA {

namespace {

// The greatest result a box may hold, either sign: 999,999,999.99.
constexpr Currency kLimiteResultadoResultados = Currency::fromRaw(9'999'999'999'900LL);

// The limit itself is allowed, and the absolute value makes one test serve both signs:
// 999,999,999.99 and -999,999,999.99 pass, 1,000,000,000.00 and -1,000,000,000.00 are over.
bool sobreLimiteResultados(Currency p_importe)
{
    return calculos_detalle::absoluto(p_importe) > kLimiteResultadoResultados;
}

// No bank entity: the leading number of the code is 0 (empty, zeros, or a
// code that begins with something else).
bool sinEntidad(const CollectionPtr& p_colDatos)
{
    // A code such as "0049" reads as 49 and counts as an entity; "0000" reads as 0 and does not.
    // The code lives in the strDecl object, so the callers report 67 on that object and not on
    // their own return.
    return kovel::leadingNumber(FuncionesIVA::strValor(estadoIVA().strDecl, p_colDatos, "CODENT")) == 0;
}

// Turns the answer of a shared check into the state of r. The check is handed the error list by
// its caller, so no error number is given here; fallar only makes r.ok() answer false at the end.
template <class Comprobacion>
void reglaResultados(Reglas& r, Comprobacion comprobacion)
{
    bool correcto = true;
    // The step has to stay on the left, because correcto gets its value inside it. If the call
    // fails, correcto still holds its initial true, and the answer of paso is what fails the rule.
    if (!r.paso([&] { correcto = comprobacion(); }) || !correcto)
        r.fallar();
}

} // namespace

// Reads the boxes first, then runs the rules one after another with no early return, so a single
// pass can list several errors. p_boo2Semestre2010 chooses between two forms of the supplementary
// check. Entries reported with a final false are notices and leave the result alone.
bool Validar_F303_RESUL(const CollectionPtr& p_colDatos, const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                        bool p_boo2Semestre2010)
{
    const EstadoIVA& e = estadoIVA();
    const std::string& o = e.str303;
    Reglas r("Validar_F303_RESUL", p_objListaErrores);
    Currency ingresar, devolver, compensar, total, resultado, resIngresar, devAnterior, ingAnterior;
    std::string complementaria, registro;
    // The amounts are declared outside the step because the rules below share them. A read that
    // fails skips the assignments after it, and those amounts stay at zero.
    r.paso([&] {
        auto v = [&](const char* p) { return FuncionesIVA::curValor(o, p_colDatos, p); };
        ingresar = v("INGRESAR");
        devolver = v("DEVOLVER");
        compensar = v("COMPENSAR");
        total = v("TOTAL");
        resultado = v("RESULTADO");
        resIngresar = v("AC_RES_ING");
        devAnterior = v("AC_DEV_ANT");
        ingAnterior = v("AC_ING_ANT");
        complementaria = FuncionesIVA::strValor(o, p_colDatos, "AUT_COMP");
    });
    // Kept in a step of its own, so a failed box read above does not also skip this one. If no
    // value is obtained, registro stays empty and the taxpayer counts as not registered.
    r.paso([&] { registro = calculos_detalle::texto(p_colDatos, e.strComun, "RDM"); });
    const Currency cero;
    const bool registrada = registro == "S";

    reglaResultados(r, [&] { return booLimiteImportes(o, p_colDatos, p_objListaErrores); });
    reglaResultados(r, [&] { return booNegativoImportes(o, p_colDatos, p_objListaErrores); });

    // The amounts of a supplementary return against those of the earlier
    // one, in the form of the flag's half of 2010.
    const bool aPagarODevuelto = ingresar != cero || (devolver != cero && devAnterior != cero);
    // The two forms exclude each other. With the flag set, INGRESAR is compared with AC_ING_ANT
    // and TOTAL must be positive; without it, AC_RES_ING takes the place of TOTAL and the
    // comparison is not made.
    if (complementaria == "S" && p_boo2Semestre2010) {
        // With an earlier 500, an INGRESAR of 300 draws 179, while an equal 500 passes.
        if (r.si([&] { return ingresar < ingAnterior; }))
            r.informar<179>(o, "AC_ING_ANT");
        // With INGRESAR 0, TOTAL 0 and DEVOLVER 200, an AC_DEV_ANT of 150 draws error 180; an
        // AC_DEV_ANT of 0 leads only to notice 111 below. If INGRESAR is not zero either, that
        // second case draws both.
        if (r.si([&] { return total <= cero && aPagarODevuelto; }))
            r.informar<180>(o, "TOTAL");
        if (r.si([&] { return total <= cero && devolver != cero && devAnterior == cero; }))
            r.informar<111>(o, "$AVISO", "", false);
    } else if (complementaria == "S") {
        if (r.si([&] { return resIngresar <= cero && aPagarODevuelto; }))
            r.informar<118>(o, "AC_RES_ING");
        if (r.si([&] { return resIngresar <= cero && devolver != cero && devAnterior == cero; }))
            r.informar<111>(o, "$AVISO", "", false);
    }

    // A credit carries its result type; compensating it draws a notice for
    // a taxpayer of the monthly refund register.
    if (r.si([&] { return resultado < cero; })) {
        // The type matters only for a negative result, so it is read here and not with the other
        // boxes; a type given with a zero or positive result is not looked at.
        std::string tipo;
        r.paso([&] { tipo = FuncionesIVA::strValor(o, p_colDatos, "TIPO_RES"); });
        if (r.si([&] { return tipo.empty(); }))
            r.informar<24>(o, "RESULTADO");
        else if (r.si([&] { return tipo == "C" && registrada; }))
            r.informar<158>(o, "RESULTADO", "", false);
    }

    // Each box has its own rule, so two boxes over the limit give two entries of 83, each on its
    // own field.
    if (r.si([&] { return sobreLimiteResultados(total); }))
        r.informar<83>(o, "TOTAL");
    if (r.si([&] { return sobreLimiteResultados(devolver); }))
        r.informar<83>(o, "DEVOLVER");
    if (r.si([&] { return sobreLimiteResultados(compensar); }))
        r.informar<83>(o, "COMPENSAR");
    // A refund only inside the monthly refund register. Reported on the
    // return's own refund box: the taxpayer object has no such field, and an
    // entry the error list refused would let the refund through.
    if (r.si([&] { return devolver != cero && !registrada; }))
        r.informar<66>(o, "DEVOLVER");
    // An entity is asked for only when there is a refund and TOTAL is 0: DEVOLVER 300, TOTAL 0 and
    // CODENT "0000" draw 67, but with TOTAL 50 nothing is reported. The amounts come first, so
    // CODENT is read only when it decides.
    if (r.si([&] { return devolver != cero && total == cero && sinEntidad(p_colDatos); }))
        r.informar<67>(e.strDecl, "CODENT");
    return r.ok();
}

// Follows the same course as Validar_F303_RESUL, but group membership takes the place of the
// register in the notice on compensation, a refund does not depend on the register, and the
// supplementary check has a single form.
bool Validar_F390_RESUL(const CollectionPtr& p_colDatos, const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    const EstadoIVA& e = estadoIVA();
    const std::string& o = e.str390;
    Reglas r("Validar_F390_RESUL", p_objListaErrores);
    Currency resultado, devolver, compensar, ingresar, resIngresar, deuda, devAnterior;
    std::string grupo;
    r.paso([&] {
        grupo = FuncionesIVA::strValor(e.strComun, p_colDatos, "ST_GRUPO");
        auto v = [&](const char* p) { return FuncionesIVA::curValor(o, p_colDatos, p); };
        resultado = v("RES");
        devolver = v("A_DEV");
        compensar = v("A_COMP");
        ingresar = v("A_ING");
        resIngresar = v("AC_RES_ING");
        deuda = v("TOT_DT");
        devAnterior = v("AC_DEV_ANT");
    });
    const Currency cero;
    const bool enGrupo = grupo == "S";

    reglaResultados(r, [&] { return booLimiteImportes(o, p_colDatos, p_objListaErrores); });
    reglaResultados(r, [&] { return booNegativoImportes(o, p_colDatos, p_objListaErrores); });
    // A group member settles through the group: its summary has no result.
    if (r.si([&] {
            return enGrupo && (resultado != cero || devolver != cero || compensar != cero || ingresar != cero);
        }))
        r.informar<161>(o, "RES");
    if (r.si([&] { return resultado < cero; })) {
        std::string tipo;
        r.paso([&] { tipo = FuncionesIVA::strValor(o, p_colDatos, "TIPO_RES"); });
        // A group member with a credit has already failed with 161. An empty type adds 24 to that,
        // while type C adds no notice for a member.
        if (r.si([&] { return tipo.empty(); }))
            r.informar<24>(o, "RES");
        else if (r.si([&] { return tipo == "C" && !enGrupo; }))
            r.informar<158>(o, "RES", "", false);
    }
    if (r.si([&] { return sobreLimiteResultados(devolver); }))
        r.informar<83>(o, "A_DEV");
    if (r.si([&] { return sobreLimiteResultados(deuda); }))
        r.informar<83>(o, "TOT_DT");
    if (r.si([&] { return sobreLimiteResultados(compensar); }))
        r.informar<83>(o, "A_COMP");
    if (r.si([&] { return devolver != cero && deuda == cero && sinEntidad(p_colDatos); }))
        r.informar<67>(e.strDecl, "CODENT");

    std::string complementaria;
    r.paso([&] { complementaria = FuncionesIVA::strValor(o, p_colDatos, "AUT_COMP"); });
    // The rules below concern supplementary returns only. Leaving with r.ok() and not with true
    // keeps the failures found so far.
    if (complementaria != "S")
        return r.ok();
    // With AC_RES_ING 0, A_ING 0 and A_DEV 100, an AC_DEV_ANT of 40 draws 110 and fails the
    // screen; an AC_DEV_ANT of 0 gives only the notice of the next rule.
    if (r.si([&] { return resIngresar <= cero && (ingresar != cero || (devolver != cero && devAnterior != cero)); }))
        r.informar<110>(o, "AC_ING_ANT");
    if (r.si([&] { return resIngresar <= cero && devolver != cero && devAnterior == cero; }))
        r.informar<111>(o, "$AVISO", "", false);
    return r.ok();
}

bool Validar_F310_RESUL(const CollectionPtr& p_colDatos, const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                        bool p_boo2Semestre2010)
{
    const std::string& o = estadoIVA().str310;
    Reglas r("Validar_F310_RESUL", p_objListaErrores);
    const Currency cero;
    // Boxes are read on demand inside each rule, not up front, so a failed read touches only the
    // rule that needed it. The supplementary mark is tested first in the rules that use it, and an
    // ordinary return reads no amounts for them.
    auto v = [&](const char* p) { return FuncionesIVA::curValor(o, p_colDatos, p); };
    auto complementaria = [&] { return FuncionesIVA::strValor(o, p_colDatos, "AUT_COMP") == "S"; };

    reglaResultados(r, [&] { return booLimiteImportes(o, p_colDatos, p_objListaErrores); });
    reglaResultados(r, [&] { return booNegativoImportes(o, p_colDatos, p_objListaErrores); });
    if (!p_boo2Semestre2010) {
        if (r.si([&] { return complementaria() && v("AC_RES_ING") <= cero && v("RES_INGRESAR") != cero; }))
            r.informar<119>(o, "AC_ING_ANT");
    } else {
        // This rule and the next are independent: RES_INGRESAR 800 against AC_ING_ANT 1,000 draws
        // 178, and a TOTAL_DEUDA of 0 on the same return adds 181.
        if (r.si([&] { return complementaria() && v("RES_INGRESAR") < v("AC_ING_ANT"); }))
            r.informar<178>(o, "AC_ING_ANT");
        if (r.si([&] { return complementaria() && v("TOTAL_DEUDA") <= cero && v("RES_INGRESAR") != cero; }))
            r.informar<181>(o, "TOTAL_DEUDA");
    }
    if (r.si([&] { return sobreLimiteResultados(v("TOTAL_DEUDA")); }))
        r.informar<83>(o, "TOTAL_DEUDA");
    if (r.si([&] { return sobreLimiteResultados(v("RES_COMPENSAR")); }))
        r.informar<83>(o, "RES_COMPENSAR");
    return r.ok();
}

bool Validar_F391_RESUL(const CollectionPtr& p_colDatos, const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    const EstadoIVA& e = estadoIVA();
    const std::string& o = e.str391;
    Reglas r("Validar_F391_RESUL", p_objListaErrores);
    const Currency cero;
    auto v = [&](const char* p) { return FuncionesIVA::curValor(o, p_colDatos, p); };
    Currency devolver, resIngresar, devAnterior, ingresar, deuda;
    // Only the boxes used by more than one rule, or compared with each other, are read ahead;
    // A_COMPENSAR and RESULTADO are read inside their single rule.
    r.paso([&] {
        devolver = v("A_DEVOLVER");
        resIngresar = v("AC_RES_ING");
        devAnterior = v("AC_DEV_ANT");
        ingresar = v("A_INGRESAR");
        deuda = v("TOTAL_DEUDA_TRIBUTARIA");
    });

    reglaResultados(r, [&] { return booLimiteImportes(o, p_colDatos, p_objListaErrores); });
    reglaResultados(r, [&] { return booNegativoImportes(o, p_colDatos, p_objListaErrores); });
    if (r.si([&] { return sobreLimiteResultados(devolver); }))
        r.informar<83>(o, "A_DEVOLVER");
    if (r.si([&] { return sobreLimiteResultados(deuda); }))
        r.informar<83>(o, "TOTAL_DEUDA_TRIBUTARIA");
    if (r.si([&] { return sobreLimiteResultados(v("A_COMPENSAR")); }))
        r.informar<83>(o, "A_COMPENSAR");
    // A credit with an empty type draws nothing here, and compensating it is
    // a notice whatever the registers.
    if (r.si([&] { return v("RESULTADO") < cero && FuncionesIVA::strValor(o, p_colDatos, "TIPO_RES") == "C"; }))
        r.informar<158>(o, "RESULTADO", "", false);
    // The entity test stands first here, so CODENT is read whatever the amounts are; the condition
    // is otherwise the one used for 303 and 390.
    if (r.si([&] { return sinEntidad(p_colDatos) && devolver != cero && deuda == cero; }))
        r.informar<67>(e.strDecl, "CODENT");

    std::string complementaria;
    r.paso([&] { complementaria = FuncionesIVA::strValor(o, p_colDatos, "AUT_COMP"); });
    if (complementaria != "S")
        return r.ok();
    if (r.si([&] { return resIngresar <= cero && (ingresar != cero || (devolver != cero && devAnterior != cero)); }))
        r.informar<120>(o, "AC_RES_ING");
    if (r.si([&] { return resIngresar <= cero && devolver != cero && devAnterior == cero; }))
        r.informar<111>(o, "$AVISO", "", false);
    return r.ok();
}

bool Validar_F322_RESUL(const CollectionPtr& p_colDatos, const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    const std::string& o = estadoIVA().str322;
    Reglas r("Validar_F322_RESUL", p_objListaErrores);
    reglaResultados(r, [&] { return booLimiteImportes(o, p_colDatos, p_objListaErrores); });
    reglaResultados(r, [&] { return booNegativoImportes(o, p_colDatos, p_objListaErrores); });
    Currency resultado;
    r.paso([&] {
        // The value comes back through resultado, which starts at zero and so lies within the
        // limit if nothing is written. Finding the instance happens inside the step too, so its
        // failure is trapped along with that of the read.
        gestorObjetosIVA().RecuperarValor(o, "RDO_AUTOLIQ", resultado, calculos_detalle::instancia(p_colDatos, o));
    });
    if (r.si([&] { return sobreLimiteResultados(resultado); }))
        r.informar<83>(o, "RDO_AUTOLIQ");
    return r.ok();
}

} // namespace ValidacionesIVA
