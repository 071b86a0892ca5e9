// clsCampoConsulta: one column of a selection list read from one row of a
// column table (CAMPO, TIPO, LONGITUD, ALINEACION, DES_CAS/_EUS, VISIBLE,
// ORDENABLE, ORDEN_INICIAL, CAMPO_TABLA_CAS/_EUS, TIT_CAS/_EUS, FORMATEO):
// the database column it reads in each language, how it is shown and
// printed, whether it may be a sort key, and the filter value chosen for it
// with the literal that value becomes in a query.
//
// Reusable by any list built from such a table: its owner only has to tell
// the current language (its strIdioma, read when loading and at each
// strCampoTabla). The owner is not owned: the column holds a plain pointer,
// and the owner outlives its columns; without an owner the column's own
// strIdioma holds ("C" unless set). A list whose table has only the
// definition columns (CAMPO, TIPO, LONGITUD, ALINEACION, DES_CAS/_EUS,
// VISIBLE, TIT_CAS/_EUS) loads with booCargarDefinicion.
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <string>

namespace gpre {

// What a column asks of its owner: the current language ("C" Spanish,
// anything else Basque).
class PropietarioCampos {
public:
    virtual ~PropietarioCampos() = default;
    virtual std::string strIdioma() const = 0;
};

class clsCampoConsulta {
public:
    const PropietarioCampos* objGesPresentacion = nullptr;
    // The language when there is no owner.
    std::string strIdioma = "C";
    std::string strNombre;
    std::string strTipo;
    std::int32_t lngLongitud = 0;
    std::string strAlinecion;
    std::string strDescripcion;
    bool booVisible = false;
    bool booOrdenable = false;
    std::int16_t intOrdenInicial = 0;
    std::string strValorSeleccion;
    std::string strTitulo;
    std::string strFormateo;
    std::string strCampoTablaCas;
    std::string strCampoTablaEus;

    // The database column of the current language.
    std::string strCampoTabla() const;
    // Loads the members from one row (cells keyed by column name); a cell
    // the row lacks shows a box titled "Cargar Valores de Campo" and makes
    // the result False, the other cells are still read.
    bool booCargar(const kovel::CollectionPtr& p_Valores);
    // Loads only the definition columns (as booCargar, the same box on a
    // missing cell), empties the selection value and keeps the alignment
    // of a hidden column as it is written.
    bool booCargarDefinicion(const kovel::CollectionPtr& p_Valores);
    // The filter value as it enters a query: "NULL" when empty (no
    // condition), a quoted text literal for a text column, a plain number
    // for a number column. A value that cannot be written safely (a number
    // column's value that is not a plain number, a text with a NUL) shows a
    // box and gives the empty text, so that no query is built from it.
    std::string strValorSQL() const;
    // List-view alignment: 2 centre ("C"), 1 right ("D"), 0 left.
    std::int32_t lngColAlignment() const;
    // The value laid out in exactly lngLongitud characters for the printed
    // list.
    std::string strValorFormateado(const std::string& p_strValor) const;

private:
    std::string idioma() const;
};

} // namespace gpre
