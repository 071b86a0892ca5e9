// The result screens of 303 and 390: result types of a credit, refunds
// inside the monthly refund register and with a bank entity, the amount
// limit at ±999,999,999.99, and the supplementary return against the
// earlier one; and the refund rule end to end, through the engine's screen
// dispatch to the message the user reads.
#include "pantallas_prueba.h"

#include "vat/validaciones_regimen_general.h"

using namespace pantallas_prueba;
using namespace ValidacionesIVA;

namespace {

// Checks the result screens of 303 and 390 and follows one refusal up to the text the user reads.
// The fixture wraps each screen function so that a test supplies just its table, and for 303 also
// the flag that selects a half of 2010. Cases combine a shared set of boxes for a registered
// taxpayer with their own. The last test leaves the tables aside: the engine finds the screen by
// name, the rule fills the list, and the list shows its message in the language asked for.
class ValidarResultado : public Pantalla {
protected:
    // The flag changes the rules for supplementary returns. Tables that do not concern them leave
    // it at false.
    void r303(const std::vector<CasoValidacion>& casos, bool flag = false)
    {
        probar("303", casos, [&](const CollectionPtr& d) { return Validar_F303_RESUL(d, lista, flag); });
    }
    void r390(const std::vector<CasoValidacion>& casos)
    {
        probar("390", casos, [&](const CollectionPtr& d) { return Validar_F390_RESUL(d, lista); });
    }
};

// A registered taxpayer with a bank entity: a refund passes.
const Casillas kRegistrado{dc("RDM", "S"), dt("CODENT", "2095")};

Casillas conResultados(Casillas a, const Casillas& b)
{
    // The boxes of b follow those of a, so a shared set can be extended by a case without being
    // changed itself.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(ValidarResultado, ACreditOf303AndItsResultType)
{
    // A negative result needs a type: -50 without one draws 24, and 50 needs none. Type C inside
    // the register adds the notice 158 with the result still true. The comparison is exact, so a
    // lower-case c counts as a type but draws no notice.
    r303({
        {"nothing", {}, true, {}},
        {"a credit without a type", {d303("RESULTADO", "-50")}, false, {"24 DEC_303.RESULTADO"}},
        {"compensated inside the register: a notice", conResultados(kRegistrado, {d303("RESULTADO", "-50"), d303("TIPO_RES", "C")}),
         true, {"158 DEC_303.RESULTADO"}},
        {"compensated outside it", {d303("RESULTADO", "-50"), d303("TIPO_RES", "C")}, true, {}},
        {"a lower-case c draws nothing", conResultados(kRegistrado, {d303("RESULTADO", "-50"), d303("TIPO_RES", "c")}), true,
         {}},
        {"a positive result needs no type", {d303("RESULTADO", "50")}, true, {}},
    });
}

TEST_F(ValidarResultado, ARefundOf303)
{
    // Two independent conditions apply to a refund, the register (66) and the bank entity (67),
    // and a return that misses both lists both. An entity of 0000 or X123 counts as none. An
    // amount in TOTAL lifts the need for an entity, but the case that shows it is inside the
    // register.
    r303({
        {"inside the register with an entity", conResultados(kRegistrado, {d303("DEVOLVER", "100")}), true, {}},
        {"outside the register: on the return's refund box", {d303("DEVOLVER", "100"), dt("CODENT", "2095")}, false,
         {"66 DEC_303.DEVOLVER"}},
        {"without an entity", {dc("RDM", "S"), d303("DEVOLVER", "100"), dt("CODENT", "0000")}, false,
         {"67 DECLARANTE.CODENT"}},
        {"an entity that is no number", {dc("RDM", "S"), d303("DEVOLVER", "100"), dt("CODENT", "X123")}, false,
         {"67 DECLARANTE.CODENT"}},
        {"without an entity but with something due", {dc("RDM", "S"), d303("DEVOLVER", "100"), d303("TOTAL", "5")},
         true, {}},
        {"outside the register and without an entity", {d303("DEVOLVER", "100")}, false,
         {"66 DEC_303.DEVOLVER", "67 DECLARANTE.CODENT"}},
    });
}

TEST_F(ValidarResultado, TheAmountLimitOfTheResultBoxes)
{
    // The limit is tested on both sides of zero, one cent apart: 999999999.99 passes and
    // 1000000000 fails. The three boxes are examined separately and reported in the order TOTAL,
    // DEVOLVER, COMPENSAR. Cases with a refund start from kRegistrado so that 66 and 67 do not
    // join the list. The last case shows that a missing type does not stop the limit check.
    r303({
        {"999,999,999.99 passes", conResultados(kRegistrado, {d303("TOTAL", "999999999.99"), d303("DEVOLVER", "999999999.99"),
                                                    d303("COMPENSAR", "999999999.99")}),
         true, {}},
        {"-999,999,999.99 passes", {d303("TOTAL", "-999999999.99")}, true, {}},
        {"1,000,000,000.00", conResultados(kRegistrado, {d303("TOTAL", "1000000000"), d303("DEVOLVER", "1000000000"),
                                              d303("COMPENSAR", "1000000000")}),
         false, {"83 DEC_303.TOTAL", "83 DEC_303.DEVOLVER", "83 DEC_303.COMPENSAR"}},
        {"-1,000,000,000.00", {d303("TOTAL", "-1000000000")}, false, {"83 DEC_303.TOTAL"}},
        {"a credit without a type above the limit: both", {d303("RESULTADO", "-5"), d303("TOTAL", "-1000000000")},
         false, {"24 DEC_303.RESULTADO", "83 DEC_303.TOTAL"}},
    });
    // The same limit on two boxes of 390, where TOT_DT passes at the negative end and A_COMP at
    // the positive one.
    r390({
        {"999,999,999.99 passes", {d390("TOT_DT", "-999999999.99"), d390("A_COMP", "999999999.99")}, true, {}},
        {"1,000,000,000.00", {d390("TOT_DT", "1000000000"), d390("A_COMP", "1000000000"), dt("CODENT", "1")}, false,
         {"83 DEC_390.TOT_DT", "83 DEC_390.A_COMP"}},
    });
}

TEST_F(ValidarResultado, ASupplementaryReturnOf303FollowsTheFlagsHalfOf2010)
{
    // Pays 100 where 150 was paid before. TOTAL and AC_RES_ING are both filled in so that neither
    // 180 nor 118 can fire, which leaves the comparison of 100 with 150 as the one thing under
    // test.
    const Casillas aPagarMenos{d303("AUT_COMP", "S"), d303("INGRESAR", "100"), d303("AC_ING_ANT", "150"),
                               d303("TOTAL", "100"), d303("AC_RES_ING", "100")};
    // With the flag true, an earlier payment above the present one draws 179, and an empty TOTAL
    // draws 180.
    r303({{"paid less than before", aPagarMenos, false, {"179 DEC_303.AC_ING_ANT"}},
          {"nothing due and something to pay", {d303("AUT_COMP", "S"), d303("INGRESAR", "100")}, false,
           {"180 DEC_303.TOTAL"}},
          {"a refund with nothing refunded before",
           conResultados(kRegistrado, {d303("AUT_COMP", "S"), d303("DEVOLVER", "100")}), true, {"111 DEC_303.$AVISO"}}},
         true);
    // With the flag false the same boxes pass, and the missing box is AC_RES_ING, with rule 118.
    // The notice 111 on a refund is the same in both halves, and none of this applies when
    // AUT_COMP is N.
    r303({{"paid less than before: not this half's rule", aPagarMenos, true, {}},
          {"no supplementary result and something to pay", {d303("AUT_COMP", "S"), d303("INGRESAR", "100")}, false,
           {"118 DEC_303.AC_RES_ING"}},
          {"a refund with nothing refunded before",
           conResultados(kRegistrado, {d303("AUT_COMP", "S"), d303("DEVOLVER", "100")}), true, {"111 DEC_303.$AVISO"}},
          {"not supplementary: earlier amounts draw nothing",
           {d303("AUT_COMP", "N"), d303("INGRESAR", "100"), d303("AC_ING_ANT", "150")}, true, {}}},
         false);
}

TEST_F(ValidarResultado, TheResultOf390)
{
    // Membership of a group turns the same credit of type C from the notice 158, with a true
    // result, into the refusal 161. A positive result passes with an empty type. A supplementary
    // return with 5 to pay and no earlier figures is refused with 110, while a supplementary
    // refund with a valid entity gets just the notice 111.
    r390({
        {"a credit without a type", {d390("RES", "-5")}, false, {"24 DEC_390.RES"}},
        {"compensated outside a group: a notice", {d390("RES", "-5"), d390("TIPO_RES", "C")}, true,
         {"158 DEC_390.RES"}},
        {"a group member with a result", {dc("ST_GRUPO", "S"), d390("RES", "-5"), d390("TIPO_RES", "C")}, false,
         {"161 DEC_390.RES"}},
        {"a positive result ignores its type", {d390("RES", "5"), d390("TIPO_RES", "")}, true, {}},
        {"a refund without an entity", {d390("A_DEV", "5")}, false, {"67 DECLARANTE.CODENT"}},
        {"supplementary without a result to pay", {d390("AUT_COMP", "S"), d390("A_ING", "5")}, false,
         {"110 DEC_390.AC_ING_ANT"}},
        {"supplementary refund with nothing refunded before",
         {d390("AUT_COMP", "S"), d390("A_DEV", "5"), dt("CODENT", "2095")}, true, {"111 DEC_390.$AVISO"}},
    });
}

TEST_F(ValidarResultado, ARefundOutsideTheRegisterIsRefusedOnAcceptInBothLanguages)
{
    struct Fila {
        const char* idioma;
        const char* texto;
    };
    for (const Fila& f : std::vector<Fila>{
             {"C", "Solo puede solicitar la devolución si está inscrito en el registro de devolución mensual."},
             {"E", "Itzulketa eskatzeko, hileko itzulketen erregistroan izena emanda egon behar du."}}) {
        SCOPED_TRACE(f.idioma);
        nuevaLista();
        auto datos = declaracion("303");
        // The entity is filled in so that the missing registration is the single error and the
        // message shown must be the one for rule 66.
        motor_prueba::poner(datos, {d303("DEVOLVER", "100"), dt("CODENT", "2095")});
        // Goes through the engine with the name of the screen, so the link from F303_RESUL to its
        // validation is tested as well as the rule.
        EXPECT_FALSE(motor->booValidarPantalla(datos, lista, "F303_RESUL", false));
        EXPECT_EQ(errores(), std::vector<std::string>{"66 DEC_303.DEVOLVER"});

        // grave and continuar start at the opposite of what is expected below, so the checks fail
        // if the call leaves them untouched.
        bool grave = false;
        bool continuar = true;
        bool enfocar = false;
        std::string objeto;
        std::string propiedad;
        lista->GestionMensaje(f.idioma, "Resultado", grave, continuar, enfocar, objeto, propiedad);
        EXPECT_TRUE(grave);
        EXPECT_FALSE(continuar);
        EXPECT_EQ(objeto, "DEC_303");
        EXPECT_EQ(propiedad, "DEVOLVER");
        // ASSERT, because the next check reads the first box and must not run when there is none.
        ASSERT_EQ(cajas.boxes().size(), 1u);
        // Looks for the sentence inside the box text, which may hold more than the sentence
        // itself.
        EXPECT_NE(cajas.boxes()[0].text.find(f.texto), std::string::npos) << cajas.boxes()[0].text;
        // Without this, the size check in the second language would also count the box of the
        // first.
        cajas.clear();
    }
}

} // namespace
