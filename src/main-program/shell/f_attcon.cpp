// The contacts window (see f_attcon.h).
#include "main-program/shell/f_attcon.h"
#include "main-program/shell/matrices.h"

#include "common/widgets/controls.h"
#include "main-program/commands/contactos.h"
#include "main-program/startup/pantallas.h"
#include "common/b_api.h"
#include "platform/error_trap.h"
#include "platform/gui/key_gestures.h"
#include "platform/message_box.h"
#include "platform/process.h"

#include "ui_f_attcon.h"

#include <QLabel>
#include <QMouseEvent>

namespace {

// The value labels that are links.
constexpr int kEnlaces[] = {3, 7, 10, 12};

} // namespace

F_ATTCON::F_ATTCON(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::F_ATTCON>())
{
    ui->setupUi(this);
    shell::NombrarMatrices(this);
    // A fixed dialog border, no task-bar entry.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    for (QLabel* etiqueta : findChildren<QLabel*>()) {
        if (etiqueta->objectName() != "lblDat") continue;
        etiqueta->installEventFilter(this);
    }
    // Each link is also a Tab stop that Return (or Space) opens.
    for (int indice : kEnlaces) {
        QWidget* enlace = kovel::controls::find(this, "lblDat", indice);
        enlace->setCursor(Qt::PointingHandCursor);
        kovel::pressableByKeys(enlace, [this, indice] { Etiqueta_Click(indice); });
    }
}

F_ATTCON::~F_ATTCON() = default;

void F_ATTCON::showEvent(QShowEvent* event)
{
    if (!m_booCargado) {
        m_booCargado = true;
        Cargar();
    }
    QDialog::showEvent(event);
}

void F_ATTCON::Cargar()
{
    kovel::ErrorTrap trap;
    trap.step("Form load", [&] { KOVEL_MAIN::pantallas::AplicarDefinicion(this, kPantalla, strIdioma, true); });
    trap.step("Form load", [&] {
        const QPoint centro = geometry().center();
        setFixedSize(sizeHint());
        move(centro - rect().center());
    });
}

bool F_ATTCON::eventFilter(QObject* objeto, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const QVariant indice = objeto->property("Index");
        if (indice.isValid()) Etiqueta_Click(indice.toInt());
    }
    return QDialog::eventFilter(objeto, event);
}

void F_ATTCON::Etiqueta_Click(int p_intIndice)
{
    kovel::ErrorTrap trap;
    trap.step("Etiqueta_Click", [&] {
        const auto* etiqueta = qobject_cast<QLabel*>(kovel::controls::find(this, "lblDat", p_intIndice));
        if (!etiqueta) return;
        // What the opener does with the address is not followed; when no
        // program takes it the user is told the address, to copy it, and
        // the window stays open.
        if (const auto direccion = comandos::strDireccionContacto(p_intIndice, etiqueta->text().toStdString()))
            if (!kovel::process::shellOpen(*direccion))
                kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK,
                                   windowTitle().toStdString(), B_API::strDireccionNoAbierta(*direccion));
    });
}
