// FCC procedures (see fcc.h). Every statement that can fail is a step of an
// ErrorTrap titled as the procedure's failure box; texts are walked byte by
// byte where only ASCII digits and separators matter (a UTF-8 character never
// contains an ASCII byte), and character by character where lengths count.
#include "common/fcc.h"

#include "platform/date.h"
#include "platform/error_trap.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <cmath>
#include <cstdio>
#include <exception>

namespace FCC {

namespace text = kovel::text;
using kovel::Currency;
using kovel::RuntimeError;

namespace {

bool esDigito(char c)
{
    return c >= '0' && c <= '9';
}

[[noreturn]] void desbordamiento()
{
    throw RuntimeError(kovel::err::Overflow, "Overflow");
}

[[noreturn]] void tipoIncorrecto()
{
    throw RuntimeError(kovel::err::TypeMismatch, "Type mismatch");
}

Currency sumar(Currency a, Currency b)
{
    const auto r = a.plus(b);
    if (!r)
        desbordamiento();
    return *r;
}

Currency negar(Currency a)
{
    const auto r = a.negated();
    if (!r)
        desbordamiento();
    return *r;
}

// A text of digits (blanks around allowed) as an amount.
Currency leerCurrency(const std::string& texto)
{
    const std::string s = text::trim(texto);
    if (s.empty())
        tipoIncorrecto();
    for (char c : s)
        if (!esDigito(c))
            tipoIncorrecto();
    const auto v = Currency::parse(s);
    if (!v)
        desbordamiento();
    return *v;
}

// A text of digits (blanks around allowed) as a long; empty gives 0.
std::int32_t leerLong(const std::string& digitos)
{
    const std::string s = text::trim(digitos);
    if (s.empty())
        return 0;
    long long v = 0;
    for (char c : s) {
        if (!esDigito(c))
            tipoIncorrecto();
        v = v * 10 + (c - '0');
        if (v > INT32_MAX)
            desbordamiento();
    }
    return static_cast<std::int32_t>(v);
}

// A long argument passed on where a 16-bit integer is expected.
std::int16_t aEntero16(std::int32_t v)
{
    if (v < INT16_MIN || v > INT16_MAX)
        desbordamiento();
    return static_cast<std::int16_t>(v);
}

// The nearest long, halves to the even neighbour; overflow when out of range.
std::int32_t redondearLong(double v)
{
    if (!std::isfinite(v))
        desbordamiento();
    double entero = std::floor(v);
    const double resto = v - entero;
    if (resto > 0.5 || (resto == 0.5 && std::fmod(entero, 2.0) != 0))
        entero += 1;
    if (entero < INT32_MIN || entero > INT32_MAX)
        desbordamiento();
    return static_cast<std::int32_t>(entero);
}

// The four-decimal text: at least one integer digit, exactly four decimals,
// a leading "-" when negative, "," in the place of the decimal separator.
std::string textoCuatroDecimales(Currency v)
{
    std::string s = v.toFixed(4);
    s[s.size() - 5] = ',';
    return s;
}

std::string cuatroCifras(const char* formato, int a, int b, int c)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, formato, a, b, c);
    return buf;
}

// The leading number of a text rounded to a long (shared by the two long
// readers, each under its own title).
std::int32_t leerNumeroLong(const std::string& texto)
{
    return redondearLong(kovel::leadingNumber(texto));
}

} // namespace

// ---------------------------------------------------------------------------
// Separators and number parts

std::string strSeparadorDecimal()
{
    // The setting starts empty and its first read makes it ","; nothing ever
    // sets another value, so screen texts never follow the machine's locale.
    static const std::string separador = ",";
    return separador;
}

std::string strSeparadorMiles()
{
    return strSeparadorDecimal() == "." ? "," : ".";
}

