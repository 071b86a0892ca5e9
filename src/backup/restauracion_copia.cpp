// clsGestorCopiaSeguridad: the restore (see gestor_copia_seguridad.h). The
// work folder changes in one place only, the last step, by a rename; every
// earlier step touches only _TMPCS, _bak and temporary files.
#include "backup/gestor_copia_seguridad.h"

#include "backup/conversion_bd.h"
#include "backup/copia_numerada.h"
#include "backup/ficheros_copia.h"
#include "backup/lectura_copia.h"
#include "backup/llamar_informe.h"
#include "backup/reemplazo_bd.h"
#include "backup/ventanas_copia.h"
#include "common/zeg_fic.h"
#include "digest/cls_fic_temporal.h"
#include "external/cls_compresor_pkware.h"
#include "external/zeg_fic_externo.h"
#include "platform/database.h"
#include "platform/error_trap.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/held_file.h"
#include "platform/paths.h"
#include "platform/recordset.h"
#include "platform/runtime_error.h"
#include "platform/shared_folder.h"
#include "platform/text.h"

#include <cctype>
#include <filesystem>
#include <optional>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace text = kovel::text;
namespace backup = kovel::backup;
namespace fs = std::filesystem;

bool existeRuta(const std::string& ruta)
{
    struct stat st {};
    return !text::trim(ruta).empty() && ::lstat(ruta.c_str(), &st) == 0;
}

// The name of the folder a restore expands a backup in, inside the work
// folder. In the office's shared folder each account has one of its own,
// the account's name upper-cased before "_TMPCS" (its number where the
// system gives it no name), kept private while the restore runs: no other
// account reaches what is expanded between its checks and its install,
// and a folder that another account's killed restore left is never in the
// way.
std::string strNombreCarpetaExpansion(bool compartida)
{
    if (!compartida) return clsGestorCopiaSeguridad::kCarpetaTemporal;
    std::string cuenta = std::to_string(::geteuid());
    std::vector<char> datos(16384);
    struct passwd pw {};
    struct passwd* hallada = nullptr;
    if (::getpwuid_r(::geteuid(), &pw, datos.data(), datos.size(), &hallada) == 0 && hallada && pw.pw_name &&
        *pw.pw_name)
        cuenta = pw.pw_name;
    // Only letters, digits, "-" and "." of the name make the folder's.
    for (char& c : cuenta)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.') c = '_';
    return text::ucase(cuenta) + clsGestorCopiaSeguridad::kCarpetaTemporal;
}

// The restore's expansion folder, held open by its descriptor for the whole
// restore. Every step works through its name in the process's descriptor
// folder, which is that very folder wherever it goes: in the shared folder
// another account may rename it away and put a folder of its own at its
// name, and that changes nothing of what is expanded, checked and
// installed.
class CarpetaRetenida {
public:
    // Holds the real folder at `ruta` (a link is not followed) when it is the
    // user's own, and makes it private to the user; otherwise the text of
    // the box that says why (empty once held).
    std::string strRetener(const std::string& ruta)
    {
        struct stat st {};
        if (::lstat(ruta.c_str(), &st) == 0 && st.st_uid != ::geteuid())
            return "La carpeta '" + ruta + "' es de otra cuenta de usuario: no se usa.";
        m_carpeta.reset(::open(ruta.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC), ruta);
        if (!m_carpeta.isOpen() || ::fstat(m_carpeta.fd(), &st) != 0 || st.st_uid != ::geteuid()) {
            m_carpeta.reset();
            const std::string ilegible = backup::strCarpetaIlegible(ruta);
            return ilegible.empty() ? "La carpeta '" + ruta + "' es de otra cuenta de usuario: no se usa." : ilegible;
        }
        // Held by its lock while the restore runs: a start meanwhile leaves
        // it be (BarrerCarpetasExpansion).
        ::flock(m_carpeta.fd(), LOCK_EX | LOCK_NB);
        kovel::files::shareFolder(m_carpeta.fd(), 0700);
        std::string sinNombre;
        m_ruta = m_carpeta.libraryName(&sinNombre);
        if (m_ruta.empty()) return sinNombre;
        return backup::strCarpetaIlegible(m_ruta);
    }
    // The held folder's name for every step ("" while none is held).
    const std::string& ruta() const { return m_ruta; }
    // True when `ruta` (a link there is not followed) still names the held
    // folder.
    bool booSigue(const std::string& ruta) const
    {
        return m_carpeta.isOpen() && kovel::files::stillNames(m_carpeta.fd(), ruta);
    }

private:
    kovel::files::HeldFile m_carpeta;
    std::string m_ruta;
};

