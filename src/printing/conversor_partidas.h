// clsConversorPartidas: box numbers of this territory's print definitions
// turned into the common transmission numbering and back. A box is a number
// and a sequence (the occurrence of a repeated box); the common scheme gives
// some boxes another number, sequence or type. Boxes the table does not name
// keep their number and sequence.
//
// The table of differences is fixed and lives here, in load order, so that
// the converter and its consistency test read the very same rows. A row whose
// sequence is -1 stands for every sequence of its box; an exact row wins over
// such a row. No two rows share a key in either direction.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace impresion {

// One conversion row, members in their established order.
struct FilaConversionPartida {
    std::int32_t NP_NORVELA;   // box number, territory scheme
    std::int32_t NS_NORVELA;   // sequence, territory scheme; -1 any
    std::string TP_NORVELA;    // box type, territory scheme; "" keeps the type
    std::int32_t NP_COMUN;     // box number, common scheme
    std::int32_t NS_COMUN;     // sequence, common scheme; -1 any
    std::string TP_COMUN;      // box type, common scheme; "" keeps the type
    std::string VEC_COMUN;     // value written when the value does not fit TP_COMUN
    bool GENERABLE_NORVELA;    // whether the territory box is produced from the common one
};

// Every row of the table, in load order (262 rows).
const std::vector<FilaConversionPartida>& filasConversionPartidas();

// "K_" + number + "_" + sequence, or "K_" + number + "_K" for a negative
// sequence (a row for every sequence).
std::string strClaveConversion(std::int32_t p_lngNumero, std::int32_t p_lngSecuencia);

class clsConversorPartidas {
public:
    // Loads the table.
    clsConversorPartidas();
    // Loads these rows instead, in order (tests of the lookups' rules).
    explicit clsConversorPartidas(std::vector<FilaConversionPartida> p_colFilas);

    // Territory box to common box. Without a row the numbers come back as
    // given and the two texts as passed in.
    void ConversionNorvela_Comun(std::int32_t p_lngNumParNorvela, std::int32_t p_lngNumSecNorvela,
                                 std::int32_t& p_lngNumParComun, std::int32_t& p_lngNumSecComun,
                                 std::string& p_strTipoComun, std::string& p_strVecComun) const;

    // Common box to territory box; p_booGenerable says whether the territory
    // box is to be produced (true for a box without a row).
    void ConversionComun_Norvela(std::int32_t p_lngNumParComun, std::int32_t p_lngNumSecComun,
                                 std::int32_t& p_lngNumParNorvela, std::int32_t& p_lngNumSecNorvela,
                                 std::string& p_strTipoNorvela, bool& p_booGenerable) const;

private:
    void CargarConversiones();
    void AgregarConversion(std::size_t p_lngFila);

    std::vector<FilaConversionPartida> m_colFilas;
    // Positions in m_colFilas, by territory key and by common key.
    std::unordered_map<std::string, std::size_t> m_colPorNorvela;
    std::unordered_map<std::string, std::size_t> m_colPorComun;
};

} // namespace impresion
