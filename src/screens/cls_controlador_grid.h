// clsControladorGrid: fills a read-only grid of a list window from a query
// over one object. The host names an SQL connection and an object, the item;
// the controller builds the query from the connection, the host's
// conditions (in the order added) and the order fields it is given, reads
// the rows from the database, turns each into an instance of the item, shows
// one grid line per row formatted by the screen interface that bears the
// item's name, writes the headings from the item's property descriptions in
// strIdioma, selects again the row the host names by its values, and enables
// the host's controls that only make sense while the list has rows. It keeps
// the rows (Datos) so the host can act on the selected one, and prints them
// as a text listing (ImprimirFlexGrid).
//
// Calling order of a host:
//   1. create; AddCampoSeleccion, AddCondicionConsulta (no field name),
//      AddControlDependiente, AddColumna, in any mix;
//   2. Inicializar once: it resolves the conditions' field names and lays
//      out the columns (columns added later are never applied); a load
//      asked before it (a window reloading before its own load set the
//      controller up) has nothing to read with: it waits, without a box,
//      and the last one asked runs when Inicializar ends;
//   3. every (re)load: ValoresSeleccion_RESET, strIdioma, one
//      ValoresSeleccion_ADD per selection position in their order,
//      CargarGrid;
//   4. to change a filter: RemoveCondicionConsulta, then
//      AddCondicionConsulta with the field name given, then a reload;
//   5. on a click: SeleccionarFilaGrid with the grid's RowSel; to act, read
//      lngFilas (0 means nothing is loaded) and take item
//      lngFilaSeleccionada of Datos.
//
// Records are keyed collections with fixed keys: a column {COLUMNA (1-based),
// ANCHO (twips, 0 hides it), ALINEACION (the grid's codes 0-9)}; a condition
// {PROPIEDAD, OPERADOR, VALOR, CAMPO (when known)}; a dependent control
// {NOMBRE, INDEX (-1 for a control that is no array element)}.
//
// The host's managers, window and grid are the host's; the controller only
// points at them and must not outlive them. Loading yields to the window
// system after every row read and every line shown, with no guard: a load
// started meanwhile may mix the two loads' rows, never break the grid.
// Every operation traps its own failures and reports them as its table of
// titles in the .cpp says; CargarGrid tells its caller nothing: hosts judge
// a load by lngFilas.
#pragma once

#include "common/widgets/flex_grid.h"
#include "platform/collection.h"
#include "platform/value.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QWidget;
class clsGestorConexSQL;
class clsGestorPantallas;
class clsInterfazAlmacDAO36;
class clsgestorObjetos;

namespace kovel {
class LinePrinter;
}

class clsControladorGrid {
public:
    clsControladorGrid();

    kovel::CollectionPtr Datos() const { return m_Datos; }
    void Datos(kovel::CollectionPtr p_Datos) { m_Datos = std::move(p_Datos); }
    const std::string& strIdioma() const { return m_strIdioma; }
    void strIdioma(const std::string& p_strIdioma) { m_strIdioma = p_strIdioma; }

    void ValoresSeleccion_ADD(const kovel::Value& p_varValor);
    void ValoresSeleccion_RESET();
    void AddColumna(std::int32_t p_lngColumna, std::int32_t p_lngAncho, std::int32_t p_lngAlineacion);

    // p_strIdioma is taken and not used: the language is strIdioma.
    void Inicializar(clsGestorPantallas& p_GestorPantallas, clsGestorConexSQL& p_GestorConexionesSQL,
                     clsInterfazAlmacDAO36& p_GestorAlmacenamiento, clsgestorObjetos& p_GestorObjetos,
                     QWidget* p_Form, const std::string& p_strConexion, const std::string& p_strItem,
                     const std::string& p_strIdioma, FlexGrid* p_Grid);

    // The rows loaded; 0 when that cannot be told.
    std::int32_t lngFilas() const;
    // The grid's RowSel: with one heading row, the data row selected.
    std::int32_t lngFilaSeleccionada() const;

    void AddCondicionConsulta(const std::string& p_strCampoItem, const std::string& p_strOperando,
                              const kovel::Value& p_varValor, const std::string& p_strCampo = "");
    // Removes the first condition on exactly that property, if any.
    void RemoveCondicionConsulta(const std::string& p_strCampoItem);
    void AddControlDependiente(const std::string& p_strNombre, std::int16_t p_intIndex);
    // A property position (1-based, in the item's property order).
    void AddCampoSeleccion(std::int16_t p_intNumero);

    // p_CamposOrden: field names (ascending) or {CAMPO, TIPO_ORDEN} records,
    // in ORDER BY order.
    void CargarGrid(const kovel::CollectionPtr& p_CamposOrden, bool p_booFilaTopRow = false);
    // Fills the grid from given rows, formatted by the interface named after
    // the controller's item whatever p_strObjeto says.
    void CargarFlexGrid(FlexGrid* p_Grid, const kovel::CollectionPtr& p_Datos, clsgestorObjetos& p_GestorObjetos,
                        const std::string& p_strObjeto, const std::string& p_strIdioma);
    // The rows as a text listing on the printer (see
    // cls_controlador_grid_imprimir.cpp for its layout).
    void ImprimirFlexGrid(const std::string& p_strTitulo, const std::string& p_strTitulo2, FlexGrid* p_Grid,
                          const kovel::CollectionPtr& p_Datos, clsgestorObjetos& p_GestorObjetos,
                          const std::string& p_strObjeto, const std::string& p_strIdioma,
                          const kovel::CollectionPtr& p_colTotales, bool p_booHorizontal,
                          std::int32_t p_lngTama = 7);
    // Selects the whole line of data row p_lngNum.
    void SeleccionarFilaGrid(FlexGrid* p_Grid, std::int32_t p_lngNum);

    // The printer of ImprimirFlexGrid: the system's default printer unless
    // the window (or a test) chooses another.
    std::function<std::unique_ptr<kovel::LinePrinter>()> fnImpresora;

private:
    void AplicarColumnas();
    bool booCargarFilas(const kovel::CollectionPtr& p_CamposOrden);
    std::int32_t lngBuscarFilaSeleccion() const;
    void HabilitarDependientes(bool p_booHabilitar);

    // Set by Inicializar; until then a load waits in m_cargaPendiente.
    bool m_booInicializado = false;
    struct CargaPendiente {
        kovel::CollectionPtr camposOrden;
        bool filaTopRow = false;
    };
    std::optional<CargaPendiente> m_cargaPendiente;
    kovel::CollectionPtr m_Datos = kovel::Collection::create();
    std::string m_strIdioma = "C";
    kovel::CollectionPtr colValoresSeleccion = kovel::Collection::create();
    clsGestorPantallas* objGestorPantallas = nullptr;
    clsGestorConexSQL* objGestorConexionesSQL = nullptr;
    clsInterfazAlmacDAO36* objGestorAlmacenamiento = nullptr;
    clsgestorObjetos* objGestorObjetos = nullptr;
    QPointer<QWidget> objForm;
    std::string strConexion;
    std::string strItem;
    kovel::CollectionPtr colCamposSeleccion = kovel::Collection::create();
    kovel::CollectionPtr colControlesDependientes = kovel::Collection::create();
    kovel::CollectionPtr colCondiciones = kovel::Collection::create();
    kovel::CollectionPtr colColumnasGrid = kovel::Collection::create();
    QPointer<FlexGrid> objGrid;
};
