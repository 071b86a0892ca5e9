// Correcting a record of a named format: every wrong prefix, suffix or
// content replaced by the field's default text in a copy, judged on the
// caller's record, and one change item per corrected field with a counter.
#include "registros_fixture.h"

#include "records/informe_errores.h"

#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/values.h"

#include <gtest/gtest.h>

namespace kovel::registros {
namespace {

using prueba::BaseFormatos;
using prueba::campoFila;
using prueba::conValor;
using prueba::obligatoria;
using testing::RecordingMessageBoxes;

// C01: TIPO_REG TXT 3, CANT NUM 3 (counter 7, "Cantidad"), MARCA NE+ 2
// (counter 8, "Marca"), LIBRE NUM 2 (no counter), NOTA TXT 4 (mandatory).
struct Correccion : ::testing::Test {
    // A non-fatal check is used for the load because the ASSERT macros cannot be used in a
    // constructor; if the load fails, the failure is reported and the test body still runs.
    Correccion()
    {
        auto cant = conValor(campoFila("C01", 2, "CANT", "NUM", 3), 7);
        cant.DESCRIPCION = "Cantidad";
        auto marca = conValor(campoFila("C01", 3, "MARCA", "NE+", 2), 8);
        marca.DESCRIPCION = "Marca";
        base.agregar("F", {campoFila("C01", 1, "TIPO_REG", "TXT", 3, "C01", true), cant, marca,
                           campoFila("C01", 4, "LIBRE", "NUM", 2), obligatoria(campoFila("C01", 5, "NOTA", "TXT", 4))});
        EXPECT_TRUE(p.booFormatos_Cargar(base.db(), "F"));
    }

    // Flattens each change item to "message|field description|wrong value" in list order, so one
    // comparison checks the number, order and content of the items. The middle part is the
    // DESCRIPCION set above, so CANT shows as "Cantidad".
    std::vector<std::string> cambios() const
    {
        std::vector<std::string> r;
        for (const auto& e : *modificaciones) {
            const auto c = e.value.objectAs<Collection>();
            r.push_back(c->item("ERROR_DESCRIPCION").toText() + "|" + c->item("CAMPO_DESCRIPCION").toText() + "|" +
                        c->item("CAMPO_VALOR").toText());
        }
        return r;
    }

