// The filing services of the engine, model by model: the amount to pay and
// its text, whether the bank account goes on the form and the footer that
// shows it, interest and surcharge, the no-activity mark and the filing
// limit of an amount to pay. They run on a copy of the read database whose
// definitions are completed, where missing, with test rows of the result
// boxes of 310 and 391; and, end to end, on a 353 return of three entities
// of the generated read database itself.
#include "vat/gestor_iva.h"

#include "motor_prueba.h"

#include "database/interfaz_almac_dao36.h"
#include "objects/gestor_objetos.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

namespace {

using namespace motor_prueba;

// The result boxes of 310 and 391 the services read, for the definitions
// that do not have them yet.
std::string definicionesDePrueba()
{
    // One definition to add: the object, its field and the type, CUR for an amount or STR for
    // text.
    struct Fila {
        const char* objeto;
        const char* campo;
        const char* tipo;
    };
    const Fila filas[] = {
        {"DEC_310", "TOTAL_DEUDA", "CUR"},        {"DEC_310", "RES_COMPENSAR", "CUR"},
        {"DEC_310", "INT_DEMORA_1", "CUR"},       {"DEC_310", "RECARGO", "CUR"},
        {"DEC_310", "SIN_ACT", "STR"},            {"DEC_391", "TOTAL_DEUDA_TRIBUTARIA", "CUR"},
        {"DEC_391", "A_DEVOLVER", "CUR"},         {"DEC_391", "A_COMPENSAR", "CUR"},
        {"DEC_391", "INTERESES_DEMORA_1", "CUR"}, {"DEC_391", "INTERESES_DEMORA_2", "CUR"},
        {"DEC_391", "SIN_ACT", "STR"},
    };
    std::string sql;
    // Goes up for each entry of the list, whether or not its row ends up inserted: the first one
    // takes 900 and the last of the eleven 910.
    int orden = 900;
    for (const auto& f : filas) {
        const std::string o = f.objeto, c = f.campo, t = f.tipo;
        // The SELECT yields a row only if the object has no field of that name yet, so a
        // definition already in the database wins over the test one. Amounts default to "0" and
        // texts to empty. The statements end in a semicolon and are run together as one script.
        sql += "INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, VAL_DEF, ADMITE_NEG, NUM, DECIMALES, LON_EXT, "
               "LON_SAL) SELECT '" + o + "', " + std::to_string(orden++) + ", '" + c + "', '" + t + "', '"
               + (t == "CUR" ? "0" : "") + "', 'S', 2, 2, 15, 15 WHERE NOT EXISTS (SELECT 1 FROM OBJETOS WHERE "
               "OBJETO = '" + o + "' AND CAMPO = '" + c + "');";
    }
    return sql;
}

// The object manager of that copy, made once per test program.
std::shared_ptr<clsgestorObjetos> objetosDePrueba()
{
    // A function static is initialised on the first call, so the copy and the loading happen once
    // and later tests share the same manager. They must not change its definitions.
    static const auto objetos = [] {
        // Static as well, so that the folder outlasts the lambda and the database file in it stays
        // available to the manager.
        static kovel::testing::ScratchFolder carpeta;
        const std::string ruta = kovel::testing::copyOfReadDatabase(carpeta);
        auto db = kovel::testing::openOrFail(ruta);
        // The rows have to be in OBJETOS before the manager loads that table on the line after
        // next.
        kovel::testing::run(*db, definicionesDePrueba());
        auto g = std::make_shared<clsgestorObjetos>();
        // EXPECT, because ASSERT returns without a value and does not compile in a function that
        // returns one. A failure is reported in whichever test makes the first call.
        EXPECT_TRUE(g->booCargarGestorObjetos(db, "OBJETOS"));
        return g;
    }();
    return objetos;
}

// Gives each test a new engine on the shared test definitions, with its message boxes recorded
// instead of shown.
class Servicios : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto& g = gestores();
        // The engine reads the objects of a return by configured names, so these are set before it
        // is given its managers.
        inicializarNombres(motor);
        auto vacia = [] { return Collection::create(); };
        // The collections the filing services under test do without are passed empty, a separate
        // one for each argument, so that nothing is shared between them by accident.
        ASSERT_TRUE(motor.booPasarObjetos(objetosDePrueba(), g.lectura, g.mensajes, vacia(), vacia(), vacia(),
                                          vacia(), vacia(), g.periodos, vacia(), vacia()));
        // Boxes from the set-up are dropped, because the tests compare the whole list of boxes.
        cajas.clear();
    }

    // A return of the model with DECLARANTE, DECLARACION and the model
    // object, MODELO set, and the boxes written.
    CollectionPtr declaracion(const std::string& modelo, const Casillas& casillas = {})
    {
        auto datos = Collection::create();
        for (const std::string& o : std::vector<std::string>{"DECLARANTE", "DECLARACION", "DEC_" + modelo}) {
            auto inst = Collection::create();
            // The objects come from the completed definitions, so the result boxes of 310 and 391
            // exist and can be written.
            EXPECT_TRUE(objetosDePrueba()->booCrearObjeto(o, inst)) << o;
            datos->add(inst, o);
        }
        // Written before the caller's boxes, so a test can still give another MODELO through
        // casillas.
        poner(datos, {{"DECLARACION", "MODELO", modelo}});
        poner(datos, casillas);
        return datos;
    }

    // The boxes shown so far as "title: text", in order, so that one comparison covers their
    // number and their content.
    std::vector<std::string> cajasMostradas() const
    {
        std::vector<std::string> r;
        for (const auto& b : cajas.boxes())
            r.push_back(b.title + ": " + b.text);
        return r;
    }

    // Declared before motor, so it is in place when the engine is built and is destroyed after it.
    kovel::testing::RecordingMessageBoxes cajas;
    clsGestorIVA motor;
};

