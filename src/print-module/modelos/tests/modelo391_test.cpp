// Model 391's own rules on clean returns changed by one case at a time.
#include "declaraciones_prueba.h"
#include "simplificado_grupo_prueba.h"

#include "objects/gestor_objetos.h"
#include "platform/testing/recording_message_boxes.h"
#include "print-support/gmi/gestor_mensajes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace modelos::prueba;

// Reads a property back through the declaration's own object manager, from the collection its
// values hold for that object. Called after validation, it returns the text the rules left there,
// not the text the case put in.
std::string textoModelo391(Declaracion& d, const char* objeto, const std::string& propiedad)
{
    std::string s;
    d.objetos().RecuperarValor(objeto, propiedad, s, d.valores()->collection(objeto));
    return s;
}

// Fills row n of the simplified scheme, replacing whatever the clean return had in those fields.
// The quotas are fixed at 10 and 1 because zero quotas draw 161 and 162 (see CuotasCero); a case
// that wants other quotas must set them after this call.
void filaModelo391(Declaracion& d, int n, const std::string& codigo, const char* modulo, const char* indice = "1")
{
    const std::string s = std::to_string(n);
    d.texto("DEC_391", "EPIGRAFE_" + s, codigo);
    d.importe("DEC_391", "MODULO_1_" + s, modulo).importe("DEC_391", "IND_CORR_" + s, indice);
    d.importe("DEC_391", "CUOTA_DEVENG_RS_" + s, "10").importe("DEC_391", "CUOTA_SOPORT_RS_" + s, "1");
}

std::string GModelo391(const char* c) { return par(c, "GRV"); }
std::string AModelo391(const char* c) { return par(c, "AVI"); }

// One change to a clean return and what must follow from it. An empty esperados means the change
// must draw no finding; an empty escritos means no written value is checked.
struct CasoModelo391 {
    const char* nombre;
    std::function<void(Declaracion&)> preparar;
    std::vector<std::string> esperados;
    std::vector<std::pair<std::string, std::string>> escritos;
};

class Modelo391 : public ::testing::TestWithParam<CasoModelo391> {
protected:
    // A member, so it is built before the test body creates its declaration and outlives it. Each
    // case gets a fresh one.
    CatalogoPrueba catalogo;
};

TEST_P(Modelo391, HallazgosYValoresEscritosIgualesEnAmbosFormularios)
{
    const CasoModelo391& c = GetParam();
    for (bool nuevos : {false, true}) {
        SCOPED_TRACE(nuevos ? "nuevos" : "antiguos");
        // Built anew for each form, because validation writes normalised values back. Reused, "
        // 1.5 01 " would reach the second form already as "150100" and its normalisation would go
        // untested.
        Declaracion d = limpia391(false);
        c.preparar(d);
        comprobarValidacion(d, nuevos, c.esperados);
        for (const auto& [propiedad, valor] : c.escritos) {
            // Only a name that starts with TEMP is looked up in OTROS: TEMP3 goes there,
            // EPIGRAFE_3 to DEC_391. EX_ACT_TEMP would also go to DEC_391, so a case that lists it
            // in escritos needs this choice widened.
            const char* objeto = propiedad.rfind("TEMP", 0) == 0 ? "OTROS" : "DEC_391";
            EXPECT_EQ(textoModelo391(d, objeto, propiedad), valor) << propiedad;
        }
    }
}

