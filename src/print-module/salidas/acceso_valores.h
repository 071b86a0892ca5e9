// Reading and writing one property of a declaration's object instance
// through the object-definition manager, for the output steps. A failure
// throws, so that the caller's trap shows it under the caller's title.
#pragma once

#include "print-module/salidas/contexto_salidas.h"
#include "platform/value.h"

#include <cstdint>
#include <string>

namespace salidas::valores {

kovel::CollectionPtr instancia(const kovel::CollectionPtr& p_colValores, const std::string& p_strObjeto);

std::string texto(Contexto& p_ctx, const kovel::CollectionPtr& p_colValores, const std::string& p_strObjeto,
                  const std::string& p_strPropiedad);
std::int32_t entero(Contexto& p_ctx, const kovel::CollectionPtr& p_colValores, const std::string& p_strObjeto,
                    const std::string& p_strPropiedad);
kovel::Currency importe(Contexto& p_ctx, const kovel::CollectionPtr& p_colValores, const std::string& p_strObjeto,
                        const std::string& p_strPropiedad);
bool logico(Contexto& p_ctx, const kovel::CollectionPtr& p_colValores, const std::string& p_strObjeto,
            const std::string& p_strPropiedad);

void asignar(Contexto& p_ctx, const kovel::CollectionPtr& p_colValores, const std::string& p_strObjeto,
             const std::string& p_strPropiedad, const kovel::Value& p_valor);

// The value of a text's leading number; an empty or non-numeric text is 0.
double numero(const std::string& p_strTexto);

// A service the program did not plug in: a run-time failure naming it.
[[noreturn]] void faltaServicio(const char* p_strNombre);

template <class F>
const F& servicio(const F& p_fn, const char* p_strNombre)
{
    if (!p_fn)
        faltaServicio(p_strNombre);
    return p_fn;
}

} // namespace salidas::valores
