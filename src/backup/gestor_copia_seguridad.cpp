// clsGestorCopiaSeguridad: registration, the save and its check, and the
// reading and splitting of a backup file (see gestor_copia_seguridad.h; the
// restore's own steps are in restauracion_copia.cpp).
#include "backup/gestor_copia_seguridad.h"

#include "backup/conversion_bd.h"
#include "backup/ficheros_copia.h"
#include "backup/ventanas_copia.h"
#include "common/zeg_fic.h"
#include "common/zeg_fini.h"
#include "digest/cls_fic_temporal.h"
#include "external/cls_compresor_pkware.h"
#include "external/zeg_fic_externo.h"
#include "platform/codepage.h"
#include "platform/error_trap.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/held_file.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <QDateTime>

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace {

namespace text = kovel::text;
namespace backup = kovel::backup;

constexpr const char* kTituloPrograma = "Norvelako Zudu Rudaveda";

// Gives -1 when the length cannot be had, which keeps that case apart from an empty file.
// booSalvar raises it to 0 for the index; in LeerIndice a length of -1 would put any block past
// the end of the file.
std::int64_t longitud(const std::string& ruta)
{
    return kovel::files::fileLength(ruta).value_or(-1);
}

// The first bytes of a file (at most `maximo`).
std::string inicioFichero(const std::string& ruta, std::size_t maximo)
{
    std::ifstream f(ruta, std::ios::binary);
    if (!f) throw kovel::RuntimeError(53, "No se encuentra el fichero '" + ruta + "'.");
    std::string datos(maximo, '\0');
    f.read(datos.data(), static_cast<std::streamsize>(maximo));
    // A file shorter than `maximo` ends the read early; gcount tells how much really came, and the
    // cut keeps the padding zeros away from the index reader.
    datos.resize(static_cast<std::size_t>(f.gcount()));
    return datos;
}

// A temporary file that goes when its holder does.
class TemporalCopia {
public:
    TemporalCopia()
    {
        // The path is held for the whole life of the object, so whoever needs the contents must
        // keep the holder alive until they have been copied or compared.
        m_ruta = clsFicTemporal().strCrear();
        if (m_ruta.empty())
            throw kovel::RuntimeError(75, kovel::paths::tempFileFailure("No se pudo crear un fichero temporal."));
    }
    ~TemporalCopia() { ZEG_FIC::booBorrarFichero(m_ruta); }
    // Two holders of one path would each delete it, the first while the second still used it.
    TemporalCopia(const TemporalCopia&) = delete;
    TemporalCopia& operator=(const TemporalCopia&) = delete;
    const std::string& ruta() const { return m_ruta; }

private:
    std::string m_ruta;
};

// Any language other than "C" takes the Basque title; blanks and case do not count here.
std::string tituloClave(const std::string& idioma)
{
    return text::ucaseTrim(idioma) != "C" ? "Segurtasun kopia berreskuratu" : "Restaurar copia de seguridad";
}

} // namespace

clsGestorCopiaSeguridad::clsGestorCopiaSeguridad()
    : objConversorBD(std::make_shared<ClsConversionBD>()), colConsultas(kovel::Collection::create()),
      m_colFicheros(kovel::Collection::create())
{
}

// Each file becomes a small collection of its own with two keyed texts. booSalvar reads them back
// by the same keys, and their order here is the order of the blocks in the backup.
bool clsGestorCopiaSeguridad::booAgregarFichero(const std::string& p_strSubRuta, const std::string& p_strArchivo)
{
    kovel::ErrorTrap trap;
    return trap.step("Agregar fichero", [&] {
        auto entrada = kovel::Collection::create();
        entrada->add(kovel::Value(p_strSubRuta), "SUBRUTINA");
        entrada->add(kovel::Value(p_strArchivo), "NOMBRE");
        m_colFicheros->add(entrada);
    });
}

