// Tests of the error list against definitions loaded from a database built
// from data/reference: recording with its checks and limits, the first
// entry of each type in definition order, listings, counts, and the dialog
// GestionMensaje with its boxes answered by the recorder.
#include "errors/lista_errores.h"

#include "base_prueba.h"

#include "platform/testing/recording_message_boxes.h"

#include <gtest/gtest.h>

namespace {

using kovel::MsgAnswer;
using kovel::MsgButtons;
using kovel::MsgIcon;
using kovel::testing::RecordingMessageBoxes;

// The loaded manager is shared by the whole suite, while googletest builds this fixture anew for
// each test, so every test starts with an empty list and an empty recorder. Tests must not change
// s_gestor, or they would affect those that run after them.
class ListaErroresTest : public errores_prueba::ConGestorCargado {
protected:
    void SetUp() override
    {
        lista = s_gestor->objCrearListaErrores();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use lista
        // without checking it.
        ASSERT_TRUE(lista);
    }

    // Records an error with the four required arguments; true when the
    // list accepted it.
    bool agregar(std::int32_t codigo, std::string objeto, std::string campo)
    {
        // The names are by-value copies, so tests can pass literals; the normalised text written
        // back is lost here. Tests that look at it call booAgregarError directly.
        return lista->booAgregarError(codigo, objeto, 0, campo);
    }

    // Positions start at 1. The result is the stored entry itself, so tests can compare it by
    // pointer with what the list returns elsewhere.
    std::shared_ptr<clsRegError> entrada(int posicion) const
    {
        return lista->colErrores()->item(posicion).objectAs<clsRegError>();
    }