void SepararNumeroEnPartes(const std::string& p_strNumero, const std::string& p_strSeparadorDecimal,
                           std::string& p_strSigno, std::string& p_strEntero, std::string& p_strDecimal,
                           std::int16_t p_intMaxDecimales)
{
    kovel::ErrorTrap trap;
    const char* t = "Separar Numero en Partes";
    p_strSigno.clear();
    p_strEntero.clear();
    p_strDecimal.clear();
    std::string s;
    trap.step(t, [&] { s = text::trim(p_strNumero); });
    trap.step(t, [&] {
        if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
            p_strSigno = s.substr(0, 1);
            s[0] = ' ';
        }
    });
    trap.step(t, [&] {
        // Only a separator of exactly one character can equal a character.
        const bool separadorValido = text::len(p_strSeparadorDecimal) == 1;
        bool enDecimales = false;
        for (std::size_t i = 0; i < s.size();) {
            if (separadorValido && s.compare(i, p_strSeparadorDecimal.size(), p_strSeparadorDecimal) == 0) {
                enDecimales = true;
                i += p_strSeparadorDecimal.size();
                continue;
            }
            if (esDigito(s[i]))
                (enDecimales ? p_strDecimal : p_strEntero) += s[i];
            ++i;
        }
    });
    if (p_strSigno == "+")
        p_strSigno.clear();
    if (p_strEntero.empty())
        p_strEntero = "0";
    if (p_strDecimal.empty())
        p_strDecimal = "0";
    if (p_intMaxDecimales > 0 && static_cast<long>(p_strDecimal.size()) > p_intMaxDecimales)
        p_strDecimal.resize(static_cast<std::size_t>(p_intMaxDecimales));   // cut, not rounded
}

Currency curFormarCurrency(const std::string& p_strSigno, const std::string& p_strEntero,
                           const std::string& p_strDecimal)
{
    kovel::ErrorTrap trap;
    // An overflow is told as "Importe demasiado grande" under no title of
    // its own; other failures under "Formar Currency".
    auto paso = [&](auto&& f) {
        try {
            f();
            return true;
        } catch (const RuntimeError& e) {
            if (e.number() == kovel::err::Overflow)
                trap.fail("", e.number(), "Importe demasiado grande");
            else
                trap.fail("Formar Currency", e.number(), e.what());
        } catch (const std::exception& e) {
            trap.fail("Formar Currency", 0, e.what());
        }
        return false;
    };

    Currency resultado;
    Currency entero;
    Currency decimal;
    std::string signo, digitosEnteros, digitosDecimales;
    paso([&] {
        signo = text::trim(p_strSigno);
        digitosEnteros = text::trim(p_strEntero);
        digitosDecimales = text::trim(p_strDecimal);
    });
    paso([&] {
        if (!digitosEnteros.empty())
            entero = leerCurrency(digitosEnteros);
    });
    paso([&] {
        if (digitosDecimales.empty())
            return;
        // The digits as a whole number, then divided by ten once per digit,
        // each quotient held to four decimals.
        Currency v = leerCurrency(digitosDecimales);
        const Currency diez = *Currency::fromUnits(10);
        for (std::size_t i = 0; i < digitosDecimales.size(); ++i) {
            const auto q = v.dividedBy(diez);
            if (!q)
                desbordamiento();
            v = *q;
        }
        decimal = v;
    });
    paso([&] { resultado = sumar(entero, decimal); });
    paso([&] {
        if (signo == "-")
            resultado = negar(resultado);
    });
    return resultado;
}

