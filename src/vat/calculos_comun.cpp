// Shared helpers of the calculation procedures.
#include "vat/calculos_comun.h"

#include "vat/estado_iva.h"

#include "common/fcc.h"
#include "objects/gestor_objetos.h"
#include "objects/objetos_comun.h"
#include "platform/runtime_error.h"

using kovel::CollectionPtr;
using kovel::Currency;

namespace calculos_detalle {

namespace {

// Gives the calculation procedures their access to object properties and their checked arithmetic.
// Reads and writes find the object's instance through instancia and then go through the object
// manager. The arithmetic helpers test whether Currency returned a value and otherwise end here,
// so an overflow raises an error instead of yielding an amount.
[[noreturn]] void desbordamiento()
{
    throw kovel::RuntimeError(kovel::err::Overflow, "Overflow");
}

} // namespace

CollectionPtr instancia(const CollectionPtr& p_colDatos, const std::string& p_strObjeto)
{
    return objetos_detalle::exigir(p_colDatos)->collection(p_strObjeto);
}

std::string texto(const CollectionPtr& p_colDatos, const std::string& p_strObjeto, const std::string& p_strPropiedad)
{
    std::string valor;
    auto inst = instancia(p_colDatos, p_strObjeto);
    gestorObjetosIVA().RecuperarValor(p_strObjeto, p_strPropiedad, valor, inst);
    return valor;
}

void asignar(const CollectionPtr& p_colDatos, const std::string& p_strObjeto, const std::string& p_strPropiedad,
             const kovel::Value& p_valor)
{
    auto& gestor = gestorObjetosIVA();
    gestor.AsignarValor(p_strObjeto, p_strPropiedad, p_valor, instancia(p_colDatos, p_strObjeto));
}

Currency suma(std::initializer_list<Currency> p_sumandos)
{
    Currency total;
    for (Currency c : p_sumandos) {
        // The running total is checked at each addend, so a partial sum out of range throws even
        // if a later negative addend would bring it back.
        auto s = total.plus(c);
        if (!s)
            desbordamiento();
        total = *s;
    }
    return total;
}

Currency resta(Currency p_a, Currency p_b)
{
    auto r = p_a.minus(p_b);
    if (!r)
        desbordamiento();
    return *r;
}

Currency absoluto(Currency p_valor)
{
    if (p_valor >= Currency())
        return p_valor;
    // Negation can fail too, so its result is checked like a sum.
    auto n = p_valor.negated();
    if (!n)
        desbordamiento();
    return *n;
}

Currency cuota(Currency p_curImporte, double p_dblTasa)
{
    // The amount is divided before the rate is applied; another order can change the last digit.
    // The locals here hide the functions producto and cuatroDecimales.
    const double producto = p_curImporte.toDouble() / 100.0 * p_dblTasa;
    auto cuatroDecimales = Currency::fromDouble(producto);
    if (!cuatroDecimales)
        desbordamiento();
    return FCC::curRedondear(*cuatroDecimales, 2);
}

Currency producto(Currency p_a, Currency p_b)
{
    auto p = p_a.times(p_b);
    if (!p)
        desbordamiento();
    return *p;
}

Currency cuatroDecimales(double p_dblValor)
{
    auto c = Currency::fromDouble(p_dblValor);
    if (!c)
        desbordamiento();
    return *c;
}

Currency redondear2(Currency p_curValor)
{
    return FCC::curRedondear(p_curValor, 2);
}

} // namespace calculos_detalle
