// clsDeclaracion against a generated work database: the members of a new
// return, numbering, the whole round trip of each model, the header row of
// the declaration list, and the saves and deletions that fail.
#include "declaraciones_prueba.h"

#include "objects/gestor_objetos.h"

#include <gmock/gmock.h>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;
using namespace pruebas_declaraciones;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// Keys come out in the order the collection iterates, so comparing the result checks both which
// members exist and their order.
std::vector<std::string> claves(const CollectionPtr& c)
{
    std::vector<std::string> r;
    for (const auto& e : *c)
        r.push_back(e.key);
    return r;
}

class Registro : public ConDeclaraciones {};

// DECLARANTE comes first because the test adds it before the call; booNUEVA appends the rest. An
// empty model gets the common members and no model object.
TEST_F(Registro, NewReturnHoldsTheMembersOfItsModelInOrder)
{
    const struct {
        const char* modelo;
        std::vector<std::string> miembros;
    } casos[] = {
        {"", {"DECLARANTE", "DECLARACION", "CABECERA"}},
        {"303", {"DECLARANTE", "DECLARACION", "DEC_303", "CABECERA"}},
        {"310", {"DECLARANTE", "DECLARACION", "DEC_310", "CABECERA"}},
        {"322", {"DECLARANTE", "DECLARACION", "DEC_322", "CABECERA"}},
        {"353", {"DECLARANTE", "DECLARACION", "DEC_353", "LISTA_ENTIDADES", "CABECERA"}},
        {"390", {"DECLARANTE", "DECLARACION", "DEC_390", "FACTURAS", "CABECERA"}},
        {"391", {"DECLARANTE", "DECLARACION", "DEC_391", "FACTURAS", "CABECERA"}},
    };
    for (const auto& c : casos) {
        clsDeclaracion decl;
        decl.strModelo(c.modelo);
        auto datos = Collection::create();
        datos->add(declarante(), "DECLARANTE");
        EXPECT_TRUE(decl.booNUEVA(datos)) << c.modelo;
        EXPECT_EQ(claves(datos), c.miembros) << c.modelo;
        if (std::string(c.modelo) == "353") {
            EXPECT_TRUE(datos->collection("LISTA_ENTIDADES")->empty());
        }
    }
    EXPECT_THAT(cajas(), IsEmpty());
}

// The record already holds DECLARACION, so adding it again must fail. The call answers false with
// a single box, yet goes on to the model's members. DECLARANTE is absent from the result because
// supplying it is the caller's part.
TEST_F(Registro, NewReturnOverAnExistingMemberReportsAndStillAddsTheOthers)
{
    clsDeclaracion decl;
    decl.strModelo("390");
    auto datos = Collection::create();
    datos->add(Collection::create(), "DECLARACION");
    EXPECT_FALSE(decl.booNUEVA(datos));
    EXPECT_THAT(claves(datos), ElementsAre("DECLARACION", "DEC_390", "FACTURAS", "CABECERA"));
    ASSERT_EQ(m_cajas.titles(), std::vector<std::string>{"(Declaración) NUEVA"});
}

TEST_F(Registro, NumberingTakesTheHighestStoredSequencePlusOne)
{
    clsDeclaracion decl;
    auto datos = nueva(decl, "303", 2009, "2");
    EXPECT_EQ(decl.lngSecuencia(), 1);
    // The gaps are deliberate: with 1, 2 and 5 stored the answer must be 6, whereas counting rows
    // would give 4 and filling the first gap would give 3.
    for (int s : {1, 2, 5})
        ejecutar("INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) VALUES ('" +
                 std::string(kNif) + "', '303', '2009', '2', " + std::to_string(s) + ")");
    // Other periods, years, models and taxpayers do not count.
    ejecutar("INSERT INTO PERSONAS (NIF) VALUES ('B0000000')");
    // Each row differs from the return's key in just one column: period, year, model, then
    // taxpayer. All carry sequence 9, so a filter that missed one of those columns would give 10
    // instead of 6.
    for (const char* otra : {"'12345678Z', '303', '2009', '3', 9", "'12345678Z', '303', '2010', '2', 9",
                             "'12345678Z', '390', '2009', '2', 9", "'B0000000', '303', '2009', '2', 9"})
        ejecutar(std::string("INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) VALUES (") +
                 otra + ")");
    decl.CalcularSecuencia(datos);
    EXPECT_EQ(decl.lngSecuencia(), 6);
    // The number has to reach the record as well as `decl`, since a save is given both.
    std::int32_t secuencia = 0;
    KOVEL_MAIN::objGestorObjetos->RecuperarValor("DECLARACION", "SECUENCIA", secuencia, datos->collection("DECLARACION"));
    EXPECT_EQ(secuencia, 6);
}

