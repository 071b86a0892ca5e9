// The print definitions of the read database keep the rules the engine and
// the print module rely on; and each kind of broken row is caught.
#include "build_paths.h"
#include "comprobacion_definiciones.h"
#include "impresion_prueba.h"

#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "printing/procesador_impresion.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace impresion_prueba;
using ::testing::HasSubstr;

namespace {

// The statics build the database on the first call and hand out the same path afterwards. The
// folder is static too, so it lives as long as the path is in use. Tests that change rows must
// work on a copy, or the change would reach every later user of this file.
const std::string& baseCorrecta()
{
    static kovel::testing::ScratchFolder carpeta;
    static const std::string ruta = kovel::testing::buildReadDatabase(
        carpeta / "CORRECTA.MDB", {std::string(KOVEL_SOURCE_DIR) + "/src/printing/tests/definiciones_correctas.sql"});
    return ruta;
}

// Puts each finding on its own line, which serves both as a failure message and as one text to
// search. No findings give an empty string.
std::string unidas(const std::vector<std::string>& v)
{
    std::string s;
    for (const auto& x : v)
        s += x + "\n";
    return s;
}

// Two checks on the same database: first the rules on the rows, then a real start of the engine,
// which also reads the fields of each page.
TEST(DefinicionesImpresion, TheReadDatabaseKeepsEveryRuleAndStarts)
{
    auto base = kovel::testing::openBuilt("KOVELR09.MDB");
    const auto hallazgos = comprobarDefiniciones(base);
    EXPECT_TRUE(hallazgos.empty()) << unidas(hallazgos);

    // Every document present starts the engine without a box.
    kovel::testing::RecordingMessageBoxes cajas;
    kovel::testing::ScratchFolder carpeta;
    ClsProcesadorImpresion pi;
    EXPECT_TRUE(pi.booIniciar(base, "C", "", carpeta.path(), "TORMIK09", 1, 0, 0));
    EXPECT_TRUE(cajas.boxes().empty());
    // Page numbers start at 1 and include lngNumPaginas itself. The boxes are checked once more
    // after the loop because reading the fields of a page comes after the start and could report
    // on its own.
    for (int i = 1; i <= pi.lngNumPaginas(); ++i)
        EXPECT_TRUE(pi.colCamposPagina(pi.strCodigoPagina(static_cast<std::int16_t>(i)))) << i;
    EXPECT_TRUE(cajas.boxes().empty());
}

// Each code is looked up once per language column, so a message translated in only one of them
// fails, and the failure text names the code and the column.
TEST(DefinicionesImpresion, TheMessagesTheEngineAsksForAreThereInBothLanguages)
{
    auto base = kovel::testing::openBuilt("KOVELR09.MDB");
    for (const char* codigo : {"PREVISUALIZACION", "OBTENER_DECLARACION", "BORRADOR", "ERROR_RANGO_IMPRESION",
                               "TITULO_OPCIONES_IMPRESION", "DEBE_SELECCIONAR_PAGINAS", "DEBE_SELECCIONAR_PAGINA",
                               "TITULO_LISTA_PAGINAS"}) {
        for (const char* columna : {"DES_CAS", "DES_EUS"}) {
            const auto v = kovel::testing::scalar(*base, std::string("SELECT ") + columna +
                                                             " FROM MI_MENSAJES_PROIMP WHERE CODIGO = '" + codigo + "'");
            EXPECT_FALSE(v.toText().empty()) << codigo << " " << columna;
        }
    }
}

// One way to break the correct database: the SQL that does it, which may hold several statements
// separated by semicolons, and a piece of the finding it must produce.
struct Caso {
    const char* sql;
    const char* hallazgo;
};

// Each case starts from the same correct rows and breaks them in one way, so the finding can be
// traced to that change.
TEST(DefinicionesImpresion, EachBrokenRowIsCaught)
{
    kovel::testing::ScratchFolder carpeta;
    {
        // The unchanged database must give no findings, or a case below could pass on a fault that
        // was there already. The inner block releases this handle before the file is copied.
        auto base = kovel::testing::openOrFail(baseCorrecta(), false, true);
        const auto hallazgos = comprobarDefiniciones(base);
        ASSERT_TRUE(hallazgos.empty()) << unidas(hallazgos);
    }
    // Neighbouring literals without a comma join into one SQL text. Some cases differ only in the
    // route to a rule: XYZ=1 is well formed but unregistered, while NET=S=X has a second equals
    // sign. CHK1 repeated under the document OTRO shows that page codes are unique across
    // documents. OTR1A is marked as an annex, but of OTRO and not of the document that owns the
    // list. The last case turns the fields of L1 into TOTAL, which leaves it no DETALLE.
    const Caso casos[] = {
        {"INSERT INTO MI_DEFIMP_DOCUMENTOS VALUES ('OTRO', 'Otro', 'Beste', '');"
         "INSERT INTO MI_DEFIMP_PAGINAS (ID_DOCUMENTO, ID_PAGINA, ORDEN) VALUES ('OTRO', 'CHK1', 1)",
         "página repetida: CHK1"},
        {"UPDATE MI_DEFIMP_PAGINAS SET ORIENTACION = 'Z' WHERE ID_PAGINA = 'CHK2'", "conjunto en la página CHK2"},
        {"UPDATE MI_DEFIMP_PAGINAS SET MARCAS = 'XYZ=1' WHERE ID_PAGINA = 'CHK1'", "marca no registrada"},
        {"UPDATE MI_DEFIMP_PAGINAS SET MARCAS = 'NET=S=X' WHERE ID_PAGINA = 'CHK1'", "sintaxis de marca"},
        {"UPDATE MI_DEFIMP_CAMPOS SET TIPO = 'Q9' WHERE CONTADORPARTIDA = 99001", "conjunto en el campo"},
        {"UPDATE MI_DEFIMP_CAMPOS SET ALINEACION = 'R' WHERE CONTADORPARTIDA = 99001", "conjunto en el campo"},
        {"UPDATE MI_DEFIMP_CAMPOS SET CONTADORPARTIDA = 99999 WHERE CONTADORPARTIDA = 99003",
         "sin fila en PARTIDAS MAESTRO"},
        {"INSERT INTO MI_OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, NUM, CONTADOR, PARTIDA) "
         "VALUES ('CHK_OBJ', 4, 'OTRO', 'STR', 'TEXTO', 5, 99002, 502)",
         "exactamente una propiedad"},
        {"UPDATE [PARTIDAS MAESTRO] SET PARTIDA = 7 WHERE CONTADOR = 99003", "número de casilla"},
        {"UPDATE [PARTIDAS MAESTRO] SET TIPO = 'TX' WHERE CONTADOR = 99001", "tipo de casilla"},
        {"UPDATE MI_DEFIMP_CAMPOS SET NUM = 14 WHERE CONTADORPARTIDA = 99001", "más estrecha"},
        {"UPDATE MI_OBJETOS SET NUM = 6 WHERE CONTADOR = 99003", "más estrecha"},
        {"UPDATE MI_DEFIMP_CAMPOS SET TIPO = 'N' WHERE CONTADORPARTIDA = 99002", "no es un número"},
        {"UPDATE MI_DEFIMP_CAMPOS SET PX = 12000 WHERE CONTADORPARTIDA = 99001", "fuera de la hoja"},
        {"UPDATE MI_DEFIMP_PAGINAS SET ORIENTACION = 'V' WHERE ID_PAGINA = 'CHK2'", "fuera de la hoja"},
        {"UPDATE MI_DEFIMP_LISTAS SET NUM_LINEAS = 50", "fuera de la hoja"},
        {"UPDATE MI_DEFIMP_LISTAS SET CONTADOR = 99002", "lista antigua"},
        {"UPDATE MI_DEFIMP_LISTAS SET ID_PAGINA_ADICIONAL = 'CHK2'", "no es anexo de su documento"},
        {"INSERT INTO MI_DEFIMP_DOCUMENTOS VALUES ('OTRO', 'Otro', 'Beste', '');"
         "INSERT INTO MI_DEFIMP_PAGINAS (ID_DOCUMENTO, ID_PAGINA, ORDEN, ANEXO) VALUES ('OTRO', 'OTR1A', 1, 'A');"
         "UPDATE MI_DEFIMP_LISTAS SET ID_PAGINA_ADICIONAL = 'OTR1A'",
         "no es anexo de su documento"},
        {"INSERT INTO MI_DEFIMP_LISTAS (ID_DOCUMENTO, ID_PAGINA, ID_LISTA, CONTADOR, NUM_LINEAS, SALTO, ORIENTACION, "
         "ID_PAGINA_ADICIONAL, SUBL_TIPO) VALUES ('CHK', 'CHK1', 'L2', 0, 2, 300, 'F', '', 'SIMPLE');"
         "INSERT INTO MI_DEFIMP_CAMPOS (ID_DOCUMENTO, ID_PAGINA, PX, PY, NUM, CONTADORPARTIDA, TIPO, ALINEACION, "
         "LST_ID, LST_TIPO) VALUES ('CHK', 'CHK1', 500, 8000, 10, 99002, 'T', 'I', 'L2', 'DETALLE')",
         "con y sin página anexa"},
        {"UPDATE MI_DEFIMP_LISTAS SET SUBL_TIPO = 'OTRO'", "conjunto en la lista"},
        {"UPDATE MI_DEFIMP_CAMPOS SET LST_TIPO = 'TOTAL' WHERE LST_ID = 'L1'", "lista sin campos de detalle"},
    };
    int n = 0;
    for (const auto& c : casos) {
        // A new file per case keeps the changes from adding up, and copy_file throws if its target
        // exists, so the names must differ. The case with PX = 12000, for example, is the
        // fourteenth and runs on CASO14.MDB.
        const std::string ruta = carpeta / ("CASO" + std::to_string(++n) + ".MDB");
        std::filesystem::copy_file(baseCorrecta(), ruta);
        auto base = kovel::testing::openOrFail(ruta);
        kovel::testing::run(*base, c.sql);
        const auto hallazgos = comprobarDefiniciones(base);
        // Searching the joined text lets a change cause further findings beside the expected one.
        // The SQL is printed on failure to tell the cases apart.
        EXPECT_THAT(unidas(hallazgos), HasSubstr(c.hallazgo)) << c.sql;
    }
}

} // namespace
