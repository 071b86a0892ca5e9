// ClsConfInstalacion (see conf_instalacion.h).
#include "main-program/startup/conf_instalacion.h"

#include "backup/conversion_bd.h"
#include "backup/reemplazo_bd.h"
#include "common/zeg_bas.h"
#include "common/zeg_fic.h"
#include "common/zeg_fini.h"
#include "main-program/startup/instalacion_local.h"
#include "main-program/startup/programa.h"
#include "platform/database.h"
#include "platform/end_request.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/shared_folder.h"
#include "platform/text.h"
#include "platform/value.h"

#include <cmath>

namespace KOVEL_MAIN {
namespace {
std::shared_ptr<VentanasInstalacion> g_ventanas;
}
void InstalarVentanasInstalacion(std::shared_ptr<VentanasInstalacion> p_ventanas)
{
    g_ventanas = std::move(p_ventanas);
}

bool booCarpetaRedAdmisible(std::string& p_strRuta, std::string& p_strRechazo)
{
    p_strRechazo.clear();
    p_strRuta = kovel::paths::absolutePath(kovel::text::trim(p_strRuta));
    const long largo = kovel::text::len(p_strRuta);
    if (largo <= ZEG_FINI::kLargoMaximoINI) return true;
    p_strRechazo = "La carpeta '" + p_strRuta + "' tiene " + std::to_string(largo) +
                   " caracteres, y no puede pasar de " + std::to_string(ZEG_FINI::kLargoMaximoINI) + ".";
    return false;
}
} // namespace KOVEL_MAIN

namespace {

namespace text = kovel::text;
namespace db = kovel::db;

const char* kClaveEscritura = "BD_ESCRITURA";

std::string leer(const std::string& ini, const char* seccion, const char* clave, const std::string& defecto)
{
    return ZEG_FINI::strLeerINI(ini, seccion, clave, defecto);
}

} // namespace

ClsConfInstalacion::ClsConfInstalacion() : m_archivosRed(kovel::Collection::create()) {}

bool ClsConfInstalacion::booPrimeraVez() const
{
    return text::ucaseTrim(leer(m_ini, "Instalacion", "PrimeraVez", "S")) == "S";
}

std::string ClsConfInstalacion::strTipoInstalacion() const
{
    return text::ucaseTrim(leer(m_ini, "Instalacion", "TipoInstalacion", "LOCAL"));
}

std::string ClsConfInstalacion::strCarpetaTrabajo() const
{
    std::string carpeta, rechazo;
    booCarpetaTrabajo(carpeta, rechazo);
    return carpeta;
}

bool ClsConfInstalacion::booCarpetaTrabajo(std::string& p_strCarpeta, std::string& p_strRechazo) const
{
    p_strRechazo.clear();
    // The local work folder is the user's data folder; a shared folder keeps
    // its letter case, or it would not open.
    if (strTipoInstalacion() == "LOCAL") {
        p_strCarpeta = programa::strCarpetaDatos();
        return true;
    }
    // Read whole: cut, it would name another folder, where another work
    // database would be taken for the user's.
    std::string red;
    if (!ZEG_FINI::booLeerINIEntero(m_ini, "Instalacion", "CarpetaRed", programa::strCarpetaDatos(), red,
                                    p_strRechazo)) {
        p_strCarpeta.clear();
        return false;
    }
    if (red.empty()) {
        // A network installation without its folder (written by hand, or
        // by a build that wrote the two keys apart and was cut between them).
        p_strCarpeta.clear();
        p_strRechazo = "La instalación en red de '" + m_ini +
                       "' no tiene carpeta de red (CarpetaRed está vacía): indique de nuevo el tipo de instalación.";
        return false;
    }
    p_strCarpeta = kovel::paths::nativePath(red);
    return true;
}

bool ClsConfInstalacion::booCarpetaRedSinIndicar() const
{
    std::string carpeta, rechazo;
    return strTipoInstalacion() != "LOCAL" &&
           ZEG_FINI::booLeerINIEntero(m_ini, "Instalacion", "CarpetaRed", programa::strCarpetaDatos(), carpeta,
                                      rechazo) &&
           carpeta.empty();
}

bool ClsConfInstalacion::booCarpetaCompartida() const
{
    return strTipoInstalacion() != "LOCAL";
}

std::string ClsConfInstalacion::strIdioma() const
{
    return text::ucaseTrim(leer(m_ini, "Opciones", "Idioma", "C"));
}

void ClsConfInstalacion::AgregarArchivosRed(const std::string& p_strArchivo, std::string& p_strkey)
{
    if (p_strArchivo.empty()) return;
    kovel::ErrorTrap trap;
    trap.step("Agregar Archivo Red", [&] {
        const std::string clave = text::trim(p_strkey);
        m_archivosRed->add(kovel::Value(p_strArchivo), clave);
    });
}

