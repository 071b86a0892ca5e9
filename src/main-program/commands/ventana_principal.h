// What the main window's commands need of the main window: its language,
// its title (the title of their message boxes), its enabled state, its
// close request and the reload of the lists it holds open. The main window implements it; tests record it.
#pragma once

#include <string>

namespace comandos {

class VentanaPrincipal {
public:
    virtual ~VentanaPrincipal() = default;
    virtual std::string strIdioma() const = 0;
    virtual std::string strTitulo() const = 0;
    virtual void Habilitar(bool p_booHabilitada) = 0;
    // Gives the window the focus again after a modeless selection.
    virtual void Enfocar() = 0;
    // Asks the window to close, subject to its close check.
    virtual void Descargar() = 0;
    // Reloads the lists the window holds open (the returns of a taxpayer),
    // so that after a command changed the work database they show it as it
    // now is.
    virtual void RefrescarListas() = 0;
};

} // namespace comandos
