// The host form of a text (see funciones_basicas.h), on the table the print
// module shares.
#include "attachments/funciones_basicas.h"

#include "common/texto_host.h"
#include "platform/error_trap.h"
#include "platform/text.h"

namespace adjuntos::FuncionesBasicas {

bool booConvertir_Cadena_HOST(std::string& p_strTexto, bool p_booAsterisco, bool p_booAngulos,
                              bool p_booAlmohadilla)
{
    kovel::ErrorTrap trap;
    bool bien = false;
    const auto largo = kovel::text::len(p_strTexto);
    trap.step("booConvertir_Cadena_HOST", [&] {
        bien = texto_host::booConvertir(p_strTexto, p_booAsterisco, p_booAngulos, p_booAlmohadilla, true);
    });
    return bien && trap.ok() && kovel::text::len(p_strTexto) == largo;
}

bool booConvertirHostTodo(std::string& p_strTexto)
{
    return booConvertir_Cadena_HOST(p_strTexto, true, true, true);
}

} // namespace adjuntos::FuncionesBasicas
