// Tests of the message manager against a database built from data/reference
// and the tests' rows: the cached objects, the bounded store of recent
// texts, the language rules of each operation and the messages of failures.
// Whether a text comes from memory or from the database is seen by changing
// the row behind the manager's back.
#include "messages/gestor_mensajes.h"

#include "base_mensajes.h"

#include "platform/testing/recording_message_boxes.h"

#include <gtest/gtest.h>

namespace {

using kovel::MsgButtons;
using kovel::MsgIcon;
using kovel::testing::RecordingMessageBoxes;
using mensajes_prueba::BaseMensajes;

// Reduces the returned value to a plain bool: a value that holds no Boolean counts as a failure,
// just as False does, so the tests can assert on a single answer.
bool inicializar(clsGestorMensajes& g, const std::string& ruta, const std::string& global, const std::string& local)
{
    const kovel::Value r = g.booInicializar(ruta, global, local);
    return r.asBool() && *r.asBool();
}

// The manager starts with CON as both global and local object, so in these tests CON answers from
// memory and PAN, LOTE or NULOS go to the database until a test initialises otherwise.
class GestorMensajesTest : public ::testing::Test {
protected:
    // The stray space and the lower case are deliberate: every test of the fixture then also
    // depends on object names being trimmed and upper-cased before they are loaded.
    void SetUp() override { ASSERT_TRUE(inicializar(gestor, base.ruta(), " con", "CON ")); }

