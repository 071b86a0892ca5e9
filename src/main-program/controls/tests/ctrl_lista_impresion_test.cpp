// The listing of a paged list on the recording line printer: the title
// block, header, numbered lines with their mark, totals, hidden columns, and
// figures that are never cut.
#include "main-program/controls/ctrl_lista_definicion.h"
#include "main-program/controls/ctrl_lista_impresion.h"

#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/values.h"

#include <gtest/gtest.h>

using kovel::CollectionPtr;
using kovel::Value;
using kovel::testing::listOf;
using kovel::testing::record;

namespace {

// Builds the column definitions from tuples in the order field, caption, width, alignment, maximum
// length and type. Swapping two neighbours of the same kind, such as field and caption, still
// compiles, so keep to this order.
CollectionPtr definicionesCtrlListaImpresion(std::initializer_list<std::tuple<const char*, const char*, std::int32_t, const char*, std::int16_t, const char*>> columnas)
{
    auto col = kovel::Collection::create();
    for (const auto& [campo, etiqueta, ancho, alineacion, maximo, tipo] : columnas) {
        auto d = std::make_shared<clsControlLista>();
        d->strOrigenDato(campo);
        d->strEtiqueta(etiqueta);
        d->lngAncho(ancho);
        d->strAlineacion(alineacion);
        d->intMaxLong(maximo);
        d->strTipoDato(tipo);
        // The field is also the key, and it is the name under which the records carry their value.
        col->add(Value::object(d), campo);
    }
    return col;
}

// Collects the records in the order given. Positions count from 1, so collection(2) is the second
// record.
CollectionPtr filas(std::initializer_list<CollectionPtr> rs)
{
    auto col = kovel::Collection::create();
    for (const auto& r : rs)
        col->add(r);
    return col;
}

// Builds new collections on every call, so a test can replace columns or alter rows without
// affecting the others. OCULTO has width 0 and therefore appears in no expected line, although
// both records hold a value for it.
kovel::lista::ParametrosImpresion base()
{
    kovel::lista::ParametrosImpresion p;
    p.colDefinicion = definicionesCtrlListaImpresion({{"NIF", "NIF", 1500, "I", 9, "TX"},
                                    {"NOMBRE", "Nombre", 3000, "I", 6, "TX"},
                                    {"OCULTO", "Oculto", 0, "I", 4, "TX"},
                                    {"IMPORTE", "Importe", 1200, "D", 5, "IMP"}});
    // The null amount of the second record prints as blanks, not as a zero.
    p.colFilas = filas({record({{"NIF", "11111111H"}, {"NOMBRE", "Ana"}, {"OCULTO", "x"}, {"IMPORTE", Value(1234567.5)}}),
                        record({{"NIF", "22222222J"}, {"NOMBRE", "Iñaki"}, {"OCULTO", "y"}, {"IMPORTE", Value::null()}})});
    p.lngTamanoFuente = 9;
    // Date and time are given as text, so the expected title block does not depend on the clock.
    p.strFecha = "16/12/2026";
    p.strHora = "23:10:05";
    return p;
}

} // namespace

// Padding for the expected lines; n must not be negative, as it would turn into an enormous
// length.
std::string sp(int n)
{
    return std::string(n, ' ');
}

