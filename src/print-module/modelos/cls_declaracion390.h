// Model 390, the annual summary of the general regime: always the older VAT
// checks, its paper refusals (group member, monthly refund register), who
// may report agriculture special-regime operations, the two invoice books,
// the territory shares and the result. Its file map also carries the number
// of boxes of the return and the mark of more than 98 boxes.
#pragma once
#include "print-module/modelos/cls_declaracion_base.h"

namespace modelos {

class clsDeclaracion390 : public clsDeclaracionBase {
public:
    clsDeclaracion390();
    bool booObtenerMAC_FIC(kovel::CollectionPtr& p_colValores, kovel::CollectionPtr& p_MAC_FIC) override;
    bool booFormaPagoResultadoXML(kovel::CollectionPtr& p_colValores, bool p_booDatosDomiciliacion,
                                  std::int32_t& p_lngFormaPago, std::string& p_strMensaje,
                                  std::int32_t& p_lngResultado, std::string& p_strTipoResultado,
                                  std::string& p_strImporteResultado, std::string& p_strImporte) override;

protected:
    bool booValidarSinActividad(kovel::CollectionPtr& p_colValores, kovel::CollectionPtr& p_colErrores,
                                bool p_booNuevosPorcentajes) override;
    bool booValidarReglasModelo(kovel::CollectionPtr& p_colValores, kovel::CollectionPtr& p_colErrores,
                                bool p_booNuevosPorcentajes) override;

private:
    bool booValidaciones390(kovel::CollectionPtr& p_colDeclaracion, kovel::CollectionPtr& p_colErrores);
    bool booValidarOperacionesEspecificas(kovel::CollectionPtr& p_colDeclaracion, kovel::CollectionPtr& p_colErrores);
    // p_strTipoLibro: "EMI" issued, "REC" received.
    bool booValidarFacturas(const std::string& p_strTipoLibro, kovel::CollectionPtr& p_colDeclaracion,
                            kovel::CollectionPtr& p_colErrores);
    bool booValidarAjustes(kovel::CollectionPtr& p_colDeclaracion, kovel::CollectionPtr& p_colErrores);
    bool booValidarResultado(kovel::CollectionPtr& p_colDeclaracion, kovel::CollectionPtr& p_colErrores);
};

} // namespace modelos
