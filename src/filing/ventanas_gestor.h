// How the filing manager reaches its windows: the window library installs a
// factory per window (InstalarVentanas in windows/), so that this library
// links no window code and its rules are tested without windows. Without an
// installed factory the manager has no such window: showing the selection
// fails with a box, and the dialogs are absent.
#pragma once

#include "main-program/commands/ventanas_presentacion.h"
#include "platform/collection.h"

#include <functional>
#include <memory>
#include <string>

class clsGesMSG;

namespace gpre {

class clsGesPresentacion;
class F_SELECCION;

// The selection window as the manager drives it while it waits.
class VentanaSeleccion {
public:
    virtual ~VentanaSeleccion() = default;
    // True from creation until the window has closed (a refused close keeps
    // it True).
    virtual bool booActivo() const = 0;
    // Shows the window without waiting; it loads its filters and its list.
    virtual void Mostrar() = 0;
    // Returns when booActivo has turned False or the window is gone; the
    // program keeps running meanwhile.
    virtual void Esperar() = 0;
    // Brings the window back to the front (after a run's own windows).
    virtual void Activar() = 0;
    virtual F_SELECCION* formulario() = 0;
};

struct FabricasVentanas {
    std::function<std::unique_ptr<VentanaSeleccion>(clsGesPresentacion&)> seleccion;
    // The dialogs the manager creates with itself.
    std::function<std::shared_ptr<componentes::OpcionesImpresion>()> impresora;
    std::function<std::shared_ptr<componentes::Avance>()> avance;
    std::function<std::shared_ptr<componentes::AvisoFormaPago>()> avisoCartaPago;
    std::function<std::shared_ptr<componentes::CambiarFormaPago>()> cambiarFP;
    std::function<std::shared_ptr<componentes::Progreso>()> progreso;
    // The online-office offer, made for one question: True when it was
    // shown and answered Yes.
    std::function<bool(const std::string& p_strIdioma, const std::string& p_strMensajePregunta,
                       const std::string& p_strMensajeCheck, const std::string& p_strMensajeAviso,
                       const std::string& p_strFicheroConfiguracion)>
        conectarZerbinet;
    // The error tree window over a tree's groups, shown modally and
    // released when it closes.
    std::function<void(clsGesMSG* p_objGestorMensajes, const kovel::CollectionPtr& p_colErrores,
                       const std::string& p_strModelo)>
        arbolErrores;
    // The file viewer in text style over one file, shown modally and
    // released when it closes.
    std::function<void(const std::string& p_strFichero)> mostrarFichero;
};

// The process-wide factories; the window library fills them once at start.
FabricasVentanas& Ventanas();

} // namespace gpre
