// Names of control-array elements laid out with Qt Designer.
#include "main-program/shell/matrices.h"

#include <QAction>
#include <QMenu>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace shell {

namespace {

void quitarIndice(QObject* o)
{
    const QVariant indice = o->property("Index");
    if (!indice.isValid()) return;
    const QString sufijo = "_" + QString::number(indice.toInt());
    const QString nombre = o->objectName();
    if (nombre.endsWith(sufijo)) o->setObjectName(nombre.left(nombre.size() - sufijo.size()));
}

} // namespace

void NombrarMatrices(QWidget* p_frmVentana)
{
    for (QObject* o : p_frmVentana->findChildren<QObject*>()) quitarIndice(o);
    for (QMenu* menu : p_frmVentana->findChildren<QMenu*>()) {
        if (menu->objectName().isEmpty()) continue;
        QAction* entrada = menu->menuAction();
        entrada->setObjectName(menu->objectName());
        entrada->setProperty("Index", menu->property("Index"));
        menu->setObjectName(QString());
        menu->setProperty("Index", QVariant());
    }
}

} // namespace shell