    // Declared before the processor loaded from it, so it is destroyed after it.
    BaseFormatos base;
    clsProcesadorFicheros p;
    // Each test gets its own empty list, because the framework builds a new fixture object for
    // every test.
    CollectionPtr modificaciones = Collection::create();
};

TEST_F(Correccion, ACleanRecordComesBackUnchanged)
{
    RecordingMessageBoxes cajas;
    // The record splits as C01, 005, *@+01#, 12, nota. MARCA takes six characters although its
    // length is 2: the length counts the content only, and the prefix *@+ and the suffix # come on
    // top.
    EXPECT_EQ(p.strCorregirErroresFormato("C01005*@+01#12nota", "C01", modificaciones), "C01005*@+01#12nota");
    EXPECT_TRUE(modificaciones->empty());
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(Correccion, WrongContentTakesTheDefaultAndGivesOneItem)
{
    // One bad character condemns the whole content: 1A5 becomes 000, not 105. The item quotes the
    // value as it was received, while its message names the text put in its place.
    EXPECT_EQ(p.strCorregirErroresFormato("C011A5*@+01#12nota", "C01", modificaciones), "C01000*@+01#12nota");
    EXPECT_EQ(cambios(), std::vector<std::string>{"Contenido no numérico, se asume '000'.|Cantidad|1A5"});
}

TEST_F(Correccion, AFieldWithoutCounterIsCorrectedWithoutItem)
{
    // Here x2 is replaced by 00 just as a counted field would be, so an empty change list does not
    // mean that the record came back unchanged.
    EXPECT_EQ(p.strCorregirErroresFormato("C01005*@+01#x2nota", "C01", modificaciones), "C01005*@+01#00nota");
    EXPECT_TRUE(modificaciones->empty());
}

TEST_F(Correccion, PrefixAndContentBothWrongGiveTwoItemsAndOneDefaultText)
{
    // MARCA arrives as **+0x#, with the second prefix character and the content both wrong. The
    // default is written once, prefix and suffix included, while both items carry the same message
    // and the bare content 0x.
    EXPECT_EQ(p.strCorregirErroresFormato("C01005**+0x#12nota", "C01", modificaciones), "C01005*@+00#12nota");
    EXPECT_EQ(cambios(), (std::vector<std::string>{"Contenido no numérico, se asume '*@+00#'.|Marca|0x",
                                                   "Contenido no numérico, se asume '*@+00#'.|Marca|0x"}));
}

TEST_F(Correccion, AMissingMandatoryValueIsOnlyNoted)
{
    // The record stops after LIBRE, at 14 characters. The four of NOTA are not filled in, so the
    // result is as short as the input.
    EXPECT_EQ(p.strCorregirErroresFormato("C01005*@+01#12", "C01", modificaciones), "C01005*@+01#12");
    EXPECT_TRUE(modificaciones->empty());
}

TEST_F(Correccion, AnUnknownFormatGivesOneBoxAndNothing)
{
    // Two things tell the caller that the format was not found: the empty result and the single
    // box titled with the method's name.
    RecordingMessageBoxes cajas;
    EXPECT_EQ(p.strCorregirErroresFormato("C011A5", "X99", modificaciones), "");
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"strCorregirErroresFormato"});
    EXPECT_TRUE(modificaciones->empty());
}

// The list is added to and not cleared, so a caller who wants the changes of one record must pass
// a new collection. Each run here spoils CANT once, with 1A5 and then x05, which makes two items.
TEST_F(Correccion, TwoRunsOnOneListKeepTheItemsOfBoth)
{
    p.strCorregirErroresFormato("C011A5*@+01#12nota", "C01", modificaciones);
    p.strCorregirErroresFormato("C01x05*@+01#12nota", "C01", modificaciones);
    EXPECT_EQ(modificaciones->count(), 2);
}

// The text a correction writes is one the field's own check accepts, for
// every width of the three-decimal fields, those too narrow for their
// decimals included.
TEST(Correcciones, ACorrectedDecimalFieldVerifiesCleanAtEveryWidth)
{
    struct Caso {
        const char* tipo;
        int ancho;
        const char* corregido;
    };
    // The sign, when there is one, is kept first, then the three decimals, then the point, then
    // whole digits. For DEC3+- a width of 6 gives + 0 . 000, a width of 5 loses the whole digit, a
    // width of 4 loses the point too, and below that only as many zeros stay as fit after the
    // sign. DEC3 follows the same steps with one character less.
    const Caso casos[] = {
        {"DEC3+-", 1, "+"},     {"DEC3+-", 2, "+0"},    {"DEC3+-", 3, "+00"},       {"DEC3+-", 4, "+000"},
        {"DEC3+-", 5, "+.000"}, {"DEC3+-", 6, "+0.000"}, {"DEC3+-", 9, "+0000.000"}, {"DEC3", 3, "000"},
        {"DEC3", 4, ".000"},    {"DEC3", 5, "0.000"},   {"DEC3", 8, "0000.000"},
    };
    RecordingMessageBoxes cajas;
    for (const Caso& c : casos) {
        // Base and processor are new for each case, since every case defines the same format C01
        // under the same name F.
        BaseFormatos base;
        base.agregar("F", {campoFila("C01", 1, "TIPO_REG", "TXT", 3, "C01", true),
                           campoFila("C01", 2, "IMPORTE", c.tipo, c.ancho)});
        clsProcesadorFicheros p;
        ASSERT_TRUE(p.booFormatos_Cargar(base.db(), "F")) << c.tipo << c.ancho;
        // Filling the whole width with x makes every position wrong, so sign, point and digits
        // must all come from the default. For width 6, C01xxxxxx must become C01+0.000.
        const std::string registro = "C01" + std::string(static_cast<std::size_t>(c.ancho), 'x');
        const std::string corregido = p.strCorregirErroresFormato(registro, "C01", Collection::create());
        EXPECT_EQ(corregido, std::string("C01") + c.corregido) << c.tipo << " " << c.ancho;
        // Feeds the corrected record back to the check, so the writing and the reading of defaults
        // cannot drift apart unnoticed.
        EXPECT_TRUE(p.booFTO_VerificarRegistro(corregido, Collection::create(), "C01")) << c.tipo << " " << c.ancho;
    }
}

TEST(InformeErrores, NotesKeepWhatTheCheckFoundAndCountTheCorrected)
{
    BaseFormatos base;
    base.agregar("F", {campoFila("C01", 1, "TIPO_REG", "TXT", 3, "C01", true), campoFila("C01", 2, "CANT", "NUM", 3)});
    clsProcesadorFicheros p;
    ASSERT_TRUE(p.booFormatos_Cargar(base.db(), "F"));
    clsInformeErrores informe;
    // The report gets the format code and the record before the check runs, and the check then
    // adds its notes to it.
    informe.Inicializar("C01", "C01ab");
    const auto formato = prueba::formatoDe(p, "C01");
    // CANT is three wide but only two characters are left, so its content is ab and its default
    // 000 runs one past the end of the record.
    formato->booVerificarRegistro("C01ab", Collection::create(), &informe, true);
    EXPECT_EQ(informe.lngCorregidos(), 1);
    EXPECT_EQ(informe.strRegistro(), "C01ab");
    EXPECT_EQ(informe.strRegistroCorregido(), "C01000") << "a field beyond the end is joined at it";
    // Collections count from 1, so this is the first note.
    const auto nota = informe.colNotas()->item(1).objectAs<clsInformeNota>();
    EXPECT_EQ(nota->strCampo, "CANT");
    // The note holds the two characters that were there, neither padded to the field's width nor
    // replaced by the default.
    EXPECT_EQ(nota->strValor, "ab");
    EXPECT_EQ(nota->lngError, kNotaContenido);
    EXPECT_EQ(nota->strDesEus, "@");
    EXPECT_TRUE(nota->booCorregido);
}

} // namespace
} // namespace kovel::registros
