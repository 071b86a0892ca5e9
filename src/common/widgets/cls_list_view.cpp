// clsListView (see cls_list_view.h): columns, rows, sorting, selection and
// the layout file. The listing is in cls_list_view_imprimir.cpp.
#include "common/widgets/cls_list_view.h"

#include "common/fcc.h"
#include "common/regional_settings.h"
#include "common/widgets/controls.h"
#include "common/widgets/qt_line_printer.h"
#include "common/zeg_fini.h"
#include "platform/currency.h"
#include "platform/date.h"
#include "platform/error_trap.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "platform/value.h"

#include <QBrush>
#include <QCollator>
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QLocale>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <cmath>
#include <cstdio>
#include <optional>
#include <unordered_map>
#include <vector>

namespace text = kovel::text;
using kovel::CollectionPtr;
using kovel::ErrorTrap;
using kovel::RuntimeError;
using kovel::Value;

namespace {

using kovel::listview::kRolClave;
using kovel::listview::kRolAlineacion;
using kovel::listview::kRolTag;

// The control's sort state.
constexpr const char* kSorted = "Sorted";
// Counted from 0, one less than the column number that OrdenarPorColumna takes.
constexpr const char* kSortKey = "SortKey";
// 0 is ascending, 1 descending.
constexpr const char* kSortOrder = "SortOrder";

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& q) { return q.toStdString(); }

// The sort state lives in the control's dynamic properties, not in the wrapper. A property not yet
// set reads as false or 0, which means unsorted, first column, ascending.
bool ordenado(const QTreeWidget* t) { return t->property(kSorted).toBool(); }
int claveOrden(const QTreeWidget* t) { return t->property(kSortKey).toInt(); }
int sentidoOrden(const QTreeWidget* t) { return t->property(kSortOrder).toInt(); }