TEST_F(Registro, NumberingAfterAFailedQueryGivesZeroAndWritesIt)
{
    clsDeclaracion decl;
    auto datos = nueva(decl, "303", 2009, "2");
    // With the table renamed, the numbering query has nothing to read and fails.
    ejecutar("DROP VIEW LISTA_DECLARACIONES; ALTER TABLE DECLARACIONES RENAME TO DECLARACIONES_ANTES");
    // `nueva` had left a 1 here. A 7 in `decl`, and the -1 in the local variable below, make sure
    // that a zero seen afterwards was really written.
    decl.lngSecuencia(7);
    decl.CalcularSecuencia(datos);
    EXPECT_EQ(decl.lngSecuencia(), 0);
    std::int32_t secuencia = -1;
    KOVEL_MAIN::objGestorObjetos->RecuperarValor("DECLARACION", "SECUENCIA", secuencia, datos->collection("DECLARACION"));
    EXPECT_EQ(secuencia, 0);
}

TEST_F(Registro, ComplementaryMarkIsTrimmedAndUpperCased)
{
    // The first element is spelled as a std::pair so that the type of the list can be deduced; the
    // braces of the others are converted to it.
    for (auto [marca, esperado] : {std::pair{" s ", true}, {"S", true}, {"N", false}, {"", false}}) {
        clsDeclaracion decl;
        auto datos = nueva(decl, "390", 2009, "0");
        KOVEL_MAIN::objGestorObjetos->AsignarValor("DEC_390", "AUT_COMP", Value(marca), datos->collection("DEC_390"));
        EXPECT_EQ(decl.booComplementaria(datos), esperado) << "'" << marca << "'";
    }
}

// ---- Round trips ----

struct Modelo {
    // One row per model, used by both parameterised tests. The property names differ from model to
    // model, so the row maps each amount of the list header to the name it has in the model
    // object.
    const char* modelo;
    const char* periodo;
    // The model object's result, own amount to compensate, refund, payment
    // and total debt, as the declaration list shows them ("" when none).
    const char* resultado;
    const char* compensar;
    const char* devolver;
    const char* ingresar;
    const char* deuda;
    // The period's name as the header must show it, in Spanish and in Basque.
    const char* perCas;
    const char* perEus;
    // First and last month that the period covers: the second quarter gives 4 to 6, April gives 4
    // to 4 and a yearly return 1 to 12.
    int desde, hasta;
};

// The 322 has a result only, so its other four names are empty and the header is expected to show
// 0 for them.
const Modelo kModelos[] = {
    {"303", "2", "RESULTADO", "COMPENSAR", "DEVOLVER", "INGRESAR", "TOTAL", "Segundo trimestre",
     "Bigarren hiruhilekoa", 4, 6},
    {"310", "3", "RESULTADO", "RES_COMPENSAR", "A_DEVOLVER", "RES_INGRESAR", "TOTAL_DEUDA", "Tercer trimestre",
     "Hirugarren hiruhilekoa", 7, 9},
    {"322", "B", "RDO_AUTOLIQ", "", "", "", "", "Abril", "Apirila", 4, 4},
    {"353", "S", "RESULTADO", "COMPENSAR", "DEVOLVER", "INGRESAR", "TOTAL_DEUDA", "Septiembre", "Iraila", 9, 9},
    {"390", "0", "RES", "A_COMP", "A_DEV", "A_ING", "TOT_DT", "Anual", "Urtekoa", 1, 12},
    {"391", "0", "RESULTADO", "A_COMPENSAR", "A_DEVOLVER", "A_INGRESAR", "TOTAL_DEUDA_TRIBUTARIA", "Anual", "Urtekoa", 1,
     12},
};

// The same environment as the other tests, with a model row as parameter; each test below runs
// once per row.
class IdaYVuelta : public ConDeclaraciones, public ::testing::WithParamInterface<Modelo> {};

