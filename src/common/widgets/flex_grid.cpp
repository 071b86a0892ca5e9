// The read-only grid (see flex_grid.h).
#include "common/widgets/flex_grid.h"

#include "platform/gui/window_look.h"

#include "platform/runtime_error.h"

#include <QCollator>
#include <QHeaderView>
#include <QItemSelection>
#include <QLocale>
#include <QRegularExpression>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <optional>

using kovel::RuntimeError;

namespace {

constexpr long kFilaNoValida = 30009;
constexpr long kColumnaNoValida = 30010;
constexpr long kUltimaFila = 30015;
constexpr std::int32_t kAlineacionGeneral = 9;

[[noreturn]] void valorNoValido() { throw RuntimeError(380, "Invalid property value"); }

// The value of a cell that reads as a number: plain ("12", "-3.5", "0,25")
// or written with thousands points ("1.234,56").
std::optional<double> numeroDe(const QString& texto)
{
    // Thousands points are tested first, so "1.234" reads as 1234, while "1.23" fails this pattern
    // and reads as 1.23 through the simple one. A comma is a decimal mark in both: "1,234" is
    // 1.234.
    static const QRegularExpression conMiles(QStringLiteral(R"(^[+-]?\d{1,3}(\.\d{3})+(,\d+)?$)"));
    static const QRegularExpression simple(QStringLiteral(R"(^[+-]?\d+([.,]\d+)?$)"));
    QString t = texto.trimmed();
    if (conMiles.match(t).hasMatch())
        t.remove(QLatin1Char('.'));
    else if (!simple.match(t).hasMatch())
        return std::nullopt;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// Maps a grid alignment code to Qt flags. The caller must pass 0 to 9, because codes below 9 index
// the two tables unchecked; the ColAlignment setter enforces that range. Code 9 depends on the
// text, so it has to be worked out again whenever the text changes.
Qt::Alignment alineacionQt(std::int32_t codigo, const QString& texto)
{
    if (codigo == kAlineacionGeneral)
        return (numeroDe(texto) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    // The quotient picks the horizontal side and the remainder the vertical one: 7 gives 7 / 3 =
    // 2, right, and 7 % 3 = 1, centred vertically.
    return horizontal[codigo / 3] | vertical[codigo % 3];
}

// The generic comparison: numbers by value and before texts, texts in
// alphabetical order without regard to letter case.
int compararGenerico(const QString& a, const QString& b, const QCollator& orden)
{
    const auto na = numeroDe(a);
    const auto nb = numeroDe(b);
    if (na && nb)
        return *na < *nb ? -1 : (*na > *nb ? 1 : 0);
    // Just one of the two is a number here, and it goes first. An empty text is no number, so
    // blank cells follow the numbers in ascending order.
    if (na || nb)
        return na ? -1 : 1;
    return orden.compare(a, b);
}

} // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(std::max(fontMetrics().height() + 4, kovel::listRowHeight(fontMetrics())));
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    // A column is as narrow as it is told, however short its heading.
    horizontalHeader()->setMinimumSectionSize(1);
    // The table starts with two columns and one data row, matching the initial state of row 1,
    // column 0 under one heading row. The alignment list must have one entry per column before any
    // cell is created, because alinear indexes it directly.
    setColumnCount(2);
    m_alineaciones.assign(2, kAlineacionGeneral);
    setRowCount(1);
    // Connected after the initial sizing. This signal covers moves by key and by mouse alike, so
    // SelChange has a single source.
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int fila, int columna, int, int) { alCambiarCeldaActual(fila, columna); });
    connect(this, &QTableWidget::cellClicked, this, [this](int, int) { emit Click(); });
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int, int) { emit DblClick(); });
    aplicarSeleccion();
}

std::int32_t FlexGrid::Rows() const { return rowCount() + m_lngFijas; }

void FlexGrid::Rows(std::int32_t p_lngFilas)
{
    // At least one data row must remain: with a heading the smallest total is 2, without one it is
    // 1.
    if (p_lngFilas < m_lngFijas + 1)
        valorNoValido();
    // Shrinking the table can make Qt move its current cell and report it. The flag makes
    // alCambiarCeldaActual ignore that, so the change is not taken for a user's move and SelChange
    // is not raised.
    m_booAplicando = true;
    setRowCount(p_lngFilas - m_lngFijas);
    m_booAplicando = false;
    ajustarSeleccion();
}

