// What the operations of ClsPresentacion share: the program's managers,
// required before use, and the filing's own messages.
#pragma once

#include "platform/runtime_error.h"

#include <cstdint>
#include <memory>
#include <string>

namespace presentacion {

// The manager itself; a run-time error 91 when the program has none.
template <class T>
T& exigir(const std::shared_ptr<T>& p)
{
    if (!p)
        throw kovel::RuntimeError(91, "Object variable or With block variable not set");
    return *p;
}
template <class T>
T& exigir(T* p)
{
    if (!p)
        throw kovel::RuntimeError(91, "Object variable or With block variable not set");
    return *p;
}

// Message FIC p_lngCodigo in the language, followed by a blank and what it
// concerns, in an information box under the title.
void Avisar(const std::string& p_strTitulo, std::int32_t p_lngCodigo, const std::string& p_strIdioma,
            const std::string& p_strDetalle);

// Where a run's file is kept after the run ("ZEVDAT.TXT", "ZEVERR.TXT",
// "ZEVPAR.TXT"): the data folder, since the install folder may be
// read-only.
std::string strFicheroGuardado(const std::string& p_strNombre);

// The print module's program: MODIMP/TORMIK09 in the install folder.
std::string strProgramaImpresion();
// Its command line: the program and the parameter file, each quoted when
// it holds a blank (the line is split into arguments, never run by a
// shell).
std::string strComandoImpresion(const std::string& p_strFicheroParametros);

} // namespace presentacion
