// Which header lines a model screen shows, by model and group membership.
#include "main-program/declarations/window/cabecera_modelo.h"

#include <gtest/gtest.h>

namespace {

struct CasoCabecera {
    const char* modelo;
    bool grupo;
    bool lineaGrupo, devolucion, ocultarDevolucion;
};

const CasoCabecera kCasosCabecera[] = {
    {"303", false, false, true, false},  {"303", true, false, true, false},  // a member's 303: no group line
    {"322", true, true, false, true},    {"322", false, true, false, true},  // always a member's return
    {"353", true, true, true, false},    {"390", true, true, false, true},
    {"390", false, false, false, true},  {"391", false, false, false, false},
    {"310", true, false, false, false},  {"", false, false, false, false},
    {"3220", true, false, false, false}, {" 322", true, false, false, false},  // exact comparisons
};

TEST(CabeceraModelo, LineasPorModeloYGrupo)
{
    for (const auto& c : kCasosCabecera) {
        SCOPED_TRACE(std::string(c.modelo) + (c.grupo ? " grupo" : ""));
        const auto r = pantallas_modelo::CabeceraPorModelo(c.modelo, c.grupo);
        EXPECT_EQ(r.booGrupo, c.lineaGrupo);
        EXPECT_EQ(r.booDevolucionMensual, c.devolucion);
        EXPECT_EQ(r.booOcultarDevolucion, c.ocultarDevolucion);
    }
}

} // namespace
