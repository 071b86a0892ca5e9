// The period validation per model and period code, over the generated read
// database: the result and every entry of the error list, with the
// invariant of the screen validations (False exactly when a GRAVE entry was
// recorded, without a trapped failure).
#include "validacion_prueba.h"

#include "vat/validaciones_declarante.h"

using namespace validacion_prueba;
using namespace ValidacionesIVA;

namespace {

// Checks which period codes a model accepts, and which error wins when several rules would apply.
// A case holds the changes to one complete 303 return for the first quarter of 2010, the model to
// validate it as, and the expected result and error list. Further tests call the validation
// directly, once on a return stripped of its DECLARACION object and once without an error list,
// and expect a message box instead of list entries.
struct CasoPeriodo {
    const char* nombre;
    // Handed to the validation as an argument; the return itself is built as a 303 whatever this
    // says.
    std::string modelo;
    Casillas entrada;
    bool resultado;
    std::vector<std::string> errores;
};

Casilla dc(const char* propiedad, const char* valor)
{
    return {"DECLARACION", propiedad, valor};
}
Casilla dt(const char* propiedad, const char* valor)
{
    return {"DECLARANTE", propiedad, valor};
}

class ValidarPeriodo : public Validacion {
protected:
    void probar(const std::vector<CasoPeriodo>& casos)
    {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.nombre);
            nuevaLista();
            // The rules of 390, 322 and the rest are selected by the model argument, not by the
            // return: a case for 390 still runs on a return created as 303.
            auto datos = nueva("303");
            // This base passes unchanged as a 303, so any entry in a case comes from its own
            // boxes. It must be put in first, since the cases replace its values.
            motor_prueba::poner(datos, {dc("EJERCICIO", "2010"), dc("PERIODO", "1"), dc("ST_RES", "S"),
                                        dt("PROVINCIA", "NORVELA"), dt("ACT_CL", "1"), dt("ACT_EPI", "45300")});
            motor_prueba::poner(datos, c.entrada);
            std::string modelo = c.modelo;
            const bool resultado = Validar_F_PERIODO(datos, lista, modelo);
            EXPECT_EQ(resultado, c.resultado);
            EXPECT_EQ(errores(), c.errores);
            comprobarInvariante(resultado);
            ASSERT_EQ(tomarCajas(), std::vector<std::string>{});
        }
    }
};

TEST_F(ValidarPeriodo, AnIncompleteDeclarationHidesEveryOtherError)
{
    // A missing basic property ends the validation with rule 1 alone. The case without a period
    // also has the simplified regime with a province of Madrid, which draws rule 49 in the next
    // test and is hidden here. An exercise of 0 and a model of one blank count as empty, and
    // MODELO is looked at before PERIODO, so the two together give one entry.
    probar({
        {"complete quarterly return", "303", {}, true, {}},
        {"no period", "303", {dc("PERIODO", ""), dc("ST_SIMP", "S"), dt("PROVINCIA", "Madrid")}, false,
         {"1 DECLARACION.PERIODO/PERIODO"}},
        {"no exercise", "390", {dc("EJERCICIO", "0")}, false, {"1 DECLARACION.EJERCICIO/EJERCICIO"}},
        {"no model: the first empty property only", "303", {dc("MODELO", " "), dc("PERIODO", "")}, false,
         {"1 DECLARACION.MODELO/MODELO"}},
    });
}

TEST_F(ValidarPeriodo, SimplifiedRegimeTaxpayer)
{
    // The taxpayer rules accumulate, as 49 and 64 show, but they come before the period rules and
    // stop them: period 0 on a 310 would draw 169 and is not reported after 49. Rule 8 is a
    // warning and leaves the result true.
    probar({
        {"outside the served territory: no period error follows", "310",
         {dc("ST_SIMP", "S"), dc("PERIODO", "0"), dt("PROVINCIA", "Madrid")}, false, {"49 DECLARANTE.PROVINCIA"}},
        {"outside it and without a simplified main activity", "310",
         {dc("ST_SIMP", "S"), dt("PROVINCIA", "Madrid"), dt("ACT_CL", "0"), dt("ACT_EPI", "12345")}, false,
         {"49 DECLARANTE.PROVINCIA", "64 DECLARANTE.ACT_EPI"}},
        {"a month under the simplified regime is a warning", "310", {dc("ST_SIMP", "S"), dc("PERIODO", "A")}, true,
         {"8 DECLARACION.PERIODO"}},
        {"annual summary of the simplified regime", "391", {dc("ST_SIMP", "S"), dc("PERIODO", "0")}, true, {}},
    });
}

