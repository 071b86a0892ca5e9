// The window-free rules of the paged list, as tables of cases: type classes,
// the record reader, the page rule, the typed page number, the search
// matches, the fitting of listing cells, the moving of order rows and the
// alignment codes.
#include "main-program/controls/ctrl_lista_definicion.h"
#include "main-program/controls/ctrl_lista_reglas.h"

#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/runtime_error.h"
#include "platform/testing/values.h"

#include <gtest/gtest.h>

using kovel::Value;
using namespace kovel::lista;

TEST(TipoColumna, CodesFallIntoTheirClasses)
{
    struct Caso {
        const char* codigo;
        std::int32_t clase;
        bool numerico;
    };
    // Codes match exactly and by case, so "imp" is plain text although "IMP" is an amount. A
    // percentage is "PR" plus one more character: "PR" alone and "PR12" fall back to text, as the
    // empty code does.
    const Caso casos[] = {
        {"STR", kTexto, false}, {"TXT", kTexto, false}, {"TX", kTexto, false}, {"BO", kTexto, false},
        {"NE", kNumero, true},  {"NUM", kNumero, true}, {"LNG", kNumero, true}, {"CUR", kNumero, true},
        {"ND", kNumero, true},  {"NB", kNumero, true},  {"IMP", kImporte, true}, {"IM", kImporte, true},
        {"FE", kFecha, false},  {"PR2", kPorcentaje, false}, {"PRX", kPorcentaje, false},
        {"PR", kTexto, false},  {"PR12", kTexto, false}, {"imp", kTexto, false}, {"", kTexto, false},
    };
    for (const Caso& c : casos) {
        clsControlLista d;
        d.strTipoDato(c.codigo);
        EXPECT_EQ(claseDeTipo(c.codigo), c.clase) << c.codigo;
        // Numbers and amounts count as numeric; percentages do not, although they have a class of
        // their own.
        EXPECT_EQ(d.booNumerico(), c.numerico) << c.codigo;
    }
    EXPECT_EQ(decimalesPorcentaje("PR2"), 2);
    // "PRX" is still a percentage, but its last character is no digit, so there is no decimal
    // count to return.
    EXPECT_EQ(decimalesPorcentaje("PRX"), std::nullopt);
}

TEST(TipoColumna, RowReadersNeverRaiseButPropiedadDoes)
{
    clsControlLista d;
    d.colPropiedades(kovel::testing::record({{"dgAncho", Value(std::int32_t{1500})},
                                             {"dgTexto", Value::null()},
                                             {"dgMaxLong", Value("12")}}));
    EXPECT_EQ(d.lngPropiedad("DGANCHO"), 1500);   // names without case
    EXPECT_EQ(d.strPropiedad("dgTexto"), "");
    EXPECT_EQ(d.intPropiedad("dgMaxLong"), 12);
    EXPECT_EQ(d.lngPropiedad("falta"), 0);
    // A null property exists but has no value, so the two questions must stay apart.
    EXPECT_TRUE(d.booExiste("dgTexto"));
    EXPECT_FALSE(d.booTieneValor("dgTexto"));
    // The typed readers above turn a missing name into 0, while the raw reader throws.
    EXPECT_THROW(d.Propiedad("falta"), kovel::RuntimeError);
    d.intMaxLong(-5);
    EXPECT_EQ(d.intMaxLong(), 0);
}

