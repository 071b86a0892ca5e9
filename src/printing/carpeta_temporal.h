// CarpetaTemporal: a new folder private to the user (0700), removed with
// everything in it when the object goes, whatever path the code took. The
// unpacking of archives works in one, so that nothing half done ever lands
// where it is looked for.
#pragma once

#include <string>

namespace impresion {

class CarpetaTemporal {
public:
    // Made inside `p_strDentroDe` (native path) when given, else in the
    // process's working folder; ruta() is empty when it could not be made,
    // and error() then names a working folder that no longer holds.
    explicit CarpetaTemporal(const std::string& p_strDentroDe = {});
    ~CarpetaTemporal();
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

    const std::string& ruta() const { return m_strRuta; }
    const std::string& error() const { return m_strError; }

private:
    std::string m_strRuta;
    std::string m_strError;
};

} // namespace impresion
