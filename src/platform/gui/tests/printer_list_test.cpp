// The "PDF" printer's file names: a document's name gives the file its name,
// reduced to what a file name safely holds and kept inside the folder, never
// over an existing file; without a name the dated names go on.
#include "platform/gui/printer_list.h"

#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace t = kovel::testing;
namespace printers = kovel::printers;

TEST(PdfPrinterNames, ADocumentsNameReducedToAPlainFileName)
{
    const struct {
        const char* documento;
        const char* base;
    } casos[] = {
        {"12345678Z-303-2010-1T", "12345678Z-303-2010-1T"},
        {"  B48123459-390-2009-0A  ", "B48123459-390-2009-0A"},
        {"../../etc/passwd", "_._.._etc_passwd"},
        {"GARCÍA LÓPEZ 303", "GARC__A_L__PEZ_303"},
        {".oculto", "_oculto"},
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(printers::pdfBaseName(c.documento), c.base) << c.documento;
    EXPECT_EQ(printers::pdfBaseName(std::string(300, 'x')).size(), 120u);
}

TEST(PdfPrinterNames, EachJobGetsItsOwnPrivateFileInTheFolder)
{
    t::ScratchFolder carpeta;
    const t::ScopedEnv pdf("KOVEL_PDF_DIR", std::string(carpeta / "pdf"));
    const std::string primero = printers::newPdfPath(nullptr, "12345678Z-303-2010-1T");
    const std::string segundo = printers::newPdfPath(nullptr, "12345678Z-303-2010-1T");
    const std::string fuera = printers::newPdfPath(nullptr, "../fuera");
    EXPECT_EQ(primero, carpeta / "pdf/12345678Z-303-2010-1T.pdf");
    EXPECT_EQ(segundo, carpeta / "pdf/12345678Z-303-2010-1T-2.pdf");
    EXPECT_EQ(fuera, carpeta / "pdf/_._fuera.pdf");
    for (const auto& f : {primero, segundo, fuera})
        EXPECT_EQ(t::fileMode(f), 0600) << f;
    // Without a name: the dated names.
    const std::string fecha = printers::newPdfPath();
    EXPECT_EQ(std::filesystem::path(fecha).filename().string().rfind("kovel-", 0), 0u) << fecha;
    // A folder that cannot take a file: nothing, and why.
    ::chmod((carpeta / "pdf").c_str(), 0500);
    int error = 0;
    if (::geteuid() != 0) {
        EXPECT_EQ(printers::newPdfPath(&error, "12345678Z-303-2010-2T"), "");
        EXPECT_EQ(error, EACCES);
    }
    ::chmod((carpeta / "pdf").c_str(), 0700);
}

TEST(PdfPrinterNames, OneReturnPrintedMoreTimesThanTheNumberedNamesStillGetsAFileEachTime)
{
    t::ScratchFolder carpeta;
    const t::ScopedEnv pdf("KOVEL_PDF_DIR", std::string(carpeta / "pdf"));
    // Another process left names up to -10001 of this return in the folder.
    std::filesystem::create_directories(carpeta / "pdf");
    for (int n = 1; n <= 10001; ++n)
        t::writeFile(carpeta / ("pdf/B48123459-303-2010-1" + (n == 1 ? std::string() : "-" + std::to_string(n)) +
                                ".pdf"), "");
    int error = 0;
    const std::string fuera = printers::newPdfPath(&error, "B48123459-303-2010-1");
    EXPECT_EQ(error, 0);
    EXPECT_EQ(std::filesystem::path(fuera).filename().string().rfind("kovel-", 0), 0u) << fuera;
    // Within a run, each new file of one return takes the next number.
    const std::string otro = printers::newPdfPath(&error, "B48123459-303-2010-2");
    EXPECT_EQ(otro, carpeta / "pdf/B48123459-303-2010-2.pdf");
    EXPECT_EQ(printers::newPdfPath(&error, "B48123459-303-2010-2"), carpeta / "pdf/B48123459-303-2010-2-2.pdf");
    EXPECT_EQ(printers::newPdfPath(&error, "B48123459-303-2010-2"), carpeta / "pdf/B48123459-303-2010-2-3.pdf");
}

} // namespace
