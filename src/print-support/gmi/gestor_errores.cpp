/*
 * Turns the errors, warnings and messages of a run into formatted records and writes them to the
 * error file. The format has to be loaded through booInicializar first, because both the record
 * layout and the length of a description come from it. Records reach the file by two routes: the
 * file handler, between booAbrirFicErrores and booCerrarFicErrores, or a descriptor that the
 * object keeps open. The kept folder and file count as valid while strFicheroErrores is still the
 * path they were opened for. Both routes meet in booEscribirFicheroErrores, which builds the
 * records of an entry before it hands over the first.
 */
#include "print-support/gmi/gestor_errores.h"

#include "platform/error_trap.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/working_folder.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gmi {

using namespace kovel;

namespace {

// The record type in the format table, used both to build a record and to ask for the length of
// its description field.
const char* const kTipoRegistro = "ERROR";

// A missing key throws, which makes booEscribirFicheroErrores fail the entry while it is still
// building and nothing has been written.
std::string textoDe(const CollectionPtr& entrada, const char* clave)
{
    return entrada->item(clave).toText();   // throws 5 when missing
}

} // namespace

ClsGestorErrores::ClsGestorErrores() = default;

ClsGestorErrores::~ClsGestorErrores() { Soltar(); }

// Puts the object back to holding nothing. It can be called repeatedly, because a closed
// descriptor becomes -1 and is not closed a second time.
void ClsGestorErrores::Soltar()
{
    for (int* fd : {&m_intFichero, &m_intCarpeta}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
    m_strRetenido.clear();
    m_strNombre.clear();
    m_booCreado = false;
}

// Keeps the folder open and works on the file by its name inside it, so that the steps that follow
// act in the same folder even if the path comes to lead elsewhere.
bool ClsGestorErrores::booRetenerCarpeta(std::string& p_strError)
{
    if (m_intCarpeta >= 0 && m_strRetenido == strFicheroErrores) return true;
    // A changed path also lets go of the old file, so entries for the new path cannot end up in
    // it.
    Soltar();
    std::string nombre;
    const int carpeta = paths::openHandedFolder(strFicheroErrores, nombre, &p_strError);
    if (carpeta < 0) return false;
    m_intCarpeta = carpeta;
    m_strNombre = nombre;
    // Set once the folder is open. After a failure it stays empty and nothing is taken as held.
    m_strRetenido = strFicheroErrores;
    return true;
}

// Starts the error file afresh: removes one of the user's own, makes a new one and keeps it open
// for booAnadir and booLeerFicheroErrores.
bool ClsGestorErrores::booCrearFicheroErrores(std::string& p_strError)
{
    // Even for an unchanged path the folder is opened again, so the new file is made in the folder
    // the path leads to now.
    Soltar();
    if (!booRetenerCarpeta(p_strError)) return false;
    const char* const nombre = m_strNombre.c_str();
    // Another account's name at the place of the file is told for what it
    // is; it is not ours to remove, nor to write into.
    auto ajeno = [&] {
        struct stat st {};
        // The link itself is judged, not its target. A name that does not exist or belongs to this
        // user answers false and leaves p_strError alone.
        if (::fstatat(m_intCarpeta, nombre, &st, AT_SYMLINK_NOFOLLOW) != 0 || st.st_uid == ::geteuid()) return false;
        std::string carpeta = paths::absolutePath(paths::nativePath(strFicheroErrores));
        // "/datos/err.txt" gives "/datos". For "/err.txt" the slash is at 0, and the minimum of 1
        // keeps "/" instead of an empty folder.
        carpeta = carpeta.substr(0, std::max<std::size_t>(carpeta.rfind('/'), 1));
        p_strError = paths::handedFileRefusal(S_ISREG(st.st_mode) ? paths::HandedRefusal::NotOwnFile
                                                                   : paths::HandedRefusal::NotRegularFile,
                                              strFicheroErrores, carpeta, messageLanguageIsBasque());
        return true;
    };
    // Twice at most: a file of the user's own that comes back between the
    // deletion and the making is deleted once more.
    for (int intento = 0; intento < 2; ++intento) {
        if (ajeno()) return false;
        // Having nothing to delete is the normal first run, so ENOENT is let through.
        if (::unlinkat(m_intCarpeta, nombre, 0) != 0 && errno != ENOENT) {
            p_strError = "No se puede borrar el fichero de errores '" + strFicheroErrores +
                         "': " + files::failureText(errno, strFicheroErrores);
            return false;
        }
        int fd;
        // O_EXCL guarantees that the file is new, so nothing that appeared after the deletion is
        // written into. It is opened for reading too because booLeerFicheroErrores uses the same
        // descriptor.
        do fd = ::openat(m_intCarpeta, nombre, O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        while (fd < 0 && errno == EINTR);
        if (fd >= 0) {
            m_intFichero = fd;
            m_booCreado = true;
            return true;
        }
        if (errno != EEXIST) {
            p_strError = files::failureText(errno, strFicheroErrores) + ": '" + strFicheroErrores + "'";
            return false;
        }
    }
    // Both attempts found the name taken again. If it now belongs to another account, ajeno has
    // already written the more exact reason, which must not be replaced.
    if (!ajeno()) p_strError = files::failureText(EEXIST, strFicheroErrores) + ": '" + strFicheroErrores + "'";
    return false;
}

// Gives the kept descriptor, opening the file when it is not held yet. Nothing is truncated, so
// records already in the file stay and new ones go after them. The descriptor remains the object's
// and the caller must not close it.
int ClsGestorErrores::intFicheroRetenido(std::string& p_strError)
{
    if (m_intFichero >= 0 && m_strRetenido == strFicheroErrores) return m_intFichero;
    if (!booRetenerCarpeta(p_strError)) return -1;
    const int banderas = O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (m_booCreado ? O_EXCL : 0);
    int fd;
    do fd = ::openat(m_intCarpeta, m_strNombre.c_str(), banderas, 0600);
    while (fd < 0 && errno == EINTR);
    // Saved at once, since the calls that follow may change errno.
    int e = errno;
    // Checked on the open descriptor and not on the path, so the file judged is the one that will
    // be written. A refusal is told as EPERM.
    if (fd >= 0 && !paths::isOwnPrivateFile(fd)) {
        ::close(fd);
        fd = -1;
        e = EPERM;
    }
    if (fd < 0) {
        p_strError = files::failureText(e, strFicheroErrores) + ": '" + strFicheroErrores + "'";
        return -1;
    }
    m_intFichero = fd;
    return fd;
}

bool ClsGestorErrores::booInicializar(const std::shared_ptr<db::Database>& p_Dtb,
                                      const std::string& p_strTablaFtoFicErrores)
{
    ErrorTrap trap;
    trap.step("Formato De Errores", [&] {
        m_lngErroresGraves = 0;
        if (!m_objProcesador.booFormatos_Cargar(p_Dtb, p_strTablaFtoFicErrores))
            trap.markFailed();
    });
    return trap.ok();
}

// Says whether an entry may still be recorded and counts it if so. The limit is tested before
// counting, so refused entries do not raise the count.
bool ClsGestorErrores::booContar(const std::string& p_strTipo)
{
    // Case and outer spaces do not matter: " grv " counts as "GRV".
    const std::string tipo = text::ucaseTrim(p_strTipo);
    auto contar = [](bool demasiados, std::int32_t& cuenta) {
        if (demasiados)
            return false;
        ++cuenta;
        return true;
    };
    if (tipo == "GRAVE" || tipo == "GRV")
        return contar(booDemasiadosErroresGraves(), m_lngErroresGraves);
    if (tipo == "AVISO" || tipo == "AVI")
        return contar(booDemasiadosAvisos(), m_lngAvisos);
    if (tipo == "MENSAJE" || tipo == "MEN")
        return contar(booDemasiadosMensajes(), m_lngMensajes);
    // A type outside the three families is accepted without being counted, so no limit applies to
    // it.
    return true;
}

// The one place where the keys of an entry are set; booEscribirFicheroErrores reads these same
// five names.
CollectionPtr ClsGestorErrores::nuevaEntrada(std::int32_t p_lngCorrelativo, const std::string& p_strCodigo,
                                             const std::string& p_strTipo, const std::string& p_strDescripcion,
                                             const std::string& p_strReferencia)
{
    auto entrada = Collection::create();
    entrada->add(Value(p_lngCorrelativo), "CORRELATIVO");
    entrada->add(Value(p_strCodigo), "CODIGO");
    entrada->add(Value(p_strTipo), "TIPO");
    entrada->add(Value(p_strDescripcion), "DESCRIPCION");
    entrada->add(Value(p_strReferencia), "REFERENCIA");
    return entrada;
}

bool ClsGestorErrores::booActualizarColeccionErrores(std::int32_t p_lngNumeroDeclaracion,
                                                     const std::string& p_strCodigo, const std::string& p_strTipo,
                                                     const std::string& p_strDescripcion,
                                                     const std::string& p_strReferencia,
                                                     const CollectionPtr& p_colErrores)
{
    ErrorTrap trap;
    trap.step("Actualizar Coleccion de Errores", [&] {
        // An entry over its limit is dropped and the answer is still true: reaching the limit is
        // not a failure of this operation.
        if (!booContar(p_strTipo))
            return;
        if (!p_colErrores)
            throw RuntimeError(91, "Object variable or With block variable not set");
        p_colErrores->add(nuevaEntrada(p_lngNumeroDeclaracion, p_strCodigo, p_strTipo, p_strDescripcion,
                                       p_strReferencia));
    });
    return trap.ok();
}

bool ClsGestorErrores::booActualizarFicheroErrores(std::int32_t p_lngNumeroDeclaracion,
                                                   const std::string& p_strCodigo, const std::string& p_strTipo,
                                                   const std::string& p_strDescripcion,
                                                   const std::string& p_strReferencia)
{
    ErrorTrap trap;
    trap.step("Actualizar Fichero de Errores", [&] {
        if (!booContar(p_strTipo))
            return;
        auto entrada = nuevaEntrada(p_lngNumeroDeclaracion, p_strCodigo, p_strTipo, p_strDescripcion,
                                    p_strReferencia);
        // A line the handler cannot write shows its own box; this
        // operation reports only failures of its own steps.
        const std::int16_t numero = m_objManejador.intApuntador();
        if (!booEscribirFicheroErrores(entrada, [&](const std::string& registro) {
                m_objManejador.booEscribirFichero(numero, registro);
            }))
            trap.markFailed();
    });
    return trap.ok();
}

bool ClsGestorErrores::booAbrirFicErrores()
{
    ErrorTrap trap;
    trap.step("booAbrirFicErrores", [&] {
        if (!m_objManejador.booAbrir(strFicheroErrores, true))
            trap.markFailed();
    });
    return trap.ok();
}

bool ClsGestorErrores::booCerrarFicErrores()
{
    ErrorTrap trap;
    // The closing runs inside a trap and its outcome is not passed on: the answer is true in
    // either case.
    trap.step("", [&] { m_objManejador.Cerrar(); });
    return true;
}

// Common path of the writers that use the kept descriptor. The callback builds the bytes of its
// entries in memory and they are then written together, so the file is not touched while records
// are being formatted.
bool ClsGestorErrores::booAnadir(const std::function<bool(std::string&)>& p_escribirEntradas)
{
    ErrorTrap trap;
    int fd = -1;
    trap.step("Grabar Error", [&] {
        std::string error;
        fd = intFicheroRetenido(error);
        if (fd < 0)
            throw RuntimeError(75, error);
    });
    // Without a file the entries are not even built, and the error shown is the one about opening.
    if (fd < 0)
        return false;
    std::string bytes;
    trap.step("Grabar Error", [&] {
        if (!p_escribirEntradas(bytes))
            trap.markFailed();
    });
    // What the entries built before a failed one gave is written all the same.
    trap.step("Grabar Error", [&] {
        struct stat st {};
        // The size before writing, to go back to if the write stops halfway; -1 means it is
        // unknown and nothing will be cut.
        const off_t antes = ::fstat(fd, &st) == 0 ? st.st_size : -1;
        std::size_t escritos = 0;
        while (escritos < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.data() + escritos, bytes.size() - escritos);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                const int e = n < 0 ? errno : ENOSPC;
                // No cut record is left for the main program to read.
                if (escritos > 0 && antes >= 0) {
                    // If the file had 500 bytes and the disk fills after 120 of 300 new ones, it
                    // goes back to 500. A failed cut is let pass, as the write error thrown next
                    // is the one to report.
                    [[maybe_unused]] const int cortado = ::ftruncate(fd, antes);
                }
                throw RuntimeError(75, files::failureText(e, strFicheroErrores) + ": '" + strFicheroErrores + "'");
            }
            escritos += static_cast<std::size_t>(n);
        }
    });
    return trap.ok();
}

