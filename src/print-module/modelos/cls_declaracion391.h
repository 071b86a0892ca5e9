// Model 391, the annual summary of the simplified regime: its opening
// (surcharge and interest checked on both forms), its full phase and its
// payment form. Its own rules and its no-activity boxes are in
// validaciones_391.cpp.
#pragma once
#include "print-module/modelos/cls_declaracion_base.h"

namespace modelos {

class clsDeclaracion391 : public clsDeclaracionBase {
public:
    clsDeclaracion391();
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
    bool booValidaciones391(kovel::CollectionPtr& p_colDeclaracion, kovel::CollectionPtr& p_colErrores,
                            bool p_booNuevosPorcentajes);
    bool booValidarTamanioImportes(kovel::CollectionPtr& p_colDeclaracion, kovel::CollectionPtr& p_colErrores);
    bool booValidarActividadesRegimenSimplificado(kovel::CollectionPtr& p_colDeclaracion,
                                                  kovel::CollectionPtr& p_colErrores, bool p_booNuevosPorcentajes);
    bool booValidarActividadesAgricolas(kovel::CollectionPtr& p_colDeclaracion, kovel::CollectionPtr& p_colErrores);
    bool booValidarResultadoCompensarIngresar(kovel::CollectionPtr& p_colDeclaracion,
                                              kovel::CollectionPtr& p_colErrores);
};

} // namespace modelos
