// The work database opened again after its disk came back (see
// reapertura_bd.h).
#include "main-program/taxpayers/reapertura_bd.h"

#include "database/interfaz_almac_dao36.h"
#include "main-program/startup/gestor_red.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/programa.h"
#include "main-program/taxpayers/red_declarantes.h"
#include "platform/database.h"
#include "platform/files.h"
#include "platform/held_file.h"
#include "platform/message_box.h"
#include "platform/run_time_texts.h"

#include <QEvent>
#include <QObject>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <unistd.h>

namespace reapertura_bd {

namespace {

namespace db = kovel::db;

bool vasco() { return kovel::messageLanguageIsBasque(); }

std::string idioma() { return vasco() ? "E" : "C"; }

// A text of the run-time texts table with the work database's path in it,
// in the user's language.
std::string texto(const std::string& p_strEspanol, const std::string& p_strRuta)
{
    std::string t = p_strEspanol;
    t.replace(t.find("%1"), 2, p_strRuta);
    return kovel::runTimeTextForUser(t, vasco());
}

// The connection whose identity was read, and that identity.
std::weak_ptr<db::Database> g_conexion;
std::uint32_t g_identidad = 0;

// A commit the engine reported failed: the file tells now whether it holds
// that very commit (its mark), in one box; a raised change counter alone
// could be another workstation's commit, and is told as not known.
void ComprobarSinConfirmar(db::Database& bd)
{
    if (!bd.commitUnconfirmed()) return;
    const db::Database::CommitFound hallado = bd.lookUpUnconfirmedCommit();
    bd.forgetUnconfirmedCommit();
    kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, "Base de Datos",
                       strTextoSinConfirmar(hallado, bd.path()));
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
                           texto("El disco ha vuelto, pero no se ha podido volver a registrar este puesto en '%1': no "
                                 "se ven los bloqueos de otros usuarios.",
                                 usuarios));
        return;
    }
    for (const auto& [objeto, valor] : bloqueos)
        if (!red->booBloquear(objeto, valor == "-" ? std::string() : valor))
            kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, programa::kTituloPrograma,
                               KOVEL_MAIN::strObtenerMensaje("PAN", 7, idioma()));
}

// What the last look at the work database's file found.
enum class Estado {
    Alcanza,       // the connection reaches its file
    SinFichero,    // lost, and no file at its name (or the mount does not answer)
    OtraBD,        // lost, and the file at its name is another database or an older copy
    Perdida,       // lost, and the file at its name is this database: to be opened again
    SinEscritura,  // the same, but it cannot be written now (a disk plugged back write-protected)
};

// One look at the file system for the connection, on a thread of its own,
// waited for a short while at most: a mount that does not answer (a FUSE
// server stopped, a share gone) holds up that thread only, and no other
// look starts until it ends.
struct Mirada {
    db::Database::FileLook ficha;
    bool alcanza = true;
    std::optional<std::uint32_t> identidad, contador;
    bool escribible = true;   // the file and its folder (where its journal goes)
};

// Whether the database file at `p_strRuta` and its folder can be written.
bool booEscribible(const std::string& p_strRuta)
{
    const std::string carpeta = std::filesystem::path(p_strRuta).parent_path().string();
    return !kovel::files::onReadOnlyFileSystem(carpeta) && ::access(carpeta.c_str(), W_OK) == 0 &&
           ::access(p_strRuta.c_str(), W_OK) == 0;
}

