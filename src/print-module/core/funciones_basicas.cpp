// Host character conversion of the print module: the shared table of
// common/texto_host.h with the upper-case option, and the code-page
// conversions of whole texts.
#include "print-module/core/funciones_basicas.h"

#include "common/texto_host.h"
#include "platform/codepage.h"

namespace tormik::FuncionesBasicas {

bool booConvertir_Cadena_HOST(std::string& p_strTexto, bool p_booAsterisco, bool p_booAngulos, bool p_booAlmohadilla,
                              bool p_booMayusculas)
{
    return texto_host::booConvertir(p_strTexto, p_booAsterisco, p_booAngulos, p_booAlmohadilla, p_booMayusculas);
}

bool booConvertirHostTodo(std::string& p_strTexto)
{
    return booConvertir_Cadena_HOST(p_strTexto, true, true, true, true);
}

bool booNecesitaConversionHost(std::string& p_strTexto)
{
    return booConvertir_Cadena_HOST(p_strTexto, false, false, false, true);
}

std::string strConvertirSiHost(std::string& p_strTexto)
{
    if (!booNecesitaConversionHost(p_strTexto)) return {};
    return strAnsiToOem(p_strTexto);
}

std::string strOemToAnsi(const std::string& p_strBytes)
{
    return kovel::codepage::toUtf8Lossy(p_strBytes, kovel::codepage::CodePage::Cp850);
}

std::string strAnsiToOem(const std::string& p_strTexto)
{
    return kovel::codepage::fromUtf8Lossy(p_strTexto, kovel::codepage::CodePage::Cp850);
}

} // namespace tormik::FuncionesBasicas
