// The declaration list window: its grid, filters, the opening of a return
// and the exit (see f_declaracion_lista.h; the commands are in
// f_declaracion_lista_comandos.cpp).
#include "main-program/declarations/list/f_declaracion_lista.h"

#include "ui_f_declaracion_lista.h"

#include "common/widgets/ancho_columnas.h"
#include "common/widgets/controls.h"
#include "common/widgets/flex_grid.h"
#include "common/zeg_bas.h"
#include "database/interfaz_almac_dao36.h"
#include "main-program/declarations/declaracion.h"
#include "main-program/declarations/declaraciones_interno.h"
#include "main-program/declarations/list/combo_desplegable.h"
#include "main-program/declarations/window/f_declaracion.h"
#include "main-program/shell/matrices.h"
#include "main-program/shell/mdi.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/pantallas.h"
#include "objects/gestor_objetos.h"
#include "periods/control_periodo.h"
#include "platform/error_trap.h"
#include "platform/gui/focus_rules.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "screens/cls_controlador_grid.h"
#include "screens/cls_gestor_pantallas.h"
#include "screens/cls_interfaz_pantalla.h"
#include "sql/gestor_conex_sql.h"
#include "vat/gestor_iva.h"

#include <QApplication>
#include <QVariant>
#include <QComboBox>
#include <QEventLoop>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

#include <map>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;
namespace ctl = kovel::controls;
namespace dd = declaraciones_detalle;

namespace {

// Turns a global that has not been created into error 91, which the surrounding trap step can
// report.
template <typename T>
T& globalDeclaracionLista(const std::shared_ptr<T>& p)
{
    if (!p) throw kovel::RuntimeError(91, "Object variable not set");
    return *p;
}

// One maker per model code.
std::map<std::string, F_DECLARACION_LISTA::CrearContenedorFn>& contenedores()
{
    // Created at the first call, so a maker may be registered during static initialisation,
    // whatever the order in which the program's units are initialised.
    static std::map<std::string, F_DECLARACION_LISTA::CrearContenedorFn> makers;
    return makers;
}

// Grid columns: width in twips (0 hides) and alignment by the meaning of
// each CABECERA property; the language pairs show the user's text only.
// Widths are those of the design, widened where our font cut a heading.
struct Columna {
    int ancho;        // Spanish
    int anchoEus;     // Basque
    int alineacion;   // 1 left, 4 centre, 7 right
};
// Entry i describes grid column i + 1. The size must agree with the 22 columns set in the
// constructor and the loop in Form_Load. A column shown in one language alone has a 0 in the
// other: PER_CAS is 1800 wide in Spanish and hidden in Basque.
constexpr Columna kColumnas[22] = {
    {0, 0, 1},        // 1 PER_ORDEN_DESDE
    {0, 0, 1},        // 2 PER_ORDEN_HASTA
    {0, 0, 1},        // 3 NIF
    {1800, 0, 1},     // 4 PER_CAS
    {0, 1800, 1},     // 5 PER_EUS
    {0, 0, 1},        // 6 TIPO_RDO
    {950, 950, 4},    // 7 EJERCICIO
    {1200, 1200, 7},  // 8 RESULTADO
    {700, 700, 4},    // 9 MODELO
    {1500, 1500, 7},  // 10 DEVENGADO
    {1500, 1500, 7},  // 11 DEDUCIBLE
    {0, 0, 7},        // 12 PORC
    {0, 0, 7},        // 13 CUOTA
    {1350, 1550, 7},  // 14 COMPENSAR
    {0, 0, 1},        // 15 PERIODO
    {1350, 1350, 7},  // 16 DEVOLVER
    {0, 0, 7},        // 17 INGRESAR
    {1100, 1100, 7},  // 18 SECUENCIA
    {0, 0, 7},        // 19 TOT_DEUDA
    {2550, 2350, 4},  // 20 DESTINO
    {1800, 0, 1},     // 21 SIT_TRIB_CAS
    {0, 1800, 1},     // 22 SIT_TRIB_EUS
};

// The grid columns of the period's name (PER_CAS, PER_EUS), from 0.
constexpr int kColumnaPeriodoCas = 3;
// One less than the number in kColumnas, which counts from 1: PER_EUS is 5 there and 4 here.
constexpr int kColumnaPeriodoEus = 4;

// The entry that filters nothing. CargarCombo writes it and QuitarSeleccion recognises it by its
// text, so both must take it from here.
std::string primeraEntrada(const std::string& p_strIdioma) { return p_strIdioma == "E" ? "(Denak)" : "(Todos)"; }

} // namespace

