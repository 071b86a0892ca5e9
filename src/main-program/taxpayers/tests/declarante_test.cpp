// The taxpayer record on a generated work database: reading with a blank or
// a lower-case number, insert, duplicate insert, update of a row that has
// gone, and a delete that takes the taxpayer's returns with it.
#include "main-program/taxpayers/declarante.h"

#include "registros_prueba.h"

#include "objects/gestor_objetos.h"
#include "platform/run_time_texts.h"

#include <cstring>

namespace {

using kovel::Collection;
using kovel::Value;
using namespace KOVEL_MAIN;

// Takes taxpayer records through reading, insert, update and delete, comparing the record in
// memory with the rows in PERSONAS. Property values go in and out through the object manager under
// the name "DECLARANTE". Reading and deleting work on the record's own collection, while saving
// expects it inside an outer one, which is why the helper for new taxpayers wraps it. Expected
// refusals are checked by the boxes recorded, and the other tests that look at the boxes expect
// none.
class Declarante : public pruebas_declarantes::ConRegistros {
protected:
    std::string leer(const kovel::CollectionPtr& d, const char* p)
    {
        std::string v;
        // The result is not checked: a property that RecuperarValor does not fill reads as empty
        // text.
        objGestorObjetos->RecuperarValor("DECLARANTE", p, v, d);
        return v;
    }
    kovel::CollectionPtr nuevo(const std::string& nif, const std::string& nombre)
    {
        auto d = Collection::create();
        clsDeclarante r;
        // The record must be initialised before the number and name are set, so that its other
        // properties hold their starting values.
        EXPECT_TRUE(r.booNuevo(d));
        objGestorObjetos->AsignarValor("DECLARANTE", "NIF", Value(nif), d);
        objGestorObjetos->AsignarValor("DECLARANTE", "NOMBRE", Value(nombre), d);
        auto datos = Collection::create();
        datos->add(d, "DECLARANTE");
        return datos;
    }
};

TEST_F(Declarante, ABlankNumberGivesANewTaxpayerAndALowerCaseOneIsLookedUpInCapitals)
{
    clsDeclarante r;
    auto d = Collection::create();
    // A leftover entry shows that reading empties the collection before filling it.
    d->add(Value("resto"), "BASURA");
    EXPECT_TRUE(r.booBAS_MEM(d, "   "));
    EXPECT_FALSE(d->contains("BASURA"));
    EXPECT_EQ(leer(d, "NIF"), "");
    EXPECT_EQ(leer(d, "SIT_TRIB_RES"), "N");

    // No such row exists yet, so the read fails, but the record still keeps the number asked for,
    // trimmed and in capitals.
    EXPECT_FALSE(r.booBAS_MEM(d, "  12345678z "));
    EXPECT_EQ(leer(d, "NIF"), "12345678Z");

    ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE, SIT_TRIB_CAS) VALUES ('12345678Z', 'ARANA ZUBIA, MIREN', 'X')");
    // The same reader object finds the row inserted since its failed read, so that failure is not
    // remembered.
    EXPECT_TRUE(r.booBAS_MEM(d, " 12345678z"));
    EXPECT_EQ(leer(d, "NOMBRE"), "ARANA ZUBIA, MIREN");
    EXPECT_TRUE(m_cajas.boxes().empty());
}

TEST_F(Declarante, InsertsOnceAndRefusesTheSameNumberWithOneMessage)
{
    clsDeclarante r;
    EXPECT_TRUE(r.booMEM_BAS(nuevo("12345678Z", "PRIMERO"), true, "C"));
    EXPECT_EQ(valor("SELECT NOMBRE FROM PERSONAS WHERE NIF = '12345678Z'"), "PRIMERO");

    // The second argument asks for an insert, so an existing number is refused instead of
    // overwritten; "E" selects the Basque message.
    EXPECT_FALSE(r.booMEM_BAS(nuevo("12345678Z", "SEGUNDO"), true, "E"));
    ASSERT_EQ(m_cajas.boxes().size(), 1u);
    EXPECT_EQ(m_cajas.boxes()[0].title, "Norvelako Zudu Rudaveda");
    EXPECT_EQ(m_cajas.boxes()[0].text, "Badago IFZ hori duen aitortzaile bat.");
    EXPECT_EQ(valor("SELECT NOMBRE FROM PERSONAS WHERE NIF = '12345678Z'"), "PRIMERO");
}

