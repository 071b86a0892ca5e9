// The real definitions at work: the objects and connections of the generated
// read database, a taxpayer saved, read back, changed and deleted in a copy
// of the generated empty work database, the declaration list read into
// headers, and an injection attempt through a key value.
#include "database/interfaz_almac_dao36.h"
#include "sql/gestor_conex_sql.h"
#include "sql/tests/sql_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace sql_test;
using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Currency;
using kovel::Value;
using kovel::testing::RecordingMessageBoxes;
using ::testing::ElementsAre;

namespace {

// Definitions come from the read database and rows go to the work database. SetUp opens both and
// loads the object and connection definitions; a test then fills an instance through objetos, has
// sql turn it into statement text, and runs that text on escritura. Reading goes the other way: a
// generated SELECT is run, and booBAS_MEM copies the row into an instance. GoogleTest builds a new
// fixture for each test, so no row saved by one test is seen by another.
class DatosReales : public ::testing::Test {
protected:
    // A failed ASSERT here leaves SetUp at once, and GoogleTest then skips the test body, so the
    // tests can rely on both connections being open and both sets of definitions being loaded. The
    // connections have to be open first, because both loads read from lectura.
    void SetUp() override
    {
        // The recorder is local to SetUp and is checked at its end, so boxes raised while loading
        // are not mixed with those a test counts with its own recorder.
        RecordingMessageBoxes cajas;
        lectura = std::make_shared<clsInterfazAlmacDAO36>();
        ASSERT_TRUE(lectura->booConectar(kovel::testing::copyOfReadDatabase(carpeta), false, true));
        escritura = std::make_shared<clsInterfazAlmacDAO36>();
        ASSERT_TRUE(escritura->booConectar(kovel::testing::copyOfWorkDatabase(carpeta), false, false));
        ASSERT_TRUE(objetos.booCargarGestorObjetos(lectura->Dtb, "OBJETOS"));
        ASSERT_TRUE(sql.booCargarConexiones(lectura));
        ASSERT_TRUE(cajas.boxes().empty());
    }

    // A data collection holding a new taxpayer.
    CollectionPtr nuevoDeclarante(const std::string& nif, const std::string& nombre)
    {
        auto declarante = Collection::create();
        // EXPECT and not ASSERT, since GoogleTest's fatal assertions can be used only in functions
        // that return void; the same goes for the other helpers that return a value.
        EXPECT_TRUE(objetos.booCrearObjeto("DECLARANTE", declarante));
        objetos.AsignarValor("DECLARANTE", "NIF", Value(nif), declarante);
        objetos.AsignarValor("DECLARANTE", "NOMBRE", Value(nombre), declarante);
        auto datos = Collection::create();
        // The instance is filed under its object name, which is how statement generation and
        // booBAS_MEM find it in the collection.
        datos->add(declarante, "DECLARANTE");
        return datos;
    }

    // Generates the one statement of the connection and runs it.
    bool ejecutar(bool (clsGestorConexSQL::*op)(const std::string&, const CollectionPtr&, clsgestorObjetos&,
                                                const CollectionPtr&),
                  const CollectionPtr& datos)
    {
        // The generators append to the list they are given, so each call needs a new one for the
        // count below to refer to this statement alone.
        auto lista = Collection::create();
        // A refused generation ends here with nothing run. The caller gets the same false as for a
        // statement the database rejects, so tests that care about the difference look at the
        // message boxes or at booClaveDuplicada.
        if (!(sql.*op)("DEC_DATOS_PERSONA", datos, objetos, lista))
            return false;
        EXPECT_EQ(lista->count(), 1);
        return escritura->booEjecutarSQL(lista->item(1).toText(), true, false);
    }

    // Reads the taxpayer of that tax number into a new data collection;
    // nullptr when there is no row.
    CollectionPtr leerDeclarante(const std::string& nif)
    {
        // This instance has two uses: its NIF supplies the key of the SELECT, and the row found is
        // then copied over it. The name starts empty, so a name in the result can only have come
        // from the database.
        auto datos = nuevoDeclarante(nif, "");
        auto lista = Collection::create();
        EXPECT_TRUE(sql.booGenerarSELECT("DEC_DATOS_PERSONA", datos, objetos, lista));
        auto filas = Collection::create();
        EXPECT_TRUE(escritura->booRecuperarDatosSQL(lista->item(1).toText(), filas));
        if (filas->count() == 0)
            return nullptr;
        EXPECT_EQ(filas->count(), 1);
        // Row values are matched to columns by position, so the copy must name the same connection
        // that generated the SELECT.
        EXPECT_TRUE(sql.booBAS_MEM("DEC_DATOS_PERSONA", filas->collection(1), datos, objetos));
        return datos;
    }

