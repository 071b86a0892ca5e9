// The report's rows against its columns: the read database's column
// definitions and the work database's summary view agree one to one, in
// order, and our own statement reads the same columns and rows as that view,
// bounded; a database carrying a view or trigger of its own is told apart;
// and the heap sort of the report, ascending, descending, by amount or by
// text.
#include "backup/lectura_copia.h"
#include "backup/llamar_informe.h"
#include "backup/ordenacion.h"
#include "backup/ventanas_copia.h"
#include "platform/testing/recording_message_boxes.h"

#include "platform/recordset.h"
#include "platform/runtime_error.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/values.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

using namespace kovel::testing;
namespace db = kovel::db;

TEST(DatosInformeCopia, SummaryViewHoldsOneFieldPerColumnDefinitionInOrder)
{
    auto lectura = openBuilt("KOVELR09.MDB");
    auto trabajo = openBuilt("DEDIVE09VB.MDB");
    db::DbError err;
    // Sorted by ORDEN because the comparison below is by position: the report's columns must come
    // in the same order as the view's fields.
    auto campos = lectura->openRecordset("SELECT CAMPO, TIPO, TIT_CAS, TIT_EUS, LONGITUD FROM COPIASEGURIDAD_CAMPOS "
                                         "ORDER BY ORDEN",
                                         db::RecordsetType::Snapshot, err);
    ASSERT_TRUE(campos);
    std::vector<std::string> definidos;
    for (; !campos->eof(); campos->moveNext()) {
        // Names are compared trimmed and in upper case, so spelling differences that the engine
        // ignores do not count.
        definidos.push_back(kovel::text::ucaseTrim(campos->field(0).toText()));
        // Fields 2 and 3 are the titles in the two languages; a blank one would leave a column
        // without a heading for users of that language.
        EXPECT_FALSE(kovel::text::trim(campos->field(2).toText()).empty());
        EXPECT_FALSE(kovel::text::trim(campos->field(3).toText()).empty());
        EXPECT_GT(campos->field(4).toText().size(), 0u);
    }
    auto vista = trabajo->openRecordset("SELECT * FROM RESUMEN_DECLARANTES", db::RecordsetType::Snapshot, err);
    ASSERT_TRUE(vista);
    std::vector<std::string> leidos;
    for (int i = 0; i < vista->fieldCount(); ++i) leidos.push_back(kovel::text::ucaseTrim(vista->fieldName(i)));
    // Comparing the vectors checks number, names and order at once: a field added to only one of
    // the two databases fails here.
    EXPECT_EQ(leidos, definidos);
    // The list is also written out, so a change made alike in both databases is still noticed.
    EXPECT_EQ(definidos, (std::vector<std::string>{"NIF", "NOMBRE", "DECLARACIONES"}));
}

// Every row of a statement, each field as its text and kind.
std::vector<std::vector<std::string>> filas(db::Database& base, const std::string& sql,
                                            std::vector<std::string>* columnas = nullptr)
{
    db::DbError err;
    auto rst = base.openRecordset(sql, db::RecordsetType::Snapshot, err);
    // EXPECT and not ASSERT, as a fatal assertion can be used only in a function returning void.
    // The guard below then returns no rows, so a failed statement does not go on to a null
    // recordset.
    EXPECT_TRUE(rst) << err.description;
    std::vector<std::vector<std::string>> r;
    if (!rst) return r;
    if (columnas)
        for (int i = 0; i < rst->fieldCount(); ++i) columnas->push_back(rst->fieldName(i));
    for (; !rst->eof(); rst->moveNext()) {
        // Each field becomes its kind as a number, a colon and its text. A count given as text by
        // one statement and as a number by the other would thus be a difference, even with the
        // same digits.
        std::vector<std::string> fila;
        for (int i = 0; i < rst->fieldCount(); ++i)
            fila.push_back(std::to_string(static_cast<int>(rst->field(i).type())) + ":" + rst->field(i).toText());
        r.push_back(fila);
    }
    return r;
}

TEST(DatosInformeCopia, OurOwnStatementReadsTheSameColumnsAndRowsAsTheShippedView)
{
    kovel::testing::ScratchFolder dir;
    auto base = openOrFail(copyOfWorkDatabase(dir));
    // Tax numbers in either case, a name missing, a taxpayer without returns
    // and returns whose tax number differs from the taxpayer's only in case.
    run(*base, "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'Zubiri Etxeberria, Miren'), "
               "('00000001R', NULL), ('b95000001', 'aldazabal sociedad limitada'), ('X0000000T', '')");
    run(*base, "INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) VALUES "
               "('12345678Z', '303', '2010', '1T', 1), ('12345678z', '303', '2010', '2T', 1), "
               "('B95000001', '390', '2010', '0A', 1), ('12345678Z', '303', '2010', '1T', 2)");
    std::vector<std::string> deLaVista, nuestras;
    const auto vista = filas(*base, "SELECT * FROM RESUMEN_DECLARANTES", &deLaVista);
    // The view's name is given in lower case on purpose: strConsultaResumen finds its statement
    // without regard to case.
    const auto propias = filas(*base, kovel::backup::strConsultaResumen("resumen_declarantes"), &nuestras);
    EXPECT_EQ(nuestras, deLaVista);
    EXPECT_EQ(propias, vista);
    // One row per taxpayer, those without returns included; an inner join with the returns would
    // give two.
    ASSERT_EQ(propias.size(), 4u);
    EXPECT_EQ(propias[1][1].substr(propias[1][1].find(':')), ":Zubiri Etxeberria, Miren");
    // The three returns are the two of period 1T and the one of 2T, whose tax number ends in a
    // lower case z. The part before the colon is the kind, so it is cut off first.
    EXPECT_EQ(propias[1][2].substr(propias[1][2].find(':')), ":3");
    // Counted without regard to case, as the view counts.
    EXPECT_EQ(propias[2][2].substr(propias[2][2].find(':')), ":1");
    EXPECT_EQ(scalar(*base, kovel::backup::strConsultaTotalDeclarantes()).toText(), "4");
    // No statement of ours for any other name: the report reads nothing.
    EXPECT_EQ(kovel::backup::strConsultaResumen("RESUMEN_PRESENTADOR"), "");
}

