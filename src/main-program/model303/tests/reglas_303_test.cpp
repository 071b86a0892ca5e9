// Tables of the enabling rules of the model 303 screens.
#include "main-program/model303/reglas_303.h"

#include <gtest/gtest.h>

namespace {

using namespace reglas303;

// The mark is compared without regard to case or surrounding blanks: " n " still counts as N and
// keeps the quotas closed, while S and X both open them for typing.
TEST(Reglas303, QuotasAreTypedOnlyWithAMarkOtherThanEmptyOrN)
{
    EXPECT_FALSE(booCuotasManuales(""));
    EXPECT_FALSE(booCuotasManuales("N"));
    EXPECT_FALSE(booCuotasManuales(" n "));
    EXPECT_TRUE(booCuotasManuales("S"));
    EXPECT_TRUE(booCuotasManuales("X"));
}

// The regularisation row appears only for a 303 with the flag on; a 390 ignores the flag. Once
// shown, the row counts in the total and moves the total's own number from 29 to 30, yet it can be
// typed in only for period D: periods 3 and S show it closed.
TEST(Reglas303, DeductibleLayoutByModelFlagAndPeriod)
{
    struct Caso {
        const char* modelo;
        bool flag;
        const char* periodo;
        bool visible, habilitada, conRegul;
        int total;
    } casos[] = {
        {"303", false, "2", false, false, false, 29},
        {"303", true, "3", true, false, true, 30},
        {"303", true, "S", true, false, true, 30},
        {"303", true, "D", true, true, true, 30},
        {"390", true, "D", false, false, false, 29},
        {"390", false, "0", false, false, false, 29},
    };
    for (const auto& c : casos) {
        const auto d = Deducible(c.modelo, c.flag, c.periodo);
        SCOPED_TRACE(std::string(c.modelo) + " " + c.periodo + (c.flag ? " flag" : ""));
        EXPECT_EQ(d.booRegularizacionVisible, c.visible);
        EXPECT_EQ(d.booRegularizacionHabilitada, c.habilitada);
        EXPECT_EQ(d.booTotalConRegularizacion, c.conRegul);
        EXPECT_EQ(d.intNumeroTotal, c.total);
    }
}

// All four numbers move up by one with the flag, in step with the 303's deductible total just
// before them, which moves from 29 to 30.
TEST(Reglas303, OtherDataNumbersFollowTheFlag)
{
    EXPECT_EQ(OtrosDatos(false).numeros, (std::array<int, 4>{30, 31, 32, 33}));
    EXPECT_FALSE(OtrosDatos(false).booSegundoSemestre);
    EXPECT_EQ(OtrosDatos(true).numeros, (std::array<int, 4>{31, 32, 33, 34}));
    EXPECT_TRUE(OtrosDatos(true).booSegundoSemestre);
}

TEST(Reglas303, ResultRefreshByTypeMonthlyRefundAndCheckBox)
{
    using A = Accion;
    using M = Marca;
    struct Caso {
        const char* tipo;
        const char* rdm;
        bool marcada;
        // No value means the button keeps the state it had, which differs from false, where it is
        // switched off.
        std::optional<bool> boton;
        bool recargos;      // older layout only
        A ing, dev;
        M marca;
    } casos[] = {
        {"C", "N", false, false, false, A::DeshabilitarVaciar, A::DeshabilitarVaciar, M::Habilitar},
        {"C", "S", false, true, false, A::DeshabilitarVaciar, A::DeshabilitarVaciar, M::Habilitar},
        {"C", "S", true, true, false, A::DeshabilitarVaciar, A::DeshabilitarVaciar, M::Habilitar},
        {"D", "N", false, true, false, A::DeshabilitarVaciar, A::DeshabilitarVaciar, M::Habilitar},
        {"D", "N", true, true, false, A::DeshabilitarVaciar, A::Habilitar, M::Habilitar},
        {"D", "S", true, true, false, A::DeshabilitarVaciar, A::Habilitar, M::Habilitar},
        {"I", "N", false, false, true, A::Deshabilitar, A::Deshabilitar, M::Habilitar},
        {"I", "S", true, false, true, A::Habilitar, A::Habilitar, M::Habilitar},
        {"S", "N", true, false, false, A::SinCambio, A::SinCambio, M::DesmarcarDeshabilitar},
        {"S", "S", false, false, false, A::SinCambio, A::SinCambio, M::DesmarcarDeshabilitar},
        {"", "N", true, true, false, A::SinCambio, A::SinCambio, M::DesmarcarDeshabilitar},
        {"", "S", false, true, false, A::SinCambio, A::SinCambio, M::DesmarcarDeshabilitar},
        {"X", "S", true, std::nullopt, false, A::SinCambio, A::SinCambio, M::SinCambio},
        {"c", "S", true, std::nullopt, false, A::SinCambio, A::SinCambio, M::SinCambio},
    };
    for (bool antiguo : {true, false}) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string("type '") + c.tipo + "' rdm " + c.rdm + (c.marcada ? " ticked" : "")
                         + (antiguo ? " older" : " newer"));
            const auto e = ActualizarResultado(c.tipo, c.rdm, c.marcada, antiguo);
            EXPECT_EQ(e.booBotonLista, c.boton);
            EXPECT_EQ(e.booHabilitarRecargos, c.recargos && antiguo);
            EXPECT_EQ(e.ingresadoAnterior, c.ing);
            EXPECT_EQ(e.devueltoAnterior, c.dev);
            EXPECT_EQ(e.complementaria, c.marca);
        }
    }
}

// The two flags do not act alike once the box is ticked: ingresar opens both fields, devolver
// alone opens only the refunded one, and with neither both stay closed. Unticked, both close
// whatever the calculation gave.
TEST(Reglas303, ComplementaryCheckBoxOpensBoxesByTheLastCalculation)
{
    struct Caso {
        bool marcada, ingresar, devolver, cierraIng, cierraDev;
    } casos[] = {
        {false, true, true, true, true},  {false, false, false, true, true}, {true, true, false, false, false},
        {true, true, true, false, false}, {true, false, true, true, false},  {true, false, false, true, true},
    };
    for (const auto& c : casos) {
        const auto r = Complementaria(c.marcada, c.ingresar, c.devolver);
        EXPECT_EQ(r.booCerrarIngresado, c.cierraIng) << c.marcada << c.ingresar << c.devolver;
        EXPECT_EQ(r.booCerrarDevuelto, c.cierraDev) << c.marcada << c.ingresar << c.devolver;
    }
}

} // namespace
