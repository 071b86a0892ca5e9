// clsComun: the services that every per-model declaration class of the print
// module shares. Each per-model object owns one and reaches the run's four
// lent managers through it; clsComun never creates or closes a manager.
//
// A declaration's values collection always holds the twelve objects of the
// list below, in that order, whatever the model: booNuevo creates them, the
// loading fills them, and every operation that walks the objects walks this
// list. Their property counters form one key space, so the file and print
// maps of all twelve go into one collection ("K_" + counter).
//
// Life: created (list built, references empty) -> initialised (Inicializar
// of the owner sets the four references) -> in use -> ended (the owner drops
// it; the list and the references go with it).
//
// Every operation traps its own run-time errors: an information box with the
// error's description under the operation's title, then its empty result.
// Failures that the object store or the box rules report themselves come
// back as False without a second box.
//
// The common checks are members too; each lives in a file of its own
// (validar_*.cpp) and is declared in the block marked below.
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class clsgestorObjetos;
namespace gmi {
class ClsGestorErrores;
class clsGestorMensajes;
class clsGestorParametros;
} // namespace gmi

namespace tormik {

class clsComun {
public:
    clsComun();
    ~clsComun();
    clsComun(const clsComun&) = delete;
    clsComun& operator=(const clsComun&) = delete;

    // The run's managers, lent by the owner (set by its Inicializar).
    std::shared_ptr<gmi::ClsGestorErrores> objGestorErrores;
    std::shared_ptr<gmi::clsGestorMensajes> objGestorMensajes;
    std::shared_ptr<gmi::clsGestorParametros> objGestorParametros;
    std::shared_ptr<clsgestorObjetos> objGestorObjetos;

    // The names of the twelve objects of a declaration, in list order.
    static const std::vector<std::string>& NombresObjetos();

    // Adds the twelve empty objects to the collection, stopping at the first
    // that cannot be added (those before it stay). The model is not used.
    bool booNuevo(kovel::CollectionPtr& p_colDeclaracion, const std::string& p_strModelo);
    // Empties the map, then adds the file form of every property with a
    // counter of the twelve objects and, last, the box table under
    // "TABLA_PARTIDAS": from the box rules when they know the model, else
    // the boxes of the twelve objects (text properties left out).
    bool booObtenerMAC_FIC(kovel::CollectionPtr& p_colValores, kovel::CollectionPtr& p_colMAC_FIC);
    // Empties the map, then adds the print form (Spanish, whatever the
    // run's language) of every property with a counter of the twelve objects.
    bool booObtenerMAC_IMP(kovel::CollectionPtr& p_colValores, kovel::CollectionPtr& p_colMAC_IMP);
    // A diagnostic dump of the twelve objects into the folder "_TMP" under
    // the folder given, one file per object, private to the user. Never
    // called by the run; every failure is ignored.
    void DebugValores(std::string p_strRuta, kovel::CollectionPtr& p_colValores);

    // ---- Common checks (validar_*.cpp) ----
    // Each check enters its findings through Principal::AlmacenarError with
    // the declaration's number and reference, runs all its steps, shows no
    // box for a data problem, and returns False only after a "GRV" entry or
    // a trapped run-time failure (its box titled after the check).

