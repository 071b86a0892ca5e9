// Tests of the error manager: loading of the three definition tables from a
// database built from data/reference, the lookups with their own messages,
// and the loaders' refusals (bad type, repeated code, missing table).
#include "errors/gestor_errores.h"
#include "errors/lista_errores.h"

#include "base_prueba.h"

#include "platform/testing/recording_message_boxes.h"
#include "platform/text.h"

#include <gtest/gtest.h>

namespace {

using errores_prueba::ScratchFolder;
using errores_prueba::construirBase;
using kovel::MsgButtons;
using kovel::MsgIcon;
using kovel::testing::RecordingMessageBoxes;

// The manager comes back configured but not loaded, so a test can still change a table name or
// install a box recorder before it calls booInicializar. The table names carry lower case and
// stray blanks: " maestro_objetos" has to end up as "MAESTRO_OBJETOS", so each test that loads
// through this helper also depends on that normalising.
std::shared_ptr<clsGestorErrores> gestorSobre(const std::string& ruta)
{
    auto g = std::make_shared<clsGestorErrores>();
    g->strTablaErrores("lista_errores ");
    g->strTablaMaestroObjetos(" maestro_objetos");
    g->strTablaObjetos("objetos");
    g->strBDL(ruta);
    return g;
}

// Fixes the icon and button of the manager's own messages, so a caller gives only title and text.
// The checks are EXPECTs: a mismatch does not end the calling test, and it is reported at the
// lines of this helper, not at the caller's.
void esperarCaja(const kovel::MessageRequest& caja, const std::string& titulo, const std::string& texto)
{
    EXPECT_EQ(caja.icon, MsgIcon::Information);
    EXPECT_EQ(caja.buttons, MsgButtons::OK);
    EXPECT_EQ(caja.title, titulo);
    EXPECT_EQ(caja.text, texto);
}

// Loads the unchanged test data once and pins the order, the keys and the content that later tests
// build on when they count what is left after a refused row.
TEST(GestorErrores, LoadsDefinitionsInOrderAndKeepsTheNamesUpperCased)
{
    ScratchFolder carpeta;
    const std::string ruta = construirBase(carpeta);
    // Created before the load, so that a box raised while loading is recorded and the emptiness
    // check below means something.
    RecordingMessageBoxes cajas;
    auto g = gestorSobre(ruta);

    ASSERT_TRUE(g->booInicializar());
    EXPECT_TRUE(cajas.boxes().empty());
    EXPECT_EQ(g->strTablaErrores(), "LISTA_ERRORES");
    EXPECT_EQ(g->strTablaMaestroObjetos(), "MAESTRO_OBJETOS");
    EXPECT_EQ(g->strTablaObjetos(), "OBJETOS");
    // The property reads back in upper case although the file, whose name
    // is in lower case, was opened.
    EXPECT_EQ(g->strBDL(), kovel::text::ucase(ruta));
    // Keeps the check above meaningful: if the path had no lower-case letter, it would equal its
    // upper-case form without any conversion.
    EXPECT_NE(g->strBDL(), ruta);

    // Error definitions in ORDEN order, keyed by the code's text.
    ASSERT_EQ(g->colErrores()->count(), 6);
    std::vector<std::int32_t> codigos;
    for (const auto& e : *g->colErrores())
        codigos.push_back(e.value.objectAs<clsDefError>()->lngCodigo());
    // ORDEN decides the sequence, not the code and not the row position: 1001 stands fourth
    // although its ORDEN is 5.
    EXPECT_EQ(codigos, (std::vector<std::int32_t>{1002, 2002, 1003, 1001, 2001, 3001}));
    // Positions start at 1, and the key is the code as text, not as a number.
    EXPECT_EQ(g->colErrores()->keyAt(1), "1002");

    const auto def = g->objDefError(1001);
    ASSERT_TRUE(def);
    EXPECT_EQ(def->strDesCas(), "El NIF no es correcto");
    EXPECT_EQ(def->strDesEus(), "IFZ ez da zuzena");
    EXPECT_EQ(def->strTipo(), "GRAVE");
    EXPECT_EQ(def->lngOrden(), 5);

    ASSERT_EQ(g->colObjetos()->count(), 3);
    EXPECT_EQ(g->colObjetos()->keyAt(1), "DECLARANTE");
    // An object without rows in the field table loads with no fields.
    std::string dec390 = "DEC_390";
    // The lookup takes its argument as a variable it may rewrite, which is why the name is not
    // passed as a literal.
    ASSERT_TRUE(g->objDefObjeto(dec390));
    EXPECT_EQ(g->objDefObjeto(dec390)->colCampos()->count(), 0);
}

// A successful lookup writes the key form (trimmed, upper case) back into the caller's variables,
// so the caller can go on with the name exactly as the definitions hold it.
TEST(GestorErrores, LookupsNormaliseTheCallersVariables)
{
    ScratchFolder carpeta;
    auto g = gestorSobre(construirBase(carpeta));
    ASSERT_TRUE(g->booInicializar());
    // Installed after the load, so it records only what the lookups raise.
    RecordingMessageBoxes cajas;

    std::string objeto = "  dec_303 ";
    const auto defObjeto = g->objDefObjeto(objeto);
    ASSERT_TRUE(defObjeto);
    EXPECT_EQ(objeto, "DEC_303");
    EXPECT_EQ(defObjeto->strDesEus(), "303 eredua");
    EXPECT_EQ(defObjeto->lngOrden(), 20);

    // A field lookup rewrites both names, the object's as well as the field's.
    objeto = " declarante";
    std::string campo = "nombre  ";
    const auto defCampo = g->objDefCampo(objeto, campo);
    ASSERT_TRUE(defCampo);
    EXPECT_EQ(objeto, "DECLARANTE");
    EXPECT_EQ(campo, "NOMBRE");
    EXPECT_EQ(defCampo->strDesCas(), "Nombre");
    // This is the field's place within its object, a numbering apart from the object's own ORDEN.
    EXPECT_EQ(defCampo->lngOrden(), 2);
    EXPECT_TRUE(cajas.boxes().empty());
}

// A failed lookup gives a null pointer and exactly one box. The boxes are kept in call order, so
// indexes 0, 1 and 2 below belong to the code, the object and the field lookup.
TEST(GestorErrores, MissingDefinitionsAreAnsweredByTheManagersOwnMessage)
{
    ScratchFolder carpeta;
    auto g = gestorSobre(construirBase(carpeta));
    ASSERT_TRUE(g->booInicializar());
    RecordingMessageBoxes cajas;

    EXPECT_EQ(g->objDefError(4242), nullptr);
    std::string objeto = "dec_999";
    EXPECT_EQ(g->objDefObjeto(objeto), nullptr);
    // The object exists this time, so the lookup gets past it and the message is about the field.
    objeto = "dec_303";
    std::string campo = " no_hay";
    EXPECT_EQ(g->objDefCampo(objeto, campo), nullptr);
    // The name is normalised even though nothing was found, and the message quotes that normalised
    // form.
    EXPECT_EQ(campo, "NO_HAY");

    // Must stop the test on a wrong count, since the lines below index into the recorded boxes.
    ASSERT_EQ(cajas.boxes().size(), 3u);
    esperarCaja(cajas.boxes()[0], "Propiedad Obtener Error",
                "No existe el error con código 4242 en la tabla de errores LISTA_ERRORES");
    esperarCaja(cajas.boxes()[1], "Propiedad Obtener Objeto",
                "No existe el objeto DEC_999 en la tabla de objetos OBJETOS");
    esperarCaja(cajas.boxes()[2], "Propiedad Obtener Campo", "No existe el campo NO_HAY en el objeto DEC_303");
}

struct CasoGenerico {
    std::string campo;
    bool generico;
};

// These cases need no database: generic names are recognised by a manager that has loaded nothing.
class CampoGenericoTest : public ::testing::TestWithParam<CasoGenerico> {};

TEST_P(CampoGenericoTest, RecognisesTheTwoGenericNames)
{
    clsGestorErrores g;
    // The parameter is const, so this test can only compile while booCampoGenerico leaves its
    // argument alone, unlike the definition lookups.
    EXPECT_EQ(g.booCampoGenerico(GetParam().campo), GetParam().generico) << GetParam().campo;
}

// Case and outer blanks are ignored, but the "$" is required ("GENERAL" fails) and the whole name
// must match ("$AVISOS" is not accepted for starting with "$AVISO"). An empty name is not generic.
INSTANTIATE_TEST_SUITE_P(Casos, CampoGenericoTest,
                         ::testing::Values(CasoGenerico{"$general", true}, CasoGenerico{"  $AVISO ", true},
                                           CasoGenerico{"$GENERAL", true}, CasoGenerico{"GENERAL", false},
                                           CasoGenerico{"$AVISOS", false}, CasoGenerico{"", false}));

// The codes and generic names are available before any load. Note the pairing: "$AVISO" is the
// warning name and "$GENERAL" the error name.
TEST(GestorErrores, PublishesTheCodesAndGenericNames)
{
    clsGestorErrores g;
    EXPECT_EQ(g.strCodigoGRAVE(), "GRAVE");
    EXPECT_EQ(g.strCodigoAVISO(), "AVISO");
    EXPECT_EQ(g.strCodigoMENSAJE(), "MENSAJE");
    EXPECT_EQ(g.strCampoGenerico_Aviso(), "$AVISO");
    EXPECT_EQ(g.strCampoGenerico_Error(), "$GENERAL");
}

// Zero rows is a valid load, not a failure. The objects come from other tables and load as usual.
TEST(GestorErrores, AnEmptyErrorTableLoadsNothingAndSucceeds)
{
    ScratchFolder carpeta;
    RecordingMessageBoxes cajas;
    // The extra statements run after the test rows are inserted, so this removes those rows too.
    auto g = gestorSobre(construirBase(carpeta, "DELETE FROM LISTA_ERRORES;"));
    EXPECT_TRUE(g->booInicializar());
    EXPECT_EQ(g->colErrores()->count(), 0);
    EXPECT_EQ(g->colObjetos()->count(), 3);
    EXPECT_TRUE(cajas.boxes().empty());
}

// Two comparisons with different strictness meet here. The definition's own booEs... tests ignore
// case and blanks, while the manager's tests on an entry compare the stored text exactly. With
// 'Grave ' stored, the definition counts as serious but an entry with that code does not.
TEST(GestorErrores, ATypeIsValidatedWithoutCaseOrBlanksButStoredAsWritten)
{
    ScratchFolder carpeta;
    RecordingMessageBoxes cajas;
    auto g = gestorSobre(construirBase(carpeta, "UPDATE LISTA_ERRORES SET TIPO = 'Grave ' WHERE CODIGO = 1001;"));
    ASSERT_TRUE(g->booInicializar());
    const auto def = g->objDefError(1001);
    ASSERT_TRUE(def);
    EXPECT_EQ(def->strTipo(), "Grave ");
    EXPECT_TRUE(def->booEsGrave(g));
    EXPECT_FALSE(def->booEsAviso(g));

    // The code is enough: the type is looked up through it, so the entry needs no object or field
    // name here.
    auto registro = std::make_shared<clsRegError>();
    registro->lngCodigo(1001);
    EXPECT_FALSE(g->booRegistroEsTipo(registro, "GRAVE"));
    EXPECT_TRUE(g->booRegistroEsTipo(registro, "Grave "));
    // Compares against "GRAVE", which the stored "Grave " does not equal.
    // datos_referencia_test.cpp checks that the shipped table holds only the exact codes.
    EXPECT_FALSE(g->booRegistroEsGrave(registro));
    EXPECT_TRUE(cajas.boxes().empty());
}

// A definition understands AVI, GRV and MEN besides the full codes, whereas the validation used
// for table rows takes only the full ones. The manager here has loaded nothing, so the outcome
// rests on the type text alone.
TEST(GestorErrores, TheShortTypeFormsAreAcceptedByDefinitionsOnly)
{
    clsDefError def;
    auto g = std::make_shared<clsGestorErrores>();
    // The number tells which test must hold: 0 warning, 1 serious error, 2 notice, -1 none. "MSG"
    // is no short form, so all three must be false for it.
    const std::vector<std::pair<std::string, int>> casos = {{"AVI", 0}, {" grv", 1}, {"MEN ", 2}, {"aviso", 0},
                                                            {"GRAVE", 1}, {"mensaje", 2}, {"MSG", -1}};
    // All three tests are run on each type, so a text that satisfied two of them at once would be
    // caught.
    for (const auto& [tipo, cual] : casos) {
        def.strTipo(tipo);
        EXPECT_EQ(def.booEsAviso(g), cual == 0) << tipo;
        EXPECT_EQ(def.booEsGrave(g), cual == 1) << tipo;
        EXPECT_EQ(def.booEsMensaje(g), cual == 2) << tipo;
    }

    // Validation also normalises: the passed value is rewritten from " aviso " to "AVISO".
    kovel::Value tipo(std::string(" aviso "));
    EXPECT_TRUE(def.booValidarTipoError(tipo));
    EXPECT_EQ(*tipo.asString(), "AVISO");
    // Refused here although booEsGrave accepts " grv" above.
    tipo = kovel::Value(std::string("GRV"));
    EXPECT_FALSE(def.booValidarTipoError(tipo));
}

TEST(GestorErrores, AShortTypeInTheTableIsRefused)
{
    ScratchFolder carpeta;
    RecordingMessageBoxes cajas;
    // 1003 is third in ORDEN order, so 1002 and 2002 are already loaded when the bad type ends the
    // loading of errors. The message shows the type in upper case, "GRV" for the stored 'grv'.
    auto g = gestorSobre(construirBase(carpeta, "UPDATE LISTA_ERRORES SET TIPO = 'grv' WHERE CODIGO = 1003;"));
    EXPECT_FALSE(g->booInicializar());
    // Only the first box is pinned; the test leaves open whether others follow.
    ASSERT_GE(cajas.boxes().size(), 1u);
    esperarCaja(cajas.boxes()[0], "Cargar Errores", "El tipo de error GRV es inválido");
    // The codes before it in ORDEN order stay loaded; the objects still load.
    EXPECT_EQ(g->colErrores()->count(), 2);
    EXPECT_EQ(g->colObjetos()->count(), 3);
}

TEST(GestorErrores, ARepeatedCodeStopsTheLoadAndKeepsTheFirst)
{
    ScratchFolder carpeta;
    RecordingMessageBoxes cajas;
    // ORDEN 50 places the repeated row behind the six good ones, so all six are loaded before it
    // is met. The INSERT names no columns and therefore depends on the column order of
    // LISTA_ERRORES.
    auto g = gestorSobre(construirBase(
        carpeta, "INSERT INTO LISTA_ERRORES VALUES (1002, 'Otro texto', 'Beste testua', 'AVISO', 50);"));
    EXPECT_FALSE(g->booInicializar());
    ASSERT_EQ(cajas.boxes().size(), 1u);
    esperarCaja(cajas.boxes()[0], "Cargar Errores",
                "El error con código 1002 ya existe en la tabla de errores LISTA_ERRORES de la base de datos");
    EXPECT_EQ(g->colErrores()->count(), 6);
    // The text is still that of the first row; 'Otro texto' has not replaced it.
    EXPECT_EQ(g->objDefError(1002)->strDesCas(), "Debe consignar el nombre");
}

// Each half runs in its own block, so the first folder, recorder and manager are gone before the
// second set is created.
TEST(GestorErrores, ARepeatedObjectOrFieldStopsTheLoad)
{
    {
        ScratchFolder carpeta;
        RecordingMessageBoxes cajas;
        // ORDEN 40 puts the repeated object after the three listed ones, hence a count of 3
        // although the load fails.
        auto g = gestorSobre(construirBase(
            carpeta, "INSERT INTO MAESTRO_OBJETOS VALUES ('DEC_303', 'Otra vez', 'Berriz', 40);"));
        EXPECT_FALSE(g->booInicializar());
        ASSERT_EQ(cajas.boxes().size(), 1u);
        esperarCaja(cajas.boxes()[0], "Cargar Objetos - Campos",
                    "El objeto DEC_303 ya existe en la tabla de maestro MAESTRO_OBJETOS de la base de datos");
        EXPECT_EQ(g->colObjetos()->count(), 3);
    }
    {
        ScratchFolder carpeta;
        RecordingMessageBoxes cajas;
        // The clash is inside DEC_303, the second object in order. DECLARANTE is already kept,
        // while DEC_303 and everything after it is not, which gives the count of 1 below.
        auto g = gestorSobre(construirBase(
            carpeta, "INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS) "
                     "VALUES ('DEC_303', 9, 'RESULTADO', 'Otra vez', 'Berriz');"));
        EXPECT_FALSE(g->booInicializar());
        ASSERT_EQ(cajas.boxes().size(), 1u);
        esperarCaja(cajas.boxes()[0], "Cargar Campos",
                    "El campo RESULTADO del objeto DEC_303 ya existe en la tabla de objetos OBJETOS de la base de "
                    "datos");
        // Objects before the faulty one stay loaded.
        EXPECT_EQ(g->colObjetos()->count(), 1);
    }
}

// The fields of every object are read in one query; each object still gets
// exactly the rows its own query would have given: matched to it without
// regard to letter case, in ORDEN order, and rows of objects the master
// does not list are never looked at (a bad ORDEN there fails nothing).
TEST(GestorErrores, FieldsOfEachObjectAreItsOwnRowsInOrder)
{
    ScratchFolder carpeta;
    RecordingMessageBoxes cajas;
    // Each row tries one rule. 'dec_303' matches despite its case and sorts first with ORDEN 0;
    // 'Declarante' goes behind NIF and NOMBRE with 3; 'DEC_303 ' matches nothing, because a
    // trailing blank counts; 'NO_LISTADO' is not in the master, so its NULL ORDEN does no harm.
    auto g = gestorSobre(construirBase(
        carpeta, "INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS) VALUES "
                 "('dec_303', 0, 'PERIODO', 'Periodo', 'Aldia'), "
                 "('Declarante', 3, 'DOMICILIO', 'Domicilio', 'Helbidea'), "
                 "('DEC_303 ', 4, 'BLANCO', 'Con blanco', 'Zuriunea'), "
                 "('NO_LISTADO', NULL, 'X', 'x', 'x');"));
    ASSERT_TRUE(g->booInicializar());
    EXPECT_TRUE(cajas.boxes().empty());
    // Takes the name by value because the lookup rewrites it. The lookup's result is dereferenced
    // unchecked, so call this only for objects that exist.
    const auto nombres = [&](std::string objeto) {
        std::vector<std::string> r;
        for (const auto& e : *g->objDefObjeto(objeto)->colCampos())
            r.push_back(e.value.objectAs<clsDefCampo>()->strNombre());
        return r;
    };
    // BLANCO is absent: its row belongs to 'DEC_303 ' with the blank, which is no listed object.
    EXPECT_EQ(nombres("DEC_303"), (std::vector<std::string>{"PERIODO", "BASE_IMP", "CUOTA_DEV", "RESULTADO"}));
    EXPECT_EQ(nombres("DECLARANTE"), (std::vector<std::string>{"NIF", "NOMBRE", "DOMICILIO"}));
    EXPECT_TRUE(nombres("DEC_390").empty());
    std::string dec303 = "DEC_303", periodo = "PERIODO";
    ASSERT_TRUE(g->objDefCampo(dec303, periodo));
    EXPECT_EQ(g->objDefCampo(dec303, periodo)->strDesEus(), "Aldia");
    EXPECT_EQ(g->objDefCampo(dec303, periodo)->lngOrden(), 0);

    // A listed object's field with no ORDEN is still a type mismatch.
    ScratchFolder otra;
    // The recorder is shared with the first manager but was still empty, so the single box
    // expected below comes from this load.
    auto h = gestorSobre(construirBase(
        otra, "INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS) VALUES "
              "('DEC_390', NULL, 'X', 'x', 'x');"));
    EXPECT_FALSE(h->booInicializar());
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Cargar Campos");
    // DEC_390 is the last object, so DECLARANTE and DEC_303 were complete before its field failed.
    EXPECT_EQ(h->colObjetos()->count(), 2);
}

// Loaded through a database the caller already holds open, the manager
// loads the same definitions and leaves the database open for its owner.
TEST(GestorErrores, LoadsThroughAnOpenDatabaseAndLeavesItOpen)
{
    ScratchFolder carpeta;
    RecordingMessageBoxes cajas;
    const std::string ruta = construirBase(carpeta);
    kovel::db::DbError error;
    auto base = kovel::db::Database::open(ruta, false, true, error);
    ASSERT_TRUE(base) << error.description;
    auto g = gestorSobre(ruta);
    ASSERT_TRUE(g->booInicializar(base));
    EXPECT_TRUE(cajas.boxes().empty());
    EXPECT_EQ(g->strTablaObjetos(), "OBJETOS");
    EXPECT_EQ(g->strBDL(), kovel::text::ucase(ruta));
    EXPECT_EQ(g->colErrores()->count(), 6);
    EXPECT_EQ(g->colObjetos()->count(), 3);
    EXPECT_TRUE(base->isOpen()) << "the caller's database is still open";
    // Asks the connection for something real, which goes further than its open flag.
    EXPECT_TRUE(base->hasTable("OBJETOS"));

    // A null database is refused with the same box title as a file that cannot be opened, and
    // nothing is loaded.
    auto sin = gestorSobre(ruta);
    EXPECT_FALSE(sin->booInicializar(nullptr));
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Abrir Base Datos");
    EXPECT_EQ(sin->colErrores()->count(), 0);
}

// A field table the query cannot read fails the load with the box that
// shows the statement; the objects before stay as they were loaded.
TEST(GestorErrores, AFieldTableThatCannotBeReadIsReported)
{
    ScratchFolder carpeta;
    RecordingMessageBoxes cajas;
    // The table exists but has no DES_CAS or DES_EUS column, so the failure comes from running the
    // query and not from the check for a missing table.
    auto g = gestorSobre(construirBase(carpeta, "CREATE TABLE OBJETOS_CORTA (OBJETO TEXT, CAMPO TEXT, ORDEN INTEGER);"
                                                "INSERT INTO OBJETOS_CORTA VALUES ('DEC_303', 'X', 1);"));
    // Replaces the name set by gestorSobre; this has to happen before booInicializar, which reads
    // the tables.
    g->strTablaObjetos("OBJETOS_CORTA");
    EXPECT_FALSE(g->booInicializar());
    ASSERT_FALSE(cajas.boxes().empty());
    const auto& ultima = cajas.boxes().back();
    EXPECT_EQ(ultima.title, "Cargar Campos");
    // rfind with position 0 tests for a prefix only, so the rest of the statement and whatever
    // follows it stay free to differ.
    EXPECT_EQ(ultima.text.rfind("No se ha podido ejecutar la consulta [ SELECT CAMPO, DES_CAS, DES_EUS, ORDEN, "
                                "OBJETO FROM OBJETOS_CORTA", 0), 0u) << ultima.text;
    // One query serves the fields of all objects, so when it fails not even the first object is
    // kept.
    EXPECT_EQ(g->colObjetos()->count(), 0);
    EXPECT_EQ(g->colErrores()->count(), 6);
}

TEST(GestorErrores, AMissingFieldTableIsReportedOnce)
{
    ScratchFolder carpeta;
    RecordingMessageBoxes cajas;
    auto g = gestorSobre(construirBase(carpeta));
    g->strTablaObjetos("OBJETOS_NO_HAY");
    EXPECT_FALSE(g->booInicializar());
    // One box for the whole load, not one for each object that would have needed the table.
    ASSERT_EQ(cajas.boxes().size(), 1u);
    esperarCaja(cajas.boxes()[0], "Cargar Campos", "No existe la tabla de objetos OBJETOS_NO_HAY en la base de datos");
    // The error definitions loaded all the same.
    EXPECT_EQ(g->colErrores()->count(), 6);
    EXPECT_EQ(g->colObjetos()->count(), 0);
}

// A failure in the error table does not keep the object loader from running: both report, errors
// first. The names appear in upper case although they were set in lower case.
TEST(GestorErrores, MissingTablesAreNamed)
{
    ScratchFolder carpeta;
    RecordingMessageBoxes cajas;
    auto g = gestorSobre(construirBase(carpeta));
    g->strTablaErrores("no_errores");
    g->strTablaMaestroObjetos("no_maestro");
    EXPECT_FALSE(g->booInicializar());
    ASSERT_EQ(cajas.boxes().size(), 2u);
    esperarCaja(cajas.boxes()[0], "Cargar Errores", "No existe la tabla de errores NO_ERRORES en la base de datos");
    esperarCaja(cajas.boxes()[1], "Cargar Objetos - Campos",
                "No existe la tabla maestro NO_MAESTRO en la base de datos");
}

TEST(GestorErrores, AnUnreadableDatabaseLoadsNothing)
{
    ScratchFolder carpeta;
    RecordingMessageBoxes cajas;
    // The folder exists but the file does not. Failing to open ends the load at once, so there is
    // one box and none from the individual loaders.
    auto g = gestorSobre(carpeta.path() + "/no_existe.mdb");
    EXPECT_FALSE(g->booInicializar());
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Abrir Base Datos");
    EXPECT_EQ(g->colErrores()->count(), 0);
}

// A second load on the same manager is refused, and the error loader is the first to complain. The
// recorder is created between the two calls so that it sees only the second.
TEST(GestorErrores, IsInitialisedOnce)
{
    ScratchFolder carpeta;
    auto g = gestorSobre(construirBase(carpeta));
    ASSERT_TRUE(g->booInicializar());
    RecordingMessageBoxes cajas;
    EXPECT_FALSE(g->booInicializar());
    ASSERT_FALSE(cajas.boxes().empty());
    EXPECT_EQ(cajas.boxes()[0].title, "Cargar Errores");
}

// No load is needed to create a list. The list refers to this very manager, and each call gives a
// separate list.
TEST(GestorErrores, CreatesListsBoundToItself)
{
    auto g = std::make_shared<clsGestorErrores>();
    const auto lista = g->objCrearListaErrores();
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->objGestorErrores(), g);
    EXPECT_EQ(lista->lngNumErrores(), 0);
    EXPECT_NE(g->objCrearListaErrores(), lista);
}

// A manager on the stack has no shared pointer to give to a list. The caller gets null and a box,
// so a manager meant to create lists must be held by std::shared_ptr.
TEST(GestorErrores, AManagerNotHeldBySharedPointerCannotCreateLists)
{
    RecordingMessageBoxes cajas;
    clsGestorErrores g;
    EXPECT_EQ(g.objCrearListaErrores(), nullptr);
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Crear Lista Errores");
}

} // namespace
