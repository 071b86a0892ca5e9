// focusHandlersMayRun (see focus_handlers.h).
#include "platform/gui/focus_handlers.h"

#include "platform/end_request.h"

#include <QWidget>

namespace kovel {

bool focusHandlersMayRun(const QWidget* control)
{
    if (ending::endRequested() != 0 || !control) return false;
    const QWidget* ventana = control->window();
    // Hiding a window marks it hidden before it gives up the focus; a window
    // never shown is hidden too, but was never hidden on purpose.
    return !(ventana->isHidden() && ventana->testAttribute(Qt::WA_WState_ExplicitShowHide));
}

} // namespace kovel