class Mirador {
public:
    // The look at `p_ficha`; nothing when it did not end within the wait:
    // a new look is waited for longer than one still held up from before,
    // so that a loaded machine's slow answer is heard, and a mount that does
    // not answer holds up the first action only that long.
    std::optional<Mirada> Mirar(db::Database::FileLook p_ficha)
    {
        std::unique_lock lock(m_estado->mutex);
        const bool nueva = !m_estado->enCurso;
        // A look that ended after its wait gave up answers the next action
        // that comes within the second.
        if (!m_estado->enCurso && m_estado->hecha &&
            std::chrono::steady_clock::now() - m_estado->terminada < std::chrono::seconds(1))
            return std::exchange(m_estado->hecha, std::nullopt);
        if (!m_estado->enCurso) {
            m_estado->enCurso = true;
            m_estado->hecha.reset();
            std::thread([estado = m_estado, ficha = std::move(p_ficha)]() mutable {
                Mirada m;
                m.alcanza = db::Database::stillReaches(ficha);
                if (!m.alcanza) {
                    db::EngineFileReader fichero;
                    if (fichero.open(ficha.path)) {
                        m.identidad = fichero.headerField(db::HeaderField::Identity);
                        m.contador = fichero.headerField(db::HeaderField::ChangeCounter);
                    }
                    m.escribible = booEscribible(ficha.path);
                }
                m.ficha = std::move(ficha);
                std::lock_guard l(estado->mutex);
                estado->hecha = std::move(m);
                estado->terminada = std::chrono::steady_clock::now();
                estado->enCurso = false;
                estado->cambio.notify_all();
            }).detach();
        }
        m_estado->cambio.wait_for(lock, nueva ? kEsperaNueva : kEspera, [&] { return !m_estado->enCurso; });
        if (m_estado->enCurso || !m_estado->hecha) return std::nullopt;
        return std::exchange(m_estado->hecha, std::nullopt);
    }
    // Whether a look has not answered yet, or answered after its wait.
    bool booPendiente()
    {
        std::lock_guard lock(m_estado->mutex);
        return m_estado->enCurso || m_estado->hecha.has_value();
    }

private:
    // Longer than any look of a mount that answers; short enough that a
    // click never feels it.
    static constexpr std::chrono::milliseconds kEspera{250};
    static constexpr std::chrono::milliseconds kEsperaNueva{2000};
    struct Compartido {
        std::mutex mutex;
        std::condition_variable cambio;
        bool enCurso = false;
        std::optional<Mirada> hecha;
        std::chrono::steady_clock::time_point terminada;
    };
    // Shared with a look still held up when the program ends.
    std::shared_ptr<Compartido> m_estado = std::make_shared<Compartido>();
};

Mirador& mirador()
{
    static Mirador* m = new Mirador;   // never destroyed: a held-up look may outlive main()
    return *m;
}

// At most one look a second; between them the last one's answer holds.
constexpr std::chrono::seconds kEntreMiradas{1};
std::chrono::steady_clock::time_point g_ultimaMirada{};
bool g_mirada = false;
Estado g_estado = Estado::Alcanza;
unsigned long g_erroresVistos = 0;
// The failure of a reopen already told, told once until the database is
// opened again or the failure changes.
std::string g_fallaDicha;

// The database box, once for one failure: again only once the database was
// opened again or the failure is another.
void Decir(const std::string& p_strTexto)
{
    if (p_strTexto == g_fallaDicha) return;
    g_fallaDicha = p_strTexto;
    kovel::showMessage(kovel::MsgIcon::Exclamation, kovel::MsgButtons::OK, "Base de Datos", p_strTexto);
}

