// Tests of clsValNIF: the published examples and edge cases, the protocol of
// assignment, automatic formatting and the unclassified mode.
#include "validation/tax_number_validator.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct CaseTaxNumberValidator {
    const char* text;
    bool fmt;
    bool val;
    int error;
    bool pf;
    bool pj;
    const char* letter;   // strLetra_Control
    const char* digit;    // strDigito_Control
};

// Names the case in test listings.
void PrintTo(const CaseTaxNumberValidator& c, std::ostream* os)
{
    *os << "'" << c.text << "'";
}

class TaxNumberCases : public ::testing::TestWithParam<CaseTaxNumberValidator> {};

TEST_P(TaxNumberCases, Verdicts)
{
    const CaseTaxNumberValidator& c = GetParam();
    clsValNIF v;
    v.strValor(c.text);
    EXPECT_EQ(v.booFmt_Correcto(), c.fmt);
    EXPECT_EQ(v.booVal_Correcto(), c.val);
    EXPECT_EQ(v.intError(), c.error);
    EXPECT_EQ(v.booPF(), c.pf);
    EXPECT_EQ(v.booPJ(), c.pj);
    EXPECT_EQ(v.strLetra_Control(), c.letter);
    EXPECT_EQ(v.strDigito_Control(), c.digit);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, TaxNumberCases,
    ::testing::Values(
        // Personal numbers.
        CaseTaxNumberValidator{"12345678Z", true, true, 0, true, false, "Z", ""},
        CaseTaxNumberValidator{"12345678z", true, true, 0, true, false, "Z", ""},
        CaseTaxNumberValidator{"  12345678Z  ", true, true, 0, true, false, "Z", ""},
        CaseTaxNumberValidator{"12345678K", true, false, 0, true, false, "Z", ""},
        CaseTaxNumberValidator{"X1234567L", true, true, 0, true, false, "L", ""},
        CaseTaxNumberValidator{"Y1234567X", true, true, 0, true, false, "X", ""},
        CaseTaxNumberValidator{"Z1234567R", true, true, 0, true, false, "R", ""},
        CaseTaxNumberValidator{"K1234567L", true, true, 0, true, false, "L", ""},
        CaseTaxNumberValidator{"L1234567L", true, true, 0, true, false, "L", ""},
        CaseTaxNumberValidator{"M1234567L", true, true, 0, true, false, "L", ""},
        // T is a personal kind here, with the letter of its seven digits.
        CaseTaxNumberValidator{"T1234567L", true, true, 0, true, false, "L", ""},
        CaseTaxNumberValidator{"00000000T", true, true, 0, true, false, "T", ""},
        // The number 1 gets no control letter: never valid.
        CaseTaxNumberValidator{"00000001R", true, false, 0, true, false, "", ""},
        CaseTaxNumberValidator{"X0000001R", true, false, 0, true, false, "", ""},
        // Nine digits: the ninth never matches a letter.
        CaseTaxNumberValidator{"123456789", true, false, 0, true, false, "Z", ""},
        // Entity numbers.
        CaseTaxNumberValidator{"G12345674", true, true, 0, false, true, "D", "4"},
        CaseTaxNumberValidator{"G1234567D", true, false, 4, false, true, "D", "4"},
        CaseTaxNumberValidator{"Q2826000H", true, true, 0, false, true, "H", "8"},
        CaseTaxNumberValidator{"Q28260008", true, false, 4, false, true, "H", "8"},
        CaseTaxNumberValidator{"N1234567D", true, true, 0, false, true, "D", ""},
        CaseTaxNumberValidator{"N12345674", true, false, 4, false, true, "D", ""},
        CaseTaxNumberValidator{"W1234567D", true, true, 0, false, true, "D", ""},
        CaseTaxNumberValidator{"R1234567D", true, true, 0, false, true, "D", "4"},
        CaseTaxNumberValidator{"R12345674", true, false, 4, false, true, "D", "4"},
        CaseTaxNumberValidator{"A58818501", true, true, 0, false, true, "A", "1"},
        CaseTaxNumberValidator{"B00000000", true, true, 0, false, true, "J", "0"},
        // Refusals.
        CaseTaxNumberValidator{"1234567L", false, false, 2, false, false, "", ""},
        CaseTaxNumberValidator{"12345678-Z", false, false, 1, false, false, "", ""},
        CaseTaxNumberValidator{"1234A678Z", false, false, 3, false, false, "", ""},
        CaseTaxNumberValidator{"X12A4567L", false, false, 4, false, false, "", ""},
        CaseTaxNumberValidator{"G12A45674", false, false, 5, false, false, "", ""},
        CaseTaxNumberValidator{"I12345674", false, false, 4, false, false, "", ""},
        CaseTaxNumberValidator{"", false, false, 0, false, false, "", ""}));

