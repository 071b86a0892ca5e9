// The selection window (see f_seleccion.h).
#include "filing/windows/f_seleccion.h"

#include "ui_f_seleccion.h"

#include "common/widgets/cls_ges_msg.h"
#include "common/widgets/cls_list_view.h"
#include "common/widgets/cls_manejador_controles.h"
#include "common/widgets/controls.h"
#include "filing/combo_consulta.h"
#include "filing/cursor_espera.h"
#include "filing/gestor_presentacion.h"
#include "common/widgets/estados_controles.h"
#include "filing/listado_seleccion.h"
#include "filing/windows/f_orden.h"
#include "filing/windows/iconos_seleccion.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/value.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace gpre {

using kovel::Collection;
using kovel::CollectionPtr;
namespace ctl = kovel::controls;

namespace {

// A twip is 1/1440 of an inch, so 15 make one pixel at 96 dpi. Filter widths and the gap between
// filters are held in twips and pass through pixeles before they reach a widget.
constexpr int kTwipsPorPixel = 15;
constexpr const char* kSinPresentacion = "No se ha establecido el objeto presentacion";

// Rounds to the nearest pixel instead of cutting: 100 twips are 6.67 pixels and give 7, 1500 give
// exactly 100.
int pixeles(std::int32_t p_lngTwips)
{
    return static_cast<int>(std::lround(static_cast<double>(p_lngTwips) / kTwipsPorPixel));
}

// The caption on two lines, split at the blank nearest its middle, when it
// is wider than the button.
QString textoPartido(const QPushButton& p_boton)
{
    const QString texto = p_boton.text();
    // The text must be at least 6 pixels narrower than the button to stay on one line.
    if (QFontMetrics(p_boton.font()).horizontalAdvance(texto) <= p_boton.width() - 6) return texto;
    int mejor = -1;
    // Keeps the blank closest to the middle; the strict comparison leaves the earlier one when two
    // are equally far. "Toda la fila" has 12 characters and blanks at 4 and 7: the middle is 6, so
    // 7 wins and the lines are "Toda la" and "fila".
    for (int i = 0; i < texto.size(); ++i)
        if (texto[i] == ' ' && (mejor < 0 || std::abs(i - texto.size() / 2) < std::abs(mejor - texto.size() / 2)))
            mejor = i;
    // Without a blank there is nowhere to split, so the caption stays whole even when it is too
    // wide.
    if (mejor < 0) return texto;
    return texto.left(mejor) + '\n' + texto.mid(mejor + 1);
}

// Raises error 91 for a null manager, so that callers get an exception a trap step can catch
// instead of dereferencing null.
clsGesPresentacion& gestor(clsGesPresentacion* p)
{
    if (!p) throw kovel::RuntimeError(91, "Object variable or With block variable not set");
    return *p;
}

} // namespace