std::string mensajeCarpeta(const std::string& idioma, const std::string& carpeta)
{
    return idioma == "C" ? "La carpeta '" + carpeta + "' no es una carpeta de la carpeta de trabajo: no se usa."
                         : "'" + carpeta + "' karpeta ez da lan-karpetako karpeta bat: ez da erabiltzen.";
}

// The refusal of a backup's database, in one box: `motivo` says why.
void rechazar(const std::string& idioma, const std::string& motivoC, const std::string& motivoE)
{
    kovel::showInformation("ZEV", idioma == "C" ? "La copia de seguridad no se ha restaurado: " + motivoC +
                                                      " Sus datos actuales siguen como estaban."
                                                : "Segurtasun kopia ez da berreskuratu: " + motivoE +
                                                      " Zure oraingo datuak lehen bezala daude.");
}

// A name as the boxes quote it: letters outside ASCII shown by their code
// points, so that a name like one of ours is told apart from it; a long one
// cut, with its length in the box's language.
std::string citado(const std::string& nombre, bool euskera) { return text::quotedWithCodePoints(nombre, euskera); }

// The refusal of a backup's database for an object of its own.
void rechazarAjeno(const std::string& idioma, const std::string& ajeno)
{
    rechazar(idioma, "su base de datos contiene " + citado(ajeno, false) + ", que no es de este programa.",
             "bere datu-baseak " + citado(ajeno, true) + " dauka, eta ez da programa honena.");
}

// The text of a missing object, as the box names it.
std::string faltaNombrada(const std::string& idioma, const backup::FaltaEstructura& f)
{
    using Clase = backup::FaltaEstructura::Clase;
    const bool c = idioma == "C";
    const std::string objeto = citado(f.objeto, !c), columna = citado(f.columna, !c);
    switch (f.clase) {
    case Clase::Tabla: return c ? "la tabla " + objeto : objeto + " taula";
    case Clase::Columna:
    case Clase::Definicion:
        return c ? "la columna " + columna + " de la tabla " + objeto : objeto + " taulako " + columna + " zutabea";
    case Clase::Clave: return c ? "la clave principal de la tabla " + objeto : objeto + " taularen gako nagusia";
    case Clase::Indice:
        return c ? "el índice único (" + text::withCodePoints(f.columna) + ") de la tabla " + objeto
                 : objeto + " taularen (" + text::withCodePoints(f.columna, true) + ") indize bakarra";
    case Clase::IndiceNombrado:
        return c ? "el índice " + columna + " de la tabla " + objeto : objeto + " taularen " + columna + " indizea";
    case Clase::Vista: return c ? "la consulta " + objeto : objeto + " kontsulta";
    case Clase::Desencadenador: return c ? "el desencadenador " + objeto : objeto + " abiarazlea";
    case Clase::Distinta: return faltaNombrada(idioma, {f.distinta, f.objeto, f.columna});
    case Clase::Ajena:
    case Clase::Demasiados:
    case Clase::Ninguna: break;
    }
    return {};
}

