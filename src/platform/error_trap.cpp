// ErrorTrap's failure recording: the box that reports a failed step and the
// number and description kept for the procedure to test afterwards.
#include "platform/error_trap.h"

#include "platform/paths.h"

namespace kovel {

void ErrorTrap::fail(std::string_view title, long number, std::string_view text)
{
    m_failed = true;
    m_lastNumber = number;
    m_lastDescription = std::string(text);
    if (m_silent || text.empty()) return;
    // A step that fails once the working folder no longer holds failed for
    // want of it (a file it had made there is not found any more): the box
    // names the folder rather than what the step ran into.
    showMessage(m_icon, MsgButtons::OK, std::string(title),
                paths::workingFolderLost() ? paths::lostTempFolderText() : std::string(text));
}

} // namespace kovel
