/*
 * Generates PDF417 barcodes from a file with clsPDF, reads the BMP images back with ZXing and
 * checks that the decoded blocks, joined in order, expand to the control record and the file.
 * randomBytes makes input that hardly compresses, so its size settles how many blocks are needed,
 * and decodeBmp turns an image into a Decoded. Further tests cover the limit on blocks, how long
 * the images stay on disk and an image that cannot be written. The rows and the source are set
 * before booGenerar, and the blocks are read after it.
 */
#include "dcl_decoder.h"
#include "external_fixture.h"

#include "external/cls_compresor_pkware.h"
#include "external/cls_pdf.h"
#include "platform/files.h"

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include <QImage>
#include <cmath>
#include <csignal>
#include <sys/resource.h>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>

using kovel::testing::readFile;

namespace {

std::string randomBytes(std::size_t n, unsigned seed)
{
    // The fixed seed gives the same bytes on every run, so the block counts expected below stay
    // valid.
    std::mt19937 g(seed);
    std::string s(n, '\0');
    for (auto& c : s)
        c = static_cast<char>(g());
    return s;
}

struct Decoded {
    bool valid = false;
    std::string bytes, id, ecLevel;
    int index = -1, count = -1;
    QImage image;
};

Decoded decodeBmp(const std::string& path)
{
    Decoded d;
    d.image = QImage(QString::fromStdString(path), "BMP");
    // An image that does not load leaves valid false and the counts at -1, and the caller's check
    // on valid then fails.
    if (d.image.isNull())
        return d;
    // ZXing's Lum format reads one byte per pixel; the line length is passed along because QImage
    // pads each row to a multiple of four bytes.
    const QImage grey = d.image.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::PDF417);
    hints.setTryHarder(true);
    const auto r = ZXing::ReadBarcode(
        {grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum, int(grey.bytesPerLine())}, hints);
    d.valid = r.isValid();
    d.bytes.assign(r.bytes().begin(), r.bytes().end());
    d.id = r.sequenceId();
    d.index = r.sequenceIndex();
    d.count = r.sequenceSize();
    d.ecLevel = r.ecLevel();
    return d;
}

} // namespace

class Barcodes : public ExternalTest {};