// The last argument turns nombre into the test's name, so names must be unique and made of letters
// and digits only. The amount cases pin the limit from both sides: 999999999.99 passes and
// 999999999.9901 draws 182, so the excess counts even below a cent.
INSTANTIATE_TEST_SUITE_P(
    Reglas, Modelo391,
    ::testing::Values(
        CasoModelo391{"Limpia", [](Declaracion&) {}, {}, {{"EPIGRAFE_1", "150100"}}},
        CasoModelo391{"ImporteEnElLimite", [](Declaracion& d) { d.importe("DEC_391", "CUOTA_COMP_EJ_AN_ANT", "999999999.99"); },
             {}, {}},
        CasoModelo391{"ImporteSobreElLimite",
             [](Declaracion& d) { d.importe("DEC_391", "CUOTA_COMP_EJ_AN_ANT", "999999999.9901"); }, {GModelo391("182")}, {}},
        CasoModelo391{"TipoDevengadoSobre100", [](Declaracion& d) { d.importe("DEC_391", "TIPO_IVA_DEVENGADO", "100.01"); },
             {GModelo391("152")}, {}},
        CasoModelo391{"EpigrafeConPuntosYBlancos", [](Declaracion& d) { d.texto("DEC_391", "EPIGRAFE_1", " 1.5 01 "); }, {},
             {{"EPIGRAFE_1", "150100"}}},
        CasoModelo391{"EpigrafeDeLetras", [](Declaracion& d) { d.texto("DEC_391", "EPIGRAFE_1", "ABC"); }, {GModelo391("029")},
             {{"EPIGRAFE_1", "ABC"}}},
        CasoModelo391{"SieteCifras", [](Declaracion& d) { d.texto("DEC_391", "EPIGRAFE_1", "1501001"); }, {GModelo391("127")}, {}},
        CasoModelo391{"SinDefinir", [](Declaracion& d) { filaModelo391(d, 1, kSinDefinir, "1"); }, {GModelo391("029")}, {}},
        CasoModelo391{"PrimerModuloCeroEnLaFila1", [](Declaracion& d) { d.importe("DEC_391", "MODULO_1_1", "0"); }, {}, {}},
        CasoModelo391{"PrimerModuloCeroEnLaFila3",
             [](Declaracion& d) {
                 // Uses kOrdinario2 because a second row with kOrdinario draws 057. The zero index
                 // adds neither 055 nor 058 here, although it draws both in row 1 (IndiceCero).
                 filaModelo391(d, 3, kOrdinario2, "0", "0");
                 // Has to follow the row helper, which sets this quota to 10.
                 d.importe("DEC_391", "CUOTA_DEVENG_RS_3", "0");
             },
             {GModelo391("054")}, {}},
        CasoModelo391{"IndiceCero", [](Declaracion& d) { d.importe("DEC_391", "IND_CORR_1", "0"); }, {AModelo391("055"), GModelo391("058")}, {}},
        CasoModelo391{"CuotasCero",
             [](Declaracion& d) {
                 d.importe("DEC_391", "CUOTA_DEVENG_RS_1", "0").importe("DEC_391", "CUOTA_SOPORT_RS_1", "0");
             },
             {AModelo391("161"), AModelo391("162")}, {}},
        CasoModelo391{"SinEpigrafeConSeptimoModulo", [](Declaracion& d) { d.importe("DEC_391", "MODULO_7_2", "3"); },
             {GModelo391("095")}, {}},
        CasoModelo391{"RepetidoNoRepetible", [](Declaracion& d) { filaModelo391(d, 2, kOrdinario, "1"); }, {GModelo391("057")}, {}},
        CasoModelo391{"TemporadaConIndicesDistintos",
             [](Declaracion& d) {
                 // With the next case this fixes when a seasonal code may repeat: indices 1 and
                 // 1.25 are accepted, 1.25 twice draws 057.
                 filaModelo391(d, 1, kTemporada, "1", "1");
                 filaModelo391(d, 2, kTemporada, "1", "1.25");
             },
             {}, {}},
        CasoModelo391{"TemporadaConElMismoIndice",
             [](Declaracion& d) {
                 filaModelo391(d, 1, kTemporada, "1", "1.25");
                 filaModelo391(d, 2, kTemporada, "1", "1.25");
             },
             {GModelo391("057")}, {}},
        CasoModelo391{"TrasUnFalloSoloNormalizacionVaciasYTemporada",
             [](Declaracion& d) {
                 // The first failure, 029, changes how later rows are treated. Row 3 would earn
                 // 054 and 057 but only has its code normalised to 150100, row 4's letters still
                 // draw 029, and row 5, with a module of 2 and no code, still draws 095.
                 filaModelo391(d, 2, kSinDefinir, "1");
                 filaModelo391(d, 3, kOrdinario, "0", "0");   // no 054, 057
                 d.texto("DEC_391", "EPIGRAFE_4", "XYZ");
                 filaModelo391(d, 5, "", "2", "0");
                 // Shows that the season text is written even after a failure: type 2 in row 3
                 // must leave "T2" in TEMP3.
                 d.entero("OTROS", "PDF_TEMP_EP3", 2);
             },
             {GModelo391("029"), GModelo391("029"), GModelo391("095")}, {{"EPIGRAFE_3", "150100"}, {"TEMP3", "T2"}}},
        CasoModelo391{"VariasEnMinusculasEnLaFila3",
             [](Declaracion& d) {
                 // Lower case must count as VARIAS, which row 3 admits with a quota; the same
                 // entry in row 2 draws 710.
                 d.texto("DECLARACION", "ACTIVIDAD_3", "varias");
                 d.importe("DEC_391", "CUOTA_AGF_REG_SIMPL_3", "10");
             },
             {}, {}},
        CasoModelo391{"VariasEnLaFila2",
             [](Declaracion& d) {
                 d.texto("DECLARACION", "ACTIVIDAD_2", "VARIAS");
                 d.importe("DEC_391", "CUOTA_AGF_REG_SIMPL_2", "10");
             },
             {GModelo391("710")}, {}},
        CasoModelo391{"VariasEnLaFila3ConVolumen",
             [](Declaracion& d) {
                 // Same row and name as the accepted case, but with a volume of income in place of
                 // the quota, and that draws 709.
                 d.texto("DECLARACION", "ACTIVIDAD_3", "VARIAS");
                 d.importe("DEC_391", "VOL_INGR_ACT_3", "10");
             },
             {GModelo391("709")}, {}},
        CasoModelo391{"ActividadConNombreSinImportesEnLaFila1",
             [](Declaracion& d) { d.texto("DECLARACION", "ACTIVIDAD_1", "TRIGO"); }, {}, {}},
        CasoModelo391{"ActividadConNombreSinImportesEnLaFila2",
             [](Declaracion& d) { d.texto("DECLARACION", "ACTIVIDAD_2", "TRIGO"); }, {GModelo391("061")}, {}},
        CasoModelo391{"ImportesSinActividad", [](Declaracion& d) { d.importe("DEC_391", "CUOTA_AGF_REG_SIMPL_1", "3"); },
             {GModelo391("062")}, {}},
        CasoModelo391{"EpigrafeAgricolaNormalizado", [](Declaracion& d) { d.texto("DEC_391", "EPI_ACT_1", " 12 "); }, {},
             {{"EPI_ACT_1", "12000"}}},
        CasoModelo391{"EpigrafeAgricolaSinCifras", [](Declaracion& d) { d.texto("DEC_391", "EPI_ACT_1", "AB"); }, {GModelo391("030")},
             {}},
        CasoModelo391{"ResultadoNegativoConIngreso", [](Declaracion& d) { d.importe("DEC_391", "RESULTADO", "-5"); },
             {GModelo391("155")}, {}},
        CasoModelo391{"AnterioresSinComplementaria", [](Declaracion& d) { d.importe("DEC_391", "AC_DEV_ANT", "5"); },
             {GModelo391("410")}, {}},
        CasoModelo391{"IngresadoAntesMayor",
             [](Declaracion& d) {
                 d.importe("DEC_391", "AC_ING_ANT", "100");
                 // With the mark set, the earlier amount is expected to draw 429 alone, not the
                 // 410 seen in AnterioresSinComplementaria.
                 d.marca("DEC_391", "AUT_COMP", true);
             },
             {GModelo391("429")}, {}},
        CasoModelo391{"IngresarSinResultadoAIngresar", [](Declaracion& d) { d.importe("DEC_391", "AC_RES_ING", "0"); },
             {GModelo391("411")}, {}},
        CasoModelo391{"DevolverSinCuenta",
             [](Declaracion& d) {
                 // The amounts to pay must go first: while there is debt, a refund is treated as a
                 // payment and no account is asked for, as the last case shows.
                 for (const char* p : {"A_INGRESAR", "TOTAL_DEUDA_TRIBUTARIA", "AC_RES_ING"}) d.importe("DEC_391", p, "0");
                 d.importe("DEC_391", "RESULTADO", "-20").importe("DEC_391", "A_DEVOLVER", "20");
                 // Keeps the sums consistent: 0 accrued less 20 deductible gives the result of -20
                 // and the refund of 20, leaving 412 as the only finding.
                 d.importe("DEC_391", "CUOTA_IVA_DEVENGADO", "0").importe("DEC_391", "IVA_DED_OPER_INT", "20");
             },
             {GModelo391("412")}, {}},
        CasoModelo391{"CompensarEIngresar", [](Declaracion& d) { d.importe("DEC_391", "A_COMPENSAR", "5"); }, {GModelo391("157")}, {}},
        CasoModelo391{"DevolverConDeudaCuentaComoIngresar", [](Declaracion& d) { d.importe("DEC_391", "A_DEVOLVER", "5"); },
             {}, {}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Modelo391Importes, El182NombraLaCasillaOLaDescripcionDeCadaImporte)
{
    CatalogoPrueba catalogo;
    Declaracion d = limpia391(false);
    // Boxes 118 and 112 of the form; the user's part of a supported quota
    // has no box of its own and is named by its description.
    d.importe("DEC_391", "CUOTA_COMP_EJ_AN_ANT", "999999999.9901");
    d.importe("DEC_391", "USU_CTA_SOP_RS_1", "1000000000");
    d.importe("DEC_391", "IVA_DED_IMPORT", "1000000000");
    kovel::testing::RecordingMessageBoxes cajas;
    EXPECT_FALSE(d.booValidar(false));
    std::vector<std::string> textos;
    // Keeps the order in which validation reported them, which the indexed checks below depend on.
    for (const auto& x : d.hallazgos())
        if (x.codigo == "182") textos.push_back(x.texto);
    const std::string descripcion = d.objetos().strDescripcion("DEC_391", "USU_CTA_SOP_RS_1", "C");
    // An empty description would reduce the check on the second text to a trailing space.
    ASSERT_FALSE(descripcion.empty());
    ASSERT_EQ(textos.size(), 3u);
    // The leading space makes the box number match whole, so a text ending in 1118 would not pass.
    EXPECT_TRUE(textos[0].ends_with(" 118")) << textos[0];
    EXPECT_TRUE(textos[1].ends_with(" " + descripcion)) << textos[1];
    EXPECT_TRUE(textos[2].ends_with(" 112")) << textos[2];
    for (const auto& t : textos) EXPECT_EQ(t.find("-5000"), std::string::npos) << t;
}

TEST(Modelo391Temporada, LaExplicacionSoloSeEscribeConAlgunaTemporada)
{
    CatalogoPrueba catalogo;
    Declaracion d = limpia391(false);
    d.entero("OTROS", "PDF_TEMP_EP3", 2);
    comprobarValidacion(d, false, {});
    EXPECT_EQ(textoModelo391(d, "OTROS", "TEMP3"), "T2");
    EXPECT_EQ(textoModelo391(d, "OTROS", "EX_ACT_TEMP"), Gestores::compartidos().mensajes->strMensaje("388", "MEN", "C"));

    Declaracion sin = limpia391(false);
    // Leftovers from an earlier run: with no season in any row TEMP1 must be cleared, while
    // "antes" must survive, which proves the explanation was not written.
    sin.texto("OTROS", "TEMP1", "T4").texto("OTROS", "EX_ACT_TEMP", "antes");
    comprobarValidacion(sin, false, {});
    EXPECT_EQ(textoModelo391(sin, "OTROS", "TEMP1"), "");
    EXPECT_EQ(textoModelo391(sin, "OTROS", "EX_ACT_TEMP"), "antes");
}

TEST(Modelo391Apertura, ConInteresesEnInternetSoloSeAnotaElRecargo)
{
    CatalogoPrueba catalogo;
    for (bool nuevos : {false, true}) {
        Declaracion d = limpia391(true);
        d.importe("DEC_391", "INTERESES_DEMORA_1", "5");
        // The blank NIF must add no finding of its own; the surcharge's 174 stands alone.
        d.texto("DECLARANTE", "NIF", "");
        comprobarValidacion(d, nuevos, {GModelo391("174")});
    }
}

} // namespace
