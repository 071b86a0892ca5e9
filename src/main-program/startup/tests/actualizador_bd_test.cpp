// The work-database upgrade over real files: old designs of versions 1, 2
// and 3 (the current design less the tables each version lacked) carried into
// the version-4 template; the question, the newer database, the rules table's
// checks, and a failure forced at each step of the swap.
#include "build_paths.h"
#include "main-program/startup/actualizador_bd.h"
#include "main-program/startup/arranque_prueba.h"
#include "main-program/startup/kovel_main.h"

#include "common/zeg_fini.h"
#include "platform/run_time_texts.h"
#include "platform/text.h"

#include "platform/recordset.h"
#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace kovel::testing;
namespace fs = std::filesystem;

// The tables whose rows the tests compare before and after an upgrade. A design that lacks one of
// them is no error: filasUsuario() passes over it.
const char* kTablasUsuario[] = {"PERSONAS", "DECLARACIONES", "DEC_303", "DEC_310", "DEC_390", "DEC_391", "DEC_322",
                                "DEC_353", "DEC_353_ENTIDADES", "LIBROS_FACTURAS", "PRORRATA", "T_IMPORTACION"};

// The tables that each earlier design lacked (the rules' design history).
std::vector<std::string> tablasQueFaltan(long version)
{
    std::vector<std::string> sobran;
    // This assignment replaces the whole list, so it must come before the push_back below. Design
    // 1 lacks three tables, design 2 lacks T_IMPORTACION, design 3 lacks none.
    if (version < 2) sobran = {"DEC_353_ENTIDADES", "PRORRATA"};
    if (version < 3) sobran.push_back("T_IMPORTACION");
    return sobran;
}

// One value of every kind a column holds, as real returns hold them: the
// widest amounts the program keeps, texts with accents, whole numbers.
std::string valorDe(const kovel::db::FieldDef& c, int n)
{
    // The result is SQL text ready for a VALUES list, quotes included. Any type that is neither
    // currency nor an integer falls through to the accented text at the end.
    std::string tipo = kovel::text::ucaseTrim(c.type);
    if (tipo.find("CURRENCY") != std::string::npos) {
        // The first two are the limits of a 64-bit integer counted in ten-thousandths, so a carry
        // that rounds or passes through floating point would show. They are written as quoted
        // text, not as numeric literals.
        const char* importes[] = {"'922337203685477.5807'", "'-922337203685477.5808'", "'0.0001'", "'-1234.56'"};
        return importes[n % 4];
    }
    // An odd `n` gives the largest 32-bit integer, an even one -99.
    if (tipo.find("INT") != std::string::npos) return std::to_string(n % 2 ? 2147483647 : -99);
    return "'Ñandú Ibáñez «" + std::to_string(n) + "» €'";
}

