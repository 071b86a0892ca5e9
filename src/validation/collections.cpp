// clsColeccion, clsColPropiedades and clsTextoIdioma (see collections.h).
#include "validation/collections.h"

#include "platform/runtime_error.h"
#include "platform/text.h"
#include "validation/general.h"

#include <cmath>

namespace {

// A key (a text) or a position (a number), as collection calls take either.
bool esPosicion(const kovel::Value& v) { return v.isNumeric(); }

std::int32_t posicion(const kovel::Value& v)
{
    const auto p = v.toLong();
    if (!p) throw kovel::RuntimeError(kovel::err::SubscriptOutOfRange, "Subscript out of range");
    return *p;
}

const kovel::Value& buscar(const kovel::Collection& col, const kovel::Value& clave)
{
    if (esPosicion(clave)) return col.item(posicion(clave));
    if (!clave.asString()) throw kovel::RuntimeError(kovel::err::TypeMismatch, "Type mismatch");
    return col.item(std::string_view(*clave.asString()));
}

void quitar(kovel::Collection& col, const kovel::Value& clave)
{
    if (esPosicion(clave)) col.remove(posicion(clave));
    else if (clave.asString()) col.remove(std::string_view(*clave.asString()));
    else throw kovel::RuntimeError(kovel::err::TypeMismatch, "Type mismatch");
}

} // namespace

// --- clsColeccion ------------------------------------------------------------

void clsColeccion::Crear()
{
    if (!m_colItems) m_colItems = kovel::Collection::create();
    if (!m_colClaves) m_colClaves = kovel::Collection::create();
    if (!m_colPosiciones) m_colPosiciones = kovel::Collection::create();
}

void clsColeccion::Add(const kovel::Value& p_varItem, const std::string& p_strClave)
{
    try {
        Crear();
        if (FuncionesBasicas::booStrVacio(p_strClave)) {
            m_colItems->add(p_varItem);
            m_colClaves->add(kovel::Value(std::string()));
            m_colPosiciones->add(kovel::Value(std::int32_t(0)));
        } else {
            m_colItems->add(p_varItem, p_strClave);   // a key already present stops here
            m_colClaves->add(kovel::Value(p_strClave));
            m_colPosiciones->add(kovel::Value(std::int32_t(m_colItems->count())), p_strClave);
        }
    } catch (...) {
    }
}

std::vector<kovel::Value> clsColeccion::NewEnum()
{
    Crear();
    std::vector<kovel::Value> items;
    for (const auto& e : *m_colItems) items.push_back(e.value);
    return items;
}

void clsColeccion::Remove(const kovel::Value& p_varClave)
{
    // Four steps, each on what the previous left; the first that fails ends
    // the operation and the steps already done stay done.
    try {
        Crear();
        const auto p = buscar(*m_colPosiciones, p_varClave).toLong();
        if (!p) return;
        m_colClaves->remove(static_cast<int>(*p));
        quitar(*m_colPosiciones, p_varClave);
        quitar(*m_colItems, p_varClave);
    } catch (...) {
    }
}

kovel::Value clsColeccion::Item(const kovel::Value& p_varClave)
{
    try {
        Crear();
        return buscar(*m_colItems, p_varClave);
    } catch (...) {
        return kovel::Value();
    }
}

std::string clsColeccion::strClave(std::int32_t p_lngIndice)
{
    try {
        Crear();
        return m_colClaves->item(static_cast<int>(p_lngIndice)).toText();
    } catch (...) {
        return {};
    }
}

std::int32_t clsColeccion::lngIndice(const std::string& p_strClave)
{
    try {
        Crear();
        const auto p = m_colPosiciones->item(std::string_view(p_strClave)).toLong();
        return p ? *p : 0;
    } catch (...) {
        return 0;
    }
}

std::int32_t clsColeccion::lngCount() { return m_colItems ? m_colItems->count() : 0; }

