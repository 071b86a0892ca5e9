// The screen each button of the general-regime container opens, by model,
// mid-2010 flag and group membership, with the walk's next and previous
// buttons.
#include "main-program/declarations/window/eleccion_pantalla.h"

#include <gtest/gtest.h>

namespace {

// One row of the choice: the first four fields are the input, the rest the expected result. A next
// or previous button of -1 means the walk ends on that side.
struct Caso {
    std::int16_t boton;
    const char* modelo;
    bool semestre2;
    bool grupo;
    const char* formulario;  // "" and noTratado for a model the row does not serve
    std::int16_t siguiente;
    std::int16_t anterior;
    bool noTratado;
};

// A 303 goes by the half of 2010 and a 390 by the group: at button 3 the flag takes a 303 from
// F_DEVEN to F303_DEVEN with or without a group, while a 390 in a group gets F322_DEVEN. The walk
// ends at button 8 for 303 and 322, but a 390 goes on to button 9. Rows with no form still expect
// their neighbours, so a walk knows its place even there.
const Caso kCasos[] = {
    {3, "303", false, false, "F_DEVEN", 4, -1, false},
    {3, "303", true, false, "F303_DEVEN", 4, -1, false},
    {3, "303", true, true, "F303_DEVEN", 4, -1, false},
    {3, "322", false, true, "F322_DEVEN", 4, -1, false},
    {3, "322", true, true, "F322_DEVENGADO", 4, -1, false},
    {3, "390", false, false, "F_DEVEN", 4, -1, false},
    {3, "390", true, true, "F322_DEVEN", 4, -1, false},
    {4, "303", true, false, "F_DEDU", 5, 3, false},
    {4, "322", false, false, "F322_DEDU", 5, 3, false},
    {4, "390", false, true, "F322_DEDU", 5, 3, false},
    {4, "390", true, false, "F_DEDU", 5, 3, false},
    {5, "303", false, false, "F303_OTROS_DATOS", 6, 4, false},
    {5, "322", true, false, "F322_OTROS_DATOS", 6, 4, false},
    {5, "390", false, true, "F390_OTROS_DATOS", 6, 4, false},
    {6, "303", false, false, "F303_RESUL", 7, 5, false},
    {6, "303", true, false, "F303_RESULTADO", 7, 5, false},
    {6, "322", true, false, "F322_RESUL", 7, 5, false},
    {6, "390", true, false, "F390_RESUL", 7, 5, false},
    {7, "303", false, false, "F303_INFA", 8, 6, false},
    {7, "303", true, false, "F303_INF_ADIC", 8, 6, false},
    {7, "322", false, false, "F322_INFA", 8, 6, false},
    {7, "322", true, false, "F322_INF_ADIC", 8, 6, false},
    {7, "390", true, true, "F390_INFA", 8, 6, false},
    {8, "303", false, false, "F322_OPERESP", -1, 7, false},
    {8, "322", false, false, "F322_OPERESP", -1, 7, false},
    {8, "390", false, false, "F390_OPER_ESP", 9, 7, false},
    {9, "390", true, true, "F_LIBFAC", -1, 8, false},
    {9, "303", false, false, "", -1, 8, true},
    {9, "322", false, false, "", -1, 8, true},
    {3, "353", false, false, "", 4, -1, true},
    {6, "310", true, false, "", 7, 5, true},
};

TEST(EleccionPantalla, CadaBotonAbreLaPantallaDelModeloSemestreYGrupo)
{
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string("cmd(") + std::to_string(c.boton) + ") " + c.modelo + (c.semestre2 ? " 2S" : " 1S") +
                     (c.grupo ? " grupo" : ""));
        PantallaBoton p;
        // The result is true for an untreated model too: it says that the button is one of the
        // screen buttons, and booModeloNoTratado tells whether the model has a form there.
        ASSERT_TRUE(booPantallaBoton(c.boton, c.modelo, c.semestre2, c.grupo, p));
        EXPECT_EQ(p.strFormulario, c.formulario);
        EXPECT_EQ(p.intSiguiente, c.siguiente);
        EXPECT_EQ(p.intAnterior, c.anterior);
        EXPECT_EQ(p.booModeloNoTratado, c.noTratado);
    }
}

// Buttons outside 3 to 9 open no screen, and neither does a negative index.
TEST(EleccionPantalla, LosDemasBotonesNoAbrenPantalla)
{
    for (std::int16_t boton : {0, 1, 2, 10, 11, 12, -1}) {
        PantallaBoton p;
        // A name left from an earlier call must be cleared even when the result is false, so that
        // a caller reusing the structure does not open the previous form.
        p.strFormulario = "X";
        EXPECT_FALSE(booPantallaBoton(boton, "303", false, false, p)) << boton;
        EXPECT_TRUE(p.strFormulario.empty());
    }
}

} // namespace
