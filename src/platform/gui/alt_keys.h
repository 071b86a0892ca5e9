// A key pressed with Alt is a command, never a character: the window's
// access keys take it (a button's or a label's underlined letter), and
// where the window has no such letter nothing is typed. Left to Qt, Alt with
// a letter the window lacks reaches the focused box as that letter ("ANA"
// then Alt+Z gives "ANAZ"). Every key pressed with Alt reaches the control,
// and the window around it, without its text: what the control does with
// the key itself (Alt+Down opening a list) stays.
//
// installAltKeyRule() puts it in place for the whole application
// (applyWindowLook does).
#pragma once

namespace kovel {

void installAltKeyRule();

} // namespace kovel
