// The window-free rules of the taxpayer windows (see reglas_declarantes.h).
#include "main-program/taxpayers/reglas_declarantes.h"

#include "database/sql_literal.h"
#include "platform/text.h"
#include "validation/tax_number_validator.h"

#include <algorithm>
#include <string_view>

namespace reglas_declarantes {

// These functions turn entry text into the form the taxpayer windows keep. They share no state,
// show no message and depend on no order of calls. The filter builder walks a collection, drops
// entries it cannot use and joins the rest into an SQL condition; the others take one text and
// return the result.
std::string strComponerSQLFiltro(const kovel::CollectionPtr& p_colAcotacion)
{
    if (!p_colAcotacion || p_colAcotacion->empty()) return {};
    std::string filtro;
    for (const auto& v : *p_colAcotacion) {
        auto entrada = v.value.objectAs<kovel::Collection>();
        if (!entrada) continue;
        // A missing key reads as empty text, so an incomplete entry falls out at the checks below.
        auto leer = [&](const char* clave) {
            const kovel::Value* x = entrada->find(clave);
            return x ? x->toText() : std::string();
        };
        std::string valor = leer("VALOR");
        const std::string campo = kovel::text::ucaseTrim(leer("CAMPO"));
        const std::string operador = kovel::text::trim(leer("OPERADOR"));
        // The column name enters the SQL unquoted, so only these four names may pass.
        if (campo != "NOMBRE_DESDE" && campo != "NOMBRE_HASTA" && campo != "SIT_TRIB_CAS" && campo != "SIT_TRIB_EUS")
            continue;
        if (campo == "NOMBRE_HASTA") {
            if (valor == "Z")
                valor.clear();
            else if (!valor.empty())
                valor = std::string(1, static_cast<char>(static_cast<unsigned char>(valor[0]) + 1));
        }
        if (valor.empty()) continue;
        const auto op = kovel::sqltext::comparisonOperator(operador);
        const auto literal = kovel::sqltext::textLiteral(valor);
        if (!op || !literal) continue;
        filtro += campo + *op + *literal + " AND ";
    }
    // Drops the last " AND ", which is 5 characters long; with no condition kept, the subtraction
    // would wrap around.
    if (filtro.size() >= 5) filtro.resize(filtro.size() - 5);
    return filtro;
}

std::string strFormatearNif(const std::string& p_strTexto)
{
    std::string nif = kovel::text::ucaseTrim(p_strTexto);
    // Nine characters or an empty text never reach the validator.
    if (kovel::text::len(nif) == 9 || nif.empty()) return nif;
    clsValNIF val;
    val.booAutoFormato(true);
    val.strValor(nif);
    return val.strValor();
}

std::string strCompletarEpigrafe(const std::string& p_strTexto)
{
    std::string epigrafe = kovel::text::trim(p_strTexto);
    while (kovel::text::len(epigrafe) < 5) epigrafe += "0";
    return epigrafe;
}

bool booSituacionSimplificada(const std::string& p_strSituacionCas)
{
    // The comparison is case-sensitive and matches anywhere in the text.
    return p_strSituacionCas.find("SIMPLIFICADO") != std::string::npos;
}

std::string strNormalizarImporte(const std::string& p_strTexto)
{
    const std::string texto = kovel::text::trim(p_strTexto);
    if (texto.empty()) return texto;
    std::string signo;
    if (texto[0] == '+' || texto[0] == '-') signo = texto.substr(0, 1);
    char separador = 0;
    // A comma wins over dots as decimal separator. A single dot counts as decimal, while several
    // are grouping: "1.234.567" has the integer part 1234567.
    if (texto.find(',') != std::string::npos)
        separador = ',';
    else if (std::count(texto.begin(), texto.end(), '.') == 1)
        separador = '.';
    std::string entera, decimales;
    bool trasSeparador = false;
    for (char c : texto) {
        if (separador && c == separador && !trasSeparador) {
            trasSeparador = true;
            continue;
        }
        if (c < '0' || c > '9') continue;
        (trasSeparador ? decimales : entera) += c;
    }
    // Within the limits the text goes back as typed, grouping dots included.
    if (entera.size() <= 13 && decimales.size() <= 2) return texto;
    if (entera.size() > 13) entera = entera.substr(entera.size() - 13);
    // Extra decimals are cut, not rounded: "1,239" gives "1,23".
    if (decimales.size() > 2) decimales.resize(2);
    std::string resultado = entera.empty() ? std::string() : signo + entera;
    if (!decimales.empty()) resultado += "," + decimales;
    return resultado;
}

} // namespace reglas_declarantes