    std::shared_ptr<clsListaErrores> lista;
    // Constructed with the fixture, before SetUp, so it would also record a box raised while the
    // list is created.
    RecordingMessageBoxes cajas;
};

// ---------------------------------------------------------------------------
// Recording

TEST_F(ListaErroresTest, RecordsAndWritesTheNormalisedTextsBack)
{
    std::string objeto = "  declarante ";
    std::string campo = " nif";
    std::string adicional = "nombre ";
    std::string valor = " x12 ";
    std::string valorAdicional = "   ";
    std::string texto = " importe 10,00 ";
    auto valores = kovel::Collection::create();
    // Both indexes follow both names: 4 belongs to the field and 5 to the extra field. Then come
    // the two values in the same order, the complementary text and the collection. Swapping
    // neighbours would still compile, so the checks on the entry below are what fixes this order.
    ASSERT_TRUE(lista->booAgregarError(1001, objeto, -3, campo, adicional, 4, 5, valor, valorAdicional, texto,
                                       valores));
    EXPECT_TRUE(cajas.boxes().empty());
    EXPECT_EQ(objeto, "DECLARANTE");
    EXPECT_EQ(campo, "NIF");
    EXPECT_EQ(adicional, "NOMBRE");
    EXPECT_EQ(valor, "X12");
    // Blanks only: left alone by the checks, made empty when the entry is built.
    EXPECT_EQ(valorAdicional, "");
    // The complementary text is put in upper case like the names, so the message later shows it
    // that way.
    EXPECT_EQ(texto, "IMPORTE 10,00");

    ASSERT_EQ(lista->lngNumErrores(), 1);
    const auto r = entrada(1);
    EXPECT_EQ(r->lngCodigo(), 1001);
    EXPECT_EQ(r->strObjeto(), "DECLARANTE");
    // The object index is stored as given; a negative one is not refused or changed.
    EXPECT_EQ(r->lngObjetoNdx(), -3);
    EXPECT_EQ(r->strTextoComplementario(), "IMPORTE 10,00");
    EXPECT_EQ(r->objCampo()->strNombre(), "NIF");
    EXPECT_EQ(r->objCampo()->lngNdx(), 4);
    EXPECT_EQ(r->objCampo()->strValor(), "X12");
    EXPECT_EQ(r->objCampoAdicional()->strNombre(), "NOMBRE");
    EXPECT_EQ(r->objCampoAdicional()->lngNdx(), 5);
    // The caller's collection itself: a later change shows in the entry.
    EXPECT_EQ(r->colValoresAdicionales(), valores);
    // Added after recording, and visible through the entry because both hold the same collection.
    valores->add(kovel::Value(7), "SIETE");
    EXPECT_EQ(r->colValoresAdicionales()->count(), 1);
}

// Leaving out the optional arguments still yields a field part and a collection, never null ones,
// so a reader of a recorded entry can use them directly. The extra field part then has an empty
// name and index 0.
TEST_F(ListaErroresTest, AnEntryWithoutExtraFieldOrValuesGetsEmptyOnes)
{
    ASSERT_TRUE(agregar(1003, "dec_303", "$general"));
    const auto r = entrada(1);
    EXPECT_EQ(r->objCampo()->strNombre(), "$GENERAL");
    ASSERT_TRUE(r->objCampoAdicional());
    EXPECT_EQ(r->objCampoAdicional()->strNombre(), "");
    EXPECT_EQ(r->objCampoAdicional()->lngNdx(), 0);
    ASSERT_TRUE(r->colValoresAdicionales());
    EXPECT_EQ(r->colValoresAdicionales()->count(), 0);
}

// Object and field are unknown as well, yet the only box is about the code: the code is tested
// first and a failure ends the checks.
TEST_F(ListaErroresTest, AnUndefinedCodeIsRejectedWithTheManagersMessageOnly)
{
    std::string objeto = " no_hay ";
    std::string campo = "tampoco";
    EXPECT_FALSE(lista->booAgregarError(9999, objeto, 0, campo));
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Propiedad Obtener Error");
    EXPECT_EQ(cajas.boxes()[0].text, "No existe el error con código 9999 en la tabla de errores LISTA_ERRORES");
    EXPECT_EQ(cajas.boxes()[0].icon, MsgIcon::Information);
    EXPECT_EQ(lista->lngNumErrores(), 0);
    // The quick counter moves only when an entry is stored, so a rejected call leaves it alone.
    EXPECT_EQ(lista->lng_NumErroresGraves_Rapida(), 0);
    // The names were normalised before the checks.
    EXPECT_EQ(objeto, "NO_HAY");
    EXPECT_EQ(campo, "TAMPOCO");
}

// The first three members are the names as a caller might write them; the last two are the one box
// expected in answer.
struct CasoRechazo {
    std::string objeto;
    std::string campo;
    std::string adicional;
    std::string titulo;
    std::string texto;
    // googletest finds this function by the argument's type and uses it to name the case in
    // failure output, where it would otherwise print the raw bytes.
    friend void PrintTo(const CasoRechazo& c, std::ostream* os) { *os << c.objeto << "." << c.campo << "/" << c.adicional; }
};

// Uses WithParamInterface, not TestWithParam, because ListaErroresTest already derives from Test
// and a second Test base would be ambiguous.
class RechazoTest : public ListaErroresTest, public ::testing::WithParamInterface<CasoRechazo> {};

TEST_P(RechazoTest, AnUndefinedObjectOrFieldIsAnsweredByTheManagersOwnMessage)
{
    const auto& c = GetParam();
    // Copies are needed: the parameter is const and the call rewrites its arguments.
    std::string objeto = c.objeto, campo = c.campo, adicional = c.adicional;
    // 1001 is a defined code, so the refusal can only come from one of the names. The first
    // failing check ends the call, which is why one box is expected in every case.
    EXPECT_FALSE(lista->booAgregarError(1001, objeto, 0, campo, adicional));
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].icon, MsgIcon::Information);
    EXPECT_EQ(cajas.boxes()[0].buttons, MsgButtons::OK);
    EXPECT_EQ(cajas.boxes()[0].title, c.titulo);
    EXPECT_EQ(cajas.boxes()[0].text, c.texto);
    EXPECT_EQ(lista->lngNumErrores(), 0);
    EXPECT_EQ(lista->lng_NumErroresGraves_Rapida(), 0);
}

// CUOTA_DEV is a field of DEC_303 but not of DECLARANTE, so it shows that a field is looked up
// within its own object. In the last two cases the main field is accepted and the extra one causes
// the refusal.
INSTANTIATE_TEST_SUITE_P(
    Casos, RechazoTest,
    ::testing::Values(
        CasoRechazo{"dec_999", "nif", "", "Propiedad Obtener Objeto",
                    "No existe el objeto DEC_999 en la tabla de objetos OBJETOS"},
        CasoRechazo{"declarante", "cuota_dev", "", "Propiedad Obtener Campo",
                    "No existe el campo CUOTA_DEV en el objeto DECLARANTE"},
        CasoRechazo{"declarante", "nif", " apellido ", "Propiedad Obtener Campo",
                    "No existe el campo APELLIDO en el objeto DECLARANTE"},
        // A generic extra field is tested like any other name.
        CasoRechazo{"declarante", "$GENERAL", "$general", "Propiedad Obtener Campo",
                    "No existe el campo $GENERAL en el objeto DECLARANTE"}));

// DEC_390 has no fields at all, so a real name would be rejected here. The generic names pass in
// any case and with blanks, and are stored in key form.
TEST_F(ListaErroresTest, GenericFieldsAreNeverTested)
{
    EXPECT_TRUE(agregar(1003, "dec_390", "  $General "));
    EXPECT_TRUE(agregar(2001, "dec_390", "$aviso"));
    EXPECT_TRUE(cajas.boxes().empty());
    EXPECT_EQ(entrada(1)->objCampo()->strNombre(), "$GENERAL");
    EXPECT_EQ(entrada(2)->objCampo()->strNombre(), "$AVISO");
}