// True when nothing is missing; otherwise the user is told the first
// thing missing.
bool nadaFalta(const std::string& idioma, const backup::FaltaEstructura& falta)
{
    using Clase = backup::FaltaEstructura::Clase;
    if (falta.clase == Clase::Ninguna) return true;
    if (falta.clase == Clase::Demasiados) {
        const std::string n = text::withThousands(falta.objetos);
        rechazar(idioma,
                 "su base de datos tiene " + n + " objetos (tablas, índices, consultas y desencadenadores), muchos "
                 "más de los que tiene la del programa.",
                 "bere datu-baseak " + n + " objektu ditu (taulak, indizeak, kontsultak eta abiarazleak), programarenak "
                 "dituenak baino askoz gehiago.");
        return false;
    }
    if (falta.clase == Clase::Ajena) {
        rechazarAjeno(idioma, falta.objeto);
        return false;
    }
    if (falta.clase == Clase::Definicion || falta.clase == Clase::Distinta) {
        const bool masculino = falta.clase == Clase::Distinta && (falta.distinta == Clase::IndiceNombrado ||
                                                                  falta.distinta == Clase::Desencadenador);
        rechazar(idioma, "en su base de datos, " + faltaNombrada("C", falta) + " no está " +
                             (masculino ? "definido" : "definida") + " como la necesita el programa.",
                 "bere datu-basean, " + faltaNombrada("E", falta) + " ez dago programak behar duen bezala definituta.");
        return false;
    }
    rechazar(idioma, "a su base de datos le falta " + faltaNombrada("C", falta) + ", que el programa necesita.",
             "bere datu-baseari programak behar duen " + faltaNombrada("E", falta) + " falta zaio.");
    return false;
}

// The checks of a backup's database before anything of it is shown and
// again before it takes the work database's place; the first that fails
// is told in one box, and nothing of it is shown or restored. Each
// database's catalogue is read once, and every check compares those
// descriptions; nothing of the backup runs before its catalogue is judged.
// - It defines no view, trigger or virtual table that the program's design
//   (the empty work database the program ships, `plantilla`) lacks or
//   defines otherwise.
// - It names its design version in a plain T_VERSION: the program writes
//   it into every backup it makes, and without it the restore could not
//   tell whether the file goes in whole or has its rows carried into the
//   work design.
// - Of the work database's design version, it takes the work database's
//   place whole (the transfer copies it as it is), so its design must be
//   the program's own, object by object, and nothing more: a tax number
//   compared with regard to case, a collating sequence the program lacks, a
//   relationship without its cascade, a column out of its place, a rule or
//   an index of its own would hold or leave rows that the program's rules
//   never let in, or refuse those they let in.
// - Of another version, its rows are carried into the work database's
//   design by the transfer, which checks what it needs itself; but it must
//   hold the taxpayers' and returns' tables and columns that the contents
//   report reads (every design has had them), so that the report can be
//   built and no taxpayer comes without a name.
bool copiaAceptable(const std::string& idioma, const backup::DescripcionBD& copia, const std::string& trabajo,
                    const std::string& plantilla)
{
    if (!nadaFalta(idioma, backup::Desmesurada(copia))) return false;
    std::optional<backup::DescripcionBD> leida;
    try {
        leida = backup::DescripcionBD::leer(plantilla);
    } catch (const backup::JuicioInterrumpido&) {
        return false;   // the program is ending
    }
    const backup::DescripcionBD& propia = *leida;
    if (!nadaFalta(idioma, backup::EjecutableAjeno(copia, propia))) return false;
    const auto version = backup::lngVersionLegible(copia);
    if (!version) {
        rechazar(idioma,
                 "su base de datos no dice de qué versión es (la tabla 'T_VERSION' falta, está vacía, no tiene "
                 "un número de versión o su número no es ninguna versión del programa).",
                 "bere datu-baseak ez du esaten zein bertsiotakoa den ('T_VERSION' taula falta da, hutsik dago, "
                 "ez dauka bertsio-zenbakirik edo bere zenbakia ez da programaren bertsio bat).");
        return false;
    }
    if (version == backup::lngVersionLegible(trabajo))
        return nadaFalta(idioma, backup::FaltaEstructuraPropia(copia, propia));
    return nadaFalta(idioma, backup::FaltaParaResumen(copia));
}

// Whether the file begins as every database of this engine does.
bool esBaseDelMotor(const std::string& ruta)
{
    static const std::string cabecera("SQLite format 3\0", 16);
    char leida[16] = {};
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const ssize_t n = ::read(fd, leida, sizeof leida);
    ::close(fd);
    return n == 16 && std::string(leida, 16) == cabecera;
}

