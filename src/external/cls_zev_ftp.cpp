// One download through libcurl (opened on first use, see
// biblioteca_curl.h), with the states, block reports and cancellation of the
// update window's downloads.
#include "external/cls_zev_ftp.h"

#include "common/zeg_fic.h"
#include "common/zeg_fini.h"
#include "external/ajustes_actualizacion.h"
#include "external/biblioteca_curl.h"
#include "external/fichero_privado.h"
#include "platform/collection.h"
#include "platform/end_request.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/value.h"

#include <algorithm>
#include <cctype>

namespace kovel::externo {

namespace {

std::string parte(const curl::Funciones& c, CURLU* u, CURLUPart p, unsigned flags = 0)
{
    char* s = nullptr;
    if (c.url_get(u, p, &s, flags) != CURLUE_OK || !s)
        return {};
    std::string r = s;
    c.free(s);
    return r;
}

int valorHex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A byte a server could read as something else: a control character, and
// every byte past ASCII. An overlong or full-width spelling of "." or "/"
// ("%c0%ae", "%ef%bc%8e", "%c0%af") is such a byte, and an installer's path
// on the update server needs none; a correctly encoded letter is refused
// with them.
bool fueraDeAscii(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u >= 0x7f;
}

// "%u002e" and the like: an escape some servers decode into any character,
// "." and "/" among them.
bool escapeUnicode(const std::string& ruta)
{
    const auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t p = ruta.find('%'); p != std::string::npos && p + 5 < ruta.size(); p = ruta.find('%', p + 1))
        if ((ruta[p + 1] == 'u' || ruta[p + 1] == 'U') && hex(ruta[p + 2]) && hex(ruta[p + 3]) && hex(ruta[p + 4]) &&
            hex(ruta[p + 5]))
            return true;
    return false;
}

// A step a server could take for "..": ".." itself, also with parameters
// after ";" (or a query or fragment that was encoded), and dots and blanks
// alone, which a Windows server reads as ".." once it drops the trailing
// ones; a "+" is a blank to a server that reads the path as a form value.
bool pasoSube(const std::string& paso)
{
    const std::string raiz = paso.substr(0, paso.find_first_of(";?#"));
    return std::count(raiz.begin(), raiz.end(), '.') >= 2 &&
           raiz.find_first_not_of(". +") == std::string::npos;
}

// "C:" and the like: a Windows server takes the step for another drive.
bool pasoUnidad(const std::string& paso)
{
    return paso.size() >= 2 && std::isalpha(static_cast<unsigned char>(paso[0])) && paso[1] == ':';
}

// "server:port", as libcurl reads the start of an address without a
// scheme: a name of letters, digits, "-" and "." (not dots alone) and a
// port of digits.
bool servidorYPuerto(const std::string& paso)
{
    const std::size_t dos = paso.find(':');
    if (dos == std::string::npos || dos == 0 || dos + 1 == paso.size())
        return false;
    const auto nombre = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.'; };
    const auto digito = [](char c) { return c >= '0' && c <= '9'; };
    return std::all_of(paso.begin(), paso.begin() + static_cast<std::ptrdiff_t>(dos), nombre) &&
           paso.find_first_not_of('.') < dos &&
           std::all_of(paso.begin() + static_cast<std::ptrdiff_t>(dos) + 1, paso.end(), digito);
}

// The path as written, named to the user: a control character would cut or
// garble a box, and a byte past ASCII may be no character at all.
std::string nombrada(const std::string& escrita)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string r;
    for (char c : escrita) {
        if (fueraDeAscii(c)) {
            const auto u = static_cast<unsigned char>(c);
            r += '%';
            r += kHex[u >> 4];
            r += kHex[u & 0xf];
        } else {
            r += c;
        }
    }
    return r;
}

// The length of the address's scheme, as written before its "://"; 0 when
// it starts with none (a letter, then letters, digits, "+", "-" or ".").
std::size_t longitudEsquema(const std::string& direccion)
{
    const std::size_t fin = direccion.find("://");
    if (fin == std::string::npos || fin == 0 || !std::isalpha(static_cast<unsigned char>(direccion[0])))
        return 0;
    const bool valido = std::all_of(direccion.begin(), direccion.begin() + static_cast<std::ptrdiff_t>(fin), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
    return valido ? fin : 0;
}

} // namespace

