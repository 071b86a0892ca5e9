// The document checks (see validaciones.h).
#include "attachments/validaciones.h"

#include "attachments/varglobal.h"

#include "objects/gestor_objetos.h"
#include "platform/currency.h"
#include "platform/error_trap.h"
#include "platform/text.h"
#include "platform/value.h"
#include "validation/bank_account_validator.h"
#include "validation/tax_number_validator.h"

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::ErrorTrap;
using kovel::Value;

namespace adjuntos {

namespace {

// Checks a document's data, held in a collection of properties, before it is accepted. Each check
// reads its values through objGestorObjetos inside an ErrorTrap step; when it finds a fault it
// adds an entry to the caller's error collection, and most also put in p_strProp the property to
// go to. The table below gives the property names of each kind of document, so one check can serve
// replies, rectifications and appeals. The checks on the bank account, the contested act and the
// guarantee use the appeal's RECU_ names directly. Errors carry the type GRV, except the one for
// empty allegations and documents, which is AVI.
struct PropiedadesDocumento {
    std::string strNifContribuyente;
    std::string strPrefijoRepresentante;
    std::string strAlegacion;
    std::string strDocumentacion;
};

// The name must match exactly, capitals included. Any other object raises error 5, which surfaces
// inside the step of the check that asked.
PropiedadesDocumento propiedades(const std::string& p_strObjeto)
{
    if (p_strObjeto == "CONTESTACION") return {"CONT_CON_NIF", "CONT_REP_", "CONT_CON_ALEG", "CONT_CON_DOC"};
    if (p_strObjeto == "RECTIFICACION") return {"RECT_CON_NIF", "RECT_REP_", "RECT_CON_ALEG", "RECT_CON_DOC"};
    if (p_strObjeto == "RECURSO") return {"RECU_REC_NIF", "RECU_REP_", "RECU_ALEGACION", "RECU_DOC"};
    throw kovel::RuntimeError(5, "Objeto desconocido: " + p_strObjeto);
}

// Gives a property as text, whatever check needs it. Callers run it inside a trap step, because a
// missing property raises an error.
std::string texto(const std::string& p_strObjeto, const std::string& p_strPropiedad, const CollectionPtr& p_obj)
{
    // A property the instance lacks fails here, as the check's own error.
    (void)p_obj->item(p_strPropiedad);
    std::string s;
    // The type of the variable passed selects what is retrieved; other checks here pass an integer
    // or a Currency.
    objGestorObjetos->RecuperarValor(p_strObjeto, p_strPropiedad, s, p_obj);
    return s;
}

bool blanco(const std::string& s) { return kovel::text::trim(s).empty(); }

// The marks of the contested act. booActoRecurrido joins their values and counts letters, so their
// order does not affect the result.
constexpr const char* kActos[] = {"RECU_LIQ_ING_DEV", "RECU_PROV_APRE", "RECU_EMBARGOS", "RECU_VALORACION",
                                  "RECU_COMPENSA",    "RECU_SANCION",   "RECU_OTROS"};
constexpr const char* kGarantias[] = {"RECU_DEPOSITO", "RECU_AVAL", "RECU_FIANZA", "RECU_SEGURO"};

} // namespace

// Each error is a small collection with the keys COD, OBJ, CMP1, CMP2 and TIP. The codes used here
// are 1 for missing data, 2 for the tax number, 3 for the bank account, 4 for the contested act, 5
// for the guarantee amount and 6 for a representative who is the taxpayer.
void clsValidaciones::AnadirError(std::int32_t p_lngCodigo, const std::string& p_strObjeto,
                                  const std::string& p_strTipo, const CollectionPtr& p_colErrores,
                                  const std::string& p_strCampo1, const std::string& p_strCampo2)
{
    ErrorTrap trap;
    trap.step("Añadir Error", [&] {
        auto e = Collection::create();
        e->add(Value(p_lngCodigo), "COD");
        e->add(Value(p_strObjeto), "OBJ");
        e->add(Value(p_strCampo1), "CMP1");
        e->add(Value(p_strCampo2), "CMP2");
        e->add(Value(p_strTipo), "TIP");
        // Added without a key, so the same fault can be recorded more than once.
        p_colErrores->add(e);
    });
}

// Goes through the object's properties in list order and stops at the first mandatory one that is
// missing, so one call adds at most one error and p_strProp names that property. On success
// p_strProp keeps the caller's value.
bool clsValidaciones::booCamposObligatorios(const std::string& p_strObjeto, std::string& p_strProp,
                                            const std::string& p_strForm, const CollectionPtr& p_colDatos,
                                            const CollectionPtr& p_colErrores)
{
    ErrorTrap trap;
    bool bien = true;
    trap.step("Campos obligatorios", [&] {
        auto lista = Collection::create();
        objGestorObjetos->ObtenerListaPropiedades(p_strObjeto, lista);
        const std::string form = kovel::text::ucaseTrim(p_strForm);
        for (const auto& [clave_, v] : *lista) {
            const std::string prop = v.toText();
            // An empty form name checks the whole object; otherwise only properties whose tag
            // names that form count, ignoring case and outer spaces.
            if (!form.empty() && kovel::text::ucaseTrim(objGestorObjetos->strTag(p_strObjeto, prop)) != form) continue;
            if (objGestorObjetos->booErrorDatoObligatorio(p_strObjeto, prop, p_colDatos)) {
                AnadirError(1, p_strObjeto, "GRV", p_colErrores, prop);
                p_strProp = prop;
                bien = false;
                // Leaves the step only; the result is still put together after it.
                return;
            }
        }
    });
    // A failure caught by the trap also counts as not valid, even when no missing property was
    // found.
    return bien && trap.ok();
}

// The same test as booCamposObligatorios for one property. There is no p_strProp to fill, since
// the caller already knows which one it asked about.
bool clsValidaciones::booCampoObligatorio(const std::string& p_strObjeto, const std::string& p_strProp,
                                          const CollectionPtr& p_colDatos, const CollectionPtr& p_colErrores)
{
    ErrorTrap trap;
    bool bien = true;
    trap.step("Campo obligatorio", [&] {
        if (objGestorObjetos->booErrorDatoObligatorio(p_strObjeto, p_strProp, p_colDatos)) {
            AnadirError(1, p_strObjeto, "GRV", p_colErrores, p_strProp);
            bien = false;
        }
    });
    return bien && trap.ok();
}

bool clsValidaciones::booNIF_Correcto(const std::string& p_strObjeto, std::string& p_strProp,
                                      const CollectionPtr& p_colDatos, const CollectionPtr& p_colErrores,
                                      bool p_booContribuyente)
{
    ErrorTrap trap;
    bool bien = true;
    trap.step("NIF correcto", [&] {
        const auto p = propiedades(p_strObjeto);
        // The representative's name is built from the prefix: for an appeal, RECU_REP_ and NIF
        // give RECU_REP_NIF.
        const std::string prop = p_booContribuyente ? p.strNifContribuyente : p.strPrefijoRepresentante + "NIF";
        const std::string valor = texto(p_strObjeto, prop, p_colDatos);
        // A representative is optional, so a blank number passes here;
        // booDatosRepresentanteCorrectos decides whether it may be blank. The taxpayer's blank
        // number does go on to the validator.
        if (!p_booContribuyente && blanco(valor)) return;
        clsValNIF nif;
        nif.strValor(valor);
        if (!nif.booVal_Correcto()) {
            AnadirError(2, p_strObjeto, "GRV", p_colErrores, prop);
            p_strProp = prop;
            bien = false;
        }
    });
    return bien;
}

// The account is optional but cannot be half filled in unnoticed: as soon as one part holds a
// number, all four go to the validator together.
bool clsValidaciones::booDatosBancarios_Correctos(const std::string& p_strObjeto, std::string& p_strProp,
                                                  const CollectionPtr& p_colDatos, const CollectionPtr& p_colErrores)
{
    ErrorTrap trap;
    bool bien = true;
    trap.step("Datos bancarios correctos", [&] {
        const std::string entidad = texto(p_strObjeto, "RECU_REC_CODENT", p_colDatos);
        const std::string sucursal = texto(p_strObjeto, "RECU_REC_CODSUC", p_colDatos);
        const std::string dc = texto(p_strObjeto, "RECU_REC_DIGCON", p_colDatos);
        const std::string cuenta = texto(p_strObjeto, "RECU_REC_NUMCTA", p_colDatos);
        // The sum serves only to detect any digits. Four blank or zero parts give 0 and skip the
        // check; 2095 alone gives 2095 and is validated with the other parts as they are.
        const double suma = kovel::leadingNumber(entidad) + kovel::leadingNumber(sucursal) +
                            kovel::leadingNumber(dc) + kovel::leadingNumber(cuenta);
        if (!(suma > 0)) return;
        clsValBanco banco;
        banco.strEntidad(entidad);
        banco.strSucursal(sucursal);
        banco.strDC(dc);
        banco.strCuenta(cuenta);
        if (!banco.booValidar()) {
            // The validator judges the account as a whole, so the error points to the account
            // number whichever part is wrong.
            AnadirError(3, p_strObjeto, "GRV", p_colErrores, "RECU_REC_NUMCTA");
            p_strProp = "RECU_REC_NUMCTA";
            bien = false;
        }
    });
    return bien;
}

// One of the two texts is enough; the notice is added only when both are blank. It names no field,
// but p_strProp leads to the allegations.
bool clsValidaciones::booAlegDocRellenas(const std::string& p_strObjeto, std::string& p_strProp,
                                         const CollectionPtr& p_colDatos, const CollectionPtr& p_colErrores)
{
    ErrorTrap trap;
    bool bien = true;
    trap.step("Alegaciones/documentación rellenas", [&] {
        const auto p = propiedades(p_strObjeto);
        if (blanco(texto(p_strObjeto, p.strAlegacion, p_colDatos)) &&
            blanco(texto(p_strObjeto, p.strDocumentacion, p_colDatos))) {
            AnadirError(1, p_strObjeto, "AVI", p_colErrores);
            p_strProp = p.strAlegacion;
            bien = false;
        }
    });
    return bien;
}

// Three steps in order: a blank tax number is accepted only when nothing else about the
// representative is filled in; the number must differ from the taxpayer's; then the required
// fields must have data. The first fault ends the check.
bool clsValidaciones::booDatosRepresentanteCorrectos(const std::string& p_strObjeto, std::string& p_strProp,
                                                     const CollectionPtr& p_colDatos,
                                                     const CollectionPtr& p_colErrores)
{
    ErrorTrap trap;
    bool bien = true;
    trap.step("Datos del representante correctos", [&] {
        const auto p = propiedades(p_strObjeto);
        const std::string propNif = p.strPrefijoRepresentante + "NIF";
        const std::string nif = texto(p_strObjeto, propNif, p_colDatos);
        if (blanco(nif)) {
            if (booExisteDatoRepresentante(p_strObjeto, p.strPrefijoRepresentante, p_colDatos)) {
                AnadirError(1, p_strObjeto, "GRV", p_colErrores, propNif);
                p_strProp = propNif;
                bien = false;
            }
            // Reached with or without an error: without a tax number there is nothing to compare
            // or require.
            return;
        }
        // Compared without regard to case or outer spaces, so "12345678z " and "12345678Z" are the
        // same person.
        if (kovel::text::ucaseTrim(nif) == kovel::text::ucaseTrim(texto(p_strObjeto, p.strNifContribuyente, p_colDatos))) {
            AnadirError(6, p_strObjeto, "GRV", p_colErrores, propNif);
            p_strProp = propNif;
            bien = false;
            return;
        }
        // Only these five are required. Street number, floor, telephone and e-mail may stay blank,
        // although booExisteDatoRepresentante counts them as data.
        for (const char* sufijo : {"NOM", "VIA", "CPO", "MUN", "PRO"}) {
            const std::string prop = p.strPrefijoRepresentante + sufijo;
            // The called check has already added the error, so only the property and the result
            // are set here.
            if (booCampoRepresentanteVacio(prop, p_strObjeto, p_colDatos, p_colErrores)) {
                p_strProp = prop;
                bien = false;
                return;
            }
        }
    });
    return bien && trap.ok();
}

// Returns true when the field is empty, the opposite sense to the boo checks that return true for
// valid data, and adds the error itself.
bool clsValidaciones::booCampoRepresentanteVacio(const std::string& p_strPropiedad, const std::string& p_strObjeto,
                                                 const CollectionPtr& p_colDatos, const CollectionPtr& p_colErrores)
{
    ErrorTrap trap;
    bool vacio = false;
    trap.step("Campo representante", [&] {
        const std::string tipo = kovel::text::ucaseTrim(objGestorObjetos->strTipoDato(p_strObjeto, p_strPropiedad));
        if (tipo == "TEXTO") {
            vacio = blanco(texto(p_strObjeto, p_strPropiedad, p_colDatos));
        } else if (tipo == "ENTERO") {
            std::int32_t n = 0;
            objGestorObjetos->RecuperarValor(p_strObjeto, p_strPropiedad, n, p_colDatos);
            vacio = n == 0;
        }
        if (vacio) AnadirError(1, p_strObjeto, "GRV", p_colErrores, p_strPropiedad);
    });
    return vacio;
}

// Tells whether anything was entered for the representative besides the tax number. It adds no
// error; its caller turns the answer into one.
bool clsValidaciones::booExisteDatoRepresentante(const std::string& p_strObjeto, const std::string& p_strPrefijo,
                                                 const CollectionPtr& p_colDatos)
{
    ErrorTrap trap;
    bool existe = false;
    trap.step("Existe dato representante", [&] {
        for (const char* sufijo : {"NOM", "VIA", "NUM", "PISO", "CPO", "MUN", "PRO", "TEL", "EMAIL"}) {
            const std::string valor = texto(p_strObjeto, p_strPrefijo + sufijo, p_colDatos);
            // The postcode is judged as a number, so "0" is no data while "48001" is. The other
            // fields count as soon as they are not blank.
            const bool dato = std::string(sufijo) == "CPO" ? kovel::leadingNumber(valor) != 0 : !blanco(valor);
            if (dato) {
                existe = true;
                return;
            }
        }
    });
    return existe;
}

// Exactly one act must be marked, with S or with X. S is looked for first, and X counts only when
// there is no S at all.
bool clsValidaciones::booActoRecurrido(std::string& p_strProp, const CollectionPtr& p_colDatos,
                                       const CollectionPtr& p_colErrores)
{
    ErrorTrap trap;
    bool bien = true;
    trap.step("Acto recurrido", [&] {
        std::string marcas;
        for (const char* p : kActos) marcas += texto("RECURSO", p, p_colDatos);
        bool falla;
        const auto s = marcas.find('S');
        if (s != std::string::npos) {
            // A second S fails: NNNNNSN passes and SNNNNSN does not.
            falla = marcas.find('S', s + 1) != std::string::npos;
        } else {
            const auto x = marcas.find('X');
            // Without any S, the same rule applies to X: NNXNNNN passes, while no X or two of them
            // fail.
            falla = x == std::string::npos || marcas.find('X', x + 1) != std::string::npos;
        }
        if (falla) {
            AnadirError(4, "RECURSO", "GRV", p_colErrores);
            // The error itself names no field; the caller is sent to the first of the seven marks.
            p_strProp = "RECU_LIQ_ING_DEV";
            bien = false;
        }
    });
    return bien;
}

// Fails only for a marked guarantee with a zero amount. An amount without a mark passes, and so
// does an appeal with neither.
bool clsValidaciones::booGarantia(std::string& p_strProp, const CollectionPtr& p_colDatos,
                                  const CollectionPtr& p_colErrores)
{
    ErrorTrap trap;
    bool bien = true;
    trap.step("Garantía", [&] {
        std::string marcas;
        for (const char* p : kGarantias) marcas += texto("RECURSO", p, p_colDatos);
        kovel::Currency importe;
        objGestorObjetos->RecuperarValor("RECURSO", "RECU_IMP_GARAN", importe, p_colDatos);
        // A default Currency is zero, and importe starts as one.
        const bool cero = importe == kovel::Currency();
        // Either letter counts as a mark, and several guarantees may be marked at once, unlike the
        // acts.
        const bool marcada = marcas.find('S') != std::string::npos || marcas.find('X') != std::string::npos;
        if (marcada && cero) {
            AnadirError(5, "RECURSO", "GRV", p_colErrores, "RECU_IMP_GARAN");
            p_strProp = "RECU_IMP_GARAN";
            bien = false;
        }
    });
    return bien;
}

} // namespace adjuntos
