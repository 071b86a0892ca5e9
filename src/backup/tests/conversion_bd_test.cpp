// The table registry, the version of a file and the transfer of the user's
// rows between designs, over real database files.
#include "backup/conversion_bd.h"
#include "backup/copia_tablas.h"
#include "platform/runtime_error.h"

#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include "platform/paths.h"
#include "platform/text.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <filesystem>
#include <set>
#include <utility>
#include <vector>

namespace {

using namespace kovel::testing;
namespace db = kovel::db;

// Runs the converter over small real databases and checks its result, the message boxes recorded
// and the rows or bytes left in the destination. Both fixtures make the destination at design 4
// and register its tables, so their tests mostly write just the origin. The origin's T_VERSION
// number then picks the path: the same number copies the file whole, a lower one carries the rows
// of the flagged tables into the new design. Connections made while preparing files are closed
// before the converter works on the same paths. The plain tests call the column matching, the
// database check and the built work database without a fixture.
const char* kDisenoNuevo = R"(
CREATE TABLE PERSONAS (NIF TEXT PRIMARY KEY, NOMBRE TEXT, EMAIL TEXT);
CREATE TABLE TIPO_RES (CODIGO TEXT PRIMARY KEY);
CREATE TABLE T_VERSION (NUMERO INTEGER);
INSERT INTO T_VERSION VALUES (4);
INSERT INTO TIPO_RES VALUES ('I'), ('D');
INSERT INTO PERSONAS VALUES ('PLANTILLA', 'fila de la plantilla', NULL);
)";

// A destination of the design given, and the tables registered, with their
// carry-data flags.
struct Transferencia : ::testing::Test {
    // Must stay above destino and origen: members are initialised in declaration order, and both
    // paths are built from this folder.
    ScratchFolder dir;
    RecordingMessageBoxes boxes;
    ClsConversionBD conv;
    std::string destino = dir / "NUEVA.MDB";
    // Just a path until a test makes the file.
    std::string origen = dir / "VIEJA.MDB";

    // Makes the destination and registers its tables. True marks a table whose rows come from the
    // origin, false one that keeps the rows the destination was made with. The list has to name
    // each table of the design, because the transfer refuses an unregistered table and a count
    // that differs.
    void preparar(const char* p_strDiseno, const std::vector<std::pair<const char*, bool>>& p_colTablas)
    {
        makeDatabase(destino, p_strDiseno)->close();
        for (const auto& [tabla, datos] : p_colTablas) conv.booAgregarTabla(tabla, datos);
    }
};

// Registers the three tables of kDisenoNuevo; PERSONAS alone takes its rows from the origin.
struct Fixture : Transferencia {
    void SetUp() override { preparar(kDisenoNuevo, {{"PERSONAS", true}, {"TIPO_RES", false}, {"T_VERSION", false}}); }
};

TEST_F(Fixture, RegistryRefusesARepeatedNameInAnyCase)
{
    // SetUp has registered PERSONAS already, so the blanks and the lower case test the trimming
    // and the case folding in one call.
    EXPECT_FALSE(conv.booAgregarTabla(" personas ", false));
    // One refusal leaves two boxes: the first is checked by its title, the second by its text,
    // which gives the name trimmed and in capitals rather than as it was passed.
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[0].title, "booAgregarTabla");
    EXPECT_EQ(boxes.boxes()[1].text, "Nombre de Tabla repetido 'PERSONAS'.");
    // The first registration must survive: DATOS is still true although the refused call passed
    // false, and the count stays at 3.
    auto entrada = conv.colTablas()->item("PERSONAS").objectAs<kovel::Collection>();
    EXPECT_EQ(entrada->item("DATOS").toBool(), true);
    EXPECT_EQ(conv.colTablas()->count(), 3);
}

