/*
 * Writes a value as plain fixed text first, then splits off sign and decimals and joins the parts
 * again with the machine's separators.
 */
#include "main-program/declarations/window/formato_contenedor.h"

#include "common/regional_settings.h"

namespace formato_contenedor {

namespace {

// Digits grouped by three with the machine's thousands separator.
std::string agrupar(const std::string& p_strEntero)
{
    const auto& ajustes = kovel::regionalSettings();
    std::string agrupado;
    for (std::size_t i = 0; i < p_strEntero.size(); ++i) {
        // A separator goes in where the digits left are a multiple of three: "1234567" gets one at
        // i = 1 (6 left) and i = 4 (3 left). Testing i > 0 keeps "123456" from starting with one.
        if (i > 0 && (p_strEntero.size() - i) % 3 == 0) agrupado += ajustes.thousandsSeparator;
        agrupado += p_strEntero[i];
    }
    return agrupado;
}

// A fixed text ("-1234.500") with the machine's separators, grouped or not.
std::string conSeparadores(std::string p_strFijo, bool p_booAgrupar)
{
    std::string signo;
    // The sign must go before grouping, or "-123456" would count as seven characters and get a
    // separator right after the minus.
    if (!p_strFijo.empty() && p_strFijo[0] == '-') {
        signo = "-";
        p_strFijo.erase(0, 1);
    }
    const auto punto = p_strFijo.find('.');
    const std::string entero = p_strFijo.substr(0, punto);
    const std::string decimales = punto == std::string::npos ? "" : p_strFijo.substr(punto + 1);
    std::string t = signo + (p_booAgrupar ? agrupar(entero) : entero);
    if (!decimales.empty()) t += kovel::regionalSettings().decimalSeparator + decimales;
    return t;
}

} // namespace

std::string strImporteAgrupado(kovel::Currency p_curImporte) { return conSeparadores(p_curImporte.toFixed(2), true); }

std::string strNumeroAgrupado(std::int64_t p_lngNumero) { return conSeparadores(std::to_string(p_lngNumero), true); }

std::string strPorcentaje(kovel::Currency p_curPorcentaje) { return conSeparadores(p_curPorcentaje.toFixed(3), false); }

} // namespace formato_contenedor
