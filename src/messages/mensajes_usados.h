// The (object, code) pairs of the message table that the system's code asks
// the message manager for, kept in one place. A test checks that every pair
// listed here has its row, with both texts, in the generated read database,
// so a missing or misspelt row fails the tests instead of showing a user an
// empty box.
//
// Code that asks for a message lists its pair here and states it beside the
// call, so that the two cannot drift apart:
//   static_assert(kovel::mensajes::registrado("PAN", 67));
//   objGestorMensajes.strMensaje("PAN", 67, strIdioma);
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kovel::mensajes {

struct MensajeUsado {
    std::string_view strObjeto;
    std::int32_t lngCodigo;
};

template <class... M>
constexpr std::array<MensajeUsado, sizeof...(M)> tablaMensajes(M... m)
{
    return {m...};
}

// One MensajeUsado{"OBJETO", codigo} per pair, object names in upper case.
inline constexpr auto kMensajesUsados = tablaMensajes(
    // VAT engine: tax situations, invoice books, subsidies.
    MensajeUsado{"PAN", 15}, MensajeUsado{"PAN", 16}, MensajeUsado{"PAN", 17}, MensajeUsado{"PAN", 18},
    MensajeUsado{"PAN", 19}, MensajeUsado{"PAN", 20}, MensajeUsado{"PAN", 22}, MensajeUsado{"PAN", 32},
    MensajeUsado{"PAN", 78},
    // VAT engine: the footer's account label and the filing limit.
    MensajeUsado{"IMP", 1}, MensajeUsado{"VAL", 33});

constexpr bool registrado(std::string_view objeto, std::int32_t codigo)
{
    for (const auto& m : kMensajesUsados)
        if (m.strObjeto == objeto && m.lngCodigo == codigo)
            return true;
    return false;
}

} // namespace kovel::mensajes
