// Tests of ZEG_STR: splitting, breaking records into fields, alignment and
// the search from the end, from the module's own table of cases.
#include "common/zeg_str.h"

#include "platform/testing/recording_message_boxes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One row of the splitting table. resultado is the returned flag, which is false only in the row
// with empty text; a text without the separator still returns true.
struct CasoDividir {
    std::string texto;
    std::string separador;
    bool trim;
    bool resultado;
    std::string primero;
    std::string resto;
    friend void PrintTo(const CasoDividir& c, std::ostream* os) { *os << ::testing::PrintToString(c.texto) << " | " << ::testing::PrintToString(c.separador) << " | " << ::testing::PrintToString(c.trim) << " | " << ::testing::PrintToString(c.resultado) << " | " << ::testing::PrintToString(c.primero) << " | " << ::testing::PrintToString(c.resto); }
};

class DividirCadenaTest : public ::testing::TestWithParam<CasoDividir> {};

TEST_P(DividirCadenaTest, SplitsAtTheFirstSeparator)
{
    const auto& c = GetParam();
    // Both outputs start with old content to show that they are overwritten in every row,
    // including the one that returns false and expects two empty strings.
    std::string primero = "previo", resto = "previo";
    EXPECT_EQ(ZEG_STR::DividirCadena(c.texto, c.separador, primero, resto, c.trim), c.resultado);
    EXPECT_EQ(primero, c.primero);
    EXPECT_EQ(resto, c.resto);
}

// An empty separator means "|". A longer one is not matched as a whole: ";," splits "a;b,c" at the
// ";" alone. Only the first hit splits, so the rest keeps later separators, as in "b|c". Without a
// hit the whole text goes to primero and resto is empty. The match is case-sensitive: "x" passes
// over the "X" in "aXbxc". Trimming applies to both halves.
INSTANTIATE_TEST_SUITE_P(Casos, DividirCadenaTest,
                         ::testing::Values(CasoDividir{"a|b|c", "", false, true, "a", "b|c"},
                                           CasoDividir{"a;b,c", ";,", false, true, "a", "b,c"},
                                           CasoDividir{";x", ";", false, true, "", "x"},
                                           CasoDividir{"x;", ";", false, true, "x", ""},
                                           CasoDividir{"abc", ";", false, true, "abc", ""},
                                           CasoDividir{"", ";", false, false, "", ""},
                                           CasoDividir{" a ; b ", ";", true, true, "a", "b"},
                                           CasoDividir{" a ; b ", ";", false, true, " a ", " b "},
                                           CasoDividir{"aXbxc", "x", false, true, "aXb", "c"},
                                           CasoDividir{"año;ñu", ";", false, true, "año", "ñu"}));

TEST(DividirCadena, ASeparatorBeyondTheSixteenBitPositionIsReportedAndNotFound)
{
    kovel::testing::RecordingMessageBoxes boxes;
    // The separator is character 40001, past 32767, the largest signed 16-bit position.
    const std::string texto = std::string(40000, 'a') + ";b";
    std::string primero, resto;
    // After the report the call ends as if there were no separator: it returns true with the whole
    // text in primero.
    EXPECT_TRUE(ZEG_STR::DividirCadena(texto, ";", primero, resto));
    EXPECT_EQ(primero, texto);
    EXPECT_EQ(resto, "");
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Funciones generales de cadenas de caracteres:DividirCadena");
}

struct CasoDescomponer {
    std::string texto;
    std::string separador;
    std::int16_t minimo;
    bool trim;
    std::vector<std::string> campos;
    friend void PrintTo(const CasoDescomponer& c, std::ostream* os) { *os << ::testing::PrintToString(c.texto) << " | " << ::testing::PrintToString(c.separador) << " | " << ::testing::PrintToString(c.minimo) << " | " << ::testing::PrintToString(c.trim) << " | " << ::testing::PrintToString(c.campos); }
};

class DescomponerCadenaTest : public ::testing::TestWithParam<CasoDescomponer> {};

TEST_P(DescomponerCadenaTest, BreaksTheRecordIntoFields)
{
    const auto& c = GetParam();
    auto col = kovel::Collection::create();
    // The old element must be gone afterwards, since no expected list contains "viejo". The
    // function empties the collection it is given instead of appending to it.
    col->add(kovel::Value("viejo"));
    ZEG_STR::DescomponerCadena(c.texto, c.separador, col, c.minimo, c.trim, false);
    std::vector<std::string> campos;
    // An element that holds no string is shown as "?", so it fails the comparison below instead of
    // being dereferenced.
    for (const auto& e : *col)
        campos.push_back(e.value.asString() ? *e.value.asString() : "?");
    EXPECT_EQ(campos, c.campos);
}

// Empty fields inside the record count, but a separator at the end opens no further one: "a;;b;"
// gives three fields, not four. With trimming, the blank after the last comma of " a , b , " adds
// none either. minimo fills short records with empty fields, so "a" with 3 gives "a", "", "".
// Empty text gives just that padding, or nothing when minimo is 0.
INSTANTIATE_TEST_SUITE_P(
    Casos, DescomponerCadenaTest,
    ::testing::Values(CasoDescomponer{"a;;b;", ";", 0, false, {"a", "", "b"}},
                      CasoDescomponer{"a", ";", 3, false, {"a", "", ""}},
                      CasoDescomponer{" a , b , ", ",", 0, true, {"a", "b"}},
                      CasoDescomponer{"", ";", 2, false, {"", ""}},
                      CasoDescomponer{"", ";", 0, false, {}}));

