// clsGesParamApp: opens the application settings dialog F_APP_PARAM with
// its message table PARSAPP in the caller's language. Everything the dialog
// changes is written to the INI file and takes effect at the next start.
#pragma once

#include <cstdint>
#include <string>

class clsGesParamApp {
public:
    void Gestionar(const std::string& p_strIdioma, const std::string& p_strINI, const std::string& p_strBdW,
                   const std::string& p_strBdN, const std::string& p_strEXE, std::int32_t p_lngAppMajor,
                   std::int32_t p_lngAppMinor, std::int32_t p_lngAppRevision, bool& p_booHabiliarCSA);
};
