// The taxpayer-record validation and its small checks.
#include "vat/validaciones_declarante.h"

#include "vat/actividad_principal.h"
#include "vat/calculos_comun.h"
#include "vat/estado_iva.h"
#include "vat/funciones_iva.h"
#include "vat/validaciones_comun.h"
#include "vat/validaciones_epigrafes.h"
#include "vat/validaciones_listas.h"

#include "validation/bank_account_validator.h"
#include "validation/tax_number_validator.h"

#include "platform/text.h"
#include "platform/value.h"

#include <vector>

using kovel::Collection;
using kovel::CollectionPtr;
namespace text = kovel::text;

namespace ValidacionesIVA {

namespace {

// Marks are read loosely: case and outer spaces do not matter, so " x " counts as marked.
bool marcado(const std::string& p_strValor)
{
    const std::string v = text::ucaseTrim(p_strValor);
    return v == "S" || v == "X";
}

// The characters of a UTF-8 text, one text each.
std::vector<std::string> caracteres(const std::string& p_strTexto)
{
    // Length and position count characters, not bytes, so "Ñ" is one entry of two bytes.
    // booCaracteresValidos relies on this to compare it whole, and booSoloDigitos to count to
    // nine.
    std::vector<std::string> r;
    const long n = text::len(p_strTexto);
    for (long i = 1; i <= n; ++i)
        r.push_back(text::mid(p_strTexto, i, 1));
    return r;
}

bool digito(const std::string& c)
{
    // The size test comes first, so an empty text is not indexed and a multi-byte character is not
    // a digit.
    return c.size() == 1 && c[0] >= '0' && c[0] <= '9';
}

} // namespace

bool booValidarNombre(const std::string& p_strNombre, std::int32_t p_intMinimo,
                      const std::shared_ptr<clsListaErrores>& p_objListaErrores, const std::string& p_strObjeto,
                      const std::string& p_strCampo, std::int32_t p_lngCodigo)
{
    // An empty object name means the taxpayer record, which is how Validar_F_DECLARANTE calls it.
    const std::string objeto = p_strObjeto.empty() ? estadoIVA().strDecl : p_strObjeto;
    bool suficientes = false;
    kovel::ErrorTrap trap;
    trap.step("Validar nombre", [&] {
        std::int32_t palabras = 0;
        // The added space gives the last word a separator to be found by; the loop ends when only
        // that space is left. Trimming on each turn makes repeated spaces count once: "A  B"
        // leaves "B ", then " ", and counts two words.
        std::string resto = text::trim(p_strNombre) + " ";
        while (text::len(resto) > 1) {
            const long espacio = text::instr(resto, " ");
            ++palabras;
            resto = text::trim(text::mid(resto, espacio + 1)) + " ";
        }
        suficientes = palabras >= p_intMinimo;
    });
    if (suficientes)
        return true;
    // Reporting is a step of its own, so a name whose count failed is still reported as too short.
    trap.step("Validar nombre", [&] { AgregarError(p_objListaErrores, p_lngCodigo, objeto, p_strCampo); });
    return false;
}

bool booSoloDigitos(const std::string& p_strTexto)
{
    const auto cs = caracteres(p_strTexto);
    // Exactly nine characters are required, so an empty text fails; the caller tests for an empty
    // telephone first.
    if (cs.size() != 9)
        return false;
    for (const auto& c : cs)
        if (!digito(c))
            return false;
    return true;
}

bool booCaracteresValidos(const std::string& p_strTexto)
{
    // An empty text passes, as there is no character to refuse. Lower case is refused, so the
    // caller converts the group number to upper case before asking.
    for (const auto& c : caracteres(p_strTexto)) {
        const bool letra = c.size() == 1 && c[0] >= 'A' && c[0] <= 'Z';
        if (!digito(c) && !letra && c != "Ñ" && c != "/" && c != "-")
            return false;
    }
    return true;
}

// Adds its own error to the shared list and answers False; the caller then marks its own rules as
// failed. The field varies: NIF_DOM for a dependent entity, NIF for the dominant one.
bool booNifDominanteCorrecto(const std::string& p_strNIF, const std::string& p_strCampo,
                             const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    Reglas r("Nif dominante correcto", p_objListaErrores);
    clsValNIF nif;
    r.paso([&] { nif.strValor(p_strNIF); });
    if (r.si([&] { return !nif.booVal_Correcto(); }))
        r.informar<130>(estadoIVA().strDecl, p_strCampo);
    return r.ok();
}

bool booProvinciaNorvela(const std::string& p_strProvincia)
{
    // Stays False on a trapped failure, and a taxpayer under the simplified regime is then
    // reported with 49.
    bool norvela = false;
    kovel::ErrorTrap trap;
    trap.step("booProvinciaNorvela", [&] {
        const std::string p = text::ucaseTrim(p_strProvincia);
        norvela = p == "NORVELA" || p == "NORVELIA";
    });
    return norvela;
}

// The rules do not stop at the first failure: groups of fields are checked one after another, so
// one call can report several errors. Checks that write to the list themselves are followed by
// fallar, which carries their result into the final answer.
bool Validar_F_DECLARANTE(const CollectionPtr& p_colDatos, const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    const std::string& decl = estadoIVA().strDecl;
    Reglas r("Validar_F_DECLARANTE", p_objListaErrores);
    auto valor = [&](const char* p_strCampo) { return FuncionesIVA::strValor(decl, p_colDatos, p_strCampo); };

    // 1: the first empty mandatory property.
    r.paso([&] {
        if (!booValidarObligatorios(decl, calculos_detalle::instancia(p_colDatos, decl), p_objListaErrores))
            r.fallar();
    });

    std::string nif, nombre, simplificado, provincia, entidad, sucursal, control, cuenta, seccion, epigrafe;
    std::string grupo, dominante, dependiente, nifDominante, numeroGrupo, rdm, contacto, telefono;
    // All fields are read in one step, so a failure part way leaves the remaining ones empty. NIF,
    // NIF_DOM and NUM_GRP are trimmed and put in upper case here, which the comparison of both tax
    // numbers and the character check of the group number depend on.
    r.paso([&] {
        nif = text::ucaseTrim(valor("NIF"));
        nombre = valor("NOMBRE");
        simplificado = valor("SIT_TRIB_SIMP");
        provincia = valor("PROVINCIA");
        entidad = valor("CODENT");
        sucursal = valor("CODSUC");
        control = valor("DIGCON");
        cuenta = valor("NUMCTA");
        seccion = valor("ACT_CL");
        epigrafe = valor("ACT_EPI");
        grupo = valor("SIT_TRIB_GRUPO");
        dominante = valor("MR_DOMINANTE");
        dependiente = valor("MR_DEPENDIENTE");
        nifDominante = text::ucaseTrim(valor("NIF_DOM"));
        numeroGrupo = text::ucaseTrim(valor("NUM_GRP"));
        rdm = valor("RDM");
        contacto = valor("CON_NOMBRE");
        telefono = valor("CON_TELEFONO");
    });

    // 2-4: the tax number, then the name or the kind it allows.
    clsValNIF valNif;
    r.paso([&] { valNif.strValor(nif); });
    // The branches exclude each other: a wrong tax number gives 2 and nothing is then asked about
    // the name or the kind of entity, which are derived from that number.
    if (r.si([&] { return !valNif.booVal_Correcto(); })) {
        r.informar<2>(decl, "NIF");
    } else if (r.si([&] { return valNif.booPF(); })) {
        // The code travels to booValidarNombre as an ordinary argument, so its registration is
        // checked here at compile time.
        static_assert(kovel::errores::registrado(10));
        if (r.si([&] {
                // The words required depend on the kind of number: three when booPFNormal holds,
                // two for other natural persons.
                const std::int32_t palabras = valNif.booPFNormal() ? 3 : 2;
                return !booValidarNombre(nombre, palabras, p_objListaErrores, "", "NOMBRE", 10);
            }))
            r.fallar();
    } else if (r.si([&] {
                   return valNif.booPJ() && simplificado == "S" && !valNif.booPJComunidadDeBienes() &&
                          !valNif.booPJAsociacion() && !valNif.booPJSociedadCivil();
               })) {
        r.informar<47>(decl, "NIF");
    }

    // 5-8: the contact person.
    const bool conContacto = !contacto.empty() || !telefono.empty();
    if (r.si([&] { return conContacto && contacto.empty(); }))
        r.informar<135>(decl, "CON_NOMBRE");
    if (r.si([&] { return conContacto && telefono.empty(); }))
        r.informar<135>(decl, "CON_TELEFONO");
    static_assert(kovel::errores::registrado(132));
    // An empty name is left to the rule for 135, so it does not also get 132.
    if (r.si([&] {
            return !contacto.empty() && !booValidarNombre(contacto, 2, p_objListaErrores, "", "CON_NOMBRE", 132);
        }))
        r.fallar();
    if (r.si([&] { return !telefono.empty() && !booSoloDigitos(telefono); }))
        r.informar<133>(decl, "CON_TELEFONO");

    // 9-10: the bank account.
    if (r.si([&] { return rdm == "S" && kovel::leadingNumber(entidad) == 0; }))
        r.informar<74>(decl, "CODENT");
    if (r.si([&] {
            // Four empty parts mean no account and pass. A single filled part is enough to have
            // the whole account validated.
            if (entidad.empty() && sucursal.empty() && control.empty() && cuenta.empty())
                return false;
            clsValBanco banco;
            banco.strEntidad(entidad);
            banco.strSucursal(sucursal);
            banco.strDC(control);
            banco.strCuenta(cuenta);
            return !banco.booValidar();
        })) {
        // The error goes to the first part that is blank or not numeric, in the order of the table
        // below. If all four are filled with digits, no part can be singled out and it stays on
        // DIGCON.
        std::string campo = "DIGCON";
        r.paso([&] {
            const std::pair<const char*, const std::string*> partes[] = {
                {"CODENT", &entidad}, {"CODSUC", &sucursal}, {"DIGCON", &control}, {"NUMCTA", &cuenta}};
            for (const auto& [nombreCampo, parte] : partes)
                if (text::trim(*parte).empty() || !FuncionesIVA::booSoloNumeros(*parte)) {
                    campo = nombreCampo;
                    return;
                }
        });
        r.informar<5>(decl, campo);
    }

    // 11-12: the section, and the heading within it.
    bool seccionValida = true;
    r.paso([&] { seccionValida = booValidarListaSeccion(seccion, p_objListaErrores); });
    if (!seccionValida) {
        r.fallar();
    } else if (r.si([&] {
                   // Section "0" has no heading check. For the others the heading is looked up
                   // with its section in front: section "1" and heading "501" give "1501". If the
                   // headings cannot be loaded, the rule does not fire.
                   if (seccion == "0")
                       return false;
                   auto epigrafes = Collection::create();
                   std::string descripcion;
                   return booCargarEpigrafes(seccion, epigrafes, false, false) &&
                          !booValidarEpigrafe(epigrafes, seccion + epigrafe, descripcion);
               })) {
        r.informar<7>(decl, "ACT_EPI");
    }

    // 13-14: the simplified regime.
    if (r.si([&] { return simplificado == "S" && !booProvinciaNorvela(provincia); }))
        r.informar<49>(decl, "SIT_TRIB_SIMP");
    if (r.si([&] {
            // The call needs both flags as outputs, but only its answer decides the rule.
            bool agricola = false;
            bool noAgricola = false;
            return simplificado == "S" && !booValidarActPrincipalSimp(p_colDatos, agricola, noAgricola);
        }))
        r.informar<64>(decl, "ACT_EPI");

    // 15-22: the group of entities; the dominant mark wins.
    const bool enGrupo = text::ucaseTrim(grupo) == "S";
    // With both marks set the role is DOM, so the dependent rules on NIF_DOM are not applied.
    const std::string rol = marcado(dominante) ? "DOM" : (marcado(dependiente) ? "DEP" : "");
    if (r.si([&] { return enGrupo && rol.empty(); }))
        r.informar<127>(decl, "MR_DOMINANTE");
    // A dependent entity gets at most one of these errors: no dominant number, its own number
    // given as dominant, or a number that fails the check.
    if (enGrupo && rol == "DEP") {
        if (r.si([&] { return nifDominante.empty(); }))
            r.informar<128>(decl, "NIF_DOM");
        else if (r.si([&] { return nifDominante == nif; }))
            r.informar<129>(decl, "NIF_DOM");
        else if (r.si([&] { return !booNifDominanteCorrecto(nifDominante, "NIF_DOM", p_objListaErrores); }))
            r.fallar();
    }
    // The dominant entity has no separate number to give, so its own NIF must pass the check for
    // dominant numbers.
    if (r.si([&] { return enGrupo && rol == "DOM" && !booNifDominanteCorrecto(nif, "NIF", p_objListaErrores); }))
        r.fallar();
    if (r.si([&] { return enGrupo && numeroGrupo.empty(); }))
        r.informar<131>(decl, "NUM_GRP");
    if (r.si([&] { return enGrupo && !numeroGrupo.empty() && !booCaracteresValidos(numeroGrupo); }))
        r.informar<134>(decl, "NUM_GRP");
    // Lengths 6 and 10 are accepted, 5 and 11 are not. This is independent of the character check,
    // so one number can get both 134 and 146.
    if (r.si([&] {
            const long largo = text::len(numeroGrupo);
            return !numeroGrupo.empty() && (largo < 6 || largo > 10);
        }))
        r.informar<146>(decl, "NUM_GRP");

    return r.ok();
}

} // namespace ValidacionesIVA
