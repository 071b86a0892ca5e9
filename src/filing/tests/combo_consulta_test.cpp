// The filters: their values from the work database, the box they fill and
// the filter value a choice sets.
#include "gestor_prueba.h"

#include "platform/testing/values.h"
#include "platform/value.h"

#include <QComboBox>

namespace {

using namespace prueba_gestor;
using Strings = std::vector<std::string>;

// Runs the list's filters against the work database and a real QComboBox. A filter reads its
// distinct values from LISTA, CargarComboBox copies them into the box and picks the current entry,
// and lngValorSeleccionado turns a box index into the strValorSeleccion of the filter's column.
// That column value is the state both directions share. Here elementos returns the box texts in
// order for comparison.
Strings elementos(const QComboBox& p_cbo)
{
    Strings v;
    for (int i = 0; i < p_cbo.count(); ++i) v.push_back(p_cbo.itemText(i).toStdString());
    return v;
}

TEST_F(GestorPrueba, FilterBoxOffersAllThenTheDistinctValues)
{
    auto g = gestor(lecturaNormal());
    const auto modelo = g->combo(1);
    EXPECT_EQ(modelo->strSQLValores(), "SELECT DISTINCT MODELO FROM LISTA ORDER BY MODELO");
    QComboBox cbo;
    modelo->CargarComboBox(&cbo);
    EXPECT_EQ(elementos(cbo), (Strings{"C:(TODOS)", "303", "390"}));
    EXPECT_EQ(cbo.currentIndex(), 0) << "no filter: the all entry";
    EXPECT_EQ(cbo.toolTip().toStdString(), "Modelo");

    // Box indexes count from 0 with the all entry first, so 2 is 390, the second stored value.
    modelo->lngValorSeleccionado(2);
    EXPECT_EQ(g->campo("MODELO")->strValorSeleccion, "390");
    modelo->CargarComboBox(&cbo);
    EXPECT_EQ(cbo.currentIndex(), 2);
    modelo->lngValorSeleccionado(0);
    EXPECT_EQ(g->campo("MODELO")->strValorSeleccion, "");
    // Qt reports -1 when nothing is current; it leaves the column unfiltered and shows no box.
    modelo->lngValorSeleccionado(-1);
    EXPECT_EQ(g->campo("MODELO")->strValorSeleccion, "");

    g->campo("MODELO")->strValorSeleccion = "322";   // no longer stored
    modelo->CargarComboBox(&cbo);
    // A value without an entry selects nothing, unlike an empty value, which selects the all
    // entry.
    EXPECT_EQ(cbo.currentIndex(), -1);

    // A real filter is set first, so that its removal by the bad index can be seen.
    g->campo("MODELO")->strValorSeleccion = "390";
    modelo->lngValorSeleccionado(9);
    EXPECT_EQ(cajasVistas(), (Strings{"Property let Valor Seleccionado"}));
    EXPECT_EQ(g->campo("MODELO")->strValorSeleccion, "") << "an index without an entry removes the filter";
}

TEST_F(GestorPrueba, FilterWithADescriptionColumnAndWithoutAll)
{
    auto g = gestor(lectura(camposSQL("PRESENTACION", kCamposNormales),
                            combosSQL("PRESENTACION", {"1, ' periodo ', 'Periodo', 'Aldia', 'EJERCICIO', 'PER', ' n ', 'x'"}),
                            mensajesSQL("PRESENTACION")));
    const auto filtro = g->combo(1);
    EXPECT_EQ(filtro->strNombre, "PERIODO");
    EXPECT_FALSE(filtro->booOpcionTodos);
    EXPECT_EQ(filtro->lngAnchura, 0);
    EXPECT_EQ(filtro->strSQLValores(), "SELECT DISTINCT EJERCICIO,PER_CAS FROM LISTA ORDER BY EJERCICIO");
    QComboBox cbo;
    filtro->CargarComboBox(&cbo);
    // DISTINCT applies to the pair of code and description, so a year appears once per period and
    // Anual comes up twice.
    EXPECT_EQ(elementos(cbo), (Strings{"1T", "Anual", "2T", "Anual"}));
    EXPECT_EQ(cbo.currentIndex(), -1);
    // The leading blank does not prevent the match with the stored code.
    g->campo("EJERCICIO")->strValorSeleccion = " 2010";
    filtro->CargarComboBox(&cbo);
    EXPECT_EQ(cbo.currentIndex(), 3) << "the later of equal codes";
}

TEST_F(GestorPrueba, FilterOfAnEmptySourceHoldsOnlyAll)
{
    auto g = gestor(lecturaNormal());
    // The values were already read while loading, so CargarValores must run again to notice the
    // empty table.
    kovel::testing::run(*g->dtbW(), "DELETE FROM LISTA");
    const auto modelo = g->combo(1);
    modelo->CargarValores();
    QComboBox cbo;
    modelo->CargarComboBox(&cbo);
    EXPECT_EQ(elementos(cbo), (Strings{"C:(TODOS)"}));
}

} // namespace
