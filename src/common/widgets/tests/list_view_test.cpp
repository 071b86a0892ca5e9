// Tests of the list view wrapper on a real QTreeWidget (offscreen): columns
// with hidden ones, keyed rows, number formatting, sorting by clicked
// columns with the marks in the captions, selection queries, and the layout
// kept in a real INI file from one window to the next.
#include "common/widgets/cls_list_view.h"
#include "common/regional_settings.h"
#include "common/widgets/cls_list_view_anterior.h"
#include "common/widgets/controls.h"
#include "platform/ini_file.h"
#include "platform/text.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/values.h"
#include "ventanas_test_support.h"

#include <QBrush>
#include <QHeaderView>
#include <QPixmap>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;
using kovel::testing::listOf;
using kovel::testing::RecordingMessageBoxes;
namespace text = kovel::text;

// Gathers the cells of one control column from top to bottom, so a single vector comparison checks
// both the texts and the row order. The index c counts the columns of the control from 0, which
// leaves hidden columns out.
std::vector<std::string> columnaListView(const QTreeWidget& t, int c)
{
    std::vector<std::string> out;
    for (int i = 0; i < t.topLevelItemCount(); ++i)
        out.push_back(t.topLevelItem(i)->text(c).toStdString());
    return out;
}

// Reads the captions by logical column, sort marks included. Dragging a header section does not
// reorder this vector, because Qt keeps the logical index of a moved column.
std::vector<std::string> cabeceras(const QTreeWidget& t)
{
    std::vector<std::string> out;
    for (int c = 0; c < t.columnCount(); ++c)
        out.push_back(t.headerItem()->text(c).toStdString());
    return out;
}

// Turns a collection of row numbers into a plain vector. An element that is not a number becomes
// -99 instead of being skipped, so it makes the comparison fail at its own position.
std::vector<std::int32_t> posiciones(const CollectionPtr& c)
{
    std::vector<std::int32_t> out;
    for (const auto& e : *c)
        out.push_back(e.value.toLong().value_or(-99));
    return out;
}

// A list of three visible columns: name, amount, date.
struct Lista {
    // Declared first on purpose: the folder must exist when the constructor body calls Conectar,
    // which builds the INI path from it, and as the first member it is also the last one
    // destroyed.
    ventanas_test::CarpetaTemporal carpeta;
    QTreeWidget arbol;
    // Comes after the tree so that it is destroyed before it; the wrapper therefore never outlives
    // the control it is connected to.
    clsListView lv;

    // By default sorting is on and one row can be selected. Tests that depend on insertion order
    // pass false for ordenar, and those that select several rows pass true for multiple.
    explicit Lista(bool ordenar = true, bool multiple = false)
    {
        // The name must be set before Conectar, since the INI file is named after it:
        // lvwDeclarantes gives lvwDeclarantes.INI.
        arbol.setObjectName("lvwDeclarantes");
        lv.Conectar(&arbol, true, ordenar, multiple);
        lv.booAgregarColumna("Nombre", 150, 0, true, 0, "20");
        lv.booAgregarColumna("Importe", 90, 1, true, 0, "12");
        lv.booAgregarColumna("Fecha", 90, 2, true, 0, "10");
    }
    // Each column of these rows tells a typed comparison from a plain text one. Compared byte by
    // byte, Bilbao and Zubia would come before bergara and álava, "10" before "9", and
    // "01/01/2011" before "01/12/2009".
    void llenar()
    {
        // The sixth argument is false in these rows, so the amounts keep the text they were given:
        // the cell shows "9" and not "9,00".
        lv.booAgregarFila(listOf({"Zubia", "9", "03/02/2010"}), "K1", "", false, "", false, -1);
        lv.booAgregarFila(listOf({"álava", "10", "01/12/2009"}), "K2", "", false, "", false, -1);
        lv.booAgregarFila(listOf({"Bilbao", "1.234,50", "15/01/2010"}), "K3", "", false, "", false, -1);
        lv.booAgregarFila(listOf({"bergara", "-5", "01/01/2011"}), "K4", "", false, "", false, -1);
    }
};