// A database expanded from a backup put into rollback-journal mode, at
// file level, before anything opens it: the journal mode is the engine's
// choice, not part of the design, a backup never carries the write-ahead
// log beside its database (so the file holds all of it), and a database in
// write-ahead mode can be neither checked through the read-only connections
// the checks use nor installed as the work database. Bytes 18 and 19 of the
// header say which mode the file is in (1 rollback journal, 2 write-ahead
// log); a file of no database of this engine is left as it is. False when
// the file could not be changed.
bool booModoDiario(const std::string& ruta)
{
    if (!esBaseDelMotor(ruta)) return true;
    const int fd = ::open(ruta.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    unsigned char modo[2] = {};
    bool bien = ::pread(fd, modo, 2, 18) == 2;
    if (bien && modo[0] == 2 && modo[1] == 2) {
        const unsigned char diario[2] = {1, 1};
        bien = ::pwrite(fd, diario, 2, 18) == 2 && ::fsync(fd) == 0;
    }
    return ::close(fd) == 0 && bien;
}

// A backup's database that is not a sound one.
void avisarDanada(const std::string& idioma)
{
    kovel::showInformation("ZEV", idioma == "C" ? "La base de datos de la copia de seguridad está dañada; no se "
                                                  "ha recuperado nada y sus datos actuales siguen como estaban."
                                                : "Segurtasun kopiako datu-basea hondatuta dago; ez da ezer "
                                                  "berreskuratu eta zure oraingo datuak lehen bezala daude.");
}

// The description of a backup's database; nothing, and the user told that
// it is damaged, when its catalogue cannot be read (also one that calls,
// from its own definitions, a function with side effects: the engine
// refuses to read such a design), or told how many objects it holds when
// they are far more than the program's design has. Nothing and no box once
// the program has been asked to end: the restore stops there.
std::optional<backup::DescripcionBD> catalogoLegible(const std::string& idioma, const std::string& bd)
{
    try {
        auto leida = backup::DescripcionBD::leer(bd);
        if (!nadaFalta(idioma, backup::Desmesurada(leida))) return std::nullopt;
        return leida;
    } catch (const backup::JuicioInterrumpido&) {
        return std::nullopt;
    } catch (const kovel::RuntimeError&) {
    }
    avisarDanada(idioma);
    return std::nullopt;
}

} // namespace