TEST(DatosInformeCopia, OurOwnStatementIsBoundedInRowsAndTextLength)
{
    kovel::testing::ScratchFolder dir;
    auto base = openOrFail(copyOfWorkDatabase(dir));
    // Enough rows past the limit to tell a bounded result from one that merely holds all there is.
    const int filasDeMas = 5;
    // The recursive query numbers the taxpayers from 1, and the tax numbers are padded to nine
    // digits so that their order as text is their order as numbers. The first one gets a name of
    // 500 letters, longer than the report takes; the others get a single letter.
    run(*base, "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < " +
                   std::to_string(kovel::backup::kMaxFilasResumen + filasDeMas) +
                   ") INSERT INTO PERSONAS (NIF, NOMBRE) SELECT printf('%09d', I), "
                   "CASE WHEN I = 1 THEN printf('%.500c', 'x') ELSE 'n' END FROM N");
    db::DbError err;
    auto rst = base->openRecordset(kovel::backup::strConsultaResumen("RESUMEN_DECLARANTES"),
                                   db::RecordsetType::Snapshot, err);
    ASSERT_TRUE(rst) << err.description;
    // The rows stop at the limit although five more exist.
    EXPECT_EQ(rst->recordCount(), kovel::backup::kMaxFilasResumen);
    // Read without moving, so it is the first row, the one with the long name, cut to the greatest
    // length.
    EXPECT_EQ(rst->field(1).toText(), std::string(kovel::backup::kMaxTextoResumen, 'x'));
    // The total is not bounded: it counts the five rows beyond the limit too, so the two figures
    // together tell that the list is not complete.
    EXPECT_EQ(scalar(*base, kovel::backup::strConsultaTotalDeclarantes()).toText(),
              std::to_string(kovel::backup::kMaxFilasResumen + filasDeMas));
}

// Declared here because the next test uses it before its definition, which stands further down
// beside the cases by design.
std::string nombrada(const kovel::backup::FaltaEstructura& f);

TEST(DatosInformeCopia, ADatabaseCarryingAViewOrTriggerOfItsOwnIsToldApart)
{
    // The recursion has no end and the ORDER BY needs every row before giving the first, so
    // reading this view would never return. The check has to tell it from its definition, without
    // running it.
    const std::string recursiva =
        "CREATE VIEW RESUMEN_DECLARANTES AS WITH RECURSIVE R(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM R) "
        "SELECT 'x' AS NIF, 'y' AS NOMBRE, N AS DECLARACIONES FROM R ORDER BY N";
    // An object renamed in the catalogue itself to a name the engine keeps
    // for its own, with the objects named after it.
    const auto comoDelMotor = [](const std::string& de, const std::string& a) {
        // SQLite refuses to create names starting with sqlite_, so the object is made under
        // another name and its catalogue rows are rewritten. The match is on the start of tbl_name
        // to carry along the tables that a virtual table keeps: X_VT_node becomes Sqlite_vt_node.
        // The capital S checks that the prefix gives no exemption in any spelling.
        return "PRAGMA writable_schema = ON; UPDATE sqlite_master SET name = replace(name, '" + de + "', '" + a +
               "'), tbl_name = replace(tbl_name, '" + de + "', '" + a + "'), sql = replace(sql, '" + de + "', '" + a +
               "') WHERE tbl_name LIKE '" + de + "%'; PRAGMA writable_schema = OFF;";
    };
    // Ours word for word but for a comment of its own.
    const std::string comentada =
        "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, 'DATOS_BANCARIOS AS', "
        "'DATOS_BANCARIOS AS -- los datos del banco' || char(10)) WHERE name = 'DATOS_BANCARIOS'; "
        "PRAGMA writable_schema = OFF;";
    // What counts is what the database would run, not whether it is complete. A view of ours that
    // was dropped gives no difference, while one under our name with another text is "distinta"
    // and one under any other name is "ajena". A table replaced by a view of the same name is told
    // as the table, since that is what our design has there.
    const struct {
        const char* caso;
        std::string sql;
        const char* falta;   // "" when the database is ours
    } casos[] = {
        {"the shipped database", "", ""},
        {"rows only", "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'A')", ""},
        {"one of ours dropped", "DROP VIEW RESUMEN_DECLARANTES", ""},
        {"one of ours with a comment of its own", comentada, ""},
        {"an endless view under our name", "DROP VIEW RESUMEN_DECLARANTES; " + recursiva,
         "distinta vista RESUMEN_DECLARANTES"},
        {"a trigger of ours doing something else",
         "DROP TRIGGER DATOS_BANCARIOS_GRABAR; CREATE TRIGGER DATOS_BANCARIOS_GRABAR INSTEAD OF UPDATE ON "
         "DATOS_BANCARIOS BEGIN DELETE FROM DECLARACIONES; END",
         "distinta desencadenador DATOS_BANCARIOS_GRABAR"},
        {"a view under the name of one of our tables",
         "DROP TABLE T_VERSION; CREATE VIEW T_VERSION AS SELECT 4 AS NUMERO", "distinta tabla T_VERSION"},
        {"a view of its own", "CREATE VIEW OTRA AS SELECT NIF FROM PERSONAS", "ajena OTRA"},
        {"a view named like the engine's objects", "CREATE VIEW X_V AS SELECT 1;" + comoDelMotor("X_V", "Sqlite_v"),
         "ajena Sqlite_v"},
        {"a trigger of its own",
         "CREATE TRIGGER T_AJENO AFTER INSERT ON PERSONAS BEGIN DELETE FROM DECLARACIONES; END", "ajena T_AJENO"},
        {"a virtual table named like the engine's objects",
         "CREATE VIRTUAL TABLE X_VT USING rtree(A, B, C);" + comoDelMotor("X_VT", "Sqlite_vt"), "ajena Sqlite_vt"},
    };
    kovel::testing::ScratchFolder dir;
    const std::string propia = copyOfWorkDatabase(dir);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Every case starts from a new copy of the shipped database, so the changes do not add up.
        // The old one is removed first because copy_file fails when its target exists.
        const std::string ruta = dir / "copia.mdb";
        std::filesystem::remove(ruta);
        std::filesystem::copy_file(propia, ruta);
        if (!c.sql.empty()) {
            auto base = openOrFail(ruta);
            run(*base, c.sql);
            // Closed before the check, which gets only the path and must find the change in the
            // file.
            base->close();
        }
        // The backup goes first and our own database second. Swapped, an object of the backup's
        // own would look like one that it lacks.
        EXPECT_EQ(nombrada(kovel::backup::EjecutableAjeno(ruta, propia)), c.falta);
    }
    // A file that is not there throws, so it cannot be mistaken for an answer that nothing
    // differs.
    EXPECT_THROW(kovel::backup::EjecutableAjeno(dir / "no-existe.mdb", propia), kovel::RuntimeError);
}

// A database made of `esquema` in the folder, anew.
std::string baseDe(const kovel::testing::ScratchFolder& dir, const std::string& nombre, const std::string& esquema)
{
    const std::string ruta = dir / nombre;
    // Removed first, or the tables of the case before would still be there and the new CREATE
    // TABLE would fail.
    std::filesystem::remove(ruta);
    makeDatabase(ruta, esquema)->close();
    return ruta;
}

// A backup's design made by `esquema`, and the first difference from ours
// as `nombrada` names it ("" for none).
struct CasoDiseno {
    const char* caso;
    std::string esquema;
    const char* falta;
};

