// clsReferencia: the digital stamp printed on every declaration: a
// four-character prefix, six characters from the moment of reading (year,
// month, day, hour, minute, second) and random characters up to the length.
// Every character after the prefix is an upper-case letter or a digit.
// Nothing reads a stamp back; the random generator can be seeded for tests.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <random>
#include <string>

namespace tormik {

class clsReferencia {
public:
    clsReferencia();                                  // seeded from the clock
    explicit clsReferencia(std::uint32_t p_semilla);  // fixed seed (tests)

    // Ignored when empty; else the text left-aligned in four characters.
    void strPrefijo(const std::string& p_strPrefijo);
    // Taken only above 10.
    void intLongitud(std::int16_t p_intLongitud);
    std::int16_t intLongitud() const { return m_intLongitud; }
    // A new stamp.
    std::string strValor();

    // The clock the stamp reads (tests fix it).
    std::function<std::tm()> reloj;

    std::string strCaracterNumero(std::int32_t p_lngNumero);
    std::string strCaracterAleatorio();

private:
    std::mt19937 m_generador;
    std::string m_strPrefijo = "ZEV ";
    std::int16_t m_intLongitud = 13;
};

} // namespace tormik
