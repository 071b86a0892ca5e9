// The narrow services that the period class and the box table take from their
// neighbours: a database that answers queries as rows of texts, the
// object-definition manager's two operations they call, and the drop-down
// list a window hands in to be filled. Each is a small abstract class so the
// rules can be tested without a window, and so each program can hand in the
// implementation it already holds.
#pragma once

#include "platform/collection.h"
#include "platform/value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kovel::periods {

// One field of a result row: its name as the database gives it and its value
// (Null for a NULL field).
struct CampoFila {
    std::string nombre;
    Value valor;
};
using FilaConsulta = std::vector<CampoFila>;

// A database that runs read-only queries. Implementations supply the rows;
// colConsultaDAO shapes them the way the general query helper does.
class ConsultaBaseDatos {
public:
    virtual ~ConsultaBaseDatos() = default;

    // A new keyed collection of the result rows in query order, or nullptr
    // when the query failed (after an information box titled "Consulta Base
    // Datos" with the failure's description). Each row is a keyed collection
    // of its field values as texts (a NULL field gives ""), keyed by the field
    // name trimmed and upper-cased. `p_strCamposClave` names key columns
    // separated by ","; a row's key is their trimmed, upper-cased values
    // joined with "_", and a row whose key comes out empty (or every row, with
    // no key columns) is added without a key. `p_lngMaxRegistros` 0 reads
    // every row. Values are handed to the statement as bound parameters (one
    // per "?"), never written into its text. A failure while the rows are
    // shaped (a repeated row key) shows a box titled "colConsultaDAO" and
    // also gives nullptr.
    CollectionPtr colConsultaDAO(const std::string& p_strSQL, std::int32_t p_lngMaxRegistros,
                                 const std::string& p_strCamposClave,
                                 const std::vector<Value>& p_parametros = {});

protected:
    // Runs the statement and returns its rows; throws RuntimeError (or any
    // std::exception) when it cannot be run or read.
    virtual std::vector<FilaConsulta> leerFilas(const std::string& sql,
                                                const std::vector<Value>& parametros) = 0;
};

// What the period class and the box table use of the object-definition
// manager; the manager itself (or an adapter over it) implements this.
class GestorObjetos {
public:
    virtual ~GestorObjetos() = default;

    // Copies the property's value from the instance into `valor` when `valor`
    // has the property's memory type; otherwise leaves it unchanged and shows
    // the manager's own message. A missing definition or property shows a box
    // titled "Recuperar Valor" and leaves `valor` unchanged.
    virtual bool RecuperarValor(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                Value& p_valor, const CollectionPtr& p_colInstancia) = 0;

    // Adds to the box-value table the item {PARTIDA, VALOR} of the property
    // under "K_" + box number, as the manager's box-table text of the value;
    // adds nothing for a text property, a box below 1 or an empty text. False
    // (after the manager's message) for an object without definition or a
    // key already present.
    virtual bool booAgregarItemTablaPartidas(std::int16_t p_intPartida, const std::string& p_strObjeto,
                                             const std::string& p_strPropiedad,
                                             const CollectionPtr& p_colInstancia,
                                             const CollectionPtr& p_colTablaPartidas) = 0;
};

// A drop-down list of a window, as the period lists and the declaration-list
// filters use it. Positions count from 0; -1 is "no item".
class ListaDesplegable {
public:
    virtual ~ListaDesplegable() = default;

    virtual void clear() = 0;
    virtual void addItem(const std::string& texto) = 0;
    // The 32-bit data of an item; both throw RuntimeError 381 ("Invalid
    // property array index") for a position that holds no item.
    virtual void setItemData(int indice, std::int32_t dato) = 0;
    virtual std::int32_t itemData(int indice) const = 0;
    virtual int listCount() const = 0;
    virtual int listIndex() const = 0;
    // Selects the item at the position (-1 selects nothing); throws
    // RuntimeError 380 ("Invalid property value") for a position out of range.
    virtual void setListIndex(int indice) = 0;
    // The displayed text: the selected item's text, "" with nothing selected.
    virtual std::string text() const = 0;
    virtual void setEnabled(bool habilitada) = 0;
};

} // namespace kovel::periods
