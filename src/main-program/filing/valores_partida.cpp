// The box record of one box (see valores_partida.h).
#include "main-program/filing/valores_partida.h"

#include "common/fcc.h"
#include "common/zeg_for.h"
#include "platform/currency.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

namespace valores_partida {

using kovel::Currency;
using kovel::Value;
namespace text = kovel::text;

namespace {

// A value that cannot be read as currency stops the record with error 13 instead of passing for a
// zero, which would silently leave the box out.
Currency importe(const Value& p_valor)
{
    const auto c = p_valor.toCurrency();
    if (!c)
        throw kovel::RuntimeError(13, "Type mismatch");
    return *c;
}

std::int32_t entero(const Value& p_valor)
{
    const auto l = p_valor.toLong();
    if (!l)
        throw kovel::RuntimeError(13, "Type mismatch");
    return *l;
}

// The lowest currency value has no positive counterpart, since the range reaches one step further
// below zero. negated() then gives nothing and this throws error 6.
Currency absoluto(Currency p_cur)
{
    if (p_cur >= Currency())
        return p_cur;
    const auto n = p_cur.negated();
    if (!n)
        throw kovel::RuntimeError(6, "Overflow");
    return *n;
}

// The value with p_intDecimales decimals, split into its integer part and
// its decimals; the point travels as a value of its own.
void partes(Currency p_cur, std::int32_t p_intDecimales, std::vector<std::string>& p_valores)
{
    const std::string t = FCC::strMEM_FIC(p_cur, p_intDecimales);
    const long largo = text::len(t);
    // The text must have room for the point and the decimals, so at least 3 characters for two
    // decimals. "12.50" has 5 and splits into "12", "." and "50"; whatever character stands before
    // the decimals is replaced by a point.
    if (largo < p_intDecimales + 1)
        throw kovel::RuntimeError(5, "Invalid procedure call or argument");
    p_valores.push_back(text::left(t, largo - p_intDecimales - 1));
    p_valores.push_back(".");
    p_valores.push_back(text::right(t, p_intDecimales));
}

// Whether a value has nothing beyond its third decimal (ten-thousandths
// are the finest a currency value holds).
bool tresDecimales(Currency p_cur)
{
    // raw() counts ten-thousandths: 12.345 is 123450 and passes, 12.3456 is 123456 and leaves 6.
    return p_cur.raw() % 10 == 0;
}

} // namespace

// Both outputs are emptied first, so they are still empty after Ninguno or Rechazado. After an
// exception they may be partly filled and must not be used. The type's name is compared without
// regard to case or outer blanks.
Resultado Valores(const std::string& p_strTipoDato, std::int32_t p_intDecimales, const Value& p_valor,
                  std::string& p_strTipo, std::vector<std::string>& p_valores)
{
    p_strTipo.clear();
    p_valores.clear();
    const std::string tipo = text::ucaseTrim(p_strTipoDato);

    if (tipo == "IMPORTE") {
        const Currency c = importe(p_valor);
        if (c == Currency())
            return Resultado::Ninguno;
        p_strTipo = "P00IM";
        p_valores = {c < Currency() ? "-" : "+", ZEG_FOR::strCurrencyVAL_FIC(c, "E")};
        return Resultado::Registro;
    }
    if (tipo == "TEXTO" || tipo == "MARCA") {
        const std::string t = p_valor.toText();
        // Trimming serves only to detect a blank text; the record gets the text with its blanks.
        if (text::trim(t).empty())
            return Resultado::Ninguno;
        p_strTipo = tipo == "TEXTO" ? "P00TX" : "P00MR";
        p_valores = {t};
        return Resultado::Registro;
    }
    if (tipo == "EPIGRAFE") {
        std::string t = text::trim(p_valor.toText());
        if (t.empty())
            return Resultado::Ninguno;
        // Measured after trimming, so blanks around a 6-character code do not make it lose its
        // last character.
        if (text::len(t) == 7)
            t = text::left(t, 6);
        p_strTipo = "P00EP";
        p_valores = {t};
        return Resultado::Registro;
    }
    if (tipo == "PORCENTAJE") {
        const Currency c = importe(p_valor);
        if (c == Currency())
            return Resultado::Ninguno;
        if (p_intDecimales == 2) {
            p_strTipo = "P00P2";
            partes(c, 2, p_valores);
            return Resultado::Registro;
        }
        // The record holds three decimals whatever the definition says: a
        // percentage with a fourth one would read back as another number.
        if (!tresDecimales(c))
            return Resultado::Rechazado;
        p_strTipo = "P00P3";
        partes(c, 3, p_valores);
        return Resultado::Registro;
    }
    if (tipo == "REAL") {
        const Currency c = importe(p_valor);
        // The value is converted before the decimals are looked at, so a value of the wrong kind
        // throws even where no record would be due.
        if (c == Currency() || (p_intDecimales != 2 && p_intDecimales != 3))
            return Resultado::Ninguno;
        if (p_intDecimales == 2) {
            p_strTipo = "P00D2";
            p_valores.push_back(c < Currency() ? "-" : "+");
            partes(absoluto(c), 2, p_valores);
        } else {
            p_strTipo = "P00P3";
            partes(absoluto(c), 3, p_valores);
        }
        return Resultado::Registro;
    }
    if (tipo == "ENTERO") {
        const std::int32_t l = entero(p_valor);
        if (l == 0)
            return Resultado::Ninguno;
        p_strTipo = "P00N0";
        // Widened before the sign is changed, because -2147483648 has no positive counterpart in
        // 32 bits; the record gets 2147483648.
        const std::int64_t a = l < 0 ? -static_cast<std::int64_t>(l) : l;
        p_valores = {l < 0 ? "-" : "+", std::to_string(a)};
        return Resultado::Registro;
    }
    // A type not handled above ends here without its value being converted, so it cannot throw.
    return Resultado::Ninguno;
}

} // namespace valores_partida
