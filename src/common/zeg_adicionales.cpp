// The further ZEG_STR, ZEG_FIC and ZEG_COL procedures (see
// zeg_adicionales.h). They build on the common procedures of their modules
// (DescomponerCadena, strJustificar, strExtraerNombreFichero,
// booObtenerListaArchivos...) and report failures as each one's rules say:
// some in a box, some silently, the file loader in the caller's collection
// of error texts.
//
// Shapes given by colCargarFicheroGenerico:
// - a record is a collection of field texts (trimmed); with a header line it
//   is keyed by the header names and has exactly as many items as there are
//   names, without one it holds the fields by position;
// - without a group field the result is the records in file order, each
//   under "K_" + its row-key value (upper case, trimmed) when a row-key field
//   is named and the value is not empty (with the zero flag, not 0 either),
//   otherwise without key;
// - with a group field the result is one collection per run of consecutive
//   records that share the group value, under "K_" + that value; a value
//   that comes back after another one is a failure (its key is taken).
#include "common/zeg_adicionales.h"

#include "common/zeg_fic.h"
#include "common/zeg_str.h"
#include "platform/error_trap.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace text = kovel::text;
using kovel::RuntimeError;

// ---------------------------------------------------------------------------
// ZEG_STR

namespace ZEG_STR {

kovel::Value booTodoDigitos(const std::string& p_strTexto)
{
    bool resultado = false;
    kovel::ErrorTrap trap;
    trap.step(std::string(kDescripcionModulo) + ":booTodoDigitos", [&] {
        // The position is a 16-bit counter: a longer text cannot be walked.
        if (text::len(p_strTexto) > INT16_MAX)
            throw RuntimeError(kovel::err::Overflow, "Overflow");
        for (char c : p_strTexto) {
            // A byte outside 0-9 (any part of a multi-byte character too)
            // is a character that is not a digit.
            if (c < '0' || c > '9')
                return;
        }
        resultado = true;
    });
    return kovel::Value(resultado);
}

kovel::Value varJustificarTexto(const std::string& p_strTexto, std::int16_t p_intAlineacion,
                                std::int32_t p_lngAncho)
{
    try {
        return kovel::Value(strJustificar(p_strTexto, kTipoTexto, p_intAlineacion, p_lngAncho));
    } catch (...) {
        return kovel::Value(std::string());
    }
}

std::string strExtraerTextoDelimitado(const std::string& p_strTexto, const std::string& p_strInicio,
                                      const std::string& p_strFin)
{
    std::string resultado;
    kovel::ErrorTrap trap;
    trap.step("strExtraerTextoDelimitado", [&] {
        const long inicio = text::instr(p_strTexto, p_strInicio);
        if (inicio == 0)
            return;
        const long finInicio = inicio + text::len(p_strInicio) - 1;
        if (finInicio >= text::len(p_strTexto))
            return;
        const std::string resto = text::mid(p_strTexto, finInicio + 1);
        const long fin = text::instr(resto, p_strFin);
        if (fin > 1)
            resultado = text::left(resto, fin - 1);
    });
    return trap.ok() ? resultado : std::string();
}

std::string strQuitarCaracterExtremos(const std::string& p_strTexto)
{
    std::string s = p_strTexto;
    try {
        while (!s.empty() && s.front() == '"') {
            s.front() = ' ';
            s = text::trim(s);
        }
        while (!s.empty() && s.back() == '"') {
            s.back() = ' ';
            s = text::trim(s);
        }
    } catch (...) {
        // Passed over: the text as far as it got.
    }
    return s;
}

} // namespace ZEG_STR

// ---------------------------------------------------------------------------
// ZEG_FIC

