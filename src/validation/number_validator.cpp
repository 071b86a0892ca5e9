// clsValNumero: the analysis of a number text (see number_validator.h).
#include "validation/number_validator.h"

#include "platform/runtime_error.h"
#include "platform/text.h"
#include "validation/text_chars.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

using namespace validation_detail;

namespace {
// A digit string as a double; a value beyond the double range is an
// overflow (RuntimeError 6) the caller traps.
double toDouble(const std::string& digits)
{
    // The callers pass digits only, so strtod meets no sign, decimal point or exponent and the
    // locale cannot change the result. Past about 15 digits the double rounds; past roughly 309
    // digits it becomes infinite, which the next line turns into an exception.
    const double d = std::strtod(digits.c_str(), nullptr);
    if (std::isinf(d)) throw kovel::RuntimeError(kovel::err::Overflow, "Overflow");
    return d;
}
} // namespace

// A new object starts from the same blank state that strValor restores before each analysis.
clsValNumero::clsValNumero() { Iniciar_Propiedades(); }

std::string clsValNumero::strEntero_con_miles()
{
    return strEntero_con_miles(kovel::Value("."));
}

// Groups only the stored integer digits, so the sign, the counted leading zeros and the decimals
// do not appear: "-0012345,6" gives "12.345" with ".". A text whose format is not correct, or a
// failure on the way, gives an empty text.
std::string clsValNumero::strEntero_con_miles(const kovel::Value& p_strSeparador_de_miles)
{
    try {
        if (!booFmt_Correcto()) return {};
        // Only the first character of the separator is used; an empty one leaves the digits
        // ungrouped.
        const std::string sep = kovel::text::left(p_strSeparador_de_miles.toText(), 1);
        const std::vector<std::string> digits = chars(m_strValor_Entero);
        std::string result;
        int k = 0;
        // Runs from the last digit to the first, with k counting the digits in the current group.
        // For "1234567" the separator goes in before 4 and before 1 is added, giving "1.234.567".
        for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
            if (k > 2) {
                result = sep + result;
                // Restarts at 1, not 0, because the digit added below already belongs to the new
                // group.
                k = 1;
            } else {
                ++k;
            }
            result = *it + result;
        }
        if (!sep.empty() && result.compare(0, sep.size(), sep) == 0) result.erase(0, sep.size());
        return result;
    } catch (...) {
        m_estado.Mostrar_Fallo("[ValNumero]strEntero_con_miles");
        return {};
    }
}

short clsValNumero::intError() const { return m_estado.intError(); }
bool clsValNumero::booVal_Correcto() const { return m_estado.booValor_Correcto(); }
bool clsValNumero::booFmt_Correcto() const { return m_estado.booFormato_Correcto(); }
std::string clsValNumero::strValor() const { return m_estado.strValor(); }

