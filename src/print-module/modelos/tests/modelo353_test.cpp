// Model 353: the group's rules and the checks of each entity, the entity
// list with its barcode records, print and internet slots and printed
// lists, and the entity record that holds the E01 values.
#include "declaraciones_prueba.h"
#include "simplificado_grupo_prueba.h"

#include "print-module/comun/cls_entidad.h"
#include "print-module/core/cls_declaracion_modelo.h"
#include "print-module/core/principal.h"
#include "print-module/comun/mapa_reutilizable.h"
#include "print-module/modelos/cls_declaracion353.h"
#include "print-module/modelos/cls_declaracion_base.h"

#include "objects/gestor_objetos.h"
#include "platform/testing/recording_message_boxes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace modelos::prueba;
using kovel::CollectionPtr;

std::string Grave353(const char* c) { return par(c, "GRV"); }
std::string Aviso353(const char* c) { return par(c, "AVI"); }

// Builds an entity's fields in the fixed-width form of the record. PARTICIP has three implied
// decimals, so "075000" is 75 %, and RDO_322 has two, so "000000000010000" is 100.00. The sign is
// taken from the first character of rdo and also stays inside RDO_322. An empty rdo gives a blank
// sign, but a null pointer must not be passed.
std::map<std::string, std::string> campos(const std::string& nif, const char* particip, const char* rdo,
                                          const std::string& numLiq)
{
    return {{"TIPO_ENT", "D"},   {"NIF", nif},         {"PARTICIP", particip}, {"SIGNO_RDO_322", rdo[0] == '-' ? "-" : ""},
            {"RDO_322", rdo}, {"NUM_LIQ", numLiq}};
}

struct CasoModelo353 {
    const char* nombre;
    bool nuevos;
    std::function<void(Declaracion&)> preparar;   // on a clean return without dependent entities
    std::vector<std::string> esperados;
};

// As with model 310, the catalogue must exist before the return is made and outlive it.
class Modelo353 : public ::testing::TestWithParam<CasoModelo353> {
protected:
    CatalogoPrueba catalogo;
};

TEST_P(Modelo353, HallazgosEnOrden)
{
    const CasoModelo353& c = GetParam();
    // The return starts with no dependent entity, which is a finding by itself (434). A case about
    // some other rule therefore has to add one.
    Declaracion d = limpia353(c.nuevos, 0);
    c.preparar(d);
    comprobarValidacion(d, c.nuevos, c.esperados);
}

// The defaults make an entity that passes every check: 75 %, a result of 100.00 and a W followed
// by eight digits. Each case replaces only the argument it is about. The limits are 50 and 100 %,
// both allowed, while 49.999 % gives 437.
void dependiente(Declaracion& d, const char* particip = "075000", const char* rdo = "000000000010000",
                 const std::string& numLiq = "W10000001")
{
    agregarEntidad(d, entidad(campos(strNIF(1), particip, rdo, numLiq)));
}

// Turns the clean return from one to pay into one to refund: the amounts to pay go to zero, the
// result to -100 and the refund to 100. It leaves the period alone, so a case that wants a valid
// refund must also set PERIODO to "D", or 449 is found.
void refund(Declaracion& d)
{
    for (const char* p : {"INGRESAR", "TOTAL_DEUDA", "RDO_INGRESAR"}) d.importe("DEC_353", p, "0");
    d.importe("DEC_353", "RESULTADO", "-100").importe("DEC_353", "DEVOLVER", "100");
    // All four parts of the account are filled because a refund without them gives 412.
    d.texto("DECLARANTE", "CODENT", "2095").texto("DECLARANTE", "CODSUC", "0001");
    d.texto("DECLARANTE", "DIGCON", "16").texto("DECLARANTE", "NUMCTA", "1234567890");
}

