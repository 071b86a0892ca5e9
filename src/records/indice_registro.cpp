// IndiceRegistro (see indice_registro.h). The index is built at the first
// cut; a record of ASCII characters needs none, its places are its bytes.
// Character boundaries are those of platform/text.h (a stray byte is one
// character); a test holds the two to the same cuts.
#include "records/indice_registro.h"

#include "platform/text.h"

#include <algorithm>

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

void IndiceRegistro::construir()
{
    m_construido = true;
    std::size_t i = 0;
    while (i < m_registro.size() && static_cast<unsigned char>(m_registro[i]) < 0x80)
        ++i;
    m_ascii = i == m_registro.size();
    if (m_ascii)
        return;
    // At most one place per byte, and the size at the end.
    m_inicios.resize(m_registro.size() + 1);
    std::uint32_t* lugar = m_inicios.data();
    for (std::size_t k = 0; k < i; ++k)
        *lugar++ = static_cast<std::uint32_t>(k);
    while (i < m_registro.size()) {
        *lugar++ = static_cast<std::uint32_t>(i);
        i += static_cast<unsigned char>(m_registro[i]) < 0x80 ? 1 : largoCaracter(m_registro, i);
    }
    *lugar++ = static_cast<std::uint32_t>(m_registro.size());
    m_inicios.resize(static_cast<std::size_t>(lugar - m_inicios.data()));
}

std::string IndiceRegistro::cortar(const std::string& p_strRegistro, long p_lngInicio, long p_lngLargo)
{
    IndiceRegistro* indice = t_actual;
    while (indice && indice->m_objeto != &p_strRegistro)
        indice = indice->m_anterior;
    if (!indice || indice->m_registro.data() != p_strRegistro.data()
        || indice->m_registro.size() != p_strRegistro.size())
        return text::mid(p_strRegistro, p_lngInicio, p_lngLargo);
    if (!indice->m_construido)
        indice->construir();
    if (indice->m_ascii) {
        const auto desde = static_cast<std::size_t>(p_lngInicio - 1);
        if (desde >= p_strRegistro.size())
            return {};
        return p_strRegistro.substr(desde, static_cast<std::size_t>(p_lngLargo));
    }
    const long caracteres = static_cast<long>(indice->m_inicios.size()) - 1;
    const long desde = std::min(p_lngInicio - 1, caracteres);
    const long hasta = desde + std::min(p_lngLargo, caracteres - desde);
    const std::uint32_t a = indice->m_inicios[static_cast<std::size_t>(desde)];
    const std::uint32_t b = indice->m_inicios[static_cast<std::size_t>(hasta)];
    return p_strRegistro.substr(a, b - a);
}

} // namespace kovel::registros