Currency curRedondear(Currency p_curValor, std::int16_t p_intDecimales)
{
    kovel::ErrorTrap trap;
    const char* t = "Redondear";
    Currency resultado;
    if (p_curValor == Currency())
        return resultado;
    const bool negativo = p_curValor < Currency();
    Currency absoluto;
    if (!trap.step(t, [&] { absoluto = negativo ? negar(p_curValor) : p_curValor; }))
        return resultado;
    const int decimales = p_intDecimales < 0 ? 0 : (p_intDecimales > 4 ? 4 : p_intDecimales);
    std::string signo, entero, decimal;
    SepararNumeroEnPartes(textoCuatroDecimales(absoluto), ",", signo, entero, decimal, 4);

    Currency ajuste;
    std::string conservados = decimal;
    trap.step(t, [&] {
        if (static_cast<int>(decimal.size()) > decimales) {
            conservados = decimal.substr(0, static_cast<std::size_t>(decimales));
            if (decimal[static_cast<std::size_t>(decimales)] >= '5') {
                // One unit of the last kept place: 1 divided by ten once per
                // kept decimal.
                Currency unidad = *Currency::fromUnits(1);
                for (int i = 0; i < decimales; ++i)
                    unidad = *unidad.dividedBy(*Currency::fromUnits(10));
                ajuste = unidad;
            }
        }
    });
    if (!trap.step(t, [&] { resultado = sumar(curFormarCurrency("", entero, conservados), ajuste); }))
        return Currency();
    trap.step(t, [&] {
        if (negativo)
            resultado = negar(resultado);
    });
    return resultado;
}

std::string strPonerSeparadoresMiles(const std::string& p_strTexto)
{
    kovel::ErrorTrap trap;
    const char* t = "Poner Separadores Miles";
    std::string resultado;
    std::string signo;
    std::string s;
    trap.step(t, [&] {
        s = text::trim(p_strTexto);
        if (!s.empty()) {
            if (s[0] == '+') {
                s[0] = ' ';
            } else if (s[0] == '-') {
                signo = "-";
                s[0] = ' ';
            }
            s = text::trim(s);
        }
    });
    trap.step(t, [&] {
        const std::string separador = strSeparadorMiles();
        const long largo = text::len(s);
        for (long i = largo, copiados = 0; i >= 1; --i, ++copiados) {
            if (copiados > 0 && copiados % 3 == 0)
                resultado = separador + resultado;
            resultado = text::mid(s, i, 1) + resultado;
        }
    });
    if (!resultado.empty())
        resultado = signo + resultado;
    return resultado;
}

bool booSoloDigitos(const std::string& p_strTexto)
{
    for (char c : p_strTexto)
        if (!esDigito(c))
            return false;
    return true;
}

// ---------------------------------------------------------------------------
// Memory to screen

std::string strMEM_PAN(Currency p_curValor, bool p_booMiles, std::int16_t p_intDecimales, bool p_booMostrarCero)
{
    kovel::ErrorTrap trap;
    const char* t = "MEM->PAN (currency)";
    std::string resultado;
    const int decimales = p_intDecimales < 0 ? 0 : (p_intDecimales > 4 ? 4 : p_intDecimales);
    if (p_curValor == Currency() && !p_booMostrarCero)
        return resultado;
    trap.step(t, [&] {
        const Currency redondeado = curRedondear(p_curValor, static_cast<std::int16_t>(decimales));
        std::string signo, entero, decimal;
        SepararNumeroEnPartes(textoCuatroDecimales(redondeado), ",", signo, entero, decimal, 4);
        if (p_booMiles)
            entero = strPonerSeparadoresMiles(entero);
        const std::string conservados = decimal.substr(0, static_cast<std::size_t>(decimales));
        resultado = signo + entero;
        if (!conservados.empty())
            resultado += strSeparadorDecimal() + conservados;
    });
    return resultado;
}

std::string strLngMEM_PAN(std::int32_t p_lngValor, std::int32_t p_lngLongitud, bool p_booMostrarCero,
                          bool p_booMiles, bool p_booRellenarCeros)
{
    kovel::ErrorTrap trap;
    const char* t = "LNG->PAN (long)";
    const std::int32_t longitud = p_lngLongitud < 0 ? 0 : p_lngLongitud;
    if (p_lngValor == 0 && !p_booMostrarCero)
        return std::string();
    std::string s = std::to_string(p_lngValor);
    if (p_booRellenarCeros && longitud >= 1) {
        trap.step(t, [&] {
            if (p_lngValor == INT32_MIN)
                desbordamiento();   // its absolute value is no long
            std::string digitos = std::to_string(p_lngValor < 0 ? -p_lngValor : p_lngValor);
            const auto n = static_cast<std::size_t>(longitud);
            if (digitos.size() > n)
                digitos.resize(n);   // the leading digits remain
            else
                digitos.insert(0, n - digitos.size(), '0');
            s = digitos;
        });
    }
    if (p_booMiles)
        s = strPonerSeparadoresMiles(s);
    return s;
}

