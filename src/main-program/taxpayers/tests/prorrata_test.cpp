// The prorrata record on a generated work database: a new row, reading a
// stored one, a duplicate key, the next order number after a deletion, and
// the repeated-row check with its 0 amounts.
#include "main-program/taxpayers/prorrata.h"

#include "registros_prueba.h"

#include "objects/gestor_objetos.h"
#include "platform/currency.h"

namespace {

using kovel::Collection;
using kovel::Value;
using namespace KOVEL_MAIN;

// Saves prorrata rows for one taxpayer and checks what is stored, read back, numbered and
// recognised as repeated. One helper builds a row's record in memory and the other wraps it under
// "PRORRATA" and saves it. Every row built belongs to the same taxpayer, year 2010 and sequence 1,
// so the order number alone tells their keys apart. SetUp adds the taxpayer before any row refers
// to it.
class Prorrata : public pruebas_declarantes::ConRegistros {
protected:
    void SetUp() override
    {
        ConRegistros::SetUp();
        ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'UNO')");
    }
    kovel::CollectionPtr fila(std::int32_t orden, const char* cnae, const char* total, const char* deducible,
                              std::int32_t porcentaje, const char* exenta = "N",
                              const char* descripcion = "Venta al por menor")
    {
        auto p = Collection::create();
        clsProrrata r;
        // Initialising comes first; the values set below then replace the starting ones.
        r.booNuevo(p);
        auto poner = [&](const char* prop, Value v) { objGestorObjetos->AsignarValor("PRORRATA", prop, v, p); };
        poner("NIF", Value("12345678Z"));
        poner("EJERCICIO", Value(std::int32_t{2010}));
        poner("SECUENCIA", Value(std::int32_t{1}));
        poner("PR_ORDEN", Value(orden));
        poner("PR_CNAE", Value(cnae));
        poner("PR_OBS", Value(descripcion));
        // The parsed amount is dereferenced unchecked, so callers must pass valid amount texts.
        poner("PR_IM_OP", Value(*kovel::Currency::parse(total)));
        poner("PR_IM_DED", Value(*kovel::Currency::parse(deducible)));
        poner("PR_TIPO", Value("G"));
        poner("PR_POR", Value(porcentaje));
        poner("PR_MARCA_EXENTA", Value(exenta));
        return p;
    }
    // With alta true the row is inserted, and a key already present makes the save fail.
    bool guardar(const kovel::CollectionPtr& p, bool alta, const char* idioma = "C")
    {
        auto datos = Collection::create();
        datos->add(p, "PRORRATA");
        clsProrrata r;
        return r.booMEM_BAS(datos, alta, idioma);
    }
};

TEST_F(Prorrata, StoresReadsBackAndRefusesTheSameKeyWithItsMessage)
{
    // The percentage is given, not calculated here: 200 / 300 is 66.67 %, raised to 67.
    ASSERT_TRUE(guardar(fila(1, "4711", "300", "200", 67), true));
    EXPECT_EQ(valor("SELECT EJERCICIO || '/' || CNAE || '/' || PORC FROM PRORRATA"), "2010/4711/67");

    clsProrrata r;
    auto leida = Collection::create();
    ASSERT_TRUE(r.booBAS_MEM(leida, 1, "12345678Z", 2010, 1));
    kovel::Currency total;
    objGestorObjetos->RecuperarValor("PRORRATA", "PR_IM_OP", total, leida);
    EXPECT_EQ(total.toString(), "300");
    std::string modelo;
    objGestorObjetos->RecuperarValor("PRORRATA", "MODELO", modelo, leida);
    // The row builder never sets MODELO, so "390" does not come from the test's own values.
    EXPECT_EQ(modelo, "390");

    // The same order number again: the prorrata's own message, in the
    // user's language, under the program's title.
    EXPECT_FALSE(guardar(fila(1, "4711", "300", "200", 67), true));
    EXPECT_FALSE(guardar(fila(1, "4711", "300", "200", 67), true, "E"));
    ASSERT_EQ(m_cajas.boxes().size(), 2u);
    EXPECT_EQ(m_cajas.boxes()[0].title, "Norvelako Zudu Rudaveda");
    EXPECT_EQ(m_cajas.boxes()[0].text,
              "Ya existe una prorrata con ese número de orden en esta declaración. No se ha grabado la prorrata.");
    EXPECT_EQ(m_cajas.boxes()[1].title, "Norvelako Zudu Rudaveda");
    EXPECT_EQ(m_cajas.boxes()[1].text,
              "Aitorpen honetan badago ordena-zenbaki hori duen hainbanaketa bat. Hainbanaketa ez da grabatu.");

    auto vacia = Collection::create();
    // No row has order 4, so the read fails, yet the record keeps the number asked for.
    EXPECT_FALSE(r.booBAS_MEM(vacia, 4, "12345678Z", 2010, 1));
    std::int32_t orden = 0;
    objGestorObjetos->RecuperarValor("PRORRATA", "PR_ORDEN", orden, vacia);
    EXPECT_EQ(orden, 4);
    // Order 0 succeeds without a stored row, unlike the missing number 4.
    EXPECT_TRUE(r.booBAS_MEM(vacia, 0, "12345678Z", 2010, 1));
}

