// The code lists, the copy of the heading tables into the work database and
// the model-310 check, on generated databases.
#include "startup_test_support.h"

#include "periods/actualizador.h"
#include "platform/run_time_texts.h"
#include "platform/testing/window_picture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using pruebas_arranque::ConGlobales;

// Loads the code lists into KOVEL_MAIN::colListas, brings the work database's heading tables into
// line with the read database, and asks the model-310 question, all on databases shaped by each
// test's own SQL. In the fixture's tests Preparar comes first, because the loading and the copy
// work on the connections held in KOVEL_MAIN. These globals are shared state, so a test puts in a
// fresh collection before loading and resets a connection before touching its file. The model-310
// test needs none of this: it hands a path to a static function.
class Listas : public ConGlobales {};

// Goes from list to entry to field. Entry keys are "K_" followed by the code, so the same key,
// such as K_2, can be asked of several lists.
std::string des(const char* lista, const char* clave, const char* campo)
{
    return KOVEL_MAIN::colListas->collection(lista)->collection(clave)->item(campo).toText();
}

TEST_F(Listas, LoadsTheNineteenListsWithTheirKeys)
{
    // The code '007' is there for its zeros: its entry must be found under K_7.
    Preparar("INSERT INTO LISTA_PROVINCIAS VALUES ('007', 'OTRA', 'BESTE');");
    // A new collection, so that the count and the positions below come from this load alone.
    KOVEL_MAIN::colListas = kovel::Collection::create();
    ASSERT_TRUE(KOVEL_MAIN::booCargarListas());
    const char* nombres[] = {"SIGLAS", "PROVINCIAS", "PAISES", "MESES", "PERIODOS", "INI_PER", "FIN_PER",
                             "SECCIONES", "EPIGRAFES", "SECCIONES_SIMP", "EPIGRAFES_SIMP", "TEXTO_VARIABLE",
                             "TIPO_RES", "RES_DEC", "ERRORES", "CNAE", "TIPO_PRORRATA", "TEMP_310", "TEMP_391"};
    ASSERT_EQ(KOVEL_MAIN::colListas->count(), 19);
    // keyAt counts from 1, hence i + 1. The position is checked as well as the name: SIGLAS must
    // be first and TEMP_391 nineteenth.
    for (int i = 0; i < 19; ++i) EXPECT_EQ(KOVEL_MAIN::colListas->keyAt(i + 1), nombres[i]);

    // One periods row gives an entry in three lists, each with its own texts.
    EXPECT_EQ(des("PERIODOS", "K_2", "DES_CAS"), "Segundo trimestre");
    EXPECT_EQ(des("INI_PER", "K_2", "DES_CAS"), "30");
    EXPECT_EQ(des("INI_PER", "K_2", "DES_EUS"), "4");
    EXPECT_EQ(des("FIN_PER", "K_2", "DES_EUS"), "6");
    // Numeric codes lose their leading zeros; text codes keep them.
    EXPECT_EQ(des("PROVINCIAS", "K_7", "DES_CAS"), "OTRA");
    EXPECT_EQ(des("PROVINCIAS", "K_1", "DES_EUS"), "NORVELA");
    EXPECT_EQ(des("PAISES", "K_032", "DES_CAS"), "Argentina");
    EXPECT_EQ(des("TIPO_PRORRATA", "K_E", "DES_EUS"), "Berezia");
    EXPECT_EQ(des("RES_DEC", "K_I", "DES_CAS"), "A ingresar");
}

