// VentanasEncima: while a command keeps the main window disabled for a
// window of its own that waits for the user (the filing selection is
// modeless, the main window disabled meanwhile), that window stays above the
// main window. Left to the window manager, a click on the main window's menu
// bar raises the main window over it, and the program looks frozen: its
// menus greyed out and the window that would take the click out of sight.
// Each top-level window shown meanwhile is made a transient of the main
// window (window managers keep a transient above its parent), and the main
// window, activated while disabled, hands the activation on to the last such
// window still shown.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace shell {

class VentanasEncima : public QObject {
public:
    // Watches from now on until destroyed: windows already shown count too.
    explicit VentanasEncima(QWidget* p_principal);
    ~VentanasEncima() override;

protected:
    bool eventFilter(QObject* p_objeto, QEvent* p_evento) override;

private:
    void Tomar(QWidget* p_ventana);
    void Devolver();

    QPointer<QWidget> m_principal;
    std::vector<QPointer<QWidget>> m_encima;
};

} // namespace shell