TEST_F(ListaErroresTest, AListWithoutItsManagersDefinitionsRejectsEveryCode)
{
    // Built directly and not through objCrearListaErrores, so it is not bound to the loaded
    // manager. A code that s_gestor knows is unknown to it.
    clsListaErrores suelta;
    std::string objeto = "DECLARANTE", campo = "NIF";
    EXPECT_FALSE(suelta.booAgregarError(1001, objeto, 0, campo));
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Propiedad Obtener Error");
    EXPECT_EQ(suelta.lngNumErrores(), 0);
}

// Nothing is merged or refused as a duplicate; each call makes its own entry.
TEST_F(ListaErroresTest, TwoIdenticalCallsStoreTwoEntries)
{
    EXPECT_TRUE(agregar(1001, "declarante", "nif"));
    EXPECT_TRUE(agregar(1001, "declarante", "nif"));
    EXPECT_EQ(lista->lngNumErrores(), 2);
    EXPECT_NE(entrada(1), entrada(2));
}

// A call beyond the limit still returns true although nothing is stored, so the return value says
// that the arguments were valid, not that an entry exists. Of three warnings with a limit of 2,
// two are kept, and the third sets booDemasiados_Avisos.
TEST_F(ListaErroresTest, AWarningLimitStoresTheFirstWarningsOnly)
{
    lista->lngNumMax_Avisos(2);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(agregar(2001, "dec_303", "$AVISO"));
    // Warnings dropped by the limit are not counted by the quick counter either, so it agrees with
    // the live count.
    EXPECT_EQ(lista->lng_NumAvisos_Rapida(), 2);
    EXPECT_EQ(lista->lngNumAvisos(s_gestor), 2);
    EXPECT_TRUE(lista->booDemasiados_Avisos());
    EXPECT_FALSE(lista->booDemasiados_ErroresGraves());
    // Serious errors and notices are still stored.
    EXPECT_TRUE(agregar(1001, "declarante", "nif"));
    EXPECT_TRUE(agregar(3001, "dec_303", "resultado"));
    // Two warnings, one serious error and one notice: the limit applies to its own type only.
    EXPECT_EQ(lista->lngNumErrores(), 4);
    EXPECT_EQ(lista->lng_NumErroresGraves_Rapida(), 1);
    EXPECT_EQ(lista->lng_NumMensajes_Rapida(), 1);
    EXPECT_TRUE(cajas.boxes().empty());
}

// The flag reports that an error was dropped, not that the limit was reached. With a limit of 1 it
// stays false after the first error and turns true with the second.
TEST_F(ListaErroresTest, ASeriousErrorLimitRefusesTheNextOnes)
{
    lista->lngNumMax_Errores(1);
    // Zero means no limit: the five warnings recorded below are all stored.
    lista->lngNumMax_Avisos(0);
    EXPECT_TRUE(agregar(1001, "declarante", "nif"));
    EXPECT_FALSE(lista->booDemasiados_ErroresGraves());
    EXPECT_TRUE(agregar(1002, "declarante", "nombre"));
    EXPECT_TRUE(lista->booDemasiados_ErroresGraves());
    EXPECT_FALSE(lista->booDemasiados_Avisos());
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(agregar(2001, "dec_303", "$AVISO"));
    EXPECT_EQ(lista->lngNumErroresGraves(s_gestor), 1);
    EXPECT_EQ(lista->lng_NumErroresGraves_Rapida(), 1);
    EXPECT_EQ(lista->lng_NumAvisos_Rapida(), 5);
    EXPECT_EQ(entrada(1)->lngCodigo(), 1001);
}

// Negative behaves like zero, so three errors are kept with a limit of -1.
TEST_F(ListaErroresTest, ANegativeLimitIsNoLimit)
{
    lista->lngNumMax_Errores(-1);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(agregar(1001, "declarante", "nif"));
    EXPECT_EQ(lista->lngNumErrores(), 3);
    EXPECT_FALSE(lista->booDemasiados_ErroresGraves());
}