// The heading lists are read in code order, whatever order their rows lie
// in: the pick list shows them as read, under "Ordenar por código".
TEST_F(Listas, TheHeadingListsAreInCodeOrder)
{
    // Both rows are added after the existing ones, but their codes belong further up. Read as
    // stored, 06955 would come after 45300 and the checks below would fail.
    Preparar("INSERT INTO LISTA_EPIGRAFES_SIMPLIFICADOS (CODIGO, DESCRIC, DESCRIE) VALUES "
             "('06955', 'Añadido después', 'Geroago gehitua');"
             "INSERT INTO LISTA_EPIGRAFES (CODIGO, DESCRIC, DESCRIE) VALUES ('006945', 'Añadido', 'Gehitua');");
    KOVEL_MAIN::colListas = kovel::Collection::create();
    ASSERT_TRUE(KOVEL_MAIN::booCargarListas());
    for (const char* nombre : {"EPIGRAFES", "EPIGRAFES_SIMP"}) {
        const auto lista = KOVEL_MAIN::colListas->collection(nombre);
        std::vector<std::string> codigos;
        // Entries are taken by position, from 1, so the vector holds the codes in the order in
        // which they were read.
        for (int i = 1; i <= lista->count(); ++i)
            codigos.push_back(lista->collection(i)->item("CODIGO").toText());
        // An empty or one-row list counts as sorted, so a fair number of rows is required before
        // the order means anything.
        ASSERT_GT(codigos.size(), 5u) << nombre;
        EXPECT_TRUE(std::is_sorted(codigos.begin(), codigos.end())) << nombre << ::testing::PrintToString(codigos);
    }
    const auto simp = KOVEL_MAIN::colListas->collection("EPIGRAFES_SIMP");
    std::vector<std::string> codigos;
    for (int i = 1; i <= simp->count(); ++i)
        codigos.push_back(simp->collection(i)->item("CODIGO").toText());
    // A code that is not in the list gets the position codigos.size(). Were 06955 missing, the
    // second comparison below would fail, since no position is greater than that.
    const auto pos = [&](const char* c) { return std::find(codigos.begin(), codigos.end(), c) - codigos.begin(); };
    EXPECT_LT(pos("06950"), pos("06955"));
    EXPECT_LT(pos("06955"), pos("45300"));
    EXPECT_EQ(des("EPIGRAFES_SIMP", "K_06955", "DES_CAS"), "Añadido después");
}

TEST_F(Listas, AFailingThirdListStopsTheLoading)
{
    // PAISES is the third list in loading order. The two before it stay loaded, and the failed one
    // leaves no entry of its own in the collection.
    Preparar("DROP TABLE LISTA_PAISES;");
    KOVEL_MAIN::colListas = kovel::Collection::create();
    EXPECT_FALSE(KOVEL_MAIN::booCargarListas());
    ASSERT_EQ(KOVEL_MAIN::colListas->count(), 2);
    EXPECT_EQ(KOVEL_MAIN::colListas->keyAt(2), "PROVINCIAS");
    EXPECT_FALSE(m_cajas.boxes().empty());   // the database interface said why
}

TEST_F(Listas, HeadingTablesOfTheWorkDatabaseBecomeTheReadDatabasesRows)
{
    // The read database ends up with two rows in EPIG_310 and one in EPIG_391, and these are the
    // counts expected in the work database afterwards.
    Preparar("DELETE FROM EPIG_310; DELETE FROM EPIG_391;"
             "INSERT INTO EPIG_310 (EJERCICIO, PERIODO, EPIGRAFE) VALUES ('2010', '1', '1234'), ('2010', '2', '1234');"
             "INSERT INTO EPIG_391 (EJERCICIO, PERIODO, EPIGRAFE) VALUES ('2010', '0', '9999');");
    auto trabajo = KOVEL_MAIN::objBDEscritura->Dtb;
    // A row that only the work database has. It must go, so adding the read database's rows to
    // what is there would not be enough.
    kovel::testing::run(*trabajo, "INSERT INTO EPIG_310 (EJERCICIO, PERIODO, EPIGRAFE) VALUES ('2009', '1', 'VIEJO')");
    KOVEL_MAIN::ActualizarTablasBDL_BDE();
    EXPECT_TRUE(m_cajas.boxes().empty()) << m_cajas.boxes().front().text;
    EXPECT_EQ(kovel::testing::countRows(*trabajo, "EPIG_310"), 2);
    EXPECT_EQ(kovel::testing::countRows(*trabajo, "EPIG_391"), 1);
    EXPECT_EQ(kovel::testing::scalar(*trabajo, "SELECT COUNT(*) FROM EPIG_310 WHERE EPIGRAFE = 'VIEJO'").toText(), "0");
    // Tables that already match are left alone: nothing is written.
    const std::string cambios = kovel::testing::scalar(*trabajo, "SELECT total_changes()").toText();
    KOVEL_MAIN::ActualizarTablasBDL_BDE();
    EXPECT_EQ(kovel::testing::scalar(*trabajo, "SELECT total_changes()").toText(), cambios);
    // A row changed in one column alone is put back too.
    kovel::testing::run(*trabajo, "UPDATE EPIG_310 SET PERIODO = '9' WHERE PERIODO = '2'");
    KOVEL_MAIN::ActualizarTablasBDL_BDE();
    EXPECT_EQ(kovel::testing::countRows(*trabajo, "EPIG_310"), 2);
    EXPECT_EQ(kovel::testing::scalar(*trabajo, "SELECT COUNT(*) FROM EPIG_310 WHERE PERIODO = '2'").toText(), "1");
    // The read database was only read and is let go afterwards.
    EXPECT_EQ(kovel::testing::openErrorInOtherProcess(m_lectura, true, false), 3045);   // still open read-only here
    // Letting go of this pointer is all that happens between the two attempts, so the change from
    // 3045 to 0 also shows that the copy left no other connection to the file open.
    KOVEL_MAIN::objBDLectura.reset();
    EXPECT_EQ(kovel::testing::openErrorInOtherProcess(m_lectura, true, false), 0);
}

