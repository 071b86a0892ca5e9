// One FTP session over libcurl's polled (multi) interface; see sesion_ftp.h.
#include "external/sesion_ftp.h"

#include "external/biblioteca_curl.h"
#include "external/cls_zev_ftp.h"
#include "platform/text.h"

#include <cstring>

namespace kovel::externo {

namespace {

// Drives libcurl in short steps behind SesionFTP. booConfigurar parses the server text and
// rebuilds it as a base address, the two starters append encoded parts to it, and booIniciar hands
// the result to a reused easy handle. From then on the transfer advances only inside booOcupado,
// which calls Terminar once libcurl reports the end, and Terminar turns the outcome into
// m_lngCodigo and m_strRespuesta. libcurl's callbacks and the methods share one Estado, reached by
// raw pointer, so it must stay at the same address while the easy handle lives.
std::string parteDireccion(const curl::Funciones& c, CURLU* u, CURLUPart p)
{
    char* s = nullptr;
    // A part the address lacks makes url_get fail and comes back as "", so callers test for
    // absence with empty(). The string belongs to libcurl, hence the copy before its own free.
    if (c.url_get(u, p, &s, 0) != CURLUE_OK || !s)
        return {};
    std::string r = s;
    c.free(s);
    return r;
}

// A path part percent-encoded: letters, digits and "-._~" stay.
std::string codificarParteFTP(const std::string& parte)
{
    static const char* hex = "0123456789ABCDEF";
    std::string r;
    // The byte must be unsigned: it is shifted into an index of hex, and a negative char would
    // read before the table. "ñ" in UTF-8 is C3 B1 and becomes "%C3%B1"; "/" becomes "%2F", so one
    // part cannot add a folder level.
    for (unsigned char c : parte) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            r += static_cast<char>(c);
        } else {
            r += '%';
            r += hex[c >> 4];
            r += hex[c & 15];
        }
    }
    return r;
}

} // namespace

struct SesionFTP::Estado {
    const curl::Funciones* api = nullptr;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    bool enCurso = false;
    std::string base;   // "ftp://host[:port][/path]" without a final "/"
    std::string usuario, clave;
    std::FILE* fichero = nullptr;
    std::int64_t maximo = SesionFTP::kTamanoMaximoDescarga;
    std::int64_t recibidos = 0;
    bool excedido = false;
    std::string ultimaLinea;
    char error[CURL_ERROR_SIZE] = {};

    // Called by libcurl for received data. Returning fewer bytes than were offered makes the
    // transfer fail, which is how both the cap and a failed fwrite stop it. Without an open file,
    // as in a folder change, any data is refused.
    static std::size_t alEscribir(char* datos, std::size_t tam, std::size_t n, void* usuario)
    {
        auto* e = static_cast<Estado*>(usuario);
        if (!e->fichero)
            return 0;
        const auto bytes = static_cast<std::int64_t>(tam * n);
        // Compared by subtraction so that the sum cannot overflow. With a cap of 100 and 90
        // received, a block of 20 exceeds the 10 left and is dropped whole.
        if (bytes > e->maximo - e->recibidos) {
            // Stopped at the cap: the transfer fails and nothing more is written.
            e->excedido = true;
            return 0;
        }
        e->recibidos += bytes;
        return std::fwrite(datos, tam, n, e->fichero) * tam;
    }
    // Keeps the last non-empty answer line, without its line end, for Terminar to report. The data
    // has no closing zero, so the length is passed explicitly; returning anything but the full
    // size would abort the command.
    static std::size_t alResponder(char* datos, std::size_t tam, std::size_t n, void* usuario)
    {
        auto* e = static_cast<Estado*>(usuario);
        std::string linea(datos, tam * n);
        while (!linea.empty() && (linea.back() == '\r' || linea.back() == '\n'))
            linea.pop_back();
        if (!linea.empty())
            e->ultimaLinea = linea;
        return tam * n;
    }
    void cerrarFichero()
    {
        if (fichero)
            std::fclose(fichero);
        fichero = nullptr;
    }
};

SesionFTP::SesionFTP() : m_e(std::make_unique<Estado>()) {}

// On a session that was never configured both calls return at once, since enCurso is false and api
// is null.
SesionFTP::~SesionFTP()
{
    Abandonar();
    Cerrar();
}