// A second registration for the same model replaces the first. MostrarDeclaracion deals with 303,
// 390 and 322 before it looks here, so a maker registered for one of those would not be called.
void F_DECLARACION_LISTA::RegistrarContenedor(const std::string& p_strModelo, CrearContenedorFn p_fn)
{
    contenedores()[p_strModelo] = std::move(p_fn);
}

// colDatos starts as an empty collection, so its count can be read at once, but the caller must
// put DECLARANTE in it before the first show: Form_Load takes the NIF of the list from there.
F_DECLARACION_LISTA::F_DECLARACION_LISTA(QWidget* parent)
    : QWidget(parent)
    , colDatos(Collection::create())
    , colAcotacionDeclarantes(Collection::create())
    , ui(std::make_unique<Ui::F_DECLARACION_LISTA>())
    , m_objDeclaracion(std::make_unique<clsDeclaracion>())
    , m_objControladorGrid(std::make_unique<clsControladorGrid>())
    , m_objControlPeriodo(std::make_unique<kovel::periods::clsControlPeriodo>())
{
    ui->setupUi(this);
    shell::NombrarMatrices(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ui->imgEscudo->setPixmap(style()->standardIcon(QStyle::SP_FileDialogInfoView).pixmap(20, 20));
    // Buttons and filters are told apart by name and connected with their index, captured by
    // value, so one handler serves each group.
    for (QWidget* w : ctl::controlsOf(this)) {
        const std::string nombre = ctl::nameOf(w);
        const long indice = ctl::indexOf(w);
        if (auto* boton = qobject_cast<QPushButton*>(w); boton && nombre == "cmd")
            connect(boton, &QPushButton::clicked, this, [this, indice] { cmd_Click(static_cast<std::int16_t>(indice)); });
        else if (auto* lista = qobject_cast<QComboBox*>(w); lista && nombre == "cbo")
            connect(lista, &QComboBox::currentIndexChanged, this,
                    [this, indice] { cbo_Click(static_cast<std::int16_t>(indice)); });
    }
    ctl::find(this, "cmd", 3)->setProperty("text", "?");
    // As designed: one heading row, one row per return, a column per
    // property of CABECERA.
    grid()->Cols(22);
    grid()->FixedRows(1);
    grid()->Rows(2);
    connect(grid(), &FlexGrid::SelChange, this, [this] { grdDeclaraciones_SelChange(); });
    // A double click is the same as button 1, opening the selected row. Without a selected row
    // cmd_Click returns and nothing happens.
    connect(grid(), &FlexGrid::DblClick, this, [this] {
        auto trap = kovel::ErrorTrap::silent();
        trap.step("", [&] { cmd_Click(1); });
    });
}

F_DECLARACION_LISTA::~F_DECLARACION_LISTA() = default;

FlexGrid* F_DECLARACION_LISTA::grid() const { return ui->grdDeclaraciones; }
QComboBox* F_DECLARACION_LISTA::combo(int p_intIndice) const
{
    return qobject_cast<QComboBox*>(ctl::find(this, "cbo", p_intIndice));
}

void F_DECLARACION_LISTA::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The flag goes up before the load because the load lets events run, and another show arriving
    // then would start it again.
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
}

void F_DECLARACION_LISTA::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    kovel::ErrorTrap trap;
    trap.step("Form_Resize", [&] {
        QWidget* fra = ctl::find(this, "fra", 0);
        QWidget* boton = ctl::find(this, "cmd", 0);
        // Centres the frame and raises it by one button height, without letting it leave the top
        // or left edge. In a window of 1000 by 700 a frame of 800 by 500 with a button 30 high
        // goes to 100, 70; a frame wider than the window goes to 0.
        fra->move(std::max(0, (width() - fra->width()) / 2),
                  std::max(0, (height() - fra->height()) / 2 - boton->height()));
    });
}

