// The model screens the containers can open, by form name. Each window
// group registers its screens when the program starts (tests register their
// own); a container's button whose screen is not registered is disabled, and
// a walk of screens that reaches one ends there.
#pragma once

#include <functional>
#include <memory>
#include <string>

class FrmPantallaModelo;

namespace pantallas_modelo {

using Fabrica = std::function<std::unique_ptr<FrmPantallaModelo>()>;

// Registers (or replaces) the maker of the form; names compare without case.
void Registrar(const std::string& p_strFormulario, Fabrica p_fn);
bool booRegistrada(const std::string& p_strFormulario);
// A new instance of the form, or nullptr when it is not registered.
std::unique_ptr<FrmPantallaModelo> Crear(const std::string& p_strFormulario);
// Forgets every registration (tests).
void Vaciar();

} // namespace pantallas_modelo
