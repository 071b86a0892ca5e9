// Tests of clsValBanco: the two check digits, zero-filling and the handling
// of texts that are not numbers.
#include "validation/bank_account_validator.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct Case {
    const char* bank;
    const char* branch;
    const char* dc;
    const char* account;
    bool valid;
};

// Names the case in test listings.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << "'" << c.bank << "-" << c.branch << "-" << c.dc << "-" << c.account << "'";
}

class BankAccountCases : public ::testing::TestWithParam<Case> {};

TEST_P(BankAccountCases, Verdict)
{
    const Case& c = GetParam();
    clsValBanco v;
    v.strEntidad(c.bank);
    v.strSucursal(c.branch);
    v.strDC(c.dc);
    v.strCuenta(c.account);
    EXPECT_EQ(v.booValidar(), c.valid);
    EXPECT_EQ(v.booValidar(), c.valid);   // may be asked any number of times
}

INSTANTIATE_TEST_SUITE_P(
    Examples, BankAccountCases,
    ::testing::Values(Case{"2100", "0418", "45", "0200051332", true},
                      Case{"2100", "0418", "54", "0200051332", false},
                      Case{"1234", "5678", "06", "1234567890", true},
                      Case{"1234", "5678", "6", "1234567890", true},       // stored as 06
                      Case{"1234", "5678", "60", "1234567890", false},
                      // A remainder of 1 gives 11 - 1 = 10, written 1; a remainder of 0
                      // gives 11, written 0.
                      Case{"0014", "0000", "10", "0000000015", true},
                      Case{"0015", "0000", "01", "0000000002", true},
                      Case{"0014", "0000", "11", "0000000002", true},
                      Case{"0014", "0000", "00", "0000000015", false},
                      // Branch zero is allowed.
                      Case{"2100", "0000", "62", "0000000011", true},
                      // Bank code or account of zero: refused even when the digits match.
                      Case{"0000", "0418", "95", "0200051332", false},
                      Case{"2100", "0418", "40", "0000000000", false},
                      // Short digit strings are zero-filled before the check.
                      Case{"2100", "418", "45", "200051332", true},
                      // Non-numeric texts are stored as given and count 0 digit by digit.
                      Case{"ABCD", "0418", "00", "0200051332", false},
                      Case{"21A0", "0418", "45", "0200051332", true},
                      Case{"21A0", "0418", "55", "0200051332", false}));

TEST(BankAccount, FreshObjectHoldsZerosAndIsNotValid)
{
    clsValBanco v;
    EXPECT_EQ(v.strEntidad(), "0000");
    EXPECT_EQ(v.strSucursal(), "0000");
    EXPECT_EQ(v.strDC(), "00");
    EXPECT_EQ(v.strCuenta(), "0000000000");
    EXPECT_FALSE(v.booValidar());
}

struct StoreCase {
    const char* typed;
    const char* stored;
};

// Names the case in test listings.
void PrintTo(const StoreCase& c, std::ostream* os)
{
    *os << "'" << c.typed << "'";
}

class BankAccountStorage : public ::testing::TestWithParam<StoreCase> {};

TEST_P(BankAccountStorage, BankCodeIsStoredAsFormatted)
{
    clsValBanco v;
    v.strEntidad(GetParam().typed);
    EXPECT_EQ(v.strEntidad(), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Examples, BankAccountStorage,
                         ::testing::Values(StoreCase{"21", "0021"}, StoreCase{"12345", "12345"},
                                           StoreCase{"0012345", "12345"}, StoreCase{"ABCD", "ABCD"},
                                           StoreCase{"21A0", "21A0"}, StoreCase{"", ""},
                                           StoreCase{" 21 ", "0021"}, StoreCase{"-5", "-0005"}));

TEST(BankAccount, AllPartsHaveTheirWidths)
{
    clsValBanco v;
    v.strSucursal("7");
    v.strDC("5");
    v.strCuenta("123");
    EXPECT_EQ(v.strSucursal(), "0007");
    EXPECT_EQ(v.strDC(), "05");
    EXPECT_EQ(v.strCuenta(), "0000000123");
}

} // namespace
