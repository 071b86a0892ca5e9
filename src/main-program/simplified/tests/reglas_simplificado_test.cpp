// The rules of the simplified-regime activity screens as tables: which
// button opens which screen of the chain, by model and half-year; the
// extension of a typed or picked heading; and the module boxes of a row
// after the heading's module table.
#include "main-program/simplified/eleccion_pantalla_simplificado.h"
#include "main-program/simplified/reglas_simplificado.h"

#include <gtest/gtest.h>

namespace {

namespace reglas = reglas_simplificado;

struct Boton {
    std::int16_t boton;
    const char* modelo;
    bool semestre;
    const char* formulario;   // "" with booModeloNoTratado, nullptr when the button opens no screen
    std::int16_t siguiente;
    std::int16_t anterior;
};

TEST(CadenaSimplificado, EachButtonOpensItsScreenWithItsNeighbours)
{
    const Boton casos[] = {
        {13, "310", false, "F310_ACT_RS", 88, -1},
        {13, "310", true, "F310_ACT_RS", 88, -1},
        {88, "310", false, "F310_ACT_AG", 14, 13},
        {14, "310", false, "F310_ACT_RG", 15, 88},
        {14, "310", true, "F310_ACT_RGENERAL", 15, 88},
        {15, "310", false, "F310_OTROS_DATOS", 16, 14},
        {15, "310", true, "F310_OTROS_DATOS_NUEVOS", 16, 14},
        {16, "310", false, "F310_RESUL", -1, 15},
        {16, "310", true, "F310_RESULTADO", -1, 15},
        {9, "310", false, "", -1, -1},
        {13, "391", false, "F391_ACT_RS", 99, -1},
        {99, "391", false, "F391_ACT_AG", 999, 13},
        {999, "391", false, "F391_RES_RS", 14, 99},
        {14, "391", false, "F391_ACT_RG", 15, 999},
        // A 391 never uses the newer twins, whatever the flag says.
        {14, "391", true, "F391_ACT_RG", 15, 999},
        {15, "391", true, "F391_OTROS_DATOS", 16, 14},
        {16, "391", false, "F391_RESUL", 9, 15},
        {9, "391", false, "F_LIBFAC", -1, 16},
        // The chain-only indexes do not look at the model.
        {88, "391", false, "F310_ACT_AG", 14, 13},
        {999, "303", false, "F391_RES_RS", 14, 99},
        {13, "303", false, "", -1, -1},
        {16, "", false, "", -1, -1},
        {0, "310", false, nullptr, -1, -1},
        {12, "391", false, nullptr, -1, -1},
        {17, "310", false, nullptr, -1, -1},
    };
    for (const Boton& c : casos) {
        PantallaBoton p;
        const bool pantalla = booPantallaBotonSimplificado(c.boton, c.modelo, c.semestre, p);
        SCOPED_TRACE(std::to_string(c.boton) + " " + c.modelo + (c.semestre ? " mid-2010" : ""));
        ASSERT_EQ(pantalla, c.formulario != nullptr);
        if (!pantalla) continue;
        EXPECT_EQ(p.strFormulario, c.formulario);
        EXPECT_EQ(p.booModeloNoTratado, std::string(c.formulario).empty());
        EXPECT_EQ(p.intSiguiente, c.siguiente);
        EXPECT_EQ(p.intAnterior, c.anterior);
    }
}

TEST(CadenaSimplificado, NextFromTheFirstScreenWalksTheWholeChain)
{
    for (auto [modelo, esperado] : {std::pair<const char*, std::vector<std::string>>{
                                        "310", {"F310_ACT_RS", "F310_ACT_AG", "F310_ACT_RG", "F310_OTROS_DATOS", "F310_RESUL"}},
                                    {"391", {"F391_ACT_RS", "F391_ACT_AG", "F391_RES_RS", "F391_ACT_RG",
                                             "F391_OTROS_DATOS", "F391_RESUL", "F_LIBFAC"}}}) {
        std::vector<std::string> recorrido;
        std::int16_t boton = 13;
        while (boton > 0 && recorrido.size() < 10) {
            PantallaBoton p;
            ASSERT_TRUE(booPantallaBotonSimplificado(boton, modelo, false, p));
            recorrido.push_back(p.strFormulario);
            boton = p.intSiguiente;
        }
        EXPECT_EQ(recorrido, esperado) << modelo;
    }
}

struct Tecleado {
    const char* codigo;
    const char* anterior;
    const char* guardada;
    bool cargando;
    bool pedirSiFalta;
    const char* elegida;      // what the extension list answers ("" abandoned)
    bool preguntada;
    bool seguir;
    const char* extension;
    bool sinCambios;
};

TEST(ReglasSimplificado, TheExtensionOfATypedHeading)
{
    const Tecleado casos[] = {
        // A chosen-extension heading asks when it is new.
        {"45300", "", "", false, true, "2", true, true, "2", false},
        {"69190", "45300", "1", false, false, "1", true, true, "1", false},
        // Abandoning the list stops the treatment: nothing is written.
        {"72200", "", "", false, true, "", true, false, "", false},
        // The same heading keeps its stored extension, unchanged...
        {"45300", "45300", "2", false, true, "1", false, true, "2", true},
        // ...unless it has none and the screen asks again for one (310).
        {"45300", "45300", "", false, true, "1", true, true, "1", false},
        {"45300", "45300", "", false, false, "1", false, true, "", true},
        // While the screen loads nothing is asked: the stored one stays.
        {"45300", "", "2", true, true, "1", false, true, "2", false},
        // 68320 takes "1" without asking.
        {"68320", "", "0", false, true, "9", false, true, "1", false},
        {"68320", "68320", "0", false, true, "9", false, true, "1", true},
        // Any other heading has none.
        {"06910", "", "", false, true, "9", false, true, "", false},
        {"06910", "06910", "", false, true, "9", false, true, "", true},
        {"", "06910", "", false, true, "9", false, true, "", false},
    };
    for (const Tecleado& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + " after " + c.anterior + " stored " + c.guardada);
        bool preguntada = false;
        const auto r = reglas::Extension(c.codigo, c.anterior, c.guardada, c.cargando, c.pedirSiFalta, [&] {
            preguntada = true;
            return std::string(c.elegida);
        });
        EXPECT_EQ(preguntada, c.preguntada);
        EXPECT_EQ(r.booSeguir, c.seguir);
        if (!c.seguir) continue;
        EXPECT_EQ(r.strExtension, c.extension);
        EXPECT_EQ(r.booSinCambios, c.sinCambios);
    }
}