std::string clsGestorCopiaSeguridad::strNombreCopiaDefecto() const
{
    // strEjercicio wins over the number when it is set: with strModelo "X" and intEjercicio 2023
    // the name is "Copia Seguridad X 2023", and with strEjercicio "2023B" it ends in "2023B".
    return "Copia Seguridad " + strModelo + " " + (strEjercicio.empty() ? std::to_string(intEjercicio) : strEjercicio);
}

long long clsGestorCopiaSeguridad::lngLimiteExpansion() const
{
    const std::string valor =
        text::trim(ZEG_FINI::strLeerINI(ZEG_FIC::strFicheroINIAutoridad(), "COPIA SEGURIDAD", "LimiteBytes", ""));
    char* fin = nullptr;
    const long long n = std::strtoll(valor.c_str(), &fin, 10);
    // The setting counts only when the whole text is a number above zero. "500000" is taken as it
    // is; an empty value, "0", "-5" or "500 MB" (where the reading stops at the blank) falls back
    // to kLimiteExpansion.
    return (!valor.empty() && fin && *fin == '\0' && n > 0) ? n : kLimiteExpansion;
}

// The compressed blocks are gathered in one temporary while m_colCabeceras takes their names and
// sizes in the same order. The index goes in front of the blocks but needs their sizes, so the
// backup itself can only be put together after the last file. The check at the end fills
// m_colCabeceras again from what was written.
bool clsGestorCopiaSeguridad::booSalvar(std::string& p_strFichero, bool& p_booCancelado)
{
    kovel::ErrorTrap trap;
    const char* titulo = "Salvar fichero";
    p_booCancelado = false;
    // Held by pointer so that the file is created inside a step of the trap and still lives until
    // the function returns.
    std::unique_ptr<TemporalCopia> datos;
    trap.step(titulo, [&] { datos = std::make_unique<TemporalCopia>(); });

    // The file window and the overwrite question.
    trap.step(titulo, [&] {
        const auto& guardar = backup::Ventanas().guardar;
        if (!guardar) throw kovel::RuntimeError(429, "No hay ventana para elegir el fichero de la copia.");
        const auto eleccion = guardar(strIdioma, strCarpetaSeleccionArchivos, strNombreCopiaDefecto());
        if (!eleccion.booAceptar) {
            // Cancelling is not a failure: only the flag is set, and the trap stays as it was.
            p_booCancelado = true;
            return;
        }
        p_strFichero = eleccion.strArchivoEscogido;
        if (ZEG_FIC::booExisteFichero(p_strFichero)) {
            // The answer starts as No, so a question that ends without one counts as a refusal and
            // the existing file is kept.
            kovel::MsgAnswer respuesta = kovel::MsgAnswer::No;
            kovel::ErrorTrap pregunta;
            pregunta.step(titulo, [&] {
                respuesta = kovel::showMessage(kovel::MsgIcon::Question, kovel::MsgButtons::YesNo, kTituloPrograma,
                                               text::ucaseTrim(strIdioma) == "E"
                                                   ? "Fitxategi hau badago. Gainean idatzi nahi duzu?"
                                                   : "El Fichero ya existe ¿Desea sobreescribirlo?");
            });
            if (respuesta != kovel::MsgAnswer::Yes) p_booCancelado = true;
        }
    });
    // Up to here only an empty temporary has been created, so a cancelled save leaves the chosen
    // file untouched.
    if (p_booCancelado || !trap.ok()) return trap.ok();

    backup::RelojArena reloj;
    // Entries left by an earlier save or reading would otherwise be listed in the new index with
    // no block of their own.
    m_colCabeceras.clear();
    const std::string destino = kovel::paths::nativePath(text::trim(p_strFichero));
    for (const auto& e : *m_colFicheros) {
        if (!trap.ok()) break;
        const auto fila = e.value.objectAs<kovel::Collection>();
        const std::string sub = fila->item("SUBRUTINA").toText();
        const std::string nombre = fila->item("NOMBRE").toText();
        trap.step(titulo, [&] {
            const std::string fuente =
                backup::strRutaSinMayusculas(strCarpetaTrabajo, ZEG_FIC::strComponerRuta(sub, nombre));
            // The index holds Windows-1252 only: a name it cannot hold would
            // come back as another name.
            std::string bytes;
            if (!kovel::codepage::fromUtf8(sub, kovel::codepage::CodePage::Windows1252, bytes) ||
                !kovel::codepage::fromUtf8(nombre, kovel::codepage::CodePage::Windows1252, bytes))
                throw kovel::RuntimeError(
                    52, (strIdioma == "C" ? "El nombre no se puede guardar en una copia de seguridad: "
                                          : "Izen hau ezin da segurtasun kopia batean gorde: ") +
                            ZEG_FIC::strComponerRuta(sub, nombre));
            TemporalCopia bloque;
            if (!clsCompresorPkware().bPKWCompress(fuente, bloque.ruta())) {
                kovel::showInformation("ZEV", strIdioma == "C" ? "No se ha podido comprimir el fichero"
                                                               : "Fitxategia ezin izan da konprimatu");
                // The step still runs to its end, but the mark stops the loop before the next file
                // and keeps the new backup from being begun.
                trap.markFailed();
            }
            // The compressed size is what the reader uses to step from one block to the next, so
            // it is measured on the finished block, and entries and blocks must be added in the
            // same order.
            m_colCabeceras.push_back({sub, nombre, std::to_string(std::max<std::int64_t>(longitud(bloque.ruta()), 0)),
                                      std::to_string(std::max<std::int64_t>(longitud(fuente), 0))});
            std::string error;
            // From 0 with -1 bytes copies the whole block to the end of those already gathered,
            // with nothing between them.
            if (!backup::booAnexarBytes(bloque.ruta(), 0, -1, datos->ruta(), error))
                throw kovel::RuntimeError(75, error);
        });
    }

    // The new backup is written beside the chosen name, under a marked
    // temporary (files::NewFile), and takes its place only once it has been
    // read back whole and flushed. A file cut by a failed write (a full
    // disk) goes, so that none is taken for a backup; one written whole that
    // fails its check is named "<name>.NUEVO" for the user to look at (never
    // over a file of that name).
    kovel::files::NewFile nuevo;
    std::string error;
    // Each stage from here on runs only while the trap is clear, so a failure in any of them
    // leaves the file under the chosen name as it was.
    if (trap.ok() && !nuevo.begin(destino, 0600, &error)) {
        trap.fail(titulo, 75, destino + ": " + error);
        p_strFichero.clear();
    }
    if (trap.ok() && !booCrearFichero(datos->ruta(), nuevo.temporaryPath(), nuevo.fd())) {
        trap.markFailed();
        nuevo.discard();
        p_strFichero.clear();
    }
    if (trap.ok()) {
        if (!booComprobarCopia(nuevo.temporaryPath())) {
            trap.markFailed();
            const std::string aParte = destino + ".NUEVO";
            // The save has failed either way; when the file cannot be given the second name,
            // p_strFichero comes back empty rather than naming a file that is not there.
            p_strFichero = nuevo.finishAs(aParte, false, &error) ? aParte : std::string();
        } else if (!nuevo.finish(true, &error)) {
            trap.fail(titulo, 75, destino + ": " + error);
            p_strFichero.clear();
        }
    }
    return trap.ok();
}

