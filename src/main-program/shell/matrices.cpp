// Names of control-array elements laid out with Qt Designer.
#include "main-program/shell/matrices.h"

#include "common/widgets/controls.h"

#include <QAction>
#include <QMenu>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace shell {

void NombrarMatrices(QWidget* p_frmVentana)
{
    // Must come before the loop, which copies each submenu's name and index as they stand by then.
    kovel::controls::nameArrayElements(p_frmVentana);
    for (QMenu* menu : p_frmVentana->findChildren<QMenu*>()) {
        if (menu->objectName().isEmpty()) continue;
        QAction* entrada = menu->menuAction();
        entrada->setObjectName(menu->objectName());
        entrada->setProperty("Index", menu->property("Index"));
        menu->setObjectName(QString());
        // An invalid QVariant removes the dynamic property, so once moved the index is found on
        // the entry and not on the menu.
        menu->setProperty("Index", QVariant());
    }
}

} // namespace shell