// Decoding again and again until nothing changes reaches one text whatever
// the order of the steps (two escapes never share a byte), so the text is
// read once, left to right, and the decoded part kept free of escapes: a
// byte added can only complete an escape at the end of that part, and the
// byte that escape stands for can only complete another there. Each step
// takes two bytes out, so the work stays proportional to the text.
std::string strDecodificadoCompleto(const std::string& texto)
{
    std::string r;
    r.reserve(texto.size());
    for (char c : texto) {
        r += c;
        for (std::size_t n = r.size(); n >= 3 && r[n - 3] == '%'; n = r.size()) {
            const int alto = valorHex(r[n - 2]);
            const int bajo = valorHex(r[n - 1]);
            if (alto < 0 || bajo < 0)
                break;
            r.resize(n - 3);
            r += static_cast<char>(alto * 16 + bajo);
        }
    }
    return r;
}

bool booRutaInsegura(const std::string& direccion, std::string* p_strRuta, std::size_t* p_lngLongitud)
{
    if (p_lngLongitud)
        *p_lngLongitud = 0;
    // With a scheme the path starts after the server; without one (a "://"
    // further on, in a query, is none) the whole address is taken for the
    // path, its first step examined as any other.
    const std::size_t esquema = longitudEsquema(direccion);
    const std::size_t inicio = esquema == 0 ? 0 : direccion.find_first_of("/\\", esquema + 3);
    if (inicio == std::string::npos)
        return false;
    const auto finRuta = std::find_if(direccion.begin() + static_cast<std::ptrdiff_t>(inicio), direccion.end(),
                                      [](char c) { return c == '?' || c == '#'; });
    const auto largo = static_cast<std::size_t>(finRuta - direccion.begin()) - inicio;
    if (largo > kLongitudMaximaRuta) {
        if (p_lngLongitud)
            *p_lngLongitud = largo;
        if (p_strRuta)
            *p_strRuta = nombrada(direccion.substr(inicio, kLongitudMaximaRuta)) + "...";
        return true;
    }
    const std::string escrita = direccion.substr(inicio, largo);
    // As the server could read it: escapes decoded until none is left (a
    // server, or a proxy before it, may decode more than once), and "\"
    // taken for "/".
    std::string ruta = strDecodificadoCompleto(escrita);
    std::replace(ruta.begin(), ruta.end(), '\\', '/');

    bool insegura = std::any_of(ruta.begin(), ruta.end(), fueraDeAscii) || escapeUnicode(ruta) ||
                    ruta.rfind("//", 0) == 0;
    for (std::size_t i = 0; !insegura && i <= ruta.size();) {
        const std::size_t barra = std::min(ruta.find('/', i), ruta.size());
        const std::string paso = ruta.substr(i, barra - i);
        // A ':' is a drive ("C:"), a stream ("..::$DATA") or a scheme to
        // some server, and an installer's path needs none; an address
        // without a scheme may start with its server and port.
        const bool dosPuntos = paso.find(':') != std::string::npos && !(esquema == 0 && i == 0 && servidorYPuerto(paso));
        insegura = pasoSube(paso) || pasoUnidad(paso) || dosPuntos;
        i = barra + 1;
    }
    if (insegura && p_strRuta)
        *p_strRuta = nombrada(escrita);
    return insegura;
}

bool booEsquemaPermitido(const std::string& esquema)
{
    const std::string e = text::lcase(esquema);
    return e == "http" || e == "https" || e == "ftp" || e == "ftps";
}

