// Redrawing the frames of a form's list views.
#include "external/windows/zeg_win.h"

#include <QAbstractItemView>
#include <QWidget>

namespace ZEG_WIN {

// Takes the frame off each item view below the form and puts it back, then asks for a repaint; a
// view that had no frame ends up with a styled panel.
void QuitarBordes(QWidget* p_frm)
{
    if (!p_frm)
        return;
    for (QAbstractItemView* vista : p_frm->findChildren<QAbstractItemView*>()) {
        const QFrame::Shape forma = vista->frameShape();
        vista->setFrameShape(QFrame::NoFrame);
        vista->setFrameShape(forma == QFrame::NoFrame ? QFrame::StyledPanel : forma);
        vista->viewport()->update();
        vista->update();
    }
}

} // namespace ZEG_WIN
