// Bound-field operations of the screen manager: the control that shows an
// object's property on a screen, focused, enabled, disabled, emptied or
// filled. Only the look-up reports; every step on the control is silent, so
// a control that lacks a property simply keeps what it has.
#include "screens/cls_gestor_pantallas.h"

#include "common/widgets/controls.h"
#include "platform/error_trap.h"
#include "platform/text.h"
#include "screens/cls_interfaz_pantalla.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace controls = kovel::controls;

namespace {

// Light yellow, 0x00BBGGRR.
constexpr int kAmarilloClaro = 0xC0FFFF;

// The type name a control answers to: the system's names for the controls
// the screens tell apart, the Qt class name otherwise.
std::string nombreDeTipo(const QObject* c)
{
    if (qobject_cast<const QLineEdit*>(c))
        return "TEXTBOX";
    if (qobject_cast<const QLabel*>(c))
        return "LABEL";
    return kovel::text::ucase(c->metaObject()->className());
}

// Runs one step on the control, ignoring any failure.
template <class F>
void silencioso(F&& f)
{
    kovel::ErrorTrap::silent().step("", std::forward<F>(f));
}

} // namespace

bool clsGestorPantallas::booObtenerReferenciaControl(QWidget* p_Form, const std::string& p_strInterfaz,
                                                     const std::string& p_strObjeto,
                                                     const std::string& p_strPropiedad, QObject*& p_Control)
{
    p_Control = nullptr;
    kovel::ErrorTrap trap;
    std::shared_ptr<clsInterfazPantalla> interfaz;
    if (!trap.step("Obtener Referencia de Control",
                   [&] { interfaz = m_Interfaces->item(p_strInterfaz).objectAs<clsInterfazPantalla>(); })
        || !interfaz)
        return false;
    QObject* control = nullptr;
    if (!interfaz->booObtenerControl(p_Form, p_strObjeto, p_strPropiedad, control) || !control)
        return false;
    p_Control = control;
    return true;
}

void clsGestorPantallas::Enfocar(const std::string& p_strObjeto, const std::string& p_strPropiedad, QWidget* p_Form,
                                 const std::string& p_strInterfaz)
{
    QObject* c = nullptr;
    if (!booObtenerReferenciaControl(p_Form, p_strInterfaz, p_strObjeto, p_strPropiedad, c))
        return;
    silencioso([&] {
        // A hidden or disabled field (a formatted text box is disabled inside)
        // cannot take the focus.
        if (auto* w = qobject_cast<QWidget*>(c); w && w->isVisible() && w->isEnabled() && controls::enabled(w))
            w->setFocus(Qt::OtherFocusReason);
    });
}

void clsGestorPantallas::Habilitar(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                   QWidget* p_Form, const std::string& p_strInterfaz)
{
    QObject* c = nullptr;
    if (!booObtenerReferenciaControl(p_Form, p_strInterfaz, p_strObjeto, p_strPropiedad, c))
        return;
    auto* w = qobject_cast<QWidget*>(c);
    silencioso([&] {
        if (w)
            controls::setEnabled(w, true);
        else if (auto* a = qobject_cast<QAction*>(c))
            a->setEnabled(true);
    });
    silencioso([&] {
        if (w)
            controls::setTabStop(w, true);
    });
}

void clsGestorPantallas::DesHabilitar(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                      QWidget* p_Form, const std::string& p_strInterfaz)
{
    QObject* c = nullptr;
    if (!booObtenerReferenciaControl(p_Form, p_strInterfaz, p_strObjeto, p_strPropiedad, c))
        return;
    auto* w = qobject_cast<QWidget*>(c);
    silencioso([&] {
        if (w)
            controls::setEnabled(w, false);
        else if (auto* a = qobject_cast<QAction*>(c))
            a->setEnabled(false);
    });
    silencioso([&] { controls::setProperty(c, "lngBackColor", kAmarilloClaro); });
    silencioso([&] {
        if (w)
            controls::setTabStop(w, false);
    });
}

void clsGestorPantallas::Vaciar(const std::string& p_strObjeto, const std::string& p_strPropiedad, QWidget* p_Form,
                                const std::string& p_strInterfaz)
{
    EnviarValor(p_strObjeto, p_strPropiedad, kovel::Value(std::string()), p_Form, p_strInterfaz);
}

void clsGestorPantallas::EnviarValor(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                     const kovel::Value& p_strValor, QWidget* p_Form,
                                     const std::string& p_strInterfaz)
{
    QObject* c = nullptr;
    if (!booObtenerReferenciaControl(p_Form, p_strInterfaz, p_strObjeto, p_strPropiedad, c))
        return;
    silencioso([&] {
        auto* w = qobject_cast<QWidget*>(c);
        if (!w)
            return;
        const std::string valor = p_strValor.toText();
        if (nombreDeTipo(c) == "LABEL")
            controls::setCaption(w, valor);
        else
            controls::setText(w, valor);   // CTLTEXTBOX, TEXTBOX and the rest; nothing where there is no text
    });
}
