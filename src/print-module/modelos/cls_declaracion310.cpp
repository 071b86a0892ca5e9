/*
 * Describes Model 310 to the base class and works out its payment form, result code, amount and
 * payment text. The constructor passes one filled description to the base. The payment method
 * settles a single category from RES_COMPENSAR, TOTAL_DEUDA and SIN_ACT, then derives each output
 * from it, so code, amount, form and text agree with one another.
 */
#include "print-module/modelos/cls_declaracion310.h"

#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"

namespace modelos {

using kovel::CollectionPtr;
using kovel::Currency;

namespace {

DescripcionValidar descripcion310()
{
    DescripcionValidar d;
    d.strObjetoModelo = "DEC_310";
    d.recargo = RecargoInternet::SoloFormulariosAntiguos;
    d.strRecargo1 = "INT_DEMORA_1";
    d.strRecargo2 = "RECARGO";
    d.booSimplificado = true;
    d.booNoNegativosDeclaracion = false;
    // The model's own rules come before the no-activity boxes here, the reverse of their order in
    // 322 and 390.
    d.pasos = {PasoCompleto::EjercicioPeriodo, PasoCompleto::DatosBanco,   PasoCompleto::Marcas,
               PasoCompleto::ReglasModelo,     PasoCompleto::SinActividad, PasoCompleto::ResultadoPDF};
    return d;
}

} // namespace

clsDeclaracion310::clsDeclaracion310() : clsDeclaracionBase(descripcion310()) {}

bool clsDeclaracion310::booFormaPagoResultadoXML(CollectionPtr& p_colValores, bool p_booDatosDomiciliacion,
                                                 std::int32_t& p_lngFormaPago, std::string& p_strMensaje,
                                                 std::int32_t& p_lngResultado, std::string& p_strTipoResultado,
                                                 std::string& p_strImporteResultado, std::string& p_strImporte)
{
    kovel::ErrorTrap trap;
    auto paso = [&](auto&& p_f) {
        // After a failed step the later ones are skipped: the method returns false and outputs not
        // yet reached keep the caller's values.
        if (trap.ok()) trap.step("Forma de Pago XML", p_f);
    };
    const Currency cero;
    Currency curCompensar, curDeuda;
    bool booSinActividad = false;
    paso([&] { curCompensar = curValor(p_colValores, "DEC_310", "RES_COMPENSAR"); });
    paso([&] { curDeuda = curValor(p_colValores, "DEC_310", "TOTAL_DEUDA"); });
    paso([&] { booSinActividad = booValor(p_colValores, "DEC_310", "SIN_ACT"); });

    // No refund in this model; both amounts count only when positive.
    CategoriaResultado cat = CategoriaResultado::Cero;
    // Compensation wins over debt, and the no-activity mark counts when neither amount is
    // positive.
    if (curCompensar > cero) cat = CategoriaResultado::Compensar;
    else if (curDeuda > cero) cat = CategoriaResultado::Ingresar;
    else if (booSinActividad) cat = CategoriaResultado::SinActividad;
    paso([&] { CodigoCategoria(cat, p_lngResultado, p_strTipoResultado); });
    paso([&] {
        Currency curImporte;
        // Compensation goes out negative: 120 in RES_COMPENSAR is formatted as -120. Without
        // compensation or debt the amount stays zero.
        if (cat == CategoriaResultado::Compensar) curImporte = curRestar(cero, curCompensar);
        else if (cat == CategoriaResultado::Ingresar) curImporte = curDeuda;
        if (curImporte > cero) curImporte = curValor(p_colValores, "DEC_310", "TOTAL_DEUDA");
        FormatearImporte(curImporte, p_strImporteResultado, p_strImporte);
    });
    paso([&] { p_lngFormaPago = cat == CategoriaResultado::Ingresar ? (p_booDatosDomiciliacion ? 2 : 1) : 3; });
    paso([&] {
        if (p_booDatosDomiciliacion) {
            objGestorObjetos->RecuperarValor("INTERNET", "FORMA_PAGO", p_strMensaje,
                                             p_colValores->collection("INTERNET"));
            // The FORMA_PAGO text is fetched whatever the category, so it has to be dropped when
            // there is nothing to pay.
            if (cat != CategoriaResultado::Ingresar) p_strMensaje.clear();
        } else {
            p_strMensaje = cat == CategoriaResultado::Ingresar ? strTextoPagoSinDomiciliacion() : std::string();
        }
    });
    return trap.ok();
}

} // namespace modelos
