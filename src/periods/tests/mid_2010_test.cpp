// The mid-2010 flag for every model and period code, and the rule that a
// return may not move into or out of the second half of 2010.
#include "periodos_fixture.h"

#include "platform/testing/recording_message_boxes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kovel::periods {
namespace {

using prueba::inicializar;

const std::vector<std::string> kPrimeraMitad = {"1", "2", "E", "F", "M", "B", "Y", "J"};
const std::vector<std::string> kSegundaMitad = {"3", "4", "U", "G", "S", "O", "N", "D"};

std::vector<std::string> todosLosCodigos()
{
    std::vector<std::string> c = {"0"};
    c.insert(c.end(), kPrimeraMitad.begin(), kPrimeraMitad.end());
    c.insert(c.end(), kSegundaMitad.begin(), kSegundaMitad.end());
    return c;
}

bool en(const std::vector<std::string>& v, const std::string& s)
{
    return std::find(v.begin(), v.end(), s) != v.end();
}

TEST(Mid2010Flag, EveryModelAndPeriodOf2010)
{
    clsControlPeriodo trimestral;
    inicializar(trimestral);        // 303 quarterly
    clsControlPeriodo mensual;
    inicializar(mensual, "S");      // 303 monthly
    // Models whose second-half codes raise the flag; the annual models never do.
    struct Caso { const clsControlPeriodo* control; const char* modelo; bool usaLaMitad; };
    const Caso casos[] = {
        {&trimestral, "303", true}, {&mensual, "303", true}, {&trimestral, "310", true},
        {&trimestral, "322", true}, {&trimestral, "353", true}, {&trimestral, "390", false},
        {&trimestral, "391", false}, {&trimestral, "999", false},
    };
    for (const Caso& k : casos) {
        for (const std::string& p : todosLosCodigos()) {
            // Quarter and month codes count alike, whatever the model's type.
            const bool esperado = k.usaLaMitad && en(kSegundaMitad, p);
            EXPECT_EQ(k.control->boo2Semestre2010(k.modelo, 2010, p), esperado) << k.modelo << " " << p;
            for (std::int32_t anyo : {2009, 2011, 2006, 0})
                EXPECT_FALSE(k.control->boo2Semestre2010(k.modelo, anyo, p)) << k.modelo << " " << p << " " << anyo;
        }
    }
}

TEST(Mid2010Flag, CasesAsTheContainersMeetThem)
{
    clsControlPeriodo trimestral;
    inicializar(trimestral);
    clsControlPeriodo mensual;
    inicializar(mensual, "S");
    struct Caso { const clsControlPeriodo* control; const char* modelo; std::int32_t anyo; const char* periodo; bool flag; };
    const Caso casos[] = {
        {&trimestral, "303", 2010, "3", true},
        {&trimestral, "303", 2010, "2", false},
        {&mensual, "303", 2010, "U", true},
        {&mensual, "303", 2010, "J", false},
        {&mensual, "303", 2010, "D", true},
        {&trimestral, "310", 2010, "4", true},
        {&trimestral, "322", 2009, "N", false},
        {&trimestral, "390", 2010, "0", false},
        {&trimestral, "391", 2010, "0", false},
        {&trimestral, "310", 2010, "S", true},    // a month code given to a quarterly model
        {&trimestral, "322", 2010, "3", true},    // a quarter code given to a monthly model
        {&trimestral, " 303", 2010, "3", false},  // found by the trimmed key, but not exactly "303"
        {&trimestral, "303 ", 2010, "3", false},
        {&trimestral, "303", 2010, "u", false},   // codes are compared exactly
        {&trimestral, "303", 2010, " 3", false},
        {&trimestral, "303", 2010, "", false},
    };
    for (const Caso& k : casos)
        EXPECT_EQ(k.control->boo2Semestre2010(k.modelo, k.anyo, k.periodo), k.flag)
            << "'" << k.modelo << "' " << k.anyo << " '" << k.periodo << "'";
}

TEST(Mid2010Flag, WithoutAModelTableNeverSet)
{
    testing::RecordingMessageBoxes boxes;
    clsControlPeriodo c;
    EXPECT_FALSE(c.boo2Semestre2010("303", 2010, "3"));
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST(PeriodChange, CasesOfTheRule)
{
    clsControlPeriodo c;   // the rule needs no initialisation
    struct Caso { std::int32_t anyoOrig; const char* perOrig; std::int32_t anyoCopia; const char* perCopia; bool ok; };
    const Caso casos[] = {
        {2010, "2", 2010, "3", false},
        {2010, "3", 2010, "4", true},
        {2010, "J", 2010, "U", false},
        {2010, "U", 2010, "E", false},
        {2009, "4", 2010, "1", true},
        {2009, "4", 2010, "3", false},
        {2010, "4", 2011, "1", false},
        {2010, "1", 2011, "1", true},
        {2009, "1", 2011, "1", true},
        // The openings of the annual "0".
        {2010, "0", 2010, "3", true},
        {2009, "0", 2010, "3", false},
        {2010, "3", 2010, "0", true},
        {2009, "0", 2010, "0", true},
        {2010, "D", 2010, "0", true},
        {2010, "0", 2011, "0", true},
        {2010, "0", 2010, "E", true},
        // Within a half, and across other years.
        {2010, "E", 2010, "J", true},
        {2010, "U", 2010, "D", true},
        {2010, "3", 2009, "3", false},
        {2008, "3", 2009, "4", true},
        {2010, "1", 2009, "4", true},
        // Codes compared exactly: a lower-case month belongs to no half.
        {2010, "u", 2010, "E", true},
        {2009, "4", 2010, "u", true},
    };
    for (const Caso& k : casos)
        EXPECT_EQ(c.booCambioPeriodoPermitido(k.anyoCopia, k.perCopia, k.anyoOrig, k.perOrig), k.ok)
            << k.anyoOrig << " " << k.perOrig << " -> " << k.anyoCopia << " " << k.perCopia;
}

TEST(PeriodChange, EveryPairOfCodesIn2010)
{
    clsControlPeriodo c;
    for (const std::string& orig : todosLosCodigos())
        for (const std::string& nuevo : todosLosCodigos()) {
            const bool cruza = (en(kSegundaMitad, orig) && en(kPrimeraMitad, nuevo)) ||
                               (en(kPrimeraMitad, orig) && en(kSegundaMitad, nuevo));
            EXPECT_EQ(c.booCambioPeriodoPermitido(2010, nuevo, 2010, orig), !cruza) << orig << " -> " << nuevo;
            // From another year only the second half of 2010 is closed, and
            // out of 2010 only from its second half.
            EXPECT_EQ(c.booCambioPeriodoPermitido(2010, nuevo, 2009, orig), !en(kSegundaMitad, nuevo))
                << orig << " -> " << nuevo;
            EXPECT_EQ(c.booCambioPeriodoPermitido(2011, nuevo, 2010, orig), !en(kSegundaMitad, orig))
                << orig << " -> " << nuevo;
            EXPECT_TRUE(c.booCambioPeriodoPermitido(2009, nuevo, 2008, orig)) << orig << " -> " << nuevo;
        }
}

} // namespace
} // namespace kovel::periods
