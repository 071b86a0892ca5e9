// Tests of ClsValNifIntra: lengths and characters by country.
#include "validation/eu_vat_validator.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct Case {
    const char* country;
    const char* number;
    bool valid;
};

// Names the case in test listings.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << "'" << c.country << " " << c.number << "'";
}

class EuVatCases : public ::testing::TestWithParam<Case> {};

TEST_P(EuVatCases, Verdict)
{
    ClsValNifIntra v;
    v.strCodPais(GetParam().country);
    v.strNifIntraComunitario(GetParam().number);
    EXPECT_EQ(v.booValidarNifIntracomunitario(), GetParam().valid)
        << GetParam().country << " " << GetParam().number;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, EuVatCases,
    ::testing::Values(Case{"DE", "123456789", true}, Case{"DE", "12345678A", false},
                      Case{"DE", "DE123456789", false}, Case{"de", "123456789", false},
                      Case{" DE ", " 123456789 ", true}, Case{"ES", "12345678Z", false},
                      Case{"ES", "B12345674", false}, Case{"", "12345678", false},
                      Case{"AT", "U12345678", true}, Case{"AT", "U1234567", false},
                      Case{"GB", "GD123", true}, Case{"GB", "123456789", true},
                      Case{"GB", "1234567890", false}, Case{"GB", "123456789012", true},
                      Case{"RO", "12", true}, Case{"RO", "1", false}, Case{"RO", "1234567890", true},
                      Case{"RO", "12345678901", false}, Case{"NL", "123456789B01", true},
                      Case{"FR", "AB123456789", true}, Case{"CZ", "12345678", true},
                      Case{"CZ", "123456789", true}, Case{"CZ", "1234567890", true},
                      Case{"CZ", "12345678901", false}, Case{"DK", "1234 678", false},
                      Case{"IE", "1234567x", true}, Case{"CY", "12345678L", true},
                      Case{"EL", "123456789", true}, Case{"PT", "12345678", false},
                      Case{"BG", "1234567890", true}, Case{"LT", "123456789012", true},
                      Case{"LT", "1234567890", false}, Case{"BE", "0123456789", true},
                      Case{"IT", "12345678901", true}, Case{"SE", "123456789012", true},
                      Case{"SE", "12345678901A", false}, Case{"LU", "1234567", false},
                      Case{"FI", "", false}, Case{"NL", "", false}, Case{"GB", "", false}));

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

TEST(EuVat, TextsAreStoredAsGiven)
{
    ClsValNifIntra v;
    v.strCodPais(" de ");
    v.strNifIntraComunitario(" 1a ");
    EXPECT_EQ(v.strCodPais(), " de ");
    EXPECT_EQ(v.strNifIntraComunitario(), " 1a ");
}

} // namespace
