// The shipped configuration of the selection list held to the code: every
// message the library asks for, every filter's columns, every column's view
// column in each language, and the keys a selected row must carry.
#include "filing/gestor_presentacion.h"

#include "platform/recordset.h"
#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "platform/text.h"
#include "platform/value.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace {

using kovel::testing::openBuilt;

// Checks the shipped databases against what the library expects of them. Most tests read the
// configuration tables of KOVELR09.MDB and compare them with the message list in the code and with
// the columns of the LST03 view; the last two write to a copy of the work database made in a
// scratch folder. For them filas returns all rows of a query as text. If the query fails it
// records a test failure and returns no rows, so the loops over its result are simply skipped.
std::vector<std::vector<std::string>> filas(kovel::db::Database& db, const std::string& sql)
{
    kovel::db::DbError e;
    auto rs = db.openRecordset(sql, kovel::db::RecordsetType::ForwardOnly, e);
    EXPECT_TRUE(rs) << e.description;
    std::vector<std::vector<std::string>> v;
    if (!rs) return v;
    while (!rs->eof()) {
        std::vector<std::string> f;
        for (int i = 0; i < rs->fieldCount(); ++i) f.push_back(rs->field(i).toText());
        v.push_back(f);
        rs->moveNext();
    }
    return v;
}

bool nombreLlano(const std::string& s)
{
    // Names go into the query text unquoted, so they must be a capital letter followed by
    // capitals, digits or underscores. PER_CAS passes; an empty name, a leading digit or a blank
    // inside does not.
    static const std::regex re("^[A-Z][A-Z0-9_]*$");
    return std::regex_match(s, re);
}

TEST(DatosPresentacion, EveryMessageTheLibraryAsksForHasBothTexts)
{
    auto r = openBuilt("KOVELR09.MDB");
    std::set<std::string> codigos;
    for (const auto& f : filas(*r, "SELECT CODIGO, DES_CAS, DES_EUS FROM PRESENTACION_MENSAJES")) {
        EXPECT_FALSE(kovel::text::trim(f[1]).empty()) << f[0];
        EXPECT_FALSE(kovel::text::trim(f[2]).empty()) << f[0];
        codigos.insert(f[0]);
    }
    // The check runs one way: the table may hold more messages than the library asks for, but not
    // fewer.
    for (const char* c : gpre::kMensajesGestor) EXPECT_TRUE(codigos.count(c)) << c;
}

TEST(DatosPresentacion, ColumnsReadPlainViewColumnsOncePerLanguage)
{
    auto r = openBuilt("KOVELR09.MDB");
    auto w = openBuilt("DEDIVE09VB.MDB");
    // The view's column names are taken from the recordset's fields, so this works even if the
    // view has no rows.
    std::set<std::string> vista;
    {
        kovel::db::DbError e;
        auto rs = w->openRecordset("SELECT * FROM LST03", kovel::db::RecordsetType::ForwardOnly, e);
        ASSERT_TRUE(rs) << e.description;
        for (int i = 0; i < rs->fieldCount(); ++i) vista.insert(kovel::text::ucase(rs->fieldName(i)));
    }
    std::set<std::string> nombres, cas, eus;
    for (const auto& f : filas(*r, "SELECT CAMPO, CAMPO_TABLA_CAS, CAMPO_TABLA_EUS, TIPO, VISIBLE, ORDENABLE FROM "
                                   "PRESENTACION_CAMPOS ORDER BY ORDEN")) {
        const std::string campo = kovel::text::ucaseTrim(f[0]);
        // Repeats the fallback used when a column is loaded: Basque to Spanish, Spanish to the
        // name. A cell holding just blanks does not count as empty here; it trims to nothing and
        // then fails the name check.
        const std::string tablaCas = f[1].empty() ? campo : kovel::text::ucaseTrim(f[1]);
        const std::string tablaEus = f[2].empty() ? tablaCas : kovel::text::ucaseTrim(f[2]);
        for (const auto& n : {campo, tablaCas, tablaEus}) EXPECT_TRUE(nombreLlano(n)) << n;
        // A repeated name would make the configuration fail to load.
        EXPECT_TRUE(nombres.insert(campo).second) << "repeated " << campo;
        // Loaded rows are keyed by view column, so two columns sharing one would compete for the
        // same key.
        EXPECT_TRUE(cas.insert(tablaCas).second) << "shared in Spanish " << tablaCas;
        EXPECT_TRUE(eus.insert(tablaEus).second) << "shared in Basque " << tablaEus;
        EXPECT_TRUE(vista.count(tablaCas)) << tablaCas;
        EXPECT_TRUE(vista.count(tablaEus)) << tablaEus;
        // Stricter than the loading, which also takes a lower-case s.
        for (const auto& marca : {f[4], f[5]}) EXPECT_TRUE(marca == "S" || marca == "N") << campo;
    }
    // Each key must be there in both languages, so FORMA_PAGO_CAS and FORMA_PAGO_EUS have to be
    // listed as two separate columns, and the same goes for DES_CAS and DES_EUS.
    for (const char* clave : {"NIF", "NOMBRE", "EJERCICIO", "PERIODO", "MODELO", "SECUENCIA", "SIT_TRIB_RES", "RDM",
                              "TIPO_RDO", "ENTIDAD", "SUCURSAL", "DC", "CUENTA", "FORMA_PAGO_CAS", "FORMA_PAGO_EUS",
                              "DES_CAS", "DES_EUS"}) {
        EXPECT_TRUE(cas.count(clave)) << clave;
        EXPECT_TRUE(eus.count(clave)) << clave;
    }
    for (const auto& f : filas(*r, "SELECT NOMBRE, CAMPO_CODIGO, CAMPO_DESCRIPCION, OPCION_TODOS FROM PRESENTACION_COMBOS")) {
        EXPECT_TRUE(nombreLlano(f[0])) << f[0];
        // Compared as stored, without trimming or changing case, against the columns' normalised
        // names.
        EXPECT_TRUE(nombres.count(f[1])) << f[1];
        EXPECT_TRUE(nombres.count(f[2])) << f[2];
        EXPECT_EQ(f[3], "S") << "every shipped filter can be removed";
    }
}

