// The whole-return chains of 310 and 391: a recalculated return settles (a
// pass changes nothing beyond what the 391 result type reads of the previous
// pass), the screens in chain order give the chain's boxes, the validations
// run in order, and a full 391 recalculates without a single box.
#include "vat/calculos_iva.h"
#include "vat/validaciones_pantalla.h"

#include "simplificado_prueba.h"

#include "errors/lista_errores.h"

#include <array>
#include <random>
#include <set>

namespace {

using namespace simplificado_prueba;

// Random boxes of the model object: amounts (the stored supported and
// minimum quotas, their calculated and the taxpayer's parts left at zero), headings among
// the tests' own, seasons, switches and marks. A 391 agricultural code is
// one the heading list holds: another is cleared, and the next pass zeroes
// its row (a second-pass change shown on its own below).
void rellenarAlAzarSimplificadoCadena(const CollectionPtr& datos, std::mt19937& azar)
{
    // Amounts are drawn in cents from -2,000.00 to 20,000.00, negatives included, so both debts
    // and refunds come up.
    std::uniform_int_distribution<int> dado(0, 9);
    std::uniform_int_distribution<std::int64_t> centimos(-200000, 2000000);
    const std::string modelo = leer(datos, "DECLARACION", "MODELO");
    const std::string o = "DEC_" + modelo;
    auto inst = datos->collection(o);
    // Only existing keys are assigned inside the loop, so the collection is not extended while it
    // is being walked.
    for (const auto& p : *inst) {
        // rfind from position 0 is a prefix test: "CUOTA_SOPORT" skips CUOTA_SOPORT_RS_1 and
        // CUOTA_SOPORT_AG_1 alike.
        if (!p.value.asCurrency() || p.key.rfind("CUOTA_SOPORT", 0) == 0 || p.key.rfind("CUOTA_MINIMA", 0) == 0
            || p.key.rfind("CAL_CTA", 0) == 0 || p.key.rfind("USU_", 0) == 0)
            continue;
        // About four amounts in ten are written. The factor 100 turns cents into the raw value's
        // four decimals: 12345 becomes 1234500, which is 123.45. The amount is drawn only when the
        // die allows it, so the field order also decides the later draws.
        if (dado(azar) < 4)
            inst->item(p.key) = Value(Currency::fromRaw(centimos(azar) * 100));
    }
    // Picks one value with equal chance for each position, so a value listed twice is twice as
    // likely. The list must not be empty, because size() - 1 would wrap round.
    auto elegir = [&](std::initializer_list<const char*> valores) {
        auto it = valores.begin();
        std::advance(it, std::uniform_int_distribution<std::size_t>(0, valores.size() - 1)(azar));
        return std::string(*it);
    };
    // 310 has six heading rows and 391 has five; writing a sixth on a 391 would name a box outside
    // its rows.
    const int filas = modelo == "310" ? 6 : 5;
    // The codes mix headings the fixture adds with others it gives no module row. 199004 is added
    // to the 310 table and not to the 391 one, so the same draw takes a different path in each
    // model.
    for (int i = 1; i <= filas; ++i)
        poner(datos, {{o, "EPIGRAFE_" + std::to_string(i), elegir({"", "199001", "199002", "199003", "199004",
                                                                    "1777777", "145300"})}});
    // The empty season has two chances in five. The fixture adds season 91 for both models but 92
    // for 391 alone.
    for (int i = 1; i <= 5; ++i)
        poner(datos, {{o, "ACT_TEMP_" + std::to_string(i), elegir({"", "", "91", "92", "0"})}});
    // The extension box is ACT_EXT_n in 310 and EPI_EXT_n in 391. "A" together with 99101 selects
    // the special subheading row 199101A; the empty and blank values leave the plain heading.
    for (int i = 1; i <= 3; ++i)
        poner(datos, {{o, "EPI_ACT_" + std::to_string(i),
                       modelo == "310" ? elegir({"", "99101", "06910", "77777"}) : elegir({"", "99101"})},
                      {o, (modelo == "310" ? "ACT_EXT_" : "EPI_EXT_") + std::to_string(i), elegir({"", " ", "A"})}});
    poner(datos, {{o, "AUT_COMP", elegir({"S", "N", "s"})}, {o, "ACT_RG_MANUAL", elegir({"N", "S", ""})}});
    if (modelo == "391")
        poner(datos, {{o, "TIPO_RES", elegir({"", "D", "C", "I", "S"})}});
}

// The result type reads the debt and refund of the previous pass.
const std::set<std::string> kSegundaPasada391{"TIPO_RES",           "A_COMPENSAR",        "A_DEVOLVER",
                                              "A_INGRESAR",         "INTERESES_DEMORA_1", "INTERESES_DEMORA_2",
                                              "AC_ING_ANT",         "AC_DEV_ANT",         "AC_RES_ING",
                                              "TOTAL_DEUDA_TRIBUTARIA"};

// Reduces each difference to its property name, the text between the first '.' and the first ':'.
// "DEC_391.TIPO_RES:" gives TIPO_RES. The object name is dropped, so the exception set matches a
// property in whichever object it changed.
std::set<std::string> propiedadesCambiadasSimplificadoCadena(const CollectionPtr& antes, const CollectionPtr& despues)
{
    std::set<std::string> r;
    for (const auto& c : cambios(antes, despues))
        r.insert(c.substr(c.find('.') + 1, c.find(':') - c.find('.') - 1));
    return r;
}

// Adds the settling check to the simplified-regime fixture, so the random returns and the
// hand-written one are held to the same rule.
class CadenaSimplificada : public Simplificado {
protected:
    // Recalculates the same return three times. The second pass may change only the 391 properties
    // in kSegundaPasada391, and for 310 nothing; the third may change nothing in either model. The
    // error list is null, so no validation takes part.
    void hastaAsentarse(const CollectionPtr& datos, bool flag)
    {
        const std::string modelo = leer(datos, "DECLARACION", "MODELO");
        motor->ActualizarCalculos_MEM(datos, nullptr, "", nullptr, flag);
        // The engine writes into the return itself, so each state has to be copied before the next
        // pass overwrites it.
        auto primera = copia(datos);
        motor->ActualizarCalculos_MEM(datos, nullptr, "", nullptr, flag);
        auto segunda = copia(datos);
        for (const auto& p : propiedadesCambiadasSimplificadoCadena(primera, segunda))
            EXPECT_TRUE(modelo == "391" && kSegundaPasada391.count(p))
                << modelo << " second pass changed " << p << ": "
                << ::testing::PrintToString(cambios(primera, segunda));
        // The second pass has fed the result type its own debt and refund, so a difference after
        // this third pass would mean values that keep moving.
        motor->ActualizarCalculos_MEM(datos, nullptr, "", nullptr, flag);
        EXPECT_EQ(cambios(segunda, datos), std::vector<std::string>{}) << modelo;
    }
};

TEST_F(CadenaSimplificada, SeededReturnsSettle)
{
    // One fixed-seed generator serves all sixty returns in turn. A failing return therefore
    // depends on the draws before it: changing the cases, their order or the filler changes every
    // later return.
    std::mt19937 azar(3103912010);
    struct Tipo {
        const char* modelo;
        bool flag;
    };
    for (const Tipo t : {Tipo{"310", false}, Tipo{"310", true}, Tipo{"391", false}}) {
        for (int i = 0; i < 20; ++i) {
            SCOPED_TRACE(std::string(t.modelo) + (t.flag ? " second half #" : " #") + std::to_string(i));
            auto datos = nueva(t.modelo);
            rellenarAlAzarSimplificadoCadena(datos, azar);
            hastaAsentarse(datos, t.flag);
        }
    }
    // A stored supported quota without its calculated part settles too.
    auto datos = nueva("391");
    // These are the supported quotas the random filler leaves alone, one on a module row and one
    // on an agricultural row, each without its CAL_ or USU_ part.
    poner(datos, {{"DEC_391", "EPIGRAFE_1", "199001"}, {"DEC_391", "MODULO_1_1", "2"},
                  {"DEC_391", "CUOTA_SOPORT_RS_1", "10"}, {"DEC_391", "EPI_ACT_1", "99101"},
                  {"DEC_391", "VOL_INGR_ACT_1", "1000"}, {"DEC_391", "CUOTA_SOPORT_AG_1", "5"}});
    hastaAsentarse(datos, false);
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

// The row's quota is worked out before the code's removal takes effect on it, so the clearing
// needs two passes to reach every box.
TEST_F(CadenaSimplificada, A391CodeOutsideTheListIsClearedThenItsRowZeroed)
{
    auto datos = nueva("391");
    poner(datos, {{"DEC_391", "EPI_ACT_1", "77777"}, {"DEC_391", "VOL_INGR_ACT_1", "1000"},
                  {"DEC_391", "IND_CUOTA_1", "0.1"}, {"DECLARACION", "ACTIVIDAD_1", "antes"}});
    // First pass: the code goes, but the row still yields 1000 x 0.1 = 100, less 1 % = 99, and the
    // old activity text stays.
    motor->ActualizarCalculos_MEM(datos, nullptr, "", nullptr, false);
    EXPECT_EQ(diferencias(datos, {{"DEC_391", "EPI_ACT_1", ""}, {"DEC_391", "CUOTA_AGF_REG_SIMPL_1", "99"},
                                  {"DECLARACION", "ACTIVIDAD_1", "antes"}}),
              std::vector<std::string>{});
    // Second pass: the code is now empty, so the income, the quota and the activity text of the
    // row are emptied as well.
    motor->ActualizarCalculos_MEM(datos, nullptr, "", nullptr, false);
    EXPECT_EQ(diferencias(datos, {{"DEC_391", "VOL_INGR_ACT_1", "0"}, {"DEC_391", "CUOTA_AGF_REG_SIMPL_1", "0"},
                                  {"DECLARACION", "ACTIVIDAD_1", ""}}),
              std::vector<std::string>{});
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

// Two copies of one random return are recalculated, one by the whole chain and the other screen by
// screen, and must end equal in every box. A calculation added to the chain but to no screen, or
// run in another order with another result, shows up here.
TEST_F(CadenaSimplificada, TheScreensInChainOrderGiveTheChainsBoxes)
{
    struct CasoPantallas {
        const char* modelo;
        bool flag;
        std::vector<const char*> pantallas;
    };
    // The second 310 case writes the screen names in lower case with a trailing space and in
    // longer forms; they must reach the same calculations. The 391 runs here with the flag set,
    // while the settling test runs it unset.
    const CasoPantallas casos[] = {
        {"310", false, {"F310_ACT_RS", "F310_ACT_AG", "F310_OTROS_DATOS", "F310_RESUL"}},
        {"310", true, {"f310_act_rs ", "F310_ACT_AG", "F310_OTROS_DATOS_NUEVOS", "F310_RESULTADO"}},
        {"391", true, {"F391_ACT_RS", "F391_ACT_AG", "F391_RES_RS", "F391_OTROS_DATOS", "F391_RESUL"}},
    };
    std::mt19937 azar(391310);
    for (const auto& c : casos) {
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(std::string(c.modelo) + (c.flag ? " second half #" : " #") + std::to_string(i));
            auto cadena = nueva(c.modelo);
            rellenarAlAzarSimplificadoCadena(cadena, azar);
            // The copy must be taken before the chain runs, or both sides would start from
            // recalculated boxes.
            auto pantallas = copia(cadena);
            motor->ActualizarCalculos_MEM(cadena, nullptr, "", nullptr, c.flag);
            // The declarant and period screens come first, as in the chain, and are called without
            // the flag.
            motor->Calculos(pantallas, "F_DECLARANTE");
            motor->Calculos(pantallas, "F_PERIODO");
            for (const char* p : c.pantallas)
                motor->Calculos(pantallas, p, c.flag);
            // The invoice calculation closes the 391 chain. It is called directly here, not
            // through the screen dispatch.
            if (std::string(c.modelo) == "391")
                CalculosIVA::Calculos_F_FACTURAS(pantallas);
            EXPECT_EQ(cambios(cadena, pantallas), std::vector<std::string>{});
        }
    }
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

// The general-regime quota is calculated by its own screen alone: a whole recalculation leaves it
// at 0, and the screen then gives 1000 x 16 % = 160.
TEST_F(CadenaSimplificada, TheGeneralRegimeActivityIsInNoChain)
{
    for (const char* modelo : {"310", "391"}) {
        SCOPED_TRACE(modelo);
        auto datos = nueva(modelo);
        const std::string o = std::string("DEC_") + modelo;
        const bool es310 = std::string(modelo) == "310";
        poner(datos, {{o, es310 ? "BASE_IMP" : "BASE_IVA_DEVENGADO", "1000"},
                      {o, es310 ? "TIPO" : "TIPO_IVA_DEVENGADO", "16"}});
        // The chain has to run before the screen, since afterwards the quota would already hold
        // 160 and the check for 0 would prove nothing.
        motor->ActualizarCalculos_MEM(datos, nullptr, "", nullptr, false);
        EXPECT_EQ(leer(datos, o, es310 ? "CUOTA_IVA_DEV" : "CUOTA_IVA_DEVENGADO"), "0");
        motor->Calculos(datos, es310 ? "F310_ACT_RG" : "F391_ACT_RG");
        EXPECT_EQ(leer(datos, o, es310 ? "CUOTA_IVA_DEV" : "CUOTA_IVA_DEVENGADO"), "160");
    }
}

// Replaces each validation with a stub that records its name and flag, then compares the record
// with the expected order for both models.
TEST_F(CadenaSimplificada, ValidationsRunInChainOrder)
{
    std::vector<std::string> vistas;
    const std::vector<std::string> nombres{"Validar_F_PERIODO",       "Validar_F310_ACT_RS",
                                           "Validar_F310_ACT_AG",     "booValidar_F310_OTROS_DATOS",
                                           "Validar_F310_RESUL",      "booValidar_F391_ACT_RS",
                                           "Validar_F391_ACT_AG",     "Validar_F391_RES_RS",
                                           "Validar_F391_OTROS_DATOS", "Validar_F391_RESUL",
                                           "Validar_F_LIBFAC"};
    // validacionIVA gives access to slots shared beyond this test, so the original functions are
    // kept here and put back at the end.
    std::vector<std::pair<std::string, ValidacionIVA>> guardadas;
    for (const auto& n : nombres) {
        // The original must be saved before the next statement replaces it.
        guardadas.emplace_back(n, validacionIVA(n));
        // The name is captured by value because the loop variable ends with each turn. The record
        // is captured by reference, so no stub may stay registered once this test returns.
        validacionIVA(n) = [&vistas, n](const ArgumentosValidacion& a) {
            vistas.push_back(n + (a.boo2Semestre2010 ? " 1" : " 0"));
            return true;
        };
    }
    // Without an error list nothing is validated.
    motor->ActualizarCalculos_MEM(nueva("310"), nullptr, "", nullptr, true);
    EXPECT_TRUE(vistas.empty());
    const auto lista = std::make_shared<clsListaErrores>();
    // Both returns share one list and one record, so the 391 entries must follow the 310 ones.
    motor->ActualizarCalculos_MEM(nueva("310"), lista, "", nullptr, true);
    motor->ActualizarCalculos_MEM(nueva("391"), lista, "", nullptr, true);
    // Five calls for 310 and seven for 391. Each model starts with the period, and the 391 alone
    // ends with the invoice book. The suffix 1 shows that the second-half flag reaches every
    // validation.
    EXPECT_EQ(vistas, (std::vector<std::string>{"Validar_F_PERIODO 1", "Validar_F310_ACT_RS 1",
                                                "Validar_F310_ACT_AG 1", "booValidar_F310_OTROS_DATOS 1",
                                                "Validar_F310_RESUL 1", "Validar_F_PERIODO 1",
                                                "booValidar_F391_ACT_RS 1", "Validar_F391_ACT_AG 1",
                                                "Validar_F391_RES_RS 1", "Validar_F391_OTROS_DATOS 1",
                                                "Validar_F391_RESUL 1", "Validar_F_LIBFAC 1"}));
    // Only EXPECT checks come before this loop, so a failed comparison still reaches it. An ASSERT
    // above would return early and leave stubs pointing to a destroyed record.
    for (auto& [n, v] : guardadas)
        validacionIVA(n) = v;
}

TEST_F(CadenaSimplificada, AFull391RecalculatesWithoutABox)
{
    auto datos = nueva("391");
    // Row 1 gives 2 x 100 + 3 x 50 = 350, less 1 % = 346.50. Row 3 gives 4 x 50 = 200, halved by
    // its correction index. Row 5 deducts the taxpayer's 2 plus 1 % of 50. The agricultural rows
    // give 10000 x 0.020 = 200 and, with subheading A, 1000 x 0.030 = 30, each less 1 %.
    poner(datos, {{"DEC_391", "EPIGRAFE_1", "199001"}, {"DEC_391", "MODULO_1_1", "2"}, {"DEC_391", "MODULO_2_1", "3"},
                  {"DEC_391", "EPIGRAFE_2", "199002"}, {"DEC_391", "MODULO_1_2", "1"}, {"DEC_391", "ACT_TEMP_2", "91"},
                  {"DEC_391", "EPIGRAFE_3", "199003"}, {"DEC_391", "MODULO_2_3", "4"}, {"DEC_391", "IND_CORR_3", "0.5"},
                  {"DEC_391", "EPIGRAFE_4", "199001"}, {"DEC_391", "MODULO_1_4", "1"}, {"DEC_391", "ACT_TEMP_4", "92"},
                  {"DEC_391", "EPIGRAFE_5", "199001"}, {"DEC_391", "MODULO_2_5", "1"},
                  {"DEC_391", "USU_CTA_SOP_RS_5", "2"}, {"DEC_391", "EPI_ACT_1", "99101"},
                  {"DEC_391", "VOL_INGR_ACT_1", "10000"}, {"DEC_391", "EPI_ACT_2", "99101"},
                  {"DEC_391", "EPI_EXT_2", "A"}, {"DEC_391", "VOL_INGR_ACT_2", "1000"},
                  {"DEC_391", "ADQ_INTRAC_BIENES", "20"}, {"DEC_391", "ADQ_IMP_ACT_FIJOS", "150"},
                  {"DEC_391", "REG_BIENES_INV", "-10"}, {"DEC_391", "RESULTADO_REG_GEN", "40"},
                  {"DEC_391", "CUOTA_COMP_EJ_AN_ANT", "100"}, {"DEC_391", "INGRESOS_EN_ZEV", "300"}});
    motor->ActualizarCalculos_MEM(datos, nullptr, "", nullptr, false);
    // The totals follow from the rows: 676.15 + 227.70 = 903.85; + 20 - 150 + 10 = 783.85; + 40 -
    // 100 = 723.85; - 300 = 423.85, which is positive and so to be paid. TEMP_EP2 is 7, the mark
    // of season 91 in the 391 table.
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
    // 346.50; (100 - 1.00) x 0.6 = 59.40; the corrected (100 - 1.00) = 99;
    // (100 - 1.00) x 1.25 = 123.75; 50 - 2.50 = 47.50 over the minimum 10.
    EXPECT_EQ(diferencias(datos, {{"DEC_391", "CUOTA_DERIV_REG_SIMP_1", "346.5"},
                                  {"DEC_391", "CUOTA_DERIV_REG_SIMP_2", "59.4"},
                                  {"DEC_391", "CUOTA_DERIV_REG_SIMP_3", "99"},
                                  {"DEC_391", "CUOTA_DERIV_REG_SIMP_4", "123.75"},
                                  {"DEC_391", "CUOTA_DERIV_REG_SIMP_5", "47.5"},
                                  {"DEC_391", "CUOTA_AGF_REG_SIMPL_1", "198"},
                                  {"DEC_391", "CUOTA_AGF_REG_SIMPL_2", "29.7"},
                                  {"DEC_391", "SUM_REG_SIMPL_NO_AGR", "676.15"},
                                  {"DEC_391", "SUM_REG_SIMPL_AGRIC", "227.7"},
                                  {"DEC_391", "RESULTADO_REG_SIMPL", "783.85"},
                                  {"DEC_391", "DIFERENCIA", "723.85"},
                                  {"DEC_391", "RESULTADO", "423.85"},
                                  {"DEC_391", "TIPO_RES", "I"},
                                  {"DEC_391", "TOTAL_DEUDA_TRIBUTARIA", "423.85"},
                                  {"DEC_391", "TEMP_EP2", "7"},
                                  {"DEC_391", "SIN_ACT", ""}}),
              std::vector<std::string>{});
}

} // namespace
