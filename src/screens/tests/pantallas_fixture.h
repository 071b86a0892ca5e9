// Helpers of the screen-manager tests: a storage object that answers the
// manager's table reads with rows written in the test (any object offering
// booRecuperarDatos serves the manager), and rows of the three tables.
#pragma once

#include "platform/collection.h"
#include "platform/value.h"

#include <map>
#include <string>
#include <vector>

namespace pantallas_prueba {

using Fila = std::vector<std::string>;

class AlmacenEnMemoria {
public:
    // Rows by table name, in the order the test gives them.
    std::map<std::string, std::vector<Fila>> tablas;
    // Tables whose read fails.
    std::vector<std::string> fallan;
    // Tables read, in order.
    std::vector<std::string> leidas;

    bool booRecuperarDatos(const kovel::CollectionPtr& p_Campos, const kovel::CollectionPtr& p_Tablas,
                           const kovel::CollectionPtr& p_Opciones, const kovel::CollectionPtr&,
                           const kovel::CollectionPtr& p_Datos)
    {
        const std::string tabla = p_Tablas->item(1).toText();
        leidas.push_back(tabla);
        if (!p_Opciones->empty())
            return false;   // the manager never filters its reads
        for (const std::string& f : fallan)
            if (f == tabla)
                return false;
        p_Datos->clear();
        for (const Fila& fila : tablas[tabla]) {
            auto c = kovel::Collection::create();
            for (int i = 0; i < p_Campos->count(); ++i)
                c->add(kovel::Value(i < static_cast<int>(fila.size()) ? fila[static_cast<std::size_t>(i)] : ""));
            p_Datos->add(c);
        }
        return true;
    }
};

// A format row in the column order the manager reads.
inline Fila formato(const std::string& nombre, const std::string& generico, const std::string& longitud = "0",
                    const std::string& decimales = "0")
{
    return {nombre, generico, "S", "S", longitud, decimales, "S", "N", "N", "N", "N", "S", "", "", "", "", ""};
}

// A binding row: PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL,
// FORMATO, ALINEACION.
inline Fila enlace(const std::string& pantalla, const std::string& objeto, const std::string& propiedad,
                   const std::string& control, const std::string& tipo = "TEXTBOX",
                   const std::string& formato = "", const std::string& indice = "-1")
{
    return {pantalla, objeto, propiedad, control, indice, tipo, formato, ""};
}

// A caption row: PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL.
inline Fila rotulo(const std::string& pantalla, const std::string& control, const std::string& cas,
                   const std::string& eus, const std::string& tipo = "LABEL", const std::string& indice = "-1")
{
    return {pantalla, control, indice, cas, eus, tipo};
}

} // namespace pantallas_prueba
