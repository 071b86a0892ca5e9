// The longest text a multi-line text box takes from the user, kept as a
// standard text box keeps its maximum length: typing, pasting or dropping
// into a full box inserts only what fits at the cursor (a paste the part of
// it that fits, from its start); the text already there is never touched,
// wherever the cursor stands. The text the box already holds when the limit
// is set is not cut: a longer stored text shows whole, and the user can
// only shorten it.
#pragma once

class QPlainTextEdit;

namespace kovel::controls {

// From now on the user's edits keep `box` at most `maxCharacters` long.
void limitCharacters(QPlainTextEdit* box, int maxCharacters);

} // namespace kovel::controls
