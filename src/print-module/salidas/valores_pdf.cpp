// The barcode values of a declaration (see valores_pdf.h).
#include "print-module/salidas/valores_pdf.h"

#include "common/fcc.h"
#include "print-module/salidas/acceso_valores.h"
#include "print-support/gmi/gestor_parametros.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "validation/general.h"

#include <cstdio>

namespace text = kovel::text;
using kovel::CollectionPtr;
using kovel::Currency;
using kovel::Value;

namespace salidas {

namespace {

// Row numbers need their leading zero because the property names are built from them: 3 gives
// "03", as in "EMI_SERIE_03".
std::string dosDigitos(int n)
{
    char b[8];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

// With p_booSiglo the year has four digits, otherwise two: 5 March 2010 gives "20100305" or
// "100305".
std::string fecha(const kovel::Date& d, bool p_booSiglo)
{
    char b[16];
    if (p_booSiglo)
        std::snprintf(b, sizeof b, "%04d%02d%02d", d.year(), d.month(), d.day());
    else
        std::snprintf(b, sizeof b, "%02d%02d%02d", d.year() % 100, d.month(), d.day());
    return b;
}

// A piece of a fixed-width table: longer than its width cannot be padded.
std::string pieza(const std::string& p_strTexto, long p_lngAncho)
{
    // Throws instead of cutting or letting the text run over, because a piece of the wrong width
    // would shift every column after it in the table.
    if (text::len(p_strTexto) > p_lngAncho)
        throw kovel::RuntimeError(kovel::err::Overflow, "El valor '" + p_strTexto + "' no cabe en " +
                                                            std::to_string(p_lngAncho) + " caracteres");
    return p_strTexto + text::space(p_lngAncho - text::len(p_strTexto));
}

} // namespace

// Taking out the point drops the scale from the text: 12.34 with 2 decimals gives "1234". Whoever
// reads the digits must know the number of decimals.
std::string strTextoDigitos(Currency p_curValor, std::int32_t p_lngDecimales)
{
    return FCC::strQuitarPuntoDecimal(FCC::strMEM_FIC(p_curValor, p_lngDecimales));
}

// The flag matters for 303, 322, 353 and 310; 390 and 391 have a fixed year. For example, 303 with
// length 2 gives "10" with the new percentages and "08" without them.
std::string strEjercicioPreimpreso(const std::string& p_strModelo, std::int32_t p_lngLongitud,
                                   bool p_booNuevosPorcentajes)
{
    std::string anio;
    const std::string m = text::trim(p_strModelo);
    if (m == "390")
        anio = "2009";
    else if (m == "303" || m == "322" || m == "353")
        anio = p_booNuevosPorcentajes ? "2010" : "2008";
    else if (m == "310")
        anio = p_booNuevosPorcentajes ? "2010" : "2006";
    else if (m == "391")
        anio = "2006";
    else {
        // A model missing from the chain above ends here. booObtenerValoresPDF asks for the year
        // on each run, so such a model shows this box and gets an empty PDF_EJ_PREIMP.
        kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, "Ejercicio preimpreso",
                           "Modelo no tratado: " + p_strModelo);
        return {};
    }
    // A negative length is taken as 0 and gives an empty text.
    return text::right(anio, p_lngLongitud < 0 ? 0 : p_lngLongitud);
}

// Each row is the series followed by its first and last invoice number, with no separators. The
// widths come from the FACTURAS property definitions, so changing a length there moves the columns
// that follow.
std::string strTablaFacturasPDF(Contexto& p_ctx, const CollectionPtr& p_colValores, const std::string& p_strTipo)
{
    kovel::ErrorTrap trap;
    std::string tabla;
    trap.step("strTablaFacturasPDF", [&] {
        auto& gestor = *p_ctx.objGestorObjetos;
        for (int fila = 1; fila <= 12; ++fila) {
            const std::string nn = dosDigitos(fila);
            const std::string serie = p_strTipo + "_SERIE_" + nn;
            // The stored text is trimmed before it is measured, so outer blanks do not count
            // against the width; pieza then pads it again on the right.
            tabla += pieza(text::trim(valores::texto(p_ctx, p_colValores, "FACTURAS", serie)),
                           gestor.lngNumero("FACTURAS", serie));
            for (const char* extremo : {"_INICIO_", "_FIN_"}) {
                const std::string prop = p_strTipo + extremo + nn;
                const long ancho = gestor.lngNumero("FACTURAS", prop);
                const std::int32_t numero = valores::entero(p_ctx, p_colValores, "FACTURAS", prop);
                // Zero stands for no number and becomes blanks, not zeros. With a width of 8, 0
                // gives eight spaces and 25 gives "00000025".
                if (numero == 0) {
                    tabla += text::space(ancho);
                } else {
                    const std::string digitos = std::to_string(numero);
                    // This test must come before the padding below: a number longer than its
                    // column would make the difference negative, and its conversion to size_t a
                    // huge count. A negative number is passed with width -1, which even an empty
                    // text exceeds, so pieza throws for it too.
                    if (numero < 0 || text::len(digitos) > ancho)
                        pieza(digitos, numero < 0 ? -1 : ancho);   // throws
                    tabla += std::string(static_cast<std::size_t>(ancho - text::len(digitos)), '0') + digitos;
                }
            }
        }
        // Fills the end of the joined rows with spaces up to 390. Rows that add up to more make
        // pieza throw, and the table is lost.
        tabla = pieza(tabla, 390);
    });
    // A table that stopped halfway is dropped whole, so the caller gets either the full width or
    // an empty text.
    return trap.ok() ? tabla : std::string();
}

void AsignarProrratasPDF(Contexto& p_ctx, const CollectionPtr& p_colValores)
{
    kovel::ErrorTrap trap;
    for (int fila = 1; fila <= 9; ++fila) {
        const std::string nn = dosDigitos(fila);
        for (const auto& [origen, destino] : {std::pair{"PR_IM_OP_", "PDF_OP_"}, std::pair{"PR_IM_DED_", "PDF_DED_"}}) {
            // Each target has its own step, so a failed amount leaves the other amounts and the
            // percentage of the same row to be assigned.
            trap.step("Prorratas PDF", [&] {
                const std::string prop = origen + nn;
                auto& gestor = *p_ctx.objGestorObjetos;
                const Currency importe = valores::importe(p_ctx, p_colValores, "PRORRATA", prop);
                // The decimals and the width both come from the definition of the source property,
                // not of the PDF_ target.
                const std::string digitos = strTextoDigitos(importe, gestor.intDecimales("PRORRATA", prop));
                valores::asignar(p_ctx, p_colValores, "PRORRATA", destino + nn,
                                 Value(General::strAlinNumeroDer(
                                     digitos, static_cast<std::int16_t>(gestor.lngNumero("PRORRATA", prop)), "0")));
            });
        }
        trap.step("Prorratas PDF", [&] {
            // Held in 64 bits so that multiplying by 1000 cannot overflow.
            const std::int64_t porcentaje = valores::entero(p_ctx, p_colValores, "PRORRATA", "PR_POR_" + nn);
            // The percentage is written in thousandths, in six positions: 15 becomes "15000" and
            // is aligned as "015000", while 100 gives "100000" and fills the field. Zero is passed
            // as an empty text, the same form strTextoDigitos gives for a zero amount.
            const std::string digitos = porcentaje == 0 ? std::string() : std::to_string(porcentaje * 1000);
            valores::asignar(p_ctx, p_colValores, "PRORRATA", "PDF_POR_" + nn,
                             Value(General::strAlinNumeroDer(digitos, 6, "0")));
        });
    }
}

// Reading and writing are separate steps. If the code cannot be converted, numero is still 0 and
// the second step writes that, so the target does not keep a value from an earlier run.
void AsignarEpigrafePDF(Contexto& p_ctx, const std::string& p_strObjeto, const std::string& p_strPropiedadOrigen,
                        const std::string& p_strPropiedadDestino, const CollectionPtr& p_colValores)
{
    kovel::ErrorTrap trap;
    std::int32_t numero = 0;
    trap.step("Epigrafe PDF", [&] {
        const std::string codigo = text::trim(valores::texto(p_ctx, p_colValores, p_strObjeto, p_strPropiedadOrigen));
        if (!codigo.empty())
            numero = FCC::lngPAN_MEM(codigo);
    });
    trap.step("Epigrafe PDF", [&] {
        valores::asignar(p_ctx, p_colValores, p_strObjeto, p_strPropiedadDestino, Value(numero));
    });
}

// Steps are independent apart from aIngresar, which the second one sets and the third one uses.
// The results go into the objects of p_colValores through escribir, so they replace what those
// properties held before.
bool booObtenerValoresPDF(Contexto& p_ctx, const CollectionPtr& p_colValores, bool p_booInternet, bool p_booZev,
                          const std::string& p_strModelo)
{
    kovel::ErrorTrap trap;
    const char* titulo = "booObtenerValoresPDF";
    const std::string modelo = text::trim(p_strModelo);
    const auto escribir = [&](const char* objeto, const std::string& propiedad, const Value& valor) {
        valores::asignar(p_ctx, p_colValores, objeto, propiedad, valor);
    };

    // 1. Language of the return.
    trap.step(titulo, [&] {
        // The comparison ignores case and outer blanks. A blank or unknown language becomes "C";
        // an accepted one is left as it was stored.
        const std::string idioma = text::ucaseTrim(valores::texto(p_ctx, p_colValores, "DECLARACION", "IDIOMA"));
        if (idioma != "C" && idioma != "E")
            escribir("DECLARACION", "IDIOMA", Value("C"));
    });
    // 2. The amount to pay, once.
    bool aIngresar = false;
    // If the service is missing or fails, aIngresar stays false and the next step writes the codes
    // of a return with nothing to pay.
    trap.step(titulo, [&] {
        aIngresar = valores::servicio(p_ctx.servicios.booAIngresar, "booAIngresar")(modelo, p_colValores);
    });
    // 3. Entry, operation, dates, result, cash desk.
    trap.step(titulo, [&] {
        // "D" covers each return with nothing to pay, whatever the channel; only a payable one is
        // split into "R" for internet and "F" for the rest.
        escribir("OTROS", "PDF_TIPO_ENTRADA", Value(!aIngresar ? "D" : (p_booInternet ? "R" : "F")));
        escribir("OTROS", "PDF_TIPO_OPERACION", Value(aIngresar ? "3" : "1"));
        // Taken once so that the eight-digit and six-digit dates cannot fall on different days
        // around midnight.
        const kovel::Date hoy = p_ctx.fnHoy();
        escribir("OTROS", "PDF_FEC_INGRESO_8", Value(fecha(hoy, true)));
        escribir("OTROS", "PDF_FEC_INGRESO_6", Value(fecha(hoy, false)));
        const Currency resultado =
            valores::servicio(p_ctx.servicios.curResultado, "curResultado")(p_colValores, modelo);
        escribir("OTROS", "PDF_RESULTADO", Value(strTextoDigitos(resultado, 2)));
        escribir("OTROS", "PDF_CAJA", Value(p_booInternet ? "INTERNET" : ""));
    });
    // 4. Year and period.
    trap.step(titulo, [&] {
        const std::int32_t ejercicio = valores::entero(p_ctx, p_colValores, "DECLARACION", "EJERCICIO");
        const std::string periodo = valores::texto(p_ctx, p_colValores, "DECLARACION", "PERIODO");
        char cuatro[16];
        std::snprintf(cuatro, sizeof cuatro, "%04d", ejercicio);
        // mid counts from 1, so this takes the last two digits of a four-digit year: 2009 gives
        // "09". The zero padding keeps the positions right for a smaller number.
        escribir("OTROS", "PDF_EJERCICIO_GB", Value(text::mid(cuatro, 3, 2)));
        escribir("OTROS", "PDF_PERIODO", Value(periodo));
    });
    // 5. Origin and label.
    trap.step(titulo, [&] {
        escribir("OTROS", "PDF_ORIGEN_PDF", Value(p_booZev ? "1" : "2"));
        escribir("OTROS", "PDF_ORIGEN_GRAB", Value(p_booInternet ? "2" : "1"));
        if (!p_ctx.objGestorParametros)
            valores::faltaServicio("objGestorParametros");
        // This flag comes from the parameter manager and decides the label; the origin code above
        // uses the p_booZev argument instead. The two can differ.
        const bool zev = p_ctx.objGestorParametros->BooZev();
        escribir("OTROS", "PDF_ETIQ",
                 Value(zev ? p_ctx.objGestorParametros->strParametro("TIPO_ORIGEN") : std::string("O")));
    });
    // 6. Main activity heading: section and code.
    trap.step(titulo, [&] {
        const std::string epigrafe = valores::texto(p_ctx, p_colValores, "DECLARANTE", "ACT_EPI");
        // The first character is the section and the rest the code: "1841" gives "1" and "841".
        // ACT_CL is written even for an empty heading, whereas AP_EPIG then keeps its earlier
        // value.
        escribir("DECLARANTE", "ACT_CL", Value(text::left(epigrafe, 1)));
        if (!text::trim(epigrafe).empty())
            escribir("DECLARANTE", "AP_EPIG", Value(text::mid(epigrafe, 2)));
    });
    // 7. Invoice mark and direct debit.
    trap.step(titulo, [&] {
        escribir("OTROS", "PDF_FACTURAS", Value(valores::texto(p_ctx, p_colValores, "DECLARACION", "MARCA_FACT")));
        // The parts of the bank account are added just to see whether one of them holds a number;
        // the sum itself has no meaning. An account of blanks or zeros gives no direct debit mark.
        double suma = 0;
        for (const char* parte : {"CODENT", "CODSUC", "DIGCON", "NUMCTA"})
            suma += valores::numero(valores::texto(p_ctx, p_colValores, "DECLARANTE", parte));
        escribir("OTROS", "PDF_DOMICILIACION", Value(suma > 0 ? "S" : ""));
    });
    // 8. By model.
    trap.step(titulo, [&] {
        // Both annual summaries carry the invoice tables, but the prorrata rows go to 390 alone.
        if (modelo == "390" || modelo == "391") {
            escribir("OTROS", "PDF_FACTURAS_EMI", Value(strTablaFacturasPDF(p_ctx, p_colValores, "EMI")));
            escribir("OTROS", "PDF_FACTURAS_REC", Value(strTablaFacturasPDF(p_ctx, p_colValores, "REC")));
            if (modelo == "390")
                AsignarProrratasPDF(p_ctx, p_colValores);
        } else if (modelo == "353") {
            // The number of entities is taken from the declaration object, not from p_colValores,
            // so 353 needs that object to be set.
            if (!p_ctx.objDeclaracion)
                valores::faltaServicio("lngTotEntidades");
            escribir("DEC_353", "NUM_ENT_PDF", Value(p_ctx.objDeclaracion->lngTotEntidades()));
        }
    });
    // 9. Version and edition of the form.
    trap.step(titulo, [&] {
        escribir("OTROS", "PDF_VERSION", Value(p_ctx.lngVersionMajor));
        escribir("OTROS", "PDF_SUBVERSION", Value(p_ctx.lngVersionMinor));
        escribir("OTROS", "PDF_EJ_PREIMP", Value(strEjercicioPreimpreso(modelo, 2, p_ctx.booNuevosPorcentajes)));
    });
    // 10. Postcode of the territory.
    trap.step(titulo, [&] {
        const std::string provincia = text::ucaseTrim(valores::texto(p_ctx, p_colValores, "DECLARANTE", "PROVINCIA"));
        // Both spellings are accepted, in either case. Any other province, also an empty one, gets
        // "00000".
        const bool territorio = provincia == "NORVELA" || provincia == "NORVELIA";
        escribir("DECLARANTE", "COD_POS", Value(territorio ? kCodigoPostalTerritorio : "00000"));
    });
    return trap.ok();
}

} // namespace salidas