// The entity code alone is enough for the services to consider that the declarant has an account.
// The other three parts of the account can stay empty.
const Casilla kConCuenta{"DECLARANTE", "CODENT", "2095"};

TEST_F(Servicios, AmountToPayByModel)
{
    // One return with the expected answer and the text expected in the out parameter.
    struct Caso {
        const char* nombre;
        std::string modelo;
        Casillas casillas;
        bool ingresa;
        const char* texto;   // p_strValor afterwards; it starts "previo"
    };
    // Only an amount above zero is to be paid: 0.01 counts, 0 and -5 do not, and a refund box
    // plays no part in it. The text has a dot for thousands, a decimal comma and two decimals. The
    // 322 answers false even with 500 in its result.
    const Caso casos[] = {
        {"303 850.00", "303", {{"DEC_303", "TOTAL", "850"}}, true, "850,00"},
        {"303 thousands, cut to two decimals", "303", {{"DEC_303", "TOTAL", "1234567.891"}}, true, "1.234.567,89"},
        {"303 zero with a refund", "303", {{"DEC_303", "TOTAL", "0"}, {"DEC_303", "DEVOLVER", "50"}}, false, "previo"},
        {"303 negative", "303", {{"DEC_303", "TOTAL", "-5"}}, false, "previo"},
        {"310", "310", {{"DEC_310", "TOTAL_DEUDA", "1234.5"}}, true, "1.234,50"},
        {"322 never pays", "322", {{"DEC_322", "RDO_AUTOLIQ", "500"}}, false, "previo"},
        {"353", "353", {{"DEC_353", "TOTAL_DEUDA", "0.01"}}, true, "0,01"},
        {"390", "390", {{"DEC_390", "TOT_DT", "99"}}, true, "99,00"},
        {"391", "391", {{"DEC_391", "TOTAL_DEUDA_TRIBUTARIA", "7"}}, true, "7,00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto datos = declaracion(c.modelo, c.casillas);
        // The marker shows that the text is written only when there is something to pay. A caller
        // that prints it must look at the return value first.
        std::string valor = "previo";
        EXPECT_EQ(motor.booAIngresar(c.modelo, datos, valor), c.ingresa);
        EXPECT_EQ(valor, c.texto);
    }
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});

    std::string valor = "previo";
    // The return itself is a 303. The model passed as argument is what counts here, not the MODELO
    // box.
    EXPECT_FALSE(motor.booAIngresar("300", declaracion("303"), valor));
    EXPECT_EQ(valor, "previo");
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{"A ingresar: Modelo no tratado"});
}

