// clsZEV_FTP: copies one file from an internet address to a local file,
// block by block (libcurl), reporting each state and block to a controller
// and asking, between two blocks, whether a requested cancellation stands.
//
// States of a download ("ESTADO" of the progress record, and p_lngEstado):
//   1 start (an existing local file is removed), 2 session, 3 address,
//   4 transfer (reported before the local file is created and before every
//   block with the running total), 5 closing (always, on every path).
//
// Only plain addresses are fetched: http, https, ftp or ftps, no user or
// password in the address, no ".." step in its path, no redirect followed, no proxy taken from the
// environment, an HTTP answer other than 2xx counts as an address that
// cannot be opened. The connection has a time-out and a transfer that stays
// below a minimum speed is abandoned (ZEV.INI [ACTUALIZACIONES]
// SegundosConexion, SegundosSinDatos), so a start-up check never hangs; a
// request to end the program (SIGTERM and the like) stops a transfer within
// a second, silent server or not, and the partial local file is removed. A
// transfer that breaks off is a failure, never a shorter file. A failure is
// told in the language of the messages (objGesMensajes), libcurl's own
// English texts never.
#pragma once

#include "digest/cls_md5.h"
#include "external/cls_ges_msg_dll.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class clsZEV_FTP {
public:
    std::shared_ptr<clsGesMsgDll> objGesMensajes;
    bool booPruebas = false;
    // The largest file accepted; 0 or less means no limit.
    std::int64_t lngTamanoMaximo = 0;

    void Socilitud_CancelarProceso() { m_booCancelar = true; }
    // True when the last download was stopped for passing lngTamanoMaximo.
    bool booTamanoExcedido() const { return m_booTamanoExcedido; }

    bool booDescargarFicheroFTP(const std::string& p_strFile_FTP, const std::string& p_strFile_Local,
                                std::string& p_strMensajeError, ControlProcesoReceptor* p_objControlador,
                                std::int32_t& p_lngEstado);

    // The address that test mode fetches in place of the given one.
    static std::string strDireccionPruebas(const std::string& p_strDireccion);

private:
    struct Transferencia;
    static std::size_t alRecibir(char* datos, std::size_t tam, std::size_t n, void* usuario);
    std::string strTextoMensaje(std::int32_t p_lngCodigo, const std::string& p_strDefecto) const;
    // The messages' language decides the texts of their own (Basque or Spanish).
    bool booEuskera() const;
    std::string strTextoIdioma(const char* p_strCas, const char* p_strEus) const;
    std::string strErrorEjecucion() const;

    bool m_booCancelar = false;
    bool m_booTamanoExcedido = false;
};

namespace kovel::externo {

// The parts of an address that decide where it is fetched from.
struct OrigenDireccion {
    std::string esquema;   // lower case
    std::string servidor;  // lower case
    std::string puerto;    // as given, or the scheme's own
    bool conCredenciales = false;
    bool rutaSube = false;   // a path a server could read as leaving its folder (booRutaInsegura)
};
// The longest path (as written, before any decoding) an installer's
// address may have: a few hundred characters are plenty, and nothing
// longer is examined.
inline constexpr std::size_t kLongitudMaximaRuta = 2048;

// True when the address's path could leave the folder it names, read as a
// server could read it (percent escapes decoded until none is left, "\"
// taken for "/", "+" for a blank where a step is read): a ".." step (also
// "..;x", "..+" and the like), an empty first step ("//": the root), a
// ':' anywhere (a drive, "::$DATA"), a control character or any byte past
// ASCII (an overlong or full-width "." or "/"), or a "%u" escape. A path
// longer than kLongitudMaximaRuta is refused before it is decoded.
// Without a scheme the whole address is the path, its first step included
// (a first step "server:port" keeps its ':').
// `p_strRuta`, when given, then receives the path as written (control
// characters and bytes past ASCII as percent escapes; a path refused for
// its length cut to kLongitudMaximaRuta and "..."), to name it to the
// user; `p_lngLongitud`, when given, receives the path's length when that
// is why it was refused, 0 otherwise.
bool booRutaInsegura(const std::string& direccion, std::string* p_strRuta = nullptr,
                     std::size_t* p_lngLongitud = nullptr);
// `texto` as a server that decodes again and again would read it: percent
// escapes decoded until none is left (a decoded "%" may start a new escape
// with what follows it), in time proportional to its length.
std::string strDecodificadoCompleto(const std::string& texto);
// False when the text is no address libcurl can read, or when libcurl
// cannot be loaded: then `p_strErrorBiblioteca`, when given, says why (it
// is left alone otherwise).
bool booOrigenDireccion(const std::string& direccion, OrigenDireccion& origen,
                        std::string* p_strErrorBiblioteca = nullptr);
// True for http, https, ftp and ftps.
bool booEsquemaPermitido(const std::string& esquema);
// The address as it may be written to a log or shown: any user or password
// taken out; the scheme and server, and the rest, each cut to
// kLongitudMaximaRuta bytes followed by "..." when longer.
std::string strDireccionVisible(const std::string& direccion);

} // namespace kovel::externo