TEST(DescomponerCadena, WithKeysADuplicateFieldIsReportedLeftOutAndEndsThePadding)
{
    kovel::testing::RecordingMessageBoxes boxes;
    auto col = kovel::Collection::create();
    // The last argument makes each field its own key. Keys ignore case, so the third field, "a",
    // collides with "A". The failure does not stop the splitting, and "c" is still added, but the
    // minimum of 6 is no longer filled up.
    ZEG_STR::DescomponerCadena("A;b;a;c", ";", col, 6, false, true);
    ASSERT_EQ(col->count(), 3);   // A, b, c: "a" is A again; no padding after the failure
    EXPECT_EQ(*col->item("b").asString(), "b");
    // An integer looks up by position, counted from 1, so 3 is the last element here; a string
    // looks up by key.
    EXPECT_EQ(*col->item(3).asString(), "c");
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Funciones generales de cadenas de caracteres:DescomponerCadena");
    EXPECT_EQ(boxes.boxes()[0].icon, kovel::MsgIcon::Information);
}

struct CasoJustificarStr {
    std::string texto;
    std::int16_t tipo;
    std::int16_t alineacion;
    std::int32_t longitud;
    std::string resultado;
    friend void PrintTo(const CasoJustificarStr& c, std::ostream* os) { *os << ::testing::PrintToString(c.texto) << " | " << ::testing::PrintToString(c.tipo) << " | " << ::testing::PrintToString(c.alineacion) << " | " << ::testing::PrintToString(c.longitud) << " | " << ::testing::PrintToString(c.resultado); }
};

class StrJustificarTest : public ::testing::TestWithParam<CasoJustificarStr> {};

TEST_P(StrJustificarTest, AlignsInTheField)
{
    const auto& c = GetParam();
    EXPECT_EQ(ZEG_STR::strJustificar(c.texto, c.tipo, c.alineacion, c.longitud), c.resultado);
}

// Kind 31 pads with blanks and keeps the sign. Kind 33 drops the sign and pads with zeros, on the
// right too, so "+12" becomes "12000". Text that is too long loses its end under 31 ("abcd") but
// its start under 33 ("3456"). Alignment 10 is right, 11 left and 12 centred, with the odd blank
// on the right: 3 spare places split into 1 and 2. An unlisted alignment, 99, returns the trimmed
// text unpadded. Width counts characters, not bytes: "ñandú" is five and gets two blanks in a
// field of 7.
INSTANTIATE_TEST_SUITE_P(Casos, StrJustificarTest,
                         ::testing::Values(CasoJustificarStr{"abc", 31, 10, 6, "   abc"},
                                           CasoJustificarStr{"abc", 31, 11, 6, "abc   "},
                                           CasoJustificarStr{"abc", 31, 12, 6, " abc  "},
                                           CasoJustificarStr{"abc", 31, 12, 10, "   abc    "},
                                           CasoJustificarStr{"-12", 33, 10, 5, "00012"},
                                           CasoJustificarStr{"+12", 33, 11, 5, "12000"},
                                           CasoJustificarStr{"-12", 31, 10, 5, "  -12"},
                                           CasoJustificarStr{"123456", 33, 10, 4, "3456"},
                                           CasoJustificarStr{"abcdef", 31, 10, 4, "abcd"},
                                           CasoJustificarStr{" abc", 31, 99, 6, "abc"},
                                           CasoJustificarStr{"ñandú", 31, 10, 7, "  ñandú"}));

TEST(StrJustificar, ANegativeLengthIsReportedAndTheTrimmedTextComesBack)
{
    kovel::testing::RecordingMessageBoxes boxes;
    // The text is trimmed before the length fails, so the caller gets "abc" and not the original
    // or an empty string.
    EXPECT_EQ(ZEG_STR::strJustificar(" abc ", 31, 10, -1), "abc");
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Funciones generales de cadenas de caracteres:strJustificar");
}

TEST(StrJustificarTexto, IsTheTextKind)
{
    // The sign stays and the padding is blank, matching the kind 31 row for "-12" above; kind 33
    // would give "00012".
    EXPECT_EQ(ZEG_STR::strJustificarTexto("-12", 10, 5), "  -12");
}

struct CasoBuscar {
    std::string texto;
    std::string caracter;
    std::int32_t posicion;
    friend void PrintTo(const CasoBuscar& c, std::ostream* os) { *os << ::testing::PrintToString(c.texto) << " | " << ::testing::PrintToString(c.caracter) << " | " << ::testing::PrintToString(c.posicion); }
};

class BuscarDesdeElFinalTest : public ::testing::TestWithParam<CasoBuscar> {};

TEST_P(BuscarDesdeElFinalTest, FindsTheLastOccurrence)
{
    const auto& c = GetParam();
    EXPECT_EQ(ZEG_STR::strBurcarCaracterDesdeElFinal(c.texto, c.caracter), c.posicion);
}

// Positions count from 1, and 0 means not found, which is also the answer for an empty search
// text. They count characters: in "áé\\í" the backslash is third, though two-byte letters come
// before it. Case matters, since "A" in "aAa" gives 2 and not 3.
INSTANTIATE_TEST_SUITE_P(Casos, BuscarDesdeElFinalTest,
                         ::testing::Values(CasoBuscar{"C:\\a\\b.txt", "\\", 5}, CasoBuscar{"abc", "xyz", 0},
                                           CasoBuscar{"abc", "", 0}, CasoBuscar{"abc\\", "\\", 4},
                                           CasoBuscar{"\\", "\\", 1}, CasoBuscar{"", "\\", 0},
                                           CasoBuscar{"áé\\í", "\\", 3}, CasoBuscar{"aAa", "A", 2}));

} // namespace
