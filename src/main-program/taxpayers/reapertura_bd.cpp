// The work database opened again after its disk came back (see
// reapertura_bd.h).
#include "main-program/taxpayers/reapertura_bd.h"

#include "database/interfaz_almac_dao36.h"
#include "main-program/startup/gestor_red.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/programa.h"
#include "main-program/taxpayers/red_declarantes.h"
#include "platform/database.h"
#include "platform/held_file.h"
#include "platform/message_box.h"
#include "platform/run_time_texts.h"

#include <QEvent>
#include <QObject>

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <optional>
#include <unistd.h>

namespace reapertura_bd {

namespace {

namespace db = kovel::db;

// The header fields read: the identity (the "user version") and the file
// change counter, both big-endian 32-bit numbers.
constexpr off_t kIdentidad = 60;
constexpr off_t kContador = 24;

std::optional<std::uint32_t> campoCabecera(const std::string& ruta, off_t desde)
{
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    unsigned char cabecera[100] = {};
    const ssize_t n = ::pread(fd, cabecera, sizeof cabecera, 0);
    ::close(fd);
    if (n != static_cast<ssize_t>(sizeof cabecera) || std::memcmp(cabecera, "SQLite format 3", 16) != 0)
        return std::nullopt;
    const unsigned char* b = cabecera + desde;
    return (static_cast<std::uint32_t>(b[0]) << 24) | (static_cast<std::uint32_t>(b[1]) << 16) |
           (static_cast<std::uint32_t>(b[2]) << 8) | b[3];
}

bool vasco() { return kovel::messageLanguageIsBasque(); }

std::string idioma() { return vasco() ? "E" : "C"; }

// The connection whose identity was read, and that identity.
std::weak_ptr<db::Database> g_conexion;
std::uint32_t g_identidad = 0;

// A commit the engine reported failed: the file tells now whether it was
// stored (its change counter raised since), in one box.
void ComprobarSinConfirmar(db::Database& bd)
{
    if (!bd.commitUnconfirmed()) return;
    const std::optional<unsigned long> antes = bd.changeCounterBeforeUnconfirmedCommit();
    bd.forgetUnconfirmedCommit();
    const std::optional<std::uint32_t> ahora = campoCabecera(bd.path(), kContador);
    const std::string ruta = "'" + bd.path() + "'";
    std::string texto;
    if (!antes || !ahora)
        texto = vasco() ? "Ezin izan da egiaztatu berretsi ezin izan zen grabaketa " + ruta +
                              " datu-basean dagoen. Begiratu datuak, eta grabatu berriro behar bada."
                        : "No se ha podido comprobar si lo que no se pudo confirmar está en la base de datos " + ruta +
                              ". Revise los datos y vuelva a grabarlos si hace falta.";
    else if (*ahora != *antes)
        texto = vasco() ? "Egiaztatu da: berretsi ezin izan zen grabaketa " + ruta + " datu-basean dago."
                        : "Se ha comprobado: lo que no se pudo confirmar está grabado en la base de datos " + ruta + ".";
    else
        texto = vasco() ? "Egiaztatu da: berretsi ezin izan zen grabaketa ez dago " + ruta +
                              " datu-basean. Grabatu berriro."
                        : "Se ha comprobado: lo que no se pudo confirmar no está grabado en la base de datos " + ruta +
                              ". Vuelva a grabarlo.";
    kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, "Base de Datos", texto);
}

// This copy's presence and locks taken again on the disk that came back:
// the network manager made anew, as the start makes it, the old one (whose
// presence file and connection lay on the dead mount) let go first so that
// the name it removes is its own.
void RetomarRed()
{
    if (!KOVEL_MAIN::objGestorRed) return;
    const auto bloqueos = red_declarantes::colBloqueosTomados();
    KOVEL_MAIN::objGestorRed.reset();
    auto red = std::make_shared<clsGestorRed>(programa::strCarpetaDatos());
    red->booCarpetaCompartida(KOVEL_MAIN::booCarpetaCompartida);
    std::string usuarios = programa::strRuta(KOVEL_MAIN::strCarpetaTrabajo, "_Usuarios");
    bool conectado = false;
    {
        // The start's notices (network management switched off) were given
        // at the start; a failure is told below, once.
        const kovel::UnshownBoxes calladas;
        const bool registrado = red->booInicializar(usuarios);
        red->strBD_RED(programa::strRuta(KOVEL_MAIN::strCarpetaTrabajo, programa::kBDRed));
        conectado = registrado && red->booConectarAccesoCompartido();
    }
    KOVEL_MAIN::objGestorRed = red;
    if (!conectado) {
        kovel::showMessage(kovel::MsgIcon::Exclamation, kovel::MsgButtons::OK, programa::kTituloPrograma,
                           vasco() ? "Diskoa itzuli da, baina ezin izan da postu hau berriro erregistratu '" +
                                         usuarios + "' karpetan: beste erabiltzaile batzuen blokeoak ez dira ikusten."
                                   : "El disco ha vuelto, pero no se ha podido volver a registrar este puesto en '" +
                                         usuarios + "': no se ven los bloqueos de otros usuarios.");
        return;
    }
    for (const auto& [objeto, valor] : bloqueos)
        if (!red->booBloquear(objeto, valor == "-" ? std::string() : valor))
            kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, programa::kTituloPrograma,
                               KOVEL_MAIN::strObtenerMensaje("PAN", 7, idioma()));
}

