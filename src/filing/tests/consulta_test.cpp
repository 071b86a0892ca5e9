// The selection query, the loading of the returns it yields, the sort
// order's description and the common-field check.
#include "gestor_prueba.h"

#include "platform/testing/values.h"
#include "platform/value.h"

namespace {

using namespace prueba_gestor;
using kovel::Collection;
using kovel::Value;
using Strings = std::vector<std::string>;

// Follows a selection from filter values and sort keys to SQL text and on to the loaded rows.
// strSQL_SELECT builds the text from the columns, their strValorSeleccion and colOrden;
// booCargarDeclaraciones runs it and replaces the contents of colDeclaraciones. If a value is
// refused the text is empty and no query is run. For the comparisons, columna takes one cell of
// each row as text, in list order, under the view column's name.
Strings columna(const kovel::CollectionPtr& p_filas, const char* p_strClave)
{
    Strings v;
    for (const auto& f : *p_filas) v.push_back(f.value.objectAs<Collection>()->item(p_strClave).toText());
    return v;
}

TEST_F(GestorPrueba, QueryTextListsColumnsConditionsAndOrder)
{
    auto g = gestor(lecturaNormal());
    // PER appears as PER_CAS: the query names the view's column for the current language, not the
    // list's own name.
    const std::string columnas = "SELECT NIF,NOMBRE,EJERCICIO,MODELO,PER_CAS,IMPORTE,SECUENCIA FROM LISTA";
    EXPECT_EQ(g->strSQL_SELECT(), columnas + " ORDER BY MODELO,EJERCICIO");
    g->campo("NOMBRE")->strValorSeleccion = "O'Donnell";
    // A numeric column, so its value goes into the condition without quotes, while NOMBRE's is
    // quoted with its apostrophe doubled.
    g->campo("EJERCICIO")->strValorSeleccion = "2010";
    // Without sort keys the ORDER BY clause is left out altogether.
    g->colOrden()->clear();
    EXPECT_EQ(g->strSQL_SELECT(), columnas + " WHERE NOMBRE='O''Donnell' AND EJERCICIO=2010");
    EXPECT_TRUE(g->booCargarDeclaraciones());
    EXPECT_EQ(columna(g->colDeclaraciones(), "NIF"), (Strings{"A2"}));
}

TEST_F(GestorPrueba, RestoredValuesNeverWidenTheList)
{
    // Values as a tampered settings file would bring them back.
    auto g = gestor(lecturaNormal());
    // The quotes are doubled, so the condition compares NIF with one long text and the OR inside
    // it stays part of that text.
    g->campo("NIF")->strValorSeleccion = "x' OR '1'='1";
    EXPECT_TRUE(g->booCargarDeclaraciones());
    // Only the one return whose tax number is that very text.
    EXPECT_EQ(columna(g->colDeclaraciones(), "NOMBRE"), (Strings{"Trampa"}));

    // Cleared so that EJERCICIO is the one filter left.
    g->campo("NIF")->strValorSeleccion = "";
    g->campo("EJERCICIO")->strValorSeleccion = "1 OR 1=1";
    EXPECT_EQ(g->strSQL_SELECT(), "");
    // Reading the boxes empties the record, so the same check further down counts those of the
    // load alone.
    EXPECT_EQ(cajasVistas(), (Strings{""}));
    EXPECT_FALSE(g->booCargarDeclaraciones());
    EXPECT_EQ(cajasVistas(), (Strings{""})) << "one box for the refused value, no query run";
    // The row loaded earlier in this test is gone: a failed load leaves an empty list, not the
    // previous one.
    EXPECT_TRUE(g->colDeclaraciones()->empty());
}

TEST_F(GestorPrueba, LoadingConvertsAmountsInPlaceAndKeepsTheQueryOrder)
{
    auto g = gestor(lecturaNormal());
    g->colOrden()->clear();
    g->colOrden()->add(Value::object(g->campo("NOMBRE")), "NOMBRE");
    ASSERT_TRUE(g->booCargarDeclaraciones());
    EXPECT_EQ(columna(g->colDeclaraciones(), "NOMBRE"), (Strings{"Arana", "O'Donnell", "Trampa", "Zubiri"}));
    // Amounts get a dot for thousands, a comma and two decimals, and missing ones stay empty
    // instead of becoming zero.
    EXPECT_EQ(columna(g->colDeclaraciones(), "IMPORTE"), (Strings{"", "-20,00", "", "1.234,50"}));
    // Same key and position as the stored value.
    const auto fila = g->colDeclaraciones()->collection(4);
    // Keys are the view's column names, hence PER_CAS. The converted amount must go back under
    // IMPORTE in sixth place, because code that walks the row relies on that order.
    EXPECT_EQ(kovel::testing::keys(fila),
              (Strings{"NIF", "NOMBRE", "EJERCICIO", "MODELO", "PER_CAS", "IMPORTE", "SECUENCIA"}));
    // A reload replaces the rows.
    g->campo("MODELO")->strValorSeleccion = "390";
    ASSERT_TRUE(g->booCargarDeclaraciones());
    EXPECT_EQ(g->colDeclaraciones()->count(), 2);
}

TEST_F(GestorPrueba, AListWithoutColumnsIsRefusedByTheDatabase)
{
    // With no columns there is nothing between SELECT and FROM. Here the query does reach the
    // database, which answers with its own error box, unlike a refused filter value.
    auto g = gestor(lectura(camposSQL("PRESENTACION", {}), combosSQL("PRESENTACION", {}), mensajesSQL("PRESENTACION")));
    EXPECT_FALSE(g->booCargarDeclaraciones());
    EXPECT_EQ(cajasVistas(), (Strings{"Consulta Base Datos"}));
    EXPECT_TRUE(g->colDeclaraciones()->empty());
}

TEST_F(GestorPrueba, SortOrderDescription)
{
    auto g = gestor(lecturaNormal());
    // Keys are listed in sort order by their readable text, not by column name.
    EXPECT_EQ(g->strListaOrdenacion(), "Modelo, Ejercicio");
    g->colOrden()->clear();
    EXPECT_EQ(g->strListaOrdenacion(), "");
}

TEST_F(GestorPrueba, CommonFieldIgnoresBlanksAndCase)
{
    auto g = gestor(lecturaNormal());
    using kovel::testing::record;
    // Makes rows that hold the single key EJERCICIO, so asking them for another column fails.
    const auto filas = [](std::initializer_list<const char*> valores) {
        auto col = Collection::create();
        for (const char* v : valores) col->add(record({{"EJERCICIO", Value(v)}}));
        return col;
    };
    struct Caso {
        kovel::CollectionPtr filas;
        bool comun;
    } casos[] = {
        {filas({}), true},
        {filas({"x"}), true},
        {filas({" 2009", "2009 ", "2009"}), true},
        {filas({"a", "A"}), true},
        {filas({"2009", "2009", "2010"}), false},
    };
    for (const auto& c : casos) EXPECT_EQ(g->booComprobarCampoComun("EJERCICIO", c.filas), c.comun);
    // The key is absent from the rows, which gives false and one box, even though the rows agree
    // with each other.
    EXPECT_FALSE(g->booComprobarCampoComun("MODELO", filas({"1", "1"})));
    EXPECT_EQ(cajasVistas(), (Strings{""}));
}

} // namespace
