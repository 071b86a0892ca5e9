// Tests of ClsValNifIntra: lengths and characters by country.
#include "validation/eu_vat_validator.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct CaseEuVatValidator {
    const char* country;
    // Expected without the country code in front: "DE123456789" is refused for DE, while
    // "123456789" passes.
    const char* number;
    bool valid;
};

// Names the case in test listings.
void PrintTo(const CaseEuVatValidator& c, std::ostream* os)
{
    *os << "'" << c.country << " " << c.number << "'";
}

class EuVatCases : public ::testing::TestWithParam<CaseEuVatValidator> {};

TEST_P(EuVatCases, Verdict)
{
    ClsValNifIntra v;
    v.strCodPais(GetParam().country);
    v.strNifIntraComunitario(GetParam().number);
    EXPECT_EQ(v.booValidarNifIntracomunitario(), GetParam().valid)
        << GetParam().country << " " << GetParam().number;
}

// Length and characters are both checked. SE takes twelve digits, so "12345678901A" has the right
// length and still fails; "1234 678" fails for DK because a blank is not a digit. Some countries
// allow several lengths: CZ takes 8 to 10 digits and RO 2 to 10. Outer blanks are ignored in both
// texts, but case counts differently: country "de" is refused, while the final "x" of the IE
// number is accepted. Both ES rows are refused, as is an empty country.
INSTANTIATE_TEST_SUITE_P(
    Examples, EuVatCases,
    ::testing::Values(CaseEuVatValidator{"DE", "123456789", true}, CaseEuVatValidator{"DE", "12345678A", false},
                      CaseEuVatValidator{"DE", "DE123456789", false}, CaseEuVatValidator{"de", "123456789", false},
                      CaseEuVatValidator{" DE ", " 123456789 ", true}, CaseEuVatValidator{"ES", "12345678Z", false},
                      CaseEuVatValidator{"ES", "B12345674", false}, CaseEuVatValidator{"", "12345678", false},
                      CaseEuVatValidator{"AT", "U12345678", true}, CaseEuVatValidator{"AT", "U1234567", false},
                      CaseEuVatValidator{"GB", "GD123", true}, CaseEuVatValidator{"GB", "123456789", true},
                      CaseEuVatValidator{"GB", "1234567890", false}, CaseEuVatValidator{"GB", "123456789012", true},
                      CaseEuVatValidator{"RO", "12", true}, CaseEuVatValidator{"RO", "1", false}, CaseEuVatValidator{"RO", "1234567890", true},
                      CaseEuVatValidator{"RO", "12345678901", false}, CaseEuVatValidator{"NL", "123456789B01", true},
                      CaseEuVatValidator{"FR", "AB123456789", true}, CaseEuVatValidator{"CZ", "12345678", true},
                      CaseEuVatValidator{"CZ", "123456789", true}, CaseEuVatValidator{"CZ", "1234567890", true},
                      CaseEuVatValidator{"CZ", "12345678901", false}, CaseEuVatValidator{"DK", "1234 678", false},
                      CaseEuVatValidator{"IE", "1234567x", true}, CaseEuVatValidator{"CY", "12345678L", true},
                      CaseEuVatValidator{"EL", "123456789", true}, CaseEuVatValidator{"PT", "12345678", false},
                      CaseEuVatValidator{"BG", "1234567890", true}, CaseEuVatValidator{"LT", "123456789012", true},
                      CaseEuVatValidator{"LT", "1234567890", false}, CaseEuVatValidator{"BE", "0123456789", true},
                      CaseEuVatValidator{"IT", "12345678901", true}, CaseEuVatValidator{"SE", "123456789012", true},
                      CaseEuVatValidator{"SE", "12345678901A", false}, CaseEuVatValidator{"LU", "1234567", false},
                      CaseEuVatValidator{"FI", "", false}, CaseEuVatValidator{"NL", "", false}, CaseEuVatValidator{"GB", "", false}));

// A new object can be used without setting a country. It starts with DK and an empty number, so
// eight digits pass and seven do not.
TEST(EuVat, NewObjectIsDenmark)
{
    ClsValNifIntra v;
    EXPECT_EQ(v.strCodPais(), "DK");
    EXPECT_EQ(v.strNifIntraComunitario(), "");
    v.strNifIntraComunitario("12345678");
    EXPECT_TRUE(v.booValidarNifIntracomunitario());
    v.strNifIntraComunitario("1234567");
    EXPECT_FALSE(v.booValidarNifIntracomunitario());
}

// The getters return blanks and lower case untouched. Since " DE " passes in the table above, the
// blanks are removed for the check only, not in the stored text.
TEST(EuVat, TextsAreStoredAsGiven)
{
    ClsValNifIntra v;
    v.strCodPais(" de ");
    v.strNifIntraComunitario(" 1a ");
    EXPECT_EQ(v.strCodPais(), " de ");
    EXPECT_EQ(v.strNifIntraComunitario(), " 1a ");
}

} // namespace