// Moves the first line between the table body and its column header. The total from Rows() is the
// same before and after: one heading and 4 data rows make 5, as do 5 data rows alone. Grid row
// numbers therefore keep pointing at the same texts.
void FlexGrid::FixedRows(std::int32_t p_lngFijas)
{
    if (p_lngFijas != 0 && p_lngFijas != 1)
        valorNoValido();
    if (p_lngFijas == m_lngFijas)
        return;
    m_booAplicando = true;
    if (p_lngFijas == 1) {
        // The first row becomes the heading.
        if (rowCount() < 2) {
            // valorNoValido never returns, so the flag is cleared first; left set, it would block
            // later selection updates and user moves.
            m_booAplicando = false;
            valorNoValido();
        }
        for (int c = 0; c < columnCount(); ++c) {
            // The text is copied into a new header item because removeRow deletes the cells of the
            // row.
            const QTableWidgetItem* celda = item(0, c);
            setHorizontalHeaderItem(c, new QTableWidgetItem(celda ? celda->text() : QString()));
        }
        removeRow(0);
        horizontalHeader()->show();
    } else {
        insertRow(0);
        for (int c = 0; c < columnCount(); ++c) {
            const QTableWidgetItem* titulo = horizontalHeaderItem(c);
            setItem(0, c, celdaNueva(c, titulo ? titulo->text() : QString()));
            setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
        }
        horizontalHeader()->hide();
    }
    // Changed only once the table has its new shape, since ajustarSeleccion converts grid rows to
    // table rows with it.
    m_lngFijas = p_lngFijas;
    m_booAplicando = false;
    ajustarSeleccion();
}

void FlexGrid::Cols(std::int32_t p_lngColumnas)
{
    if (p_lngColumnas < 1)
        valorNoValido();
    m_booAplicando = true;
    setColumnCount(p_lngColumnas);
    // Kept the same length as the column count, as alinear and ColAlignment index it by column.
    // Surviving columns keep their code and added ones start as general.
    m_alineaciones.resize(static_cast<std::size_t>(p_lngColumnas), kAlineacionGeneral);
    m_booAplicando = false;
    ajustarSeleccion();
}

void FlexGrid::comprobarFila(std::int32_t p_lngFila) const
{
    if (p_lngFila < 0 || p_lngFila >= Rows())
        throw RuntimeError(kFilaNoValida, "Invalid Row value");
}

void FlexGrid::comprobarColumna(std::int32_t p_lngColumna) const
{
    if (p_lngColumna < 0 || p_lngColumna >= Cols())
        throw RuntimeError(kColumnaNoValida, "Invalid Col value");
}

void FlexGrid::Row(std::int32_t p_lngFila)
{
    comprobarFila(p_lngFila);
    // Both ends of the selection collapse onto the current cell, the column end in the next line.
    // A caller widening a selection must therefore set Row and Col before RowSel and ColSel.
    m_lngFila = m_lngFilaSel = p_lngFila;
    m_lngColumnaSel = m_lngColumna;
    aplicarSeleccion();
}

void FlexGrid::Col(std::int32_t p_lngColumna)
{
    comprobarColumna(p_lngColumna);
    m_lngColumna = m_lngColumnaSel = p_lngColumna;
    m_lngFilaSel = m_lngFila;
    aplicarSeleccion();
}

void FlexGrid::RowSel(std::int32_t p_lngFila)
{
    comprobarFila(p_lngFila);
    m_lngFilaSel = p_lngFila;
    aplicarSeleccion();
}

void FlexGrid::ColSel(std::int32_t p_lngColumna)
{
    comprobarColumna(p_lngColumna);
    m_lngColumnaSel = p_lngColumna;
    aplicarSeleccion();
}

std::string FlexGrid::TextMatrix(std::int32_t p_lngFila, std::int32_t p_lngColumna) const
{
    comprobarFila(p_lngFila);
    comprobarColumna(p_lngColumna);
    // Grid row 0 lives in the header when there is a fixed row; other rows shift by it, so grid
    // row 3 is table row 2. A cell that was never filled has no item and reads as empty text.
    const QTableWidgetItem* celda =
        p_lngFila < m_lngFijas ? horizontalHeaderItem(p_lngColumna) : item(p_lngFila - m_lngFijas, p_lngColumna);
    return celda ? celda->text().toStdString() : std::string();
}