// One question to the model-310 check: the statements that shape EPIG_310, and the answer
// expected.
struct CasoModelo310 {
    const char* sql;
    bool esperado;
};

// Rows of another year do not count: with 2009 alone the answer is false, and with 2009 and 2010
// together it is true.
TEST(Modelo310, AnswersWhetherTheCurrentYearHasHeadingRows)
{
    const CasoModelo310 casos[] = {
        {"DELETE FROM EPIG_310;", false},
        {"DELETE FROM EPIG_310; INSERT INTO EPIG_310 (EJERCICIO, PERIODO, EPIGRAFE) VALUES ('2009', '1', '1');", false},
        {"DELETE FROM EPIG_310; INSERT INTO EPIG_310 (EJERCICIO, PERIODO, EPIGRAFE) VALUES ('2009', '1', '1'), ('2010', '1', '1');", true},
    };
    for (const auto& c : casos) {
        // Folder and boxes are made anew for each case, so neither rows nor messages pass from one
        // to the next.
        kovel::testing::ScratchFolder carpeta;
        kovel::testing::RecordingMessageBoxes cajas;
        const std::string ruta = kovel::testing::buildReadDatabase(carpeta / "KOVELR09.MDB", {},
                                                                   std::string(pruebas_arranque::kTablasAjenas) + c.sql);
        EXPECT_EQ(Actualizador::booComprobarModelo310(ruta), c.esperado) << c.sql;
        // A plain "no" is silent. The missing file further down gives false as well, so only its
        // box tells the two apart.
        EXPECT_TRUE(cajas.boxes().empty());
    }
    kovel::testing::ScratchFolder carpeta;
    kovel::testing::RecordingMessageBoxes cajas;
    EXPECT_FALSE(Actualizador::booComprobarModelo310(carpeta / "NOEXISTE.MDB"));
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "booComprobarModelo310");
}

// The work database's heading table made otherwise (as an earlier restore
// could have left it) before the program opens it.
void cambiarEpigrafes310(const std::string& trabajo, const std::string& cambio)
{
    auto base = kovel::testing::openOrFail(trabajo);
    kovel::testing::run(*base, cambio);
    base->close();
}

