// clsListView: the wrapper that turns one list control of a window (a
// QTreeWidget in report form) into a small table component: columns defined
// in the order of the row values, hidden columns included; keyed rows filled
// from collections of values; sorting by a clicked column with "+" or "-"
// after the column's title; selection and check-mark queries; the layout
// (column widths and sort state) kept in an INI file from one run to the
// next; and a fixed-width text listing of the list on a printer or in a file
// (Imprimir, in cls_list_view_imprimir.cpp).
//
// A window creates one wrapper per list control and keeps it for its life:
//   create; set strNombre (and strFicheroConfiguracion when the layout file
//   is not the default); Conectar(control, true, ...); booAgregarColumna
//   once per value position; CargarConfiguracion(""); per load, Clear and
//   booAgregarFila per record; the header's click calls ColumnClick; the
//   window's close calls GuardarConfiguracion("").
//
// What the wrapper keeps in the control itself, so that the state belongs to
// the control and not to one wrapper:
// - the sort state as dynamic properties "Sorted" (Boolean), "SortKey"
//   (zero-based column) and "SortOrder" (0 ascending, 1 descending); rows are
//   kept in that order while "Sorted" is on. Cells are ordered as numbers
//   when both are numbers in the user's number format, as dates when both are
//   dates (dd/mm/yyyy or dd-mm-yyyy), otherwise as texts without regard to
//   case; empty cells come first, then numbers, dates and texts;
// - each column header's key, print width (its tag) and alignment code (0
//   left, 1 right, 2 centre), and each row's key and tag, as item data;
//   the wrapper keeps an index of the row keys beside them (keys are unique
//   without regard to case, and a load of tens of thousands of rows must not
//   compare each new key with every row), fed by the control's own model:
//   rows the window inserts, deletes, takes, clears or re-keys itself, and
//   sorts, keep the index true;
// - check boxes on the rows when the control's "Checkboxes" property is on;
//   icons from the image lists the window attached (controls.h).
//
// The layout file is an INI file in the user's data folder (the program's
// folder may be read-only), named after the control unless the window names
// another. Sections: "Configuracion" and "Columna<n>", or, with a list name N,
// "N - Configuracion" and "N - Columna<n>".
//
// No operation raises an error to its caller. The operations that build the
// list (Conectar, booAgregarFila, AlineacionColumna, AnchoColumna,
// booAgregarColumna, the selection queries, SeleccionarTodos) show a failure
// in an information box titled with the operation, go on, and return False
// at the end; the others pass over a failing step in silence and give their
// neutral result (0, an empty text).
#pragma once

#include "common/widgets/line_printer.h"
#include "platform/collection.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QTreeWidget;
class QTreeWidgetItem;

class clsListView {
public:
    clsListView();
    ~clsListView();
    clsListView(const clsListView&) = delete;
    clsListView& operator=(const clsListView&) = delete;

    // Name of the list inside the layout file; prefixes its section names.
    std::string strNombre;
    // Full path of the layout file; Conectar fills it when it is empty.
    std::string strFicheroConfiguracion;

    // One entry per column defined, hidden ones too, in definition order,
    // keyed by column key ("K_0", "K_1", ...): "TITULO", "VISIBLE", "KEY".
    kovel::CollectionPtr colColumnas() const { return m_colColumnas; }

    // Switches the control's sorting on or off; captions stay as they are.
    void booPermitirOrdenar(bool p_booPermitirOrdenar);

    void Conectar(QTreeWidget* p_Control, bool p_booInicializar, bool p_booPermitirOrdenar, bool p_booMultiSelect);

    // Adds one row. p_strIcono: empty for none, a number for an image
    // index, otherwise an image key. p_lngForeColor: an RGB colour with red in
    // the low byte (0x00BBGGRR), or -1.
    bool booAgregarFila(const kovel::CollectionPtr& p_colFila, const std::string& p_strkey,
                        const std::string& p_strIcono, bool p_booBold, const std::string& p_strTag,
                        bool p_booDetectarFtoNumerico, std::int32_t p_lngForeColor);

    // Write-only properties of the column header at a one-based position.
    void AlineacionColumna(std::int32_t p_lngColumna, std::int32_t p_lngAlineacion);
    void AnchoColumna(std::int32_t p_lngColumna, std::int32_t p_lngAncho);

    // Defines the next column. -1 for width or alignment keeps the control's
    // default; p_lngIcono 0 for no header icon; p_strTag is the column's
    // print width in characters.
    bool booAgregarColumna(const std::string& p_strTitulo, std::int32_t p_lngAncho, std::int32_t p_lngAlineacion,
                           bool p_booVisible, std::int32_t p_lngIcono, const std::string& p_strTag);

    // For the header's click (QHeaderView::sectionClicked gives the clicked
    // header's logical index): sorts by it, or reverses a second time.
    void ColumnClick(int ColumnHeader);
    void OrdenarPorColumna(std::int32_t p_lngColumna, bool p_booInvertirOrden);