    // The order of these members matters. They are destroyed in reverse, so the manager lets go of
    // its database before the scratch folder that holds the file goes away, and the box recorder,
    // though last, is in place before SetUp runs.
    BaseMensajes base;
    clsGestorMensajes gestor;
    RecordingMessageBoxes cajas;
};

TEST(GestorMensajes, StartsWithTheDefaultNames)
{
    clsGestorMensajes g;
    EXPECT_EQ(g.strCampoCas(), "TXT_CAS");
    EXPECT_EQ(g.strCampoEus(), "TXT_EUS");
    EXPECT_EQ(g.strCampoObjeto(), "OBJETO");
    EXPECT_EQ(g.strCampoCodigo(), "CODIGO");
    EXPECT_EQ(g.strTabla(), "MENSAJES");
}

TEST_F(GestorMensajesTest, TheCachedObjectAnswersFromMemoryTrimmed)
{
    EXPECT_EQ(gestor.strMensaje("CON", 1, "C"), "Aceptar");
    EXPECT_EQ(gestor.strMensaje("con", 1, "E"), "Onartu");
    base.cambiar("UPDATE MENSAJES SET TXT_CAS = 'Otro' WHERE OBJETO = 'CON' AND CODIGO = 1");
    EXPECT_EQ(gestor.strMensaje("CON", 1, "C"), "Aceptar");
    // Codes beyond six digits and negative codes keep their own keys.
    EXPECT_EQ(gestor.strMensaje("CON", 1234567, "C"), "Código largo");
    EXPECT_EQ(gestor.strMensaje("CON", -5, "E"), "Kode negatiboa");
    EXPECT_TRUE(cajas.boxes().empty());
}

// One language argument with the text expected for it on each of the two paths, so that the cached
// table and the database cannot follow different rules unnoticed.
struct CasoIdioma {
    std::string idioma;
    std::string texto;      // PAN 67, read from the database
    std::string textoCon;   // CON 2, from the cached table
};

class IdiomaMensajeTest : public GestorMensajesTest, public ::testing::WithParamInterface<CasoIdioma> {};

TEST_P(IdiomaMensajeTest, StrMensajeTrimsAndUpperCasesTheLanguage)
{
    // PAN is not a cached object here, so this call goes to the database; the spaces around the
    // name must not keep it from finding the row.
    EXPECT_EQ(gestor.strMensaje(" pan ", 67, GetParam().idioma), GetParam().texto);
    // The cached object follows the same rule.
    EXPECT_EQ(gestor.strMensaje("CON", 2, GetParam().idioma), GetParam().textoCon);
    EXPECT_TRUE(cajas.boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Casos, IdiomaMensajeTest,
                         ::testing::Values(CasoIdioma{"e", "Datuak gorde dira", "Utzi"},
                                           CasoIdioma{" E ", "Datuak gorde dira", "Utzi"},
                                           CasoIdioma{"E", "Datuak gorde dira", "Utzi"},
                                           CasoIdioma{"C", "Los datos se han guardado", "Cancelar"},
                                           CasoIdioma{"c", "Los datos se han guardado", "Cancelar"},
                                           CasoIdioma{"X", "Los datos se han guardado", "Cancelar"},
                                           CasoIdioma{"", "Los datos se han guardado", "Cancelar"}));

TEST_F(GestorMensajesTest, StrMensajeInmediatoKeepsTheLanguageItWasGiven)
{
    EXPECT_EQ(gestor.strMensajeInmediato("pan", 7, " e"), "Aukeratu aitorpen bat");
    // The lower-case "x" is stored under "X". The upper-case call after the update must hit that
    // same entry, which is why it still gives the old text.
    EXPECT_EQ(gestor.strMensajeInmediato("PAN", 7, "x"), "Seleccione una declaración");
    base.cambiar("UPDATE MENSAJES SET TXT_CAS = 'Nuevo' WHERE OBJETO = 'PAN' AND CODIGO = 7");
    // Stored under "X": answered from the store.
    EXPECT_EQ(gestor.strMensajeInmediato("PAN", 7, "X"), "Seleccione una declaración");
    // Not yet stored under "C": read from the database.
    EXPECT_EQ(gestor.strMensaje("PAN", 7, "C"), "Nuevo");
    EXPECT_TRUE(cajas.boxes().empty());
}

// A miss is not remembered: two calls give two boxes. The box shows 'E' and 'CON' for the
// arguments "e" and "con", because the manager normalises both before it asks the table.
TEST_F(GestorMensajesTest, AMissingCodeOfACachedObjectWarnsEachTime)
{
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(gestor.strMensaje("con", 99, "e"), "");
    ASSERT_EQ(cajas.boxes().size(), 2u);
    for (const auto& caja : cajas.boxes()) {
        EXPECT_EQ(caja.icon, MsgIcon::Exclamation);
        EXPECT_EQ(caja.buttons, MsgButtons::OK);
        EXPECT_EQ(caja.title, "Mensaje");
        EXPECT_EQ(caja.text, "No se encuentra el mensaje número '99':'E' en la tabla 'CON'");
    }
}

TEST_F(GestorMensajesTest, AMissingCodeOfAnotherObjectIsSilentAndAskedForAgain)
{
    // The empty answer must not enter the store. If it did, the second call would find it there
    // and never see the row inserted in between.
    EXPECT_EQ(gestor.strMensaje("PAN", 99, "C"), "");
    EXPECT_TRUE(cajas.boxes().empty());
    base.cambiar("INSERT INTO MENSAJES VALUES ('PAN', 99, 'Ahora sí', 'Orain bai')");
    EXPECT_EQ(gestor.strMensaje("PAN", 99, "C"), "Ahora sí");
}

TEST_F(GestorMensajesTest, TheStoreForgetsTheOldestOfFiveHundredAndOne)
{
    // Fills the store one past its limit of 500: storing text 501 pushes out text 1, which leaves
    // 2 to 501. The row is changed only afterwards, so an old text means the store and a
    // "Cambiado" text means the database.
    for (int i = 1; i <= 501; ++i)
        ASSERT_EQ(gestor.strMensaje("LOTE", i, "C"), "Texto " + std::to_string(i));
    base.cambiar("UPDATE MENSAJES SET TXT_CAS = 'Cambiado ' || CODIGO WHERE OBJETO = 'LOTE'");
    // 2 to 501 are still in the store; 1 was forgotten and is read again.
    EXPECT_EQ(gestor.strMensaje("LOTE", 2, "C"), "Texto 2");
    // Reading 2 and 501 does not renew them. Under a least-recently-used order, storing 1 again
    // would push out 3; here it pushes out 2, as the checks on 3 and 2 below show.
    EXPECT_EQ(gestor.strMensaje("LOTE", 501, "C"), "Texto 501");
    EXPECT_EQ(gestor.strMensaje("LOTE", 1, "C"), "Cambiado 1");
    // Storing 1 again forgot 2, the oldest then.
    EXPECT_EQ(gestor.strMensaje("LOTE", 3, "C"), "Texto 3");
    EXPECT_EQ(gestor.strMensaje("LOTE", 2, "C"), "Cambiado 2");
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(GestorMensajesTest, InitialisingAgainEmptiesTheStore)
{
    EXPECT_EQ(gestor.strMensaje("PAN", 7, "C"), "Seleccione una declaración");
    base.cambiar("UPDATE MENSAJES SET TXT_CAS = 'Nuevo' WHERE OBJETO = 'PAN' AND CODIGO = 7");
    // The old text proves that the store was in use before the second initialisation, without
    // which the last check would prove nothing.
    EXPECT_EQ(gestor.strMensaje("PAN", 7, "C"), "Seleccione una declaración");
    ASSERT_TRUE(inicializar(gestor, base.ruta(), "CON", "CON"));
    EXPECT_EQ(gestor.strMensaje("PAN", 7, "C"), "Nuevo");
}

TEST_F(GestorMensajesTest, TheLocalObjectIsReplacedOnlyWhenItChanges)
{
    // PAN becomes the local object here, so its texts come from the loaded table and not from the
    // store of recent texts. The blank name that follows is refused and must leave PAN in place.
    ASSERT_TRUE(inicializar(gestor, base.ruta(), "CON", "PAN"));
    EXPECT_FALSE(gestor.booCargarTablaMensajes("  "));

    base.cambiar("UPDATE MENSAJES SET TXT_CAS = 'Nuevo' WHERE OBJETO = 'PAN' AND CODIGO = 67");
    // PAN is already the local object, so the call succeeds without reading and the changed row
    // stays unseen.
    EXPECT_TRUE(gestor.booCargarTablaMensajes(" pan"));
    EXPECT_EQ(gestor.strMensaje("PAN", 67, "C"), "Los datos se han guardado");

    // Loading INF drops the PAN table. PAN 67 was never put in the store, since the table had
    // answered it, so the next request for it reaches the database and gives "Nuevo".
    EXPECT_TRUE(gestor.booCargarTablaMensajes("inf"));
    EXPECT_EQ(gestor.strMensaje("INF", 0, "E"), "Informazioa");
    EXPECT_EQ(gestor.strMensaje("PAN", 67, "C"), "Nuevo");
    EXPECT_TRUE(cajas.boxes().empty());
    // INF is cached now: a missing code warns.
    EXPECT_EQ(gestor.strMensaje("INF", 5, "C"), "");
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].text, "No se encuentra el mensaje número '5':'C' en la tabla 'INF'");
    // The global object still answers.
    EXPECT_EQ(gestor.strMensaje("CON", 2, "C"), "Cancelar");
}

TEST_F(GestorMensajesTest, ACodeTwiceInACachedObjectFailsTheInitialisation)
{
    // DOBLE holds code 5 twice. The second row collides on both of its keys, K_5_C and K_5_E,
    // hence two boxes for one repeated code; afterwards the texts of the first row are still the
    // ones given.
    EXPECT_FALSE(inicializar(gestor, base.ruta(), "CON", "DOBLE"));
    ASSERT_EQ(cajas.boxes().size(), 2u);
    for (const auto& caja : cajas.boxes()) {
        EXPECT_EQ(caja.icon, MsgIcon::Information);
        EXPECT_EQ(caja.title, "Agregar Mensaje");
    }
    cajas.clear();
    EXPECT_EQ(gestor.strMensaje("DOBLE", 5, "C"), "Primero");
    EXPECT_EQ(gestor.strMensaje("DOBLE", 5, "E"), "Lehena");
}

TEST_F(GestorMensajesTest, ANullTextIsAFailure)
{
    // One null text is enough to fail the loading of a whole object that is to be cached.
    EXPECT_FALSE(inicializar(gestor, base.ruta(), "CON", "NULOS"));
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Cargar Tabla");

    ASSERT_TRUE(inicializar(gestor, base.ruta(), "CON", "CON"));
    cajas.clear();
    // Read singly, only the language asked for matters: the Spanish text of the same row comes
    // back without a box, and the single box counted below belongs to the null Basque one.
    EXPECT_EQ(gestor.strMensaje("NULOS", 1, "C"), "Sin euskera");
    EXPECT_EQ(gestor.strMensaje("NULOS", 1, "E"), "");
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Mensaje Inmediato");
}

TEST_F(GestorMensajesTest, AnUnreachableDatabaseLeavesTheTablesAsTheyWere)
{
    EXPECT_FALSE(inicializar(gestor, base.carpeta() + "/no_existe.mdb", "PAN", "INF"));
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].icon, MsgIcon::Information);
    EXPECT_EQ(cajas.boxes()[0].title, "Conectar Servidor de Mensajes");
    // CON still answers after the failed attempt, from the table loaded in SetUp.
    EXPECT_EQ(gestor.strMensaje("CON", 1, "C"), "Aceptar");
}