void SesionFTP::TamanoMaximo(std::int64_t p_lngBytes)
{
    if (p_lngBytes > 0)
        m_e->maximo = p_lngBytes;
}

// Bytes from 0x80 up pass, so UTF-8 names are accepted. An empty text passes too, which is why
// booIniciarDescarga tests the name for emptiness itself.
bool SesionFTP::booParteValida(const std::string& p_strParte)
{
    for (unsigned char c : p_strParte)
        if (c < 0x20 || c == 0x7F)
            return false;
    return true;
}

bool SesionFTP::booConfigurar(const std::string& p_strServidor, const std::string& p_strUsuario,
                              const std::string& p_strClave, std::string& p_strError)
{
    std::string error;
    m_e->api = curl::funciones(error);
    if (!m_e->api) {
        p_strError = error;
        return false;
    }
    const auto& c = *m_e->api;
    const std::string direccion = "ftp://" + text::trim(p_strServidor);
    CURLU* u = c.url();
    if (!u) {
        p_strError = "No se pudo leer la dirección.";
        return false;
    }
    bool bien = booParteValida(direccion) && c.url_set(u, CURLUPART_URL, direccion.c_str(), 0) == CURLUE_OK;
    std::string ruta;
    if (bien) {
        // Missing parts read as "", so this demands a host and rejects an address such as
        // "ana:x@servidor", whose login would otherwise travel inside the address.
        bien = text::lcase(parteDireccion(c, u, CURLUPART_SCHEME)) == "ftp" && !parteDireccion(c, u, CURLUPART_HOST).empty() &&
               parteDireccion(c, u, CURLUPART_USER).empty() && parteDireccion(c, u, CURLUPART_PASSWORD).empty() &&
               parteDireccion(c, u, CURLUPART_OPTIONS).empty() && parteDireccion(c, u, CURLUPART_QUERY).empty() &&
               parteDireccion(c, u, CURLUPART_FRAGMENT).empty();
    }
    if (bien) {
        const std::string puerto = parteDireccion(c, u, CURLUPART_PORT);
        ruta = parteDireccion(c, u, CURLUPART_PATH);
        while (!ruta.empty() && ruta.back() == '/')
            ruta.pop_back();
        m_e->base = "ftp://" + parteDireccion(c, u, CURLUPART_HOST) + (puerto.empty() ? "" : ":" + puerto) + ruta;
    }
    c.url_cleanup(u);
    if (!bien) {
        // The text may hold a user or a password: it is not repeated.
        p_strError = "La dirección del servidor FTP no es válida.";
        return false;
    }
    m_e->usuario = p_strUsuario;
    m_e->clave = p_strClave;
    return true;
}

// The final "/" makes libcurl take the address as a folder, and with NOBODY set it changes into it
// without asking for a listing. The parts "a b" and "x" give base + "/a%20b/x/".
bool SesionFTP::booIniciarCarpeta(const std::vector<std::string>& p_colCarpeta, std::string& p_strError)
{
    std::string direccion = m_e->base + "/";
    for (const auto& parte : p_colCarpeta) {
        if (!booParteValida(parte)) {
            p_strError = "La carpeta del servidor FTP no es válida.";
            return false;
        }
        direccion += codificarParteFTP(parte) + "/";
    }
    return booIniciar(direccion, false, "", p_strError);
}

bool SesionFTP::booIniciarDescarga(const std::vector<std::string>& p_colCarpeta, const std::string& p_strNombre,
                                   const std::string& p_strDestino, std::string& p_strError)
{
    std::string direccion = m_e->base + "/";
    for (const auto& parte : p_colCarpeta) {
        if (!booParteValida(parte)) {
            p_strError = "La carpeta del servidor FTP no es válida.";
            return false;
        }
        direccion += codificarParteFTP(parte) + "/";
    }
    // With an empty name the address would end in "/" and stand for a folder instead of a file.
    if (p_strNombre.empty() || !booParteValida(p_strNombre)) {
        p_strError = "El nombre del archivo no es válido.";
        return false;
    }
    return booIniciar(direccion + codificarParteFTP(p_strNombre), true, p_strDestino, p_strError);
}

