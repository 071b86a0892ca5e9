// A small delimited record: every field between braces, fields separated by
// commas, as in {a},{b},{c}. There is no quoting: a field cannot hold "}";
// "{" and "," inside a field are ordinary content. Fields are kept without
// their leading and trailing spaces. The multi-file container writes and
// reads its header lines with these two procedures.
#pragma once

#include "platform/collection.h"

#include <string>

namespace kovel::registros {

// Splits the record into its fields: the list is emptied, then filled in
// field order. Text outside the braces is skipped; after a field only a
// comma leads to the next one; a field left open at the end is dropped.
// False when a step failed (a box titled "Descomponer Registro").
bool booDescomponerRegistroDelimitado(const std::string& p_strRegistro, const CollectionPtr& p_colCampos);

// Composes the record from the values in order; the empty text for an
// empty list and after a failure (a box titled "Componer Registro").
std::string strComponerRegistroDelimitado(const CollectionPtr& p_colValores);

} // namespace kovel::registros