// Handed a database its owner keeps open, the manager reads through it,
// texts of other objects included, and leaves it open when it is
// initialised again or destroyed; no database is a failed connection.
TEST(GestorMensajes, ReadsThroughAnOpenDatabaseAndNeverClosesIt)
{
    BaseMensajes base;
    RecordingMessageBoxes cajas;
    kovel::db::DbError error;
    auto abierta = kovel::db::Database::open(base.ruta(), false, true, error);
    ASSERT_TRUE(abierta) << error.description;
    {
        // The inner scope destroys the manager while the test still holds the database, so the
        // checks after it cover the destructor as well.
        clsGestorMensajes g;
        const kovel::Value r = g.booInicializar(abierta, " con", "CON ");
        ASSERT_TRUE(r.asBool() && *r.asBool());
        EXPECT_EQ(g.strMensaje("CON", 1, "C"), "Aceptar");
        EXPECT_EQ(g.strMensajeInmediato("PAN", 67, "C"), "Los datos se han guardado");
        // The typed null pointer selects the overload that takes a database; a bare nullptr would
        // fit the path overload too. With value_or(true), a result that is not a Boolean fails the
        // check instead of passing for False.
        EXPECT_FALSE(g.booInicializar(std::shared_ptr<kovel::db::Database>(), "CON", "CON").toBool().value_or(true));
        ASSERT_EQ(cajas.boxes().size(), 1u);
        EXPECT_EQ(cajas.boxes()[0].title, "Conectar Servidor de Mensajes");
        EXPECT_TRUE(abierta->isOpen());
        const kovel::Value otra = g.booInicializar(abierta, "CON", "CON");
        EXPECT_TRUE(otra.asBool() && *otra.asBool());
    }
    EXPECT_TRUE(abierta->isOpen());
    EXPECT_TRUE(abierta->hasTable("MENSAJES"));
}