TEST_F(Prorrata, OrderNumbersFollowTheHighestAndAreNotReused)
{
    EXPECT_EQ(prorratas::lngSiguienteOrden("12345678Z", 2010, 1), 1);
    for (int i = 1; i <= 3; ++i) ASSERT_TRUE(guardar(fila(i, "4711", "100", "50", 50), true));
    clsProrrata r;
    auto segunda = Collection::create();
    ASSERT_TRUE(r.booBAS_MEM(segunda, 2, "12345678Z", 2010, 1));
    EXPECT_TRUE(r.booELIMINAR(segunda, "C"));
    EXPECT_EQ(cuenta("PRORRATA"), 2);
    // Rows 1 and 3 remain, so the next number is 3 + 1 = 4. Counting rows would give 3, which is
    // already taken.
    EXPECT_EQ(prorratas::lngSiguienteOrden("12345678Z", 2010, 1), 4);
    // Another year has its own numbering and starts at 1.
    EXPECT_EQ(prorratas::lngSiguienteOrden("12345678Z", 2009, 1), 1);
    // The apostrophe must reach the query as part of the value, not end its quoted text.
    EXPECT_EQ(prorratas::lngSiguienteOrden("O'BRIEN", 2010, 1), 1);
}

TEST_F(Prorrata, ARepeatedRowIsFoundButZeroAmountsMatchNothing)
{
    ASSERT_TRUE(guardar(fila(1, "4711", "1234.5", "200", 17), true));
    // The order number is not compared, and amounts match by value: "1234.50" equals the stored
    // 1234.5.
    EXPECT_TRUE(prorratas::booFilaRepetida(fila(2, "4711", "1234.50", "200", 17)));
    EXPECT_FALSE(prorratas::booFilaRepetida(fila(2, "4711", "1234.50", "201", 17)));
    // Only the exempt mark differs, "S" against the stored "N", and that is enough to make it
    // another row.
    EXPECT_FALSE(prorratas::booFilaRepetida(fila(2, "4711", "1234.50", "200", 17, "S")));

    ASSERT_TRUE(guardar(fila(3, "4719", "0", "0", 0, "S"), true));
    // Everything but the order number matches row 3, yet two zero amounts do not make a repeated
    // row.
    EXPECT_FALSE(prorratas::booFilaRepetida(fila(4, "4719", "0", "0", 0, "S")));
    EXPECT_TRUE(m_cajas.boxes().empty());
}

// A row without description is repeated whether its empty description was
// stored as NULL (by the program) or as '' (by another copy or an import).
TEST_F(Prorrata, ARepeatedRowWithoutDescriptionIsFoundWhateverItsEmptyDescriptionHolds)
{
    struct Caso {
        // This is pasted into the UPDATE as it stands, so text values carry their own SQL quotes.
        const char* almacenada; // SQL of the stored OBS
        const char* nueva;      // description of the row checked
        bool repetida;
    };
    const Caso casos[] = {
        {"NULL", "", true},
        {"''", "", true},
        {"NULL", "Venta", false},
        {"''", "Venta", false},
        {"'Venta'", "", false},
        {"'Venta'", "Venta", true},
    };
    for (const Caso& c : casos) {
        // Each case saves order 1 again, which would be refused as a duplicate if the previous row
        // stayed.
        ejecutar("DELETE FROM PRORRATA");
        ASSERT_TRUE(guardar(fila(1, "4711", "300", "200", 67, "N", "x"), true));
        // Writing the column directly fixes NULL or '' exactly, whatever the save itself stores
        // for an empty description.
        ejecutar(std::string("UPDATE PRORRATA SET OBS = ") + c.almacenada);
        EXPECT_EQ(prorratas::booFilaRepetida(fila(2, "4711", "300", "200", 67, "N", c.nueva)), c.repetida)
            << c.almacenada << " / '" << c.nueva << "'";
    }
    EXPECT_TRUE(m_cajas.boxes().empty());
}

} // namespace