TEST_F(Servicios, BankDataByModel)
{
    // resultado is the return value, whether there is an account. imprimir is the out flag,
    // whether it goes on the form. The two can differ.
    struct Caso {
        const char* nombre;
        std::string modelo;
        Casillas casillas;
        bool resultado;
        bool imprimir;
    };
    // The return value follows CODENT alone, and a CODENT of blanks counts as none. The flag also
    // needs an amount above zero to pay or to be refunded, so a TOTAL of -1 or an amount to
    // compensate leaves it false while the account still exists.
    const Caso casos[] = {
        {"303 refunds", "303", {kConCuenta, {"DEC_303", "DEVOLVER", "50"}}, true, true},
        {"303 pays", "303", {kConCuenta, {"DEC_303", "TOTAL", "1"}}, true, true},
        {"303 pays negative, refunds nothing", "303", {kConCuenta, {"DEC_303", "TOTAL", "-1"}}, true, false},
        {"310 has no refund box", "310", {kConCuenta, {"DEC_310", "RES_COMPENSAR", "50"}}, true, false},
        {"310 pays", "310", {kConCuenta, {"DEC_310", "TOTAL_DEUDA", "50"}}, true, true},
        {"322 never prints", "322", {kConCuenta, {"DEC_322", "RDO_AUTOLIQ", "50"}}, true, false},
        {"353 refunds", "353", {kConCuenta, {"DEC_353", "DEVOLVER", "3"}}, true, true},
        {"390 refunds", "390", {kConCuenta, {"DEC_390", "A_DEV", "3"}}, true, true},
        {"391 refunds", "391", {kConCuenta, {"DEC_391", "A_DEVOLVER", "3"}}, true, true},
        {"391 compensates only", "391", {kConCuenta, {"DEC_391", "A_COMPENSAR", "3"}}, true, false},
        {"blank bank entity", "303", {{"DECLARANTE", "CODENT", "    "}, {"DEC_303", "TOTAL", "9"}}, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto datos = declaracion(c.modelo, c.casillas);
        // Starts as the opposite of what is expected, so each case proves that the flag was
        // written in both directions.
        bool imprimir = !c.imprimir;
        EXPECT_EQ(motor.booDatosBancarios(datos, "cualquiera", imprimir), c.resultado);
        EXPECT_EQ(imprimir, c.imprimir);
    }
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});

    auto otro = declaracion("303", {kConCuenta, {"DEC_303", "TOTAL", "9"}});
    // Changed after the return is built, because declaracion creates the model object by name and
    // would be asking for a DEC_304.
    poner(otro, {{"DECLARACION", "MODELO", "304"}});
    bool imprimir = true;
    // The account is there whatever the model, so the answer stays true. The unknown model turns
    // the flag off and shows a box.
    EXPECT_TRUE(motor.booDatosBancarios(otro, "", imprimir));
    EXPECT_FALSE(imprimir);
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{"booDatosBancarios: Modelo no tratado"});
}

TEST_F(Servicios, ADeclarantThatCannotBeReadHasNoAccountToPrint)
{
    auto datos = declaracion("303", {kConCuenta, {"DEC_303", "TOTAL", "100000000"}});
    // Without this object CODENT cannot be read at all, which is another case than a blank CODENT:
    // that one shows no box.
    datos->remove("DECLARANTE");
    // Starts at true, although the amount to pay would ask for printing, so the false below has to
    // come from the call.
    bool imprimir = true;
    EXPECT_FALSE(motor.booDatosBancarios(datos, "", imprimir));
    EXPECT_FALSE(imprimir);
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Datos Bancarios");

    // Nor does the filing limit take one for granted.
    cajas.clear();
    auto errores = Collection::create();
    // The total is one cent above the limit and the account cannot be read. The check counts that
    // as no account: it fails with one error text, besides the box.
    EXPECT_FALSE(motor.booValidarResultadoIngresarCP("303", datos, errores));
    EXPECT_EQ(errores->count(), 1);
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "ValidarResultadoIngresarCP");
}

