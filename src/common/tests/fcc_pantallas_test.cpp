// Tests of the screen-field conversions of FCC: memory values shown as
// screen text by their kind and the field's format, and screen text taken
// back into the property's memory type, with the sign, point-as-comma,
// zero-showing and code-filling rules the screens rely on.
#include "common/fcc.h"

#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/values.h"

#include <gtest/gtest.h>

namespace {

using kovel::Currency;
using kovel::Value;
using kovel::testing::money;
using kovel::testing::RecordingMessageBoxes;

// ---------------------------------------------------------------------------
// Memory to screen

struct CasoLng {
    std::int32_t valor;
    std::int32_t longitud;
    // The row is passed on in this order, right zeros before left zeros. strVarMEM_PAN takes the
    // two flags the other way round, so a row copied between the two tables would fill the wrong
    // side.
    bool mostrarCero, miles, codigo, cerosDer, cerosIzq;
    std::string esperado;
};

class LngMemPan : public ::testing::TestWithParam<CasoLng> {};

TEST_P(LngMemPan, ShowsTheNumberAsTheFieldAsks)
{
    const auto& c = GetParam();
    // The recorder is set up before the conversion, so the last check can show that the row raised
    // no message box.
    RecordingMessageBoxes cajas;
    EXPECT_EQ(FCC::strLngMEM_PAN(c.valor, c.longitud, c.mostrarCero, c.miles, c.codigo, c.cerosDer, c.cerosIzq),
              c.esperado);
    EXPECT_TRUE(cajas.boxes().empty());
}

// Zero gives an empty text unless it is asked for. In a code field with a length the sign is
// dropped, a longer number keeps its first digits (123456 in 4 places is 1234), and left zeros win
// when both sides are asked for. INT32_MIN has a magnitude of 2147483648, which does not fit in 32
// bits; its ten digits get two zeros to reach 12. A negative length counts as no length.
INSTANTIATE_TEST_SUITE_P(
    Casos, LngMemPan,
    ::testing::Values(CasoLng{0, 5, false, false, false, false, false, ""},
                      CasoLng{0, 5, true, false, false, false, false, "0"},
                      CasoLng{-42, 5, false, false, false, false, false, "-42"},
                      CasoLng{1234567, 0, false, true, false, false, false, "1.234.567"},
                      CasoLng{-1234, 0, false, true, false, false, false, "-1.234"},
                      CasoLng{42, 5, false, false, true, false, true, "00042"},
                      CasoLng{42, 5, false, false, true, true, false, "42000"},
                      CasoLng{42, 5, false, false, true, true, true, "00042"},
                      CasoLng{42, 5, false, false, true, false, false, "42"},
                      CasoLng{123456, 4, false, false, true, false, true, "1234"},
                      CasoLng{-42, 5, false, false, true, false, true, "00042"},
                      CasoLng{INT32_MIN, 12, false, false, true, false, true, "002147483648"},
                      // A code without length keeps its sign and is not filled.
                      CasoLng{-42, 0, false, false, true, false, true, "-42"},
                      CasoLng{42, -3, false, false, true, false, true, "42"}));

TEST(VarMemPan, ChoosesTheConversionByTheKindOfTheValue)
{
    RecordingMessageBoxes cajas;
    // value, length, decimals, show zero, code, thousands, generic, zeros left, zeros right
    EXPECT_EQ(FCC::strVarMEM_PAN(Value(money("1234.5")), 21, 2, false, false, true, "IMPORTE", false, false),
              "1.234,50");
    // The same zero is empty or 0,00 depending on the show-zero flag alone; when shown, it carries
    // the two decimals asked for.
    EXPECT_EQ(FCC::strVarMEM_PAN(Value(Currency()), 21, 2, false, false, true, "IMPORTE", false, false), "");
    EXPECT_EQ(FCC::strVarMEM_PAN(Value(Currency()), 21, 2, true, false, true, "IMPORTE", false, false), "0,00");
    // Rounding to two decimals goes away from zero, so -0.005 becomes -0.01 and keeps its sign.
    EXPECT_EQ(FCC::strVarMEM_PAN(Value(money("-0.005")), 21, 2, false, false, false, "IMPORTE", false, false),
              "-0,01");
    EXPECT_EQ(FCC::strVarMEM_PAN(Value(std::int32_t{42}), 5, 0, false, true, false, "CODIGO", true, false), "00042");
    // The text is trimmed before it is filled. With its blanks it is already five characters long,
    // so without the trim no zero would be added.
    EXPECT_EQ(FCC::strVarMEM_PAN(Value(std::string(" 123 ")), 5, 0, false, true, false, "CODIGO", true, false),
              "00123");
    // The generic name FECHA selects the date form, which turns the slashes into hyphens; other
    // texts are just cut to the length, as the next case shows.
    EXPECT_EQ(FCC::strVarMEM_PAN(Value(std::string("31/12/2009")), 10, 0, false, false, false, "FECHA", false,
                                 false),
              "31-12-2009");
    EXPECT_EQ(FCC::strVarMEM_PAN(Value(std::string("ABCDEFG")), 3, 0, false, false, false, "TEXTO", false, false),
              "ABC");
    EXPECT_EQ(FCC::strVarMEM_PAN(Value(true), 1, 0, false, false, false, "", false, false), "S");
    EXPECT_EQ(FCC::strVarMEM_PAN(Value(false), 1, 0, false, false, false, "", false, false), "N");
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(VarMemPan, AnotherKindIsShownByItsNumberAndLeavesTheFieldEmpty)
{
    struct Caso { Value valor; const char* numero; };
    // The number in the message stands for the kind and not for the value: Value::integer(3)
    // reports 2. That kind is refused although the std::int32_t of the test above is accepted.
    for (const Caso& c : {Caso{Value(), "0"}, Caso{Value::null(), "1"}, Caso{Value::integer(3), "2"},
                          Caso{Value(1.5), "5"}}) {
        // A new recorder for each kind keeps the expected count at one box per pass of the loop.
        RecordingMessageBoxes cajas;
        // Show zero is on here, and the result is still empty: the flag has no effect on a kind
        // that cannot be converted.
        EXPECT_EQ(FCC::strVarMEM_PAN(c.valor, 5, 0, true, false, false, "", false, false), "");
        // This must stop the test on failure, because the next lines index the first box.
        ASSERT_EQ(cajas.boxes().size(), 1u);
        EXPECT_EQ(cajas.boxes()[0].title, "QELDA09_DAVI");
        EXPECT_EQ(cajas.boxes()[0].text, std::string("Variable de tipo no tratable '") + c.numero + "'");
    }
}

// ---------------------------------------------------------------------------
// Screen to memory

TEST(CambiarSeparadorDecimal, OnlyALonePointWithoutCommaBecomesTheComma)
{
    EXPECT_EQ(FCC::strCambiarSeparadorDecimal("12.5"), "12,5");
    EXPECT_EQ(FCC::strCambiarSeparadorDecimal("1.234,56"), "1.234,56");
    // Two points can only be thousands separators, so they stay; a lone point is taken as the
    // decimal one.
    EXPECT_EQ(FCC::strCambiarSeparadorDecimal("1.234.567"), "1.234.567");
    EXPECT_EQ(FCC::strCambiarSeparadorDecimal("125"), "125");
}

struct CasoPanMem {
    std::string texto;
    std::string tipo;
    std::int32_t longitud, decimales;
    std::string generico;
    // puntoComa lets a lone point count as the decimal comma; signo lets a negative number
    // through, which otherwise becomes zero.
    bool puntoComa, signo;
    Value esperado;
};

class VarPanMem : public ::testing::TestWithParam<CasoPanMem> {};

TEST_P(VarPanMem, GivesTheValueInTheMemoryTypeOfTheProperty)
{
    const auto& c = GetParam();
    RecordingMessageBoxes cajas;
    // varPAN_MEM trims its argument in place, so it needs a copy that can be changed; the
    // parameter is const.
    std::string texto = c.texto;
    const Value v = FCC::varPAN_MEM(texto, c.tipo, c.longitud, c.decimales, c.generico, c.puntoComa, c.signo);
    EXPECT_EQ(v, c.esperado) << v.toText();
    EXPECT_TRUE(cajas.boxes().empty());
}

// Without puntoComa the point of 12.5 is dropped as a thousands separator and the amount is 125.
// Amounts round halves away from zero (0,125 is 0.13), longs to even (2.5 is 2). The type and the
// generic name are accepted in lower case. A date is checked and rewritten when the field has a
// length: 31/02/2009 gives an empty text, while with length 0 the text is just trimmed.
INSTANTIATE_TEST_SUITE_P(
    Casos, VarPanMem,
    ::testing::Values(
        CasoPanMem{"12.5", "CUR", 21, 2, "IMPORTE", true, true, Value(money("12.5"))},
        CasoPanMem{"12.5", "CUR", 21, 2, "IMPORTE", false, true, Value(money("125"))},
        CasoPanMem{"1.234,56", "CUR", 21, 2, "IMPORTE", true, true, Value(money("1234.56"))},
        CasoPanMem{"1.234,56", "CUR", 21, 2, "IMPORTE", false, true, Value(money("1234.56"))},
        CasoPanMem{"1.234.567", "cur", 21, 2, "IMPORTE", true, true, Value(money("1234567"))},
        CasoPanMem{"0,125", "CUR", 21, 2, "IMPORTE", false, true, Value(money("0.13"))},
        CasoPanMem{"-5", "CUR", 21, 2, "IMPORTE", false, false, Value(Currency())},
        CasoPanMem{"-5", "CUR", 21, 2, "IMPORTE", false, true, Value(money("-5"))},
        CasoPanMem{"", "CUR", 21, 2, "IMPORTE", false, true, Value(Currency())},
        CasoPanMem{"-5", "LNG", 5, 0, "NUMERO", false, false, Value(std::int32_t{0})},
        CasoPanMem{"-5", "LNG", 5, 0, "NUMERO", false, true, Value(std::int32_t{-5})},
        // A thousands separator in a whole number reads as a decimal point.
        CasoPanMem{"1.234", "LNG", 5, 0, "NUMERO", false, true, Value(std::int32_t{1})},
        CasoPanMem{"2.5", "LNG", 5, 0, "NUMERO", false, true, Value(std::int32_t{2})},
        CasoPanMem{"abc", "LNG", 5, 0, "NUMERO", false, true, Value(std::int32_t{0})},
        CasoPanMem{" s ", "BOO", 1, 0, "", false, true, Value(true)},
        CasoPanMem{"N", "BOO", 1, 0, "", false, true, Value(false)},
        CasoPanMem{"", "BOO", 1, 0, "", false, true, Value(false)},
        CasoPanMem{"SI", "BOO", 1, 0, "", false, true, Value(false)},
        CasoPanMem{"ABCDEFG", "STR", 3, 0, "TEXTO", false, true, Value("ABC")},
        CasoPanMem{"  31/12/2009 ", "STR", 10, 0, "FECHA", false, true, Value("31-12-2009")},
        CasoPanMem{"31/02/2009", "STR", 10, 0, "FECHA", false, true, Value("")},
        CasoPanMem{" 31/12/2009 ", "STR", 0, 0, "FECHA", false, true, Value("31/12/2009")},
        CasoPanMem{"9:5:7", "STR", 8, 0, "hora", false, true, Value("09:05:07")}));

TEST(VarPanMem, TrimsTheCallersTextInPlace)
{
    std::string texto = "  12  ";
    // The result is ignored on purpose: what counts is the change to the caller's string.
    FCC::varPAN_MEM(texto, "LNG", 5, 0, "", false, true);
    EXPECT_EQ(texto, "12");
}

TEST(VarPanMem, AnUnknownMemoryTypeIsShownAndKeepsTheTrimmedText)
{
    RecordingMessageBoxes cajas;
    std::string texto = " 12 ";
    // An unknown type gives back the trimmed text as a string value, unlike strVarMEM_PAN, which
    // answers an unknown kind with an empty text.
    EXPECT_EQ(FCC::varPAN_MEM(texto, "DBL", 5, 0, "", false, true), Value("12"));
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "QELDA09_DAVI");
    EXPECT_EQ(cajas.boxes()[0].text, "Variable de tipo no tratable 'DBL'");
}

TEST(BooPanMem, OnlySIsYes)
{
    EXPECT_TRUE(FCC::booPAN_MEM(" s "));
    // The whole trimmed text has to be the letter S, in either case; a first letter S is not
    // enough.
    EXPECT_FALSE(FCC::booPAN_MEM("SI"));
    EXPECT_FALSE(FCC::booPAN_MEM("X"));
    EXPECT_FALSE(FCC::booPAN_MEM(""));
}

// The way back has puntoComa on, so the decimals matter. 1000 is shown as 1.000,00, and the comma
// keeps its lone point from being taken as the decimal one; shown as 1.000 it would read back as
// 1.
TEST(ConversionesPantalla, AnAmountShownAndTakenBackIsTheSame)
{
    for (const char* importe : {"0.01", "-1234567.89", "999999999999.99", "1000"}) {
        const Value v(money(importe));
        std::string texto = FCC::strVarMEM_PAN(v, 21, 2, true, false, true, "IMPORTE", false, false);
        EXPECT_EQ(FCC::varPAN_MEM(texto, "CUR", 21, 2, "IMPORTE", true, true), v) << importe << " " << texto;
    }
}

} // namespace
