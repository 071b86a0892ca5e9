// The digital stamp. The six moment characters come in the order year,
// month, day, hour, minute, second; a number gives the letter "A" + its
// remainder by 26 or the digit of its remainder by 10, the choice between
// the two drawn with even chance. These rules are fixed for every build.
#include "print-module/core/cls_referencia.h"

#include "print-module/core/principal.h"

#include <chrono>
#include <cstdlib>

namespace tormik {

namespace {

std::tm ahora()
{
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

} // namespace

clsReferencia::clsReferencia()
    : clsReferencia(static_cast<std::uint32_t>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count()))
{
}

clsReferencia::clsReferencia(std::uint32_t p_semilla) : reloj(ahora), m_generador(p_semilla) {}

void clsReferencia::strPrefijo(const std::string& p_strPrefijo)
{
    if (p_strPrefijo.empty()) return;
    m_strPrefijo = Principal::strAlinearIzquierda(p_strPrefijo, 4);
}

void clsReferencia::intLongitud(std::int16_t p_intLongitud)
{
    if (p_intLongitud > 10) m_intLongitud = p_intLongitud;
}

std::string clsReferencia::strCaracterNumero(std::int32_t p_lngNumero)
{
    const std::int32_t n = std::abs(p_lngNumero);
    std::bernoulli_distribution letra(0.5);
    if (letra(m_generador)) return std::string(1, static_cast<char>('A' + n % 26));
    return std::string(1, static_cast<char>('0' + n % 10));
}

std::string clsReferencia::strCaracterAleatorio()
{
    std::uniform_int_distribution<std::int32_t> numero(0, 999);
    std::bernoulli_distribution digito(0.3);
    const std::int32_t n = numero(m_generador);
    if (digito(m_generador)) return std::string(1, static_cast<char>('0' + n % 10));
    return strCaracterNumero(n);
}

std::string clsReferencia::strValor()
{
    const std::tm t = reloj ? reloj() : ahora();
    std::string valor = m_strPrefijo;
    for (int parte : {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec})
        valor += strCaracterNumero(parte);
    for (int posicion = 11; posicion <= m_intLongitud; ++posicion) valor += strCaracterAleatorio();
    return valor;
}

} // namespace tormik