std::string strLngMEM_PAN(std::int32_t p_lngValor, std::int32_t p_lngLongitud, bool p_booMostrarCero,
                          bool p_booMiles, bool p_booCodigo, bool p_booCerosDER, bool p_booCerosIZQ)
{
    kovel::ErrorTrap trap;
    std::string s;
    trap.step("LNG->PAN (long)", [&] {
        const std::int32_t longitud = p_lngLongitud < 0 ? 0 : p_lngLongitud;
        if (p_lngValor == 0 && !p_booMostrarCero)
            return;
        s = std::to_string(p_lngValor);
        if (p_booCodigo && longitud > 0) {
            const long long absoluto = p_lngValor < 0 ? -static_cast<long long>(p_lngValor) : p_lngValor;
            s = std::to_string(absoluto);
            const auto n = static_cast<std::size_t>(longitud);
            if (s.size() > n)
                s.resize(n);
            else if (!s.empty()) {
                if (p_booCerosIZQ)
                    s.insert(0, n - s.size(), '0');
                if (p_booCerosDER)
                    s.append(n - s.size(), '0');
            }
        }
        if (p_booMiles)
            s = strPonerSeparadoresMiles(s);
    });
    return s;
}

std::string strBooMEM_PAN(bool p_booValor)
{
    return p_booValor ? "S" : "N";
}

std::string strTxtMEM_PAN(const std::string& p_strTexto, std::int32_t p_lngLongitud, const std::string& p_strFormato,
                          bool p_booRellenar, bool p_booCerosDerecha, bool p_booCerosIzquierda)
{
    kovel::ErrorTrap trap;
    const char* t = "MEM->PAN (string)";
    std::string resultado;
    trap.step(t, [&] {
        std::string s = text::trim(p_strTexto);
        if (p_lngLongitud < 1) {
            resultado = s;
            return;
        }
        const std::string formato = text::ucase(text::trim(p_strFormato));
        if (formato == "FECHA") {
            resultado = strFormatearFecha(s);
            return;
        }
        if (formato == "HORA") {
            resultado = strFormatearHora(s);
            return;
        }
        const long largo = text::len(s);
        if (largo > p_lngLongitud) {
            s = text::trim(text::left(s, p_lngLongitud));
        } else if (largo < p_lngLongitud && p_booRellenar && !s.empty() && booSoloDigitos(s)) {
            const std::string ceros(static_cast<std::size_t>(p_lngLongitud - largo), '0');
            if (p_booCerosIzquierda)
                s = ceros + s;
            if (p_booCerosDerecha)
                s += ceros;
        }
        resultado = s;
    });
    return resultado;
}

// ---------------------------------------------------------------------------
// Screen to memory

Currency curPAN_MEM(const std::string& p_strTexto, std::int32_t p_lngDecimales)
{
    kovel::ErrorTrap trap;
    const char* t = "PAN->MEM (currency)";
    Currency resultado;
    std::string s;
    trap.step(t, [&] { s = text::trim(p_strTexto); });
    if (s.empty())
        return resultado;
    trap.step(t, [&] {
        std::string signo, entero, decimal;
        SepararNumeroEnPartes(s, strSeparadorDecimal(), signo, entero, decimal, 4);
        resultado = curFormarCurrency(signo, entero, decimal);
    });
    trap.step(t, [&] { resultado = curRedondear(resultado, aEntero16(p_lngDecimales)); });
    return resultado;
}

std::int32_t lngPAN_MEM(const std::string& p_strTexto)
{
    kovel::ErrorTrap trap;
    std::int32_t resultado = 0;
    trap.step("PAN->MEM (long)", [&] { resultado = leerNumeroLong(p_strTexto); });
    return resultado;
}