// Checks what Conectar leaves on a bare tree: no columns yet, selection by whole rows, no editing
// in place, and the sort state in a dynamic property of the control instead of Qt's own sorting
// flag.
TEST(ListView, ConectarPrepararElControlYElFicheroDeConfiguracion)
{
    ventanas_test::CarpetaTemporal carpeta;
    QTreeWidget arbol;
    arbol.setObjectName("lvwLista");
    clsListView lv;
    lv.Conectar(&arbol, true, true, true);
    EXPECT_EQ(arbol.columnCount(), 0);
    EXPECT_EQ(arbol.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(arbol.selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(arbol.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(arbol.isSortingEnabled());   // the wrapper sorts by itself
    EXPECT_TRUE(arbol.property("Sorted").toBool());
    // No path was set beforehand, so it is put together from the data folder, which the test
    // redirects to a temporary one, the object name of the tree and the extension INI.
    EXPECT_EQ(lv.strFicheroConfiguracion, carpeta / "lvwLista.INI");

    // A path assigned before Conectar is kept, even on a tree with a name of its own. Code that
    // wants another file has to set it before connecting.
    clsListView otro;
    otro.strFicheroConfiguracion = "/otro/sitio.ini";
    otro.Conectar(&arbol, false, false, false);
    EXPECT_EQ(otro.strFicheroConfiguracion, "/otro/sitio.ini");
}

// A hidden column takes a place in the column collection and in the values of a row, but no column
// in the control. Control indexes and collection positions therefore drift apart after the first
// hidden column.
TEST(ListView, LasColumnasOcultasSoloEstanEnLaColeccion)
{
    QTreeWidget arbol;
    arbol.setObjectName("lvw");
    clsListView lv;
    lv.Conectar(&arbol, true, false, false);
    EXPECT_TRUE(lv.booAgregarColumna("Uno", -1, -1, true, 0, ""));
    EXPECT_TRUE(lv.booAgregarColumna("Dos", -1, -1, false, 0, ""));
    EXPECT_TRUE(lv.booAgregarColumna("Tres", -1, -1, true, 0, ""));
    EXPECT_EQ(arbol.columnCount(), 2);
    const CollectionPtr columnas = lv.colColumnas();
    ASSERT_EQ(columnas->count(), 3);
    // Column keys are numbered from 0 while keyAt counts from 1, so the first column is K_0 and
    // the hidden second one is K_1. The hidden column uses up its number, and the third one is
    // K_2.
    EXPECT_EQ(columnas->keyAt(1), "K_0");
    EXPECT_EQ(columnas->keyAt(2), "K_1");
    EXPECT_EQ(columnas->collection("K_1")->item("TITULO").toText(), "Dos");
    EXPECT_FALSE(*columnas->collection("K_1")->item("VISIBLE").asBool());
    EXPECT_EQ(columnas->collection("K_2")->item("KEY").toText(), "K_2");

    // A row brings one value for each defined column, hidden ones included. "2" belongs to the
    // hidden column and is not shown, so "3" lands in control column 1.
    EXPECT_TRUE(lv.booAgregarFila(listOf({"1", "2", "3"}), "A", "", false, "etiqueta", false, -1));
    ASSERT_EQ(arbol.topLevelItemCount(), 1);
    EXPECT_EQ(arbol.topLevelItem(0)->text(0), "1");
    EXPECT_EQ(arbol.topLevelItem(0)->text(1), "3");
    EXPECT_EQ(arbol.topLevelItem(0)->columnCount(), 2);

    // A row without values counts as a success but adds nothing. A true result therefore does not
    // prove that the list has grown.
    EXPECT_TRUE(lv.booAgregarFila(Collection::create(), "B", "", false, "", false, -1));
    EXPECT_EQ(arbol.topLevelItemCount(), 1);
    EXPECT_EQ(lv.lngElementos(), 1);
}

// An empty value is shown as one blank, which compararCeldas ranks before numbers. Bold and colour
// reach both cells of the row, and adding a row does not select it.
TEST(ListView, ValoresVaciosNegritaYColor)
{
    QTreeWidget arbol;
    arbol.setObjectName("lvw");
    clsListView lv;
    lv.Conectar(&arbol, true, false, false);
    lv.booAgregarColumna("Uno", -1, -1, true, 0, "");
    lv.booAgregarColumna("Dos", -1, -1, true, 0, "");
    // The colour carries red in its lowest byte, so 0x0000FF is pure red, QColor(255, 0, 0). Read
    // as the usual RGB notation it would have come out blue.
    ASSERT_TRUE(lv.booAgregarFila(listOf({"", "x"}), "A", "", true, "", false, 0x0000FF));
    const QTreeWidgetItem* f = arbol.topLevelItem(0);
    EXPECT_EQ(f->text(0), " ");
    EXPECT_TRUE(f->font(0).bold());
    EXPECT_TRUE(f->font(1).bold());
    EXPECT_EQ(f->foreground(0).color(), QColor(255, 0, 0));
    EXPECT_EQ(f->foreground(1).color(), QColor(255, 0, 0));
    EXPECT_FALSE(f->isSelected());
}

// One value for a single cell and the text expected there, written with a point between thousands
// and a comma before the decimals.
struct CasoNumero {
    const char* texto;
    const char* mostrado;
};

class FormatoNumerico : public ::testing::TestWithParam<CasoNumero> {};

// With formatting on, a number is grouped in thousands and given two decimals, but one whose whole
// part is zero keeps its text, as does anything that is not a number. "0" stays "0", while "12"
// becomes "12,00".
TEST_P(FormatoNumerico, SoloLosNumerosConParteEnteraSeReescriben)
{
    QTreeWidget arbol;
    arbol.setObjectName("lvw");
    clsListView lv;
    lv.Conectar(&arbol, true, false, false);
    lv.booAgregarColumna("Valor", -1, -1, true, 0, "");
    // The sixth argument is true here, which switches the number format on for this row. The key
    // is empty, and a row without a key is accepted.
    ASSERT_TRUE(lv.booAgregarFila(listOf({GetParam().texto}), "", "", false, "", true, -1));
    EXPECT_EQ(arbol.topLevelItem(0)->text(0).toStdString(), GetParam().mostrado);
}

// "-1234,567" is rounded to 1234,57, then grouped and signed as "-1.234,57". "1,005" shows why
// binary rounding will not do: the nearest double lies slightly below 1.005 and would give "1,00"
// instead of "1,01". The longest case has to come back with its seventeen digits intact.
INSTANTIATE_TEST_SUITE_P(Casos, FormatoNumerico,
                         ::testing::Values(CasoNumero{"1234,5", "1.234,50"}, CasoNumero{"12", "12,00"},
                                           CasoNumero{"-1234,567", "-1.234,57"},
                                           CasoNumero{"1234567", "1.234.567,00"}, CasoNumero{"0", "0"},
                                           CasoNumero{"0,50", "0,50"}, CasoNumero{"0,00", "0,00"},
                                           CasoNumero{"abc", "abc"}, CasoNumero{"12abc", "12abc"},
                                           CasoNumero{"", " "},
                                           // Ties round away from zero on the decimal value, as
                                           // every number format of the system does.
                                           CasoNumero{"1,125", "1,13"}, CasoNumero{"-1,125", "-1,13"},
                                           CasoNumero{"2,675", "2,68"}, CasoNumero{"1,005", "1,01"},
                                           CasoNumero{"1.000,995", "1.001,00"}, CasoNumero{"1,12499", "1,12"},
                                           CasoNumero{"-1,004", "-1,00"},
                                           CasoNumero{"922.337.203.685.477,12", "922.337.203.685.477,12"}));

TEST(FormatoNumericoRegional, LosSeparadoresSonLosDelUsuario)
{
    // The separators are shared by the whole process, so they are kept here and put back on the
    // last line. The checks in between are EXPECT and not ASSERT: an early return would leave the
    // foreign separators to the tests that follow.
    const kovel::RegionalSettings antes = kovel::regionalSettings();
    // The first text is the decimal separator and the second the thousands one, the reverse of
    // what the other tests use. "1234.125" is therefore a tie in the third decimal and becomes
    // "1,234.13".
    kovel::setRegionalSettings({".", ","});
    std::string mostrado;
    EXPECT_TRUE(kovel::listview::booFormatoNumerico("1234.125", mostrado));
    EXPECT_EQ(mostrado, "1,234.13");
    // With these separators the comma comes after the decimal point, where no thousands group can
    // stand, so the text is not a number and the function returns false.
    EXPECT_FALSE(kovel::listview::booFormatoNumerico("1.234,5", mostrado));
    kovel::setRegionalSettings(antes);
}

// The three columns ask for alignment 1, right, but the first visible one is forced to the left.
// The hidden column does not count as the first, so the rule falls on the second one added, which
// is control column 0.
TEST(ListView, LaPrimeraColumnaVisibleSeAlineaALaIzquierda)
{
    QTreeWidget arbol;
    arbol.setObjectName("lvw");
    clsListView lv;
    lv.Conectar(&arbol, true, false, false);
    lv.booAgregarColumna("Oculta", -1, 1, false, 0, "");
    lv.booAgregarColumna("Uno", -1, 1, true, 0, "");
    lv.booAgregarColumna("Dos", -1, 1, true, 0, "");
    EXPECT_TRUE(arbol.headerItem()->textAlignment(0) & Qt::AlignLeft);
    EXPECT_TRUE(arbol.headerItem()->textAlignment(1) & Qt::AlignRight);
    // A later explicit call overrides that rule. Columns count from 1 among the visible ones here,
    // so 1 means header cell 0, and alignment 2 is centred.
    lv.AlineacionColumna(1, 2);
    EXPECT_TRUE(arbol.headerItem()->textAlignment(0) & Qt::AlignHCenter);
}

// Each failed operation shows one message box, titled after the operation, and lets the program go
// on. What stays in the list differs from one failure to another, so the row count is checked
// after each failed add.
TEST(ListView, OperacionesQueAvisanDeSusFallos)
{
    RecordingMessageBoxes cajas;
    QTreeWidget arbol;
    arbol.setObjectName("lvw");
    clsListView lv;
    lv.Conectar(&arbol, true, false, false);
    lv.booAgregarColumna("Uno", -1, -1, true, 0, "");
    ASSERT_TRUE(lv.booAgregarFila(listOf({"a"}), "CLAVE", "", false, "", false, -1));

    // Keys are compared without regard to case, so "clave" collides with "CLAVE". The row is
    // refused and the count stays at 1.
    EXPECT_FALSE(lv.booAgregarFila(listOf({"b"}), "clave", "", false, "", false, -1));
    EXPECT_EQ(arbol.topLevelItemCount(), 1);
    // Two values for one column also return false, yet the row stays with the values that fit. A
    // caller cannot take false to mean that the list is unchanged.
    EXPECT_FALSE(lv.booAgregarFila(listOf({"c", "sobra"}), "OTRA", "", false, "", false, -1));
    EXPECT_EQ(arbol.topLevelItemCount(), 2);
    EXPECT_EQ(arbol.topLevelItem(1)->columnCount(), 1);
    // An icon is asked for while the control has no image list. In contrast to the surplus value
    // above, this failure leaves no row behind.
    EXPECT_FALSE(lv.booAgregarFila(listOf({"d"}), "ICONO", "no-hay", false, "", false, -1));
    EXPECT_EQ(arbol.topLevelItemCount(), 2);
    // Columns count from 1 in both calls, so with a single column both 5 and 0 are out of range.
    lv.AlineacionColumna(5, 1);
    lv.AnchoColumna(0, 10);

    // This one is an ASSERT because the lines below index the boxes; with fewer than five of them
    // they would read past the end.
    ASSERT_EQ(cajas.boxes().size(), 5u);
    EXPECT_EQ(cajas.boxes()[0].title, "Agregar Fila");
    EXPECT_EQ(cajas.boxes()[0].text, "Key is not unique in collection");
    EXPECT_EQ(cajas.boxes()[1].title, "Agregar Fila");
    EXPECT_EQ(cajas.boxes()[2].text, "ImageList must be initialized before it can be used");
    EXPECT_EQ(cajas.boxes()[3].title, "Alineacion Columna");
    EXPECT_EQ(cajas.boxes()[4].title, "Ancho Columna");

    // Without a control connected, the silent operations give their neutral results.
    cajas.clear();
    // A wrapper without a control answers 0 or an empty text and shows no box, so a window can ask
    // it before Conectar has run.
    clsListView suelto;
    EXPECT_EQ(suelto.lngElementos(), 0);
    EXPECT_EQ(suelto.strKeyElementoSeleccionado(), "");
    EXPECT_EQ(suelto.lngSigSel_AlBorrar(), 0);
    suelto.OrdenarPorColumna(1, true);
    suelto.Clear();
    EXPECT_TRUE(cajas.boxes().empty());
}

// An image can be named by its position, counted from 1, or by its key without regard to case: "2"
// is the last of the two images and "rojo" finds ROJO.
TEST(ListView, IconosDeLaListaDeImagenes)
{
    QTreeWidget arbol;
    arbol.setObjectName("lvw");
    QPixmap rojo(8, 8), verde(8, 8);
    rojo.fill(Qt::red);
    verde.fill(Qt::green);
    kovel::controls::ImageList imagenes;
    imagenes.images = {{"ROJO", QIcon(rojo)}, {"VERDE", QIcon(verde)}};
    // The wrapper finds its images through this dynamic property of the control. It has to be set
    // before a row asks for an icon, otherwise the row is refused.
    arbol.setProperty("ImageList", QVariant::fromValue(imagenes));
    clsListView lv;
    lv.Conectar(&arbol, true, false, false);
    lv.booAgregarColumna("Uno", -1, -1, true, 0, "");
    EXPECT_TRUE(lv.booAgregarFila(listOf({"a"}), "A", "2", false, "", false, -1));
    EXPECT_TRUE(lv.booAgregarFila(listOf({"b"}), "B", "rojo", false, "", false, -1));
    EXPECT_FALSE(arbol.topLevelItem(0)->icon(0).isNull());
    EXPECT_FALSE(arbol.topLevelItem(1)->icon(0).isNull());
}

// Clicking another column moves the sort to it and keeps the direction; clicking the current one
// reverses it. The caption of the sort column carries " +" or " -", and the mark leaves the old
// column when the sort moves.
TEST(ListView, ClicsEnColumnasOrdenanYMarcanElTitulo)
{
    Lista l;
    l.llenar();
    // Sorting is on from Conectar, by column 1 ascending.
    l.lv.OrdenarPorColumna(1, false);
    // Column 1 was already the sort column, but the second argument is false, so the direction is
    // not reversed and the mark stays " +". Names are ordered without regard to case or accents.
    EXPECT_EQ(cabeceras(l.arbol), (std::vector<std::string>{"Nombre +", "Importe", "Fecha"}));
    EXPECT_EQ(columnaListView(l.arbol, 0), (std::vector<std::string>{"álava", "bergara", "Bilbao", "Zubia"}));

    // ColumnClick takes the column counted from 0, while OrdenarPorColumna counts from 1. This
    // click reaches a new column, so the order stays ascending, and -5, 9, 10 show that amounts
    // compare as numbers.
    l.lv.ColumnClick(1);
    EXPECT_EQ(cabeceras(l.arbol), (std::vector<std::string>{"Nombre", "Importe +", "Fecha"}));
    EXPECT_EQ(columnaListView(l.arbol, 1), (std::vector<std::string>{"-5", "9", "10", "1.234,50"}));

    // The same column again, so the direction turns to descending and the mark to " -".
    l.lv.ColumnClick(1);
    EXPECT_EQ(cabeceras(l.arbol), (std::vector<std::string>{"Nombre", "Importe -", "Fecha"}));
    EXPECT_EQ(columnaListView(l.arbol, 1), (std::vector<std::string>{"1.234,50", "10", "9", "-5"}));

    // Another column keeps the direction; dates order as dates.
    l.lv.ColumnClick(2);
    EXPECT_EQ(cabeceras(l.arbol), (std::vector<std::string>{"Nombre", "Importe", "Fecha -"}));
    EXPECT_EQ(columnaListView(l.arbol, 2),
              (std::vector<std::string>{"01/01/2011", "03/02/2010", "15/01/2010", "01/12/2009"}));

    // A new row goes to its place in the sorted list.
    l.lv.booAgregarFila(listOf({"Nuevo", "0", "20/01/2010"}), "K5", "", false, "", false, -1);
    // The order is still descending by date, so 20/01/2010 goes between 03/02/2010 and 15/01/2010
    // without another call to sort.
    EXPECT_EQ(columnaListView(l.arbol, 2), (std::vector<std::string>{"01/01/2011", "03/02/2010", "20/01/2010",
                                                             "15/01/2010", "01/12/2009"}));
}

// A click passes the logical index of the column, which dragging does not change. The date column
// stands at visual position 0 but is still column 2, and sorting by position would have picked the
// names.
TEST(ListView, UnaColumnaArrastradaOrdenaPorSiMisma)
{
    Lista l;
    l.llenar();
    // The user drags the date column to the front, then clicks it.
    l.arbol.header()->moveSection(2, 0);
    l.lv.ColumnClick(2);
    EXPECT_EQ(l.arbol.property("SortKey").toInt(), 2);
    EXPECT_EQ(cabeceras(l.arbol), (std::vector<std::string>{"Nombre", "Importe", "Fecha +"}));
    EXPECT_EQ(columnaListView(l.arbol, 2),
              (std::vector<std::string>{"01/12/2009", "15/01/2010", "03/02/2010", "01/01/2011"}));
}

// With sorting off, OrdenarPorColumna still records the column and direction in the SortKey and
// SortOrder properties but moves no row and marks no caption. The recorded state takes effect when
// sorting is switched on.
TEST(ListView, ConOrdenDesactivadoCambiaElEstadoPeroNoLosTitulos)
{
    Lista l(false);
    l.llenar();
    l.lv.OrdenarPorColumna(2, true);
    // SortKey counts from 0, so column 2 is stored as 1. The first call changes the column and
    // leaves the direction at 0, ascending; the second finds the same column and reverses it to 1.
    EXPECT_EQ(l.arbol.property("SortKey").toInt(), 1);
    EXPECT_EQ(l.arbol.property("SortOrder").toInt(), 0);
    l.lv.OrdenarPorColumna(2, true);
    EXPECT_EQ(l.arbol.property("SortOrder").toInt(), 1);
    EXPECT_EQ(cabeceras(l.arbol), (std::vector<std::string>{"Nombre", "Importe", "Fecha"}));
    EXPECT_EQ(columnaListView(l.arbol, 0), (std::vector<std::string>{"Zubia", "álava", "Bilbao", "bergara"}));

    // Switching sorting on orders the rows, the captions stay.
    l.lv.booPermitirOrdenar(true);
    // The rows follow the state recorded while sorting was off: amounts, descending.
    EXPECT_EQ(columnaListView(l.arbol, 1), (std::vector<std::string>{"1.234,50", "10", "9", "-5"}));
    EXPECT_EQ(cabeceras(l.arbol), (std::vector<std::string>{"Nombre", "Importe", "Fecha"}));
}

// A negative result puts the first cell before the second. Different kinds rank as blank, number,
// date and then text; within one kind the values themselves are compared.
TEST(ListViewOrden, CeldasVaciasNumerosFechasYTextos)
{
    using kovel::listview::compararCeldas;
    EXPECT_LT(compararCeldas(" ", "0"), 0);
    EXPECT_LT(compararCeldas("9", "10"), 0);
    EXPECT_LT(compararCeldas("-1.000,5", "-1"), 0);
    EXPECT_LT(compararCeldas("1.000", "01/01/2000"), 0);
    EXPECT_LT(compararCeldas("31/12/1999", "01/01/2000"), 0);
    // Dashes and slashes are both accepted in a date and the time counts too. 10:00 comes after
    // 9:59:59, although as text "1" would sort before "9".
    EXPECT_GT(compararCeldas("01-01-2000 10:00", "01/01/2000 9:59:59"), 0);
    EXPECT_LT(compararCeldas("01/01/2000", "abc"), 0);
    EXPECT_EQ(compararCeldas("ABC", "abc"), 0);
    // The accent is set aside, so Á sorts with A. By its bytes it would come after every plain
    // letter.
    EXPECT_LT(compararCeldas("Ábaco", "Bilbao"), 0);
    EXPECT_GT(compararCeldas("31/02/2000", "01/01/2100"), 0);   // no such day: a text, after every date
}

TEST(ListView, SeleccionYFilaSiguienteAlBorrar)
{
    // Sorting is off, so the rows stay in the order they are added and positions 1 to 5 match keys
    // A to E.
    Lista l(false, true);
    for (const char* k : {"A", "B", "C", "D", "E"})
        l.lv.booAgregarFila(listOf({k, "1", ""}), k, "", false, "", false, -1);

    l.lv.SeleccionarFila(2);
    // The answer is the row to select once the current one is deleted, numbered as the list stands
    // before the deletion: from row 2 it is row 3, key C. From the last row there is none below,
    // so the one above is given, 4 and D.
    EXPECT_EQ(l.lv.lngSigSel_AlBorrar(), 3);
    EXPECT_EQ(l.lv.strSigKey_AlBorrar(), "C");
    EXPECT_EQ(l.lv.strKeyElementoSeleccionado(), "B");
    l.lv.SeleccionarFila(5);
    EXPECT_EQ(l.lv.lngSigSel_AlBorrar(), 4);
    EXPECT_EQ(l.lv.strSigKey_AlBorrar(), "D");
    l.lv.SeleccionarFila(9);   // outside: nothing changes
    EXPECT_EQ(l.lv.strKeyElementoSeleccionado(), "E");

    auto seleccion = Collection::create();
    // The 77 placed beforehand proves that the selected positions are appended to the collection.
    // A caller that uses the same collection again has to empty it first.
    seleccion->add(Value(std::int32_t{77}));
    EXPECT_TRUE(l.lv.booElementosSeleccionados(seleccion));
    EXPECT_EQ(posiciones(seleccion), (std::vector<std::int32_t>{77, 2, 5}));
    // With rows 2 and 5 selected this gives 2, while strKeyElementoSeleccionado just gave the key
    // of row 5. With several rows selected the two calls need not refer to the same one.
    EXPECT_EQ(l.lv.lngElementoSeleccionado(), 2);

    l.lv.SeleccionarTodos();
    auto todos = Collection::create();
    l.lv.booElementosSeleccionados(todos);
    EXPECT_EQ(posiciones(todos), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));

    // Clear takes the rows away and leaves the three columns, so the list can be filled again
    // without defining them anew.
    l.lv.Clear();
    EXPECT_EQ(l.lv.lngElementos(), 0);
    EXPECT_EQ(l.arbol.columnCount(), 3);
    EXPECT_EQ(l.lv.lngElementoSeleccionado(), 0);

    // The only row has no neighbour to move to, so the position is 0 and the key empty.
    Lista una(false);
    una.lv.booAgregarFila(listOf({"x", "1", ""}), "X", "", false, "", false, -1);
    una.lv.SeleccionarFila(1);
    EXPECT_EQ(una.lv.lngSigSel_AlBorrar(), 0);
    EXPECT_EQ(una.lv.strSigKey_AlBorrar(), "");
}

// The key is trimmed and compared without regard to case. The second argument decides what happens
// if no row has it: false selects nothing, true falls back to the first row, also for a blank key.
TEST(ListView, SeleccionarPorClave)
{
    Lista l(false);
    l.lv.booAgregarFila(listOf({"a", "1", ""}), "ABC", "", false, "", false, -1);
    l.lv.booAgregarFila(listOf({"b", "1", ""}), "DEF", "", false, "", false, -1);
    l.lv.SeleccionarFilaPorKey("  def ", false);
    EXPECT_EQ(l.lv.lngElementoSeleccionado(), 2);
    // The selection is emptied so that the following result comes from the call itself and not
    // from the row selected before.
    l.arbol.clearSelection();
    l.lv.SeleccionarFilaPorKey("XYZ", false);
    EXPECT_EQ(l.lv.lngElementoSeleccionado(), 0);
    l.lv.SeleccionarFilaPorKey("XYZ", true);
    EXPECT_EQ(l.lv.lngElementoSeleccionado(), 1);
    l.arbol.clearSelection();
    l.lv.SeleccionarFilaPorKey("  ", true);
    EXPECT_EQ(l.lv.lngElementoSeleccionado(), 1);

    // The fallback needs a row to select. In an empty list the position stays 0.
    Lista vacia(false);
    vacia.lv.SeleccionarFilaPorKey("", true);
    EXPECT_EQ(vacia.lv.lngElementoSeleccionado(), 0);
}

// The key index against what a window may do to the rows between two adds:
// after each change, a key is refused exactly while a row holds it (case
// aside, Spanish and Basque letters too), and every row is found by its key.
TEST(ListView, ElIndiceDeClavesSigueALasFilas)
{
    using kovel::listview::kRolClave;
    using Cambio = std::function<void(Lista&)>;
    // Returns the live item, so a case can delete it or change its key directly through Qt,
    // without the wrapper taking part.
    const auto fila = [](Lista& l, const char* clave) { return l.lv.FilaPorKey(clave); };
    // Each case changes a list that holds three keyed rows and then tries to add a row with clave.
    // Most of the changes go around the wrapper, so an index updated only by its own methods would
    // fail them.
    const struct {
        const char* caso;
        Cambio cambio;
        const char* clave;
        // True if the add must succeed after the change. If false, the add has to return false,
        // leave the row count alone and show exactly one box.
        bool admitida;
    } casos[] = {
        {"a new key", [](Lista&) {}, "ZUBIA", true},
        {"the same key", [](Lista&) {}, "ÑANDÚ-1", false},
        {"the same key in other case", [](Lista&) {}, "ñandú-1", false},
        {"in mixed case", [](Lista&) {}, "Ñandú-1", false},
        {"no key twice", [](Lista&) {}, "", true},
        {"the row deleted", [&](Lista& l) { delete fila(l, "ÑANDÚ-1"); }, "ñandú-1", true},
        {"another row deleted", [&](Lista& l) { delete fila(l, "GOIKOETXEA"); }, "ñandú-1", false},
        {"the row taken out",
         [&](Lista& l) { delete l.arbol.takeTopLevelItem(l.arbol.indexOfTopLevelItem(fila(l, "ÑANDÚ-1"))); },
         "ñandú-1", true},
        {"the list cleared", [](Lista& l) { l.lv.Clear(); }, "ÑANDÚ-1", true},
        {"the control cleared by the window", [](Lista& l) { l.arbol.clear(); }, "goikoetxea", true},
        {"the row given another key, the old one",
         [&](Lista& l) { fila(l, "ÑANDÚ-1")->setData(0, kRolClave, QStringLiteral("Ürdiñ")); }, "ñandú-1", true},
        {"the row given another key, the new one",
         [&](Lista& l) { fila(l, "ÑANDÚ-1")->setData(0, kRolClave, QStringLiteral("Ürdiñ")); }, "ÜRDIÑ", false},
        {"the rows sorted the other way", [](Lista& l) { l.lv.OrdenarPorColumna(1, true); }, "goikoetxea", false},
        {"a row inserted by the window",
         [](Lista& l) {
             auto* otra = new QTreeWidgetItem(QStringList{QStringLiteral("a mano")});
             // The key of a row lives in this role of its column 0. Writing it by hand is enough
             // for the wrapper to treat the row as the owner of the key.
             otra->setData(0, kRolClave, QStringLiteral("A MANO"));
             l.arbol.insertTopLevelItem(1, otra);
         },
         "a mano", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        RecordingMessageBoxes cajas;
        // A fresh list for each case, so that one change cannot affect the next.
        Lista l(true);
        for (const char* k : {"ÑANDÚ-1", "Goikoetxea", "Bilbao"})
            ASSERT_TRUE(l.lv.booAgregarFila(listOf({k, "1", ""}), k, "", false, "", false, -1));
        c.cambio(l);
        // Counted after the change, which may itself add or remove rows, so that the difference
        // below comes from the add alone.
        const int antes = l.arbol.topLevelItemCount();
        EXPECT_EQ(l.lv.booAgregarFila(listOf({"nueva", "2", ""}), c.clave, "", false, "", false, -1), c.admitida);
        EXPECT_EQ(l.arbol.topLevelItemCount(), antes + (c.admitida ? 1 : 0));
        EXPECT_EQ(cajas.boxes().size(), c.admitida ? 0u : 1u);
        // An empty key is accepted but names no row, so there is nothing to look up in that case.
        if (c.admitida && *c.clave) {
            EXPECT_EQ(l.lv.FilaPorKey(c.clave)->text(0).toStdString(), "nueva");
        }
        // The other direction: each keyed row left in the control, including those changed or
        // inserted by hand, must be found through its key in lower case.
        for (int i = 0; i < l.arbol.topLevelItemCount(); ++i) {
            QTreeWidgetItem* f = l.arbol.topLevelItem(i);
            const std::string clave = clsListView::strKeyFila(f);
            if (!clave.empty()) {
                EXPECT_EQ(l.lv.FilaPorKey(text::lcase(clave)), f) << clave;
            }
        }
        EXPECT_EQ(l.lv.FilaPorKey("ÑANDÚ"), nullptr) << "a key is found whole";
    }
}

// The marked rows are reported by position counted from 1, so items 0 and 2 give 1 and 3. Marks
// are independent of the selection, which stays empty here.
TEST(ListView, Casillas)
{
    QTreeWidget arbol;
    arbol.setObjectName("lvw");
    arbol.setProperty("Checkboxes", true);
    clsListView lv;
    lv.Conectar(&arbol, true, false, true);
    lv.booAgregarColumna("Uno", -1, -1, true, 0, "");
    for (const char* k : {"A", "B", "C"})
        lv.booAgregarFila(listOf({k}), k, "", false, "", false, -1);
    arbol.topLevelItem(0)->setCheckState(0, Qt::Checked);
    arbol.topLevelItem(2)->setCheckState(0, Qt::Checked);
    auto marcadas = Collection::create();
    EXPECT_TRUE(lv.booElementosCheckeados(marcadas));
    EXPECT_EQ(posiciones(marcadas), (std::vector<std::int32_t>{1, 3}));
}

// ------------------------------------------------------------------ layout

TEST(ListView, LaConfiguracionSeGuardaEnElFicheroDelControl)
{
    Lista l;
    // The first click moves the sort to column 1 ascending and the second one reverses it, which
    // is why the file holds SortKey 1 and SortOrder 1.
    l.lv.ColumnClick(1);
    l.lv.ColumnClick(1);
    l.lv.AnchoColumna(1, 210);
    // An empty path stands for the control's own file, and the call writes the path it used back
    // into this variable.
    std::string fichero;
    l.lv.GuardarConfiguracion(fichero);
    EXPECT_EQ(fichero, l.carpeta / "lvwDeclarantes.INI");
    const std::string ini = fichero;
    EXPECT_EQ(kovel::ini::readString(ini, "Configuracion", "Sorted", ""), "S");
    EXPECT_EQ(kovel::ini::readString(ini, "Configuracion", "SortKey", ""), "1");
    EXPECT_EQ(kovel::ini::readString(ini, "Configuracion", "SortOrder", ""), "1");
    EXPECT_EQ(kovel::ini::readString(ini, "Configuracion", "Columnas", ""), "3");
    // The column sections count from 1, as AnchoColumna does, so the width just set goes to
    // Columna1. SortKey, in contrast, is stored counted from 0.
    EXPECT_EQ(kovel::ini::readString(ini, "Columna1", "Ancho", ""), "210");
    EXPECT_EQ(kovel::ini::readString(ini, "Columna2", "Ancho", ""), "90");

    // The next window finds its layout again.
    QTreeWidget otro;
    // The same object name in the same data folder leads to the same file; that is the whole link
    // between the two windows.
    otro.setObjectName("lvwDeclarantes");
    clsListView lv;
    lv.Conectar(&otro, true, true, false);
    lv.booAgregarColumna("Nombre", 150, 0, true, 0, "");
    lv.booAgregarColumna("Importe", 90, 1, true, 0, "");
    lv.booAgregarColumna("Fecha", 90, 2, true, 0, "");
    std::string vacio;
    // The columns already exist at this point, and the width read from the file replaces the 150
    // given when the first was added.
    lv.CargarConfiguracion(vacio);
    EXPECT_EQ(otro.columnWidth(0), 210);
    EXPECT_EQ(otro.property("SortKey").toInt(), 1);
    EXPECT_EQ(otro.property("SortOrder").toInt(), 1);
    EXPECT_EQ(cabeceras(otro), (std::vector<std::string>{"Nombre", "Importe -", "Fecha"}));
    lv.booAgregarFila(listOf({"a", "5", ""}), "", "", false, "", false, -1);
    lv.booAgregarFila(listOf({"b", "50", ""}), "", "", false, "", false, -1);
    lv.booAgregarFila(listOf({"c", "7", ""}), "", "", false, "", false, -1);
    // Rows added after loading follow the restored order, as numbers: descending text order would
    // have put "7" before "50". The three rows share an empty key, which is not treated as a
    // duplicate.
    EXPECT_EQ(columnaListView(otro, 1), (std::vector<std::string>{"50", "7", "5"}));
}

// With sorting off, SortKey and SortOrder are left out of the file. The name given in strNombre
// goes before each section, so several lists can share one file without mixing their layouts.
TEST(ListView, SinOrdenSoloSeGuardanSortedColumnasYAnchos)
{
    Lista l(false);
    l.lv.strNombre = "LtCS";
    std::string fichero = l.carpeta / "lista.ini";
    l.lv.GuardarConfiguracion(fichero);
    std::vector<std::string> secciones;
    ASSERT_TRUE(kovel::ini::sectionNames(fichero, secciones));
    EXPECT_EQ(secciones, (std::vector<std::string>{"LtCS - Configuracion", "LtCS - Columna1", "LtCS - Columna2",
                                                    "LtCS - Columna3"}));
    std::vector<std::string> claves;
    ASSERT_TRUE(kovel::ini::keyNames(fichero, "LtCS - Configuracion", claves));
    EXPECT_EQ(claves, (std::vector<std::string>{"Sorted", "Columnas"}));
    EXPECT_EQ(kovel::ini::readString(fichero, "LtCS - Configuracion", "Sorted", ""), "N");
}

// A width is applied only if it is positive: 0 and -40 leave 150 and 90 as they were, while 123 is
// taken.
TEST(ListView, AnchosNoPositivosYFicheroAusenteNoCambianNada)
{
    Lista l(false);
    const std::string ini = l.carpeta / "anchos.ini";
    kovel::testing::writeFile(ini, "[Columna1]\r\nAncho=0\r\n[Columna2]\r\nAncho=-40\r\n[Columna3]\r\nAncho=123\r\n"
                                        "[Configuracion]\r\nSorted= s \r\nSortOrder=1\r\n");
    std::string fichero = ini;
    l.lv.CargarConfiguracion(fichero);
    EXPECT_EQ(l.arbol.columnWidth(0), 150);
    EXPECT_EQ(l.arbol.columnWidth(1), 90);
    EXPECT_EQ(l.arbol.columnWidth(2), 123);
    // The list was created with sorting off and the file turns it on: " s " counts as S once
    // trimmed and with case set aside.
    EXPECT_TRUE(l.arbol.property("Sorted").toBool());
    EXPECT_EQ(l.arbol.property("SortKey").toInt(), 0);   // no SortKey: column 1
    EXPECT_EQ(cabeceras(l.arbol), (std::vector<std::string>{"Nombre -", "Importe", "Fecha"}));

    // A file that does not exist changes neither the widths nor the sort state.
    Lista m(false);
    std::string ausente = m.carpeta / "no-existe.ini";
    m.lv.CargarConfiguracion(ausente);
    EXPECT_EQ(m.arbol.columnWidth(0), 150);
    EXPECT_FALSE(m.arbol.property("Sorted").toBool());
}

// --------------------------------------------------------- earlier edition

TEST(ListViewAnterior, NegritaEnAzulOscuroYSoloAnchosEnLaConfiguracion)
{
    ventanas_test::CarpetaTemporal carpeta;
    QTreeWidget arbol;
    arbol.setObjectName("lvwCopias");
    // This class has the same name as the other one but lives in its own namespace and takes
    // different arguments: Conectar has one fewer, and the icon of a row is a number.
    QELDA09_GCS::clsListView lv;
    lv.strNombre = "LtCS";
    lv.Conectar(&arbol, true, true);
    EXPECT_EQ(arbol.selectionMode(), QAbstractItemView::ExtendedSelection);
    lv.booAgregarColumna("Fichero", 120, -1, true, 0);
    lv.booAgregarColumna("Tamaño", 60, 1, true, 0);
    ASSERT_TRUE(lv.booAgregarFila(listOf({"copia.zip", "1234,5"}), "C1", -1, true, "", true));
    const QTreeWidgetItem* f = arbol.topLevelItem(0);
    // A bold row takes dark blue without a colour being passed, and here bold reaches the first
    // cell only. The current class makes both cells bold.
    EXPECT_EQ(f->foreground(0).color(), QColor(0, 0, 128));
    EXPECT_TRUE(f->font(0).bold());
    EXPECT_FALSE(f->font(1).bold());
    EXPECT_EQ(f->text(1), "1.234,50");

    // Sets a sort state before saving, so that its absence from the file below means something:
    // the general section holds just the number of columns.
    lv.ColumnClick(0);
    std::string fichero;
    lv.GuardarConfiguracion(fichero);
    EXPECT_EQ(fichero, carpeta / "lvwCopias.INI");
    std::vector<std::string> claves;
    ASSERT_TRUE(kovel::ini::keyNames(fichero, "LtCS - Configuracion", claves));
    EXPECT_EQ(claves, (std::vector<std::string>{"Columnas"}));
    EXPECT_EQ(kovel::ini::readString(fichero, "LtCS - Columna1", "Ancho", ""), "120");

    // The file says N while the control says true. If loading read the sort state, the last check
    // would find it switched off.
    kovel::testing::writeFile(fichero, "[LtCS - Columna2]\r\nAncho=77\r\n[LtCS - Configuracion]\r\nSorted=N\r\n");
    arbol.setProperty("Sorted", true);
    lv.CargarConfiguracion(fichero);
    EXPECT_EQ(arbol.columnWidth(1), 77);
    EXPECT_TRUE(arbol.property("Sorted").toBool());   // the sort state is not read back
}

} // namespace