TEST_F(Fixture, VersionOfMissingEmptyAndGoodFiles)
{
    EXPECT_EQ(conv.lngVersionBD(destino), 4);
    // A good file shows nothing, so the two boxes counted further down belong to the two bad
    // files.
    EXPECT_TRUE(boxes.boxes().empty());
    // A missing file and an empty version table both answer 0, so a caller cannot tell them apart
    // by the number.
    EXPECT_EQ(conv.lngVersionBD(dir / "NADA.MDB"), 0);
    makeDatabase(dir / "VACIA.MDB", "CREATE TABLE T_VERSION (NUMERO INTEGER);")->close();
    EXPECT_EQ(conv.lngVersionBD(dir / "VACIA.MDB"), 0);
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.titles(), (std::vector<std::string>{"Nueva Versión", "Nueva Versión"}));
    // Box 0 belongs to NADA.MDB, which was asked for first.
    EXPECT_NE(boxes.boxes()[0].text.find("Base de datos: " + dir / "NADA.MDB"), std::string::npos);
}

TEST_F(Fixture, OlderDesignCarriesUserRowsByNameAndKeepsReferenceRows)
{
    // The old design has its columns in another order and lacks EMAIL.
    makeDatabase(origen, R"(
        CREATE TABLE PERSONAS (NOMBRE TEXT, NIF TEXT PRIMARY KEY);
        CREATE TABLE TIPO_RES (CODIGO TEXT PRIMARY KEY);
        CREATE TABLE T_VERSION (NUMERO INTEGER);
        INSERT INTO T_VERSION VALUES (3);
        INSERT INTO TIPO_RES VALUES ('VIEJO');
        INSERT INTO PERSONAS VALUES ('Ana', '11111111H'), ('Bea', '22222222J');
    )")->close();
    // Stops here on failure and prints the first box, since the row checks below would have
    // nothing to say about the cause.
    ASSERT_TRUE(conv.booTranspasarDatos(origen, destino)) << (boxes.boxes().empty() ? "" : boxes.boxes()[0].text);
    auto base = openOrFail(destino);
    // The origin's rows replace those of a carried table: if PLANTILLA had stayed, this would be
    // 3.
    EXPECT_EQ(countRows(*base, "PERSONAS"), 2);
    // The origin stores ('Bea', '22222222J') with NOMBRE first. A copy by position would put Bea
    // in NIF and this query would find no row.
    EXPECT_EQ(scalar(*base, "SELECT NOMBRE FROM PERSONAS WHERE NIF = '22222222J'").toText(), "Bea");
    // The flag of TIPO_RES is false, so 'I' and 'D' stay. Taking the origin's VIEJO would give 1
    // row if it replaced them and 3 if it joined them.
    EXPECT_EQ(countRows(*base, "TIPO_RES"), 2);
    // The destination keeps its own version 4; the 3 of the origin must not come over with the
    // data.
    EXPECT_EQ(scalar(*base, "SELECT MAX(NUMERO) FROM T_VERSION").toText(), "4");
}

TEST_F(Fixture, FailuresLeaveTheDestinationUntouched)
{
    struct Caso {
        const char* nombre;
        // The script that makes the origin. In the loop c.origen is this text, while plain origen
        // is the fixture's path.
        const char* origen;
    };
    const Caso casos[] = {
        {"origin column unknown to the destination", R"(
            CREATE TABLE PERSONAS (NIF TEXT PRIMARY KEY, FAX TEXT);
            CREATE TABLE T_VERSION (NUMERO INTEGER); INSERT INTO T_VERSION VALUES (2);
            INSERT INTO PERSONAS VALUES ('1', 'x');)"},
        {"table missing from the origin", R"(
            CREATE TABLE T_VERSION (NUMERO INTEGER); INSERT INTO T_VERSION VALUES (2);)"},
    };
    // Taken once, as the bytes of the whole file, because both cases run against the same
    // destination.
    const std::string antes = readFile(destino);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case starts without an origin file. On the first pass there is none to remove, and
        // the result is ignored.
        std::remove(origen.c_str());
        makeDatabase(origen, c.origen)->close();
        boxes.clear();
        EXPECT_FALSE(conv.booTranspasarDatos(origen, destino));
        ASSERT_FALSE(boxes.boxes().empty());
        EXPECT_EQ(boxes.boxes().back().title, "Copia Registro de Tablas");
        // Comparing bytes also catches a write that was undone by hand or that left the same rows
        // behind.
        EXPECT_EQ(readFile(destino), antes);
    }
}

