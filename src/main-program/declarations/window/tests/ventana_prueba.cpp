// The container and screen tests' environment, test screens and helpers.
#include "main-program/declarations/window/tests/ventana_prueba.h"

#include "main-program/declarations/declaraciones.h"
#include "main-program/declarations/window/acciones_declaracion.h"
#include "main-program/declarations/window/registro_pantallas.h"
#include "main-program/startup/motor.h"
#include "main-program/startup/opciones_desarrollo.h"
#include "main-program/startup/pantallas.h"

#include "common/widgets/controls.h"
#include "database/interfaz_almac_dao36.h"
#include "errors/gestor_errores.h"
#include "main-program/controls/ctl_text_box.h"
#include "messages/gestor_mensajes.h"
#include "objects/gestor_objetos.h"
#include "platform/testing/databases.h"
#include "platform/testing/values.h"
#include "screens/cls_gestor_pantallas.h"
#include "sql/gestor_conex_sql.h"
#include "vat/gestor_iva.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

#include <fstream>
#include <sstream>

namespace pruebas_ventana {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;
namespace ctl = kovel::controls;

namespace {

// A path that cannot be opened gives an empty string, not an error: nothing is read, so nothing
// reaches the stream.
std::string leerFichero(const std::string& ruta)
{
    std::ifstream f(ruta);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The managers of the whole run; a failure is reported by every test.
std::string& fallaCarga()
{
    // Static, so the folder outlives each test: the read database opened below stays in use until
    // the process ends.
    static kovel::testing::ScratchFolder carpeta;
    // The lambda runs once, at the first call; later calls return the same text. Each step needs
    // the ones before it: the read database is connected first because objects, connections,
    // messages and errors all load from it. The first failing step ends the load and gives its
    // name, leaving the later managers unset; an empty string means that all of them loaded.
    static std::string fallo = [] {
        using namespace KOVEL_MAIN;
        const std::string lectura = kovel::testing::buildReadDatabase(
            (carpeta / "KOVELR09.MDB"), {}, leerFichero(KOVEL_PANTALLAS_PRUEBA));
        objBDLectura = std::make_shared<clsInterfazAlmacDAO36>();
        if (!objBDLectura->booConectar(lectura, false, true)) return std::string("read database");
        objGestorObjetos = std::make_shared<clsgestorObjetos>();
        if (!objGestorObjetos->booCargarGestorObjetos(objBDLectura->Dtb, "OBJETOS")) return std::string("objects");
        objGestorConexSQL = std::make_shared<clsGestorConexSQL>();
        if (!objGestorConexSQL->booCargarConexiones(objBDLectura)) return std::string("connections");
        objGestorMensajes = std::make_shared<clsGestorMensajes>();
        // A result that cannot be read as a boolean counts as a failure, the same as False.
        if (!objGestorMensajes->booInicializar(lectura, "CON", "CON").toBool().value_or(false))
            return std::string("messages");
        objGestorErrores = std::make_shared<clsGestorErrores>();
        // The table names and the database path are handed over before booInicializar, which takes
        // no arguments of its own.
        objGestorErrores->strTablaErrores("LISTA_ERRORES");
        objGestorErrores->strTablaMaestroObjetos("MAESTRO_OBJETOS");
        objGestorErrores->strTablaObjetos("OBJETOS");
        objGestorErrores->strBDL(lectura);
        if (!objGestorErrores->booInicializar()) return std::string("errors");
        pantallas::CrearGestorPantallas();
        if (!pantallas::booCargarGestorPantallas()) return std::string("screens");
        colListas = Collection::create();
        if (!booCargarListas()) return std::string("code lists");
        if (!motor::booInicializarIVA() || !motor::booPasarObjetosIVA()) return std::string("VAT engine");
        objOpcionesDesarrollo = std::make_shared<clsOpcionesDesarrollo>(carpeta / "KOVEL09_DESA.INI");
        return std::string();
    }();
    return fallo;
}

// Returns the same widget so that the call can sit inside addWidget. A negative index leaves the
// widget with a name only, as a control outside an array.
QWidget* conIndice(QWidget* w, const char* nombre, long indice)
{
    w->setObjectName(nombre);
    if (indice >= 0) ctl::setIndex(w, indice);
    return w;
}

} // namespace

// Builds the grid row by row: the header pairs 1, 3 and 7 take rows 0 to 2, the lone lblDat(2) row
// 3, the three boxes rows 4 to 6 and the buttons row 7. The names and indices given here are what
// caja, Texto and Visible look the widgets up by, so a changed index breaks those lookups and not
// the layout.
PantallaPrueba::PantallaPrueba(const std::string& formulario, bool dosModelos)
    : FrmPantallaModelo(formulario)
    , m_booDosModelos(dosModelos)
{
    auto* rejilla = new QGridLayout(this);
    int fila = 0;
    for (int i : {1, 3, 7}) {
        rejilla->addWidget(conIndice(new QLabel("#", this), "lblCab", i), fila, 0);
        rejilla->addWidget(conIndice(new QLabel("#", this), "lblDat", i), fila, 1, 1, 3);
        ++fila;
    }
    rejilla->addWidget(conIndice(new QLabel("#", this), "lblDat", 2), fila++, 1, 1, 3);
    for (int i = 1; i <= 3; ++i) {
        rejilla->addWidget(conIndice(new QLabel("#", this), "lbl", i), fila, 0);
        rejilla->addWidget(conIndice(new ctlTextBox(this), "txt", i), fila, 1, 1, 2);
        ++fila;
    }
    auto* botones = new QHBoxLayout;
    for (int i = 0; i <= 4; ++i) botones->addWidget(conIndice(new QPushButton("#", this), "cmd", i));
    rejilla->addLayout(botones, fila, 0, 1, 4);
    resize(460, 260);
}

// Both strings come in with the caller's values and are changed only for model 390 on a two-model
// screen: a key "F_DEVEN" then becomes "F_DEVEN_390". In the other cases they are left as they
// came.
void PantallaPrueba::ClavePorModelo(const std::string& p_strModelo, std::string& p_strPantalla,
                                    std::string& p_strObjetoCasillas)
{
    if (m_booDosModelos && p_strModelo == "390") {
        p_strPantalla += "_390";
        p_strObjetoCasillas = "DEC_390";
    }
}

// The object name chooses the property: TOT_CT for F_DEVEN, ID_TOT for any other name.
void PantallaPrueba::PrepararCasillas()
{
    // The total is computed: shown, never typed.
    KOVEL_MAIN::objGestorPantallas->DesHabilitar(strObjetoCasillas(), objectName() == "F_DEVEN" ? "TOT_CT" : "ID_TOT",
                                                 this, strPantalla());
}

void PantallaPrueba::PAN_MEM()
{
    // Counted before the base transfer runs, so a transfer that fails part-way is counted too.
    ++intTransferencias;
    FrmPantallaModelo::PAN_MEM();
}

// Gives null when the widget found under that name and index is not a ctlTextBox.
ctlTextBox* PantallaPrueba::caja(int indice) const
{
    return qobject_cast<ctlTextBox*>(ctl::find(this, "txt", indice));
}

// The order matters: the managers first, then the copy of the work database, its connection, and
// only then the INSERT, which runs over that connection. The checks are EXPECT, so a failed one is
// reported and the set-up goes on.
ConVentanas::ConVentanas()
{
    const std::string fallo = fallaCarga();
    EXPECT_EQ(fallo, "") << "the managers did not load";
    m_trabajo = kovel::testing::copyOfWorkDatabase(m_carpeta);
    KOVEL_MAIN::objBDEscritura = std::make_shared<clsInterfazAlmacDAO36>();
    EXPECT_TRUE(KOVEL_MAIN::objBDEscritura->booConectar(m_trabajo, false, false));
    ejecutar(std::string("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('") + kNif + "', 'KOVEL ASESORES, S.L.')");
    // This flag belongs to the whole program, so it is reset here or the value left by an earlier
    // test would carry over.
    KOVEL_MAIN::boo2Semestre2010 = false;
    pantallas_modelo::Vaciar();
    for (const char* f : {"F_DEVEN", "F_DEDU"})
        pantallas_modelo::Registrar(f, [f] { return std::make_unique<PantallaPrueba>(f, true); });
    acciones_declaracion::Vaciar();
    // Cleared last, so that cajas() does not list boxes recorded during the set-up.
    m_cajas.clear();
}

// The body runs before the members are destroyed, so the connection is let go here before
// m_carpeta, which holds the database copy, goes away.
ConVentanas::~ConVentanas()
{
    pantallas_modelo::Vaciar();
    acciones_declaracion::Vaciar();
    KOVEL_MAIN::objBDEscritura.reset();
}

// Builds the taxpayer and the return in memory, saves them and loads the result into a fresh
// collection. What comes back was therefore read from the database, and a value that does not
// survive the saving shows up in the test.
CollectionPtr ConVentanas::stored(const std::string& modelo, std::int32_t ejercicio, const std::string& periodo,
                                  const std::vector<std::pair<std::string, std::string>>& valores,
                                  const std::vector<std::pair<std::string, std::string>>& declarante)
{
    auto& o = *KOVEL_MAIN::objGestorObjetos;
    auto dte = Collection::create();
    o.booCrearObjeto("DECLARANTE", dte);
    o.AsignarValor("DECLARANTE", "NIF", Value(kNif), dte);
    o.AsignarValor("DECLARANTE", "NOMBRE", Value("KOVEL ASESORES, S.L."), dte);
    o.AsignarValor("DECLARANTE", "SIT_TRIB_RES", Value("S"), dte);
    // Applied after the three defaults, so a pair such as {"SIT_TRIB_RES", "N"} replaces the "S"
    // set above.
    for (const auto& [p, v] : declarante) o.AsignarValor("DECLARANTE", p, Value(v), dte);
    auto datos = Collection::create();
    datos->add(dte, "DECLARANTE");
    clsDeclaracion decl;
    decl.strModelo(modelo);
    decl.lngEjercicio(ejercicio);
    decl.strPeriodo(periodo);
    decl.strNif(kNif);
    EXPECT_TRUE(decl.booNUEVA(datos));
    // Read only after booNUEVA: until then datos holds nothing but DECLARANTE.
    auto dcion = datos->collection("DECLARACION");
    o.AsignarValor("DECLARACION", "MODELO", Value(modelo), dcion);
    o.AsignarValor("DECLARACION", "EJERCICIO", Value(ejercicio), dcion);
    o.AsignarValor("DECLARACION", "PERIODO", Value(periodo), dcion);
    o.AsignarValor("DECLARACION", "ST_RES", Value("S"), dcion);
    decl.CalcularSecuencia(datos);
    for (const auto& [clave, v] : valores) {
        // Splits at the first dot: "OBJ.PROP" gives obj "OBJ" and prop "PROP". A key without a dot
        // would give the whole key as both, because npos + 1 wraps round to 0.
        const auto punto = clave.find('.');
        const std::string obj = clave.substr(0, punto), prop = clave.substr(punto + 1);
        Value valor(v);
        // Properties held as currency need an amount, not text, so the text given for them must be
        // one that Currency::parse accepts.
        if (o.strTipoMemoria(obj, prop) == "CUR") valor = Value(*kovel::Currency::parse(v));
        o.AsignarValor(obj, prop, valor, datos->collection(obj));
    }
    bool copia = false;
    EXPECT_TRUE(decl.booMEM_BAS(datos, true, "C", copia));
    auto cargados = Collection::create();
    EXPECT_TRUE(decl.booBAS_MEM(cargados, dte, dcion));
    return cargados;
}

void ConVentanas::ejecutar(const std::string& sql) { kovel::testing::run(*KOVEL_MAIN::objBDEscritura->Dtb, sql); }

std::string ConVentanas::valor(const std::string& sql)
{
    return kovel::testing::scalar(*KOVEL_MAIN::objBDEscritura->Dtb, sql).toText();
}

std::vector<std::string> ConVentanas::cajas() const
{
    std::vector<std::string> r;
    for (const auto& c : m_cajas.boxes()) r.push_back(c.title + "|" + c.text);
    return r;
}

// Must be built before the screen is opened: a modal screen holds up the test's own code, while
// its event loop still serves this timer, which then calls Mirar every 5 ms.
Respuestas::Respuestas(std::vector<std::function<void(PantallaPrueba&)>> acciones)
    : m_acciones(acciones.begin(), acciones.end())
{
    m_reloj.setInterval(5);
    QObject::connect(&m_reloj, &QTimer::timeout, [this] { Mirar(); });
    m_reloj.start();
}

Respuestas::~Respuestas() { m_reloj.stop(); }

void Respuestas::Mirar()
{
    // The cast gives null both when no modal window is open and when the open one is not a test
    // screen; either way this tick does nothing.
    auto* pantalla = dynamic_cast<PantallaPrueba*>(QApplication::activeModalWidget());
    // A new screen may take the address of one already answered: each is
    // marked instead.
    if (!pantalla || pantalla->property("respondida").toBool() || !pantalla->isVisible()) return;
    // Marked before processEvents and the action, since both can run the event loop and bring the
    // timer back here; the screen would otherwise be answered twice.
    pantalla->setProperty("respondida", true);
    vistas.push_back(pantalla->strPantalla());
    pantalla->activateWindow();
    QApplication::setActiveWindow(pantalla);
    QCoreApplication::processEvents();
    if (m_acciones.empty()) {
        pantalla->cmd_Click(1);
        return;
    }
    // Taken off the queue before it runs: the action may open another modal screen, and the nested
    // call to Mirar must then find the next action at the front.
    auto accion = std::move(m_acciones.front());
    m_acciones.pop_front();
    accion(*pantalla);
}

// The window must be active, or there is no focus widget to receive the keys. That widget is asked
// for again at each character, because handling one key may move the focus.
void Teclear(ctlTextBox* caja, const QString& texto)
{
    caja->setFocus();
    QCoreApplication::processEvents();
    for (QChar c : texto) {
        QWidget* destino = QApplication::focusWidget();
        QKeyEvent pulsada(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(destino, &pulsada);
    }
    QKeyEvent intro(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QCoreApplication::sendEvent(QApplication::focusWidget(), &intro);
    QCoreApplication::processEvents();
}

std::string Texto(QWidget* ventana, const char* nombre, long indice)
{
    return ctl::caption(ctl::find(ventana, nombre, indice));
}

// isVisibleTo leaves out whether the window itself is on screen, so this also works on a window
// not yet shown; a hidden parent in between still makes it false.
bool Visible(QWidget* ventana, const char* nombre, long indice)
{
    return ctl::find(ventana, nombre, indice)->isVisibleTo(ventana);
}

} // namespace pruebas_ventana