// Turns a difference into one line that the tables of cases can hold: the kind, the object and, if
// there is one, the column. For a named index the object is its table and the column holds the
// index's name, as in "indice_nombre P P_NOMBRE"; for an unnamed one the column holds the list, as
// in "indice L TIPO, ORDEN".
std::string nombrada(const kovel::backup::FaltaEstructura& f)
{
    using Clase = kovel::backup::FaltaEstructura::Clase;
    // Indexed by the value of Clase, so the names must follow the order of the enumeration. A
    // value inserted in the middle without its name here shifts all those after it.
    const char* clases[] = {"",           "tabla",         "columna",  "clave",   "indice", "vista", "desencadenador",
                            "definicion", "indice_nombre", "distinta", "ajena", "demasiados"};
    const std::string clase = clases[static_cast<int>(f.clase)];
    // Three shapes: nothing for Ninguna, the number of objects for Demasiados, and kind plus
    // object for the rest. Distinta also says what sort of object differs, so a changed table P
    // reads "distinta tabla P".
    return f.clase == Clase::Ninguna      ? ""
           : f.clase == Clase::Demasiados ? clase + " " + std::to_string(f.objetos)
               : clase + (f.clase == Clase::Distinta ? std::string(" ") + clases[static_cast<int>(f.distinta)] : "") +
                     " " + f.objeto + (f.columna.empty() ? "" : " " + f.columna);
}

TEST(DatosInformeCopia, TheReportsCheckNamesWhatItsStatementsReadAndNothingElse)
{
    // The tables and columns the check asks for are all the statements
    // read: with them alone both run; without any one the check names it
    // and the summary fails.
    const struct {
        // Each case gives a whole database and the first thing that the report lacks in it. The
        // first one spells its columns "nif" and "Nombre", so names must be matched without regard
        // to case, and it has no view, which the report's own statements do not need.
        const char* caso;
        const char* esquema;
        const char* falta;
    } casos[] = {
        {"just what they read", "CREATE TABLE PERSONAS (nif TEXT, Nombre TEXT); CREATE TABLE DECLARACIONES (DEC_NIF TEXT);",
         ""},
        {"no taxpayers", "CREATE TABLE DECLARACIONES (DEC_NIF TEXT);", "tabla PERSONAS"},
        {"no tax number", "CREATE TABLE PERSONAS (NOMBRE TEXT); CREATE TABLE DECLARACIONES (DEC_NIF TEXT);",
         "columna PERSONAS NIF"},
        {"no name", "CREATE TABLE PERSONAS (NIF TEXT); CREATE TABLE DECLARACIONES (DEC_NIF TEXT);",
         "columna PERSONAS NOMBRE"},
        {"no returns", "CREATE TABLE PERSONAS (NIF TEXT, NOMBRE TEXT);", "tabla DECLARACIONES"},
        {"returns without their tax number",
         "CREATE TABLE PERSONAS (NIF TEXT, NOMBRE TEXT); CREATE TABLE DECLARACIONES (NIF TEXT);",
         "columna DECLARACIONES DEC_NIF"},
        // A table of a module: no module is run to tell its columns.
        {"taxpayers in a table of a module",
         "CREATE TABLE DECLARACIONES (DEC_NIF TEXT); PRAGMA writable_schema = ON; INSERT INTO sqlite_master (type, "
         "name, tbl_name, rootpage, sql) VALUES ('table', 'PERSONAS', 'PERSONAS', 0, 'CREATE VIRTUAL TABLE PERSONAS "
         "USING ninguno (NIF, NOMBRE)'); PRAGMA writable_schema = OFF;",
         "columna PERSONAS NIF"},
    };
    kovel::testing::ScratchFolder dir;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The same file serves both halves of the test: the check by path, and the statement run
        // on the database itself.
        const std::string ruta = baseDe(dir, "copia.mdb", c.esquema);
        EXPECT_EQ(nombrada(kovel::backup::FaltaParaResumen(ruta)), c.falta);
        auto base = openOrFail(ruta, false, true);
        db::DbError err;
        const bool completa = std::string(c.falta).empty();
        // The check and the statement must agree in both directions. If the check named something
        // that the statement can do without, a readable backup would be refused; if it missed
        // something, the report would fail later with an error of the engine.
        EXPECT_EQ(base->openRecordset(kovel::backup::strConsultaResumen("RESUMEN_DECLARANTES"),
                                      db::RecordsetType::Snapshot, err) != nullptr,
                  completa);
        // The total is tried only where nothing is lacking: for an incomplete database the test
        // asks just that the summary fails.
        if (completa)
            EXPECT_TRUE(base->openRecordset(kovel::backup::strConsultaTotalDeclarantes(), db::RecordsetType::Snapshot,
                                            err));
    }
    // The shipped database has many more tables and columns than the report reads, and they must
    // not be reported.
    EXPECT_EQ(nombrada(kovel::backup::FaltaParaResumen(copyOfWorkDatabase(dir))), "");
    EXPECT_THROW(kovel::backup::FaltaParaResumen(dir / "no-existe.mdb"), kovel::RuntimeError);
}

TEST(DatosInformeCopia, TheDesignVersionIsAPlainWholeNumberOrNothing)
{
    // The highest number wins: 2, 4 and 3 give 4. A number kept as text is accepted if it is
    // digits alone, so '4' counts but ' 4', '4b' and 4.5 do not. One row that cannot be read
    // spoils the whole table: 4 beside '4b' gives nothing, rather than trusting the row that looks
    // right.
    const struct {
        const char* esquema;
        // Empty when the database opens but tells no usable version, whether for lack of the
        // table, the column, a row or a plain number. A file that cannot be read is told apart by
        // an exception.
        std::optional<long> version;
    } casos[] = {
        {"CREATE TABLE T_VERSION (NUMERO INTEGER NOT NULL); INSERT INTO T_VERSION VALUES (4);", 4},
        {"CREATE TABLE T_VERSION (NUMERO INTEGER NOT NULL); INSERT INTO T_VERSION VALUES (2), (4), (3);", 4},
        {"CREATE TABLE T_VERSION (NUMERO INTEGER NOT NULL); INSERT INTO T_VERSION VALUES (1);", 1},
        // No design of the program was ever numbered below 1.
        {"CREATE TABLE T_VERSION (NUMERO INTEGER NOT NULL); INSERT INTO T_VERSION VALUES (0);", std::nullopt},
        {"CREATE TABLE T_VERSION (NUMERO INTEGER NOT NULL); INSERT INTO T_VERSION VALUES (-1);", std::nullopt},
        {"CREATE TABLE T_VERSION (NUMERO TEXT); INSERT INTO T_VERSION VALUES ('-4');", std::nullopt},
        {"CREATE TABLE T_VERSION (NUMERO INTEGER NOT NULL); INSERT INTO T_VERSION VALUES (-3), (-1);", std::nullopt},
        {"CREATE TABLE T_VERSION (NUMERO TEXT); INSERT INTO T_VERSION VALUES ('4');", 4},
        {"CREATE TABLE OTRA (NUMERO INTEGER);", std::nullopt},
        {"CREATE TABLE T_VERSION (VERSION INTEGER); INSERT INTO T_VERSION VALUES (4);", std::nullopt},
        {"CREATE TABLE T_VERSION (NUMERO INTEGER NOT NULL);", std::nullopt},
        {"CREATE TABLE T_VERSION (NUMERO INTEGER); INSERT INTO T_VERSION VALUES (NULL);", std::nullopt},
        {"CREATE TABLE T_VERSION (NUMERO INTEGER); INSERT INTO T_VERSION VALUES ('cuatro');", std::nullopt},
        {"CREATE TABLE T_VERSION (NUMERO INTEGER); INSERT INTO T_VERSION VALUES (4), ('4b');", std::nullopt},
        {"CREATE TABLE T_VERSION (NUMERO TEXT); INSERT INTO T_VERSION VALUES (' 4');", std::nullopt},
        {"CREATE TABLE T_VERSION (NUMERO TEXT); INSERT INTO T_VERSION VALUES ('');", std::nullopt},
        {"CREATE TABLE T_VERSION (NUMERO REAL); INSERT INTO T_VERSION VALUES (4.5);", std::nullopt},
    };
    kovel::testing::ScratchFolder dir;
    for (const auto& c : casos)
        EXPECT_EQ(kovel::backup::lngVersionLegible(baseDe(dir, "v.mdb", c.esquema)), c.version) << c.esquema;
    // The version of the design shipped now. Raising it means changing this number and the ones in
    // the tests below that expect 4.
    EXPECT_EQ(kovel::backup::lngVersionLegible(copyOfWorkDatabase(dir)), 4);
    EXPECT_THROW(kovel::backup::lngVersionLegible(dir / "no-existe.mdb"), kovel::RuntimeError);
}