// A work database of design `version` holding real content in every user
// table it has: three taxpayers (two with bank details), a return of every
// model of each of two taxpayers in two years, one stamped and one not, every
// column filled; the models' dependent rows keyed so that every
// relationship holds.
void crearBaseAntigua(const std::string& bd, long version)
{
    // The old design is cut down from the current empty database, and a database already at this
    // path is overwritten.
    fs::copy_file(builtDatabase("DEDIVE09VB.MDB"), bd, fs::copy_options::overwrite_existing);
    auto base = openOrFail(bd);
    const std::vector<std::string> sobran = tablasQueFaltan(version);
    // The upgrade rules are taken out of every old design, so the upgrade cannot find them in the
    // work database and has to take them from the template.
    run(*base, "DROP TABLE CAMBIO_VERSION");
    for (auto& t : sobran) run(*base, "DROP TABLE " + t);
    run(*base, "UPDATE T_VERSION SET NUMERO = " + std::to_string(version));
    auto tiene = [&](const std::string& t) { return std::find(sobran.begin(), sobran.end(), t) == sobran.end(); };
    // One counter runs through all the rows, so neighbouring columns and rows get different values
    // and a column swapped with another would show in the comparison.
    int n = 0;
    // A row of `tabla` with the given columns and every other column filled.
    auto fila = [&](const std::string& tabla, const std::map<std::string, std::string>& fijos) {
        kovel::db::DbError err;
        std::vector<kovel::db::FieldDef> campos;
        // ASSERT_TRUE leaves the lambda, not the function around it: on a failure this row is
        // missing and the filling goes on, with the test already marked as failed.
        ASSERT_TRUE(base->tableFields(tabla, campos, err)) << tabla;
        std::string cols, vals;
        for (auto& c : campos) {
            // Names are matched exactly. A name in `fijos` that the table does not have is
            // ignored, which also means a misspelt one goes unnoticed.
            auto f = fijos.find(c.name);
            if (!cols.empty()) cols += ", ", vals += ", ";
            cols += "[" + c.name + "]";
            // Given values are SQL text and must bring their own quotes, or be NULL. `n` advances
            // for the filled columns alone.
            vals += f != fijos.end() ? f->second : valorDe(c, ++n);
        }
        run(*base, "INSERT INTO [" + tabla + "] (" + cols + ") VALUES (" + vals + ")");
    };
    // The third taxpayer has no returns, as the loop over returns below stops at the second; it is
    // also the one without bank details.
    const char* nifs[] = {"11111111H", "22222222J", "33333333P"};
    for (int i = 0; i < 3; ++i) {
        std::map<std::string, std::string> fijos = {{"NIF", std::string("'") + nifs[i] + "'"}};
        if (i == 2) fijos.insert({{"CODENT", "NULL"}, {"CODSUC", "NULL"}, {"DIGCON", "NULL"}, {"NUMCTA", "NULL"}});
        else fijos.insert({{"CODENT", "'2095'"}, {"CODSUC", "'0611'"}, {"DIGCON", "'91'"}, {"NUMCTA", "'1234567890'"}});
        fila("PERSONAS", fijos);
    }
    // Six models, two taxpayers and two years make 24 rows of DECLARACIONES, the number the start
    // tests count later.
    for (const char* modelo : {"303", "310", "390", "391", "322", "353"})
        for (int i = 0; i < 2; ++i)
            for (const char* ejercicio : {"2008", "2009"}) {
                // The last digit of the year decides: the 2008 returns are stamped with
                // destination, date and time, the 2009 ones have "-" and NULL.
                const bool sellada = ejercicio[3] == '8';
                const std::map<std::string, std::string> clave = {
                    {"DEC_NIF", std::string("'") + nifs[i] + "'"}, {"MODELO", std::string("'") + modelo + "'"},
                    {"EJERCICIO", std::string("'") + ejercicio + "'"}, {"PERIODO", "'0A'"}, {"SECUENCIA", "1"}};
                // A copy, so that the stamp's columns go into DECLARACIONES and `clave` stays the
                // bare key for the dependent tables.
                auto comun = clave;
                comun["DESTINO"] = sellada ? "'I'" : "'-'";
                comun["FECHA"] = sellada ? "'15-01-2009'" : "NULL";
                comun["HORA"] = sellada ? "'10:30:00'" : "NULL";
                // Parents go in first: PERSONAS above, then the return, then its model row, so
                // that each insert finds the row it refers to.
                fila("DECLARACIONES", comun);
                fila(std::string("DEC_") + modelo, clave);
                if (std::string(modelo) == "391") fila("LIBROS_FACTURAS", clave);
                // Design 1 has no such table. In the others each 353 return gets two entities, 2 x
                // 2 x 2 = 8 rows.
                if (std::string(modelo) == "353" && tiene("DEC_353_ENTIDADES"))
                    for (const char* entidad : {"'44444444A'", "'55555555K'"}) {
                        auto e = clave;
                        e["NIF"] = entidad;
                        fila("DEC_353_ENTIDADES", e);
                    }
            }
    if (tiene("PRORRATA"))
        for (int orden = 1; orden <= 2; ++orden)
            fila("PRORRATA", {{"DEC_NIF", "'11111111H'"}, {"EJERCICIO", "'2009'"}, {"SECUENCIA", "1"},
                              {"ORDEN", std::to_string(orden)}});
}

// Every row of every user table a database has, each value quoted with its
// kind, in a stable order.
std::map<std::string, std::string> filasUsuario(const std::string& bd)
{
    std::map<std::string, std::string> r;
    auto base = openOrFail(bd, false, true);
    for (const char* t : kTablasUsuario) {
        // A table that is not there leaves no key in the result, so the callers can walk the
        // earlier map and ignore tables the upgrade added.
        if (!base->hasTable(t)) continue;
        kovel::db::DbError err;
        std::vector<kovel::db::FieldDef> campos;
        base->tableFields(t, campos, err);
        std::string expr;
        // Builds quote([A]) || '|' || quote([B]) and so on. Quoting keeps NULL, the number 5 and
        // the text '5' apart: such a row reads NULL|5|'5'. Sorting on this text makes the order in
        // which rows were stored irrelevant.
        for (auto& c : campos) expr += (expr.empty() ? "" : " || '|' || ") + std::string("quote([") + c.name + "])";
        auto rst = base->openRecordset("SELECT " + expr + " AS F FROM [" + t + "] ORDER BY F",
                                       kovel::db::RecordsetType::Snapshot, err);
        if (!rst) {
            // The error becomes the table's content, so a query that fails is not taken for an
            // empty table.
            r[t] = "<" + err.description + ">";
            continue;
        }
        // A table without rows gets no key, as its first row creates it. A caller's at() therefore
        // throws when a table that had rows comes back empty.
        for (; !rst->eof(); rst->moveNext()) r[t] += rst->field(0).toText() + "\n";
    }
    return r;
}