bool clsGestorCopiaSeguridad::booCrearFichero(const std::string& p_strDatos, const std::string& p_strFichero, int p_fd)
{
    if (text::trim(p_strFichero).empty()) return false;
    kovel::ErrorTrap trap;
    return trap.step("Crear fichero", [&] {
        // The clock is read once, so the date and the time in the index belong to the same instant
        // even when the save runs across midnight.
        const QDateTime ahora = QDateTime::currentDateTime();
        const auto indice = backup::TextoIndice(strClave, ahora.toString("dd/MM/yyyy").toStdString(),
                                                ahora.toString("HH:mm:ss").toStdString(), m_colCabeceras);
        // TextoIndice gives nothing when a field has a character outside the code page. booSalvar
        // has already tried the names, which leaves the key as the text not yet checked.
        if (!indice)
            throw kovel::RuntimeError(5, strIdioma == "C"
                                             ? "La clave o un nombre de fichero no se pueden escribir en la copia."
                                             : "Gakoa edo fitxategi-izen bat ezin da kopian idatzi.");
        std::string error;
        // The index and the files' blocks written by one descriptor.
        if (!backup::booEscribirPrivado(p_fd, p_strFichero, *indice, error, p_strDatos))
            throw kovel::RuntimeError(75, error);
    });
}