// Common start of both commands. True means only that the command is under way; how it ended is
// known after booOcupado returns false. The previous result is cleared first, so a stale code
// cannot be taken for this command's.
bool SesionFTP::booIniciar(const std::string& p_strDireccion, bool p_booDescarga, const std::string& p_strDestino,
                           std::string& p_strError)
{
    m_lngCodigo = 0;
    m_strRespuesta.clear();
    if (!m_e->api) {
        p_strError = "La sesión FTP no está configurada.";
        return false;
    }
    const auto& c = *m_e->api;
    if (m_e->enCurso)
        Abandonar();
    // Both handles are made once and reused: the multi handle holds the open connection, so
    // recreating it for each command would cost a new login.
    if (!m_e->multi)
        m_e->multi = c.multi_init();
    if (!m_e->easy)
        m_e->easy = c.easy_init();
    if (!m_e->multi || !m_e->easy) {
        p_strError = "No se pudo iniciar la sesión FTP.";
        return false;
    }
    if (p_booDescarga) {
        m_e->fichero = std::fopen(p_strDestino.c_str(), "wb");
        if (!m_e->fichero) {
            p_strError = "No se pudo escribir '" + p_strDestino + "': " + std::strerror(errno);
            return false;
        }
    }
    CURL* h = m_e->easy;
    const auto opcion = c.easy_setopt;
    // libcurl fills this buffer only when it has something to say, and Terminar tests its first
    // character, so text from an earlier command must go.
    m_e->error[0] = 0;
    m_e->ultimaLinea.clear();
    m_e->recibidos = 0;
    m_e->excedido = false;
    opcion(h, CURLOPT_URL, p_strDireccion.c_str());
    opcion(h, CURLOPT_PROTOCOLS_STR, "ftp");
    opcion(h, CURLOPT_PROXY, "");
    opcion(h, CURLOPT_NOSIGNAL, 1L);
    opcion(h, CURLOPT_FOLLOWLOCATION, 0L);
    if (!m_e->usuario.empty() || !m_e->clave.empty()) {
        opcion(h, CURLOPT_USERNAME, m_e->usuario.c_str());
        opcion(h, CURLOPT_PASSWORD, m_e->clave.c_str());
    }
    opcion(h, CURLOPT_ERRORBUFFER, m_e->error);
    opcion(h, CURLOPT_HEADERFUNCTION, &Estado::alResponder);
    opcion(h, CURLOPT_HEADERDATA, m_e.get());
    opcion(h, CURLOPT_WRITEFUNCTION, &Estado::alEscribir);
    opcion(h, CURLOPT_WRITEDATA, m_e.get());
    // The easy handle remembers its options between commands, so a download has to switch off the
    // NOBODY that a folder change left on.
    opcion(h, CURLOPT_NOBODY, p_booDescarga ? 0L : 1L);
    // A size the server announces beyond the cap is refused before any byte.
    opcion(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_e->maximo));
    // The closing QUIT waits no longer than a command may.
    opcion(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, 30L);
    if (c.multi_add_handle(m_e->multi, h) != CURLM_OK) {
        m_e->cerrarFichero();
        p_strError = "No se pudo iniciar la orden FTP.";
        return false;
    }
    m_e->enCurso = true;
    int activos = 0;
    // Gets the command moving at once. If it already ends here, its message stays queued until
    // booOcupado reads it.
    c.multi_perform(m_e->multi, &activos);
    return true;
}

bool SesionFTP::booOcupado(int p_intMilisegundos)
{
    if (!m_e->enCurso)
        return false;
    const auto& c = *m_e->api;
    int activos = 0;
    c.multi_perform(m_e->multi, &activos);
    // Waits only while something is active; a finished transfer goes straight to its message.
    if (activos > 0) {
        int eventos = 0;
        c.multi_poll(m_e->multi, nullptr, 0, p_intMilisegundos, &eventos);
        c.multi_perform(m_e->multi, &activos);
    }
    int quedan = 0;
    while (CURLMsg* m = c.multi_info_read(m_e->multi, &quedan)) {
        // Terminar removes the easy handle, after which the message m points to is no longer
        // valid, so the loop is left immediately.
        if (m->msg == CURLMSG_DONE && m->easy_handle == m_e->easy) {
            Terminar(static_cast<int>(m->data.result));
            return false;
        }
    }
    return m_e->enCurso;
}

