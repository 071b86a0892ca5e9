// Helpers shared by the calculation procedures (not published): the
// instance of an object of a return, typed reads that fail into the caller's
// trap, the one write, checked sums and the quota rule of a rate applied to
// an amount.
#pragma once

#include "platform/collection.h"
#include "platform/currency.h"
#include "platform/value.h"

#include <initializer_list>
#include <string>

namespace calculos_detalle {

// The instance of an object of the return; throws 91 without a data
// collection, 5 when the object is missing.
kovel::CollectionPtr instancia(const kovel::CollectionPtr& p_colDatos, const std::string& p_strObjeto);

// A text property read straight through the object manager (no box of its
// own: a missing object fails into the caller's trap).
std::string texto(const kovel::CollectionPtr& p_colDatos, const std::string& p_strObjeto,
                  const std::string& p_strPropiedad);

// Writes the value through the object manager into the object's instance.
void asignar(const kovel::CollectionPtr& p_colDatos, const std::string& p_strObjeto,
             const std::string& p_strPropiedad, const kovel::Value& p_valor);

// Exact sums and difference; throw RuntimeError 6 on overflow.
kovel::Currency suma(std::initializer_list<kovel::Currency> p_sumandos);
kovel::Currency resta(kovel::Currency p_a, kovel::Currency p_b);
kovel::Currency absoluto(kovel::Currency p_valor);

// The amount ÷ 100 × rate in double precision, to four decimals (ties to
// even), then to two decimals half away from zero.
kovel::Currency cuota(kovel::Currency p_curImporte, double p_dblTasa);

// The pieces of the quota rules whose double order differs by screen: a
// product of two amounts to four decimals (ties to even), a double brought
// back to four decimals (ties to even), and the rounding to cents (half away
// from zero). Each throws RuntimeError 6 on overflow.
kovel::Currency producto(kovel::Currency p_a, kovel::Currency p_b);
kovel::Currency cuatroDecimales(double p_dblValor);
kovel::Currency redondear2(kovel::Currency p_curValor);

} // namespace calculos_detalle