bool clsGestorCopiaSeguridad::booRestaurar(bool& p_booCancelado, bool p_booUtilizarConversor)
{
    kovel::ErrorTrap trap;
    const char* titulo = "Restaurar";
    p_booCancelado = false;
    const std::string trabajo = kovel::paths::nativePath(text::trim(strCarpetaTrabajo));
    const std::string carpetaR =
        backup::strRutaSinMayusculas(trabajo, strNombreCarpetaExpansion(booCarpetaCompartida));
    CarpetaRetenida retenida;
    bool carpetaPropia = false;
    // The names the restore gives in the work folder (the settings the
    // contents report keeps, the restored database) last together: the
    // folder is flushed once, at the end, before the user is told anything
    // of the restore; each file is flushed before it is named.
    kovel::files::FolderSyncsDeferred nombres(trabajo);

    trap.step(titulo, [&] {
        if (existeRuta(carpetaR)) {
            if (!backup::booCarpetaReal(trabajo, carpetaR)) {
                kovel::showInformation("", mensajeCarpeta(strIdioma, carpetaR));
                trap.markFailed();
                return;
            }
        } else if (::mkdir(carpetaR.c_str(), 0700) != 0 || !backup::booCarpetaReal(trabajo, carpetaR)) {
            kovel::showInformation("", "No se pudo crear '" + carpetaR + "'.");
            trap.markFailed();
            return;
        }
        // Ours alone while the restore runs, whatever access it had.
        if (const std::string motivo = retenida.strRetener(carpetaR); !motivo.empty()) {
            kovel::showInformation(titulo, motivo);
            trap.markFailed();
            return;
        }
        carpetaPropia = true;
        ZEG_FIC::booVaciarCarpeta(retenida.ruta());
    });

    std::string copia;
    if (trap.ok())
        trap.step(titulo, [&] {
            const auto& elegir = backup::Ventanas().elegir;
            if (!elegir) throw kovel::RuntimeError(429, "No hay ventana para elegir la copia de seguridad.");
            const auto eleccion =
                elegir(strIdioma, strCarpetaSeleccionArchivos, {{"*.ZEV", "Copia de seguridad", "Segurtasun kopia"}});
            if (eleccion.booAceptar) copia = eleccion.strArchivoEscogido;
            else p_booCancelado = true;
        });

    std::string expandido;
    if (trap.ok() && !p_booCancelado) {
        backup::RelojArena reloj;
        m_strCopiaEnCurso = text::trim(copia);
        if (m_strCopiaEnCurso.empty()) trap.markFailed();
        else if (!booRecuperarCabeceras(m_strCopiaEnCurso)) trap.markFailed();
        else if (!booRecomponerFicheros(m_strCopiaEnCurso, false, p_booCancelado, retenida.ruta(), expandido))
            trap.markFailed();
    }

    if (trap.ok() && !p_booCancelado) {
        std::string destino;
        trap.step(titulo, [&] {
            if (!ZEG_FIC::booExisteFichero(expandido)) {
                kovel::showInformation("", "No se pudo completar la restauración ya que no se encontró el archivo "
                                           "temporal de la copia: '" + kovel::files::shownPathOf(expandido) + "'.");
                trap.markFailed();
                return;
            }
            destino = backup::strRutaSinMayusculas(trabajo, ZEG_FIC::strExtraerNombreFichero(expandido));
            std::error_code ec;
            if (!ZEG_FIC::booExisteFichero(destino) || !fs::is_regular_file(destino, ec)) {
                kovel::showInformation("", "No se pudo encontrar la base de datos del programa.");
                trap.markFailed();
                return;
            }
            // The format carries no checksum: what was expanded must be a
            // sound database before it may replace the user's data. Its
            // catalogue is judged first, so that the engine's check runs
            // only over the program's own design.
            const auto leida = catalogoLegible(strIdioma, expandido);
            if (!leida || !copiaAceptable(strIdioma, *leida, destino, strBDPlantilla)) {
                trap.markFailed();
                return;
            }
            if (!booBaseIntegra(expandido)) {
                avisarDanada(strIdioma);
                trap.markFailed();
                return;
            }
        });
        if (trap.ok()) {
            backup::RelojArena reloj;
            trap.step(titulo, [&] {
                bool bien = false;
                if (p_booUtilizarConversor) {
                    if (!objConversorBD) throw kovel::RuntimeError(91, "No hay conversor de bases de datos.");
                    bien = objConversorBD->booTranspasarDatos(expandido, destino);
                } else {
                    std::string error;
                    bien = backup::booReemplazarBD(expandido, destino, error);
                    if (!bien)
                        kovel::showInformation(std::string(ZEG_FIC::kDescripcionModulo) + ":booCopiarFichero",
                                               "Origen: " + kovel::files::shownPathOf(expandido) + "\r\nDestino: " +
                                                   destino + "\r\nError: " + error);
                }
                if (!bien) trap.markFailed();
            });
        }
    }

    // The folder is ours (a real folder inside the work folder, checked
    // above): it goes with everything in it, whatever names the backup gave
    // its files and folders. A link inside is removed, never followed. It is
    // emptied through the held folder, and its name goes only while it still
    // names that folder.
    if (carpetaPropia) {
        std::error_code ec;
        std::vector<fs::path> dentro;
        for (fs::directory_iterator it(retenida.ruta(), ec), fin; !ec && it != fin; it.increment(ec))
            dentro.push_back(it->path());
        for (const fs::path& p : dentro) {
            std::error_code e;
            fs::remove_all(p, e);
            if (e) ec = e;
        }
        if (!ec && retenida.booSigue(carpetaR) && ::rmdir(carpetaR.c_str()) != 0)
            ec = std::error_code(errno, std::generic_category());
        if (ec)
            kovel::showInformation("", strIdioma == "C"
                                           ? "No se pudo borrar la carpeta de trabajo de la restauración: '" +
                                                 carpetaR + "'."
                                           : "Ezin izan da berreskuratzearen lan-karpeta ezabatu: '" + carpetaR + "'.");
    }
    // Named already: a folder that cannot be flushed does not undo it.
    nombres.flush();
    return trap.ok();
}