std::int32_t lngLeerPAN(const std::string& p_strTexto)
{
    return lngPAN_MEM(p_strTexto);
}

Currency curTextoConComa(const std::string& p_strTexto)
{
    std::string conComa = p_strTexto;
    for (char& c : conComa)
        if (c == '.')
            c = ',';
    return curPAN_MEM(conComa, 2);
}

bool booPAN_MEM(const std::string& p_strTexto)
{
    kovel::ErrorTrap trap;
    bool resultado = false;
    trap.step("PAN->MEM (boolean)", [&] { resultado = text::ucaseTrim(p_strTexto) == "S"; });
    return resultado;
}

std::string strPAN_MEM(const std::string& p_strTexto, std::int32_t p_lngLongitud,
                       const std::string& p_strFormatoGenerico)
{
    kovel::ErrorTrap trap;
    std::string s;
    trap.step("PAN->MEM (string)", [&] {
        s = text::trim(p_strTexto);
        if (p_lngLongitud <= 0)
            return;
        const std::string formato = text::ucaseTrim(p_strFormatoGenerico);
        if (formato == "FECHA")
            s = strFormatearFecha(s);
        else if (formato == "HORA")
            s = strFormatearHora(s);
        else if (text::len(s) > p_lngLongitud)
            s = text::trim(text::left(s, p_lngLongitud));
    });
    return s;
}

std::string strCambiarSeparadorDecimal(const std::string& p_strTexto)
{
    kovel::ErrorTrap trap;
    std::string s = p_strTexto;
    trap.step("", [&] {
        if (s.find(',') != std::string::npos)
            return;
        const auto punto = s.find('.');
        if (punto == std::string::npos || s.find('.', punto + 1) != std::string::npos)
            return;
        s[punto] = ',';
    });
    return s;
}

namespace {

// The screen library's own title, for the kinds and types it cannot show.
constexpr const char* kTituloPantallas = "QELDA09_DAVI";

} // namespace

std::string strVarMEM_PAN(const kovel::Value& p_varValor, std::int32_t p_lngLongitud, std::int32_t p_lngDecimales,
                          bool p_booMostrarCero, bool p_booCodigo, bool p_booMiles,
                          const std::string& p_strFormatoGenerico, bool p_booCerosIZQ, bool p_booCerosDER)
{
    kovel::ErrorTrap trap;
    std::string resultado;
    trap.step("MEM->PAN", [&] {
        if (auto* l = p_varValor.asLong())
            resultado = strLngMEM_PAN(*l, p_lngLongitud, p_booMostrarCero, p_booMiles, p_booCodigo, p_booCerosDER,
                                      p_booCerosIZQ);
        else if (auto* c = p_varValor.asCurrency())
            resultado = strMEM_PAN(*c, p_booMiles, aEntero16(p_lngDecimales), p_booMostrarCero);
        else if (auto* s = p_varValor.asString())
            resultado = strTxtMEM_PAN(*s, p_lngLongitud, p_strFormatoGenerico, p_booCodigo, p_booCerosDER,
                                      p_booCerosIZQ);
        else if (auto* b = p_varValor.asBool())
            resultado = strBooMEM_PAN(*b);
        else
            kovel::showInformation(kTituloPantallas,
                                   "Variable de tipo no tratable '"
                                       + std::to_string(static_cast<int>(p_varValor.type())) + "'");
    });
    return resultado;
}

