// The tax-number change on a generated work database: a taken number, a
// number listed as a member of one of the taxpayer's group returns, the
// rewrite carrying returns, prorrata rows, dependents and group lists, and a
// failure in the last statement leaving everything as it was.
#include "main-program/taxpayers/cambio_nif.h"

#include "registros_prueba.h"

namespace {

// Renumbers a dominant taxpayer on a fresh set of rows and checks each table that carries the
// number. SetUp gives A12345674 two returns, a prorrata row, a dependent taxpayer and a
// three-member group list. The tests ask first whether a number is taken, then change it, then
// make the change fail halfway. The recorded message boxes show whether the user was told
// anything.
class CambioNif : public pruebas_declarantes::ConRegistros {
protected:
    void SetUp() override
    {
        ConRegistros::SetUp();
        ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE, MR_DOMINANTE) VALUES ('A12345674', 'DOMINANTE SA', 'S')");
        ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE, NIF_DOM) VALUES ('B00000001', 'DOMINADA SL', 'A12345674')");
        ejecutar("INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) VALUES "
                 "('A12345674', '353', '2010', '1T', 1), ('A12345674', '390', '2010', '0', 1)");
        ejecutar("INSERT INTO DEC_353 (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) VALUES "
                 "('A12345674', '353', '2010', '1T', 1)");
        // Only the first member carries the 'X' of the dominant one; the others hold NULL and '',
        // two forms of no mark. G00000002 has no row in PERSONAS, so only this list can make it
        // count as taken.
        ejecutar("INSERT INTO DEC_353_ENTIDADES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, NIF, DOMINANTE) "
                 "VALUES ('A12345674', '353', '2010', '1T', 1, 'A12345674', 'X'), "
                 "('A12345674', '353', '2010', '1T', 1, 'B00000001', NULL), "
                 "('A12345674', '353', '2010', '1T', 1, 'G00000002', '')");
        ejecutar("INSERT INTO PRORRATA (DEC_NIF, EJERCICIO, SECUENCIA, ORDEN) VALUES ('A12345674', '2010', 1, 1)");
    }
    bool ocupado(const char* nuevo)
    {
        bool o = false;
        // The return value says the check itself worked; the answer comes back in the third
        // argument.
        EXPECT_TRUE(cambio_nif::booNifOcupado("A12345674", nuevo, o));
        return o;
    }
};

TEST_F(CambioNif, ATakenNumberOrAMemberOfTheTaxpayersGroupIsRefused)
{
    EXPECT_TRUE(ocupado("A12345674"));   // the unchanged number exists
    EXPECT_TRUE(ocupado("B00000001"));   // another taxpayer
    EXPECT_TRUE(ocupado("g00000002"));   // a member entity, not dominant, in lower case
    EXPECT_FALSE(ocupado("A87654321"));
    EXPECT_TRUE(m_cajas.boxes().empty());
}

TEST_F(CambioNif, TheNewNumberReachesTheReturnsTheDependentsAndTheGroupLists)
{
    ASSERT_TRUE(cambio_nif::booCambiarNif("A12345674", "A87654321"));
    EXPECT_EQ(cuenta("PERSONAS", "NIF = 'A12345674'"), 0);
    EXPECT_EQ(valor("SELECT NOMBRE FROM PERSONAS WHERE NIF = 'A87654321'"), "DOMINANTE SA");
    EXPECT_EQ(valor("SELECT NIF_DOM FROM PERSONAS WHERE NIF = 'B00000001'"), "A87654321");
    EXPECT_EQ(cuenta("DECLARACIONES", "DEC_NIF = 'A87654321'"), 2);
    EXPECT_EQ(cuenta("PRORRATA", "DEC_NIF = 'A87654321'"), 1);
    // All three members belong to the renamed taxpayer's return, so each row's DEC_NIF changes,
    // but only the 'X' row also changes its own NIF.
    EXPECT_EQ(cuenta("DEC_353_ENTIDADES", "DEC_NIF = 'A87654321'"), 3);
    EXPECT_EQ(valor("SELECT NIF FROM DEC_353_ENTIDADES WHERE DOMINANTE = 'X'"), "A87654321");
    EXPECT_TRUE(m_cajas.boxes().empty());
}

TEST_F(CambioNif, AFailureInTheLastStatementChangesNothing)
{
    // The trigger lets other updates through and stops only a real change of the dominant member's
    // NIF. ABORT undoes just the failing statement, so the old values checked below prove that
    // booCambiarNif takes back the earlier ones too.
    ejecutar("CREATE TRIGGER romper BEFORE UPDATE OF NIF ON DEC_353_ENTIDADES WHEN NEW.DOMINANTE = 'X' "
             "AND OLD.NIF <> NEW.NIF BEGIN SELECT RAISE(ABORT, 'disco lleno'); END");
    EXPECT_FALSE(cambio_nif::booCambiarNif("A12345674", "A87654321"));
    ASSERT_EQ(m_cajas.boxes().size(), 1u);
    EXPECT_EQ(m_cajas.boxes()[0].title, "Error de grabación en Base de Datos ");
    // The box text names the table whose statement failed.
    EXPECT_NE(m_cajas.boxes()[0].text.find("DEC_353_ENTIDADES"), std::string::npos);
    EXPECT_EQ(cuenta("PERSONAS", "NIF = 'A12345674'"), 1);
    EXPECT_EQ(valor("SELECT NIF_DOM FROM PERSONAS WHERE NIF = 'B00000001'"), "A12345674");
    EXPECT_EQ(cuenta("DECLARACIONES", "DEC_NIF = 'A12345674'"), 2);
    EXPECT_EQ(cuenta("DEC_353_ENTIDADES", "DEC_NIF = 'A12345674'"), 3);
}

} // namespace