// The members that Rellenar can fill and Diferencias can compare as single objects. The entity
// list of a 353 is not among them and has its own test; a "390" gives DECLARACION, DEC_390 and
// FACTURAS.
std::vector<std::string> objetosGuardados(const std::string& modelo)
{
    std::vector<std::string> r{"DECLARACION", "DEC_" + modelo};
    if (modelo == "390" || modelo == "391")
        r.push_back("FACTURAS");
    return r;
}

TEST_P(IdaYVuelta, EveryPropertyComesBackAfterInsertAndAfterUpdate)
{
    const Modelo& m = GetParam();
    clsDeclaracion decl;
    auto datos = nueva(decl, m.modelo, 2009, m.periodo);
    // The first pass inserts with seed 1 and the second updates the same return with seed 2. The
    // amounts of the two seeds differ, so a column that the UPDATE left out would come back with
    // its old amount and be listed.
    for (int vuelta = 1; vuelta <= 2; ++vuelta) {
        for (const auto& o : objetosGuardados(m.modelo))
            Rellenar(datos, o, vuelta);
        guardar(decl, datos, vuelta == 1);
        // A fresh object, so the model and sequence checked below can only come from the load.
        clsDeclaracion otra;
        bool bien = false;
        auto cargados = cargar(otra, datos, bien);
        ASSERT_TRUE(bien) << ::testing::PrintToString(cajas());
        for (const auto& o : objetosGuardados(m.modelo))
            EXPECT_THAT(Diferencias(datos, cargados, o), IsEmpty()) << "save " << vuelta;
        EXPECT_EQ(otra.strModelo(), m.modelo);
        EXPECT_EQ(otra.lngSecuencia(), 1);
    }
    // One row after two saves: the second rewrote the first instead of adding another.
    EXPECT_EQ(filas("DECLARACIONES"), 1);
    EXPECT_EQ(filas(std::string("DEC_") + m.modelo), 1);
}