// The check has two parts: the tables of the destination must be registered, and then the two
// counts must agree.
TEST_F(Fixture, TableCheckRefusesUnregisteredTablesAndCounts)
{
    // Version 1 against 4 keeps the transfer off the whole-file copy, which goes ahead without
    // registered tables.
    makeDatabase(origen, "CREATE TABLE T_VERSION (NUMERO INTEGER); INSERT INTO T_VERSION VALUES (1);")->close();
    // Has no tables registered, so the check stops at PERSONAS.
    ClsConversionBD vacio;
    EXPECT_FALSE(vacio.booTranspasarDatos(origen, destino));
    EXPECT_EQ(boxes.boxes().back().text, "No se encuentra la tabla 'PERSONAS'.");

    boxes.clear();
    // Now four tables are registered against three in the destination. None of the three is
    // unregistered, so the transfer gets as far as comparing the counts.
    conv.booAgregarTabla("PRORRATA", true);
    EXPECT_FALSE(conv.booTranspasarDatos(origen, destino));
    EXPECT_EQ(boxes.boxes().back().text, "El número de tablas de la BD 3 es diferente al de tablas consignadas 4.");
    // Lets the transfer go on although the counts 3 and 4 differ.
    conv.booTransferirTodas(true);
    boxes.clear();
    // Accepted by the check now; the copy then fails on the origin's tables.
    EXPECT_FALSE(conv.booTranspasarDatos(origen, destino));
    // The title tells the stages apart: it is the one of the row copy, so the check was passed.
    EXPECT_EQ(boxes.boxes().back().title, "Copia Registro de Tablas");
}

TEST_F(Fixture, SameVersionCopiesTheOriginWholeAndEmptyPathsAreRefused)
{
    // The script already holds version 4, the same as the destination. The extra row 'X' makes the
    // two files differ, so equal bytes afterwards can come only from a copy.
    makeDatabase(origen, std::string(kDisenoNuevo) + "INSERT INTO PERSONAS VALUES ('X', 'y', NULL);")->close();
    EXPECT_TRUE(conv.booTranspasarDatos(origen, destino));
    EXPECT_EQ(readFile(destino), readFile(origen));
    // A path of blanks is refused like an empty one. The boxes were not cleared, so finding the
    // refusal in box 0 also shows that the copy above was silent.
    EXPECT_FALSE(conv.booTranspasarDatos("", " "));
    EXPECT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[0].text, "Debe establecer el parametro 'strBD_Origen'.");
}

TEST_F(Fixture, DestinationHeldByAnotherCopyIsNotReplaced)
{
    // With version 3 the transfer goes between designs, not through the whole-file copy, and must
    // still give way to whoever holds the destination.
    makeDatabase(origen, std::string(kDisenoNuevo) + "UPDATE T_VERSION SET NUMERO = 3;")->close();
    const std::string antes = readFile(destino);
    OtherProcess otro(destino, false, true);
    // Without a real hold on the file, a false from the transfer would prove nothing about it.
    ASSERT_TRUE(otro.opened());
    EXPECT_FALSE(conv.booTranspasarDatos(origen, destino));
    EXPECT_EQ(readFile(destino), antes);
}

