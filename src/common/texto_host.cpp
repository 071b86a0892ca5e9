// Host character conversion (see texto_host.h). The text is walked one
// UTF-8 character at a time; each character's Windows-1252 code selects its
// replacement, which is always a single character (ASCII or "Ñ"), so the
// character count never changes. A byte that is not valid UTF-8 counts as
// one character without a code and becomes a blank, like the codes without
// a rule of their own.
#include "common/texto_host.h"

#include <cstdint>

namespace texto_host {

namespace {

// Windows-1252 codes 0x80..0x9F by their Unicode characters.
constexpr char32_t kHostCp1252Altos[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Reads one UTF-8 character at p; advances p. -1 for an invalid sequence
// (one byte consumed).
long hostSiguienteCaracter(const std::string& s, std::size_t& p)
{
    const auto b = static_cast<unsigned char>(s[p]);
    int largo = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (largo == 0 || p + largo > s.size()) {
        ++p;
        return -1;
    }
    long c = largo == 1 ? b : largo == 2 ? (b & 0x1F) : largo == 3 ? (b & 0x0F) : (b & 0x07);
    for (int i = 1; i < largo; ++i) {
        const auto cont = static_cast<unsigned char>(s[p + i]);
        if ((cont & 0xC0) != 0x80) {
            ++p;
            return -1;
        }
        c = (c << 6) | (cont & 0x3F);
    }
    p += largo;
    return c;
}

// The Windows-1252 code of a character, or -1 when the code page lacks it.
int hostCodigoAnsi(long c)
{
    if (c < 0) return -1;
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (int i = 0; i < 32; ++i)
        if (kHostCp1252Altos[i] == static_cast<char32_t>(c)) return 0x80 + i;
    return -1;
}

bool hostEntre(int c, int a, int b) { return c >= a && c <= b; }

// The replacement of a code above 127 ("Ñ" is the only non-ASCII result).
const char* hostReemplazoAlto(int c)
{
    if (c == 128) return "E";
    if (c == 165 || c == 208 || c == 209 || c == 241) return "Ñ";
    if (hostEntre(c, 192, 198) || hostEntre(c, 224, 230)) return "A";
    if (hostEntre(c, 200, 203) || hostEntre(c, 232, 235)) return "E";
    if (hostEntre(c, 204, 207) || hostEntre(c, 236, 239)) return "I";
    if (hostEntre(c, 210, 214) || hostEntre(c, 242, 246)) return "O";
    if (hostEntre(c, 217, 220) || hostEntre(c, 249, 252)) return "U";
    if (c == 162 || c == 169 || c == 199 || c == 231) return "C";
    if (c == 163) return "L";
    if (c == 221 || c == 253 || c == 255) return "Y";
    if (c == 174) return "R";
    if (c == 215) return "X";
    if (c == 216 || c == 248) return "0";
    if (c == 222 || c == 254) return "P";
    if (c == 223) return "B";
    if (c == 240) return "O";
    if (c == 247) return "/";
    return " ";
}

} // namespace

bool booConvertir(std::string& p_strTexto, bool p_booAsterisco, bool p_booAngulos, bool p_booAlmohadilla,
                 bool p_booMayusculas)
{
    std::string resultado;
    resultado.reserve(p_strTexto.size());
    std::size_t p = 0;
    while (p < p_strTexto.size()) {
        const std::size_t inicio = p;
        const int c = hostCodigoAnsi(hostSiguienteCaracter(p_strTexto, p));
        if (c < 0 || c >= 128) {
            resultado += hostReemplazoAlto(c);
        } else if (c < 32 || c == 34 || c == 39 || c == 91 || c == 93 || c == 94 || c == 96 || c >= 123) {
            resultado += ' ';
        } else if (c == 42 && p_booAsterisco) {
            resultado += ' ';
        } else if (c == 60 && p_booAngulos) {
            resultado += '(';
        } else if (c == 62 && p_booAngulos) {
            resultado += ')';
        } else if (c == 35 && p_booAlmohadilla) {
            resultado += ' ';
        } else if (c >= 97 && c <= 122 && p_booMayusculas) {
            resultado += static_cast<char>(c - 32);
        } else {
            resultado.append(p_strTexto, inicio, p - inicio);
        }
    }
    p_strTexto = std::move(resultado);
    return true;
}

} // namespace texto_host