kovel::Value varPAN_MEM(std::string& p_strTexto, const std::string& p_strTipoMemoria, std::int32_t p_lngLongitud,
                        std::int32_t p_lngDecimales, const std::string& p_strFormatoGenerico, bool p_booPuntoComa,
                        bool p_booSigno)
{
    kovel::ErrorTrap trap;
    kovel::Value resultado;
    trap.step("PAN->MEM", [&] {
        p_strTexto = text::trim(p_strTexto);
        const std::string tipo = text::ucaseTrim(p_strTipoMemoria);
        if (tipo == "CUR") {
            const std::string s = p_booPuntoComa ? strCambiarSeparadorDecimal(p_strTexto) : p_strTexto;
            Currency v = curPAN_MEM(s, p_lngDecimales);
            if (!p_booSigno && v < Currency())
                v = Currency();
            resultado = v;
        } else if (tipo == "LNG") {
            std::int32_t v = lngPAN_MEM(p_strTexto);
            if (!p_booSigno && v < 0)
                v = 0;
            resultado = v;
        } else if (tipo == "STR") {
            resultado = strPAN_MEM(p_strTexto, p_lngLongitud, p_strFormatoGenerico);
        } else if (tipo == "BOO") {
            resultado = booPAN_MEM(p_strTexto);
        } else {
            kovel::showInformation(kTituloPantallas, "Variable de tipo no tratable '" + p_strTipoMemoria + "'");
            resultado = p_strTexto;
        }
    });
    return resultado;
}

// ---------------------------------------------------------------------------
// Memory to database and file

namespace {

std::string textoBaseDatos(const char* titulo, Currency valor, std::int32_t decimales)
{
    kovel::ErrorTrap trap;
    std::string resultado;
    trap.step(titulo, [&] {
        resultado = strMEM_PAN(valor, false, aEntero16(decimales), false);
        const std::string separador = strSeparadorDecimal();
        // A number's text is plain ASCII: where the separator's bytes are
        // not found, there is nothing to replace.
        if (separador != "." && resultado.find(separador) != std::string::npos)
            resultado = text::replace(resultado, separador, ".");
    });
    return resultado;
}

} // namespace

std::string strMEM_BAS(Currency p_curValor, std::int32_t p_lngDecimales)
{
    return textoBaseDatos("MEM->BAS (currency)", p_curValor, p_lngDecimales);
}

std::string strMEM_FIC(Currency p_curValor, std::int32_t p_lngDecimales)
{
    return textoBaseDatos("MEM->FIC (currency)", p_curValor, p_lngDecimales);
}

std::string strQuitarPuntoDecimal(const std::string& p_strTexto)
{
    kovel::ErrorTrap trap;
    std::string resultado;
    trap.step("strQuitarPuntoDecimal", [&] {
        const auto punto = p_strTexto.find('.');
        if (punto != std::string::npos)
            resultado = p_strTexto.substr(0, punto) + p_strTexto.substr(punto + 1);
    });
    return trap.ok() ? resultado : std::string();
}

std::string strVarMEM_BAS(const kovel::Value& p_varValor, std::int32_t p_lngNumero)
{
    kovel::ErrorTrap trap;
    std::string resultado;
    trap.step("MEM->BAS", [&] {
        if (const auto* l = p_varValor.asLong()) {
            resultado = strLngMEM_PAN(*l, p_lngNumero, false, false, false);
        } else if (const auto* c = p_varValor.asCurrency()) {
            resultado = strMEM_BAS(*c, p_lngNumero);
        } else if (const auto* s = p_varValor.asString()) {
            resultado = strTxtMEM_PAN(*s, p_lngNumero, "", false, false, false);
        } else if (const auto* b = p_varValor.asBool()) {
            resultado = strBooMEM_PAN(*b);
        } else {
            kovel::showInformation("", "Variable de tipo no tratable '"
                                           + std::to_string(static_cast<int>(p_varValor.type())) + "'");
        }
        resultado = text::trim(resultado);
    });
    return resultado;
}

// ---------------------------------------------------------------------------
// Database to memory

std::string strBAS_MEM(const std::string& p_strTexto, std::int32_t p_lngLongitud, const std::string& p_strTipoColumna)
{
    kovel::ErrorTrap trap;
    const char* t = "(string) BAS -> MEM";
    std::string resultado;
    trap.step(t, [&] { resultado = text::trim(p_strTexto); });
    trap.step(t, [&] {
        if (text::ucase(text::trim(p_strTipoColumna)) == "FEC")
            resultado = strNormalizarFecha10(resultado);
        else if (p_lngLongitud >= 1 && text::len(resultado) > p_lngLongitud)
            resultado = text::trim(text::left(resultado, p_lngLongitud));
    });
    return resultado;
}

