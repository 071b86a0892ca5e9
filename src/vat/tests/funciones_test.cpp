// The accessors of a return's values, the marked-value and digits tests,
// the message texts by language, and the key, name and description
// services of the engine.
#include "vat/calculos_iva.h"
#include "vat/funciones_iva.h"

#include "motor_prueba.h"

namespace {

using namespace motor_prueba;

// Calls the accessors, the value tests and the engine's small services one by one on a fresh 303
// return and checks both what they give back and which message boxes they show. The functions of
// FuncionesIVA and CalculosIVA receive the return as an argument, while the key, name and
// description services go through motor. Shown boxes pile up in cajas, so a test that checks
// several failures clears it between steps. The language set on the engine stays in force for the
// calls that follow it.
class Funciones : public Motor {};

TEST_F(Funciones, EachAccessorReadsItsOwnTypeOnly)
{
    auto datos = nuevaDeclaracion("303");
    poner(datos, {{"DECLARACION", "EJERCICIO", "2010"}, {"DECLARACION", "PERIODO", "03"},
                  {"DECLARACION", "TOT_CT", "12.5"}, {"DECLARACION", "MODELO", "303"}});
    EXPECT_EQ(FuncionesIVA::strValor("DECLARACION", datos, "MODELO"), "303");
    EXPECT_EQ(FuncionesIVA::curValor("DECLARACION", datos, "TOT_CT"), money("12.5"));
    // lngValor hands the number back as text, while lngEjercicio gives the number itself.
    // strPeriodo also returns a number in spite of its name, so the period 03 reads as 3.
    EXPECT_EQ(FuncionesIVA::lngValor("DECLARACION", datos, "EJERCICIO"), "2010");
    EXPECT_EQ(FuncionesIVA::lngEjercicio(datos), 2010);
    EXPECT_EQ(FuncionesIVA::strPeriodo(datos), 3);
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});

    // Another type: the object manager's message, the empty value.
    EXPECT_EQ(FuncionesIVA::strValor("DECLARACION", datos, "TOT_CT"), "");
    // The fallback here is the text 0, not an empty string, so a caller cannot tell a failed read
    // from a stored zero by the result alone; the box is what shows the difference.
    EXPECT_EQ(FuncionesIVA::lngValor("DECLARACION", datos, "MODELO"), "0");
    // Stops the test if the two failed reads did not show one box each, because the next check
    // indexes the list.
    ASSERT_EQ(cajas.boxes().size(), 2u);
    EXPECT_EQ(cajas.boxes()[0].text, "Intenta recuperar la propiedad 'TOT_CT' del objeto 'DECLARACION' una variable "
                                     "que no es del tipo 'CUR'");

    // A missing object: the accessor's own box.
    cajas.clear();
    EXPECT_EQ(FuncionesIVA::curValor("DEC_390", datos, "TOT_CT"), Currency());
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"curValor"});

    // A month letter is no number.
    cajas.clear();
    poner(datos, {{"DECLARACION", "PERIODO", "E"}});
    EXPECT_EQ(FuncionesIVA::strPeriodo(datos), 0);
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"strPeriodo"});
}

TEST_F(Funciones, MarkedValuesAndDigits)
{
    // The value is trimmed and compared without regard to case, and as a whole word: SII begins
    // with an accepted value and still does not count.
    const std::pair<const char*, bool> marcas[] = {{" si ", true}, {"x", true}, {"Yes", true}, {"S", true},
                                                   {"N", false},   {"NO", false}, {"", false}, {"SII", false}};
    auto datos = nuevaDeclaracion("303");
    for (const auto& [valor, marcado] : marcas) {
        poner(datos, {{"DECLARANTE", "REG_ESPECIAL", valor}});
        EXPECT_EQ(CalculosIVA::booRegimenEspecial(datos), marcado) << "'" << valor << "'";
    }
    // A 303 return holds no DEC_390, and a mark that cannot be read counts as not marked.
    EXPECT_FALSE(CalculosIVA::booValorMarcado(datos, "DEC_390", "AUT_COMP"));

    // An empty text passes, since it holds no character that is not a digit. A caller that needs a
    // number has to test for emptiness itself.
    const std::pair<const char*, bool> digitos[] = {{"", true}, {"0123", true}, {"12A4", false}, {"1.5", false},
                                                    {"½", false}};
    for (const auto& [texto, todos] : digitos)
        EXPECT_EQ(FuncionesIVA::booSoloNumeros(texto), todos) << texto;
}

TEST_F(Funciones, OnlyExactlyCGivesTheSpanishText)
{
    const std::pair<const char*, const char*> casos[] = {
        {"C", "Gran empresa"}, {"E", "Enpresa handia"}, {"e", "Enpresa handia"}, {"c", "Enpresa handia"},
        {"", "Enpresa handia"}};
    for (const auto& [idioma, texto] : casos) {
        // Starts with other text, so a call that left the variable untouched would fail the
        // comparison.
        std::string t = "antes";
        FuncionesIVA::ObtenerMensaje(t, "PAN", 20, idioma);
        EXPECT_EQ(t, texto) << "'" << idioma << "'";
    }
}

