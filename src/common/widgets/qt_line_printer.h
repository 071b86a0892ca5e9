// QtLinePrinter: the line printer on a Qt printer (a printer of the system,
// or a PDF file), drawing each line with QPainter in a fixed-pitch font from
// the top of the printable area down, and feeding a new page when the next
// line would pass its bottom. Courier New, the font the listings ask for, is
// drawn in Liberation Mono, which has its metrics; so is a listing that
// names no font.
#pragma once

#include "common/widgets/line_printer.h"

#include <QFont>
#include <QPainter>

#include <memory>

class QPrinter;

namespace kovel {

class QtLinePrinter : public LinePrinter {
public:
    // Prints on the system's default printer (the "PDF" printer of
    // platform/gui/printer_list.h when there is none), or on `printer`.
    QtLinePrinter();
    explicit QtLinePrinter(std::unique_ptr<QPrinter> printer);
    ~QtLinePrinter() override;

    QPrinter& printer() { return *m_printer; }

    void setOrientation(int code) override;
    void setFont(const std::string& name, int points) override;
    void setJobName(const std::string& name) override;
    void begin() override;
    bool begun() const override { return m_painter.isActive(); }
    void setBold(bool on) override;
    void printLine(std::string_view line) override;
    void newPage() override;
    void end() override;
    // The PDF file of a finished document on a PDF printer.
    std::string fileWritten() const override;

    // The family actually drawn for a font name.
    static QString familyFor(const std::string& name);

private:
    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    QFont m_font;
    double m_y = 0;
    double m_lineHeight = 0;
    double m_ascent = 0;
    double m_pageHeight = 0;
    bool m_ended = false;
    std::string m_file;   // the PDF, once named
};

} // namespace kovel
