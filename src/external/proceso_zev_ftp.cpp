// The update window's search, download, checks and start of the installer.
#include "external/proceso_zev_ftp.h"

#include "common/zeg_fic.h"
#include "external/b_api_externo.h"
#include "external/cls_ges_actualiz.h"
#include "platform/end_request.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/files.h"
#include "platform/held_file.h"
#include "platform/paths.h"
#include "platform/shared_folder.h"
#include "common/regional_settings.h"
#include "platform/text.h"
#include "platform/value.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace kovel::externo {

// Puts the regional thousands separator into a run of digits. A leading minus is taken off first
// and put back at the end, so that it is not counted as a digit and "-123" does not get a
// separator after its sign. The characters are not checked to be digits, and empty text gives
// empty text.
std::string strConMiles(const std::string& digitos)
{
    const bool negativo = !digitos.empty() && digitos[0] == '-';
    const std::string d = negativo ? digitos.substr(1) : digitos;
    std::string r;
    for (std::size_t i = 0; i < d.size(); ++i) {
        // The separator goes before a digit when the digits from it to the end are a multiple of
        // three, and never before the first one. With "1234567" that happens at i = 1 (6 left) and
        // i = 4 (3 left), giving 1, 234 and 567.
        if (i > 0 && (d.size() - i) % 3 == 0)
            r += kovel::regionalSettings().thousandsSeparator;
        r += d[i];
    }
    return (negativo ? "-" : "") + r;
}

// Formats a size in units of 1024 * 1024 bytes with two decimals and no unit, which the caller
// adds. The number is printed plainly, then cut at its point so that each side gets the regional
// separators: 1572864000 bytes print as "1500.00" and come out as 1, thousands separator, 500,
// decimal separator, 00. The cut relies on printf writing a '.' as its decimal point.
std::string strMegabytes(std::int64_t bytes)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.2f", static_cast<double>(bytes) / 1024.0 / 1024.0);
    const std::string s = b;
    const auto punto = s.find('.');
    return strConMiles(s.substr(0, punto)) + kovel::regionalSettings().decimalSeparator + s.substr(punto + 1);
}

} // namespace kovel::externo

