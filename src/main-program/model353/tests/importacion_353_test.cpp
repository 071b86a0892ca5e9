// The rows of the group window's entity list and of the import of the
// members' 322 results, apart from any window: the cells of an entity, the
// state of a member's row, which stored results may be imported, and the
// member and entity queries with their values written as literals.
#include "main-program/model353/importacion_353.h"
#include "main-program/model353/reglas_353.h"

#include "common/regional_settings.h"

#include <gtest/gtest.h>

namespace {

using kovel::Currency;

// Runs the row, state and query functions of the group's lists over tables of cases and compares
// exact texts and codes, with no window or database open. Amounts are written as text and parsed
// by one helper; another builds a group that already holds a single entity. The cell test changes
// the process-wide regional settings and puts them back, so the order of the tests does not
// matter.
Currency Importe353(const char* t) { return *Currency::parse(t); }

// The entity is filed under the key that the state check looks up, and its RDO_322 is stored as an
// amount rather than as text.
kovel::CollectionPtr EntidadesConResultado(const char* clave, const char* resultado)
{
    auto entidad = kovel::Collection::create();
    entidad->add(kovel::Value(Importe353(resultado)), "RDO_322");
    auto lista = kovel::Collection::create();
    lista->add(entidad, clave);
    return lista;
}

TEST(FilasEntidades353, AnEntitysRowShowsItsCellsAndOneSpaceForNothing)
{
    // This copy is put back on the last line. The cases use EXPECT, so a failed one does not skip
    // the restoring.
    const auto ajustes = kovel::regionalSettings();
    kovel::RegionalSettings es = ajustes;
    es.decimalSeparator = ",";
    es.thousandsSeparator = ".";
    kovel::setRegionalSettings(es);
    struct {
        const char* nif;
        bool dominante;
        const char *resultado, *participacion, *numLiq;
        std::array<std::string, 5> celdas;
    } casos[] = {
        {"12345678Z", true, "1200", "100", "", {"A12345678Z", "12345678Z", "1.200,00", "100,000%", " "}},
        {" b1234567c", false, "-300", "49.999", "W12345678", {"ZB1234567C", " b1234567c", "-300,00", "49,999%", "W12345678"}},
        {"A11111111", false, "0", "0", "ZELTA", {"ZA11111111", "A11111111", " ", " ", "ZELTA"}},
        {"", false, "1234567.5", "50", "", {"Z", " ", "1.234.567,50", "50,000%", " "}},
    };
    // In the second case the sort key takes the tax number trimmed and in capitals (ZB1234567C),
    // while the cell keeps its space and small letters. An empty number leaves a bare Z as key.
    // The inputs use a point for decimals whatever the settings say: 1234567.5 shows as
    // 1.234.567,50.
    for (const auto& c : casos)
        EXPECT_EQ(reglas353::CeldasEntidad(c.nif, c.dominante, Importe353(c.resultado), Importe353(c.participacion),
                                           c.numLiq),
                  c.celdas)
            << c.nif;
    kovel::setRegionalSettings(ajustes);
}

TEST(FilasEntidades353, AMembersRowStateComparesItsResultWithTheGroupsEntity)
{
    struct {
        const char* clave;
        const char* resultado;   // as the work database holds it
        int estado;
        std::int32_t mensaje;
    } casos[] = {
        {"ENTIDAD_B1234567C", "1200", 1, 107},    // not in the group yet
        {"ENTIDAD_A11111111", "1200", 0, 109},    // the same amount
        {"ENTIDAD_A11111111", "1200.00", 0, 109}, // compared as amounts
        {"ENTIDAD_A11111111", "1200.01", 2, 108},
        {"ENTIDAD_A11111111", "", 2, 108},        // an empty result is 0
        {"", "1200", 1, 107},
    };
    const auto lista = EntidadesConResultado("ENTIDAD_A11111111", "1200");
    for (const auto& c : casos) {
        // A key the group lacks gives 1 whatever the amount: ENTIDAD_B1234567C has the same 1200
        // as the stored entity and is still new. Amounts count only once the key is found.
        const int estado = importacion353::EstadoFila(lista, c.clave, c.resultado);
        EXPECT_EQ(estado, c.estado) << c.clave << " " << c.resultado;
        EXPECT_EQ(importacion353::MensajeEstado(estado), c.mensaje);
    }
    EXPECT_EQ(importacion353::EstadoFila(nullptr, "ENTIDAD_A11111111", "1200"), 1) << "a return without entities";
}

TEST(FilasEntidades353, OnlyAnAmountOrNothingIsImported)
{
    // Blank text passes as no result, and spaces around an amount do not matter.
    for (const char* valido : {"", "  ", "0", "1200", "-300.5", " 450 "})
        EXPECT_TRUE(importacion353::booResultadoImportable(valido)) << valido;
    // The stored form has a point for decimals and no grouping, so the screen form 1.200,00 is
    // refused, and so is the exponent in 12e3.
    for (const char* invalido : {"abc", "1.200,00", "12e3", "1200 EUR", "--3"})
        EXPECT_FALSE(importacion353::booResultadoImportable(invalido)) << invalido;
}

TEST(FilasEntidades353, TheQueriesWriteTheirValuesAsLiterals)
{
    // The apostrophe in the group number is doubled to stay inside its literal. The year comes in
    // as a number and is written as quoted text.
    const auto miembros = importacion353::SentenciaMiembros("G'01", 2010, "E");
    ASSERT_TRUE(miembros);
    EXPECT_NE(miembros->find("PERSONAS.NUM_GRP = 'G''01'"), std::string::npos) << *miembros;
    EXPECT_NE(miembros->find("DECLARACIONES.EJERCICIO = '2010'"), std::string::npos);
    // Within a member the sequences ascend, so its highest one is its last row.
    EXPECT_NE(miembros->find("ORDER BY DEC_322.DEC_NIF, DEC_322.SECUENCIA"), std::string::npos);
    // All four quotes are doubled, which keeps the whole text one value instead of a further
    // condition.
    const auto entidades = importacion353::SentenciaEntidades("X' OR '1'='1", 2010, "U", 2);
    ASSERT_TRUE(entidades);
    EXPECT_NE(entidades->find("DEC_NIF = 'X'' OR ''1''=''1'"), std::string::npos) << *entidades;
    EXPECT_NE(entidades->find("SECUENCIA = 2 ORDER BY NIF"), std::string::npos);
    // The length is passed because a plain literal would end at the NUL and arrive as "G".
    EXPECT_FALSE(importacion353::SentenciaMiembros(std::string("G\0", 2), 2010, "E")) << "a NUL is refused";
}

} // namespace