// Code 1 is right and 2 is centre; 0 and any other code fall to the left.
Qt::Alignment alineacionQt(int codigo)
{
    switch (codigo) {
    case 1: return Qt::AlignRight | Qt::AlignVCenter;
    case 2: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// A cell's alignment by its column's code; a left-aligned cell is left as
// every cell shows by itself.
void alinear(QTreeWidgetItem* fila, int columna, int codigo)
{
    if (codigo != 0)
        fila->setTextAlignment(columna, alineacionQt(codigo));
}

// The lowest byte is red, the next green, the third blue: 255 gives pure red and 16711680 pure
// blue. The -1 that stands for "no colour" is sorted out by agregarFila before it gets here.
QColor colorRGB(std::int32_t rgb)
{
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// Grid lines: each cell painted as usual, then its right and bottom edges.
class DelegadoCuadricula : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Two edges per cell are enough for the grid, because the left and top lines come from the
    // neighbouring cells. The painter is shared with the cells painted next, so its pen is put
    // back afterwards.
    void paint(QPainter* pintor, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override
    {
        QStyledItemDelegate::paint(pintor, opcion, indice);
        pintor->save();
        pintor->setPen(opcion.palette.color(QPalette::Midlight).darker(110));
        const QRect r = opcion.rect;
        pintor->drawLine(r.topRight(), r.bottomRight());
        pintor->drawLine(r.bottomLeft(), r.bottomRight());
        pintor->restore();
    }
};

// A row whose cells order as numbers, dates or texts (see compararCeldas).
class FilaListView : public QTreeWidgetItem {
public:
    // Qt keeps the item types below UserType for itself.
    FilaListView() : QTreeWidgetItem(UserType + 1) {}
    // Qt calls this for each pair of rows while aplicarOrden sorts. Qt's own comparison does not
    // know this list's dates and number formats. A row outside a list compares by its first
    // column.
    bool operator<(const QTreeWidgetItem& other) const override
    {
        const int columna = treeWidget() ? treeWidget()->sortColumn() : 0;
        return kovel::listview::compararCeldas(text(columna), other.text(columna)) < 0;
    }
};

// A cell's value for sorting.
struct ValorCelda {
    // The class is also the rank between kinds: in ascending order the empty cells come first,
    // then numbers, dates and texts.
    int clase = 0;   // 0 empty, 1 number, 2 date, 3 text
    // Used by numbers and dates; a date is held as its serial day, with the time as a fraction of
    // a day.
    double numero = 0;
};

// Reads a day/month/year text, with an optional time, as a serial day. "01/02/2024 12:00" gives
// the serial day of 1 February 2024 plus 0.5, so two times of one day order correctly.
std::optional<double> leerFecha(const QString& t)
{
    // What cannot start a date is not one: most cells are not, and the
    // pattern below is the dearest step of comparing two cells.
    const auto separador = [&](int i) { return t.size() > i && (t[i] == u'/' || t[i] == u'-'); };
    // The shortest date, "1/2/2024", has 8 characters, and its first separator stands at position
    // 1 or, after a two-digit day, at position 2.
    if (t.size() < 8 || !t[0].isDigit() || !(separador(1) || (t[1].isDigit() && separador(2))))
        return std::nullopt;
    // Static, so the pattern is built once and not for each comparison. The year needs four
    // digits; minutes must follow the hour, and seconds may be left out.
    static const QRegularExpression re(
        QStringLiteral("^(\\d{1,2})[/-](\\d{1,2})[/-](\\d{4})(?: (\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$"));
    const auto m = re.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    const auto fecha = kovel::Date::fromYmd(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    // A text with the shape of a date that Date refuses is ordered as a text.
    if (!fecha)
        return std::nullopt;
    double segundos = 0;
    // Missing seconds are captured as an empty text, which toInt reads as 0: "12:30" is 43200 +
    // 1800 = 45000 seconds, about 0.52 of a day.
    if (m.capturedLength(4) > 0)
        segundos = m.captured(4).toInt() * 3600.0 + m.captured(5).toInt() * 60.0 + m.captured(6).toInt();
    return fecha->serialDay() + segundos / 86400.0;
}

// Tries the kinds in a fixed order: empty, number, date, and text for whatever is left. A cell
// holding blanks alone counts as empty, which matters because agregarFila writes an empty value as
// one blank.
ValorCelda valorCelda(const QString& celda)
{
    const QString t = celda.trimmed();
    if (t.isEmpty())
        return {};
    double n = 0;
    if (kovel::listview::leerNumero(s(t), n))
        return {1, n};
    if (auto f = leerFecha(t))
        return {2, *f};
    return {3, 0};
}

// Declared ahead because compararCeldas calls it before its body appears.
int compararValorCelda(const ValorCelda& va, const QString& a, const QString& b);

// One collator shared by all comparisons and built at the first one. It follows Spanish rules and
// ignores case whatever the user's own locale is, so texts that differ in case alone tie.
QCollator& cotejador()
{
    static QCollator c = [] {
        QCollator col(QLocale(QLocale::Spanish, QLocale::Spain));
        col.setCaseSensitivity(Qt::CaseInsensitive);
        return col;
    }();
    return c;
}

} // namespace

namespace kovel::listview {

// Reads a text in the user's number format into a plain decimal text with "." and no grouping. The
// whole text must be a number. With "," for decimals and "." for thousands, "-1.234,50" gives
// "-1234.50", while "12 kg" is refused. p_strDecimal is written on success and otherwise left
// alone.
bool leerNumeroDecimal(const std::string& p_strTexto, std::string& p_strDecimal)
{
    const auto& regional = kovel::regionalSettings();
    const std::string t = text::trimBlanks(p_strTexto);
    std::string invariante;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+'))
        invariante += t[i++];
    bool digitos = false, decimal = false;
    while (i < t.size()) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            invariante += c;
            digitos = true;
            ++i;
        } else if (!decimal && t.compare(i, regional.decimalSeparator.size(), regional.decimalSeparator) == 0) {
            // A second decimal separator is refused, because this branch needs decimal to be still
            // false. It is tested before the thousands separator, so if both were the same
            // character the decimal reading would win.
            invariante += '.';
            decimal = true;
            // Separators are strings that may take several bytes in UTF-8, so the position moves
            // by their length.
            i += regional.decimalSeparator.size();
        } else if (!decimal && digitos && !regional.thousandsSeparator.empty()
                   && t.compare(i, regional.thousandsSeparator.size(), regional.thousandsSeparator) == 0) {
            // Grouping separators between the digits of the whole part.
            i += regional.thousandsSeparator.size();
        } else {
            return false;
        }
    }
    // A sign or a separator alone is no number. "5," and ",5" are accepted, as "5." and ".5".
    if (!digitos)
        return false;
    p_strDecimal = invariante;
    return true;
}

// The same reading as leerNumeroDecimal, given as a double for ordering and for widths.
bool leerNumero(const std::string& p_strTexto, double& p_dblNumero)
{
    std::string decimal;
    if (!leerNumeroDecimal(p_strTexto, decimal))
        return false;
    p_dblNumero = std::strtod(decimal.c_str(), nullptr);
    // A run of digits too long for a double becomes infinity and is refused. p_dblNumero has been
    // written by then, so the result must be looked at first.
    return std::isfinite(p_dblNumero);
}

// Rewrites a number typed in the user's format as the list shows amounts, with two decimals. When
// it returns false p_strMostrado is untouched and the caller keeps its own text.
bool booFormatoNumerico(const std::string& p_strTexto, std::string& p_strMostrado)
{
    std::string decimal;
    if (!leerNumeroDecimal(p_strTexto, decimal))
        return false;
    // Through FCC, the one number formatting of the system: the decimal
    // value is cut to four decimals (rounding to two depends on the third
    // alone) and rounded half away from zero, never through a double.
    std::string signo, entero, decimales;
    FCC::SepararNumeroEnPartes(decimal, ".", signo, entero, decimales, 4);
    // Put together again from its parts with ".", whatever the user's decimal separator is.
    const std::optional<Currency> valor = Currency::parse(signo + entero + "." + decimales);
    if (!valor)
        return false;   // beyond any amount: shown as it is
    const std::string fcc = FCC::strMEM_PAN(*valor, true, 2, true);
    // FCC writes "," for decimals and "." for thousands; the list shows the
    // user's own separators.
    const auto& regional = kovel::regionalSettings();
    const std::string separadorDecimal = FCC::strSeparadorDecimal(), separadorMiles = FCC::strSeparadorMiles();
    std::string mostrado;
    // Both separators are exchanged in a single pass. For a user with "." for decimals and "," for
    // thousands, "1.234,50" becomes "1,234.50"; two replacements one after the other would change
    // again the separators that the first had just written.
    for (std::size_t k = 0; k < fcc.size();) {
        if (fcc.compare(k, separadorDecimal.size(), separadorDecimal) == 0) {
            mostrado += regional.decimalSeparator;
            k += separadorDecimal.size();
        } else if (fcc.compare(k, separadorMiles.size(), separadorMiles) == 0) {
            mostrado += regional.thousandsSeparator;
            k += separadorMiles.size();
        } else {
            mostrado += fcc[k++];
        }
    }
    p_strMostrado = mostrado;
    return true;
}

// Negative, 0 or positive, as a comes before, ties with or comes after b. The sorting of the whole
// list and the place found for a new row both rest on compararValorCelda, so they agree on the
// order.
int compararCeldas(const QString& a, const QString& b)
{
    return compararValorCelda(valorCelda(a), a, b);
}

} // namespace kovel::listview

namespace {

// compararCeldas with the first cell's value already read.
int compararValorCelda(const ValorCelda& va, const QString& a, const QString& b)
{
    // va must be the value read from a itself; the caller may keep it while it compares one cell
    // with many, which saves reading it each time.
    const ValorCelda vb = valorCelda(b);
    // Cells of different kinds are ordered by rank alone, so the number 900 comes before any date
    // and any date before any text.
    if (va.clase != vb.clase)
        return va.clase < vb.clase ? -1 : 1;
    if (va.clase == 1 || va.clase == 2)
        return va.numero < vb.numero ? -1 : va.numero > vb.numero ? 1 : 0;
    if (va.clase == 0)
        return 0;
    // Trimmed as valorCelda does, so that blanks around a text do not change its place.
    const int r = cotejador().compare(a.trimmed(), b.trimmed());
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}

} // namespace

// The rows of the connected control by key: each key's case fold to its
// rows, fed by the model's signals, so that whatever changes the rows (the
// wrapper, or the window on the control directly: deleting or taking a row,
// clearing, giving a row another key) changes the index with them, and
// sorting, which moves rows without changing them, leaves it as it is. Rows
// without a key and child rows are not indexed. booAgregarFila never gives
// two rows one key; a window that does so by hand finds the first of them in
// the list's order, as a walk through the rows would.
class clsListView::IndiceClaves {
public:
    // The control is the context of every connection, so they end with it if it goes first. Rows
    // already in the control are indexed at the end of the constructor.
    explicit IndiceClaves(QTreeWidget* p_control) : m_control(p_control)
    {
        const QAbstractItemModel* modelo = p_control->model();
        m_conexiones = {
            QObject::connect(modelo, &QAbstractItemModel::rowsInserted, p_control,
                             [this](const QModelIndex& padre, int primera, int ultima) {
                                 // A valid parent means child rows, whose numbers are not
                                 // positions in the top level.
                                 if (padre.isValid()) return;
                                 for (int i = primera; i <= ultima; ++i) agregar(m_control->topLevelItem(i));
                             }),
            QObject::connect(modelo, &QAbstractItemModel::rowsAboutToBeRemoved, p_control,
                             [this](const QModelIndex& padre, int primera, int ultima) {
                                 // Taken before the removal, while topLevelItem can still give the
                                 // rows by their positions.
                                 if (padre.isValid()) return;
                                 for (int i = primera; i <= ultima; ++i) quitar(m_control->topLevelItem(i));
                             }),
            QObject::connect(modelo, &QAbstractItemModel::dataChanged, p_control,
                             [this](const QModelIndex& desde, const QModelIndex& hasta, const QList<int>& roles) {
                                 // The key is stored in column 0, so a change that starts further
                                 // right cannot touch it.
                                 if (desde.parent().isValid() || desde.column() > 0) return;
                                 // An empty list of roles means that any of them may have changed,
                                 // so the key has to be read again.
                                 if (!roles.isEmpty() && !roles.contains(kRolClave)) return;
                                 for (int i = desde.row(); i <= hasta.row(); ++i) {
                                     QTreeWidgetItem* fila = m_control->topLevelItem(i);
                                     // The row already holds its new key here; quitar finds the
                                     // old entry by the fold kept in m_claves.
                                     quitar(fila);
                                     agregar(fila);
                                 }
                             }),
            QObject::connect(modelo, &QAbstractItemModel::modelReset, p_control, [this] { reconstruir(); }),
        };
        reconstruir();
    }
    ~IndiceClaves()
    {
        // The control may outlive the index, and the connected functions hold a pointer to this
        // object.
        for (const auto& c : m_conexiones) QObject::disconnect(c);
    }
    IndiceClaves(const IndiceClaves&) = delete;
    IndiceClaves& operator=(const IndiceClaves&) = delete;

    // Finds a row by its key without regard to case; null when the key is empty or unknown.
    QTreeWidgetItem* fila(const std::string& p_strkey) const
    {
        if (p_strkey.empty()) return nullptr;
        const auto [desde, hasta] = m_filas.equal_range(text::foldCase(p_strkey));
        QTreeWidgetItem* primera = nullptr;
        int posicion = 0;
        for (auto it = desde; it != hasta; ++it) {
            // The usual case, a single row for the key, returns at once and spares the search for
            // the row's position in the list.
            if (std::next(desde) == hasta) return it->second;
            const int p = m_control->indexOfTopLevelItem(it->second);
            // Of several rows with one key the one nearest the top wins, because the multimap
            // keeps no order that follows the list.
            if (!primera || p < posicion) primera = it->second, posicion = p;
        }
        return primera;
    }

private:
    // The row must not be in the index yet: emplace would keep its old fold in m_claves while
    // adding a second entry to m_filas. That is why a changed row goes through quitar first.
    void agregar(QTreeWidgetItem* p_fila)
    {
        if (!p_fila) return;
        const QString clave = p_fila->data(0, kRolClave).toString();
        if (clave.isEmpty()) return;
        std::string pliegue = text::foldCase(s(clave));
        // Copied here, since the next line moves the fold into the other map.
        m_filas.emplace(pliegue, p_fila);
        m_claves.emplace(p_fila, std::move(pliegue));
    }
    void quitar(QTreeWidgetItem* p_fila)
    {
        // A row without a key was not indexed and has nothing to remove.
        const auto clave = m_claves.find(p_fila);
        if (clave == m_claves.end()) return;
        const auto [desde, hasta] = m_filas.equal_range(clave->second);
        // Other rows may share the fold, so the entry is picked by its pointer.
        for (auto it = desde; it != hasta; ++it)
            if (it->second == p_fila) {
                m_filas.erase(it);
                break;
            }
        m_claves.erase(clave);
    }
    void reconstruir()
    {
        // The stored pointers are dropped without being used, since after a reset the rows they
        // point to may be gone.
        m_filas.clear();
        m_claves.clear();
        for (int i = 0; i < m_control->topLevelItemCount(); ++i) agregar(m_control->topLevelItem(i));
    }

    QTreeWidget* m_control;
    // From a key's fold to its rows. It is a multimap because a window can give two rows one key
    // by hand.
    std::unordered_multimap<std::string, QTreeWidgetItem*> m_filas;
    // From a row to the fold it was filed under. Without it, a row whose key had changed could not
    // be found under its former key.
    std::unordered_map<const QTreeWidgetItem*, std::string> m_claves;
    std::vector<QMetaObject::Connection> m_conexiones;
};

clsListView::clsListView() : m_colColumnas(kovel::Collection::create())
{
    // A maker of printers and not a printer, so none is created until it is called.
    fnImpresora = [] { return std::make_unique<kovel::QtLinePrinter>(); };
}

// Defined here, where IndiceClaves is a complete type, as the pointer that owns it needs in order
// to delete it.
clsListView::~clsListView() = default;

// The methods here call this inside an ErrorTrap step, so a wrapper that is not connected ends in
// that step's error handling and not in a null pointer.
QTreeWidget* clsListView::control() const
{
    if (!m_control)
        throw RuntimeError(91, "Object variable or With block variable not set");
    return m_control;
}

// Switching sorting on orders the rows at once by the key and direction kept so far. Switching it
// off leaves them where they are, since aplicarOrden then returns without doing anything.
void clsListView::booPermitirOrdenar(bool p_booPermitirOrdenar)
{
    ErrorTrap::silent().step("", [&] {
        control()->setProperty(kSorted, p_booPermitirOrdenar);
        aplicarOrden();
    });
}

// Binds the wrapper to a control and, when asked, sets the control up as a plain grid of rows. It
// must come before the methods that use the control. Each group of settings has a step of its own,
// so one that fails does not take the others with it.
void clsListView::Conectar(QTreeWidget* p_Control, bool p_booInicializar, bool p_booPermitirOrdenar,
                           bool p_booMultiSelect)
{
    ErrorTrap trap;
    const char* titulo = "Conectar";
    trap.step(titulo, [&] {
        // Dropped before m_control changes, so the former control stops feeding an index that no
        // longer belongs to it.
        m_indice.reset();
        m_control = p_Control;
        // A null control raises the error here, before an index is built; the test of m_control
        // further down then skips the settings.
        QTreeWidget* t = control();
        m_indice = std::make_unique<IndiceClaves>(t);
        // A QTreeWidget starts with one placeholder column headed "1"; the
        // list control it stands for starts with no column headers.
        if (t->columnCount() == 1 && t->headerItem()->text(0) == QLatin1String("1")
            && !t->headerItem()->data(0, kRolClave).isValid())
            t->setColumnCount(0);
    });
    if (p_booInicializar && m_control) {
        QTreeWidget* t = m_control;
        // The selection stays visible when the control loses the focus: a
        // Qt view always paints it.
        trap.step(titulo, [&] {
            t->setSelectionBehavior(QAbstractItemView::SelectRows);
            t->setAllColumnsShowFocus(true);
        });
        trap.step(titulo, [&] {
            t->setSelectionMode(p_booMultiSelect ? QAbstractItemView::ExtendedSelection
                                                 : QAbstractItemView::SingleSelection);
        });
        trap.step(titulo, [&] {
            // The view does not take ownership of a delegate; the list is given as its parent so
            // that it is deleted with it.
            t->setItemDelegate(new DelegadoCuadricula(t));
            t->setProperty("GridLines", true);
        });
        trap.step(titulo, [&] {
            t->setHeaderHidden(false);
            t->setRootIsDecorated(false);
            t->setItemsExpandable(false);
            t->setUniformRowHeights(true);
            t->header()->setSectionsClickable(true);
            // Every column keeps its own width, the last one too, so that
            // the widths saved are the widths given.
            t->header()->setStretchLastSection(false);
            t->header()->setSortIndicatorShown(false);
        });
        trap.step(titulo, [&] {
            // The wrapper sorts by itself; Qt's own sorting on header clicks
            // would fight it.
            t->setSortingEnabled(false);
            // Set before aplicarOrden, which reads it. Rows already in the control are therefore
            // ordered while connecting.
            t->setProperty(kSorted, p_booPermitirOrdenar);
            aplicarOrden();
        });
        trap.step(titulo, [&] { t->setEditTriggers(QAbstractItemView::NoEditTriggers); });
    }
    trap.step(titulo, [&] {
        // A file name set before connecting is kept. Otherwise it is made from the control's
        // object name, and connecting another control later does not change it.
        if (strFicheroConfiguracion.empty())
            strFicheroConfiguracion = kovel::paths::dataFolder() + "/" + s(control()->objectName()) + ".INI";
    });
}

// Null, without an error, when no control is connected, the key is empty or no row has it.
QTreeWidgetItem* clsListView::FilaPorKey(const std::string& p_strkey) const
{
    return m_control && m_indice ? m_indice->fila(p_strkey) : nullptr;
}

bool clsListView::booAgregarFila(const CollectionPtr& p_colFila, const std::string& p_strkey,
                                 const std::string& p_strIcono, bool p_booBold, const std::string& p_strTag,
                                 bool p_booDetectarFtoNumerico, std::int32_t p_lngForeColor)
{
    Icono icono;
    if (!p_strIcono.empty()) {
        // A text that reads as a whole number is a position in the image list, anything else the
        // key of an image: "3" asks for image 3, "carpeta" for the image of that name. An image
        // whose key is a number cannot be asked for by that key here.
        if (auto n = Value(p_strIcono).toLong()) {
            icono.tipo = Icono::Tipo::Indice;
            icono.indice = *n;
        } else {
            icono.tipo = Icono::Tipo::Clave;
            icono.clave = p_strIcono;
        }
    }
    return agregarFila(p_colFila, p_strkey, icono, p_booBold, p_strTag, p_booDetectarFtoNumerico, p_lngForeColor,
                       Edicion::Actual);
}

// Builds a row from one value per defined column, works out its place in a sorted list and then
// inserts it. The row stays outside the list until the last step. When a value fails after the row
// was created, the row still joins the list with the cells it has, and the result is false.
bool clsListView::agregarFila(const CollectionPtr& p_colFila, const std::string& p_strkey, const Icono& p_icono,
                              bool p_booBold, const std::string& p_strTag, bool p_booDetectarFtoNumerico,
                              std::int32_t p_lngForeColor, Edicion p_edicion)
{
    ErrorTrap trap;
    const char* titulo = "Agregar Fila";
    FilaListView* fila = nullptr;
    int visibles = 0;
    // Font and colour are decided at the first visible cell and used again for the rest, so they
    // are declared outside the loop.
    QFont fuente;
    QBrush color;
    bool conColor = false;
    bool conFuente = false;

    int valores = 0;
    // If the control or the collection is missing, valores stays 0: the loop does not run and no
    // row is added.
    trap.step(titulo, [&] {
        control();
        if (!p_colFila)
            throw RuntimeError(91, "Object variable or With block variable not set");
        valores = p_colFila->count();
    });
    for (int i = 1; i <= valores; ++i) {
        trap.step(titulo, [&] {
            std::string valor = p_colFila->item(i).toText();
            if (valor.empty())
                valor = " ";
            // Values pair with columns by the order in which booAgregarColumna defined them,
            // hidden ones included, so the collection needs a value for a hidden column too.
            const CollectionPtr columna = m_colColumnas->collection(i);
            if (!columna->item("VISIBLE").toBool().value_or(false))
                return;
            if (p_booDetectarFtoNumerico) {
                std::string mostrado;
                // A value whose leading number is zero keeps the text it came with; other numbers
                // are shown in the list's format.
                if (std::fabs(kovel::leadingNumber(valor)) != 0 && kovel::listview::booFormatoNumerico(valor, mostrado))
                    valor = mostrado;
            }
            // Counts the visible columns passed, which gives the column in the control. With
            // columns visible, hidden, visible, the third value goes to control column 1, as
            // visibles is 2 by then.
            ++visibles;
            QTreeWidget* t = m_control;
            const int columnaControl = visibles - 1;
            if (visibles == 1) {
                // A repeated key stops here with fila still null, so the remaining cells are
                // passed over and no row is added. Rows with an empty key may repeat, since
                // FilaPorKey finds nothing for it.
                if (FilaPorKey(p_strkey))
                    throw RuntimeError(35602, "Key is not unique in collection");
                // The icon is part of adding the row: an unknown image adds
                // no row.
                QIcon imagen;
                if (p_icono.tipo == Icono::Tipo::Indice)
                    imagen = kovel::controls::imageListOf(t, "ImageList").byIndex(p_icono.indice);
                else if (p_icono.tipo == Icono::Tipo::Clave)
                    imagen = kovel::controls::imageListOf(t, "ImageList").byKey(p_icono.clave);
                fila = new FilaListView;
                fila->setData(0, kRolClave, q(p_strkey));
                fila->setText(0, q(valor));
                if (!imagen.isNull())
                    fila->setIcon(0, imagen);
                if (columnaControl < t->columnCount())
                    alinear(fila, 0, t->headerItem()->data(0, kRolAlineacion).toInt());
                if (t->property("Checkboxes").toBool())
                    fila->setCheckState(0, Qt::Unchecked);
                // An earlier value has failed: the row goes on without its tag, font and colour.
                if (!trap.ok())
                    return;
                fila->setData(0, kRolTag, q(p_strTag));
                fuente = fila->font(0);
                fuente.setBold(p_booBold);
                // A row's font only makes its cells bold or not: where the
                // list's own font already shows them so, the cells keep it
                // (a cell's every setting is one more block of memory, and a
                // list may hold tens of thousands of rows).
                conFuente = p_booBold || t->font().bold();
                if (p_edicion == Edicion::Anterior) {
                    // The earlier edition shows bold rows in dark blue.
                    if (p_booBold)
                        fila->setForeground(0, QBrush(QColor(0, 0, 128)));
                    if (conFuente)
                        fila->setFont(0, fuente);
                } else {
                    if (conFuente)
                        fila->setFont(0, fuente);
                    // -1 leaves the list's own text colour; 0 is a real colour, black.
                    if (p_lngForeColor != -1) {
                        color = QBrush(colorRGB(p_lngForeColor));
                        conColor = true;
                        fila->setForeground(0, color);
                    }
                }
            } else {
                // Without a row, or after an error, the remaining values are passed over.
                if (!trap.ok() || !fila)
                    return;
                fila->setText(columnaControl, q(valor));
                if (columnaControl < t->columnCount())
                    alinear(fila, columnaControl, t->headerItem()->data(columnaControl, kRolAlineacion).toInt());
                // The earlier edition styles the first cell and leaves the others plain.
                if (p_edicion == Edicion::Actual) {
                    if (conFuente)
                        fila->setFont(columnaControl, fuente);
                    if (conColor)
                        fila->setForeground(columnaControl, color);
                }
            }
        });
    }
    // A sorted list takes the new row in its place, found by halving among
    // the rows already in order, after the rows that order as it does.
    int lugar = -1;
    if (fila && m_control && ordenado(m_control)) {
        // If the search fails, lugar stays -1 and the row goes to the end.
        ErrorTrap::silent().step("", [&] {
            QTreeWidget* t = m_control;
            const int columna = claveOrden(t);
            const bool descendente = sentidoOrden(t) == 1;
            const QString propio = fila->text(columna);
            const ValorCelda valor = valorCelda(propio);
            // True when the new row belongs strictly before row k. A tie gives false in both
            // directions, which is what puts the new row after its equals.
            const auto antesDe = [&](int k) {
                const int c = compararValorCelda(valor, propio, t->topLevelItem(k)->text(columna));
                return descendente ? c > 0 : c < 0;
            };
            // Rows mostly come in the list's own order: after the last row
            // is tried first.
            int bajo = 0, alto = t->topLevelItemCount();
            // When the new row does not go before the last one, bajo equals alto and the search
            // below is skipped. Otherwise the last row is known to come after it, and alto drops
            // by one.
            if (alto > 0 && !antesDe(alto - 1))
                bajo = alto;
            else if (alto > 0)
                --alto;
            // Rows below bajo stay before the new one, rows from alto on come after it. With 10,
            // 20, 30, 40 ascending and a new 20, alto starts at 3; row 1 (20) ties, so bajo
            // becomes 2; row 2 (30) comes after, so alto becomes 2. The place is 2, behind the 20
            // already there. This needs the list to be in order already.
            while (bajo < alto) {
                const int medio = (bajo + alto) / 2;
                if (antesDe(medio))
                    alto = medio;
                else
                    bajo = medio + 1;
            }
            lugar = bajo;
        });
    }
    // The row joins the list whole: a cell set on a row already in the list
    // is one more change the list's view is told of, which for thousands of
    // rows costs more than the rows themselves.
    if (fila)
        trap.step(titulo, [&] {
            // A place equal to the number of rows means the end, as -1 does. From here on the list
            // owns the row.
            if (lugar >= 0 && lugar < m_control->topLevelItemCount())
                m_control->insertTopLevelItem(lugar, fila);
            else
                m_control->addTopLevelItem(fila);
            // Adding a row must not leave it selected.
            if (fila->isSelected())
                fila->setSelected(false);
        });
    return trap.ok();
}

void clsListView::AlineacionColumna(std::int32_t p_lngColumna, std::int32_t p_lngAlineacion)
{
    ErrorTrap trap;
    trap.step("Alineacion Columna", [&] {
        QTreeWidget* t = control();
        // Counts the control's columns from 1. Columns defined as hidden are not in the control
        // and do not count.
        if (p_lngColumna < 1 || p_lngColumna > t->columnCount())
            throw RuntimeError(35600, "Index out of bounds");
        if (p_lngAlineacion < 0 || p_lngAlineacion > 2)
            throw RuntimeError(380, "Invalid property value");
        const int c = p_lngColumna - 1;
        // Kept in the header as well as applied, because agregarFila reads the code from there for
        // the rows added later.
        t->headerItem()->setData(c, kRolAlineacion, p_lngAlineacion);
        t->headerItem()->setTextAlignment(c, alineacionQt(p_lngAlineacion));
        // Rows already in the list are set one by one. Left is written too, since a cell may have
        // had another alignment before.
        for (int i = 0; i < t->topLevelItemCount(); ++i) {
            QTreeWidgetItem* fila = t->topLevelItem(i);
            // Writing to a cell that a short row does not have would create it.
            if (c < fila->columnCount())
                fila->setTextAlignment(c, alineacionQt(p_lngAlineacion));
        }
    });
}

void clsListView::AnchoColumna(std::int32_t p_lngColumna, std::int32_t p_lngAncho)
{
    ErrorTrap trap;
    trap.step("Ancho Columna", [&] {
        QTreeWidget* t = control();
        if (p_lngColumna < 1 || p_lngColumna > t->columnCount())
            throw RuntimeError(35600, "Index out of bounds");
        // Qt's widths are in pixels, and 0 is accepted.
        if (p_lngAncho < 0)
            throw RuntimeError(380, "Invalid property value");
        t->setColumnWidth(p_lngColumna - 1, p_lngAncho);
    });
}

bool clsListView::booAgregarColumna(const std::string& p_strTitulo, std::int32_t p_lngAncho,
                                    std::int32_t p_lngAlineacion, bool p_booVisible, std::int32_t p_lngIcono,
                                    const std::string& p_strTag)
{
    ErrorTrap trap;
    const char* titulo = "Agregar Columna";
    const std::string clave = "K_" + std::to_string(m_lngContadorColumnas);
    // Moves on for hidden columns and for failed ones too, so no two columns of this wrapper get
    // the same key.
    ++m_lngContadorColumnas;

    // A hidden column gets a definition in m_colColumnas but no column in the control; agregarFila
    // skips its values by that definition.
    if (p_booVisible) {
        int nueva = -1;
        const bool agregada = trap.step(titulo, [&] {
            QTreeWidget* t = control();
            nueva = t->columnCount();
            t->setColumnCount(nueva + 1);
            t->headerItem()->setText(nueva, q(p_strTitulo));
            t->headerItem()->setData(nueva, kRolClave, q(clave));
        });
        // The optional settings need the column to exist. Each has its own step, so a wrong width,
        // for example, still lets the icon be set.
        if (agregada) {
            QTreeWidget* t = m_control;
            trap.step(titulo, [&] { t->headerItem()->setData(nueva, kRolTag, q(p_strTag)); });
            // -1 means that no alignment was given.
            if (p_lngAlineacion != -1) {
                trap.step(titulo, [&] {
                    // The first column of the control is left-aligned whatever code is asked for,
                    // so the range check below concerns the later ones.
                    const int codigo = nueva == 0 ? 0 : p_lngAlineacion;
                    if (codigo < 0 || codigo > 2)
                        throw RuntimeError(380, "Invalid property value");
                    t->headerItem()->setData(nueva, kRolAlineacion, codigo);
                    t->headerItem()->setTextAlignment(nueva, alineacionQt(codigo));
                });
            }
            // -1 keeps the width Qt gives a new column; other negative values are refused.
            if (p_lngAncho != -1) {
                trap.step(titulo, [&] {
                    if (p_lngAncho < 0)
                        throw RuntimeError(380, "Invalid property value");
                    t->setColumnWidth(nueva, p_lngAncho);
                });
            }
            if (p_lngIcono != 0) {
                trap.step(titulo, [&] {
                    t->headerItem()->setIcon(nueva,
                                             kovel::controls::imageListOf(t, "ColumnHeaderIcons").byIndex(p_lngIcono));
                });
            }
        }
    }
    // Done even if the control's part failed, so that the definitions keep matching the order of
    // the values that agregarFila receives.
    trap.step(titulo, [&] {
        auto entrada = kovel::Collection::create();
        entrada->add(Value(p_strTitulo), "TITULO");
        entrada->add(Value(p_booVisible), "VISIBLE");
        entrada->add(Value(clave), "KEY");
        // The same key as in the header's kRolClave, by which OrdenarPorColumna finds the plain
        // title again.
        m_colColumnas->add(entrada, clave);
    });
    return trap.ok();
}

// Takes the column counted from 0, as Qt's header gives it, and asks for the direction to be
// inverted if the list is already sorted by that column.
void clsListView::ColumnClick(int ColumnHeader)
{
    ErrorTrap::silent().step("", [&] {
        QTreeWidget* t = control();
        if (ColumnHeader < 0 || ColumnHeader >= t->columnCount())
            return;
        // The column's own position, not the place it is shown at: the user
        // may drag a header elsewhere, and the list must still sort by the
        // column clicked and mark that column's caption.
        OrdenarPorColumna(ColumnHeader + 1, true);
    });
}

// Chooses the column to sort by, counted from 1, marks its heading with "+" or "-" and sorts.
void clsListView::OrdenarPorColumna(std::int32_t p_lngColumna, bool p_booInvertirOrden)
{
    ErrorTrap::silent().step("", [&] {
        QTreeWidget* t = control();
        if (p_lngColumna < 1)
            throw RuntimeError(380, "Invalid property value");
        // The same column changes direction when asked to; another column keeps the direction in
        // use. From column 1 ascending, a click on 1 gives descending, and a click on 3 after that
        // sorts column 3, still descending.
        if (p_lngColumna == claveOrden(t) + 1) {
            if (p_booInvertirOrden)
                t->setProperty(kSortOrder, sentidoOrden(t) == 0 ? 1 : 0);
        } else {
            t->setProperty(kSortKey, p_lngColumna - 1);
        }
        // With sorting off the choice is kept but not shown; booPermitirOrdenar applies it when
        // sorting is switched on.
        if (!ordenado(t))
            return;
        const QString marca = sentidoOrden(t) == 0 ? QStringLiteral("+") : QStringLiteral("-");
        for (int c = 0; c < t->columnCount(); ++c) {
            const std::string clave = s(t->headerItem()->data(c, kRolClave).toString());
            const kovel::Value* entrada = m_colColumnas->find(clave);
            // A column that was not added through booAgregarColumna has no stored title and keeps
            // its heading.
            if (clave.empty() || !entrada)
                continue;
            // Starts from the stored title and not from the heading shown, so an old mark
            // disappears instead of piling up: "Nombre +" goes back to "Nombre" when another
            // column takes the mark.
            QString titulo = q(m_colColumnas->collection(clave)->item("TITULO").toText());
            if (c + 1 == p_lngColumna)
                titulo += QStringLiteral(" ") + marca;
            t->headerItem()->setText(c, titulo);
        }
        aplicarOrden();
    });
}

// Sorts once with the state held in the control; it does not keep the list sorted, so changes made
// to cells afterwards need another call.
void clsListView::aplicarOrden()
{
    QTreeWidget* t = m_control;
    if (!t || !ordenado(t))
        return;
    const int columna = claveOrden(t);
    // A sort column may be chosen or loaded before the control has that many columns; it is then
    // ignored.
    if (columna < 0 || columna >= t->columnCount())
        return;
    // sortItems also sets the header's sort section, which FilaListView reads through sortColumn()
    // to know which cells to compare.
    t->sortItems(columna, sentidoOrden(t) == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// Adds the positions of the selected rows, counted from 1 and from top to bottom. The collection
// is not emptied first.
bool clsListView::booElementosSeleccionados(const CollectionPtr& p_colElementos)
{
    ErrorTrap trap;
    trap.step("Elementos seleccionados", [&] {
        QTreeWidget* t = control();
        if (!p_colElementos)
            throw RuntimeError(91, "Object variable or With block variable not set");
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            if (t->topLevelItem(i)->isSelected())
                p_colElementos->add(Value(static_cast<std::int32_t>(i + 1)));
    });
    return trap.ok();
}

// As booElementosSeleccionados, but by the check box of the first cell; a partly checked row does
// not count.
bool clsListView::booElementosCheckeados(const CollectionPtr& p_colElementos)
{
    ErrorTrap trap;
    trap.step("Elementos booElementosCheckeados", [&] {
        QTreeWidget* t = control();
        if (!p_colElementos)
            throw RuntimeError(91, "Object variable or With block variable not set");
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            if (t->topLevelItem(i)->checkState(0) == Qt::Checked)
                p_colElementos->add(Value(static_cast<std::int32_t>(i + 1)));
    });
    return trap.ok();
}

void clsListView::SeleccionarTodos()
{
    ErrorTrap trap;
    trap.step("Seleccionar Todos", [&] {
        QTreeWidget* t = control();
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            t->topLevelItem(i)->setSelected(true);
    });
}

// The list's name goes in front of its sections so that several lists can share one file: a list
// named "Clientes" uses "Clientes - Configuracion" and "Clientes - Columna2".
std::string clsListView::strSeccionLista() const
{
    return strNombre.empty() ? "Configuracion" : strNombre + " - Configuracion";
}

std::string clsListView::strSeccionColumna(int p_lngPosicion) const
{
    const std::string columna = "Columna" + std::to_string(p_lngPosicion);
    return strNombre.empty() ? columna : strNombre + " - " + columna;
}

void clsListView::GuardarConfiguracion(std::string& p_strFichero)
{
    guardarConfiguracion(p_strFichero, Edicion::Actual);
}

void clsListView::guardarConfiguracion(std::string& p_strFichero, Edicion p_edicion)
{
    ErrorTrap::silent().step("", [&] {
        // p_strFichero is a reference, so a caller who passes an empty name gets back the one
        // used.
        if (p_strFichero.empty())
            p_strFichero = strFicheroConfiguracion;
        QTreeWidget* t = control();
        const std::string lista = strSeccionLista();
        // The list's layout in one change of the file, and none when the
        // file holds it already.
        std::vector<kovel::ini::Entry> valores;
        // The earlier edition keeps the widths but not the sorting.
        if (p_edicion == Edicion::Actual) {
            const bool orden = ordenado(t);
            valores.push_back({lista, "Sorted", orden ? "S" : "N"});
            // Column and direction are written when sorting is on; cargarConfiguracion does not
            // read them when "Sorted" is not "S".
            if (orden) {
                valores.push_back({lista, "SortKey", std::to_string(claveOrden(t))});
                valores.push_back({lista, "SortOrder", std::to_string(sentidoOrden(t))});
            }
        }
        valores.push_back({lista, "Columnas", std::to_string(t->columnCount())});
        for (int c = 0; c < t->columnCount(); ++c)
            valores.push_back({strSeccionColumna(c + 1), "Ancho", std::to_string(t->columnWidth(c))});
        kovel::ini::writeEntries(kovel::paths::nativePath(p_strFichero), valores);
    });
}

void clsListView::CargarConfiguracion(std::string& p_strFichero)
{
    cargarConfiguracion(p_strFichero, Edicion::Actual);
}

// Restores what guardarConfiguracion wrote: first the widths, then the sorting. The columns must
// exist already, as the widths go to the columns the control has at that moment.
void clsListView::cargarConfiguracion(std::string& p_strFichero, Edicion p_edicion)
{
    auto trap = ErrorTrap::silent();
    // Numbers as the layout file holds them, in the user's number format.
    auto numero = [](const std::string& texto) {
        double n = 0;
        // The whole text is tried first as a number in the user's format; if it is not one, the
        // number at its start is taken.
        if (kovel::listview::leerNumero(texto, n))
            return n;
        return kovel::leadingNumber(texto);
    };
    trap.step("", [&] {
        if (p_strFichero.empty())
            p_strFichero = strFicheroConfiguracion;
        QTreeWidget* t = control();
        const auto largo = kovel::files::fileLength(kovel::paths::nativePath(p_strFichero));
        // A missing or empty file leaves the widths as designed.
        if (largo && *largo > 0) {
            for (int c = 0; c < t->columnCount(); ++c) {
                // A step for each column, so a width that cannot be read does not stop the others.
                trap.step("", [&] {
                    const double ancho = numero(ZEG_FINI::strLeerINI(p_strFichero, strSeccionColumna(c + 1), "Ancho", "0"));
                    // An absent width reads as "0" and changes nothing. A column saved with width
                    // 0 therefore comes back with its designed width and not hidden.
                    if (ancho > 0)
                        t->setColumnWidth(c, static_cast<int>(std::lround(ancho)));
                });
            }
        }
    });
    if (p_edicion == Edicion::Anterior || !m_control)
        return;
    trap.step("", [&] {
        QTreeWidget* t = m_control;
        const std::string lista = strSeccionLista();
        // Without "S" in the file the method stops here; sorting already switched on in the
        // control is not switched off.
        if (text::ucase(text::trim(ZEG_FINI::strLeerINI(p_strFichero, lista, "Sorted", "N"))) != "S")
            return;
        // Must be set before OrdenarPorColumna, which otherwise returns before it marks the
        // heading and sorts.
        t->setProperty(kSorted, true);
        const std::string sentido = ZEG_FINI::strLeerINI(p_strFichero, lista, "SortOrder", "");
        // A direction other than 0 or 1 is ignored and the control keeps its own.
        if (const auto n = Value(text::trim(sentido)).toLong(); n && !sentido.empty() && (*n == 0 || *n == 1))
            t->setProperty(kSortOrder, *n);
        const std::string clave = ZEG_FINI::strLeerINI(p_strFichero, lista, "SortKey", "");
        // The file holds the column counted from 0, hence the added 1. Passing false keeps the
        // direction just read from being inverted when the stored column is the current one.
        OrdenarPorColumna(static_cast<std::int32_t>(kovel::leadingNumber(clave)) + 1, false);
        // If OrdenarPorColumna refused the stored column, for instance a negative one, the list is
        // still sorted by the column it had.
        aplicarOrden();
    });
}

std::string clsListView::strKeyFila(const QTreeWidgetItem* p_Fila)
{
    return p_Fila ? p_Fila->data(0, kRolClave).toString().toStdString() : std::string();
}

void clsListView::Clear()
{
    // Removes the rows and leaves the headings and column definitions. The model's reset signal
    // empties the key index with them.
    ErrorTrap::silent().step("", [&] { control()->clear(); });
}

// Takes a position counted from 1; one outside the list, 0 included, is ignored, so the result of
// lngSigSel_AlBorrar can be passed on as it is.
void clsListView::SeleccionarFila(std::int32_t p_lngFila)
{
    ErrorTrap::silent().step("", [&] {
        QTreeWidget* t = control();
        if (p_lngFila < 1 || p_lngFila > t->topLevelItemCount())
            return;
        QTreeWidgetItem* fila = t->topLevelItem(p_lngFila - 1);
        const bool multiple = t->selectionMode() == QAbstractItemView::ExtendedSelection
                              || t->selectionMode() == QAbstractItemView::MultiSelection;
        // In a list with multiple selection the row is added to those already selected; in a
        // single one it replaces the selection.
        t->setCurrentItem(fila, 0,
                          (multiple ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect)
                              | QItemSelectionModel::Rows);
        t->scrollToItem(fila);
    });
}

void clsListView::SeleccionarFilaPorKey(const std::string& p_strkey, bool p_booSeleccionarSiempreAlgo)
{
    ErrorTrap::silent().step("", [&] {
        QTreeWidget* t = control();
        const std::string clave = text::ucase(text::trim(p_strkey));
        if (QTreeWidgetItem* fila = FilaPorKey(clave)) {
            SeleccionarFila(t->indexOfTopLevelItem(fila) + 1);
            return;
        }
        // Reached when no row has the key: the first row is selected if the caller wants one in
        // any case.
        if (p_booSeleccionarSiempreAlgo && t->topLevelItemCount() > 0)
            SeleccionarFila(1);
    });
}

// Gives the key of the current row, which with multiple selection need not be the first selected
// one that lngElementoSeleccionado returns.
std::string clsListView::strKeyElementoSeleccionado()
{
    std::string clave;
    ErrorTrap::silent().step("", [&] {
        if (QTreeWidgetItem* fila = control()->currentItem())
            clave = s(fila->data(0, kRolClave).toString());
    });
    return clave;
}

std::int32_t clsListView::lngElementoSeleccionado()
{
    auto seleccion = kovel::Collection::create();
    // 0 stands for no selection and for an error alike; positions start at 1.
    if (!booElementosSeleccionados(seleccion) || seleccion->empty())
        return 0;
    return seleccion->item(1).toLong().value_or(0);
}

std::int32_t clsListView::lngElementos()
{
    // Tests the pointer itself, so a wrapper without a control counts 0 rows and raises no error.
    return m_control ? m_control->topLevelItemCount() : 0;
}

// Tells which row to select once the current one is deleted; it is to be asked before the
// deletion.
std::int32_t clsListView::lngSigSel_AlBorrar()
{
    std::int32_t siguiente = 0;
    ErrorTrap::silent().step("", [&] {
        QTreeWidget* t = control();
        const int filas = t->topLevelItemCount();
        QTreeWidgetItem* actual = t->currentItem();
        // With a single row nothing is left to select, and the result stays 0.
        if (filas < 2 || !actual)
            return;
        const int posicion = t->indexOfTopLevelItem(actual) + 1;
        // The next row, or the previous one from the last: of 5 rows, row 3 gives 4 and row 5
        // gives 4. The number counts the row to be deleted, so after deleting row 3 that neighbour
        // stands at position 3.
        siguiente = posicion < filas ? posicion + 1 : posicion - 1;
    });
    return siguiente;
}

// The same neighbour as lngSigSel_AlBorrar, given by its key, which does not shift when the
// current row is deleted. It is "" when there is no neighbour or that row has no key.
std::string clsListView::strSigKey_AlBorrar()
{
    std::string clave;
    ErrorTrap::silent().step("", [&] {
        const std::int32_t fila = lngSigSel_AlBorrar();
        QTreeWidget* t = control();
        if (fila >= 1 && fila <= t->topLevelItemCount())
            clave = s(t->topLevelItem(fila - 1)->data(0, kRolClave).toString());
    });
    return clave;
}
