// The helpers that only the print module uses: the decimal point of a file
// amount, the folder above a path, the reading of a mark, trimming and the
// shortening of a long path for a printed sheet. They live with the other
// ZEG_FOR, ZEG_FIC and FCC procedures so that there is one copy of each rule.
//
// Paths split at "\" and at "/", as the other path procedures do: on this
// platform a path holds "/" only, and a path without separator would print
// as a row of "#" where the system printed its shortened form.
#include "common/fcc.h"
#include "common/zeg_fic.h"
#include "common/zeg_for.h"

#include "platform/error_trap.h"
#include "platform/text.h"

namespace text = kovel::text;

namespace {

bool esSeparadorRuta(char c)
{
    return c == '\\' || c == '/';
}

} // namespace

namespace ZEG_FOR {

std::string insertarseparadordecimales(const std::string& p_strNumero, const std::string& p_strSeparador,
                                       std::int16_t p_intDecimales)
{
    kovel::ErrorTrap trap;
    std::string resultado;
    trap.step(std::string(kDescripcionModulo) + ":insertarseparadordecimales", [&] {
        const std::string numero = text::trim(p_strNumero);
        if (p_intDecimales <= 0) {
            resultado = numero;
            return;
        }
        const long longitud = text::len(numero);
        if (longitud >= p_intDecimales) {
            // Every character counts as a digit position, so the separator
            // goes right before the last p_intDecimales characters.
            resultado = text::left(numero, longitud - p_intDecimales) + p_strSeparador +
                        text::right(numero, p_intDecimales);
        } else {
            resultado = "0" + p_strSeparador + std::string(p_intDecimales - longitud, '0') + numero;
        }
    });
    return resultado;
}

kovel::Currency curFic_VAL(const std::string& p_strTexto, const std::string& p_strMoneda)
{
    kovel::ErrorTrap trap;
    kovel::Currency valor;
    std::string texto;
    trap.step(std::string(kDescripcionModulo) + ":curFic_VAL", [&] {
        texto = p_strMoneda == "E" ? insertarseparadordecimales(p_strTexto, ".", 2) : text::trim(p_strTexto);
    });
    trap.step(std::string(kDescripcionModulo) + ":curFic_VAL", [&] { valor = curBAS_VAL(texto, p_strMoneda); });
    return valor;
}

} // namespace ZEG_FOR

namespace ZEG_FIC {

std::string strCarpetaSuperior(const std::string& p_strRuta)
{
    if (p_strRuta.empty())
        return {};
    if (esSeparadorRuta(p_strRuta.back()))
        return strCarpetaSuperior(text::trim(p_strRuta.substr(0, p_strRuta.size() - 1) + " "));
    const std::size_t barra = p_strRuta.find_last_of("\\/");
    if (barra == std::string::npos || barra == 0)
        return {};
    return p_strRuta.substr(0, barra);
}

} // namespace ZEG_FIC

namespace FCC {

bool booValorMarcado(const std::string& p_strTexto)
{
    const std::string valor = text::ucaseTrim(p_strTexto);
    return valor == "S" || valor == "X";
}

std::string strRecortar(const std::string& p_strTexto)
{
    return text::trim(p_strTexto);
}

std::string strAbreviarRuta(const std::string& p_strRuta, std::int32_t p_lngMaximo)
{
    const std::size_t primera = p_strRuta.find_first_of("\\/");
    const std::size_t ultima = p_strRuta.find_last_of("\\/");
    const std::string primeraParte = primera == std::string::npos ? p_strRuta : p_strRuta.substr(0, primera);
    const std::string nombre = ultima == std::string::npos ? p_strRuta : p_strRuta.substr(ultima + 1);
    const long lngNombre = text::len(nombre);
    const long lngPrimera = text::len(primeraParte);

    if (lngNombre > p_lngMaximo)
        return std::string(p_lngMaximo > 0 ? p_lngMaximo : 0, '#');
    if (text::len(p_strRuta) < p_lngMaximo)
        return p_strRuta;
    if (p_lngMaximo < lngPrimera + 4 + lngNombre)
        return nombre;
    // The separator that follows the first part, so that a native path keeps
    // its own ("/..." on this platform, "\..." for the system's paths).
    const std::string separador(1, primera == std::string::npos ? '\\' : p_strRuta[primera]);
    return primeraParte + separador + "..." + text::right(p_strRuta, p_lngMaximo - lngPrimera - 4);
}

} // namespace FCC
