// The printers a program can print on: the system's printers (through Qt
// PrintSupport) and the pseudo-printer "PDF", which writes each job to a new
// PDF file private to the user (0600) in KOVEL_PDF_DIR, else in the data
// folder. "PDF" is always there, so a machine without printers (a server, a
// container, a test run) still prints; it is the current printer when the
// system has none. Printer names compare without regard to case and
// surrounding blanks.
//
// Asking the print system is slow (each question may try to reach a print
// server): a program that prints many jobs keeps one `Snapshot`, which asks
// once, and only when a system printer is needed. A "PDF" job asks the print
// system nothing: it is drawn on a QPdfWriter.
#pragma once

#include <QList>
#include <QPrinterInfo>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QPagedPaintDevice;
class QPrinter;

namespace kovel::printers {

inline constexpr const char* kPdf = "PDF";

// The system's printers in their own order, then "PDF".
std::vector<std::string> names();
// The system's default printer, else the first one, else "PDF".
std::string defaultName();
// True when `name` is the PDF pseudo-printer.
bool isPdf(const std::string& name);
// The folder of the PDF pseudo-printer's files (created when missing).
std::string pdfFolder();
// Reserves a new PDF file name there: an empty file created 0600, never an
// existing one. Empty when the folder cannot take one; then `error` (when
// given) gets the system's error number. With a document name the file is
// "<name>.pdf" ("<name>-2.pdf"... when that is taken), the name reduced to
// letters, digits, "-", "_" and "." (others become "_"), so that a person
// can tell the files apart; without, "kovel-<date>-<time>-<n>.pdf".
std::string newPdfPath(int* error = nullptr, const std::string& documentName = {});
// A "PDF" job is written under a temporary name of its own in the folder
// (its `pdfPath`, or the QPrinter's output file name), held while it is
// written, and takes its name only once whole: finishPdf() flushes it to
// disk and gives it the first free name of newPdfPath's names, never
// replacing a file (a name taken meanwhile gives the next number), and
// returns that path; empty with the system's error number in `error` when
// it cannot (the temporary is then removed). discardPdf() removes the
// temporary of a job that failed. A file not begun as such (a name its
// writer chose) is left as it is, and finishPdf gives its path back. A kill leaves only a temporary, which the
// next "PDF" job of a run in that folder removes.
std::string finishPdf(const std::string& written, int* error = nullptr);
void discardPdf(const std::string& written);
// A run of many documents (the print module's paper run) asks
// deferFolderSyncs(true): from then on finishPdf gives a PDF the first
// free name (none another of its PDFs is being given) and returns it at
// once, while a thread of its own flushes the file and only then gives it
// that name (or the next free one, should another program take it
// meanwhile), its folder left unflushed; the run goes on with its next
// document meanwhile. syncPdfFolders() waits for every such PDF, then
// flushes, once, every folder one was named in, so that all those names
// last; the run calls it before anything that counts on its PDFs is written
// (the entries the stamp follows). False, with the reason, when a PDF could
// not be flushed or named or a folder flushed.
void deferFolderSyncs(bool defer);
bool syncPdfFolders(std::string* error = nullptr);
// The name a document's PDF file takes (see newPdfPath), without folder,
// number or extension.
std::string pdfBaseName(const std::string& documentName);
// A printer for one of names(), ready for a job (for "PDF": writing to a
// new temporary file, whose path goes to `pdfPath`, finished by finishPdf); nullptr when no printer has that
// name or no file could be reserved, and then `failure` (when given) gets
// the errorText() that says which and why.
std::unique_ptr<QPrinter> make(const std::string& name, std::string* pdfPath = nullptr,
                               std::string* failure = nullptr);
// The run-time text of a printer, file or folder that could not take a job:
// "Printer error: '<target>'", followed by ": <the system's reason>" when
// there is an error number.
std::string errorText(const std::string& target, int error);

// One job's paint device: a QPdfWriter on a new file for "PDF", a QPrinter
// for a system printer. Without a device, `target` and `error` say what
// could not be had: the file or folder and the system's error number, or
// the printer's name (error 0).
struct Job {
    std::unique_ptr<QPagedPaintDevice> device;
    int resolution = 0;            // dots per inch of the device
    std::string pdfPath;           // "PDF" only: the job's temporary file (see finishPdf)
    std::string target;            // the file (for "PDF" the one asked for) or folder, or the printer
    int error = 0;
};

// The system's printers as asked once (on first need).
class Snapshot {
public:
    // The system's printers in their own order, then "PDF".
    std::vector<std::string> names();
    // The system's default printer, else the first one, else "PDF".
    std::string defaultName();
    // A device for a job on `name` (one of names()); on "PDF" its file is
    // named after the document when one is given.
    Job start(const std::string& name, const std::string& documentName = {});

private:
    void ask();
    bool m_asked = false;
    QList<QPrinterInfo> m_printers;
    QString m_default;
};

} // namespace kovel::printers
