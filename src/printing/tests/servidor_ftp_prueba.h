// A loopback FTP server for tests and benchmarks (servidor_ftp.py on
// Debian's python3-pyftpdlib): it serves a folder the test fills to one
// test user, on 127.0.0.1 at a free port, and logs every command received.
// A name holding "LENTO" is never answered, one holding "CORTADO" is sent
// half.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

class ServidorFTPPrueba {
public:
    static constexpr const char* kUsuario = "lector";
    static constexpr const char* kClave = "Zq7-secreta-91";

    explicit ServidorFTPPrueba(const std::string& p_strRaiz);
    ~ServidorFTPPrueba();
    ServidorFTPPrueba(const ServidorFTPPrueba&) = delete;
    ServidorFTPPrueba& operator=(const ServidorFTPPrueba&) = delete;

    bool enMarcha() const { return m_puerto > 0; }
    // "127.0.0.1:<port>", as a job's strURL.
    std::string direccion() const;
    const std::string& raiz() const { return m_raiz; }
    // Writes a file the server serves (folders made as needed).
    void publicar(const std::string& p_strRuta, const std::string& p_strContenido) const;
    // The commands received so far ("USER lector", "CWD /AB", "RETR /AB/X",
    // "QUIT", "DESCONEXION"...), once every session seen has ended.
    std::vector<std::string> comandos() const;
    // How many of them start with `p_strInicio`.
    int contar(const std::string& p_strInicio) const;
    void olvidarComandos() const;

private:
    std::string m_raiz;
    std::string m_log;
    pid_t m_pid = 0;
    int m_puerto = 0;
};