void F_DECLARACION_LISTA::Form_Load()
{
    kovel::ErrorTrap trap;
    const char* titulo = "Carga de la pantalla";
    // While this is set, a filter change reloads the grid without trying to select a return again.
    m_booCargando = true;
    trap.step(titulo, [&] { KOVEL_MAIN::pantallas::AplicarDefinicion(this, m_strPantalla, strIdioma, true); });
    trap.step(titulo, [&] {
        clsControladorGrid& g = *m_objControladorGrid;
        // Columns 3, 7, 9, 15 and 18 are NIF, EJERCICIO, MODELO, PERIODO and SECUENCIA, the key of
        // a return. CargarGridDeclaracion adds the values to look for in this same order, so the
        // two lists must change together.
        for (std::int16_t n : {3, 7, 9, 15, 18}) g.AddCampoSeleccion(n);
        // Buttons 1, 2 and 5 work on a row, so they are handed to the controller as dependent on
        // it. Button 6 also works on a row but joins them only when a draft is registered.
        for (std::int16_t n : {1, 2, 5}) g.AddControlDependiente("cmd", n);
        if (booBorradorRegistrado()) g.AddControlDependiente("cmd", 6);
        // Keeps the list to the returns of one taxpayer. The filters of cbo_Click add their
        // conditions to this one.
        g.AddCondicionConsulta("NIF", "=", Value(dd::texto(colDatos, "DECLARANTE", "NIF")));
        // The language picks which of the two widths is used; any language other than "C" takes
        // the Basque one.
        for (int i = 0; i < 22; ++i)
            g.AddColumna(i + 1, strIdioma == "C" ? kColumnas[i].ancho : kColumnas[i].anchoEus, kColumnas[i].alineacion);
        g.Inicializar(globalDeclaracionLista(KOVEL_MAIN::objGestorPantallas), globalDeclaracionLista(KOVEL_MAIN::objGestorConexSQL),
                      globalDeclaracionLista(KOVEL_MAIN::objBDEscritura), globalDeclaracionLista(KOVEL_MAIN::objGestorObjetos), this,
                      "LISTA_DECLARACIONES", "CABECERA", strIdioma, grid());
    });
    // No return has been opened yet, so there is no key to select again.
    CargarGridDeclaracion(false);
    CargarValoresCombo();
    trap.step(titulo, [&] {
        clsGestorPantallas& pantallas = globalDeclaracionLista(KOVEL_MAIN::objGestorPantallas);
        pantallas.InicializarInterfaz(this, globalDeclaracionLista(KOVEL_MAIN::objGestorObjetos), m_strPantalla, strIdioma);
        auto interfaz = pantallas.Interfaces()->item(m_strPantalla).objectAs<clsInterfazPantalla>();
        // The registered interface is fetched back by the screen's name and must be of the
        // expected class; otherwise the step ends with error 13.
        if (!interfaz) throw kovel::RuntimeError(13, "Type mismatch");
        interfaz->booMEM_PAN(this, colDatos, globalDeclaracionLista(KOVEL_MAIN::objGestorObjetos), strIdioma);
    });
    // Without a registered draft the button was not given to the controller either, so it stays
    // disabled whichever row is selected.
    if (!booBorradorRegistrado()) ctl::find(this, "cmd", 6)->setEnabled(false);
    m_booCargando = false;
}

void F_DECLARACION_LISTA::RefrescarLista()
{
    // A list still loading reloads by itself; the return opened last (the
    // taxpayer alone until one was) is selected again when still there.
    if (m_intCargas == 0)
        CargarGridDeclaracion(colDatos && colDatos->count() > 1);
}

