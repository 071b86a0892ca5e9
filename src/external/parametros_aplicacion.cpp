// Reading, checking and writing the settings of the settings dialog.
#include "external/parametros_aplicacion.h"

#include "common/regional_settings.h"
#include "common/zeg_fic.h"
#include "common/zeg_fini.h"
#include "platform/error_trap.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/text.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>

namespace kovel::externo {

namespace {
// A text whose conversion throws counts as 0, which the callers below treat as no interval given.
std::int32_t numero(const std::string& texto)
{
    try {
        return lngNumeroInicial(texto);
    } catch (...) {
        return 0;
    }
}
} // namespace

// Starts from the struct's defaults and fills them in three separate steps: updates, installation
// and backup copy.
ParametrosAplicacion CargarParametrosAplicacion(const std::string& p_strIni)
{
    ParametrosAplicacion p;
    kovel::ErrorTrap trap;
    trap.step("Cargar", [&] {
        // Only "S", in either case and with blanks around it, turns the search on. With anything
        // else the period is not read and strIntervalo stays empty.
        const bool automatica = text::ucaseTrim(ZEG_FINI::strLeerINI(p_strIni, "Actualizacion", "Automatica", "N")) == "S";
        if (!automatica) {
            p.intComprobar = 2;
            return;
        }
        // A period of "7" gives intComprobar 1 and strIntervalo "7"; "0" gives 0, a search at
        // every start, and leaves the interval empty.
        const std::int32_t periodo = numero(ZEG_FINI::strLeerINI(p_strIni, "Actualizacion", "Periodo", "0"));
        p.intComprobar = periodo != 0 ? 1 : 0;
        if (periodo != 0)
            p.strIntervalo = std::to_string(periodo);
    });
    trap.step("Cargar", [&] {
        p.intTipoInstalacion =
            text::ucaseTrim(ZEG_FINI::strLeerINI(p_strIni, "Instalacion", "TipoInstalacion", "")) == "RED" ? 1 : 0;
        // Whole: shown cut, it would be written back cut, another folder.
        p.strCarpetaRed = text::trim(
            kovel::ini::readString(kovel::paths::nativePath(p_strIni), "Instalacion", "CarpetaRed", ""));
    });
    trap.step("Cargar", [&] {
        p.booCSA = text::ucaseTrim(ZEG_FINI::strLeerINI(p_strIni, "CSA", "Activa", "N")) == "S";
    });
    return p;
}

// The checks stop at the first that fails, so p_strTexto holds one message. When all pass,
// p_strTexto is left as it came, and callers should look at it and at p_intOpcion only after
// false.
bool booValidarParametrosAplicacion(ParametrosAplicacion& p, const clsGesMsgDll& m,
                                    const std::string& p_strBaseDatosRed,
                                    const std::string& p_strBaseDatosEscritura, std::string& p_strTexto,
                                    int& p_intOpcion)
{
    // The interval matters only for the choice "every so many days"; with the other two, whatever
    // the box holds is let through.
    if (p.intComprobar == 1 && !(numero(p.strIntervalo) > 0)) {
        p_strTexto = m.strMensaje(31, "Debe introducir un número de días superior a Cero");
        p_intOpcion = 0;
        return false;
    }
    if (p.intTipoInstalacion != 1)
        return true;
    // Set once here, as every failure from this point on belongs to the installation page.
    p_intOpcion = 1;
    // Tested before the path is made absolute, since a blank name joined to the current folder
    // would no longer be blank.
    if (text::trim(p.strCarpetaRed).empty()) {
        p_strTexto = m.strMensaje(19, "Debe indicar la carpeta de Red de Instalación de la aplicación");
        return false;
    }
    // A name relative to the current folder stored as typed would name
    // another folder at a start from elsewhere.
    p.strCarpetaRed = paths::absolutePath(text::trim(p.strCarpetaRed));
    const std::string& carpeta = p.strCarpetaRed;
    // Measured on the form to be stored, which can be longer than what was typed: "datos" entered
    // from /srv/app counts as the 14 characters of "/srv/app/datos".
    if (const long largo = text::len(carpeta); largo > ZEG_FINI::kLargoMaximoINI) {
        const std::string texto =
            m.strMensaje(32, "La carpeta de Red (CarpetaRed) tiene %1 caracteres, y no puede pasar de %2");
        // The inner replacement puts in digits only, so the outer one cannot mistake them for its
        // own mark.
        p_strTexto = text::replace(text::replace(texto, "%1", std::to_string(largo)), "%2",
                                   std::to_string(ZEG_FINI::kLargoMaximoINI));
        return false;
    }
    if (!ZEG_FIC::booEsCarpeta(carpeta)) {
        p_strTexto = m.strMensaje(20, "No se encuentra la carpeta de Red");
        return false;
    }
    // Only the file names of the two databases are kept, and they are looked for in the chosen
    // folder: /opt/a/x.db with the folder /mnt/red becomes /mnt/red/x.db.
    const std::string red =
        paths::nativePath(ZEG_FIC::strComponerRuta(carpeta, ZEG_FIC::strExtraerNombreFichero(p_strBaseDatosRed)));
    const std::string trabajo = paths::nativePath(
        ZEG_FIC::strComponerRuta(carpeta, ZEG_FIC::strExtraerNombreFichero(p_strBaseDatosEscritura)));
    // Both files must be there. The message lists both paths even when only one is missing.
    if (!ZEG_FIC::booExisteFichero(red) || !ZEG_FIC::booExisteFichero(trabajo)) {
        p_strTexto = m.strMensaje(21, "La carpeta de Red seleccionada no contiene una instalación en Red") +
                     "\r\n\r\n" + m.strMensaje(22, "No se han encontrado los archivos necesarios") + "\r\n\r\n" + red +
                     "\r\n" + trabajo;
        return false;
    }
    return true;
}

// Does not check the values itself: booValidarParametrosAplicacion must have accepted them, and
// left the absolute folder in them, before this is called.
bool GuardarParametrosAplicacion(const std::string& p_strIni, const ParametrosAplicacion& p)
{
    kovel::ErrorTrap trap;
    trap.step("Cargar", [&] {
        // The three choices fit in two keys that CargarParametrosAplicacion can tell apart: 0 is
        // stored as "S" with an empty period, 1 with 7 days as "S" and "7", 2 as "N" with an empty
        // period. The folder is written for a local installation too, so it is still there if the
        // user goes back to the network one.
        const std::int32_t dias = numero(p.strIntervalo);
        // One write: a cut keeps all of what the user accepted or none of
        // it, never an installation's kind without its folder; a failure
        // is told, and nothing said to be kept.
        ZEG_FINI::EscribirINIExigido(
            p_strIni, {{"Actualizacion", "Automatica", p.intComprobar == 2 ? "N" : "S"},
                       {"Actualizacion", "Periodo", p.intComprobar == 1 && dias > 0 ? std::to_string(dias) : ""},
                       {"Instalacion", "TipoInstalacion", p.intTipoInstalacion == 1 ? "RED" : "LOCAL"},
                       {"Instalacion", "CarpetaRed", p.strCarpetaRed},
                       {"CSA", "Activa", p.booCSA ? "S" : "N"}});
    });
    return trap.ok();
}

// Zero becomes an empty text, just as loading leaves it, so the box looks the same after an edit
// as after a start.
std::string strIntervaloNormalizado(const std::string& p_strTexto)
{
    const std::int32_t n = numero(p_strTexto);
    return n == 0 ? std::string() : std::to_string(n);
}

std::string strDescripcionPrograma(const std::string& p_strExe, std::int32_t p_lngMajor, std::int32_t p_lngMinor,
                                   std::int32_t p_lngRevision)
{
    if (text::trim(p_strExe).empty() || !ZEG_FIC::booExisteFichero(p_strExe))
        return {};
    struct stat st{};
    std::string fecha;
    // If the file's data cannot be read, the date stays empty and the name and version are still
    // returned.
    if (::stat(paths::nativePath(p_strExe).c_str(), &st) == 0) {
        struct tm t{};
        localtime_r(&st.st_mtime, &t);
        const std::string& s = regionalSettings().dateSeparator;
        char b[32];
        // tm_mon counts from 0 and tm_year from 1900, hence the additions: 5 March 2024 with "/"
        // gives "05/03/2024". snprintf cuts the text at the buffer's size should the separator be
        // long.
        std::snprintf(b, sizeof b, "%02d%s%02d%s%04d", t.tm_mday, s.c_str(), t.tm_mon + 1, s.c_str(),
                      t.tm_year + 1900);
        fecha = b;
    }
    std::string version = "v" + std::to_string(p_lngMajor) + "." + std::to_string(p_lngMinor);
    // Version 1, 2 with revision 0 reads "v1.2"; with revision 3, "v1.2.3".
    if (p_lngRevision > 0)
        version += "." + std::to_string(p_lngRevision);
    return ZEG_FIC::strExtraerNombreFichero(p_strExe) + "\n" + fecha + "     " + version;
}

void BorrarArchivoCopiaAutomatica(const std::string& p_strIni, const clsGesMsgDll& m, const std::string& p_strTitulo)
{
    kovel::ErrorTrap trap;
    trap.step("", [&] {
        // The loop has no exit after a successful deletion. The next turn reads the same key,
        // which is not changed here, finds the file gone and shows message 27, which so serves as
        // the confirmation too. Every other outcome returns at once.
        for (;;) {
            const std::string fichero = ZEG_FINI::strLeerINI(p_strIni, "CSA", "ArchivoCSA", "");
            // With no backup file named there is nothing to ask, and the call ends without a box.
            if (fichero.empty())
                return;
            if (!ZEG_FIC::booExisteFichero(fichero)) {
                kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, p_strTitulo,
                                   m.strMensaje(27, "El archivo ya está eliminado"));
                return;
            }
            if (kovel::showMessage(kovel::MsgIcon::Question, kovel::MsgButtons::YesNo, p_strTitulo,
                                   m.strMensaje(28, "¿Desea eliminar el archivo de copia de seguridad automática?")) !=
                kovel::MsgAnswer::Yes)
                return;
            if (!ZEG_FIC::booBorrarFichero(fichero)) {
                kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, p_strTitulo,
                                   m.strMensaje(29, "No se pudo eliminar el archivo"));
                return;
            }
        }
    });
}

} // namespace kovel::externo
