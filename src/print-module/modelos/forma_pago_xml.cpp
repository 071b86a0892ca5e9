// The payment form and the result of a return for the internet filing file.
#include "print-module/modelos/cls_declaracion_base.h"

#include "print-module/core/principal.h"

#include "common/fcc.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/text.h"
#include "print-support/gmi/gestor_mensajes.h"

namespace modelos {

using kovel::CollectionPtr;
using kovel::Currency;

// Sets the numeric code and the letter of a category together, so the two cannot disagree. The
// numbers do not follow the order of the cases: a refund is 4 and "D", a zero result 2 and "Z".
void clsDeclaracionBase::CodigoCategoria(CategoriaResultado p_cat, std::int32_t& p_lngResultado,
                                         std::string& p_strTipoResultado)
{
    switch (p_cat) {
    case CategoriaResultado::Compensar: p_lngResultado = 0; p_strTipoResultado = "C"; break;
    case CategoriaResultado::Ingresar: p_lngResultado = 3; p_strTipoResultado = "I"; break;
    case CategoriaResultado::Devolver: p_lngResultado = 4; p_strTipoResultado = "D"; break;
    case CategoriaResultado::SinActividad: p_lngResultado = 1; p_strTipoResultado = "S"; break;
    case CategoriaResultado::Cero: p_lngResultado = 2; p_strTipoResultado = "Z"; break;
    }
}

// Gives the same amount in two forms: p_strImporteResultado keeps the formatted text even if it is
// blank, while p_strImporte then reads "0,00".
void clsDeclaracionBase::FormatearImporte(Currency p_curImporte, std::string& p_strImporteResultado,
                                          std::string& p_strImporte)
{
    const std::string strTexto = FCC::strMEM_PAN(p_curImporte, true, 2, false);
    p_strImporteResultado = strTexto;
    p_strImporte = kovel::text::trim(strTexto).empty() ? "0,00" : strTexto;
}

std::string clsDeclaracionBase::strTextoPagoSinDomiciliacion()
{
    return objGestorMensajes->strMensaje(std::string(mensajes::k387.codigo), std::string(mensajes::k387.tipo),
                                         tormik::Principal::strIdioma);
}

// Reads the return's amounts, picks one category from them and derives the code, the amount, the
// payment form and its text from that category. If a step fails the method returns false; outputs
// set by earlier steps keep their new values and later ones keep what the caller passed in.
bool clsDeclaracionBase::booFormaPagoGeneral(const PropiedadesResultado& p_prop, const std::string& p_strTitulo,
                                             CollectionPtr& p_colValores, bool p_booDatosDomiciliacion,
                                             std::int32_t& p_lngFormaPago, std::string& p_strMensaje,
                                             std::int32_t& p_lngResultado, std::string& p_strTipoResultado,
                                             std::string& p_strImporteResultado, std::string& p_strImporte)
{
    kovel::ErrorTrap trap;
    // After a run-time error no further output is set.
    auto paso = [&](auto&& p_f) {
        if (trap.ok()) trap.step(p_strTitulo, p_f);
    };
    const Currency cero;
    Currency curCompensar, curDevolver, curPagar, curResultado;
    bool booSinActividad = false;
    paso([&] { curCompensar = curValor(p_colValores, p_prop.strObjeto, p_prop.strCompensar); });
    paso([&] { curDevolver = curValor(p_colValores, p_prop.strObjeto, p_prop.strDevolver); });
    paso([&] { curPagar = curValor(p_colValores, p_prop.strObjeto, p_prop.strPagar); });
    paso([&] { booSinActividad = booValor(p_colValores, p_prop.strObjeto, p_prop.strSinActividad); });
    paso([&] { curResultado = curValor(p_colValores, p_prop.strObjeto, p_prop.strResultado); });

    CategoriaResultado cat = CategoriaResultado::Cero;
    // The order decides when several values are filled: with 50 to compensate and 20 to pay the
    // category is Compensar. The no-activity mark counts only when all three amounts are zero.
    if (curCompensar != cero) cat = CategoriaResultado::Compensar;
    else if (curPagar != cero) cat = CategoriaResultado::Ingresar;
    else if (curDevolver != cero) cat = CategoriaResultado::Devolver;
    else if (booSinActividad) cat = CategoriaResultado::SinActividad;
    paso([&] { CodigoCategoria(cat, p_lngResultado, p_strTipoResultado); });

    paso([&] {
        // A refund with a result of -80 shows -80. If its result were 30, the amount to pay would
        // replace it, and that is zero here, since any other value would have made the category
        // Ingresar.
        const bool booResultado = cat == CategoriaResultado::Compensar || cat == CategoriaResultado::Devolver;
        Currency curImporte = booResultado ? curResultado : curPagar;
        // A positive result is never shown: the amount to pay stands instead.
        if (curImporte > cero) curImporte = curValor(p_colValores, p_prop.strObjeto, p_prop.strPagar);
        FormatearImporte(curImporte, p_strImporteResultado, p_strImporte);
    });
    paso([&] {
        // Form 2 stands for a payment or refund with bank data. Without them a payment is 1 and a
        // refund 3; the remaining categories are 3 whether or not there are bank data.
        if (cat == CategoriaResultado::Ingresar) p_lngFormaPago = p_booDatosDomiciliacion ? 2 : 1;
        else if (cat == CategoriaResultado::Devolver) p_lngFormaPago = p_booDatosDomiciliacion ? 2 : 3;
        else p_lngFormaPago = 3;
    });
    paso([&] {
        const bool booConTexto = cat == CategoriaResultado::Ingresar || cat == CategoriaResultado::Devolver;
        // With bank data the text comes from FORMA_PAGO of the INTERNET values, and is emptied
        // again for categories that carry none. Without them a payment takes the message text and
        // a refund a row of 15 hyphens.
        if (p_booDatosDomiciliacion) {
            objGestorObjetos->RecuperarValor("INTERNET", "FORMA_PAGO", p_strMensaje,
                                             p_colValores->collection("INTERNET"));
            if (!booConTexto) p_strMensaje.clear();
        } else if (cat == CategoriaResultado::Ingresar) {
            p_strMensaje = strTextoPagoSinDomiciliacion();
        } else if (cat == CategoriaResultado::Devolver) {
            p_strMensaje = std::string(15, '-');
        } else {
            p_strMensaje.clear();
        }
    });
    return trap.ok();
}

} // namespace modelos