// Columns are matched by name as the engine matches them (ASCII letters case
// aside): a name that only looks like ours is refused by name, its other
// letters shown by their code points, before any row is written.
TEST(CopiaTablaPorNombre, MatchesColumnsAsTheEngineDoes)
{
    const struct {
        const char* caso;
        const char* origen;   // the origin's column
        const char* error;    // "" when the rows are copied
    } casos[] = {
        {"the same name", "PROVINCIA", ""},
        {"another case", "provincia", ""},
        {"a dotless i", "PROV\u0131NCIA",
         "La instrucción INSERT INTO contiene el siguiente nombre de campo desconocido: 'PROV\u0131NCIA' (U+0131)."},
        {"a Cyrillic O", "PR\u041EVINCIA",
         "La instrucción INSERT INTO contiene el siguiente nombre de campo desconocido: 'PR\u041EVINCIA' (U+041E)."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A new folder for each case lets the two file names be used again.
        ScratchFolder dir;
        // The column name goes between double quotes so that the engine takes it exactly as
        // written.
        auto origen = makeDatabase(dir / "ORIGEN.MDB", std::string("CREATE TABLE T (\"") + c.origen +
                                                          "\" TEXT); INSERT INTO T VALUES ('Araba');");
        origen->close();
        auto destino = makeDatabase(dir / "DESTINO.MDB", "CREATE TABLE T (PROVINCIA TEXT);");
        db::DbError err;
        // The copy runs on the destination's connection and reaches the origin through the schema
        // name ORIGEN, so the attach has to come first.
        ASSERT_TRUE(destino->attachReadOnly(dir / "ORIGEN.MDB", "ORIGEN", err)) << err.description;
        // Stays empty when nothing is thrown, which is what the first two cases expect.
        std::string error;
        try {
            kovel::backup::CopiarTablaPorNombre(*destino, "ORIGEN", "T", "");
        } catch (const kovel::RuntimeError& e) {
            error = e.what();
            EXPECT_EQ(e.number(), 3127);
        }
        EXPECT_EQ(error, c.error);
        // The origin holds the single row 'Araba': 1 means it was copied, 0 that the refusal came
        // before any row was written.
        EXPECT_EQ(countRows(*destino, "T"), error.empty() ? 1 : 0);
    }
}

TEST(ComprobarBaseDatos, FindsTablesAndStoredQueries)
{
    ScratchFolder dir;
    RecordingMessageBoxes boxes;
    makeDatabase(dir / "A.MDB", "CREATE TABLE T (X INTEGER); CREATE VIEW V AS SELECT X FROM T;")->close();
    // The kind of object sought: 1 finds tables and 2 finds views, while 3 finds nothing, even for
    // a table that exists.
    long tabla = 1, consulta = 2, otro = 3;
    // The table is T: its name is found whatever the case.
    EXPECT_TRUE(ZEG_BAS::booComprobarBaseDatos(dir / "A.MDB", tabla, "t"));
    EXPECT_FALSE(ZEG_BAS::booComprobarBaseDatos(dir / "A.MDB", tabla, "V"));
    EXPECT_TRUE(ZEG_BAS::booComprobarBaseDatos(dir / "A.MDB", consulta, "V"));
    EXPECT_FALSE(ZEG_BAS::booComprobarBaseDatos(dir / "A.MDB", otro, "T"));
    EXPECT_FALSE(ZEG_BAS::booComprobarBaseDatos(dir / "NO.MDB", tabla, "T"));
    // Three of the five calls answer false but one box is recorded, so a false result is not
    // always told to the user.
    EXPECT_EQ(boxes.titles(), std::vector<std::string>{"Comprobar Base de Datos"});
}

TEST(DisenoTrabajo, EmptyWorkDatabaseHoldsExactlyTheRegisteredTables)
{
    // The tables the start-up registers: the transfer's check counts them.
    const char* tablas[] = {"PERSONAS", "DECLARACIONES", "DEC_303", "DEC_310", "DEC_390", "DEC_391", "DEC_322",
                            "DEC_353", "DEC_353_ENTIDADES", "LIBROS_FACTURAS", "PRORRATA", "T_IMPORTACION",
                            "ABECEDARIO", "EPIG_310", "EPIG_391", "LISTA_PERIODOS", "MOD_SS", "T_DESTINOS",
                            "TIPO_RES", "T_VERSION", "CAMBIO_VERSION"};
    // The same 21 names are registered by conversorDelPrograma in copia_prueba.h; a table added to
    // the design has to be added in both lists.
    auto base = openBuilt("DEDIVE09VB.MDB");
    std::vector<std::string> nombres;
    db::DbError err;
    ASSERT_TRUE(base->tableNames(nombres, err));
    std::set<std::string> hay;
    for (auto& n : nombres) hay.insert(kovel::text::ucaseTrim(n));
    std::set<std::string> esperadas(std::begin(tablas), std::end(tablas));
    // Comparing sets ignores the order of the tables and fails for a missing one and an extra one
    // alike.
    EXPECT_EQ(hay, esperadas);
    // Every table has its row in CAMBIO_VERSION.
    EXPECT_EQ(countRows(*base, "CAMBIO_VERSION"), 21);
    EXPECT_EQ(scalar(*base, "SELECT TABLA FROM CAMBIO_VERSION ORDER BY ORDEN").toText(), "PERSONAS");
}

} // namespace

