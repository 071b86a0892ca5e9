// The rows of the taxpayer register held to its windows and code: every
// control that a screen row binds or captions exists on its form, every
// message the windows ask for is there in both languages, the simplified
// regime's situation text holds the capital word the list's commands look
// for, and the work database offers the list its letters and columns.
#include "main-program/taxpayers/windows/f_declarante.h"
#include "main-program/taxpayers/windows/f_declarante_lista.h"
#include "main-program/taxpayers/windows/f_nif.h"
#include "main-program/taxpayers/windows/f_prorrata.h"

#include "common/widgets/controls.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/text.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"

#include <QAction>

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace db = kovel::db;
using kovel::testing::ScratchFolder;

// Runs a query and returns its rows with every field as text. A query that cannot be opened is
// recorded as a test failure and gives no rows; EXPECT is used because a fatal ASSERT cannot stand
// in a function that returns a value.
std::vector<std::vector<std::string>> filas(db::Database& base, const std::string& sql)
{
    db::DbError err;
    auto rs = base.openRecordset(sql, db::RecordsetType::ForwardOnly, err);
    EXPECT_TRUE(rs) << err.description;
    std::vector<std::vector<std::string>> r;
    for (; rs && !rs->eof(); rs->moveNext()) {
        std::vector<std::string> f;
        for (int i = 0; i < rs->fieldCount(); ++i) f.push_back(rs->field(i).toText());
        r.push_back(f);
    }
    return r;
}

// Each test works on its own copies of the read and work databases. The folder must stay declared
// before them: members are initialised in declaration order, and both copies are made inside it.
class DatosDeclarantes : public ::testing::Test {
protected:
    ScratchFolder m_carpeta;
    std::shared_ptr<db::Database> m_lectura =
        kovel::testing::openOrFail(kovel::testing::copyOfReadDatabase(m_carpeta), false, true);
    std::shared_ptr<db::Database> m_trabajo =
        kovel::testing::openOrFail(kovel::testing::copyOfWorkDatabase(m_carpeta), false, true);
};

TEST_F(DatosDeclarantes, EveryBoundOrCaptionedControlExistsOnItsForm)
{
    F_DECLARANTE_LISTA lista;
    F_DECLARANTE declarante;
    F_NIF nif;
    F_PRORRATA prorrata;
    const std::pair<const char*, QWidget*> formularios[] = {
        {"F_DECLARANTE_LISTA", &lista}, {"F_DECLARANTE", &declarante}, {"F_NIF", &nif}, {"F_PRORRATA", &prorrata}};
    for (const auto& [pantalla, form] : formularios) {
        const std::string p = pantalla;
        // The third column carries the table's name, so that a failure tells which of the two
        // tables holds the row without a control.
        auto controles = filas(*m_lectura, "SELECT CONTROL, INDICE, 'INTERFACES_PAN' FROM INTERFACES_PAN WHERE PANTALLA = '" +
                                               p + "' UNION ALL SELECT CONTROL, INDICE, 'DEFINICIONES_PAN' FROM "
                                               "DEFINICIONES_PAN WHERE PANTALLA = '" + p + "'");
        // Without this check a screen name that matches no row would pass, as the loop below would
        // have nothing to look at.
        EXPECT_FALSE(controles.empty()) << p;
        for (const auto& c : controles) {
            const long indice = std::stol(c[1]);
            // A row may name the screen itself, which is the form and not one of its children, so
            // it is accepted without a search. Other names are looked for among the widgets first
            // and then among the actions.
            const bool esFormulario = kovel::text::ucaseTrim(c[0]) == kovel::text::ucaseTrim(p);
            const bool existe = esFormulario || kovel::controls::tryFind(form, c[0], indice) ||
                                kovel::controls::tryFindAction(form, c[0], indice);
            EXPECT_TRUE(existe) << p << ": " << c[2] << " " << c[0] << "(" << indice << ")";
        }
    }
}

TEST_F(DatosDeclarantes, EveryMessageOfTheRegisterIsThereInBothLanguages)
{
    const std::pair<const char*, int> mensajes[] = {
        {"CLS", 2}, {"CLS", 4}, {"CLS", 5}, {"CLS", 6}, {"PAN", 3},  {"PAN", 4},  {"PAN", 6},  {"PAN", 7},  {"PAN", 59},
        {"PAN", 62}, {"PAN", 63}, {"PAN", 64}, {"PAN", 74}, {"VAL", 7}, {"VAL", 18}, {"PAN", 32}};
    for (const auto& [objeto, codigo] : mensajes) {
        auto r = filas(*m_lectura, std::string("SELECT TXT_CAS, TXT_EUS FROM MENSAJES WHERE OBJETO = '") + objeto +
                                       "' AND CODIGO = " + std::to_string(codigo));
        // Exactly one row: none means a missing message, two a duplicated code. Being fatal, it
        // also protects the r[0] that follows.
        ASSERT_EQ(r.size(), 1u) << objeto << " " << codigo;
        EXPECT_FALSE(r[0][0].empty());
        EXPECT_FALSE(r[0][1].empty());
    }
    // "PAN" 32 is in the list above, so a missing row has already ended the test and situacion[0]
    // exists. The search is case-sensitive: "Simplificado" would fail.
    auto situacion = filas(*m_lectura, "SELECT TXT_CAS FROM MENSAJES WHERE OBJETO = 'PAN' AND CODIGO = 32");
    EXPECT_NE(situacion[0][0].find("SIMPLIFICADO"), std::string::npos);
    auto error = filas(*m_lectura, "SELECT TIPO FROM LISTA_ERRORES WHERE CODIGO = 112");
    ASSERT_EQ(error.size(), 1u);
    EXPECT_EQ(error[0][0], "AVISO");
}

TEST_F(DatosDeclarantes, TheWorkDatabaseGivesTheListItsLettersAndColumns)
{
    auto letras = filas(*m_trabajo, "SELECT CODIGO FROM ABECEDARIO ORDER BY CODIGO");
    ASSERT_EQ(letras.size(), 26u);
    EXPECT_EQ(letras.front()[0], "A");
    EXPECT_EQ(letras.back()[0], "Z");
    // The column definitions come from the read database, while the table they describe, LST01, is
    // in the work database; the loop below holds one against the other.
    auto columnas = filas(*m_lectura, "SELECT dgOrigenDato, dgTabla, dgClave FROM DefGListas WHERE dgNombre = "
                                      "'LST01_ITEM' ORDER BY dgPosicion");
    ASSERT_FALSE(columnas.empty());
    EXPECT_EQ(columnas[0][0], "NIF");
    EXPECT_EQ(columnas[0][2], "X");
    for (const auto& c : columnas) {
        EXPECT_EQ(c[1], "LST01");
        // Naming the column in the query is the real check. A column missing from LST01 makes the
        // query fail, which filas reports; the size alone would not show it, since a failed query
        // also gives 0 rows. It does require LST01 to be empty in the copy.
        EXPECT_EQ(filas(*m_trabajo, "SELECT " + c[0] + " FROM LST01").size(), 0u) << c[0];
    }
    // These four columns are asked for by name, apart from whatever the definitions list.
    EXPECT_EQ(filas(*m_trabajo, "SELECT NOMBRE_DESDE, NOMBRE_HASTA, SIT_TRIB_CAS, SIT_TRIB_EUS FROM LST01").size(),
              0u);
}

} // namespace
