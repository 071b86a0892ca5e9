// clsControlLista (see ctrl_lista_definicion.h).
#include "main-program/controls/ctrl_lista_definicion.h"

#include "platform/error_trap.h"
#include "platform/runtime_error.h"

#include <limits>

using kovel::CollectionPtr;
using kovel::Value;

namespace {

// The value of a column that exists and is neither empty nor null.
const Value* valorCon(const CollectionPtr& fila, const std::string& clave)
{
    if (!fila)
        return nullptr;
    const Value* v = fila->find(clave);
    if (!v || v->isEmpty() || v->isNull())
        return nullptr;
    return v;
}

} // namespace

// The strict reader: having no row raises error 91 and an absent column raises too, while the
// typed readers below turn both cases into empty text or 0.
Value clsControlLista::Propiedad(const std::string& p_varClave) const
{
    if (!m_colPropiedades)
        throw kovel::RuntimeError(91, "Object variable or With block variable not set");
    return m_colPropiedades->item(p_varClave);
}

std::string clsControlLista::strPropiedad(const std::string& p_varClave) const
{
    const Value* v = valorCon(m_colPropiedades, p_varClave);
    return v ? v->toText() : std::string();
}

std::int32_t clsControlLista::lngPropiedad(const std::string& p_varClave) const
{
    const Value* v = valorCon(m_colPropiedades, p_varClave);
    if (!v)
        return 0;
    // Text that does not read as a long also gives 0, so a caller cannot tell it from a stored 0;
    // booTieneValor tells whether there is a value at all.
    if (auto n = v->toLong())
        return *n;
    return 0;
}

std::int16_t clsControlLista::intPropiedad(const std::string& p_varClave) const
{
    const std::int32_t n = lngPropiedad(p_varClave);
    // The range is checked before the cast because narrowing would wrap: 40000 gives 0 here, where
    // a bare cast would give -25536.
    if (n < std::numeric_limits<std::int16_t>::min() || n > std::numeric_limits<std::int16_t>::max())
        return 0;
    return static_cast<std::int16_t>(n);
}

kovel::Currency clsControlLista::curPropiedad(const std::string& p_varClave) const
{
    const Value* v = valorCon(m_colPropiedades, p_varClave);
    if (!v)
        return kovel::Currency();
    return v->toCurrency().value_or(kovel::Currency());
}

double clsControlLista::dblPropiedad(const std::string& p_varClave) const
{
    const Value* v = valorCon(m_colPropiedades, p_varClave);
    if (!v)
        return 0;
    return v->toDouble().value_or(0);
}

// True for a column that is present even if its value is null or empty, which is where it differs
// from booTieneValor. p_varValor is written only when the result is true, so on false the caller's
// variable keeps what it held.
bool clsControlLista::booExiste(const std::string& p_varClave, Value* p_varValor) const
{
    if (!m_colPropiedades)
        return false;
    const Value* v = m_colPropiedades->find(p_varClave);
    if (!v)
        return false;
    if (p_varValor)
        *p_varValor = *v;
    return true;
}

bool clsControlLista::booTieneValor(const std::string& p_varClave, Value* p_varValor) const
{
    const Value* v = valorCon(m_colPropiedades, p_varClave);
    if (!v)
        return false;
    if (p_varValor)
        *p_varValor = *v;
    return true;
}

bool clsControlLista::booTexto() const
{
    return m_strTipoDato == "STR" || m_strTipoDato == "TXT" || m_strTipoDato == "TX";
}

bool clsControlLista::booNumerico() const
{
    return booNumericoEntero() || booNumericoNum() || booNumericoLng() || booNumericoCur() || booNumericoDecimal()
           || booNumericoDoble() || booImporte();
}

bool clsControlLista::booPorcentaje() const
{
    return m_strTipoDato.size() == 3 && m_strTipoDato.compare(0, 2, "PR") == 0;
}

bool clsControlLista::booEstablecerOrden(const std::string& p_strCampo, const CollectionPtr& p_colOrden,
                                         const std::string& p_strTipoOrden)
{
    kovel::ErrorTrap trap;
    trap.step("Establecer Orden", [&] {
        // Thrown inside the step so that a null collection ends as a reported failure and a false
        // result, not as an exception in the caller. The entry is complete before it is appended,
        // so a failure while building it leaves p_colOrden as it was.
        if (!p_colOrden)
            throw kovel::RuntimeError(91, "Object variable or With block variable not set");
        auto entrada = kovel::Collection::create();
        entrada->add(Value(p_strCampo), "CAMPO");
        entrada->add(Value(p_strTipoOrden), "TIPO_ORDEN");
        p_colOrden->add(entrada);
    });
    return trap.ok();
}

namespace kovel::lista {

std::int32_t claseDeTipo(const std::string& p_strTipoDato)
{
    clsControlLista d;
    d.strTipoDato(p_strTipoDato);
    if (d.booFecha())
        return kFecha;
    // Amounts have to be tested before numbers, because booNumerico also accepts them: with the
    // order reversed "IMP" would come out as kNumero.
    if (d.booImporte())
        return kImporte;
    if (d.booPorcentaje())
        return kPorcentaje;
    if (d.booNumerico())
        return kNumero;
    return kTexto;
}

std::optional<int> decimalesPorcentaje(const std::string& p_strTipoDato)
{
    // The length check protects the access to index 2. The prefix is not looked at, so "AB4" gives
    // 4 just as "PR4" does; settle the class with claseDeTipo first. "PRX" is a percentage code
    // but gives nothing here.
    if (p_strTipoDato.size() < 3)
        return std::nullopt;
    const char c = p_strTipoDato[2];
    if (c < '0' || c > '9')
        return std::nullopt;
    return c - '0';
}

clsControlListaPtr definicionEn(const CollectionPtr& p_colDefinicion, int p_intPosicion)
{
    if (!p_colDefinicion || p_intPosicion < 1 || p_intPosicion > p_colDefinicion->count())
        return nullptr;
    return p_colDefinicion->item(p_intPosicion).objectAs<clsControlLista>();
}

} // namespace kovel::lista