std::int32_t lngBAS_MEM(const std::string& p_strTexto, std::int32_t p_lngLongitud)
{
    kovel::ErrorTrap trap;
    std::int32_t resultado = 0;
    const std::string s = strBAS_MEM(p_strTexto, p_lngLongitud, "TXT");
    if (s.empty())
        return 0;
    trap.step("(long) BAS -> MEM", [&] { resultado = leerNumeroLong(s); });
    return resultado;
}

bool booBAS_MEM(const std::string& p_strTexto)
{
    kovel::ErrorTrap trap;
    bool resultado = false;
    trap.step("(boolean) BAS -> MEM", [&] { resultado = text::ucase(strBAS_MEM(p_strTexto, 0, "TXT")) == "S"; });
    return resultado;
}

Currency curBAS_MEM(const std::string& p_strTexto, std::int32_t p_lngDecimales)
{
    kovel::ErrorTrap trap;
    Currency resultado;
    std::string s;
    trap.step("(currency) BAS -> MEM", [&] { s = text::trim(p_strTexto); });
    if (s.empty())
        return resultado;
    trap.step("(currency) BAS -> MEM", [&] {
        // The last point is the decimal point; earlier ones are skipped as
        // thousands separators by the screen reading.
        const std::string separador = strSeparadorDecimal();
        if (separador != ".") {
            const auto punto = s.rfind('.');
            if (punto != std::string::npos)
                s.replace(punto, 1, separador);
        }
        resultado = curPAN_MEM(s, p_lngDecimales);
    });
    return resultado;
}

// ---------------------------------------------------------------------------
// Dates and times (silent: a failed step keeps its value)

void varDescomponerFecha(const std::string& p_strFecha, std::int32_t& p_lngDia, std::int32_t& p_lngMes,
                         std::int32_t& p_lngAnio)
{
    auto silencioso = kovel::ErrorTrap::silent();
    std::string s = p_strFecha;
    if ((s.size() == 6 || s.size() == 8) && booSoloDigitos(s))
        s = s.substr(0, 2) + "-" + s.substr(2, 2) + "-" + s.substr(4);   // DDMMYY or DDMMYYYY
    std::string partes[3];
    int parte = 0;
    for (char c : s) {
        if (esDigito(c))
            partes[parte] += c;
        else if ((c == '-' || c == '/' || c == '.') && parte < 2)
            ++parte;
    }
    silencioso.step("", [&] { p_lngDia = leerLong(partes[0]); });
    silencioso.step("", [&] { p_lngMes = leerLong(partes[1]); });
    silencioso.step("", [&] {
        std::int32_t anio = leerLong(partes[2]);
        if (anio >= 0 && anio <= 50)
            anio += 2000;
        else if (anio >= 51 && anio <= 99)
            anio += 1900;
        p_lngAnio = anio;
    });
}

std::string strFormatoFechaGuiones(const std::string& p_strFecha)
{
    // A calendar reading with the day first, then the month, then the year
    // (years 100 to 9999), each part digits, separated by "/", "-" or ".".
    const std::string s = text::trim(p_strFecha);
    long numeros[3] = {0, 0, 0};
    int parte = 0;
    bool hayDigito = false;
    for (char c : s) {
        if (esDigito(c)) {
            if (numeros[parte] > 99999)
                return std::string();
            numeros[parte] = numeros[parte] * 10 + (c - '0');
            hayDigito = true;
        } else if ((c == '/' || c == '-' || c == '.') && hayDigito && parte < 2) {
            ++parte;
            hayDigito = false;
        } else {
            return std::string();
        }
    }
    if (parte != 2 || !hayDigito)
        return std::string();
    const int dia = static_cast<int>(numeros[0]);
    const int mes = static_cast<int>(numeros[1]);
    const int anio = static_cast<int>(numeros[2]);
    if (anio < 100 || anio > 9999 || !kovel::Date::isValid(anio, mes, dia))
        return std::string();
    return cuatroCifras("%02d-%02d-%04d", dia, mes, anio);
}