void FlexGrid::TextMatrix(std::int32_t p_lngFila, std::int32_t p_lngColumna, const std::string& p_strTexto)
{
    comprobarFila(p_lngFila);
    comprobarColumna(p_lngColumna);
    const QString texto = QString::fromStdString(p_strTexto);
    if (p_lngFila < m_lngFijas) {
        // The table takes ownership of the new item and deletes the one it replaces.
        setHorizontalHeaderItem(p_lngColumna, new QTableWidgetItem(texto));
        return;
    }
    QTableWidgetItem* celda = item(p_lngFila - m_lngFijas, p_lngColumna);
    if (!celda) {
        setItem(p_lngFila - m_lngFijas, p_lngColumna, celdaNueva(p_lngColumna, texto));
        return;
    }
    celda->setText(texto);
    // Under general alignment the side follows the content: replacing "abc" with "12" moves the
    // text from left to right.
    alinear(celda, p_lngColumna);
}

std::int32_t FlexGrid::TopRow() const
{
    // rowAt gives -1 when no row lies at the top of the view; the first data row is then reported.
    const int fila = rowAt(0);
    return (fila < 0 ? 0 : fila) + m_lngFijas;
}

void FlexGrid::TopRow(std::int32_t p_lngFila)
{
    comprobarFila(p_lngFila);
    if (p_lngFila < m_lngFijas)
        valorNoValido();
    // The scroll bar must know every line, even while painting is off.
    if (m_booGeometriaPendiente) {
        // Rows added while painting is off have not reached the scroll bar's range yet, and
        // setValue would cut the target to the old maximum. The base class is called directly
        // because the override would only postpone the layout again.
        m_booGeometriaPendiente = false;
        QTableWidget::updateGeometries();
    }
    // Scrolling is per item, so the bar's value is a row number and not a pixel offset. A row too
    // near the end stops at the bar's maximum and so does not become the top one.
    verticalScrollBar()->setValue(p_lngFila - m_lngFijas);
}

bool FlexGrid::RowIsVisible(std::int32_t p_lngFila) const
{
    comprobarFila(p_lngFila);
    if (p_lngFila < m_lngFijas)
        return !horizontalHeader()->isHidden();
    const int fila = p_lngFila - m_lngFijas;
    // The position is relative to the view, negative for a row scrolled off above. In a view 100
    // pixels high, a 20 pixel row at 90 would end at 110 and does not count as visible.
    const int arriba = rowViewportPosition(fila);
    return arriba >= 0 && arriba + rowHeight(fila) <= viewport()->height();
}

std::int32_t FlexGrid::ColWidth(std::int32_t p_lngColumna) const
{
    comprobarColumna(p_lngColumna);
    return isColumnHidden(p_lngColumna) ? 0 : columnWidth(p_lngColumna) * kTwipsPorPixel;
}

void FlexGrid::ColWidth(std::int32_t p_lngColumna, std::int32_t p_lngTwips)
{
    comprobarColumna(p_lngColumna);
    // Zero hides the column but leaves its size alone. Any other value has to show the column
    // again first.
    if (p_lngTwips == 0) {
        setColumnHidden(p_lngColumna, true);
        return;
    }
    setColumnHidden(p_lngColumna, false);
    // A negative width means the default one. Others are rounded to whole pixels: 100 twips give 7
    // pixels and read back as 105. The minimum of 1 pixel below keeps a tiny width such as 5 twips
    // from rounding to nothing.
    const int pixeles = p_lngTwips < 0 ? horizontalHeader()->defaultSectionSize()
                                       : static_cast<int>(std::lround(p_lngTwips / double(kTwipsPorPixel)));
    setColumnWidth(p_lngColumna, std::max(pixeles, 1));
}

std::int32_t FlexGrid::ColAlignment(std::int32_t p_lngColumna) const
{
    comprobarColumna(p_lngColumna);
    return m_alineaciones[static_cast<std::size_t>(p_lngColumna)];
}

void FlexGrid::ColAlignment(std::int32_t p_lngColumna, std::int32_t p_lngCodigo)
{
    comprobarColumna(p_lngColumna);
    if (p_lngCodigo < 0 || p_lngCodigo > kAlineacionGeneral)
        valorNoValido();
    // The code is stored first because alinear reads it back for every existing cell. The heading
    // is not realigned.
    m_alineaciones[static_cast<std::size_t>(p_lngColumna)] = p_lngCodigo;
    for (int f = 0; f < rowCount(); ++f)
        if (QTableWidgetItem* celda = item(f, p_lngColumna))
            alinear(celda, p_lngColumna);
}