    // Append the one-based positions of the selected / checked rows, in
    // ascending order, to the caller's collection.
    bool booElementosSeleccionados(const kovel::CollectionPtr& p_colElementos);
    bool booElementosCheckeados(const kovel::CollectionPtr& p_colElementos);
    void SeleccionarTodos();

    // An empty p_strFichero receives strFicheroConfiguracion, which is used.
    void GuardarConfiguracion(std::string& p_strFichero);
    void CargarConfiguracion(std::string& p_strFichero);

    void Clear();
    // The key a row was added under (booAgregarFila's p_strkey).
    static std::string strKeyFila(const QTreeWidgetItem* p_Fila);
    // The row whose key equals p_strkey without regard to case, or null; an
    // empty key names no row. Found through the key index, whatever the
    // list's length.
    QTreeWidgetItem* FilaPorKey(const std::string& p_strkey) const;
    void SeleccionarFila(std::int32_t p_lngFila);
    void SeleccionarFilaPorKey(const std::string& p_strkey, bool p_booSeleccionarSiempreAlgo);
    std::string strKeyElementoSeleccionado();
    std::int32_t lngElementoSeleccionado();
    std::int32_t lngElementos();

    // The text listing of the list: on the printer when p_strFichero is
    // empty, otherwise in that text file. p_colAnchos (may be null: the
    // header tags give the widths) holds the print width of each column by
    // header position; p_colTitulos (may be null) extra title lines.
    void Imprimir(const std::string& p_strTitulo, const kovel::CollectionPtr& p_colAnchos,
                  std::int32_t p_lngOrientacion, const std::string& p_strFont, std::int32_t p_lngTama,
                  const kovel::CollectionPtr& p_colTitulos, std::string& p_strFichero);

    // The row to select once the current one is deleted, and its key.
    std::int32_t lngSigSel_AlBorrar();
    std::string strSigKey_AlBorrar();

    // The printer that Imprimir prints on when it is not given a file: the
    // system's default printer unless the window (or a test) chooses another.
    std::function<std::unique_ptr<kovel::LinePrinter>()> fnImpresora;

protected:
    // How a row's icon is given: none, an image index or an image key.
    struct Icono {
        enum class Tipo { Ninguno, Indice, Clave } tipo = Tipo::Ninguno;
        long indice = 0;
        std::string clave;
    };
    // The two editions of the class, for the parts that differ.
    enum class Edicion { Actual, Anterior };

    QTreeWidget* control() const;   // throws 91 when none is connected
    bool agregarFila(const kovel::CollectionPtr& p_colFila, const std::string& p_strkey, const Icono& p_icono,
                     bool p_booBold, const std::string& p_strTag, bool p_booDetectarFtoNumerico,
                     std::int32_t p_lngForeColor, Edicion p_edicion);
    void guardarConfiguracion(std::string& p_strFichero, Edicion p_edicion);
    void cargarConfiguracion(std::string& p_strFichero, Edicion p_edicion);
    void imprimir(const std::string& p_strTitulo, const kovel::CollectionPtr& p_colAnchos,
                  std::int32_t p_lngOrientacion, const std::string& p_strFont, std::int32_t p_lngTama,
                  const kovel::CollectionPtr& p_colTitulos, const std::string& p_strFichero, Edicion p_edicion);

private:
    std::string strSeccionLista() const;
    std::string strSeccionColumna(int p_lngPosicion) const;
    void aplicarOrden();

    class IndiceClaves;
    QPointer<QTreeWidget> m_control;
    std::unique_ptr<IndiceClaves> m_indice;
    kovel::CollectionPtr m_colColumnas;
    std::int32_t m_lngContadorColumnas = 0;
};

namespace kovel::listview {

// Item data of the wrapper: the row key or column key (a window that gives
// a row another key through it keeps the key index true); and, which its
// printing reads back, the row tag or column print width, and the column
// alignment code.
inline constexpr int kRolClave = Qt::UserRole + 1;
inline constexpr int kRolTag = Qt::UserRole + 2;
inline constexpr int kRolAlineacion = Qt::UserRole + 3;

// How the rows of a sorted list compare: negative, 0 or positive. Exposed
// for the tests and for other lists that want the same order.
int compararCeldas(const QString& a, const QString& b);

// The number a text shows in the user's number format ("1.234,5"), when the
// whole text is one: as a double, or as its exact decimal text ("1234.5").
bool leerNumero(const std::string& p_strTexto, double& p_dblNumero);
bool leerNumeroDecimal(const std::string& p_strTexto, std::string& p_strDecimal);

// The number a text shows in the user's number format, written in the form
// "##,##0.00" (grouped thousands, two decimals, the user's separators) and
// rounded half away from zero on its decimal value ("1,125" gives "1,13"),
// as FCC formats amounts. False, and nothing written, when the text is not a
// number or lies beyond what an amount holds.
bool booFormatoNumerico(const std::string& p_strTexto, std::string& p_strMostrado);

} // namespace kovel::listview
