// Compares the tax-number and bank-account validators with the verdicts of an
// independent implementation of the usual algorithms, over the tables
// committed in tests/data (made by data/generate_cases.py). Rows where Kovel
// knowingly departs from the usual rule name the difference; they are checked
// against Kovel's own verdict, and every other row must agree with the
// independent one.
#include "validation/bank_account_validator.h"
#include "validation/tax_number_validator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Row = std::map<std::string, std::string>;

// The tables hold no quoted fields: no text contains a comma.
std::vector<Row> readTable(const std::string& name)
{
    std::ifstream in(std::string(VALIDATION_TEST_DATA_DIR) + "/" + name);
    std::vector<Row> rows;
    std::string line;
    std::vector<std::string> header;
    const auto split = [](const std::string& l) {
        std::vector<std::string> f;
        std::stringstream ss(l);
        std::string cell;
        while (std::getline(ss, cell, ',')) f.push_back(cell);
        if (!l.empty() && l.back() == ',') f.emplace_back();
        return f;
    };
    if (!std::getline(in, line)) return rows;
    header = split(line);
    while (std::getline(in, line)) {
        const auto f = split(line);
        Row r;
        for (std::size_t i = 0; i < header.size(); ++i) r[header[i]] = i < f.size() ? f[i] : std::string();
        rows.push_back(std::move(r));
    }
    return rows;
}

void checkTable(const std::vector<Row>& rows, std::size_t minimum, const std::function<bool(const Row&)>& verdict,
                const std::function<std::string(const Row&)>& label)
{
    ASSERT_GE(rows.size(), minimum);
    int differences = 0;
    for (const Row& r : rows) {
        const bool expected = r.at("expected_valid") == "1";
        if (r.at("difference").empty())
            ASSERT_EQ(r.at("expected_valid"), r.at("standard_valid")) << "table row " << label(r);
        else
            ++differences;
        EXPECT_EQ(verdict(r), expected) << label(r) << (r.at("difference").empty() ? "" : " (" + r.at("difference") + ")");
    }
    EXPECT_GT(differences, 0);
}

TEST(GeneratedCases, PersonalNumbers)
{
    const auto rows = readTable("nif_cases.csv");
    checkTable(
        rows, 300,
        [](const Row& r) {
            clsValNIF v;
            v.strValor(r.at("text"));
            const bool ok = v.booVal_Correcto();
            if (ok) {
                EXPECT_TRUE(v.booPF()) << r.at("text");
            }
            return ok;
        },
        [](const Row& r) { return "'" + r.at("text") + "'"; });
}

TEST(GeneratedCases, EntityNumbers)
{
    const auto rows = readTable("cif_cases.csv");
    checkTable(
        rows, 300,
        [](const Row& r) {
            clsValNIF v;
            v.strValorCIF(r.at("text"));
            const bool ok = v.booVal_Correcto();
            if (ok) {
                EXPECT_TRUE(v.booPJ()) << r.at("text");
            }
            // Through the general assignment an entity number gets the same verdict.
            clsValNIF w;
            w.strValor(r.at("text"));
            if (w.booPJ() || !w.booPF()) {
                EXPECT_EQ(w.booVal_Correcto(), ok) << r.at("text");
            }
            return ok;
        },
        [](const Row& r) { return "'" + r.at("text") + "'"; });
}

TEST(GeneratedCases, BankAccounts)
{
    const auto rows = readTable("ccc_cases.csv");
    checkTable(
        rows, 300,
        [](const Row& r) {
            clsValBanco v;
            v.strEntidad(r.at("bank"));
            v.strSucursal(r.at("branch"));
            v.strDC(r.at("dc"));
            v.strCuenta(r.at("account"));
            return v.booValidar();
        },
        [](const Row& r) { return r.at("bank") + "-" + r.at("branch") + "-" + r.at("dc") + "-" + r.at("account"); });
}

} // namespace
