// The result screen of a model 390 return: its refresh rules by result type,
// complementary check box and group regime walked as a table, and the
// screen driven on a return: the result and its split seen on opening, a
// chosen refund kept while the result is negative, and the complementary
// return's boxes opened, computed and closed by the check box.
#include "entorno_390.h"

#include "main-program/model390/reglas_390.h"

#include "common/widgets/controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>

namespace pruebas390 {
namespace {

namespace ctl = kovel::controls;
using kovel::Currency;
using kovel::Value;
using pruebas303::importeDe;
using reglas390::Accion;
using reglas390::Marca;

// Calls the rule function with plain values and opens no window, so a failure here lies in the
// rules and not in how the screen applies them.
TEST(ReglasResultado390, RefreshByTypeCheckBoxAndGroupRegime)
{
    const auto A = Accion::SinCambio, H = Accion::Habilitar, V = Accion::DeshabilitarVaciar;
    // Ticking opens both earlier-amount boxes for "I", only the refunded one for "D", and neither
    // for "C". Type "S" unticks and disables the check box whatever the regime, while the empty
    // type does so only outside the group regime.
    struct Caso {
        const char* tipo;
        bool marcada;
        const char* grupo;
        // An empty optional is a third outcome beside true and false, and the test tells it from
        // false: the empty type decides only the list button, and the unknown "X" decides none of
        // the three.
        std::optional<bool> rotulo, boton, linea;
        Accion ingresado, devuelto;
        Marca marca;
    } casos[] = {
        {"C", false, "N", true, true, true, V, V, Marca::Habilitar},
        {"C", true, "N", true, true, true, V, V, Marca::Habilitar},
        {"D", false, "N", true, true, true, V, V, Marca::Habilitar},
        {"D", true, "N", true, true, true, V, H, Marca::Habilitar},
        {"I", false, "N", false, false, false, A, A, Marca::Habilitar},   // 68 and 69 left as they were
        {"I", true, "S", false, false, false, H, H, Marca::Habilitar},
        {"S", true, "N", false, false, false, A, A, Marca::DesmarcarDeshabilitar},
        {"S", false, "S", false, false, false, A, A, Marca::DesmarcarDeshabilitar},
        {"", true, "N", std::nullopt, true, std::nullopt, A, A, Marca::DesmarcarDeshabilitar},
        {"", true, "S", std::nullopt, true, std::nullopt, A, A, Marca::SinCambio},   // group regime
        {"X", true, "N", std::nullopt, std::nullopt, std::nullopt, A, A, Marca::SinCambio},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("type '") + c.tipo + "' ticked " + (c.marcada ? "yes" : "no") + " group " + c.grupo);
        const auto e = reglas390::ActualizarResultado(c.tipo, c.marcada, c.grupo);
        EXPECT_EQ(e.booRotuloTipo, c.rotulo);
        EXPECT_EQ(e.booBotonLista, c.boton);
        EXPECT_EQ(e.booLineaTipo, c.linea);
        EXPECT_EQ(e.ingresadoAnterior, c.ingresado);
        EXPECT_EQ(e.devueltoAnterior, c.devuelto);
        EXPECT_EQ(e.complementaria, c.marca);
    }
}

class Resultado390 : public Entorno390 {
protected:
    // The accrued total of 1000 keeps the return from counting as one without activity, which
    // would force type "S". RES is set equal to CTA_DIF so that a chosen type matches the stored
    // result; an empty tipo leaves TIPO_RES unset.
    kovel::CollectionPtr conDiferencia(const char* cta_dif, const char* tipo = "")
    {
        auto d = nueva("390", 2009, "0");
        asignar(d, "DEC_390", "TOT_CT", Value(importeDe("1000")));   // a return with activity
        asignar(d, "DEC_390", "CTA_DIF", Value(importeDe(cta_dif)));
        // As a stored return holds it: a chosen type belongs to its result.
        asignar(d, "DEC_390", "RES", Value(importeDe(cta_dif)));
        if (*tipo) asignar(d, "DEC_390", "TIPO_RES", Value(std::string(tipo)));
        return d;
    }
    QCheckBox* complementaria(FrmPantallaModelo& f)
    {
        // Gives null if there is no such control or it is not a check box.
        return qobject_cast<QCheckBox*>(ctl::tryFind(&f, "chkAuto", 0));
    }
};

TEST_F(Resultado390, TheResultAndItsSplitAreComputedOnOpening)
{
    // The sign decides: 500 is to pay, and -200 goes to compensation unless "D" was chosen, when
    // it goes to refund. Both are held as a positive 200, and the total is 0 in either case. The
    // type line shows only for the negative results.
    struct Caso {
        const char* diferencia;
        const char* tipoElegido;
        const char* tipo;
        const char* res, *compensar, *devolver, *ingresar, *total;
        bool lineaTipo;
    } casos[] = {
        {"500", "", "I", "500", "0", "0", "500", "500", false},
        {"-200", "", "C", "-200", "200", "0", "0", "0", true},
        {"-200", "D", "D", "-200", "0", "200", "0", "0", true},
        {"300", "D", "I", "300", "0", "0", "300", "300", false},   // a refund chosen does not survive a positive result
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.diferencia) + " chosen '" + c.tipoElegido + "'");
        auto d = conDiferencia(c.diferencia, c.tipoElegido);
        auto f = abrir("F390_RESUL", d);
        ASSERT_TRUE(f);
        // Type checked in the return and in the window, since opening has to recompute the one and
        // show it in the other.
        EXPECT_EQ(valor(d, "DEC_390", "TIPO_RES"), c.tipo);
        EXPECT_EQ(texto(*f, "DEC_390", "TIPO_RES"), c.tipo);
        EXPECT_EQ(importe(d, "DEC_390", "RES"), importeDe(c.res));
        EXPECT_EQ(importe(d, "DEC_390", "A_COMP"), importeDe(c.compensar));
        EXPECT_EQ(importe(d, "DEC_390", "A_DEV"), importeDe(c.devolver));
        EXPECT_EQ(importe(d, "DEC_390", "A_ING"), importeDe(c.ingresar));
        EXPECT_EQ(importe(d, "DEC_390", "TOT_DT"), importeDe(c.total));
        // With the check box unticked there is nothing earlier to subtract, so this equals the
        // amount to pay: 500 for the first case, 0 for the refunds.
        EXPECT_EQ(importe(d, "DEC_390", "AC_RES_ING"), importeDe(c.ingresar));
        EXPECT_EQ(control(*f, "DEC_390", "TIPO_RES")->isVisibleTo(f.get()), c.lineaTipo);
        EXPECT_EQ(ctl::tryFind(f.get(), "cmd", 4)->isVisibleTo(f.get()), c.lineaTipo);
        EXPECT_EQ(ctl::caption(ctl::tryFind(f.get(), "lbl", 0)).empty(), !c.lineaTipo);
        EXPECT_EQ(cajas(), std::vector<std::string>{});
    }
}

