// Checks of one value against the code lists that the main program hands to
// the engine (provinces, street-type abbreviations, activity sections, CNAE
// codes, prorrata types), and whether a return's prorrata rows hold one of a
// type. A value missing from its list is reported on DECLARANTE, on the
// field it concerns or on "$AVISO" for a value of no field of the taxpayer
// screen; the error table's type decides whether it blocks.
//
// The provinces are searched by description in the user's language,
// exactly, walking the codes 1, 2, ... up to the number of entries: the list
// must number its provinces without gaps (a data test holds the table to
// it). The other lists are searched by key ("K_" + the value, as given, any
// letter case). None of them shows a box.
#pragma once

#include "platform/collection.h"

#include <memory>
#include <string>

class clsListaErrores;

namespace ValidacionesIVA {

// Code 4 on PROVINCIA when the description is not found.
bool booValidarListaProvincia(const std::string& p_strValor, const std::shared_ptr<clsListaErrores>& p_objListaErrores);
// Code 3 on "$AVISO".
bool booValidarListaSiglas(const std::string& p_strValor, const std::shared_ptr<clsListaErrores>& p_objListaErrores);
// Code 6 on ACT_CL.
bool booValidarListaSeccion(const std::string& p_strValor, const std::shared_ptr<clsListaErrores>& p_objListaErrores);
// Code 92 on "$AVISO".
bool booValidarListaCNAE(const std::string& p_strValor, const std::shared_ptr<clsListaErrores>& p_objListaErrores);
// Code 93 on "$AVISO".
bool booValidarListaTipoProrrata(const std::string& p_strValor,
                                 const std::shared_ptr<clsListaErrores>& p_objListaErrores);

// Whether the prorrata rows hold a general ("G") row when asked for one,
// else a special ("E") row when asked for one; False when asked for neither.
// A row's type is its first item, trimmed and in capitals. A failure while a
// row is compared counts as a general row (title "Tipo prorrata").
bool booValidarTipoProrrata(const kovel::CollectionPtr& p_colProrrata, bool p_booGeneral, bool p_booEspecial);

} // namespace ValidacionesIVA
