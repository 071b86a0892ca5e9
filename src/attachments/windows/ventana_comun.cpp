// Shared window set-up (see ventana_comun.h).
#include "attachments/windows/ventana_comun.h"

#include "attachments/documento.h"
#include "attachments/varglobal.h"

#include "common/widgets/b_utilidades_comun_ventanas.h"
#include "common/widgets/controls.h"
#include "main-program/controls/ctl_text_box.h"
#include "platform/text.h"
#include "screens/cls_definicion_pantalla.h"
#include "screens/cls_gestor_pantallas.h"
#include "screens/cls_interfaz_pantalla.h"

#include <QAbstractButton>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>

namespace adjuntos {

namespace {

// Sees every key of the window first; Enter becomes a move to the next
// control and is swallowed.
class EnterComoTab : public QObject {
public:
    using QObject::QObject;

protected:
    // Handles the key press of both the main and the keypad Enter. Returning true keeps the key
    // from the control, which would otherwise act on it as well as losing the focus; other events
    // go on to the base class and are delivered as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(event)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                std::int16_t codigo = 13;
                B_Utilidades_Comun::EnviarTecla_Tab(codigo);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// Call it after setupUi and before the window is shown: it works on the children that exist at
// that moment, and changing the flags of a visible window hides it.
void PrepararVentana(QDialog* p_frmVentana, bool p_booEnterComoTab)
{
    kovel::controls::nameArrayElements(p_frmVentana);
    // Replaces the whole set of flags, so whatever is not listed, such as the minimise and
    // maximise boxes, is gone.
    p_frmVentana->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                 Qt::WindowCloseButtonHint);
    p_frmVentana->setFixedSize(p_frmVentana->size());
    // Qt makes push buttons in a dialog auto-default, so without this Enter could click one of
    // them.
    for (QPushButton* b : p_frmVentana->findChildren<QPushButton*>()) b->setAutoDefault(false);
    if (p_booEnterComoTab) {
        // The window is the filter's parent and deletes it. A filter sees only the objects it is
        // installed on, hence the loop; a control added later would need its own call.
        auto* filtro = new EnterComoTab(p_frmVentana);
        p_frmVentana->installEventFilter(filtro);
        for (QWidget* w : p_frmVentana->findChildren<QWidget*>()) w->installEventFilter(filtro);
    }
}

// Gives null when no such element exists or when it is not a button; callers that use the result
// directly rely on the index being in the .ui file.
QAbstractButton* boton(const QWidget* p_frmVentana, const char* p_strNombre, int p_intIndice)
{
    return qobject_cast<QAbstractButton*>(kovel::controls::find(p_frmVentana, p_strNombre, p_intIndice));
}

ctlTextBox* cajaTexto(const QWidget* p_frmVentana, int p_intIndice)
{
    return qobject_cast<ctlTextBox*>(kovel::controls::find(p_frmVentana, "txt", p_intIndice));
}

void AplicarDefinicion(QWidget* p_frmVentana, const std::string& p_strPantalla, const std::string& p_strIdioma,
                       bool p_booCentrar)
{
    // The screen manager must already hold a definition under this name.
    objGestorPantallas->Definiciones()
        ->item(p_strPantalla)
        .objectAs<clsDefinicionPantalla>()
        ->booInicializarPantalla(p_frmVentana, p_strIdioma, p_booCentrar);
}

std::shared_ptr<clsInterfazPantalla> interfaz(const std::string& p_strPantalla)
{
    return objGestorPantallas->Interfaces()->item(p_strPantalla).objectAs<clsInterfazPantalla>();
}

bool booValidarPantalla(QWidget* p_frmVentana, clsDocumento& p_objDocumento, const kovel::CollectionPtr& p_colDatos,
                        const std::string& p_strObjeto, const std::string& p_strPantalla,
                        const std::string& p_strIdioma)
{
    std::string campo;
    // booValidar writes the failing field into campo. A blank name, for example a single space,
    // means no particular box is to blame, so the focus stays put, but the result is False all the
    // same.
    if (p_objDocumento.booValidar(p_colDatos->collection(p_strObjeto), p_strIdioma, campo, p_strPantalla)) return true;
    if (!kovel::text::trim(campo).empty())
        objGestorPantallas->Enfocar(p_strObjeto, campo, p_frmVentana, p_strPantalla);
    return false;
}

} // namespace adjuntos
