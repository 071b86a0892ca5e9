// Small helpers shared by the files of the declaration loading (not part of
// the library's surface).
#pragma once

#include "platform/collection.h"
#include "platform/runtime_error.h"
#include "print-module/comun/carga_declaracion.h"

#include <memory>
#include <string>

namespace tormik::carga {

// The object behind a lent reference; a missing one is a run-time error of
// the calling operation (91: object variable not set).
template <class T>
T& exigir(const std::shared_ptr<T>& p)
{
    if (!p)
        throw kovel::RuntimeError(91, "Object variable or With block variable not set");
    return *p;
}

// One entry of the run's error collection for the declaration.
void almacenarError(ServiciosCarga& s, const std::string& p_strCodigo, const std::string& p_strTipo,
                    const std::string& p_strReferencia, kovel::CollectionPtr& p_colErrores,
                    const std::string& p_strTexto);
// Field TIPO_REG of a record, as the record holds it.
std::string strTipoRegistro(ServiciosCarga& s, const std::string& p_strRegistro);
// "01" ... "99".
std::string strDosCifras(int p_intNumero);
// Names compared trimmed and without regard to case.
bool booMismoNombre(const std::string& a, const std::string& b);

} // namespace tormik::carga
