#include "filing/operaciones_presentacion.h"

#include "common/b_utilidades_comun.h"

namespace gpre {

bool booLlamarModuloImpresion(const std::string& p_strComando)
{
    return B_Utilidades_Comun::booLanzarProceso(p_strComando, true, kVentanaNormalConFoco);
}

std::string strAvisoDomiciliacionCartaPago(const std::string& p_strMensaje1, const std::string& p_strMensaje2,
                                           std::int16_t p_intDomi, std::int16_t p_intCP)
{
    std::string texto;
    if (p_intDomi > 0)
        texto = p_strMensaje1 + std::to_string(p_intDomi) + "\r\n";
    if (p_intCP > 0)
        texto += p_strMensaje2 + std::to_string(p_intCP);
    return texto;
}

} // namespace gpre