void clsColeccion::Clear()
{
    FuncionesBasicas::lngBorrarColeccion(m_colItems);
    FuncionesBasicas::lngBorrarColeccion(m_colClaves);
    FuncionesBasicas::lngBorrarColeccion(m_colPosiciones);
}

// --- clsColPropiedades ---------------------------------------------------------

namespace {

// A number, or a text that reads as one, that does not fit the result type is
// an overflow; anything else that cannot be converted is a type mismatch.
[[noreturn]] void noConvertible(const kovel::Value& v)
{
    if (v.isNumeric() || (v.asString() && v.toDouble()))
        throw kovel::RuntimeError(kovel::err::Overflow, "Overflow");
    throw kovel::RuntimeError(kovel::err::TypeMismatch, "Type mismatch");
}

} // namespace

kovel::Value clsColPropiedades::Propiedad(const kovel::Value& p_varClave) const
{
    if (!m_col) throw kovel::RuntimeError(91, "Object variable or With block variable not set");
    return buscar(*m_col, p_varClave);
}

bool clsColPropiedades::booExiste(const kovel::Value& p_varClave, kovel::Value* p_varValor) const
{
    try {
        if (!m_col) return false;
        const kovel::Value& v = buscar(*m_col, p_varClave);
        if (p_varValor) *p_varValor = v;
        return true;
    } catch (...) {
        return false;
    }
}

bool clsColPropiedades::booTieneValor(const kovel::Value& p_varClave, kovel::Value* p_varValor) const
{
    kovel::Value v;
    if (!booExiste(p_varClave, &v) || v.isEmpty() || v.isNull()) return false;
    if (p_varValor) *p_varValor = v;
    return true;
}

std::string clsColPropiedades::strPropiedad(const kovel::Value& p_varClave) const
{
    kovel::Value v;
    if (!booTieneValor(p_varClave, &v)) return {};
    if (v.isObject()) noConvertible(v);
    return v.toText();
}

std::int32_t clsColPropiedades::lngPropiedad(const kovel::Value& p_varClave) const
{
    kovel::Value v;
    if (!booTieneValor(p_varClave, &v)) return 0;
    const auto r = v.toLong();
    if (!r) noConvertible(v);
    return *r;
}

std::int16_t clsColPropiedades::intPropiedad(const kovel::Value& p_varClave) const
{
    kovel::Value v;
    if (!booTieneValor(p_varClave, &v)) return 0;
    const auto r = v.toLong();
    if (!r) noConvertible(v);
    if (*r < -32768 || *r > 32767) throw kovel::RuntimeError(kovel::err::Overflow, "Overflow");
    return static_cast<std::int16_t>(*r);
}

kovel::Currency clsColPropiedades::curPropiedad(const kovel::Value& p_varClave) const
{
    kovel::Value v;
    if (!booTieneValor(p_varClave, &v)) return kovel::Currency();
    const auto r = v.toCurrency();
    if (!r) noConvertible(v);
    return *r;
}

double clsColPropiedades::dblPropiedad(const kovel::Value& p_varClave) const
{
    kovel::Value v;
    if (!booTieneValor(p_varClave, &v)) return 0;
    const auto r = v.toDouble();
    if (!r) noConvertible(v);
    return *r;
}

// --- clsTextoIdioma ------------------------------------------------------------

void clsTextoIdioma::Add(const std::string& p_strIdioma, const std::string& p_strTexto)
{
    try {
        if (!m_col) m_col = kovel::Collection::create();
        m_col->add(kovel::Value(kovel::text::trim(p_strTexto)), p_strIdioma);
    } catch (...) {
        // A language already present keeps its first text.
    }
}

std::int16_t clsTextoIdioma::intCount() const { return m_col ? static_cast<std::int16_t>(m_col->count()) : 0; }

std::string clsTextoIdioma::strTexto(const std::string& p_strIdioma) const
{
    try {
        if (!m_col) return {};
        const kovel::Value* v = m_col->find(p_strIdioma);
        return v ? v->toText() : std::string();
    } catch (...) {
        return {};
    }
}