class Actualizacion : public ::testing::Test {
protected:
    // Members are built in the order declared: the folders must come before `instalacion` and
    // `bd`, which take their paths.
    ScratchFolder programa;
    ScratchFolder trabajo;
    ScopedEnv instalacion{"KOVEL_INSTALL_DIR", programa.path()};
    RecordingMessageBoxes boxes;
    std::string bd = trabajo / "DEDIVE09.MDB";

    void SetUp() override
    {
        fs::create_directories(programa / "VersionesBD");
        // The template is the current empty database under the name that carries its version
        // number, in the folder the test has set as the install folder.
        fs::copy_file(builtDatabase("DEDIVE09VB.MDB"), programa / "VersionesBD/DEDIVE09_V04.MDB");
    }
    // The forced failure is a global of the program. Without this reset a test stopped halfway
    // would make the swaps of the following tests fail.
    void TearDown() override { KOVEL_MAIN::prueba::pasoIntercambioQueFalla = 0; }

    void crearAntigua(long version) { crearBaseAntigua(bd, version); }
    std::vector<std::string> respaldos()
    {
        std::vector<std::string> r;
        // Matches names that begin with "DEDIVE09_", so the work database "DEDIVE09.MDB" is not
        // counted. The folder is listed in no fixed order; callers use the first entry after
        // checking that there is one.
        for (auto& e : fs::directory_iterator(trabajo.path()))
            if (e.path().filename().string().rfind("DEDIVE09_", 0) == 0) r.push_back(e.path().string());
        return r;
    }
};

TEST_F(Actualizacion, OldDesignsKeepEveryRow)
{
    for (long version : {1L, 2L, 3L}) {
        SCOPED_TRACE("version " + std::to_string(version));
        // The fixture lasts for the whole loop, so the folder is emptied for each version;
        // otherwise the backup of the version before would be counted too.
        fs::remove_all(trabajo.path());
        fs::create_directories(trabajo.path());
        crearAntigua(version);
        // Read and write for owner and group, 0660, set before the upgrade so that the check below
        // shows the file put in its place has the old one's mode.
        fs::permissions(bd, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::group_write);
        const auto antes = filasUsuario(bd);
        boxes.clear();
        boxes.answer(kovel::MsgAnswer::Yes);
        ASSERT_TRUE(clsActualizadorBD().booComprobarVersionBD(bd));
        EXPECT_EQ(boxes.boxes().back().text, "Actualización realizada correctamente.");
        auto nueva = openOrFail(bd, false, true);
        EXPECT_EQ(scalar(*nueva, "SELECT MAX(NUMERO) FROM T_VERSION").toText(), "4");
        const auto despues = filasUsuario(bd);
        // Walks the tables the old design had, so those new to version 4 are not compared.
        for (const auto& [t, filas] : antes) EXPECT_EQ(despues.at(t), filas) << t;
        EXPECT_EQ(countRows(*nueva, "PERSONAS"), 3);
        // Whatever the design upgraded, the database names itself once.
        EXPECT_EQ(countRows(*nueva, "T_IMPORTACION"), 1);
        EXPECT_EQ(scalar(*nueva, "SELECT NOMBRE_BD FROM T_IMPORTACION").toText(), "DEDIVE09");
        EXPECT_EQ(fileMode(bd), 0660u);
        // Stops here unless there is one backup, as the next line indexes it. The backup must
        // still carry the old version number, which shows it was taken from the database before
        // the upgrade.
        ASSERT_EQ(respaldos().size(), 1u);
        EXPECT_EQ(scalar(*openOrFail(respaldos()[0], false, true), "SELECT NUMERO FROM T_VERSION").toText(),
                  std::to_string(version));
    }
}

