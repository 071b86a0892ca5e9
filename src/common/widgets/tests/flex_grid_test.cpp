// The read-only grid in the grid's own terms: rows counted with the fixed
// heading row, lines added from tab-separated texts and removed (never the
// last one), the current cell and the selection, widths in twips and the
// alignment codes, the generic sort, scrolling, and the events of the
// user's clicks.
#include "common/widgets/flex_grid.h"

#include "platform/runtime_error.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

namespace {

using kovel::RuntimeError;

// Gathers one column from the first row after the fixed ones down to the last, so a single
// comparison checks both the texts and the order of the lines. With one fixed row it starts at row
// 1, and with none at row 0.
std::vector<std::string> columna(const FlexGrid& g, int c)
{
    std::vector<std::string> t;
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        t.push_back(g.TextMatrix(r, c));
    return t;
}

// Turns a refusal into a number that can be compared: the number of the RuntimeError thrown by f,
// or 0 when f returns normally. Another kind of exception is not caught here and fails the test.
long numeroDeErrorFlexGrid(const std::function<void()>& f)
{
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

TEST(FlexGrid, StartsWithAHeadingRowAndOneDataRow)
{
    FlexGrid g;
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.Cols(), 2);
    EXPECT_EQ(g.Row(), 1);
    // Qt's own rowCount() leaves the heading out, so it is one less than Rows() while there is a
    // fixed row.
    EXPECT_EQ(g.rowCount(), 1);
}

TEST(FlexGrid, AddItemSplitsTabsIntoColumnsAndInsertsAtTheRowGiven)
{
    FlexGrid g;
    g.Cols(3);
    // The grid already has a blank data row. Inserting at 1 pushes it to row 2, inserting at 2
    // pushes it to row 3, and the line without an index goes to the end as row 4. That gives five
    // rows and the order a, x, blank, last.
    g.AddItem("a\tb\tc", 1);
    g.AddItem("x\ty", 2);
    g.AddItem("last\t\t\textra");
    EXPECT_EQ(g.Rows(), 5);
    EXPECT_EQ(columna(g, 0), (std::vector<std::string>{"a", "x", "", "last"}));
    // Two fields for three columns leave the third cell empty.
    EXPECT_EQ(g.TextMatrix(2, 2), "");
    // The third field of this line is the empty one between two tabs. "extra" is a fourth field
    // with no column to hold it, and it must not slip into the last one.
    EXPECT_EQ(g.TextMatrix(4, 2), "");
    EXPECT_EQ(numeroDeErrorFlexGrid([&] { g.AddItem("z", 0); }), 30009);   // not into the heading
    EXPECT_EQ(numeroDeErrorFlexGrid([&] { g.AddItem("z", 6); }), 30009);
}

TEST(FlexGrid, TheHeadingRowIsTheColumnHeader)
{
    FlexGrid g;
    // Row 0 can be made current like a data row, and Text then writes to the current cell. Here
    // the text has to land in Qt's header item, since the table itself has no row for the heading.
    g.Row(0);
    g.Col(1);
    g.Text("Importe");
    EXPECT_EQ(g.horizontalHeaderItem(1)->text().toStdString(), "Importe");
    EXPECT_EQ(g.TextMatrix(0, 1), "Importe");
    EXPECT_FALSE(g.horizontalHeader()->isHidden());
}

TEST(FlexGrid, WithoutAFixedRowEveryRowHoldsData)
{
    FlexGrid g;
    g.TextMatrix(0, 0, "cabecera");
    g.TextMatrix(1, 0, "dato");
    // Dropping the fixed row turns the heading into the first data row with its text kept, so the
    // total stays at 2.
    g.FixedRows(0);
    EXPECT_TRUE(g.horizontalHeader()->isHidden());
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(columna(g, 0), (std::vector<std::string>{"cabecera", "dato"}));
    // With no heading a single row may remain, so "dato" goes and "cabecera" stays. Row 0 is now
    // also a valid place to insert.
    g.Rows(1);
    g.AddItem("uno", 0);
    EXPECT_EQ(columna(g, 0), (std::vector<std::string>{"uno", "cabecera"}));
    // The way back: the first data row, "uno", becomes the heading and the total is again
    // unchanged.
    g.FixedRows(1);
    EXPECT_EQ(g.TextMatrix(0, 0), "uno");
    EXPECT_EQ(g.Rows(), 2);
}

TEST(FlexGrid, TheLastDataRowIsNeverRemoved)
{
    FlexGrid g;
    g.AddItem("uno");
    // Of the blank row and "uno", the blank one goes, which leaves a single data row for the
    // refusals below.
    g.RemoveItem(1);
    EXPECT_EQ(g.Rows(), 2);
    // Each refusal has its own number: 30015 for the last data row, 30009 for the heading row, and
    // 380 for a row count that would leave only the heading. The final count shows that none of
    // them changed the grid.
    EXPECT_EQ(numeroDeErrorFlexGrid([&] { g.RemoveItem(1); }), 30015);
    EXPECT_EQ(numeroDeErrorFlexGrid([&] { g.RemoveItem(0); }), 30009);
    EXPECT_EQ(numeroDeErrorFlexGrid([&] { g.Rows(1); }), 380);
    EXPECT_EQ(g.Rows(), 2);
}

TEST(FlexGrid, SettingRowOrColCollapsesTheSelectionWhichSelExtends)
{
    FlexGrid g;
    g.Cols(4);
    // Heading, blank row and five lines make seven rows, numbered 0 to 6, which is why Row(7) is
    // refused at the end. Columns run from 0 to 3, so Col(4) is too.
    for (int i = 0; i < 5; ++i)
        g.AddItem("a\tb\tc\td");
    // Row and Col come before RowSel and ColSel because setting either of them collapses the
    // selection. The result is row 3 from column 0 to 3, four cells, and Qt calls that row 2.
    g.Col(0);
    g.Row(3);
    g.ColSel(3);
    g.RowSel(3);
    EXPECT_EQ(g.selectionModel()->selectedIndexes().size(), 4);
    EXPECT_EQ(g.currentRow(), 2);
    // Moving the row also brings ColSel back from 3 to the current column, 0.
    g.Row(2);
    EXPECT_EQ(g.RowSel(), 2);
    EXPECT_EQ(g.ColSel(), 0);
    EXPECT_EQ(g.selectionModel()->selectedIndexes().size(), 1);
    g.ColSel(2);
    g.Col(1);
    EXPECT_EQ(g.ColSel(), 1);
    EXPECT_EQ(g.RowSel(), 2);
    EXPECT_EQ(g.selectionModel()->selectedIndexes().size(), 1);
    EXPECT_EQ(numeroDeErrorFlexGrid([&] { g.Row(7); }), 30009);
    EXPECT_EQ(numeroDeErrorFlexGrid([&] { g.Col(4); }), 30010);
}

TEST(FlexGrid, WidthsInTwipsAtFifteenAPixelAndZeroHides)
{
    FlexGrid g;
    // 1500 twips at 15 a pixel are 100 pixels.
    g.ColWidth(0, 1500);
    EXPECT_EQ(g.columnWidth(0), 100);
    EXPECT_EQ(g.ColWidth(0), 1500);
    g.ColWidth(1, 0);
    EXPECT_TRUE(g.isColumnHidden(1));
    EXPECT_EQ(g.ColWidth(1), 0);
    // A width above zero must also show the hidden column again.
    g.ColWidth(1, 300);
    EXPECT_FALSE(g.isColumnHidden(1));
    EXPECT_EQ(g.ColWidth(1), 300);
}

// The text is part of the case because code 9 chooses the side from the cell's content.
struct CasoAlineacion {
    int codigo;
    const char* texto;
    Qt::Alignment esperada;
};

class Alineacion : public ::testing::TestWithParam<CasoAlineacion> {};

TEST_P(Alineacion, CodesMapToTheCellsAlignment)
{
    const CasoAlineacion& c = GetParam();
    FlexGrid g;
    // Inserted at 1, the text is Qt's row 0 and the blank line moves to Qt's row 1. The line
    // appended later is therefore item(2, 0).
    g.AddItem(c.texto, 1);
    g.ColAlignment(0, c.codigo);   // applies to the lines already there...
    EXPECT_EQ(g.item(0, 0)->textAlignment(), int(c.esperada));
    g.AddItem(c.texto);            // ...and to the new ones
    EXPECT_EQ(g.item(2, 0)->textAlignment(), int(c.esperada));
}

// Under code 9 "Texto" goes left, while "1.234,56" and "-12" count as numbers and go right. The
// other codes give the same place whatever the text.
INSTANTIATE_TEST_SUITE_P(
    Codigos, Alineacion,
    ::testing::Values(CasoAlineacion{0, "a", Qt::AlignLeft | Qt::AlignTop},
                      CasoAlineacion{1, "a", Qt::AlignLeft | Qt::AlignVCenter},
                      CasoAlineacion{3, "a", Qt::AlignHCenter | Qt::AlignTop},
                      CasoAlineacion{4, "a", Qt::AlignHCenter | Qt::AlignVCenter},
                      CasoAlineacion{7, "a", Qt::AlignRight | Qt::AlignVCenter},
                      CasoAlineacion{8, "a", Qt::AlignRight | Qt::AlignBottom},
                      CasoAlineacion{9, "Texto", Qt::AlignLeft | Qt::AlignVCenter},
                      CasoAlineacion{9, "1.234,56", Qt::AlignRight | Qt::AlignVCenter},
                      CasoAlineacion{9, "-12", Qt::AlignRight | Qt::AlignVCenter}));

TEST(FlexGrid, AnAlignmentCodeOutsideTheListIsRefused)
{
    FlexGrid g;
    // 10 and -1 are the nearest values on either side of the accepted range, 0 to 9.
    EXPECT_EQ(numeroDeErrorFlexGrid([&] { g.ColAlignment(0, 10); }), 380);
    EXPECT_EQ(numeroDeErrorFlexGrid([&] { g.ColAlignment(0, -1); }), 380);
}

TEST(FlexGrid, TheGenericSortComparesNumbersByValueAndTextsAlphabetically)
{
    FlexGrid g;
    // Rows(1) leaves one blank row. Each line goes in above it, so it ends up last and can be
    // removed once there are others.
    g.FixedRows(0);
    g.Rows(1);
    for (const char* t : {"10\tzorro", "2\tÁrbol", "100\tabeja", "texto\tBurro", "-5\tcasa", "1.000\tÉpoca"})
        g.AddItem(t, 0);
    g.RemoveItem(g.Rows() - 1);
    g.Col(0);
    // The current column is the key. "1.000" is read as a thousand and follows 100, and the text
    // that is no number comes after all the numbers.
    g.Sort(FlexGrid::kOrdenGenericoAscendente);
    EXPECT_EQ(columna(g, 0), (std::vector<std::string>{"-5", "2", "10", "100", "1.000", "texto"}));
    // Case and accents do not decide the order here: "Árbol" falls between "abeja" and "Burro".
    g.Col(1);
    g.Sort(FlexGrid::kOrdenGenericoAscendente);
    EXPECT_EQ(columna(g, 1), (std::vector<std::string>{"abeja", "Árbol", "Burro", "casa", "Época", "zorro"}));
    // The rows move whole.
    EXPECT_EQ(columna(g, 0), (std::vector<std::string>{"100", "2", "texto", "-5", "1.000", "10"}));
    g.Sort(FlexGrid::kOrdenGenericoDescendente);
    EXPECT_EQ(g.TextMatrix(0, 1), "zorro");
    EXPECT_EQ(numeroDeErrorFlexGrid([&] { g.Sort(7); }), 380);
}

TEST(FlexGrid, TopRowScrollsAndRowIsVisibleTellsWhatTheViewShows)
{
    FlexGrid g;
    for (int i = 1; i <= 30; ++i)
        g.AddItem(std::to_string(i), i);
    g.resize(200, 120);
    g.show();
    // The window must be laid out before asking which rows are in view.
    QApplication::processEvents();
    EXPECT_EQ(g.TopRow(), 1);
    EXPECT_TRUE(g.RowIsVisible(1));
    EXPECT_FALSE(g.RowIsVisible(20));
    // Selecting from code does not scroll.
    g.Row(20);
    EXPECT_EQ(g.TopRow(), 1);
    g.TopRow(20);
    EXPECT_EQ(g.TopRow(), 20);
    EXPECT_TRUE(g.RowIsVisible(20));
    EXPECT_FALSE(g.RowIsVisible(1));
}

TEST(FlexGrid, LinesAddedWhilePaintingIsOffCanBeScrolledTo)
{
    FlexGrid g;
    g.resize(200, 120);
    g.show();
    QApplication::processEvents();
    g.Redraw(false);
    for (int i = 1; i <= 30; ++i)
        g.AddItem(std::to_string(i), i);
    QApplication::processEvents();
    // The scroll range has to cover the new lines although painting is still off, and turning it
    // on again must not move the view.
    g.TopRow(25);
    EXPECT_EQ(g.TopRow(), 25);
    g.Redraw(true);
    EXPECT_EQ(g.TopRow(), 25);
    EXPECT_TRUE(g.RowIsVisible(25));
}

TEST(FlexGrid, TheUsersClicksMoveTheCurrentCellAndRaiseTheEvents)
{
    FlexGrid g;
    g.Cols(3);
    for (int i = 1; i <= 5; ++i)
        g.AddItem("a\tb\tc", i);
    g.resize(300, 200);
    g.show();
    QApplication::processEvents();
    int cambios = 0, doblesClics = 0;
    QObject::connect(&g, &FlexGrid::SelChange, [&] { ++cambios; });
    QObject::connect(&g, &FlexGrid::DblClick, [&] { ++doblesClics; });

    // item(2, 1) is grid row 3. The rectangle is in viewport coordinates, so the events go to the
    // viewport and not to the grid.
    const QPoint punto = g.visualItemRect(g.item(2, 1)).center();
    // The four events of a real double click, in order. On a release no button is held any more,
    // hence NoButton.
    for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        QMouseEvent e(tipo, QPointF(punto), g.viewport()->mapToGlobal(QPointF(punto)), Qt::LeftButton,
                      tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(g.viewport(), &e);
    }
    // The first press moves the cell from row 1 to row 3. The second click falls on the same cell
    // and must not count as another change.
    EXPECT_EQ(cambios, 1);
    EXPECT_EQ(doblesClics, 1);
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.RowSel(), 3);
    EXPECT_EQ(g.Col(), 1);
    // Changes made from code raise nothing.
    g.Row(1);
    EXPECT_EQ(cambios, 1);
}

} // namespace
