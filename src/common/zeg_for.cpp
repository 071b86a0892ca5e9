// ZEG_FOR procedures (see zeg_for.h). Number texts are handled as digit
// strings; the rounding decision is made on the digits, never on a binary
// fraction. Each statement that can fail is a step of an ErrorTrap.
#include "common/zeg_for.h"

#include "common/regional_settings.h"
#include "platform/error_trap.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace ZEG_FOR {

namespace text = kovel::text;
using kovel::Currency;
using kovel::RuntimeError;

namespace {

std::string titulo(const char* procedimiento)
{
    return std::string(kDescripcionModulo) + ":" + procedimiento;
}

bool esDigito(char c)
{
    return c >= '0' && c <= '9';
}

// An empty text is refused: leerEntero then raises a type mismatch, and strRedondearDecimales can
// subtract 1 from the length of the rest.
bool soloDigitos(const std::string& s)
{
    if (s.empty())
        return false;
    for (char c : s)
        if (!esDigito(c))
            return false;
    return true;
}

// Raised inside a step, so the trap tells it and the result the step was to set keeps its earlier
// value. Being noreturn, it can close a guard with no return after it.
[[noreturn]] void tipoIncorrecto()
{
    throw RuntimeError(kovel::err::TypeMismatch, "Type mismatch");
}

[[noreturn]] void desbordamiento()
{
    throw RuntimeError(kovel::err::Overflow, "Overflow");
}

// A whole number written in digits (blanks around allowed), as a double.
double leerEntero(const std::string& texto)
{
    const std::string s = text::trim(texto);
    if (!soloDigitos(s))
        tipoIncorrecto();
    double v = 0;
    for (char c : s)
        v = v * 10 + (c - '0');
    if (!std::isfinite(v))
        desbordamiento();
    return v;
}

// A text of digits converted to an amount; overflow when it does not fit.
Currency aCurrency(const std::string& texto)
{
    const std::string s = text::trim(texto);
    std::string cuerpo = s;
    if (!cuerpo.empty() && (cuerpo[0] == '+' || cuerpo[0] == '-'))
        cuerpo.erase(0, 1);
    // The form is checked on the copy without its sign, so that no value from parse, which
    // receives the sign, can be taken as out of range.
    if (!soloDigitos(cuerpo))
        tipoIncorrecto();
    const auto v = Currency::parse(s);
    if (!v)
        desbordamiento();
    return *v;
}

Currency sumar(Currency a, Currency b)
{
    const auto r = a.plus(b);
    if (!r)
        desbordamiento();
    return *r;
}

// The plain text of an amount as the machine wrote it: no grouping, the
// decimals it needs, the regional decimal separator.
std::string textoPlano(Currency v)
{
    std::string s = v.toString();
    const auto punto = s.find('.');
    if (punto != std::string::npos)
        s.replace(punto, 1, kovel::regionalSettings().decimalSeparator);
    return s;
}

// Byte offset of the last occurrence of `sep` in `s`, or npos. Byte search
// is sound on UTF-8: a whole character only matches at a character start.
std::size_t ultimo(const std::string& s, const std::string& sep)
{
    // rfind with an empty text answers the end of s, which would pass for a separator found there.
    if (sep.empty())
        return std::string::npos;
    return s.rfind(sep);
}

// Steps 5 and 6 of the split: frame, clean and strip the two parts.
void partir(const std::string& s, std::size_t pos, std::size_t largoSep, std::string& entero,
            std::string& decimal)
{
    // The added zeros keep either part from being empty and go again in the stripping: split at a
    // comma, ",5" gives "0" and "5", and "12," gives "12" and "0".
    if (pos != std::string::npos) {
        entero = "0" + s.substr(0, pos);
        decimal = s.substr(pos + largoSep) + "0";
    } else {
        entero = s;
        decimal = "0";
    }
    // Cleaning goes first, since the stripping stops at the first character other than a zero.
    // Split at a comma, "1.234,50" ends as "1234" and "5".
    entero = strEliminarCerosIzquierda(strEliminarCaracteresNoNumericos(entero));
    decimal = strEliminarCerosDerecha(strEliminarCaracteresNoNumericos(decimal));
}

bool esCero(const std::string& digitos)
{
    for (char c : digitos)
        if (c != '0')
            return false;
    return true;
}

} // namespace

