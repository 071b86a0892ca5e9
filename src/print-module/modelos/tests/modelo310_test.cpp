// Model 310's own rules, on clean returns changed by one case at a time:
// the findings in order, the result, and what the rules write back (the
// normalised headings, the seasonal marks and their explanation).
#include "declaraciones_prueba.h"
#include "simplificado_grupo_prueba.h"

#include "print-module/modelos/cls_declaracion310.h"

#include "objects/gestor_objetos.h"
#include "platform/testing/recording_message_boxes.h"
#include "print-support/gmi/gestor_mensajes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace modelos::prueba;
using kovel::Currency;

// Reads one property back as text through the object manager, from the return's own collection for
// that object. s starts empty and the outcome of the call is not looked at, so an expected "" says
// only that no text came back.
std::string texto(Declaracion& d, const char* objeto, const std::string& propiedad)
{
    std::string s;
    d.objetos().RecuperarValor(objeto, propiedad, s, d.valores()->collection(objeto));
    return s;
}

// A heading row with its first module, corrector index, percentage and income.
void fila(Declaracion& d, int n, const std::string& codigo, const char* modulo, const char* indice = "1",
          const char* porcentaje = "100", const char* ingresos = "100")
{
    // The row number becomes the suffix of five property names: n = 2 writes EPIGRAFE_2,
    // MODULO_1_2, IND_CORR_2, PORCEN_EPI_2 and INGR_EPI_2. Each call writes all five, so a case
    // that gives only a heading and a module also sets the index to 1 and the percentage and
    // income to 100.
    const std::string s = std::to_string(n);
    d.texto("DEC_310", "EPIGRAFE_" + s, codigo);
    d.importe("DEC_310", "MODULO_1_" + s, modulo).importe("DEC_310", "IND_CORR_" + s, indice);
    d.importe("DEC_310", "PORCEN_EPI_" + s, porcentaje).importe("DEC_310", "INGR_EPI_" + s, ingresos);
}

// One change to a clean return and what must follow from it. An empty esperados means that the
// validation must find nothing, while an empty escritos means only that no written value is
// compared.
struct CasoModelo310 {
    const char* nombre;
    bool nuevos;
    std::function<void(Declaracion&)> preparar;
    std::vector<std::string> esperados;
    std::vector<std::pair<std::string, std::string>> escritos;   // EPIGRAFE_n / TEMPn => value
};

// The catalogue is a member so that it exists before the test body makes its return and is
// destroyed after it. The plain tests further down keep the same order by declaring it first.
class Modelo310 : public ::testing::TestWithParam<CasoModelo310> {
protected:
    CatalogoPrueba catalogo;
};

TEST_P(Modelo310, HallazgosYValoresEscritos)
{
    const CasoModelo310& c = GetParam();
    // nuevos must go both to the return and to its validation, since the outcome depends on it:
    // the heading kTercerTrimestre gives 029 with false and no finding with true.
    Declaracion d = limpia310(false, c.nuevos);
    c.preparar(d);
    comprobarValidacion(d, c.nuevos, c.esperados);
    // The values are read only after the validation, because it is the rules that write them: "
    // 1501 " goes in and "150100" is expected back.
    for (const auto& [propiedad, valor] : c.escritos) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. TEMP2 is looked up in OTROS and EPIGRAFE_1 in DEC_310; a written value of a third
        // object would need its own branch here.
        const char* objeto = propiedad.rfind("TEMP", 0) == 0 ? "OTROS" : "DEC_310";
        EXPECT_EQ(texto(d, objeto, propiedad), valor) << propiedad;
    }
}

// Joins a finding number with its GRV or AVI mark. The same number under the other mark counts as
// a different finding in the expected lists.
const std::string G(const char* c) { return par(c, "GRV"); }
const std::string A(const char* c) { return par(c, "AVI"); }

// Clears the row's amounts together with its heading. A heading blanked alone would leave amounts
// behind it, which is a finding of its own: on row 6 an income of 50 without a heading gives 095.
void vaciarFila1(Declaracion& d) { fila(d, 1, "", "0", "0", "0", "0"); }

