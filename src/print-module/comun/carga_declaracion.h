// Record checks and loading of one declaration, box records, the entities of
// a group return (353) and the bank-debit data: operations of the
// declaration processor that live beside clsComun, so that the core reaches
// them only through its chain steps (registro_comun.h plugs them in).
//
// The road of a declaration's records (colRegistros, the texts of one
// declaration in file order):
//   1. booComprobarFormatoRegistros: every record against its format; one
//      "050" entry per fault text, every record checked.
//   2. booComprobarCondicionesRegistros: an R01 first and exactly one R05
//      ("050" with the text of "051" or "124").
//   3. booCargarDeclaracion: the records, first to last, into the twelve
//      objects by the first letter of TIPO_REG (R mapped fields, P boxes,
//      E entities, F invoice series, T prorrata rows, any other skipped).
//      Each record leaves the group once handled, the failing one too; the
//      first failure ends the loading.
// No state survives a call: counters, the tax numbers seen and the dominant
// flag live in one call of booCargarDeclaracion.
//
// Every operation traps its own run-time errors under its own title (an
// information box with the error's description) and answers failure; faults
// in the declaration's data never show a box: they become entries of the
// run's error collection.
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <memory>
#include <string>

class clsgestorObjetos;
namespace gmi {
class ClsGestorErrores;
class clsGestorMensajes;
} // namespace gmi
namespace kovel::registros {
class clsProcesadorFicheros;
}
namespace kovel::periods {
class clsControlPartidas;
}

namespace tormik {

class clsQORIKA;
class clsDeclaracionModelo;

// What the loading works with: the processor's managers, the declaration's
// number and model object, and the run's box rules.
struct ServiciosCarga {
    std::shared_ptr<kovel::registros::clsProcesadorFicheros> objProcesadorFicheros;
    std::shared_ptr<clsgestorObjetos> objGestorObjetos;
    std::shared_ptr<gmi::ClsGestorErrores> objGestorErrores;
    std::shared_ptr<gmi::clsGestorMensajes> objGestorMensajes;
    std::int32_t lngNumeroDeclaracionProceso = 0;
    std::shared_ptr<clsDeclaracionModelo> objDeclaracion;
    std::shared_ptr<kovel::periods::clsControlPartidas> objControlPartidas;

