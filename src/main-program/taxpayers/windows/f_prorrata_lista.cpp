// The prorrata list window (see f_prorrata_lista.h).
#include "main-program/taxpayers/windows/f_prorrata_lista.h"

#include "ui_f_prorrata_lista.h"

#include "main-program/declarations/declaracion.h"
#include "main-program/shell/matrices.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/pantallas.h"
#include "main-program/taxpayers/prorrata.h"
#include "main-program/taxpayers/windows/f_prorrata.h"

#include "common/widgets/controls.h"
#include "common/widgets/flex_grid.h"
#include "database/interfaz_almac_dao36.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "screens/cls_controlador_grid.h"
#include "screens/cls_gestor_pantallas.h"
#include "sql/gestor_conex_sql.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

using kovel::Collection;
using kovel::Value;
using namespace KOVEL_MAIN;

namespace {
// The same string is the dialog's object name and the name under which Cargar applies the screen
// definition, so the two must change together.
constexpr const char* kPantallaProrrataLista = "F_PRORRATA_LISTA";
// Width in twips and alignment of the grid's ten columns, in the list
// object's property order; the key columns are hidden.
constexpr std::int32_t kColumnas[10][2] = {{700, 4}, {0, 1}, {0, 1}, {3250, 1}, {1750, 7},
                                           {1750, 7}, {700, 7}, {700, 4}, {0, 1}, {850, 7}};
} // namespace

F_PRORRATA_LISTA::F_PRORRATA_LISTA(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::F_PRORRATA_LISTA>()),
      m_controlador(std::make_unique<clsControladorGrid>()), objProrrata(std::make_unique<clsProrrata>())
{
    ui->setupUi(this);
    shell::NombrarMatrices(this);
    setObjectName(kPantallaProrrataLista);
    // One heading row and one column per property of the list object.
    grid()->Cols(10);
    grid()->FixedRows(1);
    for (int i = 0; i <= 3; ++i) {
        auto* b = qobject_cast<QPushButton*>(kovel::controls::find(this, "cmd", i));
        // A push button in a QDialog is auto-default, so Enter pressed with the focus elsewhere
        // could click one; this turns that off for the four commands.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    // A click on a row opens it, the row already selected included; the
    // keys only move the selection. A double click opens it once: its first
    // click opens the entry window, which then takes the second.
    connect(grid(), &FlexGrid::Click, this, [this] {
        if (grid()->Row() >= 1) cmd_Click(1);
    });
}

// Defaulted here and not in the header, which only forward-declares the types held by the
// unique_ptr members; their deleters need the complete types.
F_PRORRATA_LISTA::~F_PRORRATA_LISTA() = default;

FlexGrid* F_PRORRATA_LISTA::grid() const { return ui->grdProrratas; }

void F_PRORRATA_LISTA::showEvent(QShowEvent* event)
{
    // Show events can come more than once, and CargarGrid processes events while loading. The flag
    // is therefore set before Cargar runs, so that a second show event cannot register the
    // conditions and columns again.
    if (!booCargado) {
        booCargado = true;
        Cargar();
    }
    QDialog::showEvent(event);
}

void F_PRORRATA_LISTA::Cargar()
{
    kovel::ErrorTrap trap;
    const std::string titulo = windowTitle().toStdString();
    trap.step(titulo, [&] { pantallas::AplicarDefinicion(this, kPantallaProrrataLista, strIdioma, true); });
    trap.step(titulo, [&] {
        // These positions fix the order in which CargarGrid must supply its selection values: tax
        // number, year, order number, sequence number.
        for (std::int16_t n : {2, 3, 7, 9}) m_controlador->AddCampoSeleccion(n);
        m_controlador->AddCondicionConsulta("NIF", "=", Value(objDeclaracion->strNif()));
        m_controlador->AddCondicionConsulta("EJERCICIO", "=", Value(objDeclaracion->lngEjercicio()));
        m_controlador->AddCondicionConsulta("SECUENCIA", "=", Value(objDeclaracion->lngSecuencia()));
        // Commands 1 (modify) and 2 (delete) act on a selected row, so they are the ones
        // registered as dependent; 0 (add) and 3 (close) need none.
        m_controlador->AddControlDependiente("Cmd", 1);
        m_controlador->AddControlDependiente("Cmd", 2);
        // Columns are numbered from 1 for the controller and from 0 in the table: c = 3 registers
        // column 4 with width 3250 and alignment 1.
        for (int c = 0; c < 10; ++c) m_controlador->AddColumna(c + 1, kColumnas[c][0], kColumnas[c][1]);
        m_controlador->Inicializar(*objGestorPantallas, *objGestorConexSQL, *objBDEscritura, *objGestorObjetos, this,
                                   "LIST_PRORRATA", "LST_PRORRATA", strIdioma, grid());
    });
    CargarGrid(-1);
}

// Reloads the rows and asks for the one with order number p_lngOrden to be selected again; -1
// matches no row and is passed when there is none to return to.
void F_PRORRATA_LISTA::CargarGrid(std::int32_t p_lngOrden)
{
    kovel::ErrorTrap trap;
    trap.step("Cargar Grid", [&] {
        // This runs after every change, so the previous values are dropped first. The four that
        // follow must keep the order of the positions registered in Cargar; with the last two
        // exchanged, an order number would be compared with a sequence number.
        m_controlador->ValoresSeleccion_RESET();
        m_controlador->ValoresSeleccion_ADD(Value(objDeclaracion->strNif()));
        m_controlador->ValoresSeleccion_ADD(Value(objDeclaracion->lngEjercicio()));
        m_controlador->ValoresSeleccion_ADD(Value(p_lngOrden));
        m_controlador->ValoresSeleccion_ADD(Value(objDeclaracion->lngSecuencia()));
        m_controlador->strIdioma(strIdioma);
        auto orden = Collection::create();
        orden->add(Value("ORDEN"));
        m_controlador->CargarGrid(orden, false);
        kovel::controls::setCaption(kovel::controls::find(this, "LblDat", 0),
                                    std::to_string(m_controlador->lngFilas()));
        QApplication::processEvents();
    });
}

// Gives the order number of the selected row and that of the row to select if it is deleted.
// Returns false and leaves both outputs untouched when the list is empty or the selection lies
// outside rows 1 to filas.
bool F_PRORRATA_LISTA::booFilaSeleccionada(std::int32_t& p_lngOrden, std::int32_t& p_lngOrdenTrasBorrar)
{
    const std::int32_t filas = m_controlador->lngFilas();
    if (filas < 1) return false;
    const std::int32_t fila = m_controlador->lngFilaSeleccionada();
    if (fila < 1 || fila > filas) return false;
    auto orden = [&](std::int32_t n) {
        return m_controlador->Datos()->collection(n)->item("ORDEN").toLong().value_or(0);
    };
    p_lngOrden = orden(fila);
    // The neighbour is read now, while the row to delete is still loaded. With order numbers 1, 3
    // and 5, deleting row 1 or row 3 leads to 3, deleting row 2 leads to 1; a single row gives -1.
    p_lngOrdenTrasBorrar = filas == 1 ? -1 : fila == 1 ? orden(2) : orden(fila - 1);
    return true;
}

void F_PRORRATA_LISTA::cmd_Click(int p_intIndice)
{
    kovel::ErrorTrap trap;
    trap.step("Lista de prorratas", [&] {
        std::int32_t orden = -1, siguiente = -1;
        switch (p_intIndice) {
        case 0:
            // The loaded row count is enough for the limit because the grid is reloaded after each
            // entry window and each confirmed deletion.
            if (m_controlador->lngFilas() >= prorratas::kMaximoFilas) {
                kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, "Prorratas",
                                   "Máximo de 9 prorratas");
                return;
            }
            MostrarProrrata(-1);
            break;
        case 1:
            if (booFilaSeleccionada(orden, siguiente)) MostrarProrrata(orden);
            break;
        case 2:
            if (booFilaSeleccionada(orden, siguiente)) BorrarProrrata(orden, siguiente);
            break;
        default:
            accept();
        }
    });
}