bool clsValNumero::booEs_Cero() { return m_estado.Leer("Get_booEs_Cero", false, [&] { return m_booEs_Cero; }); }
bool clsValNumero::booEs_Decimal()
{
    return m_estado.Leer("Get_booEs_Decimal", false, [&] { return m_booEs_Decimal; });
}
// Without a separator in the number the field still holds its starting blank, so "12" reads as " "
// here, not as an empty text.
std::string clsValNumero::strSeparador_Decimal()
{
    return m_estado.Leer("Get_strSeparador_Decimal", std::string(), [&] { return m_strSeparador_Decimal; });
}
// The magnitude without the sign: "-12,5" gives 12 here, and only dblValor_Numerico is negative.
double clsValNumero::dblValor_Entero()
{
    return m_estado.Leer("Get_dblValor_Entero", 0.0, [&] { return m_dblValor_Entero; });
}
double clsValNumero::dblValor_Numerico()
{
    return m_estado.Leer("Get_dblValor_Numerico", 0.0, [&] { return m_dblValor_Numerico; });
}
// The decimal digits read as a whole number: "1,05" gives 5, not 0.05. intNum_Decimales (2 here)
// is needed to scale it.
double clsValNumero::dblValor_Decimal()
{
    return m_estado.Leer("Get_dblValor_Decimal", 0.0, [&] { return m_dblValor_Decimal; });
}
std::string clsValNumero::strValor_Entero()
{
    return m_estado.Leer("Get_strValor_Entero", std::string(), [&] { return m_strValor_Entero; });
}
std::string clsValNumero::strValor_Decimal()
{
    return m_estado.Leer("Get_strValor_Decimal", std::string(),
                         [&] { return m_booEs_Decimal ? m_strValor_Decimal : std::string(); });
}
short clsValNumero::intNum_Enteros()
{
    return m_estado.Leer("Get_intNum_Enteros", short(0), [&] { return m_intNum_Enteros; });
}
short clsValNumero::intNum_Decimales()
{
    return m_estado.Leer("Get_intNum_Decimales", short(0), [&] { return m_intNum_Decimales; });
}
// The field is " " both for no sign and for a leading blank. The flag tells them apart: "5" gives
// an empty text, " 5" gives " ".
std::string clsValNumero::strSigno()
{
    return m_estado.Leer("Get_strSigno", std::string(), [&] { return m_booTiene_Signo ? m_strSigno : std::string(); });
}
bool clsValNumero::booNegativo() { return m_estado.Leer("Get_booNegativo", false, [&] { return m_booNegativo; }); }
bool clsValNumero::booPositivo() { return m_estado.Leer("Get_booPositivo", false, [&] { return m_booPositivo; }); }
short clsValNumero::intNum_Ceros_Izquierda()
{
    return m_estado.Leer("Get_intNum_Ceros_Izquierda", short(0), [&] { return m_intNum_Ceros_Izquierda; });
}
bool clsValNumero::booTiene_Signo()
{
    return m_estado.Leer("Get_booTiene_Signo", false, [&] { return m_booTiene_Signo; });
}

void clsValNumero::strValor(const std::string& value)
{
    try {
        // The reset must come before the analysis, because Analizar adds to the counters and digit
        // strings. Without it, "12" followed by "34" would leave "1234" as the integer digits.
        m_estado.Asignar(value, [&] {
            Iniciar_Propiedades();
            Analizar();
        });
    } catch (...) {
        m_estado.Mostrar_Fallo("Let_strValor");
    }
}

void clsValNumero::strSeparadores_Decimales_Validos(const std::string& value)
{
    try {
        if (value == m_strSeparadores_Decimales_Validos) return;
        // Stored before the reanalysis, since Analizar reads this field. The callback goes through
        // strValor so that the properties are reset first.
        m_strSeparadores_Decimales_Validos = value;
        m_estado.Reanalizar([&](const std::string& v) { strValor(v); });
    } catch (...) {
        m_estado.Mostrar_Fallo("Let_strSeparadores_Decimales_Validos");
    }
}

std::string clsValNumero::strSeparadores_Decimales_Validos()
{
    try {
        return m_strSeparadores_Decimales_Validos;
    } catch (...) {
        m_estado.Mostrar_Fallo("Get_strSeparadores_Decimales_Validos");
        return {};
    }
}

