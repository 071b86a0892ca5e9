// The object a pointer of the shell names, for the group return's windows;
// error 91 when it names none, which the caller's trap shows.
#pragma once

#include "platform/runtime_error.h"

namespace model353 {

template <typename P>
auto& requerido(const P& p_puntero)
{
    if (!p_puntero) throw kovel::RuntimeError(91, "Object variable not set");
    return *p_puntero;
}

} // namespace model353
