// clsComboConsulta: one filter of the selection window, read from one row of
// the combo table (NOMBRE, DES_CAS/_EUS, CAMPO_CODIGO, CAMPO_DESCRIPCION,
// OPCION_TODOS, ANCHURA): a drop-down list of the distinct values of one list
// column, with an optional "all" entry first. The filter value itself lives
// in the list column (objCampoCodigo's strValorSeleccion), so the query and
// the kept settings see it there.
//
// Entry k of colValores (1-based) is item k-1 of the combo box: the box is
// filled with one item per entry, in order, after every reload.
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <memory>
#include <string>

class QComboBox;

namespace gpre {

class clsCampoConsulta;
class clsGesPresentacion;

class clsComboConsulta {
public:
    std::string strNombre;
    std::string strDescripcion;
    bool booOpcionTodos = false;
    std::int32_t lngAnchura = 0;
    std::shared_ptr<clsCampoConsulta> objCampoCodigo;
    std::shared_ptr<clsCampoConsulta> objCampoDescripcion;
    // The owning manager; a plain pointer, the manager outlives its combos.
    clsGesPresentacion* objGesPresentacion = nullptr;
    kovel::CollectionPtr colValores = kovel::Collection::create();

    // Loads the members from one row of the combo table; False (a box
    // titled "Cargar Valores de Combo" per failing step) when a cell is
    // missing or a column name names no list column.
    bool booCargar(const kovel::CollectionPtr& p_Valores);
    // Reloads colValores from the manager's work database.
    void CargarValores();
    // Fills the box from colValores and selects the entry of the filter
    // value (the last that matches; none when none does).
    void CargarComboBox(QComboBox* p_Cbo);
    // The list index the user chose (-1 for none) sets the filter value.
    void lngValorSeleccionado(std::int32_t p_lngIndice);

    // The query CargarValores runs.
    std::string strSQLValores() const;
};

} // namespace gpre
