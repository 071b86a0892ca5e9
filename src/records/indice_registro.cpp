// IndiceRegistro (see indice_registro.h). The record is never copied or
// indexed: a cut steps over characters from where the last one ended.
// Character boundaries are those of platform/text.h (a stray byte is one
// character); a test holds the two to the same cuts.
#include "records/indice_registro.h"

#include "platform/text.h"


namespace kovel::registros {

namespace {

thread_local IndiceRegistro* t_actual = nullptr;

bool continuacion(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

} // namespace

// A valid UTF-8 sequence has no overlong form, no surrogate and nothing
// beyond U+10FFFF.
std::size_t largoCaracter(std::string_view s, std::size_t i)
{
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const std::size_t quedan = s.size() - i;
    const unsigned char c = b(0);
    if (c >= 0xC2 && c <= 0xDF && quedan >= 2 && continuacion(b(1)))
        return 2;
    if (c >= 0xE0 && c <= 0xEF && quedan >= 3 && continuacion(b(1)) && continuacion(b(2))
        && (c == 0xE0 ? b(1) >= 0xA0 : c == 0xED ? b(1) <= 0x9F : true))
        return 3;
    if (c >= 0xF0 && c <= 0xF4 && quedan >= 4 && continuacion(b(1)) && continuacion(b(2)) && continuacion(b(3))
        && (c == 0xF0 ? b(1) >= 0x90 : c == 0xF4 ? b(1) <= 0x8F : true))
        return 4;
    return 1;
}

IndiceRegistro::IndiceRegistro(const std::string& p_strRegistro)
    : m_registro(p_strRegistro), m_objeto(&p_strRegistro), m_anterior(t_actual)
{
    t_actual = this;
}

IndiceRegistro::~IndiceRegistro()
{
    t_actual = m_anterior;
}

std::size_t IndiceRegistro::avanzar(std::size_t byte, long n, long& pasos) const
{
    // Counted in a local: the caller's counter would be written back on
    // every character.
    long dados = 0;
    const std::size_t total = m_registro.size();
    const char* datos = m_registro.data();
    while (dados < n && byte < total) {
        // Plain ASCII runs a word at a time: each byte is a character.
        const std::size_t run = text::asciiRun(m_registro.substr(byte), static_cast<std::size_t>(n - dados));
        byte += run;
        dados += static_cast<long>(run);
        if (dados >= n || byte >= total)
            break;
        const auto c = static_cast<unsigned char>(datos[byte]);
        // The two-byte letters (accented Latin ones) without the full test.
        if (c >= 0xC2 && c <= 0xDF && total - byte >= 2 && continuacion(static_cast<unsigned char>(datos[byte + 1])))
            byte += 2;
        else
            byte += largoCaracter(m_registro, byte);
        ++dados;
    }
    pasos = dados;
    return byte;
}

std::string IndiceRegistro::cortar(const std::string& p_strRegistro, long p_lngInicio, long p_lngLargo)
{
    IndiceRegistro* indice = t_actual;
    while (indice && indice->m_objeto != &p_strRegistro)
        indice = indice->m_anterior;
    if (!indice || indice->m_registro.data() != p_strRegistro.data()
        || indice->m_registro.size() != p_strRegistro.size())
        return text::mid(p_strRegistro, p_lngInicio, p_lngLargo);
    const long desde = p_lngInicio - 1;
    // A cut before the last one's end counts again from the start.
    if (desde < indice->m_caracter) {
        indice->m_caracter = 0;
        indice->m_byte = 0;
    }
    long pasos = 0;
    const std::size_t a = indice->avanzar(indice->m_byte, desde - indice->m_caracter, pasos);
    indice->m_caracter += pasos;
    indice->m_byte = a;
    if (indice->m_caracter < desde)
        return {};   // the record ends before the cut starts
    const std::size_t b = indice->avanzar(a, p_lngLargo, pasos);
    indice->m_caracter += pasos;
    indice->m_byte = b;
    return p_strRegistro.substr(a, b - a);
}

} // namespace kovel::registros
