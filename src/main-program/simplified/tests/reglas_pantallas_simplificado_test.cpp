// The enabling rules of the general-regime activity and result screens of
// returns 310 and 391 as tables: the quota mode by stored mark and first
// activation, the 391 result by type and complementary box (with the
// complementary box's own table by amounts), the 310 result by state,
// check box and layout.
#include "main-program/simplified/reglas_pantallas_simplificado.h"

#include <gtest/gtest.h>

namespace {

namespace rsp = reglas_simplificado;
using rsp::Accion;
using rsp::Marca;

// Two readings of the stored mark are held together here: what happens to the quota boxes on load,
// and whether the quota counts as manual. A row such as "S" expects no change on load and
// therefore manual, while "" expects disabling and therefore not manual.
TEST(ReglasRegimenGeneral, QuotaModeByStoredMarkAndActivation)
{
    struct Caso {
        const char* marca;
        Accion alCargar;
    } casos[] = {{"", Accion::Deshabilitar}, {"N", Accion::Deshabilitar}, {"S", Accion::SinCambio},
                 // The comparison is exact: anything but "" or "N" is manual.
                 {"n", Accion::SinCambio}, {"X", Accion::SinCambio}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.marca);
        EXPECT_EQ(rsp::CuotasAlCargar(c.marca), c.alCargar);
        // The expected value is derived from the load column, so the two functions must agree for
        // every mark; changing one of them alone breaks this check.
        EXPECT_EQ(rsp::booCuotaManual(c.marca), c.alCargar == Accion::SinCambio);
    }
    // Ticking gives a definite action in both directions, unlike loading, where a manual mark
    // leaves the boxes as they are.
    EXPECT_EQ(rsp::CuotasAlMarcar(true), Accion::Habilitar);
    EXPECT_EQ(rsp::CuotasAlMarcar(false), Accion::Deshabilitar);
    // Only the first activation after the load transfers; before the load none.
    bool pendiente = false;
    // The flag is passed by reference and consumed, so the order of these calls matters: false
    // returns false, true returns true and resets the flag, and the next call returns false again.
    EXPECT_FALSE(rsp::booPrimeraActivacion(pendiente));
    pendiente = true;
    EXPECT_TRUE(rsp::booPrimeraActivacion(pendiente));
    EXPECT_FALSE(pendiente);
    EXPECT_FALSE(rsp::booPrimeraActivacion(pendiente));
}

TEST(ReglasRegimenGeneral, The391ResultByTypeAndComplementaryBox)
{
    const auto SC = Accion::SinCambio, H = Accion::Habilitar, D = Accion::Deshabilitar,
               DV = Accion::DeshabilitarVaciar;
    // The tick changes the previous amounts by type: "D" moves the refunded one from disabled and
    // emptied to enabled, "I" moves both from unchanged to enabled, and "C" gives the same result
    // either way. An empty type still unticks and disables the complementary box, whereas the
    // unknown "X" leaves everything alone.
    struct Caso {
        const char* tipo;
        bool marcada;
        std::optional<bool> lista;
        Accion intereses, recargo, ingresado, devuelto;
        Marca complementaria;
    } casos[] = {
        {"C", false, true, D, D, DV, DV, Marca::Habilitar},
        {"C", true, true, D, D, DV, DV, Marca::Habilitar},
        {"D", false, true, D, D, DV, DV, Marca::Habilitar},
        {"D", true, true, D, D, DV, H, Marca::Habilitar},
        {"I", false, false, H, H, SC, SC, Marca::Habilitar},
        {"I", true, false, H, H, H, H, Marca::Habilitar},
        {"S", true, false, D, SC, SC, SC, Marca::DesmarcarDeshabilitar},
        {"", true, true, SC, SC, SC, SC, Marca::DesmarcarDeshabilitar},
        {"X", true, std::nullopt, SC, SC, SC, SC, Marca::SinCambio},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("'") + c.tipo + "' " + (c.marcada ? "ticked" : "unticked"));
        const auto e = rsp::Resultado391(c.tipo, c.marcada);
        // An empty optional equals only another empty optional, so "X" must give no value at all;
        // the false expected for "I" would not match it.
        EXPECT_EQ(e.booBotonLista, c.lista);
        EXPECT_EQ(e.intereses, c.intereses);
        EXPECT_EQ(e.recargo, c.recargo);
        EXPECT_EQ(e.ingresadoAnterior, c.ingresado);
        EXPECT_EQ(e.devueltoAnterior, c.devuelto);
        EXPECT_EQ(e.complementaria, c.complementaria);
    }
    // The complementary box by the amounts to pay and to refund.
    struct Cierre {
        // The first three flags are inputs and the last two are expected outputs. Unticked closes
        // both boxes even with both amounts present. When ticked, an amount to pay keeps both
        // open, a refund alone closes only the paid box, and neither amount closes both.
        bool marcada, ingresar, devolver, cerrarIngresado, cerrarDevuelto;
    } cierres[] = {{false, true, true, true, true}, {true, true, false, false, false}, {true, true, true, false, false},
                   {true, false, true, true, false}, {true, false, false, true, true}};
    for (const auto& c : cierres) {
        const auto r = reglas303::Complementaria(c.marcada, c.ingresar, c.devolver);
        EXPECT_EQ(r.booCerrarIngresado, c.cerrarIngresado) << c.marcada << c.ingresar << c.devolver;
        EXPECT_EQ(r.booCerrarDevuelto, c.cerrarDevuelto) << c.marcada << c.ingresar << c.devolver;
    }
}

