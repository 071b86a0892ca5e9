// Keys pressed with Alt never type (see alt_keys.h).
#include "platform/gui/alt_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace kovel {

namespace {

class AltKeysTypeNothing : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress || !o->isWidgetType()) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (!k->modifiers().testFlag(Qt::AltModifier) || k->text().isEmpty()) return false;
        // The same key without its text, handed on as the original would
        // have been: to the control, then up its window while ignored.
        QKeyEvent sinTexto(QEvent::KeyPress, k->key(), k->modifiers(), k->nativeScanCode(), k->nativeVirtualKey(),
                           k->nativeModifiers(), QString(), k->isAutoRepeat(), k->count(), k->device());
        QCoreApplication::sendEvent(o, &sinTexto);
        e->setAccepted(sinTexto.isAccepted());
        return true;
    }
};

} // namespace

void installAltKeyRule()
{
    static QPointer<AltKeysTypeNothing> rule;
    if (rule) return;
    rule = new AltKeysTypeNothing(qApp);
    qApp->installEventFilter(rule);
}

} // namespace kovel
