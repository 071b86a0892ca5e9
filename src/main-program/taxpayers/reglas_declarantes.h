// The rules of the taxpayer windows that need no window: the taxpayer
// list's filter text, the tax-number and heading completion of the taxpayer
// window, and the amount normalising of the prorrata entry window.
#pragma once

#include "platform/collection.h"

#include <string>

namespace reglas_declarantes {

// The filter text of the taxpayer list from its filter collection (one
// entry per filter, each with "VALOR", "CAMPO" and "OPERADOR"), in the
// collection's order: column, operator and quoted value joined by " AND ".
// "NOMBRE_HASTA" takes the letter after the one chosen ("D" gives 'E'), so
// "up to D" keeps every D name; "Z" gives no condition. Values are quoted
// safe literals; an entry whose column or operator is not one of the list's
// is left out. Empty collection: empty text.
std::string strComponerSQLFiltro(const kovel::CollectionPtr& p_colAcotacion);

// A tax number as the taxpayer and tax-number windows leave it: trimmed and
// upper-cased; a text of other than 9 characters is completed with zeros by
// the tax-number validator's automatic formatting.
std::string strFormatearNif(const std::string& p_strTexto);

// A heading completed on the right with zeros to 5 characters (an empty one
// becomes "00000"); longer ones stay as they are.
std::string strCompletarEpigrafe(const std::string& p_strTexto);

// True when the Spanish tax-situation text names the simplified regime.
bool booSituacionSimplificada(const std::string& p_strSituacionCas);

// An amount text as the prorrata window keeps it: unchanged when its integer
// part has at most 13 digits and its decimals at most 2; otherwise the sign,
// the last 13 integer digits and a comma with the first 2 decimals.
std::string strNormalizarImporte(const std::string& p_strTexto);

} // namespace reglas_declarantes
