/*
 * Checks the PKWARE compressor and expander by file round trips and against two other decoders,
 * dcl::expand and the dynamite program. A round trip alone could hide an error made alike in both
 * directions, which a separate decoder brings out. The input comes from generators with fixed
 * seeds, so a failing case repeats exactly. The remaining tests cover bad input and the expansion
 * limit, where the returned value and the limit flag must be read together.
 */
#include "dcl_decoder.h"
#include "external_fixture.h"

#include "external/cls_compresor_pkware.h"
#include "platform/process.h"

#include <random>

using kovel::testing::readFile;
using kovel::testing::writeFile;

namespace {

// The standard fixes the sequence of mt19937 for a seed, so the bytes are the same in each run.
// They hardly compress, unlike those of text().
std::string randomBytesPkware(std::size_t n, unsigned seed)
{
    std::mt19937 g(seed);
    std::string s(n, '\0');
    for (auto& c : s)
        c = static_cast<char>(g());
    return s;
}

// Adds whole lines until there is enough and then cuts to exactly n bytes, possibly inside a
// letter of two bytes. The seed is fixed, so a shorter text is the beginning of a longer one.
std::string text(std::size_t n)
{
    std::string s;
    std::mt19937 g(7);
    while (s.size() < n)
        s += "11 A0 48 Bilbao " + std::to_string(g() % 100000) + " Declaración anual del IVA\r\n";
    s.resize(n);
    return s;
}

} // namespace

TEST(DclDecoder, DecodesThePublishedBinaryVector)
{
    // The length is given because the first byte is zero and would end a plain C string.
    const std::string v("\x00\x04\x82\x24\x25\x8f\x80\x7f", 8);
    EXPECT_EQ(dcl::expand(v).value_or("<fails>"), "AIAIAIAIAIAIA");
}

class Pkware : public ExternalTest {};

TEST_F(Pkware, RoundTripsAndWritesTheAsciiTypeWithA4096Dictionary)
{
    // The empty case matters because its output must still carry the two header bytes and expand
    // to nothing.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {{"empty", ""}, {"text", text(20000)}, {"random", randomBytesPkware(5000, 3)},
                 {"one megabyte", text(1 << 20)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string src = scratch.write("src", c.bytes);
        clsCompresorPkware pk;
        ASSERT_TRUE(pk.bPKWCompress(src, scratch / "z"));
        const std::string z = readFile(scratch / "z");
        ASSERT_GE(z.size(), 2u);
        // The first byte is the ASCII type and the second gives the dictionary as 64 shifted left
        // by it: 64 << 6 = 4096.
        EXPECT_EQ(z.substr(0, 2), std::string("\x01\x06", 2));
        // An independent decoder reads the same bytes back.
        EXPECT_EQ(dcl::expand(z).value_or("<fails>"), c.bytes);
        ASSERT_TRUE(pk.bPKWExtract(scratch / "z", scratch / "back"));
        EXPECT_EQ(readFile(scratch / "back"), c.bytes);
        // Only the owner may read or write the compressed file.
        EXPECT_EQ(kovel::testing::fileMode(scratch / "z"), 0600u);
    }
}

TEST_F(Pkware, ExpandsBinaryTypeAndEverySmallerDictionary)
{
    // With 33000 bytes the input is longer than the largest dictionary, so the window has to slide
    // at each of the three sizes.
    const std::string src = text(30000) + randomBytesPkware(3000, 9);
    for (unsigned type : {kovel::pkware::kTipoBinario, kovel::pkware::kTipoAscii}) {
        for (unsigned dict : {1024u, 2048u, 4096u}) {
            std::string z, back;
            ASSERT_EQ(kovel::pkware::comprimir(src, z, type, dict), 0u);
            writeFile(scratch / "z", z);
            clsCompresorPkware pk;
            EXPECT_TRUE(pk.bPKWExtract(scratch / "z", scratch / "back")) << type << " " << dict;
            EXPECT_EQ(readFile(scratch / "back"), src);
            EXPECT_EQ(dcl::expand(z).value_or("<fails>"), src);
        }
    }
}

TEST_F(Pkware, OurDecoderAgreesWithDynamiteOnBinaryStreams)
{
    const std::string src = text(40000) + randomBytesPkware(2000, 4);
    std::string z;
    ASSERT_EQ(kovel::pkware::comprimir(src, z, kovel::pkware::kTipoBinario, 4096), 0u);
    writeFile(scratch / "bin.z", z);
    // The dynamite program must be on the machine. When there is no exit status, -1 takes its
    // place and the test fails instead of passing unnoticed.
    ASSERT_EQ(kovel::process::run({"dynamite", scratch / "bin.z", scratch / "bin.out"}).value_or(-1), 0);
    EXPECT_EQ(readFile(scratch / "bin.out"), src);
    EXPECT_EQ(dcl::expand(z).value_or("<fails>"), src);
}

TEST_F(Pkware, FailuresLeaveNoUsableOutput)
{
    clsCompresorPkware pk;
    const std::string src = scratch.write("src", text(1000));
    // A destination in a folder that does not exist.
    EXPECT_FALSE(pk.bPKWCompress(src, scratch / "no/such/folder/z"));
    // A missing source.
    EXPECT_FALSE(pk.bPKWCompress(scratch / "missing", scratch / "z"));
    // A file that was never compressed, and a truncated stream.
    EXPECT_FALSE(pk.bPKWExtract(src, scratch / "out"));
    // The same object compresses well after the failed calls, so those leave nothing behind that
    // blocks it.
    ASSERT_TRUE(pk.bPKWCompress(src, scratch / "z"));
    const std::string z = readFile(scratch / "z");
    writeFile(scratch / "cut", z.substr(0, z.size() / 2));
    EXPECT_FALSE(pk.bPKWExtract(scratch / "cut", scratch / "out"));
    EXPECT_FALSE(pk.bPKWExtract(scratch / "missing", scratch / "out"));
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(Pkware, AnExpansionTellsWhetherItStoppedAtTheLimit)
{
    const std::string src = scratch.write("src", text(100000));
    clsCompresorPkware pk;
    ASSERT_TRUE(pk.bPKWCompress(src, scratch / "z"));
    writeFile(scratch / "dañado", "\x05\x05" + std::string(100, 'x'));
    // The limit is inclusive: 100000 bytes pass a limit of 100000 and stop at 99999, while 0 means
    // no limit. Damaged data also returns false, and the flag is what tells the two failures
    // apart.
    const struct {
        const char* caso;
        std::string bloque;
        long long limite;
        bool bien;
        bool excedido;
    } casos[] = {
        {"within the limit", scratch / "z", 100000, true, false},
        {"without a limit", scratch / "z", 0, true, false},
        {"one byte past it", scratch / "z", 99999, false, true},
        {"damaged, not stopped", scratch / "dañado", 10, false, false},
    };
    // One object for every row: each expansion answers for itself.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        pk.lngLimiteExpansion = c.limite;
        EXPECT_EQ(pk.bPKWExtract(c.bloque, scratch / "out"), c.bien);
        // The third row sets the flag and the fourth expects it cleared, so each call has to reset
        // it even when it fails.
        EXPECT_EQ(pk.booLimiteExcedido, c.excedido);
    }
}
