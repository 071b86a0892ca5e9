// Checks of the generated read database KOVELR09.MDB that keep the error
// definitions honest as rows are added: every type in LISTA_ERRORES is
// exactly "GRAVE", "AVISO" or "MENSAJE", every code the code records has its
// row, and the error manager loads the shipped tables without a message.
// The checks themselves are tried on a database with faulty rows, so that
// they are known to catch them.
#include "errors/errores_usados.h"
#include "errors/gestor_errores.h"

#include "base_prueba.h"

#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/text.h"
#include "platform/testing/recording_message_boxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

namespace {

using errores_prueba::construirBase;
using errores_prueba::ScratchFolder;

// The rows of LISTA_ERRORES whose type is not exactly one of the three
// codes (letter case and blanks count), as "code: 'type'".
std::vector<std::string> tiposInvalidos(const std::string& ruta)
{
    std::vector<std::string> malos;
    auto db = kovel::testing::openOrFail(ruta, false, true);
    if (!db)
        return {"no database"};
    kovel::db::DbError error;
    auto filas = db->openRecordset("SELECT CODIGO, TIPO FROM LISTA_ERRORES", kovel::db::RecordsetType::ForwardOnly,
                                   error);
    if (!filas)
        return {error.description};
    for (; !filas->eof(); filas->moveNext()) {
        const kovel::Value tipo = filas->field("TIPO");
        const std::string* t = tipo.asString();
        if (!t || (*t != "GRAVE" && *t != "AVISO" && *t != "MENSAJE"))
            malos.push_back(filas->field("CODIGO").toText() + ": '" + tipo.toText() + "'");
    }
    return malos;
}

// The codes without a row in LISTA_ERRORES, or whose row lacks a text.
std::vector<std::int32_t> codigosAusentes(const std::string& ruta, std::span<const std::int32_t> codigos)
{
    std::vector<std::int32_t> ausentes;
    auto db = kovel::testing::openOrFail(ruta, false, true);
    for (const std::int32_t codigo : codigos) {
        kovel::db::DbError error;
        auto filas = db ? db->openRecordset("SELECT TXT_CAS, TXT_EUS FROM LISTA_ERRORES WHERE CODIGO = ?",
                                            kovel::db::RecordsetType::ForwardOnly, error,
                                            std::vector<kovel::Value>{kovel::Value(codigo)})
                        : nullptr;
        if (!filas || filas->eof() || kovel::text::trim(filas->field("TXT_CAS").toText()).empty()
            || kovel::text::trim(filas->field("TXT_EUS").toText()).empty())
            ausentes.push_back(codigo);
    }
    return ausentes;
}

TEST(DatosReferencia, EveryTypeOfTheShippedErrorTableIsExact)
{
    EXPECT_EQ(tiposInvalidos(kovel::testing::builtDatabase("KOVELR09.MDB")), std::vector<std::string>{});
}

TEST(DatosReferencia, EveryCodeTheCodeRecordsHasItsRow)
{
    EXPECT_EQ(codigosAusentes(kovel::testing::builtDatabase("KOVELR09.MDB"), kovel::errores::kErroresUsados),
              std::vector<std::int32_t>{});
}

TEST(DatosReferencia, TheErrorManagerLoadsTheShippedTablesSilently)
{
    kovel::testing::RecordingMessageBoxes cajas;
    auto g = std::make_shared<clsGestorErrores>();
    g->strTablaErrores("LISTA_ERRORES");
    g->strTablaMaestroObjetos("MAESTRO_OBJETOS");
    g->strTablaObjetos("OBJETOS");
    g->strBDL(kovel::testing::builtDatabase("KOVELR09.MDB"));
    EXPECT_TRUE(g->booInicializar());
    EXPECT_TRUE(cajas.boxes().empty()) << (cajas.boxes().empty() ? "" : cajas.boxes()[0].text);
}

TEST(DatosReferencia, TheChecksFindFaultyRows)
{
    ScratchFolder carpeta;
    const std::string ruta = construirBase(carpeta,
                                           "UPDATE LISTA_ERRORES SET TIPO = 'Grave' WHERE CODIGO = 1001;"
                                           "UPDATE LISTA_ERRORES SET TIPO = 'AVISO ' WHERE CODIGO = 2001;"
                                           "UPDATE LISTA_ERRORES SET TIPO = NULL WHERE CODIGO = 3001;"
                                           "UPDATE LISTA_ERRORES SET TXT_EUS = '' WHERE CODIGO = 1003;");
    auto malos = tiposInvalidos(ruta);
    std::sort(malos.begin(), malos.end());
    EXPECT_EQ(malos, (std::vector<std::string>{"1001: 'Grave'", "2001: 'AVISO '", "3001: ''"}));

    const std::int32_t codigos[] = {1002, 1003, 77};
    EXPECT_EQ(codigosAusentes(ruta, codigos), (std::vector<std::int32_t>{1003, 77}));
}

static_assert(!kovel::errores::registrado(-1));

} // namespace
