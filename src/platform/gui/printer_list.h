// The printers a program can print on: the system's printers (through Qt
// PrintSupport) and the pseudo-printer "PDF", which writes each job to a new
// PDF file private to the user (0600) in KOVEL_PDF_DIR, else in the data
// folder. "PDF" is always there, so a machine without printers (a server, a
// container, a test run) still prints; it is the current printer when the
// system has none. Printer names compare without regard to case and
// surrounding blanks.
#pragma once

#include <memory>
#include <string>
#include <vector>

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
// existing one. Empty when the folder cannot take one.
std::string newPdfPath();
// A printer for one of names(), ready for a job (for "PDF": writing to a
// new file, whose path goes to `pdfPath`); nullptr when no printer has that
// name or no file could be reserved.
std::unique_ptr<QPrinter> make(const std::string& name, std::string* pdfPath = nullptr);

} // namespace kovel::printers
