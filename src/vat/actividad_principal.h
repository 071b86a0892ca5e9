// Main-activity checks of the simplified regime. A taxpayer under the
// simplified regime declares a main activity on its record (section ACT_CL
// and heading ACT_EPI of DECLARANTE); the returns of models 310 and 391
// list their activities in rows, the first of which must still hold the
// main activity with an amount. The checks read the return through
// FuncionesIVA and ask the engine's heading catalogue; the first-activity
// checks report at most one error per call, on the model object with field
// "$GENERAL":
//   64  the main activity is not a simplified-regime heading
//   63  the first row's heading differs from the main activity
//   72  the first module row (or the commission row) has no amount
//   73  the first agricultural row has no income
// A run-time failure is shown under the procedure's name and the check goes
// on with its next step.
#pragma once

#include "platform/collection.h"

#include <memory>
#include <string>

class clsListaErrores;

namespace ValidacionesIVA {

// Whether ACT_CL (as stored) followed by ACT_EPI (trimmed) is a simplified
// heading of the catalogue, or "000000" (no main activity, both flags
// False); the flags tell whether it is agricultural and non-agricultural.
// False after a failure.
bool booValidarActPrincipalSimp(const kovel::CollectionPtr& p_colDatos, bool& p_booAgricola, bool& p_booNoAgricola);

// The first activity row of model 310 (p_booFilaNoAgricola: the module row,
// or the commission row EPIGRAFE_6 for a heading whose EPIG_310 mark
// MARCA_COMIS is 1; p_booFilaAgricola: the agricultural row) against the
// main activity. True when no error was reported.
bool booValidarPrimeraActSimp310(const kovel::CollectionPtr& p_colDatos,
                                 const std::shared_ptr<clsListaErrores>& p_objListaErrores, bool p_booFilaNoAgricola,
                                 bool p_booFilaAgricola);
// The same for model 391, which has no commission row and no exception for
// a return with a single activity.
bool booValidarPrimeraActSimp391(const kovel::CollectionPtr& p_colDatos,
                                 const std::shared_ptr<clsListaErrores>& p_objListaErrores, bool p_booFilaNoAgricola,
                                 bool p_booFilaAgricola);

// Whether the main activity is the return's only activity: the other first
// row (when the main activity is in the module or the agricultural first
// row) and every later row are empty (for DEC_310, a later agricultural row
// counts only with income). False after a failure.
bool booUnicaAct(const kovel::CollectionPtr& p_colDatos, const std::string& p_strObjeto);

// Whether the heading (trimmed) is in one of the five module rows of
// DEC_310 (trimmed); the first such row's "EPI_COD_" + n goes to
// p_strCampo, which is not touched otherwise.
bool booExisteEpiSimp(const std::string& p_strEpigrafe, const kovel::CollectionPtr& p_colDatos,
                      std::string& p_strCampo);

} // namespace ValidacionesIVA