TEST_F(Actualizacion, CurrentNewerAndRefusedUpgrade)
{
    fs::copy_file(builtDatabase("DEDIVE09VB.MDB"), bd);
    EXPECT_TRUE(clsActualizadorBD().booComprobarVersionBD(bd));
    EXPECT_TRUE(boxes.boxes().empty());

    // The row is added beside the 4 already there: the highest number is the database's version,
    // hence the '5' in the message.
    run(*openOrFail(bd), "INSERT INTO T_VERSION VALUES (5)");
    EXPECT_FALSE(clsActualizadorBD().booComprobarVersionBD(bd));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "Esta aplicación 'KOVEL09' está diseñada para trabajar con la versión '4' de la "
                                     "base de datos 'DEDIVE09.MDB', pero la versión de su base de datos es superior '5'.");

    fs::remove(bd);
    crearAntigua(2);
    // The comparison is of bytes, not rows: a refused upgrade must not write to the file at all.
    const std::string antes = readFile(bd);
    boxes.clear();
    boxes.answer(kovel::MsgAnswer::No);
    EXPECT_FALSE(clsActualizadorBD().booComprobarVersionBD(bd));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Proceso de Actualización");
    EXPECT_EQ(readFile(bd), antes);
    EXPECT_TRUE(respaldos().empty());

    // The user now agrees, but the template is gone. The upgrade must fail, name the file it
    // wanted and leave the database untouched.
    fs::remove(programa / "VersionesBD/DEDIVE09_V04.MDB");
    boxes.clear();
    boxes.answer(kovel::MsgAnswer::Yes);
    EXPECT_FALSE(clsActualizadorBD().booComprobarVersionBD(bd));
    // Just the end of the path is looked for, because the scratch folder before it changes from
    // run to run.
    EXPECT_NE(boxes.boxes().back().text.find("VersionesBD/DEDIVE09_V04.MDB'."), std::string::npos);
    EXPECT_EQ(readFile(bd), antes);
}

