// A list column widened to the texts it holds: as wide as its widest cell
// or its heading, whichever is wider (as Qt's "resize to contents"), but
// never narrower than it was, so a designed or user-kept width stays when
// the texts fit in it. For the columns whose texts must read whole in either
// language, such as a period's name ("Hirugarren hiruhilekoa").
#pragma once

class QAbstractItemView;
class QHeaderView;

namespace kovel::controls {

// Widens `column` of `view` (whose column header is `header`) to its texts;
// returns the pixels it gained (0 when it was wide enough).
int widenColumnToTexts(QAbstractItemView* view, QHeaderView* header, int column);

} // namespace kovel::controls