    // The declaration processor's, with the run's box rules.
    static ServiciosCarga de(clsQORIKA& p_objQORIKA);
};

namespace QORIKA {

// ---- Record checks ----
bool booComprobarFormatoRegistros(ServiciosCarga& s, kovel::CollectionPtr& p_colRegistros,
                                  kovel::CollectionPtr& p_colErrores, const std::string& p_strReferencia);
bool booComprobarCondicionesRegistros(ServiciosCarga& s, kovel::CollectionPtr& p_colRegistros,
                                      kovel::CollectionPtr& p_colErrores, const std::string& p_strReferencia);
// Appends {type, position, count, text}: position > 0 tests the record at
// that place, position 0 counts the records of the type.
bool booAnadirCondicion(const std::string& p_strTipoRegistro, std::int16_t p_intPosicion, std::int16_t p_intNumero,
                        const std::string& p_strMensaje, kovel::CollectionPtr& p_colCondiciones);
bool booValidarCondiciones(ServiciosCarga& s, kovel::CollectionPtr& p_colRegistros,
                           kovel::CollectionPtr& p_colCondiciones, std::string& p_strReferencia,
                           kovel::CollectionPtr& p_colErrores);

// ---- Loading ----
bool booCargarDeclaracion(ServiciosCarga& s, kovel::CollectionPtr& p_colRegistros, kovel::CollectionPtr& p_colValores,
                          std::string& p_strReferencia, kovel::CollectionPtr& p_colErrores,
                          const std::string& p_strModelo);
// One invoice series of kind "E" (issued) or "R" (received); the
// thirteenth and later series of a kind are dropped without a word.
bool booCargarFacturas(ServiciosCarga& s, const std::string& p_strTipo, std::int16_t& p_intEmitidas,
                       std::int16_t& p_intRecibidas, const std::string& p_strSerie, std::int32_t p_lngPrimera,
                       std::int32_t p_lngUltima, std::string& p_strReferencia, kovel::CollectionPtr& p_colValores,
                       kovel::CollectionPtr& p_colErrores);
// A file value into a property by its memory type (CUR, STR, LNG, BOO).
bool booAsignarFIC_DEC(ServiciosCarga& s, const std::string& p_strObjeto, const std::string& p_strPropiedad,
                       const std::string& p_strValor, kovel::CollectionPtr& p_colValores);
// The implied decimal point of a file value: "P00IM" and "IM" two
// decimals, "PORC" three; any other type leaves the value as it is.
std::string strConvertirValorFIC(const std::string& p_strTipo, const std::string& p_strValor);
// The named field of the first record of the type; "" when there is none.
std::string strExtraerValorCampo(ServiciosCarga& s, kovel::CollectionPtr& p_colRegistros,
                                 const std::string& p_strTipoRegistro, const std::string& p_strCampo);
// Adds the value (trimmed, in capitals) as item and key; False when the
// collection already held it.
bool booAgregarValorUnico(const std::string& p_strValor, kovel::CollectionPtr& p_colValores);

// ---- Box records ----
bool booCargarRegistroPartida(ServiciosCarga& s, const std::string& p_strRegistro, kovel::CollectionPtr& p_colValores,
                              std::string& p_strReferencia, kovel::CollectionPtr& p_colErrores,
                              const std::string& p_strModelo);
// False only for a wrong length of a serious kind; a warning kind only
// enters its "187".
bool booValidarLongitudPartidas(ServiciosCarga& s, const std::string& p_strValor, const std::string& p_strTipo,
                                const std::string& p_strPartida, std::string& p_strReferencia,
                                kovel::CollectionPtr& p_colErrores);
bool booValidarTipoPartida(ServiciosCarga& s, const std::string& p_strTipo, const std::string& p_strObjeto,
                           const std::string& p_strPropiedad, std::string& p_strTiposPermitidos);
// The box numbers of the file map's box table as the barcode writes them:
// 6000-7000 less 6000, 7001-8000 less 7000, 9000-10000 dropped.
bool booActualizarNumPartidasMAC(kovel::CollectionPtr& p_colMAC);

// ---- Entities of a group return ----
bool booCargarRegistroEntidad(ServiciosCarga& s, const std::string& p_strRegistro, kovel::CollectionPtr& p_colValores,
                              bool& p_booDominante);

// ---- Amount to pay and bank-debit data ----
bool booAIngresar(ServiciosCarga& s, const std::string& p_strModelo, kovel::CollectionPtr& p_colDeclaracion);
bool booDatosDomiciliacion(ServiciosCarga& s, kovel::CollectionPtr& p_colValores);
bool booFormatearDatosDomiciliacion(ServiciosCarga& s, kovel::CollectionPtr& p_colValores);
bool booVaciarDatosDomiciliacion(ServiciosCarga& s, kovel::CollectionPtr& p_colValores);

// The same four for the steps of other libraries, which hold the processor.
bool booAIngresar(clsQORIKA& p_objQORIKA, const std::string& p_strModelo, kovel::CollectionPtr& p_colDeclaracion);
bool booDatosDomiciliacion(clsQORIKA& p_objQORIKA, kovel::CollectionPtr& p_colValores);
bool booFormatearDatosDomiciliacion(clsQORIKA& p_objQORIKA, kovel::CollectionPtr& p_colValores);
bool booVaciarDatosDomiciliacion(clsQORIKA& p_objQORIKA, kovel::CollectionPtr& p_colValores);

} // namespace QORIKA
} // namespace tormik
