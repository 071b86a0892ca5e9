// clsDeclarante: the taxpayer record. A taxpayer is one instance of object
// DECLARANTE in memory and one row of PERSONAS in the work database, moved
// between the two through the connection DEC_DATOS_PERSONA. The class keeps
// nothing between calls: each operation works on the caller's collection.
// booNuevo, booBAS_MEM and booELIMINAR take the instance itself; booMEM_BAS
// takes a data collection holding it under "DECLARANTE".
//
// Deleting a taxpayer deletes its PERSONAS row only; the work database's
// tables keyed by DEC_NIF reference PERSONAS with ON DELETE CASCADE, so the
// taxpayer's returns go with it.
#pragma once

#include "platform/collection.h"

#include <string>

class clsDeclarante {
public:
    bool booNuevo(const kovel::CollectionPtr& p_colDatos);
    // An empty number gives a new instance and True; a number without a
    // row gives False with NIF set to the trimmed, upper-cased number.
    bool booBAS_MEM(const kovel::CollectionPtr& p_colDatos, std::string p_strNif);
    // Insert (p_booAlta) or update; a duplicate number shows "CLS" 4.
    bool booMEM_BAS(const kovel::CollectionPtr& p_colDatos, bool p_booAlta, const std::string& p_strIdioma);
    bool booELIMINAR(const kovel::CollectionPtr& p_colDatos, const std::string& p_strIdioma);
};
