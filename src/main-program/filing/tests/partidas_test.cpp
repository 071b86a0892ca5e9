// Box records: the record kind and values of each data type, the box table
// chosen by the mid-2010 flag, and a model without box rows.
#include "presentacion_prueba.h"

#include "main-program/filing/valores_partida.h"

#include "database/interfaz_almac_dao36.h"
#include "main-program/startup/kovel_main.h"
#include "objects/gestor_objetos.h"
#include "periods/control_partidas.h"
#include "platform/currency.h"
#include "platform/runtime_error.h"
#include "platform/testing/databases.h"
#include "platform/text.h"

#include <gmock/gmock.h>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Currency;
using kovel::Value;
using namespace pruebas_presentacion;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// Valores answers in three ways: Registro with a record kind and its values, Ninguno when there is
// nothing to write, and Rechazado when the value does not fit. In the last two the kind and the
// values stay empty.
TEST(ValoresPartida, KindAndValuesByDataType)
{
    using valores_partida::Resultado;
    // An amount is tested for zero before it is turned into cents: 0.004 still gives a record, "+"
    // and "0", while 0 gives none. An EPIGRAFE is trimmed and cut to six characters, so 1234567
    // gives 123456. A TEXTO that is not blank keeps its outer spaces.
    const struct {
        const char* tipoDato;
        // Picks the record kind for PORCENTAJE and REAL. A percentage with 2 decimals is a P00P2
        // and one with 3 or 4 a P00P3, which holds three: 33.333 fits, but 100.0001 needs a fourth
        // and is Rechazado. A REAL with 2 is a P00D2, and with 1 it gives no record.
        std::int32_t decimales;
        Value valor;
        Resultado resultado;
        const char* tipo;
        // The parts in record order. A decimal value is split around its point, so 12.5 with 2
        // decimals is "12", "." and "50", while an amount is a sign and whole cents: -12.5 is "-"
        // and "1250".
        std::vector<std::string> valores;
    } casos[] = {
        {"IMPORTE", 2, dinero("-12.5"), Resultado::Registro, "P00IM", {"-", "1250"}},
        {"IMPORTE", 2, dinero("0.004"), Resultado::Registro, "P00IM", {"+", "0"}},
        {"IMPORTE", 2, dinero("1234567.89"), Resultado::Registro, "P00IM", {"+", "123456789"}},
        {"IMPORTE", 2, dinero("0"), Resultado::Ninguno, "", {}},
        {"PORCENTAJE", 2, dinero("12.5"), Resultado::Registro, "P00P2", {"12", ".", "50"}},
        {"PORCENTAJE", 3, dinero("12.5"), Resultado::Registro, "P00P3", {"12", ".", "500"}},
        {"PORCENTAJE", 4, dinero("100.0001"), Resultado::Rechazado, "", {}},
        {"PORCENTAJE", 4, dinero("33.333"), Resultado::Registro, "P00P3", {"33", ".", "333"}},
        {"PORCENTAJE", 4, dinero("100"), Resultado::Registro, "P00P3", {"100", ".", "000"}},
        {"PORCENTAJE", 2, dinero("0"), Resultado::Ninguno, "", {}},
        {"REAL", 2, dinero("-3.25"), Resultado::Registro, "P00D2", {"-", "3", ".", "25"}},
        {"REAL", 3, dinero("-3.25"), Resultado::Registro, "P00P3", {"3", ".", "250"}},
        {"REAL", 1, dinero("-3.25"), Resultado::Ninguno, "", {}},
        {"REAL", 2, dinero("0"), Resultado::Ninguno, "", {}},
        {"EPIGRAFE", 0, Value("1234567"), Resultado::Registro, "P00EP", {"123456"}},
        {"EPIGRAFE", 0, Value(" 12345 "), Resultado::Registro, "P00EP", {"12345"}},
        {"EPIGRAFE", 0, Value("   "), Resultado::Ninguno, "", {}},
        {"TEXTO", 0, Value("  "), Resultado::Ninguno, "", {}},
        {"TEXTO", 0, Value(" Ño "), Resultado::Registro, "P00TX", {" Ño "}},
        {"MARCA", 0, Value("X"), Resultado::Registro, "P00MR", {"X"}},
        {"MARCA", 0, Value(""), Resultado::Ninguno, "", {}},
        {"ENTERO", 0, Value(std::int32_t(-7)), Resultado::Registro, "P00N0", {"-", "7"}},
        {"ENTERO", 0, Value(std::int32_t(0)), Resultado::Ninguno, "", {}},
        {"LOGICO", 0, Value(true), Resultado::Ninguno, "", {}},
        {"FECHA", 0, Value("01/01/2010"), Resultado::Ninguno, "", {}},
    };
    for (const auto& c : casos) {
        // Declared inside the loop so that each case starts empty; otherwise a kind left by the
        // case before could hide a wrong result in a Ninguno or Rechazado case.
        std::string tipo;
        std::vector<std::string> valores;
        const auto r = valores_partida::Valores(c.tipoDato, c.decimales, c.valor, tipo, valores);
        const std::string caso = std::string(c.tipoDato) + "/" + std::to_string(c.decimales) + " " + c.valor.toText();
        EXPECT_EQ(r, c.resultado) << caso;
        EXPECT_EQ(tipo, c.tipo) << caso;
        EXPECT_EQ(valores, c.valores) << caso;
    }
    std::string tipo;
    std::vector<std::string> valores;
    // Text that is no number is not one of the three answers: it throws.
    EXPECT_THROW(valores_partida::Valores("IMPORTE", 2, Value("doce"), tipo, valores), kovel::RuntimeError);
}

