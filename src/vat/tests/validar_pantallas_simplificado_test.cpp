// The screens of 310 and 391 over the fixture catalogue: the order and stop
// rules of the activity screens, the agricultural rows, the general-regime
// rate bands, the other-data checks and the results of 310, 391 and 322;
// and a repeated heading end to end, through the engine's screen dispatch
// to the message the user reads in both languages.
#include "validacion_prueba.h"

#include "vat/validaciones_310.h"
#include "vat/validaciones_391.h"
#include "vat/validaciones_regimen_general.h"

#include "errors/gestor_errores.h"
#include "vat/gestor_iva.h"

using namespace validacion_prueba;
using namespace ValidacionesIVA;

namespace {

// Checks the 310, 391 and 322 screens by filling a return box by box, calling one screen function
// and comparing its result and whole error list with the table. Small builders produce the input:
// a complete activity row, a return with a main activity, or one without. The fixture's probar
// puts the boxes common to a table first and those of the case after them. Many cases plant a
// second mistake that is missing from the expected list, which pins the order of the checks and
// the point where a screen stops.
Casillas masPantallasSimplificado(Casillas a, const Casillas& b)
{
    // The order of the two parts matters: tables use b to replace a box already present in a. A
    // complete row sets MODULO_1_2 to 2, an appended 16 takes its place, and the expected error 51
    // depends on that.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Builds row n with the boxes the completeness rule asks for. For ("310", 2, "50210", "1.3") it
// gives EPIGRAFE_2 = 150210, EPI_COD_2 = 50210, MODULO_1_2 = 2, IND_CORR_2 = 1.3 and INGR_EPI_2 =
// 100. The heading box carries a leading 1 before the code; the code box does not.
Casillas filaCompletaPantallasSimplificado(const std::string& modelo, int n, const std::string& codigo, const char* indice = "1")
{
    const std::string o = "DEC_" + modelo;
    const std::string r = std::to_string(n);
    Casillas c{{o, "EPIGRAFE_" + r, "1" + codigo}, {o, "EPI_COD_" + r, codigo}, {o, "MODULO_1_" + r, "2"},
               {o, "IND_CORR_" + r, indice}};
    // The amount that completes a row depends on the model: income for 310, input tax for any
    // other value of modelo.
    if (modelo == "310")
        c.push_back({o, "INGR_EPI_" + r, "100"});
    else
        c.push_back({o, "CUOTA_SOPORT_RS_" + r, "100"});
    return c;
}

// The first quarter of 2009 (the whole year for 391), main activity 50110 on
// row 1.
Casillas conPrincipal(const std::string& modelo)
{
    // ACT_EPI and the code of row 1 must stay equal for row 1 to be the main activity. Cases add
    // their rows from row 2 on, and one that adds 50110 again is therefore a repeated heading.
    return masPantallasSimplificado({{"DECLARACION", "EJERCICIO", "2009"}, {"DECLARACION", "PERIODO", modelo == "310" ? "1" : "0"},
                {"DECLARANTE", "ACT_CL", "1"}, {"DECLARANTE", "ACT_EPI", "50110"}},
               filaCompletaPantallasSimplificado(modelo, 1, "50110"));
}

// A return that declares no main activity: the agricultural screens are
// tested alone.
Casillas sinPrincipal(const std::string& modelo)
{
    // ACT_EPI is 50150, a code that no agricultural case uses, and NO_ACT_PPAL = S declares that
    // the main activity is absent, so the agricultural cases need no activity row.
    return {{"DECLARACION", "EJERCICIO", "2009"}, {"DECLARACION", "PERIODO", modelo == "310" ? "1" : "0"},
            {"DECLARANTE", "ACT_CL", "1"}, {"DECLARANTE", "ACT_EPI", "50150"}, {"DEC_" + modelo, "NO_ACT_PPAL", "S"}};
}

// Fixture for whole screens. It differs from a plain row check in taking a comun set of boxes,
// because a screen needs an exercise, a period and a main activity before its later rules can be
// reached.
class PantallasSimplificado : public Validacion {
protected:
    // The base is opened on the fixture catalogue, which gives codes such as 50120, 50210 or 50230
    // their marks and modules. Changing a code in a case changes the rules that apply to it.
    PantallasSimplificado() : Validacion(baseSimplificado) {}

    using Validar = std::function<bool(const CollectionPtr&)>;

    void probar(const std::string& modelo, const Casillas& comun, const std::vector<CasoValidacion>& casos,
                const Validar& validar)
    {
        for (const auto& c : casos) {
            SCOPED_TRACE(modelo + ": " + c.nombre);
            // A fresh list for each case keeps the entries of one case out of the comparison of
            // the next.
            nuevaLista();
            auto datos = nueva(modelo);
            motor_prueba::poner(datos, comun);
            // The boxes of the case go in after the common ones, so that a case can replace a
            // common value.
            motor_prueba::poner(datos, c.entrada);
            const bool resultado = validar(datos);
            EXPECT_EQ(resultado, c.resultado);
            // The comparison covers the full list in order, so an extra entry fails the case just
            // as a missing one does.
            EXPECT_EQ(errores(), c.errores);
            // Ties the result to the list: a notice such as 158 or 111 is recorded while the
            // result stays true.
            comprobarInvariante(resultado);
            // A message box means that something failed outside the error list. ASSERT leaves
            // probar here, so the remaining cases of the table are not run.
            ASSERT_EQ(tomarCajas(), std::vector<std::string>{});
        }
    }
};

TEST_F(PantallasSimplificado, TheActivityScreenOf310)
{
    // The unlisted heading on row 5 hides the index 7 on row 3, and the wrong index 1.3 hides the
    // missing income of its row, so the list of headings and the indices are examined before the
    // rows are. Heading 50120 belongs to the commission row and is refused on row 2, while 50220
    // is accepted there. A season of 2 needs its amount and a season of 0 does not. An amount in
    // IMP_TRIM_COM without a heading on row 6 is refused with rule 40.
    probar("310", conPrincipal("310"), {
        {"one complete row", {}, true, {}},
        {"a heading not in the list on row 5 ends it", masPantallasSimplificado(filaCompletaPantallasSimplificado("310", 5, "59999"),
                                                            {{"DEC_310", "IND_CORR_3", "7"}}),
         false, {"39 DEC_310.EPI_COD_5"}},
        {"a commission-only heading on row 2", filaCompletaPantallasSimplificado("310", 2, "50120"), false, {"71 DEC_310.EPI_COD_2"}},
        {"a heading of mark 2 on an ordinary row", filaCompletaPantallasSimplificado("310", 2, "50220"), true, {}},
        {"its module", masPantallasSimplificado(filaCompletaPantallasSimplificado("310", 2, "50210"), {{"DEC_310", "MODULO_1_2", "16"}}), false,
         {"51 DEC_310.MODULO_1_2"}},
        {"the index before the rows", masPantallasSimplificado(filaCompletaPantallasSimplificado("310", 2, "50210", "1.3"), {{"DEC_310", "INGR_EPI_2", "0"}}),
         false, {"36 DEC_310.IND_CORR_2"}},
        {"a repeated heading", filaCompletaPantallasSimplificado("310", 2, "50110", "1.5"), false, {"33 DEC_310.EPI_COD_2"}},
        {"a seasonal activity without amount", {{"DEC_310", "ACT_TEMP_1", "2"}}, false, {"113 DEC_310.IMP_TEMP_1"}},
        {"a season of 0 needs nothing", {{"DEC_310", "ACT_TEMP_1", "0"}}, true, {}},
        {"the commission row last", {{"DEC_310", "IMP_TRIM_COM", "5"}}, false, {"40 DEC_310.EPIGRAFE_6"}},
    }, [&](const CollectionPtr& d) { return Validar_F310_ACT_RS(d, lista); });
}

TEST_F(PantallasSimplificado, TheActivityScreenOf391)
{
    // An unlisted heading is reported here on EPIGRAFE_2, where the 310 screen names EPI_COD, and
    // it hides the module of 0 on the same row. Heading 50230 lets a module of 40 through. Rows 2
    // and 3 may both carry 50210, but they need different indices: both have the default 1, so
    // rule 34 falls on row 3. ACT_TEMP_1 without an amount draws nothing, unlike in 310.
    probar("391", conPrincipal("391"), {
        {"one complete row", {}, true, {}},
        {"a heading not in the list names EPIGRAFE", masPantallasSimplificado(filaCompletaPantallasSimplificado("391", 2, "59999"),
                                                          {{"DEC_391", "MODULO_1_2", "0"}}),
         false, {"39 DEC_391.EPIGRAFE_2"}},
        {"code 75 lifts the bound", masPantallasSimplificado(filaCompletaPantallasSimplificado("391", 2, "50230"), {{"DEC_391", "MODULO_1_2", "40"}}), true, {}},
        {"repeated with the annual mark and equal indices", masPantallasSimplificado(filaCompletaPantallasSimplificado("391", 2, "50210"),
                                                                 filaCompletaPantallasSimplificado("391", 3, "50210")),
         false, {"34 DEC_391.IND_CORR_3"}},
        {"no seasonal rule in 391", {{"DEC_391", "ACT_TEMP_1", "2"}}, true, {}},
    }, [&](const CollectionPtr& d) { return booValidar_F391_ACT_RS(d, lista); });
}

TEST_F(PantallasSimplificado, TheAgriculturalScreenOf310)
{
    // Two activities of which the first has income and the second has none, so the outcome depends
    // on SIN_INGRESO alone.
    const Casillas actividad2{{"DEC_310", "EPI_ACT_1", "06910"}, {"DECLARACION", "ACTIVIDAD_1", "Uno"},
                              {"DEC_310", "INGR_TRIM_1", "10"}, {"DEC_310", "EPI_ACT_2", "06920"},
                              {"DECLARACION", "ACTIVIDAD_2", "Dos"}};
    // The code check goes through all the rows before it stops the screen: rows 1 and 3 are both
    // reported, yet the figures on row 2, which draw rule 41 in the next case, are not. Income is
    // required when SIN_INGRESO is a capital N; S and n both let the empty row 2 pass. A single
    // activity on row 1 without income gets rule 87 in place of 42.
    probar("310", sinPrincipal("310"), {
        {"nothing", {}, true, {}},
        {"codes undefined for the year on rows 1 and 3",
         {{"DEC_310", "EPI_ACT_1", "99991"}, {"DEC_310", "EPI_ACT_3", "99993"}, {"DEC_310", "IND_CUOTA_2", "1"}},
         false, {"126 DEC_310.EPI_ACT_1", "126 DEC_310.EPI_ACT_3"}},
        {"figures on a row without activity", {{"DEC_310", "IND_CUOTA_2", "1"}}, false, {"41 DEC_310.EPI_ACT_2"}},
        {"income required", masPantallasSimplificado(actividad2, {{"DEC_310", "SIN_INGRESO", "N"}}), false, {"42 DEC_310.INGR_TRIM_2"}},
        {"not without S", masPantallasSimplificado(actividad2, {{"DEC_310", "SIN_INGRESO", "S"}}), true, {}},
        {"nor with a lower-case n", masPantallasSimplificado(actividad2, {{"DEC_310", "SIN_INGRESO", "n"}}), true, {}},
        {"the only activity on row 1",
         {{"DEC_310", "EPI_ACT_1", "06910"}, {"DECLARACION", "ACTIVIDAD_1", "Uno"}, {"DEC_310", "SIN_INGRESO", "N"}},
         false, {"87 DEC_310.INGR_TRIM_1"}},
    }, [&](const CollectionPtr& d) { return Validar_F310_ACT_AG(d, lista); });
}

TEST_F(PantallasSimplificado, TheAgriculturalScreenOf391)
{
    // An undefined code on row 2 again hides the later row rules: the figures on row 3 would
    // otherwise draw 38. That rule is reported on DECLARACION.ACTIVIDAD_3, not on a box of
    // DEC_391. A missing volume is tolerated on row 1 when it is the single activity, and refused
    // on row 2 with rule 37.
    probar("391", sinPrincipal("391"), {
        {"nothing", {}, true, {}},
        {"a code undefined for the year on row 2",
         {{"DEC_391", "EPI_ACT_1", "06910"}, {"DEC_391", "EPI_ACT_2", "99992"}, {"DEC_391", "CUOTA_SOPORT_AG_3", "5"}},
         false, {"125 DEC_391.EPI_ACT_2"}},
        {"figures on a row without activity", {{"DEC_391", "CUOTA_SOPORT_AG_3", "5"}}, false,
         {"38 DECLARACION.ACTIVIDAD_3"}},
        {"row 1 of a single activity without volume", {{"DEC_391", "EPI_ACT_1", "06910"}}, true, {}},
        {"row 2 without volume",
         {{"DEC_391", "EPI_ACT_1", "06910"}, {"DEC_391", "VOL_INGR_ACT_1", "10"}, {"DEC_391", "EPI_ACT_2", "06920"}},
         false, {"37 DEC_391.VOL_INGR_ACT_2"}},
    }, [&](const CollectionPtr& d) { return Validar_F391_ACT_AG(d, lista); });
}

TEST_F(PantallasSimplificado, GeneralRegimeRateBands)
{
    auto f310 = [&](bool flag) {
        // The flag is captured by value because it is a parameter of f310, which has returned by
        // the time probar calls the inner lambda. A reference to it would dangle.
        return [&, flag](const CollectionPtr& d) { return booValidar_F310_ACT_RG(d, lista, flag); };
    };
    // Without the flag the single line TIPO, BASE_IMP and CUOTA_IVA_DEV is compared. A quota of
    // 160 on 1000 is 16 % and passes; 162 is 16.2 % and falls outside the band.
    probar("310", {}, {
        {"16 % passes", {{"DEC_310", "TIPO", "16"}, {"DEC_310", "BASE_IMP", "1000"}, {"DEC_310", "CUOTA_IVA_DEV", "160"}},
         true, {}},
        {"16.2 % does not", {{"DEC_310", "TIPO", "16"}, {"DEC_310", "BASE_IMP", "1000"},
                             {"DEC_310", "CUOTA_IVA_DEV", "162"}},
         false, {"14 DEC_310.CUOTA_IVA_DEV/CUOTA_IVA_DEV"}},
        {"a rate above 100", {{"DEC_310", "TIPO", "101"}}, false, {"25 DEC_310.TIPO"}},
    }, f310(false));
    probar("310", {}, {
        {"every line at its rate", {{"DEC_310", "BASE_IMP_01", "100"}, {"DEC_310", "CUOTA_IVA_DEV_01", "4"},
                                    {"DEC_310", "BASE_IMP_05", "100"}, {"DEC_310", "CUOTA_IVA_DEV_05", "18"}},
         true, {}},
        {"line 2 outside its band stops it", {{"DEC_310", "BASE_IMP_02", "100"}, {"DEC_310", "CUOTA_IVA_DEV_02", "7.2"},
                                              {"DEC_310", "BASE_IMP_03", "100"}, {"DEC_310", "CUOTA_IVA_DEV_03", "1"}},
         false, {"14 DEC_310.CUOTA_IVA_DEV_02/CUOTA_IVA_DEV_02"}},
        {"TIPO is still a percentage", {{"DEC_310", "TIPO", "101"}}, false, {"25 DEC_310.TIPO"}},
    }, f310(true));
    // With no base there is no rate to compare, so a quota of 50 passes. With a base of 100, a
    // quota of 7.2 against a rate of 7 is refused.
    probar("391", {}, {
        {"a base of 0 passes whatever the quota", {{"DEC_391", "TIPO_IVA_DEVENGADO", "7"},
                                                   {"DEC_391", "CUOTA_IVA_DEVENGADO", "50"}},
         true, {}},
        {"7.2 % on a 7 % rate", {{"DEC_391", "TIPO_IVA_DEVENGADO", "7"}, {"DEC_391", "BASE_IVA_DEVENGADO", "100"},
                                 {"DEC_391", "CUOTA_IVA_DEVENGADO", "7.2"}},
         false, {"14 DEC_391.CUOTA_IVA_DEVENGADO/CUOTA_IVA_DEVENGADO"}},
    }, [&](const CollectionPtr& d) { return booValidar_F391_ACT_RG(d, lista); });
}

TEST_F(PantallasSimplificado, OtherDataRunsBothAmountChecks)
{
    // The two amounts fail different rules, 21 for the size and 43 for the sign, and both must be
    // listed: the first failure does not skip the second check.
    probar("391", {}, {
        {"nothing", {}, true, {}},
        {"a negative amount and one over the limit",
         {{"DEC_391", "A_INGRESAR", "-5"}, {"DEC_391", "A_DEVOLVER", "99999999999999"}}, false,
         {"21 DEC_391.A_DEVOLVER/A_DEVOLVER", "43 DEC_391.A_INGRESAR/A_INGRESAR"}},
    }, [&](const CollectionPtr& d) { return Validar_F391_OTROS_DATOS(d, lista); });
    probar("310", {}, {
        {"a negative amount", {{"DEC_310", "RES_INGRESAR", "-5"}}, false, {"43 DEC_310.RES_INGRESAR/RES_INGRESAR"}},
    }, [&](const CollectionPtr& d) { return booValidar_F310_OTROS_DATOS(d, lista); });
}

TEST_F(PantallasSimplificado, TheResultOf310)
{
    // Supplementary, with 50 to pay, but with neither AC_RES_ING nor TOTAL_DEUDA filled in. The
    // two tables below start from it, and the flag decides which of the two is missed.
    const Casillas comp{{"DEC_310", "AUT_COMP", "S"}, {"DEC_310", "RES_INGRESAR", "50"}};
    auto r310 = [&](bool flag) {
        return [&, flag](const CollectionPtr& d) { return Validar_F310_RESUL(d, lista, flag); };
    };
    // With the flag false a supplementary return to pay needs AC_RES_ING, or rule 119 follows. The
    // amount limit lies between 999999999.99, which passes, and 1000000000, which draws 83.
    probar("310", {}, {
        {"nothing", {}, true, {}},
        {"supplementary without its own result", comp, false, {"119 DEC_310.AC_ING_ANT"}},
        {"with it", masPantallasSimplificado(comp, {{"DEC_310", "AC_RES_ING", "5"}}), true, {}},
        {"not supplementary", {{"DEC_310", "RES_INGRESAR", "50"}, {"DEC_310", "AC_ING_ANT", "100"}}, true, {}},
        {"the total debt over the limit", {{"DEC_310", "TOTAL_DEUDA", "1000000000"}}, false,
         {"83 DEC_310.TOTAL_DEUDA"}},
        {"to compensate at the limit", {{"DEC_310", "RES_COMPENSAR", "999999999.99"}}, true, {}},
    }, r310(false));
    // With the flag true the required box is TOTAL_DEUDA, and AC_RES_ING is no longer asked for.
    // An earlier payment of 100 against 50 now adds rule 178, listed together with 181, so neither
    // rule hides the other.
    probar("310", {}, {
        {"no total debt", comp, false, {"181 DEC_310.TOTAL_DEUDA"}},
        {"less than paid before, and no total debt", masPantallasSimplificado(comp, {{"DEC_310", "AC_ING_ANT", "100"}}), false,
         {"178 DEC_310.AC_ING_ANT", "181 DEC_310.TOTAL_DEUDA"}},
        {"with a total debt", masPantallasSimplificado(comp, {{"DEC_310", "TOTAL_DEUDA", "50"}}), true, {}},
    }, r310(true));
}

TEST_F(PantallasSimplificado, TheResultsOf391And322)
{
    // Rules 158 and 111 are notices: the entry is expected and the result is still true. A credit
    // of -5 without a type passes here, although 303 and 390 refuse it. A refund needs a bank
    // entity unless a total debt is declared: A_DEVOLVER = 5 alone draws 67, and adding a debt of
    // 1 removes it.
    probar("391", {}, {
        {"a credit to compensate: a notice", {{"DEC_391", "RESULTADO", "-5"}, {"DEC_391", "TIPO_RES", "C"}}, true,
         {"158 DEC_391.RESULTADO"}},
        {"to refund", {{"DEC_391", "RESULTADO", "-5"}, {"DEC_391", "TIPO_RES", "D"}}, true, {}},
        {"without type", {{"DEC_391", "RESULTADO", "-5"}}, true, {}},
        {"a refund without entity", {{"DEC_391", "A_DEVOLVER", "5"}}, false, {"67 DECLARANTE.CODENT"}},
        {"with a total debt", {{"DEC_391", "A_DEVOLVER", "5"}, {"DEC_391", "TOTAL_DEUDA_TRIBUTARIA", "1"}}, true, {}},
        {"over the limit", {{"DEC_391", "A_COMPENSAR", "1000000000"}}, false, {"83 DEC_391.A_COMPENSAR"}},
        {"supplementary refund", {{"DEC_391", "AUT_COMP", "S"}, {"DEC_391", "A_DEVOLVER", "5"},
                                  {"DECLARANTE", "CODENT", "2095"}},
         true, {"111 DEC_391.$AVISO"}},
        {"supplementary to pay", {{"DEC_391", "AUT_COMP", "S"}, {"DEC_391", "A_INGRESAR", "5"}}, false,
         {"120 DEC_391.AC_RES_ING"}},
    }, [&](const CollectionPtr& d) { return Validar_F391_RESUL(d, lista); });
    // The limit also holds on the negative side, with -999999999.99 as the last value accepted.
    probar("322", {}, {
        {"-999,999,999.99", {{"DEC_322", "RDO_AUTOLIQ", "-999999999.99"}}, true, {}},
        {"-1,000,000,000.00", {{"DEC_322", "RDO_AUTOLIQ", "-1000000000"}}, false, {"83 DEC_322.RDO_AUTOLIQ"}},
    }, [&](const CollectionPtr& d) { return Validar_F322_RESUL(d, lista); });
}

} // namespace