// m_colCabeceras and m_indice are emptied first and filled only when every check has passed, so a
// refused file leaves no entries for booRecomponerFicheros to walk. False means either a refusal,
// already shown to the user, or a failure caught by the trap.
bool clsGestorCopiaSeguridad::booRecuperarCabeceras(const std::string& p_strFichero)
{
    m_colCabeceras.clear();
    m_indice = backup::IndiceLeido();
    kovel::ErrorTrap trap;
    const char* titulo = "Recuperar cabeceras";
    bool bien = false;
    trap.step(titulo, [&] {
        const std::string ruta = kovel::paths::nativePath(text::trim(p_strFichero));
        const std::int64_t tamano = longitud(ruta);
        // Only the start of the file is loaded; the full length goes to LeerIndice separately, to
        // check that the blocks fit.
        const std::string inicio = inicioFichero(ruta, backup::kMaximoIndice);
        backup::IndiceLeido indice;
        const auto defecto = backup::LeerIndice(inicio, tamano, indice);
        const auto rechazar = [&](backup::DefectoIndice d) {
            kovel::showInformation(tituloClave(strIdioma),
                                   (strIdioma == "C" ? "La copia de seguridad no se puede usar: "
                                                     : "Segurtasun kopia ezin da erabili: ") +
                                       backup::strDefectoIndice(d, strIdioma) + ".");
        };
        // Without a header there is no key to compare, so this defect goes first. The other
        // defects wait until after the key: somebody with the wrong key is told about the key, not
        // about the state of the list.
        if (defecto == backup::DefectoIndice::SinCabecera) return rechazar(defecto);
        // The key as set is compared, untrimmed, with the field as read.
        if (text::ucase(indice.strClave) != text::ucase(strClave)) {
            kovel::showInformation(tituloClave(strIdioma),
                                   text::ucaseTrim(strIdioma) != "C"
                                       ? "(" + strClave + ")tan agertzen den gakoa ez dator bat sartutakoarekin"
                                       : "La clave no coincide con la de esta copia de seguridad (" + strClave + ")");
            return;
        }
        if (defecto != backup::DefectoIndice::Ninguno) return rechazar(defecto);
        m_indice = indice;
        m_colCabeceras = indice.entradas;
        bien = true;
    });
    return bien && trap.ok();
}

// The block is expanded into a temporary and compared with the source file. A block that does not
// expand leaves `iguales` false, so it counts as different.
bool clsGestorCopiaSeguridad::booComprobarArchivo(const std::string& p_strBloque, const std::string& p_strFuente)
{
    kovel::ErrorTrap trap;
    bool iguales = false;
    trap.step("booComprobarArchivo", [&] {
        TemporalCopia expandido;
        if (!clsCompresorPkware().bPKWExtract(p_strBloque, expandido.ruta())) return;
        std::string resultado, detalle;
        iguales = ZEG_FIC::booCompararFicheros(expandido.ruta(), p_strFuente, resultado, detalle);
    });
    return iguales && trap.ok();
}

