// Property access for the output steps (see acceso_valores.h).
#include "print-module/salidas/acceso_valores.h"

#include "objects/gestor_objetos.h"
#include "platform/runtime_error.h"

namespace salidas::valores {

namespace {

// Reads and writes single properties of a declaration's objects by name, taking the object manager
// from the context and the object's instance from the declaration's collection. The typed readers
// go through leer, which hands the manager a variable preset to empty, zero or false and returns
// what it holds afterwards; asignar makes the same two lookups to write. A null manager or a null
// collection throws ObjectRequired before the manager is called.
clsgestorObjetos& gestor(Contexto& p_ctx)
{
    if (!p_ctx.objGestorObjetos)
        throw kovel::RuntimeError(kovel::err::ObjectRequired, "Object required");
    return *p_ctx.objGestorObjetos;
}

template <class T>
T leer(Contexto& p_ctx, const kovel::CollectionPtr& p_colValores, const std::string& p_strObjeto,
       const std::string& p_strPropiedad, T p_inicial)
{
    T v = p_inicial;
    // v goes in to be filled, so a call that returns without setting it gives the caller
    // p_inicial, which looks the same as a stored zero or empty text.
    gestor(p_ctx).RecuperarValor(p_strObjeto, p_strPropiedad, v, instancia(p_colValores, p_strObjeto));
    return v;
}

} // namespace

kovel::CollectionPtr instancia(const kovel::CollectionPtr& p_colValores, const std::string& p_strObjeto)
{
    if (!p_colValores)
        throw kovel::RuntimeError(kovel::err::ObjectRequired, "Object required");
    return p_colValores->collection(p_strObjeto);
}

std::string texto(Contexto& c, const kovel::CollectionPtr& v, const std::string& o, const std::string& p)
{
    return leer<std::string>(c, v, o, p, {});
}

std::int32_t entero(Contexto& c, const kovel::CollectionPtr& v, const std::string& o, const std::string& p)
{
    return leer<std::int32_t>(c, v, o, p, 0);
}

kovel::Currency importe(Contexto& c, const kovel::CollectionPtr& v, const std::string& o, const std::string& p)
{
    return leer<kovel::Currency>(c, v, o, p, kovel::Currency());
}

bool logico(Contexto& c, const kovel::CollectionPtr& v, const std::string& o, const std::string& p)
{
    return leer<bool>(c, v, o, p, false);
}

void asignar(Contexto& c, const kovel::CollectionPtr& v, const std::string& o, const std::string& p,
             const kovel::Value& valor)
{
    gestor(c).AsignarValor(o, p, valor, instancia(v, o));
}

double numero(const std::string& p_strTexto)
{
    return kovel::leadingNumber(p_strTexto);
}

void faltaServicio(const char* p_strNombre)
{
    // Same error number as a null manager above; only the name in the text tells which operation
    // is lacking.
    throw kovel::RuntimeError(kovel::err::ObjectRequired,
                              std::string("Operación no disponible en este programa: ") + p_strNombre);
}

} // namespace salidas::valores
