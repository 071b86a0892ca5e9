#include "printing/conversor_partidas.h"

namespace impresion {

const std::vector<FilaConversionPartida>& filasConversionPartidas()
{
    static const std::vector<FilaConversionPartida> filas;
    return filas;
}

std::string strClaveConversion(std::int32_t p_lngNumero, std::int32_t p_lngSecuencia)
{
    return "K_" + std::to_string(p_lngNumero) + "_" + (p_lngSecuencia < 0 ? std::string("K") : std::to_string(p_lngSecuencia));
}

clsConversorPartidas::clsConversorPartidas() { CargarConversiones(); }

void clsConversorPartidas::CargarConversiones() {}
void clsConversorPartidas::AgregarConversion(const FilaConversionPartida&) {}

void clsConversorPartidas::ConversionNorvela_Comun(std::int32_t p_lngNumParNorvela, std::int32_t p_lngNumSecNorvela,
                                                   std::int32_t& p_lngNumParComun, std::int32_t& p_lngNumSecComun,
                                                   std::string&, std::string&) const
{
    p_lngNumParComun = p_lngNumParNorvela;
    p_lngNumSecComun = p_lngNumSecNorvela;
}

void clsConversorPartidas::ConversionComun_Norvela(std::int32_t p_lngNumParComun, std::int32_t p_lngNumSecComun,
                                                   std::int32_t& p_lngNumParNorvela, std::int32_t& p_lngNumSecNorvela,
                                                   std::string&, bool& p_booGenerable) const
{
    p_booGenerable = true;
    p_lngNumParNorvela = p_lngNumParComun;
    p_lngNumSecNorvela = p_lngNumSecComun;
}

} // namespace impresion
