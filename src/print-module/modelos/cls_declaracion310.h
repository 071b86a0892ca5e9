// Model 310, the quarterly return of the simplified regime: its opening, its
// full phase and its payment form (no refund). Its own rules and its
// no-activity boxes are in validaciones_310.cpp.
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

protected:
    bool booValidarSinActividad(kovel::CollectionPtr& p_colValores, kovel::CollectionPtr& p_colErrores,
                                bool p_booNuevosPorcentajes) override;
    // Headings, agricultural activities, then the three amount procedures;
    // each runs whatever the others found.
    bool booValidarReglasModelo(kovel::CollectionPtr& p_colValores, kovel::CollectionPtr& p_colErrores,
                                bool p_booNuevosPorcentajes) override;

private:
    bool booValidarActividadesRegimenSimplificado(kovel::CollectionPtr& p_colDeclaracion,
                                                  kovel::CollectionPtr& p_colErrores, bool p_booNuevosPorcentajes);
    bool booValidarActividadesAgricolas(kovel::CollectionPtr& p_colDeclaracion, kovel::CollectionPtr& p_colErrores);
    bool booValidarTotalIngresoCuenta(kovel::CollectionPtr& p_colDeclaracion, kovel::CollectionPtr& p_colErrores);
    bool booValidarIVADevengadoArrendamiento(kovel::CollectionPtr& p_colDeclaracion,
                                             kovel::CollectionPtr& p_colErrores, bool p_booNuevosPorcentajes);
    bool booValidarResultadoCompensarIngresar(kovel::CollectionPtr& p_colDeclaracion,
                                              kovel::CollectionPtr& p_colErrores, bool p_booNuevosPorcentajes);

public:
    // False when the effective rate of the leasing activity (quota over base,
    // in absolute values, rounded to two decimals) lies below 3.9 or above
    // 18.1; both bounds pass.
    static bool booTipoDentroMargen(kovel::Currency p_curBase, kovel::Currency p_curCuota);
};

} // namespace modelos