namespace {

// A converter that hands back a prepared origin (or ends the transfer).
struct Conversor : clsConversorPersonalizado {
    // Path handed back as the new origin. Left without one, the transfer ends there and counts as
    // done. A file named here is deleted by the transfer, so it must be one made for the purpose.
    std::string salida;
    int llamadas = 0;
    // Answers true in both uses; what it writes to p_strSalida makes the difference.
    bool booTraspasarDatos(ClsConversionBD&, std::string&, std::string&, std::string& p_strSalida, bool&) override
    {
        ++llamadas;
        p_strSalida = salida;
        return true;
    }
};

TEST_F(Fixture, CustomConverterEndsTheTransferOrHandsItItsOwnOrigin)
{
    // This origin has no PERSONAS, which makes an ordinary transfer fail. A true result with the
    // destination unchanged therefore comes from the converter having ended it.
    makeDatabase(origen, "CREATE TABLE T_VERSION (NUMERO INTEGER); INSERT INTO T_VERSION VALUES (2);")->close();
    auto conversor = std::make_shared<Conversor>();
    conv.objConversorPersonalizado(conversor);
    const std::string antes = readFile(destino);
    EXPECT_TRUE(conv.booTranspasarDatos(origen, destino));
    EXPECT_EQ(conversor->llamadas, 1);
    EXPECT_EQ(readFile(destino), antes);

    // Its output becomes the origin, and is deleted afterwards.
    conversor->salida = dir / "PREPARADA.MDB";
    // Version 3 sends it through the transfer between designs. It lacks TIPO_RES, which is not
    // missed because that table is not carried.
    makeDatabase(conversor->salida, "CREATE TABLE PERSONAS (NIF TEXT PRIMARY KEY, NOMBRE TEXT);"
                                    "CREATE TABLE T_VERSION (NUMERO INTEGER); INSERT INTO T_VERSION VALUES (3);"
                                    "INSERT INTO PERSONAS VALUES ('9', 'Preparada');")->close();
    EXPECT_TRUE(conv.booTranspasarDatos(origen, destino));
    EXPECT_EQ(scalar(*openOrFail(destino), "SELECT NOMBRE FROM PERSONAS").toText(), "Preparada");
    EXPECT_FALSE(std::filesystem::exists(conversor->salida));
}

// A transfer between designs works on a copy in the working folder: once
// done, nothing of it is left there (no lock file beside the copy, no
// journal), and the transfer has done its work.
TEST_F(Fixture, ATransferLeavesNothingInTheWorkingFolder)
{
    const ScratchFolder tmp;
    // Set before tempFolder() is asked and kept during the transfer. Declared after tmp, it is
    // undone before that folder goes.
    const ScopedEnv entorno("TMPDIR", tmp.path());
    const std::string trabajo = kovel::paths::tempFolder();
    ASSERT_FALSE(trabajo.empty());
    makeDatabase(origen, R"(
        CREATE TABLE PERSONAS (NIF TEXT PRIMARY KEY, NOMBRE TEXT);
        CREATE TABLE TIPO_RES (CODIGO TEXT PRIMARY KEY);
        CREATE TABLE T_VERSION (NUMERO INTEGER);
        INSERT INTO T_VERSION VALUES (3);
        INSERT INTO PERSONAS VALUES ('11111111H', 'Ana');
    )")->close();
    ASSERT_TRUE(conv.booTranspasarDatos(origen, destino)) << (boxes.boxes().empty() ? "" : boxes.boxes()[0].text);
    EXPECT_EQ(folderContents(trabajo), std::vector<std::string>{});
    // One row, Ana's: the transfer really ran, so the empty folder is not the result of doing
    // nothing.
    EXPECT_EQ(countRows(*openOrFail(destino), "PERSONAS"), 1);
}

} // namespace