TEST_P(IdaYVuelta, TheDeclarationListShowsTheStoredHeader)
{
    const Modelo& m = GetParam();
    clsDeclaracion decl;
    auto datos = nueva(decl, m.modelo, 2009, m.periodo);
    for (const auto& o : objetosGuardados(m.modelo))
        Rellenar(datos, o, 3);
    guardar(decl, datos);
    clsDeclaracion otra;
    bool bien = false;
    // The header is taken from the loaded record, while the expected amounts below come from
    // `datos`, the record in memory that was saved.
    auto cab = cargar(otra, datos, bien)->collection("CABECERA");
    ASSERT_TRUE(bien);
    const std::string objeto = std::string("DEC_") + m.modelo;
    auto modelo = datos->collection(objeto);
    // An empty name stands for an amount the model does not have, which the header shows as "0".
    auto texto = [&](const char* propiedad) {
        return *propiedad ? modelo->item(propiedad).toText() : std::string("0");
    };
    EXPECT_EQ(cab->item("PER_CAS").toText(), m.perCas);
    EXPECT_EQ(cab->item("PER_EUS").toText(), m.perEus);
    EXPECT_EQ(cab->item("PER_ORDEN_DESDE").toText(), std::to_string(m.desde));
    EXPECT_EQ(cab->item("PER_ORDEN_HASTA").toText(), std::to_string(m.hasta));
    EXPECT_EQ(cab->item("DESTINO").toText(), "-");
    // Not every model object has TIPO_RES; without it the header must show an empty text.
    EXPECT_EQ(cab->item("TIPO_RDO").toText(), modelo->find("TIPO_RES") ? modelo->item("TIPO_RES").toText() : "");
    EXPECT_EQ(cab->item("RESULTADO").toText(), texto(m.resultado));
    EXPECT_EQ(cab->item("COMPENSAR").toText(), texto(m.compensar));
    EXPECT_EQ(cab->item("DEVOLVER").toText(), texto(m.devolver));
    EXPECT_EQ(cab->item("INGRESAR").toText(), texto(m.ingresar));
    EXPECT_EQ(cab->item("TOT_DEUDA").toText(), texto(m.deuda));
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them to be
// unique; the rows give M303, M310 and so on.
INSTANTIATE_TEST_SUITE_P(SeisModelos, IdaYVuelta, ::testing::ValuesIn(kModelos),
                         [](const auto& info) { return std::string("M") + info.param.modelo; });

TEST_F(Registro, AGroupReturnKeepsItsEntitiesInLoadOrder)
{
    clsDeclaracion decl;
    auto datos = nueva(decl, "353", 2009, "B");
    // The save itself puts the first entity into the list of `datos`; the test added none.
    guardar(decl, datos);
    // The taxpayer became the dominant entity with a participation of 100.
    auto entidades = datos->collection("LISTA_ENTIDADES");
    ASSERT_THAT(claves(entidades), ElementsAre("ENTIDAD_12345678Z"));
    EXPECT_EQ(entidades->collection(1)->item("DOMINANTE").toText(), "X");
    EXPECT_EQ(entidades->collection(1)->item("PARTICIP").toCurrency(), Importe("100"));

    // booAltaEntidad353 is given a small record of its own, with the return's key and the new
    // entity, so the list inside `datos` is not touched here.
    auto pequena = Collection::create();
    pequena->add(datos->item("DECLARANTE"), "DECLARANTE");
    pequena->add(datos->item("DECLARACION"), "DECLARACION");
    auto entidad = Collection::create();
    KOVEL_MAIN::objGestorObjetos->booCrearObjeto("ENTIDAD_353", entidad);
    // Written in lower case on purpose: the loaded list must show it under the key
    // ENTIDAD_A1234567B.
    entidad->item("NIF") = Value("a1234567b");
    entidad->item("PARTICIP") = Value(Importe("75.5"));
    pequena->add(entidad, "ENTIDAD_353");
    ASSERT_TRUE(decl.booAltaEntidad353(pequena));

    Rellenar(datos, "DEC_353", 4);
    // An update from `datos`, whose list was not given the second entity; the load must still find
    // both, so the update may not drop stored entities.
    guardar(decl, datos, false);
    clsDeclaracion otra;
    bool bien = false;
    auto cargados = cargar(otra, datos, bien);
    ASSERT_TRUE(bien) << ::testing::PrintToString(cajas());
    // A loaded 353 has its entity list last, whereas a new one has it before CABECERA.
    EXPECT_EQ(claves(cargados).back(), "LISTA_ENTIDADES");
    auto lista = cargados->collection("LISTA_ENTIDADES");
    ASSERT_THAT(claves(lista), ElementsAre("ENTIDAD_12345678Z", "ENTIDAD_A1234567B"));
    EXPECT_EQ(lista->collection(2)->item("PARTICIP").toCurrency(), Importe("75.5"));
    EXPECT_THAT(Diferencias(datos, cargados, "DEC_353"), IsEmpty());

    // Deleting the return removes its entities.
    ASSERT_TRUE(otra.booELIMINAR(cargados, "C", 0));
    EXPECT_EQ(filas("DEC_353_ENTIDADES"), 0);
    EXPECT_EQ(filas("DEC_353"), 0);
}

// ---- Saves and deletions that fail ----

TEST_F(Registro, ADuplicateKeyShowsItsMessageAndWritesNothingMore)
{
    clsDeclaracion decl;
    auto datos = nueva(decl, "390", 2009, "0");
    Rellenar(datos, "DEC_390", 4);
    guardar(decl, datos);
    clsDeclaracion otra;
    auto repetida = nueva(otra, "390", 2009, "0");
    // `nueva` numbered this return 2, because 1 is already stored. The sequence is set back to 1
    // both in the object and in the record, so that the insert meets the existing key.
    otra.lngSecuencia(1);
    repetida->collection("DECLARACION")->item("SECUENCIA") = Value(std::int32_t{1});
    Rellenar(repetida, "DEC_390", 5);
    bool copia = false;
    EXPECT_FALSE(otra.booMEM_BAS(repetida, true, "E", copia));
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_EQ(m_cajas.boxes()[0].title, "Razozo");
    EXPECT_EQ(m_cajas.boxes()[0].text, KOVEL_MAIN::strObtenerMensaje("CLS", 2, "E"));
    EXPECT_EQ(filas("DEC_390"), 1);
    // The stored total is still the one of seed 4, so nothing of the seed 5 record got in.
    EXPECT_EQ(valor("SELECT OE_TOT FROM DEC_390"), datos->collection("DEC_390")->item("OE_TOT").toText());
}

TEST_F(Registro, ASaveFailingAtItsLastStatementLeavesTheDatabaseAsBefore)
{
    // A new 390: its last statement, the invoice books, is refused.
    ejecutar("CREATE TRIGGER NO_LIBROS BEFORE INSERT ON LIBROS_FACTURAS BEGIN SELECT RAISE(ABORT, 'no'); END");
    clsDeclaracion decl;
    auto datos = nueva(decl, "390", 2009, "0");
    bool copia = false;
    EXPECT_FALSE(decl.booMEM_BAS(datos, true, "C", copia));
    for (const char* t : {"DECLARACIONES", "DEC_390", "LIBROS_FACTURAS"})
        EXPECT_EQ(filas(t), 0) << t;

    // A stored 390 whose update fails at the invoice books keeps every
    // stored value.
    ejecutar("DROP TRIGGER NO_LIBROS");
    // Only DEC_390 is filled for this save. DECLARACION gets its seed values just before the
    // failing update, so a common row that was not undone would show a changed RG_BI4.
    Rellenar(datos, "DEC_390", 1);
    guardar(decl, datos);
    // Two columns joined into one text, because `valor` returns a single column.
    const std::string antes = valor("SELECT OE_TOT || '/' || IA_BC_BI4 FROM DEC_390");
    const std::string comunAntes = valor("SELECT RG_BI4 FROM DECLARACIONES");
    ejecutar("CREATE TRIGGER NO_LIBROS BEFORE UPDATE ON LIBROS_FACTURAS BEGIN SELECT RAISE(ABORT, 'no'); END");
    Rellenar(datos, "DEC_390", 2);
    Rellenar(datos, "DECLARACION", 2);
    EXPECT_FALSE(decl.booMEM_BAS(datos, false, "C", copia));
    EXPECT_EQ(valor("SELECT OE_TOT || '/' || IA_BC_BI4 FROM DEC_390"), antes);
    EXPECT_EQ(valor("SELECT RG_BI4 FROM DECLARACIONES"), comunAntes);
}

TEST_F(Registro, AnUpdateOfAReturnWhoseCommonRowIsGoneFailsWithOurMessage)
{
    clsDeclaracion decl;
    auto datos = nueva(decl, "303", 2009, "2");
    Rellenar(datos, "DEC_303", 1);
    guardar(decl, datos);
    const std::string antes = valor("SELECT EXPOR FROM DEC_303");
    // Removes only the common row; the DEC_303 row stays, so an update that went on to it could
    // still change it.
    ejecutar("DELETE FROM DECLARACIONES");
    m_cajas.clear();
    Rellenar(datos, "DEC_303", 2);
    bool copia = false;
    EXPECT_FALSE(decl.booMEM_BAS(datos, false, "C", copia));
    ASSERT_EQ(cajas().size(), 1u);
    EXPECT_EQ(m_cajas.boxes()[0].title, "Error");
    EXPECT_EQ(m_cajas.boxes()[0].text, KOVEL_MAIN::strObtenerMensaje("CLS", 3, "C"));
    // Without this check the comparison above would also pass if the message lookup gave an empty
    // text on both sides.
    EXPECT_NE(m_cajas.boxes()[0].text, "");
    EXPECT_EQ(valor("SELECT EXPOR FROM DEC_303"), antes);
}

TEST_F(Registro, ADeletionRemovesEveryRowOfTheReturnAndItsProrrata)
{
    clsDeclaracion decl;
    auto datos = nueva(decl, "390", 2009, "0");
    guardar(decl, datos);
    // Two prorrata rows with the return's own year and sequence; both must go with it.
    for (int orden : {1, 2})
        ejecutar("INSERT INTO PRORRATA (DEC_NIF, EJERCICIO, SECUENCIA, ORDEN, TIPO) VALUES ('12345678Z', '2009', 1, " +
                 std::to_string(orden) + ", 'G')");
    // Another sequence's prorrata stays.
    ejecutar("INSERT INTO PRORRATA (DEC_NIF, EJERCICIO, SECUENCIA, ORDEN) VALUES ('12345678Z', '2009', 2, 1)");
    clsDeclaracion otra;
    bool bien = false;
    auto cargados = cargar(otra, datos, bien);
    ASSERT_TRUE(bien);
    EXPECT_TRUE(otra.booELIMINAR(cargados, "C", 0));
    for (const char* t : {"DECLARACIONES", "DEC_390", "LIBROS_FACTURAS"})
        EXPECT_EQ(filas(t), 0) << t;
    // Of the three rows inserted, the one with sequence 2 is left.
    EXPECT_EQ(filas("PRORRATA"), 1);
}

TEST_F(Registro, ADeletionFailingMidwayRunsTheLaterStatementsAndUndoesItAll)
{
    clsDeclaracion decl;
    auto datos = nueva(decl, "390", 2009, "0");
    guardar(decl, datos);
    ejecutar("INSERT INTO PRORRATA (DEC_NIF, EJERCICIO, SECUENCIA, ORDEN) VALUES ('12345678Z', '2009', 1, 1)");
    // The model row (second statement) and the prorrata rows (last) refuse.
    ejecutar("CREATE TRIGGER NO_390 BEFORE DELETE ON DEC_390 BEGIN SELECT RAISE(ABORT, 'no 390'); END;"
             "CREATE TRIGGER NO_PRO BEFORE DELETE ON PRORRATA BEGIN SELECT RAISE(ABORT, 'no prorrata'); END");
    clsDeclaracion otra;
    bool bien = false;
    auto cargados = cargar(otra, datos, bien);
    ASSERT_TRUE(bien);
    // The two boxes counted below must come from the deletion alone.
    m_cajas.clear();
    EXPECT_FALSE(otra.booELIMINAR(cargados, "C", 0));
    // Both refusals were reported: the statements after the first failure ran.
    ASSERT_EQ(m_cajas.boxes().size(), 2u);
    EXPECT_THAT(m_cajas.boxes()[0].text, ::testing::HasSubstr("DELETE FROM [DEC_390]"));
    EXPECT_THAT(m_cajas.boxes()[1].text, ::testing::HasSubstr("DELETE FROM PRORRATA"));
    // One row in each table, including those whose own DELETE was not refused: the deletion is
    // undone as a whole.
    for (const char* t : {"DECLARACIONES", "DEC_390", "LIBROS_FACTURAS", "PRORRATA"})
        EXPECT_EQ(filas(t), 1) << t;
    // So the return can still be loaded, and deleted once the refusals go.
    ejecutar("DROP TRIGGER NO_390; DROP TRIGGER NO_PRO");
    clsDeclaracion tercera;
    auto otraVez = cargar(tercera, datos, bien);
    ASSERT_TRUE(bien);
    EXPECT_TRUE(tercera.booELIMINAR(otraVez, "C", 0));
}

TEST_F(Registro, LoadingAReturnMissingFromTheListGoesOnAndAnswersFalse)
{
    clsDeclaracion decl;
    auto datos = nueva(decl, "303", 2009, "2");
    Rellenar(datos, "DEC_303", 1);
    guardar(decl, datos);
    ejecutar("DELETE FROM DECLARACIONES");
    clsDeclaracion otra;
    // Starts as true so that the false checked below must have been set by the load.
    bool bien = true;
    auto cargados = cargar(otra, datos, bien);
    EXPECT_FALSE(bien);
    // The model row was still read.
    EXPECT_THAT(Diferencias(datos, cargados, "DEC_303"), IsEmpty());
    // The sequence in the header is present even though the list has no row for this return.
    EXPECT_EQ(cargados->collection("CABECERA")->item("SECUENCIA").toText(), "1");
}

TEST_F(Registro, ProrrataRowsOfTheRecordAreEmptied)
{
    clsDeclaracion decl;
    auto datos = nueva(decl, "390", 2009, "0");
    // The first two rows match the return's taxpayer, year and sequence; the third differs in the
    // year and the fourth in the sequence.
    for (const char* fila : {"'12345678Z', '2009', 1, 1", "'12345678Z', '2009', 1, 2", "'12345678Z', '2008', 1, 1",
                             "'12345678Z', '2009', 2, 1"})
        ejecutar(std::string("INSERT INTO PRORRATA (DEC_NIF, EJERCICIO, SECUENCIA, ORDEN) VALUES (") + fila + ")");
    // Takes no record: the rows are chosen by the key that `nueva` left in `decl`, here year 2009
    // and sequence 1. The return itself was never saved, so emptying does not depend on a stored
    // one.
    decl.VaciarProrratas();
    EXPECT_EQ(filas("PRORRATA"), 2);
    // The count of two alone would not tell which rows were left; this shows that the matching
    // ones are gone.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM PRORRATA WHERE EJERCICIO = '2009' AND SECUENCIA = 1"), "0");
}

} // namespace
