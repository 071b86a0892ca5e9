// FlexGrid: the read-only grid of the list windows and the code pick list,
// a QTableWidget that answers the members those windows and the grid
// controller work with, in the grid's own terms:
//
//   Rows, FixedRows   rows counted with the fixed heading row; a fixed row is
//                     the table's column header (so FixedRows is 0 or 1) and
//                     data row r of the table is grid row r + FixedRows
//   Cols              columns (no fixed columns)
//   Row, Col          the current cell; setting either one collapses the
//   RowSel, ColSel    selection to it; RowSel and ColSel then extend it
//   Text, TextMatrix  the text of the current cell, of any cell
//   TopRow            the first data row shown; setting it scrolls
//   ColWidth          a column's width in twips (15 twips a pixel); 0 hides it
//   ColAlignment      codes 0-8: left, centre, right, each top, centre or
//                     bottom; 9 general (numbers right, other texts left)
//   RowIsVisible      whether a row lies wholly within the view
//   AddItem           a new row from tab-separated texts, at a grid row
//   RemoveItem        removes a row; the last data row cannot be removed
//   Sort              1 generic ascending, 2 generic descending, by the
//                     columns Col to ColSel, over every data row
//   Redraw            painting (and the view's layout) on or off
//
// The grid always keeps one data row. Rows and Row values outside the grid
// throw RuntimeError 30009, columns 30010, removing the last data row 30015,
// a value a property cannot take 380, so the caller's trap reports them.
//
// The user's clicks and keys move the current cell as the grid's own: every
// change raises SelChange, a click on a cell (the current one included)
// raises Click once the press has moved the current cell, and a double
// click raises DblClick, so a window can widen the selection to the whole
// row in its handler and act on a click without acting on a key. A click selects
// the whole row as shown; Row, Col, RowSel and ColSel then hold the cell
// clicked until the handler widens them.
#pragma once

#include <QTableWidget>

#include <cstdint>
#include <string>
#include <vector>

class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);

    std::int32_t Rows() const;
    void Rows(std::int32_t p_lngFilas);
    std::int32_t FixedRows() const { return m_lngFijas; }
    void FixedRows(std::int32_t p_lngFijas);
    std::int32_t Cols() const { return columnCount(); }
    void Cols(std::int32_t p_lngColumnas);

    std::int32_t Row() const { return m_lngFila; }
    void Row(std::int32_t p_lngFila);
    std::int32_t Col() const { return m_lngColumna; }
    void Col(std::int32_t p_lngColumna);
    std::int32_t RowSel() const { return m_lngFilaSel; }
    void RowSel(std::int32_t p_lngFila);
    std::int32_t ColSel() const { return m_lngColumnaSel; }
    void ColSel(std::int32_t p_lngColumna);

    std::string Text() const { return TextMatrix(m_lngFila, m_lngColumna); }
    void Text(const std::string& p_strTexto) { TextMatrix(m_lngFila, m_lngColumna, p_strTexto); }
    std::string TextMatrix(std::int32_t p_lngFila, std::int32_t p_lngColumna) const;
    void TextMatrix(std::int32_t p_lngFila, std::int32_t p_lngColumna, const std::string& p_strTexto);

    std::int32_t TopRow() const;
    void TopRow(std::int32_t p_lngFila);
    bool RowIsVisible(std::int32_t p_lngFila) const;

    std::int32_t ColWidth(std::int32_t p_lngColumna) const;
    void ColWidth(std::int32_t p_lngColumna, std::int32_t p_lngTwips);
    std::int32_t ColAlignment(std::int32_t p_lngColumna) const;
    void ColAlignment(std::int32_t p_lngColumna, std::int32_t p_lngCodigo);

    // p_lngFila -1 appends after the last row.
    void AddItem(const std::string& p_strTexto, std::int32_t p_lngFila = -1);
    void RemoveItem(std::int32_t p_lngFila);
    void Sort(std::int32_t p_lngCodigo);

    bool Redraw() const { return updatesEnabled(); }
    void Redraw(bool p_booRedibujar);

    // Sort codes.
    static constexpr std::int32_t kOrdenGenericoAscendente = 1;
    static constexpr std::int32_t kOrdenGenericoDescendente = 2;
    // Twips in a pixel.
    static constexpr std::int32_t kTwipsPorPixel = 15;

signals:
    void SelChange();
    void Click();
    void DblClick();

protected:
    // While painting is off the view's geometry (headers, scroll bars) is
    // laid out once, when it comes back on, not after every line added.
    void updateGeometries() override;

private:
    void comprobarFila(std::int32_t p_lngFila) const;
    void comprobarColumna(std::int32_t p_lngColumna) const;
    QTableWidgetItem* celdaNueva(std::int32_t p_lngColumna, const QString& p_texto) const;
    void alinear(QTableWidgetItem* p_celda, std::int32_t p_lngColumna) const;
    // Shows the state's current cell and selection in the table.
    void aplicarSeleccion();
    // The column the table's own current cell stands in for the state's
    // column: that column when shown, else the first column shown. The
    // arrows move nothing from a cell of a hidden column (a grid whose
    // first column is hidden would keep its first row however often Down
    // is pressed).
    int columnaMostrada(std::int32_t p_lngColumna) const;
    void ajustarSeleccion();
    void alCambiarCeldaActual(int p_fila, int p_columna);

    std::int32_t m_lngFijas = 1;
    std::int32_t m_lngFila = 1;
    std::int32_t m_lngColumna = 0;
    std::int32_t m_lngFilaSel = 1;
    std::int32_t m_lngColumnaSel = 0;
    std::vector<std::int32_t> m_alineaciones;
    bool m_booAplicando = false;
    bool m_booGeometriaPendiente = false;
};
