// Texts of the read database as the user reads them: one name for each
// territory, words spelt right, the printed count line with one colon, and the message that names what the
// user has to fill in.
#include "platform/recordset.h"
#include "platform/testing/databases.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace db = kovel::db;

// The table names are read from the database itself, so a newly added table is swept without
// touching this test. Hits are gathered and compared once at the end, so that one failing run
// lists every offending text with its table.
TEST(TextosReferencia, NoTextOfAnyTableCarriesAMisspeltWordOrASecondNameOfATerritory)
{
    auto lectura = kovel::testing::openBuilt("KOVELR09.MDB");
    db::DbError err;
    std::vector<std::string> tablas;
    ASSERT_TRUE(lectura->tableNames(tablas, err)) << err.description;
    std::vector<std::string> hallados;
    for (const auto& t : tablas) {
        auto rst = lectura->openRecordset("SELECT * FROM [" + t + "]", db::RecordsetType::ForwardOnly, err);
        ASSERT_TRUE(rst) << t << ": " << err.description;
        for (; !rst->eof(); rst->moveNext())
            for (int i = 0; i < rst->fieldCount(); ++i) {
                const std::string texto = rst->field(i).toText();
                // The search is a case-sensitive substring match: a word inside a longer sentence
                // is found, the same word in capitals is not. A text holding two of the words is
                // listed twice.
                for (const char* mal : {"ganarderas", "Zeltra", "Osmundra"})
                    if (texto.find(mal) != std::string::npos) hallados.push_back(t + ": " + texto);
            }
    }
    EXPECT_EQ(hallados, std::vector<std::string>{});
}

TEST(TextosReferencia, TheCountLabelOfThePrintedListEndsWithoutAColon)
{
    auto lectura = kovel::testing::openBuilt("KOVELR09.MDB");
    // The printed list adds ": " and the number after the label itself.
    db::DbError err;
    auto rst = lectura->openRecordset("SELECT * FROM PRESENTACION_MENSAJES",
                                      db::RecordsetType::ForwardOnly, err);
    ASSERT_TRUE(rst) << err.description;
    int vistos = 0;
    for (; !rst->eof(); rst->moveNext()) {
        // Columns are taken by position: 0 is the key, 1 and 2 the label in the two languages.
        if (rst->field(0).toText() != "M_IMPRESO_NUMERO") continue;
        for (int idioma : {1, 2}) {
            // Trimmed first, so that a label ending in a colon and a blank is still caught. The
            // emptiness check has to stop the test, since back() on an empty string is undefined.
            const std::string texto = kovel::text::trim(rst->field(idioma).toText());
            ASSERT_FALSE(texto.empty());
            EXPECT_NE(texto.back(), ':') << texto;
            ++vistos;
        }
    }
    // One row in two languages gives 2. Without this count a missing row would skip every check
    // above and the test would pass.
    EXPECT_EQ(vistos, 2);
}

TEST(TextosReferencia, TheFirstActivityWithoutAmountNamesTheQuarterlyCommissionAmountToo)
{
    auto lectura = kovel::testing::openBuilt("KOVELR09.MDB");
    const std::string cas =
        kovel::testing::scalar(*lectura, "SELECT TXT_CAS FROM LISTA_ERRORES WHERE CODIGO = 72").toText();
    const std::string eus =
        kovel::testing::scalar(*lectura, "SELECT TXT_EUS FROM LISTA_ERRORES WHERE CODIGO = 72").toText();
    // Only the phrases that matter are looked for, so the rest of the message may be reworded
    // freely.
    EXPECT_NE(cas.find("primer módulo"), std::string::npos) << cas;
    EXPECT_NE(cas.find("importe trimestral de las comisiones"), std::string::npos) << cas;
    EXPECT_NE(eus.find("lehen modulua"), std::string::npos) << eus;
    EXPECT_NE(eus.find("komisioen hiruhileko zenbatekoa"), std::string::npos) << eus;
}

} // namespace
