// A data file of clean returns for the benchmarks that run the print
// module on many of them.
#pragma once

#include "platform/collection.h"
#include "platform/testing/databases.h"
#include "platform/value.h"
#include "records/procesador_ficheros.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

namespace kovel::bench {

// One record of `tipo` with its values, as the data file holds it.
inline std::string registro(kovel::registros::clsProcesadorFicheros& p, const std::string& tipo,
                            std::initializer_list<std::string> valores)
{
    auto lista = kovel::Collection::create();
    lista->add(kovel::Value(tipo));
    for (const auto& v : valores)
        lista->add(kovel::Value(v));
    return p.strCOL_FTO(tipo, lista);
}

// A data file of n clean returns of the second quarter to pay 160,00, as
// the model class checks them before printing.
inline std::string datosDeclaraciones(int n)
{
    kovel::registros::clsProcesadorFicheros p;
    p.booFormatos_Cargar(kovel::testing::openBuilt("KOVELR09.MDB"), "MI_FORMATO_ENTRADA");
    std::string una;
    for (const std::string& l :
         {registro(p, "R01", {"303", "2010", "2T", "1"}),
          registro(p, "R02", {"B48123459", "CONSTRUCCIONES ARRATIA SL", "KALE NAGUSIA", "3", "", "2", "A", "001",
                              "GASTEIZ", "01001", "NORVELA", "", "945123456", ""}),
          registro(p, "R04", {"@REFERENCIA@", ""}),
          registro(p, "R05", {"", "", "", "X", "", "", "01-04-2010", "30-06-2010", "", "Régimen general",
                              "Araubide orokorra"}),
          registro(p, "R06", {"1165910", "COMERCIO", "", "", "", "", "", "", ""}),
          registro(p, "P00P3", {"00031", "100", ".", "000"}), std::string("P00IM00007+000000000100000"),
          std::string("P00IM00008+000000000016000"), std::string("P00IM00023+000000000016000"),
          std::string("P00IM00030+000000000016000"), std::string("P00IM00032+000000000016000"),
          std::string("P00IM00034+000000000016000"), std::string("P00IM00038+000000000016000"),
          std::string("P00IM00041+000000000016000"), std::string("P00IM00044+000000000016000")})
        una += l + "\r\n";
    const auto marca = una.find("@REFERENCIA@");
    std::string texto;
    texto.reserve(una.size() * static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        char ref[16];
        std::snprintf(ref, sizeof ref, "REF%07d", i);
        texto += una.substr(0, marca) + std::string(ref) + std::string(12 - std::strlen(ref), ' ') +
                 una.substr(marca + 12);
    }
    return texto;
}

} // namespace kovel::bench
