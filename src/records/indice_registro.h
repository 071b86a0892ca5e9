// IndiceRegistro: while a walk over one record's fields lives, the cuts of
// that record are made from the byte place of each character, found once,
// instead of counting the characters from the record's start for every
// field. The record must not change while the index lives (the walks take
// it as a constant); a cut of any other text counts as before.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kovel::registros {

// The bytes of the character at byte i of s as platform/text.h counts
// characters: a valid UTF-8 sequence, else the one byte.
std::size_t largoCaracter(std::string_view s, std::size_t i);

class IndiceRegistro {
public:
    explicit IndiceRegistro(const std::string& p_strRegistro);
    ~IndiceRegistro();
    IndiceRegistro(const IndiceRegistro&) = delete;
    IndiceRegistro& operator=(const IndiceRegistro&) = delete;

    // Mid(p_strRegistro, p_lngInicio, p_lngLargo) with p_lngInicio >= 1
    // and p_lngLargo >= 0: through the index when one lives for that very
    // record, else by counting.
    static std::string cortar(const std::string& p_strRegistro, long p_lngInicio, long p_lngLargo);

private:
    void construir();
    std::string_view m_registro;
    const std::string* m_objeto;
    IndiceRegistro* m_anterior;
    bool m_construido = false;
    bool m_ascii = false;
    std::vector<std::uint32_t> m_inicios;   // byte place of each character, and the size at the end
};

} // namespace kovel::registros
