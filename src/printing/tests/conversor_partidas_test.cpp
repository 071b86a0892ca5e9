// Box-number conversion: the table's shape, every row converted both ways
// through the converter, and the cases a box writer meets.
#include "platform/testing/recording_message_boxes.h"
#include "printing/conversor_partidas.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

using impresion::clsConversorPartidas;
using impresion::filasConversionPartidas;
using impresion::strClaveConversion;
using kovel::testing::RecordingMessageBoxes;

namespace {

// A box and the box it must become in the other scheme, with the texts that come along.
struct ConversionEsperadaPartida {
    std::int32_t numero, secuencia;
    std::int32_t numeroOtro, secuenciaOtro;
    const char* tipo;
    const char* vec;   // common direction: value-on-error; other: unused
};

// What a caller that passes its own texts gets back.
struct ResultadoConversionPartida {
    // Starting values that no row gives, so a result the converter did not touch can be told from
    // one it set. generable starts as false, so a true must have come from the converter.
    std::int32_t numero = -99, secuencia = -99;
    std::string tipo = "previo", vec = "previo";
    bool generable = false;
};

// Territory to common scheme. This direction has no generable flag, so that member keeps its
// starting value.
ResultadoConversionPartida aComun(const clsConversorPartidas& c, std::int32_t n, std::int32_t s)
{
    ResultadoConversionPartida r;
    c.ConversionNorvela_Comun(n, s, r.numero, r.secuencia, r.tipo, r.vec);
    return r;
}

// Common to territory scheme. Here the flag is set, and vec stays "previo" because this direction
// does not return it.
ResultadoConversionPartida aNorvela(const clsConversorPartidas& c, std::int32_t n, std::int32_t s)
{
    ResultadoConversionPartida r;
    c.ConversionComun_Norvela(n, s, r.numero, r.secuencia, r.tipo, r.generable);
    return r;
}

} // namespace

TEST(ConversorPartidas, TheTableHas262RowsOf52NotGenerableAndNoSharedKey)
{
    const auto& filas = filasConversionPartidas();
    ASSERT_EQ(filas.size(), 262u);
    // insert reports false for a key already present, so a repeated key in either scheme is caught
    // at its row. The set of numbers is also sorted, which the loop at the end needs.
    std::set<std::string> norvela, comun;
    std::set<std::int32_t> noGenerables;
    for (const auto& f : filas) {
        EXPECT_TRUE(norvela.insert(strClaveConversion(f.NP_NORVELA, f.NS_NORVELA)).second) << f.NP_NORVELA;
        EXPECT_TRUE(comun.insert(strClaveConversion(f.NP_COMUN, f.NS_COMUN)).second) << f.NP_COMUN;
        if (!f.GENERABLE_NORVELA)
            noGenerables.insert(f.NP_NORVELA);
        // A row for every sequence is one in both schemes.
        EXPECT_EQ(f.NS_NORVELA < 0, f.NS_COMUN < 0) << f.NP_NORVELA;
    }
    // The numbers that cannot be generated run from 1814 in steps of 3: 1814 + 51 × 3 = 1967. The
    // count is asserted first, since reading the last element of an empty set is undefined.
    ASSERT_EQ(noGenerables.size(), 52u);
    std::int32_t n = 1814;
    for (std::int32_t x : noGenerables) {
        EXPECT_EQ(x, n);
        n += 3;
    }
    EXPECT_EQ(*noGenerables.rbegin(), 1967);
}

TEST(ConversorPartidas, KeysSpellNumberAndSequenceOrAnySequence)
{
    // A negative sequence means any sequence and is spelled "K". Sequence 0 is an ordinary one,
    // and a negative number keeps its sign in the key.
    EXPECT_EQ(strClaveConversion(-5249, -1), "K_-5249_K");
    EXPECT_EQ(strClaveConversion(1700, 0), "K_1700_0");
    EXPECT_EQ(strClaveConversion(2324, 10), "K_2324_10");
}

