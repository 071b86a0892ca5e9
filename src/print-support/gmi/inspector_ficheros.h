// Counting the records of a fixed-format record file by their types (the
// text a line begins with), and the threshold decision on a data file; the
// one-letter statistical mark of a filing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gmi {

class clsInspectorFicheros {
public:
    clsInspectorFicheros() { Clear(); }

    std::string strPrimerRegistroEsperado;
    bool booIgnorarRegistrosEnBlanco = false;
    std::int32_t lngRegistrosProcesados() const { return m_lngRegistrosProcesados; }

    void Clear();
    // True when the file is a valid record file (first counted record of
    // type "1", no type "0", types "6" and "8" and empty lines not counted)
    // holding more counted records than the threshold (50000 when 0 or below).
    bool booCalculoGeneral_MarcaH(const std::string& p_strFichero, std::int32_t p_lngTopeRegs = 0);
    // Reads and checks the file with the current settings, stopping once
    // p_lngMaxRegistros (> 0) records are counted. False for a missing file
    // (silently) and for an invalid one.
    bool booProcesarFichero(const std::string& p_strFichero, std::int32_t p_lngMaxRegistros = 0);
    void AgregarTipoRegistroIgnorable(const std::string& p_strTipo);
    void AgregarTipoRegistroExcluyente(const std::string& p_strTipo);

    const std::vector<std::string>& colTiposIgnorables() const { return m_colTiposIgnorables; }
    const std::vector<std::string>& colTiposExcluyentes() const { return m_colTiposExcluyentes; }

private:
    static bool booEmpiezaPorTipo(const std::string& p_strLinea, const std::vector<std::string>& p_colTipos);

    std::int32_t m_lngRegistrosProcesados = 0;
    std::vector<std::string> m_colTiposIgnorables;
    std::vector<std::string> m_colTiposExcluyentes;
};

class clsMarcasEspeciales {
public:
    std::string strMarcaEstadistica(bool p_booZEV, const std::string& p_strTipoOrigen, bool p_booImportado) const;
};

} // namespace gmi
