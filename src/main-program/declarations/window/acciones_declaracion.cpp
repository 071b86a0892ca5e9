/*
 * Each action lives in a function-local static, built on first use, so a group may register during
 * static initialisation in any order. Registering again replaces the earlier action.
 */
#include "main-program/declarations/window/acciones_declaracion.h"

namespace acciones_declaracion {
namespace {
Presentar& presentar() { static Presentar f; return f; }
CambiarPeriodo& periodo() { static CambiarPeriodo f; return f; }
Borrador& borrador() { static Borrador f; return f; }
} // namespace

void RegistrarPresentar(Presentar p_fn) { presentar() = std::move(p_fn); }
void RegistrarCambiarPeriodo(CambiarPeriodo p_fn) { periodo() = std::move(p_fn); }
void RegistrarBorrador(Borrador p_fn) { borrador() = std::move(p_fn); }
// An empty std::function tests false, so the caller gets null instead of a callable that would
// throw when invoked.
const Presentar* PresentarDeclaracion() { return presentar() ? &presentar() : nullptr; }
const CambiarPeriodo* MostrarPeriodo() { return periodo() ? &periodo() : nullptr; }
const Borrador* GenerarBorrador() { return borrador() ? &borrador() : nullptr; }
void Vaciar()
{
    presentar() = nullptr;
    periodo() = nullptr;
    borrador() = nullptr;
}

} // namespace acciones_declaracion