bool ClsGestorErrores::booGrabarError(const CollectionPtr& p_Errores)
{
    return booAnadir([&](std::string& bytes) {
        return booEscribirFicheroErrores(p_Errores,
                                         [&](const std::string& r) { bytes += clsManejadorFichero::strBytesLinea(r); });
    });
}

bool ClsGestorErrores::booGrabarListaErrores(const CollectionPtr& p_Errores)
{
    return booAnadir([&](std::string& bytes) {
        if (!p_Errores)
            throw RuntimeError(91, "Object variable or With block variable not set");
        for (const auto& e : *p_Errores) {
            // The first entry that fails ends the list and makes the answer false. The lines of
            // the entries before it are already in bytes and booAnadir still writes them.
            if (!booEscribirFicheroErrores(e.value.objectAs<Collection>(), [&](const std::string& r) {
                    bytes += clsManejadorFichero::strBytesLinea(r);
                }))
                return false;
        }
        return true;
    });
}

// Flushes the kept file to disk. It does not open one: with no file held for the current path the
// answer is false.
bool ClsGestorErrores::booAsegurarFichero()
{
    return m_intFichero >= 0 && m_strRetenido == strFicheroErrores && ::fsync(m_intFichero) == 0;
}

bool ClsGestorErrores::booLeerFicheroErrores(std::string& p_strContenido, std::string& p_strError) const
{
    p_strContenido.clear();
    if (m_intFichero < 0 || m_strRetenido != strFicheroErrores) {
        p_strError = "No se puede abrir el fichero";
        return false;
    }
    char bloque[65536];
    // pread carries its own offset, so the reading starts at the beginning wherever the last write
    // ended and does not move the descriptor's position.
    for (off_t desde = 0;;) {
        const ssize_t n = ::pread(m_intFichero, bloque, sizeof bloque, desde);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            p_strError = files::failureText(errno, strFicheroErrores);
            return false;
        }
        if (n == 0)
            return true;
        p_strContenido.append(bloque, static_cast<std::size_t>(n));
        desde += n;
    }
}