// The quick counters grow when an entry is stored and know nothing of later removals from
// colErrores. The counts that take a manager go through the entries present at the moment of the
// call. After one of two serious errors is removed, they give 2 and 1.
TEST_F(ListaErroresTest, RapidCountersKeepRemovedEntriesLiveCountsDoNot)
{
    EXPECT_TRUE(agregar(1001, "declarante", "nif"));
    EXPECT_TRUE(agregar(1002, "declarante", "nombre"));
    EXPECT_TRUE(agregar(2002, "dec_303", "cuota_dev"));
    EXPECT_TRUE(agregar(3001, "dec_303", "resultado"));
    EXPECT_EQ(lista->lngNumErroresGraves(s_gestor), 2);
    EXPECT_EQ(lista->lngNumAvisos(s_gestor), 1);
    EXPECT_EQ(lista->lngNumMensajes(s_gestor), 1);
    EXPECT_EQ(lista->lngNumElementosRegistrados(), 4);

    // The filing code removes the first serious error by its position.
    const auto primero = lista->objPrimerError();
    ASSERT_TRUE(primero);
    EXPECT_EQ(primero->lngCodigo(), 1001);
    // objPrimerError gives the entry but not its position, so it is searched for by pointer.
    for (int i = 1; i <= lista->colErrores()->count(); ++i)
        if (entrada(i) == primero) {
            lista->colErrores()->remove(i);
            // Leave at once: the removal shifts the positions behind it and changes the count.
            break;
        }
    EXPECT_EQ(lista->lngNumErroresGraves(s_gestor), 1);
    EXPECT_EQ(lista->lng_NumErroresGraves_Rapida(), 2);
    // The first entry is worked out anew from the current content, so the removed one no longer
    // wins.
    EXPECT_EQ(lista->objPrimerError()->lngCodigo(), 1002);
    EXPECT_TRUE(cajas.boxes().empty());
}

// ---------------------------------------------------------------------------
// First entries

TEST_F(ListaErroresTest, TheFirstObjectByOrderWinsOverAnEarlierErrorOrder)
{
    // DEC_303 (order 20) holds the error of lower order (1002, order 1), and
    // is recorded first; DECLARANTE (order 10) comes first all the same.
    EXPECT_TRUE(agregar(1002, "dec_303", "base_imp"));
    EXPECT_TRUE(agregar(1001, "declarante", "nif"));
    const auto primero = lista->objPrimerError();
    ASSERT_TRUE(primero);
    EXPECT_EQ(primero->strObjeto(), "DECLARANTE");
    EXPECT_EQ(primero->lngCodigo(), 1001);
    // The very entry the list holds, not a copy.
    EXPECT_EQ(primero, entrada(2));
}

// Recorded so that a wrong rule would pick another entry. The generic field comes first and has
// the error of lowest order, and RESULTADO is second with 1003. CUOTA_DEV still wins with 1001,
// the last of the three errors by order, because it is the earliest real field.
TEST_F(ListaErroresTest, WithinAnObjectRealFieldsComeBeforeGenericOnesInFieldOrder)
{
    EXPECT_TRUE(agregar(1002, "dec_303", "$GENERAL"));
    EXPECT_TRUE(agregar(1003, "dec_303", "resultado"));
    EXPECT_TRUE(agregar(1001, "dec_303", "cuota_dev"));
    const auto primero = lista->objPrimerError();
    ASSERT_TRUE(primero);
    EXPECT_EQ(primero->objCampo()->strNombre(), "CUOTA_DEV");
    EXPECT_EQ(primero, entrada(3));
}

TEST_F(ListaErroresTest, OnOneFieldTheLowestErrorOrderWinsAndTiesGoToTheFirstRecorded)
{
    EXPECT_TRUE(agregar(1001, "dec_303", "base_imp"));
    EXPECT_TRUE(agregar(1003, "dec_303", "base_imp"));
    EXPECT_TRUE(agregar(1003, "dec_303", "base_imp"));
    // 1003 comes before 1001 in error order, which rules out entry 1. Entries 2 and 3 are equal in
    // every respect, so the earlier one is returned.
    EXPECT_EQ(lista->objPrimerError(), entrada(2));

    // A fresh list leaves only the two equal entries to compare, so nothing but the recording
    // order can decide.
    auto otra = s_gestor->objCrearListaErrores();
    std::string o1 = "dec_303", c1 = "base_imp", o2 = "dec_303", c2 = "base_imp";
    EXPECT_TRUE(otra->booAgregarError(1001, o1, 0, c1));
    EXPECT_TRUE(otra->booAgregarError(1001, o2, 0, c2));
    EXPECT_EQ(otra->objPrimerError(), otra->colErrores()->item(1).objectAs<clsRegError>());
}

TEST_F(ListaErroresTest, FirstWarningAndNoticeFollowTheSameOrder)
{
    EXPECT_TRUE(agregar(2001, "dec_303", "resultado"));
    EXPECT_TRUE(agregar(2002, "dec_303", "resultado"));
    EXPECT_TRUE(agregar(3001, "dec_390", "$GENERAL"));
    EXPECT_TRUE(agregar(3001, "declarante", "nombre"));
    // Same object and field, so the error order decides: 2002 is second in the table and 2001
    // fifth.
    EXPECT_EQ(lista->objPrimerAviso(), entrada(2));
    // Here the object decides: DECLARANTE comes before DEC_390, although its notice was recorded
    // later.
    EXPECT_EQ(lista->objPrimerMensaje(), entrada(4));
    EXPECT_TRUE(lista->booHayMensajes());
    EXPECT_TRUE(cajas.boxes().empty());
}

