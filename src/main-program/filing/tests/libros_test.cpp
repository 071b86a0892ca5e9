// Invoice-book rows (F01), prorrata rows (T01) and the entities of a group
// (E01): which rows, in which order, with which values.
#include "presentacion_prueba.h"

#include "main-program/startup/kovel_main.h"
#include "objects/gestor_objetos.h"
#include "platform/currency.h"
#include "platform/text.h"

#include <gmock/gmock.h>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Currency;
using kovel::Value;
using namespace pruebas_presentacion;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Each helper turns a record into one short string of fields joined by "|", so a whole list of
// rows, its order included, is compared in one ElementsAre.
class Libros : public ConPresentacion {
protected:
    // Runs a loader, passed as a lambda, on a fresh collection and returns the text of the records
    // it added, in collection order. The loader must return true even when it adds nothing: no
    // rows is a success here, not a failure. The check is an EXPECT because ASSERT cannot be used
    // in a function that returns a value, so after a failure the rows collected so far still go
    // back to the test.
    std::vector<std::string> registros(const std::function<bool(const CollectionPtr&)>& cargar)
    {
        auto r = Collection::create();
        EXPECT_TRUE(cargar(r)) << ::testing::PrintToString(cajas());
        std::vector<std::string> v;
        for (const auto& e : *r)
            v.push_back(e.value.toText());
        return v;
    }
    std::string f01(const std::string& r)
    {
        return campo(r, "TIPO") + "|" + campo(r, "SERIE") + "|" + campo(r, "INICIO") + "|" + campo(r, "FIN");
    }
    // valores goes into the statement as raw SQL and must give CNAE, IMP_TOT, IMP_DED, TIPO, PORC
    // and OBS in that order. The caller writes the quotes, leaves NULL unquoted and doubles an
    // apostrophe, as in 'O''Brien'. orden is the first parameter here although ORDEN comes after
    // SECUENCIA in the column list.
    void prorrata(int orden, const char* nif, const char* ejercicio, int secuencia, const char* valores)
    {
        ejecutar("INSERT INTO PRORRATA (DEC_NIF, EJERCICIO, SECUENCIA, ORDEN, CNAE, IMP_TOT, IMP_DED, TIPO, PORC, "
                 "OBS) VALUES ('" +
                 std::string(nif) + "', '" + ejercicio + "', " + std::to_string(secuencia) + ", " +
                 std::to_string(orden) + ", " + valores + ")");
    }
    // Builds an ENTIDAD_353 and adds it to the return's LISTA_ENTIDADES under a key made from the
    // NIF, for example ENTIDAD_B11111111. It is returned so that a test can look at it again after
    // the records are generated. The return must already hold the list, as a 353 from declaracion
    // does.
    CollectionPtr entidad(const CollectionPtr& datos, const char* nif, const char* dominante, const char* particip,
                          const char* resultado)
    {
        auto& o = *KOVEL_MAIN::objGestorObjetos;
        auto e = Collection::create();
        o.booCrearObjeto("ENTIDAD_353", e);
        o.AsignarValor("ENTIDAD_353", "NIF", Value(nif), e);
        o.AsignarValor("ENTIDAD_353", "DOMINANTE", Value(dominante), e);
        o.AsignarValor("ENTIDAD_353", "PARTICIP", dinero(particip), e);
        o.AsignarValor("ENTIDAD_353", "RDO_322", dinero(resultado), e);
        o.AsignarValor("ENTIDAD_353", "NUM_LIQ", Value(std::string("L") + nif), e);
        datos->collection("LISTA_ENTIDADES")->add(e, std::string("ENTIDAD_") + nif);
        return e;
    }
    // The sign is a field apart from the amount: a result of -250.75 reads as "-|000000000025075".
    std::string e01(const std::string& r)
    {
        return campo(r, "TIPO_ENT") + "|" + campo(r, "NIF") + "|" + campo(r, "PARTICIP") + "|" +
               campo(r, "SIGNO_RDO_322") + "|" + campo(r, "RDO_322");
    }
};

