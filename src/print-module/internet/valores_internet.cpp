// The INTERNET values of one declaration: period conversion, computed
// values, payment form and the largest amount to pay.
#include "print-module/internet/operaciones_internet.h"

#include "common/zeg_for.h"
#include "objects/gestor_objetos.h"
#include "platform/currency.h"
#include "platform/error_trap.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "print-module/comun/carga_declaracion.h"
#include "print-module/core/cls_declaracion_modelo.h"
#include "print-module/core/cls_main.h"
#include "print-module/core/cls_qorika.h"

using kovel::CollectionPtr;
using kovel::Value;
namespace text = kovel::text;

namespace tormik::QORIKA {

namespace {

// The throw is for a session without an object manager. The functions here reach the manager only
// inside a trap step, so the error is raised within the trap; a new caller should keep to that.
clsgestorObjetos& gestorValoresInternet(clsQORIKA& q)
{
    if (!q.objGestorObjetos)
        throw kovel::RuntimeError(91, "No hay gestor de objetos.");
    return *q.objGestorObjetos;
}

// Finds the named object's values inside the declaration. A null declaration raises an error here
// instead of being dereferenced.
CollectionPtr instancia(const CollectionPtr& v, const char* nombre)
{
    if (!v)
        throw kovel::RuntimeError(91, "No hay datos de la declaración.");
    return v->collection(nombre);
}

// Reads a value as text. The string starts empty, so a value the manager does not fill in comes
// back as "" and is joined or copied as such.
std::string texto(clsQORIKA& q, const CollectionPtr& v, const char* objeto, const char* propiedad)
{
    std::string s;
    gestorValoresInternet(q).RecuperarValor(objeto, propiedad, s, instancia(v, objeto));
    return s;
}

// Every write through this helper goes to INTERNET; the declaration's other objects are changed by
// direct calls to the manager or by the bank data functions.
void poner(clsQORIKA& q, const CollectionPtr& v, const char* propiedad, const Value& valor)
{
    gestorValoresInternet(q).AsignarValor("INTERNET", propiedad, valor, instancia(v, "INTERNET"));
}

// The model pointer is checked where it is used and not on entry, so a null one matters only to
// the steps that need it: in the computed values, just the count of a 353.
clsDeclaracionModelo& modeloValoresInternet(clsDeclaracionModelo* m)
{
    if (!m)
        throw kovel::RuntimeError(91, "No hay objeto de la declaración.");
    return *m;
}

} // namespace

// Replaces PERIODO in the declaration with its unified code and tells whether that code is a
// quarter. "4T" is stored as "4" and sets the flag; "1M" is stored as "E", which is no number, and
// leaves it false.
bool booConvertirPeriodo(clsQORIKA& q, CollectionPtr& v, bool& p_booTrimestral)
{
    // Cleared before anything can fail, so the caller never keeps an old flag after an error.
    p_booTrimestral = false;
    kovel::ErrorTrap trap;
    trap.step("booConvertirPeriodo", [&] {
        const CollectionPtr declaracion = instancia(v, "DECLARACION");
        std::string periodo;
        gestorValoresInternet(q).RecuperarValor("DECLARACION", "PERIODO", periodo, declaracion);
        periodo = clsMain::strUnificarPeriodo(periodo);
        gestorValoresInternet(q).AsignarValor("DECLARACION", "PERIODO", Value(periodo), declaracion);
        // The empty test is needed because a search for a non-digit in an empty string finds
        // nothing, which would make an empty period pass as a number. The code 0 is numeric too
        // and is excluded on the next line.
        const bool numerico = !periodo.empty() && periodo.find_first_not_of("0123456789") == std::string::npos;
        p_booTrimestral = numerico && periodo != "0";
    });
    return trap.ok();
}

bool booObtenerCalculadosXML(clsQORIKA& q, clsDeclaracionModelo* p_objDeclaracion, CollectionPtr& v,
                             const std::string& p_strModelo)
{
    kovel::ErrorTrap trap;
    const char* titulo = "booObtenerCalculadosXML";
    // Runs one numbered step under the trap. A step can fail by throwing or by returning false;
    // the second only marks the trap and does not leave the function.
    auto paso = [&](auto&& f) {
        trap.step(titulo, [&] {
            if (!f())
                trap.markFailed();
        });
    };
    // The origin and the 322 and 353 comparisons below use the trimmed model, so spaces around it
    // do not make a group step be skipped.
    const std::string m = text::trim(p_strModelo);
    // 1-9. Identification of the declaration.
    paso([&] { poner(q, v, "XML_MODELO", Value(m)); return true; });
    paso([&] {
        std::int32_t ejercicio = 0;
        gestorValoresInternet(q).RecuperarValor("DECLARACION", "EJERCICIO", ejercicio, instancia(v, "DECLARACION"));
        poner(q, v, "XML_EJERCICIO", Value(ejercicio));
        return true;
    });
    paso([&] {
        poner(q, v, "XML_ORIGEN", Value("TMK" + m + (m == "390" || m == "391" ? "09" : "10")));
        return true;
    });
    paso([&] { poner(q, v, "XML_PERIODO", Value(texto(q, v, "DECLARACION", "PER_DES"))); return true; });
    paso([&] { poner(q, v, "XML_NIF", Value(texto(q, v, "DECLARANTE", "NIF"))); return true; });
    paso([&] { poner(q, v, "XML_NOMBRE", Value(texto(q, v, "DECLARANTE", "NOMBRE"))); return true; });
    // Copies the code as it stands in DECLARACION. To get the unified code here,
    // booConvertirPeriodo has to run first, as it rewrites that same value.
    paso([&] { poner(q, v, "XML_COD_PERIODO", Value(texto(q, v, "DECLARACION", "PERIODO"))); return true; });
    paso([&] { poner(q, v, "XML_VERSION", Value(texto(q, v, "OTROS", "VERSION_ORIGEN"))); return true; });
    paso([&] { poner(q, v, "XML_SELLO", Value(texto(q, v, "OTROS", "SELLODIGITAL"))); return true; });
    // 10. Placeholders of the values the file's reader fills; later steps
    // overwrite the ones they write.
    paso([&] {
        return gestorValoresInternet(q).booAsignarVariablesXML("INTERNET", q.lngNumeroDeclaracionProceso(), instancia(v, "INTERNET"));
    });
    // 11. Door of the address.
    paso([&] {
        poner(q, v, "XML_ELEM",
              Value(texto(q, v, "DECLARANTE", "LETRA") + " " + texto(q, v, "DECLARANTE", "PISO") + " "
                    + texto(q, v, "DECLARANTE", "MANO")));
        return true;
    });
    // 12. Bank data, padded with zeros and joined, or emptied.
    paso([&] {
        // With no bank data the step's result is that of the emptying, and FORMA_PAGO is not
        // written. Otherwise the padding must come before the join, which reads the four parts
        // again from DECLARANTE: 21, 95, 1 and 12345 are joined as 0021-0095-01-0000012345.
        if (!booDatosDomiciliacion(q, v))
            return booVaciarDatosDomiciliacion(q, v);
        if (!booFormatearDatosDomiciliacion(q, v))
            return false;
        poner(q, v, "FORMA_PAGO",
              Value(texto(q, v, "DECLARANTE", "CODENT") + "-" + texto(q, v, "DECLARANTE", "CODSUC") + "-"
                    + texto(q, v, "DECLARANTE", "DIGCON") + "-" + texto(q, v, "DECLARANTE", "NUMCTA")));
        return true;
    });
    // 13. Group of a 322, and whether it is filed with the group's others.
    if (m == "322")
        paso([&] {
            poner(q, v, "NUM_GRUPO", Value(texto(q, v, "DECLARANTE", "NUM_GRP")));
            // Only the mark that applies is written, as true; the other keeps the value it had.
            poner(q, v, q.booColectiva ? "PRES_DEC" : "PRES_IND", Value(true));
            return true;
        });
    // 14. Contact.
    paso([&] {
        poner(q, v, "NOMPC", Value(texto(q, v, "DECLARANTE", "PER_CONT")));
        poner(q, v, "TELEFONO", Value(texto(q, v, "DECLARANTE", "TEL_CONT")));
        return true;
    });
    // 15. Group of a 353 and its number of entities.
    if (m == "353")
        paso([&] {
            poner(q, v, "NUM_GRUPO", Value(texto(q, v, "DECLARANTE", "NUM_GRP")));
            poner(q, v, "NUM_ENTIDADES", Value(std::to_string(modeloValoresInternet(p_objDeclaracion).lngTotEntidades())));
            return true;
        });
    return trap.ok();
}

// Asks the model for the payment form and the result, and stores them. It belongs after
// booObtenerCalculadosXML, which leaves the joined account in FORMA_PAGO for the model to read.
// The model's name is not used, since the object passed in already decides the rules.
bool booObtenerFormaPagoXML(clsQORIKA& q, clsDeclaracionModelo* p_objDeclaracion, CollectionPtr& v,
                            const std::string& /*p_strModelo*/)
{
    kovel::ErrorTrap trap;
    trap.step("booObtenerFormaPagoXML", [&] {
        const bool domiciliacion = booDatosDomiciliacion(q, v);
        std::int32_t formaPago = 0;
        std::int32_t resultado = 0;
        // The outputs are collected in locals first, so a model that answers false leaves the
        // INTERNET values untouched.
        std::string textoPago, tipo, importeResultado, importe;
        if (!modeloValoresInternet(p_objDeclaracion)
                 .booFormaPagoResultadoXML(v, domiciliacion, formaPago, textoPago, resultado, tipo, importeResultado,
                                           importe)) {
            trap.markFailed();
            return;
        }
        poner(q, v, "XML_FP_XML", Value(formaPago));
        // This overwrites the joined account with the model's text, for example "Domiciliación:
        // 0021-0095-01-0000012345". A second call on the same values would find that text there
        // and not the bare account.
        poner(q, v, "FORMA_PAGO", Value(textoPago));
        poner(q, v, "XML_RDO_XML", Value(resultado));
        poner(q, v, "TIPO_RESULTADO", Value(tipo));
        poner(q, v, "RESULTADO", Value(importeResultado));
        poner(q, v, "XML_IMP_TOT", Value(importe));
    });
    return trap.ok();
}

// Returns false when an amount to pay without direct debit is above the limit. It reads
// TIPO_RESULTADO and RESULTADO from INTERNET, so booObtenerFormaPagoXML has to have stored them.
bool booValidarImpMaxIngresar(clsQORIKA& q, CollectionPtr& v)
{
    kovel::ErrorTrap trap;
    trap.step("booValidarImpMaxIngresar", [&] {
        const bool domiciliacion = booDatosDomiciliacion(q, v);
        const std::string tipo = texto(q, v, "INTERNET", "TIPO_RESULTADO");
        if (domiciliacion || text::ucaseTrim(tipo) != "I")
            return;
        // The screen text read as its digits over 100.
        const kovel::Currency importe = ZEG_FOR::curFic_VAL(texto(q, v, "INTERNET", "RESULTADO"), "E");
        // An amount equal to the limit is accepted. The text "99.999.999,99" is read as 9999999999
        // over 100 and passes, while "100.000.000,00" is refused.
        if (importe > *kovel::Currency::parse(kImporteMaximoIngresar))
            trap.markFailed();
    });
    return trap.ok();
}

} // namespace tormik::QORIKA