bool booOrigenDireccion(const std::string& direccion, OrigenDireccion& origen, std::string* p_strErrorBiblioteca)
{
    std::string error;
    const curl::Funciones* c = curl::funciones(error);
    if (!c) {
        if (p_strErrorBiblioteca)
            *p_strErrorBiblioteca = error;
        return false;
    }
    origen.rutaSube = booRutaInsegura(direccion);
    CURLU* u = c->url();
    if (!u)
        return false;
    const bool bien = c->url_set(u, CURLUPART_URL, direccion.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK;
    if (bien) {
        origen.esquema = text::lcase(parte(*c, u, CURLUPART_SCHEME));
        origen.servidor = text::lcase(parte(*c, u, CURLUPART_HOST));
        origen.puerto = parte(*c, u, CURLUPART_PORT, CURLU_DEFAULT_PORT);
        origen.conCredenciales = !parte(*c, u, CURLUPART_USER).empty() || !parte(*c, u, CURLUPART_PASSWORD).empty() ||
                                 !parte(*c, u, CURLUPART_OPTIONS).empty();
    }
    c->url_cleanup(u);
    return bien;
}

std::string strDireccionVisible(const std::string& direccion)
{
    const auto esquema = direccion.find("://");
    const std::size_t desde = esquema == std::string::npos ? 0 : esquema + 3;
    const std::size_t finServidor = direccion.find_first_of("/?#", desde);
    const std::size_t arroba = direccion.rfind('@', finServidor == std::string::npos ? std::string::npos : finServidor);
    std::string visible = arroba == std::string::npos || arroba < desde
                              ? direccion
                              : direccion.substr(0, desde) + direccion.substr(arroba + 1);
    // The server part and the rest are each cut, so that a path an
    // installer may have is shown whole.
    const auto cortada = [](const std::string& parte) {
        if (parte.size() <= kLongitudMaximaRuta)
            return parte;
        // Not inside a character: back to the start of the one cut.
        std::size_t corte = kLongitudMaximaRuta;
        while (corte > 0 && (static_cast<unsigned char>(parte[corte]) & 0xc0) == 0x80)
            --corte;
        return parte.substr(0, corte) + "...";
    };
    const std::size_t ruta = std::min(visible.find_first_of("/?#", desde), visible.size());
    return cortada(visible.substr(0, ruta)) + cortada(visible.substr(ruta));
}

} // namespace kovel::externo

namespace {

void notificar(ControlProcesoReceptor* controlador, std::int32_t estado, std::int64_t bytes)
{
    if (!controlador)
        return;
    try {
        auto col = kovel::Collection::create();
        col->add(kovel::Value(estado), "ESTADO");
        col->add(kovel::Value(static_cast<std::int32_t>(std::min<std::int64_t>(bytes, INT32_MAX))), "BYTES_LEIDOS");
        controlador->ControlProceso(col);
    } catch (...) {
        // A failing controller does not stop the download.
    }
}

// Why a transfer was stopped from inside.
enum class Motivo { Ninguno, Direccion, Cancelado, FicheroLocal, Fallo, FinPedido };

// libcurl calls this while the server is silent too (about once a second),
// so a request to end the program stops a stalled connection as soon as one
// that sends. `usuario` is the transfer's Motivo.
int alProgresar(void* usuario, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    if (kovel::ending::endRequested() == 0)
        return 0;
    *static_cast<Motivo*>(usuario) = Motivo::FinPedido;
    return 1;
}

// Why libcurl gave up, in the user's language: its own texts are English
// and may carry details (ports, byte counts) a user need not read.
std::string strErrorTransferencia(CURLcode p_codigo, bool p_booEuskera)
{
    struct Texto {
        CURLcode codigo;
        const char* cas;
        const char* eus;
    };
    static const Texto kTextos[] = {
        {CURLE_COULDNT_RESOLVE_HOST, "No se encontró el servidor.", "Ez da zerbitzaria aurkitu."},
        {CURLE_COULDNT_CONNECT, "No se pudo conectar con el servidor.", "Ezin izan da zerbitzariarekin konektatu."},
        {CURLE_OPERATION_TIMEDOUT, "Se agotó el tiempo de espera de la conexión.",
         "Konexioaren itxaronaldia agortu da."},
        {CURLE_PARTIAL_FILE, "La transferencia se cortó: el archivo llegó incompleto.",
         "Transferentzia eten egin da: fitxategia osatu gabe iritsi da."},
        {CURLE_RECV_ERROR, "Se perdió la conexión con el servidor.", "Zerbitzariarekiko konexioa galdu da."},
        {CURLE_SEND_ERROR, "Se perdió la conexión con el servidor.", "Zerbitzariarekiko konexioa galdu da."},
        {CURLE_GOT_NOTHING, "El servidor no respondió.", "Zerbitzariak ez du erantzun."},
        {CURLE_REMOTE_FILE_NOT_FOUND, "El archivo no está en el servidor.", "Fitxategia ez dago zerbitzarian."},
        {CURLE_LOGIN_DENIED, "El servidor no aceptó el usuario o la contraseña.",
         "Zerbitzariak ez du erabiltzailea edo pasahitza onartu."},
        {CURLE_REMOTE_ACCESS_DENIED, "El servidor negó el acceso al archivo.",
         "Zerbitzariak fitxategirako sarbidea ukatu du."},
        {CURLE_SSL_CONNECT_ERROR, "No se pudo establecer una conexión segura con el servidor.",
         "Ezin izan da zerbitzariarekin konexio segurua ezarri."},
        {CURLE_PEER_FAILED_VERIFICATION, "No se pudo comprobar la identidad del servidor.",
         "Ezin izan da zerbitzariaren nortasuna egiaztatu."},
        {CURLE_WRITE_ERROR, "No se pudo escribir el archivo recibido.", "Ezin izan da jasotako fitxategia idatzi."},
        {CURLE_FILESIZE_EXCEEDED, "El archivo supera el tamaño máximo admitido.",
         "Fitxategiak onartutako gehieneko tamaina gainditzen du."},
        {CURLE_URL_MALFORMAT, "La dirección no es válida.", "Helbidea ez da baliozkoa."},
        {CURLE_UNSUPPORTED_PROTOCOL, "La dirección no es válida.", "Helbidea ez da baliozkoa."},
    };
    for (const Texto& t : kTextos)
        if (t.codigo == p_codigo)
            return p_booEuskera ? t.eus : t.cas;
    const std::string numero = std::to_string(static_cast<int>(p_codigo));
    return p_booEuskera ? "Transferentziaren errorea (" + numero + " kodea)."
                        : "Error de la transferencia (código " + numero + ").";
}

} // namespace

