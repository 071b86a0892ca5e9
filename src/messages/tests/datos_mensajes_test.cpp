// Checks of the generated read database KOVELR09.MDB for the message table:
// every (object, code) pair the code asks for has its row with both texts,
// and the manager starts on it as the main program does ("CON" as global and
// local object) without a message. The check is also tried on a database
// that lacks a pair, so that it is known to catch one.
#include "messages/gestor_mensajes.h"
#include "messages/mensajes_usados.h"

#include "base_mensajes.h"

#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <span>

namespace {

using kovel::mensajes::MensajeUsado;

// The pairs without a row, or whose row lacks a text, as "OBJECT code".
std::vector<std::string> paresAusentes(const std::string& ruta, std::span<const MensajeUsado> pares)
{
    std::vector<std::string> ausentes;
    kovel::db::DbError error;
    auto db = kovel::testing::openOrFail(ruta, false, true);
    for (const auto& par : pares) {
        const std::string nombre = std::string(par.strObjeto) + " " + std::to_string(par.lngCodigo);
        auto filas = db ? db->openRecordset("SELECT TXT_CAS, TXT_EUS FROM MENSAJES WHERE OBJETO = ? AND CODIGO = ?",
                                            kovel::db::RecordsetType::ForwardOnly, error,
                                            std::vector<kovel::Value>{kovel::Value(std::string(par.strObjeto)),
                                                                      kovel::Value(par.lngCodigo)})
                        : nullptr;
        if (!filas || filas->eof() || kovel::text::trim(filas->field("TXT_CAS").toText()).empty()
            || kovel::text::trim(filas->field("TXT_EUS").toText()).empty())
            ausentes.push_back(nombre);
    }
    return ausentes;
}

TEST(DatosMensajes, EveryPairTheCodeAsksForHasItsRow)
{
    EXPECT_EQ(paresAusentes(kovel::testing::builtDatabase("KOVELR09.MDB"), kovel::mensajes::kMensajesUsados),
              std::vector<std::string>{});
}

TEST(DatosMensajes, TheManagerStartsOnTheShippedTableAsTheMainProgramDoes)
{
    kovel::testing::RecordingMessageBoxes cajas;
    clsGestorMensajes g;
    const kovel::Value r = g.booInicializar(kovel::testing::builtDatabase("KOVELR09.MDB"), "CON", "CON");
    ASSERT_TRUE(r.asBool());
    EXPECT_TRUE(*r.asBool());
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(DatosMensajes, TheCheckFindsMissingPairsAndTexts)
{
    mensajes_prueba::BaseMensajes base;
    base.cambiar("UPDATE MENSAJES SET TXT_EUS = '  ' WHERE OBJETO = 'PAN' AND CODIGO = 7");
    const MensajeUsado pares[] = {{"CON", 1}, {"PAN", 7}, {"PAN", 68}, {"PAN", 67}};
    EXPECT_EQ(paresAusentes(base.ruta(), pares), (std::vector<std::string>{"PAN 7", "PAN 68"}));
}

static_assert(!kovel::mensajes::registrado("PAN", -1));

} // namespace
