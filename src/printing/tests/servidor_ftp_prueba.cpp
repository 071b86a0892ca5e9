/*
 * Runs a Python FTP server as a child process and reads back what it logged. The constructor
 * starts it and waits for the port file it writes; the destructor stops it. Queries reread the log
 * file each time, so a test fills the folder, lets a client work and then counts commands. The log
 * and the port file lie beside the served folder, not inside it.
 */
#include "servidor_ftp_prueba.h"

#include "build_paths.h"
#include "platform/process.h"
#include "platform/testing/eventually.h"
#include "platform/testing/scratch_folder.h"

#include <signal.h>

#include <filesystem>
#include <sstream>

ServidorFTPPrueba::ServidorFTPPrueba(const std::string& p_strRaiz) : m_raiz(p_strRaiz)
{
    std::filesystem::create_directories(m_raiz);
    const std::string puerto = m_raiz + ".puerto";
    m_log = m_raiz + ".log";
    // A port file left by an earlier server would end the wait below at once, with the wrong port.
    std::filesystem::remove(puerto);
    kovel::testing::writeFile(m_log, "");
    const std::string script = std::string(KOVEL_SOURCE_DIR) + "/src/printing/tests/servidor_ftp.py";
    // Debian's interpreter, which carries python3-pyftpdlib.
    if (auto pid = kovel::process::start({"/usr/bin/python3", script, m_raiz, puerto, m_log, kUsuario, kClave}))
        m_pid = *pid;
    // If the start fails or no port file appears within the minute, m_puerto stays 0 and
    // enMarcha() is false.
    if (m_pid && kovel::testing::eventually([&] { return std::filesystem::exists(puerto); }, std::chrono::seconds(60)))
        m_puerto = std::stoi(kovel::testing::readFile(puerto));
}

ServidorFTPPrueba::~ServidorFTPPrueba()
{
    if (m_pid) {
        ::kill(m_pid, SIGTERM);
        // Waiting after the signal ensures the process is gone before the caller removes its
        // folder.
        kovel::process::waitFor(m_pid);
    }
}

std::string ServidorFTPPrueba::direccion() const
{
    return "127.0.0.1:" + std::to_string(m_puerto);
}

void ServidorFTPPrueba::publicar(const std::string& p_strRuta, const std::string& p_strContenido) const
{
    const std::filesystem::path ruta = std::filesystem::path(m_raiz) / p_strRuta;
    std::filesystem::create_directories(ruta.parent_path());
    kovel::testing::writeFile(ruta.string(), p_strContenido);
}

std::vector<std::string> ServidorFTPPrueba::comandos() const
{
    // The server writes a session's end a moment after the client left.
    auto leer = [&] {
        std::vector<std::string> lineas;
        std::istringstream in(kovel::testing::readFile(m_log));
        for (std::string l; std::getline(in, l);)
            lineas.push_back(l);
        return lineas;
    };
    // Two USER lines and one DESCONEXION leave 1, so the wait goes on until the second end is
    // logged. After five seconds the log is returned as it stands.
    kovel::testing::eventually(
        [&] {
            int abiertas = 0;
            for (const auto& l : leer()) {
                if (l.rfind("USER", 0) == 0)
                    ++abiertas;
                if (l == "DESCONEXION")
                    --abiertas;
            }
            return abiertas <= 0;
        },
        std::chrono::seconds(5));
    return leer();
}

// Matches by prefix: "RETR" counts every download, "RETR /AB/R2" just those below that folder.
int ServidorFTPPrueba::contar(const std::string& p_strInicio) const
{
    int n = 0;
    for (const auto& l : comandos())
        if (l.rfind(p_strInicio, 0) == 0)
            ++n;
    return n;
}

void ServidorFTPPrueba::olvidarComandos() const
{
    kovel::testing::writeFile(m_log, "");
}