namespace {

using kovel::externo::kTituloVentanaActualizacion;

// The last part of an address or path, "/" read as "\".
std::string nombreFinal(const std::string& ruta)
{
    // With both separators made equal, one search from the end finds the last part whichever style
    // the address uses: "a/b\c.exe" gives "c.exe". An address that ends in a separator leaves an
    // empty name, which becomes "_".
    std::string s = ruta;
    for (char& c : s)
        if (c == '/')
            c = '\\';
    const auto p = s.rfind('\\');
    std::string nombre = p == std::string::npos ? s : s.substr(p + 1);
    // A name that would stand for the folder itself or its parent is kept
    // inside the downloads folder.
    if (nombre.empty() || nombre == "." || nombre == "..")
        nombre = "_" + nombre;
    return nombre;
}

// Gives the local modification time of a file as text: its time of day when `hora` is true,
// otherwise its date, day first. A file that cannot be examined gives empty text, so the question
// in ProcesoBusqueda is then simply shown without it.
std::string fechaHoraFichero(const std::string& ruta, bool hora)
{
    struct stat st{};
    if (::stat(kovel::paths::nativePath(ruta).c_str(), &st) != 0)
        return {};
    struct tm t{};
    localtime_r(&st.st_mtime, &t);
    const auto& reg = kovel::regionalSettings();
    char b[32];
    if (hora)
        std::snprintf(b, sizeof b, "%02d%s%02d%s%02d", t.tm_hour, reg.timeSeparator.c_str(), t.tm_min,
                      reg.timeSeparator.c_str(), t.tm_sec);
    else
        std::snprintf(b, sizeof b, "%02d%s%02d%s%04d", t.tm_mday, reg.dateSeparator.c_str(), t.tm_mon + 1,
                      reg.dateSeparator.c_str(), t.tm_year + 1900);
    return b;
}

// Returns the length in bytes, or -1 when it cannot be read. An error code is used instead of an
// exception, so a missing file reaches the length comparison of booComprobarInstalador and fails
// there like a file of the wrong size.
std::int64_t longitudFichero(const std::string& ruta)
{
    std::error_code ec;
    const auto n = fs::file_size(kovel::paths::nativePath(ruta), ec);
    return ec ? -1 : static_cast<std::int64_t>(n);
}

// Keeps a copy of `origen` as `destino`, with the access `modo`; false, with
// why in `error` (the file, its folder and the reason), when it cannot. The
// copy is written under a name of its own made afresh (so never through a
// link, nor into a file another account made), given its access, and only
// then put in the place of whatever `destino` was: a link there is
// replaced, never followed.
bool booGuardarCopia(const std::string& origen, const std::string& destino, mode_t modo, std::string& error)
{
    const std::string carpeta = fs::path(destino).parent_path().string();
    const auto fallo = [&](const std::string& razon) {
        error = "No se pudo guardar el archivo '" + fs::path(destino).filename().string() + "' en la carpeta '" +
                carpeta + "': " + razon;
        return false;
    };
    // lstat looks at the folder's own name, so a link standing in its place is refused even if it
    // leads to a real folder, with the same reason as a folder that does not exist.
    struct stat st{};
    if (::lstat(carpeta.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return fallo("Path not found");
    // A files::NewFile: a marked temporary made afresh, given its access,
    // flushed, renamed over `destino` (a link there replaced, not followed)
    // and the folder flushed.
    std::string razon;
    kovel::files::NewFile nuevo;
    if (!nuevo.begin(destino, modo, &razon) || !kovel::files::copyInto(origen, nuevo, &razon)) return fallo(razon);
    // The access is set on the open descriptor while the file still has its temporary name, so
    // `destino` never shows the new contents with other permissions. errno is read right in the
    // failing statement, before another call can change it.
    if (!kovel::files::shareFile(nuevo.fd(), modo)) return fallo(std::strerror(errno));
    if (!nuevo.finish(true)) return fallo(std::strerror(errno));
    return true;
}

// A saved installer is a regular file of the downloads folder; anything
// else at its name (a folder, a fifo, a device, a link another account of
// the office planted) is not one, and the installer is downloaded again.
bool booInstaladorGuardado(const std::string& ruta)
{
    struct stat st{};
    return ::lstat(kovel::paths::nativePath(ruta).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

// Removes the log of the previous run whether or not logging is on. The new one is created by the
// first line that EscribirLog writes, so a run that logs nothing leaves no log file.
ProcesoZevFtp::ProcesoZevFtp()
{
    m_strFicheroLog = kovel::paths::dataFolder() + "/QELDA09_GDLL.LOG";
    ZEG_FIC::booBorrarFichero(m_strFicheroLog);
}

ProcesoZevFtp::~ProcesoZevFtp()
{
    CerrarLog();
    BorrarTemporales();
}

// The default text is only handed on to the message manager, which decides when to use it. With no
// manager set the result is empty, not `p_strDefecto`.
std::string ProcesoZevFtp::strTexto(std::int32_t p_lngCodigo, const std::string& p_strDefecto) const
{
    return objGesMsg ? objGesMsg->strMensaje(p_lngCodigo, p_strDefecto) : std::string();
}

// Reduces the language to the two values the rest of the class tests for: "E" when the message
// manager says exactly that, and "C" for any other language or when there is no manager.
std::string ProcesoZevFtp::strIdioma() const
{
    return objGesMsg && objGesMsg->strIdioma == "E" ? "E" : "C";
}

// Although const, this touches the disk: on each call it creates the folder if it is missing and
// sets its access again. Everything that builds a path through it, Detalles included, has that
// effect too.
std::string ProcesoZevFtp::strCarpetaDescargas() const
{
    const std::string carpeta = kovel::paths::nativePath(ZEG_FIC::strComponerRuta(strCarpetaTrabajo, "Descargas"));
    if (!ZEG_FIC::booEsCarpeta(carpeta))
        ZEG_FIC::booCrearRuta(carpeta);
    // Private to the user; in the shared folder every account of the office
    // keeps and finds the downloads there, so the folder takes its group
    // access (one that another account made is left as it is).
    kovel::files::shareFolder(carpeta,
                              booCarpetaCompartida ? kovel::files::sharedFolderMode(strCarpetaTrabajo) : 0700);
    return carpeta;
}

// The shared mode is worked out from the downloads folder itself, and asking for its path first
// makes sure that the folder has been created and given its access before its mode is looked at.
mode_t ProcesoZevFtp::modoDescargas() const
{
    return booCarpetaCompartida ? kovel::files::sharedFileMode(strCarpetaDescargas()) : 0600;
}

// Only the last part of the published address is used, so the descriptor chooses the file's name
// but not its folder. The result is empty while no descriptor is loaded, which is again the case
// after IrAPaso(1).
std::string ProcesoZevFtp::strFicheroMemorizado() const
{
    if (!m_objActualizacion)
        return {};
    return strCarpetaDescargas() + "/" + nombreFinal(m_objActualizacion->strFile);
}

// Depends only on the configured address and not on a loaded descriptor, so the search can offer
// the saved copy when the download fails.
std::string ProcesoZevFtp::strDescriptorMemorizado() const
{
    return strCarpetaDescargas() + "/" + nombreFinal(strArchivoActualizaciones);
}

// Tells whether a file of `n` bytes may go on to the checksum. Refused are positive multiples of
// 64, and lengths above 64 that leave 57 to 63 over. So 120 (remainder 56) passes, 121 (remainder
// 57) and 128 (remainder 0) do not, and 60 passes because the second rule starts above 64.
bool ProcesoZevFtp::booLongitudComprobable(std::int64_t n)
{
    const std::int64_t resto = n % 64;
    if (n > 0 && resto == 0)
        return false;
    return !(n > 64 && resto >= 57);
}

void ProcesoZevFtp::Aviso(const std::string& texto) const
{
    kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, kTituloVentanaActualizacion, texto);
}

void ProcesoZevFtp::Estado(const std::string& texto, bool animar)
{
    if (vista)
        vista->MostrarEstado(texto, animar, false);
}

void ProcesoZevFtp::LimpiarEstado()
{
    if (vista)
        vista->MostrarEstado("", false, true);
}

// Sets whether leaving is possible and tells the view; it closes nothing. The overload without
// arguments is the one that acts on the user's request. The long operations turn this on only
// while there is something to cancel and off again before they tidy up.
void ProcesoZevFtp::Salir(bool habilitado)
{
    m_booSalirHabilitado = habilitado;
    if (vista)
        vista->HabilitarSalir(habilitado);
}

// Every step change goes through here, and staying on the same step does too, to refresh the view.
// Entering step 1 forgets the loaded descriptor and deletes the temporaries, so a search that ends
// without a new version leaves nothing behind. Steps 2 and 3 keep them, because the download and
// the installer still need the descriptor.
void ProcesoZevFtp::IrAPaso(std::int32_t paso)
{
    m_lngPaso = paso;
    m_booSalirHabilitado = true;
    if (paso == 1) {
        BorrarTemporales();
        m_strFicheroDescriptor.clear();
        m_objActualizacion.reset();
    }
    if (vista)
        vista->EstablecerEstado();
    LimpiarEstado();
}

// ---------------------------------------------------------------------------
// Log and temporary files

void ProcesoZevFtp::EscribirLog(const std::string& linea)
{
    if (!booLogActivado)
        return;
    // The file is opened at the first line and stays open until CerrarLog. Any negative value
    // means closed. Since opening truncates, a line written after CerrarLog starts the log anew.
    // O_NOFOLLOW makes the opening fail if a link stands at the log's name; the line is then
    // dropped and the next one tries again.
    if (m_intFicheroLog < 0) {
        const int fd = ::open(kovel::paths::nativePath(m_strFicheroLog).c_str(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
            return;
        m_intFicheroLog = fd;
    }
    const std::string s = linea + "\r\n";
    if (::write(m_intFicheroLog, s.data(), s.size()) < 0) {
        // The line is lost; the log is no reason to stop an update.
    }
}

void ProcesoZevFtp::CerrarLog()
{
    if (m_intFicheroLog >= 0)
        ::close(m_intFicheroLog);
    m_intFicheroLog = -999;
}

void ProcesoZevFtp::EscribirCabeceraLog()
{
    const std::string separador = " " + std::string(80, '-');
    const auto hoy = kovel::Date::today();
    const auto& reg = kovel::regionalSettings();
    char fecha[32];
    std::snprintf(fecha, sizeof fecha, "%04d%s%02d%s%02d", hoy.year(), reg.dateSeparator.c_str(), hoy.month(),
                  reg.dateSeparator.c_str(), hoy.day());
    EscribirLog(separador);
    EscribirLog("     Inicio Proceso ");
    EscribirLog(separador);
    EscribirLog(std::string("     Fecha           : ") + fecha);
    EscribirLog("     Hora            : " + kovel::externo::strAhora());
    EscribirLog("     Carpeta Trabajo : " + strCarpetaTrabajo);
    EscribirLog("     Archivo acts.   : " + kovel::externo::strDireccionVisible(strArchivoActualizaciones));
    EscribirLog(separador);
}

// The name is recorded as soon as it is given, so the file is removed by the destructor or by the
// return to step 1 however the operation that used it ends. Users of the name need not delete it
// themselves.
std::string ProcesoZevFtp::strNuevoTemporal()
{
    const std::string t = ZEG_FIC::strNombreFicheroTemporal("FTP");
    m_colTemporales.push_back(t);
    return t;
}

void ProcesoZevFtp::BorrarTemporales()
{
    for (const auto& t : m_colTemporales)
        ZEG_FIC::booBorrarFichero(t);
    m_colTemporales.clear();
}

// ---------------------------------------------------------------------------
// Progress

void ProcesoZevFtp::ControlProceso(kovel::CollectionPtr& p_colParametros)
{
    // Called back by the running download or checksum, which are handed `this`. The collection
    // means different things for each, so m_lngProcesoActivo, set before the operation starts,
    // chooses how it is read: 1 is a download, 2 a checksum, and with any other value the call
    // does nothing.
    if (!p_colParametros)
        return;
    if (m_lngProcesoActivo == 1) {
        const auto* estado = p_colParametros->find("ESTADO");
        const auto* bytes = p_colParametros->find("BYTES_LEIDOS");
        // An entry that is absent or is not a long counts as 0. State 0 has no text of its own and
        // falls to the default branch; 0 bytes in state 4 is shown as a download that is just
        // starting.
        const std::int32_t e = estado && estado->asLong() ? *estado->asLong() : 0;
        const std::int64_t b = bytes && bytes->asLong() ? *bytes->asLong() : 0;
        std::string texto;
        switch (e) {
        case 1: texto = strTexto(41, "Inicializando") + " ..."; break;
        case 2: texto = strTexto(42, "Comprobando conexión con Internet") + " ..."; break;
        case 3: texto = strTexto(43, "Localizando archivo") + " ..."; break;
        case 4:
            if (b == 0) {
                texto = strTexto(45, "Iniciando descarga del archivo") + " ...";
            } else {
                texto = strTexto(44, "Descargando archivo") + " ... " + kovel::externo::strMegabytes(b);
                // The total appears only when it is known. The descriptor is downloaded with an
                // expected size of 0 and shows just the bytes so far; for an installer of 10485760
                // bytes with half received, the text ends in 5 and 10 megabytes, two decimals
                // each, and "Mb".
                if (m_lngTamanoEsperado > 0)
                    texto += " / " + kovel::externo::strMegabytes(m_lngTamanoEsperado);
                texto += " Mb";
            }
            break;
        case 5: texto = strTexto(46, "Cerrando conexión") + " ..."; break;
        default: texto = "Proceso en Estado '" + std::to_string(e) + "'."; break;
        }
        Estado(texto, true);
    } else if (m_lngProcesoActivo == 2) {
        // The checksum reports far more often than the window needs: 1199 calls return at once and
        // the 1200th updates the text and starts the count again. booComprobarInstalador zeroes
        // the counter, so each check begins with a full round.
        if (++m_lngContadorMD5 < 1200)
            return;
        m_lngContadorMD5 = 0;
        const std::string porcentaje = p_colParametros->count() > 0 ? p_colParametros->item(1).toText() : "";
        Estado(strTexto(21, "Comprobando integridad del archivo descargado") + " ... " + porcentaje, false);
    }
}

// ---------------------------------------------------------------------------
// Search

void ProcesoZevFtp::ProcesoBusqueda(bool p_booModoSilecioso, bool& p_booHayNuevaVersion, std::string& p_strMensaje)
{
    // The same search serves two callers. In silent mode it touches neither view nor step and
    // shows no notice of its own; it answers through the two output parameters. In interactive
    // mode those stay false and empty, and the outcome is shown in messages and by moving to step
    // 2.
    const bool interactivo = !p_booModoSilecioso;
    kovel::ErrorTrap trap;
    const char* titulo = "ProcesoBusqueda";
    p_booHayNuevaVersion = false;
    p_strMensaje.clear();
    if (interactivo)
        Salir(false);

    std::string temporal, memorizado;
    trap.step(titulo, [&] {
        temporal = strNuevoTemporal();
        m_strFicheroDescriptor.clear();
        memorizado = strDescriptorMemorizado();
    });

    std::string fichero;   // the descriptor to load
    bool seguir = trap.ok();
    if (seguir) {
        if (interactivo)
            Estado(strTexto(24, "Iniciando descarga") + " ...", true);
        m_lngTamanoEsperado = 0;
        m_lngProcesoActivo = 1;
        // Leaving is allowed from here because m_lngProcesoActivo is already 1: Salir() then asks
        // the transfer to stop instead of closing the window. m_objFTP is a member, not a local,
        // so that Salir() can reach it while the download call is still running.
        if (interactivo)
            Salir(true);
        std::string error;
        std::int32_t estado = 0;
        bool bien = false;
        trap.step(titulo, [&] {
            m_objFTP = std::make_unique<clsZEV_FTP>();
            m_objFTP->objGesMensajes = objGesMsg;
            m_objFTP->booPruebas = booPruebas;
            m_objFTP->lngTamanoMaximo = kovel::externo::kTamanoMaximoDescriptor;
            bien = m_objFTP->booDescargarFicheroFTP(strArchivoActualizaciones, temporal, error,
                                                    interactivo ? this : nullptr, estado);
        });
        if (bien) {
            fichero = temporal;
        } else {
            EscribirLog("Error en Descarga del archivo de Actualizaciones");
            EscribirLog(error + " en estado " + std::to_string(estado));
            seguir = false;
            if (interactivo) {
                // The saved descriptor is offered only to a user who can answer; a silent search
                // just ends here, with the error in the log. If accepted, it passes through the
                // same loading and server checks as a fresh one. With no saved copy, the
                // download's own error is shown.
                if (ZEG_FIC::booExisteFichero(memorizado)) {
                    const std::string pregunta = strTexto(25, "No se puede recuperar el archivo de actualizaciones") +
                                                 ".\r\n\r\n" +
                                                 strTexto(26, "¿Desea utilizar el archivo recuperado anteriormente?") +
                                                 " " + fechaHoraFichero(memorizado, false) + " .. " +
                                                 fechaHoraFichero(memorizado, true);
                    if (kovel::showMessage(kovel::MsgIcon::Question, kovel::MsgButtons::YesNo,
                                           kTituloVentanaActualizacion, pregunta) == kovel::MsgAnswer::Yes) {
                        fichero = memorizado;
                        seguir = true;
                    }
                } else if (!error.empty()) {
                    Aviso(error);
                }
            }
        }
        m_objFTP.reset();
        m_lngProcesoActivo = 0;
        if (interactivo)
            Salir(false);
    }

    if (seguir) {
        if (interactivo)
            Estado(strTexto(27, "Cargando fichero de configuración") + " ...");
        // The descriptor is read into a local object and moved to m_objActualizacion only after
        // every check below, so a rejected one never becomes the version that the other steps work
        // with.
        auto lector = std::make_unique<clsActualizacion>();
        bool cargado = false;
        trap.step(titulo, [&] { cargado = lector->booCargarArchivoIAV(fichero); });
        if (cargado) {
            // The installer must come from the server the descriptor came
            // from, by a path that does not climb out of its folder: the
            // descriptor could otherwise send the program anywhere.
            kovel::externo::OrigenDireccion a, b;
            std::string errorBiblioteca, rutaInsegura;
            std::size_t largo = 0;
            // The path check has two ways to fail: a positive `largo` means too long, and 0 means
            // unsafe, with the offending part in `rutaInsegura`. That is why the length is tested
            // first below, as both cases leave `segura` false.
            const bool segura = !kovel::externo::booRutaInsegura(lector->strFile, &rutaInsegura, &largo);
            // Scheme, server and port must all match, so the same server on another port is
            // refused. The chain stops at the first failure, so `a` and `b` are compared only when
            // both addresses could be taken apart. If that failed with a message, it is shown in
            // place of the general one.
            const bool mismo = kovel::externo::booOrigenDireccion(strArchivoActualizaciones, a, &errorBiblioteca) &&
                               kovel::externo::booOrigenDireccion(lector->strFile, b, &errorBiblioteca) &&
                               a.esquema == b.esquema && a.servidor == b.servidor && a.puerto == b.puerto &&
                               !b.conCredenciales && !b.rutaSube && kovel::externo::booEsquemaPermitido(b.esquema);
            if (!segura && largo > 0) {
                cargado = false;
                lector->strMensajeError =
                    strIdioma() == "E"
                        ? "Instalazio-fitxategiaren helbideko bidea luzeegia da: " + std::to_string(largo) +
                              " byte (gehienez " + std::to_string(kovel::externo::kLongitudMaximaRuta) + ")."
                        : "La ruta de la dirección del archivo de instalación es demasiado larga: " +
                              std::to_string(largo) + " bytes (como máximo " +
                              std::to_string(kovel::externo::kLongitudMaximaRuta) + ").";
            } else if (!segura) {
                cargado = false;
                lector->strMensajeError =
                    (strIdioma() == "E" ? "Instalazio-fitxategiaren helbideko bidea ez da segurua: '"
                                        : "La ruta de la dirección del archivo de instalación no es segura: '") +
                    rutaInsegura + "'.";
            } else if (!mismo) {
                cargado = false;
                lector->strMensajeError = !errorBiblioteca.empty()
                                              ? errorBiblioteca
                                              : "La dirección del archivo de instalación no está en el servidor de "
                                                "actualizaciones configurado.";
            }
        }
        if (!cargado) {
            EscribirLog("Archivo de actualizaciones rechazado: " + lector->strMensajeError);
            seguir = false;
            if (interactivo)
                Aviso(strTexto(55, "El archivo de actualizaciones está dañado, pruebe a descargarlo de nuevo") +
                      "\r\n\r\nError: " + lector->strMensajeError);
        } else {
            m_objActualizacion = std::move(lector);
        }
    }

    if (seguir) {
        std::string error;
        // Only a fresh descriptor that passed the checks replaces the saved one; when the saved
        // one was used there is nothing to copy. Failing to save is reported but does not stop the
        // search, which goes on with the temporary.
        if (fichero == temporal && !booGuardarCopia(temporal, memorizado, modoDescargas(), error)) {
            EscribirLog("No se pudo guardar el archivo de actualizaciones: " + error);
            if (interactivo)
                Aviso(error);
        }
        // The moment of the search is stored once a descriptor has been accepted, whatever the
        // version comparison then says. Failed downloads and rejected descriptors leave the stored
        // date and time as they were.
        trap.step(titulo, [&] {
            if (objGesActualiz) {
                objGesActualiz->strUltimaF(kovel::externo::strHoy());
                objGesActualiz->strUltimaH(kovel::externo::strAhora());
                objGesActualiz->GuardarParametrosINI(strArchivoINI);
            }
        });
        if (interactivo)
            Estado(strTexto(28, "Comprobando versión") + " ...");
        // Both versions are reduced to one number each and compared as integers, so the two
        // functions must combine their parts in the same way. Equal and newer programs end the
        // search; only an older one goes further.
        const std::int32_t programa = clsActualizacion::lngVersion(lngAppMajor, lngAppMinor, lngAppRevision);
        const std::int32_t publicada = m_objActualizacion->lngVersionUnica();
        if (programa == publicada) {
            if (interactivo)
                Aviso(strTexto(29, "Su aplicación ya está actualizada con la última versión") + ". (" +
                      m_objActualizacion->strDescripcionVersion() + " )");
        } else if (programa > publicada) {
            if (interactivo)
                Aviso(strTexto(30, "Su aplicación tiene una versión superior a la disponible en Internet") + ".");
        } else if (!interactivo) {
            p_booHayNuevaVersion = true;
            p_strMensaje = strTexto(58, "Versión") + ": " + m_objActualizacion->strDescripcionVersion_Numero() +
                           "\r\n\r\n" + strTexto(59, "Fecha de publicación") + ": " + m_objActualizacion->strDate;
        } else {
            std::string notas;
            if (const auto informe = m_objActualizacion->colInforme(strIdioma())) {
                for (std::size_t i = 0; i < informe->size(); ++i)
                    notas += (i ? "\r\n" : "") + (*informe)[i];
            }
            if (vista)
                vista->MostrarNotas(notas);
            // The step is only noted here; the IrAPaso call at the end shows it. On the other
            // paths the step is unchanged, so in step 1 that same call does the cleaning up.
            m_strFicheroDescriptor = fichero;
            m_lngPaso = 2;
        }
    }

    if (interactivo)
        IrAPaso(m_lngPaso);
}

// ---------------------------------------------------------------------------
// Download and checks

bool ProcesoZevFtp::booComprobarInstalador(const std::string& ruta, bool& cancelado)
{
    // Judges a file against the loaded descriptor, which must exist. The cheap checks come first
    // and the checksum, which reads the file, last. `cancelado` lets callers tell a user who
    // stopped the check from a file that failed it: they delete the file only in the second case.
    cancelado = false;
    const clsActualizacion& d = *m_objActualizacion;
    const std::int64_t longitud = longitudFichero(ruta);
    const std::string danado = strTexto(22, "El archivo de actualizaciones no se descargó correctamente") + ".";
    Estado(strTexto(20, "Comprobando tamaño del archivo descargado") + " ...");
    if (longitud != d.lngSize) {
        Aviso("Tamaño del archivo Incorrecto.");
        return false;
    }
    Estado(strTexto(21, "Comprobando la integridad del archivo descargado") + " ...");
    // Without a published sum there is nothing to compare with. Stopping here also means that an
    // empty digest is never matched against an empty sum.
    if (d.strControl.empty()) {
        Aviso(danado + "\r\n\r\nEl archivo de actualizaciones no indica la suma de control del archivo de "
                       "instalación; no se puede comprobar.");
        return false;
    }
    if (!booLongitudComprobable(longitud)) {
        Aviso(danado + "\r\n\r\nLa longitud del archivo de instalación no permite comprobar su suma de control; "
                       "el editor debe publicarlo completado.");
        return false;
    }
    m_lngProcesoActivo = 2;
    m_lngContadorMD5 = 0;
    Salir(true);
    m_objMD5 = std::make_unique<clsMD5>();
    m_objMD5->booSolicitudCancelacion = false;
    m_objMD5->strMensajeSolicitudCancelacion =
        strTexto(54, "¿Desea cancelar el proceso de comprobación de la integridad del archivo?");
    const std::string digest = m_objMD5->DigestFileToHexStr(kovel::paths::nativePath(ruta), 0, std::nullopt, this);
    // Both conditions are needed: an empty digest without a request is a failed calculation, and a
    // request that still ended in a digest leaves the file to be judged by it. The flag has to be
    // read before m_objMD5 is released.
    cancelado = digest.empty() && m_objMD5->booSolicitudCancelacion;
    const bool bien = !cancelado && m_objMD5->booProcesoOK() && digest == d.strControl;
    m_objMD5.reset();
    Salir(false);
    m_lngProcesoActivo = 0;
    if (!bien && !cancelado)
        Aviso(danado);
    return bien;
}

bool ProcesoZevFtp::MemorizarDescarga(const std::string& origen)
{
    kovel::ErrorTrap trap;
    bool bien = false;
    std::string error;
    // `bien` stays false if the step is interrupted, and `error` may then be empty, so no blank
    // notice is shown. Success needs both the copy and a trap with no error.
    trap.step("MemorizarDescarga",
              [&] { bien = booGuardarCopia(origen, strFicheroMemorizado(), modoDescargas(), error); });
    if (!bien && !error.empty())
        Aviso(error);
    return bien && trap.ok();
}

// Step 2. A saved installer spares the download but not the check. A new one goes to a temporary,
// is checked there and only then copied to the downloads folder, so an unchecked download never
// takes the saved name.
bool ProcesoZevFtp::booDescargar()
{
    kovel::ErrorTrap trap;
    bool fallo = false;
    Salir(false);
    const std::string destino = strNuevoTemporal();
    Estado(strTexto(18, "Comprobando descargas") + " ...");
    const std::string memorizado = strFicheroMemorizado();
    const bool usarMemorizado = booInstaladorGuardado(memorizado);
    if (!usarMemorizado) {
        Aviso(strTexto(61, "Dependiendo del tamaño de la actualización y de la velocidad de la conexión, el "
                           "proceso puede durar varios minutos."));
    }
    // The notice closed by a request to end the program was read by no one:
    // nothing is downloaded, checked or kept.
    if (kovel::ending::endRequested() != 0) {
        LimpiarEstado();
        IrAPaso(m_lngPaso);
        return false;
    }
    if (!usarMemorizado) {
        Estado(strTexto(19, "Iniciando descarga") + " ...", true);
        m_lngTamanoEsperado = m_objActualizacion->lngSize;
        m_lngProcesoActivo = 1;
        Salir(true);
        std::string error;
        std::int32_t estado = 0;
        bool bien = false;
        trap.step("cmd_Click", [&] {
            m_objFTP = std::make_unique<clsZEV_FTP>();
            m_objFTP->objGesMensajes = objGesMsg;
            m_objFTP->booPruebas = booPruebas;
            // The published size is the ceiling of the transfer, so a longer file is cut short
            // instead of filling the disk. The limit passed is at least 1, even if the descriptor
            // says 0 or less.
            m_objFTP->lngTamanoMaximo = std::max<std::int64_t>(m_objActualizacion->lngSize, 1);
            bien = m_objFTP->booDescargarFicheroFTP(m_objActualizacion->strFile, destino, error, this, estado);
        });
        // The excess has to be asked of m_objFTP before it is released below. The pointer is
        // tested because the step may have failed before creating the object.
        if (!bien) {
            // An installer longer than published fails as one of the wrong
            // size, without waiting for the rest of it.
            if (m_objFTP && m_objFTP->booTamanoExcedido())
                Aviso("Tamaño del archivo Incorrecto.");
            else if (!error.empty())
                Aviso(error);
            fallo = true;
        }
        m_objFTP.reset();
        Salir(false);
        m_lngProcesoActivo = 0;
    }
    const std::string fichero = usarMemorizado ? memorizado : destino;
    // An installer that arrived whole as the program was asked to end, or
    // while it was checked, is not kept.
    if (!fallo && !usarMemorizado && kovel::ending::endRequested() != 0)
        fallo = true;
    if (!fallo) {
        bool cancelado = false;
        if (!booComprobarInstalador(fichero, cancelado)) {
            fallo = true;
            // A saved installer that no longer passes is not kept.
            if (usarMemorizado && !cancelado)
                ZEG_FIC::booBorrarFichero(memorizado);
        }
    }
    if (!fallo && !usarMemorizado && kovel::ending::endRequested() != 0)
        fallo = true;
    if (!fallo) {
        Estado(strTexto(23, "Guardando el archivo descargado") + " ...");
        if (!usarMemorizado && !MemorizarDescarga(destino))
            fallo = true;
    }
    LimpiarEstado();
    // A failure stays in step 2 with the descriptor still loaded, so the user can try again
    // without a new search. The temporary is not deleted here; it waits for step 1 or the
    // destructor.
    IrAPaso(fallo ? m_lngPaso : 3);
    return !fallo && trap.ok();
}

// Step 3. The file is checked again right before it is started, because it may have changed since
// the download or come from an earlier session. The window closes only if the installer was
// started.
void ProcesoZevFtp::IniciarInstalador()
{
    Salir(false);
    const std::string ruta = strFicheroMemorizado();
    bool iniciado = false;
    if (!booInstaladorGuardado(ruta)) {
        Aviso(strTexto(17, "Archivo no encontrado") + " '" + ruta + "'.");
    } else {
        // What is checked and started is a file no other account can write:
        // in the shared folder, a copy of the saved installer in the user's
        // own data folder.
        std::string instalador = ruta, error;
        bool copiado = true;
        if (booCarpetaCompartida) {
            const std::string propia = kovel::paths::dataFolder() + "/Descargas";
            ZEG_FIC::booCrearRuta(propia);
            kovel::files::shareFolder(propia, 0700);
            instalador = propia + "/" + nombreFinal(ruta);
            copiado = booGuardarCopia(ruta, instalador, 0600, error);
            if (!copiado)
                Aviso(error);
        }
        bool cancelado = false;
        // The permission to execute is given only after this check passes; until then the user's
        // file is kept without it. In the shared case the check reads the private copy, the very
        // file that is started, and not the shared one.
        if (copiado && booComprobarInstalador(instalador, cancelado)) {
            const std::string nativa = kovel::paths::nativePath(instalador);
            std::string mensaje;
            if (!kovel::files::shareFile(nativa, 0700)) {
                Aviso("No se pudo preparar el archivo de instalación para su ejecución.");
            } else if (B_API::booLanzarProceso(nativa, 1, false, mensaje)) {
                iniciado = true;
            } else if (!mensaje.empty()) {
                Aviso(mensaje);
            }
        } else if (copiado && !cancelado) {
            // A file that failed is removed together with its private copy, so the next
            // booDescargar finds no saved installer and downloads it again. A cancelled check
            // leaves both in place. The step does not change here: another attempt in step 3
            // reports the file as not found.
            ZEG_FIC::booBorrarFichero(ruta);
            if (instalador != ruta)
                ZEG_FIC::booBorrarFichero(instalador);
        }
        LimpiarEstado();
    }
    Salir(true);
    if (vista)
        vista->EstablecerEstado();
    if (iniciado) {
        // Set before the view is closed, so that the request to end the program is already in
        // place by then.
        m_booTerminarAplicacion = true;
        if (vista)
            vista->Cerrar();
    }
}

// ---------------------------------------------------------------------------
// Buttons

void ProcesoZevFtp::Siguiente()
{
    // These two only satisfy the signature: an interactive search reports through the view. The
    // result of booDescargar is ignored too, since it has already moved to the right step itself.
    bool hay = false;
    std::string mensaje;
    switch (m_lngPaso) {
    case 1: ProcesoBusqueda(false, hay, mensaje); break;
    case 2: booDescargar(); break;
    case 3: IniciarInstalador(); break;
    default: break;
    }
}

void ProcesoZevFtp::Anterior()
{
    // Going back from 3 to 2 keeps the descriptor and the saved installer; from 2 to 1 it drops
    // the descriptor, so a new search is needed. In step 1 nothing happens.
    if (m_lngPaso == 2 || m_lngPaso == 3)
        IrAPaso(m_lngPaso - 1);
}

void ProcesoZevFtp::CopiaSeguridad()
{
    // No backup is made here: the flag records the request, the user is told to come back to the
    // update afterwards, and the window closes.
    m_booLanzarCopiaSeguridad = true;
    Aviso(strTexto(60, "Recuerde que una vez que haya realizado la copia de seguridad, deberá acceder a la opción "
                       "Ayuda / Buscar actualizaciones"));
    if (vista)
        vista->Cerrar();
}

void ProcesoZevFtp::Salir()
{
    // While an operation runs, this only asks it to stop; the window stays open and the running
    // method restores the state when its call returns. With nothing to cancel, it closes the
    // window.
    if (m_lngProcesoActivo == 1 && m_objFTP)
        m_objFTP->Socilitud_CancelarProceso();
    else if (m_lngProcesoActivo == 2 && m_objMD5)
        m_objMD5->booSolicitudCancelacion = true;
    else if (vista)
        vista->Cerrar();
}

std::vector<ProcesoZevFtp::Detalle> ProcesoZevFtp::Detalles() const
{
    std::vector<Detalle> filas;
    if (!m_objActualizacion)
        return filas;
    const auto& d = *m_objActualizacion;
    const std::string ruta = strFicheroMemorizado();
    // Either separator is accepted and the last one stays with the folder, so "/x/Descargas/a.exe"
    // gives "/x/Descargas/". A path without separators gives an empty folder.
    const auto barra = ruta.find_last_of("\\/");
    const std::string carpeta = barra == std::string::npos ? "" : ruta.substr(0, barra + 1);
    const std::string tamano = kovel::externo::strConMiles(std::to_string(d.lngSize));
    filas.push_back({strTexto(34, "Versión"), std::to_string(d.lngAppMajor) + "." + std::to_string(d.lngAppMinor), ""});
    filas.push_back({strTexto(35, "Fecha"), d.strDate, ""});
    filas.push_back({strTexto(36, "Archivo"), nombreFinal(ruta), "", true});
    filas.push_back({strTexto(37, "Carpeta"), carpeta, carpeta});
    filas.push_back({strTexto(38, "Tamaño"), tamano + " Bytes", ""});
    filas.push_back({strTexto(39, "Control"), d.strControl, ""});
    return filas;
}
