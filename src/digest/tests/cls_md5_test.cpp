/*
 * Checks the MD5 digest of texts and files against fixed values and Qt's QCryptographicHash,
 * including the lengths at which the two must differ. Files come from a scratch folder and are
 * digested with an optional key and mark length; mark, error and cancellation state are then read
 * from the same clsMD5 object. File failures are expected as a stored error number, a text failure
 * as an exception.
 */
#include "digest/cls_md5.h"

#include "platform/runtime_error.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <QCryptographicHash>
#include <QByteArray>

#include <gtest/gtest.h>

#include <set>

using namespace kovel::testing;

namespace {

std::string md5Rfc(const std::string& bytes)
{
    return QCryptographicHash::hash(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                    QCryptographicHash::Md5)
        .toHex()
        .toUpper()
        .toStdString();
}

// Blanks are appended before the cut, so one expression serves short and long keys: "TESTKEY"
// gives its 7 characters and 57 blanks.
std::string bloqueClave(const std::string& clave) { return (clave + std::string(64, ' ')).substr(0, 64); }

struct Receptor : ControlProcesoReceptor {
    std::vector<std::string> textos;
    clsMD5* md5 = nullptr;
    int cancelarEn = -1;
    void ControlProceso(kovel::CollectionPtr& col) override
    {
        textos.push_back(*col->item(1).asString());
        // The text is stored before this comparison, so cancelarEn counts notifications from 1 and
        // its default of -1 never matches. The flag is raised from inside the digest call, on the
        // object that is still working.
        if (md5 && static_cast<int>(textos.size()) == cancelarEn)
            md5->booSolicitudCancelacion = true;
    }
};

struct ReceptorRoto : ControlProcesoReceptor {
    void ControlProceso(kovel::CollectionPtr&) override { throw std::runtime_error("roto"); }
};

} // namespace

