// The "PDF" printer's file names: a document's name gives the file its name,
// reduced to what a file name safely holds and kept inside the folder, never
// over an existing file; without a name the dated names go on.
#include "platform/gui/printer_list.h"

#include "platform/testing/scratch_folder.h"

#include "platform/files.h"

#include <QPainter>
#include <QPagedPaintDevice>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <mutex>
#include <utility>
#include <vector>
#include <sys/stat.h>
#include <sys/wait.h>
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

// A "PDF" job is drawn into a temporary that no listing of the folder's
// PDFs counts, and takes its name only once whole and flushed: a name taken
// meanwhile (another job, another workstation) is never replaced, the next
// number is taken; a job that fails, or a process ended while drawing,
// leaves no file under a PDF's name, and the next run sweeps its temporary.
TEST(PdfPrinterNames, AJobsPdfIsNamedOnlyWholeAndNeverOverAnother)
{
    t::ScratchFolder carpeta;
    const t::ScopedEnv pdf("KOVEL_PDF_DIR", std::string(carpeta / "pdf"));
    printers::Snapshot sistema;
    printers::Job trabajo = sistema.start(printers::kPdf, "12345678Z-303-2010-3T");
    ASSERT_TRUE(trabajo.device);
    ASSERT_FALSE(trabajo.pdfPath.empty());
    EXPECT_NE(trabajo.pdfPath.substr(trabajo.pdfPath.size() - 4), ".pdf") << trabajo.pdfPath;
    {
        QPainter pintor(trabajo.device.get());
        pintor.drawText(100, 100, "303");
    }
    trabajo.device.reset();
    // Meanwhile another job took the document's name.
    t::writeFile(carpeta / "pdf/12345678Z-303-2010-3T.pdf", "otro");
    int error = 0;
    const std::string hecho = printers::finishPdf(trabajo.pdfPath, &error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(hecho, carpeta / "pdf/12345678Z-303-2010-3T-2.pdf");
    EXPECT_EQ(t::readFile(carpeta / "pdf/12345678Z-303-2010-3T.pdf"), "otro");
    EXPECT_EQ(t::readFile(hecho).rfind("%PDF", 0), 0u);
    EXPECT_EQ(t::fileMode(hecho), 0600);
    EXPECT_EQ(t::folderContents(carpeta / "pdf"),
              (std::vector<std::string>{"12345678Z-303-2010-3T-2.pdf", "12345678Z-303-2010-3T.pdf"}));

    // A failed job: nothing left.
    printers::Job fallido = sistema.start(printers::kPdf, "12345678Z-303-2010-4T");
    ASSERT_TRUE(fallido.device);
    fallido.device.reset();
    printers::discardPdf(fallido.pdfPath);
    EXPECT_EQ(t::folderContents(carpeta / "pdf").size(), 2u);

    // A process ended while drawing leaves only its temporary, which the
    // next run's sweep removes.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        printers::Job cortado = printers::Snapshot().start(printers::kPdf, "12345678Z-303-2010-5T");
        ::_exit(cortado.device ? 0 : 1);
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(pid, &estado, 0), pid);
    ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    const auto tras = t::folderContents(carpeta / "pdf");
    ASSERT_EQ(tras.size(), 3u);
    for (const auto& nombre : tras)
        if (nombre.find("2010-5T") != std::string::npos) EXPECT_NE(nombre.substr(nombre.size() - 4), ".pdf") << nombre;
    kovel::files::sweepNewFiles(carpeta / "pdf", "*.pdf");
    EXPECT_EQ(t::folderContents(carpeta / "pdf").size(), 2u);
}


// In a run that flushes its folders at its end, each job's PDF gets its
// name at once (never one another job of the run or another program has),
// is flushed and named while the run goes on, and no later than
// syncPdfFolders(): then each is whole under that name, flushed once, and
// its folder flushed once for all of them.
TEST(PdfPrinterNames, ARunsPdfsAreFlushedWhileItGoesOnAndTheirFolderOnceAtItsEnd)
{
    t::ScratchFolder carpeta;
    const t::ScopedEnv pdf("KOVEL_PDF_DIR", std::string(carpeta / "pdf"));
    static std::vector<std::pair<kovel::files::NewFileStep, std::string>> pasos;
    pasos.clear();
    static std::mutex cerrojo;
    kovel::files::testing::onNewFileStep = [](kovel::files::NewFileStep paso, const std::string& ruta) {
        std::lock_guard<std::mutex> g(cerrojo);
        pasos.emplace_back(paso, ruta);
    };
    printers::deferFolderSyncs(true);
    printers::Snapshot sistema;
    // Another program's file under the first name.
    std::filesystem::create_directories(carpeta / "pdf");
    t::writeFile(carpeta / "pdf/12345678Z-303-2010-1T.pdf", "otro");
    std::vector<std::string> nombres;
    for (int i = 0; i < 5; ++i) {
        printers::Job trabajo = sistema.start(printers::kPdf, "12345678Z-303-2010-1T");
        ASSERT_TRUE(trabajo.device);
        {
            QPainter pintor(trabajo.device.get());
            pintor.drawText(100, 100, QString::number(i));
        }
        trabajo.device.reset();
        int error = 0;
        nombres.push_back(printers::finishPdf(trabajo.pdfPath, &error));
        EXPECT_EQ(error, 0);
    }
    std::string motivo;
    EXPECT_TRUE(printers::syncPdfFolders(&motivo)) << motivo;
    printers::deferFolderSyncs(false);
    kovel::files::testing::onNewFileStep = nullptr;
    EXPECT_EQ(nombres, (std::vector<std::string>{carpeta / "pdf/12345678Z-303-2010-1T-2.pdf",
                                                 carpeta / "pdf/12345678Z-303-2010-1T-3.pdf",
                                                 carpeta / "pdf/12345678Z-303-2010-1T-4.pdf",
                                                 carpeta / "pdf/12345678Z-303-2010-1T-5.pdf",
                                                 carpeta / "pdf/12345678Z-303-2010-1T-6.pdf"}));
    EXPECT_EQ(t::readFile(carpeta / "pdf/12345678Z-303-2010-1T.pdf"), "otro");
    for (const std::string& n : nombres) {
        EXPECT_EQ(t::readFile(n).rfind("%PDF", 0), 0u) << n;
        EXPECT_NE(t::readFile(n).find("%%EOF"), std::string::npos) << n;
    }
    EXPECT_EQ(t::folderContents(carpeta / "pdf").size(), 6u);
    int flushed = 0, named = 0, folders = 0;
    for (const auto& [paso, ruta] : pasos) {
        flushed += paso == kovel::files::NewFileStep::Synced;
        named += paso == kovel::files::NewFileStep::Named;
        folders += paso == kovel::files::NewFileStep::FolderSynced;
    }
    EXPECT_EQ(flushed, 5);
    EXPECT_EQ(named, 5);
    EXPECT_EQ(folders, 0) << "no folder flush of its own";
}

} // namespace
