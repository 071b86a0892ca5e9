/*
 * Keeps an index in memory of the items packed in a container and appends or extracts files by
 * block copies. Opening, creating and appending end in the same index load, which walks from
 * header to header and skips the data, so the index mirrors what is on disk. The container's path
 * and that index are the shared state: a path must be set by opening or creating before an append,
 * while extraction and the item getters rely on the index. Helpers throw RuntimeError, and the
 * public operations run them inside ErrorTrap steps and answer with a bool.
 */
#include "records/cls_fichero_multiple.h"

#include "records/registro_delimitado.h"

#include "common/zeg_fic.h"
#include "platform/codepage.h"
#include "platform/error_trap.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"

#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <string_view>
#include <unistd.h>

namespace kovel::registros {

namespace {

constexpr const char* kNombre = "NOMBRE";
constexpr const char* kDescripcion = "DESCRIPCION";
constexpr const char* kTamano = "TAMAÑO";
constexpr const char* kPosicion = "POSICION";

// Largest value that fits the 32-bit sizes and positions of the index. Sums are made in 64 bits
// and compared with this before they are narrowed.
constexpr std::int64_t kMaximo = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kBloqueAgregar = 5000;
constexpr std::int64_t kBloqueExtraer = 10000;
constexpr std::int64_t kCabeceraMinima = 12;   // nine digits, blank, CR LF

// Closes the stream on every way out, an exception included, but drops fclose's result. Where that
// result matters, cerrar is called first.
struct Cierre {
    void operator()(std::FILE* f) const { if (f) std::fclose(f); }
};
using Fichero = std::unique_ptr<std::FILE, Cierre>;

// open()'s flags for the stream modes used here.
int flagsDe(std::string_view modo)
{
    if (modo == "rb") return O_RDONLY;
    if (modo == "r+b") return O_RDWR;
    if (modo == "ab") return O_WRONLY | O_CREAT | O_APPEND;
    // Any mode not listed above ends here and empties the file, so a new mode needs its own line
    // before this one.
    return O_WRONLY | O_CREAT | O_TRUNC;
}

// Gives an owned, open stream and never a null one. "r+b" does not create the file, so it must
// already exist.
Fichero abrir(const std::string& ruta, const char* modo)
{
    Fichero f(files::openStream(paths::nativePath(ruta), flagsDe(modo)));
    if (!f) throw RuntimeError(53, "File not found: " + ruta);
    return f;
}

// Length in bytes, asked by path and not through an open stream; a failure becomes error 53 with
// the system's text when there is one.
std::int64_t longitud(const std::string& ruta)
{
    std::string error;
    const auto n = files::fileLength(paths::nativePath(ruta), &error);
    if (!n) throw RuntimeError(53, error.empty() ? "File not found" : error);
    return *n;
}

// All n bytes or an exception: a short read is an error, so callers need not check a count. Zero
// or less reads nothing.
void leer(std::FILE* f, char* destino, std::int64_t n)
{
    if (n > 0 && std::fread(destino, 1, static_cast<std::size_t>(n), f) != static_cast<std::size_t>(n))
        throw RuntimeError(62, "Input past end of file");
}

void escribir(std::FILE* f, const char* origen, std::int64_t n)
{
    if (n > 0 && std::fwrite(origen, 1, static_cast<std::size_t>(n), f) != static_cast<std::size_t>(n))
        throw RuntimeError(57, "Device I/O error");
}

// fclose flushes the last buffered bytes, so a full disk may show only here. Ownership is released
// first; otherwise the destructor would close the same stream again.
void cerrar(Fichero& f)
{
    std::FILE* p = f.release();
    if (p && std::fclose(p) != 0) throw RuntimeError(57, "Device I/O error");
}

// The decimal number a text begins with (after leading blanks, with an
// optional sign); nothing when no digit follows. Digits beyond the 32-bit
// range give a value above it, never an overflow.
std::optional<std::int64_t> numeroInicial(const std::string& texto)
{
    std::size_t i = 0;
    while (i < texto.size() && texto[i] == ' ') ++i;
    bool negativo = false;
    if (i < texto.size() && (texto[i] == '-' || texto[i] == '+')) negativo = texto[i++] == '-';
    std::int64_t n = 0;
    bool digitos = false;
    for (; i < texto.size() && texto[i] >= '0' && texto[i] <= '9'; ++i) {
        digitos = true;
        // Once n passes kMaximo, further digits are read but not added: "99999999999" stops at
        // 9999999999, still above the limit, so the callers' range checks refuse it.
        if (n <= kMaximo) n = n * 10 + (texto[i] - '0');
    }
    if (!digitos) return std::nullopt;
    return negativo ? -n : n;
}

// A name that can only land in the folder it is written into.
bool nombreSimple(const std::string& nombre)
{
    return !nombre.empty() && nombre != "." && nombre != ".." && nombre.find('/') == std::string::npos &&
           nombre.find('\\') == std::string::npos;
}

} // namespace

// Rebuilds the index from the file named by m_strNombre. With the header's sample at p = 1, L is
// 22, so the data starts at 1 + 10 + 22 = 33 and the next item at 33 + 5 = 38.
bool clsFicheroMultiple::booCargarIndice()
{
    ErrorTrap trap;
    constexpr const char* titulo = "Cargar";
    // A new collection each time; the reload after an append would otherwise list the earlier
    // items twice.
    m_colIndice = Collection::create();
    Fichero f;
    std::int64_t n = 0;
    if (!trap.step(titulo, [&] {
            n = longitud(m_strNombre);
            f = abrir(m_strNombre, "rb");
        }))
        return false;
    // An empty file is a valid container without items, which is what booCrear relies on.
    if (n == 0) return true;
    if (n <= kCabeceraMinima) return false;   // not a container; nothing to say
    if (n > kMaximo) {
        trap.fail(titulo, 0, "El contenedor '" + m_strNombre + "' supera los 2 GiB que admite su formato.");
        return false;
    }
    std::int64_t p = 1;
    // A failed step makes trap.ok() false and ends the walk at the first damaged header, as no
    // later position can be worked out from it.
    while (p <= n && trap.ok()) {
        trap.step(titulo, [&] {
            const auto dañado = [&](const std::string& motivo) {
                throw RuntimeError(0, "El contenedor '" + m_strNombre + "' está dañado en la posición " +
                                          std::to_string(p) + ": " + motivo + ".");
            };
            // The ten bytes of length and blank take up p to p + 9, and p + 9 may equal n at most.
            if (p + 9 > n) dañado("la cabecera termina antes que el fichero");
            std::string campoLongitud(10, '\0');
            if (std::fseek(f.get(), static_cast<long>(p - 1), SEEK_SET) != 0) dañado("no se puede leer");
            leer(f.get(), campoLongitud.data(), 10);
            const auto l = numeroInicial(campoLongitud);
            if (!l) dañado("la longitud de la cabecera no es un número");
            if (*l < 0) dañado("la longitud de la cabecera es negativa");
            // Checked before the string is allocated, so a huge length in a damaged header cannot
            // ask for more memory than the file has bytes.
            if (*l > n - (p + 9)) dañado("la cabecera termina después que el fichero");
            std::string cabecera(static_cast<std::size_t>(*l), '\0');
            leer(f.get(), cabecera.data(), *l);
            const std::int64_t posicion = p + 10 + *l;
            std::string texto;
            // Converted only after the bytes are read, because L counts Windows-1252 bytes and not
            // UTF-8 ones.
            if (!codepage::toUtf8(cabecera, codepage::CodePage::Windows1252, texto)) dañado("texto ilegible");
            const CollectionPtr campos = Collection::create();
            if (!booDescomponerRegistroDelimitado(texto, campos)) dañado("cabecera ilegible");
            if (campos->count() < 3) dañado("la cabecera no tiene tamaño, nombre y descripción");
            // A size field that does not begin with a number counts as 0, so the next header is
            // expected right at posicion.
            const std::int64_t tamano = numeroInicial(campos->item(1).toText()).value_or(0);
            if (tamano < 0) dañado("el tamaño es negativo");
            // Keeps both 32-bit casts below exact. The data's end is not compared with n here;
            // booExtraerFichero does that before it copies.
            if (tamano > kMaximo || posicion > kMaximo) dañado("el tamaño supera los 2 GiB");
            const CollectionPtr entrada = Collection::create();
            entrada->add(campos->item(2), kNombre);
            entrada->add(campos->item(3), kDescripcion);
            entrada->add(Value(static_cast<std::int32_t>(tamano)), kTamano);
            entrada->add(Value(static_cast<std::int32_t>(posicion)), kPosicion);
            m_colIndice->add(entrada);
            // Every item moves on by at least its ten bytes, so the loop ends.
            p = posicion + tamano;
        });
    }
    return trap.ok();
}

// Drops the previous container first, so a failed open does not fall back to it: the name stays
// empty and booAgregarFichero then refuses to work.
bool clsFicheroMultiple::booAbrir(const std::string& p_strFichero)
{
    Cerrar();
    m_strNombre = p_strFichero;
    ErrorTrap trap;
    bool cargado = false;
    trap.step("Abrir", [&] { cargado = booCargarIndice(); });
    if (!cargado || !trap.ok()) {
        m_strNombre.clear();
        return false;
    }
    return true;
}

bool clsFicheroMultiple::booCrear(const std::string& p_strFichero)
{
    ErrorTrap trap;
    trap.step("Crear", [&] {
        std::string error;
        if (!files::createPrivateFile(paths::nativePath(p_strFichero), &error))
            throw RuntimeError(75, error.empty() ? "Path/File access error" : error);
    });
    return trap.ok() && booAbrir(p_strFichero);
}

void clsFicheroMultiple::Cerrar()
{
    m_strNombre.clear();
    m_colIndice = Collection::create();
}

// Works in two steps: the first computes sizes and the header line, the second writes. Only a
// failure in the second has to be undone.
bool clsFicheroMultiple::booAgregarFichero(const std::string& p_strFichero, const std::string& p_strDescripcion)
{
    ErrorTrap trap;
    const std::string titulo = "Agregar Archivo: '" + p_strFichero + "'.";
    const std::string ruta = text::trim(p_strFichero);
    std::int64_t tamano = 0;
    std::string nombre;
    std::int64_t inicial = 0;
    std::string linea;
    // Everything is checked before the first byte is written.
    bool listo = trap.step(titulo, [&] {
        tamano = longitud(ruta);
        nombre = ZEG_FIC::strExtraerNombreFichero(ruta);
        if (m_strNombre.empty()) throw RuntimeError(52, "No hay ningún contenedor abierto.");
        // The old length serves twice: as the offset where the new item starts and as the size to
        // cut back to if writing fails.
        inicial = longitud(m_strNombre);
        const CollectionPtr valores = Collection::create();
        valores->add(Value(std::to_string(tamano)));
        valores->add(Value(nombre));
        valores->add(Value(p_strDescripcion));
        std::string cabecera;
        if (!codepage::fromUtf8(strComponerRegistroDelimitado(valores), codepage::CodePage::Windows1252, cabecera))
            throw RuntimeError(0, "El nombre o la descripción tienen caracteres que el contenedor no puede guardar.");
        char longitudCampo[16];
        // The size is taken after conversion and includes the CR LF added on the next line. An ñ
        // is one byte here but two in UTF-8, so measuring the UTF-8 text would shift every later
        // item.
        std::snprintf(longitudCampo, sizeof longitudCampo, "%09zu ", cabecera.size() + 2);
        linea = longitudCampo + cabecera + "\r\n";
        // Header and data count together: the container may reach 2147483647 bytes after the
        // append, not one more.
        if (tamano > kMaximo || inicial + static_cast<std::int64_t>(linea.size()) + tamano > kMaximo)
            throw RuntimeError(0, "El contenedor no admite ficheros ni contenidos de 2 GiB o más.");
    });
    if (!listo) return false;

    bool escrito = trap.step(titulo, [&] {
        Fichero contenedor = abrir(m_strNombre, "r+b");
        Fichero origen = abrir(ruta, "rb");
        if (std::fseek(contenedor.get(), static_cast<long>(inicial), SEEK_SET) != 0)
            throw RuntimeError(57, "Device I/O error");
        escribir(contenedor.get(), linea.data(), static_cast<std::int64_t>(linea.size()));
        std::string bloque(kBloqueAgregar, '\0');
        // resto falls by a full block even on the last, shorter turn: 12000 bytes go as 5000, 5000
        // and 2000, and resto ends at -3000.
        for (std::int64_t resto = tamano; resto > 0; resto -= kBloqueAgregar) {
            const std::int64_t n = std::min(resto, kBloqueAgregar);
            leer(origen.get(), bloque.data(), n);
            escribir(contenedor.get(), bloque.data(), n);
        }
        cerrar(origen);
        // Closed inside the step so that a failed flush counts as a failed write and leads to the
        // truncation below. When the step throws, both streams are already closed by then, so no
        // buffered bytes can follow the cut.
        cerrar(contenedor);
    });
    if (!escrito) {
        // A half-written item would corrupt every later one: cut it off.
        if (::truncate(paths::nativePath(m_strNombre).c_str(), static_cast<off_t>(inicial)) != 0)
            trap.fail(titulo, 0, "No se ha podido devolver el contenedor a su tamaño anterior.");
        return false;
    }
    // Read back from disk instead of adding one entry by hand, so positions come from a single
    // place.
    return booCargarIndice();
}

// Item 0 walks the whole index and ignores the new name, since all items would land on it. The
// walk stops at the first item that fails; files extracted before it stay. An empty index with
// item 0 succeeds without writing.
bool clsFicheroMultiple::booExtraerFichero(std::int32_t& p_lngFichero, std::string& p_strNuevaRuta,
                                           std::string& p_strNuevoNombre)
{
    ErrorTrap trap;
    const std::string titulo;
    std::int32_t desde = 1;
    std::int32_t hasta = lngItemNumero();
    if (p_lngFichero != 0) {
        desde = hasta = p_lngFichero;
        if (!trap.step(titulo, [&] { if (!entrada(p_lngFichero)) throw RuntimeError(9, "Subscript out of range"); }))
            return false;
    }
    p_strNuevaRuta = text::trim(p_strNuevaRuta);
    if (p_strNuevaRuta.empty()) p_strNuevaRuta = ZEG_FIC::strExtraerRuta(m_strNombre, false);
    const std::string carpeta = paths::nativePath(p_strNuevaRuta.empty() ? std::string(".") : p_strNuevaRuta);

    for (std::int32_t k = desde; k <= hasta && trap.ok(); ++k) {
        trap.step(titulo, [&] {
            const bool renombrar = p_lngFichero > 0 && !p_strNuevoNombre.empty();
            const std::string nombre = text::trim(renombrar ? p_strNuevoNombre : strItemNombre(k));
            // Applies to a stored name as well as to one given by the caller, because the stored
            // one comes from the container's contents.
            if (!nombreSimple(nombre))
                throw RuntimeError(75, "El nombre '" + nombre + "' no es un nombre de fichero válido.");
            const std::string destino = paths::nativePath(ZEG_FIC::strComponerRuta(p_strNuevaRuta, nombre));
            if (!paths::writeStaysInside(carpeta, destino))
                throw RuntimeError(75, "El fichero '" + nombre + "' quedaría fuera de la carpeta '" +
                                           p_strNuevaRuta + "'.");
            const std::int64_t tamano = lngItemTamaño(k);
            const std::int64_t posicion = lngItemPosicion(k);
            // posicion counts from 1, so the last data byte is posicion - 1 + tamano: 33 - 1 + 5 =
            // 37 for the sample. Checked before the output is created, so a cut-off item leaves no
            // empty file behind.
            if (posicion - 1 + tamano > longitud(m_strNombre))
                throw RuntimeError(62, "El contenido de '" + nombre + "' termina después que el contenedor.");
            std::string error;
            if (!files::createPrivateFile(destino, &error))
                throw RuntimeError(75, error.empty() ? "Path/File access error" : error);
            Fichero contenedor = abrir(m_strNombre, "rb");
            // Opened without creating or truncating: the file made just above is the one filled,
            // with the permissions it was given there.
            Fichero salida = abrir(destino, "r+b");
            if (std::fseek(contenedor.get(), static_cast<long>(posicion - 1), SEEK_SET) != 0)
                throw RuntimeError(62, "Input past end of file");
            std::string bloque(kBloqueExtraer, '\0');
            for (std::int64_t resto = tamano; resto > 0; resto -= kBloqueExtraer) {
                const std::int64_t n = std::min(resto, kBloqueExtraer);
                leer(contenedor.get(), bloque.data(), n);
                escribir(salida.get(), bloque.data(), n);
            }
            cerrar(salida);
            cerrar(contenedor);
        });
    }
    return trap.ok();
}

// Null for a number outside 1 to the count, which the getters below turn into an empty text or 0
// instead of an error.
CollectionPtr clsFicheroMultiple::entrada(std::int32_t p_lngFichero) const
{
    if (p_lngFichero < 1 || p_lngFichero > m_colIndice->count()) return nullptr;
    return m_colIndice->collection(p_lngFichero);
}

std::string clsFicheroMultiple::strItemNombre(std::int32_t p_lngFichero) const
{
    const auto e = entrada(p_lngFichero);
    return e ? e->item(kNombre).toText() : std::string();
}

// 0 can only mean that there is no such item, as the first data byte comes after at least ten
// header bytes.
std::int32_t clsFicheroMultiple::lngItemPosicion(std::int32_t p_lngFichero) const
{
    const auto e = entrada(p_lngFichero);
    return e ? e->item(kPosicion).toLong().value_or(0) : 0;
}

// 0 is ambiguous: an empty file has that size too, so test the item number against lngItemNumero.
std::int32_t clsFicheroMultiple::lngItemTamaño(std::int32_t p_lngFichero) const
{
    const auto e = entrada(p_lngFichero);
    return e ? e->item(kTamano).toLong().value_or(0) : 0;
}

std::string clsFicheroMultiple::strItemDescripcion(std::int32_t p_lngFichero) const
{
    const auto e = entrada(p_lngFichero);
    return e ? e->item(kDescripcion).toText() : std::string();
}

std::int32_t clsFicheroMultiple::lngItemNumero() const
{
    return m_colIndice->count();
}

} // namespace kovel::registros