class Partidas : public ConPresentacion {
protected:
    // The box numbers of the return's box records, in order.
    std::vector<std::string> casillas(const CollectionPtr& datos)
    {
        // Each record becomes "kind:box", for example P00IM:3. std::stoi drops the zeros in front
        // of the box number and would throw on a field that is not a number.
        auto registros = Collection::create();
        EXPECT_TRUE(m_presentacion.booCargarPartidas(datos, registros)) << ::testing::PrintToString(cajas());
        std::vector<std::string> r;
        for (const auto& e : *registros)
            r.push_back(campo(e.value.toText(), "TIPO_REG") + ":" +
                        std::to_string(std::stoi(campo(e.value.toText(), "PARTIDA"))));
        return r;
    }
};

TEST_F(Partidas, OneRecordPerBoxWithAValueInTableOrder)
{
    auto datos = declaracion("303");
    poner(datos, "DECLARACION", "RG_BI16", dinero("1000"));
    poner(datos, "DECLARACION", "RG_CT16", dinero("160"));
    poner(datos, "DECLARACION", "RG_BI4", dinero("-50"));
    // This is the P00P3 in box 31: 100 is written with three decimals.
    poner(datos, "DECLARACION", "POR_NRV", dinero("100"));
    // Boxes 101 and 102 are marks holding their default "N".
    EXPECT_THAT(casillas(datos), ElementsAre("P00IM:3", "P00IM:7", "P00IM:8", "P00P3:31", "P00MR:101", "P00MR:102"));
    // The box rules the records were built on are the program's now.
    ASSERT_TRUE(KOVEL_MAIN::objControlPartidas);
    // The pointer is checked with an ASSERT first because this line dereferences it. The fixture's
    // destructor resets it, so the next test does not inherit these rules.
    EXPECT_TRUE(KOVEL_MAIN::objControlPartidas->booModeloTratable("303"));
}

// A return of the second half of 2010 is numbered by the newer forms, one
// of the first half by the older ones, whatever the program-wide flag
// holds: one paper run may hold both.
TEST_F(Partidas, EachReturnTakesTheBoxTableOfItsOwnHalfOf2010)
{
    // Both values of the flag are tried with both halves of the year, so a loader that trusted the
    // flag would fail in one of the two passes. The same POR_NRV lands in box 32 for period 4 and
    // in box 31 for period 1.
    for (const bool programa : {false, true}) {
        SCOPED_TRACE(programa);
        KOVEL_MAIN::boo2Semestre2010 = programa;
        auto cuarto = declaracion("303", 2010, "4");
        poner(cuarto, "DECLARACION", "POR_NRV", dinero("100"));
        EXPECT_THAT(casillas(cuarto), ElementsAre("P00P3:32", "P00MR:37", "P00MR:101", "P00MR:102"));
        // Loaded after the period 4 return in the same test, so a box table kept from that one
        // would show up here as box 32.
        auto primero = declaracion("303", 2010, "1");
        poner(primero, "DECLARACION", "POR_NRV", dinero("100"));
        EXPECT_THAT(casillas(primero), ElementsAre("P00P3:31", "P00MR:101", "P00MR:102"));
        EXPECT_EQ(KOVEL_MAIN::boo2Semestre2010, programa) << "left as it was";
    }
}