TEST(ImprimirListView, WithoutTitleTheListingStartsWithTheHeader)
{
    kovel::testing::RecordingMessageBoxes cajas;
    kovel::RecordingLinePrinter impresora;
    auto p = base();
    kovel::lista::ImprimirListView(impresora, p);

    // Widths: NIF 9, Nombre 6, Importe widened from the 9 characters of
    // "1234567,5" to the 12 of "1.234.567,50", so the figure is never cut.
    const std::string regla(40, '-');
    // A record line is a 6-character number and mark, then one space before each visible column: 6
    // + (1+9) + (1+6) + (1+12) = 36. Padding counts characters, not bytes: "Iñaki" has 5, so its
    // 14 blanks are 1 of padding, 1 separator and 12 for the null amount.
    const std::vector<std::string> esperadas = {
        regla,
        sp(7) + "NIF" + sp(7) + "Nombre" + sp(6) + "Importe",
        regla,
        "",
        "   1. " + sp(1) + "11111111H" + sp(1) + "Ana" + sp(4) + "1.234.567,50",
        "   2. " + sp(1) + "22222222J" + sp(1) + "Iñaki" + sp(14),
    };
    EXPECT_EQ(impresora.texts(), esperadas);
    EXPECT_EQ(impresora.orientation, kovel::kOrientacionHorizontal);
    EXPECT_EQ(impresora.fontName, "Courier new");
    EXPECT_EQ(impresora.fontSize, 9);
    EXPECT_TRUE(impresora.lines[1].bold);
    EXPECT_FALSE(impresora.lines[4].bold);
    EXPECT_TRUE(impresora.ended);
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(ImprimirListView, TitleBlockMarksAndTotals)
{
    kovel::testing::RecordingMessageBoxes cajas;
    kovel::RecordingLinePrinter impresora;
    auto p = base();
    p.strTitulo = "Declarantes";
    p.strTituloModelo = "IVA";
    p.strSubTitulo = "todos";
    p.booHorizontal = false;
    // The lower-case name still matches the field IMPORTE, so total names ignore case.
    p.colTotales = listOf({"importe"});
    // Replaces the null amount so that both rows count: 1234567.5 + 0.25 gives the 1.234.567,75
    // expected below.
    p.colFilas->collection(2)->item("IMPORTE") = Value(0.25);
    int vistos = 0;
    // Runs once per record before its line is printed, so changes to the row show in the listing.
    // "Iñaki!" just fills the 6 characters of its column.
    p.antesDeMostrar = [&](CollectionPtr& fila, std::string& marca) {
        // The mark set for one record stays on the following ones.
        if (++vistos == 1)
            marca = "*";
        fila->item("NOMBRE") = Value(fila->item("NOMBRE").toText() + "!");
    };
    kovel::lista::ImprimirListView(impresora, p);
    const auto t = impresora.texts();
    const std::string regla(40, '-');
    const std::vector<std::string> esperadas = {
        regla,
        sp(22) + "Fecha : 16/12/2026",
        "DECLARANTES" + sp(11) + "Hora  :   23:10:05",
        sp(22) + "Modelo:        IVA",
        "TODOS" + sp(35),
        "",
        regla,
        sp(7) + "NIF" + sp(7) + "Nombre" + sp(6) + "Importe",
        regla,
        "",
        "   1.*" + sp(1) + "11111111H" + sp(1) + "Ana!" + sp(3) + "1.234.567,50",
        "   2.*" + sp(1) + "22222222J" + sp(1) + "Iñaki!" + sp(9) + "0,25",
        "",
        regla,
        sp(6) + sp(1 + 9) + sp(1 + 6) + sp(1) + "1.234.567,75",
        regla,
    };
    EXPECT_EQ(t, esperadas);
    EXPECT_TRUE(impresora.lines[14].bold);
    EXPECT_EQ(impresora.orientation, kovel::kOrientacionVertical);
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(ImprimirListView, RecordNumbersKeepTheirFirstFourDigits)
{
    kovel::testing::RecordingMessageBoxes cajas;
    kovel::RecordingLinePrinter impresora;
    auto p = base();
    p.colDefinicion = definicionesCtrlListaImpresion({{"N", "N", 300, "I", 1, "TX"}, {"P", "Pct", 600, "D", 1, "PR1"}});
    auto muchas = kovel::Collection::create();
    for (int i = 0; i < 10000; ++i)
        muchas->add(record({{"N", "a"}, {"P", Value(std::int32_t{5})}}));
    p.colFilas = muchas;
    kovel::lista::ImprimirListView(impresora, p);
    const auto t = impresora.texts();
    // Four lines come first (rule, header, rule, blank), then 10000 records with no heading
    // repeated between them.
    ASSERT_EQ(t.size(), 10004u);
    // PR1 prints one decimal, and the column of 1 widens to the 3 characters of "5,0".
    EXPECT_EQ(t[4], "   1.  a 5,0");
    EXPECT_EQ(t[t.size() - 2].substr(0, 6), "9999. ");
    EXPECT_EQ(t.back().substr(0, 6), "1000. ");   // the 10000th record
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(ImprimirListView, UnreadableFiguresAreReportedAndPrintAsTheyAre)
{
    kovel::testing::RecordingMessageBoxes cajas;
    kovel::RecordingLinePrinter impresora;
    auto p = base();
    // With the type PRX the figure stays a plain "5". The column also stays 1 wide despite its
    // caption "Pct", so captions do not widen columns.
    p.colDefinicion = definicionesCtrlListaImpresion({{"N", "N", 300, "I", 1, "TX"}, {"P", "Pct", 600, "D", 1, "PRX"}});
    p.colFilas = filas({record({{"N", "a"}, {"P", Value(std::int32_t{5})}})});
    p.colTotales = listOf({"N"});   // a text column cannot be totalled
    kovel::lista::ImprimirListView(impresora, p);
    const auto t = impresora.texts();
    EXPECT_EQ(t[4], "   1.  a 5");
    // Exactly two boxes are expected, and the listing still runs to its end after them.
    EXPECT_EQ(cajas.titles(), (std::vector<std::string>{"Imprimir ListView", "Imprimir ListView"}));
    EXPECT_TRUE(impresora.ended);
}