TEST_F(Servicios, FooterWritesTheLabelAndTheZeroFilledAccount)
{
    // The account parts as entered, the language and the complete footer they must give.
    struct Caso {
        Casillas cuenta;
        const char* idioma;
        const char* pie;
    };
    // The parts are filled with zeros on the left to 4, 4, 2 and 10 digits: 21 becomes 0021 and
    // 123 becomes 0000000123. An empty part becomes all zeros. A part that is too long is not cut,
    // as the entity 123456 shows.
    const Caso casos[] = {
        {{{"DECLARANTE", "CODENT", "21"}, {"DECLARANTE", "CODSUC", "5"}, {"DECLARANTE", "DIGCON", "7"},
          {"DECLARANTE", "NUMCTA", "123"}},
         "C",
         "Cuenta bancaria: 0021-0005-07-0000000123"},
        {{{"DECLARANTE", "CODENT", "2095"}, {"DECLARANTE", "CODSUC", "0001"}, {"DECLARANTE", "DIGCON", "12"},
          {"DECLARANTE", "NUMCTA", "1234567890"}},
         "E",
         "Banku-kontua: 2095-0001-12-1234567890"},
        {{{"DECLARANTE", "CODENT", "123456"}}, "C", "Cuenta bancaria: 123456-0000-00-0000000000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pie);
        // The label is chosen when the footer is calculated, so the language has to be set before
        // CalcularPiePagina.
        motor.PonerIdioma(c.idioma);
        auto datos = declaracion("303", c.cuenta);
        motor.CalcularPiePagina(datos);
        // The service returns nothing. Its result is the PIE_PAG box of DECLARACION in the return
        // itself.
        EXPECT_EQ(leer(datos, "DECLARACION", "PIE_PAG"), c.pie);
    }
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

TEST_F(Servicios, InterestAndSurchargeByModel)
{
    // The boxes of one return, with the interest and the surcharge expected from them.
    struct Caso {
        std::string modelo;
        Casillas casillas;
        const char* demora;
        const char* recargo;
    };
    // Each model has its own boxes. The 391 has no surcharge box in this test: its second interest
    // box, 2, comes out as the surcharge. The 322 and the 390 give zero for both.
    const Caso casos[] = {
        {"303", {{"DEC_303", "INT_DEM", "4"}, {"DEC_303", "RECARGO", "6"}}, "4", "6"},
        {"310", {{"DEC_310", "INT_DEMORA_1", "4.5"}, {"DEC_310", "RECARGO", "6"}}, "4.5", "6"},
        {"322", {}, "0", "0"},
        {"353", {{"DEC_353", "INTERESES", "12"}, {"DEC_353", "RECARGO", "50"}}, "12", "50"},
        {"390", {}, "0", "0"},
        {"391", {{"DEC_391", "INTERESES_DEMORA_1", "10"}, {"DEC_391", "INTERESES_DEMORA_2", "2"}}, "10", "2"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modelo);
        auto datos = declaracion(c.modelo, c.casillas);
        // 99 is expected in no case, so the zeros of 322 and 390 are known to be written and not
        // left over.
        Currency demora = money("99"), recargo = money("99");
        EXPECT_TRUE(motor.booRecuperarIntereses_Recargo(datos, demora, recargo));
        EXPECT_EQ(demora, money(c.demora));
        EXPECT_EQ(recargo, money(c.recargo));
    }
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});

    // Unknown model: outputs untouched. A missing model object: False.
    auto datos = declaracion("303");
    poner(datos, {{"DECLARACION", "MODELO", "300"}});
    Currency demora = money("1"), recargo = money("2");
    // An unknown model still answers true, so the return value alone does not tell the caller that
    // the amounts were filled in.
    EXPECT_TRUE(motor.booRecuperarIntereses_Recargo(datos, demora, recargo));
    EXPECT_EQ(demora, money("1"));
    EXPECT_EQ(recargo, money("2"));
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{"Recuperar intereses recargo: Modelo no tratado"});
    cajas.clear();
    // Now the model is known, but a return built as 303 has no DEC_353 object to read.
    poner(datos, {{"DECLARACION", "MODELO", "353"}});
    EXPECT_FALSE(motor.booRecuperarIntereses_Recargo(datos, demora, recargo));
    EXPECT_EQ(demora, money("1"));
    ASSERT_FALSE(cajas.boxes().empty());
    // This title has a slash, the one for the unknown model a blank. The text tells the two
    // failures apart.
    EXPECT_EQ(cajas.boxes()[0].title, "Recuperar intereses/recargo");
}