// The outputs get their zero values before the number is read, so a blank text gives "+", "0",
// "0", and p_strNumero must not be the same string as one of them. With "." as separator,
// "-1234.50" gives "-", "1234" and "5". If the separator is not found, the whole text is the
// integer part.
void voidTrocearNumero(const std::string& p_strNumero, std::string& p_strSigno, std::string& p_strEntero,
                       std::string& p_strDecimal, const std::string& p_strSeparadorDecimal)
{
    const std::string t = titulo("voidTrocearNumero");
    kovel::ErrorTrap trap;
    p_strSigno = "+";
    p_strEntero = "0";
    p_strDecimal = "0";
    std::string s;
    trap.step(t, [&] { s = text::trim(p_strNumero); });
    if (s.empty())
        return;
    trap.step(t, [&] {
        if (s[0] == '+' || s[0] == '-') {
            p_strSigno = s.substr(0, 1);
            s = text::trim(" " + s.substr(1));
        }
    });
    trap.step(t, [&] {
        const std::size_t pos = ultimo(s, p_strSeparadorDecimal);
        partir(s, pos, p_strSeparadorDecimal.size(), p_strEntero, p_strDecimal);
    });
}

// Unlike voidTrocearNumero, it works out the separator itself, leaves the parts empty for a blank
// text, gives no sign where none is written, and keeps the zeros at the ends of both parts.
void booTrocearNumero(const std::string& p_strNumero, std::string& p_strSigno, std::string& p_strEntero,
                      std::string& p_strDecimal)
{
    const std::string t = titulo("booTrocearNumero");
    kovel::ErrorTrap trap;
    p_strSigno.clear();
    p_strEntero.clear();
    p_strDecimal.clear();
    std::string s;
    trap.step(t, [&] { s = text::trim(p_strNumero); });
    if (s.empty())
        return;
    trap.step(t, [&] {
        char separador = ',';
        // A comma anywhere makes the comma the decimal separator. Without one, a single point is
        // taken: "1.234" gives "1" and "234". Two or more points are skipped as grouping:
        // "1.234.567" gives "1234567".
        if (s.find(',') == std::string::npos) {
            const auto puntos = std::count(s.begin(), s.end(), '.');
            if (puntos == 1)
                separador = '.';
        }
        if (s[0] == '+' || s[0] == '-')
            p_strSigno = s.substr(0, 1);
        bool enDecimales = false;
        for (char c : s) {
            if (esDigito(c))
                (enDecimales ? p_strDecimal : p_strEntero) += c;
            else if (c == separador)
                enDecimales = true;
        }
    });
}

// Keeps the last remaining digit, so "000" gives "0", a form the callers compare with. An empty
// text stays empty.
std::string strEliminarCerosDerecha(const std::string& p_strDigitos)
{
    std::string s = p_strDigitos;
    while (s.size() > 1 && s.back() == '0')
        s.pop_back();
    return s;
}

std::string strEliminarCerosIzquierda(const std::string& p_strDigitos)
{
    std::size_t i = 0;
    while (p_strDigitos.size() - i > 1 && p_strDigitos[i] == '0')
        ++i;
    return p_strDigitos.substr(i);
}