namespace ZEG_FIC {

void BorrarCarpeta(const std::string& p_strCarpeta)
{
    try {
        (void)booBorrarCarpeta(p_strCarpeta);
    } catch (...) {
    }
}

std::string strExtraerExtension(const std::string& p_strRuta)
{
    std::string resultado;
    kovel::ErrorTrap trap;
    trap.step(std::string(kDescripcionModulo) + ":strExtraerRuta", [&] {
        const std::string nombre = strExtraerNombreFichero(text::trim(p_strRuta));
        const std::int32_t punto = ZEG_STR::strBurcarCaracterDesdeElFinal(nombre, ".");
        if (punto > 0 && punto < text::len(nombre))
            resultado = text::mid(nombre, punto + 1);
    });
    return trap.ok() ? resultado : std::string();
}

namespace {

// An open file descriptor, closed whatever way the procedure leaves.
class Fichero {
public:
    explicit Fichero(int fd) : m_fd(fd) {}
    ~Fichero()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fichero(const Fichero&) = delete;
    Fichero& operator=(const Fichero&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

[[noreturn]] void falloSistema(int e)
{
    switch (e) {
    case ENOENT: throw RuntimeError(kovel::err::FileNotFound, "File not found");
    case EACCES:
    case EPERM: throw RuntimeError(70, "Permission denied");
    case ENOSPC: throw RuntimeError(61, "Disk full");
    case EISDIR: throw RuntimeError(75, "Path/File access error");
    default: throw RuntimeError(57, std::strerror(e));
    }
}

void escribirTodo(int fd, const char* datos, std::size_t n)
{
    while (n > 0) {
        const ssize_t w = ::write(fd, datos, n);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            falloSistema(errno);
        }
        datos += w;
        n -= static_cast<std::size_t>(w);
    }
}

void leerTodo(int fd, char* datos, std::size_t n)
{
    while (n > 0) {
        const ssize_t r = ::read(fd, datos, n);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            falloSistema(errno);
        }
        if (r == 0)
            throw RuntimeError(62, "Input past end of file");
        datos += r;
        n -= static_cast<std::size_t>(r);
    }
}

} // namespace

bool booAgregarFichero(const std::string& p_strDestino, const std::string& p_strOrigen)
{
    constexpr std::int64_t kBloque = 5000;
    kovel::ErrorTrap trap;
    trap.step("booAgregarFichero", [&] {
        const std::string origen = kovel::paths::nativePath(p_strOrigen);
        // A folder opens for reading on Linux but cannot be read as a file.
        if (kovel::files::isFolder(origen))
            throw RuntimeError(75, "Path/File access error");
        Fichero fuente(::open(origen.c_str(), O_RDONLY | O_CLOEXEC));
        if (fuente.fd() < 0)
            falloSistema(errno);
        // The destination may hold a taxpayer's data: a new one is private.
        Fichero destino(kovel::files::openFile(kovel::paths::nativePath(p_strDestino), O_WRONLY | O_CREAT | O_APPEND, 0600));
        if (destino.fd() < 0)
            falloSistema(errno);
        std::string error;
        const auto largo = kovel::files::fileLength(origen, &error);
        if (!largo)
            throw RuntimeError(kovel::err::FileNotFound, error);
        std::vector<char> bloque(static_cast<std::size_t>(kBloque));
        const std::int64_t completos = *largo / kBloque;
        const std::int64_t resto = *largo % kBloque;
        for (std::int64_t i = 0; i < completos; ++i) {
            leerTodo(fuente.fd(), bloque.data(), bloque.size());
            escribirTodo(destino.fd(), bloque.data(), bloque.size());
        }
        if (resto != 0) {
            leerTodo(fuente.fd(), bloque.data(), static_cast<std::size_t>(resto));
            escribirTodo(destino.fd(), bloque.data(), static_cast<std::size_t>(resto));
        }
    });
    return trap.ok();
}

} // namespace ZEG_FIC

// ---------------------------------------------------------------------------
// ZEG_COL

