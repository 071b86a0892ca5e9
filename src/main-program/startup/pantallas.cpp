// The start-up module's calls into the screen manager.
#include "main-program/startup/pantallas.h"

#include "platform/runtime_error.h"

namespace KOVEL_MAIN::pantallas {

void Enfocar(const std::string&, const std::string&, QWidget*&, const std::string&) {}

void ComprobarControlInterfaz(const std::string&, const std::string&, const std::string&)
{
    throw kovel::RuntimeError(5, "Invalid procedure call or argument");
}

void CrearGestorPantallas() {}
void MostrarPantallaInicio(const std::string&, const std::string&) {}
void TextoInicio(const std::string&) {}
bool booCargarGestorPantallas() { return true; }
void CerrarPantallaInicio() {}
void LiberarGestorPantallas() {}
void AplicarDefinicion(QWidget*, const std::string&, const std::string&, bool) {}

} // namespace KOVEL_MAIN::pantallas