// Adds the integer part and the rounded decimals and applies the sign at the end, so halves round
// away from zero. "E" has two decimals, another code none: "-", "12", "345" gives -12.35 with "E"
// and -12 with "P".
Currency curCrearCurrency(const std::string& p_strSigno, const std::string& p_strEntero,
                          const std::string& p_strDecimal, const std::string& p_strMoneda)
{
    const std::string t = titulo("curCrearCurrency");
    kovel::ErrorTrap trap;
    const std::int16_t decimales = p_strMoneda == "E" ? 2 : 0;
    Currency valor;
    // An integer part beyond the range is shown and counts as zero; the
    // value then keeps its rounded decimal part and its sign.
    trap.step(t, [&] {
        if (!p_strEntero.empty())
            valor = aCurrency(p_strEntero);
    });
    trap.step(t, [&] {
        // Rounding up may carry into the integer part: "996" to two decimals gives 1, so 12
        // becomes 13.
        const auto fraccion = Currency::fromDouble(strRedondearDecimales(p_strDecimal, decimales));
        if (!fraccion)
            desbordamiento();
        valor = sumar(valor, *fraccion);
    });
    trap.step(t, [&] {
        if (p_strSigno == "-") {
            const auto n = valor.negated();
            if (!n)
                desbordamiento();
            valor = *n;
        }
    });
    return valor;
}

// Returns the fraction as a number: "345" to two decimals gives 0.35. A failure is told by the
// trap and gives 0. For no decimals the text needs at least one digit, since an empty one is a
// type mismatch.
double strRedondearDecimales(const std::string& p_strDecimal, std::int16_t p_intDecimales)
{
    const std::string t = titulo("strRedondearDecimales");
    kovel::ErrorTrap trap;
    double resultado = 0;
    trap.step(t, [&] {
        const long largo = text::len(p_strDecimal);
        const long n = p_intDecimales;
        double entero = 0;
        if (largo == n) {
            entero = leerEntero(p_strDecimal);
        } else if (largo < n) {
            entero = leerEntero(p_strDecimal + std::string(static_cast<std::size_t>(n - largo), '0'));
        } else {
            entero = n > 0 ? leerEntero(text::left(p_strDecimal, n)) : 0;
            // Half up on the digits: the rest against 5 followed by as many
            // zeros as the rest has further digits. For digit texts of the
            // same length the text order is the number order.
            const std::string resto = text::trim(text::mid(p_strDecimal, n + 1));
            if (!soloDigitos(resto))
                tipoIncorrecto();
            // For "12499" to two decimals the rest "499" is below "500", so 12 stays; for "125"
            // the rest "5" equals "5" and gives 13.
            const std::string mitad = "5" + std::string(resto.size() - 1, '0');
            if (resto >= mitad)
                entero += 1;
        }
        const double divisor = lngPotencia(10, p_intDecimales);
        // lngPotencia gives 0 for a negative exponent, and also after an overflow, which it has
        // already told itself.
        if (divisor == 0)
            throw RuntimeError(kovel::err::DivisionByZero, "Division by zero");
        resultado = entero / divisor;
    });
    return resultado;
}

// Multiplies in double, so powers beyond 32 bits fit. Exponent 0 gives 1; a negative one gives 0
// with no box.
double lngPotencia(std::int32_t p_lngBase, std::int16_t p_intExponente)
{
    const std::string t = titulo("lngPotencia");
    kovel::ErrorTrap trap;
    double resultado = 0;
    if (p_intExponente < 0)
        return resultado;
    trap.step(t, [&] {
        double v = 1;
        for (int i = 0; i < p_intExponente; ++i) {
            v = static_cast<double>(p_lngBase) * v;
            // A power beyond the range of a double is an overflow, not an
            // infinity that a later division would turn into 0.
            if (!std::isfinite(v))
                desbordamiento();
        }
        resultado = v;
    });
    return resultado;
}

