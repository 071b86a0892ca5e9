/*
 * Describes the group's return to the base class, prepares the state that the entity methods share
 * and delegates the payment form to the common routine. The constructor sets up the
 * administrations list and the two reusable maps.
 */
#include "print-module/modelos/cls_declaracion353.h"

namespace modelos {

using kovel::CollectionPtr;

namespace {

DescripcionValidar descripcion353()
{
    DescripcionValidar d;
    d.strObjetoModelo = "DEC_353";
    d.puerta = PuertaPapel::Siempre;
    d.msgPuerta = mensajes::k425;
    d.recargo = RecargoInternet::SoloFormulariosAntiguos;
    d.strRecargo1 = "INTERESES";
    d.strRecargo2 = "RECARGO";
    // No no-activity step is listed, and this class does not override that check either.
    d.pasos = {PasoCompleto::DatosBanco, PasoCompleto::EjercicioPeriodo, PasoCompleto::ReglasModelo,
               PasoCompleto::ResultadoPDF};
    return d;
}

} // namespace

clsDeclaracion353::clsDeclaracion353()
    : clsDeclaracionBase(descripcion353()), colAdministraciones(kovel::Collection::create()),
      m_mapaFichero(tormik::clsMapaReutilizable::Tipo::Fichero, "DEC_353",
                    {"TIPO_ENT_PDF", "NIF_PDF", "SIGNO_RDO_PDF", "RDO_322_PDF", "PARTICIP_PDF", "NUM_LIQ_PDF",
                     "CONT_ENT_PDF"}),
      m_mapaImpresion(tormik::clsMapaReutilizable::Tipo::Impresion, "DEC_353",
                      {"NIF_XML", "RDO_322_XML", "PARTICIP_XML", "NUM_LIQ_XML"})
{
    // Runs in the body, when colAdministraciones has already been created.
    CargarAdministraciones();
}

bool clsDeclaracion353::booFormaPagoResultadoXML(CollectionPtr& p_colValores, bool p_booDatosDomiciliacion,
                                                 std::int32_t& p_lngFormaPago, std::string& p_strMensaje,
                                                 std::int32_t& p_lngResultado, std::string& p_strTipoResultado,
                                                 std::string& p_strImporteResultado, std::string& p_strImporte)
{
    // The names are matched by position, so their order must not change.
    static const PropiedadesResultado propiedades{"DEC_353", "COMPENSAR", "DEVOLVER", "TOTAL_DEUDA", "SIN_ACT",
                                                  "RESULTADO"};
    return booFormaPagoGeneral(propiedades, "Forma de Pago y Resultado XML", p_colValores, p_booDatosDomiciliacion,
                               p_lngFormaPago, p_strMensaje, p_lngResultado, p_strTipoResultado,
                               p_strImporteResultado, p_strImporte);
}

} // namespace modelos