// Creates an unattached cell that the caller must hand to setItem, which takes ownership. The
// flags leave out editing, and the alignment comes from the column's current code.
QTableWidgetItem* FlexGrid::celdaNueva(std::int32_t p_lngColumna, const QString& p_texto) const
{
    auto* celda = new QTableWidgetItem(p_texto);
    celda->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    alinear(celda, p_lngColumna);
    return celda;
}

void FlexGrid::alinear(QTableWidgetItem* p_celda, std::int32_t p_lngColumna) const
{
    p_celda->setTextAlignment(alineacionQt(m_alineaciones[static_cast<std::size_t>(p_lngColumna)], p_celda->text()));
}

void FlexGrid::AddItem(const std::string& p_strTexto, std::int32_t p_lngFila)
{
    // Rows() itself is a valid target, the place just after the last row. Rows above the first
    // data row are refused.
    const std::int32_t fila = p_lngFila < 0 ? Rows() : p_lngFila;
    if (fila < m_lngFijas || fila > Rows())
        throw RuntimeError(kFilaNoValida, "Invalid Row value");
    const QStringList textos = QString::fromStdString(p_strTexto).split(QLatin1Char('\t'));
    const int t = fila - m_lngFijas;
    m_booAplicando = true;
    insertRow(t);
    // Every column gets a cell: with three columns, "a", a tab and "b" fill the first two and
    // leave the third empty. Texts beyond the last column are dropped.
    for (int c = 0; c < columnCount(); ++c)
        setItem(t, c, celdaNueva(c, c < textos.size() ? textos[c] : QString()));
    m_booAplicando = false;
    // The row count only grew, so nothing needs clamping. The state keeps its row number: after an
    // insertion above current row 3, Row is still 3 and now shows the line that was row 2.
    aplicarSeleccion();
}

void FlexGrid::RemoveItem(std::int32_t p_lngFila)
{
    if (p_lngFila < m_lngFijas || p_lngFila >= Rows())
        throw RuntimeError(kFilaNoValida, "Invalid Row value");
    if (rowCount() <= 1)
        throw RuntimeError(kUltimaFila, "Cannot remove last non-fixed row");
    m_booAplicando = true;
    removeRow(p_lngFila - m_lngFijas);
    m_booAplicando = false;
    // When the current row was the last one, it moves up: removing row 4 of a grid with Rows() 5
    // leaves Row at 3.
    ajustarSeleccion();
}

// Copies the cell texts out, sorts the copies and fills the table with new cells. The heading
// takes no part, and the selection keeps its row numbers instead of following the texts.
void FlexGrid::Sort(std::int32_t p_lngCodigo)
{
    if (p_lngCodigo != kOrdenGenericoAscendente && p_lngCodigo != kOrdenGenericoDescendente)
        valorNoValido();
    // ColSel may lie to the left of Col, so the range is put in order. Columns are then compared
    // from left to right, a later one deciding only when the earlier ones are equal.
    const int desde = std::min(m_lngColumna, m_lngColumnaSel);
    const int hasta = std::max(m_lngColumna, m_lngColumnaSel);
    QCollator orden{QLocale(QLocale::Spanish, QLocale::Spain)};
    orden.setCaseSensitivity(Qt::CaseInsensitive);

    std::vector<QStringList> filas(static_cast<std::size_t>(rowCount()));
    for (int f = 0; f < rowCount(); ++f)
        for (int c = 0; c < columnCount(); ++c) {
            const QTableWidgetItem* celda = item(f, c);
            filas[static_cast<std::size_t>(f)].append(celda ? celda->text() : QString());
        }
    const bool descendente = p_lngCodigo == kOrdenGenericoDescendente;
    // The sort is stable and equal rows compare as false both ways, so they keep their order in
    // either direction. Descending reverses the whole comparison, which puts texts before numbers.
    std::stable_sort(filas.begin(), filas.end(), [&](const QStringList& a, const QStringList& b) {
        for (int c = desde; c <= hasta; ++c) {
            const int r = compararGenerico(a[c], b[c], orden);
            if (r != 0)
                return descendente ? r > 0 : r < 0;
        }
        return false;
    });
    m_booAplicando = true;
    for (int f = 0; f < rowCount(); ++f)
        for (int c = 0; c < columnCount(); ++c)
            setItem(f, c, celdaNueva(c, filas[static_cast<std::size_t>(f)][c]));
    m_booAplicando = false;
    aplicarSeleccion();
}