TEST(ReglasSimplificado, SpecialHeadingsAndTheirKeys)
{
    EXPECT_EQ(reglas::TipoEspecial("45300"), reglas::Especial::Elegida);
    EXPECT_EQ(reglas::TipoEspecial("69190"), reglas::Especial::Elegida);
    EXPECT_EQ(reglas::TipoEspecial("72200"), reglas::Especial::Elegida);
    EXPECT_EQ(reglas::TipoEspecial("68320"), reglas::Especial::Fija);
    EXPECT_EQ(reglas::TipoEspecial("06910"), reglas::Especial::Ninguno);
    EXPECT_EQ(reglas::strExtensionGuardada("68320"), "0");
    EXPECT_EQ(reglas::strExtensionGuardada("45300"), "");
    EXPECT_EQ(reglas::strClave("68320", "1"), "1683201");
    EXPECT_EQ(reglas::strClave("06910", ""), "106910");
}

TEST(ReglasSimplificado, FromTheFirstModuleWorthZeroEveryLaterModuleIsDisabled)
{
    using E = reglas::EstadoModulo;
    struct Caso {
        std::vector<reglas::Modulo> modulos;
        std::vector<E> estados;
    };
    const Caso casos[] = {
        // Modules 1 and 2 worth something, 3 nothing, 4 something again.
        {{{true, false}, {true, false}, {true, true}, {true, false}, {true, false}, {true, false}},
         {E::Habilitado, E::Habilitado, E::Deshabilitado, E::Deshabilitado, E::Deshabilitado, E::Deshabilitado}},
        // A module without a row keeps its state and does not stop the rest.
        {{{true, false}, {false, false}, {true, false}}, {E::Habilitado, E::SinCambio, E::Habilitado}},
        {{{false, false}, {true, true}, {false, false}, {true, false}}, {E::SinCambio, E::Deshabilitado, E::SinCambio, E::Deshabilitado}},
        {{}, {}},
    };
    for (const Caso& c : casos) EXPECT_EQ(reglas::EstadosModulos(c.modulos), c.estados);
}

} // namespace