// Asking for the reselection requires a DECLARACION in colDatos, since the key comes from it.
// Callers that cannot be sure test for more than one entry, because DECLARANTE alone counts as 1.
void F_DECLARACION_LISTA::CargarGridDeclaracion(bool p_booReseleccionar)
{
    kovel::ErrorTrap trap;
    const char* titulo = "Cargar Grid Declaración";
    QWidget* marco = ctl::find(this, "fra", 0);
    // The load lets events run, so the frame with the grid is disabled to keep the user from
    // starting another command halfway.
    marco->setEnabled(false);
    // Counts loads nested through those events. RefrescarLista does nothing while it is above 0.
    ++m_intCargas;
    // The grid's load yields after every row, and a pending exit may then
    // close and destroy this list: the load goes on with a controller of
    // its own, and nothing of the list is touched once it is gone.
    QPointer<F_DECLARACION_LISTA> yo = this;
    const std::shared_ptr<clsControladorGrid> controlador = m_objControladorGrid;
    trap.step(titulo, [&] {
        auto orden = Collection::create();
        for (const char* campo : {"EJERCICIO", "PER_ORDEN_DESDE", "SECUENCIA"}) orden->add(Value(std::string(campo)));
        auto claves = Collection::create();
        if (p_booReseleccionar)
            globalDeclaracionLista(KOVEL_MAIN::objGestorIVA)
                .RecuperarClaves(colDatos->collection("DECLARANTE"), colDatos->collection("DECLARACION"), claves);
        clsControladorGrid& g = *controlador;
        // The controller keeps its selection values between loads, so the old ones are dropped
        // even when no new ones follow.
        g.ValoresSeleccion_RESET();
        g.strIdioma(strIdioma);
        if (p_booReseleccionar)
            for (const char* k : {"NIF", "EJERCICIO", "MODELO", "PERIODO", "SECUENCIA"}) g.ValoresSeleccion_ADD(claves->item(k));
        g.CargarGrid(orden, false);
        // This leaves the step alone; the same test after it leaves the method. Both are needed,
        // since the lines that follow each of them use the list's members.
        if (!yo) return;
        // The period's name reads whole in either language ("Hirugarren
        // hiruhilekoa"); the grid scrolls sideways for the room it takes.
        for (const int columna : {kColumnaPeriodoCas, kColumnaPeriodoEus})
            ctl::widenColumnToTexts(grid(), grid()->horizontalHeader(), columna);
        // A selected row beyond the 16th is brought to the top of the grid: row 20 becomes the
        // first one visible, while for row 10 the scroll is left as it is.
        if (g.lngFilaSeleccionada() > 16) grid()->TopRow(g.lngFilaSeleccionada());
    });
    if (!yo) return;
    marco->update();
    // Letting the window system work may run a pending exit too.
    QApplication::processEvents();
    if (!yo) return;
    marco->setEnabled(true);
    // A load that yielded to another (a container closing meanwhile) may
    // leave the grid's painting off; the outermost load turns it back on.
    if (--m_intCargas == 0) grid()->Redraw(true);
}

void F_DECLARACION_LISTA::CargarValoresCombo()
{
    kovel::ErrorTrap trap;
    trap.step("Cargar valores combo", [&] {
        // CargarCombo only appends, so the lists are emptied first.
        for (int i = 0; i < 5; ++i) combo(i)->clear();
        CargarCombo(0, "SELECT VALOR FROM DECLARACION_COMBOS WHERE TIPO = 'EJERCICIO' ORDER BY ORDEN");
        CargarCombo(1, "SELECT VALOR FROM DECLARACION_COMBOS WHERE TIPO = 'MODELO' ORDER BY ORDEN");
        const std::string periodos = std::string("SELECT VALOR, ORDEN FROM DECLARACION_COMBOS WHERE TIPO = '") +
                                     (strIdioma == "E" ? "PER_EUS" : "PER_CAS") + "' ORDER BY ORDEN";
        // Lists 2 and 4 offer the same periods, each with its ORDEN as item data, so that the
        // period rules can work with a number while the user sees the name.
        CargarCombo(2, periodos);
        CargarCombo(4, periodos);
        CargarCombo(3, "SELECT VALOR FROM DECLARACION_COMBOS WHERE TIPO = 'TIPO_RDO' ORDER BY ORDEN");
        // The first entry means no filter, so the list starts unrestricted.
        for (int i = 0; i < 5; ++i) combo(i)->setCurrentIndex(0);
    });
}

