// The filing manager's life: creation, the loading of its configuration
// tables and of the work database, the initial sort order, and Cerrar.
#include "filing/gestor_presentacion.h"

#include "filing/arbol_errores.h"
#include "filing/combo_consulta.h"
#include "filing/cursor_espera.h"

#include "common/widgets/cls_ges_msg.h"
#include "common/zeg_bas.h"
#include "platform/database.h"
#include "platform/error_trap.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/value.h"

namespace gpre {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;

namespace {

// Each dialog is made by its installed factory; one that is missing or
// fails leaves the member empty, and the next one is made.
template <class T, class F>
std::shared_ptr<T> crear(const F& p_fabrica)
{
    std::shared_ptr<T> ventana;
    kovel::ErrorTrap::silent().step("", [&] {
        if (p_fabrica) ventana = p_fabrica();
    });
    return ventana;
}

} // namespace

// Leaves a manager that is alive but not configured: the four lists exist and are empty, any
// dialog may be null, and no database is open until booCargarConfiguracion. The selection window
// is not made here but at each showing.
clsGesPresentacion::clsGesPresentacion()
{
    m_strFicConfiguracion = kovel::paths::dataFolder() + "/QELDA09_GPRE.INI";
    m_colCampos = Collection::create();
    m_colCombos = Collection::create();
    m_colDeclaraciones = Collection::create();
    m_colOrden = Collection::create();
    const FabricasVentanas& fabricas = Ventanas();
    m_frmImpresora = crear<componentes::OpcionesImpresion>(fabricas.impresora);
    m_frmAvance = crear<componentes::Avance>(fabricas.avance);
    m_frmAvisoCartaPago = crear<componentes::AvisoFormaPago>(fabricas.avisoCartaPago);
    m_frmCambiarFP = crear<componentes::CambiarFormaPago>(fabricas.cambiarFP);
    m_frmProgreso = crear<componentes::Progreso>(fabricas.progreso);
    // If this fails the error tree may stay null, which is why booCargarConfiguracion tests it
    // before use.
    kovel::ErrorTrap::silent().step("", [&] {
        m_objArbolErrores = std::make_shared<clsArbolErrores>();
        m_objArbolErrores->strModelo(m_strModelo);
    });
    // Made outside the traps, so a failure here leaves the constructor.
    m_objGestorMensajes = std::make_unique<clsGesMSG>();
}

clsGesPresentacion::~clsGesPresentacion()
{
    // Also right after an explicit Cerrar: the second run finds the flag down and the members
    // empty, and does nothing more.
    Cerrar();
}

std::shared_ptr<clsCampoConsulta> clsGesPresentacion::campo(int p_lngPosicion) const
{
    // Positions count from 1. Anything outside the list, or a closed manager, gives null instead
    // of an error.
    if (!m_colCampos || p_lngPosicion < 1 || p_lngPosicion > m_colCampos->count()) return nullptr;
    return m_colCampos->item(p_lngPosicion).objectAs<clsCampoConsulta>();
}

std::shared_ptr<clsCampoConsulta> clsGesPresentacion::campo(const std::string& p_strNombre) const
{
    if (!m_colCampos || p_strNombre.empty()) return nullptr;
    // An unknown name gives null; the key is the strNombre under which booCargarFilas stored the
    // column.
    const Value* v = m_colCampos->find(p_strNombre);
    return v ? v->objectAs<clsCampoConsulta>() : nullptr;
}

// The position is a place in the sort order, not in the column list. The object is the same one
// that m_colCampos holds, so a change to it shows in both.
std::shared_ptr<clsCampoConsulta> clsGesPresentacion::campoOrden(int p_lngPosicion) const
{
    if (!m_colOrden || p_lngPosicion < 1 || p_lngPosicion > m_colOrden->count()) return nullptr;
    return m_colOrden->item(p_lngPosicion).objectAs<clsCampoConsulta>();
}

std::shared_ptr<clsComboConsulta> clsGesPresentacion::combo(int p_lngPosicion) const
{
    if (!m_colCombos || p_lngPosicion < 1 || p_lngPosicion > m_colCombos->count()) return nullptr;
    return m_colCombos->item(p_lngPosicion).objectAs<clsComboConsulta>();
}

F_SELECCION* clsGesPresentacion::frmSeleccion() const
{
    // Null unless a selection window is up; do not keep the pointer beyond that showing.
    return m_frmPantallaSeleccion ? m_frmPantallaSeleccion->formulario() : nullptr;
}

// Works with two databases: p_strBDL supplies the configuration tables and is closed again here,
// while m_strBD becomes the work database and stays open until Cerrar. The configuration steps
// form a chain that stops at the first failure; the steps after it run in any case. A False answer
// can therefore still leave an open work database and part of the lists filled.
bool clsGesPresentacion::booCargarConfiguracion(const std::string& p_strBDL)
{
    const char* titulo = "Cargar Configuracion Gestor de Presentacion";
    if (!m_colCampos || !m_objGestorMensajes) return false;   // closed: never configured again
    kovel::ErrorTrap trap;
    bool fallo = false;
    CursorEspera cursor;
    std::shared_ptr<kovel::db::Database> lectura;
    fallo = !trap.step(titulo, [&] {
        kovel::db::DbError e;
        lectura = kovel::db::Database::open(p_strBDL, false, true, e);
        // Opening reports through a null result and the error object; raising it lets the trap
        // show the cause.
        if (!lectura) kovel::db::raise(e);
    });
    // Each step runs only while nothing has failed; a step that answers
    // False has shown its own box.
    const auto paso = [&](auto&& f) {
        if (fallo) return;
        // Stays False when the step throws, so an exception stops the chain just as a False answer
        // does.
        bool hecho = false;
        trap.step(titulo, [&] { hecho = f(); });
        fallo = !hecho;
    };
    paso([&] {
        m_objGestorMensajes->strIdioma = m_strIdioma;
        m_objGestorMensajes->strTabla = m_strNombre + "_MENSAJES";
        m_objGestorMensajes->strCampoCas = "DES_CAS";
        m_objGestorMensajes->strCampoEus = "DES_EUS";
        return m_objGestorMensajes->booCargar(lectura);
    });
    paso([&] { return booCargarCampos(lectura); });
    paso([&] { return booCargarCombos(lectura); });
    paso([&] {
        // The model is passed again because the constructor handed it over before the caller could
        // set one.
        if (m_objArbolErrores) m_objArbolErrores->strModelo(m_strModelo);
        return true;
    });
    paso([&] {
        // Needs the columns loaded above, since the order is taken from their intOrdenInicial.
        CargarOrdenacionInicial();
        CargarConfiguracionPersonal();
        return true;
    });
    // Closed after a failed chain too; it is null only if the opening itself failed.
    if (lectura) trap.step(titulo, [&] { lectura->close(); });
    // The work database is opened whatever happened above, so that the
    // caller's later steps find it.
    trap.step(titulo, [&] {
        kovel::db::DbError e;
        m_dtbW = kovel::db::Database::open(m_strBD, m_booExclusivo, false, e);
        if (!m_dtbW) kovel::db::raise(e);
    });
    trap.step(titulo, [&] {
        // Runs once the opening of the work database has been tried. All filters share one step,
        // so the first one that throws ends the loop.
        for (int i = 1; i <= m_colCombos->count(); ++i)
            if (auto c = combo(i)) c->CargarValores();
    });
    // Texts that booMostrarConexionZerbinet later passes to the connection dialog.
    trap.step(titulo, [&] {
        m_strMensajePregunta = m_objGestorMensajes->strMensaje("M_ZERBINET_PREGUNTA");
        m_strMensajeCheck = m_objGestorMensajes->strMensaje("M_ZERBINET_CHECK");
        m_strMensajeAviso = m_objGestorMensajes->strMensaje("M_ZERBINET_AVISO");
    });
    // The flag tells of False answers in the chain, the trap of errors in the later steps too.
    // Cerrar saves the personal settings only when this is True, so a partly loaded configuration
    // is not saved.
    m_booConfiguracionCargada = !fallo && trap.ok();
    return m_booConfiguracionCargada;
}

// The columns and the filters load alike: one object per row of the table
// strNombre + p_strSufijo in ORDEN order, kept under its name; a row that
// fails its own loading has reported itself and is left out, a repeated or
// empty name is reported under p_strTitulo and left out too.
template <class T>
bool clsGesPresentacion::booCargarFilas(const std::shared_ptr<kovel::db::Database>& p_dtb, const char* p_strSufijo,
                                        const char* p_strTitulo, const CollectionPtr& p_colDestino)
{
    auto filas = Collection::create();
    if (!ZEG_BAS::booConsultaBaseDatos(p_dtb, filas, "SELECT * FROM " + m_strNombre + p_strSufijo + " ORDER BY ORDEN",
                                       0, "", false, false))
        return false;
    kovel::ErrorTrap trap;
    bool filasCargadas = true;
    // One step per row: a bad row is reported and the next is still loaded.
    for (int i = 1; i <= filas->count(); ++i)
        trap.step(p_strTitulo, [&] {
            auto nuevo = std::make_shared<T>();
            // Set before booCargar, so that the object can already reach its manager while
            // loading.
            nuevo->objGesPresentacion = this;
            if (!nuevo->booCargar(filas->collection(i))) {
                filasCargadas = false;
                return;
            }
            if (nuevo->strNombre.empty()) throw kovel::RuntimeError(5, "Invalid procedure call or argument");
            // Adding in row order gives the positions used by campo(int) and combo, and the key
            // gives the lookup by name.
            p_colDestino->add(Value::object(nuevo), nuevo->strNombre);   // a repeated name raises 457
        });
    // One bad row makes the answer False, although the good ones stay in the list.
    return filasCargadas && trap.ok();
}

bool clsGesPresentacion::booCargarCampos(const std::shared_ptr<kovel::db::Database>& p_dtb)
{
    return booCargarFilas<clsCampoConsulta>(p_dtb, "_CAMPOS", "Cargar Campos", m_colCampos);
}

bool clsGesPresentacion::booCargarCombos(const std::shared_ptr<kovel::db::Database>& p_dtb)
{
    return booCargarFilas<clsComboConsulta>(p_dtb, "_COMBOS", "Cargar Combos", m_colCombos);
}

// Looks for the column of each rank from 1 up to the number of columns. With ranks 2, 0 and 1 in
// three columns, the third column comes first, then the first, and the second stays out. Missing
// ranks are passed over, and a rank above the number of columns is not found.
void clsGesPresentacion::CargarOrdenacionInicial()
{
    kovel::ErrorTrap trap;
    trap.step("Cargar Ordenacion Inicial", [&] {
        m_colOrden->clear();
        const int n = m_colCampos->count();
        for (int p = 1; p <= n; ++p)
            for (int i = 1; i <= n; ++i) {
                auto c = campo(i);
                if (c && c->intOrdenInicial == p) {
                    m_colOrden->add(Value::object(c), c->strNombre);
                    // If two columns share a rank, the first in column order takes it and the
                    // other is left out.
                    break;
                }
            }
    });
}

// Every group is released in its own silent step, so a failure in one does not keep the others
// alive. The personal settings are saved first, while the columns still exist.
void clsGesPresentacion::Cerrar()
{
    auto silencioso = kovel::ErrorTrap::silent();
    silencioso.step("", [&] {
        if (m_colCampos && m_booConfiguracionCargada) GuardarConfiguracionPersonal();
    });
    // Cleared so that a second call does not save again.
    m_booConfiguracionCargada = false;
    // The selection window goes first: it reads the lists while it lives.
    silencioso.step("", [&] { m_frmPantallaSeleccion.reset(); });
    silencioso.step("", [&] {
        // Null lists mark the manager as closed: campo, combo and campoOrden then give null, and
        // booCargarConfiguracion refuses to run.
        m_colCampos.reset();
        m_colCombos.reset();
        m_colDeclaraciones.reset();
        m_colOrden.reset();
    });
    silencioso.step("", [&] {
        m_objPresentacion.reset();
        m_objGrabDatosBanco.reset();
    });
    silencioso.step("", [&] {
        m_frmImpresora.reset();
        m_frmAvance.reset();
        m_frmAvisoCartaPago.reset();
        m_frmCambiarFP.reset();
        m_frmProgreso.reset();
    });
    silencioso.step("", [&] {
        m_objGestorMensajes.reset();
        m_objArbolErrores.reset();
    });
    silencioso.step("", [&] {
        // The printed list's recordset was opened on the work database, so it goes before that
        // database is closed.
        m_rstLista.reset();
        if (m_dtbW) m_dtbW->close();
        m_dtbW.reset();
    });
}

} // namespace gpre
