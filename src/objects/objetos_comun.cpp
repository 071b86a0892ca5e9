// Helpers shared by the object-definition classes (see objetos_comun.h).
#include "objects/objetos_comun.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace objetos_detalle {

using kovel::RuntimeError;
namespace err = kovel::err;

void faltaObjeto()
{
    throw RuntimeError(kObjetoNoAsignado, "Object variable or With block variable not set");
}

void tipoIncompatible()
{
    throw RuntimeError(err::TypeMismatch, "Type mismatch");
}

const kovel::CollectionPtr& exigir(const kovel::CollectionPtr& p_col)
{
    if (!p_col)
        faltaObjeto();
    return p_col;
}

std::int32_t clng(const kovel::Value& p_valor)
{
    if (auto l = p_valor.toLong())
        return *l;
    // A number that does not fit is an overflow; anything else a mismatch.
    if (p_valor.toDouble())
        throw RuntimeError(err::Overflow, "Overflow");
    tipoIncompatible();
}

std::int16_t cint(double p_dbl)
{
    const double r = std::nearbyint(p_dbl);   // the default mode rounds halves to even
    if (!std::isfinite(r) || r < -32768.0 || r > 32767.0)
        throw RuntimeError(err::Overflow, "Overflow");
    return static_cast<std::int16_t>(r);
}

kovel::Currency ccur(const kovel::Value& p_valor)
{
    if (auto c = p_valor.toCurrency())
        return *c;
    if (p_valor.toDouble())
        throw RuntimeError(err::Overflow, "Overflow");
    tipoIncompatible();
}

bool cbool(const kovel::Value& p_valor)
{
    if (auto b = p_valor.toBool())
        return *b;
    tipoIncompatible();
}

TipoDato claseTipoDato(std::string_view p_strTipo)
{
    static constexpr std::pair<std::string_view, TipoDato> kClases[] = {
        {"IMPORTE", Importe}, {"ENTERO_EDIT", EnteroEdit}, {"FECHA", Fecha},     {"REAL", Real},
        {"PORCENTAJE", Porcentaje}, {"TEXTO", Texto},     {"EPIGRAFE", Epigrafe}, {"MARCA", Marca},
        {"LOGICO", Logico},   {"CODIGO", Codigo},         {"ENTERO", Entero}};
    for (const auto& [texto, clase] : kClases)
        if (p_strTipo == texto)
            return clase;
    return Otro;
}

std::string clave(std::int64_t p_numero)
{
    return "K_" + std::to_string(p_numero);
}

std::string celda(const kovel::CollectionPtr& p_colFila, std::string_view p_strColumna)
{
    if (!p_colFila)
        faltaObjeto();
    // Read through the constant item: a reading is no change, and the
    // converted cells kept beside the row stay valid while its revision
    // number stands still.
    return std::as_const(*p_colFila).item(p_strColumna).toText();
}

std::string rellenarCeros(std::int64_t p_numero, int p_digitos)
{
    std::string digitos = std::to_string(p_numero < 0 ? -p_numero : p_numero);
    if (static_cast<int>(digitos.size()) < p_digitos)
        digitos.insert(0, static_cast<std::size_t>(p_digitos) - digitos.size(), '0');
    return p_numero < 0 ? "-" + digitos : digitos;
}

} // namespace objetos_detalle