TEST(LectorRegistros, RowsCarryTheirFieldsAndRecordNumber)
{
    // Declared first so that it is destroyed last, after the database and the recordsets opened
    // from it.
    kovel::testing::ScratchFolder dir;
    auto db = kovel::testing::makeDatabase(dir / "T.MDB",
                                           "CREATE TABLE T (A TEXT, B INTEGER); INSERT INTO T VALUES ('x', 1); "
                                           "INSERT INTO T VALUES (NULL, 2); INSERT INTO T VALUES ('z', 3);");
    kovel::db::DbError err;
    auto rs = db->openRecordset("SELECT A, B FROM T ORDER BY B", kovel::db::RecordsetType::Snapshot, err);
    ASSERT_TRUE(rs);

    auto filas = colCargarFilas(rs.get(), 5);   // more than there are
    ASSERT_TRUE(filas);
    ASSERT_EQ(filas->count(), 3);
    EXPECT_EQ(kovel::testing::keys(filas->collection(1)), (std::vector<std::string>{"A", "B", "K_CLAVE"}));
    EXPECT_TRUE(filas->collection(2)->item("A").isNull());   // a null stays null
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(filas->collection(i)->item("K_CLAVE"), Value(std::int32_t{i}));

    // The first call has already read this recordset to its end, so getting two rows below shows
    // that the reader does not go on from where the last call stopped.
    EXPECT_EQ(colCargarFilas(rs.get(), 0)->count(), 0);
    EXPECT_EQ(colCargarFilas(rs.get(), 2)->count(), 2);
    EXPECT_EQ(colCargarFilas(nullptr, -1)->count(), 0);   // no recordset: empty

    auto vacio = db->openRecordset("SELECT A FROM T WHERE B > 9", kovel::db::RecordsetType::Snapshot, err);
    // Callers must tell the two results apart: a null recordset gives an empty collection, an open
    // one without records gives a null pointer.
    EXPECT_EQ(colCargarFilas(vacio.get(), -1), nullptr);   // no records: none

    auto doble = db->openRecordset("SELECT A, B AS A FROM T", kovel::db::RecordsetType::Snapshot, err);
    EXPECT_EQ(colCargarFilas(doble.get(), -1), nullptr);   // two fields of one name: none
}

TEST(ReglaPagina, PagesAndRowsOfARecord)
{
    // P = 7: up to 9 records stand on one page of 9 rows; more make pages
    // of 7.
    EXPECT_EQ(lngNumeroPaginas(9, 7), 1);
    // The page size grows with the single page: 9 is within 7 + 2, so all nine rows stand
    // together. The tenth record brings the size back to 7.
    EXPECT_EQ(lngTamanoPagina(9, 7), 9);
    EXPECT_EQ(lngNumeroPaginas(10, 7), 2);
    EXPECT_EQ(lngTamanoPagina(10, 7), 7);
    EXPECT_EQ(lngNumeroPaginas(20, 7), 3);

    struct Caso {
        std::int32_t registro, tamano, pagina, fila;
    };
    // Both results count from 1: page = (record - 1) / size + 1, row = remainder + 1. Record 15
    // gives 14 / 7 = 2 remainder 0, hence page 3, row 1. Record 9 needs the enlarged size 9; with
    // 7 it would land on page 2.
    const Caso casos[] = {{14, 7, 2, 7}, {15, 7, 3, 1}, {1, 7, 1, 1}, {9, 9, 1, 9}, {20, 7, 3, 6}};
    for (const Caso& c : casos) {
        const auto p = posicionRegistro(c.registro, c.tamano);
        EXPECT_EQ(p.pagina, c.pagina) << c.registro;
        EXPECT_EQ(p.fila, c.fila) << c.registro;
    }
}

TEST(ReglaPagina, RowsPerPageFromTheDesignHeight)
{
    // The taxpayer list: 3750 twips make 16 rows, 15 under a horizontal bar.
    EXPECT_EQ(lngFilasPorPagina(0, 3750, 7000, 7155), 16);
    EXPECT_EQ(lngFilasPorPagina(0, 3750, 9000, 7155), 15);
    // A positive row count given by the caller wins over the height.
    EXPECT_EQ(lngFilasPorPagina(7, 3750, 0, 7155), 7);
    // Too low a list still shows one row: nothing divides by zero.
    EXPECT_EQ(lngFilasPorPagina(0, 200, 0, 100), 1);
    EXPECT_EQ(lngFilasPorPagina(0, 400, 900, 100), 1);
    // A negative count is not taken as "work it out from the height", which would give 16 here; it
    // is raised to 1.
    EXPECT_EQ(lngFilasPorPagina(-3, 3750, 0, 100), 1);
}

TEST(ReglaPagina, TypedPageNumbers)
{
    struct Caso {
        const char* texto;
        std::int32_t pagina;
    };
    // The number before the "/" counts, and halves round to the even neighbour: 2.5 gives 2, 3.5
    // gives 4. Text without a number gives 0, and 40 passes through because the page count is not
    // known here.
    const Caso casos[] = {{"5 / 12", 5}, {"40", 40}, {"0", 0}, {"", 0}, {"2.5", 2}, {"3.5/9", 4}, {"abc", 0}};
    for (const Caso& c : casos)
        EXPECT_EQ(lngPaginaTecleada(c.texto), c.pagina) << c.texto;
    EXPECT_TRUE(booTeclaPaginaAdmitida('7', "1"));
    // 8 is the backspace character, admitted even when the text already holds a "/".
    EXPECT_TRUE(booTeclaPaginaAdmitida(8, "1 / 2"));
    EXPECT_TRUE(booTeclaPaginaAdmitida('/', "12"));
    EXPECT_FALSE(booTeclaPaginaAdmitida('/', "1 / 2"));   // a second "/" cannot be typed
    EXPECT_FALSE(booTeclaPaginaAdmitida('a', "1"));
}