void SesionFTP::Terminar(int p_intResultado)
{
    const auto& c = *m_e->api;
    // The handle must leave the multi handle before booIniciar can add it again for the next
    // command.
    c.multi_remove_handle(m_e->multi, m_e->easy);
    m_e->enCurso = false;
    // fwrite only fills a buffer, so a full disk may show up no earlier than this flush. A
    // transfer libcurl calls good can therefore still end as a write error.
    bool escrito = true;
    if (m_e->fichero)
        escrito = std::fflush(m_e->fichero) == 0 && !std::ferror(m_e->fichero);
    m_e->cerrarFichero();
    const auto resultado = static_cast<CURLcode>(p_intResultado);
    if (resultado == CURLE_OK && escrito)
        return;
    long codigo = 0;
    c.easy_getinfo(m_e->easy, CURLINFO_RESPONSE_CODE, &codigo);
    // Tested first because a stop at the cap reaches libcurl as a plain write error, and only
    // excedido tells the two apart.
    if (m_e->excedido || resultado == CURLE_FILESIZE_EXCEEDED) {
        m_lngCodigo = CURLE_FILESIZE_EXCEEDED;
        m_strRespuesta = "El archivo supera el tamaño máximo admitido (" + std::to_string(m_e->maximo) + " bytes).";
    } else if (resultado == CURLE_OK) {
        m_lngCodigo = CURLE_WRITE_ERROR;
        m_strRespuesta = "No se pudo escribir el archivo recibido.";
    } else if (codigo >= 400 && !m_e->ultimaLinea.empty()) {
        // A refusal such as "550 No such file" gives code 550 and that line. When the last answer
        // was below 400, the failure is reported with libcurl's own number instead.
        m_lngCodigo = codigo;
        m_strRespuesta = strSinCredenciales(m_e->ultimaLinea);
    } else {
        m_lngCodigo = resultado;
        if (resultado == CURLE_PARTIAL_FILE)
            m_strRespuesta = "El archivo llegó incompleto.";
        else if (resultado == CURLE_COULDNT_CONNECT || resultado == CURLE_COULDNT_RESOLVE_HOST)
            m_strRespuesta = "No se pudo conectar con " + strDireccionVisible(m_e->base) + ".";
        else
            m_strRespuesta = strSinCredenciales(m_e->error[0] ? std::string(m_e->error) : c.easy_strerror(resultado));
    }
}

// No result is recorded: m_lngCodigo keeps the 0 set by booIniciar, so the code alone does not
// tell an abandoned command from a successful one.
void SesionFTP::Abandonar()
{
    if (!m_e->enCurso)
        return;
    // Taken out while it runs, the transfer's connection is closed, not
    // kept for the next command.
    m_e->api->multi_remove_handle(m_e->multi, m_e->easy);
    m_e->enCurso = false;
    m_e->cerrarFichero();
}

// The easy handle is taken out and freed before the multi handle. Nulling both makes a second call
// harmless, and since api and base remain, a later command would create new handles and log in
// again.
void SesionFTP::Cerrar()
{
    if (!m_e->api)
        return;
    Abandonar();
    if (m_e->easy)
        m_e->api->easy_cleanup(m_e->easy);
    m_e->easy = nullptr;
    // The connections kept by the session end here, each with its QUIT.
    if (m_e->multi)
        m_e->api->multi_cleanup(m_e->multi);
    m_e->multi = nullptr;
}

std::string SesionFTP::strSinCredenciales(std::string p_strTexto) const
{
    // The password goes first: with user "ana" and password "ana1", masking the user first would
    // leave "****1" and the password would no longer be found. An empty secret is skipped because
    // it matches everywhere and the loop would never end.
    for (const std::string* secreto : {&m_e->clave, &m_e->usuario}) {
        if (secreto->empty())
            continue;
        // The search resumes after the four stars just written; otherwise a password of "*" would
        // match its own mask for ever.
        for (auto pos = p_strTexto.find(*secreto); pos != std::string::npos; pos = p_strTexto.find(*secreto, pos + 4))
            p_strTexto.replace(pos, secreto->size(), "****");
    }
    return p_strTexto;
}

} // namespace kovel::externo
