// The print values of a declaration (see valores_impresion.h).
#include "print-module/salidas/valores_impresion.h"

#include "print-module/salidas/acceso_valores.h"
#include "print-module/salidas/valores_pdf.h"
#include "periods/control_periodo.h"
#include "platform/error_trap.h"
#include "platform/text.h"
#include "print-support/gmi/gestor_mensajes.h"

namespace text = kovel::text;
using kovel::CollectionPtr;
using kovel::Value;

namespace salidas {

namespace {

// Fetches a text in the language of the context. The check for the manager comes first because the
// return statement dereferences it. It is called from inside the trap steps, so a failure here
// concerns the rule that asked for the text.
std::string mensaje(Contexto& p_ctx, const char* p_strCodigo)
{
    if (!p_ctx.objGestorMensajes)
        valores::faltaServicio("objGestorMensajes");
    return p_ctx.objGestorMensajes->strMensaje(p_strCodigo, "MEN", p_ctx.strIdioma);
}

} // namespace

// Applies nine rules, each in its own trap step, so that a failing rule does not keep the later
// ones from writing their values. The result is true only if no step failed; on false the
// collection may still hold the values of the rules that worked.
bool booObtenerValoresImpresion(Contexto& p_ctx, const CollectionPtr& p_colValores, bool p_booInternet,
                                const std::string& p_strModelo)
{
    kovel::ErrorTrap trap;
    const char* titulo = "booObtenerValoresImpresion";
    // The trimmed code is compared with "390" and "391" and also becomes part of an object name in
    // rule 5, so a stray blank would miss both.
    const std::string modelo = text::trim(p_strModelo);
    const auto leer = [&](const char* objeto, const char* propiedad) {
        return valores::texto(p_ctx, p_colValores, objeto, propiedad);
    };
    const auto escribir = [&](const std::string& objeto, const char* propiedad, const Value& valor) {
        valores::asignar(p_ctx, p_colValores, objeto, propiedad, valor);
    };

    // 1. Signature line: place, day, month and year as stored.
    trap.step(titulo, [&] {
        const std::string dia = leer("DECLARACION", "FIRMA_DIA");
        const std::string mes = leer("DECLARACION", "FIRMA_MES");
        const std::string anio = leer("DECLARACION", "FIRMA_ANO");
        const std::string lugar = leer("DECLARACION", "FIRMA_LOC");
        // Day and year are tested as numbers, the month only for not being blank. The line is
        // written in either case, so an incomplete date also clears an older FIRMA_FEC.
        const bool completa =
            valores::numero(dia) != 0 && !text::trim(mes).empty() && valores::numero(anio) != 0;
        escribir("DECLARACION", "FIRMA_FEC",
                 Value(completa ? lugar + " " + dia + " " + mes + " " + anio : std::string()));
    });
    // 2. Address line.
    trap.step(titulo, [&] {
        const std::string siglas = leer("DECLARANTE", "SIGLAS");
        const std::string via = leer("DECLARANTE", "VIA");
        // Trimming serves only the test for blank; the stored text itself goes in front of the
        // slash, as in "CL/Mayor 3".
        escribir("DECLARANTE", "DOMICILIO", Value(text::trim(siglas).empty() ? via : siglas + "/" + via));
    });
    // 3. Period description.
    trap.step(titulo, [&] {
        std::string descripcion;
        if (p_ctx.objControlPeriodo)
            descripcion = p_ctx.objControlPeriodo->strDescripcionPeriodo(leer("DECLARACION", "PERIODO"),
                                                                         p_ctx.strIdioma);
        // Covers two cases with one message: no period controller, and a controller that returns
        // no description. The message manager is needed only then.
        if (descripcion.empty())
            descripcion = mensaje(p_ctx, "292");
        escribir("DECLARACION", "PER_DES", Value(descripcion));
    });
    // 4. Declaration type: a debt recognition wins over a deferment.
    trap.step(titulo, [&] {
        std::string tipo;
        // The order of the two checks sets the precedence, since the second overwrites the first.
        // With neither flag set, the empty text is still written.
        if (valores::logico(p_ctx, p_colValores, "DECLARACION", "SOL_APLAZ"))
            tipo = mensaje(p_ctx, "212");
        if (valores::logico(p_ctx, p_colValores, "DECLARACION", "REC_DEUDA"))
            tipo = mensaje(p_ctx, "213");
        escribir("OTROS", "TIPO_DECL", Value(tipo));
    });
    // 5. Complementary return.
    trap.step(titulo, [&] {
        // The flag lives in the object of the model itself, for example DEC_303 for model 303.
        const bool complementaria = valores::logico(p_ctx, p_colValores, "DEC_" + modelo, "AUT_COMP");
        escribir("OTROS", "AUT_COMPL", Value(complementaria ? "X" : ""));
    });
    // 6. Phone.
    trap.step(titulo, [&] {
        const std::string telefono = leer("DECLARANTE", "TFNO");
        // The number only decides whether there is a phone; what gets printed is the text as
        // entered.
        escribir("OTROS", "IMP_TELEFONO", Value(valores::numero(telefono) == 0 ? std::string() : telefono));
    });
    // 7. Version line.
    trap.step(titulo, [&] {
        // This function does not write PDF_ETIQ, so the label must be in OTROS before the call if
        // the version line is to carry it.
        const std::string etiqueta = leer("OTROS", "PDF_ETIQ");
        const std::string anio = strEjercicioPreimpreso(modelo, 4, p_ctx.booNuevosPorcentajes);
        escribir("OTROS", "VERSION_ORIGEN",
                 Value(etiqueta + valores::servicio(p_ctx.servicios.strTextoVersion, "strTextoVersion")(anio)));
    });
    // 8. Bank data a paper annual summary without refund does not need.
    trap.step(titulo, [&] {
        // Leaves only this step; the stamp rule below still runs for internet declarations.
        if (p_booInternet)
            return;
        // Each model keeps its refund in a different object and property. For other models the
        // condition is false, and the service below is then not even looked up.
        const bool vaciar =
            (modelo == "390" && valores::importe(p_ctx, p_colValores, "DEC_390", "A_DEV") == kovel::Currency()) ||
            (modelo == "391" && valores::importe(p_ctx, p_colValores, "DEC_391", "A_DEVOLVER") == kovel::Currency());
        // The service reports failure through its return value, which the trap cannot notice by
        // itself, so the step is marked as failed by hand.
        if (vaciar && !valores::servicio(p_ctx.servicios.booVaciarDatosDomiciliacion,
                                         "booVaciarDatosDomiciliacion")(p_colValores))
            trap.markFailed();
    });
    // 9. Digital stamp, kept for the internet values.
    trap.step(titulo, [&] {
        // The context is set first and the collection is filled from it, so both hold the same
        // stamp from a single call of the service.
        p_ctx.strSelloDigital = valores::servicio(p_ctx.servicios.strSelloDigital, "clsReferencia")();
        escribir("OTROS", "SELLODIGITAL", Value(p_ctx.strSelloDigital));
    });
    return trap.ok();
}

} // namespace salidas
