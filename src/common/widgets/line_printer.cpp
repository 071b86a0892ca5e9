// The text-file and recording line printers (see line_printer.h).
#include "common/widgets/line_printer.h"

#include "platform/files.h"
#include "platform/runtime_error.h"

namespace kovel {

namespace {

// The run time's file error for the words the file layer reports.
[[noreturn]] void fileError(const std::string& why)
{
    // The match is on the exact words; any other reason, an empty one included, becomes error 75.
    if (why == "Path not found") throw RuntimeError(err::PathNotFound, why);
    if (why == "Permission denied") throw RuntimeError(70, why);
    throw RuntimeError(75, "Path/File access error");
}

} // namespace

void TextFileLinePrinter::begin()
{
    // printLine and newPage call this each time; opening again would truncate the lines already
    // written.
    if (m_out.is_open())
        return;
    std::string why;
    if (!files::createPrivateFile(m_path, &why))
        fileError(why);
    // Binary mode keeps Windows from turning the written "\r\n" into "\r\r\n".
    m_out.open(m_path, std::ios::binary | std::ios::trunc);
    if (!m_out.is_open())
        fileError("");
}

void TextFileLinePrinter::check()
{
    // Output is buffered, so a failed write may show only at a later line or at the flush in
    // end().
    if (!m_out)
        throw RuntimeError(57, "Device I/O error");
}

void TextFileLinePrinter::printLine(std::string_view line)
{
    begin();
    m_out << line << "\r\n";
    check();
}

void TextFileLinePrinter::newPage()
{
    begin();
    m_out << '\f';
    check();
}

void TextFileLinePrinter::end()
{
    if (!m_out.is_open())
        return;
    m_out.flush();
    // The result is read after the flush but thrown only after closing, so the file is released on
    // failure too.
    const bool ok = static_cast<bool>(m_out);
    m_out.close();
    if (!ok)
        throw RuntimeError(57, "Device I/O error");
}

void RecordingLinePrinter::begin()
{
    if (begun())
        return;
    ++beginCount;
    ended = false;
}

void RecordingLinePrinter::printLine(std::string_view line)
{
    begin();
    // Checked before the line is stored: with 2 lines a page, the third goes to page 2 as its
    // first line.
    if (linesPerPage > 0 && m_linesOnPage >= linesPerPage)
        newPage();
    lines.push_back(Line{std::string(line), bold, page});
    ++m_linesOnPage;
}

void RecordingLinePrinter::newPage()
{
    begin();
    ++page;
    m_linesOnPage = 0;
}

void RecordingLinePrinter::end()
{
    // A document that never began does not count as ended, so fileWritten stays empty.
    if (begun())
        ended = true;
}

std::vector<std::string> RecordingLinePrinter::texts() const
{
    std::vector<std::string> out;
    for (const Line& l : lines)
        out.push_back(l.text);
    return out;
}

} // namespace kovel
