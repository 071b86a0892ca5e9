// The per-model declaration classes as the run calls them: one object per
// declaration, made from its model code ("303", "310", "322", "353", "390",
// "391") through the model registry, and called only through the operations
// below. The run lends each object four of its managers (errors, messages,
// parameters, object definitions) through Inicializar; the run stays their
// owner.
//
// The operations that only the group return (353) has are not abstract: the
// base answers them with run-time error 438 ("the object does not support
// this operation"), as a call by name on a class without it would.
#pragma once

#include "platform/collection.h"
#include "platform/currency.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class clsgestorObjetos;
namespace gmi {
class ClsGestorErrores;
class clsGestorMensajes;
class clsGestorParametros;
} // namespace gmi

namespace tormik {

class clsEntidad;   // one entity of a group (model 353); defined with the declaration loading

class clsDeclaracionModelo {
public:
    virtual ~clsDeclaracionModelo() = default;

    // Keeps the four managers and hands them to the object's common services.
    virtual void Inicializar(std::shared_ptr<gmi::ClsGestorErrores>& p_objGestorErrores,
                             std::shared_ptr<gmi::clsGestorMensajes>& p_objGestorMensajes,
                             std::shared_ptr<gmi::clsGestorParametros>& p_objGestorParametros,
                             std::shared_ptr<clsgestorObjetos>& p_objGestorObjetos) = 0;
    // Creates the declaration's object instances in the values collection.
    virtual bool booNuevo(kovel::CollectionPtr& p_colValores) = 0;
    // Number of the declaration in the run, passed to every error entry.
    virtual void lngNumeroDeclaracionProceso(std::int32_t p_lngNumero) = 0;
    // The model's checks; findings go into the error collection.
    virtual bool booValidar(kovel::CollectionPtr& p_colValores, kovel::CollectionPtr& p_colErrores,
                            bool& p_booNuevosPorcentajes) = 0;
    virtual bool booObtenerMAC_FIC(kovel::CollectionPtr& p_colValores, kovel::CollectionPtr& p_MAC_FIC) = 0;
    virtual bool booObtenerMAC_IMP(kovel::CollectionPtr& p_colValores, kovel::CollectionPtr& p_MAC_IMP) = 0;
    virtual bool booFormaPagoResultadoXML(kovel::CollectionPtr& p_colValores, bool p_booDomiciliacion,
                                          std::int32_t& p_lngFormaPago, std::string& p_strFormaPago,
                                          std::int32_t& p_lngResultado, std::string& p_strTipoResultado,
                                          std::string& p_strImporteResultado, std::string& p_strImporte) = 0;
    virtual void DebugValores(const std::string& p_strCarpeta, kovel::CollectionPtr& p_colValores) = 0;

    // Group return (353) only.
    virtual std::int32_t lngTotEntidades();
    virtual bool booObtenerMAC_FIC_Ent(std::int32_t p_lngEntidad, kovel::CollectionPtr& p_colValores,
                                       kovel::CollectionPtr& p_MAC_FIC);
    virtual bool booObtenerMAC_IMP_Ent(std::int32_t p_lngEntidad, kovel::CollectionPtr& p_colValores,
                                       kovel::CollectionPtr& p_MAC_IMP);
    virtual bool booCargar_Listado_Entidades(kovel::CollectionPtr& p_colDatosListas, const std::string& p_strPagina);
    virtual bool booAddEntidad(std::shared_ptr<clsEntidad>& p_objEntidad);
};

// The registry of model classes: the program registers the six real classes
// (tests register doubles); the run creates an object by model code.
using FabricaDeclaracion = std::function<std::shared_ptr<clsDeclaracionModelo>()>;

// Registers (or replaces) the class of a model code.
void RegistrarModelo(const std::string& p_strModelo, FabricaDeclaracion p_fabrica);
// Forgets every registered class (tests).
void OlvidarModelos();
bool booModeloRegistrado(const std::string& p_strModelo);
// A new object of the model's class; throws RuntimeError 429 ("cannot create
// the object") when no class is registered for the code.
std::shared_ptr<clsDeclaracionModelo> CrearDeclaracion(const std::string& p_strModelo);

} // namespace tormik