// Gives the plain form the other conversions build on: "-" if negative, digits, and a point with
// decimals if there are some. "1.234,50" gives "1234.5", "+7" gives "7", and a blank text gives
// "0".
std::string strFormalizarValorBaseDatos(const std::string& p_strNumero)
{
    const std::string t = titulo("strFormalizarValorBaseDatos");
    kovel::ErrorTrap trap;
    std::string s;
    std::string signo;
    std::string entero = "0";
    std::string decimal = "0";
    trap.step(t, [&] { s = text::trim(p_strNumero); });
    if (s.empty())
        return "0";
    trap.step(t, [&] {
        if (s[0] == '-' || s[0] == '+') {
            if (s[0] == '-')
                signo = "-";
            s = text::trim(" " + s.substr(1));
        }
    });
    if (s.empty())
        return "0";
    trap.step(t, [&] {
        // The decimal separator is the last character that is not a digit,
        // whatever it is; back up to the first byte of that character.
        std::size_t pos = std::string::npos;
        for (std::size_t i = s.size(); i-- > 0;) {
            if (!esDigito(s[i])) {
                pos = i;
                break;
            }
        }
        std::size_t largo = 1;
        if (pos != std::string::npos) {
            // Bytes of the form 10xxxxxx continue a UTF-8 character. With a two-byte separator the
            // search stops at its second byte, this moves pos back by one, and largo becomes 2, so
            // partir drops it whole.
            while (pos > 0 && (static_cast<unsigned char>(s[pos]) & 0xC0) == 0x80)
                --pos;
            largo = text::left(s.substr(pos), 1).size();
        }
        partir(s, pos, largo, entero, decimal);
    });
    // partir leaves no part empty, so comparing with "0" is enough. A zero loses its sign here:
    // "-0,00" gives "0", while "-0,5" gives "-0.5".
    if (decimal != "0")
        return signo + entero + "." + decimal;
    if (entero != "0")
        return signo + entero;
    return "0";
}

std::string strEliminarCaracteresNoNumericos(const std::string& p_strTexto)
{
    std::string s;
    for (char c : p_strTexto)
        if (esDigito(c))
            s += c;
    // partir counts on this "0" for a text with no digits.
    return s.empty() ? "0" : s;
}

// "1.234.567" with "." gives "1234567". The search starts again from the beginning after each
// removal, so a separator formed by joining two pieces goes too.
std::string strEliminarSeparadoresDeMiles(const std::string& p_strTexto, const std::string& p_strSeparador)
{
    const std::string t = titulo("strEliminarSeparadoresDeMiles");
    kovel::ErrorTrap trap;
    std::string s = p_strTexto;
    if (p_strSeparador.empty())
        return s;
    trap.step(t, [&] {
        std::size_t pos;
        while ((pos = s.find(p_strSeparador)) != std::string::npos) {
            if (pos == 0 || pos + p_strSeparador.size() == s.size()) {
                // At either end the separator becomes a blank and is trimmed with any others
                // there; for a blank separator this trim is what makes the loop end.
                s.replace(pos, p_strSeparador.size(), " ");
                s = text::trim(s);
            } else {
                s.erase(pos, p_strSeparador.size());
            }
        }
    });
    return s;
}

// The text is first put in its plain form, so it can be split at "." whatever separator it came
// with: "1.234,567" with "E" becomes "1234.567" and then 1234.57.
Currency curBAS_VAL(const std::string& p_strTexto, const std::string& p_strMoneda)
{
    const std::string t = titulo("curBAS_VAL");
    kovel::ErrorTrap trap;
    Currency valor;
    trap.step(t, [&] {
        std::string signo, entero, decimal;
        voidTrocearNumero(strFormalizarValorBaseDatos(p_strTexto), signo, entero, decimal, ".");
        valor = curCrearCurrency(signo, entero, decimal, p_strMoneda);
    });
    return valor;
}