TEST(clsMD5, KnownValues)
{
    ScratchFolder dir;
    clsMD5 md5;
    EXPECT_EQ(md5.DigestStrToHexStr("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(md5.DigestStrToHexStr(std::string(56, 'a')), "959729528C4D3149AAED8B0ACA8859BB");
    EXPECT_EQ(md5.DigestFileToHexStr(dir.write("vacio", ""), 0), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_TRUE(md5.booProcesoOK());
    // The last block of a 64-byte file never reaches the digest: any content
    // gives the same value.
    EXPECT_EQ(md5.DigestFileToHexStr(dir.write("a64", std::string(64, 'a')), 0), "E03F5782CD04D3C197C9945FCD973CE3");
    EXPECT_EQ(md5.DigestFileToHexStr(dir.write("b64", std::string(64, '\x07')), 0), "E03F5782CD04D3C197C9945FCD973CE3");
    EXPECT_EQ(md5.DigestFileToHexStr(dir.write("abc", "abc"), 0, std::string("TESTKEY")),
              "F000C911869AD241529624F30374F233");
    EXPECT_EQ(md5.DigestFileToHexStr(dir.write("k64", std::string(64, 'a')), 0, std::string("TESTKEY")),
              "56BBF1D95C07F58C9A512611FBEFA5F4");
}

TEST(clsMD5, SweepMatchesRfcExactlyWhereThePaddingRulesAllow)
{
    ScratchFolder dir;
    clsMD5 md5;
    std::set<int> texto, fichero, conClave;
    const std::string clave = "TESTKEY";
    for (int n = 0; n <= 300; ++n) {
        std::string bytes;
        // 7 and 26 share no factor, so the letters run through the whole alphabet before
        // repeating, and n shifts the first one: n = 0 begins "aho", n = 1 "bip".
        for (int i = 0; i < n; ++i)
            bytes += static_cast<char>('a' + (i * 7 + n) % 26);
        if (md5.DigestStrToHexStr(bytes) != md5Rfc(bytes))
            texto.insert(n);
        const std::string f = dir.write("f" + std::to_string(n), bytes);
        if (md5.DigestFileToHexStr(f, 0) != md5Rfc(bytes))
            fichero.insert(n);
        if (md5.DigestFileToHexStr(f, 0, clave) != md5Rfc(bloqueClave(clave) + bytes))
            conClave.insert(n);
        ASSERT_TRUE(md5.booProcesoOK());
    }
    auto rango = [](std::set<int>& s, int a, int b) { for (int i = a; i <= b; ++i) s.insert(i); };
    // Exact sets: a length that starts or stops matching Qt fails the test. From 120 on, the text
    // ranges are those with n mod 64 between 56 and 63 (120 = 64 + 56), and the file ranges also
    // take in the next multiple of 64.
    std::set<int> esperadoTexto{56}, esperadoFichero{56, 64}, esperadoClave;
    rango(esperadoTexto, 120, 127), rango(esperadoTexto, 184, 191), rango(esperadoTexto, 248, 255);
    rango(esperadoFichero, 120, 128), rango(esperadoFichero, 184, 192), rango(esperadoFichero, 248, 256);
    // The key block puts 64 bytes before the content, so these are the file ranges from 120 on
    // moved down by 64: 56 to 64 bytes of content make 120 to 128 in total.
    rango(esperadoClave, 56, 64), rango(esperadoClave, 120, 128), rango(esperadoClave, 184, 192),
        rango(esperadoClave, 248, 256);
    EXPECT_EQ(texto, esperadoTexto);
    EXPECT_EQ(fichero, esperadoFichero);
    EXPECT_EQ(conClave, esperadoClave);
}

TEST(clsMD5, KeyBlockTakesTheLowByteOfEachCharacterBlanksTo64AndCutsAt64)
{
    ScratchFolder dir;
    const std::string f = dir.write("c", "contenido");
    clsMD5 md5;
    EXPECT_EQ(md5.DigestFileToHexStr(f, 0, std::string("AB")), md5Rfc("AB" + std::string(62, ' ') + "contenido"));
    EXPECT_EQ(md5.DigestFileToHexStr(f, 0, std::string("")), md5Rfc(std::string(64, ' ') + "contenido"));
    const std::string larga(70, 'Q');
    EXPECT_EQ(md5.DigestFileToHexStr(f, 0, larga), md5Rfc(std::string(64, 'Q') + "contenido"));
    // "€" is U+20AC: its low byte 0xAC, not its code-page byte 0x80.
    EXPECT_EQ(md5.DigestFileToHexStr(f, 0, std::string("\xE2\x82\xAC")),
              md5Rfc("\xAC" + std::string(63, ' ') + "contenido"));
}

TEST(clsMD5, MarkIsLeftOutAndHandedBackWithoutItsLetterAndLineEnd)
{
    ScratchFolder dir;
    // 35 characters: a letter, 32 hexadecimal digits and the line end. The file has 39 bytes, of
    // which the first 4 are digested.
    const std::string marca = "Z0123456789ABCDEF0123456789ABCDEF\r\n";
    const std::string f = dir.write("m", "hola" + marca);
    clsMD5 md5;
    EXPECT_EQ(md5.DigestFileToHexStr(f, 35), md5Rfc("hola"));
    EXPECT_EQ(md5.strMarcaFichero(), "0123456789ABCDEF0123456789ABCDEF");
    EXPECT_EQ(md5.intError(), 0);
}

TEST(clsMD5, FailuresLeaveTheirErrorNumber)
{
    ScratchFolder dir;
    clsMD5 md5;
    md5.DigestFileToHexStr(dir / "no-existe", 0);
    EXPECT_FALSE(md5.booProcesoOK());
    EXPECT_EQ(md5.intError(), 53);
    EXPECT_FALSE(md5.strError().empty());

    md5.DigestFileToHexStr(dir.write("corto", std::string(20, 'x')), 35);
    EXPECT_EQ(md5.intError(), 63);

    md5.DigestFileToHexStr(dir.write("largo", std::string(200, 'x')), 70);
    EXPECT_EQ(md5.intError(), 9);
    EXPECT_EQ(md5.strMarcaFichero().size(), 61u);

    // The object still holds the previous failure, so this also checks that a good run clears it.
    md5.DigestFileToHexStr(dir.write("bien", "x"), 0);
    EXPECT_EQ(md5.intError(), 0);
    EXPECT_EQ(md5.strError(), "");
}

TEST(clsMD5, TextErrorsGoToTheCaller)
{
    clsMD5 md5;
    try {
        md5.DigestStrToHexStr("\xE4\xB8\xAD");  // not in the code page
        // Without this line, a call that returned normally would pass the test.
        FAIL() << "expected error 6";
    } catch (const kovel::RuntimeError& e) {
        EXPECT_EQ(e.number(), 6);
    }
}

TEST(clsMD5, ProgressPerBlockAndCancellation)
{
    ScratchFolder dir;
    // 128 blocks of 64 bytes give 128 notifications: the first reports 1/128 = 0.78125 %, shown
    // with two decimals, and the last 100 %.
    const std::string f = dir.write("p", std::string(64 * 128, 'p'));
    clsMD5 md5;
    Receptor r;
    md5.DigestFileToHexStr(f, 0, std::nullopt, &r);
    ASSERT_EQ(r.textos.size(), 128u);
    EXPECT_TRUE(r.textos.front() == "0.78%" || r.textos.front() == "0,78%") << r.textos.front();
    EXPECT_TRUE(r.textos.back() == "100.00%" || r.textos.back() == "100,00%") << r.textos.back();

    ReceptorRoto roto;
    const std::string sin = md5.DigestFileToHexStr(f, 0);
    EXPECT_EQ(md5.DigestFileToHexStr(f, 0, std::nullopt, &roto), sin);
    EXPECT_EQ(md5.intError(), 0);

    RecordingMessageBoxes boxes;
    md5.strMensajeSolicitudCancelacion = "¿Cancelar?";
    // Queued in the order of use: No for the run with c, Yes for the run with d.
    boxes.answer(kovel::MsgAnswer::No);
    boxes.answer(kovel::MsgAnswer::Yes);
    Receptor c;
    c.md5 = &md5;
    c.cancelarEn = 3;
    EXPECT_EQ(md5.DigestFileToHexStr(f, 0, std::nullopt, &c), sin);  // "No" goes on
    // The flag must be down again after "No", because the next run uses the same object.
    EXPECT_FALSE(md5.booSolicitudCancelacion);
    Receptor d;
    d.md5 = &md5;
    d.cancelarEn = 5;
    // An accepted cancellation gives an empty digest and leaves the error number at 0, so the flag
    // is what tells it from a failure. The count of five shows that no notification follows it.
    EXPECT_EQ(md5.DigestFileToHexStr(f, 0, std::nullopt, &d), "");
    EXPECT_TRUE(md5.booSolicitudCancelacion);
    EXPECT_EQ(md5.intError(), 0);
    EXPECT_EQ(d.textos.size(), 5u);
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[0].text, "¿Cancelar?");
    EXPECT_EQ(boxes.boxes()[0].buttons, kovel::MsgButtons::YesNo);
}

TEST(clsMD5, RegistersRotationAndLowLevelSteps)
{
    clsMD5 md5;
    md5.MD5Init();
    // Registers read as signed decimals: B starts as 0xEFCDAB89, which less 2^32 is -271733879.
    // GetValues() writes the low byte first, so A, 0x67452301, comes out as 01234567.
    EXPECT_EQ(md5.RegisterA(), "1732584193");
    EXPECT_EQ(md5.RegisterB(), "-271733879");
    EXPECT_EQ(md5.GetValues(), "0123456789ABCDEFFEDCBA9876543210");

    // The call changes both arguments: the count becomes 33 mod 32 = 1, and the top bit of
    // 0x80000001 comes round to the bottom, giving 3.
    std::int32_t v = static_cast<std::int32_t>(0x80000001u), bits = 33;
    EXPECT_EQ(clsMD5::LongLeftRotate(v, bits), 3);
    EXPECT_EQ(v, 3);
    EXPECT_EQ(bits, 1);
    std::int32_t w = 5, neg = -1;
    EXPECT_EQ(clsMD5::LongLeftRotate(w, neg), 5);

    // A negative length copies nothing but is still added to the counter:
    // "abcde" less 3 leaves "ab" to which "x" is appended.
    const std::uint8_t abcde[5] = {'a', 'b', 'c', 'd', 'e'};
    const std::uint8_t x[1] = {'x'};
    md5.MD5Init();
    md5.MD5Update(5, abcde);
    md5.MD5Update(-3, abcde);
    md5.MD5Update(0, abcde);
    md5.MD5Update(1, x);
    // The counter now holds 5 - 3 + 0 + 1 = 3, the length of "abx".
    md5.MD5Final();
    EXPECT_EQ(md5.GetValues(), md5Rfc("abx"));
}
