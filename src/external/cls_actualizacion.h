// clsActualizacion: the update descriptor that the publisher places beside
// each installer. It is a Windows-1252 text file of sections:
//
//   [CURRENT VERSION]            key=value lines: CHECK, APPMAJOR, APPMINOR,
//                                APPREVISION, FILE, SIZE, CONTROL, DATE
//   [INF/C] ... [INF/E]          the release notes, one report a language
//
// Section names and keys are read without regard to case; values are kept
// as written (FILE is trimmed). A descriptor counts only when its CHECK is
// the installation's descriptor mark exactly, it carries at least two
// reports, its version is not 0.0 and it has a date.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kovel::externo {
// The descriptor mark of this installation ([ACTUALIZACIONES] Marca of the
// shared ZEV.INI, else of the installed default); "" when none is set, and
// then no descriptor passes.
std::string strMarcaDescriptor();
// A descriptor larger than this is refused without being read.
inline constexpr std::int64_t kTamanoMaximoDescriptor = 1024 * 1024;
} // namespace kovel::externo

class clsActualizacion {
public:
    std::int32_t lngAppMajor = 0;
    std::int32_t lngAppMinor = 0;
    std::int32_t lngAppRevision = 0;
    std::string strFile;
    std::int32_t lngSize = 0;
    std::string strControl;
    std::string strDate;
    std::string strCheck;
    std::string strMensajeError;

    // The mark the CHECK value must equal; by default the installation's.
    std::optional<std::string> strMarcaEsperada;

    bool booCargarArchivoIAV(const std::string& p_strArchivo);
    // The report of a language (falling back to "C", then to the first
    // report); nothing when there is none.
    std::optional<std::vector<std::string>> colInforme(const std::string& p_strIdioma) const;

    std::string strDescripcionVersion_Numero() const;
    std::string strDescripcionVersion() const;
    std::int32_t lngVersionUnica() const;

    // The same rule for any version (0 when it overflows 32 bits).
    static std::int32_t lngVersion(std::int32_t major, std::int32_t minor, std::int32_t revision);

    // Reads the descriptor's text as it is held in memory (the loading
    // without the file), for the fuzzing of the reader.
    bool booLeerTexto(const std::string& p_strContenido);

private:
    bool booComprobar();
    // Reports in file order, each under its language letter.
    std::vector<std::pair<std::string, std::vector<std::string>>> m_colInformes;
};