TEST(DatosInformeCopia, AKeyIsMissingWhenNoKeyOnTheSameColumnsStandsInItsPlace)
{
    // Our side of the comparison, with one object for each rule: P has a text primary key, L a row
    // id key and an unnamed unique constraint on two columns, V is a view, and G a trigger on it.
    const std::string propio = "CREATE TABLE P (NIF TEXT NOT NULL PRIMARY KEY, NOMBRE TEXT);"
                               "CREATE TABLE L (ID INTEGER PRIMARY KEY, TIPO TEXT, ORDEN INTEGER, UNIQUE (TIPO, ORDEN));"
                               "CREATE VIEW V AS SELECT NIF FROM P;"
                               "CREATE TRIGGER G INSTEAD OF UPDATE ON V BEGIN UPDATE P SET NIF = NEW.NIF; END;";
    // Several cases lack the view and the trigger as well as a key, and yet the key is what they
    // expect: keys are judged before views and triggers. A key may be replaced by another that
    // guarantees the same, such as a unique index on (ORDEN, TIPO) for UNIQUE (TIPO, ORDEN). That
    // case gets past the keys and is told only later, as a table written differently. A plain
    // index, one on part of the rows or one on a single column does not stand in for the key.
    const CasoDiseno casos[] = {
        {"the same", propio, ""},
        // Keys written in another form make a design of its own.
        {"the same keys written otherwise",
         "CREATE TABLE P (NIF TEXT NOT NULL, NOMBRE TEXT, PRIMARY KEY (nif));"
         "CREATE TABLE L (ID INTEGER PRIMARY KEY, TIPO TEXT, ORDEN INTEGER);"
         "CREATE UNIQUE INDEX L_TO ON L (ORDEN, TIPO);"
         "CREATE VIEW V AS SELECT NIF FROM P;"
         "CREATE TRIGGER G INSTEAD OF UPDATE ON V BEGIN UPDATE P SET NIF = NEW.NIF; END;",
         "distinta tabla P"},
        {"no primary key",
         "CREATE TABLE P (NIF TEXT NOT NULL, NOMBRE TEXT);"
         "CREATE TABLE L (ID INTEGER PRIMARY KEY, TIPO TEXT, ORDEN INTEGER, UNIQUE (TIPO, ORDEN));",
         "clave P"},
        {"a primary key on other columns",
         "CREATE TABLE P (NIF TEXT NOT NULL, NOMBRE TEXT PRIMARY KEY);"
         "CREATE TABLE L (ID INTEGER PRIMARY KEY, TIPO TEXT, ORDEN INTEGER, UNIQUE (TIPO, ORDEN));",
         "clave P"},
        {"a plain index in the key's place",
         "CREATE TABLE P (NIF TEXT NOT NULL, NOMBRE TEXT); CREATE INDEX P_NIF ON P (NIF);"
         "CREATE TABLE L (ID INTEGER PRIMARY KEY, TIPO TEXT, ORDEN INTEGER, UNIQUE (TIPO, ORDEN));",
         "clave P"},
        {"no unique index",
         "CREATE TABLE P (NIF TEXT NOT NULL PRIMARY KEY, NOMBRE TEXT);"
         "CREATE TABLE L (ID INTEGER PRIMARY KEY, TIPO TEXT, ORDEN INTEGER);",
         "indice L TIPO, ORDEN"},
        {"a unique index of part of the rows",
         "CREATE TABLE P (NIF TEXT NOT NULL PRIMARY KEY, NOMBRE TEXT);"
         "CREATE TABLE L (ID INTEGER PRIMARY KEY, TIPO TEXT, ORDEN INTEGER);"
         "CREATE UNIQUE INDEX L_TO ON L (TIPO, ORDEN) WHERE ORDEN > 0;",
         "indice L TIPO, ORDEN"},
        {"a unique index of one of its columns only",
         "CREATE TABLE P (NIF TEXT NOT NULL PRIMARY KEY, NOMBRE TEXT);"
         "CREATE TABLE L (ID INTEGER PRIMARY KEY, TIPO TEXT UNIQUE, ORDEN INTEGER);",
         "indice L TIPO, ORDEN"},
        {"no row id key",
         "CREATE TABLE P (NIF TEXT NOT NULL PRIMARY KEY, NOMBRE TEXT);"
         "CREATE TABLE L (ID INTEGER, TIPO TEXT, ORDEN INTEGER, UNIQUE (TIPO, ORDEN));",
         "clave L"},
        {"no view", "CREATE TABLE P (NIF TEXT NOT NULL PRIMARY KEY, NOMBRE TEXT);"
                    "CREATE TABLE L (ID INTEGER PRIMARY KEY, TIPO TEXT, ORDEN INTEGER, UNIQUE (TIPO, ORDEN));",
         "vista V"},
        {"no trigger",
         "CREATE TABLE P (NIF TEXT NOT NULL PRIMARY KEY, NOMBRE TEXT);"
         "CREATE TABLE L (ID INTEGER PRIMARY KEY, TIPO TEXT, ORDEN INTEGER, UNIQUE (TIPO, ORDEN));"
         "CREATE VIEW V AS SELECT NIF FROM P;",
         "desencadenador G"},
        // Triggers have names of their own: an index of the trigger's name
        // is one of the backup's own, before or after it.
        {"an index named as the trigger, after it", propio + "CREATE INDEX g ON P (NOMBRE);", "ajena g"},
        {"an index named as the trigger, before it",
         "CREATE TABLE P (NIF TEXT NOT NULL PRIMARY KEY, NOMBRE TEXT);"
         "CREATE TABLE L (ID INTEGER PRIMARY KEY, TIPO TEXT, ORDEN INTEGER, UNIQUE (TIPO, ORDEN));"
         "CREATE INDEX G ON P (NOMBRE); CREATE VIEW V AS SELECT NIF FROM P;"
         "CREATE TRIGGER G INSTEAD OF UPDATE ON V BEGIN UPDATE P SET NIF = NEW.NIF; END;",
         "ajena G"},
        // The engine names a key's own index after the table as the table's
        // text spells it, whatever the catalogue calls the table.
        {"a table spelled in other letters in its text",
         propio + "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, 'CREATE TABLE P ', "
                  "'CREATE TABLE \"p\" ') WHERE name = 'P'; PRAGMA writable_schema = OFF;",
         ""},
    };
    kovel::testing::ScratchFolder dir;
    // Our design is built once and the backup anew for each case, in another file, so that neither
    // disturbs the other.
    const std::string propia = baseDe(dir, "propia.mdb", propio);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(nombrada(kovel::backup::FaltaEstructuraPropia(baseDe(dir, "copia.mdb", c.esquema), propia)),
                  c.falta);
    }
}

