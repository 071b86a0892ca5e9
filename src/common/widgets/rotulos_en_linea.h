// The captions and values of a fixed-position panel (a window's header:
// "Aldia:" "Hirugarren hiruhilekoa" "Hasiera-data:" "2010/07/01" ...) laid
// out line by line so that each text has the room it needs in the user's
// language, with two blanks before the next text. A line whose texts fit
// the design so stays as designed. A text that needs more room than its
// label has up to the next label's place widens its label and moves the
// labels after it to the right by as much; when the line then runs past the
// panel, the labels give up the room their texts do not use while they stay
// at their designed places where they can (so the values of the lines stay
// in one column), and then close up behind one another from the end of the
// line back, as few of them as the line needs. A line that does not fit
// even so is cut at the panel's edge, where the window tests see it.
#pragma once

class QWidget;

namespace kovel::controls {

// Lays out the shown, one-line text labels that are direct children of
// `panel`; labels whose tops lie within a few pixels make one line. Call it
// once the labels hold their texts.
void fitLabelLines(QWidget* panel);

} // namespace kovel::controls
