// ZEG_COL: collection procedures that windows and classes use to ask whether
// a key, a value or an object is present before reading it, so that a
// missing key never reaches them as a run-time failure, and to empty a
// collection. Keys are taken in key form: upper case, without surrounding
// blanks. Nothing here shows a box: a failed lookup is the answer.
#pragma once

#include "platform/collection.h"

#include <string>

namespace ZEG_COL {

// Removes every item; an absent collection (null) is left alone.
void VaciarColeccion(const kovel::CollectionPtr& p_col);

// True when the key is present; the collection keeps its items and order.
bool booAgregarClave(const std::string& p_strClave, const kovel::CollectionPtr& p_col);

// True when a non-empty object reference is stored under the key (note the
// order of the arguments).
bool booExisteObjeto(const kovel::CollectionPtr& p_col, const std::string& p_strClave);

// True when any item is stored under the key.
bool booExisteValor(const std::string& p_strClave, const kovel::CollectionPtr& p_col);

// True when an object reference, an empty one too, is stored under the key.
bool booExisteClaveObjeto(const std::string& p_strClave, const kovel::CollectionPtr& p_col);

} // namespace ZEG_COL
