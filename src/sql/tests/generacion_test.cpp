// Connection definitions and statement generation, on definitions written
// into a real database file and read through the storage interface.
#include "sql/gestor_conex_sql.h"
#include "sql/tests/sql_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace sql_test;
using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Currency;
using kovel::Value;
using kovel::testing::listOf;
using kovel::testing::record;
using kovel::testing::RecordingMessageBoxes;
using ::testing::ElementsAre;

namespace {

// Two objects, PER and HIJO, with one property of each type the tests need. CODIGO is text
// although its column is numeric, a mismatch on which the number check is tested; the two decimals
// of SALDO decide how its amount is written.
const std::vector<Prop> kPropiedades = {
    {.objeto = "PER", .orden = 1, .campo = "NIF", .tipo = "STR", .num = "9"},
    {.objeto = "PER", .orden = 2, .campo = "NOMBRE", .tipo = "STR", .num = "20"},
    {.objeto = "PER", .orden = 3, .campo = "EDAD", .tipo = "LNG", .num = "0"},
    {.objeto = "PER", .orden = 4, .campo = "SALDO", .tipo = "CUR", .num = "2", .decimales = "2"},
    {.objeto = "PER", .orden = 5, .campo = "ALTA", .tipo = "STR", .num = "10"},
    {.objeto = "PER", .orden = 6, .campo = "ACTIVO", .tipo = "BOO", .num = "0"},
    {.objeto = "PER", .orden = 7, .campo = "CODIGO", .tipo = "STR", .num = "0"},
    {.objeto = "HIJO", .orden = 1, .campo = "X", .tipo = "LNG", .num = "0"},
};

// The values of a row are connection, table, column, key mark, object, property and column type.
// Just "S" marks a key: an empty mark, as for EDAD, counts the same as "N". The type decides how a
// value is written: TXT quoted, NUM bare unless it is an amount, FEC as a year-month-day date.
const std::vector<Def> kConexiones = {
    {"PERSONA", "PERS", "NIF", "S", "PER", "NIF", "TXT"},
    {"PERSONA", "PERS", "NOMBRE", "N", "PER", "NOMBRE", "TXT"},
    {"PERSONA", "PERS", "EDAD", "", "PER", "EDAD", "NUM"},
    {"PERSONA", "PERS", "SALDO", "N", "PER", "SALDO", "NUM"},
    {"PERSONA", "PERS", "ALTA", "N", "PER", "ALTA", "FEC"},
    {"PERSONA", "PERS", "ACTIVO", "N", "PER", "ACTIVO", "TXT"},
    {"PERSONA", "PERS", "CODIGO", "N", "PER", "CODIGO", "NUM"},
    // Two tables, given B first: they are held, and emitted, A before B.
    {"DOS", "B", "NIF", "S", "PER", "NIF", "TXT"},
    {"DOS", "B", "X", "N", "HIJO", "X", "NUM"},
    {"DOS", "A", "NIF", "S", "PER", "NIF", "TXT"},
    {"DOS", "A", "NOMBRE", "N", "PER", "NOMBRE", "TXT"},
    // A lower-case "s" does not mark a key.
    {"SINCLAVE", "T", "NOMBRE", "s", "PER", "NOMBRE", "TXT"},
};

// Columns come out sorted by name, not in the order of the definitions above. INSERT and SELECT
// share this order, and booBAS_MEM expects row values in it.
const char* const kColumnas = "[ACTIVO], [ALTA], [CODIGO], [EDAD], [NIF], [NOMBRE], [SALDO]";

// Writes the definitions into a database file, loads them through the storage interface and
// prepares one filled PER and one filled HIJO in datos. A test changes per through asignar,
// generates statement text from datos and compares it literally; in most tests nothing is run
// against a database. Since datos holds per itself, a change or removal in per is seen by the next
// generation.
class Generacion : public ::testing::Test {
protected:
    // Every property of PER gets a value that is not empty, so a NULL in a statement can come only
    // from what a test changed.
    void SetUp() override
    {
        d = definiciones(carpeta, kPropiedades, kConexiones);
        RecordingMessageBoxes cajas;
        ASSERT_TRUE(sql.booCargarConexiones(d.interfaz));
        ASSERT_TRUE(cajas.boxes().empty());

        per = Collection::create();
        ASSERT_TRUE(d.objetos->booCrearObjeto("PER", per));
        asignar("NIF", Value("12345678Z"));
        asignar("NOMBRE", Value("O'Brien"));
        asignar("EDAD", Value(std::int32_t(40)));
        asignar("SALDO", Value(*Currency::parse("1234.5")));
        asignar("ALTA", Value("15/06/2009"));
        asignar("ACTIVO", Value(true));
        asignar("CODIGO", Value("7"));
        hijo = Collection::create();
        ASSERT_TRUE(d.objetos->booCrearObjeto("HIJO", hijo));
        d.objetos->AsignarValor("HIJO", "X", Value(std::int32_t(3)), hijo);
        datos = Collection::create();
        datos->add(per, "PER");
        datos->add(hijo, "HIJO");
    }