// What the file at the connection's name is, looked at once a second at
// most (the last answer otherwise).
Estado EstadoDe(const std::shared_ptr<db::Database>& dtb)
{
    const auto ahora = std::chrono::steady_clock::now();
    // A look still on its way is waited for again (it is the same look).
    const bool pendiente = g_mirada && g_estado == Estado::SinFichero && mirador().booPendiente();
    if (g_mirada && ahora - g_ultimaMirada < kEntreMiradas && !pendiente) return g_estado;
    g_mirada = true;
    if (!pendiente) g_ultimaMirada = ahora;
    g_erroresVistos = db::Database::diskErrorsReported();
    const std::optional<Mirada> m = mirador().Mirar(dtb->fileLook());
    if (!m || m->ficha.path != dtb->path())
        g_estado = Estado::SinFichero;
    else if (m->alcanza)
        g_estado = Estado::Alcanza;
    else if (!m->identidad)
        g_estado = Estado::SinFichero;
    else if (g_conexion.lock() != dtb || g_identidad == 0 || *m->identidad != g_identidad)
        g_estado = Estado::OtraBD;
    else if (const auto visto = dtb->changeCounterSeen(); visto && (!m->contador || *m->contador < *visto))
        // The same database as it was before some of its commits: a copy
        // taken earlier, put where the disk was.
        g_estado = Estado::OtraBD;
    else if (!m->escribible && !dtb->isReadOnly())
        g_estado = Estado::SinEscritura;
    else
        g_estado = Estado::Perdida;
    return g_estado;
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
        case QEvent::Shortcut:
            booAntesDeAccion();
            break;
        case QEvent::KeyPress:
            // Typing touches no file: only a disk error the engine reported
            // since the last look calls for another.
            if (db::Database::diskErrorsReported() != g_erroresVistos) booAntesDeAccion();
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

std::string strTextoSinConfirmar(kovel::db::Database::CommitFound p_hallado, const std::string& p_strRuta)
{
    switch (p_hallado) {
    case db::Database::CommitFound::Stored:
        return texto("Se ha comprobado: lo que no se pudo confirmar está grabado en la base de datos '%1'.", p_strRuta);
    case db::Database::CommitFound::NotStored:
        return texto("Se ha comprobado: lo que no se pudo confirmar no está grabado en la base de datos '%1'. "
                     "Vuelva a grabarlo.",
                     p_strRuta);
    case db::Database::CommitFound::Unknown:
        break;
    }
    return texto("No se ha podido comprobar si lo que no se pudo confirmar está en la base de datos '%1'. Revise "
                 "los datos y vuelva a grabarlos si hace falta.",
                 p_strRuta);
}

std::uint32_t lngIdentidadFichero(const std::string& p_strRuta)
{
    return db::Database::headerFieldAt(p_strRuta, db::HeaderField::Identity).value_or(0);
}

std::uint32_t lngIdentidadBDTrabajo()
{
    const auto& bd = KOVEL_MAIN::objBDEscritura;
    if (!bd || !bd->Dtb || !bd->Dtb->isOpen()) return 0;
    const std::shared_ptr<db::Database> dtb = bd->Dtb;
    // Through the connection: it holds the file (and perhaps its locks).
    std::uint32_t n = dtb->headerField(db::HeaderField::Identity).value_or(0);
    if (n == 0 && !dtb->isReadOnly() && dtb->transactionDepth() == 0) {
        // Written once, in a commit of its own; a file that cannot be
        // written keeps none, and is then never opened again by itself.
        db::DbError err;
        const unsigned nuevo = kovel::files::randomNumber(1, 0x7fffffffu);
        if (dtb->execute("PRAGMA user_version = " + std::to_string(nuevo), err))
            n = dtb->headerField(db::HeaderField::Identity).value_or(0);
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
    if (g_conexion.lock() != dtb) {
        // Read while the connection still reaches its file: a new one (the
        // start's, or one made again after a backup or a restore).
        g_identidad = lngIdentidadBDTrabajo();
        g_conexion = dtb;
        g_mirada = false;
        g_fallaDicha.clear();
    }
    const Estado estado = EstadoDe(dtb);
    if (estado == Estado::Alcanza) {
        ComprobarSinConfirmar(*dtb);
        return true;
    }
    if (estado == Estado::SinEscritura) {
        // Told once: the connection is left as it is, each later action
        // looks again without a box, and the database is opened again once
        // it can be written, with what the windows hold still to be saved.
        Decir(texto("El disco ha vuelto, pero no se puede escribir en la base de datos de trabajo '%1': no se usa "
                    "hasta que se pueda escribir en ella. Lo que no se ha grabado sigue abierto.",
                    dtb->path()));
        return false;
    }
    if (estado != Estado::Perdida || dtb->transactionDepth() > 0) return false;
    db::DbError err;
    if (!dtb->reopen(err)) {
        Decir(kovel::runTimeTextForUser(err.description, vasco()));
        return false;
    }
    g_fallaDicha.clear();
    g_estado = Estado::Alcanza;
    RetomarRed();
    ComprobarSinConfirmar(*dtb);
    return true;
}

bool booMirarDeNuevo()
{
    g_mirada = false;
    return booAntesDeAccion();
}

bool booAvisarConexionPerdida()
{
    const auto& bd = KOVEL_MAIN::objBDEscritura;
    if (!bd || !bd->Dtb || !bd->Dtb->isOpen()) return true;
    const std::shared_ptr<db::Database> dtb = bd->Dtb;
    const Estado estado = EstadoDe(dtb);
    if (estado == Estado::Alcanza) return true;
    // A reopen that failed, or a disk that cannot be written, has told why.
    if (estado == Estado::Perdida || estado == Estado::SinEscritura) return false;
    const std::string ruta = dtb->path();
    kovel::showMessage(kovel::MsgIcon::Exclamation, kovel::MsgButtons::OK, "Base de Datos",
                       estado == Estado::SinFichero
                           ? kovel::runTimeTextForUser("Could not find file '" + ruta + "'.", vasco())
                           : texto("'%1' no es la base de datos de trabajo que estaba abierta (¿se ha conectado otro "
                                   "disco?): no se usa. Vuelva a conectar el disco, o cierre el programa y vuelva a "
                                   "iniciarlo.",
                                   ruta));
    return false;
}

void Vigilar(QObject& p_objAplicacion)
{
    p_objAplicacion.installEventFilter(new Vigia(&p_objAplicacion));
    booAntesDeAccion();
}

} // namespace reapertura_bd