TEST(DatosInformeCopia, AColumnDeclaredOtherwiseIsNamedAfterTheKeysAndBeforeTheViews)
{
    // The parent table carries one example of each thing a column declares: a collating sequence,
    // a required value, a default, and a type name that SQLite itself does not know.
    const std::string padre = "CREATE TABLE P (NIF TEXT COLLATE NOCASE NOT NULL PRIMARY KEY, NOMBRE TEXT COLLATE "
                              "NOCASE, ALTA INTEGER NOT NULL DEFAULT 0, IMPORTE CURRENCY_TEXT);";
    // The child table has a key of two columns and a foreign key with both actions, so that each
    // part can be changed on its own.
    const std::string hija = "CREATE TABLE H (NIF TEXT COLLATE NOCASE NOT NULL, N INTEGER NOT NULL, "
                             "PRIMARY KEY (NIF, N), FOREIGN KEY (NIF) REFERENCES P (NIF) ON UPDATE CASCADE ON DELETE "
                             "CASCADE);";
    const std::string vista = "CREATE VIEW V AS SELECT NIF FROM P;";
    // Our design with one piece of text replaced, the first place where it occurs in the two
    // tables. The view is added afterwards, so no replacement can reach it.
    const auto con = [&](const std::string& de, const std::string& a) {
        std::string esquema = padre + hija;
        const auto p = esquema.find(de);
        // A piece that is not found fails the test. Without this, a case whose text no longer
        // matches the design would compare it unchanged.
        EXPECT_NE(p, std::string::npos) << de;
        if (p != std::string::npos) esquema.replace(p, de.size(), a);
        return esquema + vista;
    };
    // Letters and blanks do not matter, but order does: the same columns and clauses arranged
    // otherwise make "distinta tabla P". A column of ours declared differently is named first, by
    // table and column. A foreign key is charged to the child's column that it starts from, so a
    // lost cascade is "definicion H NIF" and an added key on N is "definicion H N". Dropping the
    // primary key together with the collating sequence gives "clave P", as keys come before
    // declarations.
    const CasoDiseno casos[] = {
        {"the same", padre + hija + vista, ""},
        {"the same written in other letters and blanks",
         "create table p (nif text collate nocase not null primary key,  nombre text collate nocase, alta integer "
         "not null default 0, importe currency_text);\n"
         "create table h (nif text collate nocase not null, n integer not null, primary key (nif, n),\n  foreign key "
         "(nif) references p (nif) on update cascade on delete cascade);" +
             vista,
         ""},
        {"the same written in other letters and order",
         "CREATE TABLE P (nif text collate nocase not null, Nombre Text Collate NoCase, ALTA INTEGER DEFAULT 0 NOT "
         "NULL, IMPORTE currency_text, PRIMARY KEY (NIF));"
         "CREATE TABLE H (N INTEGER NOT NULL, NIF TEXT COLLATE NOCASE NOT NULL, PRIMARY KEY (N, NIF), FOREIGN KEY "
         "(nif) REFERENCES p (nif) ON DELETE CASCADE ON UPDATE CASCADE);" +
             vista,
         "distinta tabla P"},
        {"more columns of its own", con("IMPORTE CURRENCY_TEXT", "IMPORTE CURRENCY_TEXT, OTRA TEXT"),
         "distinta tabla P"},
        {"a key compared with regard to case",
         con("NIF TEXT COLLATE NOCASE NOT NULL PRIMARY KEY", "NIF TEXT NOT NULL PRIMARY KEY"), "definicion P NIF"},
        {"a collating sequence of its own", con("NOMBRE TEXT COLLATE NOCASE", "NOMBRE TEXT COLLATE RTRIM"),
         "definicion P NOMBRE"},
        {"another type", con("IMPORTE CURRENCY_TEXT", "IMPORTE REAL"), "definicion P IMPORTE"},
        {"no type", con("IMPORTE CURRENCY_TEXT", "IMPORTE"), "definicion P IMPORTE"},
        {"a value allowed to be missing", con("ALTA INTEGER NOT NULL", "ALTA INTEGER"), "definicion P ALTA"},
        {"a value required", con("IMPORTE CURRENCY_TEXT", "IMPORTE CURRENCY_TEXT NOT NULL"), "definicion P IMPORTE"},
        {"another default", con("DEFAULT 0", "DEFAULT 1"), "definicion P ALTA"},
        {"no default", con(" DEFAULT 0", ""), "definicion P ALTA"},
        {"a default of its own", con("IMPORTE CURRENCY_TEXT", "IMPORTE CURRENCY_TEXT DEFAULT '0'"),
         "definicion P IMPORTE"},
        {"the key missing comes first", con("NIF TEXT COLLATE NOCASE NOT NULL PRIMARY KEY", "NIF TEXT NOT NULL"),
         "clave P"},
        {"no cascade on deletion", con("ON UPDATE CASCADE ON DELETE CASCADE", "ON UPDATE CASCADE"),
         "definicion H NIF"},
        {"another action on deletion", con("ON DELETE CASCADE", "ON DELETE SET NULL"), "definicion H NIF"},
        {"no foreign key", con(", FOREIGN KEY (NIF) REFERENCES P (NIF) ON UPDATE CASCADE ON DELETE CASCADE", ""),
         "definicion H NIF"},
        {"a foreign key of its own",
         con("PRIMARY KEY (NIF, N),", "PRIMARY KEY (NIF, N), FOREIGN KEY (N) REFERENCES P (ALTA),"),
         "definicion H N"},
        {"a foreign key to another table",
         con("REFERENCES P (NIF) ON UPDATE", "REFERENCES Q (NIF) ON UPDATE") + "CREATE TABLE Q (NIF TEXT PRIMARY KEY);",
         "definicion H NIF"},
    };
    kovel::testing::ScratchFolder dir;
    const std::string propia = baseDe(dir, "propia.mdb", padre + hija + vista);
    // Read once and used for every case, which also shows that a comparison does not alter the
    // description.
    const auto descripcion = kovel::backup::DescripcionBD::leer(propia);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string copia = baseDe(dir, "copia.mdb", c.esquema);
        EXPECT_EQ(nombrada(kovel::backup::FaltaEstructuraPropia(copia, propia)), c.falta);
        // The same answer is required from the descriptions as from the paths, so the two forms
        // cannot drift apart.
        EXPECT_EQ(nombrada(kovel::backup::FaltaEstructuraPropia(kovel::backup::DescripcionBD::leer(copia), descripcion)),
                  c.falta);
    }
}

