// Loading of object definitions and the attribute queries, against real
// database files: small tables written for each case, and the generated
// read database with the real OBJETOS rows.
#include "objects/gestor_objetos.h"
#include "objects/tests/objetos_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace objetos_test;
using kovel::Collection;
using kovel::MsgIcon;
using kovel::Value;
using kovel::testing::RecordingMessageBoxes;
using ::testing::ElementsAre;

namespace {

// An empty table counts as a good load: zero definitions and no box. A table that is missing
// altogether is another case, tested further down, and must fail.
TEST(CargaDefiniciones, UnaTablaVaciaCargaSinDefiniciones)
{
    ScratchFolder carpeta;
    RecordingMessageBoxes cajas;
    auto g = gestorDe(carpeta, {});
    EXPECT_EQ(g->lngNumObjetos(), 0);
    EXPECT_TRUE(cajas.boxes().empty());
}

// The rows are written shuffled by object and by order. The manager numbers the definitions from 1
// by name, and inside each one the properties follow their order number, so ZETA's B (2) and A (1)
// come out as A, B.
TEST(CargaDefiniciones, FilasMezcladasDanDosDefinicionesOrdenadas)
{
    ScratchFolder carpeta;
    RecordingMessageBoxes cajas;
    auto g = gestorDe(carpeta, {{.objeto = "ZETA", .orden = 2, .campo = "B"},
                                {.objeto = "ALFA", .orden = 3, .campo = "Z"},
                                {.objeto = "ZETA", .orden = 1, .campo = "A"},
                                {.objeto = "ALFA", .orden = 1, .campo = "X"}});
    ASSERT_EQ(g->lngNumObjetos(), 2);
    EXPECT_EQ(g->strNombreObjeto(1), "ALFA");
    EXPECT_EQ(g->strNombreObjeto(2), "ZETA");
    auto lista = Collection::create();
    g->ObtenerListaPropiedades("ZETA", lista);
    EXPECT_THAT(texts(lista), ElementsAre("A", "B"));
    // The list still holds ZETA's A and B here. Expecting just X and Z shows that the query
    // replaces the contents of the list it is given instead of adding to them.
    g->ObtenerListaPropiedades("ALFA", lista);
    EXPECT_THAT(texts(lista), ElementsAre("X", "Z"));
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(CargaDefiniciones, LosNombresIgnoranMayusculasPeroNoBlancos)
{
    ScratchFolder carpeta;
    auto g = gestorDe(carpeta, {{.objeto = "DECLARACION", .orden = 1, .campo = "MODELO", .tipo = "STR"}});
    // Declared after the load, so the box count below covers the two queries alone.
    RecordingMessageBoxes cajas;
    EXPECT_EQ(g->strTipoMemoria("declaracion", "modelo"), "STR");
    EXPECT_TRUE(cajas.boxes().empty());
    // The leading blank makes this a different object name, so the lookup fails with the empty
    // text. The title "Tipo" belongs to an unknown object; an unknown property of a known object
    // shows "Tipo Memoria" instead.
    EXPECT_EQ(g->strTipoMemoria(" DECLARACION", "MODELO"), "");
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Tipo");
}

// Property names are keys that match in either case, so the third row's "a" collides with "A".
// Loading of MALO stops there: A and B stay, and C, though valid, is never reached. OTRO still
// loads in full.
TEST(CargaDefiniciones, UnCampoRepetidoFallaEsaDefinicionYCargaLasDemas)
{
    ScratchFolder carpeta;
    auto db = crearDefiniciones(carpeta / "d.db", "OBJETOS",
                                {{.objeto = "MALO", .orden = 1, .campo = "A"},
                                 {.objeto = "MALO", .orden = 2, .campo = "B"},
                                 {.objeto = "MALO", .orden = 3, .campo = "a"},
                                 {.objeto = "MALO", .orden = 4, .campo = "C"},
                                 {.objeto = "OTRO", .orden = 1, .campo = "X"}});
    clsgestorObjetos g;
    RecordingMessageBoxes cajas;
    // One bad definition makes the whole load return false, even though the manager remains usable
    // and holds the others.
    EXPECT_FALSE(g.booCargarGestorObjetos(db, "OBJETOS"));
    // The failure is told twice, from the inside out: first the property that could not be added,
    // then the definition it belongs to. The second box has neither icon nor title, and both are
    // fixed here.
    ASSERT_EQ(cajas.boxes().size(), 2u);
    EXPECT_EQ(cajas.boxes()[0].title, "Cargar Propiedad");
    EXPECT_EQ(cajas.boxes()[0].icon, MsgIcon::Information);
    EXPECT_EQ(cajas.boxes()[1].text, "Error al cargar el objeto 'MALO'.");
    EXPECT_EQ(cajas.boxes()[1].icon, MsgIcon::None);
    EXPECT_EQ(cajas.boxes()[1].title, "");
    auto lista = Collection::create();
    g.ObtenerListaPropiedades("MALO", lista);
    EXPECT_THAT(texts(lista), ElementsAre("A", "B"));
    g.ObtenerListaPropiedades("OTRO", lista);
    EXPECT_THAT(texts(lista), ElementsAre("X"));
}

// Partida numbers are indexed across all the definitions, so P1 of A and P2 of B clash on 12
// although they belong to different objects. A loads first and keeps the index entry.
TEST(CargaDefiniciones, UnaPartidaRepetidaSeQuedaConLaPrimera)
{
    ScratchFolder carpeta;
    auto db = crearDefiniciones(carpeta / "d.db", "OBJETOS",
                                {{.objeto = "A", .orden = 1, .campo = "P1", .partida = "12"},
                                 {.objeto = "B", .orden = 1, .campo = "P2", .partida = "12"},
                                 {.objeto = "B", .orden = 2, .campo = "P3", .partida = "0"},
                                 {.objeto = "B", .orden = 3, .campo = "P4", .partida = ""}});
    clsgestorObjetos g;
    RecordingMessageBoxes cajas;
    EXPECT_FALSE(g.booCargarGestorObjetos(db, "OBJETOS"));
    // Only the first box is fixed; the test leaves open whether others follow it.
    ASSERT_GE(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Agregar Indice");
    EXPECT_EQ(cajas.boxes()[0].text, "Hay dos propiedades con el mismo número de partida '12'");
    std::string objeto, propiedad;
    // The answer comes back through the two text arguments, and the return value says whether the
    // number was found.
    EXPECT_TRUE(g.booObtenerObjetoyPropiedadPorPartida(12, objeto, propiedad));
    EXPECT_EQ(objeto, "A");
    EXPECT_EQ(propiedad, "P1");
    // Both properties stay in their definitions; empty and 0 index nothing.
    EXPECT_EQ(g.lngPartida("B", "P2"), 12);
    // "0" and the empty text both read as 0, which stands for a property without a partida. If
    // they were indexed, P3 and P4 would clash with each other on 0.
    EXPECT_EQ(g.lngPartida("B", "P3"), 0);
    EXPECT_EQ(g.lngPartida("B", "P4"), 0);
    EXPECT_FALSE(g.booExisteNumeroPartida(0));
}

// The name holds a closing bracket, so pasted between brackets it would end the identifier early
// and the rest would run as a statement of its own. The load must refuse it with one box, leave no
// definitions, and the table must still exist afterwards.
TEST(CargaDefiniciones, UnNombreDeTablaQueSaldriaDeSusCorchetesSeRechaza)
{
    ScratchFolder carpeta;
    auto db = crearDefiniciones(carpeta / "d.db", "OBJETOS", {{.objeto = "A", .orden = 1, .campo = "P"}});
    clsgestorObjetos g;
    RecordingMessageBoxes cajas;
    EXPECT_FALSE(g.booCargarGestorObjetos(db, "OBJETOS]; DROP TABLE [OBJETOS"));
    EXPECT_EQ(g.lngNumObjetos(), 0);
    EXPECT_TRUE(db->hasTable("OBJETOS"));
    ASSERT_EQ(cajas.boxes().size(), 1u);
}

// The database is good and has an OBJETOS table, so the failure comes from the name asked for and
// there is no falling back to the other table.
TEST(CargaDefiniciones, UnaTablaQueNoExisteFallaSinDefiniciones)
{
    ScratchFolder carpeta;
    auto db = crearDefiniciones(carpeta / "d.db", "OBJETOS", {{.objeto = "A", .orden = 1, .campo = "P"}});
    clsgestorObjetos g;
    RecordingMessageBoxes cajas;
    EXPECT_FALSE(g.booCargarGestorObjetos(db, "MI_OBJETOS"));
    EXPECT_EQ(g.lngNumObjetos(), 0);
    EXPECT_FALSE(cajas.boxes().empty());
}

// Loading again into the same manager must clear the partida index as well as the definitions.
// Otherwise number 5 would still lead to property P of A, which is gone after the second load.
TEST(CargaDefiniciones, UnaSegundaCargaEmpiezaDeNuevo)
{
    ScratchFolder carpeta;
    auto db1 = crearDefiniciones(carpeta / "1.db", "OBJETOS", {{.objeto = "A", .orden = 1, .campo = "P", .partida = "5"}});
    auto db2 = crearDefiniciones(carpeta / "2.db", "MI_OBJETOS", {{.objeto = "B", .orden = 1, .campo = "Q"}});
    clsgestorObjetos g;
    ASSERT_TRUE(g.booCargarGestorObjetos(db1, "OBJETOS"));
    ASSERT_TRUE(g.booCargarGestorObjetos(db2, "MI_OBJETOS"));
    EXPECT_EQ(g.lngNumObjetos(), 1);
    EXPECT_EQ(g.strNombreObjeto(1), "B");
    EXPECT_FALSE(g.booExisteNumeroPartida(5));
}

// ---------------------------------------------------------------------------
// Attribute queries

class Atributos : public ::testing::Test {
protected:
    // P fills nearly every column, with blanks and lower case on purpose so that the queries have
    // something to normalise. Q holds the edge cases: marks that are almost right, empty numbers
    // and a counter of 0. R is there for a decimal count with a comma.
    void SetUp() override
    {
        g = gestorDe(carpeta, {{.objeto = "OBJ", .orden = 1, .campo = "P", .tipo = " str ", .tipoDato = "importe",
                                .obligatorio = " s ", .admiteNeg = "S", .subpartida = "x", .num = "15",
                                .decimales = "2", .lonExt = "17", .lonSal = "18", .contador = "105",
                                .contadorAlt = "-3", .partida = " 44 ", .desCas = "Base", .desEus = "Oinarria",
                                .modalidad = " m ", .tag = "t", .tipoExt = "num", .tipoSal = " txt"},
                               {.objeto = "OBJ", .orden = 2, .campo = "Q", .obligatorio = "SI", .subpartida = "S",
                                .num = "", .decimales = "", .contador = "0"},
                               {.objeto = "OBJ", .orden = 3, .campo = "R", .decimales = "2,5"}});
    }
    // Declared before the manager because members are destroyed in reverse order: the manager is
    // released while the folder object is still alive.
    ScratchFolder carpeta;
    std::shared_ptr<clsgestorObjetos> g;
};

// Blanks around a text and its case are dropped when it is read, not when it is stored: " str "
// answers "STR" and " txt" answers "TXT". Numbers accept the blanks too, so " 44 " is 44, and a
// negative counter keeps its sign.
TEST_F(Atributos, TextosEnMayusculasYSinBlancos)
{
    RecordingMessageBoxes cajas;
    EXPECT_EQ(g->strTipoMemoria("OBJ", "P"), "STR");
    EXPECT_EQ(g->strTipoDato("OBJ", "P"), "IMPORTE");
    EXPECT_EQ(g->strTipoExterno("OBJ", "P"), "NUM");
    EXPECT_EQ(g->strTipoSalida("OBJ", "P"), "TXT");
    EXPECT_EQ(g->strModalidad("OBJ", "P"), "M");
    EXPECT_EQ(g->strTag("OBJ", "P"), "T");
    EXPECT_EQ(g->lngNumero("OBJ", "P"), 15);
    EXPECT_EQ(g->lngLongitudExterna("OBJ", "P"), 17);
    EXPECT_EQ(g->lngLongitudSalida("OBJ", "P"), 18);
    EXPECT_EQ(g->lngContador("OBJ", "P"), 105);
    EXPECT_EQ(g->lngContadorAlternativo("OBJ", "P"), -3);
    EXPECT_EQ(g->lngPartida("OBJ", "P"), 44);
    EXPECT_TRUE(g->booAdmiteNegativo("OBJ", "P"));
    EXPECT_TRUE(cajas.boxes().empty());
}

// A mark is set by one exact letter once blanks and case are dropped. An obligatory property needs
// S, so " s " counts and "SI" does not; a subpartida needs X, so an "S" there leaves it unset.
TEST_F(Atributos, MarcasSiNo)
{
    auto def = g->Objetos()->item("OBJ").objectAs<clsDefinicionObjeto>();
    ASSERT_TRUE(def);
    EXPECT_TRUE(def->booObligatorio("P"));    // " s "
    EXPECT_FALSE(def->booObligatorio("Q"));   // "SI"
    EXPECT_TRUE(g->booSubPartida("OBJ", "P"));   // "x"
    EXPECT_FALSE(g->booSubPartida("OBJ", "Q"));  // "S"
}

// Just E, in either case and with or without blanks, selects the second description. Any other
// code, the empty one included, falls back to the base text instead of failing.
TEST_F(Atributos, DescripcionPorIdioma)
{
    struct Caso { const char* idioma; const char* esperado; };
    for (const Caso& c : {Caso{"E", "Oinarria"}, Caso{"e", "Oinarria"}, Caso{" E ", "Oinarria"}, Caso{"C", "Base"},
                          Caso{"", "Base"}, Caso{"X", "Base"}})
        EXPECT_EQ(g->strDescripcion("OBJ", "P", c.idioma), c.esperado) << c.idioma;
}

// Decimals are read leniently: Q's empty text gives 0 and R's "2,5" gives 2. A length is stricter,
// as the next test shows.
TEST_F(Atributos, Decimales)
{
    EXPECT_EQ(g->intDecimales("OBJ", "P"), 2);
    EXPECT_EQ(g->intDecimales("OBJ", "Q"), 0);
    EXPECT_EQ(g->intDecimales("OBJ", "R"), 2);   // the text stops being a number at the comma
}

// The 0 returned is also what a stored "0" would give, so the box is what tells a failed reading
// from a real length of zero.
TEST_F(Atributos, UnaLongitudVaciaEsUnFalloCon0)
{
    RecordingMessageBoxes cajas;
    EXPECT_EQ(g->lngNumero("OBJ", "Q"), 0);
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Longitud del campo");
    EXPECT_EQ(cajas.boxes()[0].icon, MsgIcon::Information);
}

// Each query answers with the empty value of its own type and shows its own title, so the three
// titles also prove the order of the calls.
TEST_F(Atributos, UnaPropiedadDesconocidaDaElVacioTrasLaCaja)
{
    RecordingMessageBoxes cajas;
    EXPECT_EQ(g->strTipoMemoria("OBJ", "NO_EXISTE"), "");
    EXPECT_FALSE(g->booAdmiteNegativo("OBJ", "NO_EXISTE"));
    EXPECT_EQ(g->lngContador("OBJ", "NO_EXISTE"), 0);
    EXPECT_THAT(cajas.titles(), ElementsAre("Tipo Memoria", "Admite Negativo", "Contador"));
}

// With an unknown object the failure arises before any property is looked up, so the titles differ
// from those of the previous test. They follow the order of the five calls; "Partida" appears
// twice, for strTipoDato and for intDecimales.
TEST_F(Atributos, UnObjetoDesconocidoMuestraElTituloDelGestor)
{
    RecordingMessageBoxes cajas;
    g->strTipoDato("NADA", "P");
    g->lngContadorAlternativo("NADA", "P");
    g->intDecimales("NADA", "P");
    g->strDescripcion("NADA", "P", "C");
    g->strTag("NADA", "P");
    EXPECT_THAT(cajas.titles(),
                ElementsAre("Partida", "Comprobar Admite Negativos", "Partida", "Obtener Descripción", "TAG"));
}

// The key is "K_" and the counter, so 105 gives "K_105". A counter of 0 means the property has no
// box: the answer is false and the text passed in is left alone, which the "antes" placed there
// beforehand makes visible.
TEST_F(Atributos, Contador)
{
    std::string clave = "antes";
    EXPECT_TRUE(g->booContador("OBJ", "P", nullptr, clave));
    EXPECT_EQ(clave, "K_105");
    clave = "antes";
    EXPECT_FALSE(g->booContador("OBJ", "Q", nullptr, clave));
    EXPECT_EQ(clave, "antes");
}

TEST_F(Atributos, ListaDePropiedades)
{
    auto lista = Collection::create();
    lista->add(Value("viejo"));
    g->ObtenerListaPropiedades("OBJ", lista);
    EXPECT_THAT(texts(lista), ElementsAre("P", "Q", "R"));

    // For an unknown object the list must keep what the previous call left in it. Clearing it
    // before checking the object would break this.
    RecordingMessageBoxes cajas;
    g->ObtenerListaPropiedades("NADA", lista);
    EXPECT_THAT(texts(lista), ElementsAre("P", "Q", "R"));
    EXPECT_THAT(cajas.titles(), ElementsAre("Obtener Lista Propiedades"));
}

// The converted attributes are kept beside the rows; whatever changes a row
// after a query, the next query reads the row as it is then.
class AtributosCambiados : public Atributos {
protected:
    // Looks the definition up afresh on each call, so tests that replace rows or the whole list
    // still work on the one the manager uses.
    std::shared_ptr<clsDefinicionObjeto> def() { return g->Objetos()->item("OBJ").objectAs<clsDefinicionObjeto>(); }
    // Gives the live row itself, found by its key in the list. Writing to its cells therefore
    // changes what the queries read.
    kovel::CollectionPtr fila(const char* p_strPropiedad) { return def()->Propiedades->collection(p_strPropiedad); }
};

// The first three queries are needed: they make the converted attributes exist before the cells
// change. Without them the later answers would be right even if stale values were never dropped.
TEST_F(AtributosCambiados, UnaCeldaEscritaDespuesDeLeerseSeVe)
{
    EXPECT_EQ(g->strTipoMemoria("OBJ", "P"), "STR");
    EXPECT_EQ(g->lngContador("OBJ", "P"), 105);
    EXPECT_TRUE(g->booAdmiteNegativo("OBJ", "P"));
    fila("P")->item("TIPO") = Value(" cur");
    fila("P")->item("CONTADOR") = Value("7");
    fila("P")->item("ADMITE_NEG") = Value("N");
    EXPECT_EQ(g->strTipoMemoria("OBJ", "P"), "CUR");
    EXPECT_EQ(g->lngContador("OBJ", "P"), 7);
    EXPECT_FALSE(g->booAdmiteNegativo("OBJ", "P"));
}

TEST_F(AtributosCambiados, UnaReferenciaGuardadaALaCeldaTambienCambiaLaRespuesta)
{
    // The cell is written through a reference taken before the query.
    Value& decimales = fila("P")->item("DECIMALES");
    EXPECT_EQ(g->intDecimales("OBJ", "P"), 2);
    // No call on the row happens between the two queries, only a write through the old reference.
    // Noticing changes just when a cell is asked for would still answer 2 here.
    decimales = Value(std::int32_t(4));
    EXPECT_EQ(g->intDecimales("OBJ", "P"), 4);
    decimales = Value("4");   // the same text in another type: still 4
    EXPECT_EQ(g->intDecimales("OBJ", "P"), 4);
}

// Removing and adding columns moves the others, so a column position remembered from an earlier
// query cannot be relied on. TAG goes missing, returns at the end, and then shifts by one place.
TEST_F(AtributosCambiados, UnaCeldaQuitadaOVueltaAPonerSeLeeDeNuevo)
{
    RecordingMessageBoxes cajas;
    EXPECT_EQ(g->strTag("OBJ", "P"), "T");
    fila("P")->remove("TAG");
    // A missing column is a failure of this query alone: the empty text and one box, titled as the
    // property's query titles it.
    EXPECT_EQ(g->strTag("OBJ", "P"), "");
    EXPECT_THAT(cajas.titles(), ElementsAre("Tag"));
    // Back at the end of the row, in another place.
    fila("P")->add(Value(" otro "), "TAG");
    EXPECT_EQ(g->strTag("OBJ", "P"), "OTRO");
    // A column before it removed moves it one place.
    fila("P")->remove("OBJETO");
    EXPECT_EQ(g->strTag("OBJ", "P"), "OTRO");
    EXPECT_EQ(g->lngNumero("OBJ", "P"), 15);
    // Still the single box from the missing TAG; none of the later readings may fail.
    EXPECT_EQ(cajas.boxes().size(), 1u);
}

TEST_F(AtributosCambiados, UnaFilaSustituidaOUnaListaNuevaDanSusPropiosAtributos)
{
    EXPECT_EQ(g->lngContador("OBJ", "P"), 105);
    auto nueva = Collection::create();
    nueva->add(Value("P"), "CAMPO");
    nueva->add(Value("LNG"), "TIPO");
    nueva->add(Value("9"), "CONTADOR");
    // The new row takes the same key and the same first place as the old one, so neither key nor
    // position reveals the change. Only the identity of the row does.
    def()->Propiedades->remove("P");
    def()->Propiedades->addBefore(Value::object(nueva), 1, "P");
    EXPECT_EQ(g->lngContador("OBJ", "P"), 9);
    EXPECT_EQ(g->strTipoMemoria("OBJ", "P"), "LNG");
    // Q left its place and came back to it while P was being replaced, and must still answer from
    // its own row. Its 0 is a stored value, not a failure.
    EXPECT_EQ(g->lngContador("OBJ", "Q"), 0);

    // The value at the same place made to hold another row.
    auto otra = Collection::create();
    otra->add(Value("P"), "CAMPO");
    otra->add(Value("12"), "CONTADOR");
    // Here the list neither gains nor loses an entry; the value at P is overwritten in place with
    // another row.
    def()->Propiedades->item("P") = Value::object(otra);
    EXPECT_EQ(g->lngContador("OBJ", "P"), 12);

    // A whole new list of rows.
    auto lista = Collection::create();
    auto sola = Collection::create();
    sola->add(Value("Z"), "CAMPO");
    sola->add(Value("3"), "CONTADOR");
    // The row is filed under P while its CAMPO says Z. The two checks below part them: queries by
    // name go by the key, and strPropiedad gives the text of the cell.
    lista->add(sola, "P");
    def()->Propiedades = lista;
    EXPECT_EQ(g->lngContador("OBJ", "P"), 3);
    EXPECT_EQ(def()->strPropiedad(1), "Z");
    RecordingMessageBoxes cajas;
    // The new list has no Q, so this 0 comes with a box, unlike the stored 0 read for Q earlier in
    // the test.
    EXPECT_EQ(g->lngContador("OBJ", "Q"), 0);
    EXPECT_THAT(cajas.titles(), ElementsAre("Contador"));
}

// A failed conversion must not be remembered as a 0. Each reading of "x" fails again with its own
// box, and once the cell holds "8" the next query answers 8 with no further box.
TEST_F(AtributosCambiados, UnaCeldaMalaFallaCadaVezQueSeLee)
{
    fila("P")->item("CONTADOR") = Value("x");
    RecordingMessageBoxes cajas;
    EXPECT_EQ(g->lngContador("OBJ", "P"), 0);
    EXPECT_EQ(g->lngContador("OBJ", "P"), 0);
    EXPECT_THAT(cajas.titles(), ElementsAre("Contador", "Contador"));
    fila("P")->item("CONTADOR") = Value("8");
    EXPECT_EQ(g->lngContador("OBJ", "P"), 8);
    EXPECT_EQ(cajas.boxes().size(), 2u);
}

TEST_F(AtributosCambiados, LosMapasYLaListaSiguenLasFilasCambiadas)
{
    fila("P")->item("TIPO") = Value("CUR");
    auto valores = Collection::create();
    ASSERT_TRUE(g->booCrearObjeto("OBJ", valores));
    // Only P receives a value; Q and R keep the defaults the instance was created with.
    g->AsignarValor("OBJ", "P", Value(*kovel::Currency::parse("12.5")), valores);
    auto mapa = Collection::create();
    ASSERT_TRUE(g->booObtenerMAC_FIC(valores, "OBJ", mapa));
    // P is an amount at this point, so 12.5 is written with two decimals, under the key of its
    // counter 105.
    EXPECT_EQ(mapa->item("K_105"), Value("12.50"));
    // Q's counter is still 0, so it has no entry in the map.
    EXPECT_FALSE(mapa->contains("K_2"));

    fila("P")->item("CONTADOR") = Value("106");
    fila("Q")->item("CONTADOR") = Value("2");
    fila("P")->item("TIPO_DATO") = Value("texto");
    // A fresh map, so that finding no K_105 below proves the new counter was used and is not
    // confused with an entry left from the first map.
    mapa = Collection::create();
    ASSERT_TRUE(g->booObtenerMAC_FIC(valores, "OBJ", mapa));
    EXPECT_FALSE(mapa->contains("K_105"));
    EXPECT_EQ(mapa->item("K_106"), Value("12.5"));   // a text now, not an amount
    // Q was never assigned a value, yet a counter other than 0 is enough to give it an entry.
    EXPECT_TRUE(mapa->contains("K_2"));

    // A name changed in its row is what the list and the walks give; the
    // row's key stays the loaded name, so the walk no longer finds it.
    fila("Q")->item("CAMPO") = Value("NUEVO");
    auto lista = Collection::create();
    g->ObtenerListaPropiedades("OBJ", lista);
    EXPECT_THAT(texts(lista), ElementsAre("P", "NUEVO", "R"));
    RecordingMessageBoxes cajas;
    mapa = Collection::create();
    // The walk reads NUEVO from the row and then looks for that key, which does not exist because
    // the row is still filed under Q. That property shows the box and is left out, but the walk
    // goes on and still returns true.
    EXPECT_TRUE(g->booObtenerMAC_IMP(valores, "OBJ", mapa));
    EXPECT_THAT(cajas.titles(), ElementsAre("Contador"));
    EXPECT_FALSE(mapa->contains("K_2"));
}

TEST_F(Atributos, Version)
{
    EXPECT_EQ(g->VersionMajor(), 1);
    EXPECT_EQ(g->VersionMinor(), 0);
    EXPECT_EQ(g->VersionRevision(), 0);
    // The path depends on where the program runs, so the test asks only that there is one.
    EXPECT_FALSE(g->VersionPath().empty());
}

// ---------------------------------------------------------------------------
// The real definitions of the read database

TEST(DefinicionesReales, CarganSinAvisosConDeclaranteYCabecera)
{
    // Opens the generated read database instead of a table written for the case, so this and the
    // next two tests depend on the rows it holds.
    auto db = kovel::testing::openBuilt("KOVELR09.MDB");
    ASSERT_TRUE(db);
    clsgestorObjetos g;
    RecordingMessageBoxes cajas;
    ASSERT_TRUE(g.booCargarGestorObjetos(db, "OBJETOS"));
    EXPECT_TRUE(cajas.boxes().empty());

    auto lista = Collection::create();
    g.ObtenerListaPropiedades("DECLARANTE", lista);
    const auto propiedades = texts(lista);
    // Checks that each of these names is present, whatever its place and whatever else the
    // definition contains; a new property does not break the test.
    for (const char* p : {"NIF", "NOMBRE", "PROVINCIA", "ACT_CL", "ACT_EPI", "ACT_DES", "SIT_TRIB_SIMP", "SIT_TRIB_RES",
                          "SIT_TRIB_GE", "SIT_TRIB_GRUPO", "SIT_TRIB_CAS", "SIT_TRIB_EUS", "RDM", "NIF_DOM", "NUM_GRP",
                          "MR_DOMINANTE", "MR_DEPENDIENTE", "REG_ESPECIAL", "CON_NOMBRE", "CON_TELEFONO", "CODENT",
                          "CODSUC", "DIGCON", "NUMCTA", "LETRA", "PISO", "MANO"})
        EXPECT_THAT(propiedades, ::testing::Contains(p));
    EXPECT_TRUE(cajas.boxes().empty());
}

// Positions count from 1 and follow the order of the rows, so a row inserted before one of these
// would move it and break any code that selects the key by position. The names and their places
// must change together.
TEST(DefinicionesReales, LaCabeceraLlevaLaClaveEnLasPosicionesQueLaListaSelecciona)
{
    auto db = kovel::testing::openBuilt("KOVELR09.MDB");
    ASSERT_TRUE(db);
    clsgestorObjetos g;
    ASSERT_TRUE(g.booCargarGestorObjetos(db, "OBJETOS"));
    auto def = g.Objetos()->item("CABECERA").objectAs<clsDefinicionObjeto>();
    ASSERT_TRUE(def);
    EXPECT_EQ(def->strPropiedad(3), "NIF");
    EXPECT_EQ(def->strPropiedad(7), "EJERCICIO");
    EXPECT_EQ(def->strPropiedad(9), "MODELO");
    EXPECT_EQ(def->strPropiedad(15), "PERIODO");
    EXPECT_EQ(def->strPropiedad(18), "SECUENCIA");
    // The types matter as much as the places: the year is kept as text, the sequence as a long and
    // the total as a currency.
    EXPECT_EQ(g.strTipoMemoria("CABECERA", "EJERCICIO"), "STR");
    EXPECT_EQ(g.strTipoMemoria("CABECERA", "SECUENCIA"), "LNG");
    EXPECT_EQ(g.strTipoMemoria("CABECERA", "TOT_DEUDA"), "CUR");
}

// A new instance starts with the default of each property's type: empty text, long 0 or a zero
// currency. Some texts start with a value of their own instead, such as "N" for SIT_TRIB_RES and
// "-" for DESTINO.
TEST(DefinicionesReales, InstanciasConValoresPorDefecto)
{
    auto db = kovel::testing::openBuilt("KOVELR09.MDB");
    ASSERT_TRUE(db);
    clsgestorObjetos g;
    ASSERT_TRUE(g.booCargarGestorObjetos(db, "OBJETOS"));
    RecordingMessageBoxes cajas;
    auto declarante = Collection::create();
    ASSERT_TRUE(g.booCrearObjeto("DECLARANTE", declarante));
    EXPECT_EQ(declarante->item("NIF"), Value(std::string()));
    EXPECT_EQ(declarante->item("SIT_TRIB_RES"), Value("N"));
    auto cabecera = Collection::create();
    ASSERT_TRUE(g.booCrearObjeto("CABECERA", cabecera));
    EXPECT_EQ(cabecera->item("SECUENCIA"), Value(std::int32_t(0)));
    EXPECT_EQ(cabecera->item("RESULTADO"), Value(kovel::Currency()));
    EXPECT_EQ(cabecera->item("DESTINO"), Value("-"));
    EXPECT_TRUE(cajas.boxes().empty());
}

} // namespace
