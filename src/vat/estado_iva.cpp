// The single engine state of the process and the guarded access to its
// object manager.
#include "vat/estado_iva.h"

#include "objects/gestor_objetos.h"
#include "platform/runtime_error.h"

EstadoIVA& estadoIVA()
{
    static EstadoIVA estado;
    return estado;
}

clsgestorObjetos& gestorObjetosIVA()
{
    auto& g = estadoIVA().GObj;
    if (!g)
        throw kovel::RuntimeError(91, "Object variable or With block variable not set");
    return *g;
}