INSTANTIATE_TEST_SUITE_P(
    Epigrafes, Modelo310,
    ::testing::Values(
        CasoModelo310{"CincoFilasVacias", false,
             [](Declaracion& d) {
                 vaciarFila1(d);
                 // A leftover mark is planted so that the expected empty TEMP3 proves that the
                 // rules clear it, not merely that nobody filled it.
                 d.texto("OTROS", "TEMP3", "T9");
             },
             {},
             {{"TEMP1", ""}, {"TEMP3", ""}, {"TEMP5", ""}}},
        CasoModelo310{"CuatroCifrasConBlancos", false, [](Declaracion& d) { d.texto("DEC_310", "EPIGRAFE_1", "  1501 "); }, {},
             {{"EPIGRAFE_1", "150100"}}},
        CasoModelo310{"CifraGuionLetra", false, [](Declaracion& d) { d.texto("DEC_310", "EPIGRAFE_1", "1-A"); }, {G("029")},
             {{"EPIGRAFE_1", "100000"}}},
        CasoModelo310{"EmpiezaPorLetraConImportes", false, [](Declaracion& d) { d.texto("DEC_310", "EPIGRAFE_1", "A1501"); },
             {G("095")}, {{"EPIGRAFE_1", "A1501"}}},
        CasoModelo310{"SieteCifras", false, [](Declaracion& d) { d.texto("DEC_310", "EPIGRAFE_1", "1501001"); }, {G("127")},
             {{"EPIGRAFE_1", "1501001"}}},
        CasoModelo310{"PrimerModuloCeroEnLaFila1", false, [](Declaracion& d) { fila(d, 1, kOrdinario, "0"); }, {}, {}},
        CasoModelo310{"PrimerModuloCeroEnLaFila2", false, [](Declaracion& d) { fila(d, 2, kOrdinario2, "0"); }, {G("054")}, {}},
        CasoModelo310{"Modulo15", false, [](Declaracion& d) { fila(d, 1, kOrdinario, "15"); }, {}, {}},
        CasoModelo310{"Modulo15y5", false, [](Declaracion& d) { fila(d, 1, kOrdinario, "15.5"); }, {A("056")}, {}},
        CasoModelo310{"Indice1y35", false, [](Declaracion& d) { fila(d, 1, kOrdinario, "1", "1.35"); }, {}, {}},
        CasoModelo310{"Indice1y3", false, [](Declaracion& d) { fila(d, 1, kOrdinario, "1", "1.3"); }, {G("058")}, {}},
        CasoModelo310{"IndiceCero", false, [](Declaracion& d) { fila(d, 1, kOrdinario, "1", "0"); }, {A("055"), G("058")}, {}},
        CasoModelo310{"ModuloCeroSinIndice", false, [](Declaracion& d) { fila(d, 1, kOrdinario, "0", "0", "0"); }, {}, {}},
        CasoModelo310{"ModulosSinIngresos", false, [](Declaracion& d) { fila(d, 1, kOrdinario, "1", "1", "100", "0"); },
             {G("102")}, {}},
        CasoModelo310{"RestoComoQuintoEpigrafe", false,
             [](Declaracion& d) {
                 // Rows 2 to 4 are filled so that 9999 stands as the fifth heading, after the one
                 // that the clean return has on row 1.
                 fila(d, 2, kOrdinario2, "1");
                 fila(d, 3, kOrdinario3, "1");
                 fila(d, 4, kOrdinario4, "1");
                 // Index and percentage are 0 beside a module of 1. On an ordinary heading an
                 // index of 0 gives 055 and 058 (IndiceCero); this heading gets neither, and it is
                 // still padded to 999900.
                 fila(d, 5, "9999", "1", "0", "0");
             },
             {}, {{"EPIGRAFE_5", "999900"}}},
        CasoModelo310{"RestoEnLaFila3", false,
             [](Declaracion& d) {
                 fila(d, 2, kOrdinario2, "1");
                 // The same kind of heading is refused with 707 when it stands on row 3 and
                 // another heading follows it.
                 fila(d, 3, kResto, "1");
                 fila(d, 4, kOrdinario4, "0");   // after the failure: no 054
             },
             {G("707")}, {}},
        CasoModelo310{"RepetidoNoRepetible", false, [](Declaracion& d) { fila(d, 2, kOrdinario, "1"); }, {G("057")}, {}},
        CasoModelo310{"TemporadaConIndicesDistintos", false,
             [](Declaracion& d) {
                 // A repeated kTemporada heading passes when the indices differ, here 1 and 1.25.
                 // The next case gives both rows 1.25 and gets 057, so the heading and the index
                 // are compared together.
                 fila(d, 1, kTemporada, "1", "1");
                 fila(d, 2, kTemporada, "1", "1.25");
             },
             {}, {}},
        CasoModelo310{"TemporadaConElMismoIndice", false,
             [](Declaracion& d) {
                 fila(d, 1, kTemporada, "1", "1.25");
                 fila(d, 2, kTemporada, "1", "1.25");
             },
             {G("057")}, {}},
        CasoModelo310{"EspecialRepetido", false,
             [](Declaracion& d) {
                 // Both rows have the same heading and the same index of 1, which gives 057 for
                 // kOrdinario but nothing for kEspecial.
                 fila(d, 1, kEspecial, "1");
                 fila(d, 2, kEspecial, "1");
             },
             {}, {}},
        CasoModelo310{"MarcaDeTemporada", false, [](Declaracion& d) { d.entero("OTROS", "PDF_TEMP_EP2", 3); }, {},
             {{"TEMP2", "T3"}, {"TEMP1", ""}}},
        CasoModelo310{"SinDefinirYDespuesSoloNormalizacion", false,
             [](Declaracion& d) {
                 // The undefined heading gives 029 and ends the row rules. The rows after it show
                 // what goes on regardless: the check for headings that start with a letter and
                 // the padding to six digits.
                 fila(d, 1, kSinDefinir, "1");
                 fila(d, 2, kOrdinario2, "0");        // no 054 after the failure
                 // The module of 1 is the row's only amount other than zero, and 095 is still
                 // expected.
                 fila(d, 3, "ABC", "1", "0", "0", "0");   // still 095
                 fila(d, 4, "1508", "0", "0", "0", "0");  // still normalised
             },
             {G("029"), G("095")}, {{"EPIGRAFE_4", "150800"}}},
        CasoModelo310{"DefinidoSoloEnOtroPeriodo", false, [](Declaracion& d) { fila(d, 1, kTercerTrimestre, "1"); },
             {G("029")}, {}},
        CasoModelo310{"DefinidoParaElPeriodo", true, [](Declaracion& d) { fila(d, 1, kTercerTrimestre, "1"); }, {}, {}},
        CasoModelo310{"Fila6RestoSoloIngresos", false,
             [](Declaracion& d) {
                 // Row 6 is written directly, with a heading and an income only; fila would add a
                 // module, an index and a percentage. 9999 with an income of 50 passes and comes
                 // back as 999900.
                 d.texto("DEC_310", "EPIGRAFE_6", "9999");
                 d.importe("DEC_310", "INGR_EPI_6", "50");
             },
             {}, {{"EPIGRAFE_6", "999900"}}},
        CasoModelo310{"Fila6RestoConImporteTrimestral", false,
             [](Declaracion& d) {
                 d.texto("DEC_310", "EPIGRAFE_6", "999900");
                 // The income of 50 alone passes in the case above, so the 708 comes from the
                 // quarterly amount of 5.
                 d.importe("DEC_310", "INGR_EPI_6", "50").importe("DEC_310", "IMP_TRIM_COM", "5");
             },
             {G("708")}, {}},
        CasoModelo310{"Fila6SinImportes", false, [](Declaracion& d) { d.texto("DEC_310", "EPIGRAFE_6", kOrdinario2); },
             {G("060")}, {}},
        CasoModelo310{"Fila6VaciaConImportes", false, [](Declaracion& d) { d.importe("DEC_310", "INGR_EPI_6", "50"); },
             {G("095")}, {}},
        CasoModelo310{"VariasPrimera", false,
             [](Declaracion& d) {
                 // Written in small letters and still answered with 710, so the name is recognised
                 // whatever its case.
                 d.texto("DECLARACION", "ACTIVIDAD_1", "varias");
                 d.importe("DEC_310", "INGR_ACT_1", "10");
             },
             {G("710")}, {}},
        CasoModelo310{"VariasTercera", false,
             [](Declaracion& d) {
                 d.texto("DECLARACION", "ACTIVIDAD_1", "TRIGO");
                 d.texto("DECLARACION", "ACTIVIDAD_2", "VINO");
                 // In third place, after two named activities, the same word brings no finding,
                 // even with blanks around it and mixed case.
                 d.texto("DECLARACION", "ACTIVIDAD_3", " Varias ");
                 d.importe("DEC_310", "INGR_ACT_3", "10");
             },
             {}, {}},
        CasoModelo310{"VariasTerceraConIndice", false,
             [](Declaracion& d) {
                 d.texto("DECLARACION", "ACTIVIDAD_3", "VARIAS");
                 // The income of 10 is accepted in the case above; the index of 1 beside it is
                 // what brings 709.
                 d.importe("DEC_310", "INGR_ACT_3", "10").importe("DEC_310", "IND_CUOTA_3", "1");
             },
             {G("709")}, {}},
        CasoModelo310{"ActividadSinNombreConImporte", false, [](Declaracion& d) { d.importe("DEC_310", "INGR_TRIM_2", "5"); },
             {G("062")}, {}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Modelo310Temporada, LaExplicacionEsElTexto388EnElIdiomaDeLaEjecucion)
{
    CatalogoPrueba catalogo;
    Declaracion d = limpia310(false, false);
    // A seasonal mark on row 1 is what makes the rules write the explanation. The second return
    // below has no mark and must keep its text.
    d.entero("OTROS", "PDF_TEMP_EP1", 2);
    // The old text shows that the explanation is replaced, not just filled in when blank.
    d.texto("OTROS", "EX_ACT_TEMP", "antes");
    comprobarValidacion(d, false, {});
    // The language is fixed as "C", so this holds only while the run's language is "C" too.
    const std::string esperado = Gestores::compartidos().mensajes->strMensaje("388", "MEN", "C");
    // If the message could not be found, an empty text compared with an empty explanation would
    // pass unnoticed.
    EXPECT_FALSE(esperado.empty());
    EXPECT_EQ(texto(d, "OTROS", "EX_ACT_TEMP"), esperado);

    // Without a seasonal heading the explanation keeps what it held.
    Declaracion sin = limpia310(false, false);
    sin.texto("OTROS", "EX_ACT_TEMP", "antes");
    comprobarValidacion(sin, false, {});
    EXPECT_EQ(texto(sin, "OTROS", "EX_ACT_TEMP"), "antes");
}

TEST(Modelo310Hallazgos, LosTextosAdicionalesNombranElEpigrafeOLaCasilla)
{
    CatalogoPrueba catalogo;
    Declaracion d = limpia310(false, false);
    // The blanks are dropped and the heading becomes 100000. The finding's text must end with that
    // normalised form, not with what was typed.
    d.texto("DEC_310", "EPIGRAFE_1", " 1-A ");
    d.texto("DEC_310", "EPIGRAFE_2", "ZZ");
    // Gives row 2 an amount beside its letter heading, the combination for which 095 is expected.
    d.importe("DEC_310", "INGR_EPI_2", "5");
    comprobarValidacion(d, false, {G("029"), G("095")});
    const auto h = d.hallazgos();
    // Stops the test when the count is wrong, since h[0] and h[1] are read next.
    ASSERT_EQ(h.size(), 2u);
    EXPECT_TRUE(h[0].texto.ends_with(" 100000")) << h[0].texto;
    const std::string descripcion = d.objetos().strDescripcion("DEC_310", "EPIGRAFE_2", "C");
    // With an empty description the check below would only ask for a trailing space.
    EXPECT_FALSE(descripcion.empty());
    EXPECT_TRUE(h[1].texto.ends_with(" " + descripcion)) << h[1].texto;
}

// ---- Amounts and results ----

struct CasoImportes {
    const char* nombre;
    bool nuevos;
    // Both halves of a pair are bare pointers kept until the tests run, so they must point to text
    // that lasts that long, as string literals do.
    std::vector<std::pair<const char*, const char*>> importes;   // DEC_310 amounts
    std::vector<std::string> esperados;
};

class Importes310 : public ::testing::TestWithParam<CasoImportes> {
protected:
    CatalogoPrueba catalogo;
};

TEST_P(Importes310, HallazgosEnOrden)
{
    const CasoImportes& c = GetParam();
    Declaracion d = limpia310(false, c.nuevos);
    // The amounts go in one after another over the clean return, and whatever a case does not name
    // keeps its clean value. That is why a case often has to set several totals to zero to leave a
    // single finding.
    for (const auto& [propiedad, importe] : c.importes) d.importe("DEC_310", propiedad, importe);
    comprobarValidacion(d, c.nuevos, c.esperados);
}

// The effective rate is the quota over the base: 38.9 on 1000 is 3.89 % and gives 459, 39 is 3.9 %
// and passes, 181 is 18.1 % and passes, 181.1 is 18.11 % and gives 459. Some faults change number
// with the forms: paying without a debt gives 409 on the older ones and 405 on the newer ones.
INSTANTIATE_TEST_SUITE_P(
    Reglas, Importes310,
    ::testing::Values(
        CasoImportes{"IngresosSinTotalACuenta", false, {{"TOT_INGR_CTA", "0"}, {"ADQ_INTR_BIENES", "40"}},
                     {A("063")}},
        CasoImportes{"ComponentesTodosNegativos", false,
                     {{"TOT_IVA_DEV_SIMP", "500"}, {"TOT_INGR_CTA", "-100"}, {"ADQ_INTR_BIENES", "-50"},
                      {"TRANS_ACT_FIJOS", "-10"}, {"IVA_DEV_SUJ_PAS", "-1"}},
                     {G("066")}},
        CasoImportes{"UnComponenteCero", false,
                     {{"TOT_IVA_DEV_SIMP", "500"}, {"TOT_INGR_CTA", "-100"}, {"ADQ_INTR_BIENES", "-50"},
                      {"TRANS_ACT_FIJOS", "0"}, {"IVA_DEV_SUJ_PAS", "-1"}},
                     {}},
        CasoImportes{"TotalCeroConComponente", false, {{"TOT_IVA_DEV_SIMP", "0"}, {"IVA_DEDUCIBLE", "0"},
                      {"RES_REG_SIMPL", "40"}, {"ADQ_INTR_BIENES", "10"}},
                     {A("064"), A("067")}},
        CasoImportes{"TotalSinComponentes", false, {{"TOT_INGR_CTA", "0"}, {"INGR_EPI_1", "0"}, {"MODULO_1_1", "0"}},
                     {A("065")}},
        CasoImportes{"IngresarSinDeuda", false, {{"TOTAL_DEUDA", "0"}}, {A("079"), G("409")}},
        CasoImportes{"IngresarSinDeudaNuevos", true, {{"TOTAL_DEUDA", "0"}}, {A("079"), G("405")}},
        CasoImportes{"CompensarConDeuda", false, {{"RES_COMPENSAR", "10"}, {"TOTAL_DEUDA", "5"}},
                     {G("100"), G("157")}},
        CasoImportes{"SignosOpuestosAntiguos", false,
                     {{"BASE_IMP", "1000"}, {"TIPO", "18"}, {"CUOTA_IVA_DEV", "-180"}, {"CUOTA_RES_REG_GEN", "-180"}},
                     {G("070")}},
        CasoImportes{"SignosOpuestosNuevos", true,
                     {{"BASE_IMP", "1000"}, {"CUOTA_IVA_DEV", "-180"}, {"CUOTA_RES_REG_GEN", "-180"}}, {A("069")}},
        CasoImportes{"BaseSinCuota", false, {{"BASE_IMP", "1000"}, {"TIPO", "18"}}, {A("220")}},
        CasoImportes{"SinTipo", false, {{"BASE_IMP", "1000"}, {"CUOTA_IVA_DEV", "180"}, {"CUOTA_RES_REG_GEN", "180"}},
                     {A("071")}},
        CasoImportes{"ResultadoGeneralSinCuotas", false, {{"CUOTA_RES_REG_GEN", "5"}}, {A("073")}},
        CasoImportes{"TipoEfectivo3y89", true,
                     {{"BASE_IMP", "1000"}, {"CUOTA_IVA_DEV", "38.9"}, {"CUOTA_RES_REG_GEN", "38.9"}}, {G("459")}},
        CasoImportes{"TipoEfectivo3y9", true,
                     {{"BASE_IMP", "1000"}, {"CUOTA_IVA_DEV", "39"}, {"CUOTA_RES_REG_GEN", "39"}}, {}},
        CasoImportes{"TipoEfectivo18y1", true,
                     {{"BASE_IMP", "1000"}, {"CUOTA_IVA_DEV", "181"}, {"CUOTA_RES_REG_GEN", "181"}}, {}},
        CasoImportes{"TipoEfectivo18y11", true,
                     {{"BASE_IMP", "1000"}, {"CUOTA_IVA_DEV", "181.1"}, {"CUOTA_RES_REG_GEN", "181.1"}}, {G("459")}},
        CasoImportes{"CuotasSinResultado", false, {{"RES_REG_SIMPL", "0"}}, {A("068")}},
        CasoImportes{"SoloCuotaACompensar", false,
                     {{"RES_INGRESAR", "0"}, {"TOTAL_DEUDA", "0"}, {"RESULTADO", "0"}, {"RES_REG_SIMPL", "0"},
                      {"TOT_IVA_DEV_SIMP", "0"}, {"TOT_INGR_CTA", "0"}, {"INGR_EPI_1", "0"}, {"MODULO_1_1", "0"},
                      {"AC_RES_ING", "0"}, {"CUOTA_COMPENSAR", "7"}},
                     // the rule's warning, then the no-activity check's own
                     {A("075"), A("076"), A("076")}},
        CasoImportes{"ResultadoNegativoSinIngreso", false,
                     {{"RESULTADO", "-20"}, {"RES_INGRESAR", "0"}, {"TOTAL_DEUDA", "0"}, {"AC_RES_ING", "0"}},
                     {A("075")}},
        CasoImportes{"IngresosAnterioresAntiguos", false,
                     {{"AC_ING_ANT", "100"}, {"RES_INGRESAR", "50"}, {"TOTAL_DEUDA", "50"}, {"AC_RES_ING", "0"}},
                     {G("408"), G("428"), G("409")}},
        CasoImportes{"IngresosAnterioresNuevos", true,
                     {{"AC_ING_ANT", "100"}, {"RES_INGRESAR", "50"}, {"TOTAL_DEUDA", "50"}}, {G("461"), G("462")}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Modelo310Importes, SinActividadSuprimeEl076PeroNoEl075)
{
    CatalogoPrueba catalogo;
    Declaracion d = limpia310(false, false);
    // The amounts that SoloCuotaACompensar sets to zero, plus the index and percentage of row 1,
    // so that nothing on the return speaks of activity.
    for (const char* p : {"RES_INGRESAR", "TOTAL_DEUDA", "RESULTADO", "RES_REG_SIMPL", "TOT_IVA_DEV_SIMP", "TOT_INGR_CTA",
                          "INGR_EPI_1", "MODULO_1_1", "AC_RES_ING", "IND_CORR_1", "PORCEN_EPI_1"})
        d.importe("DEC_310", p, "0");
    d.texto("DEC_310", "EPIGRAFE_1", "");
    d.importe("DEC_310", "CUOTA_COMPENSAR", "7");
    // With this mark both 076 findings of SoloCuotaACompensar disappear, while 075 stays because
    // the 7 to compensate is still there.
    d.marca("DEC_310", "SIN_ACT", true);
    comprobarValidacion(d, false, {A("075")});
}

TEST(Modelo310TipoEfectivo, LosLimitesPasanYLosSignosNoCuentan)
{
    using modelos::clsDeclaracion310;
    // The parsed amount is dereferenced without a test, so pass only text that reads as an amount.
    auto c = [](const char* s) { return *Currency::parse(s); };
    // 39 on 1000 is exactly 3.9 %, so the lower limit itself is allowed.
    EXPECT_TRUE(clsDeclaracion310::booTipoDentroMargen(c("1000"), c("39")));
    // 181 on -1000 is 18.1 % once the sign is dropped: the upper limit is allowed as well.
    EXPECT_TRUE(clsDeclaracion310::booTipoDentroMargen(c("-1000"), c("181")));
    EXPECT_TRUE(clsDeclaracion310::booTipoDentroMargen(c("1000"), c("38.95")));   // 3.895 rounds to 3.9
    EXPECT_FALSE(clsDeclaracion310::booTipoDentroMargen(c("1000"), c("38.9")));
    // 18.11 % is over the limit, and the minus sign does not bring it back under.
    EXPECT_FALSE(clsDeclaracion310::booTipoDentroMargen(c("1000"), c("-181.1")));
}

TEST(Modelo310Apertura, ConRecargoEnInternetNoSeCompruebanElDeclaranteNiLasReglas)
{
    CatalogoPrueba catalogo;
    Declaracion d = limpia310(true, false);
    d.importe("DEC_310", "RECARGO", "5");
    // The blank tax number and the undefined heading are two faults planted on purpose. With only
    // 174 expected, the test proves that the validation stops at the surcharge, before it looks at
    // either.
    d.texto("DECLARANTE", "NIF", "");
    d.texto("DEC_310", "EPIGRAFE_1", kSinDefinir);
    comprobarValidacion(d, false, {G("174")});

    // The newer forms skip the surcharge check: the rules run.
    Declaracion n = limpia310(true, true);
    n.importe("DEC_310", "RECARGO", "5");
    n.texto("DEC_310", "EPIGRAFE_1", kSinDefinir);
    // Holds any message box raised by the direct call below, which does not go through
    // comprobarValidacion.
    kovel::testing::RecordingMessageBoxes cajas;
    EXPECT_FALSE(n.booValidar(true));
    // Only the last finding is compared, so others may come before it. A 029 at the end is enough
    // to show that the heading rules were reached.
    EXPECT_EQ(n.codigos().back(), G("029"));
}

} // namespace