bool clsGestorCopiaSeguridad::booPasoBloque(const std::string& p_strCopia, const std::string& p_strBloque,
                                            const std::string& p_strDestino, bool& p_booCancelado)
{
    if (m_indice.entradas.size() == 1) {
        if (!booAceptarContenido(p_strCopia, p_strBloque)) {
            p_booCancelado = true;
            return true;
        }
    }
    return booDescomprimirFichero(p_strDestino, p_strBloque);
}

bool clsGestorCopiaSeguridad::booDescomprimirFichero(const std::string& p_strDestino, const std::string& p_strBloque)
{
    kovel::ErrorTrap trap;
    const char* titulo = "Descomprimir fichero";
    // The copy of the file as it was, and then as expanded: each written
    // whole under a temporary name of the folder of copies, and only the
    // one that stays given its number (a copy is never cut, nor written
    // over, whatever room the disk has).
    std::unique_ptr<backup::TemporalNumerada> anterior;
    unsigned modoCopia = 0;
    std::string carpeta, base;
    trap.step(titulo, [&] {
        if (!existeRuta(p_strDestino)) return;
        const std::string trabajo = kovel::paths::nativePath(text::trim(strCarpetaTrabajo));
        carpeta = backup::strRutaSinMayusculas(trabajo, kCarpetaCopias);
        if (!existeRuta(carpeta)) {
            // Private whatever the umask; a shared one keeps the
            // set-group-ID bit it took from the work folder (below).
            if (::mkdir(carpeta.c_str(), 0700) == 0 && !booCarpetaCompartida)
                kovel::files::shareFolder(carpeta, 0700);
        }
        if (!backup::booCarpetaReal(trabajo, carpeta))
            throw kovel::RuntimeError(75, mensajeCarpeta(strIdioma, carpeta));
        // In the shared folder the office's other accounts read the copies:
        // the folder and the copies take its group access.
        if (booCarpetaCompartida) {
            kovel::files::shareFolder(carpeta, kovel::files::sharedFolderMode(trabajo));
            modoCopia = kovel::files::sharedFileMode(carpeta);
        }
        base = ZEG_FIC::strExtraerNombreSinExtension(
            m_indice.entradas.empty() ? std::string() : text::trim(m_indice.entradas.front().NOMBRE));
        // What a restore killed while writing a copy left goes.
        backup::BarrerTemporalesNumeradas(carpeta);
        // Kept only once whole: a copy cut short is never numbered.
        auto copia = std::make_unique<backup::TemporalNumerada>();
        std::string error;
        if (!copia->booCrear(carpeta, base, error) || !copia->booCopiar(p_strDestino, modoCopia, error))
            throw kovel::RuntimeError(75, error);
        anterior = std::move(copia);
    });
    const auto numerar = [&](backup::TemporalNumerada& copia) {
        std::string numerada, error;
        if (!copia.booNumerar(numerada, error)) throw kovel::RuntimeError(58, error);
        strFicheroBAK = numerada;
    };
    bool expandido = false;
    if (trap.ok()) {
        clsCompresorPkware compresor;
        compresor.lngLimiteExpansion = lngLimiteExpansion();
        // A database is put into rollback-journal mode before anything
        // opens it; a file that cannot be is not expanded whole.
        expandido = compresor.bPKWExtract(p_strBloque, p_strDestino) && booModoDiario(p_strDestino);
        if (!expandido) {
            std::string texto = strIdioma == "C" ? "No se ha podido descomprimir el fichero"
                                                 : "Fitxategia ezin izan da deskonprimatu";
            if (compresor.booLimiteExcedido) {
                const std::string limite = text::withThousands(compresor.lngLimiteExpansion);
                texto += strIdioma == "C" ? ": su contenido pasa del límite de " + limite + " bytes."
                                          : ": bere edukiak " + limite + " byteko muga gainditzen du.";
            }
            kovel::showInformation("ZEV", texto);
            trap.markFailed();
        }
    }
    // The numbered copy holds the expanded file; written whole, it is given
    // its number.
    if (expandido && anterior)
        expandido = trap.step(titulo, [&] {
            backup::TemporalNumerada expandida;
            std::string error;
            if (!expandida.booCrear(carpeta, base, error) || !expandida.booCopiar(p_strDestino, modoCopia, error))
                throw kovel::RuntimeError(75, error);
            numerar(expandida);
        });
    // Otherwise it keeps what the file held before; an empty file keeps
    // nothing to come back to, and a numbered copy of none would look like
    // a cut one.
    if (!expandido && anterior && anterior->lngBytes() > 0) {
        kovel::ErrorTrap copiaAnterior;
        copiaAnterior.step(titulo, [&] { numerar(*anterior); });
    }
    return trap.ok();
}