// Only builds and wires the controls. The manager is stored but not used until Form_Load, so a
// null one goes unnoticed here.
F_SELECCION::F_SELECCION(clsGesPresentacion* p_objGesPresentacion)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowSystemMenuHint)
    , objGesPresentacion(p_objGesPresentacion)
    , ui(std::make_unique<Ui::F_SELECCION>())
    , colSeleccionados(Collection::create())
    , m_objListView(std::make_unique<clsListView>())
    , objManejadorControles(std::make_unique<clsManejadorControles>("QELDA09_GPRE"))
{
    ui->setupUi(this);
    ctl::nameArrayElements(this);
    // Has to follow setupUi, which gives the window the size that is frozen here.
    setFixedSize(size());
    // Closing only hides the window. The object outlives it, so booActivo can still be read after
    // the close, and destroying it is left to its owner.
    setAttribute(Qt::WA_DeleteOnClose, false);
    ui->cmd_1->setIcon(iconos::impresora());
    ui->cmd_2->setIcon(iconos::internet());
    ui->cmd_3->setIcon(iconos::formaPago());
    // The position in this array is the index cmd_Click receives, so the order must agree with the
    // cases of its switch.
    QPushButton* botones[] = {ui->cmd_0, ui->cmd_1, ui->cmd_2, ui->cmd_3, ui->cmd_4};
    for (int i = 0; i < 5; ++i) connect(botones[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    connect(ui->cmdSelAll, &QPushButton::clicked, this, &F_SELECCION::cmdSelAll_Click);
    connect(ui->cmdImprimirLista, &QPushButton::clicked, this, &F_SELECCION::ImprimirLista);
    // The form supplies the first filter box and label. They take position 0, from which
    // crearCombo places the following ones.
    m_cboSeleccion.push_back(ui->cboSeleccion_0);
    m_lblCombo.push_back(ui->lblCombo_0);
    // Qt emits activated only for a choice made by the user, not when code fills the box or moves
    // its index.
    connect(ui->cboSeleccion_0, &QComboBox::activated, this, [this] { cboSeleccion_Click(0); });
}

// If the window is destroyed while Esperar is still waiting, its loop is told to end here.
F_SELECCION::~F_SELECCION()
{
    if (m_bucle) m_bucle->quit();
}

QTreeWidget* F_SELECCION::lstPresentacion() const { return ui->lstPresentacion; }

// An index out of range gives null rather than an error; cboSeleccion_Click relies on that.
QComboBox* F_SELECCION::cboSeleccion(int p_intIndex) const
{
    return p_intIndex >= 0 && p_intIndex < static_cast<int>(m_cboSeleccion.size()) ? m_cboSeleccion[p_intIndex] : nullptr;
}

QLabel* F_SELECCION::lblCombo(int p_intIndex) const
{
    return p_intIndex >= 0 && p_intIndex < static_cast<int>(m_lblCombo.size()) ? m_lblCombo[p_intIndex] : nullptr;
}

// Loads before showing, so the window first appears with its list and filters in place.
void F_SELECCION::Mostrar()
{
    if (!m_booCargado) Form_Load();
    // Puts centre on centre: with the screen's centre at (959, 519) and the window's own at (399,
    // 299), the corner goes to (560, 220).
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
    show();
    Activar();
}

// Returns at once when the window has already closed, since no later close would end the loop. The
// loop lives on the stack and is lent through m_bucle, a QPointer that turns null when the loop
// dies. Nothing after exec touches a member, because the window may have been destroyed meanwhile.
void F_SELECCION::Esperar()
{
    if (!m_booActivo) return;
    QEventLoop bucle;
    m_bucle = &bucle;
    connect(this, &QObject::destroyed, &bucle, &QEventLoop::quit);
    bucle.exec();
}

void F_SELECCION::Activar()
{
    kovel::ErrorTrap::silent().step("", [&] {
        if (!isVisible()) show();
        raise();
        activateWindow();
    });
}

// Covers a show that does not come through Mostrar; m_booCargado keeps the second path from
// loading again.
void F_SELECCION::showEvent(QShowEvent* event)
{
    if (!m_booCargado) Form_Load();
    QWidget::showEvent(event);
}

void F_SELECCION::closeEvent(QCloseEvent* event)
{
    if (m_booProcesando) {
        event->ignore();
        return;
    }
    // Saving the list's configuration has a step of its own, so a failure there does not stop the
    // close.
    kovel::ErrorTrap::silent().step("", [&] {
        std::string fichero;
        m_objListView->GuardarConfiguracion(fichero);
    });
    // Lowered before the loop is told to quit, so booActivo is already False when Esperar returns.
    m_booActivo = false;
    event->accept();
    if (m_bucle) m_bucle->quit();
}

// The three stages run in separate steps: a failure in the resizing set-up or in the screen set-up
// still lets the list load.
void F_SELECCION::Form_Load()
{
    // Set before any work, so that a show event arriving during the load does not start a second
    // one.
    m_booCargado = true;
    kovel::ErrorTrap trap;
    const char* titulo = "Form Load";
    trap.step(titulo, [&] {
        objManejadorControles->InicializarFormularioNormal(this);
        const std::int32_t uno = 1;
        objManejadorControles->AsignarControlAdaptable(ui->Fra, true, true, false, false, uno, uno);
        objManejadorControles->AsignarControlAdaptable(ui->lstPresentacion, true, true, false, false, uno, uno);
        for (int i = 0; i <= 4; ++i) {
            objManejadorControles->AsignarControlAdaptable(ctl::find(this, "cmd", i), false, false, false, true, uno, uno);
            objManejadorControles->AsignarControlAdaptable(ctl::find(this, "Lbl", i), false, false, false, true, uno, uno);
        }
        objManejadorControles->AsignarControlAdaptable(ui->cmdImprimirLista, false, false, true, false, uno, uno);
        objManejadorControles->AsignarControlAdaptable(ui->cmdSelAll, false, false, true, false, uno, uno);
        objManejadorControles->AsignarControlAdaptable(ui->cmd_4, false, false, true, false, uno, uno);
    });
    // Stays raised over both steps, because CargarLista puts back the value it found instead of
    // clearing it.
    m_booCargando = true;
    trap.step(titulo, [&] { InicializarPantalla(); });
    trap.step(titulo, [&] { CargarLista(); });
    m_booCargando = false;
}

// Must be called with the next free index, 1 or higher: it reads the box at p_intIndex - 1 and
// appends the new one. A skipped index would break the match between a box's position in the
// vector and the index its handler passes on.
void F_SELECCION::crearCombo(int p_intIndex)
{
    QComboBox* anterior = m_cboSeleccion[p_intIndex - 1];
    auto* cbo = new QComboBox(ui->Fra);
    cbo->setObjectName(QStringLiteral("cboSeleccion"));
    ctl::setIndex(cbo, p_intIndex);
    cbo->setFont(ui->cboSeleccion_0->font());
    // Starts 7 pixels (100 twips) to the right of the previous box, measured with that box's
    // present width, which must therefore be final. After a box at x 10 and 150 wide, the new one
    // begins at 167.
    cbo->setGeometry(anterior->x() + anterior->width() + pixeles(100), ui->cboSeleccion_0->y(),
                     ui->cboSeleccion_0->width(), ui->cboSeleccion_0->height());
    setTabOrder(anterior, cbo);
    // Qt does not show a child added to a window that is already visible until it is asked to.
    cbo->show();
    auto* lbl = new QLabel(ui->Fra);
    lbl->setObjectName(QStringLiteral("lblCombo"));
    ctl::setIndex(lbl, p_intIndex);
    lbl->setFont(ui->lblCombo_0->font());
    lbl->setText(ui->lblCombo_0->text());
    lbl->setGeometry(cbo->x(), ui->lblCombo_0->y(), ui->lblCombo_0->width(), ui->lblCombo_0->height());
    lbl->show();
    m_cboSeleccion.push_back(cbo);
    m_lblCombo.push_back(lbl);
    // The index is captured by value, since the handler runs long after this call has ended.
    connect(cbo, &QComboBox::activated, this, [this, p_intIndex] { cboSeleccion_Click(p_intIndex); });
}

// Each group of settings has its own step, so one failure leaves the rest to run. The order
// counts: the columns are added before their saved configuration is read, and the list is
// connected before either.
void F_SELECCION::InicializarPantalla()
{
    kovel::ErrorTrap trap;
    const char* titulo = "Inicializar Pantalla";
    // Outside the steps on purpose of control flow: a null manager ends the whole set-up here, and
    // the step in Form_Load receives the error.
    clsGesPresentacion& g = gestor(objGesPresentacion);
    trap.step(titulo, [&] { setWindowTitle(QString::fromStdString(g.strCaption())); });
    trap.step(titulo, [&] {
        if (!g.objGestorMensajes()) throw kovel::RuntimeError(91, "Object variable or With block variable not set");
        g.objGestorMensajes()->CargarMensajes(this, "");
    });
    // A button and its label are switched together, and an action the manager does not offer is
    // hidden as well as disabled.
    trap.step(titulo, [&] {
        ui->cmd_3->setEnabled(g.booHabilitarFormaPago());
        ui->cmd_3->setVisible(g.booHabilitarFormaPago());
        ui->Lbl_3->setEnabled(g.booHabilitarFormaPago());
        ui->Lbl_3->setVisible(g.booHabilitarFormaPago());
    });
    trap.step(titulo, [&] {
        ui->cmd_2->setEnabled(g.booHabilitarInternet());
        ui->cmd_2->setVisible(g.booHabilitarInternet());
        ui->Lbl_2->setEnabled(g.booHabilitarInternet());
        ui->Lbl_2->setVisible(g.booHabilitarInternet());
    });
    // Graphical buttons wrap a caption that is too wide for them.
    trap.step(titulo, [&] {
        for (QPushButton* b : {ui->cmdSelAll, ui->cmdImprimirLista}) b->setText(textoPartido(*b));
    });
    trap.step(titulo, [&] {
        ui->cmdImprimirLista->setToolTip(QString::fromStdString(g.objGestorMensajes()->strMensaje("M_IMPRIMIR_LISTA")));
        ui->cmdSelAll->setToolTip(QString::fromStdString(g.objGestorMensajes()->strMensaje("M_SELECCIONAR_TODAS")));
    });
    trap.step(titulo, [&] {
        m_objListView->strFicheroConfiguracion = g.strFicConfiguracion();
        m_objListView->strNombre = "lstPresentacion";
        m_objListView->Conectar(ui->lstPresentacion, true, false, true);
    });
    trap.step(titulo, [&] {
        const QFontMetrics medidas(ui->lstPresentacion->font());
        // Counts the visible columns only, because the widths are set by position among those:
        // with the second of three columns hidden, the first and third take positions 0 and 1. A
        // column of length 10 with a short title gets the width of ten zeros plus 12 pixels.
        int encabezado = 0;
        for (int i = 1; i <= g.colCampos()->count(); ++i) {
            const auto c = g.campo(i);
            if (!c) throw kovel::RuntimeError(13, "Type mismatch");
            m_objListView->booAgregarColumna(c->strTitulo, -1, c->lngColAlignment(), c->booVisible, 0, "");
            // Until the user's own widths are saved, a column is as wide as
            // its printed width in characters, or its title.
            if (c->booVisible)
                ui->lstPresentacion->setColumnWidth(
                    encabezado++, std::max(medidas.horizontalAdvance(QString(c->lngLongitud, QChar('0'))),
                                           medidas.horizontalAdvance(QString::fromStdString(c->strTitulo))) + 12);
        }
    });
    // The saved column widths apply; a saved sort never does: row n of the
    // list must stay return n of the manager.
    trap.step(titulo, [&] {
        std::string fichero;
        m_objListView->CargarConfiguracion(fichero);
        m_objListView->booPermitirOrdenar(false);
    });
    trap.step(titulo, [&] {
        // The manager numbers its filters from 1 and the window from 0, so box i belongs to filter
        // i + 1. RecargarCombos and cboSeleccion_Click apply the same shift.
        for (int i = 0; i < g.colCombos()->count(); ++i) {
            const auto combo = g.combo(i + 1);
            if (!combo) throw kovel::RuntimeError(13, "Type mismatch");
            if (i > 0) crearCombo(i);
            // Done before the next turn, whose crearCombo measures this box. A width of zero or
            // less keeps the one from the form.
            if (combo->lngAnchura > 0) {
                m_cboSeleccion[i]->resize(pixeles(combo->lngAnchura), m_cboSeleccion[i]->height());
                m_lblCombo[i]->resize(pixeles(combo->lngAnchura), m_lblCombo[i]->height());
            }
            m_lblCombo[i]->setText(QString::fromStdString(combo->strDescripcion));
            combo->CargarComboBox(m_cboSeleccion[i]);
        }
    });
}

// Empties the list, has the manager load the returns, and adds one row for each in the manager's
// order. That order must be kept, because the row numbers are later used as positions in
// colDeclaraciones.
void F_SELECCION::CargarLista()
{
    kovel::ErrorTrap trap;
    const char* titulo = "Cargar Lista";
    // The earlier value is put back at the end, so a call from inside Form_Load does not let
    // filter clicks through too soon.
    const bool cargando = m_booCargando;
    m_booCargando = true;
    {
        CursorEspera cursor;
        clsGesPresentacion& g = gestor(objGesPresentacion);
        trap.step(titulo, [&] { m_objListView->Clear(); });
        trap.step(titulo, [&] { g.booCargarDeclaraciones(); });
        trap.step(titulo, [&] {
            // Holds back painting, so the list is redrawn once and not after every added row.
            ui->lstPresentacion->setUpdatesEnabled(false);
            for (const auto& fila : *g.colDeclaraciones())
                m_objListView->booAgregarFila(fila.value.objectAs<Collection>(), "", "", false, "", false, -1);
            ui->lstPresentacion->setUpdatesEnabled(true);
        });
        // Read again at each load, since F_ORDEN may have changed the order in between.
        trap.step(titulo, [&] { ui->Lbl_0->setText(QString::fromStdString(g.strListaOrdenacion())); });
        trap.step(titulo, [&] {
            // With no rows there is nothing to act on, so the actions are disabled. The payment
            // button is touched only when the manager offers it.
            const bool hay = g.colDeclaraciones()->count() > 0;
            for (QWidget* w : {static_cast<QWidget*>(ui->cmd_1), static_cast<QWidget*>(ui->Lbl_1),
                               static_cast<QWidget*>(ui->cmd_2), static_cast<QWidget*>(ui->Lbl_2)})
                w->setEnabled(hay);
            if (g.booHabilitarFormaPago()) {
                ui->cmd_3->setEnabled(hay);
                ui->Lbl_3->setEnabled(hay);
            }
        });
    }
    m_booCargando = cargando;
}

// Presentar calls this before CargarLista, so the rows load after the filters have been refreshed.
// The loop stops at the shorter of the two counts, as a failed set-up can leave fewer boxes than
// filters.
void F_SELECCION::RecargarCombos()
{
    kovel::ErrorTrap trap;
    const bool cargando = m_booCargando;
    m_booCargando = true;
    trap.step("", [&] {
        clsGesPresentacion& g = gestor(objGesPresentacion);
        for (int i = 0; i < g.colCombos()->count() && i < static_cast<int>(m_cboSeleccion.size()); ++i)
            if (const auto combo = g.combo(i + 1)) {
                combo->CargarValores();
                combo->CargarComboBox(m_cboSeleccion[i]);
            }
    });
    m_booCargando = cargando;
}

// Hands the chosen position to the filter and then reloads; the box with index 2 sets filter 3.
void F_SELECCION::cboSeleccion_Click(int p_intIndex)
{
    if (m_booCargando) return;
    kovel::ErrorTrap::silent().step("", [&] {
        const auto combo = gestor(objGesPresentacion).combo(p_intIndex + 1);
        QComboBox* cbo = cboSeleccion(p_intIndex);
        if (!combo || !cbo) return;
        combo->lngValorSeleccionado(cbo->currentIndex());
        CargarLista();
    });
}

void F_SELECCION::cmdSelAll_Click()
{
    kovel::ErrorTrap::silent().step("", [&] { m_objListView->SeleccionarTodos(); });
}

void F_SELECCION::avisar(const std::string& p_strTexto, const std::string& p_strTitulo)
{
    kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, p_strTitulo, p_strTexto);
}

// Reads the selection afresh on each click, before the switch, because Presentar and
// CambiarFormaPago take their rows from colSeleccionados and not from the list.
void F_SELECCION::cmd_Click(int p_intIndex)
{
    kovel::ErrorTrap trap;
    const char* titulo = "cmd Click";
    trap.step(titulo, [&] {
        colSeleccionados = Collection::create();
        m_objListView->booElementosSeleccionados(colSeleccionados);
    });
    switch (p_intIndex) {
    case 0:
        trap.step(titulo, [&] {
            F_ORDEN orden(objGesPresentacion, this);
            // Returns only when the dialog has closed, so booDatosModificados is final when it is
            // read.
            orden.exec();
            if (orden.booDatosModificados) CargarLista();
        });
        break;
    case 1: Presentar("P"); break;
    case 2: Presentar("I"); break;
    case 3: CambiarFormaPago(); break;
    case 4: close(); break;
    default: break;
    }
}

// Runs in stages: gather the returns, validate, carry out, reload, offer the connection. fallo
// carries a failure forward, so the later stages are skipped while the lines that restore the
// controls are still reached.
void F_SELECCION::Presentar(const std::string& p_strTipo)
{
    kovel::ErrorTrap trap;
    const char* titulo = "cmd Click";
    clsGesPresentacion& g = gestor(objGesPresentacion);
    if (g.colDeclaraciones()->empty()) return;
    const std::string caption = windowTitle().toStdString();
    auto datos = Collection::create();
    bool fallo = !trap.step(titulo, [&] {
        // Each selected value is a row number counted from 1 and picks the return at that
        // position: rows 2 and 5 give the second and fifth. An empty selection is not stopped
        // here; booValidarSeleccion receives an empty collection and decides.
        for (const auto& n : *colSeleccionados) datos->add(g.colDeclaraciones()->collection(*n.value.toLong()));
    });
    const auto presentacion = g.objPresentacion();
    if (!fallo && !presentacion) {
        avisar(kSinPresentacion, caption);
        fallo = true;
    }
    // Raised before the first callback, since a close could arrive through events handled while it
    // runs.
    m_booProcesando = true;
    // Every control disabled while the main program runs, so no second
    // action starts meanwhile; their states come back afterwards.
    CollectionPtr estados = Collection::create();
    ZEG_BAS::GuardarEstadoControles(this, estados, true);
    if (!fallo) {
        auto errores = Collection::create();
        // Starts False, so a validation that ends in an error counts as a refusal.
        bool valida = false;
        trap.step(titulo, [&] { valida = presentacion->booValidarSeleccion(datos, p_strTipo, errores, false); });
        if (!valida) {
            fallo = true;
            // A refusal without a text has already told the user (or has
            // nothing to tell): no empty box.
            if (errores->count() > 0) avisar(errores->item(1).toText(), caption);
        }
    }
    if (!fallo) {
        bool refrescar = false;
        bool hecha = false;
        trap.step(titulo, [&] { hecha = presentacion->booRealizarPresentacion(datos, p_strTipo, refrescar, &g); });
        if (!hecha) fallo = true;
        // Depends on refrescar alone and not on success: a run that did not finish may still have
        // changed stored data.
        if (refrescar) {
            RecargarCombos();
            CargarLista();
        }
    }
    // Reached only after a completed internet run; a print run ends without it. The controls are
    // still disabled at this point.
    if (!fallo && p_strTipo == "I")
        trap.step(titulo, [&] { g.booMostrarConexionZerbinet(); });
    ZEG_BAS::RestaurarEstadoControles(this, estados);
    estados.reset();
    datos.reset();
    m_booProcesando = false;
}

// Works on exactly one return: none selected ends it silently, more than one brings a message.
void F_SELECCION::CambiarFormaPago()
{
    kovel::ErrorTrap trap;
    const char* titulo = "cmd Click";
    clsGesPresentacion& g = gestor(objGesPresentacion);
    if (g.colDeclaraciones()->empty()) return;
    const int seleccionadas = colSeleccionados->count();
    if (seleccionadas > 1) {
        const std::string texto = g.objGestorMensajes() ? g.objGestorMensajes()->strMensaje("M_FP_SELUNA") : "";
        avisar(texto, g.strIdioma() == "C" ? "Cambiar Forma de Pago" : "Aldatu Ordainera");
        return;
    }
    if (seleccionadas == 0) return;
    std::int32_t fila = 0;
    CollectionPtr datos;
    // A failure here leaves no return to work on, so the method ends before calling the
    // presentation object.
    if (!trap.step(titulo, [&] {
            fila = *colSeleccionados->item(1).toLong();
            datos = g.colDeclaraciones()->collection(fila);
        }))
        return;
    const auto presentacion = g.objPresentacion();
    if (!presentacion) {
        avisar(kSinPresentacion, windowTitle().toStdString());
        return;
    }
    bool cambiada = false;
    trap.step(titulo, [&] { cambiada = presentacion->booModificarFormaPago(&g, datos); });
    if (cambiada) {
        // The reload clears the list, so the row number noted earlier is used to select that row
        // again.
        CargarLista();
        m_objListView->SeleccionarFila(fila);
    }
}

// The gpre:: is needed: without it the name would find this member first and not the free
// function.
std::string F_SELECCION::strLineaCabecera() { return gpre::strLineaCabecera(gestor(objGesPresentacion)); }

std::string F_SELECCION::strLineaFila(const CollectionPtr& p_colFila)
{
    return gpre::strLineaFila(gestor(objGesPresentacion), p_colFila);
}

// Takes the lines from the manager's returns and not from the list control. All of them are built
// before ImprimirListado is called, so an error in one row means nothing is printed. Without a
// message manager the title and number texts are empty, but the rows still print.
void F_SELECCION::ImprimirLista()
{
    kovel::ErrorTrap::silent().step("", [&] {
        clsGesPresentacion& g = gestor(objGesPresentacion);
        std::vector<std::string> filas;
        for (int i = 1; i <= g.colDeclaraciones()->count(); ++i)
            filas.push_back(strLineaFila(g.colDeclaraciones()->collection(i)));
        clsGesMSG* mensajes = g.objGestorMensajes();
        ImprimirListado(LineasListado(mensajes ? mensajes->strMensaje("M_IMPRESO_TITULO") : std::string(),
                                      mensajes ? mensajes->strMensaje("M_IMPRESO_NUMERO") : std::string(),
                                      strLineaCabecera(), filas),
                        g.strIdioma());
    });
}

} // namespace gpre