TEST(ConversorPartidas, EveryRowConvertsBothWays)
{
    // Declared before the converter, because refused rows are reported by a message box while the
    // converter is being built.
    RecordingMessageBoxes cajas;
    const clsConversorPartidas c;
    EXPECT_TRUE(cajas.boxes().empty()) << "the table loads without a refused row";
    for (const auto& f : filasConversionPartidas()) {
        // An any-sequence row is tried with two sequences, which it keeps.
        const std::vector<std::int32_t> secuencias =
            f.NS_NORVELA < 0 ? std::vector<std::int32_t>{0, 7} : std::vector<std::int32_t>{f.NS_NORVELA};
        for (std::int32_t s : secuencias) {
            SCOPED_TRACE(std::to_string(f.NP_NORVELA) + " / " + std::to_string(s));
            const auto ida = aComun(c, f.NP_NORVELA, s);
            EXPECT_EQ(ida.numero, f.NP_COMUN);
            EXPECT_EQ(ida.secuencia, f.NS_COMUN < 0 ? s : f.NS_COMUN);
            EXPECT_EQ(ida.tipo, f.TP_COMUN);
            EXPECT_EQ(ida.vec, f.VEC_COMUN);
            // The way back starts from the result of the way there, not from the table, so the
            // pair must return to where it began: 2369 / 0 becomes 2324 / 10 and then 2369 / 0
            // again.
            const auto vuelta = aNorvela(c, ida.numero, ida.secuencia);
            EXPECT_EQ(vuelta.numero, f.NP_NORVELA);
            EXPECT_EQ(vuelta.secuencia, s);
            EXPECT_EQ(vuelta.tipo, f.TP_NORVELA);
            EXPECT_EQ(vuelta.generable, f.GENERABLE_NORVELA);
        }
    }
}

