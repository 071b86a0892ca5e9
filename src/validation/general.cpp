// General and its module procedures (see general.h).
#include "validation/general.h"

#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "validation/text_chars.h"

#include <chrono>
#include <cmath>
#include <thread>

using namespace validation_detail;
namespace text = kovel::text;

namespace {

[[noreturn]] void overflow() { throw kovel::RuntimeError(kovel::err::Overflow, "Overflow"); }

std::string repeat(const std::string& ch, long n)
{
    std::string out;
    for (long i = 0; i < n; ++i) out += ch;
    return out;
}

// Shared by the two number alignments: the sign stays in front; the body is
// filled (when a fill character is given) and then cut to the body width
// (when that width is not negative).
std::string alinNumero(bool derecha, const std::string& numero, long ancho, const std::string& relleno)
{
    std::vector<std::string> cs = chars(numero);
    std::string signo;
    long anchoCuerpo = ancho;
    if (!cs.empty() && (cs[0] == "+" || cs[0] == "-")) {
        signo = cs[0];
        cs.erase(cs.begin());
        anchoCuerpo = ancho - 1;
    }
    const std::vector<std::string> fill = chars(relleno);
    if (!fill.empty() && static_cast<long>(cs.size()) < anchoCuerpo) {
        const std::vector<std::string> pad(anchoCuerpo - cs.size(), fill[0]);
        cs.insert(derecha ? cs.begin() : cs.end(), pad.begin(), pad.end());
    }
    if (anchoCuerpo >= 0 && static_cast<long>(cs.size()) > anchoCuerpo) {
        if (derecha) cs.erase(cs.begin(), cs.end() - anchoCuerpo);
        else cs.resize(anchoCuerpo);
    }
    return signo + join(cs);
}

enum class Lado { Izquierda, Centro, Derecha };

std::string alinCadena(Lado lado, const std::string& cadena, long ancho, const std::string& relleno)
{
    if (ancho < 0) return cadena;
    std::vector<std::string> cs = chars(cadena);
    const long n = static_cast<long>(cs.size());
    if (n < ancho) {
        const std::vector<std::string> fill = chars(relleno);
        if (fill.empty()) return cadena;
        const long falta = ancho - n;
        switch (lado) {
        case Lado::Izquierda: return cadena + repeat(fill[0], falta);
        case Lado::Derecha: return repeat(fill[0], falta) + cadena;
        case Lado::Centro: {
            // The right side gets half the gap rounded to even; the left the rest.
            const long derecha = std::lrint(falta / 2.0);
            return repeat(fill[0], falta - derecha) + cadena + repeat(fill[0], derecha);
        }
        }
    }
    if (lado == Lado::Derecha) return join(cs, cs.size() - ancho);
    return join(cs, 0, ancho);
}

// An INI file named without any folder lives in the Windows folder, as the
// Windows INI functions look for it there.
std::string iniPath(const std::string& fichero)
{
    if (fichero.find('/') == std::string::npos && fichero.find('\\') == std::string::npos)
        return kovel::paths::windowsFolder() + "/" + fichero;
    return kovel::paths::nativePath(fichero);
}

__int128 floorDiv(__int128 a, __int128 b)
{
    __int128 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

} // namespace

namespace FuncionesBasicas {

void Parar(std::int32_t p_lngMilliseconds)
{
    if (p_lngMilliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(p_lngMilliseconds));
}

std::string strGetTempPath()
{
    // Never an empty folder (which "/" would make of it): without a working
    // folder that still holds, the failure names it.
    return kovel::paths::workingFolder() + '/';
}

std::string strGetShortFileName(const std::string& p_strFileName)
{
    if (booStrVacio(p_strFileName)) return {};
    return p_strFileName;
}

bool booStrVacio(const std::string& p_strString) { return text::trim(p_strString).empty(); }

std::string strAddBS(const std::string& p_strPath)
{
    std::string path = text::trim(p_strPath);
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

std::string strAlinNumeroDer(const std::string& p_strNumero, std::int16_t p_intLong, const std::string& p_strCarRelleno)
{
    try {
        return alinNumero(true, p_strNumero, p_intLong, p_strCarRelleno);
    } catch (...) {
        return p_strNumero;
    }
}

std::string strAlinNumeroIzq(const std::string& p_strNumero, std::int16_t p_intLong, const std::string& p_strCarRelleno)
{
    try {
        return alinNumero(false, p_strNumero, p_intLong, p_strCarRelleno);
    } catch (...) {
        return p_strNumero;
    }
}

std::string strAlinCadenaIzq(const std::string& p_strCadena, std::int16_t p_longitud, const std::string& p_strCarRelleno)
{
    try {
        return alinCadena(Lado::Izquierda, p_strCadena, p_longitud, p_strCarRelleno);
    } catch (...) {
        return p_strCadena;
    }
}

std::string strAlinCadenaCen(const std::string& p_strCadena, std::int16_t p_longitud, const std::string& p_strCarRelleno)
{
    try {
        return alinCadena(Lado::Centro, p_strCadena, p_longitud, p_strCarRelleno);
    } catch (...) {
        return p_strCadena;
    }
}

std::string strAlinCadenaDer(const std::string& p_strCadena, std::int16_t p_longitud, const std::string& p_strCarRelleno)
{
    try {
        return alinCadena(Lado::Derecha, p_strCadena, p_longitud, p_strCarRelleno);
    } catch (...) {
        return p_strCadena;
    }
}

double dblMax(double p_dblNumero1, double p_dblNumero2)
{
    return p_dblNumero1 >= p_dblNumero2 ? p_dblNumero1 : p_dblNumero2;
}

double dblMin(double p_dblNumero1, double p_dblNumero2)
{
    return p_dblNumero1 <= p_dblNumero2 ? p_dblNumero1 : p_dblNumero2;
}

double dblRound(double p_dblNumero, std::int16_t p_intDecimales)
{
    if (!std::isfinite(p_dblNumero)) return 0;
    if (p_intDecimales >= 0 && p_dblNumero == std::floor(p_dblNumero)) return p_dblNumero;
    const double factor = p_intDecimales == 0 ? 1.0 : std::pow(10.0, p_intDecimales);
    if (!std::isfinite(factor) || factor == 0) return 0;
    const double y = p_dblNumero * factor;
    if (!std::isfinite(y)) return 0;
    double t = std::floor(y);
    if (y - t >= 0.5) t += 1;
    const double r = t / factor;
    return std::isfinite(r) ? r : 0;
}

double dblTruncar(double p_dblNumero, std::int16_t p_intDecimales)
{
    if (!std::isfinite(p_dblNumero) || p_dblNumero == std::floor(p_dblNumero)) return p_dblNumero;
    const double factor = std::pow(10.0, p_intDecimales);
    if (!std::isfinite(factor) || factor == 0) return p_dblNumero;
    const double y = p_dblNumero * factor;
    if (!std::isfinite(y)) return p_dblNumero;
    const double r = std::floor(y) / factor;
    return std::isfinite(r) ? r : p_dblNumero;
}

kovel::Currency curRound(kovel::Currency p_curNumero, std::int16_t p_intDecimales)
{
    using kovel::Currency;
    const std::int64_t raw = p_curNumero.raw();
    const int d = p_intDecimales;
    if (d >= 0 && raw % Currency::kScale == 0) return p_curNumero;
    if (d >= 4) return p_curNumero;   // the amount has no more than four decimals

    __int128 g;          // value x factor, in ten-thousandths
    double factorDbl;
    if (d >= 0) {
        // Exact, without the intermediate overflow of a currency product.
        std::int64_t f = 1;
        for (int i = 0; i < d; ++i) f *= 10;
        g = static_cast<__int128>(raw) * f;
        factorDbl = static_cast<double>(f);
    } else {
        // The factor as a currency amount (four decimals: 0 from 10^-5 on).
        const auto factor = Currency::fromDouble(std::pow(10.0, d));
        if (!factor || factor->raw() == 0) return Currency();
        const auto product = p_curNumero.times(*factor);
        if (!product) return Currency();
        g = product->raw();
        factorDbl = factor->toDouble();
    }
    __int128 h = floorDiv(g, Currency::kScale);
    if (g - h * Currency::kScale >= Currency::kScale / 2) h += 1;
    const auto result = Currency::fromDouble(static_cast<double>(h) / factorDbl);
    return result ? *result : Currency();
}

bool booExisteFile(const std::string& p_strFile)
{
    if (booStrVacio(p_strFile)) return false;
    try {
        return kovel::files::exists(p_strFile);
    } catch (...) {
        return false;
    }
}

std::int16_t INI_intLeerSeccion(const std::string& p_strFichero, const std::string& p_strSeccion,
                                std::vector<std::string>& p_strEntradas)
{
    std::string buffer;
    try {
        std::vector<std::string> names;
        if (kovel::ini::keyNames(iniPath(p_strFichero), p_strSeccion, names))
            for (const auto& n : names) buffer += n + '\0';
    } catch (...) {
        buffer.clear();
    }
    return intTrocear(buffer, std::string(1, '\0'), p_strEntradas);
}

std::string INI_strLeerStringEntero(const std::string& p_strFichero, const std::string& p_strSeccion,
                                    const std::string& p_strEntrada, const std::string& p_strDefecto)
{
    try {
        return kovel::ini::readString(iniPath(p_strFichero), p_strSeccion, p_strEntrada, p_strDefecto);
    } catch (...) {
        return text::rtrim(p_strDefecto);
    }
}

std::string INI_strLeerString(const std::string& p_strFichero, const std::string& p_strSeccion,
                              const std::string& p_strEntrada, const std::string& p_strDefecto)
{
    return text::left(INI_strLeerStringEntero(p_strFichero, p_strSeccion, p_strEntrada, p_strDefecto), 254);
}

std::int16_t INI_intEscribirString(const std::string& p_strFichero, const std::string& p_strSeccion,
                                   const std::string& p_strEntrada, const std::string& p_strValor)
{
    try {
        return kovel::ini::write(iniPath(p_strFichero), p_strSeccion, p_strEntrada, p_strValor) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

std::int16_t intTrocear(const std::string& p_strLinea, const std::string& p_strSeparador,
                        std::vector<std::string>& p_strDestino)
{
    const std::vector<std::string> cs = chars(p_strLinea);
    if (cs.size() > 32767) return 0;   // the array stays as it was
    p_strDestino.assign(1, std::string());
    const std::vector<std::string> sep = chars(p_strSeparador);
    const long n = static_cast<long>(cs.size());
    long cuenta = 0;
    long pos = 1;
    try {
        while (pos <= n) {
            long encontrado = 0;
            if (!sep.empty()) {
                for (long i = pos; i + static_cast<long>(sep.size()) - 1 <= n && encontrado == 0; ++i)
                    if (std::equal(sep.begin(), sep.end(), cs.begin() + (i - 1))) encontrado = i;
            }
            const long fin = encontrado ? encontrado : n + 1;
            if (cuenta + 1 > 32767) break;
            const std::string parte = join(cs, pos - 1, fin - pos);
            ++cuenta;
            if (cuenta == 1) p_strDestino[0] = parte;
            else p_strDestino.push_back(parte);
            const long siguiente = encontrado ? encontrado + static_cast<long>(sep.size()) : n + 1;
            if (siguiente > 32767) break;
            pos = siguiente;
        }
    } catch (...) {
        // The parts found so far stay.
    }
    return static_cast<std::int16_t>(cuenta);
}

std::string strGetWindowsDirectory()
{
    try {
        return kovel::paths::windowsFolder();
    } catch (...) {
        return {};
    }
}

std::string strGetSystemDirectory()
{
    try {
        return kovel::paths::systemFolder();
    } catch (...) {
        return {};
    }
}

std::int32_t lngClearColeccion(kovel::CollectionPtr& p_Col)
{
    if (!p_Col) return 0;
    const std::int32_t n = p_Col->count();
    for (std::int32_t i = 0; i < n; ++i) {
        try {
            p_Col->remove(1);
        } catch (...) {
        }
    }
    return n;
}

std::int32_t lngBorrarColeccion(kovel::CollectionPtr& p_Col)
{
    if (!p_Col) return 0;
    const std::int32_t n = lngClearColeccion(p_Col);
    p_Col.reset();
    return n;
}

std::string strOemToAnsi(const std::string& p_strOEM)
{
    try {
        std::string utf8, check;
        if (!kovel::codepage::toUtf8(p_strOEM, kovel::codepage::CodePage::Cp850, utf8)) return p_strOEM;
        // The ANSI side holds only what Windows-1252 can hold.
        if (!kovel::codepage::fromUtf8(utf8, kovel::codepage::CodePage::Windows1252, check)) return p_strOEM;
        return utf8;
    } catch (...) {
        return p_strOEM;
    }
}

std::string strAnsiToOem(const std::string& p_strANSI)
{
    try {
        std::string check, oem;
        if (!kovel::codepage::fromUtf8(p_strANSI, kovel::codepage::CodePage::Windows1252, check)) return p_strANSI;
        if (!kovel::codepage::fromUtf8(p_strANSI, kovel::codepage::CodePage::Cp850, oem)) return p_strANSI;
        return oem;
    } catch (...) {
        return p_strANSI;
    }
}

std::string strGetComputerName()
{
    try {
        return kovel::process::hostName();
    } catch (...) {
        return {};
    }
}

std::string strSustituirString(const std::string& p_strDonde, const std::string& p_strOrigen,
                               const std::string& p_strDestino, bool p_booCaseSensitive, std::int16_t p_intVeces)
{
    if (p_strDonde.empty()) return {};
    if (p_strOrigen.empty() || p_intVeces == 0) return p_strDonde;
    const auto cmp = p_booCaseSensitive ? text::Compare::Binary : text::Compare::Text;
    const long largoOrigen = text::len(p_strOrigen);
    // With a negative count, an inserted text that holds the searched one is
    // found again by every later pass, until the 16-bit counts overflow.
    const bool sinFin = p_intVeces < 0 && !p_strDestino.empty() && text::instr(1, p_strDestino, p_strOrigen, cmp) > 0;

    std::string s = p_strDonde;
    long pos = 1;
    long contador = p_intVeces;
    for (;;) {
        const long encontrado = text::instr(pos, s, p_strOrigen, cmp);
        if (encontrado == 0) break;
        if (encontrado > 32767) overflow();
        s = text::left(s, encontrado - 1) + p_strDestino + text::mid(s, encontrado + largoOrigen);
        pos = encontrado;
        if (sinFin) overflow();
        contador = checked16(contador - 1);
        if (contador == 0) break;
    }
    return s;
}

} // namespace FuncionesBasicas

namespace WinApiGetWinHandle {

std::int32_t lngGetWinHandle(std::int32_t p_hInstanceShell)
{
    try {
        if (p_hInstanceShell <= 0) return 0;
        return kovel::process::isRunning(static_cast<pid_t>(p_hInstanceShell)) ? p_hInstanceShell : 0;
    } catch (...) {
        return 0;
    }
}

std::int32_t lngIdProcesoVentana(std::int32_t p_hWnd) { return p_hWnd; }

} // namespace WinApiGetWinHandle

// --- General: the shared instance's operations ------------------------------

void General::Parar(std::int32_t ms) { FuncionesBasicas::Parar(ms); }
std::string General::strGetTempPath() { return FuncionesBasicas::strGetTempPath(); }
std::string General::strGetShortFileName(const std::string& f) { return FuncionesBasicas::strGetShortFileName(f); }
bool General::booStrVacio(const std::string& s) { return FuncionesBasicas::booStrVacio(s); }
std::string General::strAddBS(const std::string& p) { return FuncionesBasicas::strAddBS(p); }
std::string General::strAlinNumeroDer(const std::string& n, std::int16_t l, const std::string& r)
{
    return FuncionesBasicas::strAlinNumeroDer(n, l, r);
}
std::string General::strAlinNumeroIzq(const std::string& n, std::int16_t l, const std::string& r)
{
    return FuncionesBasicas::strAlinNumeroIzq(n, l, r);
}
std::string General::strAlinCadenaIzq(const std::string& c, std::int16_t l, const std::string& r)
{
    return FuncionesBasicas::strAlinCadenaIzq(c, l, r);
}
std::string General::strAlinCadenaCen(const std::string& c, std::int16_t l, const std::string& r)
{
    return FuncionesBasicas::strAlinCadenaCen(c, l, r);
}
std::string General::strAlinCadenaDer(const std::string& c, std::int16_t l, const std::string& r)
{
    return FuncionesBasicas::strAlinCadenaDer(c, l, r);
}
double General::dblMax(double a, double b) { return FuncionesBasicas::dblMax(a, b); }
double General::dblMin(double a, double b) { return FuncionesBasicas::dblMin(a, b); }
double General::dblRound(double n, std::int16_t d) { return FuncionesBasicas::dblRound(n, d); }
double General::dblTruncar(double n, std::int16_t d) { return FuncionesBasicas::dblTruncar(n, d); }
kovel::Currency General::curRound(kovel::Currency c, std::int16_t d) { return FuncionesBasicas::curRound(c, d); }
bool General::booExisteFile(const std::string& f) { return FuncionesBasicas::booExisteFile(f); }
std::int16_t General::INI_intLeerSeccion(const std::string& f, const std::string& s, std::vector<std::string>& e)
{
    return FuncionesBasicas::INI_intLeerSeccion(f, s, e);
}
std::string General::INI_strLeerString(const std::string& f, const std::string& s, const std::string& e,
                                       const std::string& d)
{
    return FuncionesBasicas::INI_strLeerString(f, s, e, d);
}
std::int16_t General::INI_intEscribirString(const std::string& f, const std::string& s, const std::string& e,
                                            const std::string& v)
{
    return FuncionesBasicas::INI_intEscribirString(f, s, e, v);
}
std::int16_t General::intTrocear(const std::string& l, const std::string& s, std::vector<std::string>& d)
{
    return FuncionesBasicas::intTrocear(l, s, d);
}
std::string General::strGetWindowsDirectory() { return FuncionesBasicas::strGetWindowsDirectory(); }
std::string General::strGetSystemDirectory() { return FuncionesBasicas::strGetSystemDirectory(); }
std::int32_t General::lngBorrarColeccion(kovel::CollectionPtr& c) { return FuncionesBasicas::lngBorrarColeccion(c); }
std::int32_t General::lngClearColeccion(kovel::CollectionPtr& c) { return FuncionesBasicas::lngClearColeccion(c); }
std::string General::strOemToAnsi(const std::string& s) { return FuncionesBasicas::strOemToAnsi(s); }
std::string General::strAnsiToOem(const std::string& s) { return FuncionesBasicas::strAnsiToOem(s); }
std::string General::strGetComputerName() { return FuncionesBasicas::strGetComputerName(); }
bool General::booIsAppRunning(std::int32_t p) { return WinApiGetWinHandle::lngGetWinHandle(p) != 0; }
std::int32_t General::lngGetWinHandle(std::int32_t p) { return WinApiGetWinHandle::lngGetWinHandle(p); }
std::string General::strSustituirString(const std::string& d, const std::string& o, const std::string& n, bool cs,
                                        std::int16_t v)
{
    return FuncionesBasicas::strSustituirString(d, o, n, cs, v);
}

bool General::booBetween(std::int16_t p_intValor, std::int16_t p_intInicio, std::int16_t p_intFinal)
{
    return p_intInicio <= p_intValor && p_intValor <= p_intFinal;
}

bool General::booExisteClave(kovel::CollectionPtr& p_Col, const std::string& p_strClave)
{
    // A trial addition under the key: it fails exactly when the key is taken
    // (or there is no collection). No item ever has an empty key.
    if (!p_Col) return true;
    if (p_strClave.empty()) return false;
    try {
        p_Col->add(kovel::Value(std::string()), p_strClave);
    } catch (...) {
        return true;
    }
    try {
        p_Col->remove(std::string_view(p_strClave));
    } catch (...) {
    }
    return false;
}

bool General::booAgregarParte(const std::string& p_strParte, bool p_booAgregarVacia, bool p_booComoClave,
                              kovel::CollectionPtr& p_Col)
{
    try {
        const std::string parte = text::trim(p_strParte);
        if (parte.empty() && !p_booAgregarVacia) return true;
        if (!p_Col) throw kovel::RuntimeError(91, "Object variable or With block variable not set");
        p_Col->add(kovel::Value(parte), p_booComoClave ? std::string_view(parte) : std::string_view());
        return true;
    } catch (...) {
        kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, "Agregar Parte",
                           currentError().description);
        return false;
    }
}

bool General::booDescomponerCadena(const std::string& p_strCadena, kovel::CollectionPtr& p_Partes,
                                   const std::string& p_strSeparador, bool p_booAgregarPartesVacias,
                                   bool p_booUtilizarValorComoClave)
{
    const auto fallo = [] {
        kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, "Descomponer Cadena",
                           currentError().description);
    };
    if (!p_Partes) {
        try {
            throw kovel::RuntimeError(91, "Object variable or With block variable not set");
        } catch (...) {
            fallo();
        }
        return false;
    }
    bool ok = true;
    try {
        while (p_Partes->count() > 0) p_Partes->remove(1);
    } catch (...) {
        fallo();
        ok = false;
    }
    const bool vacias = p_booUtilizarValorComoClave ? false : p_booAgregarPartesVacias;
    std::string actual;
    try {
        for (std::string c : chars(p_strCadena)) {
            if (c.size() == 1 && (c[0] == '\0' || c[0] == '\t' || c[0] == '\n' || c[0] == '\r' || c[0] == 27))
                c = " ";
            if (c == p_strSeparador) {
                if (booAgregarParte(actual, vacias, p_booUtilizarValorComoClave, p_Partes)) actual.clear();
                else ok = false;
            } else {
                actual += c;
            }
        }
    } catch (...) {
        fallo();
        ok = false;
    }
    if (!booAgregarParte(actual, vacias, p_booUtilizarValorComoClave, p_Partes)) ok = false;
    return ok;
}
