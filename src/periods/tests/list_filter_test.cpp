// The declaration-list filter: which condition each pick in a filter list
// removes and adds, as sequences of picks over the five lists.
#include "periodos_fixture.h"

#include "platform/testing/recording_message_boxes.h"

#include <gtest/gtest.h>

namespace kovel::periods {
namespace {

using prueba::ListaEnMemoria;

// One pick in a filter list and the answer expected.
struct Paso {
    // Position of the filter list: 0 year, 1 model, 2 first period, 3 result type, 4 last period.
    std::int16_t lista;
    int indice;                 // 0 is "(Todos)"
    std::string texto;          // displayed text of the pick
    std::int32_t dato;          // item data of the pick
    // Whether the call reports a change, followed by the four texts it must return: the field
    // whose condition goes, then the field, operator and value of the one that comes. Empty means
    // there is none.
    bool cambia;
    std::string quitar, anadir, operador, valor;
};

// Builds the result types as the filter looks them up: by description in one of the two languages,
// to obtain the code. Each entry sits under "K_" plus its code, inside "RES_DEC".
CollectionPtr listasDelPrograma()
{
    CollectionPtr resDec = Collection::create();
    auto tipo = [&](const char* codigo, const char* cas, const char* eus) {
        CollectionPtr e = Collection::create();
        e->add(Value(codigo), "CODIGO");
        e->add(Value(cas), "DES_CAS");
        e->add(Value(eus), "DES_EUS");
        resDec->add(e, std::string("K_") + codigo);
    };
    tipo("I", "A ingresar", "Ordaintzeko");
    tipo("D", "A devolver", "Itzultzeko");
    tipo("C", "A compensar", "Konpentsatzeko");
    CollectionPtr listas = Collection::create();
    listas->add(resDec, "RES_DEC");
    return listas;
}

// Plays the picks in order against one period object. The drop-down is rebuilt for every step, so
// what a later step knows of an earlier pick comes from the state kept in c.
void recorrer(clsControlPeriodo& c, const std::vector<Paso>& pasos, const std::string& idioma = "C")
{
    const CollectionPtr listas = listasDelPrograma();
    for (std::size_t i = 0; i < pasos.size(); ++i) {
        const Paso& p = pasos[i];
        ListaEnMemoria lista;
        lista.addItem(idioma == "E" ? "(Denak)" : "(Todos)");
        for (int n = 1; n < p.indice; ++n) lista.addItem("otro");
        if (p.indice == 0) lista.indice = 0;
        else lista.elegir(p.texto, p.dato);

        // The marker "x" makes sure that the call writes all four texts, with empty ones where
        // there is nothing to remove or add.
        std::string quitar = "x", anadir = "x", operador = "x", valor = "x";
        const bool cambia = c.booFiltrarListaDeclaraciones(lista, p.lista, quitar, anadir, operador, valor, listas,
                                                            idioma);
        EXPECT_EQ(cambia, p.cambia) << "paso " << i;
        EXPECT_EQ(quitar, p.quitar) << "paso " << i;
        EXPECT_EQ(anadir, p.anadir) << "paso " << i;
        EXPECT_EQ(operador, p.operador) << "paso " << i;
        EXPECT_EQ(valor, p.valor) << "paso " << i;
    }
}

TEST(DeclarationListFilter, TheFirstEntryOnAListWithoutConditionChangesNothing)
{
    clsControlPeriodo c;
    // Even without a change the four texts must come back empty, not as they were passed in.
    for (std::int16_t l = 0; l <= 4; ++l) recorrer(c, {{l, 0, "", 0, false, "", "", "", ""}});
    EXPECT_FALSE(c.booFiltroEjercicio());
    EXPECT_FALSE(c.booFiltroModelo());
    EXPECT_FALSE(c.booFiltroPeriodoDesde());
    EXPECT_FALSE(c.booFiltroTipoRdo());
    EXPECT_FALSE(c.booFiltroPeriodoHasta());
}

TEST(DeclarationListFilter, YearConditionAddedReplacedAndRemoved)
{
    clsControlPeriodo c;
    // The first pick only adds, a second one replaces by removing and adding the same field, and
    // the first entry only removes. Repeating that entry then finds no condition and reports no
    // change.
    recorrer(c, {
        {0, 1, "2009", 0, true, "", "EJERCICIO", "=", "2009"},
        {0, 2, "2010", 0, true, "EJERCICIO", "EJERCICIO", "=", "2010"},
        {0, 0, "", 0, true, "EJERCICIO", "", "", ""},
        {0, 0, "", 0, false, "", "", "", ""},
    });
    EXPECT_FALSE(c.booFiltroEjercicio());
}

TEST(DeclarationListFilter, PeriodBoundsCarryTheirOrderWithTwoDigits)
{
    clsControlPeriodo c;
    // The value comes from the item data, not from the text shown. It is padded to two digits, so
    // 7 becomes "07", while 116 keeps its three. Both bounds are remembered apart, so setting the
    // upper one removes nothing from the lower.
    recorrer(c, {
        {2, 3, "Julio", 7, true, "", "PER_ORDEN_DESDE", ">=", "07"},
        {4, 5, "Diciembre", 12, true, "", "PER_ORDEN_HASTA", "<=", "12"},
        {2, 1, "Enero", 1, true, "PER_ORDEN_DESDE", "PER_ORDEN_DESDE", ">=", "01"},
        {4, 2, "Cuarto trimestre", 116, true, "PER_ORDEN_HASTA", "PER_ORDEN_HASTA", "<=", "116"},
    });
    EXPECT_TRUE(c.booFiltroPeriodoDesde());
    EXPECT_TRUE(c.booFiltroPeriodoHasta());
}

TEST(DeclarationListFilter, ResultTypeByItsDescriptionInTheLanguage)
{
    clsControlPeriodo c;
    // A description without a match still adds the condition with an empty value, and the next
    // pick has to remove it like any other.
    recorrer(c, {
        {3, 2, "A devolver", 0, true, "", "TIPO_RDO", "=", "D"},
        {3, 1, "Sin descripción", 0, true, "TIPO_RDO", "TIPO_RDO", "=", ""},   // no match: empty value
        {3, 3, "A ingresar", 0, true, "TIPO_RDO", "TIPO_RDO", "=", "I"},
    });

    clsControlPeriodo eus;
    recorrer(eus, {{3, 1, "Konpentsatzeko", 0, true, "", "TIPO_RDO", "=", "C"}}, "E");

    // "e" in lower case compares with the Spanish descriptions.
    clsControlPeriodo minuscula;
    // The language is compared exactly here, unlike in strDescripcionPeriodo, where " e " also
    // means Basque.
    recorrer(minuscula, {
        {3, 1, "Konpentsatzeko", 0, true, "", "TIPO_RDO", "=", ""},
        {3, 1, "A compensar", 0, true, "TIPO_RDO", "TIPO_RDO", "=", "C"},
    }, "e");
}

TEST(DeclarationListFilter, ListsKeepTheirConditionsApart)
{
    clsControlPeriodo c;
    // The first pick in the model list removes nothing although a year condition exists, and
    // dropping the model leaves the year to be removed at the end.
    recorrer(c, {
        {0, 1, "2009", 0, true, "", "EJERCICIO", "=", "2009"},
        {1, 1, "303", 0, true, "", "MODELO", "=", "303"},
        {1, 2, "390", 0, true, "MODELO", "MODELO", "=", "390"},
        {1, 0, "", 0, true, "MODELO", "", "", ""},
        {1, 0, "", 0, false, "", "", "", ""},
        {0, 0, "", 0, true, "EJERCICIO", "", "", ""},
    });
    EXPECT_FALSE(c.booFiltroEjercicio());
    EXPECT_FALSE(c.booFiltroModelo());
}

TEST(DeclarationListFilter, FlagsFollowTheConditionsInForce)
{
    clsControlPeriodo c;
    // The conditions live in c, so they carry over from one call of recorrer to the next.
    recorrer(c, {{0, 1, "2009", 0, true, "", "EJERCICIO", "=", "2009"}});
    EXPECT_TRUE(c.booFiltroEjercicio());
    recorrer(c, {{1, 1, "303", 0, true, "", "MODELO", "=", "303"}});
    EXPECT_TRUE(c.booFiltroModelo());
    recorrer(c, {{3, 1, "A devolver", 0, true, "", "TIPO_RDO", "=", "D"}});
    EXPECT_TRUE(c.booFiltroTipoRdo());
    EXPECT_FALSE(c.booFiltroPeriodoDesde());
    EXPECT_FALSE(c.booFiltroPeriodoHasta());
}

TEST(DeclarationListFilter, AnIndexOutsideTheFiveListsNamesNoField)
{
    clsControlPeriodo c;
    // Such an index always reports a change but has no field name to give. Nothing is remembered
    // for it either: the second pick on 7 has nothing to remove.
    recorrer(c, {
        {7, 0, "", 0, true, "", "", "", ""},
        {7, 1, "algo", 0, true, "", "", "=", "algo"},
        {-1, 2, "otra cosa", 0, true, "", "", "=", "otra cosa"},
    });
    EXPECT_FALSE(c.booFiltroEjercicio());
}

TEST(DeclarationListFilter, FailuresAreShownAndTheOperationGoesOn)
{
    testing::RecordingMessageBoxes boxes;
    clsControlPeriodo c;
    std::string quitar, anadir, operador, valor;

    // A selection that cannot be read counts as the first entry.
    ListaEnMemoria ilegible;
    ilegible.addItem("(Todos)");
    ilegible.elegir("2009");
    ilegible.indiceIlegible = true;
    // The item at index 1 is selected, but reading the selection fails and it is taken as 0. With
    // no year condition in force, that means no change. The null lists do not matter for the year.
    EXPECT_FALSE(c.booFiltrarListaDeclaraciones(ilegible, 0, quitar, anadir, operador, valor, nullptr, "C"));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Filtrar Lista Declaraciones");
    EXPECT_EQ(boxes.boxes()[0].icon, MsgIcon::Information);

    // Without the program's lists the result-type condition has no value.
    boxes.clear();
    ListaEnMemoria lista;
    lista.addItem("(Todos)");
    lista.elegir("A devolver");
    // The description cannot be turned into a code without the lists. The failure costs one box
    // and the value, but the condition is still added and the change reported.
    EXPECT_TRUE(c.booFiltrarListaDeclaraciones(lista, 3, quitar, anadir, operador, valor, nullptr, "C"));
    EXPECT_EQ(anadir, "TIPO_RDO");
    EXPECT_EQ(valor, "");
    EXPECT_EQ(boxes.boxes().size(), 1u);

    // A period bound with nothing selected has no item data.
    boxes.clear();
    ListaEnMemoria sinSeleccion;
    sinSeleccion.addItem("(Todos)");
    // With nothing selected the index is -1, which is not the first entry, so a condition is
    // added. Reading the item data at -1 then raises error 381 in the list, which ends as one box
    // and an empty value.
    EXPECT_TRUE(c.booFiltrarListaDeclaraciones(sinSeleccion, 2, quitar, anadir, operador, valor, nullptr, "C"));
    EXPECT_EQ(anadir, "PER_ORDEN_DESDE");
    EXPECT_EQ(operador, ">=");
    EXPECT_EQ(valor, "");
    EXPECT_EQ(boxes.boxes().size(), 1u);
}

} // namespace
} // namespace kovel::periods