namespace {

// A destination that keeps the version rules: PRORRATA came with design 2,
// T_IMPORTACION with design 3 (its one row the database's own name);
// PERSONAS was always there.
const char* kDisenoConReglas = R"(
CREATE TABLE PERSONAS (NIF TEXT PRIMARY KEY, NOMBRE TEXT);
CREATE TABLE PRORRATA (DEC_NIF TEXT REFERENCES PERSONAS (NIF) ON DELETE CASCADE, ORDEN INTEGER);
CREATE TABLE T_IMPORTACION (NOMBRE_BD TEXT PRIMARY KEY);
CREATE TABLE T_VERSION (NUMERO INTEGER);
CREATE TABLE CAMBIO_VERSION (ORDEN INTEGER, TABLA TEXT PRIMARY KEY, V01 TEXT, V02 TEXT, V03 TEXT,
                             SQL_V01 TEXT, SQL_V02 TEXT, SQL_V03 TEXT);
INSERT INTO T_VERSION VALUES (4);
INSERT INTO T_IMPORTACION VALUES ('DEDIVE09');
INSERT INTO PERSONAS VALUES ('PLANTILLA', 'fila de la plantilla');
INSERT INTO PRORRATA VALUES ('PLANTILLA', 1);
INSERT INTO CAMBIO_VERSION VALUES
    (1, 'PERSONAS', 'S', NULL, NULL, 'INSERT INTO {TABLA} SELECT * FROM {TABLA}', NULL, NULL),
    (2, 'prorrata', '-', 'S', NULL, NULL, 'INSERT INTO {TABLA} SELECT * FROM {TABLA}', NULL),
    (3, 'T_IMPORTACION', '-', NULL, 'S', NULL, NULL, 'INSERT INTO {TABLA} SELECT * FROM {TABLA}'),
    (4, 'T_VERSION', 'N', NULL, NULL, NULL, NULL, NULL),
    (5, 'CAMBIO_VERSION', '-', NULL, NULL, NULL, NULL, NULL);
)";

// Registers the five tables of kDisenoConReglas, three of them carrying rows; the rules table
// itself stays as the destination has it.
struct Reglas : Transferencia {
    void SetUp() override
    {
        preparar(kDisenoConReglas, {{"PERSONAS", true},
                                    {"PRORRATA", true},
                                    {"T_IMPORTACION", true},
                                    {"T_VERSION", false},
                                    {"CAMBIO_VERSION", false}});
    }
};