// Values written out by hand for every group of the table, so that a wrong
// group in the shared table is caught here.
TEST(ConversorPartidas, EachGroupConvertsToTheCommonScheme)
{
    const clsConversorPartidas c;
    // The boxes from 2320 fold five to a sequence. 2343 is 23 past 2320, four full groups and 3
    // over, so it becomes 2323 with sequence 5; 2369 is 49 past, nine groups and 4 over, giving
    // 2324 with sequence 10. The 1700s go from sequence 0 to 1, the 1800s from 1 to 0.
    const ConversionEsperadaPartida casos[] = {
        {1700, 0, 1700, 1, "", ""},       {1707, 0, 1707, 1, "", ""},
        {1800, 1, 1800, 0, "", ""},       {1813, 1, 1813, 0, "", ""},
        {1814, 1, 1814, 0, "", ""},       {1969, 1, 1969, 0, "", ""},
        {2000, 1, 2000, 0, "", ""},       {2011, 1, 2011, 0, "", ""},
        {2320, 0, 2320, 1, "", ""},       {2324, 0, 2324, 1, "", ""},
        {2325, 0, 2320, 2, "", ""},       {2343, 0, 2323, 5, "", ""},
        {2369, 0, 2324, 10, "", ""},      {-5249, 4, 6605, 4, "", ""},
        {-2308, 0, 1710, 1, "", ""},      {-2309, 0, 1710, 2, "", ""},
        {-2310, 0, 1710, 3, "", ""},      {6000, 3, 6000, 3, "ENT", "0000"},
        {6534, 0, 6534, 0, "ENT", "0000"}, {4023, 2, 4023, 2, "ENT", "0000"},
        {3504, 1, 3504, 1, "ENT", "99"},  {3576, 0, 3576, 0, "ENT", "99"},
        {3573, 5, 3573, 5, "ENT", "99"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(std::to_string(k.numero) + " / " + std::to_string(k.secuencia));
        const auto r = aComun(c, k.numero, k.secuencia);
        EXPECT_EQ(r.numero, k.numeroOtro);
        EXPECT_EQ(r.secuencia, k.secuenciaOtro);
        EXPECT_EQ(r.tipo, k.tipo);
        EXPECT_EQ(r.vec, k.vec);
    }
}

TEST(ConversorPartidas, BoxesWithoutARowKeepNumberSequenceAndTheCallersTexts)
{
    const clsConversorPartidas c;
    // Near misses as well as unknown numbers: 1700 has a row for sequence 0 but not for 3, and
    // 2370 is one past 2369. The sequence -1 spells the same key as a row for every sequence, and
    // must still find nothing for box -1.
    const std::pair<std::int32_t, std::int32_t> sinFila[] = {
        {1750, 0}, {1700, 3}, {1800, 0}, {2320, 1}, {2370, 0}, {-2308, 1}, {0, 0}, {-1, -1}};
    for (auto [n, s] : sinFila) {
        SCOPED_TRACE(std::to_string(n) + " / " + std::to_string(s));
        const auto r = aComun(c, n, s);
        EXPECT_EQ(r.numero, n);
        EXPECT_EQ(r.secuencia, s);
        // "previo" shows that the text was left alone. A row with an empty type would have
        // replaced it with an empty text, as the cases of the test above expect.
        EXPECT_EQ(r.tipo, "previo");
        EXPECT_EQ(r.vec, "previo");
    }
}

TEST(ConversorPartidas, CommonBoxesGoBackWithTheirGenerableFlag)
{
    const clsConversorPartidas c;
    // 1817 is 1814 + 3 and so cannot be generated, while its neighbour 1818 can. 1700 / 0 has no
    // row in this direction because territory box 1700 / 0 is common box 1700 / 1.
    struct {
        std::int32_t n, s, n2, s2;
        const char* tipo;
        bool generable;
    } casos[] = {
        {1817, 0, 1817, 1, "", false}, {1818, 0, 1818, 1, "", true},  {1814, 0, 1814, 1, "", false},
        {2324, 10, 2369, 0, "", true}, {1710, 2, -2309, 0, "", true}, {6605, 4, -5249, 4, "", true},
        {6000, 9, 6000, 9, "TX", true}, {3576, 0, 3576, 0, "TX", true},
        // No row: kept, generable, the caller's type untouched.
        {1750, 0, 1750, 0, "previo", true}, {1700, 0, 1700, 0, "previo", true},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(std::to_string(k.n) + " / " + std::to_string(k.s));
        const auto r = aNorvela(c, k.n, k.s);
        EXPECT_EQ(r.numero, k.n2);
        EXPECT_EQ(r.secuencia, k.s2);
        EXPECT_EQ(r.tipo, k.tipo);
        EXPECT_EQ(r.generable, k.generable);
    }
}

// Rules of the lookups that the shipped table does not exercise: no box
// there has both an exact row and a row for every sequence.
TEST(ConversorPartidas, AnExactRowWinsOverARowForEverySequence)
{
    // The row for every sequence stands first on purpose to the test: the exact row must win
    // although it was added later.
    const clsConversorPartidas c({{500, -1, "TX", 600, -1, "ENT", "0", true},
                                  {500, 2, "", 700, 9, "N0", "", false}});
    auto r = aComun(c, 500, 2);
    EXPECT_EQ(std::make_tuple(r.numero, r.secuencia, r.tipo), std::make_tuple(700, 9, std::string("N0")));
    // Sequence 3 has no exact row, so the general one applies and the sequence is carried over:
    // 500 / 3 becomes 600 / 3.
    r = aComun(c, 500, 3);
    EXPECT_EQ(std::make_tuple(r.numero, r.secuencia, r.tipo, r.vec),
              std::make_tuple(600, 3, std::string("ENT"), std::string("0")));
    // The same two rows from the other side: 700 / 9 matches exactly and brings its false flag,
    // while 600 / 9 goes through the general row and keeps its 9.
    r = aNorvela(c, 700, 9);
    EXPECT_EQ(std::make_tuple(r.numero, r.secuencia, r.generable), std::make_tuple(500, 2, false));
    r = aNorvela(c, 600, 9);
    EXPECT_EQ(std::make_tuple(r.numero, r.secuencia, r.tipo, r.generable),
              std::make_tuple(500, 9, std::string("TX"), true));
}

TEST(ConversorPartidas, ARowRefusedByOneIndexIsStillOfferedToTheOther)
{
    RecordingMessageBoxes cajas;
    // The second row repeats the first one's territory key only.
    const clsConversorPartidas c({{10, 0, "", 20, 0, "", "", true}, {10, 0, "", 30, 1, "", "", true}});
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "AgregarConversion");
    EXPECT_EQ(cajas.boxes()[0].icon, kovel::MsgIcon::Information);
    // The first row keeps the repeated key; the later one does not replace it.
    auto r = aComun(c, 10, 0);
    EXPECT_EQ(std::make_pair(r.numero, r.secuencia), std::make_pair(20, 0));
    // The refused row still works in the common direction, so here two common boxes lead back to
    // territory box 10 / 0.
    r = aNorvela(c, 30, 1);
    EXPECT_EQ(std::make_pair(r.numero, r.secuencia), std::make_pair(10, 0));
}
