/*
 * Grows one list column to the larger of its cells' and heading's size hints and returns the
 * pixels gained, leaving a hidden, unknown or already wide enough column as it is.
 */
#include "common/widgets/ancho_columnas.h"

#include <QAbstractItemView>
#include <QHeaderView>

#include <algorithm>

namespace kovel::controls {

int widenColumnToTexts(QAbstractItemView* view, QHeaderView* header, int column)
{
    if (!view || !header || column < 0 || column >= header->count() || header->isSectionHidden(column)) return 0;
    const int tiene = header->sectionSize(column);
    const int necesita =
        std::max(view->sizeHintForColumn(column), header->isHidden() ? 0 : header->sectionSizeHint(column));
    if (necesita <= tiene) return 0;
    header->resizeSection(column, necesita);
    // Read back, not computed, since the header may limit the size asked for.
    return header->sectionSize(column) - tiene;
}

} // namespace kovel::controls
