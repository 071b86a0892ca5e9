// The shared reads, literals and queries of the declaration procedures.
#include "main-program/declarations/declaraciones_interno.h"

#include "main-program/startup/kovel_main.h"

#include "common/zeg_for.h"
#include "database/interfaz_almac_dao36.h"
#include "database/sql_literal.h"
#include "objects/gestor_objetos.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

namespace declaraciones_detalle {

using kovel::CollectionPtr;

// The object name serves twice: it tells the manager which object is meant and it is the key of
// that object's collection inside colDatos. The typed reads below work the same way and differ in
// the type of valor.
std::string texto(const CollectionPtr& colDatos, const std::string& objeto, const std::string& propiedad)
{
    std::string valor;
    KOVEL_MAIN::objGestorObjetos->RecuperarValor(objeto, propiedad, valor, colDatos->collection(objeto));
    return valor;
}

std::int32_t entero(const CollectionPtr& colDatos, const std::string& objeto, const std::string& propiedad)
{
    // Starts at 0 so that a read which writes nothing returns 0 and not an indeterminate number.
    std::int32_t valor = 0;
    KOVEL_MAIN::objGestorObjetos->RecuperarValor(objeto, propiedad, valor, colDatos->collection(objeto));
    return valor;
}

kovel::Currency importe(const CollectionPtr& colDatos, const std::string& objeto, const std::string& propiedad)
{
    kovel::Currency valor;
    KOVEL_MAIN::objGestorObjetos->RecuperarValor(objeto, propiedad, valor, colDatos->collection(objeto));
    return valor;
}

void asignar(const CollectionPtr& colDatos, const std::string& objeto, const std::string& propiedad,
             const kovel::Value& valor)
{
    // The write counterpart of the reads above: the value goes into the same nested collection
    // they read from, so a later texto or entero on colDatos sees it.
    KOVEL_MAIN::objGestorObjetos->AsignarValor(objeto, propiedad, valor, colDatos->collection(objeto));
}

std::string literal(const std::string& valor)
{
    auto l = kovel::sqltext::textLiteral(valor);
    // No literal came back for this text, so the caller's statement is abandoned here, before any
    // SQL has been put together.
    if (!l)
        throw kovel::RuntimeError(5, "El valor '" + valor + "' no puede escribirse en una consulta.");
    return *l;
}

bool booFilas(const std::string& sql, const CollectionPtr& filas)
{
    return KOVEL_MAIN::objBDEscritura->booRecuperarDatosSQL(sql, filas, false);
}

bool booNumerico(const std::string& periodo)
{
    // Tested apart because the loop below finds no offending character in an empty text and would
    // accept it. "2011" and "01" pass, "D" and "1 " do not.
    if (periodo.empty())
        return false;
    for (char c : periodo)
        if (c < '0' || c > '9')
            return false;
    return true;
}

kovel::Currency importeBAS(const kovel::Value& valor)
{
    // Null and empty are settled before the value is turned into text. A text made of blanks alone
    // is caught after the trim and also gives 0.
    if (valor.isNull() || valor.isEmpty())
        return {};
    const std::string t = kovel::text::trim(valor.toText());
    if (t.empty())
        return {};
    return ZEG_FOR::curBAS_VAL(t, "E");
}

} // namespace declaraciones_detalle
