// The error codes that the system's code records in error lists, kept in one
// place. A test checks that every code listed here is a row of the error
// table of the generated read database with a valid type, so a missing row
// fails the tests instead of being rejected in front of a user.
//
// Code that records an error lists its code here and states it beside the
// call:
//   static_assert(kovel::errores::registrado(1234));
#pragma once

#include <array>
#include <cstdint>

namespace kovel::errores {

template <class... C>
constexpr std::array<std::int32_t, sizeof...(C)> tablaErrores(C... c)
{
    return {static_cast<std::int32_t>(c)...};
}

inline constexpr auto kErroresUsados = tablaErrores(
    // Screen validations of the VAT library: shared checks, taxpayer record,
    // period, code lists and main activity.
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16, 17, 21, 43, 47, 49, 63, 64, 72, 73, 74, 92, 93, 127, 128, 129, 130, 131,
    132, 133, 134, 135, 146, 168, 169, 170, 171, 172,
    // General-regime screens of 303, 322 and 390, and the invoice books.
    12, 13, 14, 15, 20, 22, 24, 25, 26, 27, 28, 29, 30, 31, 32, 52, 53, 55, 56, 58, 59, 60, 61, 62, 66, 67, 77, 78, 83,
    86, 88, 89, 90, 91, 95, 96, 97, 98, 99, 101, 102, 104, 105, 106, 109, 110, 111, 115, 118, 136, 158, 160, 161, 162,
    163, 164, 165, 166, 167, 174, 175, 176, 179, 180,
    // Group-of-entities returns 322 and 353, and the prorrata register.
    18, 76, 79, 94, 121, 122, 123, 124, 137, 138, 139, 140, 141, 143, 145, 148, 149, 150, 151, 152, 153, 154, 155,
    156, 157, 182, 183);

constexpr bool registrado(std::int32_t codigo)
{
    for (const auto c : kErroresUsados)
        if (c == codigo)
            return true;
    return false;
}

} // namespace kovel::errores
