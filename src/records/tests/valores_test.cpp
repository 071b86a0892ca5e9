// Field values: every type's field text of a value, the zero text and
// message of a bad value, defaults, putting a value into a record and taking
// a field text out, the content tests, and the processor's file forms.
#include "registros_fixture.h"

#include "records/indice_registro.h"

#include "common/regional_settings.h"
#include "platform/testing/comma_locale.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/values.h"
#include "platform/text.h"
#include "platform/codepage.h"

#include <gtest/gtest.h>

namespace kovel::registros {
namespace {

using prueba::campo;
using testing::RecordingMessageBoxes;

// Pins down the fixed-width texts that fields write into a record and read back, together with the
// processor's type list and file forms and the cuts made by the record index. Most tests build one
// field with the fixture's campo, which fills it from a definitions row and places it at a
// position, and then compare whole texts. A bad value is expected to come back as a zero text with
// a message, and a box to appear only on request; an unknown type is the exception. Ejemplo feeds
// the parameterised test, one row per value. The regional settings are shared by the whole
// process, so the test that changes them puts them back.
struct Ejemplo {
    const char* tipo;
    int longitud;
    const char* valor;
    const char* texto;
    bool falla;
};

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of Ejemplo.
// Without it, a failing example would be printed as raw bytes.
void PrintTo(const Ejemplo& e, std::ostream* os)
{
    *os << e.tipo << " [" << e.longitud << "] '" << e.valor << "'";
}

class ValorFichero : public ::testing::TestWithParam<Ejemplo> {};

TEST_P(ValorFichero, GivesTheFieldTextAndReportsOnlyABadValue)
{
    const Ejemplo& e = GetParam();
    RecordingMessageBoxes cajas;
    const auto c = campo(e.tipo, e.longitud);
    // Starts with a text on purpose: a good value must clear it, not just leave it alone.
    std::string mensaje = "anterior";
    // The sign takes one place of the length. CENT of 6 turns 12.5 into 1250 and writes "001250";
    // CENT+- of 6 has five digits left, so 1234.5, which is 123450, doesn't fit and gives
    // "+00000". A long TXT is cut instead and is not a bad value.
    EXPECT_EQ(c->strFormatearValorFichero(e.valor, false, mensaje), e.texto);
    EXPECT_EQ(!mensaje.empty(), e.falla) << mensaje;
    EXPECT_TRUE(cajas.boxes().empty());
    // The frame of the NE+ family comes on top of the length: NE+ of 5 writes "*@+", five digits
    // and "#", 9 characters. Widths are counted in characters, so "ÑAÑA€x" fills a TXT of 6.
    EXPECT_EQ(text::len(e.texto), c->lngLongRealCampo());
}

// The worked examples: positive, negative, zero and too long for each type.
INSTANTIATE_TEST_SUITE_P(
    EjemplosPorTipo, ValorFichero,
    ::testing::Values(
        Ejemplo{"TXT", 6, "ABC", "ABC   ", false}, Ejemplo{"TXT", 6, "-42", "-42   ", false},
        Ejemplo{"TXT", 6, "0", "0     ", false}, Ejemplo{"TXT", 6, "ABCDEFGH", "ABCDEF", false},
        Ejemplo{"NUM", 5, "42", "00042", false}, Ejemplo{"NUM", 5, "-42", "00000", true},
        Ejemplo{"NUM", 5, "0", "00000", false}, Ejemplo{"NUM", 5, "123456", "00000", true},
        Ejemplo{"NUM+-", 5, "42", "+0042", false}, Ejemplo{"NUM+-", 5, "-42", "-0042", false},
        Ejemplo{"NUM+-", 5, "0", "+0000", false}, Ejemplo{"NUM+-", 5, "123456", "+0000", true},
        Ejemplo{"NUMN", 5, "42", "+0042", false}, Ejemplo{"NUMN", 5, "N42", "-0042", false},
        Ejemplo{"NUMN", 5, "-42", "-0042", false}, Ejemplo{"NUMN", 5, "0", "+0000", false},
        Ejemplo{"NUMN", 5, "123456", "+0000", true},
        Ejemplo{"DEC3", 8, "12.5", "0012.500", false}, Ejemplo{"DEC3", 8, "-12.5", "0000.000", true},
        Ejemplo{"DEC3", 8, "0", "0000.000", false}, Ejemplo{"DEC3", 8, "12345.5", "0000.000", true},
        Ejemplo{"DEC3+-", 8, "12.5", "+012.500", false}, Ejemplo{"DEC3+-", 8, "-12.5", "-012.500", false},
        Ejemplo{"DEC3+-", 8, "0", "+000.000", false}, Ejemplo{"DEC3+-", 8, "1234.5", "+000.000", true},
        Ejemplo{"CENT", 6, "12.5", "001250", false}, Ejemplo{"CENT", 6, "-12.5", "000000", true},
        Ejemplo{"CENT", 6, "0", "000000", false}, Ejemplo{"CENT", 6, "12345.5", "000000", true},
        Ejemplo{"CENT+-", 6, "12.5", "+01250", false}, Ejemplo{"CENT+-", 6, "-12.5", "-01250", false},
        Ejemplo{"CENT+-", 6, "0", "+00000", false}, Ejemplo{"CENT+-", 6, "1234.5", "+00000", true},
        Ejemplo{"CENT3", 6, "12.5", "012500", false}, Ejemplo{"CENT3", 6, "-12.5", "000000", true},
        Ejemplo{"CENT3", 6, "0", "000000", false}, Ejemplo{"CENT3", 6, "1234.5", "000000", true},
        Ejemplo{"CENT3+-", 6, "12.5", "+12500", false}, Ejemplo{"CENT3+-", 6, "-12.5", "-12500", false},
        Ejemplo{"CENT3+-", 6, "0", "+00000", false}, Ejemplo{"CENT3+-", 6, "123.5", "+00000", true},
        Ejemplo{"NE+", 5, "42", "*@+00042#", false}, Ejemplo{"NE+", 5, "-42", "*@+00000#", true},
        Ejemplo{"NE+", 5, "0", "*@+00000#", false}, Ejemplo{"NE+", 5, "123456", "*@+00000#", true},
        Ejemplo{"NE+-", 5, "42", "*@+0042#", false}, Ejemplo{"NE+-", 5, "-42", "*@-0042#", false},
        Ejemplo{"NE+-", 5, "0", "*@+0000#", false}, Ejemplo{"NE+-", 5, "123456", "*@+0000#", true},
        Ejemplo{"NNE+", 5, "42", "*&+00042#", false}, Ejemplo{"NNE+", 5, "-42", "*&+00000#", true},
        Ejemplo{"NNE+", 5, "0", "*&+00000#", false}, Ejemplo{"NNE+", 5, "123456", "*&+00000#", true},
        Ejemplo{"NNE+-", 5, "42", "*&+0042#", false}, Ejemplo{"NNE+-", 5, "-42", "*&-0042#", false},
        Ejemplo{"NNE+-", 5, "0", "*&+0000#", false}, Ejemplo{"NNE+-", 5, "123456", "*&+0000#", true},
        Ejemplo{"INE+", 5, "42", "*\\+00042#", false}, Ejemplo{"INE+", 5, "-42", "*\\+00000#", true},
        Ejemplo{"INE+", 5, "0", "*\\+00000#", false}, Ejemplo{"INE+", 5, "123456", "*\\+00000#", true}));

// Further examples and the edges: trimming, no rounding, signs, empties.
INSTANTIATE_TEST_SUITE_P(
    OtrosEjemplos, ValorFichero,
    ::testing::Values(
        Ejemplo{"TXT", 6, "", "      ", false}, Ejemplo{"NUM", 5, "0042", "00042", false},
        Ejemplo{"NUM", 5, "4.2", "00000", true}, Ejemplo{"NUM", 5, "+42", "00000", true},
        Ejemplo{"NUM+-", 5, "", "+0000", false}, Ejemplo{"NUM+-", 5, "+", "+0000", true},
        Ejemplo{"DEC3", 8, "+12.5", "0012.500", false}, Ejemplo{"DEC3", 8, "12.3450", "0012.345", false},
        Ejemplo{"DEC3", 8, "12.3456", "0000.000", true}, Ejemplo{"DEC3+-", 8, "", "+000.000", false},
        Ejemplo{"CENT", 6, "1234.5", "123450", false}, Ejemplo{"CENT", 6, ".5", "000050", false},
        Ejemplo{"CENT", 6, "12,5", "000000", true}, Ejemplo{"CENT", 6, "12.345", "000000", true},
        Ejemplo{"CENT+-", 6, "", "+00000", false}, Ejemplo{"CENT3", 6, "1.5", "001500", false},
        Ejemplo{"NUM", 5, "12\t3\r\n4", "01234", false}, Ejemplo{"NUM", 2, "0042", "42", false},
        Ejemplo{"NUM+-", 5, "-0", "-0000", false}, Ejemplo{"CENT", 6, "+12.5", "001250", false},
        Ejemplo{"TXT", 6, "  Ab c  ", "Ab c  ", false}, Ejemplo{"CENT", 6, " 12.5", "000000", true},
        Ejemplo{"NUM", 5, " 42 ", "00042", false}, Ejemplo{"CENT", 6, "1.005", "000000", true},
        Ejemplo{"CENT", 6, "1.0050", "000000", true}, Ejemplo{"CENT", 6, "1.050", "000105", false},
        Ejemplo{"CENT+-", 6, "-", "-00000", false}, Ejemplo{"NUMN", 5, "n42", "+0000", true},
        Ejemplo{"CENT", 6, "12345", "000000", true}, Ejemplo{"CENT", 6, "1.2.3", "000000", true},
        Ejemplo{"CENT", 6, "1-2", "000000", true},
        // Characters, not bytes: accented letters and the euro sign are one each.
        Ejemplo{"TXT", 6, "ÑAÑA€x", "ÑAÑA€x", false}, Ejemplo{"TXT", 6, "ÑÑÑÑÑÑÑ", "ÑÑÑÑÑÑ", false},
        Ejemplo{"TXT", 4, "€", "€   ", false}, Ejemplo{"NUM", 3, "€1", "000", true}));

TEST(MensajesValor, EachKindReportsABadValueInItsOwnWords)
{
    struct Caso {
        const char* tipo;
        const char* valor;
        const char* mensaje;
    };
    // Messages are compared letter for letter, spacing included, so any change of wording must be
    // made here too. The first case shows that the tab is dropped before the message is built:
    // "x\t1" is quoted as 'x1'.
    const Caso casos[] = {
        {"NUM", "x\t1", "Valor incorrecto 'x1' para el campo numérico sin signo 'IMPORTE'"},
        {"NE+", "-1", "Valor incorrecto '-1' para el campo numérico sin signo 'IMPORTE'"},
        {"NUM+-", "1-", "Valor incorrecto '1-' para campo numérico con signo 'IMPORTE'"},
        {"NUMN", "n1", "Valor incorreco 'n1' para campo tipo NUMN 'IMPORTE'"},
        {"DEC3+-", "1,5", "Valor incorrecto '1,5' para campo con 3 decimales y signo 'IMPORTE'"},
        {"DEC3", "-1", "Valor incorrecto  '-1' para campo con 3 decimales sin signo 'IMPORTE'"},
        {"CENT", "-1", "Valor incorrecto '-1' para campo en centieuros sin signo 'IMPORTE'"},
        {"CENT+-", "a", "Valor incorrecto 'a' para campo en centieuros con signo 'IMPORTE'"},
        {"CENT3", "-1", "Valor incorrecto '-1' para campo en milieuros sin signo 'IMPORTE'"},
        {"CENT3+-", "1.2345", "Valor incorrecto '1.2345' para campo en milieuros con signo 'IMPORTE'"},
    };
    for (const Caso& c : casos) {
        const auto f = campo(c.tipo, 8, "IMPORTE");
        std::string mensaje;
        // One recorder per case, so that each count of boxes starts at zero.
        RecordingMessageBoxes cajas;
        // The same bad value goes through twice, first without a box and then with one. The
        // message must be the same both ways, and only the second call may add to the recorder.
        f->strFormatearValorFichero(c.valor, false, mensaje);
        EXPECT_EQ(mensaje, c.mensaje);
        EXPECT_TRUE(cajas.boxes().empty());
        // Shown only when asked, with the information icon.
        f->strFormatearValorFichero(c.valor, true, mensaje);
        // An assertion that stops the test, because the lines after it read the first box.
        ASSERT_EQ(cajas.boxes().size(), 1u) << c.tipo;
        EXPECT_EQ(cajas.boxes()[0].title, "Formatear Valor Fichero");
        EXPECT_EQ(cajas.boxes()[0].text, c.mensaje);
        EXPECT_EQ(cajas.boxes()[0].icon, MsgIcon::Information);
    }
}

TEST(MensajesValor, AnUnknownTypeIsBoxedAtEveryLookupAndWrittenAsText)
{
    RecordingMessageBoxes cajas;
    const auto f = campo("XYZ", 4);
    // Asking for the width of an unknown type raises nothing, so a field can be placed in a record
    // without anyone noticing its type.
    EXPECT_EQ(f->lngLongRealCampo(), 4);
    EXPECT_TRUE(cajas.boxes().empty());
    std::string mensaje;
    EXPECT_EQ(f->strFormatearValorFichero("ab", false, mensaje), "ab  ");
    // Formatted a second time to show that the box comes back with every value and not just the
    // first time: two calls, two boxes.
    EXPECT_EQ(f->strFormatearValorFichero("cd", false, mensaje), "cd  ");
    // An unknown type is no bad value, so the message stays empty and the box is the only sign of
    // it. Code that checks the message alone would miss it.
    EXPECT_EQ(mensaje, "");
    ASSERT_EQ(cajas.boxes().size(), 2u);
    EXPECT_EQ(cajas.boxes()[0].text, "Tipo de campo desconocido 'XYZ'");
    EXPECT_EQ(cajas.boxes()[0].icon, MsgIcon::None);
    EXPECT_EQ(cajas.boxes()[0].title, "");
    // Asked after the boxes have been counted, so that a box raised by this call can't upset the
    // count.
    EXPECT_EQ(f->strTipoFormateo(), "FTO_TXT");
}

TEST(Defectos, AFieldWithoutADefaultOfItsOwnTakesItsKindsDefault)
{
    struct Caso {
        const char* tipo;
        const char* valDef;
        const char* defecto;
        const char* texto;
    };
    // The word FILLER, in either case, counts as no default: NUM falls back to "0" and NUM+- to
    // "+0". A default of the row's own is trimmed and put in capitals, so "abc" gives "ABC" and "
    // 7 " gives "7". The CENT kinds have an empty default, which is still written as zeros.
    const Caso casos[] = {
        {"TXT", "", "", "   "},           {"NUM", "filler", "0", "000"},   {"NE+", "", "0", "*@+000#"},
        {"NUM+-", "FILLER", "+0", "+00"}, {"NUMN", "", "+0", "+00"},       {"DEC3+-", "", "+0.000", "+000.000"},
        {"DEC3", "", "0.000", "0000.000"}, {"CENT", "", "", "000"},        {"CENT+-", "", "", "+00"},
        {"TXT", "abc", "ABC", "ABC"},     {"NUM", " 7 ", "7", "007"},
    };
    for (const Caso& c : casos) {
        // The test is for a name that starts with DEC3, with or without a sign. Those kinds need
        // room for the point and three decimals: "0.000" is already five characters and would not
        // fit in 3.
        const int longitud = std::string(c.tipo).rfind("DEC3", 0) == 0 ? 8 : 3;
        prueba::Fila fila = prueba::campoFila("F", 1, "C", c.tipo, longitud, c.valDef);
        ClsCampo f;
        // Built by hand because the fixture's campo takes no default and drops the result of this
        // call. The field gets no position, as formatting doesn't need one.
        ASSERT_TRUE(f.booAsignarPropiedades(prueba::coleccionDe(fila), "F", "T"));
        EXPECT_EQ(f.strValorDefecto(), c.defecto) << c.tipo << " " << c.valDef;
        std::string mensaje;
        EXPECT_EQ(f.strFormatearValorFichero(f.strValorDefecto(), false, mensaje), c.texto) << c.tipo;
        // A kind's own default must always be a value that the kind accepts.
        EXPECT_EQ(mensaje, "");
    }
}

TEST(AsignarValor, PutsTheFieldTextInPlaceAndReportsThroughTheMessage)
{
    // Three characters from position 4, so in "ABCDEFGHIJ" the field covers "DEF" and its
    // neighbours must stay as they are.
    const auto f = campo("NUM", 3, "N", 4);
    std::string registro = "ABCDEFGHIJ";
    std::string mensaje;
    EXPECT_TRUE(f->BooAsignarValor(registro, "7", 0, false, mensaje));
    EXPECT_EQ(registro, "ABC007GHIJ");
    EXPECT_EQ(mensaje, "");
    RecordingMessageBoxes cajas;
    // A bad value still returns true and writes the zero text over the old 007. The message is the
    // only sign of the fault, so callers must look at it and not at the result.
    EXPECT_TRUE(f->BooAsignarValor(registro, "x", 0, false, mensaje));
    EXPECT_EQ(registro, "ABC000GHIJ");
    EXPECT_EQ(mensaje, "Valor incorrecto 'x' para el campo numérico sin signo 'N'");
    EXPECT_TRUE(cajas.boxes().empty());
    // A record that ends before the field gets the field right after it.
    std::string corto = "AB";
    EXPECT_TRUE(f->BooAsignarValor(corto, "12", 0, false, mensaje));
    // The field belongs at position 4 but lands at 3: the gap is not filled with blanks, so fields
    // put into a short record have to go in from left to right.
    EXPECT_EQ(corto, "AB012");
}

TEST(AsignarValor, AccentedAndEuroValuesKeepEveryLaterFieldInPlace)
{
    // TXT 6 at 1, TXT 3 at 7, NUM 4 at 10: a record of 13 characters.
    const auto nombre = campo("TXT", 6, "NOMBRE", 1);
    const auto via = campo("TXT", 3, "VIA", 7);
    const auto numero = campo("NUM", 4, "NUMERO", 10);
    // Already as long as the whole record, 6 + 3 + 4, so each field replaces blanks and nothing is
    // appended.
    std::string registro(13, ' ');
    std::string mensaje;
    // Six characters but ten bytes in UTF-8. The next field, at character 7, therefore starts at
    // byte 11, and a field placed by bytes would cut into this one.
    ASSERT_TRUE(nombre->BooAsignarValor(registro, "ÑAÑA€x", 0, false, mensaje));
    // Four characters for three places: the Z is dropped, and the euro sign before it must stay
    // whole.
    ASSERT_TRUE(via->BooAsignarValor(registro, "Aé€Z", 0, false, mensaje));
    ASSERT_TRUE(numero->BooAsignarValor(registro, "42", 0, false, mensaje));
    EXPECT_EQ(registro, "ÑAÑA€xAé€0042");
    EXPECT_EQ(text::len(registro), 13);
    std::string ansi;
    // In Windows-1252 each of these characters is one byte, so the text of 13 characters becomes
    // exactly 13 bytes.
    ASSERT_TRUE(codepage::fromUtf8(registro, codepage::CodePage::Windows1252, ansi));
    EXPECT_EQ(ansi.size(), 13u);
    EXPECT_EQ(nombre->strExtraerValor(registro, 0), "ÑAÑA€x");
    EXPECT_EQ(via->strExtraerValor(registro, 0), "Aé€");
    EXPECT_EQ(numero->strExtraerValor(registro, 0), "0042");
    // Rewriting the first field with a wider-in-bytes value moves nothing.
    ASSERT_TRUE(nombre->BooAsignarValor(registro, "ÑÑÑÑÑÑÑ", 0, false, mensaje));
    // Seven letters are cut to six, which take twelve bytes where the old value took ten; the
    // fields behind it still start at characters 7 and 10.
    EXPECT_EQ(registro, "ÑÑÑÑÑÑAé€0042");
    EXPECT_EQ(numero->strExtraerValor(registro, 0), "0042");
}

TEST(ExtraerValor, GivesTheRawFieldTextOrWhatTheRecordStillHolds)
{
    // A length of 5 means 9 characters in the record, here 3 to 11, and the text is given back
    // with its frame and leading zeros.
    const auto ne = campo("NE+", 5, "NE", 3);
    EXPECT_EQ(ne->strExtraerValor("AB*@+00042#CD", 0), "*@+00042#");
    // The record ends at character 7, so the five characters that are there come back without
    // padding. A result shorter than the field is how a cut record shows.
    EXPECT_EQ(ne->strExtraerValor("AB*@+00", 0), "*@+00");
    EXPECT_EQ(ne->strExtraerValor("AB", 0), "");
}

TEST(Comprobaciones, ContentTestsOfAFieldText)
{
    EXPECT_TRUE(ClsCampo::booDecimalConSigno("+12.345", 3));
    EXPECT_FALSE(ClsCampo::booDecimalConSigno("12.345", 3));
    EXPECT_FALSE(ClsCampo::booDecimalConSigno("+12,345", 3));
    // An empty text passes both decimal tests, whereas the N test below refuses it. Callers that
    // need a value have to check for emptiness themselves.
    EXPECT_TRUE(ClsCampo::booDecimalConSigno("", 3));
    EXPECT_TRUE(ClsCampo::booDecimalSinSigno("12.345", 3));
    EXPECT_FALSE(ClsCampo::booDecimalSinSigno("+12.345", 3));
    EXPECT_TRUE(ClsCampo::booDecimalSinSigno("", 3));
    // A letter of two bytes among the decimals must be refused as not a digit, whatever its single
    // bytes look like.
    EXPECT_FALSE(ClsCampo::booDecimalSinSigno("12.3é5", 3));
    // The first character may be a capital N, a blank, a sign or a digit, and at least one digit
    // must follow. So "N" alone fails, as do "n5" and "5N".
    for (const char* bien : {"N5", " 5", "05", "+5", "-5"})
        EXPECT_TRUE(ClsCampo::booNumeroTipoN(bien)) << bien;
    for (const char* mal : {"N", "5N", "", "n5", "Ñ5"})
        EXPECT_FALSE(ClsCampo::booNumeroTipoN(mal)) << mal;
    EXPECT_TRUE(ClsCampo::booNumeroConSigno("+0"));
    EXPECT_FALSE(ClsCampo::booNumeroConSigno("+"));
    // The sign is required here, and a sign without digits isn't enough either.
    EXPECT_FALSE(ClsCampo::booNumeroConSigno("5"));
    EXPECT_TRUE(ClsCampo::booTodoNumerico(""));
    EXPECT_FALSE(ClsCampo::booTodoNumerico("1 2"));
    EXPECT_EQ(ClsCampo::strQuitarCerosIzquierda("0042"), "42");
    // Stripping leaves one zero when there is nothing else, so zero never turns into an empty
    // text; a text that was empty stays empty. The same holds for "000" from the right.
    EXPECT_EQ(ClsCampo::strQuitarCerosIzquierda("000"), "0");
    EXPECT_EQ(ClsCampo::strQuitarCerosIzquierda(""), "");
    EXPECT_EQ(ClsCampo::strQuitarCerosDerecha("500"), "5");
    EXPECT_EQ(ClsCampo::strQuitarCerosDerecha("000"), "0");

    std::string s, e, d;
    // Both parts come back stripped: 007 loses its leading zeros and 250 its trailing one, while
    // the sign is kept apart.
    EXPECT_TRUE(ClsCampo::booDescomponerNumero("-007.250", ".", s, e, d));
    EXPECT_EQ(s + "|" + e + "|" + d, "-|7|25");
    EXPECT_FALSE(ClsCampo::booDescomponerNumero("1.2.3", ".", s, e, d));
    // After a failure the parts hold what was read before the second point. The sign is empty
    // again although the same variable held "-" from the call above, so nothing of an earlier
    // number is left over.
    EXPECT_EQ(s + "|" + e + "|" + d, "|1|2");
}

TEST(Comprobaciones, TheTypeListAlwaysHoldsTheFifteenNamesInOrder)
{
    // Given two entries beforehand to show that the call replaces the contents of the list and
    // doesn't add to them.
    auto lista = testing::listOf({"viejo", "otro"});
    clsProcesadorFicheros p;
    p.ListaTiposDeCampo(lista);
    EXPECT_EQ(testing::texts(lista),
              (std::vector<std::string>{"TXT", "NUM", "NUM+-", "DEC3+-", "DEC3", "INE+", "NE+", "NNE+", "NE+-",
                                        "NNE+-", "CENT+-", "CENT", "CENT3+-", "CENT3", "NUMN"}));
    // All fifteen entries go in without a key.
    EXPECT_EQ(testing::keys(lista), std::vector<std::string>(15, ""));
}

TEST(FormasFichero, AmountsNumbersAndBooleans)
{
    // Taken before anything in this test touches the settings, so the last step can put back what
    // was there at the start.
    RegionalSettings anteriores = regionalSettings();
    testing::CommaLocale coma;
    clsProcesadorFicheros p;
    struct Caso {
        const char* importe;
        std::int16_t decimales;
        const char* separador;
        const char* texto;
    };
    // Amounts are rounded, with halves going away from zero: 0.125 gives "0.13". The separator is
    // written even with no decimals, as in "7.", and a small negative keeps its sign, "-0.00".
    // Money carries four decimals, so 1.23456 becomes 1.2346 and is then filled up to "1.234600".
    // No thousands separator appears in 1234,50.
    const Caso casos[] = {{"1234.5", 2, ",", "1234,50"}, {"-0.126", 2, ".", "-0.13"}, {"-0.004", 2, ".", "-0.00"},
                          {"7", 0, ".", "7."},           {"0.5", 0, ".", "1."},      {"1.23456", 6, ".", "1.234600"},
                          {"12.5", 2, "", "12,50"},      {"0.125", 2, ".", "0.13"}};
    for (const Caso& c : casos) {
        EXPECT_EQ(p.strCUR_FIC(testing::money(c.importe), c.decimales, c.separador, false), c.texto) << c.importe;
        // For these amounts the last argument makes no difference, so both values are held to the
        // same text.
        EXPECT_EQ(p.strCUR_FIC(testing::money(c.importe), c.decimales, c.separador, true), c.texto) << c.importe;
    }
    // An empty separator keeps the regional one.
    setRegionalSettings({".", ","});
    EXPECT_EQ(p.strCUR_FIC(testing::money("12.5"), 2, "", false), "12.50");
    // The checks above record a failure and carry on, so this line is reached even when one of
    // them fails and later tests don't inherit the changed settings.
    setRegionalSettings(anteriores);

    EXPECT_EQ(p.strLNG_FIC(42), "42");
    EXPECT_EQ(p.strLNG_FIC(-7), "-7");
    EXPECT_EQ(p.strBOO_FIC_SN(true), "S");
    EXPECT_EQ(p.strBOO_FIC_SN(false), "N");
    EXPECT_EQ(p.strBOO_FIC_X(true), "X");
    // False is one blank and not an empty text, so the form is one character wide either way.
    EXPECT_EQ(p.strBOO_FIC_X(false), " ");
}

} // namespace
} // namespace kovel::registros

