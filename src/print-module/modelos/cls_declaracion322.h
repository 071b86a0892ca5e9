// Model 322, the monthly individual return of an entity of a group: filed by
// internet only, the VAT checks of its forms, its no-activity boxes (of
// DEC_322 in December) and its own rules on intragroup operations, the
// served territory's share, the annual regularisation and the initial
// result.
#pragma once
#include "print-module/modelos/cls_declaracion_base.h"

namespace modelos {

class clsDeclaracion322 : public clsDeclaracionBase {
public:
    clsDeclaracion322();
    // Code 5, no letter, form 3, no text; the amount is RDO_AUTOLIQ.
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
    bool booValidaciones322(kovel::CollectionPtr& p_colDeclaracion, kovel::CollectionPtr& p_colErrores,
                            bool p_booNuevosPorcentajes);
};

} // namespace modelos