// Past the keys and the columns' declarations, every object is compared
// whole, as the engine reads it (words and names case aside, literals as
// written), and the backup may hold nothing more.
TEST(DatosInformeCopia, TheDesignIsComparedObjectByObjectAndNothingMore)
{
    const std::string tabla = "CREATE TABLE P (NIF TEXT NOT NULL PRIMARY KEY, NOMBRE TEXT, ALTA INTEGER DEFAULT 0);";
    // One index of each sort: on a column, on only some rows, and on an expression. None of them
    // is a key, so they are reached only once keys and columns agree.
    const std::string indices = "CREATE INDEX P_NOMBRE ON P (NOMBRE);"
                                "CREATE INDEX P_ALTA ON P (ALTA) WHERE ALTA > 0;"
                                "CREATE INDEX P_MAYUS ON P (upper(NOMBRE));";
    // The literal is there to check that case is ignored in words and names but not inside quotes:
    // 'ANA' selects other rows than 'Ana'.
    const std::string vista = "CREATE VIEW V AS SELECT NIF FROM P WHERE NOMBRE = 'Ana';";
    const std::string propio = tabla + indices + vista;
    // Like its namesake in the test before, but the replacement may fall on the indexes and the
    // view too, since they are part of the text searched.
    const auto con = [&](const std::string& de, const std::string& a) {
        std::string esquema = propio;
        const auto p = esquema.find(de);
        // Reports a piece that is not in the design, which would otherwise leave the case testing
        // nothing.
        EXPECT_NE(p, std::string::npos) << de;
        if (p != std::string::npos) esquema.replace(p, de.size(), a);
        return esquema;
    };
    // A table with an added rule or computed column, or with its columns in another order, is
    // "distinta", because all columns of ours are still there as declared. Objects that only the
    // backup has are "ajena", even a plain index or an empty table. A row in KOVEL_CONSULTAS
    // counts as an object too and is told by the name of its query.
    const CasoDiseno casos[] = {
        {"the same", propio, ""},
        {"the same in other letters, blanks and comments",
         "create table p (nif text not null primary key, -- el NIF\n nombre text, /* alta */ alta integer default 0);"
         "create index [p_nombre] on p (\"nombre\"); create index p_alta on p (alta) where alta>0;"
         "create index p_mayus on p (UPPER(nombre));" +
             vista,
         ""},
        {"a literal in other letters", con("'Ana'", "'ANA'"), "distinta vista V"},
        {"columns in another order", con("NOMBRE TEXT, ALTA INTEGER DEFAULT 0", "ALTA INTEGER DEFAULT 0, NOMBRE TEXT"),
         "distinta tabla P"},
        {"a rule of its own", con("DEFAULT 0)", "DEFAULT 0, CHECK (ALTA >= 0))"), "distinta tabla P"},
        {"a computed column of its own", con("DEFAULT 0)", "DEFAULT 0, G TEXT AS (NIF || 'x') STORED)"),
         "distinta tabla P"},
        {"an index missing", con("CREATE INDEX P_NOMBRE ON P (NOMBRE);", ""), "indice_nombre P P_NOMBRE"},
        {"an index of every row in place of part of them", con(" WHERE ALTA > 0", ""),
         "distinta indice_nombre P P_ALTA"},
        {"an index on another expression", con("upper(NOMBRE)", "lower(NOMBRE)"), "distinta indice_nombre P P_MAYUS"},
        {"an index of its own", propio + "CREATE INDEX P_NIF ON P (NIF);", "ajena P_NIF"},
        {"a unique index of its own", propio + "CREATE UNIQUE INDEX P_U ON P (NIF > '5');", "ajena P_U"},
        {"a table of its own", propio + "CREATE TABLE X (A TEXT);", "ajena X"},
        {"a stored query of its own", propio + "INSERT INTO KOVEL_CONSULTAS (NOMBRE, SQL) VALUES ('Q', 'SELECT 1');",
         "ajena Q"},
    };
    kovel::testing::ScratchFolder dir;
    const auto propia = kovel::backup::DescripcionBD::leer(baseDe(dir, "propia.mdb", propio));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The description of the backup lives only for this comparison; ours is kept through the
        // whole loop.
        EXPECT_EQ(nombrada(kovel::backup::FaltaEstructuraPropia(
                      kovel::backup::DescripcionBD::leer(baseDe(dir, "copia.mdb", c.esquema)), propia)),
                  c.falta);
    }
}

