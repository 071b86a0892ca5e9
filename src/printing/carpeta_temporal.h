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
    // user's temporary folder; ruta() is empty when it could not be made.
    explicit CarpetaTemporal(const std::string& p_strDentroDe = {});
    ~CarpetaTemporal();
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

    const std::string& ruta() const { return m_strRuta; }

private:
    std::string m_strRuta;
};

} // namespace impresion
