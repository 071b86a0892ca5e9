// Helpers of the window-helper tests: a scratch folder removed with its
// content when the test ends, which is also the user's data folder for the
// length of the test (so layout and settings files land there), and small
// file readers.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

namespace ventanas_test {

class CarpetaTemporal {
public:
    CarpetaTemporal()
    {
        std::string plantilla = (std::filesystem::temp_directory_path() / "kovel-ventanas-XXXXXX").string();
        if (const char* hecha = ::mkdtemp(plantilla.data()))
            m_ruta = hecha;
        if (const char* previo = std::getenv("KOVEL_DATA_DIR"))
            m_datosPrevio = previo;
        ::setenv("KOVEL_DATA_DIR", m_ruta.c_str(), 1);
    }
    ~CarpetaTemporal()
    {
        if (m_datosPrevio)
            ::setenv("KOVEL_DATA_DIR", m_datosPrevio->c_str(), 1);
        else
            ::unsetenv("KOVEL_DATA_DIR");
        std::error_code ec;
        std::filesystem::remove_all(m_ruta, ec);
    }
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

    const std::string& ruta() const { return m_ruta; }
    std::string operator/(std::string_view nombre) const { return m_ruta + "/" + std::string(nombre); }

private:
    std::string m_ruta;
    std::optional<std::string> m_datosPrevio;
};

inline std::string leerFichero(const std::string& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline void escribirFichero(const std::string& ruta, const std::string& contenido)
{
    std::ofstream(ruta, std::ios::binary | std::ios::trunc) << contenido;
}

} // namespace ventanas_test