// Unlike curBAS_VAL, it reads by the regional separators and refuses other characters. A blank or
// unreadable text gives 0 with no box; a number out of range is told by the trap and gives 0 too.
std::int32_t lngBAS_VAL(const std::string& p_strTexto)
{
    const std::string t = titulo("lngBAS_VAL");
    kovel::ErrorTrap trap;
    std::int32_t resultado = 0;
    const std::string s = text::trim(p_strTexto);
    if (s.empty())
        return 0;
    const auto& regional = kovel::regionalSettings();

    // A number in the regional format: an optional sign (blanks may follow
    // it), digits with thousands separators among them, and an optional
    // decimal separator with digits. Anything else reads as 0.
    bool negativo = false;
    std::string entero;
    std::string decimal;
    {
        std::size_t i = 0;
        if (s[i] == '+' || s[i] == '-') {
            negativo = s[i] == '-';
            ++i;
            while (i < s.size() && s[i] == ' ')
                ++i;
        }
        bool enDecimales = false;
        const std::string& sd = regional.decimalSeparator;
        const std::string& sm = regional.thousandsSeparator;
        while (i < s.size()) {
            // The decimal separator is tried before the thousands one, and after it nothing but
            // digits is accepted. With comma and point as separators, "1.234,5" is split into 1234
            // and 5, and "1,5.0" gives 0. Where the grouping falls is not checked.
            if (esDigito(s[i])) {
                (enDecimales ? decimal : entero) += s[i];
                ++i;
            } else if (!enDecimales && !sd.empty() && s.compare(i, sd.size(), sd) == 0) {
                enDecimales = true;
                i += sd.size();
            } else if (!enDecimales && !sm.empty() && s.compare(i, sm.size(), sm) == 0) {
                i += sm.size();
            } else {
                return 0;
            }
        }
        if (entero.empty() && decimal.empty())
            return 0;
    }

    trap.step(t, [&] {
        // Rounded to the nearest whole number, halves to the even one,
        // decided on the digits.
        std::string e = strEliminarCerosIzquierda(entero.empty() ? "0" : entero);
        // Twelve digits fit a long long, so stoll does not overflow; the 32-bit limit is tested
        // below, after rounding and sign. Leading zeros are gone by now and do not count.
        if (e.size() > 12)
            desbordamiento();
        long long v = std::stoll(e);
        if (!decimal.empty()) {
            // "2,5" gives 2, "3,5" gives 4 and "2,51" gives 3. The search starts at index 1
            // because the first decimal is judged on its own.
            const char primero = decimal[0];
            const bool masDeMitad = decimal.find_first_not_of('0', 1) != std::string::npos;
            if (primero > '5' || (primero == '5' && (masDeMitad || v % 2 == 1)))
                ++v;
        }
        if (negativo)
            v = -v;
        if (v < INT32_MIN || v > INT32_MAX)
            desbordamiento();
        resultado = static_cast<std::int32_t>(v);
    });
    return resultado;
}

// Goes through text so that curBAS_VAL does the rounding: 1234.5 gives "1234.5" with "E" and
// "1235" with "P".
std::string strCurrencyVAL_BAS(Currency p_curValor, const std::string& p_strMoneda)
{
    const std::string t = titulo("strCurrencyVAL_BAS");
    kovel::ErrorTrap trap;
    std::string resultado;
    trap.step(t, [&] {
        const Currency redondeado = curBAS_VAL(textoPlano(p_curValor), p_strMoneda);
        resultado = strFormalizarValorBaseDatos(text::trim(textoPlano(redondeado)));
    });
    return resultado;
}

std::string strLongVAL_BAS(std::int32_t p_lngValor)
{
    return std::to_string(p_lngValor);
}

// Rounds through strCurrencyVAL_BAS, then lays out: 1234.5 gives "1.234,50" with "E" and "1.235"
// with "P". Here "P" alone drops the decimals, while curCrearCurrency keeps them for "E" alone.
// Zero gives an empty text.
std::string strCurrencyVAL_PAN(Currency p_curValor, const std::string& p_strMoneda)
{
    const std::string t = titulo("strCurrencyVAL_PAN");
    kovel::ErrorTrap trap;
    std::string resultado;
    trap.step(t, [&] {
        std::string signo, entero, decimal;
        voidTrocearNumero(strCurrencyVAL_BAS(p_curValor, p_strMoneda), signo, entero, decimal, ".");
        resultado = StrValorPantalla(signo, entero, decimal, p_strMoneda == "P" ? 0 : 2, true);
    });
    return resultado;
}

