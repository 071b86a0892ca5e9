// A page-record line made from a record's definition and some of its
// property values (every other property empty), in the engine's own
// writing. Shared by the container tests and benchmarks.
#pragma once

#include "printing/fun_imagen.h"

#include <string>
#include <utility>
#include <vector>

namespace contenedor_prueba {

inline std::string lineaRegistro(const std::string& tipo, B_FUN_IMAGEN::ListaPropiedadesPtr lista,
                                 const std::vector<std::pair<std::string, std::string>>& valores)
{
    for (const auto& [nombre, valor] : valores)
        B_FUN_IMAGEN::strPropiedadObjeto(lista.get(), nombre, valor);
    return B_FUN_IMAGEN::strLineaRegistro(tipo, *lista);
}

} // namespace contenedor_prueba
