// A loopback HTTP server for the update tests (python3's http.server on
// 127.0.0.1 at a free port, see servidor_pruebas.py), serving a folder the
// test fills, and the helpers that publish an installer and its descriptor.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

class ServidorActualizaciones {
public:
    explicit ServidorActualizaciones(const std::string& carpeta);
    ~ServidorActualizaciones();
    ServidorActualizaciones(const ServidorActualizaciones&) = delete;
    ServidorActualizaciones& operator=(const ServidorActualizaciones&) = delete;

    bool enMarcha() const { return m_puerto > 0; }
    int puerto() const { return m_puerto; }
    std::string url(const std::string& ruta) const;
    const std::string& carpeta() const { return m_carpeta; }
    // Writes a file the server serves.
    void publicar(const std::string& nombre, const std::string& contenido) const;
    // The path of every request the server got, in order.
    std::vector<std::string> peticiones() const;

private:
    std::string m_carpeta;
    pid_t m_pid = 0;
    int m_puerto = 0;
};

// The descriptor mark the tests use.
inline constexpr const char* kMarcaPruebas = "4821";

// An installer: a shell script that writes `marcador` when it runs, padded
// to `longitud` bytes (0: as it is).
std::string instaladorDePrueba(const std::string& marcador, std::size_t longitud = 0);
// The file digest of the system for those bytes.
std::string digestDe(const std::string& contenido);
// A descriptor for version major.minor.revision of that installer.
std::string descriptorDe(int major, int minor, int revision, const std::string& file, std::int64_t size,
                         const std::string& control);