namespace kovel::registros {
namespace {

// Inside a walk, cuts are made through the record's index; they must be the
// cuts that counting characters gives, stray bytes and cut sequences included.
TEST(IndiceRegistro, CutsAsCountingCharactersDoes)
{
    // Some literals are split because a hex escape takes every hex digit that follows it: without
    // the split, the "b" after \x80 would be read as part of the escape.
    const std::vector<std::string> registros{"plain ASCII record", "año€ñ x", "a\x80" "b\xc3", "\xe2\x82" "ab\xf0\x9f\x98\x80z",
                                             "\xed\xa0\x80q\xc0\xaf", ""};
    for (const std::string& r : registros) {
        // Not passed to cortar, which is static and gets only the record, but it must stay alive
        // during the loops: the cuts are meant to be tested while an index of this record exists.
        // It is not a leftover variable.
        IndiceRegistro indice(r);
        const long n = text::len(r);
        // Starts and lengths run two past the end, so cuts that begin after the last character or
        // ask for more than is left are compared as well. The empty record, with n = 0, still gets
        // starts 1 and 2 with lengths 0 to 2.
        for (long inicio = 1; inicio <= n + 2; ++inicio)
            for (long largo = 0; largo <= n + 2; ++largo)
                EXPECT_EQ(IndiceRegistro::cortar(r, inicio, largo), text::mid(r, inicio, largo))
                    << r << " " << inicio << " " << largo;
    }
}

} // namespace
} // namespace kovel::registros