TEST_F(Resultado390, AReturnWithoutActivityIsMarkedAndCannotBeComplementary)
{
    // No amounts are set, unlike in conDiferencia, and that alone gives type "S". The check box is
    // then both unticked and disabled, as the table of rules has it for "S".
    auto d = nueva("390", 2009, "0");
    auto f = abrir("F390_RESUL", d);
    ASSERT_TRUE(f);
    EXPECT_EQ(valor(d, "DEC_390", "TIPO_RES"), "S");
    EXPECT_EQ(ctl::caption(ctl::tryFind(f.get(), "lbl", 15)), "X");
    EXPECT_FALSE(complementaria(*f)->isChecked());
    EXPECT_FALSE(complementaria(*f)->isEnabled());
}

TEST_F(Resultado390, TheComplementaryReturnOpensComputesAndClosesItsBoxes)
{
    {
        SCOPED_TRACE("to pay");
        auto d = conDiferencia("500");
        auto f = abrir("F390_RESUL", d);
        ASSERT_TRUE(f);
        // Closed before the tick, so the boxes found open below were opened by the check box.
        EXPECT_FALSE(habilitada(*f, "DEC_390", "AC_ING_ANT"));
        complementaria(*f)->setChecked(true);
        EXPECT_TRUE(habilitada(*f, "DEC_390", "AC_ING_ANT"));
        EXPECT_TRUE(habilitada(*f, "DEC_390", "AC_DEV_ANT"));
        teclear(*f, "DEC_390", "AC_ING_ANT", "300");
        teclear(*f, "DEC_390", "AC_DEV_ANT", "50");
        // 500 less the 300 already paid plus the 50 already refunded gives 250, and the total to
        // pay takes the same figure.
        EXPECT_EQ(importe(d, "DEC_390", "AC_RES_ING"), importeDe("250"));
        EXPECT_EQ(importe(d, "DEC_390", "TOT_DT"), importeDe("250"));
        // Unticking empties 68, 69 and 70; the next recalculation gives 67.
        complementaria(*f)->setChecked(false);
        // For type "I" unticked the refresh rules leave 68 and 69 as they are, so this closing and
        // emptying is the work of the check box itself, not of that table.
        EXPECT_FALSE(habilitada(*f, "DEC_390", "AC_ING_ANT"));
        EXPECT_FALSE(habilitada(*f, "DEC_390", "AC_DEV_ANT"));
        EXPECT_EQ(texto(*f, "DEC_390", "AC_ING_ANT"), "");
        EXPECT_EQ(texto(*f, "DEC_390", "AC_RES_ING"), "");
        // Nothing is typed: leaving the box is enough to recalculate. With 68 and 69 empty, 70
        // goes back to the full 500; until then it was blank.
        QMetaObject::invokeMethod(control(*f, "DEC_390", "AC_DEV_ANT"), "LostFocus");
        EXPECT_EQ(importe(d, "DEC_390", "AC_RES_ING"), importeDe("500"));
        EXPECT_EQ(importe(d, "DEC_390", "TOT_DT"), importeDe("500"));
    }
    {
        SCOPED_TRACE("refund");
        auto d = conDiferencia("-200", "D");
        auto f = abrir("F390_RESUL", d);
        ASSERT_TRUE(f);
        complementaria(*f)->setChecked(true);
        // A refund opens only the box for what was refunded before, where the return to pay above
        // opened both.
        EXPECT_FALSE(habilitada(*f, "DEC_390", "AC_ING_ANT"));
        EXPECT_TRUE(habilitada(*f, "DEC_390", "AC_DEV_ANT"));
        teclear(*f, "DEC_390", "AC_DEV_ANT", "300");
        // -200 plus the 300 refunded earlier gives 100 to pay back. The type stays "D" even though
        // this amount is positive, as it follows the result of the return and not the
        // complementary figure.
        EXPECT_EQ(importe(d, "DEC_390", "AC_RES_ING"), importeDe("100"));
        EXPECT_EQ(valor(d, "DEC_390", "TIPO_RES"), "D");
    }
}

} // namespace
} // namespace pruebas390