    // Counts every row of the table. The name is joined to the text as it stands, so it must be a
    // plain table name. A count that cannot be read as a number gives -1, which no real count
    // equals.
    long filasDe(const std::string& tabla)
    {
        auto filas = Collection::create();
        EXPECT_TRUE(escritura->booRecuperarDatosSQL("SELECT COUNT(*) AS N FROM " + tabla, filas));
        return filas->collection(1)->item(1).toLong().value_or(-1);
    }

    // Reads the name with a hand-written query instead of a generated one, so that what the
    // generator stored is checked independently of it. The number is placed between quotes
    // unchanged and therefore must not contain a quote. The marker text is returned for no row and
    // also for more than one.
    std::string nombreGuardado(const std::string& nif)
    {
        auto filas = Collection::create();
        EXPECT_TRUE(escritura->booRecuperarDatosSQL("SELECT NOMBRE FROM PERSONAS WHERE NIF = '" + nif + "'", filas));
        return filas->count() == 1 ? filas->collection(1)->item(1).toText() : std::string("<sin fila>");
    }

    // Declared first and so destroyed last: the folder outlives the interfaces whose database
    // copies lie in it.
    ScratchFolder carpeta;
    std::shared_ptr<clsInterfazAlmacDAO36> lectura;
    std::shared_ptr<clsInterfazAlmacDAO36> escritura;
    clsgestorObjetos objetos;
    clsGestorConexSQL sql;
};

// Checks two sets of definitions against each other: the tables and columns that the connections
// of the read database ask for must exist in the work database, or the generated statements could
// not run there.
TEST_F(DatosReales, ElDisenoQuePidenLasConexionesExisteEnLaBaseDeTrabajo)
{
    auto diseno = Collection::create();
    sql.DiseñoBaseDatos(diseno);
    std::vector<std::string> tablas;
    // Collections count from 1, so the loop includes count() itself.
    for (int i = 1; i <= diseno->count(); ++i)
        tablas.push_back(diseno->collection(i)->item("TABLA").toText());
    // A superset test lets connections be added to the definitions without touching this line. The
    // names in the design list already carry their brackets.
    EXPECT_THAT(tablas, ::testing::IsSupersetOf({"[PERSONAS]", "[LISTA_DECLARACIONES]"}));
    RecordingMessageBoxes cajas;
    // The validation returns a Value and not a bool, hence the comparison with Value(true).
    EXPECT_EQ(escritura->booValidarDiseñoBaseDatos(diseno), Value(true));
    EXPECT_TRUE(cajas.boxes().empty());
}

// Takes one taxpayer through insert, read, duplicate insert, update and delete. The steps depend
// on each other: the duplicate needs the first insert, and the final count of 0 needs the delete
// to remove that one row.
TEST_F(DatosReales, UnDeclaranteSeGuardaSeLeeSeModificaYSeBorra)
{
    // The name has a quote, a comma and a non-ASCII letter, so it comes back unchanged only if
    // quoting and text encoding hold in both directions.
    auto datos = nuevoDeclarante("12345678Z", "Muñoz O'Neill, Ana");
    // This is the instance held in datos and not a copy: values assigned to it below appear in the
    // statements generated from datos.
    auto declarante = datos->collection("DECLARANTE");
    const std::vector<std::pair<const char*, const char*>> valores = {
        {"VIA", "Kale Nagusia 3"}, {"PROVINCIA", "NORVELA"}, {"ACT_CL", "1"},   {"ACT_EPI", "659.4"},
        {"SIT_TRIB_RES", "S"},     {"RDM", "S"},             {"CODENT", "2095"}, {"NUMCTA", "0123456789"},
        {"CON_TELEFONO", "944000000"}};
    for (const auto& [propiedad, valor] : valores)
        objetos.AsignarValor("DECLARANTE", propiedad, Value(valor), declarante);

    RecordingMessageBoxes cajas;
    ASSERT_TRUE(ejecutar(&clsGestorConexSQL::booGenerarINSERT, datos));
    EXPECT_EQ(filasDe("PERSONAS"), 1);

    // Read back: every property comes back as it was saved.
    auto leido = leerDeclarante("12345678Z");
    ASSERT_TRUE(leido);
    auto lista = Collection::create();
    objetos.ObtenerListaPropiedades("DECLARANTE", lista);
    // Without a lower limit, an empty property list would let the loop below pass with nothing
    // compared.
    ASSERT_GT(lista->count(), 30);
    // Eleven properties were given a value, nine in the list above plus NIF and NOMBRE, while more
    // than 30 are compared. The rest must come back with the initial value booCrearObjeto gave
    // them, although empty values are stored as NULL.
    for (int i = 1; i <= lista->count(); ++i) {
        const std::string p = lista->item(i).toText();
        EXPECT_EQ(leido->collection("DECLARANTE")->item(p), declarante->item(p)) << p;
    }

    // A second insert of the same number is a duplicate key, told apart.
    EXPECT_FALSE(ejecutar(&clsGestorConexSQL::booGenerarINSERT, datos));
    // ejecutar returned a plain false; this call on the interface tells a repeated key from other
    // failures. It is asked before another statement runs.
    EXPECT_TRUE(escritura->booClaveDuplicada());

    // Update.
    objetos.AsignarValor("DECLARANTE", "NOMBRE", Value("Muñoz Etxeberria, Ana"), declarante);
    objetos.AsignarValor("DECLARANTE", "RDM", Value("N"), declarante);
    ASSERT_TRUE(ejecutar(&clsGestorConexSQL::booGenerarUPDATE, datos));
    leido = leerDeclarante("12345678Z");
    ASSERT_TRUE(leido);
    EXPECT_EQ(leido->collection("DECLARANTE")->item("NOMBRE"), Value("Muñoz Etxeberria, Ana"));
    EXPECT_EQ(leido->collection("DECLARANTE")->item("RDM"), Value("N"));
    // The UPDATE writes every column that is not a key, changed or not, so a property left alone
    // must keep its value because the instance still holds it.
    EXPECT_EQ(leido->collection("DECLARANTE")->item("CODENT"), Value("2095"));

    // Delete.
    ASSERT_TRUE(ejecutar(&clsGestorConexSQL::booGenerarDELETE, datos));
    EXPECT_FALSE(leerDeclarante("12345678Z"));
    EXPECT_EQ(filasDe("PERSONAS"), 0);
    // The recorder has been active since before the first insert, so this also shows that the
    // rejected duplicate raised no box.
    EXPECT_TRUE(cajas.boxes().empty());
}

// The keys contain quotes, brackets and conditions. They must be compared as plain text, and since
// no stored NIF equals them, no row is touched.
TEST_F(DatosReales, UnaInyeccionEnLaClaveNoEncuentraNadaNiCambiaNada)
{
    RecordingMessageBoxes cajas;
    ASSERT_TRUE(ejecutar(&clsGestorConexSQL::booGenerarINSERT, nuevoDeclarante("11111111H", "Primera")));
    ASSERT_TRUE(ejecutar(&clsGestorConexSQL::booGenerarINSERT, nuevoDeclarante("22222222J", "Segunda")));

    // None of these is longer than the nine characters of the ordinary tax numbers used here.
    for (const char* clave : {"'OR'1'='1", "' OR 1=1-", "x]; DELE", "1 OR 1=1"}) {
        auto datos = nuevoDeclarante(clave, "Cambiada");
        // True is the right result: an UPDATE or DELETE that matches no row is still a statement
        // that ran without error.
        EXPECT_TRUE(ejecutar(&clsGestorConexSQL::booGenerarUPDATE, datos)) << clave;
        EXPECT_TRUE(ejecutar(&clsGestorConexSQL::booGenerarDELETE, datos)) << clave;
        EXPECT_FALSE(leerDeclarante(clave)) << clave;
    }
    // Had one of the keys acted as a condition, the DELETE would have lowered this count, or the
    // UPDATE would have left "Cambiada" as a name.
    EXPECT_EQ(filasDe("PERSONAS"), 2);
    EXPECT_EQ(nombreGuardado("11111111H"), "Primera");
    EXPECT_EQ(nombreGuardado("22222222J"), "Segunda");

    // A value that looks like a statement is stored as the text it is.
    ASSERT_TRUE(ejecutar(&clsGestorConexSQL::booGenerarINSERT,
                         nuevoDeclarante("33333333P", "'); DROP TABLE PERSONAS; --")));
    // Counting the rows also shows that the table still exists.
    EXPECT_EQ(filasDe("PERSONAS"), 3);
    EXPECT_EQ(nombreGuardado("33333333P"), "'); DROP TABLE PERSONAS; --");
    EXPECT_TRUE(cajas.boxes().empty());
}

// Both statements are refused while being generated, so ejecutar returns before it reaches the
// database and the stored row keeps its name.
TEST_F(DatosReales, UnDeclaranteSinNifNoSeModificaNiSeBorra)
{
    RecordingMessageBoxes cajas;
    ASSERT_TRUE(ejecutar(&clsGestorConexSQL::booGenerarINSERT, nuevoDeclarante("11111111H", "Primera")));
    auto sinNif = nuevoDeclarante("", "Cambiada");
    EXPECT_FALSE(ejecutar(&clsGestorConexSQL::booGenerarUPDATE, sinNif));
    EXPECT_FALSE(ejecutar(&clsGestorConexSQL::booGenerarDELETE, sinNif));
    EXPECT_EQ(nombreGuardado("11111111H"), "Primera");
    // One box for each refusal, UPDATE and DELETE; the first insert raised none.
    EXPECT_EQ(cajas.boxes().size(), 2u);
}

TEST_F(DatosReales, LaListaDeDeclaracionesSeLeeEnCabeceras)
{
    auto& db = *escritura->Dtb;
    kovel::db::DbError err;
    // The list derives its header from the common row, the model row and the
    // period catalogue.
    const std::string comun =
        "INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, TOT_CT, ID_TOT, POR_NRV, "
        "CUOTA_NRV) VALUES (?,?,?,?,?,?,?,?,?)";
    const std::string modelo = "INSERT INTO DEC_303 (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, TIPO_RES, "
                               "RESULTADO, INGRESAR, TOTAL) VALUES (?,?,?,?,?,?,?,?,?)";
    EXPECT_TRUE(db.execute("INSERT INTO PERSONAS (NIF) VALUES ('12345678Z'), ('99999999R')", err)) << err.description;
    // Writes one return as two rows that share the same five key values. The amount goes into
    // CUOTA_NRV of the common row and into RESULTADO, INGRESAR and TOTAL of the model row.
    auto fila = [&](const char* nif, std::int32_t secuencia, const char* periodo, std::int32_t,
                    const char* resultado) {
        EXPECT_TRUE(db.execute(comun, err,
                               std::vector<Value>{nif, "303", "2009", periodo, secuencia, *Currency::parse("2000"),
                                                  *Currency::parse("765.44"), *Currency::parse("100"),
                                                  *Currency::parse(resultado)}))
            << err.description;
        EXPECT_TRUE(db.execute(modelo, err,
                               std::vector<Value>{nif, "303", "2009", periodo, secuencia, "I",
                                                  *Currency::parse(resultado), *Currency::parse(resultado),
                                                  *Currency::parse(resultado)}))
            << err.description;
    };
    // Sequence 2 is inserted before sequence 1, so the order checked later must come from the
    // query and not from the order of insertion.
    fila("12345678Z", 2, "1", 1, "10.00");
    fila("12345678Z", 1, "1", 1, "1234.56");
    fila("12345678Z", 1, "2", 4, "-7.5");
    // A return of another taxpayer, which the criterion on DEC_NIF has to leave out: four returns
    // are stored and three are found.
    fila("99999999R", 1, "1", 1, "1");

    // The key column of the header's NIF.
    EXPECT_EQ(sql.strNombreCampoBas("LISTA_DECLARACIONES", "CABECERA", "NIF"), "DEC_NIF");

    auto cabecera = Collection::create();
    ASSERT_TRUE(objetos.booCrearObjeto("CABECERA", cabecera));
    objetos.AsignarValor("CABECERA", "NIF", Value("12345678Z"), cabecera);
    auto valores = Collection::create();
    valores->add(cabecera, "CABECERA");
    auto donde = Collection::create();
    auto criterio = Collection::create();
    // A criterion names the column, not the property. It has no value of its own: the generator
    // takes that from the property bound to the column, here the NIF of cabecera.
    criterio->add(Value("DEC_NIF"), "CAMPO");
    criterio->add(Value("="), "OPERADOR");
    donde->add(criterio);
    auto orden = Collection::create();
    // Entries given as plain text sort ascending. PER_ORDEN_DESDE is a number, so periods follow
    // their place in the year and not the text of their code.
    for (const char* c : {"EJERCICIO", "PER_ORDEN_DESDE", "SECUENCIA"})
        orden->add(Value(c));

    RecordingMessageBoxes cajas;
    std::string consulta;
    ASSERT_TRUE(sql.booGenerarCONSULTA("LISTA_DECLARACIONES", valores, orden, donde, objetos, consulta));
    auto filas = Collection::create();
    ASSERT_TRUE(escritura->booRecuperarDatosSQL(consulta, filas));
    ASSERT_EQ(filas->count(), 3);

    std::vector<std::string> vistos;
    for (int i = 1; i <= filas->count(); ++i) {
        auto leida = Collection::create();
        // A new instance for each row, so that a column that failed to copy could not be hidden by
        // the previous row's value.
        ASSERT_TRUE(objetos.booCrearObjeto("CABECERA", leida));
        auto datos = Collection::create();
        datos->add(leida, "CABECERA");
        ASSERT_TRUE(sql.booBAS_MEM("LISTA_DECLARACIONES", filas->collection(i), datos, objetos));
        vistos.push_back(leida->item("PERIODO").toText() + "/" + leida->item("SECUENCIA").toText() + "=" +
                         leida->item("RESULTADO").toText());
        if (i == 1) {
            EXPECT_EQ(leida->item("NIF"), Value("12345678Z"));
            EXPECT_EQ(leida->item("EJERCICIO"), Value("2009"));
            EXPECT_EQ(leida->item("MODELO"), Value("303"));
            // PER_CAS and the two order numbers are not in the inserted rows; they come from the
            // period catalogue. Period "1" ends at 3, and period "2", checked at the end of the
            // test, starts at 4.
            EXPECT_EQ(leida->item("PER_CAS"), Value("Primer trimestre"));
            EXPECT_EQ(leida->item("PER_ORDEN_HASTA"), Value(std::int32_t(3)));
            // DEDUCIBLE shows the 765.44 that was written to ID_TOT of the common row.
            EXPECT_EQ(leida->item("DEDUCIBLE"), Value(*Currency::parse("765.44")));
            EXPECT_EQ(leida->item("COMPENSAR"), Value(Currency()));
            EXPECT_EQ(leida->item("DESTINO"), Value("-"));
        }
    }
    // Period order comes first and sequence second. Inserted as 1/2, 1/1, 2/1, the rows come back
    // as 1/1, 1/2, 2/1. As text, the amount 10.00 loses its zeros and reads 10.
    EXPECT_THAT(vistos, ElementsAre("1/1=1234.56", "1/2=10", "2/1=-7.5"));

    // The SELECT of the whole key finds exactly one return.
    objetos.AsignarValor("CABECERA", "EJERCICIO", Value("2009"), cabecera);
    // Together with the NIF set earlier and the year, these complete the five key values; a SELECT
    // compares every key column, so one left empty would find nothing.
    objetos.AsignarValor("CABECERA", "MODELO", Value("303"), cabecera);
    objetos.AsignarValor("CABECERA", "PERIODO", Value("2"), cabecera);
    objetos.AsignarValor("CABECERA", "SECUENCIA", Value(std::int32_t(1)), cabecera);
    auto lista = Collection::create();
    ASSERT_TRUE(sql.booGenerarSELECT("LISTA_DECLARACIONES", valores, objetos, lista));
    // filas still holds the three rows of the query before. The count of 1 that follows requires
    // the call to replace them and not add to them.
    ASSERT_TRUE(escritura->booRecuperarDatosSQL(lista->item(1).toText(), filas));
    ASSERT_EQ(filas->count(), 1);
    // valores holds cabecera, so the row is written over the same instance that supplied the key.
    ASSERT_TRUE(sql.booBAS_MEM("LISTA_DECLARACIONES", filas->collection(1), valores, objetos));
    EXPECT_EQ(cabecera->item("RESULTADO"), Value(*Currency::parse("-7.5")));
    EXPECT_EQ(cabecera->item("PER_ORDEN_DESDE"), Value(std::int32_t(4)));
    EXPECT_TRUE(cajas.boxes().empty());
}

} // namespace
