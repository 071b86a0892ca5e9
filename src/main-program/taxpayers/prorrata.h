// clsProrrata: the prorrata rows of an annual summary 390. A row is one
// instance of object PRORRATA in memory and one row of table PRORRATA in
// the work database, keyed by tax number, year (a text in the table),
// sequence number and order number, moved through the connection
// DATOS_PRORRATA. At most 9 rows per return; a new row takes the highest
// order number plus one, so a gap left by a deletion is not reused.
// booNuevo, booBAS_MEM and booELIMINAR take the instance; booMEM_BAS a data
// collection holding it under "PRORRATA". MODELO and PERIODO are always
// "390" and "0".
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <string>

class clsProrrata {
public:
    bool booNuevo(const kovel::CollectionPtr& p_colDatos);
    // An order below 1 gives a new instance and True without reading.
    bool booBAS_MEM(const kovel::CollectionPtr& p_colDatos, std::int32_t p_lngOrden, const std::string& p_strNif,
                    std::int32_t p_lngEjercicio, std::int32_t p_lngSecuencia);
    // Insert (p_booAlta) or update; a duplicate key shows "CLS" 6 (a prorrata
    // row of that order number exists already).
    bool booMEM_BAS(const kovel::CollectionPtr& p_colDatos, bool p_booAlta, const std::string& p_strIdioma);
    bool booELIMINAR(const kovel::CollectionPtr& p_colDatos, const std::string& p_strIdioma);
};

namespace prorratas {

inline constexpr int kMaximoFilas = 9;

// The order number for a new row of the return: the highest stored plus
// one; 1 when there is none or the query fails (box "Calcular orden").
std::int32_t lngSiguienteOrden(const std::string& p_strNif, std::int32_t p_lngEjercicio,
                               std::int32_t p_lngSecuencia);

// True when the return already has a row with the instance's CNAE,
// percentage, type, both amounts, description and exempt state (the row
// being edited included). A percentage or amount of 0 matches no row.
// False on a failed query (box "Repetida").
bool booFilaRepetida(const kovel::CollectionPtr& p_colProrrata);

} // namespace prorratas
