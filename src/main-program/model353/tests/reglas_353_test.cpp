// The group return's rules as tables: the result line of the group window
// (its six cases, the total debt standing in) and the result screens'
// refresh by type, register, period and check box.
#include "main-program/model353/reglas_353.h"

#include <gtest/gtest.h>

namespace {

using kovel::Currency;
using reglas353::Accion;
using reglas353::Marca;

Currency C(const char* t) { return *Currency::parse(t); }

TEST(Reglas353, TheResultLineShowsTheAmountWithoutSignAndItsKind)
{
    struct Caso {
        const char *tipo, *resultado, *deuda;
        const char* mostrado;   // "" not shown
        std::int32_t mensaje;
    } casos[] = {
        {"I", "1000", "1000", "1000", 101},   // to pay: the total debt
        {"I", "250", "-20", "20", 103},       // the debt stands in, and shows without its sign
        {"", "0", "0", "", 103},              // nothing to pay or return
        {"C", "-300", "0", "300", 102},       // to compensate
        {"D", "-300", "0", "300", 117},       // to refund
        {"S", "-300", "0", "300", 103},       // a negative result of another type
        {"C", "-300", "45", "45", 101},       // a positive debt beats a negative result
        {"I", "500", "0", "", 103},           // a positive result without debt shows nothing
        {"c", "-1", "0", "1", 103},           // exact type
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.resultado + " " + c.deuda);
        const auto l = reglas353::ResultadoMostrado(c.tipo, C(c.resultado), C(c.deuda));
        EXPECT_EQ(l.lngMensaje, c.mensaje);
        if (std::string(c.mostrado).empty())
            EXPECT_FALSE(l.importe.has_value());
        else
            EXPECT_EQ(l.importe, C(c.mostrado));
    }
}

TEST(Reglas353, TheResultScreensRefreshByTypeRegisterPeriodAndCheckBox)
{
    const auto N = Accion::SinCambio, H = Accion::Habilitar, D = Accion::Deshabilitar,
               V = Accion::DeshabilitarVaciar;
    struct Caso {
        const char *tipo, *rdm, *periodo;
        bool marcada;
        std::optional<bool> lista;
        bool enfocar;
        Accion ingresado, devuelto;
        Marca marca;
    } casos[] = {
        {"C", "N", "1", false, false, true, V, V, Marca::Habilitar},   // compensation outside both: no list
        {"C", "S", "1", false, true, true, V, V, Marca::Habilitar},    // the register opens it
        {"C", "N", "D", true, true, true, V, V, Marca::Habilitar},     // and December
        {"D", "N", "1", false, true, true, V, V, Marca::Habilitar},    // a refund may still become one
        {"D", "N", "1", true, true, true, V, H, Marca::Habilitar},     // earlier refund open when complementary
        {"I", "S", "D", true, false, false, H, H, Marca::Habilitar},
        {"I", "N", "1", false, false, false, D, D, Marca::Habilitar},  // closed but not emptied
        {"S", "N", "1", true, false, false, N, N, Marca::DesmarcarDeshabilitar},
        {"", "N", "1", true, true, false, N, N, Marca::DesmarcarDeshabilitar},
        {"X", "S", "D", true, std::nullopt, false, N, N, Marca::SinCambio},   // any other type: nothing
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("'") + c.tipo + "' " + c.rdm + " " + c.periodo + (c.marcada ? " ticked" : ""));
        const auto e = reglas353::ActualizarResultado(c.tipo, c.rdm, c.periodo, c.marcada);
        EXPECT_EQ(e.booBotonLista, c.lista);
        EXPECT_EQ(e.booEnfocarAceptar, c.enfocar);
        EXPECT_EQ(e.ingresadoAnterior, c.ingresado);
        EXPECT_EQ(e.devueltoAnterior, c.devuelto);
        EXPECT_EQ(e.complementaria, c.marca);
    }
}

} // namespace

namespace {

TEST(Reglas353, TheStoredSettlementNumberSelectsItsAdministration)
{
    struct Caso {
        const char* numLiq;
        int opcion;
        bool nombra;
    } casos[] = {
        {"W12345678", 0, false}, {"", 0, false},        {"ZELTA", 1, true},   {" kardobia ", 2, true},
        {"Osmundia", 3, true},   {"ESTADO", 4, true},   {"NORVELA", 0, true}, {"ESTADOS", 0, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numLiq);
        EXPECT_EQ(reglas353::OpcionAdministracion(c.numLiq), c.opcion);
        EXPECT_EQ(reglas353::booNombraAdministracion(c.numLiq), c.nombra);
    }
}

TEST(Reglas353, ChoosingAnAdministrationOpensOrClosesTheEntitysBoxes)
{
    struct Caso {
        int opcion;
        const char* mostrado;
        bool abrir, vaciar;
        std::optional<std::string> numLiq;
    } casos[] = {
        {1, "W12345678", false, true, "ZELTA"},
        {4, "", false, true, "ESTADO"},
        {0, "ZELTA", true, false, ""},                 // a name left in the box goes
        {0, "W12345678", true, false, std::nullopt},   // a number stays
        {0, " estado", true, false, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.opcion) + " '" + c.mostrado + "'");
        const auto e = reglas353::ElegirAdministracion(c.opcion, c.mostrado);
        EXPECT_EQ(e.booAbrir, c.abrir);
        EXPECT_EQ(e.booVaciarResultado, c.vaciar);
        EXPECT_EQ(e.strNumLiq, c.numLiq);
    }
}

} // namespace