bool ClsGestorErrores::booGrabarErrorEjGrave(const std::string& p_strDescripcion, const std::string& p_strRef)
{
    // An entry about the run as a whole: correlative 0, as the print module
    // gives such entries.
    auto entrada = nuevaEntrada(0, strCodigoErroresEjecucion, "GRAVE", p_strDescripcion, p_strRef);
    // Goes straight to the file without booContar, so an execution error is recorded even when the
    // limit of serious errors has been reached.
    return booGrabarError(entrada);
}

// Works in two phases, building and then handing over. If the third piece of a description cannot
// be formatted, the first two are not written either.
bool ClsGestorErrores::booEscribirFicheroErrores(const CollectionPtr& p_Entrada,
                                                 const std::function<void(const std::string&)>& p_escribir)
{
    ErrorTrap trap;
    std::vector<std::string> registros;
    bool construidos = trap.step("Escribir Fichero Errores", [&] {
        if (!p_Entrada)
            throw RuntimeError(91, "Object variable or With block variable not set");
        auto correlativo = p_Entrada->item("CORRELATIVO").toLong();
        if (!correlativo)
            throw RuntimeError(13, "Type mismatch");
        std::string codigo = textoDe(p_Entrada, "CODIGO");
        std::string tipo = textoDe(p_Entrada, "TIPO");
        const std::string descripcion = textoDe(p_Entrada, "DESCRIPCION");
        const std::string referencia = textoDe(p_Entrada, "REFERENCIA");

        std::vector<std::string> trozos;
        // An empty description gives no pieces and is not an error: the loop below does not run
        // and the entry leaves no record.
        if (!DescomponerDescripcion(descripcion, trozos))
            throw RuntimeError(5, "No se conoce la longitud de la descripción del registro de errores.");
        for (const auto& trozo : trozos) {
            auto valores = Collection::create();
            // The values go in by position, without keys, in the order of the record's fields. The
            // empty ones hold the places between the data and cannot be left out.
            for (Value v : {Value(*correlativo), Value(""), Value(referencia), Value(""), Value(codigo), Value(""),
                            Value(tipo), Value(""), Value(trozo)})
                valores->add(v);
            auto avisos = Collection::create();
            std::string registro = m_objProcesador.strCOL_FTO(kTipoRegistro, valores, avisos);
            // A record that cannot be built would be an empty line the main
            // program skips: the entry fails instead, and nothing of it is written.
            if (registro.empty() || !avisos->empty())
                throw RuntimeError(5, "No se ha podido generar el registro de error.");
            registros.push_back(std::move(registro));
            // From the second piece on, the record is marked as a continuation. A description in
            // three pieces gives one record with its code and type and two with "000" and "-----".
            codigo = "000";
            tipo = "-----";
        }
    });
    if (construidos)
        trap.step("Escritura De Fichero Errores", [&] {
            for (const auto& r : registros)
                p_escribir(r);
        });
    return trap.ok();
}

