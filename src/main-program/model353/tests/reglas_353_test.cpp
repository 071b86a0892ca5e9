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