TEST_F(Declarante, ASaveTheWorkDatabaseRefusesIsToldInTheUsersLanguage)
{
    // A work database made otherwise than the program makes it refuses
    // every new taxpayer: the box says so in words, then the statement.
    ejecutar("CREATE TRIGGER SIN_ALTAS BEFORE INSERT ON PERSONAS BEGIN SELECT RAISE(ABORT, 'sin altas'); END");
    const struct {
        const char* idioma;
        const char* motivo;
    } casos[] = {
        {"C", "El motor de base de datos no ha podido llevar a cabo la operación."},
        {"E", "Datu-basearen motorrak ezin izan du eragiketa burutu."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.idioma);
        // Boxes from the previous language would otherwise break the count of one.
        m_cajas.clear();
        clsDeclarante r;
        EXPECT_FALSE(r.booMEM_BAS(nuevo("12345678Z", "PRIMERO"), true, c.idioma));
        ASSERT_EQ(m_cajas.boxes().size(), 1u);
        EXPECT_EQ(m_cajas.boxes()[0].title, "Error de grabación en Base de Datos ");
        // The recorded text is put into the user's language here, with the flag true only for "E",
        // before it is compared.
        const std::string texto = kovel::runTimeTextForUser(m_cajas.boxes()[0].text, std::string(c.idioma) == "E");
        EXPECT_EQ(texto.substr(0, texto.find("\r\n")), c.motivo);
        // The statement must follow the reason after exactly one blank line. Both find and strlen
        // count bytes, so accented letters do not shift the position.
        EXPECT_EQ(texto.find("\r\n\r\nINSERT INTO "), std::strlen(c.motivo)) << texto;
        EXPECT_EQ(valor("SELECT COUNT(*) FROM PERSONAS WHERE NIF = '12345678Z'"), "0");
    }
}

TEST_F(Declarante, UpdatingATaxpayerWhoseRowHasGoneChangesNothingAndSucceeds)
{
    clsDeclarante r;
    // With false the save is an update; matching no row counts as success, and no row is inserted
    // instead.
    EXPECT_TRUE(r.booMEM_BAS(nuevo("00000001R", "FANTASMA"), false, "C"));
    EXPECT_EQ(cuenta("PERSONAS"), 0);
    EXPECT_TRUE(m_cajas.boxes().empty());
}

TEST_F(Declarante, DeletingATaxpayerTakesItsReturnsAndProrrataRowsWithIt)
{
    ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'UNO'), ('00000001R', 'OTRO')");
    ejecutar("INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) VALUES "
             "('12345678Z', '390', '2010', '0', 1), ('00000001R', '390', '2010', '0', 1)");
    ejecutar("INSERT INTO PRORRATA (DEC_NIF, EJERCICIO, SECUENCIA, ORDEN) VALUES ('12345678Z', '2010', 1, 1)");
    clsDeclarante r;
    auto d = Collection::create();
    // The record is read first because booELIMINAR takes the taxpayer to delete from this
    // collection.
    ASSERT_TRUE(r.booBAS_MEM(d, "12345678Z"));
    EXPECT_TRUE(r.booELIMINAR(d, "C"));
    EXPECT_EQ(cuenta("PERSONAS"), 1);
    EXPECT_EQ(cuenta("DECLARACIONES", "DEC_NIF = '12345678Z'"), 0);
    EXPECT_EQ(cuenta("PRORRATA"), 0);
    // The other taxpayer's return survives, so the delete is limited to one number.
    EXPECT_EQ(cuenta("DECLARACIONES", "DEC_NIF = '00000001R'"), 1);
}

} // namespace
