// SesionFTP: one FTP session driven in short steps, for a caller that waits
// on each command with a limit of its own and lets its window events run in
// between (the FTP transfer window of the print engine).
//
// Commands run one after another on one connection, so the server sees one
// login per session: a folder change (which also logs in), a download into a
// file the caller made, and the close. A folder and a file name are handed
// over as path parts and sent percent-encoded inside the address, never
// spliced into a command text; a part holding a control character is
// refused. The server address is "ftp://" + the caller's text and must read
// as an ftp address without user, password, options, query or fragment; user
// and password go only through libcurl's login settings. No proxy is taken
// from the environment.
//
// A download is capped (1 GiB unless the caller sets less): a file that
// grows past the cap is stopped there and fails, like one cut short, so the
// caller removes what was written.
//
// Texts this class gives back (server answers, libcurl's errors) have the
// user name and the password taken out, so a caller may write them to a log.
//
// States: idle -> running (booIniciar...) -> idle (the command ended, its
// answer is kept) ... -> closed (Cerrar). Abandonar stops a running command
// and drops its connection; the next command opens a new one.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace kovel::externo {

class SesionFTP {
public:
    // The largest file a download takes, unless set lower.
    static constexpr std::int64_t kTamanoMaximoDescarga = 1024LL * 1024 * 1024;

    SesionFTP();
    ~SesionFTP();
    SesionFTP(const SesionFTP&) = delete;
    SesionFTP& operator=(const SesionFTP&) = delete;

    // Checks and keeps the address (without scheme), the user and the
    // password. False, with why in p_strError, when the address is no plain
    // ftp address or libcurl cannot be opened.
    bool booConfigurar(const std::string& p_strServidor, const std::string& p_strUsuario,
                       const std::string& p_strClave, std::string& p_strError);

    // Starts a change into the server folder given by its parts (none: the
    // login folder). False, with why, when it cannot start.
    bool booIniciarCarpeta(const std::vector<std::string>& p_colCarpeta, std::string& p_strError);
    // Starts the download of a file of that server folder into the file at
    // p_strDestino (native path, created by the caller; emptied here).
    bool booIniciarDescarga(const std::vector<std::string>& p_colCarpeta, const std::string& p_strNombre,
                            const std::string& p_strDestino, std::string& p_strError);
    // The largest file the next downloads take (more than 0).
    void TamanoMaximo(std::int64_t p_lngBytes);
    // Lets the running command work for up to p_intMilisegundos (less when
    // the connection has news); true while it still runs.
    bool booOcupado(int p_intMilisegundos);
    // After a command ended: 0 when it went well, otherwise the server's
    // answer code (or libcurl's error number when there was no answer).
    long lngCodigoRespuesta() const { return m_lngCodigo; }
    // The server's answer, or libcurl's description, when it failed.
    const std::string& strRespuesta() const { return m_strRespuesta; }

    // Stops a running command; its connection is dropped, the download's
    // file closed (the caller removes it).
    void Abandonar();
    // Ends the session: a live connection is closed with QUIT.
    void Cerrar();

    // True when the text can go into an address part: no control character.
    static bool booParteValida(const std::string& p_strParte);

private:
    struct Estado;
    std::unique_ptr<Estado> m_e;
    long m_lngCodigo = 0;
    std::string m_strRespuesta;

    bool booIniciar(const std::string& p_strDireccion, bool p_booDescarga, const std::string& p_strDestino,
                    std::string& p_strError);
    void Terminar(int p_intResultado);
    std::string strSinCredenciales(std::string p_strTexto) const;
};

} // namespace kovel::externo