TEST_F(Actualizacion, SwapFailuresLeaveTheNamedFiles)
{
    struct Caso {
        int paso;
        bool quedaTrabajo;
        size_t respaldos;
    };
    // A failed swap leaves the work database as it was: it is replaced in
    // one rename, never deleted first.
    const Caso casos[] = {{1, true, 0}, {2, true, 1}, {3, true, 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE("swap step " + std::to_string(c.paso));
        fs::remove_all(trabajo.path());
        fs::create_directories(trabajo.path());
        crearAntigua(3);
        const std::string antes = readFile(bd);
        KOVEL_MAIN::prueba::pasoIntercambioQueFalla = c.paso;
        boxes.clear();
        boxes.answer(kovel::MsgAnswer::Yes);
        EXPECT_FALSE(clsActualizadorBD().booComprobarVersionBD(bd));
        EXPECT_EQ(boxes.boxes().back().text, "No se pudo completar el proceso de actualización.");
        EXPECT_EQ(fs::exists(bd), c.quedaTrabajo);
        if (c.quedaTrabajo) EXPECT_EQ(readFile(bd), antes);
        ASSERT_EQ(respaldos().size(), c.respaldos);
        // The backup must be a byte copy of the old database, so that it can stand in for it.
        if (c.respaldos) EXPECT_EQ(readFile(respaldos()[0]), antes);
    }
}

TEST_F(Actualizacion, AnotherCopysOpenFileIsNotReplaced)
{
    crearAntigua(1);
    const std::string antes = readFile(bd);
    // Another process holds the database open until the end of the test, and the upgrade must then
    // give up the replacement.
    OtherProcess otro(bd, false, false);
    ASSERT_TRUE(otro.opened());
    boxes.answer(kovel::MsgAnswer::Yes);
    EXPECT_FALSE(clsActualizadorBD().booComprobarVersionBD(bd));
    EXPECT_EQ(readFile(bd), antes);
    // The backup is there although nothing was replaced: the upgrade gets as far as the copy
    // before it gives up.
    EXPECT_EQ(respaldos().size(), 1u);
}

TEST_F(Actualizacion, RulesTableChecks)
{
    struct Caso {
        const char* nombre;
        const char* sql;
        const char* mensaje;
    };
    // Each case spoils one thing in a fresh template, and the message must match to the letter,
    // double space included. The rules describe 21 tables, so adding OTRA makes the 22 of the last
    // message. The lower-case 's' is refused because the codes are case-sensitive.
    const Caso casos[] = {
        {"wrong value", "UPDATE CAMBIO_VERSION SET V02 = 'X' WHERE TABLA = 'PERSONAS'",
         "Valor incorrecto 'X' en Tabla: PERSONAS, Campo=V02"},
        {"lower case", "UPDATE CAMBIO_VERSION SET V01 = 's' WHERE TABLA = 'ABECEDARIO'",
         "Valor incorrecto 's' en Tabla: ABECEDARIO, Campo=V01"},
        {"empty first", "UPDATE CAMBIO_VERSION SET V01 = NULL WHERE TABLA = 'MOD_SS'",
         "La primera versión no puede contener valores nulos: Tabla: MOD_SS, Campo=V01"},
        {"copy without statement", "UPDATE CAMBIO_VERSION SET V03 = 'S' WHERE TABLA = 'TIPO_RES'",
         "No ha definido la clausula SQL para Tabla: TIPO_RES, Campo=V03"},
        {"version 3", "DELETE FROM T_VERSION; INSERT INTO T_VERSION VALUES (3)", "La versión de la BD 3 no es la esperada 4'."},
        {"a table not described", "CREATE TABLE OTRA (X INTEGER)",
         "Debe definir las 22  tablas de la BD la tabla 'CAMBIO_VERSION'."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string plantilla = trabajo / "P.MDB";
        // copy_file() without options fails when the target exists, so the copy of the case before
        // must go first.
        fs::remove(plantilla);
        fs::copy_file(builtDatabase("DEDIVE09VB.MDB"), plantilla);
        // The connection is a temporary that ends with this statement, before the checks open the
        // template again.
        run(*openOrFail(plantilla), c.sql);
        boxes.clear();
        clsActualizadorBD act;
        // The 4 is the version the template is expected to have; the "version 3" case fails
        // against it.
        EXPECT_FALSE(act.booCargarInfoConfiguracion(openOrFail(plantilla), 4));
        ASSERT_FALSE(boxes.boxes().empty());
        EXPECT_EQ(boxes.boxes().back().text, c.mensaje);
    }
    // The shipped rules load, empty cells completed from the version before.
    clsActualizadorBD act;
    ASSERT_TRUE(act.booCargarInfoConfiguracion(openOrFail(builtDatabase("DEDIVE09VB.MDB"), false, true), 4));
    EXPECT_EQ(act.colInfoConfiguracion()->count(), 21);
    auto personas = act.colInfoConfiguracion()->item(1).objectAs<kovel::Collection>();
    EXPECT_EQ(personas->item("TABLA").toText(), "PERSONAS");
    EXPECT_EQ(personas->item("V03").toText(), "S");
    // The placeholder {TABLA} is still in the statement after loading, on both the target and the
    // source side.
    EXPECT_EQ(personas->item("SQL_V03").toText(), "INSERT INTO {TABLA} SELECT * FROM {TABLA}");
    auto importacion = act.colInfoConfiguracion()->item("T_IMPORTACION").objectAs<kovel::Collection>();
    // The "-" stands where the design had no such table: T_IMPORTACION is missing up to version 2
    // and copied from version 3, in step with tablasQueFaltan().
    EXPECT_EQ(importacion->item("V02").toText(), "-");
    EXPECT_EQ(importacion->item("V03").toText(), "S");
}

// The real start on a work database of each earlier design: the
// installation check carries its rows into the current design before the
// version rules' own step runs.
class ArranqueDisenoAnterior : public ::testing::Test {
protected:
    ScratchFolder datos;
    ScopedEnv d{"KOVEL_DATA_DIR", datos.path()};
    ScopedEnv p{"KOVEL_INSTALL_DIR", std::string(KOVEL_BUILD_DATA_DIR)};
    RecordingMessageBoxes boxes;
    std::string bd = datos / "DEDIVE09.MDB";

    // This body runs before the members are destroyed, so the program ends while its folders and
    // environment variables are still in place. After arrancar() it is a repeated call, which
    // FinalizarAplicacion() has to bear.
    ~ArranqueDisenoAnterior() override { KOVEL_MAIN::FinalizarAplicacion(); }

    // A start as the program makes it, ended as the program ends.
    bool arrancar()
    {
        // The result is kept until the program has been ended, so the test can then open or
        // replace the database with no start still running.
        const bool bien = KOVEL_MAIN::Main("");
        KOVEL_MAIN::FinalizarAplicacion();
        return bien;
    }
    // A first start makes the installation; the user's database is then
    // one of an earlier design.
    void instalarCon(long version)
    {
        // An ASSERT here leaves this helper but not the test that called it, which goes on.
        ASSERT_TRUE(arrancar());
        // "N" shows that the first start completed the installation; "?" would mean the entry is
        // missing. Only then is the new database overwritten with the old design.
        ASSERT_EQ(ZEG_FINI::strLeerINI(datos / "KOVEL09.INI", "Instalacion", "PrimeraVez", "?"), "N");
        crearBaseAntigua(bd, version);
        boxes.clear();
    }
};

TEST_F(ArranqueDisenoAnterior, EveryEarlierDesignIsUpgradedWithEveryRowAndASecondStartChangesNothing)
{
    for (long version : {1L, 2L, 3L}) {
        SCOPED_TRACE("design " + std::to_string(version));
        // The data folder is kept between rounds, so from the second one on this start finds an
        // installation already made and the database of the round before.
        instalarCon(version);
        const auto antes = filasUsuario(bd);
        // Guards the comparison below, which would pass without comparing anything if `antes` were
        // empty.
        ASSERT_EQ(antes.count("PERSONAS"), 1u);
        ASSERT_TRUE(arrancar()) << (boxes.boxes().empty() ? "" : boxes.boxes().front().text);
        // No box at all is expected: unlike booComprobarVersionBD() called on an old database, the
        // start upgrades without asking. The texts after << are evaluated only on failure, when a
        // box exists.
        EXPECT_TRUE(boxes.boxes().empty()) << boxes.boxes().front().title << ": " << boxes.boxes().front().text;
        const auto despues = filasUsuario(bd);
        for (const auto& [t, filas] : antes) EXPECT_EQ(despues.at(t), filas) << t;
        {
            // The block closes `nueva` before the next start, which needs the database free of
            // this connection.
            auto nueva = openOrFail(bd, false, true);
            EXPECT_EQ(scalar(*nueva, "SELECT MAX(NUMERO) FROM T_VERSION").toText(), "4");
            EXPECT_EQ(countRows(*nueva, "PERSONAS"), 3);
            EXPECT_EQ(countRows(*nueva, "DECLARACIONES"), 24);
            // The tables its design never had are there, empty, and the
            // database still names itself once.
            for (const std::string& t : tablasQueFaltan(version))
                if (t != "T_IMPORTACION") EXPECT_EQ(countRows(*nueva, t), 0) << t;
            // Joining the names shows both value and count: two rows would read
            // "DEDIVE09,DEDIVE09".
            EXPECT_EQ(scalar(*nueva, "SELECT GROUP_CONCAT(NOMBRE_BD) FROM T_IMPORTACION").toText(), "DEDIVE09");
        }
        // The next start finds the current design: nothing is carried again.
        ASSERT_TRUE(arrancar());
        EXPECT_TRUE(boxes.boxes().empty());
        EXPECT_EQ(filasUsuario(bd), despues);
    }
}

TEST_F(ArranqueDisenoAnterior, ADesignOneDatabaseWithoutItsTaxpayersIsRefusedAndLeftAsItWas)
{
    instalarCon(1);
    // The returns stay without the table they hang on.
    runWithoutForeignKeys(bd, "DROP TABLE PERSONAS");
    // Confirms the setup: the 24 returns are still there with no taxpayers to refer to.
    ASSERT_EQ(countRows(*openOrFail(bd, false, true), "DECLARACIONES"), 24);
    const std::string antes = readFile(bd);
    EXPECT_FALSE(arrancar());
    // Two boxes in order: the engine's error from the table copy, then the start's own notice that
    // it could not go on.
    ASSERT_EQ(boxes.boxes().size(), 2u) << boxes.boxes().front().text;
    EXPECT_EQ(boxes.boxes()[0].title, "Copia Registro de Tablas");
    // The engine's text, as the box words it for the user.
    const std::string texto = kovel::runTimeTextForUser(boxes.boxes()[0].text, false);
    EXPECT_NE(texto.find("El motor de base de datos no encuentra la tabla o consulta de entrada"), std::string::npos)
        << texto;
    // The closing quote is part of the search, so PERSONAS must end the quoted name, whatever path
    // stands before it.
    EXPECT_NE(texto.find("PERSONAS'"), std::string::npos) << texto;
    EXPECT_EQ(boxes.boxes()[1].text, "No se pudo iniciar correctamente la carga de la aplicación 'I.V.A.-2006-2010'.");
    // The failed carry must leave the user's file identical byte for byte, not merely with the
    // same rows.
    EXPECT_EQ(readFile(bd), antes);
}

} // namespace