// Goes through the written file rather than the loader, so the place of the rows among the other
// records is tested too. Invoice numbers are filled with zeros to nine digits: 120 becomes
// 000000120.
TEST_F(Libros, InvoiceRowsIssuedThenReceivedWithoutBlankSeries)
{
    auto datos = declaracion("390");
    poner(datos, "FACTURAS", "EMI_SERIE_01", Value("A"));
    poner(datos, "FACTURAS", "EMI_INICIO_01", Value(std::int32_t(1)));
    poner(datos, "FACTURAS", "EMI_FIN_01", Value(std::int32_t(120)));
    poner(datos, "FACTURAS", "EMI_SERIE_02", Value("   "));   // numbers but a blank series: no row
    poner(datos, "FACTURAS", "EMI_INICIO_02", Value(std::int32_t(5)));
    poner(datos, "FACTURAS", "EMI_SERIE_03", Value("2009-B"));
    poner(datos, "FACTURAS", "EMI_INICIO_03", Value(std::int32_t(7)));
    // 999999999 fills all nine digits of the field, so it comes out without any zeros in front.
    poner(datos, "FACTURAS", "EMI_FIN_03", Value(std::int32_t(999999999)));
    // On the received side a value is put in slot 12 alone; the slots before it do not end the
    // search for rows.
    poner(datos, "FACTURAS", "REC_SERIE_12", Value("R"));
    poner(datos, "FACTURAS", "REC_INICIO_12", Value(std::int32_t(3)));
    poner(datos, "FACTURAS", "REC_FIN_12", Value(std::int32_t(4)));
    // The file has to be written before deTipo and tipos, which read it back from disk.
    ASSERT_TRUE(escribir(datos)) << ::testing::PrintToString(cajas());
    std::vector<std::string> filas;
    for (const auto& r : deTipo("F01"))
        filas.push_back(f01(r));
    EXPECT_THAT(filas, ElementsAre("E|A|000000001|000000120", "E|2009-B|000000007|999999999",
                                   "R|R|000000003|000000004"));
    // After the boxes.
    const auto t = tipos();
    EXPECT_EQ(t.back(), "F01");
}

// Each loader must answer true and leave the collection empty for these models; registros checks
// the first half of that.
TEST_F(Libros, ModelsWithoutBooksProrrataOrEntitiesGiveNone)
{
    for (const char* modelo : {"303", "310", "322"}) {
        auto datos = declaracion(modelo);
        for (const char* libro : {"E", "R"})
            EXPECT_THAT(registros([&](const CollectionPtr& r) {
                            return m_presentacion.booCargarFacturas(datos, r, libro);
                        }),
                        IsEmpty())
                << modelo;
        EXPECT_THAT(registros([&](const CollectionPtr& r) { return m_presentacion.booCargarProrratas(datos, r); }),
                    IsEmpty());
        EXPECT_THAT(registros([&](const CollectionPtr& r) {
                        return m_presentacion.booGenerarRegistrosEntidades(datos, r);
                    }),
                    IsEmpty());
    }
    // A 391 has books but no prorrata.
    auto datos = declaracion("391");
    // The same NIF, year and sequence as a row that a 390 does load in the next test, so the model
    // is what keeps this one out.
    prorrata(1, pruebas_declaraciones::kNif, "2009", 1, "'0111', '15.5', '1', 'G', 0, ''");
    EXPECT_THAT(registros([&](const CollectionPtr& r) { return m_presentacion.booCargarProrratas(datos, r); }),
                IsEmpty());
}