std::string strFormatearFecha(const std::string& p_strFecha)
{
    const std::string s = text::trim(p_strFecha);
    if (s.empty())
        return std::string();
    std::int32_t dia = 0, mes = 0, anio = 0;
    varDescomponerFecha(s, dia, mes, anio);
    if (dia < 1 || dia > 31 || mes < 1 || mes > 12 || anio < 1 || anio > 9999)
        return std::string();
    const std::string fecha = strFormatoFechaGuiones(cuatroCifras("%02d/%02d/%04d", dia, mes, anio));
    // A day beyond its month's length does not come back as it went in.
    std::int32_t dia2 = 0, mes2 = 0, anio2 = 0;
    varDescomponerFecha(fecha, dia2, mes2, anio2);
    if (dia2 == dia && mes2 == mes && anio2 == anio)
        return fecha;
    return std::string();
}

std::string strFechaConGuiones(const std::string& p_strFecha)
{
    const std::string f = strFormatearFecha(p_strFecha);
    if (f.empty())
        return f;
    return f.substr(6, 4) + "-" + f.substr(3, 2) + "-" + f.substr(0, 2);
}

std::string strNormalizarFecha10(const std::string& p_strFecha)
{
    const std::string s = text::trim(p_strFecha);
    if (text::len(s) != 10)
        return std::string();
    // Year-month-day turned into day-month-year, whatever stands at places
    // 5 and 8.
    return strFormatearFecha(text::mid(s, 9, 2) + "-" + text::mid(s, 6, 2) + "-" + text::mid(s, 1, 4));
}

std::string strNormalizarFecha8(const std::string& p_strFecha)
{
    const std::string s = text::trim(p_strFecha);
    if (text::len(s) != 8)
        return std::string();
    return text::mid(s, 5, 4) + text::mid(s, 3, 2) + text::mid(s, 1, 2);
}

void varDescomponerHora(const std::string& p_strHora, std::int32_t& p_lngHoras, std::int32_t& p_lngMinutos,
                        std::int32_t& p_lngSegundos)
{
    auto silencioso = kovel::ErrorTrap::silent();
    std::string partes[3];
    int parte = 0;
    for (char c : p_strHora) {
        if (esDigito(c))
            partes[parte] += c;
        else if (c == ':' && parte < 2)
            ++parte;
    }
    silencioso.step("", [&] { p_lngHoras = leerLong(partes[0]); });
    silencioso.step("", [&] { p_lngMinutos = leerLong(partes[1]); });
    silencioso.step("", [&] { p_lngSegundos = leerLong(partes[2]); });
}

std::string strFormatearHora(const std::string& p_strHora)
{
    const std::string s = text::trim(p_strHora);
    if (s.empty())
        return std::string();
    std::int32_t h = 0, m = 0, sg = 0;
    varDescomponerHora(s, h, m, sg);
    if (h < 0 || h > 23 || m < 0 || m > 59 || sg < 0 || sg > 59)
        return std::string();
    return cuatroCifras("%02d:%02d:%02d", h, m, sg);
}

// ---------------------------------------------------------------------------
// Collections

bool booExisteClave(const kovel::CollectionPtr& p_col, const std::string& p_strClave)
{
    try {
        if (!p_col)
            return true;   // any failure of the probe answers true
        p_col->add(kovel::Value(std::string()), p_strClave);
    } catch (const std::exception&) {
        return true;
    }
    try {
        // An empty key adds the item without a key: take it off the end.
        if (p_strClave.empty())
            p_col->remove(p_col->count());
        else
            p_col->remove(p_strClave);
    } catch (const std::exception&) {
        return true;
    }
    return false;
}

} // namespace FCC
