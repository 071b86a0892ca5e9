// What the parameter manager needs of the window side: the entry window that
// asks for the parameters when no parameter file is given, and the system's
// default printer. The window library installs them; a library used without
// windows has neither (no window can be shown; no default printer).
#pragma once

#include "platform/collection.h"

#include <memory>
#include <string>

namespace gmi {

class VentanaParametros {
public:
    virtual ~VentanaParametros() = default;
    virtual void colPlantillaForm(const kovel::CollectionPtr& p_col) = 0;
    virtual void booValdef(bool p_boo) = 0;
    virtual bool booCrearControles() = 0;
    // Shows the window modally; returns when it closes.
    virtual void MostrarModal() = 0;
    virtual bool booAceptar() const = 0;
    virtual std::string strFicheroINI() const = 0;
};

class ServiciosVentanas {
public:
    virtual ~ServiciosVentanas() = default;
    virtual std::unique_ptr<VentanaParametros> crearVentanaParametros() = 0;
    // The device name of the system's default printer; empty without one.
    virtual std::string strImpresoraPredeterminada() = 0;
};

// Installs the window side; returns the one installed before.
std::shared_ptr<ServiciosVentanas> instalarServiciosVentanas(std::shared_ptr<ServiciosVentanas> p_servicios);
std::shared_ptr<ServiciosVentanas> serviciosVentanas();

// The entry window's INI file, "~FicPar.ini" in the user's data folder (the
// library's own folder may be read-only).
std::string strRutaFicPar();

} // namespace gmi
