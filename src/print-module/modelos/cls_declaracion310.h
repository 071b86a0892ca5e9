// Model 310, the quarterly return of the simplified regime: its opening, its
// full phase and its payment form (no refund). Its own rules and no-activity
// boxes come with their own classes' work; until then the frame adds none.
#pragma once
#include "print-module/modelos/cls_declaracion_base.h"

namespace modelos {

class clsDeclaracion310 : public clsDeclaracionBase {
public:
    clsDeclaracion310();
    bool booFormaPagoResultadoXML(kovel::CollectionPtr& p_colValores, bool p_booDatosDomiciliacion,
                                  std::int32_t& p_lngFormaPago, std::string& p_strMensaje,
                                  std::int32_t& p_lngResultado, std::string& p_strTipoResultado,
                                  std::string& p_strImporteResultado, std::string& p_strImporte) override;
};

} // namespace modelos
