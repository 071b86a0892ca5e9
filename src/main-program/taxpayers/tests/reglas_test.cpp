// The window-free rules of the taxpayer windows, as tables: the list's
// filter text, tax-number completion, heading completion, the prorrata
// amount normalising and the prorrata percentage.
#include "main-program/taxpayers/reglas_declarantes.h"
#include "main-program/taxpayers/servicios_motor.h"

#include "platform/currency.h"

#include <gtest/gtest.h>

namespace {

using kovel::Collection;
using kovel::Value;

// Runs fixed tables of input and expected text through free functions that need no window, so a
// change of rule shows up as one failing row. The helper below builds the collection the list
// window keeps for its filter: one entry per condition, keyed by its column, holding VALOR, CAMPO
// and OPERADOR. The filter tests pass such collections to the composer; the other tests pass plain
// text or amounts straight to the function under test.
kovel::CollectionPtr acotacion(std::initializer_list<std::array<const char*, 3>> entradas)
{
    auto c = Collection::create();
    for (const auto& e : entradas) {
        auto x = Collection::create();
        x->add(Value(e[0]), "VALOR");
        x->add(Value(e[1]), "CAMPO");
        x->add(Value(e[2]), "OPERADOR");
        c->add(x, e[1]);
    }
    return c;
}

TEST(FiltroLista, ComposesTheConditionsInTheOrderTheyWereSet)
{
    using reglas_declarantes::strComponerSQLFiltro;
    EXPECT_EQ(strComponerSQLFiltro(Collection::create()), "");
    EXPECT_EQ(strComponerSQLFiltro(nullptr), "");
    // An upper limit moves on by one letter: D becomes 'E', so a name such as DIAZ, which sorts
    // after the bare letter D, still falls inside the range.
    EXPECT_EQ(strComponerSQLFiltro(acotacion({{"B", "NOMBRE_DESDE", ">="}, {"D", "NOMBRE_HASTA", "<="}})),
              "NOMBRE_DESDE>='B' AND NOMBRE_HASTA<='E'");
    EXPECT_EQ(strComponerSQLFiltro(acotacion({{"M", "NOMBRE_HASTA", "<="}})), "NOMBRE_HASTA<='N'");
    // Up to Z is no condition at all.
    EXPECT_EQ(strComponerSQLFiltro(acotacion({{"Z", "NOMBRE_HASTA", "<="}})), "");
    // The dropped Z condition must take its AND with it, or the text would start with a dangling
    // operator.
    EXPECT_EQ(strComponerSQLFiltro(acotacion({{"Z", "NOMBRE_HASTA", "<="}, {"A", "NOMBRE_DESDE", ">="}})),
              "NOMBRE_DESDE>='A'");
    EXPECT_EQ(strComponerSQLFiltro(acotacion({{"Gran empresa", "SIT_TRIB_CAS", "="}, {"C", "NOMBRE_DESDE", ">="}})),
              "SIT_TRIB_CAS='Gran empresa' AND NOMBRE_DESDE>='C'");
}

TEST(FiltroLista, AQuoteInAValueStaysInsideItsLiteralAndStrangeColumnsOrOperatorsAreLeftOut)
{
    using reglas_declarantes::strComponerSQLFiltro;
    // Doubling the quotes keeps the OR as text inside the literal, so it is compared and never run
    // as a condition.
    EXPECT_EQ(strComponerSQLFiltro(acotacion({{"L'Alqueria' OR '1'='1", "SIT_TRIB_EUS", "="}})),
              "SIT_TRIB_EUS='L''Alqueria'' OR ''1''=''1'");
    // One entry has an odd column and the other an odd operator; each is dropped whole, leaving
    // the empty filter.
    EXPECT_EQ(strComponerSQLFiltro(acotacion({{"x", "NIF) OR (1", "="}, {"B", "NOMBRE_DESDE", ">= 1 OR"}})), "");
}

TEST(FormatoNif, CompletesShortNumbersAndLeavesNineCharactersAsTyped)
{
    // Padding depends on length: "B123C" has five characters, so four zeros bring it to nine,
    // while a text already longer than nine gets none.
    const std::pair<const char*, const char*> casos[] = {
        {"1234567", "01234567"},       // seven digits: one leading zero, eight characters
        {"1234567z", "01234567Z"},     // seven digits and a letter: nine characters
        {"B123C", "B0000123C"},        // a letter, three digits, a letter: zeros after the first letter
        {" 12345678z ", "12345678Z"},  // nine after trimming: upper-cased only
        {"abcdefghi", "ABCDEFGHI"},
        {"", ""},
        {"1234567890Z", "1234567890Z"},
    };
    for (const auto& [entrada, salida] : casos)
        EXPECT_EQ(reglas_declarantes::strFormatearNif(entrada), salida) << entrada;
}

TEST(Epigrafe, IsCompletedOnTheRightToFiveCharacters)
{
    // Empty text gives five zeros, not empty text. Six characters are not cut, which matters
    // because the taxpayer window itself writes "000000" for section 0.
    EXPECT_EQ(reglas_declarantes::strCompletarEpigrafe("453"), "45300");
    EXPECT_EQ(reglas_declarantes::strCompletarEpigrafe(""), "00000");
    EXPECT_EQ(reglas_declarantes::strCompletarEpigrafe(" 6832 "), "68320");
    EXPECT_EQ(reglas_declarantes::strCompletarEpigrafe("000000"), "000000");
}

TEST(Situacion, OnlyTheCapitalWordMarksTheSimplifiedRegime)
{
    // The comparison depends on case: the same words in small letters do not count.
    EXPECT_TRUE(reglas_declarantes::booSituacionSimplificada("RÉGIMEN SIMPLIFICADO"));
    EXPECT_FALSE(reglas_declarantes::booSituacionSimplificada("Régimen simplificado"));
    EXPECT_FALSE(reglas_declarantes::booSituacionSimplificada("Régimen general"));
}

TEST(ImporteProrrata, CutsTheIntegerPartToItsLastThirteenDigitsAndTheDecimalsToTwo)
{
    // Digits are cut, never rounded: "1,239" gives "1,23". The sign is kept and does not count
    // among the thirteen digits. With a comma present the points stay as typed.
    const std::pair<const char*, const char*> casos[] = {
        {"1234,5", "1234,5"},
        {" 1.234,56 ", "1.234,56"},
        {"123456789012345", "3456789012345"},
        {"1,239", "1,23"},
        {"-123456789012345,678", "-3456789012345,67"},
        {",123", ",12"},
        {"12.345", "12,34"},   // one point is the decimal separator
        {"", ""},
    };
    for (const auto& [entrada, salida] : casos)
        EXPECT_EQ(reglas_declarantes::strNormalizarImporte(entrada), salida) << entrada;
}

TEST(PorcentajeProrrata, IsRaisedToTheNextWholeNumberAndEmptyOutsideItsRange)
{
    // The result of the parse is dereferenced unchecked, so the amounts in the table must be
    // readable numbers.
    auto c = [](const char* t) { return *kovel::Currency::parse(t); };
    // 200 of 300 is 66.67 and gives 67; 0.01 of a million still gives 1; an exact 50 stays 50. A
    // share above the total, or a zero or negative amount, gives empty text.
    const std::tuple<const char*, const char*, const char*> casos[] = {
        {"300", "200", "67"},  {"1000", "1000", "100"}, {"1000000", "0.01", "1"}, {"100", "150", ""},
        {"0", "10", ""},       {"100", "0", ""},        {"200", "100", "50"},     {"-100", "50", ""},
    };
    for (const auto& [total, deducible, esperado] : casos)
        EXPECT_EQ(servicios_motor::strPorcentajeProrrataCalculado(c(total), c(deducible)), esperado)
            << total << " / " << deducible;
}

} // namespace