std::string strCurrencyBAS_PAN(const std::string& p_strTexto, const std::string& p_strMoneda)
{
    const std::string t = titulo("strCurrencyBAS_PAN");
    kovel::ErrorTrap trap;
    std::string resultado;
    trap.step(t, [&] { resultado = strCurrencyVAL_PAN(curBAS_VAL(p_strTexto, p_strMoneda), p_strMoneda); });
    return resultado;
}

// The point for thousands and the comma for decimals are fixed here, not taken from the regional
// settings.
std::string StrValorPantalla(const std::string& p_strSigno, const std::string& p_strEntero,
                             const std::string& p_strDecimal, std::int16_t p_intDecimales, bool p_booMiles)
{
    const std::string t = titulo("StrValorPantalla");
    kovel::ErrorTrap trap;
    std::string resultado;
    trap.step(t, [&] {
        const std::string signo = p_strSigno == "-" ? "-" : "";
        std::string entero = strEliminarCerosIzquierda(strCeroSiVacio(p_strEntero));
        const auto agrupado = [&] { return p_booMiles ? strIncorporarSeparadoresDeMiles(entero, ".") : entero; };
        if (p_intDecimales > 0) {
            std::string decimal = strEliminarCerosDerecha(strCeroSiVacio(p_strDecimal));
            // This return leaves the step, so zero shows as an empty text. The test sees the
            // decimals before the cut: "0" and "001" to two decimals give "0,00".
            if (esCero(entero) && esCero(decimal))
                return;
            const long n = p_intDecimales;
            const long largo = text::len(decimal);
            if (largo > n)
                decimal = text::left(decimal, n);   // cut, not rounded
            else if (largo < n)
                decimal += std::string(static_cast<std::size_t>(n - largo), '0');
            resultado = signo + agrupado() + "," + decimal;
        } else {
            if (esCero(entero))
                return;
            resultado = signo + agrupado();
        }
    });
    return resultado;
}

std::string strCeroSiVacio(const std::string& p_strTexto)
{
    const std::string s = text::trim(p_strTexto);
    return s.empty() ? "0" : s;
}

// Counts every character from the right, so the text should hold just digits; a sign would be
// counted like one. The test i > 1 avoids a separator in front: "123456" with "." gives "123.456".
std::string strIncorporarSeparadoresDeMiles(const std::string& p_strTexto, const std::string& p_strSeparador)
{
    const std::string t = titulo("strIncorporarSeparadoresDeMiles");
    kovel::ErrorTrap trap;
    std::string resultado;
    trap.step(t, [&] {
        const std::string s = text::trim(p_strTexto);
        const long largo = text::len(s);
        for (long i = largo, cuenta = 1; i >= 1; --i, ++cuenta) {
            resultado = text::mid(s, i, 1) + resultado;
            if (cuenta % 3 == 0 && i > 1)
                resultado = p_strSeparador + resultado;
        }
    });
    return resultado;
}

// Strips the screen form down to digits: 1234.5 with "E" goes from "1.234,50" to "123450", its
// last two digits being the decimals. The sign goes too, so -1234.5 gives the same text.
std::string strCurrencyVAL_FIC(Currency p_curValor, const std::string& p_strMoneda)
{
    const std::string t = titulo("strCurrencyVAL_FIC");
    kovel::ErrorTrap trap;
    std::string resultado;
    trap.step(t, [&] {
        std::string s = strCurrencyVAL_PAN(p_curValor, p_strMoneda);
        for (const char* sep : {" ", ",", ".", "-", "+"})
            s = strEliminarSeparadoresDeMiles(s, sep);
        // Zero comes as an empty text from strCurrencyVAL_PAN and is written as "0".
        resultado = s.empty() ? "0" : s;
    });
    return resultado;
}

} // namespace ZEG_FOR