void F_DECLARACION_LISTA::CargarCombo(int p_intIndice, const std::string& p_strSQL)
{
    kovel::ErrorTrap trap;
    trap.step("Cargar combo", [&] {
        QComboBox* lista = combo(p_intIndice);
        // Adding the first entry to an empty combo selects it and would run cbo_Click, and with it
        // a grid load for each list. The signals stay blocked until the step ends.
        const QSignalBlocker bloqueo(lista);
        lista->addItem(QString::fromStdString(primeraEntrada(strIdioma)), 0);
        auto filas = Collection::create();
        // If the query fails the list keeps its first entry, so the filter still works as no
        // filter.
        if (!ZEG_BAS::booConsultaBaseDatos(globalDeclaracionLista(KOVEL_MAIN::objBDLectura).Dtb, filas, p_strSQL, 0, "", false,
                                           false, nullptr))
            return;
        for (int i = 1; i <= filas->count(); ++i) {
            // The columns are read by position: 1 is VALOR and 2 is ORDEN, which only the period
            // queries select.
            const CollectionPtr fila = filas->collection(i);
            const std::string valor = fila->item(1).toText();
            if (p_intIndice == 2 || p_intIndice == 4) {
                lista->addItem(QString::fromStdString(valor), fila->item(2).toLong().value_or(0));
            } else if (p_intIndice == 3) {
                // Here VALOR is a code and not a text to show. The code is looked up with "K_"
                // before it in the list RES_DEC, which holds its description in both languages.
                const CollectionPtr entrada = KOVEL_MAIN::colListas->collection("RES_DEC")->collection("K_" + valor);
                lista->addItem(QString::fromStdString(entrada->item(strIdioma == "C" ? "DES_CAS" : "DES_EUS").toText()), 0);
            } else {
                lista->addItem(QString::fromStdString(valor), 0);
            }
        }
    });
}

// The period rules translate the chosen entry into a condition to take away and one to put in. The
// controller keeps the conditions of the other filters, so they add up, and the grid is then
// loaded anew.
void F_DECLARACION_LISTA::cbo_Click(std::int16_t p_intIndex)
{
    kovel::ErrorTrap trap;
    trap.step("cbo_click", [&] {
        std::string quitar, agregar, operador, valor;
        ComboDesplegable lista(combo(p_intIndex));
        // A false answer leaves conditions and grid as they are, without a reload.
        if (!m_objControlPeriodo->booFiltrarListaDeclaraciones(lista, p_intIndex, quitar, agregar, operador, valor,
                                                               KOVEL_MAIN::colListas, strIdioma))
            return;
        clsControladorGrid& g = *m_objControladorGrid;
        // The old condition goes before the new one is added, so changing a filter replaces its
        // bound and does not leave two on the same property.
        if (!quitar.empty()) g.RemoveCondicionConsulta(quitar);
        // The period bounds are whole numbers in CABECERA: the "00" text
        // goes in as the number it writes, so the condition compares numbers.
        const bool numero = agregar == "PER_ORDEN_DESDE" || agregar == "PER_ORDEN_HASTA";
        // An entry that only lifts a filter brings nothing to add. For the period bounds "05" goes
        // in as the number 5; a text that is not a number makes std::stol throw and the step ends
        // before the reload.
        if (!agregar.empty())
            g.AddCondicionConsulta(agregar, operador,
                                   numero ? Value(static_cast<std::int32_t>(std::stol(valor))) : Value(valor),
                                   globalDeclaracionLista(KOVEL_MAIN::objGestorConexSQL)
                                       .strNombreCampoBas("LISTA_DECLARACIONES", "CABECERA", agregar));
        CargarGridDeclaracion(!m_booCargando && colDatos->count() > 1);
    });
}

// Moving a list back to its first entry raises its change signal, so cbo_Click adjusts the
// conditions and may reload the grid once per list moved. Lists already there are skipped.
void F_DECLARACION_LISTA::QuitarSeleccion()
{
    kovel::ErrorTrap trap;
    trap.step("Quitar selección", [&] {
        for (int i = 0; i < 5; ++i)
            if (combo(i)->currentText().toStdString() != primeraEntrada(strIdioma)) combo(i)->setCurrentIndex(0);
    });
}