    void asignar(const char* propiedad, const Value& valor) { d.objetos->AsignarValor("PER", propiedad, valor, per); }

    // The four generators have the same signature, so one helper serves them all through a member
    // pointer. It checks the result against esperado and returns the texts even after a failure,
    // which lets a test see that a refused generation left none.
    std::vector<std::string> generar(bool (clsGestorConexSQL::*op)(const std::string&, const CollectionPtr&,
                                                                   clsgestorObjetos&, const CollectionPtr&),
                                     const std::string& conexion, bool esperado = true)
    {
        auto lista = Collection::create();
        EXPECT_EQ((sql.*op)(conexion, datos, *d.objetos, lista), esperado);
        return texts(lista);
    }

    // Declared before d so that it is destroyed after it: the database file that d uses lies in
    // this folder.
    ScratchFolder carpeta;
    Definiciones d;
    clsGestorConexSQL sql;
    CollectionPtr per, hijo, datos;
};

TEST_F(Generacion, LasCuatroSentenciasDeUnaTabla)
{
    RecordingMessageBoxes cajas;
    // How each value gets its form: true becomes 'S', 15/06/2009 becomes '2009-06-15', the text
    // "7" is bare because its column is NUM, the quote in O'Brien is doubled, and 1234.5 is
    // written with its two decimals as '1234.50'.
    EXPECT_THAT(generar(&clsGestorConexSQL::booGenerarINSERT, "PERSONA"),
                ElementsAre(std::string("INSERT INTO [PERS] (") + kColumnas +
                            ") VALUES ('S', '2009-06-15', 7, 40, '12345678Z', 'O''Brien', '1234.50')"));
    // The key column appears in WHERE and not in SET, so an UPDATE cannot change the key of a row.
    EXPECT_THAT(generar(&clsGestorConexSQL::booGenerarUPDATE, "PERSONA"),
                ElementsAre("UPDATE [PERS] SET [ACTIVO]='S', [ALTA]='2009-06-15', [CODIGO]=7, [EDAD]=40, "
                            "[NOMBRE]='O''Brien', [SALDO]='1234.50' WHERE [NIF]='12345678Z'"));
    EXPECT_THAT(generar(&clsGestorConexSQL::booGenerarSELECT, "PERSONA"),
                ElementsAre(std::string("SELECT ") + kColumnas + " FROM [PERS] WHERE [NIF]='12345678Z'"));
    // The name is in lower case on purpose: connections are found whatever the case.
    EXPECT_THAT(generar(&clsGestorConexSQL::booGenerarDELETE, "persona"),
                ElementsAre("DELETE FROM [PERS] WHERE [NIF]='12345678Z'"));
    EXPECT_TRUE(cajas.boxes().empty());
}

// Empty text, a zero number, a zero amount and an impossible date are all written as NULL. A
// stored zero therefore cannot be told from a value that was never given.
TEST_F(Generacion, ValoresVaciosSonNULL)
{
    asignar("NOMBRE", Value(""));
    asignar("EDAD", Value(std::int32_t(0)));
    asignar("SALDO", Value(Currency()));
    asignar("ALTA", Value("31/04/2009"));   // not a date
    EXPECT_THAT(generar(&clsGestorConexSQL::booGenerarINSERT, "PERSONA"),
                ElementsAre(std::string("INSERT INTO [PERS] (") + kColumnas +
                            ") VALUES ('S', NULL, 7, NULL, '12345678Z', NULL, NULL)"));
}

TEST_F(Generacion, UnTextoEnUnaColumnaNumericaDebeSerUnNumero)
{
    // CODIGO is a text property bound to a NUM column, so its value goes into the statement
    // without quotes. Text that is not wholly a number has to be refused, or the rest of it would
    // become part of the statement.
    asignar("CODIGO", Value("7 OR 1=1"));
    for (auto op : {&clsGestorConexSQL::booGenerarINSERT, &clsGestorConexSQL::booGenerarUPDATE}) {
        RecordingMessageBoxes cajas;
        // A refusal shows in three ways: a false result, no statement in the list, and a message
        // box.
        EXPECT_TRUE(generar(op, "PERSONA", false).empty());
        // ASSERT, because the next line reads the first box, which would not exist if none had
        // been raised.
        ASSERT_FALSE(cajas.boxes().empty());
        EXPECT_EQ(cajas.boxes()[0].title, "strValorBAS");
    }
    // The check still accepts a sign and a decimal point, and the number is written as it was
    // given.
    asignar("CODIGO", Value("-12.5"));
    EXPECT_THAT(generar(&clsGestorConexSQL::booGenerarUPDATE, "PERSONA")[0], ::testing::HasSubstr("[CODIGO]=-12.5,"));
}

// A key made only of blanks counts as empty, just like one with no text.
TEST_F(Generacion, UnaClaveVaciaNoGeneraUPDATENiDELETE)
{
    // Compared with NULL, the key would match no row and the statement
    // would still succeed: the generation refuses it.
    asignar("NIF", Value("   "));
    for (auto op : {&clsGestorConexSQL::booGenerarUPDATE, &clsGestorConexSQL::booGenerarDELETE}) {
        RecordingMessageBoxes cajas;
        EXPECT_TRUE(generar(op, "PERSONA", false).empty());
        ASSERT_FALSE(cajas.boxes().empty());
        EXPECT_EQ(cajas.boxes()[0].text, "La clave 'NIF' de la tabla 'PERS' está vacía: la sentencia no se genera.");
    }
    // A SELECT with an empty key simply finds nothing.
    EXPECT_THAT(generar(&clsGestorConexSQL::booGenerarSELECT, "PERSONA"),
                ElementsAre(std::string("SELECT ") + kColumnas + " FROM [PERS] WHERE [NIF]=NULL"));
}

TEST_F(Generacion, UnaPropiedadQueFaltaNoSeEscribeComoNULL)
{
    // Writing NULL over the stored column would lose it without a word.
    per->remove("NOMBRE");
    // DELETE is refused too, although its text would name no more than the key; it is stricter
    // than the SELECT below, which succeeds with the same instance.
    for (auto op : {&clsGestorConexSQL::booGenerarUPDATE, &clsGestorConexSQL::booGenerarINSERT,
                    &clsGestorConexSQL::booGenerarDELETE}) {
        RecordingMessageBoxes cajas;
        EXPECT_TRUE(generar(op, "PERSONA", false).empty());
        ASSERT_FALSE(cajas.boxes().empty());
        EXPECT_EQ(cajas.boxes()[0].title, "strValorBAS");
    }
    // The SELECT reads only the key, which is there.
    EXPECT_EQ(generar(&clsGestorConexSQL::booGenerarSELECT, "PERSONA").size(), 1u);

    // With the whole instance gone, the key has no source either, so now the SELECT fails as well.
    datos->remove("PER");
    RecordingMessageBoxes cajas;
    EXPECT_TRUE(generar(&clsGestorConexSQL::booGenerarSELECT, "PERSONA", false).empty());
}

TEST_F(Generacion, LasTablasSalenEnOrdenYUnFalloNoDejaMedias)
{
    auto lista = Collection::create();
    // Entries already in the list must stay in front: the generators add to the list and do not
    // clear it, which lets a caller gather the statements of several calls.
    lista->add(Value("previa 1"));
    lista->add(Value("previa 2"));
    EXPECT_TRUE(sql.booGenerarINSERT("DOS", datos, *d.objetos, lista));
    EXPECT_THAT(texts(lista), ElementsAre("previa 1", "previa 2",
                                               "INSERT INTO [A] ([NIF], [NOMBRE]) VALUES ('12345678Z', 'O''Brien')",
                                               "INSERT INTO [B] ([NIF], [X]) VALUES ('12345678Z', 3)"));
    auto borrar = Collection::create();
    // DELETE goes through the tables in the same order as INSERT, A before B, and not in reverse.
    EXPECT_TRUE(sql.booGenerarDELETE("DOS", datos, *d.objetos, borrar));
    EXPECT_THAT(texts(borrar), ElementsAre("DELETE FROM [A] WHERE [NIF]='12345678Z'",
                                                "DELETE FROM [B] WHERE [NIF]='12345678Z'"));

    per->remove("NOMBRE");   // table A fails
    auto otra = Collection::create();
    RecordingMessageBoxes cajas;
    // The missing NOMBRE belongs to A, the first table, and B could still be written from the NIF
    // and X present. Nothing is added for B either, so the caller never gets the statements of
    // half a connection.
    EXPECT_FALSE(sql.booGenerarUPDATE("DOS", datos, *d.objetos, otra));
    EXPECT_EQ(otra->count(), 0);
}

// The only column of this connection has the lower-case mark and so is not a key. It is therefore
// written in SET, and there is no key column to follow WHERE.
TEST_F(Generacion, UnaTablaSinClaveTerminaEnWHERE)
{
    EXPECT_THAT(generar(&clsGestorConexSQL::booGenerarUPDATE, "SINCLAVE"),
                ElementsAre("UPDATE [T] SET [NOMBRE]='O''Brien' WHERE "));
}

TEST_F(Generacion, UnaConexionQueNoExiste)
{
    RecordingMessageBoxes cajas;
    EXPECT_TRUE(generar(&clsGestorConexSQL::booGenerarINSERT, "NADA", false).empty());
    // The generators ignore case but not blanks, so a leading space makes the name unknown.
    // booBAS_MEM differs: a later test passes it " persona " and it finds the connection.
    EXPECT_TRUE(generar(&clsGestorConexSQL::booGenerarINSERT, " PERSONA", false).empty());
    EXPECT_THAT(cajas.titles(), ElementsAre("Generar SQL", "Generar SQL"));
    std::string texto;
    cajas.clear();
    EXPECT_FALSE(sql.booGenerarCONSULTA("NADA", datos, nullptr, nullptr, *d.objetos, texto));
    EXPECT_THAT(cajas.titles(), ElementsAre("Generar CONSULTA"));
    cajas.clear();
    EXPECT_FALSE(sql.booBAS_MEM("NADA", Collection::create(), datos, *d.objetos));
    // One failed copy raises two boxes here, so code that counts boxes must not expect one per
    // call.
    EXPECT_THAT(cajas.titles(), ElementsAre("BAS->MEM", "BAS->MEM"));
    cajas.clear();
    // The column lookup reports an unknown name by an empty result alone, without a box.
    EXPECT_EQ(sql.strNombreCampoBas("NADA", "PER", "NIF"), "");
    EXPECT_TRUE(cajas.boxes().empty());
}

// ---------------------------------------------------------------------------
// Queries over one table

CollectionPtr criterio(const char* campo, const char* operador)
{
    // There is no field for the value: the generator reads it from the property bound to the
    // column, and it drops the criterion if that value is empty.
    return record({{"CAMPO", campo}, {"OPERADOR", operador}});
}

CollectionPtr orden(const char* campo, const char* tipo)
{
    // An entry like this one carries its own direction; an entry that is just a column name sorts
    // ascending.
    return record({{"CAMPO", campo}, {"TIPO_ORDEN", tipo}});
}

TEST_F(Generacion, ConsultaConCriteriosYOrden)
{
    // Emptied so that the middle one of the three criteria is left out. The two around it must
    // then be joined by a single AND.
    asignar("NOMBRE", Value(""));
    auto where = Collection::create();
    where->add(criterio("nif", "="));
    where->add(criterio("NOMBRE", "LIKE"));   // empty value: left out
    where->add(criterio("EDAD", ">="));
    auto porNombre = Collection::create();
    porNombre->add(Value("NOMBRE"));
    porNombre->add(Value("EDAD"));
    std::string texto;
    EXPECT_TRUE(sql.booGenerarCONSULTA("PERSONA", datos, porNombre, where, *d.objetos, texto));
    // The column is matched whatever its case, but goes into the text as the caller wrote it, here
    // nif in lower case and without brackets. The plain order entries each get an explicit ASC.
    EXPECT_EQ(texto, std::string("SELECT DISTINCT ") + kColumnas +
                         " FROM [PERS] WHERE nif = '12345678Z' AND EDAD >= 40 ORDER BY NOMBRE ASC, EDAD ASC");

    // Operators and directions from the fixed lists go in as the caller
    // wrote them; an empty direction sorts ascending.
    auto tipado = Collection::create();
    tipado->add(orden("EDAD", "desc"));
    tipado->add(orden("NIF", ""));
    tipado->add(orden("NOMBRE", "ASC"));
    auto minusculas = Collection::create();
    minusculas->add(criterio("EDAD", "<>"));
    minusculas->add(criterio("NIF", "like"));
    EXPECT_TRUE(sql.booGenerarCONSULTA("PERSONA", datos, tipado, minusculas, *d.objetos, texto));
    EXPECT_EQ(texto, std::string("SELECT DISTINCT ") + kColumnas +
                         " FROM [PERS] WHERE EDAD <> 40 AND NIF like '12345678Z' ORDER BY EDAD desc, NIF, NOMBRE ASC");

    // With NIF, EDAD and NOMBRE all empty, every criterion is dropped and the word WHERE goes too,
    // so the query returns the whole table. An empty order collection likewise leaves out ORDER
    // BY.
    asignar("NIF", Value(""));
    asignar("EDAD", Value(std::int32_t(0)));
    EXPECT_TRUE(sql.booGenerarCONSULTA("PERSONA", datos, Collection::create(), where, *d.objetos, texto));
    EXPECT_EQ(texto, std::string("SELECT DISTINCT ") + kColumnas + " FROM [PERS]");
}

// Column names and operators cannot be quoted like values, so they have to match the definition or
// a fixed list. Whatever does not match makes the whole query fail, instead of being left out.
TEST_F(Generacion, ConsultaRechazaNombresYOperadoresQueNoSonDeLaDefinicion)
{
    // Each case fills one of the two members with a bad entry and leaves the other null, which
    // stands for no criteria or no order, so the refusal has a single cause.
    struct Caso {
        CollectionPtr where;
        CollectionPtr orden;
    };
    auto conCriterio = [](const char* campo, const char* op) {
        auto w = Collection::create();
        w->add(criterio(campo, op));
        return w;
    };
    auto conOrden = [](CollectionPtr entrada) {
        auto o = Collection::create();
        o->add(entrada);
        return o;
    };
    // Builds the other form of order entry, the bare column name, which has to be checked in the
    // same way as the one with a direction.
    auto plano = [](const char* campo) {
        auto o = Collection::create();
        o->add(Value(campo));
        return o;
    };
    const std::vector<Caso> casos = {
        {conCriterio("NIF", "= '' OR 1=1 --"), nullptr},
        {conCriterio("NIF", "OR"), nullptr},
        {conCriterio("NIF] OR [NIF", "="), nullptr},
        {conCriterio("NOEXISTE", "="), nullptr},
        {nullptr, plano("NIF; DROP TABLE PERS")},
        {nullptr, conOrden(orden("NIF", "DESC; DROP TABLE PERS"))},
        {nullptr, conOrden(orden("NOEXISTE", "ASC"))},
    };
    for (std::size_t i = 0; i < casos.size(); ++i) {
        RecordingMessageBoxes cajas;
        // Starts with some text so that the empty result below proves that a failed call clears
        // it: a caller that ignores the false result is not left with an earlier query.
        std::string texto = "sin tocar";
        EXPECT_FALSE(sql.booGenerarCONSULTA("PERSONA", datos, casos[i].orden, casos[i].where, *d.objetos, texto))
            << i;
        EXPECT_EQ(texto, "") << i;
        EXPECT_FALSE(cajas.boxes().empty()) << i;
    }
}

// DOS spans two tables, and a query and a row copy each work on just one. Both calls are refused
// with a box and a false result.
TEST_F(Generacion, ConsultaYCopiaSoloDeConexionesDeUnaTabla)
{
    RecordingMessageBoxes cajas;
    std::string texto;
    EXPECT_FALSE(sql.booGenerarCONSULTA("DOS", datos, nullptr, nullptr, *d.objetos, texto));
    EXPECT_FALSE(sql.booBAS_MEM("DOS", Collection::create(), datos, *d.objetos));
    ASSERT_EQ(cajas.boxes().size(), 2u);
    EXPECT_EQ(cajas.boxes()[0].title, "Desarrollo");
    EXPECT_EQ(cajas.boxes()[0].text, "Solo pueden efectuarse consultas sobre conexiones con una sola tabla.");
    EXPECT_EQ(cajas.boxes()[1].text, "Solo pueden efectuarse recuperaciones de datos conexiones con una sola tabla.");
}

// Amounts reach the database as the exact text of the amount, quoted, so
// that none passes through a double on the way into a money column: all
// sixteen digits of the largest amounts come back.
TEST(GeneracionImportes, UnImporteSeGuardaYSeLeeExacto)
{
    ScratchFolder carpeta;
    // Four decimals, so that the amounts below can use every digit they have; the column type is
    // NUM, yet amounts are written in quotes.
    Definiciones d = definiciones(carpeta,
                                  {{.objeto = "CUO", .orden = 1, .campo = "NIF", .tipo = "STR", .num = "9"},
                                   {.objeto = "CUO", .orden = 2, .campo = "IMPORTE", .tipo = "CUR", .num = "4",
                                    .decimales = "4"}},
                                  {{"CUOTAS", "CUO", "NIF", "S", "CUO", "NIF", "TXT"},
                                   {"CUOTAS", "CUO", "IMPORTE", "N", "CUO", "IMPORTE", "NUM"}});
    clsGestorConexSQL sql;
    ASSERT_TRUE(sql.booCargarConexiones(d.interfaz));
    kovel::db::DbError err;
    // SQLite gives a column whose declared type contains TEXT text affinity, so IMPORTE keeps the
    // digits as written. N is in no definition; it is there for the last check of the test.
    ASSERT_TRUE(d.db->execute("CREATE TABLE CUO (NIF TEXT PRIMARY KEY, IMPORTE CURRENCY_TEXT, N INTEGER)", err));

    int fila = 0;
    // The two ends of the sixteen-digit range, the smallest negative step of four decimals, and an
    // amount with fewer decimals than its property has.
    for (const char* importe : {"999999999999.9999", "-0.0001", "-999999999999.9999", "1234.5"}) {
        RecordingMessageBoxes cajas;
        const std::string nif = "N" + std::to_string(++fila);
        auto cuo = Collection::create();
        ASSERT_TRUE(d.objetos->booCrearObjeto("CUO", cuo));
        d.objetos->AsignarValor("CUO", "NIF", Value(nif), cuo);
        d.objetos->AsignarValor("CUO", "IMPORTE", Value(*Currency::parse(importe)), cuo);
        auto datos = Collection::create();
        datos->add(cuo, "CUO");
        // INSERT has to come first, since the UPDATE needs the row it creates. Both must write the
        // amount in a form the database accepts.
        for (auto op : {&clsGestorConexSQL::booGenerarINSERT, &clsGestorConexSQL::booGenerarUPDATE}) {
            auto lista = Collection::create();
            ASSERT_TRUE((sql.*op)("CUOTAS", datos, *d.objetos, lista));
            ASSERT_EQ(lista->count(), 1);
            ASSERT_TRUE(d.db->execute(lista->item(1).toText(), err)) << err.description;
        }
        auto rs = d.db->openRecordset("SELECT IMPORTE, typeof(IMPORTE) FROM CUO WHERE NIF = '" + nif + "'",
                                      kovel::db::RecordsetType::Snapshot, err);
        ASSERT_TRUE(rs && !rs->eof()) << err.description;
        EXPECT_EQ(rs->field(0), Value(*Currency::parse(importe))) << importe << " came back as " << rs->field(0).toText();
        // The stored type is checked as well as the value: a column that had turned the amount
        // into a floating-point number could still look right for short amounts.
        EXPECT_EQ(rs->field(1), Value("text"));
        EXPECT_TRUE(cajas.boxes().empty());
    }
    // Quoted, an amount still goes into a number column as a number.
    ASSERT_TRUE(d.db->execute("UPDATE CUO SET N = '12.0000'", err));
    // Integer affinity turns the quoted '12.0000' into the whole number 12, so the quotes do not
    // leave text in a numeric column.
    EXPECT_EQ(kovel::testing::scalar(*d.db, "SELECT typeof(N) FROM CUO WHERE NIF = 'N1'"), Value("integer"));
}

// ---------------------------------------------------------------------------
// Rows into instances

TEST_F(Generacion, UnaFilaPasaALasInstancias)
{
    RecordingMessageBoxes cajas;
    // In the order of the SELECT's columns: ACTIVO, ALTA, CODIGO, EDAD, NIF, NOMBRE, SALDO.
    EXPECT_TRUE(sql.booBAS_MEM(" persona ", listOf({"s", "2009-06-15", " 7 ", "41", "X1", "Ana", "10.5"}), datos,
                               *d.objetos));
    // A lower-case "s" is read as true, unlike the key mark of the definitions, where case
    // matters.
    EXPECT_EQ(per->item("ACTIVO"), Value(true));
    // Dates are turned back to day-month-year, but with hyphens: the 15/06/2009 that was assigned
    // reads 15-06-2009 once it has been through a row.
    EXPECT_EQ(per->item("ALTA"), Value("15-06-2009"));
    // The blanks around the 7 are removed, and it stays text because the property is text,
    // whatever the column type.
    EXPECT_EQ(per->item("CODIGO"), Value("7"));
    EXPECT_EQ(per->item("EDAD"), Value(std::int32_t(41)));
    EXPECT_EQ(per->item("NIF"), Value("X1"));
    EXPECT_EQ(per->item("NOMBRE"), Value("Ana"));
    EXPECT_EQ(per->item("SALDO"), Value(*Currency::parse("10.5")));
    EXPECT_TRUE(cajas.boxes().empty());
}

// The row has four values for seven columns. Those present are copied by position, so a false
// result does not mean that the instances were left unchanged.
TEST_F(Generacion, UnaFilaCortaFallaPeroCopiaLoQueTiene)
{
    RecordingMessageBoxes cajas;
    EXPECT_FALSE(sql.booBAS_MEM("PERSONA", listOf({"N", "", "", "5"}), datos, *d.objetos));
    EXPECT_EQ(per->item("ACTIVO"), Value(false));
    EXPECT_EQ(per->item("EDAD"), Value(std::int32_t(5)));
    EXPECT_EQ(per->item("NIF"), Value("12345678Z"));   // columns 5 to 7 were missing
    // One box for each column without a value: NIF, NOMBRE and SALDO.
    EXPECT_THAT(cajas.titles(), ElementsAre("BAS->MEM", "BAS->MEM", "BAS->MEM"));
}

TEST_F(Generacion, ColumnaDeUnaPropiedad)
{
    EXPECT_EQ(sql.strNombreCampoBas("DOS", "PER", "NOMBRE"), "NOMBRE");
    EXPECT_EQ(sql.strNombreCampoBas("DOS", "HIJO", "X"), "");   // bound in the second table only
    // The object name must match in case, whereas the connection name, as the last check shows,
    // need not.
    EXPECT_EQ(sql.strNombreCampoBas("DOS", "per", "NOMBRE"), "");
    EXPECT_EQ(sql.strNombreCampoBas("persona", "PER", "EDAD"), "EDAD");
}

// ---------------------------------------------------------------------------
// Design list

TEST_F(Generacion, ListaDeDiseno)
{
    auto lista = Collection::create();
    // This entry must be gone afterwards: the design list replaces the contents of the collection,
    // unlike the generators, which add to theirs.
    lista->add(Value("vieja"));
    auto externas = Collection::create();
    // External tables are left out of the design. The name matches PERS in spite of its blanks and
    // lower case, so the table of PERSONA is missing below.
    externas->add(Value(" pers "));
    sql.colTablasExternas(externas);
    sql.DiseñoBaseDatos(lista);
    std::vector<std::string> tablas;
    for (int i = 1; i <= lista->count(); ++i)
        tablas.push_back(lista->collection(i)->item("TABLA").toText());
    // DOS gives A and B, and SINCLAVE gives T.
    EXPECT_THAT(tablas, ElementsAre("[A]", "[B]", "[T]"));
    EXPECT_THAT(texts(lista->collection(1)->collection("CAMPOS")), ElementsAre("[NIF]", "[NOMBRE]"));
}

// ---------------------------------------------------------------------------
// Loading

TEST(CargaConexiones, TipoDeColumnaIncorrecto)
{
    ScratchFolder carpeta;
    // The type is in lower case; column types are compared exactly, so "txt" is not TXT and the
    // load stops with a box naming the connection, table and column.
    auto d = definiciones(carpeta, kPropiedades, {{"MALA", "T", "C", "S", "PER", "NIF", "txt"}});
    clsGestorConexSQL sql;
    RecordingMessageBoxes cajas;
    EXPECT_FALSE(sql.booCargarConexiones(d.interfaz));
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Carga de Campo");
    EXPECT_EQ(cajas.boxes()[0].text, "Tipo de campo de conexión incorrecto: MALA,T,C de tipo 'txt'");
}

// Names are written between brackets, and a closing bracket inside one would end it early. Such a
// name is refused when it is loaded, so the generators never meet it.
TEST(CargaConexiones, NombresQueSaldrianDeSusCorchetes)
{
    // One case has the bracket in the column name and the other in the table name, as each is
    // checked.
    for (const Def& mala : {Def{"X", "T", "C]; DROP TABLE [T", "S", "PER", "NIF", "TXT"},
                            Def{"X", "T] WHERE 1=1; --", "C", "S", "PER", "NIF", "TXT"}}) {
        ScratchFolder carpeta;
        auto d = definiciones(carpeta, kPropiedades, {mala});
        clsGestorConexSQL sql;
        RecordingMessageBoxes cajas;
        EXPECT_FALSE(sql.booCargarConexiones(d.interfaz)) << mala.campo;
        EXPECT_FALSE(cajas.boxes().empty());
    }
}

TEST(CargaConexiones, NombresEnMinusculasYConBlancosSonUnaConexion)
{
    ScratchFolder carpeta;
    auto d = definiciones(carpeta, kPropiedades,
                          {{"persona", "PERS", "NIF", "S", "PER", "NIF", "TXT"},
                           {"PERSONA", "pers", "NOMBRE", "N", "PER", "NOMBRE", "TXT"}});
    clsGestorConexSQL sql;
    ASSERT_TRUE(sql.booCargarConexiones(d.interfaz));
    auto lista = Collection::create();
    sql.DiseñoBaseDatos(lista);
    // Both rows end in the same connection and the same table, though their names differ in case;
    // otherwise there would be two entries.
    ASSERT_EQ(lista->count(), 1);
    EXPECT_EQ(lista->collection(1)->item("TABLA"), Value("[PERS]"));
}

TEST(CargaConexiones, UnNombreQueVuelveTrasOtraConexionFalla)
{
    ScratchFolder carpeta;
    // Sorted, " X" comes before "A" and "X " after it: two groups of X.
    auto d = definiciones(carpeta, kPropiedades,
                          {{" X", "T", "NIF", "S", "PER", "NIF", "TXT"},
                           {"A", "T", "NIF", "S", "PER", "NIF", "TXT"},
                           {"X ", "U", "NIF", "S", "PER", "NIF", "TXT"}});
    clsGestorConexSQL sql;
    RecordingMessageBoxes cajas;
    // The rows of a connection must follow one another. Without its blanks, the third name is X
    // again, but A has come in between, so the load fails instead of reopening or replacing the
    // first X.
    EXPECT_FALSE(sql.booCargarConexiones(d.interfaz));
    EXPECT_THAT(cajas.titles(), ElementsAre("Cargar Conexiones"));
    // The connections built before the failure stay.
    auto lista = Collection::create();
    sql.DiseñoBaseDatos(lista);
    // The first X and A, each with its table T. A caller must therefore not take a failed load to
    // mean that nothing was loaded.
    EXPECT_EQ(lista->count(), 2);
}

// An empty definition table is a valid load and raises no box; the lack of connections shows up
// when the first statement is requested.
TEST(CargaConexiones, SinFilasNoHayConexiones)
{
    ScratchFolder carpeta;
    auto d = definiciones(carpeta, kPropiedades, {});
    clsGestorConexSQL sql;
    RecordingMessageBoxes cajas;
    EXPECT_TRUE(sql.booCargarConexiones(d.interfaz));
    EXPECT_TRUE(cajas.boxes().empty());
    auto lista = Collection::create();
    EXPECT_FALSE(sql.booGenerarINSERT("PERSONA", Collection::create(), *d.objetos, lista));
    EXPECT_THAT(cajas.titles(), ElementsAre("Generar SQL"));
}

// The argument is a general Value, so both a text and an object of another class can reach the
// load. Each is refused with a box.
TEST(CargaConexiones, SinInterfazDeAlmacenamiento)
{
    clsGestorConexSQL sql;
    RecordingMessageBoxes cajas;
    EXPECT_FALSE(sql.booCargarConexiones(Value("no es un objeto")));
    EXPECT_FALSE(sql.booCargarConexiones(Value::object(std::make_shared<int>(1))));
    EXPECT_THAT(cajas.titles(), ElementsAre("Cargar Conexiones", "Cargar Conexiones"));
}

TEST(CargaConexiones, LaLecturaQueFallaNoCargaNada)
{
    ScratchFolder carpeta;
    // The definitions live under another name: the read fails (the storage
    // interface reports it) until the settings point at it.
    auto d = definiciones(carpeta, kPropiedades, kConexiones, "MIS_CONEXIONES");
    clsGestorConexSQL sql;
    {
        // The recorder is limited to this block, as the failing read is expected to raise boxes;
        // the second load is checked by its result.
        RecordingMessageBoxes cajas;
        EXPECT_FALSE(sql.booCargarConexiones(d.interfaz));
        EXPECT_FALSE(cajas.boxes().empty());
    }
    auto tablas = Collection::create();
    tablas->add(Value("MIS_CONEXIONES"));
    // The settings say where the definitions are read from and must be changed before the load
    // that uses them. The same object can load again after a failure.
    sql.CARGA_Conexiones_Tablas(tablas);
    EXPECT_TRUE(sql.booCargarConexiones(d.interfaz));
    EXPECT_EQ(sql.strNombreCampoBas("PERSONA", "PER", "EDAD"), "EDAD");
}

// Loading does not merge: the connections of the first database are gone after the second load, so
// definitions split over two databases cannot be gathered with two calls.
TEST(CargaConexiones, UnaSegundaCargaSustituyeLaPrimera)
{
    ScratchFolder uno, dos;
    auto d1 = definiciones(uno, kPropiedades, kConexiones);
    auto d2 = definiciones(dos, kPropiedades, {{"OTRA", "Z", "NIF", "S", "PER", "NIF", "TXT"}});
    clsGestorConexSQL sql;
    ASSERT_TRUE(sql.booCargarConexiones(d1.interfaz));
    ASSERT_TRUE(sql.booCargarConexiones(d2.interfaz));
    EXPECT_EQ(sql.strNombreCampoBas("PERSONA", "PER", "EDAD"), "");
    EXPECT_EQ(sql.strNombreCampoBas("OTRA", "PER", "NIF"), "NIF");
}

// The column setting gives the order of the values in the Def rows used above. The sort by
// connection, table and column keeps the rows of a connection together and is the reason why the
// generated columns come out by name.
TEST(CargaConexiones, AjustesPorDefecto)
{
    clsGestorConexSQL sql;
    EXPECT_THAT(texts(sql.CARGA_Conexiones_Campos()),
                ElementsAre("CONEXION", "TABLA", "CAMPO", "CLAVE", "OBJETO", "PROPIEDAD", "TIPO_BAS"));
    EXPECT_THAT(texts(sql.CARGA_Conexiones_Tablas()), ElementsAre("INTERFACES_BAS"));
    EXPECT_THAT(texts(sql.CARGA_Conexiones_Campos_Orden()), ElementsAre("CONEXION", "TABLA", "CAMPO"));
    EXPECT_EQ(sql.CARGA_Conexiones_Opciones()->count(), 0);
    EXPECT_EQ(sql.colTablasExternas()->count(), 0);
}

} // namespace
