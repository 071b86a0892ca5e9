// The filing manager (clsGesPresentacion) and the main program's
// presentation object (ClsPresentacion) as the "Impresión/Internet" command
// drives them: both created for one selection and released after it.
#pragma once

#include "main-program/commands/componentes.h"

#include <memory>
#include <string>

namespace componentes {

// The presentation object the filing manager calls back during the
// selection (validation, filing run, payment method): the command only sets
// its language and hands it over.
class Presentacion {
public:
    virtual ~Presentacion() = default;
    virtual void strIdioma(const std::string& p_str) = 0;
};

class GesPresentacion {
public:
    virtual ~GesPresentacion() = default;
    // Language; work database holding the returns; title of the selection
    // window; query listing the returns; INI file keeping the user's list
    // settings; whether the manager itself takes exclusive access.
    virtual void strIdioma(const std::string& p_str) = 0;
    virtual void strBD(const std::string& p_str) = 0;
    virtual void strCaption(const std::string& p_str) = 0;
    virtual void strConsulta(const std::string& p_str) = 0;
    virtual void strFicConfiguracion(const std::string& p_str) = 0;
    virtual void booExclusivo(bool p_boo) = 0;
    virtual void objPresentacion(std::shared_ptr<Presentacion> p_obj) = 0;

    // Loads the selection's fields, lists and messages from the read
    // database; True when loaded.
    virtual bool booCargarConfiguracion(const std::string& p_strBDLectura) = 0;
    // Shows the selection window and returns when it has closed.
    virtual bool booMostrarPantallaSeleccion() = 0;
    // Saves the user's list settings and closes forms and databases.
    virtual void Cerrar() = 0;
};

void RegistrarGesPresentacion(Fabrica<GesPresentacion> p_fabrica);
void RegistrarPresentacion(Fabrica<Presentacion> p_fabrica);
// New objects; nullptr while none is registered.
std::unique_ptr<GesPresentacion> CrearGesPresentacion();
std::unique_ptr<Presentacion> CrearPresentacion();

} // namespace componentes
