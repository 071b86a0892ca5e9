// clsProcesadorFicheros: amounts, numbers and Booleans in file form, and the
// list of field types.
#include "records/procesador_ficheros.h"

#include "records/campo.h"

#include "common/regional_settings.h"
#include "platform/error_trap.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <algorithm>

namespace kovel::registros {

std::string clsProcesadorFicheros::strCUR_FIC(Currency p_curValor, std::int16_t p_intDecimal,
                                              const std::string& p_strSeparadorDecimales, bool /*p_booConsigno*/) const
{
    // The sign flag is part of the interface but changes nothing: a negative
    // amount always carries "-" and a positive one never a sign.
    std::string texto;
    ErrorTrap trap;
    trap.step("strCUR_FIC", [&] {
        if (p_intDecimal < 0)
            throw RuntimeError(err::InvalidArgument, "Invalid procedure call or argument");
        const bool negativo = p_curValor < Currency();
        if (negativo) {
            const auto absoluto = p_curValor.negated();
            if (!absoluto)
                throw RuntimeError(err::Overflow, "Overflow");
            p_curValor = *absoluto;
        }
        // "#0." and the decimals: the amount rounded half up to at most four
        // decimals, further decimals zeros, the regional separator always written.
        const int redondeo = std::min<int>(p_intDecimal, 4);
        std::string numero = p_curValor.toFixed(redondeo);
        const auto punto = numero.find('.');
        const std::string entero = punto == std::string::npos ? numero : numero.substr(0, punto);
        const std::string decimales = punto == std::string::npos ? std::string() : numero.substr(punto + 1);
        texto = entero + regionalSettings().decimalSeparator + decimales
                + std::string(static_cast<std::size_t>(p_intDecimal - redondeo), '0');
        if (!p_strSeparadorDecimales.empty()) {
            const long posicion = text::len(texto) - p_intDecimal;
            texto = text::left(texto, posicion - 1) + text::left(p_strSeparadorDecimales, 1) + text::mid(texto, posicion + 1);
        }
        if (negativo)
            texto = "-" + texto;
    });
    return texto;
}

std::string clsProcesadorFicheros::strLNG_FIC(std::int32_t p_lngValor) const
{
    return std::to_string(p_lngValor);
}

std::string clsProcesadorFicheros::strBOO_FIC_SN(bool p_booValor) const
{
    return p_booValor ? "S" : "N";
}

std::string clsProcesadorFicheros::strBOO_FIC_X(bool p_booValor) const
{
    return p_booValor ? "X" : " ";
}

void clsProcesadorFicheros::ListaTiposDeCampo(const CollectionPtr& p_Col) const
{
    ErrorTrap::silent().step("", [&] { ClsCampo::ObtenerListaTipos(p_Col); });
}

} // namespace kovel::registros