TEST_F(Servicios, NoActivityMark)
{
    struct Caso {
        std::string modelo;
        const char* marca;
        bool sin;
    };
    // The mark is an X in either case with blanks around it ignored, so " x " and "X " count.
    // Another letter or an empty box does not.
    const Caso casos[] = {{"303", " x ", true}, {"303", "S", false}, {"353", "X", true},
                          {"310", "x", true},   {"391", "", false},  {"390", "X ", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modelo + "'" + c.marca + "'");
        auto datos = declaracion(c.modelo, {{"DEC_" + c.modelo, "SIN_ACT", c.marca}});
        EXPECT_EQ(motor.booMarcaSinActividad(c.modelo, datos), c.sin);
    }
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});

    auto datos = declaracion("303", {{"DEC_303", "SIN_ACT", "X"}});
    // An empty model answers false without a box, unlike the unknown 300 below. The X in the
    // return has no influence on either.
    EXPECT_FALSE(motor.booMarcaSinActividad("", datos));
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
    EXPECT_FALSE(motor.booMarcaSinActividad("300", datos));
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{"strObjetoMod: Modelo no tratado"});
}

TEST_F(Servicios, FilingLimitOfAnAmountToPay)
{
    // One return and whether it passes the check. The error texts expected follow from pasa in the
    // loop.
    struct Caso {
        const char* nombre;
        std::string modelo;
        Casillas casillas;
        bool pasa;
    };
    // An amount above 99,999,999.99 passes if the declarant has a bank entity or if the
    // compensation box is not zero, even at -1. The limit itself passes. 99,999,999.9901 does not,
    // so the amount is compared with its four decimals: rounded to two it would be equal to the
    // limit and pass. The 322 has no amount to pay and is not limited.
    const Caso casos[] = {
        {"303 above the limit, nothing compensated, no bank", "303", {{"DEC_303", "TOTAL", "100000000"}}, false},
        {"303 with a bank entity", "303", {{"DEC_303", "TOTAL", "100000000"}, kConCuenta}, true},
        {"303 compensating 10", "303", {{"DEC_303", "TOTAL", "100000000"}, {"DEC_303", "COMPENSAR", "10"}}, true},
        {"303 compensating a negative amount", "303",
         {{"DEC_303", "TOTAL", "100000000"}, {"DEC_303", "COMPENSAR", "-1"}}, true},
        {"303 at the limit", "303", {{"DEC_303", "TOTAL", "99999999.99"}}, true},
        {"303 a ten-thousandth above", "303", {{"DEC_303", "TOTAL", "99999999.9901"}}, false},
        {"310", "310", {{"DEC_310", "TOTAL_DEUDA", "100000000"}}, false},
        {"310 compensating", "310", {{"DEC_310", "TOTAL_DEUDA", "100000000"}, {"DEC_310", "RES_COMPENSAR", "1"}},
         true},
        {"353", "353", {{"DEC_353", "TOTAL_DEUDA", "100000000"}}, false},
        {"390", "390", {{"DEC_390", "TOT_DT", "100000000"}}, false},
        {"390 compensating", "390", {{"DEC_390", "TOT_DT", "100000000"}, {"DEC_390", "A_COMP", "5"}}, true},
        {"391", "391", {{"DEC_391", "TOTAL_DEUDA_TRIBUTARIA", "100000000"}}, false},
        {"322", "322", {{"DEC_322", "RDO_AUTOLIQ", "100000000"}}, true},
    };
    // The same text for each model that fails. It names the limit and the two ways out, and has to
    // change with them.
    const std::string mensaje =
        "El importe a ingresar supera 99.999.999,99 euros: la declaración debe compensar un importe o el "
        "declarante debe tener una cuenta bancaria.";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto datos = declaracion(c.modelo, c.casillas);
        auto errores = Collection::create();
        // The collection is new for each case, so the texts compared next come from this call
        // alone.
        EXPECT_EQ(motor.booValidarResultadoIngresarCP(c.modelo, datos, errores), c.pasa);
        EXPECT_EQ(kovel::testing::texts(errores),
                  c.pasa ? std::vector<std::string>{} : std::vector<std::string>{mensaje});
    }
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

