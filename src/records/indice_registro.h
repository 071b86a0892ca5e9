// IndiceRegistro: while a walk over one record's fields lives, each cut of
// that record starts counting characters where the previous cut ended
// (fields are cut in order), instead of from the record's start for every
// field. The record must not change while the index lives (the walks take
// it as a constant); a cut of any other text counts as before.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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
    // Steps n characters on from byte `byte`; hands back the byte reached
    // and the characters actually stepped (fewer at the record's end).
    std::size_t avanzar(std::size_t byte, long n, long& pasos) const;

    std::string_view m_registro;
    const std::string* m_objeto;
    IndiceRegistro* m_anterior;
    // Where the last cut ended, as a character count and its byte: fields
    // are cut in order, so each cut steps on from the one before instead of
    // counting from the record's start.
    long m_caracter = 0;
    std::size_t m_byte = 0;
};

} // namespace kovel::registros
