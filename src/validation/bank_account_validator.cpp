// clsValBanco: formatting of the account parts and the two check digits
// (see bank_account_validator.h).
#include "validation/bank_account_validator.h"

#include "validation/text_chars.h"

#include <cmath>
#include <optional>

using namespace validation_detail;

namespace {

// The text formatted with `width` zero digits as a number pattern: a text
// that reads as a number (optional blanks, optional sign, digits, optional
// decimals) is written as a whole number, rounded half away from zero, with
// at least `width` digits; nullopt when the text is not a number.
std::optional<std::string> formatNumber(const std::string& text, std::size_t width)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::string digits;
    while (i < n && text[i] >= '0' && text[i] <= '9') digits += text[i++];
    std::string decimals;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && text[i] >= '0' && text[i] <= '9') decimals += text[i++];
    }
    while (i < n && text[i] == ' ') ++i;
    if (i != n || (digits.empty() && decimals.empty())) return std::nullopt;

    // Whole part without its leading zeros, rounded on the first decimal.
    std::size_t z = 0;
    while (z < digits.size() && digits[z] == '0') ++z;
    std::string whole = digits.substr(z);
    if (!decimals.empty() && decimals[0] >= '5') {
        int k = static_cast<int>(whole.size()) - 1;
        while (k >= 0 && whole[k] == '9') whole[k--] = '0';
        if (k < 0) whole.insert(whole.begin(), '1');
        else ++whole[k];
    }
    if (whole.size() < width) whole.insert(whole.begin(), width - whole.size(), '0');
    const bool zero = whole.find_first_not_of('0') == std::string::npos;
    return (negative && !zero ? "-" : "") + whole;
}

// The value of the leading digits, blanks ignored; 0 when the text does not
// start with a digit. Only zero or not matters to the caller.
bool leadingValueIsZero(const std::string& text)
{
    for (char c : text) {
        if (c == ' ') continue;
        if (c < '0' || c > '9') return true;
        if (c != '0') return false;
    }
    return true;
}

void assignFormatted(std::string& field, const std::string& value, std::size_t width)
{
    try {
        const auto f = formatNumber(value, width);
        field = f ? *f : value;
    } catch (...) {
        // A failed formatting leaves the previous value.
    }
}

// The check digit of a weighted sum: 11 - (sum mod 11), with 10 -> 1 and 11 -> 0.
std::uint8_t checkDigit(int sum)
{
    int d = 11 - sum % 11;
    if (d == 10) d = 1;
    if (d == 11) d = 0;
    return static_cast<std::uint8_t>(d);
}

} // namespace

clsValBanco::clsValBanco() : m_pesos{1, 2, 4, 8, 5, 10, 9, 7, 3, 6}
{
    strEntidad("0");
    strSucursal("0");
    strDC("0");
    strCuenta("0");
}

void clsValBanco::strEntidad(const std::string& value) { assignFormatted(m_strEntidad, value, 4); }
void clsValBanco::strSucursal(const std::string& value) { assignFormatted(m_strSucursal, value, 4); }
void clsValBanco::strDC(const std::string& value) { assignFormatted(m_strDC, value, 2); }
void clsValBanco::strCuenta(const std::string& value) { assignFormatted(m_strCuenta, value, 10); }

bool clsValBanco::booCalcular_DC(std::string& digits) const
{
    digits.clear();
    try {
        // Characters by position; a missing one counts 0 like a non-digit.
        const auto valueAt = [](const std::vector<std::string>& cs, std::size_t i) {
            return i < cs.size() ? digitValue(cs[i]) : 0;
        };
        const std::vector<std::string> s = chars(m_strEntidad + m_strSucursal);
        short a = 0;
        for (int i = 8; i >= 1; --i) a = checked16(a + m_pesos[i + 1] * valueAt(s, i - 1));
        const std::vector<std::string> cuenta = chars(m_strCuenta);
        short c = 0;
        for (int j = 10; j >= 1; --j) c = checked16(c + m_pesos[j - 1] * valueAt(cuenta, j - 1));
        digits = std::to_string(checkDigit(a)) + std::to_string(checkDigit(c));
        return true;
    } catch (...) {
        digits.clear();
        return false;
    }
}

bool clsValBanco::booValidar()
{
    try {
        if (leadingValueIsZero(m_strEntidad) || leadingValueIsZero(m_strCuenta)) return false;
        std::string d;
        booCalcular_DC(d);
        return m_strDC == d;
    } catch (...) {
        return false;
    }
}