bool ClsConfInstalacion::booAgregarTabla(const std::string& p_strTabla, bool p_booTraspasarDatos)
{
    return m_conversion && m_conversion->booAgregarTabla(text::ucaseTrim(p_strTabla), p_booTraspasarDatos);
}

bool ClsConfInstalacion::booCompletarInstalacion()
{
    bool fallo = false;
    kovel::ErrorTrap trap;
    trap.step("Completar Instalacion", [&] {
        if (booPrimeraVez()) {
            // The shared files of a network installation are the data
            // folder's own first-run copies.
            if (!instalacion_local::booCopiasPrimeraVez(strIdioma()) || !booDialogoPrimeraVez()) fallo = true;
        }
    });
    if (!fallo && trap.ok() && booCarpetaRedSinIndicar())
        trap.step("Completar Instalacion", [&] {
            // Told, and the installation asked again; without windows the
            // start cannot go on.
            std::string carpeta, rechazo;
            booCarpetaTrabajo(carpeta, rechazo);
            kovel::showInformation(programa::kTituloPrograma, rechazo);
            if (!KOVEL_MAIN::g_ventanas || !instalacion_local::booCopiasPrimeraVez(strIdioma()) ||
                !booDialogoPrimeraVez())
                fallo = true;
        });
    if (!fallo && trap.ok())
        trap.step("Completar Instalacion", [&] {
            std::string carpeta, rechazo;
            if (!booCarpetaTrabajo(carpeta, rechazo)) {
                kovel::showInformation(programa::kTituloPrograma, rechazo);
                fallo = true;
                return;
            }
            if (!instalacion_local::booComprobarCarpetaTrabajo(carpeta, strIdioma()) || !booActualizarVersion())
                fallo = true;
        });
    return !fallo && trap.ok();
}

bool ClsConfInstalacion::booDialogoPrimeraVez()
{
    auto ventanas = KOVEL_MAIN::g_ventanas;
    // Without windows (a library use, no user to ask) the settings as they
    // stand decide, and nothing is written.
    if (!ventanas) return true;
    bool red = false;
    std::string carpeta;
    // A window left by a request to end the program chose nothing: the
    // installation stays unchosen and is asked again at the next start.
    const auto pedidoFin = [] { return kovel::ending::endRequested() != 0; };
    for (;;) {
        red = ventanas->booRed();
        if (pedidoFin()) return false;
        if (!red) break;
        bool tomada = false;
        while (ventanas->booRutaBD(carpeta) && !pedidoFin()) {
            // Kept as it will be read at every later start, from whatever
            // folder: absolute, and whole.
            std::string rechazo;
            if (!KOVEL_MAIN::booCarpetaRedAdmisible(carpeta, rechazo)) {
                kovel::showInformation("ZEV", rechazo);
                continue;
            }
            int hay = 0;
            for (int i = 1; i <= m_archivosRed->count(); ++i) {
                const std::string nombre = ZEG_FIC::strExtraerNombreFichero(m_archivosRed->item(i).toText());
                if (ZEG_FIC::booExisteFichero(programa::strRuta(carpeta, nombre))) ++hay;
            }
            if (hay == 0 || hay == m_archivosRed->count()) {
                tomada = true;
                break;
            }
            kovel::showInformation("ZEV", "La ruta indicada: " + carpeta + " no es válida.");
        }
        if (pedidoFin()) return false;
        if (tomada && booInstalarArchivosRed(carpeta)) break;
    }
    // The start goes on with what these say: a choice that cannot be kept
    // fails the start with the reason, and is asked again at the next one.
    // Both keys in one write: a cut leaves the file with both or neither,
    // never a network installation without its folder.
    ZEG_FINI::EscribirINIExigido(m_ini, {{"Instalacion", "TipoInstalacion", red ? "RED" : "LOCAL"},
                                         {"Instalacion", "CarpetaRed", red ? carpeta : ""}});
    return true;
}

bool ClsConfInstalacion::booInstalarArchivosRed(const std::string& p_strCarpeta)
{
    kovel::ErrorTrap trap;
    bool bien = true;
    trap.step("Instalar Archivos de Red", [&] {
        // The other workstations' users of the folder's group open them too.
        const unsigned modo = kovel::files::sharedFileMode(p_strCarpeta);
        // The folder flushed once for all the copies.
        instalacion_local::CarpetaDeCopias sincronizar(p_strCarpeta);
        for (int i = 1; i <= m_archivosRed->count() && bien; ++i) {
            const std::string origen = m_archivosRed->item(i).toText();
            const std::string destino = programa::strRuta(p_strCarpeta, ZEG_FIC::strExtraerNombreFichero(origen));
            if (ZEG_FIC::booExisteFichero(destino)) {
                m_primerPuesto = false;
                continue;
            }
            std::string error;
            sincronizar.copia();
            if (!instalacion_local::booCopiarPrivado(kovel::paths::nativePath(origen), destino, error, modo, false)) {
                kovel::showInformation("Copiar Archivo de Red",
                                       error + "\r\nOrigen: " + origen + "\r\nDestino: " + destino);
                bien = false;
            }
        }
    });
    return bien && trap.ok();
}