bool clsGestorCopiaSeguridad::booComprobarCopia(const std::string& p_strFichero)
{
    kovel::ErrorTrap trap;
    bool bien = false;
    trap.step("Comprobar Copia Seguridad", [&] {
        // The entries are read anew from the file itself, so the check rests on what was written
        // and not on what booSalvar had in memory.
        m_colCabeceras.clear();
        bool cancelado = false;
        std::string expandido;
        // The order matters: the first call fills the m_indice that the second walks, and the
        // second is skipped when the index is refused. The blocks are compared with the work
        // folder as it is now, so a source changed since it was compressed fails the check.
        bien = booRecuperarCabeceras(p_strFichero) &&
               booRecomponerFicheros(p_strFichero, true, cancelado, strCarpetaTrabajo, expandido);
    });
    return bien && trap.ok();
}

// Walks the blocks listed in m_indice, so booRecuperarCabeceras must have accepted the same file
// just before. Each block is cut out into its own temporary, then either compared with the file in
// p_strCarpeta (p_booComprobar) or handed to booPasoBloque to be restored. The first failure or a
// cancel ends the walk.
bool clsGestorCopiaSeguridad::booRecomponerFicheros(const std::string& p_strFichero, bool p_booComprobar,
                                                    bool& p_booCancelado, const std::string& p_strCarpeta,
                                                    std::string& p_strExpandido)
{
    p_booCancelado = false;
    p_strExpandido.clear();
    kovel::ErrorTrap trap;
    const char* titulo = "Recomponer ficheros";
    const std::string ruta = kovel::paths::nativePath(text::trim(p_strFichero));
    // The index holds no position for each block, only sizes. With the data at 250 and sizes 100
    // and 40, the first block is read from 250 and the second from 350.
    std::int64_t desde = m_indice.lngDesplazamiento;
    for (std::size_t i = 0; i < m_indice.entradas.size() && trap.ok() && !p_booCancelado; ++i) {
        const auto& e = m_indice.entradas[i];
        // LeerIndice adds to `entradas` and `tamanos` together, so one position serves both.
        const std::int64_t n = m_indice.tamanos[i];
        trap.step(titulo, [&] {
            // The fields still carry the blanks that fill them to their width, which must go
            // before they can form a path.
            const std::string relativa = ZEG_FIC::strComponerRuta(text::trim(e.SUBRUTINA), text::trim(e.NOMBRE));
            const std::string destino = backup::strRutaSinMayusculas(p_strCarpeta, relativa);
            TemporalCopia bloque;
            std::string error;
            if (!backup::booAnexarBytes(ruta, desde, n, bloque.ruta(), error)) throw kovel::RuntimeError(62, error);
            // Moved on before the two branches part, because the check leaves the step early.
            desde += n;
            if (p_booComprobar) {
                if (!booComprobarArchivo(bloque.ruta(), destino)) trap.markFailed();
                return;
            }
            // Nothing is written outside the folder, whatever the index says
            // or the folder holds. A folder the program cannot read cannot
            // be checked: that is told as it is, never blamed on the backup.
            const std::string carpeta = kovel::paths::nativePath(p_strCarpeta);
            if (const std::string ilegible = backup::strCarpetaIlegible(carpeta); !ilegible.empty())
                throw kovel::RuntimeError(75, ilegible);
            if (!kovel::paths::writeStaysInside(carpeta, destino))
                throw kovel::RuntimeError(75, (strIdioma == "C" ? "La copia quiere escribir fuera de la carpeta '"
                                                                : "Kopiak karpetatik kanpo idatzi nahi du '") +
                                                  kovel::files::shownPathOf(carpeta) + "': " + relativa);
            std::error_code ec;
            // Sub-folders are created only after the path has passed the check above, so a refused
            // name leaves no folder behind.
            std::filesystem::create_directories(std::filesystem::path(destino).parent_path(), ec);
            if (!booPasoBloque(p_strFichero, bloque.ruta(), destino, p_booCancelado)) trap.markFailed();
            else p_strExpandido = destino;
        });
    }
    return trap.ok();
}
