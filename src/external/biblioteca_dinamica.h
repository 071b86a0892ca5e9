// What the libraries opened on first use (libcurl, libzip) share: opening
// one with dlopen, looking up its entry points, and keeping it open once per
// process and library name.
#pragma once

#include <dlfcn.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace kovel::externo::dinamica {

// Opens the library `nombre` (its soname or a path); null, with `p_strError`
// naming it as "la biblioteca de <p_strDescripcion>" and saying why, when it
// cannot be opened.
void* abrir(const std::string& nombre, const std::string& p_strDescripcion, std::string& p_strError);

// Looks up one entry point into `destino`; a missing one is added to the
// list `faltan` ("a, b") and leaves `destino` null.
template <class F>
void entrada(void* biblioteca, const char* nombre, F& destino, std::string& faltan)
{
    destino = reinterpret_cast<F>(::dlsym(biblioteca, nombre));
    if (!destino)
        faltan += (faltan.empty() ? "" : ", ") + std::string(nombre);
}

// The entry points of the library named by the environment variable
// `p_szVariable` (when set and not empty) or else `p_szPorDefecto`, made by
// `p_Abrir` the first time that name is asked for and kept, with the library,
// for the life of the process (so the pointers handed out stay valid). Null,
// with `p_strError` from `p_Abrir`, when it fails; a later call tries again.
const void* unaVez(const char* p_szVariable, const char* p_szPorDefecto,
                   const std::function<std::shared_ptr<void>(const std::string&, std::string&)>& p_Abrir,
                   std::string& p_strError);

} // namespace kovel::externo::dinamica
