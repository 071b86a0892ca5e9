/*
 * Gives the screens shorthand for the screen manager, the data and the text boxes. Opening,
 * closing and emptying a box, and finding its control, go to the manager with this form and its
 * key; values are read from colDatos through the object manager. Boxes and the help label are
 * found by searching the form's children for names and an Index property, so the layout must be
 * built before those searches. A missing manager or data set is raised as error 91 for the
 * caller's trap to handle.
 */
#include "main-program/model303/pantalla_303.h"

#include "common/widgets/controls.h"
#include "main-program/controls/ctl_text_box.h"
#include "main-program/startup/kovel_main.h"
#include "messages/gestor_mensajes.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/runtime_error.h"
#include "screens/cls_gestor_pantallas.h"

#include <QLabel>

namespace {

clsGestorPantallas& pantallas()
{
    if (!KOVEL_MAIN::objGestorPantallas) throw kovel::RuntimeError(91, "Object variable not set");
    return *KOVEL_MAIN::objGestorPantallas;
}
clsgestorObjetos& objetos()
{
    if (!KOVEL_MAIN::objGestorObjetos) throw kovel::RuntimeError(91, "Object variable not set");
    return *KOVEL_MAIN::objGestorObjetos;
}

// A control without the property gives -1, so it is not mistaken for element 0 of an array.
int indiceDe(const QObject* o)
{
    const QVariant v = o->property("Index");
    return v.isValid() ? v.toInt() : -1;
}

} // namespace

FrmPantalla303::~FrmPantalla303()
{
    // At this point the derived screen's own members are already destroyed, while the child boxes
    // live on until the base destructors run. A focus loss in between would call a handler that
    // uses those members.
    for (ctlTextBox* caja : findChildren<ctlTextBox*>()) caja->disconnect(this);
}

void FrmPantalla303::Habilitar(const std::string& p_strObjeto, const std::string& p_strPropiedad)
{
    pantallas().Habilitar(p_strObjeto, p_strPropiedad, this, strPantalla());
}

void FrmPantalla303::DesHabilitar(const std::string& p_strObjeto, const std::string& p_strPropiedad)
{
    pantallas().DesHabilitar(p_strObjeto, p_strPropiedad, this, strPantalla());
}

void FrmPantalla303::Vaciar(const std::string& p_strObjeto, const std::string& p_strPropiedad)
{
    pantallas().Vaciar(p_strObjeto, p_strPropiedad, this, strPantalla());
}

void FrmPantalla303::Aplicar(kovel::ErrorTrap& p_trap, const std::string& p_strTitulo, const std::string& p_strObjeto,
                             const std::string& p_strPropiedad, reglas303::Accion p_Accion)
{
    using reglas303::Accion;
    // The tests are not exclusive: DeshabilitarVaciar passes the second and the third, so the box
    // is closed in one step and emptied in another, and a failed close does not prevent the
    // emptying. An action that matches none of them leaves the box as it is.
    if (p_Accion == Accion::Habilitar)
        p_trap.step(p_strTitulo, [&] { Habilitar(p_strObjeto, p_strPropiedad); });
    if (p_Accion == Accion::Deshabilitar || p_Accion == Accion::DeshabilitarVaciar)
        p_trap.step(p_strTitulo, [&] { DesHabilitar(p_strObjeto, p_strPropiedad); });
    if (p_Accion == Accion::DeshabilitarVaciar)
        p_trap.step(p_strTitulo, [&] { Vaciar(p_strObjeto, p_strPropiedad); });
}

QWidget* FrmPantalla303::Control(const std::string& p_strObjeto, const std::string& p_strPropiedad)
{
    QObject* control = nullptr;
    if (!pantallas().booObtenerReferenciaControl(this, strPantalla(), p_strObjeto, p_strPropiedad, control))
        return nullptr;
    // Also gives nullptr when the bound object is not a widget, so callers must test the result
    // even after a successful lookup.
    return qobject_cast<QWidget*>(control);
}

std::string FrmPantalla303::Texto(const std::string& p_strObjeto, const std::string& p_strPropiedad)
{
    std::string valor;
    if (!colDatos) throw kovel::RuntimeError(91, "Object variable not set");
    // Reads the data and not the box, so text typed but not yet transferred is not seen here.
    objetos().RecuperarValor(p_strObjeto, p_strPropiedad, valor, colDatos->collection(p_strObjeto));
    return valor;
}

kovel::Currency FrmPantalla303::Importe(const std::string& p_strObjeto, const std::string& p_strPropiedad)
{
    kovel::Currency valor;
    if (!colDatos) throw kovel::RuntimeError(91, "Object variable not set");
    objetos().RecuperarValor(p_strObjeto, p_strPropiedad, valor, colDatos->collection(p_strObjeto));
    return valor;
}

ctlTextBox* FrmPantalla303::Caja(int p_intIndice) const
{
    for (ctlTextBox* caja : findChildren<ctlTextBox*>()) {
        const QString nombre = caja->objectName();
        // The index alone is not enough, since controls outside the txt array can carry the same
        // one: Caja(4) takes a txt_ box whose Index is 4, whatever number its name ends in.
        if ((nombre == "txt" || nombre.startsWith("txt_")) && indiceDe(caja) == p_intIndice) return caja;
    }
    return nullptr;
}

void FrmPantalla303::AlEntrarCaja(std::function<void(int)> p_fn)
{
    for (ctlTextBox* caja : findChildren<ctlTextBox*>()) {
        // The index is read once and kept in the connection, so a box created or renumbered after
        // this call is not followed. Calling again adds a second handler.
        const int indice = indiceDe(caja);
        connect(caja, &ctlTextBox::GotFocus, this, [p_fn, indice] { p_fn(indice); });
    }
}

void FrmPantalla303::AlSalirCaja(std::function<void(int)> p_fn)
{
    for (ctlTextBox* caja : findChildren<ctlTextBox*>()) {
        const int indice = indiceDe(caja);
        connect(caja, &ctlTextBox::LostFocus, this, [p_fn, indice] { p_fn(indice); });
    }
}

void FrmPantalla303::RecalcularDesde(int p_intIndice)
{
    ctlTextBox* caja = Caja(p_intIndice);
    // With no such box the error is raised before either signal is sent.
    if (!caja) throw kovel::RuntimeError(340, "Control array element does not exist");
    emit caja->Change();
    emit caja->LostFocus();
}

QLabel* FrmPantalla303::Linea() const
{
    // Case is ignored in the name, so both LblInformativa_0 and lblInformativa_0 match if their
    // Index is 0; a label with Index 1 is passed over.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->objectName().startsWith("LblInformativa", Qt::CaseInsensitive) && indiceDe(l) == 0) return l;
    return nullptr;
}

void FrmPantalla303::LineaInformativa(const std::string& p_strTexto)
{
    // A layout without the help label is accepted: the text is simply dropped.
    if (QLabel* l = Linea()) l->setText(QString::fromStdString(p_strTexto));
}

std::string FrmPantalla303::strAyudaInteractiva() const
{
    if (!KOVEL_MAIN::objGestorMensajes) throw kovel::RuntimeError(91, "Object variable not set");
    return KOVEL_MAIN::objGestorMensajes->strMensaje("INF", 0, strIdioma);
}
