// ZEG_STR: general text procedures used all over the main program: splitting
// a text at a separator, breaking a delimited record into a collection of
// fields, aligning a text in a field of fixed width and finding the last
// occurrence of a character. Positions count characters from 1. Every
// procedure traps its own failures: it shows them in a box titled with the
// module description and its own name, and carries on.
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <string>

namespace ZEG_STR {

inline constexpr const char* kDescripcionModulo = "Funciones generales de cadenas de caracteres";

// Kind and alignment codes of strJustificar.
inline constexpr std::int16_t kTipoNumerico = 33;
inline constexpr std::int16_t kTipoTexto = 31;
inline constexpr std::int16_t kAlinearDerecha = 10;
inline constexpr std::int16_t kAlinearIzquierda = 11;
inline constexpr std::int16_t kAlinearCentro = 12;

// Splits at the first separator (an empty one means "|"; only the first
// character of a longer one counts). False, with both parts empty, only for
// an empty text.
bool DividirCadena(const std::string& p_strCadena, const std::string& p_strSeparador,
                   std::string& p_strPrimero, std::string& p_strResto, bool p_booTrim = false);

// Empties the collection and fills it with the fields of the text, then adds
// empty fields up to the minimum count. With the key flag each field is
// added under itself as key.
void DescomponerCadena(const std::string& p_strCadena, const std::string& p_strSeparador,
                       const kovel::CollectionPtr& p_col, std::int16_t p_intMinimo, bool p_booTrim,
                       bool p_booClave);

// The trimmed text aligned in a field of p_lngLongitud characters.
std::string strJustificar(const std::string& p_strTexto, std::int16_t p_intTipo,
                          std::int16_t p_intAlineacion, std::int32_t p_lngLongitud);
// strJustificar with the text kind; silent.
std::string strJustificarTexto(const std::string& p_strTexto, std::int16_t p_intAlineacion,
                               std::int32_t p_lngLongitud);

// Position of the last occurrence of the first character of p_strCaracter;
// 0 when there is none or p_strCaracter is empty.
std::int32_t strBurcarCaracterDesdeElFinal(const std::string& p_strTexto, const std::string& p_strCaracter);

} // namespace ZEG_STR