TEST(TaxNumber, NormalisedTextIsReadBack)
{
    clsValNIF v;
    v.strValor("  12345678z ");
    EXPECT_EQ(v.strValor(), "12345678Z");
    v.strValor("y1234567x");
    EXPECT_EQ(v.strValor(), "Y1234567X");
}

struct KindCase {
    const char* text;
    const char* kind;
};

// Names the case in test listings.
void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << "'" << c.text << "'";
}

// The kind properties: exactly the named one (and its families) is True.
class TaxNumberKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(TaxNumberKinds, OnlyTheNamedKindIsTrue)
{
    clsValNIF v;
    v.strValor(GetParam().text);
    ASSERT_TRUE(v.booFmt_Correcto()) << GetParam().text;
    const std::string k = GetParam().kind;
    const std::pair<const char*, bool> all[] = {
        {"PFNormal", v.booPFNormal()},
        {"PFMenorDeEdad", v.booPFMenorDeEdad()},
        {"PFResidenteEnExtranjero", v.booPFResidenteEnExtranjero()},
        {"PFExtranjeroConNie_X", v.booPFExtranjeroConNie_X()},
        {"PFExtranjeroConNie_Y", v.booPFExtranjeroConNie_Y()},
        {"PFExtranjeroConNie_Z", v.booPFExtranjeroConNie_Z()},
        {"PFExtranjeroConNieNoResidente", v.booPFExtranjeroConNieNoResidente()},
        {"PFExtranjeroSinNie", v.booPFExtranjeroSinNie()},
        {"PJSociedadAnonima", v.booPJSociedadAnonima()},
        {"PJSociedadLimitada", v.booPJSociedadLimitada()},
        {"PJSociedadColectiva", v.booPJSociedadColectiva()},
        {"PJSociedadComanditaria", v.booPJSociedadComanditaria()},
        {"PJComunidadDeBienes", v.booPJComunidadDeBienes()},
        {"PJSociedadCooperativa", v.booPJSociedadCooperativa()},
        {"PJAsociacion", v.booPJAsociacion()},
        {"PJSociedadCivil", v.booPJSociedadCivil()},
        {"PJComunidadDePropietarios", v.booPJComunidadDePropietarios()},
        {"PJCorporacionLocal", v.booPJCorporacionLocal()},
        {"PJOrganismoAutonomo", v.booPJOrganismoAutonomo()},
        {"PJOrganoDeLaAdministracion", v.booPJOrganoDeLaAdministracion()},
        {"PJUnionTemporalEmpresas", v.booPJUnionTemporalEmpresas()},
        {"PJOtrasAsociaciones", v.booPJOtrasAsociaciones()},
        {"PJEstablecimientoNOResidente", v.booPJEstablecimientoNOResidente()},
        {"PJInstitucionReligiosa", v.booPJInstitucionReligiosa()},
    };
    for (const auto& [name, value] : all)
        EXPECT_EQ(value, k == name) << GetParam().text << " " << name;
    const bool nie = k == "PFExtranjeroConNie_X" || k == "PFExtranjeroConNie_Y" || k == "PFExtranjeroConNie_Z";
    EXPECT_EQ(v.booPFExtranjeroConNie(), nie);
    EXPECT_EQ(v.booPJEntidadNoResidente(), k == "PJEstablecimientoNOResidente" || k == "PJEntidadNoResidente");
    EXPECT_EQ(v.booPJOrganismoEstatalLocal(), k == "PJCorporacionLocal" || k == "PJOrganismoAutonomo"
                                                  || k == "PJOrganoDeLaAdministracion" || k == "PJInstitucionReligiosa");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TaxNumberKinds,
    ::testing::Values(KindCase{"12345678Z", "PFNormal"}, KindCase{"K1234567L", "PFMenorDeEdad"},
                      KindCase{"L1234567L", "PFResidenteEnExtranjero"}, KindCase{"X1234567L", "PFExtranjeroConNie_X"},
                      KindCase{"Y1234567X", "PFExtranjeroConNie_Y"}, KindCase{"Z1234567R", "PFExtranjeroConNie_Z"},
                      KindCase{"M1234567L", "PFExtranjeroConNieNoResidente"},
                      KindCase{"T1234567L", "PFExtranjeroSinNie"}, KindCase{"A12345674", "PJSociedadAnonima"},
                      KindCase{"B12345674", "PJSociedadLimitada"}, KindCase{"C12345674", "PJSociedadColectiva"},
                      KindCase{"D12345674", "PJSociedadComanditaria"}, KindCase{"E12345674", "PJComunidadDeBienes"},
                      KindCase{"F12345674", "PJSociedadCooperativa"}, KindCase{"G12345674", "PJAsociacion"},
                      KindCase{"H12345674", "PJComunidadDePropietarios"}, KindCase{"J12345674", "PJSociedadCivil"},
                      KindCase{"N1234567D", "PJEntidadNoResidente"}, KindCase{"P1234567D", "PJCorporacionLocal"},
                      KindCase{"Q1234567D", "PJOrganismoAutonomo"}, KindCase{"S1234567D", "PJOrganoDeLaAdministracion"},
                      KindCase{"R1234567D", "PJInstitucionReligiosa"}, KindCase{"U12345674", "PJUnionTemporalEmpresas"},
                      KindCase{"V12345674", "PJOtrasAsociaciones"},
                      KindCase{"W1234567D", "PJEstablecimientoNOResidente"}));

