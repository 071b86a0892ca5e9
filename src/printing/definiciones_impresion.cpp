// Reading the print definition rows (see definiciones_impresion.h).
#include "printing/definiciones_impresion.h"

#include "database/sql_literal.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "platform/value.h"

#include <cmath>
#include <limits>

namespace text = kovel::text;
using kovel::RuntimeError;

namespace impresion_detalle {

namespace {

// Turns columns of a definition row, and loose texts, into typed values and query fragments. The
// column readers fetch their text through valor, which throws for a null row before touching it,
// and then trim, upper-case or convert it. The query writers pass their input to the sqltext
// builders and throw when no literal comes back, so a caller never receives a half-built fragment.
// No state is kept between calls.
std::string valor(const kovel::CollectionPtr& p_fila, std::string_view p_strColumna)
{
    if (!p_fila)
        throw RuntimeError(kovel::err::ObjectRequired, "Object required");
    return p_fila->item(p_strColumna).toText();
}

} // namespace

std::string codigo(const kovel::CollectionPtr& p_fila, std::string_view p_strColumna)
{
    return text::ucase(text::trim(valor(p_fila, p_strColumna)));
}

std::string descripcion(const kovel::CollectionPtr& p_fila, std::string_view p_strColumna)
{
    return text::trim(valor(p_fila, p_strColumna));
}

std::int32_t numeroDeTexto(std::string_view p_strTexto)
{
    // Rounding comes before the range test, so 2147483647.4 becomes 2147483647 and passes while
    // 2147483647.5 becomes 2147483648 and throws. The test must precede the cast, since casting a
    // double outside the 32-bit range is undefined.
    const double d = std::nearbyint(kovel::leadingNumber(p_strTexto));   // ties to even
    if (d < std::numeric_limits<std::int32_t>::min() || d > std::numeric_limits<std::int32_t>::max())
        throw RuntimeError(kovel::err::Overflow, "Overflow");
    return static_cast<std::int32_t>(d);
}

std::int32_t numero(const kovel::CollectionPtr& p_fila, std::string_view p_strColumna)
{
    return numeroDeTexto(valor(p_fila, p_strColumna));
}

bool marca(std::string_view p_strTexto)
{
    const std::string m = text::ucase(text::trim(p_strTexto));
    return m == "S" || m == "X";
}

bool booValorNulo(std::string_view p_strTexto)
{
    // The mark may stand anywhere in the text: " x null:y" counts, "NULL" without the colon does
    // not.
    return text::ucase(text::trim(p_strTexto)).find("NULL:") != std::string::npos;
}

std::string tabla(std::string_view p_strNombre)
{
    auto nombre = kovel::sqltext::bracketedName(p_strNombre);
    if (!nombre)
        throw RuntimeError(kovel::err::InvalidArgument, "Nombre de tabla no válido: '" + std::string(p_strNombre) + "'");
    return *nombre;
}

std::string texto(std::string_view p_strValor)
{
    auto literal = kovel::sqltext::textLiteral(p_strValor);
    if (!literal)
        throw RuntimeError(kovel::err::InvalidArgument, "Valor no válido en la consulta");
    return *literal;
}

std::string numeroSQL(std::string_view p_strValor)
{
    auto literal = kovel::sqltext::numberLiteral(p_strValor);
    if (!literal)
        throw RuntimeError(kovel::err::InvalidArgument,
                           "Número no válido en la consulta: '" + std::string(p_strValor) + "'");
    return *literal;
}

bool booNombreSimple(std::string_view p_strNombre)
{
    if (p_strNombre.empty())
        return false;
    for (char c : p_strNombre) {
        // Plain ASCII ranges, independent of the locale: an accented letter is refused. A leading
        // digit is accepted, so "2A" passes.
        const bool letra = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool cifra = c >= '0' && c <= '9';
        if (!letra && !cifra && c != '_')
            return false;
    }
    return true;
}

std::string decimal(std::int64_t p_lngValor)
{
    return std::to_string(p_lngValor);
}

} // namespace impresion_detalle
