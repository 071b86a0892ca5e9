// The period validation of a return: DECLARACION complete, a simplified-
// regime taxpayer of the served territory with a simplified main activity,
// and a period code that fits the model.
#include "vat/validaciones_declarante.h"

#include "vat/actividad_principal.h"
#include "vat/calculos_comun.h"
#include "vat/estado_iva.h"
#include "vat/funciones_iva.h"
#include "vat/validaciones_comun.h"

#include "platform/text.h"

using kovel::CollectionPtr;

namespace ValidacionesIVA {

namespace {

// Whether the whole code reads as a number: blanks around it, an optional
// sign, digits with at most one decimal point.
bool numerico(const std::string& p_strTexto)
{
    std::string t = kovel::text::trim(p_strTexto);
    if (!t.empty() && (t[0] == '+' || t[0] == '-'))
        t.erase(0, 1);
    bool digitos = false;
    bool punto = false;
    for (char c : t) {
        if (c >= '0' && c <= '9')
            digitos = true;
        else if (c == '.' && !punto)
            punto = true;
        else
            return false;
    }
    return digitos;
}

} // namespace

bool Validar_F_PERIODO(const CollectionPtr& p_colDatos, const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                       const std::string& p_strModelo)
{
    const EstadoIVA& e = estadoIVA();
    const std::string& comun = e.strComun;
    const std::string& decl = e.strDecl;
    // A failing rule or a trapped failure ends the guarded steps.
    Reglas r("Validar_F_PERIODO", p_objListaErrores);

    r.paso([&] {
        if (!booValidarObligatorios(comun, calculos_detalle::instancia(p_colDatos, comun), p_objListaErrores))
            r.fallar();
    });
    if (!r.ok())
        return false;

    std::string periodo, res, simp, grupo, provincia, rdm;
    r.paso([&] {
        periodo = FuncionesIVA::strValor(comun, p_colDatos, "PERIODO");
        res = FuncionesIVA::strValor(comun, p_colDatos, "ST_RES");
        simp = FuncionesIVA::strValor(comun, p_colDatos, "ST_SIMP");
        grupo = FuncionesIVA::strValor(comun, p_colDatos, "ST_GRUPO");
        provincia = FuncionesIVA::strValor(decl, p_colDatos, "PROVINCIA");
        rdm = FuncionesIVA::strValor(decl, p_colDatos, "RDM");
    });
    const std::string& modelo = p_strModelo;

    // The served territory and the main activity of the simplified regime;
    // the second is asked whatever the first found.
    if (r.ok()) {
        if (r.si([&] { return simp == "S" && !booProvinciaNorvela(provincia); }))
            r.informar<49>(decl, "PROVINCIA");
        if (r.si([&] {
                bool agricola = false;
                bool noAgricola = false;
                return simp == "S" && !booValidarActPrincipalSimp(p_colDatos, agricola, noAgricola);
            }))
            r.informar<64>(decl, "ACT_EPI");
    }

    // Warnings: reported without failing the screen.
    if (r.ok()) {
        if (r.si([&] { return periodo != "0" && !numerico(periodo) && simp == "S"; }))
            r.informar<8>(comun, "PERIODO", "", false);
        else if (r.si([&] {
                     return periodo != "0" && numerico(periodo) && res == "N" && simp == "N" && modelo == "303";
                 }))
            r.informar<9>(comun, "PERIODO", "", false);
    }
    if (r.ok() && r.si([&] { return periodo == "D" && modelo == "303" && rdm != "S"; }))
        r.informar<172>(comun, "PERIODO", "", false);

    // The period against the model: the annual summaries carry the year
    // period "0", the periodic returns do not.
    if (r.ok()) {
        const bool anual = periodo == "0";
        if (modelo == "390") {
            if (r.si([&] { return !anual; })) {
                if (r.si([&] { return grupo == "S" || grupo == "X" || numerico(periodo); }))
                    r.informar<17>(comun, "PERIODO");
                else
                    r.informar<170>(comun, "PERIODO");
            }
        } else if (modelo == "322" || modelo == "353") {
            if (r.si([&] { return anual; }))
                r.informar<16>(comun, "PERIODO");
        } else if (modelo == "391") {
            if (r.si([&] { return !anual; }))
                r.informar<168>(comun, "PERIODO");
        } else if (modelo == "310") {
            if (r.si([&] { return anual; }))
                r.informar<169>(comun, "PERIODO");
        } else if (modelo == "303") {
            if (r.si([&] { return anual; }))
                r.informar<171>(comun, "PERIODO");
        }
    }
    return r.ok();
}

} // namespace ValidacionesIVA