// A table that cannot be read must give false and no records, which is not the same as a return
// without boxes.
TEST_F(Partidas, BoxTableThatCannotLoadGivesNoRecord)
{
    const auto lectura = KOVEL_MAIN::objBDLectura;
    // The table is dropped in a copy, because the read database is shared with other tests through
    // KOVEL_MAIN.
    const std::string ruta = kovel::testing::copyOfReadDatabase(m_carpeta);
    {
        // The inner block ends the life of this handle before the copy is opened again through
        // clsInterfazAlmacDAO36.
        auto base = kovel::testing::openOrFail(ruta);
        kovel::testing::run(*base, "DROP TABLE MODELO_PARTIDAS_AUX");
    }
    KOVEL_MAIN::objBDLectura = std::make_shared<clsInterfazAlmacDAO36>();
    ASSERT_TRUE(KOVEL_MAIN::objBDLectura->booConectar(ruta, false, true));
    KOVEL_MAIN::boo2Semestre2010 = true;
    auto datos = declaracion("303", 2010, "4");
    poner(datos, "DECLARACION", "RG_BI16", dinero("1000"));
    auto registros = Collection::create();
    EXPECT_FALSE(m_presentacion.booCargarPartidas(datos, registros));
    EXPECT_TRUE(registros->empty());
    // ConPresentacion's destructor does not restore this pointer, so the test puts it back for the
    // tests that follow.
    KOVEL_MAIN::objBDLectura = lectura;
}

// With no rows for 303 in MODELO_PARTIDAS, the box numbers come from the PARTIDA column of
// OBJETOS.
TEST_F(Partidas, ModelWithoutBoxRowsUsesThePropertiesOwnNumbers)
{
    const auto lectura = KOVEL_MAIN::objBDLectura;
    const auto objetos = KOVEL_MAIN::objGestorObjetos;
    const std::string ruta = kovel::testing::copyOfReadDatabase(m_carpeta);
    {
        auto base = kovel::testing::openOrFail(ruta);
        // RG_CT16 gets box 9, TOTAL box 4 and DEVOLVER box 0, which counts as no box.
        kovel::testing::run(*base, "DELETE FROM MODELO_PARTIDAS WHERE MODELO = '303';"
                                   "UPDATE OBJETOS SET PARTIDA = 9 WHERE OBJETO = 'DECLARACION' AND CAMPO = 'RG_CT16';"
                                   "UPDATE OBJETOS SET PARTIDA = 4 WHERE OBJETO = 'DEC_303' AND CAMPO = 'TOTAL';"
                                   "UPDATE OBJETOS SET PARTIDA = 0 WHERE OBJETO = 'DEC_303' AND CAMPO = 'DEVOLVER';");
    }
    KOVEL_MAIN::objBDLectura = std::make_shared<clsInterfazAlmacDAO36>();
    ASSERT_TRUE(KOVEL_MAIN::objBDLectura->booConectar(ruta, false, true));
    // The object manager is loaded again from the altered copy, or it would still hold the old
    // PARTIDA values. This has to come before declaracion, which builds the return after the swap.
    KOVEL_MAIN::objGestorObjetos = std::make_shared<clsgestorObjetos>();
    ASSERT_TRUE(KOVEL_MAIN::objGestorObjetos->booCargarGestorObjetos(KOVEL_MAIN::objBDLectura->Dtb, "OBJETOS"));
    auto datos = declaracion("303");
    // DECLARACION's boxes first, then the model object's; a property
    // without a box number gives nothing, whatever its value.
    poner(datos, "DEC_303", "TOTAL", dinero("5"));
    poner(datos, "DEC_303", "DEVOLVER", dinero("5"));
    poner(datos, "DECLARACION", "RG_BI16", dinero("1000"));
    poner(datos, "DECLARACION", "RG_CT16", dinero("160"));
    // Box 9 comes before box 4 although TOTAL was put first: the order follows the objects,
    // neither the box number nor the order of the calls.
    EXPECT_THAT(casillas(datos), ElementsAre("P00IM:9", "P00IM:4"));
    EXPECT_THAT(cajas(), IsEmpty());
    KOVEL_MAIN::objBDLectura = lectura;
    KOVEL_MAIN::objGestorObjetos = objetos;
}

} // namespace