bool clsGestorCopiaSeguridad::booAceptarContenido(const std::string& p_strCopia, const std::string& p_strBloque)
{
    kovel::ErrorTrap trap;
    const char* titulo = "Aceptar Contenido";
    bool aceptado = false;
    std::string temporal;
    trap.step(titulo, [&] {
        temporal = clsFicTemporal().strCrear();
        if (temporal.empty())
            throw kovel::RuntimeError(75, kovel::paths::tempFileFailure("No se pudo crear un fichero temporal."));
        if (!booDescomprimirFichero(temporal, p_strBloque)) return;
        // The catalogue of a database of this engine is judged before
        // anything else reads it; a file of another kind is told apart
        // below, as one of another year.
        std::optional<backup::DescripcionBD> leida;
        if (esBaseDelMotor(temporal)) {
            leida = catalogoLegible(strIdioma, temporal);
            if (!leida) return;
        }
        const bool hayConsultas = colConsultas && colConsultas->count() > 0;
        // Whether it is a backup of this year is answered from the catalogue
        // already read: asking the database would read its stored-query
        // catalogue, which may be a view of its own, before it is judged.
        if (leida && backup::booTieneConsulta(*leida, "RESUMEN_DECLARANTES")) {
            const std::string trabajo = kovel::paths::nativePath(text::trim(strCarpetaTrabajo));
            const std::string propia = backup::strRutaSinMayusculas(
                trabajo, ZEG_FIC::strExtraerNombreFichero(text::trim(m_indice.entradas.front().NOMBRE)));
            if (!copiaAceptable(strIdioma, *leida, propia, strBDPlantilla)) return;
            if (!hayConsultas) {
                aceptado = true;
                return;
            }
            ClsLLamarInforme informe;
            informe.strBDL = strBDLectura;
            informe.strConfiguracion = strFIni;
            informe.strRutaCs = p_strCopia;
            informe.strIdioma = strIdioma;
            informe.strBDE = temporal;
            for (const auto& e : *colConsultas) informe.booAgregarConsultas(e.value.toText());
            informe.strTituloListaElementos = strTituloListaElementos;
            informe.strTituloNumElementos = strTituloNumElementos;
            informe.MostrarFormularioInforme();
            aceptado = informe.booAceptar;
            return;
        }
        if (!hayConsultas) {
            aceptado = true;
            return;
        }
        kovel::showInformation("ZEV", strIdioma == "C"
                                          ? "No se recuperarán los datos por no ser una copia de seguridad de este "
                                            "ejercicio"
                                          : "Ez dira berreskuratuko datuak ez izateagaitik oraingo ekitaldikoak "
                                            "segurtasun-kopia");
    });
    // With the lock file and any journal the database left beside it.
    if (!temporal.empty()) kovel::db::removePrivateCopy(temporal);
    return aceptado && trap.ok();
}

bool clsGestorCopiaSeguridad::booBaseIntegra(const std::string& p_strBD)
{
    try {
        kovel::db::DbError err;
        auto base = kovel::db::Database::open(p_strBD, false, true, err);
        if (!base) return false;
        auto rst = base->openRecordset("PRAGMA integrity_check", kovel::db::RecordsetType::Snapshot, err);
        return rst && !rst->eof() && rst->field(0).toText() == "ok";
    } catch (...) {
        return false;
    }
}