// Runs two changed layouts of the work table in both languages. Columns in another order must
// still receive their own values; a column with no source must stop the copy before it deletes
// anything.
TEST_F(Listas, TheHeadingCopyGoesByColumnNameAndAFailedOneLeavesTheTableAsItWas)
{
    // Columns in each other's place (the table is empty, so its text alone
    // tells where each value goes).
    const std::string cruzadas =
        "PRAGMA writable_schema = ON;"
        "UPDATE sqlite_master SET sql = replace(replace(replace(sql, 'MOD1        CURRENCY_TEXT,', '@'), "
        "'PORC1       CURRENCY_TEXT,', 'MOD1        CURRENCY_TEXT,'), '@', 'PORC1       CURRENCY_TEXT,') "
        "WHERE name = 'EPIG_310';"
        "PRAGMA writable_schema = OFF;";
    // The nested replace above swaps two column definitions with '@' as a holder: MOD1's text
    // becomes '@', PORC1's becomes MOD1's, and '@' becomes PORC1's. Without the holder, the second
    // step would leave two equal texts that could no longer be told apart.
    const struct {
        const char* caso;
        std::string cambio;
        // True when the table must end up with the read database's row, false when the copy must
        // be refused and the old row kept.
        bool copiada;
    } casos[] = {
        {"columns in each other's place", cruzadas, true},
        {"a column the read database lacks", "ALTER TABLE EPIG_310 ADD COLUMN EXTRA TEXT", false},
    };
    // Two layouts in two languages make four rounds. The language has no part in the copy itself;
    // it only chooses the wording and the picture checked at the end.
    for (const auto& c : casos)
        for (const bool vasco : {false, true}) {
            SCOPED_TRACE(std::string(c.caso) + (vasco ? " E" : " C"));
            // Each case on databases of its own.
            KOVEL_MAIN::objBDLectura.reset();
            KOVEL_MAIN::objBDEscritura.reset();
            if (!m_lectura.empty()) kovel::db::removePrivateCopy(m_lectura);
            if (!m_trabajo.empty()) kovel::db::removePrivateCopy(m_trabajo);
            Preparar("DELETE FROM EPIG_310; INSERT INTO EPIG_310 (EJERCICIO, PERIODO, EPIGRAFE, MOD1, PORC1) VALUES "
                     "('2010', '1', '006910', '50', '0.125');");
            // Preparar leaves the work database connected, so it is closed again before the table
            // is changed from outside.
            KOVEL_MAIN::objBDEscritura.reset();
            // The old row goes in while the table still has its first layout. Afterwards it shows
            // the outcome: gone if the copy was made, still there if it was refused.
            cambiarEpigrafes310(m_trabajo, "INSERT INTO EPIG_310 (EJERCICIO, PERIODO, EPIGRAFE, MOD1, PORC1) "
                                           "VALUES ('2009', '1', 'VIEJO', '1', '2')");
            cambiarEpigrafes310(m_trabajo, c.cambio);
            KOVEL_MAIN::objBDEscritura = std::make_shared<clsInterfazAlmacDAO36>();
            ASSERT_TRUE(KOVEL_MAIN::objBDEscritura->booConectar(m_trabajo, false, false));
            auto trabajo = KOVEL_MAIN::objBDEscritura->Dtb;
            // Drops whatever was recorded in earlier rounds or while preparing, so the counts
            // below belong to the copy alone.
            m_cajas.clear();
            KOVEL_MAIN::ActualizarTablasBDL_BDE();
            // Gives the whole table as one text, each row as EPIGRAFE:MOD1:PORC1 with a space
            // between rows, so an extra, missing or altered row shows in a single comparison.
            const auto filas = [&] {
                return kovel::testing::scalar(*trabajo, "SELECT GROUP_CONCAT(EPIGRAFE || ':' || MOD1 || ':' || PORC1, "
                                                        "' ') FROM EPIG_310")
                    .toText();
            };
            if (c.copiada) {
                EXPECT_TRUE(m_cajas.boxes().empty()) << m_cajas.boxes().front().text;
                // Copied by position, 50 would have landed in PORC1 and the row would read
                // 006910:0.125:50.
                EXPECT_EQ(filas(), "006910:50:0.125");
                // And once copied, a later start writes nothing.
                const std::string cambios = kovel::testing::scalar(*trabajo, "SELECT total_changes()").toText();
                KOVEL_MAIN::ActualizarTablasBDL_BDE();
                EXPECT_EQ(kovel::testing::scalar(*trabajo, "SELECT total_changes()").toText(), cambios);
                continue;
            }
            // No statement is run, and one box of its own says so in the
            // user's language, naming the table and the column; the table
            // as it was.
            EXPECT_EQ(filas(), "VIEJO:1:2");
            ASSERT_EQ(m_cajas.boxes().size(), 1u);
            EXPECT_EQ(m_cajas.boxes()[0].title, "Actualizar Tablas BDL a BDE");
            // The recorded text is turned into the user's language only here, so one and the same
            // box can be checked in both.
            const std::string texto = kovel::runTimeTextForUser(m_cajas.boxes()[0].text, vasco);
            EXPECT_EQ(texto, vasco ? "Lan-datu-baseko 'EPIG_310' taulak 'EXTRA' zutabea dauka, eta irakurketa-datu-"
                                     "baseak ez: lehen bezala uzten da."
                                   : "La tabla 'EPIG_310' de la base de datos de trabajo tiene la columna 'EXTRA', que "
                                     "no tiene la base de datos de lectura: se deja como estaba.");
            kovel::MessageRequest caja = m_cajas.boxes()[0];
            // The language letter is part of the picture's name, so the second round does not
            // overwrite the picture of the first.
            EXPECT_TRUE(kovel::testing::saveMessageBoxPicture(caja, vasco ? "E" : "C",
                                                              std::string("epigrafes_columna_sin_origen_") +
                                                                  (vasco ? "E" : "C")));
        }
}

} // namespace
