// The stored-documents list (see f_lista_documentos.h).
#include "attachments/windows/f_lista_documentos.h"

#include "ui_f_lista_documentos.h"

#include "attachments/varglobal.h"
#include "attachments/windows/ventana_comun.h"

#include "common/widgets/flex_grid.h"
#include "common/widgets/nombre_aplicacion.h"
#include "database/interfaz_almac_dao36.h"
#include "messages/gestor_mensajes.h"
#include "objects/gestor_objetos.h"
#include "platform/collection.h"
#include "platform/error_trap.h"
#include "platform/text.h"
#include "platform/value.h"
#include "screens/cls_controlador_grid.h"
#include "screens/cls_gestor_pantallas.h"
#include "sql/gestor_conex_sql.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>

#include <optional>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::ErrorTrap;
using kovel::Value;

namespace adjuntos {

namespace {

// A whole NIF in the first column (1000 twips cut its last digits).
constexpr std::int32_t kAnchoNif = 1300;

// Room for the requirement answers' seventh column.
constexpr int kAnchoSeptima = 100;

// What one kind of document needs to be listed and printed. The first two members go to the
// controller when the grid is set up, and strObjeto goes to it again when printing. The last two
// are "PAN" message numbers used only on paper: appeals, for instance, print message 9 as the
// title and message 10 followed by the row count.
struct ClaseLista {
    const char* strConexion;
    const char* strObjeto;
    int lngTitulo;
    int lngCuenta;
};
constexpr ClaseLista kListaRequerimiento{"LISTA_REQUERIMIENTO", "LST_REQ", 5, 6};
constexpr ClaseLista kListaRectificacion{"LISTA_RECTIFICACION", "LST_RECT", 7, 8};
constexpr ClaseLista kListaRecurso{"LISTA_RECURSO", "LST_RECU", 9, 10};

} // namespace

// Widgets are created here, but nothing is read yet: the language, the taxpayer and the kind
// arrive through Inicializar, and Cargar uses them on the first show. The local ui object can go
// at the end because the widgets belong to the dialog and are found again by name, as grid() does.
F_LISTA::F_LISTA(QWidget* parent) : QDialog(parent), m_controlador(std::make_unique<clsControladorGrid>())
{
    Ui::F_LISTA ui;
    ui.setupUi(this);
    setObjectName("F_LISTA");
    PrepararVentana(this, false);
    // Lifts the size limits so that Cargar can still widen the window for requirement answers;
    // Cargar then fixes the size.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // One heading row and one column per property of the list object.
    grid()->Cols(8);
    grid()->FixedRows(1);
    for (int i = 0; i <= 3; ++i)
        connect(boton(this, "cmd", i), &QAbstractButton::clicked, this, [this, i] { cmd_Click(i); });
    // A double click takes the same path as button 2, so the same row checks apply before a
    // sequence is handed back.
    connect(grid(), &FlexGrid::DblClick, this, [this] {
        auto trap = ErrorTrap::silent();
        trap.step("grdLista", [&] { cmd_Click(2); });
    });
    // Keeps the controller's selected row in step with the grid's. The buttons and
    // lngSecuenciaSeleccionada ask the controller, not the grid, which row is chosen.
    connect(grid(), &FlexGrid::SelChange, this, [this] {
        auto trap = ErrorTrap::silent();
        trap.step("grdLista", [&] { m_controlador->SeleccionarFilaGrid(grid(), grid()->RowSel()); });
    });
}

// Defined here because the header only forward-declares clsControladorGrid, and unique_ptr needs
// the complete type to delete it.
F_LISTA::~F_LISTA() = default;

FlexGrid* F_LISTA::grid() const { return findChild<FlexGrid*>("grdLista"); }

// Must run before the window is first shown: Cargar reads these values once, so a later call would
// not set up the columns or the kind of list again.
void F_LISTA::Inicializar(bool p_booRectificacion, bool p_booRequerimiento, bool p_booRecurso,
                          const std::string& p_strNif, const std::string& p_strTitulo, const std::string& p_strIdioma)
{
    ErrorTrap trap;
    trap.step("Inicializar", [&] {
        strIdioma = p_strIdioma;
        strNif = p_strNif;
        strTitulo = p_strTitulo;
        booRectificacion = p_booRectificacion;
        booRequerimiento = p_booRequerimiento;
        booRecurso = p_booRecurso;
    });
}

void F_LISTA::showEvent(QShowEvent* event)
{
    if (!m_booCargado) {
        // Set before loading, because CargarGrid processes pending events and a show event
        // arriving then must not start a second load.
        m_booCargado = true;
        Cargar();
    }
    QDialog::showEvent(event);
}

void F_LISTA::Cargar()
{
    ErrorTrap trap;
    const char* titulo = "Carga Formulario";
    trap.step(titulo, [&] { AplicarDefinicion(this, "F_LISTA", strIdioma, true); });
    // Picks the list from the three flags. With none set it stays null and the controller's
    // Inicializar is skipped below.
    const ClaseLista* clase = booRequerimiento ? &kListaRequerimiento
                              : booRectificacion ? &kListaRectificacion
                              : booRecurso       ? &kListaRecurso
                                                 : nullptr;
    const bool castellano = strIdioma == "C";
    trap.step(titulo, [&] {
        m_controlador->AddCampoSeleccion(7);
        m_controlador->AddControlDependiente("Cmd", 2);
        m_controlador->AddControlDependiente("cmd", 0);
        m_controlador->AddControlDependiente("cmd", 1);
        // Each pair goes to AddColumna after the column number, width first. Columns 5 and 6 trade
        // places by language: "C" gives them 1700 and 0, another language 0 and 1700. Column 7 has
        // width only for requirement answers, and column 8 has none.
        const std::int32_t columnas[8][2] = {{kAnchoNif, 1}, {3000, 1}, {2000, 1}, {1000, 1},
                                             {castellano ? 1700 : 0, castellano ? 1 : 7},
                                             {castellano ? 0 : 1700, castellano ? 7 : 1},
                                             {booRequerimiento ? 1500 : 0, 7}, {0, 7}};
        for (int c = 0; c < 8; ++c) m_controlador->AddColumna(c + 1, columnas[c][0], columnas[c][1]);
    });
    trap.step(titulo, [&] {
        if (!clase) return;
        m_controlador->Inicializar(*objGestorPantallas, *objGestorConexSQL, *objBD, *objGestorObjetos, this,
                                   clase->strConexion, clase->strObjeto, strIdioma, grid());
    });
    trap.step(titulo, [&] {
        // The caption goes with the starting order: "NOMBRE" shows message 3, and cmd_Click
        // changes to message 4 when it orders by "NIF".
        boton(this, "cmd", 1)->setText(QString::fromStdString(objGestorMensajes->strMensaje("PAN", 3, strIdioma)));
    });
    trap.step(titulo, [&] {
        if (!booRequerimiento) return;
        // The window, the grid and buttons 2 and 3 all take the same 100 pixels, so the margins on
        // the right stay as designed. The size is fixed only after widening.
        resize(width() + kAnchoSeptima, height());
        setFixedSize(size());
        grid()->resize(grid()->width() + kAnchoSeptima, grid()->height());
        for (int i : {3, 2}) {
            QWidget* b = boton(this, "cmd", i);
            b->move(b->x() + kAnchoSeptima, b->y());
        }
    });
    if (!booRequerimiento) trap.step(titulo, [&] { setFixedSize(size()); });
    CargarGrid(0);
}

// Fills the grid in the current order. A sequence above 0 asks for that document to be selected
// again, which keeps the user's place when the order changes; 0, as on first load, asks for none.
void F_LISTA::CargarGrid(std::int32_t p_lngSecuencia)
{
    ErrorTrap trap;
    trap.step("Cargar Grid", [&] {
        auto orden = Collection::create();
        orden->add(Value(m_strOrden));
        // Clears the selection values of the previous load; otherwise each reordering would add
        // its sequence to the earlier ones.
        m_controlador->ValoresSeleccion_RESET();
        m_controlador->strIdioma(strIdioma);
        if (p_lngSecuencia > 0) m_controlador->ValoresSeleccion_ADD(Value(p_lngSecuencia));
        // A blank NIF adds no condition, so the list covers every taxpayer.
        if (!kovel::text::trim(strNif).empty()) m_controlador->AddCondicionConsulta("NIF", "=", Value(strNif), "NIF");
        m_controlador->CargarGrid(orden, false);
        // The controller counts rows from 1 and the grid's model from 0: selected row 5 is model
        // row 4.
        if (p_lngSecuencia > 0 && m_controlador->lngFilas() > 0)
            grid()->scrollTo(grid()->model()->index(m_controlador->lngFilaSeleccionada() - 1, 0),
                             QAbstractItemView::PositionAtTop);
        QApplication::processEvents();
    });
}

// Sequence of the controller's selected row, or 0 when its text is blank or does not convert to a
// number. CargarGrid takes that 0 as no document to select.
std::int32_t F_LISTA::lngSecuenciaSeleccionada()
{
    std::int32_t secuencia = 0;
    ErrorTrap trap;
    trap.step("Funciones generales de conversión de formatos:lngPAN_VAL", [&] {
        const std::string texto =
            kovel::text::trim(m_controlador->Datos()->collection(m_controlador->lngFilaSeleccionada())
                                  ->item("SECUENCIA")
                                  .toText());
        if (texto.empty()) return;
        secuencia = Value(texto).toLong().value_or(0);
    });
    return secuencia;
}

void F_LISTA::cmd_Click(int p_intIndice)
{
    ErrorTrap trap;
    trap.step("CMD_CLICK", [&] {
        // Closing comes before the row checks so that it also works on an empty list; the other
        // buttons need a selected row between 1 and the row count.
        if (p_intIndice == 3) {
            close();
            return;
        }
        const std::int32_t filas = m_controlador->lngFilas();
        const std::int32_t fila = m_controlador->lngFilaSeleccionada();
        if (filas < 1 || fila < 1 || fila > filas) return;
        // Read before the order changes, while the selected row still belongs to the grid as
        // shown; CargarGrid then looks for the same document in the new order.
        const std::int32_t secuencia = lngSecuenciaSeleccionada();
        if (p_intIndice == 0) {
            ImprimirLista();
        } else if (p_intIndice == 1) {
            const bool porNombre = m_strOrden == "NOMBRE";
            m_strOrden = porNombre ? "NIF" : "NOMBRE";
            boton(this, "cmd", 1)->setText(
                QString::fromStdString(objGestorMensajes->strMensaje("PAN", porNombre ? 4 : 3, strIdioma)));
            CargarGrid(secuencia);
        } else if (p_intIndice == 2) {
            lngSecuencia = secuencia;
            close();
        }
    });
}

void F_LISTA::ImprimirLista()
{
    ErrorTrap trap;
    const char* titulo = "Imprimir Lista";
    const ClaseLista* clase = booRectificacion ? &kListaRectificacion
                              : booRequerimiento ? &kListaRequerimiento
                              : booRecurso       ? &kListaRecurso
                                                 : nullptr;
    if (!clase) return;
    // Declared outside the step so that the temporary application name lasts until this method
    // returns, not just until the step's end.
    std::optional<kovel::NombreAplicacionTemporal> nombre;
    trap.step(titulo, [&] {
        FlexGrid* g = grid();
        const int fijas = g->FixedRows();
        const int filas = g->Rows() - fijas;
        auto copia = Collection::create();
        // Starts after the heading, so with one fixed row grid row 1 takes data item 1. A grid of
        // 11 rows copies 10 items, the same number printed beside the count message.
        for (int i = fijas; i <= g->Rows() - 1; ++i) copia->add(m_controlador->Datos()->item(i));
        auto mensaje = [&](int codigo) { return objGestorMensajes->strMensaje("PAN", codigo, strIdioma); };
        nombre.emplace(QString::fromStdString(mensaje(25) + " " + strTitulo));
        m_controlador->ImprimirFlexGrid(mensaje(clase->lngTitulo), mensaje(clase->lngCuenta) + " " + std::to_string(filas),
                                        g, copia, *objGestorObjetos, clase->strObjeto, strIdioma, Collection::create(),
                                        true, 7);
    });
}

} // namespace adjuntos
