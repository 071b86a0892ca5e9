/*
 * Builds the text keys of the heading catalogue and classifies heading records by their marks,
 * holding no state between calls. Records must be filed and looked up through the same key
 * functions, since trimming, case and zero padding all shape the key. Each classification reads
 * its marks through strValorMarca, so a missing mark shows a message and then counts as not set.
 */
#include "vat/headings/claves_epigrafes.h"

#include "platform/message_box.h"
#include "platform/text.h"
#include "platform/value.h"

#include <cmath>
#include <cstdio>
#include <exception>

namespace kovel::epigrafes {

std::string strClaveEpigrafe(const std::string& p_strCodigo)
{
    return "EPI" + text::ucaseTrim(p_strCodigo);
}

std::string strClaveEP5(const std::string& p_strEP5)
{
    return "EP5_" + text::ucaseTrim(p_strEP5);
}

std::string strClaveEjercicioPeriodo(const std::string& p_strEjercicio, const std::string& p_strPeriodo)
{
    double numero = 0;
    try {
        numero = leadingNumber(p_strEjercicio);
    } catch (const std::exception&) {
        numero = 0;   // a number no year can be reads as none
    }
    // Rounds to the nearest whole year, halves away from zero: 2009.5 gives 2010.
    const long long anyo = std::llround(numero);
    char cifras[32];
    // The sign is written apart so that it does not use up one of the four digits: -5 gives
    // "-0005", where padding the signed number would give "-005".
    std::snprintf(cifras, sizeof cifras, "%s%04lld", anyo < 0 ? "-" : "", anyo < 0 ? -anyo : anyo);
    return std::string("EJER_") + cifras + "_" + text::ucase(p_strPeriodo);
}

// The row must not be null; unlike strValorMarca, there is no check here.
std::string strCampo(const CollectionPtr& p_colFila, const std::string& p_strCampo)
{
    return p_colFila->item(p_strCampo).toText();
}

std::string strValorMarca(const CollectionPtr& p_colEpigrafe, const std::string& p_strMarca)
{
    // A null record is handled like a record without the mark. A mark that exists but is blank
    // also gives "", though without the message.
    const Value* valor = p_colEpigrafe ? p_colEpigrafe->find(p_strMarca) : nullptr;
    if (valor == nullptr) {
        showInformation("", "No existe la marca '" + p_strMarca + "' en el epígrafe.");
        return {};
    }
    return text::ucaseTrim(valor->toText());
}

bool booEsSimplificado(const CollectionPtr& p_colEpigrafe)
{
    // The second mark is read only when the first is not "X", so its absence goes unreported on a
    // heading already accepted.
    return strValorMarca(p_colEpigrafe, "MARCA_SIMP") == "X" || strValorMarca(p_colEpigrafe, "MARCA_SIMP_AGR") == "X";
}

bool booEsAgricola(const CollectionPtr& p_colEpigrafe)
{
    return strValorMarca(p_colEpigrafe, "MARCA_SIMP_AGR") == "X";
}

bool booEsNoAgricola(const CollectionPtr& p_colEpigrafe)
{
    return strValorMarca(p_colEpigrafe, "MARCA_SIMP") == "X";
}

bool booEsEspecial(const CollectionPtr& p_colEpigrafe)
{
    const std::string marca = strValorMarca(p_colEpigrafe, "MARCA_SIMP_ESP");
    return marca == "X" || marca == "Y";
}

// "X" in MARCA_SIMP_ESP makes a heading special only, "Y" both special and normal, and another
// value such as "Z" neither.
bool booEsNormal(const CollectionPtr& p_colEpigrafe)
{
    if (strValorMarca(p_colEpigrafe, "MARCA_SIMP") != "X") return false;
    const std::string especial = strValorMarca(p_colEpigrafe, "MARCA_SIMP_ESP");
    return especial.empty() || especial == "Y";
}

} // namespace kovel::epigrafes
