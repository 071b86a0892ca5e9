// captionsCut(): the window tests' check that nothing is cut. It walks a
// window (shown, laid out) and names every caption wider than the room its
// control gives it: a label on one line (or, when it breaks its text into
// lines, the height of its lines), a button, a check or radio box, a
// frame's title, and the column headings of a list or grid; a list column
// that lies wholly outside the list's view counts as cut too, and so does the
// title of a shown window narrower than the title (titleWidth), and two
// labels side by side whose texts run into one another (a header's value
// under the next caption: "control: text (runs into control: text)"). Each
// other finding reads "control: text (needs N px, has M px)". Run it in each
// language.
#pragma once

#include <string>
#include <vector>

class QAbstractItemView;
class QWidget;

namespace kovel::testing {

std::vector<std::string> captionsCut(QWidget* window);

// The cells of one column of a list or grid whose texts need more room than
// the column gives them, for the columns whose texts must read whole (a
// period's name): "view row R column C: text (needs N px, has M px)".
std::vector<std::string> cellsCut(QAbstractItemView* view, int column);

// How much wider the empty margin on the right of a window's contents is
// than the one on their left: its shown child controls, from the leftmost
// left edge to the rightmost right edge, against the window's width. About
// 0 for contents that fill the window or stand centred in it; a window made
// wider than its fixed-position contents shows the added width here.
int emptyStripOnTheRight(const QWidget* window);

} // namespace kovel::testing
