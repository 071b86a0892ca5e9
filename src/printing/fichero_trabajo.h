// FicheroTrabajo: a working file of one call, deleted when the object goes,
// whatever way the call ends (a trapped failure, an early return or a
// throw). The path may be set after the file was made, or handed on to a
// callee that fills it in.
#pragma once

#include <string>
#include <utility>

namespace impresion {

class FicheroTrabajo {
public:
    FicheroTrabajo() = default;
    explicit FicheroTrabajo(std::string p_strRuta) : m_strRuta(std::move(p_strRuta)) {}
    ~FicheroTrabajo();
    FicheroTrabajo(const FicheroTrabajo&) = delete;
    FicheroTrabajo& operator=(const FicheroTrabajo&) = delete;

    std::string& ruta() { return m_strRuta; }

private:
    std::string m_strRuta;
};

} // namespace impresion