// Nothing of a backup of any version computes a value of its own when a row
// is read, written or checked: no computed column, no rule, no default that
// is not a constant, no index on an expression or of only some rows. A
// column of ours is named as that column, an object of its own by its name.
TEST(DatosInformeCopia, WhatABackupWouldComputeOfItsOwnIsToldApart)
{
    // Rewrites the text of a table in the catalogue and leaves its rows alone, as a rule or a
    // computed column could not be put on an existing column by ALTER TABLE. replace() looks for
    // the exact text, blanks included, so `de` must match the shipped design letter by letter.
    // Quotes inside `de` and `a` have to be doubled by the caller, because both go inside an SQL
    // literal.
    const auto reescrita = [](const std::string& tabla, const std::string& de, const std::string& a) {
        return "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, '" + de + "', '" + a +
               "') WHERE name = '" + tabla + "'; PRAGMA writable_schema = OFF;";
    };
    // An expression that would build a text of 20,000,000 letters each time it is computed, so the
    // check has to recognise it without evaluating it. Its quotes are doubled for the literal that
    // reescrita puts it in.
    const std::string pesada = "printf(''%.*c'', 20000000, ''x'')";
    // This check asks only what the backup would compute, so it is more lenient than the
    // comparison of designs: a plain index or a table of its own passes here and is "ajena" there.
    // Constants pass in every form, with a sign, in brackets, as hexadecimal or as a blob, while
    // CURRENT_TIMESTAMP and (1 + 1) do not. A column named "check" in quotes is a name and not a
    // rule.
    const struct {
        const char* caso;
        std::string sql;
        const char* falta;
    } casos[] = {
        {"the shipped database", "", ""},
        {"of an earlier version", "UPDATE T_VERSION SET NUMERO = 3", ""},
        {"a computed column of ours",
         reescrita("PERSONAS", "VIA            TEXT COLLATE NOCASE,", "VIA TEXT AS (" + pesada + "),"),
         "definicion PERSONAS VIA"},
        {"a stored computed column of its own in a table of ours",
         reescrita("PERSONAS", "VIA            TEXT COLLATE NOCASE,",
                   "VIA TEXT COLLATE NOCASE, VIA_2 TEXT AS (VIA) STORED,"),
         "distinta tabla PERSONAS"},
        {"a rule in a table of ours",
         reescrita("PERSONAS", "VIA            TEXT COLLATE NOCASE,", "VIA TEXT COLLATE NOCASE CHECK (VIA <> ''x''),"),
         "distinta tabla PERSONAS"},
        {"a default computed in a table of ours",
         reescrita("DECLARACIONES", "DEFAULT ''-''", "DEFAULT (" + pesada + ")"), "definicion DECLARACIONES DESTINO"},
        {"a default of the time of day", reescrita("DECLARACIONES", "DEFAULT ''-''", "DEFAULT CURRENT_TIMESTAMP"),
         "definicion DECLARACIONES DESTINO"},
        {"a table of its own with a rule", "CREATE TABLE REGLA (A TEXT, CONSTRAINT R check (A > 0))", "ajena REGLA"},
        {"a table of its own with a computed default", "CREATE TABLE HORA (A TEXT DEFAULT (1 + 1))", "ajena HORA"},
        {"a table of its own with a computed column", "CREATE TABLE CALCULO (A TEXT, B AS (A || A))", "ajena CALCULO"},
        {"an index of its own on an expression", "CREATE INDEX EXPRESION ON PERSONAS (upper(NOMBRE))",
         "ajena EXPRESION"},
        {"an index of its own of only some rows", "CREATE INDEX PARCIAL ON PERSONAS (NOMBRE) WHERE NOMBRE > 'M'",
         "ajena PARCIAL"},
        // What computes nothing is left to the other checks.
        {"a plain index of its own", "CREATE INDEX SIMPLE ON PERSONAS (NOMBRE)", ""},
        {"a table of its own with constant defaults",
         "CREATE TABLE CONSTANTES (A DEFAULT (-1.5e3), B DEFAULT X'0a1B', C DEFAULT NULL, D DEFAULT 'it''s', "
         "E DEFAULT +7, F DEFAULT true, G DEFAULT 0x1F, H DEFAULT ( 'x' ), I DEFAULT .5, J DEFAULT \"dq\")",
         ""},
        {"a table of its own with a column named check", "CREATE TABLE NOMBRES (\"check\" TEXT, [checks] TEXT)", ""},
    };
    kovel::testing::ScratchFolder dir;
    const std::string propia = copyOfWorkDatabase(dir);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string ruta = dir / "copia.mdb";
        std::filesystem::remove(ruta);
        // A new copy for each case, made from the shipped database, as the rewritten catalogue of
        // one case would spoil the next.
        std::filesystem::copy_file(propia, ruta);
        if (!c.sql.empty()) {
            auto base = openOrFail(ruta);
            // Each altered case is judged as a backup of version 3, while ours says 4, so the
            // answers hold for a design older than the program's. The case that sets only the
            // version shows that this difference alone is no fault.
            run(*base, "UPDATE T_VERSION SET NUMERO = 3");
            run(*base, c.sql);
            // Changes written straight into sqlite_master are not taken up by the connection that
            // made them. Closing it leaves the check to read the new definitions from the file.
            base->close();
        }
        EXPECT_EQ(nombrada(kovel::backup::EjecutableAjeno(ruta, propia)), c.falta);
    }
}

// A catalogue of more rows than the program's design could ever have is
// told by its size alone, counted from the file: the engine's own rows
// among them, at any depth of its tree.
TEST(DatosInformeCopia, ACatalogueFarLargerThanTheProgramsDesignIsToldByItsSize)
{
    kovel::testing::ScratchFolder dir;
    const std::string propia = copyOfWorkDatabase(dir);
    const std::string ruta = dir / "copia.mdb";
    std::filesystem::copy_file(propia, ruta);
    // Counts every row of the catalogue, the engine's own indexes for keys included, since the
    // limit counts them too. It opens the file again each time and so sees what was really
    // written.
    const auto filas = [&] {
        auto base = openOrFail(ruta, false, true);
        return std::stoll(scalar(*base, "SELECT count(*) FROM sqlite_master").toText());
    };
    {
        // Tables of its own put into the catalogue directly, all on the root
        // page of one empty table: a catalogue's tree of several levels in a
        // small file.
        auto base = openOrFail(ruta);
        // A real, empty table whose root page all the invented ones will point to, so that
        // thousands of pages need not be made.
        run(*base, "CREATE TABLE AJENA_RAIZ (A TEXT)");
        const std::string raiz = scalar(*base, "SELECT rootpage FROM sqlite_master WHERE name = 'AJENA_RAIZ'").toText();
        // The rows still to be added to reach the limit exactly. The count is taken after creating
        // AJENA_RAIZ, so that table is already in it.
        const long long faltan =
            kovel::backup::kMaxObjetosCopia - std::stoll(scalar(*base, "SELECT count(*) FROM sqlite_master").toText());
        // Names run from AJENA_1 up to the number needed, and each row has a matching CREATE TABLE
        // text so that the engine can still read the catalogue.
        run(*base, "PRAGMA writable_schema = ON; INSERT INTO sqlite_master (type, name, tbl_name, rootpage, sql) "
                   "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < " +
                       std::to_string(faltan) + ") SELECT 'table', 'AJENA_' || I, 'AJENA_' || I, " + raiz +
                       ", 'CREATE TABLE AJENA_' || I || ' (A TEXT)' FROM N; PRAGMA writable_schema = OFF;");
        base->close();
    }
    // Fatal if the number is not exact, because the checks below stand just on each side of the
    // limit.
    ASSERT_EQ(filas(), kovel::backup::kMaxObjetosCopia);
    // As many as it may have: judged object by object.
    EXPECT_EQ(nombrada(kovel::backup::EjecutableAjeno(ruta, propia)), "");
    // At the limit the objects are still compared one by one, and the first that is not ours is
    // named: AJENA_RAIZ, created before the others. EjecutableAjeno finds nothing in the same
    // file, as plain tables compute nothing.
    EXPECT_EQ(nombrada(kovel::backup::FaltaEstructuraPropia(ruta, propia)), "ajena AJENA_RAIZ");
    {
        auto base = openOrFail(ruta);
        // The invented names start at 1, so AJENA_0 is free. It adds a single row and takes the
        // catalogue one past the limit.
        run(*base, "CREATE TABLE AJENA_0 (A TEXT)");
        base->close();
    }
    const std::string una_mas = "demasiados " + std::to_string(kovel::backup::kMaxObjetosCopia + 1);
    EXPECT_EQ(nombrada(kovel::backup::EjecutableAjeno(ruta, propia)), una_mas);
    // The size now comes first: the same file that was told by the name AJENA_RAIZ is told by its
    // number of objects.
    EXPECT_EQ(nombrada(kovel::backup::FaltaEstructuraPropia(ruta, propia)), una_mas);
    EXPECT_EQ(nombrada(kovel::backup::Desmesurada(kovel::backup::DescripcionBD::leer(ruta))), una_mas);
    // The program's own design has to stay within the limit, or every backup made by it would be
    // refused.
    EXPECT_EQ(nombrada(kovel::backup::Desmesurada(kovel::backup::DescripcionBD::leer(propia))), "");
    // A file that is no database of the engine is not one to count.
    kovel::testing::writeFile(ruta, std::string(4096, 'x'));
    EXPECT_THROW(kovel::backup::DescripcionBD::leer(ruta), kovel::RuntimeError);
}

