/*
 * Turns the shared validation and payment code of the base class into that of one model, mostly by
 * supplying data. The constructor hands a filled description to the base, whose booValidar later
 * reads it, and the payment method passes property names to booFormaPagoGeneral.
 */
#include "print-module/modelos/cls_declaracion391.h"

namespace modelos {

using kovel::CollectionPtr;

namespace {

DescripcionValidar descripcion391()
{
    // Fields left unset keep their defaults: puerta stays Ninguna, so a paper run is not refused.
    DescripcionValidar d;
    d.strObjetoModelo = "DEC_391";
    d.recargo = RecargoInternet::Siempre;
    d.strRecargo1 = "INTERESES_DEMORA_1";
    d.strRecargo2 = "INTERESES_DEMORA_2";
    d.booSimplificado = true;
    // Negative amounts are therefore looked for only in DEC_391, not in DECLARACION.
    d.booNoNegativosDeclaracion = false;
    // Neither VAT step is listed, so booNuevosPorcentajes reaches only SinActividad and
    // ReglasModelo.
    d.pasos = {PasoCompleto::DatosBanco,   PasoCompleto::Marcas,       PasoCompleto::EjercicioPeriodo,
               PasoCompleto::SinActividad, PasoCompleto::ReglasModelo, PasoCompleto::ResultadoPDF};
    return d;
}

} // namespace

clsDeclaracion391::clsDeclaracion391() : clsDeclaracionBase(descripcion391()) {}

bool clsDeclaracion391::booFormaPagoResultadoXML(CollectionPtr& p_colValores, bool p_booDatosDomiciliacion,
                                                 std::int32_t& p_lngFormaPago, std::string& p_strMensaje,
                                                 std::int32_t& p_lngResultado, std::string& p_strTipoResultado,
                                                 std::string& p_strImporteResultado, std::string& p_strImporte)
{
    // Filled by position: all members are strings, so swapping two names would compile and
    // misclassify the result.
    static const PropiedadesResultado propiedades{"DEC_391", "A_COMPENSAR", "A_DEVOLVER", "TOTAL_DEUDA_TRIBUTARIA",
                                                  "SIN_ACT", "RESULTADO"};
    return booFormaPagoGeneral(propiedades, "Forma de Pago XML", p_colValores, p_booDatosDomiciliacion,
                               p_lngFormaPago, p_strMensaje, p_lngResultado, p_strTipoResultado,
                               p_strImporteResultado, p_strImporte);
}

} // namespace modelos
