// The declarant checks of a return: mandatory data first (a failure there
// stops the rest), then the tax number and the kind of taxpayer it denotes,
// the name, the territory of a simplified-regime taxpayer, the group data of
// the 322 and 353 returns, and the main activity heading.
#include "print-module/comun/cls_comun.h"
#include "print-module/comun/lectura_comprobaciones.h"

#include "platform/text.h"
#include "print-module/core/principal.h"
#include "validation/tax_number_validator.h"

using kovel::CollectionPtr;
using kovel::ErrorTrap;
using tormik::comprobaciones::Anotar;
using tormik::comprobaciones::Lector;

namespace tormik {

namespace {

// Shared by booValidarDeclarante and booValidarDatosDeclarante, so their steps run under the same
// title; booNifDominanteCorrecto uses its own.
constexpr const char* kTitulo = "Validar Declarante";

// The territory a simplified-regime taxpayer must belong to, in either of
// the forms the taxpayer record and the data file carry.
bool booTerritorioServido(const std::string& p_strProvincia)
{
    // Both accepted spellings are in capitals, so the value is normalised before comparing. An
    // empty province matches neither and is refused.
    const std::string provincia = kovel::text::ucaseTrim(p_strProvincia);
    return provincia == "NORVELA" || provincia == "NORVELIA";
}

// Text made up only of blanks counts as missing, as an empty string does.
bool booVacio(const std::string& p_str) { return kovel::text::trim(p_str).empty(); }

} // namespace

// The mandatory-data check is a gate. Past it, the two remaining checks run one after the other
// whatever the first one finds, so a single call gathers the errors of both in p_colErrores.
bool clsComun::booValidarDeclarante(CollectionPtr& p_colDeclaracion, CollectionPtr& p_colErrores,
                                    std::int32_t p_lngNumeroDeclaracion, bool p_booSimplificado)
{
    ErrorTrap trap;
    // Starts false so that a step failing before the assignment keeps the gate closed.
    bool obligatorios = false;
    if (!trap.step(kTitulo, [&] {
            CollectionPtr declarante = p_colDeclaracion->collection("DECLARANTE");
            const std::string referencia = strReferencia(p_colDeclaracion);
            obligatorios = booValidarDatosObligatorios(declarante, p_colErrores, "DECLARANTE", referencia,
                                                       p_lngNumeroDeclaracion);
        }) ||
        !obligatorios)
        return false;

    // Starts true and is only ever cleared. A check that fails without returning leaves it true,
    // which is why the result also asks trap.ok().
    bool correcto = true;
    trap.step(kTitulo, [&] {
        if (!booValidarDatosDeclarante(p_colDeclaracion, p_colErrores, p_lngNumeroDeclaracion, p_booSimplificado))
            correcto = false;
    });
    trap.step(kTitulo, [&] {
        if (!booValidarActividadPrincipal(p_colDeclaracion, p_colErrores, p_lngNumeroDeclaracion, p_booSimplificado))
            correcto = false;
    });
    return trap.ok() && correcto;
}

// Reads every field first, then checks them. Findings don't stop the later checks, and each one is
// recorded as "GRV", so a single finding makes the result false.
bool clsComun::booValidarDatosDeclarante(CollectionPtr& p_colDeclaracion, CollectionPtr& p_colErrores,
                                         std::int32_t p_lngNumeroDeclaracion, bool p_booSimplificado)
{
    ErrorTrap trap;
    Lector leer(*objGestorObjetos, p_colDeclaracion, trap, kTitulo);
    bool correcto = true;
    // The flag is cleared before the message is recorded, so the return is refused even if
    // recording fails.
    auto anotar = [&](const char* codigo, const std::string& texto = {}) {
        correcto = false;
        trap.step(kTitulo, [&] {
            Anotar(*this, p_colDeclaracion, p_colErrores, p_lngNumeroDeclaracion, codigo, "GRV", texto);
        });
    };
    // booNifDominanteCorrecto takes its strings by non-const reference, so it gets local copies.
    // It records its own 419; only the verdict is taken here.
    auto nifDominante = [&](const std::string& nif) {
        trap.step(kTitulo, [&] {
            std::string referencia = strReferencia(p_colDeclaracion);
            std::string numero = nif;
            if (!booNifDominanteCorrecto(numero, referencia, p_lngNumeroDeclaracion, p_colErrores))
                correcto = false;
        });
    };
    // A blank number gives 416 alone; the format test runs only on a filled one, and 417 carries
    // the rejected value.
    auto numeroGrupo = [&](const std::string& grupo) {
        if (booVacio(grupo))
            anotar("416");
        else if (!Principal::booNumGrupoCorrecto(grupo))
            anotar("417", grupo);
    };

    const std::string nif = leer.str("DECLARANTE", "NIF");
    const std::string provincia = leer.str("DECLARANTE", "PROVINCIA");
    const std::string nombre = leer.str("DECLARANTE", "NOMBRE");
    const std::string modelo = leer.str("DECLARACION", "MODELO");
    bool dominante = false, dependiente = false;
    std::string grupo, nifDom, persona, telefono;
    // Fields are read only for the model that uses them; for other models they stay empty and
    // unchecked.
    if (modelo == "322") {
        dominante = leer.boo("DECLARANTE", "MR_DOMINANTE");
        dependiente = leer.boo("DECLARANTE", "MR_DEPENDIENTE");
        grupo = leer.str("DECLARANTE", "NUM_GRP");
        nifDom = leer.str("DECLARANTE", "NIF_DOM");
        persona = leer.str("DECLARANTE", "PER_CONT");
        telefono = leer.str("DECLARANTE", "TEL_CONT");
    } else if (modelo == "353") {
        grupo = leer.str("DECLARANTE", "NUM_GRP");
    }

    // The tax number, and the name by the kind of person it denotes. A
    // simplified-regime taxpayer is a natural person or a community of
    // property, an association or a civil society.
    trap.step(kTitulo, [&] {
        clsValNIF validador;
        validador.strValor(nif);
        bool aceptado = validador.booVal_Correcto();
        // Narrows the verdict: a valid number of a legal person outside the three listed kinds
        // still ends in 010.
        if (p_booSimplificado)
            aceptado = aceptado && (validador.booPF() ||
                                    (validador.booPJ() && (validador.booPJComunidadDeBienes() ||
                                                           validador.booPJAsociacion() ||
                                                           validador.booPJSociedadCivil())));
        if (!aceptado)
            anotar("010", nif);
        // Not conditioned on the number being accepted, so 010 can come together with 012 or 013.
        // A two-word name gives 012 when booPFNormal() holds and passes otherwise.
        if (validador.booPF()) {
            const int palabras = Principal::intNumeroPalabras(nombre);
            if (validador.booPFNormal() && palabras < 3)
                anotar("012");
            else if (!validador.booPFNormal() && palabras < 2)
                anotar("013");
        }
    });

    if (p_booSimplificado && !booTerritorioServido(provincia))
        anotar("164");

    if (modelo == "322") {
        // When both marks are set the dependent branch wins, and NIF_DOM is the number checked.
        if (!dominante && !dependiente)
            anotar("415");
        else if (dependiente) {
            if (booVacio(nifDom))
                anotar("418");
            else
                nifDominante(nifDom);
        } else {
            // A taxpayer marked only as dominant is checked with its own number, so an invalid one
            // brings 419 besides 010.
            nifDominante(nif);
        }
        numeroGrupo(grupo);
        // If the test fails this stays true, and the contact data is still required.
        bool internet = true;
        trap.step(kTitulo, [&] { internet = booInternet(); });
        // One 424 covers either or both missing fields.
        if (internet && (booVacio(persona) || booVacio(telefono)))
            anotar("424");
    } else if (modelo == "353") {
        // A 353 has no marks to consult: the declarant's own number is checked as the dominant
        // one.
        numeroGrupo(grupo);
        nifDominante(nif);
    }

    return trap.ok() && correcto;
}

bool clsComun::booNifDominanteCorrecto(std::string& p_strNif, std::string& p_strReferencia,
                                       std::int32_t& p_lngNumeroDeclaracion, CollectionPtr& p_colErrores)
{
    ErrorTrap trap;
    // Starts false, so a failure before the verdict counts as a refusal.
    bool correcto = false;
    trap.step("Nif dominante correcto", [&] {
        clsValNIF validador;
        validador.strValor(p_strNif);
        correcto = validador.booVal_Correcto();
        if (!correcto)
            Principal::AlmacenarError(objGestorErrores, objGestorMensajes, "419", "GRV", p_lngNumeroDeclaracion,
                                      p_strReferencia, p_colErrores, p_strNif);
    });
    return trap.ok() && correcto;
}

} // namespace tormik
