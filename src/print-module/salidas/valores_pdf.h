// The barcode values of a declaration: codes of entry, operation, origin and
// label, the run's dates, the result as a digit text, the edition year of the
// preprinted form, the invoice-series tables of the annual summaries, the
// prorrata rows of model 390 and the numeric heading codes. They are written
// into the declaration's objects before the barcode records are built from
// the file map; the print values and the internet file read some of them.
#pragma once

#include "print-module/salidas/contexto_salidas.h"

#include <cstdint>
#include <string>

namespace salidas {

// Every rule runs, also after an earlier one failed; false when any failed.
bool booObtenerValoresPDF(Contexto& p_ctx, const kovel::CollectionPtr& p_colValores, bool p_booInternet,
                          bool p_booZev, const std::string& p_strModelo);

// The last p_lngLongitud characters of the edition year of the model's
// preprinted form; "" (after a box) for a model not handled.
std::string strEjercicioPreimpreso(const std::string& p_strModelo, std::int32_t p_lngLongitud,
                                   bool p_booNuevosPorcentajes);

// The twelve invoice series of kind "EMI" or "REC" as one 390-character
// text; "" after a failure (a piece longer than its defined length).
std::string strTablaFacturasPDF(Contexto& p_ctx, const kovel::CollectionPtr& p_colValores,
                                const std::string& p_strTipo);

// PDF_OP_nn, PDF_DED_nn and PDF_POR_nn of PRORRATA for nn 01 to 09.
void AsignarProrratasPDF(Contexto& p_ctx, const kovel::CollectionPtr& p_colValores);

// The whole-number form of a heading code (0 when empty) into the target.
void AsignarEpigrafePDF(Contexto& p_ctx, const std::string& p_strObjeto, const std::string& p_strPropiedadOrigen,
                        const std::string& p_strPropiedadDestino, const kovel::CollectionPtr& p_colValores);

// The digit text of an amount with d decimals: no separators, no point,
// "" for 0 and for d = 0 ("-007" for -0.07 with 2).
std::string strTextoDigitos(kovel::Currency p_curValor, std::int32_t p_lngDecimales);

// The territory's postcode: its province number in the code list, then
// "000".
inline constexpr const char* kCodigoPostalTerritorio = "01000";

} // namespace salidas