    // Basic checks (validar_basicas.cpp). "095" and "136" carry the
    // reference passed in; every other entry strReferencia of the return.
    bool booValidarDatosObligatorios(kovel::CollectionPtr& p_colObjeto, kovel::CollectionPtr& p_colErrores,
                                     const std::string& p_strObjeto, const std::string& p_strReferencia,
                                     std::int32_t p_lngNumeroDeclaracion);
    bool booValidarCantidadesNoNegativas(kovel::CollectionPtr& p_colObjeto, kovel::CollectionPtr& p_colErrores,
                                         const std::string& p_strObjeto, const std::string& p_strReferencia,
                                         std::int32_t p_lngNumeroDeclaracion);
    // Empties the four bank parts of DECLARANTE when they add up to zero.
    bool booValidarDatosBanco(kovel::CollectionPtr& p_colDeclaracion, kovel::CollectionPtr& p_colErrores,
                              std::int32_t p_lngNumeroDeclaracion);
    bool booValidarMarcas(kovel::CollectionPtr& p_colDeclaracion, kovel::CollectionPtr& p_colErrores,
                          std::int32_t p_lngNumeroDeclaracion);
    // Writes the normalised heading (or "00000") back into ACT_EPI.
    bool booValidarActividadPrincipal(kovel::CollectionPtr& p_colDeclaracion, kovel::CollectionPtr& p_colErrores,
                                      std::int32_t p_lngNumeroDeclaracion, bool p_booSimplificado);
    bool booValidarResultadoPDF(kovel::CollectionPtr& p_colDeclaracion, kovel::CollectionPtr& p_colErrores,
                                std::int32_t p_lngNumeroDeclaracion);
    bool booValidarIntRecInternet(kovel::CollectionPtr& p_colDeclaracion, kovel::CollectionPtr& p_colErrores,
                                  std::int32_t p_lngNumeroDeclaracion, const std::string& p_strObjeto,
                                  const std::string& p_strCampo1, const std::string& p_strCampo2);
    // Accrued VAT (validar_iva_devengado.cpp) and deductible VAT
    // (validar_iva_deducible.cpp): rates 4, 7, 16, and 4, 8, 18 in the
    // second half of 2010.
    bool booValidarIVADevengado(kovel::CollectionPtr& p_colDeclaracion, kovel::CollectionPtr& p_colErrores,
                                std::int32_t p_lngNumeroDeclaracion);
    bool booValidarIVADevengado2Semestre(kovel::CollectionPtr& p_colDeclaracion, kovel::CollectionPtr& p_colErrores,
                                         std::int32_t p_lngNumeroDeclaracion);
    bool booValidarIVADeducible(kovel::CollectionPtr& p_colDeclaracion, kovel::CollectionPtr& p_colErrores,
                                std::int32_t p_lngNumeroDeclaracion);
    bool booValidarIVADeducible2Semestre(kovel::CollectionPtr& p_colDeclaracion, kovel::CollectionPtr& p_colErrores,
                                         std::int32_t p_lngNumeroDeclaracion);
    // Additional information (validar_info_adicional.cpp). The 390 passes
    // False as the mid-2010 flag; p_booExistenProrratas is written only for
    // a 390 with a prorrata mark.
    bool booValidarInformacionAdicional(kovel::CollectionPtr& p_colDeclaracion, kovel::CollectionPtr& p_colErrores,
                                        std::int32_t p_lngNumeroDeclaracion, bool& p_booNuevosPorcentajes,
                                        bool& p_booExistenProrratas);
    // Declarant (validar_declarante.cpp): mandatory data of DECLARANTE
    // first; True for models 310 and 391 only in p_booSimplificado.
    bool booValidarDeclarante(kovel::CollectionPtr& p_colDeclaracion, kovel::CollectionPtr& p_colErrores,
                              std::int32_t p_lngNumeroDeclaracion, bool p_booSimplificado);
    // Year and period (validar_ejercicio_periodo.cpp), by the run's period
    // rules Principal::objControlPeriodo.
    bool booValidarEjercicioPeriodo(kovel::CollectionPtr& p_colDeclaracion, kovel::CollectionPtr& p_colErrores,
                                    std::int32_t p_lngNumeroDeclaracion);
    // No activity (validar_sin_actividad.cpp): lists built with
    // Principal::AgregarColeccionSinActividad, emptied here; a null text
    // list means the model has none.
    bool booValidarSinActividad(kovel::CollectionPtr& p_colDeclaracion, kovel::CollectionPtr& p_colErrores,
                                std::int32_t p_lngNumeroDeclaracion, const std::string& p_strObjeto,
                                kovel::CollectionPtr& p_colImportes, kovel::CollectionPtr& p_colTextos,
                                const std::string& p_strImporteAdicional);

private:
    // The steps the checks above share or delegate to.
    bool booValidarIVADevengadoVariante(kovel::CollectionPtr& p_colDeclaracion, kovel::CollectionPtr& p_colErrores,
                                        std::int32_t p_lngNumeroDeclaracion, bool p_booSegundoSemestre);
    bool booValidarIVADeducibleVariante(kovel::CollectionPtr& p_colDeclaracion, kovel::CollectionPtr& p_colErrores,
                                        std::int32_t p_lngNumeroDeclaracion, bool p_booSegundoSemestre);
    bool booValidarDatosDeclarante(kovel::CollectionPtr& p_colDeclaracion, kovel::CollectionPtr& p_colErrores,
                                   std::int32_t p_lngNumeroDeclaracion, bool p_booSimplificado);
    bool booNifDominanteCorrecto(std::string& p_strNif, std::string& p_strReferencia,
                                 std::int32_t& p_lngNumeroDeclaracion, kovel::CollectionPtr& p_colErrores);
    bool booExistenProrratas(kovel::CollectionPtr& p_colDeclaracion, kovel::CollectionPtr& p_colErrores);

public:
    // ---- End of the common checks ----

    // REF_DECL of DECLARACION; "" on any failure, without a box.
    std::string strReferencia(kovel::CollectionPtr& p_colDeclaracion);
    // The run files by internet: F_INTERNET is not empty.
    bool booInternet();
    // MODELO of DECLARACION, taken straight from the instance. A collection
    // without it shows "Recuperación del modelo: ..." and gives ""; an empty
    // model shows "Modelo sin asignar".
    std::string strRecuperarModelo(kovel::CollectionPtr& p_colDeclaracion);

private:
    // One empty object under its name, upper-cased and trimmed.
    bool booAgregarObjeto(const std::string& p_strNombre, kovel::CollectionPtr& p_colDeclaracion);

    std::vector<std::string> m_colNombresObjetos;
};

} // namespace tormik
