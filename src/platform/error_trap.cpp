// ErrorTrap's failure recording: the box that reports a failed step and the
// number and description kept for the procedure to test afterwards.
#include "platform/error_trap.h"

namespace kovel {

void ErrorTrap::fail(std::string_view title, long number, std::string_view text)
{
    m_failed = true;
    m_lastNumber = number;
    m_lastDescription = std::string(text);
    if (m_silent || text.empty()) return;
    showMessage(m_icon, MsgButtons::OK, std::string(title), std::string(text));
}

} // namespace kovel
