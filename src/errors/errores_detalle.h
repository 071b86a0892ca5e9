// Small helpers shared by the error library's own source files: the run-time
// failures its procedures raise (each procedure's ErrorTrap shows them with
// the platform's description) and the manager an error list or entry needs.
#pragma once

#include "errors/gestor_errores.h"

#include "platform/runtime_error.h"

#include <memory>

namespace errores_detalle {

// "Object variable or With block variable not set": a manager, definition or
// collection that is not there.
[[noreturn]] inline void sinObjeto()
{
    throw kovel::RuntimeError(91, "Object variable or With block variable not set");
}

// Something of another kind where a definition or entry was expected.
[[noreturn]] inline void tipoIncompatible()
{
    throw kovel::RuntimeError(kovel::err::TypeMismatch, "Type mismatch");
}

// The manager given, or the failure of a missing one.
inline const clsGestorErrores& gestor(const std::shared_ptr<clsGestorErrores>& g)
{
    if (!g)
        sinObjeto();
    return *g;
}

} // namespace errores_detalle
