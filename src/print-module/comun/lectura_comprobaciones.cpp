// Reading a return's values for the common checks, and checked sums.
#include "print-module/comun/lectura_comprobaciones.h"

#include "objects/gestor_objetos.h"
#include "print-module/comun/cls_comun.h"
#include "print-module/core/principal.h"
#include "platform/runtime_error.h"

namespace tormik::comprobaciones {

// Lets a check read amounts, flags, texts and numbers without testing for failure after each call,
// because the reads run inside the check's own trap. The typed readers differ only in the starting
// value given to leer, which also selects the type to fetch and is the answer when the collection
// is missing. The sum helpers throw instead, so they belong inside a step of the trap.
template <class T>
T Lector::leer(const std::string& p_strObjeto, const std::string& p_strPropiedad, T p_valor)
{
    m_trap.step(m_titulo, [&] {
        // Raising the error here keeps the next line from dereferencing a null pointer and lets
        // the trap handle it.
        if (!m_col)
            throw kovel::RuntimeError(kovel::err::ObjectRequired, "Object required");
        kovel::CollectionPtr instancia = m_col->collection(p_strObjeto);
        m_gestor.RecuperarValor(p_strObjeto, p_strPropiedad, p_valor, instancia);
    });
    return p_valor;
}

kovel::Currency Lector::cur(const std::string& o, const std::string& p) { return leer(o, p, kovel::Currency()); }
bool Lector::boo(const std::string& o, const std::string& p) { return leer(o, p, false); }
std::string Lector::str(const std::string& o, const std::string& p) { return leer(o, p, std::string()); }
std::int32_t Lector::lng(const std::string& o, const std::string& p) { return leer(o, p, std::int32_t(0)); }

void Anotar(clsComun& c, kovel::CollectionPtr& p_colDeclaracion, kovel::CollectionPtr& p_colErrores,
            std::int32_t p_lngNumeroDeclaracion, const std::string& p_strCodigo, const std::string& p_strTipo,
            const std::string& p_strTextoAdicional)
{
    const std::string referencia = c.strReferencia(p_colDeclaracion);
    Principal::AlmacenarError(c.objGestorErrores, c.objGestorMensajes, p_strCodigo, p_strTipo, p_lngNumeroDeclaracion,
                              referencia, p_colErrores, p_strTextoAdicional);
}

namespace {

// Converts an empty result from Currency into an exception, so a sum is never used without its
// value.
kovel::Currency exigir(std::optional<kovel::Currency> p_cur)
{
    if (!p_cur)
        throw kovel::RuntimeError(kovel::err::Overflow, "Overflow");
    return *p_cur;
}

} // namespace

kovel::Currency sumar(kovel::Currency a, kovel::Currency b) { return exigir(a.plus(b)); }
kovel::Currency restar(kovel::Currency a, kovel::Currency b) { return exigir(a.minus(b)); }
// Only a negative amount is negated: -5.00 gives 5.00, while zero and positive amounts return
// unchanged.
kovel::Currency absoluto(kovel::Currency a) { return a < kovel::Currency() ? exigir(a.negated()) : a; }

} // namespace tormik::comprobaciones
