// The default key of the keyed file mark. It is a setting, never part of the
// program: KOVEL_ZEV_KEY (tests), else [ZEV] ClaveMarca of the shared
// ZEV.INI, else of the installed default configuration (data/ZEV.INI next to
// the read database). The key is 22 characters, upper-case letters or
// digits; anything else is refused rather than guessed. The key is never
// logged or shown.
#pragma once

#include <string>

namespace kovel::digest {

inline constexpr int kLongitudClaveMarca = 22;

// True and the key when a well-formed key is configured.
bool claveMarcaPredeterminada(std::string& clave);
bool claveMarcaValida(const std::string& clave);

} // namespace kovel::digest