TEST(TaxNumber, KindsAreFalseWithoutAValidFormat)
{
    clsValNIF v;
    v.strValor("G1234567");
    EXPECT_FALSE(v.booPJAsociacion());
    EXPECT_FALSE(v.booPJ());
    v.strValor("");
    EXPECT_FALSE(v.booPFNormal());
}

struct AutoCase {
    const char* typed;
    const char* stored;
    bool val;
    int error;
};

// Names the case in test listings.
void PrintTo(const AutoCase& c, std::ostream* os)
{
    *os << "'" << c.typed << "'";
}

class TaxNumberAutoFormat : public ::testing::TestWithParam<AutoCase> {};

TEST_P(TaxNumberAutoFormat, ShortTextsAreZeroFilled)
{
    clsValNIF v;
    v.booAutoFormato(true);
    v.strValor(GetParam().typed);
    EXPECT_EQ(v.strValor(), GetParam().stored);
    EXPECT_EQ(v.booVal_Correcto(), GetParam().val);
    EXPECT_EQ(v.intError(), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Examples, TaxNumberAutoFormat,
                         ::testing::Values(AutoCase{"1234567L", "01234567L", true, 0},
                                           AutoCase{"X123456S", "X0123456S", true, 0},
                                           AutoCase{"1234567", "01234567", false, 2},
                                           AutoCase{"g1234567 ", "G01234567", false, 4},
                                           AutoCase{" 123456789Z", "123456789Z", false, 1},
                                           AutoCase{"12345678z", "12345678Z", true, 0}));

TEST(TaxNumber, AutoFormatOffRefusesShortTexts)
{
    clsValNIF v;
    v.strValor("1234567L");
    EXPECT_EQ(v.intError(), 2);
    EXPECT_EQ(v.strValor(), "1234567L");
}

TEST(TaxNumber, AutoFormatTakesEffectAtTheNextAssignment)
{
    clsValNIF v;
    v.strValor("1234567L");
    v.booAutoFormato(true);
    EXPECT_EQ(v.intError(), 2);   // nothing analysed again
    v.strValor("1234567L");
    EXPECT_TRUE(v.booVal_Correcto());
    EXPECT_EQ(v.strValor(), "01234567L");
}

TEST(TaxNumber, ClassRestrictedAssignments)
{
    clsValNIF v;
    v.strValorCIF("12345678Z");
    EXPECT_EQ(v.intError(), 3);
    EXPECT_FALSE(v.booFmt_Correcto());
    EXPECT_FALSE(v.booPFNormal());

    clsValNIF w;
    w.strValorNIF("G12345674");
    EXPECT_EQ(w.intError(), 4);
    EXPECT_FALSE(w.booFmt_Correcto());

    clsValNIF x;
    x.strValorCIF("G12345674");
    EXPECT_TRUE(x.booVal_Correcto());
    EXPECT_TRUE(x.booPJAsociacion());
}

TEST(TaxNumber, SameTextThroughAnotherAssignmentRunsNothing)
{
    clsValNIF v;
    v.strValorNIF("12345678Z");
    v.strValorCIF("12345678Z");
    EXPECT_TRUE(v.booVal_Correcto());
    EXPECT_TRUE(v.booPF());
    EXPECT_EQ(v.intError(), 0);
}

TEST(TaxNumber, UnclassifiedModeAcceptsAnyTextAndSwitchingBackAnalysesAgain)
{
    clsValNIF v;
    v.strValor("ABC");
    EXPECT_EQ(v.intError(), 2);
    v.booDesconocido(true);
    EXPECT_TRUE(v.booFmt_Correcto());
    EXPECT_TRUE(v.booVal_Correcto());
    EXPECT_FALSE(v.booPF());
    EXPECT_FALSE(v.booPJ());
    EXPECT_EQ(v.intError(), 0);
    v.booDesconocido(false);
    EXPECT_FALSE(v.booFmt_Correcto());
    EXPECT_FALSE(v.booVal_Correcto());
    EXPECT_EQ(v.intError(), 2);
}

TEST(TaxNumber, UnclassifiedModeSkipsAutoFormat)
{
    clsValNIF v;
    v.booAutoFormato(true);
    v.booDesconocido(true);
    v.strValor("123");
    EXPECT_EQ(v.strValor(), "123");
    EXPECT_TRUE(v.booVal_Correcto());
    // Switching back normalises again with the automatic formatting.
    v.booDesconocido(false);
    EXPECT_EQ(v.strValor(), "00000123");
    EXPECT_EQ(v.intError(), 2);
}

TEST(TaxNumber, EmptyTextClearsEveryResult)
{
    clsValNIF v;
    v.strValor("12345678Z");
    v.strValor("");
    EXPECT_FALSE(v.booFmt_Correcto());
    EXPECT_FALSE(v.booVal_Correcto());
    EXPECT_FALSE(v.booPF());
    EXPECT_FALSE(v.booPFNormal());
    EXPECT_EQ(v.strValor(), "");
    EXPECT_EQ(v.strLetra_Control(), "");
    EXPECT_EQ(v.intError(), 0);
}

TEST(TaxNumber, NonAsciiCharactersCountAsOneCharacterEach)
{
    clsValNIF v;
    v.strValor("1234567ñZ");   // nine characters, a letter among the digits
    EXPECT_EQ(v.intError(), 3);
    v.strValor("12345678Ñ");
    EXPECT_TRUE(v.booFmt_Correcto());
    EXPECT_FALSE(v.booVal_Correcto());
}

} // namespace