namespace ZEG_COL {

namespace {

constexpr const char* kCargar = "colCargarFicheroGenerico";

void anotarError(const kovel::CollectionPtr& errores, const std::string& texto)
{
    try {
        if (errores)
            errores->add(kovel::Value(texto));
    } catch (...) {
    }
}

// The lines of a text file, split at CR LF, CR or LF.
std::vector<std::string> lineas(const std::string& contenido)
{
    std::vector<std::string> r;
    std::string actual;
    for (std::size_t i = 0; i < contenido.size(); ++i) {
        const char c = contenido[i];
        if (c == '\r' || c == '\n') {
            r.push_back(actual);
            actual.clear();
            if (c == '\r' && i + 1 < contenido.size() && contenido[i + 1] == '\n')
                ++i;
        } else {
            actual += c;
        }
    }
    if (!actual.empty())
        r.push_back(actual);
    return r;
}

} // namespace

void IndexarValores(const kovel::CollectionPtr& p_colValores, const kovel::CollectionPtr& p_colNombres,
                    const kovel::CollectionPtr& p_colErrores)
{
    auto anotar = [&](const std::exception& e) {
        anotarError(p_colErrores, std::string("Error de ejecución: IndexarValores: ") + e.what());
    };
    if (!p_colValores) {
        anotarError(p_colErrores, "Error de ejecución: IndexarValores: Object required");
        return;
    }
    const int n = p_colValores->count();
    for (int i = 1; i <= n; ++i) {
        try {
            if (p_colNombres && p_colNombres->count() >= i) {
                const kovel::Value valor = p_colValores->item(i);
                p_colValores->add(valor, p_colNombres->item(i).toText());
            }
        } catch (const std::exception& e) {
            anotar(e);
        }
    }
    for (int i = 1; i <= n; ++i) {
        try {
            p_colValores->remove(1);
        } catch (const std::exception& e) {
            anotar(e);
        }
    }
}

kovel::CollectionPtr colCargarFicheroGenerico(const std::string& p_strFichero, const std::string& p_strSeparador,
                                              const std::string& p_strCampoGrupo, bool p_booCabecera,
                                              const std::string& p_strCampoClave, bool p_booCero,
                                              const std::string& p_strCampoFiltro,
                                              const std::string& p_strValorFiltro,
                                              const kovel::CollectionPtr& p_colErrores)
{
    if (!ZEG_FIC::booExisteFichero(p_strFichero)) {
        anotarError(p_colErrores,
                    std::string(kCargar) + ": No se encuentra el archivo '" + p_strFichero + "'.");
        return nullptr;
    }

    auto resultado = kovel::Collection::create();
    bool fallo = false;
    try {
        std::ifstream f(kovel::paths::nativePath(text::trim(p_strFichero)), std::ios::binary);
        if (!f)
            throw RuntimeError(kovel::err::FileNotFound, "File not found");
        std::ostringstream contenido;
        contenido << f.rdbuf();
        if (f.bad())
            throw RuntimeError(57, "Device I/O error");

        const std::string campoGrupo = text::trim(p_strCampoGrupo);
        const std::string campoClave = text::trim(p_strCampoClave);
        const std::string campoFiltro = text::trim(p_strCampoFiltro);
        kovel::CollectionPtr cabecera;
        kovel::CollectionPtr grupo;
        std::string claveGrupoAnterior;

        for (const std::string& linea : lineas(contenido.str())) {
            if (linea.empty())
                continue;
            try {
                auto registro = kovel::Collection::create();
                const int minimo = cabecera ? cabecera->count() : 0;
                ZEG_STR::DescomponerCadena(linea, p_strSeparador, registro,
                                           static_cast<std::int16_t>(std::min(minimo, INT16_MAX + 0)), true, false);
                if (p_booCabecera && !cabecera) {
                    cabecera = registro;
                    continue;
                }
                if (p_booCabecera)
                    IndexarValores(registro, cabecera, p_colErrores);

                if (!campoFiltro.empty()
                    && text::ucaseTrim(registro->item(campoFiltro).toText()) != text::ucaseTrim(p_strValorFiltro))
                    continue;

                std::string clave;
                if (!campoClave.empty()) {
                    std::string valor = text::ucaseTrim(registro->item(campoClave).toText());
                    if (p_booCero && kovel::leadingNumber(valor) == 0)
                        valor.clear();
                    if (!valor.empty())
                        clave = "K_" + valor;
                }

                if (campoGrupo.empty()) {
                    resultado->add(registro, clave);
                } else {
                    const kovel::Value& valorGrupo =
                        p_booCabecera ? registro->item(campoGrupo)
                                      : registro->item(static_cast<int>(kovel::leadingNumber(campoGrupo)));
                    const std::string claveGrupo = "K_" + text::ucaseTrim(valorGrupo.toText());
                    if (!grupo || claveGrupo != claveGrupoAnterior) {
                        grupo = kovel::Collection::create();
                        resultado->add(grupo, claveGrupo);
                        claveGrupoAnterior = claveGrupo;
                    }
                    grupo->add(registro, clave);
                }
            } catch (const std::exception& e) {
                anotarError(p_colErrores, std::string("Error de ejecución: ") + kCargar + ": " + e.what());
                fallo = true;
                break;
            }
        }
    } catch (const std::exception& e) {
        anotarError(p_colErrores, std::string("Error de ejecución: ") + kCargar + ": " + e.what());
        fallo = true;
    }
    return fallo ? nullptr : resultado;
}

} // namespace ZEG_COL
