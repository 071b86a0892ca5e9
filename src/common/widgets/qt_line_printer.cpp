// The line printer on a Qt printer (see qt_line_printer.h).
#include "common/widgets/qt_line_printer.h"

#include "platform/gui/printer_list.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPrinter>

namespace kovel {

namespace {

// Printing runs on one painter held open over the printer from begin to end, with m_y telling how
// far down the page the next line starts. printLine and newPage open the document themselves, so a
// caller need not call begin first. Font and boldness live in m_font, which goes to the painter at
// once while a document is open and otherwise when begin opens it. Printer failures surface as
// error 482 and refused settings as 380.
[[noreturn]] void printerError() { throw RuntimeError(482, "Printer error"); }

constexpr int kDefaultPoints = 10;

} // namespace

QString QtLinePrinter::familyFor(const std::string& name)
{
    const std::string n = text::trim(name);
    if (n.empty() || text::equalsNoCase(n, "Courier New") || text::equalsNoCase(n, "Courier"))
        return QStringLiteral("Liberation Mono");
    return QString::fromStdString(n);
}

QtLinePrinter::QtLinePrinter() : QtLinePrinter(nullptr) {}

QtLinePrinter::QtLinePrinter(std::unique_ptr<QPrinter> printer)
    : m_printer(std::move(printer))
{
    // The current printer of the machine, or the "PDF" printer where there
    // is none.
    if (!m_printer)
        m_printer = printers::make(printers::defaultName());
    // The other methods use m_printer without a null test, so the constructor has to leave it set
    // even when make gives nothing.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_font = QFont(familyFor(""), kDefaultPoints);
    m_font.setStyleHint(QFont::TypeWriter);
    m_font.setFixedPitch(true);
}

QtLinePrinter::~QtLinePrinter()
{
    // A document left open is finished, so the printer is not left waiting;
    // a PDF not ended whole takes no name.
    if (m_painter.isActive())
        m_painter.end();
    if (m_file.empty() && m_printer && m_printer->outputFormat() == QPrinter::PdfFormat)
        printers::discardPdf(m_printer->outputFileName().toStdString());
}

void QtLinePrinter::setOrientation(int code)
{
    if (code == kOrientacionVertical)
        m_printer->setPageOrientation(QPageLayout::Portrait);
    else if (code == kOrientacionHorizontal)
        m_printer->setPageOrientation(QPageLayout::Landscape);
    else
        throw RuntimeError(380, "Invalid property value");
}

void QtLinePrinter::setFont(const std::string& name, int points)
{
    // Zero and negative sizes are refused before m_font is touched, so a failed call leaves the
    // font as it was.
    if (points <= 0)
        throw RuntimeError(380, "Invalid property value");
    m_font.setFamily(familyFor(name));
    m_font.setPointSize(points);
    if (m_painter.isActive()) {
        m_painter.setFont(m_font);
        // Measured against the printer, so the heights are in its pixels, the unit m_y and
        // m_pageHeight count in.
        const QFontMetricsF metrics(m_font, m_printer.get());
        m_lineHeight = metrics.lineSpacing();
        m_ascent = metrics.ascent();
    }
}

void QtLinePrinter::setJobName(const std::string& name)
{
    m_printer->setDocName(QString::fromStdString(name));
}

void QtLinePrinter::begin()
{
    if (m_painter.isActive())
        return;
    if (!m_painter.begin(m_printer.get()))
        printerError();
    m_painter.setPen(Qt::black);
    m_painter.setFont(m_font);
    const QFontMetricsF metrics(m_font, m_printer.get());
    m_lineHeight = metrics.lineSpacing();
    m_ascent = metrics.ascent();
    // Read here and not again for the document, so the orientation has to be set before begin.
    m_pageHeight = m_printer->pageRect(QPrinter::DevicePixel).height();
    m_y = 0;
}

void QtLinePrinter::setBold(bool on)
{
    m_font.setBold(on);
    if (m_painter.isActive())
        m_painter.setFont(m_font);
}

void QtLinePrinter::printLine(std::string_view line)
{
    begin();
    // With a page 1000 high and lines of 300, lines start at 0, 300 and 600; the fourth would end
    // at 1200, so it opens a page. Without the m_y > 0 test, a line taller than the page would
    // feed a blank page first.
    if (m_y > 0 && m_y + m_lineHeight > m_pageHeight)
        newPage();
    // drawText places the baseline, so the ascent is added to keep the line's top at m_y.
    m_painter.drawText(QPointF(0, m_y + m_ascent), QString::fromUtf8(line.data(), static_cast<int>(line.size())));
    m_y += m_lineHeight;
}

void QtLinePrinter::newPage()
{
    begin();
    if (!m_printer->newPage())
        printerError();
    m_y = 0;
}

void QtLinePrinter::end()
{
    if (!m_painter.isActive())
        return;
    if (!m_painter.end())
        printerError();
    // A PDF is named once whole on the disk.
    if (m_printer->outputFormat() == QPrinter::PdfFormat) {
        // When no name comes back, m_file stays empty, and that is what makes the destructor
        // discard the PDF.
        m_file = printers::finishPdf(m_printer->outputFileName().toStdString());
        if (m_file.empty())
            printerError();
    }
    m_ended = true;
}

std::string QtLinePrinter::fileWritten() const
{
    if (!m_ended || m_printer->outputFormat() != QPrinter::PdfFormat)
        return std::string();
    return m_file;
}

} // namespace kovel
