// Tests of clsValMatricula: parts, layouts, province codes and the rebuilt
// registration.
#include "validation/registration_validator.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct CaseRegistrationValidator {
    const char* text;
    bool fmt;
    bool val;
    int error;
    const char* layout;
    const char* province;
};

// Names the case in test listings.
void PrintTo(const CaseRegistrationValidator& c, std::ostream* os)
{
    *os << "'" << c.text << "'";
}

class RegistrationCases : public ::testing::TestWithParam<CaseRegistrationValidator> {};

TEST_P(RegistrationCases, Verdicts)
{
    const CaseRegistrationValidator& c = GetParam();
    clsValMatricula v;
    v.strValor(c.text);
    EXPECT_EQ(v.booFmt_Correcto(), c.fmt);
    EXPECT_EQ(v.booVal_Correcto(), c.val);
    EXPECT_EQ(v.intError(), c.error);
    EXPECT_EQ(v.strFormato(), c.layout);
    EXPECT_EQ(v.strProvincia(), c.province);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, RegistrationCases,
    ::testing::Values(CaseRegistrationValidator{"GR-1234-AB", true, true, 0, "11", "GR"},
                      CaseRegistrationValidator{"M 1234AB", true, true, 0, "11", "M"},
                      CaseRegistrationValidator{"M-1234-AB", true, false, 0, "", ""},
                      CaseRegistrationValidator{"XX-1234-AB", true, false, 0, "11", ""},
                      CaseRegistrationValidator{"MA-12345-VE", true, true, 0, "14", "MA"},
                      CaseRegistrationValidator{"MA-12345-R", true, true, 0, "15", "MA"},
                      CaseRegistrationValidator{"MA-12345-A", true, true, 0, "12", "MA"},
                      CaseRegistrationValidator{"MA-123456", true, true, 0, "13", "MA"},
                      CaseRegistrationValidator{"CE-1234-BB", true, true, 0, "11", "CE"},
                      CaseRegistrationValidator{"ML1234BC", true, true, 0, "11", "ML"},
                      CaseRegistrationValidator{"PM-1234-AB", true, false, 0, "11", ""},
                      CaseRegistrationValidator{"1234KLM", true, true, 0, "2N", ""},
                      CaseRegistrationValidator{"E-1234-KLM", true, true, 0, "2E", ""},
                      CaseRegistrationValidator{"C1234KLM", true, true, 0, "2C", ""},
                      CaseRegistrationValidator{"R1234KLM", true, true, 0, "2R", ""},
                      CaseRegistrationValidator{"GR1234KLM", true, false, 0, "", ""},
                      CaseRegistrationValidator{"1234K M", true, false, 0, "", ""},
                      CaseRegistrationValidator{"1234-KLM", false, false, 3, "", ""},
                      CaseRegistrationValidator{"1234 KLM", false, false, 4, "", ""},
                      CaseRegistrationValidator{"-1234", false, false, 1, "", ""},
                      CaseRegistrationValidator{"M/1234", false, false, 1, "", ""},
                      CaseRegistrationValidator{"ABC1234", false, false, 2, "", ""},
                      CaseRegistrationValidator{"M1234567", false, false, 3, "", ""},
                      CaseRegistrationValidator{"gr-1234-ab", false, false, 1, "", ""},
                      CaseRegistrationValidator{"GR-1234-ABCD", false, false, 4, "", ""},
                      CaseRegistrationValidator{"GR-1234-AB1", false, false, 3, "", ""},
                      CaseRegistrationValidator{"", false, false, 0, "", ""}));

TEST(Registration, PartsAndRebuiltText)
{
    clsValMatricula v;
    v.strValor("GR-1234-AB");
    EXPECT_EQ(v.strPrefijo(), "GR");
    EXPECT_EQ(v.strDigitos(), "1234");
    EXPECT_EQ(v.strSufijo(), "AB");
    EXPECT_EQ(v.intNum_Car_Prefijo(), 2);
    EXPECT_EQ(v.intNum_Digitos(), 4);
    EXPECT_EQ(v.intNum_Car_Sufijo(), 2);
    EXPECT_TRUE(v.booHay_Separador());
    EXPECT_EQ(v.strSeparador(), "-");
    EXPECT_EQ(v.strMatricula(), "GR1234AB");
    EXPECT_EQ(v.strMatriculaS(), "GR-1234-AB");

    v.strValor("M 1234AB");
    EXPECT_TRUE(v.booHay_Espacio_Prefijo());
    EXPECT_FALSE(v.booHay_Separador());
    EXPECT_EQ(v.strSeparador(), "0");
    EXPECT_EQ(v.strMatriculaS(), "M -1234-AB");

    v.strValor("1234KLM");
    EXPECT_EQ(v.strMatriculaS(), "1234-KLM");
}

TEST(Registration, OtherSeparatorsWhenAccepted)
{
    clsValMatricula v;
    v.strValor("GR/1234/AB");
    EXPECT_EQ(v.intError(), 1);
    v.strSeparadores_Validos("/");
    EXPECT_TRUE(v.booVal_Correcto());
    EXPECT_EQ(v.strMatriculaS(), "GR/1234/AB");
    v.strSeparadores_Validos("");
    v.strValor("M/1234");
    EXPECT_TRUE(v.booFmt_Correcto());
    EXPECT_EQ(v.strSeparadores_Validos(), "");
}

TEST(Registration, SeparatorsAreWholeCharacters)
{
    clsValMatricula v;
    v.strSeparadores_Validos("€");
    v.strValor("GR€1234€AB");
    EXPECT_TRUE(v.booVal_Correcto());
    EXPECT_EQ(v.strSeparador(), "€");
    v.strValor("GR\xAC" "1234AB");   // a stray byte is not a piece of the separator
    EXPECT_FALSE(v.booFmt_Correcto());
    EXPECT_EQ(v.intError(), 1);
}

TEST(Registration, ReadersAnswerOnlyWithACorrectFormat)
{
    clsValMatricula v;
    v.strValor("GR-1234-AB1");
    EXPECT_EQ(v.strPrefijo(), "");
    EXPECT_EQ(v.intNum_Digitos(), 0);
    EXPECT_EQ(v.strMatriculaS(), "");
    EXPECT_EQ(v.strValor(), "GR-1234-AB1");
}

TEST(Registration, ProvinceTableHasEveryCurrentCode)
{
    const char* codes[] = {"A",  "AB", "AL", "AV", "B",  "BA", "BI", "BU", "C",  "CA", "CC", "CE", "CO",
                           "CR", "CS", "CU", "GC", "GI", "GR", "GU", "H",  "HU", "IB", "J",  "L",  "LE",
                           "LO", "LU", "M",  "MA", "ML", "MU", "NA", "O",  "OU", "P",  "PO", "S",  "SA",
                           "SE", "SG", "SO", "SS", "T",  "TE", "TF", "TO", "V",  "VA", "VI", "Z",  "ZA"};
    EXPECT_EQ(std::size(codes), 52u);
    for (const std::string code : codes) {
        clsValMatricula v;
        const std::string prefix = code.size() == 1 ? code + " " : code;
        v.strValor(prefix + "1234AB");
        EXPECT_TRUE(v.booVal_Correcto()) << code;
        EXPECT_EQ(v.strProvincia(), code);
    }
    for (const std::string old : {"GE", "OR", "PM", "LR", "XX"}) {
        clsValMatricula v;
        v.strValor(old + "1234AB");
        EXPECT_FALSE(v.booVal_Correcto()) << old;
    }
}

} // namespace