struct clsZEV_FTP::Transferencia {
    clsZEV_FTP* yo = nullptr;
    const kovel::externo::curl::Funciones* api = nullptr;
    CURL* curl = nullptr;
    ControlProcesoReceptor* controlador = nullptr;
    std::string local;
    std::unique_ptr<kovel::externo::FicheroPrivado> fichero;
    std::int64_t total = 0;
    std::int64_t maximo = 0;
    bool esHttp = false;
    Motivo motivo = Motivo::Ninguno;
    std::string detalle;

    bool respuestaAceptada()
    {
        if (!esHttp)
            return true;
        long codigo = 0;
        api->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &codigo);
        return codigo >= 200 && codigo < 300;
    }

    bool crearFichero()
    {
        notificar(controlador, 4, 0);
        fichero = std::make_unique<kovel::externo::FicheroPrivado>(kovel::paths::nativePath(local));
        if (!fichero->abierto()) {
            fichero.reset();
            motivo = Motivo::FicheroLocal;
            return false;
        }
        return true;
    }
};

std::size_t clsZEV_FTP::alRecibir(char* datos, std::size_t tam, std::size_t n, void* usuario)
{
    auto* t = static_cast<Transferencia*>(usuario);
    const std::size_t bytes = tam * n;
    if (kovel::ending::endRequested() != 0) {
        t->motivo = Motivo::FinPedido;
        return 0;
    }
    if (!t->fichero) {
        if (!t->respuestaAceptada()) {
            t->motivo = Motivo::Direccion;
            return 0;
        }
        if (!t->crearFichero())
            return 0;
    }
    notificar(t->controlador, 4, t->total);
    if (t->maximo > 0 && t->total + static_cast<std::int64_t>(bytes) > t->maximo) {
        t->motivo = Motivo::Fallo;
        t->detalle = t->yo->strTextoIdioma("El archivo es mayor que el tamaño esperado",
                                           "Fitxategia espero zen tamaina baino handiagoa da");
        t->yo->m_booTamanoExcedido = true;
        return 0;
    }
    if (!t->fichero->escribir(datos, bytes)) {
        t->motivo = Motivo::Fallo;
        t->detalle = t->yo->strTextoIdioma("Error al escribir el fichero local",
                                           "Errorea fitxategi lokala idaztean");
        return 0;
    }
    t->total += static_cast<std::int64_t>(bytes);
    if (t->yo->m_booCancelar) {
        kovel::MessageRequest pregunta;
        pregunta.icon = kovel::MsgIcon::Question;
        pregunta.buttons = kovel::MsgButtons::YesNo;
        pregunta.text = t->yo->strTextoMensaje(50, "¿Desea cancelar la descarga del archivo?");
        pregunta.asksToStop = true;
        if (kovel::showMessage(pregunta) == kovel::MsgAnswer::Yes) {
            t->motivo = Motivo::Cancelado;
            return 0;
        }
        t->yo->m_booCancelar = false;
    }
    return bytes;
}

bool clsZEV_FTP::booEuskera() const
{
    return objGesMensajes && objGesMensajes->strIdioma == "E";
}

std::string clsZEV_FTP::strTextoIdioma(const char* p_strCas, const char* p_strEus) const
{
    return booEuskera() ? p_strEus : p_strCas;
}