// Keeps the controller's idea of the selected row equal to the grid's. The commands take their row
// from the controller, so without this they would act on the previous one.
void F_DECLARACION_LISTA::grdDeclaraciones_SelChange()
{
    auto trap = kovel::ErrorTrap::silent();
    trap.step("", [&] {
        m_objControladorGrid->SeleccionarFilaGrid(grid(), grid()->RowSel());
        if (m_objControladorGrid->lngFilaSeleccionada() > 16) grid()->TopRow(m_objControladorGrid->lngFilaSeleccionada());
    });
}

// One entry point for the buttons, the double click and the opening of a new return. The row is
// taken from the controller at the moment of the call, and each command receives that row's data.
void F_DECLARACION_LISTA::cmd_Click(std::int16_t p_intIndex)
{
    kovel::ErrorTrap trap;
    trap.step("cmd_click", [&] {
        CollectionPtr fila;
        if (p_intIndex == 1 || p_intIndex == 2 || p_intIndex == 5 || p_intIndex == 6) {
            const std::int32_t filas = m_objControladorGrid->lngFilas();
            const std::int32_t elegida = m_objControladorGrid->lngFilaSeleccionada();
            // Rows count from 1, so with 3 rows the valid choices are 1 to 3. An empty list or no
            // selection ends the command without a message.
            if (filas < 1 || elegida < 1 || elegida > filas) return;
            fila = m_objControladorGrid->Datos()->collection(elegida);
        }
        switch (p_intIndex) {
        case 0:
            if (booNuevaDeclaracion()) {
                // A filter could hide the return just created, so the filters are lifted before it
                // is opened. The nested call then reads the selected row afresh, since fila is
                // empty in this one.
                QuitarSeleccion();
                cmd_Click(1);
            }
            break;
        case 1:
            MostrarDeclaracion(fila);
            break;
        case 2: {
            // The title names the return about to go as year, model and period name, for example
            // 2011-303- followed by the period in the user's language.
            const std::string titulo = std::string(strIdioma == "E" ? "Aitorpena ezabatu:" : "Borrar declaración:") +
                                       " " + fila->item("EJERCICIO").toText() + "-" + fila->item("MODELO").toText() +
                                       "-" + fila->item(strIdioma == "E" ? "PER_EUS" : "PER_CAS").toText();
            if (kovel::showMessage(kovel::MsgIcon::Question, kovel::MsgButtons::YesNo, titulo,
                                   KOVEL_MAIN::strObtenerMensaje("PAN", 1, strIdioma)) == kovel::MsgAnswer::Yes)
                BorrarDeclaracion(fila);
            // The question, and the reload, took the focus away: the grid
            // takes it again, on the row the reload selected or, when
            // nothing was deleted, on the row it came from.
            kovel::giveFocusBack(this, grid());
            break;
        }
        case 3:
            // The help is called by the method's name through Qt's meta-object system. Without a
            // main window the button does nothing.
            if (Mdi* principal = Mdi::principal())
                QMetaObject::invokeMethod(principal, "MostrarAyuda", Q_ARG(QString, "IVA"), Q_ARG(QString, "LISDECS"));
            break;
        case 4:
            Salir();
            break;
        case 5:
            CopiarDeclaracion(fila);
            kovel::giveFocusBack(this, grid());
            break;
        case 6:
            ImprimirBorrador(fila);
            break;
        default:
            break;
        }
    });
}

// The key of a grid row as a DECLARACION instance, and the stored return
// loaded with it.
bool F_DECLARACION_LISTA::booCargarFila(const CollectionPtr& p_colFila, const CollectionPtr& p_colDestino)
{
    auto declaracion = Collection::create();
    // Stays false if creating the object fails or throws, which keeps the load below from running
    // with an incomplete key.
    bool creado = false;
    kovel::ErrorTrap trap;
    trap.step("Mostrar Declaración", [&] {
        creado = globalDeclaracionLista(KOVEL_MAIN::objGestorObjetos).booCrearObjeto("DECLARACION", declaracion);
        if (!creado) return;
        declaracion->item("MODELO") = Value(p_colFila->item("MODELO").toText());
        // An empty year becomes 0, because std::stol throws on an empty text. Other text without a
        // leading number still throws and makes the method return false.
        declaracion->item("EJERCICIO") = Value(static_cast<std::int32_t>(p_colFila->item("EJERCICIO").toText().empty()
                                                                              ? 0
                                                                              : std::stol(p_colFila->item("EJERCICIO").toText())));
        declaracion->item("PERIODO") = Value(p_colFila->item("PERIODO").toText());
        declaracion->item("SECUENCIA") = Value(p_colFila->item("SECUENCIA").toLong().value_or(0));
    });
    if (!creado || !trap.ok()) return false;
    // Fills p_colDestino with the stored return of the current taxpayer. m_objDeclaracion keeps
    // the model of what it loaded, and MostrarDeclaracion asks it for that model straight
    // afterwards.
    return m_objDeclaracion->booBAS_MEM(p_colDestino, colDatos->collection("DECLARANTE"), declaracion);
}

