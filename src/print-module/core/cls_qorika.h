// clsQORIKA: the declaration processor. One object per run, made by the
// data-file loop and handed the run's six managers; it carries each
// declaration's records through the fixed chain of steps (record checks,
// reference, model object, period rules, loading, period conversion,
// validation, computed values, barcode data, internet accumulation,
// printing) and ends every declaration with its closing entries.
//
// The chain (booProcesarDeclaracion), each step only while none failed:
//    0 progress 0, working reference        11 validation ("118")
//    1 record formats ("150")               12 ZEV and internet flags
//    2 reference of the first R04           13 computed values
//    3 record conditions ("116")            14 maximum to pay ("378", internet)
//    4 model object ("005")                 15 barcode object (always)
//    5 Inicializar, booNuevo                16 barcode data ("119")
//    6 period rules, box rules, loading     17 internet accumulation ("156")
//    7 period conversion                    18 printing ("121")
//    8 RDM mark                             19 barcode object dropped (always)
//    9 period rules renewed (decl. 2 on)    20 closing entries (always)
//   10 progress                             21 print-file name and result
// Steps owned by other libraries are called through Pasos().
#pragma once

#include "platform/collection.h"
#include "print-module/core/principal.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class clsgestorObjetos;
class clsGestor_XML;
class ClsProcesadorImpresion;
namespace gmi {
class ClsGestorErrores;
class clsGestorMensajes;
class clsGestorParametros;
} // namespace gmi
namespace kovel::registros {
class clsProcesadorFicheros;
}

namespace tormik {

class clsDeclaracionModelo;

class clsQORIKA {
public:
    clsQORIKA();
    ~clsQORIKA();   // drops the managers and the model object, frees the printing
    clsQORIKA(const clsQORIKA&) = delete;
    clsQORIKA& operator=(const clsQORIKA&) = delete;

    // The run's managers, lent by clsMain (which stays their owner).
    std::shared_ptr<kovel::registros::clsProcesadorFicheros> objProcesadorFicheros;
    std::shared_ptr<clsgestorObjetos> objGestorObjetos;
    std::shared_ptr<gmi::clsGestorParametros> objGestorParametros;
    std::shared_ptr<clsGestor_XML> objGestorXML;
    std::shared_ptr<gmi::ClsGestorErrores> objGestorErrores;
    std::shared_ptr<gmi::clsGestorMensajes> objGestorMensajes;

    // The data file holds more than one declaration.
    bool booColectiva = false;

    void lngNumeroDeclaracionProceso(std::int32_t p_lngNumero);
    std::int32_t lngNumeroDeclaracionProceso() const { return m_lngNumeroDeclaracionProceso; }

    // The declaration being processed belongs to the second half of 2010.
    bool booNuevosPorcentajes() const { return m_booNuevosPorcentajes; }
    // The model object of the declaration being processed (empty before
    // step 4 and after a model that is not handled).
    const std::shared_ptr<clsDeclaracionModelo>& objDeclaracion() const { return m_objDeclaracion; }

    // Set by the printing step when the user closed the preview without
    // printing: the declaration and the run end as cancelled.
    bool booImpresionDeclinada = false;

    // Set by a printing step whose document the printer could not make (its
    // file, or the printer, and the system's error number): the failed
    // declaration, or the run for the internet sheet, gets an entry saying so.
    std::optional<FalloImpresion> falloImpresion;

    // Held for the printing steps; they make it and keep it here.
    std::shared_ptr<ClsProcesadorImpresion> objProcesadorImpresion;

    bool booProcesarDeclaracion(kovel::CollectionPtr& p_colRegistros, kovel::CollectionPtr& p_colValores,
                                kovel::CollectionPtr& p_colErrores, const std::string& p_strReferencia,
                                std::string& p_strFicheroImpresion, const std::string& p_strModelo,
                                const std::string& p_strPeriodo, const std::string& p_strEjercicio);

    // The named field of the first record of the type (field TIPO_REG), or
    // "" when no record has that type.
    std::string strReferenciaDeclaracion(kovel::CollectionPtr& p_colRegistros, const std::string& p_strTipoRegistro,
                                         const std::string& p_strCampo);

    // Internet run steps, through the plugged steps.
    bool booValidarModeloEjercicioPeriodoXML(kovel::CollectionPtr& p_colDatosInternet,
                                             kovel::CollectionPtr& p_colErrores, kovel::CollectionPtr& p_colRecogidos);
    bool booGenerarFicheroInternet(kovel::CollectionPtr& p_colDatosInternet, kovel::CollectionPtr& p_colErrores,
                                   kovel::CollectionPtr& p_colRecogidos);
    bool booImprimirHojaInternet(kovel::CollectionPtr& p_colDatosInternet, std::string& p_strReferenciaGeneral,
                                 kovel::CollectionPtr& p_colFicherosImpresion, const std::string& p_strModelo);

private:
    std::int32_t m_lngNumeroDeclaracionProceso = 0;
    bool m_booNuevosPorcentajes = false;
    std::shared_ptr<clsDeclaracionModelo> m_objDeclaracion;
};

} // namespace tormik
