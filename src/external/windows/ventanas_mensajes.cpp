// The window walk of the message table's captioning.
#include "external/windows/ventanas_mensajes.h"

#include "common/widgets/controls.h"

#include <QWidget>

// Collects the tagged controls of a form, each with its caption and a function that sets it, and
// lets the message table write its texts through those functions.
void CargarMensajesFormulario(const clsGesMsgDll& p_objMensajes, QWidget* p_Form)
{
    if (!p_Form)
        return;
    std::vector<clsGesMsgDll::ControlRotulado> controles;
    for (QWidget* control : kovel::controls::controlsOf(p_Form)) {
        clsGesMsgDll::ControlRotulado c;
        // A control whose tag or caption cannot be read is left out, so the others still get their
        // texts.
        try {
            c.strTag = kovel::controls::tagOf(control);
            if (c.strTag.empty())
                continue;
            c.strCaption = kovel::controls::hasCaption(control) ? kovel::controls::caption(control) : std::string();
        } catch (...) {
            continue;
        }
        c.fijar = [control](const std::string& texto) { kovel::controls::setCaption(control, texto); };
        controles.push_back(std::move(c));
    }
    p_objMensajes.CargarMensajesFormulario(controles);
}