std::string clsZEV_FTP::strErrorEjecucion() const
{
    return strTextoIdioma("Error de Ejecución: ", "Exekuzio-errorea: ");
}

std::string clsZEV_FTP::strTextoMensaje(std::int32_t p_lngCodigo, const std::string& p_strDefecto) const
{
    if (!objGesMensajes)
        return "$" + p_strDefecto;
    return objGesMensajes->strMensaje(p_lngCodigo, p_strDefecto);
}

std::string clsZEV_FTP::strDireccionPruebas(const std::string& p_strDireccion)
{
    std::string servidor = kovel::text::trim(
        ZEG_FINI::strLeerINI(ZEG_FIC::strComponerRuta(ZEG_FIC::strDirectorioWindows(), "ZEVFTP.INI"), "FTP_PA",
                             "PRUEBAS", ""));
    if (servidor.empty())
        servidor = kovel::externo::strAjusteActualizacion("ServidorPruebas");
    const std::string prefijo = kovel::text::ucase(kovel::externo::strAjusteActualizacion("PrefijoProduccion"));
    const std::string direccion = kovel::text::ucase(p_strDireccion);
    if (prefijo.empty() || servidor.empty())
        return direccion;
    std::string r;
    std::size_t desde = 0;
    for (std::size_t p; (p = direccion.find(prefijo, desde)) != std::string::npos; desde = p + prefijo.size())
        r += direccion.substr(desde, p - desde) + servidor;
    return r + direccion.substr(desde);
}

