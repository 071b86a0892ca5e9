// The internet filing of the print module: the declaration's INTERNET
// values (period conversion, computed values, payment form, largest amount
// to pay), its share of the filing file (accumulation), and after the last
// declaration the file check, the file's generation and the filing sheet
// with its listing.
//
// The operations belong to the declaration processor: each takes it first
// (its managers, flags and declaration number). Those that call the
// declaration's model class take it as an argument too, so that the run
// hands in the processor's own object and tests a double.
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <string>

namespace tormik {

class clsQORIKA;
class clsDeclaracionModelo;

namespace QORIKA {

// The largest amount to pay by internet without direct debit.
inline constexpr const char* kImporteMaximoIngresar = "99999999.99";
// The references of the run's entries: the generation's, and the file check's
// (one hyphen more, as the main program reads them).
inline constexpr const char* kReferenciaGeneracion = "----------";
inline constexpr const char* kReferenciaComprobacion = "-----------";

// ---- Values of one declaration ----

// DECLARACION.PERIODO from the data file's code to the program's; the flag
// is True for a numeric code other than "0" (a quarter).
bool booConvertirPeriodo(clsQORIKA& p_objQORIKA, kovel::CollectionPtr& p_colValores, bool& p_booTrimestral);

// Fills INTERNET from the declaration's other objects.
bool booObtenerCalculadosXML(clsQORIKA& p_objQORIKA, clsDeclaracionModelo* p_objDeclaracion,
                             kovel::CollectionPtr& p_colValores, const std::string& p_strModelo);

// Payment form and result from the model class, stored in INTERNET.
bool booObtenerFormaPagoXML(clsQORIKA& p_objQORIKA, clsDeclaracionModelo* p_objDeclaracion,
                            kovel::CollectionPtr& p_colValores, const std::string& p_strModelo);

// False when an amount to pay without direct debit exceeds the largest the
// file may carry.
bool booValidarImpMaxIngresar(clsQORIKA& p_objQORIKA, kovel::CollectionPtr& p_colValores);

// ---- The filing file ----

// Adds the declaration to the run's file; p_strFicheroImpresion receives the
// new page-record file ("ZEI") that the declaration's printing fills.
bool booAcumularDeclaracionInternet(clsQORIKA& p_objQORIKA, clsDeclaracionModelo* p_objDeclaracion,
                                    kovel::CollectionPtr& p_colValores, kovel::CollectionPtr& p_colBloques,
                                    std::string& p_strFicheroImpresion, const std::string& p_strModelo);

// The declarations belong in one file (no NIF twice, a known model, one
// period and one year); fills the header map from the first declaration.
bool booValidarModeloEjercicioPeriodoXML(clsQORIKA& p_objQORIKA, kovel::CollectionPtr& p_colDatosInternet,
                                         kovel::CollectionPtr& p_colErrores, kovel::CollectionPtr& p_colXML);

// Writes the file; a failure leaves no file and one entry naming the cause.
bool booGenerarFicheroInternet(clsQORIKA& p_objQORIKA, const std::string& p_strFicheroInternet,
                               kovel::CollectionPtr& p_colDatosInternet, kovel::CollectionPtr& p_colErrores,
                               kovel::CollectionPtr& p_colXML);

// ---- The filing sheet ----

bool booImprimirHojaInternet(clsQORIKA& p_objQORIKA, clsDeclaracionModelo* p_objDeclaracion,
                             kovel::CollectionPtr& p_colValores, const std::string& p_strReferencia,
                             kovel::CollectionPtr& p_colFicherosImpresion, const std::string& p_strModelo);

// The listing's data: "COLINTERNET" with its rows ("DATOS") and no totals.
bool booCargarColeccionListado(clsQORIKA& p_objQORIKA, kovel::CollectionPtr& p_colValores,
                               kovel::CollectionPtr& p_colListado, const std::string& p_strModelo);

// "###,###,##0" in the Spanish form: 1234567 -> "1.234.567".
std::string strTamanoFichero(std::int64_t p_lngBytes);

} // namespace QORIKA
} // namespace tormik