// One description answers every check as the checks by path do, and the
// database is no longer needed for it.
TEST(DatosInformeCopia, OneDescriptionAnswersEveryCheck)
{
    kovel::testing::ScratchFolder dir;
    const std::string propia = copyOfWorkDatabase(dir);
    const std::string copia = dir / "copia.mdb";
    std::filesystem::copy_file(propia, copia);
    {
        auto base = openOrFail(copia);
        // Two changes that different checks look at: the version, and a view that is not ours.
        // Each check must pick out its own and ignore the other.
        run(*base, "UPDATE T_VERSION SET NUMERO = 3; CREATE VIEW OTRA AS SELECT NIF FROM PERSONAS");
        base->close();
    }
    const auto d = kovel::backup::DescripcionBD::leer(copia);
    const auto nuestra = kovel::backup::DescripcionBD::leer(propia);
    // Removed before any question is asked, so a description that went back to its file would fail
    // here.
    std::filesystem::remove(copia);
    EXPECT_EQ(kovel::backup::lngVersionLegible(d), 3);
    EXPECT_EQ(kovel::backup::lngVersionLegible(nuestra), 4);
    EXPECT_EQ(nombrada(kovel::backup::EjecutableAjeno(d, nuestra)), "ajena OTRA");
    EXPECT_EQ(nombrada(kovel::backup::EjecutableAjeno(nuestra, nuestra)), "");
    // The added view is no obstacle to the report, which needs only its tables and columns,
    // although the two other checks name it.
    EXPECT_EQ(nombrada(kovel::backup::FaltaParaResumen(d)), "");
    EXPECT_EQ(nombrada(kovel::backup::FaltaEstructuraPropia(d, nuestra)), "ajena OTRA");
    // Our design compared with itself gives no difference, which shows that the answers above come
    // from the backup and not from the check.
    EXPECT_EQ(nombrada(kovel::backup::FaltaEstructuraPropia(nuestra, nuestra)), "");
    EXPECT_THROW(kovel::backup::DescripcionBD::leer(copia), kovel::RuntimeError);
}

// Rows in the shape the sort expects: a collection of collections, each with two texts and added
// without a key. The amounts are texts too, so ordering them by value depends on the type given to
// Ordenar.
kovel::CollectionPtr filasDe(std::initializer_list<std::pair<const char*, const char*>> filas)
{
    auto col = kovel::Collection::create();
    for (const auto& [a, b] : filas) col->add(listOf({kovel::Value(std::string(a)), kovel::Value(std::string(b))}));
    return col;
}

// Gives the value at `columna` of every row, in the collection's present order. Columns are
// counted from 1, so 1 is the letter and 2 the amount in the rows of filasDe.
std::vector<std::string> primeros(const kovel::CollectionPtr& col, int columna)
{
    std::vector<std::string> r;
    for (const auto& e : *col) r.push_back(e.value.objectAs<kovel::Collection>()->item(columna).toText());
    return r;
}

TEST(OrdenacionInforme, SortsByTextCodeOrAmountValueBothWays)
{
    // In "STR" the order is that of the character codes: B (66), a (97), b (98), ñ (241). In "IMP"
    // the text "2,5" is two and a half, so it falls between -5 and 999. "NUM" compares the amounts
    // as texts, where the first character decides: "-" before "1", "2" and "9", which puts 1000
    // ahead of "2,5" and 999.
    const struct {
        const char* tipo;
        int columna;
        bool descendente;
        std::vector<std::string> esperado;
    } casos[] = {
        // Upper case before lower case, texts code by code.
        {"STR", 1, false, {"B", "a", "b", "ñ"}},
        {"STR", 1, true, {"ñ", "b", "a", "B"}},
        // Amounts by value: 1000 after 999; a comma is the decimal point.
        {"IMP", 2, false, {"-5", "2,5", "999", "1000"}},
        {"IMP", 2, true, {"1000", "999", "2,5", "-5"}},
        // As texts the same values sort otherwise.
        {"NUM", 2, false, {"-5", "1000", "2,5", "999"}},
    };
    for (const auto& c : casos) {
        // Built again for each case because Ordenar rearranges the collection it is given;
        // otherwise a case would start from rows already sorted by the one before.
        auto col = filasDe({{"b", "999"}, {"B", "1000"}, {"ñ", "2,5"}, {"a", "-5"}});
        clsOrdenacion().Ordenar(col, c.tipo, c.columna, c.descendente);
        EXPECT_EQ(primeros(col, c.columna), c.esperado) << c.tipo << c.columna << c.descendente;
        // The rows came without keys and must still have none, so that sorting does not leave keys
        // of its own behind in the collection.
        for (const auto& e : *col) EXPECT_TRUE(e.key.empty());
    }
}

TEST(OrdenacionInforme, EmptyAndSingleRowsStayAsTheyAre)
{
    auto vacia = kovel::Collection::create();
    // With no rows there is no element to start the heap from; the call must simply return and
    // leave the collection empty.
    clsOrdenacion().Ordenar(vacia, "STR", 1, false);
    EXPECT_EQ(vacia->count(), 0);
    auto una = filasDe({{"x", "1"}});
    // One row is already in order, whatever the column and direction.
    clsOrdenacion().Ordenar(una, "IM", 2, true);
    EXPECT_EQ(primeros(una, 1), std::vector<std::string>{"x"});
}

TEST(LlamarInformeCopia, ARepeatedQueryNameIsRefusedAndNoWindowIsAFailureShown)
{
    RecordingMessageBoxes cajas;
    ClsLLamarInforme informe;
    EXPECT_TRUE(informe.booAgregarConsultas("RESUMEN_DECLARANTES"));
    // The same name in other letters is a repetition: it is refused with false and with a box, not
    // silently ignored.
    EXPECT_FALSE(informe.booAgregarConsultas("resumen_declarantes"));
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Agregar Consultas");
    // Ventanas() gives access to the windows shared by the whole test program, so a copy is kept
    // and put back below. Left empty, they would make later tests that need a window fail.
    const auto antes = kovel::backup::Ventanas();
    kovel::backup::Ventanas() = {};
    // Set beforehand to see what a failure does with it: with no window to show, the call reports
    // a box and leaves the value as it was.
    informe.booAceptar = true;
    informe.MostrarFormularioInforme();
    // Put back before the checks, so the windows are in place again whatever the checks find.
    kovel::backup::Ventanas() = antes;
    EXPECT_TRUE(informe.booAceptar);
    // The second box belongs to the failed window; the first is still the one for the repeated
    // name, as the recorder keeps them all.
    ASSERT_EQ(cajas.boxes().size(), 2u);
    EXPECT_EQ(cajas.boxes()[1].title, "Mostrar Formulario Imforme");
}

} // namespace
