// The installed network operations (see red_declarantes.h).
#include "main-program/taxpayers/red_declarantes.h"

#include "main-program/startup/gestor_red.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/taxpayers/reapertura_bd.h"
#include "database/interfaz_almac_dao36.h"
#include "platform/database.h"
#include "platform/files.h"
#include "platform/recordset.h"
#include "platform/runtime_error.h"
#include "platform/message_box.h"
#include "platform/text.h"

#include <algorithm>

namespace red_declarantes {

namespace {
std::shared_ptr<Red>& instalada()
{
    static std::shared_ptr<Red> red;
    return red;
}

std::vector<std::pair<std::string, std::string>>& tomados()
{
    static std::vector<std::pair<std::string, std::string>> bloqueos;
    return bloqueos;
}

// A release as the lock table reads it: both empty, every lock; a value,
// that pair; an object alone, every lock of that object.
void Olvidar(const std::string& p_strObjeto, const std::string& p_strValor)
{
    const std::string objeto = kovel::text::ucaseTrim(p_strObjeto);
    const std::string valor = kovel::text::ucaseTrim(p_strValor);
    auto& t = tomados();
    t.erase(std::remove_if(t.begin(), t.end(),
                           [&](const auto& b) {
                               if (objeto.empty() && valor.empty()) return true;
                               if (!valor.empty()) return b.first == objeto && b.second == valor;
                               return b.first == objeto;
                           }),
            t.end());
}
// Why the database file cannot be read now; empty when it reads. Another
// copy holding it exclusively is no failure of the disk.
std::string motivoIlegible(const std::string& p_strRuta)
{
    kovel::db::DbError err;
    auto base = kovel::db::Database::open(p_strRuta, false, true, err);
    if (!base) return err.number == kovel::err::DbOpenedExclusively ? std::string() : err.description;
    auto filas = base->openRecordset("SELECT count(*) FROM sqlite_master", kovel::db::RecordsetType::ForwardOnly, err);
    return filas ? std::string() : err.description;
}

bool avisarIlegible(const std::string& p_strMotivo, bool p_booYaDicho)
{
    if (p_strMotivo.empty()) return false;
    if (!p_booYaDicho)
        kovel::showMessage(kovel::MsgIcon::Exclamation, kovel::MsgButtons::OK, "Base de Datos", p_strMotivo);
    return true;
}
} // namespace

bool booFalloDeDiscoRed()
{
    if (instalada() || !KOVEL_MAIN::objGestorRed || !KOVEL_MAIN::objGestorRed->booActivo()) return false;
    std::string motivo = motivoIlegible(KOVEL_MAIN::objGestorRed->strBD_RED());
    // The file at its name reads, but the connection that refused is still
    // the one of the disk that went.
    if (motivo.empty() && !KOVEL_MAIN::objGestorRed->booAlcanzaSuBD()) motivo = kovel::db::standardErrorText(3043);
    return avisarIlegible(motivo, false);
}

bool booFalloDeDiscoTrabajo(bool p_booYaDicho)
{
    const auto& bd = KOVEL_MAIN::objBDEscritura;
    if (!bd || !bd->Dtb) return false;
    std::string motivo = motivoIlegible(bd->Dtb->path());
    // The file at its name reads, but the connection no longer reaches it
    // (the disk back as another mount that could not be taken for it).
    if (motivo.empty() && bd->Dtb->isOpen() && !bd->Dtb->reachesItsFile())
        motivo = kovel::db::standardErrorText(3043);
    return avisarIlegible(motivo, p_booYaDicho);
}

void Instalar(std::shared_ptr<Red> p_objRed) { instalada() = std::move(p_objRed); }

bool booBloquear(const std::string& p_strObjeto, const std::string& p_strValor)
{
    const auto tomar = [&] {
        return instalada() ? instalada()->booBloquear(p_strObjeto, p_strValor)
                           : !KOVEL_MAIN::objGestorRed || KOVEL_MAIN::objGestorRed->booBloquear(p_strObjeto, p_strValor);
    };
    bool tomado = tomar();
    // Refused through the connection of a disk that went and is back since
    // the last look: the database is opened again (this copy registered
    // anew) and the lock asked once more, never refused as another user's.
    if (!tomado && !instalada() && KOVEL_MAIN::objGestorRed && !KOVEL_MAIN::objGestorRed->booAlcanzaSuBD() &&
        reapertura_bd::booMirarDeNuevo())
        tomado = tomar();
    if (tomado) {
        std::string valor = kovel::text::ucaseTrim(p_strValor);
        if (valor.empty()) valor = "-";
        std::pair<std::string, std::string> bloqueo{kovel::text::ucaseTrim(p_strObjeto), valor};
        if (std::find(tomados().begin(), tomados().end(), bloqueo) == tomados().end()) tomados().push_back(bloqueo);
    }
    return tomado;
}

std::vector<std::pair<std::string, std::string>> colBloqueosTomados() { return tomados(); }

void Desbloquear(const std::string& p_strObjeto, const std::string& p_strValor)
{
    Olvidar(p_strObjeto, p_strValor);
    if (instalada())
        instalada()->Desbloquear(p_strObjeto, p_strValor);
    else if (KOVEL_MAIN::objGestorRed)
        KOVEL_MAIN::objGestorRed->Desbloquear(p_strObjeto, p_strValor);
}

bool booConectarAccesoExclusivo()
{
    if (instalada()) return instalada()->booConectarAccesoExclusivo();
    return !KOVEL_MAIN::objGestorRed || KOVEL_MAIN::objGestorRed->booConectarAccesoExclusivo();
}

bool booConectarAccesoCompartido()
{
    if (instalada()) return instalada()->booConectarAccesoCompartido();
    return !KOVEL_MAIN::objGestorRed || KOVEL_MAIN::objGestorRed->booConectarAccesoCompartido();
}

bool booAccesoExclusivo(const std::string& p_strTitulo, const std::string& p_strIdioma)
{
    const std::string& carpeta = KOVEL_MAIN::strCarpetaTrabajo;
    if (kovel::files::onReadOnlyFileSystem(carpeta)) {
        kovel::showMessage(kovel::MsgIcon::Exclamation, kovel::MsgButtons::OK, p_strTitulo,
                           "La carpeta de trabajo '" + carpeta +
                               "' está en un sistema de archivos de solo lectura: no se puede cambiar nada en ella.");
        return false;
    }
    if (booConectarAccesoExclusivo()) return true;
    if (booFalloDeDiscoRed()) return false;
    kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, p_strTitulo,
                       KOVEL_MAIN::strObtenerMensaje("PAN", 6, p_strIdioma));
    return false;
}

} // namespace red_declarantes