namespace {

// Waits, with the program running, until the container has closed or is
// gone: each close or hide of the container looks again once the close
// has run its course.
class EsperaContenedor : public QObject {
public:
    // Two things can end the wait: the filter sees the container close or hide, and the destroyed
    // signal covers a container deleted without either.
    explicit EsperaContenedor(QWidget* p_contenedor) : m_contenedor(p_contenedor)
    {
        p_contenedor->installEventFilter(this);
        connect(p_contenedor, &QObject::destroyed, &m_bucle, &QEventLoop::quit);
    }
    void Esperar()
    {
        // quit has no effect on a loop that is not running, so a container already closed must not
        // enter exec: the wait would have nothing left to end it.
        if (activo()) m_bucle.exec();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The filter runs before the container handles the event, when its state is still the old
        // one. The test is therefore queued and made on the next turn of the loop.
        if (event->type() == QEvent::Close || event->type() == QEvent::Hide)
            QMetaObject::invokeMethod(this, [this] {
                // A hide that leaves the container active, such as one caused by the window being
                // rearranged, does not end the wait.
                if (!activo()) m_bucle.quit();
            }, Qt::QueuedConnection);
        // The event is only observed; false lets it reach the container.
        return false;
    }

private:
    bool activo() const
    {
        // The pointer clears itself when the container is destroyed, and a container that is gone
        // counts as closed.
        if (!m_contenedor) return false;
        if (auto* general = qobject_cast<F_DECLARACION*>(m_contenedor.data()))
            return general->booActivo();
        // Another container tells through its booActivo property.
        const QVariant activo = m_contenedor->property("booActivo");
        if (activo.isValid()) return activo.toBool();
        // Last resort for a container that has no such property: it is taken as open while it can
        // be seen.
        return m_contenedor->isVisible();
    }
    QPointer<QWidget> m_contenedor;
    QEventLoop m_bucle;
};

} // namespace