// Two rows belong to the return and three differ from it in a single key: the sequence, the year
// or the declarant. The three carry CNAE 9999, so a filter that lets one through shows at once in
// the list.
TEST_F(Libros, ProrrataRowsOfTheReturnOnly)
{
    auto datos = declaracion("390");
    ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('B99999999', 'Otro')");
    prorrata(1, pruebas_declaraciones::kNif, "2009", 1, "'0111', '15.5', '1', 'G', 0, 'primera'");
    // Covers the odd values in one row: -2000 becomes 200000 cents without its sign, a NULL
    // IMP_DED becomes fifteen zeros, and the doubled apostrophe is stored as a single one.
    prorrata(2, pruebas_declaraciones::kNif, "2009", 1, "'4711', '-2000', NULL, 'E', 85, 'O''Brien'");
    prorrata(1, pruebas_declaraciones::kNif, "2009", 2, "'9999', '1', '1', 'G', 1, 'otra secuencia'");
    prorrata(1, pruebas_declaraciones::kNif, "2008", 1, "'9999', '1', '1', 'G', 1, 'otro año'");
    prorrata(1, "B99999999", "2009", 1, "'9999', '1', '1', 'G', 1, 'otro declarante'");
    const auto r = registros([&](const CollectionPtr& c) { return m_presentacion.booCargarProrratas(datos, c); });
    std::vector<std::string> filas;
    for (const auto& t : r)
        filas.push_back(campo(t, "CNAE") + "|" + kovel::text::trim(campo(t, "IMP_TOT")) + "|" +
                        campo(t, "IMP_DED") + "|" + campo(t, "TIPO") + "|" + campo(t, "PORC") + "|" + campo(t, "OBS"));
    // Amounts in cents without sign; a 0 percentage is empty.
    EXPECT_THAT(filas, ElementsAre("0111|000000000001550|000000000000100|G||primera",
                                   "4711|000000000200000|000000000000000|E|85|O'Brien"));
}

// The cases place the dominant entity first, second and third by NIF, so coming first in the
// records cannot be an effect of the sort. Its record carries 12345678Z instead of the NIF it has
// in the list.
TEST_F(Libros, EntitiesDominantFirstThenByNif)
{
    const struct {
        const char* dominante;
        std::vector<std::string> orden;
    } casos[] = {
        {"A22222222", {"X|12345678Z", "|B11111111", "|C33333333"}},
        {"B11111111", {"X|12345678Z", "|A22222222", "|C33333333"}},
        {"C33333333", {"X|12345678Z", "|A22222222", "|B11111111"}},
    };
    for (const auto& c : casos) {
        auto datos = declaracion("353");
        // Added out of NIF order, so a loader that kept the order of the list would fail.
        for (const char* nif : {"B11111111", "A22222222", "C33333333"})
            entidad(datos, nif, std::string(nif) == c.dominante ? "X" : "", "45.5", "10");
        std::vector<std::string> orden;
        for (const auto& r :
             registros([&](const CollectionPtr& x) { return m_presentacion.booGenerarRegistrosEntidades(datos, x); }))
            orden.push_back(campo(r, "TIPO_ENT") + "|" + campo(r, "NIF"));
        EXPECT_EQ(orden, c.orden) << c.dominante;
    }
}

TEST_F(Libros, EntityValuesAndTheDominantOnesOnACopy)
{
    auto datos = declaracion("353");
    auto dominante = entidad(datos, "A22222222", "X", "30", "-250.75");
    entidad(datos, "B11111111", "", "45.5", "0");
    entidad(datos, "C33333333", "", "12.3456", "99.999");
    std::vector<std::string> filas;
    for (const auto& r :
         registros([&](const CollectionPtr& x) { return m_presentacion.booGenerarRegistrosEntidades(datos, x); }))
        filas.push_back(e01(r));
    EXPECT_THAT(filas, ElementsAre("X|12345678Z|100000|-|000000000025075", "|B11111111|045500||000000000000000",
                                   "|C33333333|012345||000000000009999"));
    // The return's own entity is as it was.
    EXPECT_EQ(dominante->item("NIF").toText(), "A22222222");
    // The 100 and the other NIF belong to the record alone. If they were written into the list,
    // generating the records would change the return itself.
    EXPECT_EQ(dominante->item("PARTICIP").toCurrency(), Currency::parse("30"));
    EXPECT_THAT(cajas(), IsEmpty());
}

TEST_F(Libros, GroupWithoutEntityListGivesNoRecord)
{
    auto datos = declaracion("353");
    // The whole list is taken out, which differs from an empty list: the loader must cope with the
    // missing key and still return true.
    datos->remove("LISTA_ENTIDADES");
    EXPECT_THAT(registros([&](const CollectionPtr& x) { return m_presentacion.booGenerarRegistrosEntidades(datos, x); }),
                IsEmpty());
}

} // namespace
