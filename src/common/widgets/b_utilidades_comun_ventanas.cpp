// EnviarTecla_Tab and PonerTituloConVersion (see
// b_utilidades_comun_ventanas.h).
#include "common/widgets/b_utilidades_comun_ventanas.h"

#include "platform/message_box.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

#include <exception>

namespace B_Utilidades_Comun {

namespace {

// The control that Tab would give the focus to: the next one in the focus
// chain of the same window that takes focus by Tab, is enabled and shown.
QWidget* siguienteControl(QWidget* actual)
{
    QWidget* ventana = actual->window();
    for (QWidget* w = actual->nextInFocusChain(); w && w != actual; w = w->nextInFocusChain()) {
        if (w->window() == ventana && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
            && w->isVisibleTo(ventana) && !w->focusProxy())
            return w;
    }
    return nullptr;
}

} // namespace

void EnviarTecla_Tab(std::int16_t& p_intCodigoTecla)
{
    try {
        if (QWidget* actual = QApplication::focusWidget()) {
            if (QWidget* siguiente = siguienteControl(actual))
                siguiente->setFocus(Qt::TabFocusReason);
        }
    } catch (const std::exception& e) {
        kovel::showInformation("Error", std::string(e.what()) + "\r\nen B_Utilidades_Comun.EnviarTecla_Tab.\r\n");
    }
    p_intCodigoTecla = 0;
}

void PonerTituloConVersion(QWidget* p_frmVentana)
{
    try {
        if (!p_frmVentana)
            return;
        const QStringList partes = QCoreApplication::applicationVersion().split('.');
        auto parte = [&](int i) { return i < partes.size() ? partes[i].toInt() : 0; };
        const int mayor = parte(0), menor = parte(1), revision = parte(2);
        QString version;
        if (revision == 0)
            version = QStringLiteral(" (v%1.%2)").arg(mayor).arg(menor);
        else
            version = QStringLiteral(" (Test v%1.%2.%3)").arg(mayor).arg(menor).arg(revision);
        p_frmVentana->setWindowTitle(p_frmVentana->windowTitle() + version);
    } catch (const std::exception&) {
        // Passed over without a message.
    }
}

} // namespace B_Utilidades_Comun
