// The components that the main window's commands drive, as the commands see
// them: each command creates its component through the factory its
// subsystem registers, hands it paths and values, runs it and releases it.
// A component that no subsystem has registered leaves its menu items
// disabled. The interfaces hold only what the commands call; the classes
// that do the work implement them.
//
// Registration happens once, before the main window is created (the program
// does it at start-up); every registration replaces the previous one.
#pragma once

#include <functional>
#include <memory>

namespace componentes {

// Creates one component for one command; the command releases it at its end.
template <class T>
using Fabrica = std::function<std::unique_ptr<T>()>;

// Whether a factory of T is registered: the menu items of a command stay
// disabled until every component it creates is.
template <class T>
bool booRegistrado();

// Forgets every registered factory (tests).
void Vaciar();

} // namespace componentes
