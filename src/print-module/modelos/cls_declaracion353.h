// Model 353, the group's return: filed by internet only, its opening, its
// full phase and its payment form. The group's entity list and its own rules
// come with their own work; until then the frame adds none.
#pragma once
#include "print-module/modelos/cls_declaracion_base.h"

namespace modelos {

class clsDeclaracion353 : public clsDeclaracionBase {
public:
    clsDeclaracion353();
    bool booFormaPagoResultadoXML(kovel::CollectionPtr& p_colValores, bool p_booDatosDomiciliacion,
                                  std::int32_t& p_lngFormaPago, std::string& p_strMensaje,
                                  std::int32_t& p_lngResultado, std::string& p_strTipoResultado,
                                  std::string& p_strImporteResultado, std::string& p_strImporte) override;
};

} // namespace modelos
