// The conversion table and the two lookups of clsConversorPartidas.
#include "printing/conversor_partidas.h"

#include "platform/message_box.h"

#include <initializer_list>
#include <utility>

namespace impresion {

namespace {

// The rows, built once in load order from the table's groups.
std::vector<FilaConversionPartida> construirFilasConversion()
{
    std::vector<FilaConversionPartida> filas;
    filas.reserve(262);
    // Same number, sequence 0 in this territory and 1 in the common scheme.
    for (std::int32_t n = 1700; n <= 1707; ++n)
        filas.push_back({n, 0, "", n, 1, "", "", true});
    // Same number, sequence 1 here and 0 there.
    for (std::int32_t n = 1800; n <= 1813; ++n)
        filas.push_back({n, 1, "", n, 0, "", "", true});
    // The same, but the first box of every three is never produced back.
    for (std::int32_t n = 1814; n <= 1969; ++n)
        filas.push_back({n, 1, "", n, 0, "", "", (n - 1814) % 3 != 0});
    for (std::int32_t n = 2000; n <= 2011; ++n)
        filas.push_back({n, 1, "", n, 0, "", "", true});
    // Ten groups of five boxes become the five boxes 2320-2324 repeated with
    // sequences 1 to 10.
    for (std::int32_t n = 2320; n <= 2369; ++n)
        filas.push_back({n, 0, "", 2320 + (n - 2320) % 5, 1 + (n - 2320) / 5, "", "", true});
    filas.push_back({-5249, -1, "", 6605, -1, "", "", true});
    // Three boxes here are the three occurrences of common box 1710.
    filas.push_back({-2308, 0, "", 1710, 1, "", "", true});
    filas.push_back({-2309, 0, "", 1710, 2, "", "", true});
    filas.push_back({-2310, 0, "", 1710, 3, "", "", true});
    // Text boxes that the common scheme takes as whole numbers.
    for (std::int32_t n : {6000, 6100, 6200, 6300, 6400, 6470, 6474, 6475, 6530, 6533, 6534, 4035, 4004, 4014, 4023})
        filas.push_back({n, -1, "TX", n, -1, "ENT", "0000", true});
    for (std::int32_t n : {3504, 3576, 3573})
        filas.push_back({n, -1, "TX", n, -1, "ENT", "99", true});
    return filas;
}

} // namespace

const std::vector<FilaConversionPartida>& filasConversionPartidas()
{
    static const std::vector<FilaConversionPartida> filas = construirFilasConversion();
    return filas;
}

std::string strClaveConversion(std::int32_t p_lngNumero, std::int32_t p_lngSecuencia)
{
    return "K_" + std::to_string(p_lngNumero) + "_" +
           (p_lngSecuencia < 0 ? std::string("K") : std::to_string(p_lngSecuencia));
}

clsConversorPartidas::clsConversorPartidas() : clsConversorPartidas(filasConversionPartidas()) {}

clsConversorPartidas::clsConversorPartidas(std::vector<FilaConversionPartida> p_colFilas)
    : m_colFilas(std::move(p_colFilas))
{
    CargarConversiones();
}

void clsConversorPartidas::CargarConversiones()
{
    m_colPorNorvela.reserve(m_colFilas.size());
    m_colPorComun.reserve(m_colFilas.size());
    for (std::size_t i = 0; i < m_colFilas.size(); ++i) {
        try {
            AgregarConversion(i);
        } catch (...) {
            // A row that cannot be added leaves its boxes unconverted; the
            // others still load.
        }
    }
}

void clsConversorPartidas::AgregarConversion(std::size_t p_lngFila)
{
    const FilaConversionPartida& fila = m_colFilas[p_lngFila];
    // A row refused by one index is still offered to the other.
    const std::string claves[2] = {strClaveConversion(fila.NP_NORVELA, fila.NS_NORVELA),
                                   strClaveConversion(fila.NP_COMUN, fila.NS_COMUN)};
    std::unordered_map<std::string, std::size_t>* indices[2] = {&m_colPorNorvela, &m_colPorComun};
    for (int i = 0; i < 2; ++i) {
        if (!indices[i]->emplace(claves[i], p_lngFila).second)
            kovel::showInformation("AgregarConversion",
                                   "This key is already associated with an element of this collection: " + claves[i]);
    }
}

void clsConversorPartidas::ConversionNorvela_Comun(std::int32_t p_lngNumParNorvela, std::int32_t p_lngNumSecNorvela,
                                                   std::int32_t& p_lngNumParComun, std::int32_t& p_lngNumSecComun,
                                                   std::string& p_strTipoComun, std::string& p_strVecComun) const
{
    p_lngNumParComun = p_lngNumParNorvela;
    p_lngNumSecComun = p_lngNumSecNorvela;
    const auto& filas = m_colFilas;
    auto it = m_colPorNorvela.find(strClaveConversion(p_lngNumParNorvela, p_lngNumSecNorvela));
    const bool exacta = it != m_colPorNorvela.end();
    if (!exacta)
        it = m_colPorNorvela.find(strClaveConversion(p_lngNumParNorvela, -1));
    if (it == m_colPorNorvela.end())
        return;
    const FilaConversionPartida& fila = filas[it->second];
    p_lngNumParComun = fila.NP_COMUN;
    if (exacta)
        p_lngNumSecComun = fila.NS_COMUN;
    p_strTipoComun = fila.TP_COMUN;
    p_strVecComun = fila.VEC_COMUN;
}

void clsConversorPartidas::ConversionComun_Norvela(std::int32_t p_lngNumParComun, std::int32_t p_lngNumSecComun,
                                                   std::int32_t& p_lngNumParNorvela, std::int32_t& p_lngNumSecNorvela,
                                                   std::string& p_strTipoNorvela, bool& p_booGenerable) const
{
    p_booGenerable = true;
    p_lngNumParNorvela = p_lngNumParComun;
    p_lngNumSecNorvela = p_lngNumSecComun;
    const auto& filas = m_colFilas;
    auto it = m_colPorComun.find(strClaveConversion(p_lngNumParComun, p_lngNumSecComun));
    const bool exacta = it != m_colPorComun.end();
    if (!exacta)
        it = m_colPorComun.find(strClaveConversion(p_lngNumParComun, -1));
    if (it == m_colPorComun.end())
        return;
    const FilaConversionPartida& fila = filas[it->second];
    p_lngNumParNorvela = fila.NP_NORVELA;
    if (exacta)
        p_lngNumSecNorvela = fila.NS_NORVELA;
    p_booGenerable = fila.GENERABLE_NORVELA;
    p_strTipoNorvela = fila.TP_NORVELA;
}

} // namespace impresion
