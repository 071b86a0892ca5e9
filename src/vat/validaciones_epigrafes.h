// Heading lookups in the engine's code lists: whether a heading code is in a
// heading list (and its description in the user's language), and the
// heading list of one section. They report nothing: the caller decides what
// a missing heading means.
//
// A heading list is a collection of entries, each a collection of the texts
// "CODIGO", "DES_CAS" and "DES_EUS" under those keys.
#pragma once

#include "platform/collection.h"

#include <string>

namespace ValidacionesIVA {

// Looks the code up exactly (letter case and blanks count); at the first
// equal entry the description becomes its DES_CAS when the engine's
// language is "C", its DES_EUS for any other language. A code not found
// leaves the description as it was. A failure (an entry without an item, a
// missing list) shows a box titled "Validar Epígrafe" and gives False.
bool booValidarEpigrafe(const kovel::CollectionPtr& p_colLista, const std::string& p_strCodigo,
                        std::string& p_strDescripcion);

// Appends to the caller's collection, without keys and in the source's
// order, a new entry per heading taken from "EPIGRAFES" (those whose code,
// trimmed, begins with the section, compared exactly), or from
// "EPIGRAFES_SIMP" when p_booSoloSimp (every heading but 06910, 06920, 06930
// and 06940, whatever the section). With p_booSinSeccion, and only then,
// codes taken from "EPIGRAFES" lose their first character. True when the
// collection holds any entry afterwards (the caller's own count) and nothing
// failed; a failure shows a box titled "Cargar Epigrafes" and the next entry
// is taken.
bool booCargarEpigrafes(const std::string& p_strSeccion, const kovel::CollectionPtr& p_colEpigrafes,
                        bool p_booSinSeccion, bool p_booSoloSimp);

} // namespace ValidacionesIVA
