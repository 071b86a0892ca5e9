// ErrorTrap: the one way a procedure traps its own run-time failures.
//
// Every procedure that can fail runs its steps through a trap. A step that
// throws (a RuntimeError, any std::exception or anything else) is shown in a message box
// with the failure's description and a title naming the step; the trap
// records the failure and the procedure goes on with the next step, skipping
// those that need the failed one. At its end the procedure returns ok(), or
// its empty result when !ok(). No exception leaves the procedure.
//
//   bool booLeerDatos(...)
//   {
//       ErrorTrap trap;
//       bool opened = trap.step("Abrir Base Datos", [&] { ... });
//       if (opened) trap.step("Leer Datos", [&] { ... });
//       return trap.ok();
//   }
#pragma once

#include "platform/message_box.h"
#include "platform/runtime_error.h"

#include <exception>
#include <string>
#include <string_view>

namespace kovel {

class ErrorTrap {
public:
    // `icon` is the icon of the boxes this trap shows (information by
    // default); a silent trap records failures without showing them.
    explicit ErrorTrap(MsgIcon icon = MsgIcon::Information) : m_icon(icon) {}
    static ErrorTrap silent() { ErrorTrap t; t.m_silent = true; return t; }

    // Runs one step; true when it finished without a failure.
    template <class F>
    bool step(std::string_view title, F&& f)
    {
        try {
            f();
            return true;
        } catch (const RuntimeError& e) {
            fail(title, e.number(), e.what());
        } catch (const std::exception& e) {
            fail(title, 0, e.what());
        } catch (...) {
            // Anything else thrown still must not leave the procedure.
            fail(title, 0, "Unknown error");
        }
        return false;
    }

    // Records a failure found by the procedure itself (a step that returned
    // false), showing `text` when it is not empty (the working folder's
    // text instead, once that folder no longer holds: paths.h).
    void fail(std::string_view title, long number, std::string_view text);
    // Records a failure that has already been reported to the user.
    void markFailed() { m_failed = true; }

    bool ok() const { return !m_failed; }
    long lastNumber() const { return m_lastNumber; }
    const std::string& lastDescription() const { return m_lastDescription; }

private:
    MsgIcon m_icon;
    bool m_silent = false;
    bool m_failed = false;
    long m_lastNumber = 0;
    std::string m_lastDescription;
};

} // namespace kovel
