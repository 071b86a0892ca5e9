// What the common checks of clsComun share: reading a return's values
// through the object store under the check's own trap, checked sums of
// amounts, and the error entry with the return's reference fetched when the
// entry is made.
//
// Every read names the object and the property. The instance is taken from
// the return's collection by the check itself, so a return that lacks the
// object is a run-time failure of the check (its box, its title, a failed
// result); a property the store cannot deliver is reported by the store and
// leaves the value as it was (zero, False or the empty text).
#pragma once

#include "platform/collection.h"
#include "platform/currency.h"
#include "platform/error_trap.h"

#include <cstdint>
#include <string>
#include <string_view>

class clsgestorObjetos;

namespace tormik {

class clsComun;

namespace comprobaciones {

class Lector {
public:
    Lector(clsgestorObjetos& p_objGestorObjetos, const kovel::CollectionPtr& p_colDeclaracion,
           kovel::ErrorTrap& p_trap, std::string_view p_strTitulo)
        : m_gestor(p_objGestorObjetos), m_col(p_colDeclaracion), m_trap(p_trap), m_titulo(p_strTitulo)
    {
    }

    kovel::Currency cur(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    bool boo(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    std::string str(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    std::int32_t lng(const std::string& p_strObjeto, const std::string& p_strPropiedad);

private:
    template <class T>
    T leer(const std::string& p_strObjeto, const std::string& p_strPropiedad, T p_valor);

    clsgestorObjetos& m_gestor;
    const kovel::CollectionPtr& m_col;
    kovel::ErrorTrap& m_trap;
    std::string m_titulo;
};

// One error entry of the return: the code's message in the run's language,
// a blank and the additional text, with the return's number and its
// reference (strReferencia) read now.
void Anotar(clsComun& p_objComun, kovel::CollectionPtr& p_colDeclaracion, kovel::CollectionPtr& p_colErrores,
            std::int32_t p_lngNumeroDeclaracion, const std::string& p_strCodigo, const std::string& p_strTipo,
            const std::string& p_strTextoAdicional = {});

// a + b and a - b; an overflow is run-time error 6, as the checks trap it.
kovel::Currency sumar(kovel::Currency p_curA, kovel::Currency p_curB);
kovel::Currency restar(kovel::Currency p_curA, kovel::Currency p_curB);
// The absolute value; error 6 for the one amount that has none.
kovel::Currency absoluto(kovel::Currency p_curA);

} // namespace comprobaciones
} // namespace tormik