// Splits a description into pieces, at the last space that fits where there is one. The pieces
// joined give the original text, because the space at a break stays at the start of the next
// piece.
std::vector<std::string> ClsGestorErrores::trozosDescripcion(const std::string& p_strDescripcion, long p_lngLongitud)
{
    std::vector<std::string> trozos;
    if (p_lngLongitud <= 0)
        return trozos;
    const long L = p_lngLongitud;
    std::string resto = p_strDescripcion;
    while (!resto.empty()) {
        const long largo = text::len(resto);
        if (largo <= L) {
            trozos.push_back(resto);
            break;
        }
        // One character more than the length is looked at, so that a word ending exactly at the
        // limit is kept whole when a space follows it.
        const std::string ventana = text::left(resto, L + 1);
        long p = 0;
        long pos = 0;
        for (unsigned char c : ventana) {
            // Positions count characters, not bytes: a UTF-8 continuation byte does not advance
            // pos.
            if ((c & 0xC0) != 0x80)
                ++pos;
            // A space in first place is no break. It would give n = 0, and the loop would go on
            // forever taking nothing.
            if (c == ' ' && pos >= 2)
                p = pos;
        }
        // "uno dos tres" with length 7: the window is "uno dos " and its last space is at 8, so n
        // is 7. The pieces are "uno dos" and " tres". With no usable space the word is cut at the
        // length; a leading space is then not counted, so that piece has L + 1 characters.
        long n = p > 0 ? p - 1 : (resto[0] == ' ' ? L + 1 : L);
        trozos.push_back(text::left(resto, n));
        resto = text::mid(resto, n + 1);
    }
    return trozos;
}

bool ClsGestorErrores::DescomponerDescripcion(const std::string& p_strDescripcion,
                                              std::vector<std::string>& p_colTrozos) const
{
    ErrorTrap trap;
    p_colTrozos.clear();
    trap.step("Descomponer Descripción", [&] {
        // Nothing to split is a success with no pieces, and the format is not asked for the
        // length.
        if (p_strDescripcion.empty())
            return;
        // The length comes from the loaded format, so a change of the field's width there changes
        // the splitting with no change here.
        const long L = m_objProcesador.lngLongitudCampo(kTipoRegistro, "", "DESCRIPCION_ERROR");
        // Without a length the splitting could never end.
        if (L <= 0) {
            trap.markFailed();
            return;
        }
        p_colTrozos = trozosDescripcion(p_strDescripcion, L);
    });
    return trap.ok();
}

} // namespace gmi