// Loads the row, creates the window for its model, hands it the data and waits until it closes.
// Then it takes back the data, disposes of the window and reloads the grid with that return
// selected. The wait runs other events, so the pointers to windows are guarded and tested again
// after it.
void F_DECLARACION_LISTA::MostrarDeclaracion(const CollectionPtr& p_colFila)
{
    kovel::ErrorTrap trap;
    const char* titulo = "Mostrar Declaración";
    // The control that opened the return (the button, the grid) gets the
    // focus back when its window closes: the return's window shown over a
    // maximised list moves the list's focus as it hides and shows it.
    const QPointer<QWidget> origen = QApplication::focusWidget();
    // The return is loaded into a collection of its own, so colDatos stays as it was if the load
    // fails or the window is never opened.
    auto datos = Collection::create();
    bool cargada = false;
    trap.step(titulo, [&] { cargada = booCargarFila(p_colFila, datos); });
    if (!cargada || !trap.ok()) return;

    const std::string modelo = m_objDeclaracion->strModelo();
    QWidget* contenedor = nullptr;
    trap.step(titulo, [&] {
        // These three models share one window class. The others come from the registered makers,
        // and a model without one, or with an empty one, leaves contenedor null.
        if (modelo == "303" || modelo == "390" || modelo == "322") contenedor = new F_DECLARACION;
        else if (auto it = contenedores().find(modelo); it != contenedores().end() && it->second)
            contenedor = it->second(modelo);
    });
    if (!contenedor) {
        // The message is for a model nobody handles. If creating the window failed with an error,
        // the trap has dealt with it and this would mislead.
        if (trap.ok())
            kovel::showMessage(kovel::MsgIcon::None, kovel::MsgButtons::OK, "", "Modelo no tratado:" + modelo);
        return;
    }
    // The data interface is separate from QWidget, so it is reached with a dynamic cast. A maker
    // whose window does not implement it ends in error 438 in the step below.
    auto* interfaz = dynamic_cast<ContenedorDeclaracion*>(contenedor);
    QPointer<QWidget> ventana = contenedor;
    QPointer<QMdiSubWindow> marco;
    trap.step(titulo, [&] {
        if (!interfaz) throw kovel::RuntimeError(438, "Object doesn't support this property or method");
        // Data and language are set before the window is shown, so that its load on first show can
        // find them.
        interfaz->colDatos(datos);
        if (auto* general = qobject_cast<F_DECLARACION*>(contenedor)) general->strIdioma(strIdioma);
        else contenedor->setProperty("strIdioma", QString::fromStdString(strIdioma));
        Mdi* principal = Mdi::principal();
        if (principal && principal->mdiArea()) {
            // The sub-window becomes the container's parent and owner, so removing the frame later
            // removes both. Without a main window the container is shown by itself.
            marco = principal->mdiArea()->addSubWindow(contenedor, Qt::SubWindow | Qt::CustomizeWindowHint |
                                                                       Qt::WindowTitleHint);
            marco->show();
        } else {
            contenedor->show();
        }
    });
    // The list may be closed and destroyed meanwhile: nothing of it is
    // touched after the wait unless it is still there.
    QPointer<F_DECLARACION_LISTA> yo = this;
    if (ventana) EsperaContenedor(ventana).Esperar();
    CollectionPtr devuelta;
    // The data is taken while the container still exists; the lines below schedule its deletion.
    if (ventana && interfaz) devuelta = interfaz->colDatos();
    if (marco) {
        marco->close();
        // Deletion is left to the event loop because events for the window may still be queued or
        // on the stack.
        marco->deleteLater();
    } else if (ventana) {
        ventana->deleteLater();
    }
    if (!yo) return;
    // Closing a window lets the MDI area pick which one becomes active, so the list claims that
    // place for itself.
    if (auto* propio = qobject_cast<QMdiSubWindow*>(parentWidget()); propio && propio->mdiArea())
        propio->mdiArea()->setActiveSubWindow(propio);
    trap.step(titulo, [&] {
        // From here on colDatos describes the return just closed, which gives the reload its key.
        // If the container vanished without handing data back, the previous collection stays.
        if (devuelta) colDatos = devuelta;
    });
    CargarGridDeclaracion(true);
    // Tested again because the reload lets events run and the list may have been destroyed in the
    // meantime.
    if (yo) kovel::giveFocusBack(this, origen);
}

// Goes back to the list of taxpayers and closes this window. The taxpayers are asked for first,
// while this list and its data still exist.
void F_DECLARACION_LISTA::Salir()
{
    kovel::ErrorTrap trap;
    std::string nif;
    // The NIF is handed over together with the narrowing the list was opened with,
    // colAcotacionDeclarantes, so the taxpayers' list receives both.
    trap.step("cmd_click", [&] { nif = dd::texto(colDatos, "DECLARANTE", "NIF"); });
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Keeps a second press from starting a command while the other list opens. A button the form
    // lacks is skipped.
    for (int i = 0; i <= 5; ++i)
        if (QWidget* b = ctl::tryFind(this, "cmd", i)) b->setEnabled(false);
    trap.step("cmd_click", [&] {
        if (Mdi* principal = Mdi::principal())
            principal->ListaDeclarantes(false, QString::fromStdString(nif), colAcotacionDeclarantes);
    });
    // Qt stacks override cursors, so this must match the one set above. It sits outside the step
    // so that it runs after a trapped error too.
    QApplication::restoreOverrideCursor();
    // Inside the main window the list lives in an MDI frame, and it is the frame that is closed;
    // standing alone, it closes itself.
    if (QWidget* marco = parentWidget(); marco && qobject_cast<QMdiSubWindow*>(marco)) marco->close();
    else close();
}
