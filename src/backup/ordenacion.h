// clsOrdenacion: the heap sort of the backup contents report's rows by one
// column, as the user clicks its header. Amount columns (a type beginning
// with "IM") compare by the value of their leading number, a comma read as
// the decimal point; every other column compares its texts code by code.
// The sort is not stable: rows equal in the column may change places, and
// the sorted rows come back without keys.
#pragma once

#include "platform/collection.h"

#include <string>

class clsOrdenacion {
public:
    // Sorts the rows (collections of values) by their p_intColumna-th value
    // (from 1), ascending or descending.
    void Ordenar(kovel::CollectionPtr& p_Col, const std::string& p_strTipo, int p_intColumna, bool p_booDescendente);
};