class Vigia : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* p_obj, QEvent* p_evento) override
    {
        switch (p_evento->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Shortcut:
            booAntesDeAccion();
            break;
        case QEvent::MetaCall:
            // A button's click or a menu entry's trigger queued to it.
            if (p_obj && (p_obj->inherits("QAbstractButton") || p_obj->inherits("QAction"))) booAntesDeAccion();
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

std::uint32_t lngIdentidadFichero(const std::string& p_strRuta)
{
    return campoCabecera(p_strRuta, kIdentidad).value_or(0);
}

std::uint32_t lngIdentidadBDTrabajo()
{
    const auto& bd = KOVEL_MAIN::objBDEscritura;
    if (!bd || !bd->Dtb || !bd->Dtb->isOpen()) return 0;
    const std::shared_ptr<db::Database> dtb = bd->Dtb;
    std::uint32_t n = lngIdentidadFichero(dtb->path());
    if (n == 0 && !dtb->isReadOnly()) {
        // Written once; a file that cannot be written keeps none, and is
        // then never opened again by itself.
        db::DbError err;
        const unsigned nuevo = kovel::files::randomNumber(1, 0x7fffffffu);
        if (dtb->execute("PRAGMA user_version = " + std::to_string(nuevo), err)) n = lngIdentidadFichero(dtb->path());
    }
    return n;
}

bool booAntesDeAccion()
{
    static bool s_dentro = false;
    if (s_dentro) return true;
    s_dentro = true;
    struct Fuera {
        ~Fuera() { s_dentro = false; }
    } fuera;

    const auto& bd = KOVEL_MAIN::objBDEscritura;
    if (!bd || !bd->Dtb || !bd->Dtb->isOpen()) return false;
    const std::shared_ptr<db::Database> dtb = bd->Dtb;
    if (dtb->reachesItsFile()) {
        if (g_conexion.lock() != dtb) {
            g_identidad = lngIdentidadBDTrabajo();
            g_conexion = dtb;
        }
        ComprobarSinConfirmar(*dtb);
        return true;
    }
    // A connection not known before it was lost, or a database without an
    // identity, cannot tell that the file at its name is the same one.
    if (g_conexion.lock() != dtb || g_identidad == 0 || dtb->transactionDepth() > 0) return false;
    if (lngIdentidadFichero(dtb->path()) != g_identidad) return false;
    db::DbError err;
    if (!dtb->reopen(err)) {
        kovel::showMessage(kovel::MsgIcon::Exclamation, kovel::MsgButtons::OK, "Base de Datos",
                           kovel::runTimeTextForUser(err.description, vasco()));
        return false;
    }
    RetomarRed();
    ComprobarSinConfirmar(*dtb);
    return true;
}

bool booAvisarConexionPerdida()
{
    const auto& bd = KOVEL_MAIN::objBDEscritura;
    if (!bd || !bd->Dtb || !bd->Dtb->isOpen() || bd->Dtb->reachesItsFile()) return true;
    const std::string ruta = bd->Dtb->path();
    struct stat st {};
    std::string texto;
    if (::stat(ruta.c_str(), &st) != 0)
        texto = kovel::runTimeTextForUser("Could not find file '" + ruta + "'.", vasco());
    else
        texto = vasco() ? "'" + ruta + "' ez da irekita zegoen lan-datu-basea (beste disko bat konektatu da?): "
                                       "ez da erabiliko. Konektatu diskoa berriro, edo itxi programa eta abiarazi berriro."
                        : "'" + ruta + "' no es la base de datos de trabajo que estaba abierta (¿se ha conectado otro "
                                       "disco?): no se usa. Vuelva a conectar el disco, o cierre el programa y vuelva a "
                                       "iniciarlo.";
    kovel::showMessage(kovel::MsgIcon::Exclamation, kovel::MsgButtons::OK, "Base de Datos", texto);
    return false;
}

void Vigilar(QObject& p_objAplicacion)
{
    p_objAplicacion.installEventFilter(new Vigia(&p_objAplicacion));
    booAntesDeAccion();
}

} // namespace reapertura_bd