void FlexGrid::Redraw(bool p_booRedibujar)
{
    setUpdatesEnabled(p_booRedibujar);
    // The layout put off by updateGeometries is done once here, and only if one was asked for
    // meanwhile.
    if (p_booRedibujar && m_booGeometriaPendiente) {
        m_booGeometriaPendiente = false;
        QTableWidget::updateGeometries();
    }
}

void FlexGrid::updateGeometries()
{
    if (!updatesEnabled()) {
        m_booGeometriaPendiente = true;
        return;
    }
    QTableWidget::updateGeometries();
}

// Pulls the state back inside the grid after its size changed, then shows it. Only upper limits
// are needed, as the setters refuse negative values and a row and a column always remain.
void FlexGrid::ajustarSeleccion()
{
    const std::int32_t ultimaFila = Rows() - 1;
    const std::int32_t ultimaColumna = Cols() - 1;
    m_lngFila = std::min(m_lngFila, ultimaFila);
    m_lngFilaSel = std::min(m_lngFilaSel, ultimaFila);
    m_lngColumna = std::min(m_lngColumna, ultimaColumna);
    m_lngColumnaSel = std::min(m_lngColumnaSel, ultimaColumna);
    aplicarSeleccion();
}

void FlexGrid::aplicarSeleccion()
{
    // An operation that is still changing the table sets the flag and applies the selection itself
    // when it has finished.
    if (m_booAplicando || !selectionModel())
        return;
    // setCurrentIndex below makes the table report a new current cell; the flag stops that report
    // from overwriting the state and raising SelChange.
    m_booAplicando = true;
    // Moving the current cell from code does not scroll, as TopRow does:
    // the view stays where it was.
    const int vertical = verticalScrollBar()->value();
    const int horizontal = horizontalScrollBar()->value();
    QItemSelectionModel* modelo = selectionModel();
    const int fila = m_lngFila - m_lngFijas;
    // NoUpdate moves the current cell without touching the selection, which is set separately
    // below. A current cell in the heading has no table row, so the table's own one stays put.
    if (fila >= 0)
        modelo->setCurrentIndex(model()->index(fila, columnaMostrada(m_lngColumna)), QItemSelectionModel::NoUpdate);
    // A range starting in the heading is cut to the data rows: Row 0 and RowSel 3 with one fixed
    // row give table rows 0 to 2. A range wholly in the heading makes f2 -1 and clears the
    // selection.
    const int f1 = std::max(std::min(m_lngFila, m_lngFilaSel) - m_lngFijas, 0);
    const int f2 = std::max(m_lngFila, m_lngFilaSel) - m_lngFijas;
    const int c1 = std::min(m_lngColumna, m_lngColumnaSel);
    const int c2 = std::max(m_lngColumna, m_lngColumnaSel);
    QItemSelection seleccion;
    if (f2 >= 0)
        seleccion.select(model()->index(f1, c1), model()->index(f2, c2));
    // No Rows flag is passed, so exactly the rectangle is selected, although a user's click
    // selects whole rows.
    modelo->select(seleccion, QItemSelectionModel::ClearAndSelect);
    verticalScrollBar()->setValue(vertical);
    horizontalScrollBar()->setValue(horizontal);
    m_booAplicando = false;
}

int FlexGrid::columnaMostrada(std::int32_t p_lngColumna) const
{
    if (p_lngColumna >= 0 && p_lngColumna < columnCount() && !isColumnHidden(p_lngColumna)) return p_lngColumna;
    for (int c = 0; c < columnCount(); ++c)
        if (!isColumnHidden(c)) return c;
    // With every column hidden there is nothing better to offer than the column asked for.
    return p_lngColumna;
}

void FlexGrid::alCambiarCeldaActual(int p_fila, int p_columna)
{
    if (m_booAplicando || p_fila < 0 || p_columna < 0)
        return;
    // The state is complete before SelChange is raised, so a handler reads the new cell and may
    // widen the selection at once. Its calls to RowSel or ColSel do not raise the signal again.
    // Table row 2 under one heading becomes grid row 3.
    m_lngFila = m_lngFilaSel = p_fila + m_lngFijas;
    m_lngColumna = m_lngColumnaSel = p_columna;
    emit SelChange();
}