// A 310 has no result-type box: the list reads its type from the sign of
// its result unless one is stored, so its result column is never empty
// while other models show theirs.
TEST(DatosPresentacion, ASimplifiedReturnShowsTheTypeOfItsResult)
{
    kovel::testing::ScratchFolder carpeta;
    // A copy, because the test adds a person and returns.
    auto w = kovel::testing::openOrFail(kovel::testing::copyOfWorkDatabase(carpeta));
    kovel::db::DbError e;
    ASSERT_TRUE(w->execute("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'GARCIA LOPEZ ANA')", e))
        << e.description;
    // With no stored type, 179.31 reads as I, -50.5 as C and 0 as no type at all. In the last case
    // the stored S is used although the result is 0.
    const struct {
        const char* periodo;
        const char* resultado;
        const char* tipo;
        const char* tipoEsperado;
        const char* texto;
    } casos[] = {
        {"1T", "179.31", "", "I", "A ingresar"},
        {"2T", "238", "", "I", "A ingresar"},
        {"3T", "-50.5", "", "C", "A compensar"},
        {"4T", "0", "", "", ""},
        {"1M", "0", "S", "S", "Sin actividad"},
    };
    for (const auto& c : casos) {
        // The return goes into the general table and into the one for its model, under the same
        // tax number, model, year, period and sequence.
        for (const char* tabla : {"DECLARACIONES", "DEC_310"})
            ASSERT_TRUE(w->execute(std::string("INSERT INTO ") + tabla +
                                       " (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) VALUES "
                                       "('12345678Z', '310', '2010', '" + c.periodo + "', 1)",
                                   e))
                << tabla << ": " << e.description;
        // The period alone identifies the row, since each case uses a different one.
        ASSERT_TRUE(w->execute(std::string("UPDATE DEC_310 SET RESULTADO = '") + c.resultado + "', TIPO_RES = '" +
                                   c.tipo + "' WHERE PERIODO = '" + c.periodo + "'",
                               e))
            << e.description;
    }
    for (const auto& c : casos) {
        const auto f = filas(*w, std::string("SELECT TIPO_RDO, RDO_CAS, IMPORTE FROM LST03 WHERE PERIODO = '") +
                                     c.periodo + "'");
        // Stops the test here, because the lines below index the first row.
        ASSERT_EQ(f.size(), 1u) << c.periodo;
        EXPECT_EQ(f[0][0], c.tipoEsperado) << c.periodo;
        EXPECT_EQ(f[0][1], c.texto) << c.periodo;
        // The view gives the amount as stored, with a decimal point; the Spanish format is applied
        // later, when the list loads its rows.
        EXPECT_EQ(f[0][2], c.resultado) << c.periodo;
    }
}

TEST(DatosPresentacion, TheShippedConfigurationLoadsWithoutABox)
{
    kovel::testing::RecordingMessageBoxes cajas;
    kovel::testing::ScratchFolder carpeta;
    for (const char* idioma : {"C", "E"}) {
        gpre::clsGesPresentacion g;
        g.strIdioma(idioma);
        // Each language starts from a new copy, placed after the previous manager has closed its
        // own.
        g.strBD(kovel::testing::copyOfWorkDatabase(carpeta));
        g.strConsulta("LST03");
        // Both passes use the same settings file, so the second one also restores what the first
        // saved on closing.
        g.strFicConfiguracion(carpeta / "KOVEL09.INI");
        EXPECT_TRUE(g.booCargarConfiguracion(kovel::testing::builtDatabase("KOVELR09.MDB")));
        EXPECT_EQ(g.colCombos()->count(), 4);
        EXPECT_FALSE(g.colOrden()->empty());
        EXPECT_TRUE(g.booCargarDeclaraciones());
        g.Cerrar();
    }
    // The first box is looked up only when the check fails, which is when there is one to show.
    EXPECT_TRUE(cajas.boxes().empty()) << cajas.boxes().front().title << ": " << cajas.boxes().front().text;
}

} // namespace