// The three objPrimer... calls differ on an empty list: the one for warnings gives null silently,
// while those for errors and notices give null and show an untitled box. The text and presence
// functions further down are silent, so a caller that wants no box can ask those first.
TEST_F(ListaErroresTest, AnEmptyListAnswersWithNothing)
{
    EXPECT_EQ(lista->objPrimerAviso(), nullptr);
    EXPECT_TRUE(cajas.boxes().empty());

    EXPECT_EQ(lista->objPrimerError(), nullptr);
    EXPECT_EQ(lista->objPrimerMensaje(), nullptr);
    ASSERT_EQ(cajas.boxes().size(), 2u);
    EXPECT_EQ(cajas.boxes()[0].icon, MsgIcon::Information);
    EXPECT_EQ(cajas.boxes()[0].title, "");
    EXPECT_EQ(cajas.boxes()[0].text, "No se pudo encontrar ningún registro del tipo 'GRAVE' en la lista de errores.");
    EXPECT_EQ(cajas.boxes()[1].text, "No se pudo encontrar ningún registro del tipo 'MENSAJE' en la lista de errores.");

    // From here on the recorder covers only the calls below, so the final check is not disturbed
    // by the two boxes above.
    cajas.clear();
    const auto generico = lista->colListadoGenerico(s_gestor, "C");
    // No entries gives an empty collection, not null; null stands for a failed listing.
    ASSERT_TRUE(generico);
    EXPECT_EQ(generico->count(), 0);
    EXPECT_EQ(lista->strMensajePrimerError(s_gestor, "C"), "");
    EXPECT_EQ(lista->strMensajePrimerAviso(s_gestor, "C"), "");
    EXPECT_FALSE(lista->booHayErroresGraves());
    EXPECT_FALSE(lista->booHayAvisos());
    EXPECT_FALSE(lista->booHayMensajes());
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(ListaErroresTest, TextsOfTheFirstEntries)
{
    EXPECT_TRUE(agregar(2002, "dec_303", "cuota_dev"));
    EXPECT_EQ(lista->strMensajePrimerError(s_gestor, "C"), "");
    // The label follows the field, not the type: a warning on a real field starts with "Campo:".
    // "Aviso:" appears only with "$AVISO". Field and error are parted by a lone carriage return.
    EXPECT_EQ(lista->strMensajePrimerAviso(s_gestor, "C"), "Campo: Cuota devengada\rCompruebe la cuota devengada");
    EXPECT_TRUE(agregar(1003, "dec_303", "$GENERAL"));
    EXPECT_EQ(lista->strMensajePrimerError(s_gestor, "E"), "Razozo: Aitorpena ez dago osorik");
    EXPECT_TRUE(cajas.boxes().empty());
}

// ---------------------------------------------------------------------------
// Listings, counts and positions

TEST_F(ListaErroresTest, ListingsFollowTheRecordingOrder)
{
    // The three names without a value are empty strings; they are there only because the call
    // needs variables in their places to reach the complementary text.
    std::string objeto = "dec_303", campo = "resultado", adicional, valor, valorAdicional;
    std::string texto = "diferencia 5,00";
    EXPECT_TRUE(lista->booAgregarError(1001, objeto, 0, campo, adicional, 0, 0, valor, valorAdicional, texto));
    EXPECT_TRUE(agregar(2001, "dec_303", "$AVISO"));
    EXPECT_TRUE(agregar(1003, "dec_390", "$GENERAL"));
    EXPECT_TRUE(agregar(3001, "declarante", "nif"));

    const auto errores = lista->colListadoErrores(s_gestor, "C");
    ASSERT_TRUE(errores);
    // Entries 1 and 3 are the serious ones, listed by recording position and not by definition
    // order.
    ASSERT_EQ(errores->count(), 2);
    EXPECT_EQ(errores->item(1).toText(), "Campo: Resultado\rEl NIF no es correcto. DIFERENCIA 5,00");
    EXPECT_EQ(errores->item(2).toText(), "Error: La declaración no está completa");
    const auto avisos = lista->colListadoAvisos(s_gestor, "E");
    ASSERT_TRUE(avisos);
    ASSERT_EQ(avisos->count(), 1);
    EXPECT_EQ(avisos->item(1).toText(), "Oharra: Emaitza zero da");

    const auto generico = lista->colListadoGenerico(s_gestor, "C");
    ASSERT_TRUE(generico);
    ASSERT_EQ(generico->count(), 4);
    struct Fila {
        std::string tipo, completo, campo, error;
    };
    // Here the complete text joins field and error with a blank, where the plain listings use a
    // carriage return. The field description is empty for generic fields. DECLARANTE stays last,
    // as recorded, although it is the first object by order.
    const std::vector<Fila> esperado = {
        {"GRAVE", "Campo: Resultado El NIF no es correcto. DIFERENCIA 5,00", "Resultado",
         "El NIF no es correcto. DIFERENCIA 5,00"},
        {"AVISO", "Aviso: El resultado es cero", "", "El resultado es cero"},
        {"GRAVE", "Error: La declaración no está completa", "", "La declaración no está completa"},
        {"MENSAJE", "Campo: NIF Se ha aplicado la prorrata", "NIF", "Se ha aplicado la prorrata"},
    };
    // The collection counts from 1 and the vector from 0, hence i - 1.
    for (int i = 1; i <= 4; ++i) {
        const auto e = generico->collection(i);
        // Stops before the keys are read by position. The order of the four parts is checked as
        // well as their names.
        ASSERT_EQ(e->count(), 4);
        EXPECT_EQ(e->keyAt(1), "TIPO");
        EXPECT_EQ(e->keyAt(2), "MENSAJE_COMPLETO");
        EXPECT_EQ(e->keyAt(3), "DES_CAMPO");
        EXPECT_EQ(e->keyAt(4), "DES_ERROR");
        EXPECT_EQ(e->item("TIPO").toText(), esperado[i - 1].tipo) << i;
        EXPECT_EQ(e->item("MENSAJE_COMPLETO").toText(), esperado[i - 1].completo) << i;
        EXPECT_EQ(e->item("DES_CAMPO").toText(), esperado[i - 1].campo) << i;
        EXPECT_EQ(e->item("DES_ERROR").toText(), esperado[i - 1].error) << i;
    }
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(ListaErroresTest, PartsAndPropertiesByPosition)
{
    std::string objeto = "dec_303", campo = "cuota_dev", adicional = "base_imp", valor = "12", valorAdicional = "7";
    std::string texto = "algo";
    EXPECT_TRUE(lista->booAgregarError(2002, objeto, 2, campo, adicional, 3, 4, valor, valorAdicional, texto));

    // Filled beforehand, so that a part left unwritten would show.
    std::string desCampo = "x", desError = "x", tipo = "x";
    lista->ObtenerPartesError(s_gestor, 1, "E", desCampo, desError, tipo);
    EXPECT_EQ(desCampo, "Sortutako kuota");
    EXPECT_EQ(desError, "Egiaztatu sortutako kuota. ALGO");
    EXPECT_EQ(tipo, "AVISO");
    // The list has one entry, so these are the positions just before and just after it and a
    // negative one. None raises a box: the three texts are emptied and the properties come back as
    // null.
    for (std::int32_t fuera : {0, 2, -1}) {
        desCampo = desError = tipo = "x";
        lista->ObtenerPartesError(s_gestor, fuera, "C", desCampo, desError, tipo);
        EXPECT_EQ(desCampo + desError + tipo, "") << fuera;
        EXPECT_EQ(lista->objPropiedadesRegistro(fuera, s_gestor, "C"), nullptr);
    }

    const auto p = lista->objPropiedadesRegistro(1, s_gestor, "C");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->strObjeto_Nombre(), "DEC_303");
    EXPECT_EQ(p->strObjeto_Descripcion(), "Modelo 303");
    // Indexes are given as text: 2 becomes "2". The field has index 3 and the extra field 4, as
    // passed above.
    EXPECT_EQ(p->strObjeto_Index(), "2");
    EXPECT_EQ(p->strCampo_Nombre(), "CUOTA_DEV");
    EXPECT_EQ(p->strCampo_Index(), "3");
    EXPECT_EQ(p->strCampo_Descripcion(), "Cuota devengada");
    EXPECT_EQ(p->strCampo_Valor(), "12");
    EXPECT_EQ(p->strCampoAdicional_Nombre(), "BASE_IMP");
    EXPECT_EQ(p->strCampoAdicional_Index(), "4");
    EXPECT_EQ(p->strCampoAdicional_Descripcion(), "Base imponible");
    EXPECT_EQ(p->strCampoAdicional_Valor(), "7");
    EXPECT_EQ(p->strError_Tipo(), "AVISO");
    EXPECT_EQ(p->strError_Codigo(), 2002);
    // Without the complementary text, which has its own property.
    EXPECT_EQ(p->strError_Descripcion(), "Compruebe la cuota devengada");
    EXPECT_EQ(p->strTextoComplementario(), "ALGO");
    // The record shares the entry's collection and does not copy it, so a change made through one
    // is seen through the other.
    EXPECT_EQ(p->colValoresAdicionales(), entrada(1)->colValoresAdicionales());
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(ListaErroresTest, CountsAndListingsTakeTheTypesFromTheManagerGiven)
{
    EXPECT_TRUE(agregar(1001, "declarante", "nif"));
    EXPECT_TRUE(agregar(2002, "dec_303", "cuota_dev"));
    // A manager without definitions: it tells about each code it lacks, and
    // an entry whose type cannot be found out through it is counted.
    const auto otro = std::make_shared<clsGestorErrores>();
    // Only one entry is serious, but neither type can be found through this manager, and an
    // undetermined type counts. The result is 2, with one box for each entry.
    EXPECT_EQ(lista->lngNumErroresGraves(otro), 2);
    ASSERT_EQ(cajas.boxes().size(), 2u);
    EXPECT_EQ(cajas.boxes()[0].title, "Propiedad Obtener Error");

    // A listing whose types cannot be found out fails as a whole.
    cajas.clear();
    // The listing gives null and not a partial result. Its own box is the last one; the manager's
    // messages may come before it.
    EXPECT_EQ(lista->colListadoErrores(otro, "C"), nullptr);
    ASSERT_FALSE(cajas.boxes().empty());
    EXPECT_EQ(cajas.boxes().back().title, "colErroresEnTexto");

    // The presence tests go by the list's own manager.
    cajas.clear();
    // These take no manager argument, so the empty one used above has no influence on them.
    EXPECT_TRUE(lista->booHayErroresGraves());
    EXPECT_TRUE(lista->booHayAvisos());
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(ListaErroresTest, AnEntryThatCannotBeTestedCountsAsPresent)
{
    // A caller that put something else into colErrores: the type test of
    // that item fails, is told, and counts as met.
    lista->colErrores()->add(kovel::Value("no es una entrada"));
    EXPECT_TRUE(lista->booHayMensajes());
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "booHayRegistros");
    EXPECT_EQ(cajas.boxes()[0].icon, MsgIcon::Information);
    // Counts the items in the collection without looking at what they are.
    EXPECT_EQ(lista->lngNumElementosRegistrados(), 1);
}
// The list hands on its manager's codes, so code that has only the list can compare types.
TEST_F(ListaErroresTest, TheCodesAreTheOwnManagers)
{
    EXPECT_EQ(lista->strCodigoGRAVE(), "GRAVE");
    EXPECT_EQ(lista->strCodigoAVISO(), "AVISO");
    EXPECT_EQ(lista->strCodigoMENSAJE(), "MENSAJE");
}

// ---------------------------------------------------------------------------
// GestionMensaje

struct Salidas {
    // The flags start with the opposite of the outcome for a list with nothing to show, and the
    // names with a marker text, so a GestionMensaje that left one of them unwritten would be
    // noticed there.
    bool grave = true, continuar = false, enfocar = true;
    std::string objeto = "antes", propiedad = "antes";
};

// Bundles the five output arguments into one result. The title is always "Modelo 303"; simbolo
// chooses the critical icon over the exclamation mark for a serious error.
Salidas gestionar(clsListaErrores& lista, const std::string& idioma, bool simbolo = false)
{
    Salidas s;
    lista.GestionMensaje(idioma, "Modelo 303", s.grave, s.continuar, s.enfocar, s.objeto, s.propiedad, simbolo);
    return s;
}

// The warning is recorded first and lies on the earlier object, yet only the serious error is
// shown: the type is decided before any order is looked at.
TEST_F(ListaErroresTest, ASeriousErrorIsShownWithOkAndOnlyIt)
{
    EXPECT_TRUE(agregar(2002, "declarante", "nif"));
    EXPECT_TRUE(agregar(1001, "dec_303", "base_imp"));
    const Salidas s = gestionar(*lista, "C");
    ASSERT_EQ(cajas.boxes().size(), 1u);
    const auto& caja = cajas.boxes()[0];
    EXPECT_EQ(caja.icon, MsgIcon::Exclamation);
    EXPECT_EQ(caja.buttons, MsgButtons::OK);
    EXPECT_EQ(caja.title, "Modelo 303");
    EXPECT_EQ(caja.text, "Campo: Base imponible\rEl NIF no es correcto");
    EXPECT_TRUE(s.grave);
    EXPECT_FALSE(s.continuar);
    // There is a real field to go to, so focus is asked for, and the object and field names say
    // where.
    EXPECT_TRUE(s.enfocar);
    EXPECT_EQ(s.objeto, "DEC_303");
    EXPECT_EQ(s.propiedad, "BASE_IMP");
}

TEST_F(ListaErroresTest, ASeriousErrorOnTheWholeObjectInBasqueWithTheErrorSymbol)
{
    EXPECT_TRUE(agregar(1003, "dec_390", "$GENERAL"));
    const Salidas s = gestionar(*lista, "E", true);
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(cajas.boxes()[0].buttons, MsgButtons::OK);
    EXPECT_EQ(cajas.boxes()[0].text, "Razozo: Aitorpena ez dago osorik");
    EXPECT_TRUE(s.grave);
    EXPECT_FALSE(s.continuar);
    // The error concerns the whole object, so there is no field to focus and propiedad comes back
    // empty, while the object is still named.
    EXPECT_FALSE(s.enfocar);
    EXPECT_EQ(s.objeto, "DEC_390");
    EXPECT_EQ(s.propiedad, "");
}

// idioma, campo and respuesta are the input; the rest is the expected outcome. The object is not a
// member, since every case uses DEC_303.
struct CasoAviso {
    std::string idioma;
    std::string campo;
    MsgAnswer respuesta;
    std::string texto;
    bool continuar;
    bool enfocar;
    std::string propiedad;
};

class AvisoTest : public ListaErroresTest, public ::testing::WithParamInterface<CasoAviso> {};

TEST_P(AvisoTest, AWarningIsAskedAsAYesNoQuestion)
{
    const auto& c = GetParam();
    EXPECT_TRUE(agregar(3001, "declarante", "nif"));   // a notice is never shown
    EXPECT_TRUE(agregar(2002, "dec_303", c.campo));
    // Has to be set before the dialog is run, because the box is answered the moment it is raised.
    cajas.answer(c.respuesta);
    const Salidas s = gestionar(*lista, c.idioma);
    ASSERT_EQ(cajas.boxes().size(), 1u);
    const auto& caja = cajas.boxes()[0];
    EXPECT_EQ(caja.icon, MsgIcon::Question);
    EXPECT_EQ(caja.buttons, MsgButtons::YesNo);
    EXPECT_EQ(caja.title, "Modelo 303");
    EXPECT_EQ(caja.text, c.texto);
    EXPECT_FALSE(s.grave);
    EXPECT_EQ(s.continuar, c.continuar);
    EXPECT_EQ(s.enfocar, c.enfocar);
    EXPECT_EQ(s.objeto, "DEC_303");
    EXPECT_EQ(s.propiedad, c.propiedad);
}

// Yes continues without focus, No stops and asks for focus on the field. With "$AVISO" a No also
// stops, but there is no field to focus and propiedad is empty. The question is set off by two CR
// LF pairs, unlike the single CR after the field description.
INSTANTIATE_TEST_SUITE_P(
    Casos, AvisoTest,
    ::testing::Values(
        CasoAviso{"C", "cuota_dev", MsgAnswer::Yes,
                  "Campo: Cuota devengada\rCompruebe la cuota devengada\r\n\r\n¿Desea continuar?", true, false,
                  "CUOTA_DEV"},
        CasoAviso{"C", "cuota_dev", MsgAnswer::No,
                  "Campo: Cuota devengada\rCompruebe la cuota devengada\r\n\r\n¿Desea continuar?", false, true,
                  "CUOTA_DEV"},
        CasoAviso{"E", "cuota_dev", MsgAnswer::No,
                  "Eremua: Sortutako kuota\rEgiaztatu sortutako kuota\r\n\r\nJarraitu nahi duzu?", false, true,
                  "CUOTA_DEV"},
        // Only an exact "E" is Basque.
        CasoAviso{"e", "$AVISO", MsgAnswer::Yes, "Aviso: Compruebe la cuota devengada\r\n\r\n¿Desea continuar?",
                  true, false, ""},
        CasoAviso{"C", "$AVISO", MsgAnswer::No, "Aviso: Compruebe la cuota devengada\r\n\r\n¿Desea continuar?",
                  false, false, ""}));

// A list with only notices and an empty list end alike: no box, go on, and both names cleared.
TEST_F(ListaErroresTest, NoticesOnlyShowNothingAndContinue)
{
    EXPECT_TRUE(agregar(3001, "declarante", "nif"));
    const Salidas s = gestionar(*lista, "C");
    EXPECT_TRUE(cajas.boxes().empty());
    EXPECT_FALSE(s.grave);
    EXPECT_TRUE(s.continuar);
    EXPECT_FALSE(s.enfocar);
    EXPECT_EQ(s.objeto, "");
    EXPECT_EQ(s.propiedad, "");

    // A second list from the same manager, without entries; the recorder is still empty, so the
    // check after it covers both runs.
    auto vacia = s_gestor->objCrearListaErrores();
    const Salidas v = gestionar(*vacia, "E");
    EXPECT_TRUE(cajas.boxes().empty());
    EXPECT_TRUE(v.continuar);
    EXPECT_FALSE(v.grave);
}

} // namespace