TEST_F(Barcodes, EveryBlockDecodesAndTheBlocksRebuildTheRecordAndTheFile)
{
    const struct {
        const char* name;
        int rows, maxBlocks;
        std::size_t size;
        int blocks;
    } cases[] = {{"one block at 32 rows", 32, 1, 400, 1}, {"two blocks at 40 rows", 40, 2, 900, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string body = randomBytes(c.size, 11);
        const std::string src = scratch.write("data.txt", body);
        const std::string record = clsPDF().strRegistroControl("A1", src);
        std::string compressed;
        // The expected payload is put together here, apart from clsPDF's generation: the control
        // record and the file, compressed as one stream.
        ASSERT_EQ(kovel::pkware::comprimir(record + body, compressed), 0u);

        clsPDF pdf;
        pdf.intNum_Maximo_Bloques(static_cast<std::int16_t>(c.maxBlocks));
        pdf.intFormato(static_cast<std::int16_t>(c.rows));
        pdf.strNF_Origen(src);
        bool rc = false;
        ASSERT_TRUE(pdf.booGenerar(rc));
        EXPECT_TRUE(pdf.booGenerado());
        ASSERT_EQ(pdf.intNum_Bloques(), c.blocks);
        // Blocks are numbered from 1, so 0 and one past the last give an empty name.
        EXPECT_TRUE(pdf.strNF_Bloque(0).isEmpty());
        EXPECT_TRUE(pdf.strNF_Bloque(static_cast<std::int16_t>(c.blocks + 1)).isEmpty());

        std::string joined;
        std::set<std::string> ids;
        const int dpi = clsPDF::intResolucion(c.rows);
        for (int i = 1; i <= c.blocks; ++i) {
            const std::string bmp = pdf.strNF_Bloque(static_cast<std::int16_t>(i)).toText();
            EXPECT_EQ(kovel::testing::fileMode(bmp), 0600u);
            const Decoded d = decodeBmp(bmp);
            ASSERT_TRUE(d.valid) << bmp;
            EXPECT_EQ(d.image.depth(), 1);
            // BMP stores dots per metre: 300 dpi, for instance, would be 300 / 0.0254, rounded to
            // 11811.
            EXPECT_EQ(d.image.dotsPerMeterX(), std::lround(dpi / 0.0254));
            // The widest symbol of the format fits a 180 mm box.
            EXPECT_LE(d.image.width() * 25.4 / dpi, 180.0);
            EXPECT_EQ(d.ecLevel, std::to_string(clsPDF::intNivelCorreccion(d.bytes.size())));
            if (c.blocks > 1) {
                // The sequence index inside the symbol starts at 0 while the block names start at
                // 1. Both blocks must carry the same id, which the set shows below by holding a
                // single entry.
                EXPECT_EQ(d.index, i - 1);
                EXPECT_EQ(d.count, c.blocks);
                ids.insert(d.id);
            } else {
                EXPECT_EQ(d.count, -1);
            }
            joined += d.bytes;
            // A picture for people to review.
            const char* dir = std::getenv("KOVEL_TEST_ARTIFACTS");
            const std::string folder = dir ? dir : "test-artifacts";
            std::filesystem::create_directories(folder);
            d.image.save(QString::fromStdString(folder + "/barcode-" + std::to_string(c.rows) + "-rows-block-"
                                                + std::to_string(i) + ".png"));
        }
        if (c.blocks > 1) {
            EXPECT_EQ(ids.size(), 1u);
            EXPECT_FALSE(ids.begin()->empty());
        }
        EXPECT_EQ(joined, compressed);
        // The joined blocks also go through a decoder, so the proof does not rest only on matching
        // the compressor's own output.
        EXPECT_EQ(dcl::expand(joined).value_or("<fails>"), record + body);
    }
}

TEST_F(Barcodes, MoreBlocksThanAllowedIsRefusedWithoutImages)
{
    // A file that needs three blocks of 40 rows.
    const std::string src = scratch.write("data.txt", randomBytes(1500, 5));
    {
        // Shows that three blocks are enough, so the refusal below comes from the limit of 2. The
        // inner scope releases these images before the temporary files are counted.
        clsPDF three;
        three.intNum_Maximo_Bloques(3);
        three.intFormato(40);
        three.strNF_Origen(src);
        bool rc;
        ASSERT_TRUE(three.booGenerar(rc));
        ASSERT_EQ(three.intNum_Bloques(), 3);
    }
    clsPDF pdf;
    pdf.intNum_Maximo_Bloques(2);
    pdf.intFormato(40);
    pdf.strNF_Origen(src);
    bool rc;
    EXPECT_FALSE(pdf.booGenerar(rc));
    EXPECT_EQ(pdf.intError(), 30);
    EXPECT_EQ(pdf.intNum_Bloques(), 0);
    EXPECT_TRUE(pdf.strNF_Bloque(1).isEmpty());
    EXPECT_EQ(temporaryFiles(), 0);
}

TEST_F(Barcodes, ImagesLiveUntilDeletedOrReleased)
{
    const std::string src = scratch.write("data.txt", "303 datos");
    std::string first;
    {
        clsPDF pdf;
        pdf.intFormato(32);
        pdf.strNF_Origen(src);
        bool rc;
        ASSERT_TRUE(pdf.booGenerar(rc));
        first = pdf.strNF_Bloque(1).toText();
        // A second generation forgets the first images without deleting them.
        ASSERT_TRUE(pdf.booGenerar(rc));
        const std::string second = pdf.strNF_Bloque(1).toText();
        EXPECT_NE(first, second);
        EXPECT_TRUE(kovel::files::exists(first));
        pdf.booBorrarBMPsCreados(false);
        pdf.Borrar();
        EXPECT_EQ(pdf.intNum_Bloques(), 0);
        EXPECT_TRUE(kovel::files::exists(second));
        // Turning deletion on again makes the last images go with the object. Borrar kept the
        // source and the rows, as this generation succeeds without setting them again.
        pdf.booBorrarBMPsCreados(true);
        ASSERT_TRUE(pdf.booGenerar(rc));
        first = pdf.strNF_Bloque(1).toText();
    }
    // Release after a success deletes the images.
    EXPECT_FALSE(kovel::files::exists(first));
}

TEST_F(Barcodes, AnImageThatCannotBeWrittenFailsTheGeneration)
{
    // The images are the only files past a few kilobytes: a file-size limit
    // lets the small copies through and stops every image.
    const std::string src = scratch.write("data.txt", randomBytes(900, 11));
    clsPDF pdf;
    pdf.intNum_Maximo_Bloques(2);
    pdf.intFormato(40);
    pdf.strNF_Origen(src);
    struct rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // By default SIGXFSZ ends the process; once ignored, a write past the limit fails with an
    // error that booGenerar can report.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    small.rlim_cur = 8192;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    bool rc;
    // The result is kept, and the limit and the signal are put back before it is checked, because
    // a failing check may itself write to a file.
    const bool ok = pdf.booGenerar(rc);
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(pdf.booGenerado());
    EXPECT_EQ(pdf.intError(), 20);
    // The block count stays at 2 here, unlike the refusal for too many blocks, which leaves 0.
    EXPECT_EQ(pdf.intNum_Bloques(), 2);
}