// Opens the entry window for a stored row, or for a new one when p_lngOrden is -1, then reloads
// the grid. The row collection is built in both cases but handed over only for a positive order
// number, since its absence is what tells the window that the row is new.
void F_PRORRATA_LISTA::MostrarProrrata(std::int32_t p_lngOrden)
{
    kovel::ErrorTrap trap;
    trap.step("Mostrar Prorrata", [&] {
        auto fila = Collection::create();
        objProrrata->booBAS_MEM(fila, p_lngOrden, objDeclaracion->strNif(), objDeclaracion->lngEjercicio(),
                                objDeclaracion->lngSecuencia());
        F_PRORRATA ventana(this);
        ventana.strIdioma = strIdioma;
        if (p_lngOrden > 0) ventana.colDatos->add(fila, "PRORRATA");
        ventana.objDeclaracion = objDeclaracion;
        // exec returns once the window has closed; ventana is a local object, so its colDatos can
        // still be read below.
        ventana.exec();
        QApplication::processEvents();
        // The order number is read back from the window because a new row had none when it was
        // opened. With nothing under "PRORRATA" it stays -1 and no row is reselected.
        std::int32_t orden = -1;
        if (ventana.colDatos->contains("PRORRATA"))
            objGestorObjetos->RecuperarValor("PRORRATA", "PR_ORDEN", orden, ventana.colDatos->collection("PRORRATA"));
        CargarGrid(orden);
    });
}

void F_PRORRATA_LISTA::BorrarProrrata(std::int32_t p_lngOrden, std::int32_t p_lngOrdenTrasBorrar)
{
    kovel::ErrorTrap trap;
    // Starts as false, so anything but a Yes, a question that could not be shown included, ends
    // the method before the deletion.
    bool confirmada = false;
    trap.step("Borrar Prorrata", [&] {
        kovel::MessageRequest r;
        r.icon = kovel::MsgIcon::Question;
        r.buttons = kovel::MsgButtons::YesNo;
        r.title = std::string(strIdioma == "E" ? "Laina ezabatu:" : "Borrar prorrata:") + " " +
                  std::to_string(p_lngOrden);
        r.text = strObtenerMensaje("PAN", 4, strIdioma);
        confirmada = kovel::showMessage(r) == kovel::MsgAnswer::Yes;
    });
    if (!confirmada) return;
    trap.step("Borrar Prorrata", [&] {
        auto fila = Collection::create();
        objProrrata->booBAS_MEM(fila, p_lngOrden, objDeclaracion->strNif(), objDeclaracion->lngEjercicio(),
                                objDeclaracion->lngSecuencia());
        objProrrata->booELIMINAR(fila, strIdioma);
    });
    // Reloaded whatever booELIMINAR returned, so the grid shows the rows as stored.
    CargarGrid(p_lngOrdenTrasBorrar);
}
