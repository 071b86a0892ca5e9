// Model 303, the periodic VAT return: its opening (paper refusal of a return
// of the monthly refund register, surcharge check on the older forms), its
// no-activity boxes and its own rules on the result, the served territory's
// share and the supplementary return.
#pragma once
#include "print-module/modelos/cls_declaracion_base.h"

namespace modelos {

class clsDeclaracion303 : public clsDeclaracionBase {
public:
    clsDeclaracion303();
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
    bool booValidaciones303(kovel::CollectionPtr& p_colDeclaracion, kovel::CollectionPtr& p_colErrores,
                            bool p_booNuevosPorcentajes);
};

} // namespace modelos
