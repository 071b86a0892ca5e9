// The main window's own commands of the utilities, filing, other-options
// and help menus, registered with the menu registry: the help page, the web
// pages, the information and contacts windows always; the drivers of
// backup, restore, export, import, filing, the attached documents, the
// update search and the settings dialog each only while the components it
// creates are registered (componentes), so that a menu item whose component
// is not built stays disabled. Also registers the information window that
// the first activation shows.
#pragma once

#include "main-program/commands/ventana_principal.h"
#include "main-program/shell/ventanas_encima.h"

#include <memory>

class Mdi;

namespace shell {

void RegistrarComandosPrincipal();

// The main window as the command drivers see it.
class VentanaMdi : public comandos::VentanaPrincipal {
public:
    explicit VentanaMdi(Mdi& p_mdi) : m_mdi(p_mdi) {}
    std::string strIdioma() const override;
    std::string strTitulo() const override;
    void Habilitar(bool p_booHabilitada) override;
    void Enfocar() override;
    void Descargar() override;
    // Each child window that offers "RefrescarLista" reloads its list.
    void RefrescarListas() override;

private:
    Mdi& m_mdi;
    // While the main window is disabled, the windows the command shows stay above it.
    std::unique_ptr<VentanasEncima> m_encima;
};

} // namespace shell