TEST_F(Funciones, TheKeyGoesOutAndBackIn)
{
    auto datos = nuevaDeclaracion("303");
    poner(datos, {{"DECLARANTE", "NIF", "B12345678"}, {"DECLARACION", "EJERCICIO", "2010"},
                  {"DECLARACION", "PERIODO", "2"}, {"DECLARACION", "SECUENCIA", "1"}});
    auto claves = Collection::create();
    // The year is stored as a number but goes out as text, while the sequence stays a 32-bit
    // number. The checks compare typed values, so a change of type fails even when the digits are
    // the same.
    motor->RecuperarClaves(datos->collection("DECLARANTE"), datos->collection("DECLARACION"), claves);
    EXPECT_EQ(kovel::testing::keys(claves),
              (std::vector<std::string>{"NIF", "EJERCICIO", "MODELO", "PERIODO", "SECUENCIA"}));
    EXPECT_EQ(claves->item("EJERCICIO"), Value("2010"));
    EXPECT_EQ(claves->item("SECUENCIA"), Value(std::int32_t(1)));
    EXPECT_EQ(claves->item("MODELO"), Value("303"));

    auto otra = nuevaDeclaracion("303");
    // The year text is turned back into a number for DECLARACTION and kept as text in CABECERA, so
    // the two copies of one key differ in type.
    motor->AsignarClaves(otra, claves);
    EXPECT_EQ(otra->collection("DECLARACION")->item("EJERCICIO"), Value(std::int32_t(2010)));
    EXPECT_EQ(otra->collection("CABECERA")->item("EJERCICIO"), Value("2010"));
    EXPECT_EQ(diferencias(otra, {{"DECLARANTE", "NIF", "B12345678"}, {"DECLARACION", "PERIODO", "2"},
                                 {"DECLARACION", "SECUENCIA", "1"}, {"CABECERA", "NIF", "B12345678"},
                                 {"CABECERA", "MODELO", "303"}, {"CABECERA", "PERIODO", "2"},
                                 {"CABECERA", "SECUENCIA", "1"}}),
              std::vector<std::string>{});
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});

    // A second read into the same collection: each duplicate is shown and
    // the first entries stay.
    motor->RecuperarClaves(otra->collection("DECLARANTE"), otra->collection("DECLARACION"), claves);
    // Each of the five keys is already present, so each one shows its own box, and the count stays
    // at 5.
    EXPECT_EQ(cajas.titles(), std::vector<std::string>(5, "Recuperar claves"));
    EXPECT_EQ(claves->count(), 5);
}

TEST_F(Funciones, ModelNamesAndPeriodDescriptions)
{
    for (const char* m : {"303", "310", "322", "353", "390", "391"}) {
        EXPECT_EQ(motor->strObjetoMod(m), std::string("DEC_") + m);
        EXPECT_EQ(motor->strConexionMod(m), std::string("DEC_") + m);
    }
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});

    EXPECT_EQ(motor->strObjetoMod(""), "");
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
    // Model names are matched as they stand, without trimming, so a leading blank makes 303
    // unknown. An empty model gives an empty name silently from strObjetoMod, whereas
    // strConexionMod shows a box for it; that is why three boxes are expected below and not four.
    EXPECT_EQ(motor->strObjetoMod("300"), "");
    EXPECT_EQ(motor->strObjetoMod(" 303"), "");
    EXPECT_EQ(motor->strConexionMod(""), "");
    EXPECT_EQ(cajasMostradas(),
              (std::vector<std::string>{"strObjetoMod: Modelo no tratado", "strObjetoMod: Modelo no tratado",
                                        ": No se encuentra la conexión de base de datos para el modelo ''."}));

    EXPECT_EQ(motor->strDesPeriodo("4"), "Cuarto trimestre");
    EXPECT_EQ(motor->strDesPeriodo("Z"), "");
    // As with the message texts, a language code other than C gives the Basque text, and the
    // change applies to the next call.
    motor->PonerIdioma("X");
    EXPECT_EQ(motor->strDesPeriodo("4"), "Laugarren hiruhilekoa");
}

TEST_F(Funciones, ATaxpayerTextIsCopiedUnchanged)
{
    auto datos = nuevaDeclaracion("303");
    // The blanks around the mark must survive the copy; trimming is left to the code that later
    // tests the value.
    poner(datos, {{"DECLARANTE", "SIT_TRIB_GE", " S "}});
    motor->TraspasarDeclarante_Declaracion("SIT_TRIB_GE", "ST_GRANEMP", datos);
    EXPECT_EQ(leer(datos, "DECLARACION", "ST_GRANEMP"), " S ");
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

} // namespace