// One pass with a shared index i: optional sign, integer digits, one separator, decimal digits. It
// expects the properties freshly reset. The error numbers tell where it stopped: 1 at the first
// character, 2 in the integer part, 3 after the separator.
bool clsValNumero::Analizar()
{
    try {
        if (!m_estado.booValor_Iniciado()) return false;
        const std::vector<std::string> t = chars(m_estado.strValor());
        m_booPositivo = true;
        m_booNegativo = false;
        std::size_t i = 0;

        const std::string& c0 = t[0];
        if (!isDigit(c0)) {
            // A blank takes the place of a sign and counts as positive. Only one such character is
            // consumed; a second one is tested as a separator below.
            if (c0 == "+" || c0 == "-" || c0 == " ") {
                m_booTiene_Signo = true;
                m_strSigno = c0;
                if (c0 == "-") {
                    m_booPositivo = false;
                    m_booNegativo = true;
                }
                i = 1;
            } else if (m_strSeparadores_Decimales_Validos.empty()
                       || !containsChar(m_strSeparadores_Decimales_Validos, c0)) {
                Asignar_Error(1);
                return false;
            }
            // A leading decimal separator: the integer part is empty (",5" is 0.5).
        }

        // Integer part: zeros before the first other digit are only counted.
        bool significant = false;
        while (i < t.size()) {
            const std::string& c = t[i];
            if (isDigit(c)) {
                // "007" counts two zeros and keeps "7"; in "100" the zeros follow a significant
                // digit and are kept.
                if (c == "0" && !significant) {
                    m_intNum_Ceros_Izquierda = checked16(m_intNum_Ceros_Izquierda + 1L);
                } else {
                    significant = true;
                    m_intNum_Enteros = checked16(m_intNum_Enteros + 1L);
                    m_strValor_Entero += c;
                }
                ++i;
            } else {
                // With an empty list, whatever non-digit follows the integer part is taken as the
                // separator. Otherwise "1.234,5" with only "," valid stops here with error 2.
                if (!m_strSeparadores_Decimales_Validos.empty()
                    && !containsChar(m_strSeparadores_Decimales_Validos, c)) {
                    Asignar_Error(2);
                    return false;
                }
                m_booEs_Decimal = true;
                m_strSeparador_Decimal = c;
                ++i;
                break;
            }
        }

        // An integer part made only of zeros keeps one as its digit: "000" becomes "0" with one
        // integer digit and two leading zeros.
        if (m_intNum_Ceros_Izquierda > 0 && m_intNum_Enteros == 0) {
            m_strValor_Entero = "0";
            m_intNum_Enteros = 1;
            m_intNum_Ceros_Izquierda = static_cast<short>(m_intNum_Ceros_Izquierda - 1);
        }
        m_dblValor_Entero = kovel::text::trim(m_strValor_Entero).empty() ? 0 : toDouble(m_strValor_Entero);

        // Starts just after the separator; without one, i is already at the end and nothing runs.
        // A second separator, as in "1,2,3", gives error 3.
        for (; i < t.size(); ++i) {
            if (!isDigit(t[i])) {
                Asignar_Error(3);
                return false;
            }
            m_intNum_Decimales = checked16(m_intNum_Decimales + 1L);
            m_strValor_Decimal += t[i];
        }
        m_dblValor_Decimal = m_strValor_Decimal.empty() ? 0 : toDouble(m_strValor_Decimal);

        m_booEs_Cero = m_dblValor_Entero == 0 && m_dblValor_Decimal == 0;
        // "-12,05" gives 12 + 5 / 10^2 = 12.05, and the next line makes it -12.05. Zeros at the
        // start of the decimals count through the exponent.
        m_dblValor_Numerico = m_dblValor_Entero + m_dblValor_Decimal / std::pow(10.0, m_intNum_Decimales);
        if (m_booNegativo) m_dblValor_Numerico *= -1;

        // Reached only when the whole text has passed, so the early returns and a trapped overflow
        // never set these two flags.
        m_estado.booFormato_Correcto(true);
        m_estado.booValor_Correcto(true);
        return true;
    } catch (...) {
        m_estado.Mostrar_Fallo("Analizar");
        return false;
    }
}

void clsValNumero::Iniciar_Propiedades()
{
    try {
        m_booTiene_Signo = false;
        m_strSigno = " ";
        m_booPositivo = false;
        m_booNegativo = false;
        m_intNum_Ceros_Izquierda = 0;
        m_intNum_Enteros = 0;
        m_dblValor_Entero = 0;
        m_strValor_Entero.clear();
        m_booEs_Decimal = false;
        m_strSeparador_Decimal = " ";
        m_intNum_Decimales = 0;
        m_dblValor_Decimal = 0;
        m_strValor_Decimal.clear();
        m_booEs_Cero = false;
        m_dblValor_Numerico = 0;
    } catch (...) {
        m_estado.Mostrar_Fallo("Iniciar_Propiedades");
    }
}
