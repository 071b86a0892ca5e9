// ZEG_WIN: window helpers of the external-services library.
#pragma once

class QWidget;

namespace ZEG_WIN {

// Redraws the frame of every list view (item view) on the form: the frame is
// taken off and put back, and the view repainted. Other controls are left
// alone; nothing fails.
void QuitarBordes(QWidget* p_frm);

} // namespace ZEG_WIN
