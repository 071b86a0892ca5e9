// The help manager's window, as the manager asks for it: one F_INTERNET per
// request, owned by the window that is active when help is asked for (so it
// opens over that window), shown modally and released afterwards.
#include "help/window/help_browser.h"

#include "help/gestor_ayuda.h"
#include "help/window/f_internet.h"

#include <QApplication>

#include <memory>

namespace kovel::help {

namespace {

class VentanaAyuda : public HelpWindow {
public:
    VentanaAyuda() : m_ventana(QApplication::activeWindow()) {}
    void setIdioma(const std::string& strIdioma) override { m_ventana.strIdioma = strIdioma; }
    void setURL(const std::string& strURL) override { m_ventana.strURL = strURL; }
    void showModal() override { m_ventana.exec(); }

private:
    F_INTERNET m_ventana;
};

} // namespace

void installHelpBrowser()
{
    installHelpWindowFactory([] { return std::make_unique<VentanaAyuda>(); });
}

} // namespace kovel::help
