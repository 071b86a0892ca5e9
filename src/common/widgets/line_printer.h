// LinePrinter: the small line printer that the system's text listings write
// to (the list view listing, later the grid and list printing): a document of
// fixed-pitch lines that starts a new page by itself when a line no longer
// fits, with bold type that can be switched on and off. It is the one
// printer those listings drive, one line at a time, so that the listings are
// written once and sent to a real printer (QtLinePrinter, qt_line_printer.h),
// to a plain text file (TextFileLinePrinter) or, in tests, to memory (RecordingLinePrinter).
//
// Life of a document: page settings (orientation, font) -> begin() -> lines,
// bold switches and page feeds -> end(). Every operation reports a failure
// by throwing RuntimeError (482 "Printer error" for a printer that refuses,
// the file errors of the run time for a file), so that the procedure writing
// the listing traps it like any other run-time failure.
#pragma once

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace kovel {

// Orientation codes, the numbers callers pass.
inline constexpr int kOrientacionVertical = 1;     // portrait
inline constexpr int kOrientacionHorizontal = 2;   // landscape

class LinePrinter {
public:
    virtual ~LinePrinter() = default;

    // Page settings; they take effect when the document begins. Throw 380
    // for an orientation code or a font size the printer cannot take.
    virtual void setOrientation(int code) = 0;
    virtual void setFont(const std::string& name, int points) = 0;
    // The name the print job carries in the system's queue (the title of
    // a PDF file).
    virtual void setJobName(const std::string& name) = 0;

    // Starts the document (the print job, the file); a second call does
    // nothing.
    virtual void begin() = 0;
    virtual bool begun() const = 0;

    virtual void setBold(bool on) = 0;
    // Writes one line at the current position; a line that does not fit on
    // the page goes to the top of a new one. Begins the document when it has
    // not begun.
    virtual void printLine(std::string_view line) = 0;
    virtual void newPage() = 0;
    // Finishes the document: the job goes to the printer, the file is
    // closed. Nothing happens when the document never began.
    virtual void end() = 0;
    // The file a finished document went to, when the printer writes one
    // (the "PDF" printer), so that the user can be told where it is; empty
    // for a printer of the system or a document never finished.
    virtual std::string fileWritten() const { return {}; }
};

// Writes the lines to a text file, each followed by a carriage return and a
// line feed, as Windows text files end their lines; a new page
// is a form feed. The file is created (or emptied) private to the user,
// because listings may hold taxpayers' data. Orientation, font and bold mean
// nothing in a file and are ignored.
class TextFileLinePrinter : public LinePrinter {
public:
    explicit TextFileLinePrinter(std::string path) : m_path(std::move(path)) {}

    void setOrientation(int) override {}
    void setFont(const std::string&, int) override {}
    void setJobName(const std::string&) override {}
    // Throws 76 "Path not found", 70 "Permission denied" or 75
    // "Path/File access error" when the file cannot be created.
    void begin() override;
    bool begun() const override { return m_out.is_open(); }
    void setBold(bool) override {}
    void printLine(std::string_view line) override;
    void newPage() override;
    void end() override;

private:
    void check();
    std::string m_path;
    std::ofstream m_out;
};

// Keeps everything in memory for tests: the settings, every line with its
// page and bold state, and the calls that begin and end the document. With
// linesPerPage above 0 it feeds pages by itself as a printer would.
class RecordingLinePrinter : public LinePrinter {
public:
    struct Line {
        std::string text;
        bool bold = false;
        int page = 1;
    };

    void setOrientation(int code) override { orientation = code; }
    void setFont(const std::string& name, int points) override { fontName = name; fontSize = points; }
    void setJobName(const std::string& name) override { jobName = name; }
    void begin() override;
    bool begun() const override { return beginCount > 0 && !ended; }
    void setBold(bool on) override { bold = on; }
    void printLine(std::string_view line) override;
    void newPage() override;
    void end() override;
    std::string fileWritten() const override { return ended ? file : std::string(); }

    // The text of every line, in order.
    std::vector<std::string> texts() const;

    int linesPerPage = 0;
    int orientation = 0;
    std::string fontName;
    int fontSize = 0;
    std::string jobName;
    bool bold = false;
    int beginCount = 0;
    bool ended = false;
    int page = 1;
    std::vector<Line> lines;
    // The file the document "went to" (a test's stand-in for a PDF file).
    std::string file;

private:
    int m_linesOnPage = 0;
};

} // namespace kovel