TEST(GestorMensajes, TableAndColumnNamesAreProperties)
{
    BaseMensajes base;
    base.cambiar("CREATE TABLE TEXTOS (GRUPO TEXT COLLATE NOCASE, NUM INTEGER, ES TEXT, EU TEXT);"
                 "INSERT INTO TEXTOS VALUES ('CON', 1, 'Sí', 'Bai'), ('VAL', 9, 'Revise', 'Berrikusi');");
    RecordingMessageBoxes cajas;
    clsGestorMensajes g;
    // The names are set before the initialisation because that is when the cached objects are read
    // with them.
    g.strTabla("TEXTOS");
    g.strCampoObjeto("GRUPO");
    g.strCampoCodigo("NUM");
    g.strCampoCas("ES");
    g.strCampoEus("EU");
    ASSERT_TRUE(inicializar(g, base.ruta(), "CON", "CON"));
    // MENSAJES exists in the same file and has "Onartu" for this code, so "Bai" shows that the
    // loading went to TEXTOS. VAL is not cached and checks the same names on the single reading.
    EXPECT_EQ(g.strMensaje("CON", 1, "E"), "Bai");
    EXPECT_EQ(g.strMensaje("VAL", 9, "C"), "Revise");
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(TablaMensajes, KeysAnyLanguageButBasqueAsSpanish)
{
    RecordingMessageBoxes cajas;
    clsTablaMensajes t;
    t.strNombre("T");
    // The table keeps the spaces of " uno "; trimming is the manager's work. Code 5 goes under
    // K_5_C and K_5_E, and -5 under K_-5_C and K_-5_E, so the sign keeps the two apart.
    EXPECT_TRUE(t.booAgregarMensaje(5, " uno ", "bat"));
    EXPECT_TRUE(t.booAgregarMensaje(-5, "menos", "minus"));
    EXPECT_EQ(t.strMensaje(5, " e "), "bat");
    EXPECT_EQ(t.strMensaje(5, "x"), " uno ");
    EXPECT_EQ(t.strMensaje(-5, "C"), "menos");
    EXPECT_TRUE(cajas.boxes().empty());

    // Asked directly, the table puts the language in the box as it was given, 'x', although it
    // looked under the Spanish key.
    EXPECT_EQ(t.strMensaje(3, "x"), "");
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].text, "No se encuentra el mensaje número '3':'x' en la tabla 'T'");

    cajas.clear();
    EXPECT_FALSE(t.booAgregarMensaje(5, "otro", "beste"));
    EXPECT_EQ(cajas.boxes().size(), 2u);
    EXPECT_EQ(t.strMensaje(5, "C"), " uno ");

    // Inicializar clears the name along with the texts, so a table that is to be used again needs
    // its name set again.
    EXPECT_TRUE(t.Inicializar().isEmpty());
    EXPECT_EQ(t.strNombre(), "");
    cajas.clear();
    EXPECT_EQ(t.strMensaje(5, "C"), "");
    EXPECT_EQ(cajas.boxes().size(), 1u);
}

} // namespace