TEST_F(Servicios, FilingLimitTextsGatherInOrderWithTheirIdentification)
{
    auto errores = Collection::create();
    // Stands for an error of an earlier check. The service must add behind it and not replace it.
    errores->add(Value(std::string("anterior")));
    auto grande = declaracion("303", {{"DEC_303", "TOTAL", "100000000"}});
    motor.PonerIdioma("E");
    // The identification goes on a second line between brackets exactly as given, with its outer
    // blanks.
    EXPECT_FALSE(motor.booValidarResultadoIngresarCP("303", grande, errores, " B12345678-2010-303-Enero "));
    // An identification of blanks only counts as none: the text is added without the second line.
    EXPECT_FALSE(motor.booValidarResultadoIngresarCP("303", grande, errores, "   "));
    // A model the service does not know passes without an error or a box, although the return
    // holds an amount above the limit.
    EXPECT_TRUE(motor.booValidarResultadoIngresarCP("304", grande, errores, "X"));
    const std::string eus =
        "Sartu beharreko zenbatekoa 99.999.999,99 eurotik gorakoa da: aitorpenak zenbateko bat konpentsatu behar "
        "du edo aitortzaileak banku-kontu bat izan behar du.";
    EXPECT_EQ(kovel::testing::texts(errores),
              (std::vector<std::string>{"anterior", eus + "\r\n( B12345678-2010-303-Enero )", eus}));
    // The texts are added without a key, so the same message can be gathered several times, as
    // when several returns are checked into one collection.
    EXPECT_EQ(kovel::testing::keys(errores), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

TEST_F(Servicios, FilingLimitReadsTheFixedObjectNames)
{
    // Named otherwise at set-up, the 303 object is still read as DEC_303,
    // while the amount to pay follows the configured name.
    motor.booInicializar("Titulo", "DECLARANTE", "DECLARACION", "OTRO_303", "DEC_310", "DEC_390", "DEC_391",
                         "DEC_322", "DEC_353", "ENTIDAD_353", "LISTA_ENTIDADES", "FACTURAS", "CABECERA", false, 2010);
    // The return has its object under DEC_303 and none called OTRO_303. The limit can only be
    // found exceeded if the service reads the fixed name.
    auto datos = declaracion("303", {{"DEC_303", "TOTAL", "100000000"}});
    auto errores = Collection::create();
    EXPECT_FALSE(motor.booValidarResultadoIngresarCP("303", datos, errores));
    EXPECT_EQ(errores->count(), 1);
    // A model object that could not be read would have shown a box, as the next test does.
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
    inicializarNombres(motor);
}

TEST_F(Servicios, AMissingModelObjectReadsZeroAfterItsBox)
{
    auto datos = declaracion("303", {{"DEC_303", "TOTAL", "100000000"}});
    datos->remove("DEC_303");
    auto errores = Collection::create();
    // With the object gone the amount counts as 0, which is below the limit, so the check passes.
    // A true therefore does not prove that the amount was read, whereas a missing DECLARANTE makes
    // the check fail.
    EXPECT_TRUE(motor.booValidarResultadoIngresarCP("303", datos, errores));
    EXPECT_EQ(errores->count(), 0);
    ASSERT_FALSE(cajas.boxes().empty());
    EXPECT_EQ(cajas.boxes()[0].title, "ValidarResultadoIngresarCP");
}

// End to end on the generated read database, as the filing runs it.
class Presentacion353 : public Motor {};

TEST_F(Presentacion353, AGroupReturnOfThreeEntitiesIsRecalculatedAndCheckedWithoutABox)
{
    // Built from the definitions of the generated database, not from the completed copy used by
    // the tests above.
    auto datos = nuevaDeclaracion("353");
    poner(datos, {{"DECLARANTE", "NIF", "B12345678"}, {"DECLARANTE", "CODENT", "21"}, {"DECLARANTE", "CODSUC", "5"},
                  {"DECLARANTE", "DIGCON", "7"}, {"DECLARANTE", "NUMCTA", "123"}, {"DECLARACION", "PERIODO", "E"},
                  {"DECLARACION", "EJERCICIO", "2010"}, {"DEC_353", "COMP_ANTERIOR", "100"},
                  {"DEC_353", "INTERESES", "12"}, {"DEC_353", "RECARGO", "50"}});
    auto lista = Collection::create();
    // The results of the entities add up to 300: 500 - 200 + 0. One is negative and one zero, so
    // the sum has to keep the sign.
    const std::pair<const char*, const char*> entidades[] = {{"B12345678", "500"}, {"A11111111", "-200"},
                                                             {"A22222222", "0"}};
    for (const auto& [nif, rdo] : entidades) {
        auto inst = Collection::create();
        ASSERT_TRUE(gestores().objetos->booCrearObjeto("ENTIDAD_353", inst));
        inst->item("NIF") = Value(std::string(nif));
        inst->item("RDO_322") = Value(money(rdo));
        lista->add(inst, std::string("ENTIDAD_") + nif);
    }
    // Positions count from 1, so this marks the first entity, B12345678, which has the NIF of the
    // declarant.
    lista->collection(1)->item("DOMINANTE") = Value(std::string("X"));
    datos->add(lista, "LISTA_ENTIDADES");

    // Fills the calculated boxes of the return in memory. It has to run after the entities are
    // attached and before the services below, which read its results.
    motor->ActualizarCalculos_MEM(datos, nullptr, "P", nullptr, false);
    // The 300 of the entities less the 100 of COMP_ANTERIOR gives a RESULTADO of 200. Adding the
    // 12 of interest and the 50 of surcharge gives a TOTAL_DEUDA of 262.
    EXPECT_EQ(diferencias(datos, {{"DEC_353", "TOTAL_ENTIDADES", "300"},
                                  {"DEC_353", "RESULTADO", "200"},
                                  {"DEC_353", "TIPO_RES", "I"},
                                  {"DEC_353", "TOTAL_DEUDA", "262"}}),
              std::vector<std::string>{});
    // Not set above, so the value comes from the calculation. It is read through lista, which
    // shows that the entities in the return are these same objects.
    EXPECT_EQ(lista->collection(1)->item("PARTICIP"), Value(money("100")));

    std::string valor;
    EXPECT_TRUE(motor->booAIngresar("353", datos, valor));
    // The calculated 262 and not the 200 of RESULTADO: what is paid includes interest and
    // surcharge.
    EXPECT_EQ(valor, "262,00");
    bool imprimir = false;
    EXPECT_TRUE(motor->booDatosBancarios(datos, "P", imprimir));
    // Needs both conditions at once, the entity code 21 entered above and the amount to pay that
    // the calculation produced.
    EXPECT_TRUE(imprimir);
    motor->CalcularPiePagina(datos);
    EXPECT_EQ(leer(datos, "DECLARACION", "PIE_PAG"), "Cuenta bancaria: 0021-0005-07-0000000123");
    Currency demora, recargo;
    EXPECT_TRUE(motor->booRecuperarIntereses_Recargo(datos, demora, recargo));
    // The recalculation has left the interest and the surcharge as they were entered.
    EXPECT_EQ(demora, money("12"));
    EXPECT_EQ(recargo, money("50"));
    EXPECT_FALSE(motor->booMarcaSinActividad("353", datos));
    auto errores = Collection::create();
    // Passes on two grounds: 262 is far below the limit, and the declarant has a bank entity. The
    // identification is not used, since no text is added.
    EXPECT_TRUE(motor->booValidarResultadoIngresarCP("353", datos, errores, "B12345678-2010-353-Enero"));
    EXPECT_EQ(errores->count(), 0);
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

} // namespace