// Only a table that the origin's design never had may be missing from it:
// that one is left as the destination holds it (the rows hanging on the
// taxpayers go with them); a table the design had still fails the whole
// transfer, the destination untouched.
TEST_F(Reglas, ATableTheOriginsDesignNeverHadIsNoFailure)
{
    struct Caso {
        const char* nombre;
        // Written to the origin's T_VERSION; it selects the column V01, V02 or V03 of the rules.
        int version;
        const char* quitar;
        bool bien;
        const char* prorrata;
        // On success the text of T_IMPORTACION's rows, on failure the table that the box must
        // name.
        const char* importacion;
    };
    // A '-' says the design lacked the table, and an empty cell repeats the one before.
    // T_IMPORTACION has '-', empty, 'S': it may be missing from designs 1 and 2 but not from 3.
    // PRORRATA has '-', 'S', empty, so it may be missing from design 1 alone. Its rule is written
    // 'prorrata', which must match whatever the case. Version 0 has no column, so no absence is
    // excused.
    const Caso casos[] = {
        {"design 1 without the two later tables", 1, "DROP TABLE PRORRATA; DROP TABLE T_IMPORTACION;", true, "0",
         "DEDIVE09"},
        {"design 2 without the table of design 3 (an empty cell: the previous version's)", 2,
         "DROP TABLE T_IMPORTACION;", true, "1", "DEDIVE09"},
        // A failure: the last column names the table missing.
        {"design 2 without a table of design 2", 2, "DROP TABLE PRORRATA;", false, nullptr, "PRORRATA"},
        {"design 3 without a table of design 3", 3, "DROP TABLE T_IMPORTACION;", false, nullptr, "T_IMPORTACION"},
        {"design 1 without its taxpayers", 1, "DROP TABLE PRORRATA; DROP TABLE T_IMPORTACION; DROP TABLE PERSONAS;",
         false, nullptr, "PERSONAS"},
        {"a design the rules do not describe", 0, "DROP TABLE PRORRATA; DROP TABLE T_IMPORTACION;", false, nullptr,
         "PRORRATA"},
    };
    const std::string antes = readFile(destino);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::remove(origen.c_str());
        // The origin is made with all its tables and rows, and the case's DROP statements run
        // last, so the cases differ only in version and in what is taken away.
        makeDatabase(origen, std::string(R"(
            CREATE TABLE PERSONAS (NIF TEXT PRIMARY KEY, NOMBRE TEXT);
            CREATE TABLE PRORRATA (DEC_NIF TEXT, ORDEN INTEGER);
            CREATE TABLE T_IMPORTACION (NOMBRE_BD TEXT PRIMARY KEY);
            CREATE TABLE T_VERSION (NUMERO INTEGER);
            INSERT INTO PERSONAS VALUES ('11111111H', 'Ana Núñez');
            INSERT INTO PRORRATA VALUES ('11111111H', 7);
            INSERT INTO T_IMPORTACION VALUES ('DEDIVE09');
            INSERT INTO T_VERSION VALUES ()") + std::to_string(c.version) + ");" + c.quitar)
            ->close();
        boxes.clear();
        EXPECT_EQ(conv.booTranspasarDatos(origen, destino), c.bien);
        if (!c.bien) {
            ASSERT_FALSE(boxes.boxes().empty());
            EXPECT_EQ(boxes.boxes().back().title, "Copia Registro de Tablas");
            EXPECT_NE(boxes.boxes().back().text.find(std::string("'") + c.importacion + "'"), std::string::npos)
                << boxes.boxes().back().text;
            EXPECT_EQ(readFile(destino), antes);
            continue;
        }
        EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes().front().text;
        auto base = openOrFail(destino, false, true);
        // Joining all the rows in one text checks at once that PLANTILLA is gone and that the
        // accented name came through whole.
        EXPECT_EQ(scalar(*base, "SELECT GROUP_CONCAT(NIF || '=' || NOMBRE) FROM PERSONAS").toText(),
                  "11111111H=Ana Núñez");
        // With design 1 the answer is 0: PLANTILLA's row goes by ON DELETE CASCADE and the origin
        // has none to bring. With design 2 it is 1, the origin's own row.
        EXPECT_EQ(scalar(*base, "SELECT COUNT(*) FROM PRORRATA").toText(), c.prorrata);
        // Both successful cases drop this table from the origin, so the value is the row the
        // destination already had.
        EXPECT_EQ(scalar(*base, "SELECT GROUP_CONCAT(NOMBRE_BD) FROM T_IMPORTACION").toText(), c.importacion);
        base->close();
        // A successful transfer has changed the destination, so its first bytes are put back for
        // the next case; base is closed before the file is written over.
        writeFile(destino, antes);
    }
}

} // namespace
