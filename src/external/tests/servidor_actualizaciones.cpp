/*
 * Runs a small local HTTP server for the update tests and builds the installers, digests and
 * descriptors it serves. The constructor starts a Python script and waits for a file holding its
 * port, which url() then uses. Published files go straight into the served folder, and the
 * requests are read back from a log beside it. The destructor stops the process, so the object
 * must outlive its addresses.
 */
#include "build_paths.h"
#include "servidor_actualizaciones.h"

#include "digest/cls_md5.h"
#include "platform/process.h"
#include "platform/testing/eventually.h"
#include "platform/testing/scratch_folder.h"

#include <signal.h>

#include <filesystem>
#include <fstream>

ServidorActualizaciones::ServidorActualizaciones(const std::string& carpeta) : m_carpeta(carpeta)
{
    std::filesystem::create_directories(carpeta);
    const std::string fichero = carpeta + ".puerto";
    // The port file is the sign that the server is ready. One left by an earlier run would end the
    // wait at once with an old port, and an old log would mix in past requests.
    std::filesystem::remove(fichero);
    std::filesystem::remove(fichero + ".peticiones");
    const std::string script = std::string(KOVEL_SOURCE_DIR) + "/src/external/tests/servidor_pruebas.py";
    if (auto pid = kovel::process::start({"python3", script, carpeta, fichero}))
        m_pid = *pid;
    // A loaded machine (the whole suite in parallel) can take many seconds to
    // start python; waiting longer costs nothing once the server listens.
    if (m_pid && kovel::testing::eventually([&] { return std::filesystem::exists(fichero); },
                                            std::chrono::seconds(60)))
        m_puerto = std::stoi(kovel::testing::readFile(fichero));
}

ServidorActualizaciones::~ServidorActualizaciones()
{
    if (m_pid) {
        ::kill(m_pid, SIGTERM);
        // Waiting after the signal keeps the process from outliving the object while the test
        // removes its folders.
        kovel::process::waitFor(m_pid);
    }
}

std::string ServidorActualizaciones::url(const std::string& ruta) const
{
    return "http://127.0.0.1:" + std::to_string(m_puerto) + "/" + ruta;
}

void ServidorActualizaciones::publicar(const std::string& nombre, const std::string& contenido) const
{
    kovel::testing::writeFile(m_carpeta + "/" + nombre, contenido);
}

std::vector<std::string> ServidorActualizaciones::peticiones() const
{
    std::vector<std::string> r;
    // If there is no log yet, the stream fails to open, the loop does not run and the list is
    // empty.
    std::ifstream f(m_carpeta + ".puerto.peticiones");
    for (std::string linea; std::getline(f, linea);)
        r.push_back(linea);
    return r;
}

std::string instaladorDePrueba(const std::string& marcador, std::size_t longitud)
{
    // The script ends in an open shell comment, so padding changes its size but not what it does.
    std::string s = "#!/bin/sh\necho instalado > '" + marcador + "'\n#";
    // One byte is kept for the final newline: for a length of 100 the padding stops at 99. A
    // length of 0, or one shorter than the script, adds none.
    while (longitud > 0 && s.size() + 1 < longitud)
        s += 'x';
    return s + "\n";
}

std::string digestDe(const std::string& contenido)
{
    // The process number in the name keeps test programs running in parallel from overwriting each
    // other's file.
    const std::string ruta = std::filesystem::temp_directory_path() / ("digest-" + std::to_string(::getpid()));
    kovel::testing::writeFile(ruta, contenido);
    clsMD5 md5;
    const std::string d = md5.DigestFileToHexStr(ruta, 0);
    std::filesystem::remove(ruta);
    return d;
}

std::string descriptorDe(int major, int minor, int revision, const std::string& file, std::int64_t size,
                         const std::string& control)
{
    // The text is in Windows-1252, hence the single byte F3 for the accented letter. Both reports,
    // C and E, are included because a descriptor with only one is refused.
    return "[CURRENT VERSION]\r\nCHECK=" + std::string(kMarcaPruebas) + "\r\nAPPMAJOR=" + std::to_string(major) +
           "\r\nAPPMINOR=" + std::to_string(minor) + "\r\nAPPREVISION=" + std::to_string(revision) +
           "\r\nFILE=" + file + "\r\nSIZE=" + std::to_string(size) + "\r\nCONTROL=" + control +
           "\r\nDATE=15/12/2026\r\n[INF/C]\r\nNovedades de la versi\xF3n\r\n\r\n- Modelo 303 revisado\r\n"
           "[INF/E]\r\nBertsioaren berrikuntzak\r\n";
}