// The upper limit for an entity's result is 999999999.99: "000099999999999" passes and one cent
// more gives 176. A negative result beyond that size passes. An administration's name instead of a
// W number is accepted with a zero result and gives 441 with any of 100.00.
INSTANTIATE_TEST_SUITE_P(
    Reglas, Modelo353,
    ::testing::Values(
        CasoModelo353{"LimpiaAntiguos", false, [](Declaracion& d) { dependiente(d); }, {}},
        CasoModelo353{"LimpiaNuevos", true, [](Declaracion& d) { dependiente(d); }, {}},
        CasoModelo353{"SinDependientes", false, [](Declaracion&) {}, {Grave353("434")}},
        CasoModelo353{"DominanteSinNIF", false,
             [](Declaracion& d) {
                 // A single blank counts as no tax number.
                 d.texto("DEC_353", "NIF_DOM", " ");
                 // 50 is far below the 100 that the dominant entity needs, so 442 would show up
                 // here if the share were still checked after 432.
                 d.importe("DEC_353", "PARTICIP_DOM", "50");   // not checked either
                 dependiente(d);
             },
             {Grave353("432")}},
        CasoModelo353{"DominanteConOtroNIF", false,
             [](Declaracion& d) {
                 // A tax number other than the 12345678Z that the clean return gives its dominant
                 // entity.
                 d.texto("DEC_353", "NIF_DOM", strNIF(7));
                 dependiente(d);
             },
             {Grave353("443")}},
        CasoModelo353{"DominanteAl99y999", false,
             [](Declaracion& d) {
                 // One thousandth under 100 is already refused.
                 d.importe("DEC_353", "PARTICIP_DOM", "99.999");
                 dependiente(d);
             },
             {Grave353("442")}},
        CasoModelo353{"DependienteAl50", false, [](Declaracion& d) { dependiente(d, "050000"); }, {}},
        CasoModelo353{"DependienteAl100", false, [](Declaracion& d) { dependiente(d, "100000"); }, {}},
        CasoModelo353{"DependienteAl49y999", false, [](Declaracion& d) { dependiente(d, "049999"); }, {Grave353("437")}},
        CasoModelo353{"WMinusculaYOchoCifras", false,
             [](Declaracion& d) { dependiente(d, "075000", "000000000010000", "w12345678"); }, {}},
        CasoModelo353{"WYSieteCifras", false, [](Declaracion& d) { dependiente(d, "075000", "000000000010000", "W1234567"); },
             {Grave353("439")}},
        CasoModelo353{"OtraAdministracionSinResultado", false,
             [](Declaracion& d) { dependiente(d, "075000", "000000000000000", " zelta "); }, {}},
        CasoModelo353{"OtraAdministracionConResultado", false,
             [](Declaracion& d) { dependiente(d, "075000", "000000000010000", "ZELTA"); }, {Grave353("441")}},
        CasoModelo353{"AdministracionDesconocida", false,
             [](Declaracion& d) { dependiente(d, "075000", "000000000000000", "MARTE"); }, {Grave353("439")}},
        CasoModelo353{"SinNumeroDeLiquidacion", false, [](Declaracion& d) { dependiente(d, "075000", "000000000010000", ""); },
             {Aviso353("436")}},
        CasoModelo353{"ResultadoEnElLimite", false, [](Declaracion& d) { dependiente(d, "075000", "000099999999999"); }, {}},
        CasoModelo353{"ResultadoSobreElLimite", false, [](Declaracion& d) { dependiente(d, "075000", "000100000000000"); },
             {Grave353("176")}},
        CasoModelo353{"ResultadoNegativoSinLimite", false, [](Declaracion& d) { dependiente(d, "075000", "-00100000000000"); },
             {}},
        CasoModelo353{"SinNIFDependiente", false,
             [](Declaracion& d) { agregarEntidad(d, entidad(campos("", "075000", "000000000010000", "W10000001"))); },
             {Grave353("435")}},
        CasoModelo353{"NIFIncorrecto", false,
             [](Declaracion& d) {
                 // 12345678 leaves 14 when divided by 23, which calls for the letter Z, so the A
                 // makes the number wrong.
                 agregarEntidad(d, entidad(campos("12345678A", "075000", "000000000010000", "W10000001")));
             },
             {Grave353("433")}},
        CasoModelo353{"CompensarYDevolver", false,
             [](Declaracion& d) {
                 dependiente(d);
                 refund(d);
                 d.texto("DECLARACION", "PERIODO", "D");
                 // These amounts must come after refund, which sets RESULTADO to -100. With 10 to
                 // compensate beside its 100 to refund, the two ways out exclude each other and
                 // give 157; the period "D" keeps 449 away.
                 d.importe("DEC_353", "RESULTADO", "0").importe("DEC_353", "COMPENSAR", "10");
             },
             {Grave353("157")}},
        CasoModelo353{"DevolverConDeudaCuentaComoIngresar", false,
             [](Declaracion& d) {
                 dependiente(d);
                 d.texto("DECLARACION", "PERIODO", "D");
                 // Without refund the return keeps its amounts to pay, so the 10 to refund does
                 // not turn it into a refund and nothing is found.
                 d.importe("DEC_353", "DEVOLVER", "10");
             },
             {}},
        CasoModelo353{"DevolucionFueraDeDiciembre", false,
             [](Declaracion& d) {
                 dependiente(d);
                 // The period is left as the clean return has it, which is what brings 449.
                 refund(d);
             },
             {Grave353("449")}},
        CasoModelo353{"DevolucionSinCuenta", false,
             [](Declaracion& d) {
                 dependiente(d);
                 refund(d);
                 d.texto("DECLARACION", "PERIODO", "D");
                 // Blanks the account after refund has filled it; in the other order refund would
                 // put it back.
                 for (const char* p : {"CODENT", "CODSUC", "DIGCON", "NUMCTA"}) d.texto("DECLARANTE", p, "");
             },
             {Grave353("412")}},
        CasoModelo353{"ResultadoPositivoSinIngreso", false,
             [](Declaracion& d) {
                 dependiente(d);
                 d.importe("DEC_353", "INGRESAR", "0");
             },
             {Aviso353("154")}},
        CasoModelo353{"IngresarSinDeudaNuevos", true,
             [](Declaracion& d) {
                 dependiente(d);
                 // On the newer forms a missing debt brings two findings, 154 and then 466.
                 d.importe("DEC_353", "TOTAL_DEUDA", "0");
             },
             {Aviso353("154"), Grave353("466")}},
        CasoModelo353{"IngresarSinResultadoAntiguos", false,
             [](Declaracion& d) {
                 dependiente(d);
                 d.importe("DEC_353", "RDO_INGRESAR", "0");
             },
             {Grave353("438")}},
        CasoModelo353{"IngresadoAntesSinComplementaria", false,
             [](Declaracion& d) {
                 dependiente(d);
                 // One amount breaks two rules, and 444 must come before 430: the findings follow
                 // the order of the checks, not of their numbers.
                 d.importe("DEC_353", "INGRESADO_ANTERIOR", "150");
             },
             {Grave353("444"), Grave353("430")}},
        CasoModelo353{"DevueltoAntesSinComplementaria", false,
             [](Declaracion& d) {
                 dependiente(d);
                 d.importe("DEC_353", "DEVUELTO_ANTERIOR", "5");
             },
             {Grave353("448")}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Modelo353Entidades, CadaEntidadSeCompruebaConSuSufijoEnElIdiomaDeLaEjecucion)
{
    CatalogoPrueba catalogo;
    for (const char* idioma : {"C", "E"}) {
        Declaracion d = limpia353(false, 0);
        // Two faults in one entity: a share of 40 % and no liquidation number. The second entity
        // has only its malformed W1, so the findings show that each entity is checked in full
        // before the next.
        agregarEntidad(d, entidad(campos(strNIF(1), "040000", "000000000000000", "")));
        agregarEntidad(d, entidad(campos(strNIF(2), "075000", "000000000000000", "W1")));
        tormik::Principal::strIdioma = idioma;   // the run's language, after the return is made
        comprobarValidacion(d, false, {Aviso353("436"), Grave353("437"), Grave353("439")});
        const auto h = d.hallazgos();
        const std::string sufijo = std::string(idioma) == "E" ? ". (Erakundea: " : ". (Entidad: ";
        EXPECT_TRUE(h[0].texto.ends_with(sufijo + strNIF(1) + ")")) << h[0].texto;
        // The text names the faulty liquidation number first and then the entity, so two entities
        // with the same fault can be told apart.
        EXPECT_TRUE(h[2].texto.ends_with(" W1" + sufijo + strNIF(2) + ")")) << h[2].texto;
    }
    // The language is shared by the whole run. Left at "E", it would change the texts of the tests
    // that follow.
    tormik::Principal::strIdioma = "C";
}

TEST(Modelo353Entidades, SinLaListaDeAdministracionesTodoNombreEsErroneo)
{
    CatalogoPrueba catalogo;
    auto db = tormik::Principal::dtbLectura;
    // The reading database is taken away only while the return is made and is back before the
    // validation. That 439 still appears for ESTADO, a name the table does hold, shows that the
    // list is read when the object is created and not when it is used.
    tormik::Principal::dtbLectura = nullptr;
    Declaracion d = limpia353(false, 0);
    tormik::Principal::dtbLectura = db;
    agregarEntidad(d, entidad(campos(strNIF(1), "075000", "000000000000000", "ESTADO")));
    comprobarValidacion(d, false, {Grave353("439")});
}

TEST(Modelo353Entidades, LaListaDeAdministracionesSeLeeDeLaTabla)
{
    CatalogoPrueba catalogo;
    modelos::clsDeclaracion353 objeto;
    // Blanks around the name and its case do not matter, as " kardobia " and "Osmundia" show.
    for (const char* nombre : {"ZELTA", " kardobia ", "Osmundia", "ESTADO"}) EXPECT_TRUE(objeto.booExisteAdministracion(nombre));
    EXPECT_FALSE(objeto.booExisteAdministracion("W12345678"));
    // The key is the name trimmed, in capitals and with ADM_ in front.
    EXPECT_EQ(modelos::clsDeclaracion353::strClaveAdministracion(" zelta "), "ADM_ZELTA");
}

// ---- The entity list ----

std::string valor(Declaracion& d, const char* propiedad)
{
    // Goes straight to the stored value in the DEC_353 collection, so it shows exactly what the
    // entity calls left in the return.
    kovel::Value v = d.valores()->collection("DEC_353")->item(propiedad);
    return v.toText();
}

TEST(Modelo353Lista, UnaEntidadPorRegistroDelCodigoDeBarrasConLaDominantePrimero)
{
    CatalogoPrueba catalogo;
    Declaracion d = limpia353(false, 0);
    d.importe("DEC_353", "PARTICIP_DOM", "100");
    agregarEntidad(d, entidad(campos(strNIF(1), "075500", "-00000000012345", "W10000001")));
    agregarEntidad(d, entidad(campos(strNIF(2), "050000", "000000000000000", "ZELTA")));
    auto& objeto = d.objeto();
    // The dominant entity counts too: one plus the two added.
    EXPECT_EQ(objeto.lngTotEntidades(), 3);

    CollectionPtr mapa = kovel::Collection::create();
    kovel::testing::RecordingMessageBoxes cajas;
    // Each call writes one entity into the "_PDF" properties of the return and then builds the map
    // from them. The next call overwrites those properties, so they have to be checked before it.
    ASSERT_TRUE(objeto.booObtenerMAC_FIC_Ent(1, d.valores(), mapa));
    EXPECT_EQ(valor(d, "NIF_PDF"), "12345678Z");
    EXPECT_EQ(valor(d, "TIPO_ENT_PDF"), "X");
    EXPECT_EQ(valor(d, "SIGNO_RDO_PDF"), "+");
    // The record holds cents without leading zeros: 10000 is 100.00. In the same way the share of
    // 100 is written in thousandths as 100000.
    EXPECT_EQ(valor(d, "RDO_322_PDF"), "10000");
    EXPECT_EQ(valor(d, "PARTICIP_PDF"), "100000");
    EXPECT_EQ(valor(d, "CONT_ENT_PDF"), "1");
    // The map is keyed by "K_" and the property's counter in the catalogue, not by the property's
    // name.
    const auto contador = [&](const char* p) { return "K_" + std::to_string(d.objetos().lngContador("DEC_353", p)); };
    EXPECT_EQ(mapa->item(contador("NIF_PDF")).toText(), "12345678Z");

    ASSERT_TRUE(objeto.booObtenerMAC_FIC_Ent(2, d.valores(), mapa));
    EXPECT_EQ(valor(d, "NIF_PDF"), strNIF(1));
    // The sign travels in its own property, and the result beside it is the bare 12345.
    EXPECT_EQ(valor(d, "SIGNO_RDO_PDF"), "-");
    EXPECT_EQ(valor(d, "RDO_322_PDF"), "12345");
    EXPECT_EQ(valor(d, "PARTICIP_PDF"), "75500");
    EXPECT_EQ(valor(d, "NUM_LIQ_PDF"), "W10000001");
    EXPECT_EQ(valor(d, "CONT_ENT_PDF"), "2");

    ASSERT_TRUE(objeto.booObtenerMAC_FIC_Ent(3, d.valores(), mapa));
    EXPECT_EQ(valor(d, "SIGNO_RDO_PDF"), "+");
    // A zero result is written as blank, though its sign is still "+".
    EXPECT_EQ(valor(d, "RDO_322_PDF"), "");
    EXPECT_EQ(valor(d, "NUM_LIQ_PDF"), "ZELTA");
    EXPECT_TRUE(cajas.titles().empty());
}

TEST(Modelo353Lista, LasRanurasDeImpresionEInternetLlevanHasta18Entidades)
{
    CatalogoPrueba catalogo;
    // One entity more than the 18 slots can show.
    Declaracion d = limpia353(false, 19);
    auto& objeto = d.objeto();
    CollectionPtr mapa = kovel::Collection::create();
    kovel::testing::RecordingMessageBoxes cajas;
    // Slot 1 is the first dependent entity. Unlike the barcode records, the slots do not begin
    // with the dominant one.
    ASSERT_TRUE(objeto.booObtenerMAC_IMP_Ent(1, d.valores(), mapa));
    EXPECT_EQ(valor(d, "NIF_XML"), strNIF(1));
    EXPECT_EQ(valor(d, "RDO_322_XML"), "100,00");
    EXPECT_EQ(valor(d, "NUM_LIQ_XML"), "W10000001");
    EXPECT_EQ(d.valores()->collection("DEC_353")->item("PARTICIP_XML").toCurrency(), kovel::Currency::parse("75"));
    ASSERT_TRUE(objeto.booObtenerMAC_IMP_Ent(18, d.valores(), mapa));
    EXPECT_EQ(valor(d, "NIF_XML"), strNIF(18));
    // Slot 19 stays blank even though a nineteenth entity exists, and so does 53. Both calls still
    // succeed, and they must clear what slot 18 left in the same properties.
    for (int n : {19, 53}) {
        ASSERT_TRUE(objeto.booObtenerMAC_IMP_Ent(n, d.valores(), mapa));
        EXPECT_EQ(valor(d, "NIF_XML"), "") << n;
        EXPECT_EQ(valor(d, "RDO_322_XML"), "") << n;
        EXPECT_EQ(d.valores()->collection("DEC_353")->item("PARTICIP_XML").toCurrency(), kovel::Currency()) << n;
    }
    EXPECT_TRUE(cajas.titles().empty());
}

// filas is -1 when the list was not made at all, which keeps that apart from a list with no rows.
struct Listado {
    int filas;
    std::string primerNIF;
};

Listado listado(Declaracion& d, const char* pagina, const char* lista)
{
    CollectionPtr listas = kovel::Collection::create();
    kovel::testing::RecordingMessageBoxes cajas;
    EXPECT_TRUE(d.objeto().booCargar_Listado_Entidades(listas, pagina));
    // Turns each message box into a failure that quotes its text, so the cause can be read in the
    // test output.
    for (const auto& b : cajas.boxes()) ADD_FAILURE() << b.title << ": " << b.text;
    EXPECT_EQ(listas->count(), 1);
    // Returning here avoids reading a list that does not exist; the -1 then fails the caller's
    // comparison.
    if (!listas->contains(lista)) return {-1, ""};
    CollectionPtr datos = listas->collection(lista)->collection("DATOS");
    EXPECT_EQ(listas->collection(lista)->collection("TOTALES")->count(), 0);
    Listado l{datos->count(), ""};
    // Only a list with rows has a first one to read.
    if (l.filas > 0) {
        // A group return is filed by internet: its rows carry the "_XML" counters.
        const std::string clave = "K_" + std::to_string(d.objetos().lngContador("DEC_353", "NIF_XML"));
        l.primerNIF = datos->collection(1)->item(clave).toText();
    }
    return l;
}

TEST(Modelo353Lista, LaHojaDelFormularioMuestra18YElAnexoElResto)
{
    CatalogoPrueba catalogo;
    kovel::testing::RecordingMessageBoxes cajas;
    Declaracion d18 = limpia353(false, 18);
    EXPECT_EQ(listado(d18, "M353_ENT", "ENTIDADESREGESP").filas, 18);
    // With 18 entities the annex is made but has no rows: a missing list would come back as -1,
    // not 0.
    EXPECT_EQ(listado(d18, "M353_ANX", "ANEXOENTIDADES").filas, 0);

    Declaracion d19 = limpia353(false, 19);
    const Listado formulario = listado(d19, "M353_ENT", "ENTIDADESREGESP");
    EXPECT_EQ(formulario.filas, 18);
    EXPECT_EQ(formulario.primerNIF, strNIF(1));
    const Listado anexo = listado(d19, "M353_ANX", "ANEXOENTIDADES");
    EXPECT_EQ(anexo.filas, 1);
    // The annex goes on where the form's sheet stops, so its first row is entity 19 and none is
    // repeated.
    EXPECT_EQ(anexo.primerNIF, strNIF(19));
    EXPECT_TRUE(cajas.titles().empty());
}

TEST(Modelo353Lista, PorInternetLasFilasSeClavanConLosContadoresXML)
{
    CatalogoPrueba catalogo;
    Declaracion d = limpia353(false, 2);   // the clean group return is an internet one
    CollectionPtr listas = kovel::Collection::create();
    ASSERT_TRUE(d.objeto().booCargar_Listado_Entidades(listas, "M353_ENT"));
    // The second row is used so that a row filled with the first entity's values by mistake would
    // be noticed.
    CollectionPtr fila = listas->collection("ENTIDADESREGESP")->collection("DATOS")->collection(2);
    for (const char* p : {"TIPO_ENT", "NIF", "PARTICIP", "SIGNO_RDO_322", "RDO_322", "NUM_LIQ"}) {
        const std::int32_t contador = d.objetos().lngContador("DEC_353", std::string(p) + "_XML");
        // An unknown property could give a counter that means nothing, so the counter is checked
        // before it is used as a key.
        EXPECT_GT(contador, 0) << p;
        EXPECT_TRUE(fila->contains("K_" + std::to_string(contador))) << p;
    }
    EXPECT_EQ(fila->item("K_" + std::to_string(d.objetos().lngContador("DEC_353", "NIF_XML"))).toText(), strNIF(2));
    // The page's list fields name the entity properties themselves: the row
    // holds them too, so that an internet copy prints its list.
    EXPECT_EQ(fila->item("K_" + std::to_string(d.objetos().lngContador("DEC_353", "NIF"))).toText(), strNIF(2));
}

// ---- The entity record ----

TEST(EntidadGrupo, GuardaLosValoresEnFormaDePantalla)
{
    Gestores::compartidos();
    auto e = entidad({{"TIPO_ENT", " D "},
                      {"NIF", " 12345678Z "},
                      {"PARTICIP", "100000"},
                      {"RDO_322", "000000000012345"},
                      {"NUM_LIQ", "W12345678"}});
    EXPECT_EQ(e->strValor("TIPO_ENT"), "D");
    EXPECT_EQ(e->strValor("NIF"), "12345678Z");
    EXPECT_EQ(e->strValor("PARTICIP"), "100,000");
    // The last two digits are the cents: 000000000012345 becomes 123,45. The share has three
    // decimals, so 100000 becomes 100,000.
    EXPECT_EQ(e->strValor("RDO_322"), "123,45");
    EXPECT_EQ(e->lngNumCampos(), 5);
    // colPropiedades keeps the property names in the order in which they were added, under K_1,
    // K_2 and so on.
    EXPECT_EQ(e->colPropiedades()->item("K_2").toText(), "NIF");
    EXPECT_EQ(e->colPropiedades()->item("K_4").toText(), "RDO_322");
    EXPECT_EQ(e->strValor("DESCONOCIDA"), "");
    EXPECT_EQ(e->lngTotProp(), 5);
    EXPECT_EQ(e->strPropiedad(5), "NUM_LIQ");
    // Positions start at 1; 0 and 6 fall outside the five fields and give an empty text instead of
    // an error.
    EXPECT_EQ(e->strPropiedad(0), "");
    EXPECT_EQ(e->strPropiedad(6), "");

    auto negativo = entidad({{"RDO_322", "-00000000012345"}, {"PARTICIP", "000000"}});
    EXPECT_EQ(negativo->strValor("RDO_322"), "-123,45");
    // A share of zero is kept as blank, not as 0,000.
    EXPECT_EQ(negativo->strValor("PARTICIP"), "");
}

TEST(EntidadGrupo, UnaPropiedadQueNoEsImporteNiTextoSeRechazaConSuCaja)
{
    auto& objetos = *Gestores::compartidos().objetos;
    // A long integer and a Boolean: neither is a form an entity value takes.
    const std::pair<const char*, const char*> casos[] = {{"CONT_ENT_PDF", "LNG"}, {"SIN_ACT", "BOO"}};
    for (const auto& [propiedad, tipo] : casos) {
        SCOPED_TRACE(propiedad);
        // Checks what the catalogue says before relying on it. If the type of the property changed
        // there, the refusal below would no longer test what it is meant to.
        ASSERT_EQ(objetos.strTipoMemoria("DEC_353", propiedad), tipo);
        tormik::clsEntidad e;
        // A valid field goes in first, so the count of 1 at the end shows both that the refused
        // one was not added and that the earlier one was not lost.
        ASSERT_TRUE(e.booAddCampo(objetos, "12345678Z", "DEC_353", "NIF"));
        kovel::testing::RecordingMessageBoxes cajas;
        EXPECT_FALSE(e.booAddCampo(objetos, "S", "DEC_353", propiedad));
        ASSERT_EQ(cajas.titles(), std::vector<std::string>{"booAddCampo"});
        // The box has to quote the type that was refused.
        EXPECT_NE(cajas.boxes().front().text.find(std::string("'") + tipo + "'"), std::string::npos);
        EXPECT_EQ(e.lngNumCampos(), 1);
        EXPECT_EQ(e.strValor(propiedad), "");
    }
}

TEST(EntidadGrupo, UnaPropiedadRepetidaConservaSuPrimerValor)
{
    auto& objetos = *Gestores::compartidos().objetos;
    tormik::clsEntidad e;
    kovel::testing::RecordingMessageBoxes cajas;
    EXPECT_TRUE(e.booAddCampo(objetos, "000000000010000", "DEC_353", "RDO_322"));
    // The second call still returns true: the repetition is reported by a box, not by the result.
    // The stored value stays 100,00 and does not become 200,00.
    EXPECT_TRUE(e.booAddCampo(objetos, "000000000020000", "DEC_353", "RDO_322"));
    EXPECT_EQ(e.strValor("RDO_322"), "100,00");
    EXPECT_EQ(cajas.titles().size(), 1u);   // the second value could not be stored
}

TEST(EntidadGrupo, ValoresCortosEnBlancoOConSignoNoRompenNada)
{
    auto& objetos = *Gestores::compartidos().objetos;
    // All of these are shorter than the fixed width of the record, and some have no digit at all.
    // They must be stored without a box deciding the matter: both calls return true and both
    // fields count.
    for (const char* valor : {"", " ", "-", "5", "+", "-1", "  -12"}) {
        SCOPED_TRACE(valor);
        tormik::clsEntidad e;
        kovel::testing::RecordingMessageBoxes cajas;
        EXPECT_TRUE(e.booAddCampo(objetos, valor, "DEC_353", "RDO_322"));
        EXPECT_TRUE(e.booAddCampo(objetos, valor, "DEC_353", "PARTICIP"));
        EXPECT_EQ(e.lngNumCampos(), 2);
    }
}

} // namespace

namespace {

using namespace modelos::prueba;

TEST(Modelo353Entidades, ValoresCortosEnBlancoOConSignoSeCompruebanYSeTrasladanSinRomperNada)
{
    CatalogoPrueba catalogo;
    Declaracion d = limpia353(false, 0);
    // Each value fills all six fields of its own entity, so every field meets every malformed
    // form.
    for (const char* v : {"", " ", "-", "5", "+1", "-00000000012345", "999999999999999"})
        agregarEntidad(d, entidad({{"TIPO_ENT", v}, {"NIF", v}, {"PARTICIP", v}, {"SIGNO_RDO_322", v},
                                   {"RDO_322", v}, {"NUM_LIQ", v}}));
    kovel::testing::RecordingMessageBoxes cajas;
    // The validation must fail because of findings, not because of a message box; the last check
    // asks that no box was shown.
    EXPECT_FALSE(d.booValidar(false));
    // Seven entities and the dominant one make eight rounds. In the last, the barcode record is
    // the seventh entity, while slot 8 has no dependent left and must still be made.
    for (std::int32_t n = 1; n <= d.objeto().lngTotEntidades(); ++n) {
        kovel::CollectionPtr mapa = kovel::Collection::create();
        EXPECT_TRUE(d.objeto().booObtenerMAC_FIC_Ent(n, d.valores(), mapa)) << n;
        EXPECT_TRUE(d.objeto().booObtenerMAC_IMP_Ent(n, d.valores(), mapa)) << n;
    }
    kovel::CollectionPtr listas = kovel::Collection::create();
    EXPECT_TRUE(d.objeto().booCargar_Listado_Entidades(listas, "M353_ENT"));
    EXPECT_EQ(cajas.titles(), std::vector<std::string>());
}

} // namespace

// ---- The whole maps kept between the entity calls ----

namespace {

using namespace modelos::prueba;
using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;

// A map as text, entry by entry in order ("key=type:text"), the nested
// collections (the box table and its entries) spelled out in place. It
// reads through a const collection, which moves no revision.
std::vector<std::string> comoTexto(const Collection& p_col, const std::string& p_prefijo = "")
{
    std::vector<std::string> r;
    // Positions in a collection start at 1. Entries are listed in their order, so two maps with
    // the same entries in a different order do not compare equal.
    for (int i = 1; i <= p_col.count(); ++i) {
        const Value& v = p_col.item(i);
        const std::string clave = p_prefijo + p_col.keyAt(i);
        if (auto anidada = v.objectAs<Collection>()) {
            // A nested collection is opened, listed with its key as prefix and closed. An entry
            // K_1 in TABLA_PARTIDAS therefore reads "TABLA_PARTIDAS/K_1=...", and an empty one
            // still leaves its two marks.
            r.push_back(clave + "={");
            for (auto& s : comoTexto(*anidada, clave + "/")) r.push_back(std::move(s));
            r.push_back("}");
        } else {
            // The type is part of the text, so that a number 5 and a text "5" count as different.
            r.push_back(clave + "=" + std::to_string(static_cast<int>(v.type())) + ":" + v.toText());
        }
    }
    return r;
}

// A copy of a collection that shares no nested collection with it.
CollectionPtr copia(const Collection& p_col)
{
    // Copying the collection still shares the nested ones, so the loop replaces each by a copy of
    // its own, at every depth.
    auto c = std::make_shared<Collection>(p_col);
    for (int i = 1; i <= c->count(); ++i)
        if (auto anidada = p_col.item(i).objectAs<Collection>()) c->item(i) = Value::object(copia(*anidada));
    return c;
}

// Reaches the clsComun that the return's object uses. The cast is to a reference, so an object
// that is not a clsDeclaracionBase throws std::bad_cast.
tormik::clsComun& comun(Declaracion& d) { return dynamic_cast<modelos::clsDeclaracionBase&>(d.objeto()).comun(); }

// clsComun's whole build of the map of the return as it stands, made on a
// copy of it so that nothing the maps kept can see it.
std::vector<std::string> completo(Declaracion& d, bool p_booFichero)
{
    // The expected map is built from the values as they stand, including the entity that the last
    // call wrote. completo must therefore run after the call it is compared with and before the
    // next one.
    CollectionPtr valores = copia(*d.valores());
    CollectionPtr mapa = Collection::create();
    EXPECT_TRUE(p_booFichero ? comun(d).booObtenerMAC_FIC(valores, mapa) : comun(d).booObtenerMAC_IMP(valores, mapa));
    return comoTexto(*mapa);
}

// A group whose entities hold every kind of value the E01 record can bring:
// blank, short, signed, too long, and an entity with a tax number alone.
Declaracion grupoVariado()
{
    // Two ordinary dependents, eight malformed ones and three more make 13; with the dominant
    // entity that is 14 barcode records.
    Declaracion d = limpia353(false, 2);
    for (const char* v : {"", " ", "-", "5", "+1", "-00000000012345", "999999999999999", "-0"})
        agregarEntidad(d, entidad({{"TIPO_ENT", v}, {"NIF", v}, {"PARTICIP", v}, {"SIGNO_RDO_322", v},
                                   {"RDO_322", v}, {"NUM_LIQ", v}}));
    agregarEntidad(d, entidad(campos(strNIF(7), "075500", "-00000000012345", "W10000001")));
    agregarEntidad(d, entidad(campos(strNIF(8), "050000", "000000000000000", "ZELTA")));
    agregarEntidad(d, entidad({{"NIF", strNIF(9)}}));
    return d;
}

TEST(Modelo353MapasConservados, CadaRegistroYCadaRanuraSonElMapaCompletoEnElMismoMapa)
{
    CatalogoPrueba catalogo;
    Declaracion d = grupoVariado();
    auto& objeto = d.objeto();
    kovel::testing::RecordingMessageBoxes cajas;
    // One map for everything, as the benchmark and the barcode file use it;
    // two rounds, so that each kind meets the other's leftovers.
    CollectionPtr mapa = Collection::create();
    // In the second round the first barcode record meets a map last filled by slot 53, so an entry
    // left over from the other kind would show up in the comparison.
    for (int vuelta = 1; vuelta <= 2; ++vuelta) {
        for (std::int32_t n = 1; n <= objeto.lngTotEntidades(); ++n) {
            ASSERT_TRUE(objeto.booObtenerMAC_FIC_Ent(n, d.valores(), mapa)) << n;
            EXPECT_EQ(comoTexto(*mapa), completo(d, true)) << "record " << n << ", round " << vuelta;
        }
        // Most of the 53 slots have no entity, which checks the blank ones as closely as those
        // that are filled.
        for (std::int32_t n = 1; n <= 53; ++n) {
            ASSERT_TRUE(objeto.booObtenerMAC_IMP_Ent(n, d.valores(), mapa)) << n;
            EXPECT_EQ(comoTexto(*mapa), completo(d, false)) << "slot " << n << ", round " << vuelta;
        }
    }
    EXPECT_TRUE(cajas.titles().empty());
}

TEST(Modelo353MapasConservados, CadaRegistroYCadaRanuraSonElMapaCompletoEnMapasNuevos)
{
    CatalogoPrueba catalogo;
    Declaracion d = grupoVariado();
    auto& objeto = d.objeto();
    kovel::testing::RecordingMessageBoxes cajas;
    // A new map per call, as the internet file's slots are made.
    for (std::int32_t n = 1; n <= objeto.lngTotEntidades(); ++n) {
        // An empty map holds nothing to touch up, so each call has to deliver every entry and not
        // just those that changed since the last one.
        CollectionPtr mapa = Collection::create();
        ASSERT_TRUE(objeto.booObtenerMAC_FIC_Ent(n, d.valores(), mapa)) << n;
        EXPECT_EQ(comoTexto(*mapa), completo(d, true)) << n;
    }
    for (std::int32_t n = 1; n <= 53; ++n) {
        CollectionPtr mapa = Collection::create();
        ASSERT_TRUE(objeto.booObtenerMAC_IMP_Ent(n, d.valores(), mapa)) << n;
        EXPECT_EQ(comoTexto(*mapa), completo(d, false)) << n;
    }
    EXPECT_TRUE(cajas.titles().empty());
}

TEST(Modelo353MapasConservados, LoQueCambiaEntreLlamadasLlegaAlMapa)
{
    CatalogoPrueba catalogo;
    Declaracion d = grupoVariado();
    auto& objeto = d.objeto();
    kovel::testing::RecordingMessageBoxes cajas;
    CollectionPtr mapa = Collection::create();
    std::int32_t n = 0;
    const auto siguiente = [&](const char* p_cambio) {
        // Moves on to the next entity, going back to 1 after the last, so each step changes the
        // entity as well as whatever the step is about.
        n = n % objeto.lngTotEntidades() + 1;
        ASSERT_TRUE(objeto.booObtenerMAC_FIC_Ent(n, d.valores(), mapa)) << p_cambio;
        EXPECT_EQ(comoTexto(*mapa), completo(d, true)) << p_cambio;
    };
    siguiente("first");
    siguiente("nothing");
    // From here on, each change is made between two calls and must reach the next map, which a
    // kept map handed out again unchecked would fail to do.
    d.texto("DECLARANTE", "NOMBRE", "OTRO NOMBRE");
    siguiente("a value of another object");
    d.importe("DEC_353", "RESULTADO", "250");
    siguiente("another value of the entity object");
    // Written through the collection itself, without the object manager or the helpers of
    // Declaracion, so the change has to be noticed in the values.
    d.valores()->collection("DEC_310")->item("EPIGRAFE_1") = Value("150100");
    siguiente("a value written straight into its object");
    // The next changes are made to the map that was handed out, not to the return. The following
    // call must undo them, so the caller's map cannot be assumed to be as it was left.
    mapa->item(1) = Value("cambiado");
    siguiente("an entry of the map handed out");
    // Removes the last entry but one, so that the one after it changes position and the order has
    // to be restored too.
    mapa->remove(mapa->count() - 1);
    siguiente("an entry removed from the map handed out");
    mapa->add(Value("de sobra"), "K_999999");
    siguiente("an entry added to the map handed out");
    // This change lies one level down, where comparing only the map's own entries would not find
    // it.
    mapa->collection("TABLA_PARTIDAS")->add(Value("x"), "K_1");
    siguiente("the box table of the map handed out");
    siguiente("nothing again");
    EXPECT_TRUE(cajas.titles().empty());
}

// The properties that may change from one record to the next without a new build. What llamada
// writes has to be in this list.
const std::vector<std::string> kPropiedadesRegistro = {"TIPO_ENT_PDF", "NIF_PDF",      "SIGNO_RDO_PDF", "RDO_322_PDF",
                                                       "PARTICIP_PDF", "NUM_LIQ_PDF", "CONT_ENT_PDF"};

// One call as the group's barcode records make it: the entity written into
// its properties, then the map.
bool llamada(Declaracion& d, tormik::clsMapaReutilizable& p_mapa, std::int32_t n, const CollectionPtr& p_colMapa)
{
    // Asked before the entity is written, so that the answer is about changes made since the last
    // call and not about the three values written below. The answer is then handed to booObtener.
    const bool booVigente = p_mapa.booVigente(comun(d), d.valores());
    const CollectionPtr dec = d.valores()->collection("DEC_353");
    d.objetos().AsignarValor("DEC_353", "NIF_PDF", Value(strNIF(n)), dec);
    // Odd records get a blank result and even ones a number, 200 for record 2. Consecutive calls
    // thus go from filled to blank and back, and a value left from the previous record would be
    // seen.
    d.objetos().AsignarValor("DEC_353", "RDO_322_PDF", Value(n % 2 ? std::string() : std::to_string(n * 100)), dec);
    d.objetos().AsignarValor("DEC_353", "CONT_ENT_PDF", Value(n), dec);
    return p_mapa.booObtener(comun(d), booVigente, d.valores(), p_colMapa);
}

TEST(Modelo353MapasConservados, ElMapaSeHaceEnteroUnaVezYLuegoSoloSeRetoca)
{
    CatalogoPrueba catalogo;
    Declaracion d = limpia353(false, 1);
    kovel::testing::RecordingMessageBoxes cajas;
    tormik::clsMapaReutilizable mapaRegistros(tormik::clsMapaReutilizable::Tipo::Fichero, "DEC_353",
                                              kPropiedadesRegistro);
    CollectionPtr mapa = Collection::create();
    for (std::int32_t n = 1; n <= 20; ++n) {
        ASSERT_TRUE(llamada(d, mapaRegistros, n, mapa));
        EXPECT_EQ(comoTexto(*mapa), completo(d, true)) << n;
    }
    // Twenty records and a single build: the other nineteen only had their own properties changed
    // in the kept map.
    EXPECT_EQ(mapaRegistros.lngConstrucciones(), 1);
    for (std::int32_t n = 21; n <= 25; ++n) {   // new maps start from the kept one
        CollectionPtr nuevo = Collection::create();
        ASSERT_TRUE(llamada(d, mapaRegistros, n, nuevo));
        EXPECT_EQ(comoTexto(*nuevo), completo(d, true)) << n;
    }
    EXPECT_EQ(mapaRegistros.lngConstrucciones(), 1);
    // The name is not among the record's properties, so the kept map no longer holds and call 26
    // makes the second build.
    d.texto("DECLARANTE", "NOMBRE", "OTRO NOMBRE");
    ASSERT_TRUE(llamada(d, mapaRegistros, 26, mapa));
    EXPECT_EQ(comoTexto(*mapa), completo(d, true));
    EXPECT_EQ(mapaRegistros.lngConstrucciones(), 2);
    EXPECT_TRUE(cajas.titles().empty());
}

TEST(Modelo353MapasConservados, UnMapaQueMostroUnaCajaSeHaceEnteroCadaVezYLaVuelveAMostrar)
{
    CatalogoPrueba catalogo;
    Declaracion d = limpia353(false, 1);
    // An amount property holding a text the file form cannot read: the
    // whole build shows a box for it.
    d.valores()->collection("DEC_353")->item("RESULTADO") = Value("no es un importe");
    tormik::clsMapaReutilizable mapaRegistros(tormik::clsMapaReutilizable::Tipo::Fichero, "DEC_353",
                                              kPropiedadesRegistro);
    CollectionPtr mapa = Collection::create();
    kovel::testing::RecordingMessageBoxes cajas;
    // The amount shows its box wherever the whole build writes it (its own
    // entry and, where the model's box table holds it, the table's): every
    // call shows the first call's boxes again.
    llamada(d, mapaRegistros, 1, mapa);
    const std::vector<std::string> primera = cajas.titles();
    // With no box at all the comparisons below would pass without testing anything.
    ASSERT_FALSE(primera.empty());
    for (std::int32_t n = 2; n <= 3; ++n) {
        // Cleared before each call so that its boxes are compared alone and do not pile up on the
        // earlier ones.
        cajas.clear();
        llamada(d, mapaRegistros, n, mapa);
        EXPECT_EQ(cajas.titles(), primera) << n;
    }
    // Three calls, three builds. A map that showed a box is not reused, because touching it up
    // would leave the later calls silent about the unreadable amount.
    EXPECT_EQ(mapaRegistros.lngConstrucciones(), 3);
}

} // namespace