TEST_F(ValidarPeriodo, PeriodAgainstTheModel)
{
    // Code 0 is the year, digits such as 1 and 4 are quarters, and letters are months. Rules 9 and
    // 172 are warnings, and neither is drawn by 322 for the same period. A 390 for a month gets
    // 170, or 17 when ST_GRUPO is set, and X counts as set just as S does. A model without rules
    // of its own, such as 999, accepts any period.
    probar({
        {"303 for the year", "303", {dc("PERIODO", "0")}, false, {"171 DECLARACION.PERIODO"}},
        {"303 quarter outside both regimes is a warning", "303", {dc("ST_RES", "N"), dc("ST_SIMP", "N")}, true,
         {"9 DECLARACION.PERIODO"}},
        {"322 quarter outside both regimes", "322", {dc("ST_RES", "N"), dc("ST_SIMP", "N")}, true, {}},
        {"303 December outside the monthly refund register", "303", {dc("PERIODO", "D")}, true,
         {"172 DECLARACION.PERIODO"}},
        {"303 December inside it", "303", {dc("PERIODO", "D"), dt("RDM", "S")}, true, {}},
        {"322 December", "322", {dc("PERIODO", "D")}, true, {}},
        {"390 for a quarter", "390", {dc("PERIODO", "1")}, false, {"17 DECLARACION.PERIODO"}},
        {"390 for a month", "390", {dc("PERIODO", "A")}, false, {"170 DECLARACION.PERIODO"}},
        {"390 for a month of a group", "390", {dc("PERIODO", "A"), dc("ST_GRUPO", "S")}, false,
         {"17 DECLARACION.PERIODO"}},
        {"390 for a month of a group marked X", "390", {dc("PERIODO", "A"), dc("ST_GRUPO", "X")}, false,
         {"17 DECLARACION.PERIODO"}},
        {"390 for the year", "390", {dc("PERIODO", "0")}, true, {}},
        {"310 for the year", "310", {dc("PERIODO", "0")}, false, {"169 DECLARACION.PERIODO"}},
        {"322 for the year", "322", {dc("PERIODO", "0")}, false, {"16 DECLARACION.PERIODO"}},
        {"353 for the year", "353", {dc("PERIODO", "0")}, false, {"16 DECLARACION.PERIODO"}},
        {"391 for a quarter", "391", {dc("PERIODO", "4")}, false, {"168 DECLARACION.PERIODO"}},
        {"an unknown model passes any period", "999", {dc("PERIODO", "0")}, true, {}},
        {"the model given wins over MODELO", "390", {dc("MODELO", "303"), dc("PERIODO", "0")}, true, {}},
    });
}

} // namespace

namespace {

TEST_F(ValidarPeriodo, AReturnWithoutItsDeclarationShowsTheFailureAndFails)
{
    auto datos = nueva("303");
    datos->remove("DECLARACION");
    // Here the result is false with an empty list, so the usual link between the two is not
    // checked.
    EXPECT_FALSE(Validar_F_PERIODO(datos, lista, "303"));
    // The failed first step hides every period rule.
    EXPECT_EQ(errores(), std::vector<std::string>{});
    // The trapped failure reaches the user as one box titled with the name of the function.
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Validar_F_PERIODO"});
    cajas.clear();
}

TEST_F(ValidarPeriodo, WithoutAnErrorListTheRulesStillDecide)
{
    auto datos = nueva("303");
    // Period 0 on a 303 breaks rule 171, so there is an error to record and no list to take it.
    // The result must still be false, and a box must appear.
    motor_prueba::poner(datos, {dc("EJERCICIO", "2010"), dc("PERIODO", "0")});
    EXPECT_FALSE(Validar_F_PERIODO(datos, nullptr, "303"));
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Validar_F_PERIODO"});
    cajas.clear();
}

} // namespace
