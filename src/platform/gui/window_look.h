// applyWindowLook(): what makes every window look the same on every machine.
// The windows are laid out in pixels for one font, DejaVu Sans of 12 pixels
// (the project's setup installs it); left to the desktop, another family or
// size would cut their captions. Both programs and the window tests call it
// right after making their QApplication.
//
// It also keeps every dialog at least as wide as its title: a window manager
// cuts a title that does not fit its bar ("Obtener fichero…ar por Internet"),
// so a dialog narrower than titleWidth() of its title is widened as it shows.
// A message box is widened from inside (its own layout decides its size). A
// dialog laid out at fixed positions (no layout) has its contents spread
// into the room: a child spanning its width (within a few pixels of both
// edges) widens with it, the others move by half the added width, so the
// design shows whole and centred rather than beside an empty strip.
//
// It puts in place the keyboard focus rules of every window too
// (focus_rules.h), and the rule that a key pressed with Alt never types
// (alt_keys.h).
//
// And it makes every list row tall enough for the accents of capitals: a row
// as tall as the font's height cuts them ("GOÑI" reads "GONI", "ÁLVAREZ"
// "ALVAREZ"), since the font's ascent leaves them out and a row's text is
// centred in the row; the row needs twice what they stand above the ascent,
// and a clear line of pixels.
#pragma once

class QFontMetrics;
class QString;
class QWidget;

namespace kovel {

inline constexpr const char* kWindowFontFamily = "DejaVu Sans";
inline constexpr int kWindowFontPixels = 12;

void applyWindowLook();

// The width a window needs for its title bar to show `title` whole: the
// title in the bold window font, and the room of the window's icon and its
// three title-bar buttons.
int titleWidth(const QString& title);

// A dialog laid out at fixed positions has been made `added` pixels wider
// than `widthBefore`: what spanned its width edge to edge (a background
// band, a list, a title strip) grows with it and its own contents are
// spread the same way; the rest keeps its size and moves by half, so that
// the design stays whole and centred, with no empty strip on the right. The
// widening to the title does it; a dialog whose captions need more room
// than its design does it too.
void spreadContents(QWidget* parent, int widthBefore, int added);

// The least height of a list row in a font: room for its accented capitals.
int listRowHeight(const QFontMetrics& metrics);

} // namespace kovel
