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

std::string texto(Declaracion& d, const char* objeto, const std::string& propiedad)
{
    std::string s;
    d.objetos().RecuperarValor(objeto, propiedad, s, d.valores()->collection(objeto));
    return s;
}

void fila(Declaracion& d, int n, const std::string& codigo, const char* modulo, const char* indice = "1")
{
    const std::string s = std::to_string(n);
    d.texto("DEC_391", "EPIGRAFE_" + s, codigo);
    d.importe("DEC_391", "MODULO_1_" + s, modulo).importe("DEC_391", "IND_CORR_" + s, indice);
    d.importe("DEC_391", "CUOTA_DEVENG_RS_" + s, "10").importe("DEC_391", "CUOTA_SOPORT_RS_" + s, "1");
}

std::string G(const char* c) { return par(c, "GRV"); }
std::string A(const char* c) { return par(c, "AVI"); }

struct Caso {
    const char* nombre;
    std::function<void(Declaracion&)> preparar;
    std::vector<std::string> esperados;
    std::vector<std::pair<std::string, std::string>> escritos;
};

class Modelo391 : public ::testing::TestWithParam<Caso> {
protected:
    CatalogoPrueba catalogo;
};

TEST_P(Modelo391, HallazgosYValoresEscritosIgualesEnAmbosFormularios)
{
    const Caso& c = GetParam();
    for (bool nuevos : {false, true}) {
        SCOPED_TRACE(nuevos ? "nuevos" : "antiguos");
        Declaracion d = limpia391(false);
        c.preparar(d);
        comprobarValidacion(d, nuevos, c.esperados);
        for (const auto& [propiedad, valor] : c.escritos) {
            const char* objeto = propiedad.rfind("TEMP", 0) == 0 ? "OTROS" : "DEC_391";
            EXPECT_EQ(texto(d, objeto, propiedad), valor) << propiedad;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reglas, Modelo391,
    ::testing::Values(
        Caso{"Limpia", [](Declaracion&) {}, {}, {{"EPIGRAFE_1", "150100"}}},
        Caso{"ImporteEnElLimite", [](Declaracion& d) { d.importe("DEC_391", "CUOTA_COMP_EJ_AN_ANT", "999999999.99"); },
             {}, {}},
        Caso{"ImporteSobreElLimite",
             [](Declaracion& d) { d.importe("DEC_391", "CUOTA_COMP_EJ_AN_ANT", "999999999.9901"); }, {G("182")}, {}},
        Caso{"TipoDevengadoSobre100", [](Declaracion& d) { d.importe("DEC_391", "TIPO_IVA_DEVENGADO", "100.01"); },
             {G("152")}, {}},
        Caso{"EpigrafeConPuntosYBlancos", [](Declaracion& d) { d.texto("DEC_391", "EPIGRAFE_1", " 1.5 01 "); }, {},
             {{"EPIGRAFE_1", "150100"}}},
        Caso{"EpigrafeDeLetras", [](Declaracion& d) { d.texto("DEC_391", "EPIGRAFE_1", "ABC"); }, {G("029")},
             {{"EPIGRAFE_1", "ABC"}}},
        Caso{"SieteCifras", [](Declaracion& d) { d.texto("DEC_391", "EPIGRAFE_1", "1501001"); }, {G("127")}, {}},
        Caso{"SinDefinir", [](Declaracion& d) { fila(d, 1, kSinDefinir, "1"); }, {G("029")}, {}},
        Caso{"PrimerModuloCeroEnLaFila1", [](Declaracion& d) { d.importe("DEC_391", "MODULO_1_1", "0"); }, {}, {}},
        Caso{"PrimerModuloCeroEnLaFila3",
             [](Declaracion& d) {
                 fila(d, 3, kOrdinario2, "0", "0");
                 d.importe("DEC_391", "CUOTA_DEVENG_RS_3", "0");
             },
             {G("054")}, {}},
        Caso{"IndiceCero", [](Declaracion& d) { d.importe("DEC_391", "IND_CORR_1", "0"); }, {A("055"), G("058")}, {}},
        Caso{"CuotasCero",
             [](Declaracion& d) {
                 d.importe("DEC_391", "CUOTA_DEVENG_RS_1", "0").importe("DEC_391", "CUOTA_SOPORT_RS_1", "0");
             },
             {A("161"), A("162")}, {}},
        Caso{"SinEpigrafeConSeptimoModulo", [](Declaracion& d) { d.importe("DEC_391", "MODULO_7_2", "3"); },
             {G("095")}, {}},
        Caso{"RepetidoNoRepetible", [](Declaracion& d) { fila(d, 2, kOrdinario, "1"); }, {G("057")}, {}},
        Caso{"TemporadaConIndicesDistintos",
             [](Declaracion& d) {
                 fila(d, 1, kTemporada, "1", "1");
                 fila(d, 2, kTemporada, "1", "1.25");
             },
             {}, {}},
        Caso{"TemporadaConElMismoIndice",
             [](Declaracion& d) {
                 fila(d, 1, kTemporada, "1", "1.25");
                 fila(d, 2, kTemporada, "1", "1.25");
             },
             {G("057")}, {}},
        Caso{"TrasUnFalloSoloNormalizacionVaciasYTemporada",
             [](Declaracion& d) {
                 fila(d, 2, kSinDefinir, "1");
                 fila(d, 3, kOrdinario, "0", "0");   // no 054, 057
                 d.texto("DEC_391", "EPIGRAFE_4", "XYZ");
                 fila(d, 5, "", "2", "0");
                 d.entero("OTROS", "PDF_TEMP_EP3", 2);
             },
             {G("029"), G("029"), G("095")}, {{"EPIGRAFE_3", "150100"}, {"TEMP3", "T2"}}},
        Caso{"VariasEnMinusculasEnLaFila3",
             [](Declaracion& d) {
                 d.texto("DECLARACION", "ACTIVIDAD_3", "varias");
                 d.importe("DEC_391", "CUOTA_AGF_REG_SIMPL_3", "10");
             },
             {}, {}},
        Caso{"VariasEnLaFila2",
             [](Declaracion& d) {
                 d.texto("DECLARACION", "ACTIVIDAD_2", "VARIAS");
                 d.importe("DEC_391", "CUOTA_AGF_REG_SIMPL_2", "10");
             },
             {G("710")}, {}},
        Caso{"VariasEnLaFila3ConVolumen",
             [](Declaracion& d) {
                 d.texto("DECLARACION", "ACTIVIDAD_3", "VARIAS");
                 d.importe("DEC_391", "VOL_INGR_ACT_3", "10");
             },
             {G("709")}, {}},
        Caso{"ActividadConNombreSinImportesEnLaFila1",
             [](Declaracion& d) { d.texto("DECLARACION", "ACTIVIDAD_1", "TRIGO"); }, {}, {}},
        Caso{"ActividadConNombreSinImportesEnLaFila2",
             [](Declaracion& d) { d.texto("DECLARACION", "ACTIVIDAD_2", "TRIGO"); }, {G("061")}, {}},
        Caso{"ImportesSinActividad", [](Declaracion& d) { d.importe("DEC_391", "CUOTA_AGF_REG_SIMPL_1", "3"); },
             {G("062")}, {}},
        Caso{"EpigrafeAgricolaNormalizado", [](Declaracion& d) { d.texto("DEC_391", "EPI_ACT_1", " 12 "); }, {},
             {{"EPI_ACT_1", "12000"}}},
        Caso{"EpigrafeAgricolaSinCifras", [](Declaracion& d) { d.texto("DEC_391", "EPI_ACT_1", "AB"); }, {G("030")},
             {}},
        Caso{"ResultadoNegativoConIngreso", [](Declaracion& d) { d.importe("DEC_391", "RESULTADO", "-5"); },
             {G("155")}, {}},
        Caso{"AnterioresSinComplementaria", [](Declaracion& d) { d.importe("DEC_391", "AC_DEV_ANT", "5"); },
             {G("410")}, {}},
        Caso{"IngresadoAntesMayor",
             [](Declaracion& d) {
                 d.importe("DEC_391", "AC_ING_ANT", "100");
                 d.marca("DEC_391", "AUT_COMP", true);
             },
             {G("429")}, {}},
        Caso{"IngresarSinResultadoAIngresar", [](Declaracion& d) { d.importe("DEC_391", "AC_RES_ING", "0"); },
             {G("411")}, {}},
        Caso{"DevolverSinCuenta",
             [](Declaracion& d) {
                 for (const char* p : {"A_INGRESAR", "TOTAL_DEUDA_TRIBUTARIA", "AC_RES_ING"}) d.importe("DEC_391", p, "0");
                 d.importe("DEC_391", "RESULTADO", "-20").importe("DEC_391", "A_DEVOLVER", "20");
                 d.importe("DEC_391", "CUOTA_IVA_DEVENGADO", "0").importe("DEC_391", "IVA_DED_OPER_INT", "20");
             },
             {G("412")}, {}},
        Caso{"CompensarEIngresar", [](Declaracion& d) { d.importe("DEC_391", "A_COMPENSAR", "5"); }, {G("157")}, {}},
        Caso{"DevolverConDeudaCuentaComoIngresar", [](Declaracion& d) { d.importe("DEC_391", "A_DEVOLVER", "5"); },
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
    for (const auto& x : d.hallazgos())
        if (x.codigo == "182") textos.push_back(x.texto);
    const std::string descripcion = d.objetos().strDescripcion("DEC_391", "USU_CTA_SOP_RS_1", "C");
    ASSERT_FALSE(descripcion.empty());
    ASSERT_EQ(textos.size(), 3u);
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
    EXPECT_EQ(texto(d, "OTROS", "TEMP3"), "T2");
    EXPECT_EQ(texto(d, "OTROS", "EX_ACT_TEMP"), Gestores::compartidos().mensajes->strMensaje("388", "MEN", "C"));

    Declaracion sin = limpia391(false);
    sin.texto("OTROS", "TEMP1", "T4").texto("OTROS", "EX_ACT_TEMP", "antes");
    comprobarValidacion(sin, false, {});
    EXPECT_EQ(texto(sin, "OTROS", "TEMP1"), "");
    EXPECT_EQ(texto(sin, "OTROS", "EX_ACT_TEMP"), "antes");
}

TEST(Modelo391Apertura, ConInteresesEnInternetSoloSeAnotaElRecargo)
{
    CatalogoPrueba catalogo;
    for (bool nuevos : {false, true}) {
        Declaracion d = limpia391(true);
        d.importe("DEC_391", "INTERESES_DEMORA_1", "5");
        d.texto("DECLARANTE", "NIF", "");
        comprobarValidacion(d, nuevos, {G("174")});
    }
}

} // namespace
