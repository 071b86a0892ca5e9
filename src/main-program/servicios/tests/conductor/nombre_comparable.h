// How a recorded call's name is compared between two runs of the same
// steps (see corte_escrituras.cpp, registro_cortes.h): with what differs
// from run to run by design masked, the random part of a marked temporary
// (".<name>.kovel-<tag>-<random>") and every run of digits (a process
// number, a date and time, a counter), so that two runs that make the same
// calls compare equal, and a call of another file does not. Header only,
// with nothing but the standard library: the preloaded library includes it.
#pragma once

#include <cctype>
#include <cstring>
#include <string>

namespace registro_cortes {

inline std::string nombreComparable(const std::string& p_strNombre)
{
    std::string n = p_strNombre;
    constexpr const char* kMarca = ".kovel-";
    constexpr std::size_t kEtiqueta = 4, kAzar = 6;
    const std::size_t marca = n.rfind(kMarca);
    if (marca != std::string::npos && n.size() == marca + std::strlen(kMarca) + kEtiqueta + 1 + kAzar)
        n.replace(n.size() - kAzar, kAzar, std::string(kAzar, '?'));
    std::string r;
    r.reserve(n.size());
    for (const char c : n) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            if (r.empty() || r.back() != '#') r += '#';
        } else {
            r += c;
        }
    }
    return r;
}

} // namespace registro_cortes