bool ClsConfInstalacion::booAsignarValoresBD()
{
    m_version = 0;
    bool bien = false;
    kovel::ErrorTrap trap;
    trap.step("booAsignarValoresBD", [&] {
        db::DbError err;
        auto base = db::Database::open(programa::strRuta(programa::strCarpetaPrograma(), m_bdVacia), false, true, err);
        if (!base) db::raise(err);
        auto filas = ZEG_BAS::colConsultaDAO(base, "SELECT MAX(NUMERO) FROM T_VERSION", 0, "", true, false, false);
        if (!filas || filas->count() != 1) return;
        const std::string v = filas->item(1).objectAs<kovel::Collection>()->item(1).toText();
        m_version = static_cast<long>(std::nearbyint(kovel::leadingNumber(v)));
        bien = true;
    });
    return bien && trap.ok();
}

bool ClsConfInstalacion::booComprobarVersion(bool& p_booActualizar, const std::string& p_strBDTrabajo)
{
    p_booActualizar = false;
    bool fallo = false;
    kovel::ErrorTrap trap;
    trap.step("booComprobarVersion", [&] {
        if (!booAsignarValoresBD()) fallo = true;
        if (m_version == 0) {
            kovel::showInformation("ZEV", "La versión de base de datos de escritura no es valida : " +
                                              std::to_string(m_version));
            fallo = true;
        }
        if (fallo) return;
        const long trabajo = m_conversion ? m_conversion->lngVersionBD(p_strBDTrabajo) : 0;
        if (trabajo == 0 && m_conversion && ZEG_FIC::booExisteFichero(p_strBDTrabajo)) {
            // A work database that is there but could not be read (its box
            // said why: a change cut short in it on a folder that cannot be
            // written, say) is not upgraded: the upgrade would only meet the
            // same failure again, a box at each step.
            fallo = true;
        } else if (trabajo > m_version) {
            kovel::showMessage(kovel::MsgIcon::None, kovel::MsgButtons::OK, "ZEV",
                               "Está trabajando con una versión de programa inferior, debe instalarse la versión "
                               "superior");
            fallo = true;
        } else if (trabajo < m_version) {
            p_booActualizar = true;
        }
    });
    return !fallo && trap.ok();
}

bool ClsConfInstalacion::booActualizarVersion()
{
    bool fallo = false;
    kovel::ErrorTrap trap;
    trap.step("booActualizarVersion", [&] {
        if (text::trim(m_bdVacia).empty()) {
            kovel::showInformation("ZEV", "Falta el Nombre de la BD Vacia");
            fallo = true;
            return;
        }
        if (!m_archivosRed->contains(kClaveEscritura)) {
            kovel::showInformation("ZEV", "Falta el Nombre de la BD Escritura ");
            fallo = true;
            return;
        }
        const std::string plantilla = programa::strRuta(programa::strCarpetaPrograma(), m_bdVacia);
        const std::string trabajo = programa::strRuta(
            strCarpetaTrabajo(), ZEG_FIC::strExtraerNombreFichero(m_archivosRed->item(kClaveEscritura).toText()));
        bool actualizar = false;
        if (!booComprobarVersion(actualizar, trabajo)) {
            fallo = true;
            return;
        }
        if (!actualizar) return;
        const std::string temporal = ZEG_FIC::strNombreFicheroTemporal("ZEV");
        bool bien = !temporal.empty() && ZEG_FIC::booCopiarFichero(plantilla, temporal) &&
                    m_conversion->booTranspasarDatos(trabajo, temporal);
        if (bien) {
            // The work database is replaced under its lock: refused while
            // another copy has it open.
            std::string error;
            bien = kovel::backup::booReemplazarBD(temporal, trabajo, error);
            if (!bien) kovel::showInformation("booCopiarFichero", "Origen: " + temporal + "\r\nDestino: " + trabajo +
                                                                       "\r\nError: " + error);
        }
        if (!temporal.empty()) ZEG_FIC::booBorrarFichero(temporal);
        if (!bien) fallo = true;
    });
    return !fallo && trap.ok();
}
