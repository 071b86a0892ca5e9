/*
 * Builds single fixed-width pieces, filling text with blanks behind and numbers with blanks in
 * front; a negative width is an error for text but counts as 0 for numbers.
 */
#include "records/ancho_fijo.h"

#include "platform/error_trap.h"
#include "platform/text.h"

namespace kovel::registros {

std::string strAjustarAncho(std::int16_t p_intAncho, const std::string& p_strTexto, bool p_booCortar)
{
    std::string resultado;
    const bool ok = ErrorTrap(MsgIcon::None).step("", [&] {
        if (p_intAncho < 0) throw RuntimeError(5, "Invalid procedure call or argument");
        const long largo = text::len(p_strTexto);
        if (largo == p_intAncho) resultado = p_strTexto;
        else if (largo > p_intAncho) resultado = p_booCortar ? text::left(p_strTexto, p_intAncho) : p_strTexto;
        else resultado = p_strTexto + std::string(static_cast<std::size_t>(p_intAncho - largo), ' ');
    });
    return ok ? resultado : std::string();
}

std::string strNumeroAncho(std::int32_t p_lngValor, const Value& p_varAncho)
{
    const std::string numero = p_lngValor == 0 ? std::string() : std::to_string(p_lngValor);
    // A width that does not convert to a number also counts as 0, and the result is then empty.
    const long ancho = std::max<long>(0, p_varAncho.toLong().value_or(0));
    const long largo = static_cast<long>(numero.size());
    // The leading characters are kept: 12345 in width 3 gives "123".
    if (largo > ancho) return numero.substr(0, static_cast<std::size_t>(ancho));
    return std::string(static_cast<std::size_t>(ancho - largo), ' ') + numero;
}

} // namespace kovel::registros