TEST(ReglasRegimenGeneral, The310ResultByStateBoxAndLayout)
{
    // The first argument takes precedence: with both true the state is to pay, and the second
    // decides only once the first is false.
    EXPECT_EQ(rsp::EstadoDe310(true, true), rsp::Estado310::Ingresar);
    EXPECT_EQ(rsp::EstadoDe310(false, true), rsp::Estado310::Compensar);
    EXPECT_EQ(rsp::EstadoDe310(false, false), rsp::Estado310::Ninguno);
    const auto SC = Accion::SinCambio, H = Accion::Habilitar, D = Accion::Deshabilitar,
               DV = Accion::DeshabilitarVaciar;
    // The layout affects only interest and surcharge: ticked and to pay, the older one enables
    // them and the newer leaves them unchanged, while the previously paid amount is enabled in
    // both.
    struct Caso {
        rsp::Estado310 estado;
        bool marcada, antiguo;
        Accion intereses, recargo, ingresado;
        Marca complementaria;
    } casos[] = {
        {rsp::Estado310::Ingresar, false, true, H, H, SC, Marca::Habilitar},
        {rsp::Estado310::Ingresar, true, true, H, H, H, Marca::Habilitar},
        {rsp::Estado310::Ingresar, true, false, SC, SC, H, Marca::Habilitar},
        {rsp::Estado310::Compensar, true, true, D, D, DV, Marca::Habilitar},
        {rsp::Estado310::Compensar, true, false, SC, SC, DV, Marca::Habilitar},
        // Neither: interest and surcharge are left with their state and values.
        {rsp::Estado310::Ninguno, true, true, SC, SC, SC, Marca::DesmarcarDeshabilitar},
        {rsp::Estado310::Ninguno, false, false, SC, SC, SC, Marca::DesmarcarDeshabilitar},
    };
    for (const auto& c : casos) {
        // The state is traced as its underlying number, followed by the tick and layout, which
        // together identify the failing row.
        SCOPED_TRACE(std::to_string(static_cast<int>(c.estado)) + (c.marcada ? " ticked" : "") +
                     (c.antiguo ? " older" : " newer"));
        const auto e = rsp::Resultado310(c.estado, c.marcada, c.antiguo);
        EXPECT_EQ(e.intereses, c.intereses);
        EXPECT_EQ(e.recargo, c.recargo);
        EXPECT_EQ(e.ingresadoAnterior, c.ingresado);
        EXPECT_EQ(e.complementaria, c.complementaria);
    }
    // Both arguments are needed to open the box; turning off either one from the true pair gives
    // false.
    EXPECT_TRUE(rsp::booAbrirIngresadoAnterior310(true, true));
    EXPECT_FALSE(rsp::booAbrirIngresadoAnterior310(true, false));
    EXPECT_FALSE(rsp::booAbrirIngresadoAnterior310(false, true));
}

} // namespace
