// The print module's messages: keys by type and code, duplicates refused,
// languages, and the box for an unknown message.
#include "print-support/gmi/gestor_mensajes.h"

#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

using namespace kovel;
using namespace kovel::testing;

namespace {

// The second row differs from the first only in blanks and case, so both come to the same key. The
// padded texts check that what is returned is trimmed, and 388 has no Basque text.
const char* kTabla = R"(
CREATE TABLE MI_MENSAJES (CODIGO TEXT, TIPO TEXT, DES_CAS TEXT, DES_EUS TEXT, OTRA TEXT);
INSERT INTO MI_MENSAJES VALUES
    ('051', 'GRV', '  Falta el NIF  ', '  IFZ falta da  ', 'x'),
    ('051  ', ' grv ', 'Segundo', 'Bigarrena', NULL),
    ('051', 'MEN', 'Aviso de prueba', 'Proba oharra', NULL),
    ('388', 'MEN', 'Sin euskera', NULL, NULL);
)";

class MensajesTest : public ::testing::Test {
protected:
    // The folder is declared before the database because the database's initializer already uses
    // its path.
    ScratchFolder carpeta;
    std::shared_ptr<db::Database> base = makeDatabase(carpeta / "r.mdb", kTabla);
    RecordingMessageBoxes cajas;
    gmi::clsGestorMensajes gestor;
};

TEST_F(MensajesTest, TheSecondRowOfATypeAndCodeIsRefusedAndTheFirstKept)
{
    // The refused row makes the load return false, yet the rows after it are still loaded: 051 MEN
    // is found below.
    EXPECT_FALSE(gestor.booCargarMensajes(base, "MI_MENSAJES"));
    ASSERT_EQ(cajas.titles(), std::vector<std::string>{"Agregar Mensaje"});
    // Emptied so that the last check sees only boxes raised by the lookups.
    cajas.clear();
    EXPECT_EQ(gestor.strMensaje("051", "GRV", "C"), "Falta el NIF");
    // Code, type and language are each matched without regard to outer blanks or case.
    EXPECT_EQ(gestor.strMensaje(" 051", "grv ", " e "), "IFZ falta da");
    EXPECT_EQ(gestor.strMensaje("051", "MEN", "C"), "Aviso de prueba");
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(MensajesTest, LanguagesAndMissingTexts)
{
    // Without the duplicate row the load can return true.
    run(*base, "DELETE FROM MI_MENSAJES WHERE DES_CAS = 'Segundo'");
    ASSERT_TRUE(gestor.booCargarMensajes(base, "MI_MENSAJES"));
    struct Caso { const char* idioma; const char* esperado; };
    // Only E, in either case, selects the Basque text; an unknown or empty language falls back to
    // Castilian.
    for (Caso c : {Caso{"E", "Proba oharra"}, Caso{"e", "Proba oharra"}, Caso{"C", "Aviso de prueba"},
                   Caso{"X", "Aviso de prueba"}, Caso{"", "Aviso de prueba"}})
        EXPECT_EQ(gestor.strMensaje("051", "MEN", c.idioma), c.esperado) << c.idioma;
    // A message that exists but has no Basque text gives the empty string: no fallback to DES_CAS,
    // and no box.
    EXPECT_EQ(gestor.strMensaje("388", "MEN", "E"), "");
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(MensajesTest, AnUnknownMessageGivesAWarningAndTheEmptyText)
{
    run(*base, "DELETE FROM MI_MENSAJES WHERE DES_CAS = 'Segundo'");
    ASSERT_TRUE(gestor.booCargarMensajes(base, "MI_MENSAJES"));
    // Codes are compared as text, so 51 is not 051. The box shows the type in its normalized form,
    // GRV.
    EXPECT_EQ(gestor.strMensaje("51", "grv", "C"), "");
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Mensaje");
    EXPECT_EQ(cajas.boxes()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(cajas.boxes()[0].text, "No se encuentra el mensaje Tipo: 'GRV', Código: '51'");
}

TEST_F(MensajesTest, AMissingTableFailsTheLoad)
{
    EXPECT_FALSE(gestor.booCargarMensajes(base, "NO_EXISTE"));
    EXPECT_FALSE(cajas.boxes().empty());
}

TEST_F(MensajesTest, ASecondLoadReplacesTheCache)
{
    run(*base, "DELETE FROM MI_MENSAJES WHERE DES_CAS = 'Segundo'");
    ASSERT_TRUE(gestor.booCargarMensajes(base, "MI_MENSAJES"));
    run(*base, "UPDATE MI_MENSAJES SET DES_CAS = 'Nuevo' WHERE CODIGO = '388'; DELETE FROM MI_MENSAJES WHERE TIPO = 'GRV'");
    ASSERT_TRUE(gestor.booCargarMensajes(base, "MI_MENSAJES"));
    // Were the second load merged into the first, 388 would keep its old text and the deleted GRV
    // message would still be found.
    EXPECT_EQ(gestor.strMensaje("388", "MEN", "C"), "Nuevo");
    EXPECT_EQ(gestor.strMensaje("051", "GRV", "C"), "");
}

} // namespace