bool clsZEV_FTP::booDescargarFicheroFTP(const std::string& p_strFile_FTP, const std::string& p_strFile_Local,
                                        std::string& p_strMensajeError, ControlProcesoReceptor* p_objControlador,
                                        std::int32_t& p_lngEstado)
{
    using namespace kovel::externo;
    m_booCancelar = false;
    m_booTamanoExcedido = false;
    bool fallo = false;
    std::string mensaje;
    Transferencia t;
    t.yo = this;
    t.controlador = p_objControlador;
    t.local = p_strFile_Local;
    t.maximo = lngTamanoMaximo;

    p_lngEstado = 1;
    notificar(p_objControlador, 1, 0);
    if (ZEG_FIC::booExisteFichero(p_strFile_Local) && !ZEG_FIC::booBorrarFichero(p_strFile_Local)) {
        fallo = true;
        mensaje = strTextoMensaje(47, "No se pudo eliminar el archivo local existente");
    }

    if (!fallo) {
        p_lngEstado = 2;
        notificar(p_objControlador, 2, 0);
        std::string errorBiblioteca;
        t.api = curl::funciones(errorBiblioteca);
        if (!t.api) {
            fallo = true;
            mensaje = strTextoMensaje(48, "No se pudo realizar la conexión a Internet") + ".\r\n\r\n" + errorBiblioteca;
        } else if (!(t.curl = t.api->easy_init())) {
            fallo = true;
            mensaje = strTextoMensaje(48, "No se pudo realizar la conexión a Internet");
        }
    }

    std::string direccion = p_strFile_FTP;
    const auto noConecta = [&](const std::string& detalle) {
        fallo = true;
        mensaje = strTextoMensaje(49, "No se pudo conectar con el archivo") + ".\r\n\r\n" +
                  strDireccionVisible(direccion) + (detalle.empty() ? "" : "\r\n\r\n" + detalle);
    };
    if (!fallo) {
        p_lngEstado = 3;
        notificar(p_objControlador, 3, 0);
        if (booPruebas)
            direccion = strDireccionPruebas(p_strFile_FTP);
        OrigenDireccion origen;
        std::string rutaInsegura;
        std::size_t largo = 0;
        const bool insegura = booRutaInsegura(direccion, &rutaInsegura, &largo);
        if (insegura && largo > 0)
            noConecta(strTextoIdioma("La ruta de la dirección es demasiado larga: ", "Helbideko bidea luzeegia da: ") +
                      std::to_string(largo) + strTextoIdioma(" bytes (como máximo ", " byte (gehienez ") +
                      std::to_string(kLongitudMaximaRuta) + ").");
        else if (insegura)
            noConecta(strTextoIdioma("La ruta de la dirección no es segura: '", "Helbideko bidea ez da segurua: '") +
                      rutaInsegura + "'.");
        else if (!booOrigenDireccion(direccion, origen))
            noConecta("");
        else if (!booEsquemaPermitido(origen.esquema))
            noConecta(strTextoIdioma("Sólo se admiten direcciones http, https, ftp y ftps.",
                                     "http, https, ftp eta ftps helbideak soilik onartzen dira."));
        else if (origen.conCredenciales)
            noConecta(strTextoIdioma("La dirección no puede llevar usuario ni contraseña.",
                                     "Helbideak ezin du erabiltzailerik edo pasahitzik eraman."));
        t.esHttp = origen.esquema == "http" || origen.esquema == "https";
    }
    const auto finPedido = [&] {
        fallo = true;
        mensaje = strTextoIdioma("La descarga se interrumpió porque se pidió el cierre del programa.",
                                 "Deskarga eten egin da, programa ixteko eskatu delako.");
    };
    // A program asked to end starts no transfer.
    if (!fallo && kovel::ending::endRequested() != 0)
        finPedido();

    CURLcode resultado = CURLE_OK;
    if (!fallo) {
        CURL* c = t.curl;
        const auto opcion = t.api->easy_setopt;
        opcion(c, CURLOPT_URL, direccion.c_str());
        opcion(c, CURLOPT_PROTOCOLS_STR, "http,https,ftp,ftps");
        opcion(c, CURLOPT_FOLLOWLOCATION, 0L);
        opcion(c, CURLOPT_PROXY, "");
        opcion(c, CURLOPT_NOSIGNAL, 1L);
        opcion(c, CURLOPT_FRESH_CONNECT, 1L);
        opcion(c, CURLOPT_FORBID_REUSE, 1L);
        opcion(c, CURLOPT_USERAGENT, "ProgramasAyuda");
        opcion(c, CURLOPT_BUFFERSIZE, 4096L);
        opcion(c, CURLOPT_CONNECTTIMEOUT, lngSegundosActualizacion("SegundosConexion", 15));
        opcion(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
        opcion(c, CURLOPT_LOW_SPEED_TIME, lngSegundosActualizacion("SegundosSinDatos", 30));
        opcion(c, CURLOPT_WRITEFUNCTION, &clsZEV_FTP::alRecibir);
        opcion(c, CURLOPT_WRITEDATA, &t);
        opcion(c, CURLOPT_NOPROGRESS, 0L);
        opcion(c, CURLOPT_XFERINFOFUNCTION, &alProgresar);
        opcion(c, CURLOPT_XFERINFODATA, &t.motivo);
        resultado = t.api->easy_perform(c);

        if (resultado == CURLE_OK && !t.fichero) {
            // Nothing arrived: an empty file, or an answer that is no file.
            if (!t.respuestaAceptada())
                noConecta("");
            else if (!t.crearFichero())
                resultado = CURLE_WRITE_ERROR;
        }
        if (!fallo) {
            switch (t.motivo) {
            case Motivo::Direccion: noConecta(""); break;
            case Motivo::Cancelado:
                fallo = true;
                mensaje = strTextoMensaje(51, "Descarga cancelada por el usuario");
                break;
            case Motivo::FicheroLocal:
                fallo = true;
                mensaje = strTextoMensaje(52, "No se pudo crear el fichero local") + ".\r\n\r\n" + p_strFile_Local;
                break;
            case Motivo::Fallo:
                fallo = true;
                mensaje = strErrorEjecucion() + t.detalle;
                break;
            case Motivo::FinPedido: finPedido(); break;
            case Motivo::Ninguno:
                if (resultado == CURLE_OK) {
                    notificar(p_objControlador, 4, t.total);
                } else if (!t.fichero) {
                    noConecta(strErrorTransferencia(resultado, booEuskera()));
                } else {
                    // A transfer that breaks off is not a complete file.
                    fallo = true;
                    mensaje = strErrorEjecucion() + strErrorTransferencia(resultado, booEuskera());
                }
                break;
            }
        }
        if (t.fichero && !t.fichero->cerrar() && !fallo) {
            fallo = true;
            mensaje = strErrorEjecucion() +
                      strTextoIdioma("Error al escribir el fichero local", "Errorea fitxategi lokala idaztean");
        }
        t.fichero.reset();
        // Nothing of a transfer the end of the program cut short is kept.
        if (t.motivo == Motivo::FinPedido)
            ZEG_FIC::booBorrarFichero(p_strFile_Local);
    }

    p_lngEstado = 5;
    notificar(p_objControlador, 5, t.total);
    if (t.curl)
        t.api->easy_cleanup(t.curl);
    if (fallo)
        p_strMensajeError = mensaje;
    return !fallo;
}