TEST(Busqueda, MatchModes)
{
    struct Caso {
        const char* texto;
        const char* valor;
        int modo;
        const char* resultado;
    };
    // Mode 0 looks anywhere and returns the position as text, mode 1 wants the whole value, mode 2
    // its beginning. Positions count characters from 1 after trimming: in "LÓPEZ GARCIA" the G is
    // the 7th, though "Ó" takes two bytes in UTF-8.
    const Caso casos[] = {
        {"garcia", "  LÓPEZ GARCIA ", 0, "7"}, {"pez", "López", 0, "3"}, {"zz", "López", 0, "0"},
        {" lópez ", "LÓPEZ", 1, "1"},           {"lóp", "LÓPEZ", 1, "0"},  {"LÓP", "lópez garcía", 2, "1"},
        {"garcía", "lópez garcía", 2, "0"},    {"x", "", 1, "0"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(intBuscarCadena(c.texto, c.valor, c.modo), c.resultado) << c.texto << " / " << c.valor;
}

TEST(Listado, CellsAreFittedToTheirWidth)
{
    struct Caso {
        const char* texto;
        std::int32_t alineacion, ancho;
        const char* resultado;
    };
    // Alignment 0 is left, 1 right, 2 centred. Text is trimmed before padding, and an odd blank
    // goes to the right: "ab" in 5 leaves 3 blanks, 1 before and 2 after. "ab cd" cut to 3 ends in
    // a blank, which moves to the front when aligned right. Widths count characters, so "Núñez"
    // needs one blank to fill 6.
    const Caso casos[] = {
        {" ab ", 0, 5, "ab   "}, {"ab", 1, 5, "   ab"}, {"ab", 2, 5, " ab  "}, {"abcdef", 0, 3, "abc"},
        {"ab cd", 1, 3, " ab"},  {"Núñez", 0, 6, "Núñez "}, {"", 2, 2, "  "},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(strAjustar(c.texto, c.alineacion, c.ancho), c.resultado) << c.texto;
}

TEST(Listado, NumberFormatsFollowTheRegionalSetting)
{
    EXPECT_EQ(strFormatoNumero(1234567.891, 2), "1.234.567,89");
    EXPECT_EQ(strFormatoNumero(-0.5, 2), "-0,50");
    EXPECT_EQ(strFormatoNumero(12.345, 1), "12,3");
    // With no decimals the decimal comma still stays at the end.
    EXPECT_EQ(strFormatoNumero(7, 0), "7,");
    EXPECT_EQ(strListaOrden(nullptr), "");
    auto orden = kovel::Collection::create();
    clsControlLista::booEstablecerOrden("NOMBRE", orden, "ASC");
    clsControlLista::booEstablecerOrden("NIF", orden, "DESC");
    EXPECT_EQ(strListaOrden(orden), "NOMBRE ASC,NIF DESC");
}

// Arguments are the dragged row, the target row and the row count. The result lists old positions
// in their new order, and the dragged row ends at the target's position: after it when moving
// down, before it when moving up.
TEST(OrdenDialogo, MovingARowWithinTheOrderList)
{
    // Rows A B C D: A dropped on C gives B C A D; D dropped on B gives A D B C.
    EXPECT_EQ(ReordenarPosiciones(1, 3, 4), (std::vector<int>{2, 3, 1, 4}));
    EXPECT_EQ(ReordenarPosiciones(4, 2, 4), (std::vector<int>{1, 4, 2, 3}));
    EXPECT_EQ(ReordenarPosiciones(2, 2, 4), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(ReordenarPosiciones(1, 4, 4), (std::vector<int>{2, 3, 4, 1}));
}

TEST(Alineacion, CodesGiveTheListViewAlignments)
{
    EXPECT_EQ(lngAlinearColumna("I"), 0);
    EXPECT_EQ(lngAlinearColumna("D"), 1);
    EXPECT_EQ(lngAlinearColumna("C"), 2);
    // Anything but an exact "I" or "D" is centred, the empty code and lower case included.
    EXPECT_EQ(lngAlinearColumna(""), 2);
    EXPECT_EQ(lngAlinearColumna("i"), 2);
}
