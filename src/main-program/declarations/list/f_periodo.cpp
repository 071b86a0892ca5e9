// The period and tax-situation dialog (see f_periodo.h).
#include "main-program/declarations/list/f_periodo.h"

#include "ui_f_periodo.h"

#include "common/widgets/controls.h"
#include "database/interfaz_almac_dao36.h"
#include "errors/gestor_errores.h"
#include "errors/lista_errores.h"
#include "main-program/declarations/declaracion.h"
#include "main-program/declarations/declaraciones_interno.h"
#include "main-program/declarations/list/combo_desplegable.h"
#include "main-program/declarations/list/frm_msg_informativo.h"
#include "main-program/shell/matrices.h"
#include "main-program/shell/mdi.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/programa.h"
#include "objects/gestor_objetos.h"
#include "periods/control_periodo.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "screens/cls_definicion_pantalla.h"
#include "screens/cls_gestor_pantallas.h"
#include "screens/cls_interfaz_pantalla.h"
#include "vat/gestor_iva.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStyle>

using kovel::Collection;
using kovel::CollectionPtr;
namespace ctl = kovel::controls;
namespace dd = declaraciones_detalle;

namespace {

// Gives error 91 for an unset global, so the surrounding trap step fails in a controlled way.
template <typename T>
T& globalPeriodo(const std::shared_ptr<T>& p)
{
    if (!p) throw kovel::RuntimeError(91, "Object variable not set");
    return *p;
}

// Finds the screen's interface by name. An entry holding an object of another class gives error 13
// here, so callers can use the result without testing it.
std::shared_ptr<clsInterfazPantalla> interfaz(const std::string& p_strPantalla)
{
    auto i = globalPeriodo(KOVEL_MAIN::objGestorPantallas).Interfaces()->item(p_strPantalla).objectAs<clsInterfazPantalla>();
    if (!i) throw kovel::RuntimeError(13, "Type mismatch");
    return i;
}

// A yes mark may be stored as X or S, in either case and with spaces around it: " s " is True,
// while an empty value is False.
bool marcado(const std::string& p_strValor)
{
    const std::string v = kovel::text::ucaseTrim(p_strValor);
    return v == "X" || v == "S";
}

// Clears a radio button even inside an exclusive group.
void desmarcar(QRadioButton* p_opt)
{
    QButtonGroup* grupo = p_opt->group();
    // Qt refuses to uncheck the chosen button while its group or its autoExclusive setting is
    // exclusive. Both are remembered, switched off for the change and put back as they were, so
    // the helper can be used on grouped and ungrouped buttons.
    const bool exclusivo = p_opt->autoExclusive();
    const bool grupoExclusivo = grupo && grupo->exclusive();
    p_opt->setAutoExclusive(false);
    if (grupo) grupo->setExclusive(false);
    p_opt->setChecked(false);
    if (grupo) grupo->setExclusive(grupoExclusivo);
    p_opt->setAutoExclusive(exclusivo);
}

// Indexes of the Opt buttons. The series has a gap at 1, so loops go over this list and not over a
// range.
constexpr int kSituaciones[] = {0, 2, 3, 4};

// The arrows on a group's option choose, as in any group of options: the
// next option that can be chosen (after the last, the first again) takes
// the focus and is chosen, whether or not one was chosen before. Qt's own
// arrows only move the focus while none is chosen.
class FlechasEligen : public QObject {
public:
    // The filter goes onto the buttons the group has at this moment, so the group must be filled
    // first. p_padre owns the object and deletes it.
    FlechasEligen(QButtonGroup* p_grupo, QObject* p_padre) : QObject(p_padre), m_grupo(p_grupo)
    {
        for (QAbstractButton* b : m_grupo->buttons()) b->installEventFilter(this);
    }

protected:
    // Returning False hands the key on to Qt; True consumes it. An arrow is consumed even when no
    // other option can be chosen, so Qt's own arrow handling does not run as well.
    bool eventFilter(QObject* p_objeto, QEvent* p_suceso) override
    {
        if (p_suceso->type() != QEvent::KeyPress) return false;
        const auto* tecla = static_cast<QKeyEvent*>(p_suceso);
        // Arrows of the numeric keypad carry KeypadModifier and are accepted. With Shift, Ctrl or
        // Alt held the key is left to Qt.
        if (tecla->modifiers() & ~Qt::KeypadModifier) return false;
        int paso = 0;
        switch (tecla->key()) {
        case Qt::Key_Down:
        case Qt::Key_Right: paso = 1; break;
        case Qt::Key_Up:
        case Qt::Key_Left: paso = -1; break;
        default: return false;
        }
        const QList<QAbstractButton*> botones = m_grupo->buttons();
        const auto n = botones.size();
        const auto desde = botones.indexOf(qobject_cast<QAbstractButton*>(p_objeto));
        if (desde < 0) return false;
        // The walk ends at i = n, which is the starting button itself, so a lone available option
        // is chosen by its own arrow key.
        for (qsizetype i = 1; i <= n; ++i) {
            // The remainder of a negative number is negative in C++, so n is added and the
            // remainder taken again. From button 0 of 3 with paso -1: -1 % 3 is -1, plus 3 is 2,
            // so the last button follows.
            QAbstractButton* b = botones[((desde + paso * i) % n + n) % n];
            // isHidden tells whether the button itself was hidden. isVisible would also be False
            // for a button whose frame or window is not showing.
            if (!b->isEnabled() || b->isHidden()) continue;
            b->setFocus(paso > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            b->click();
            break;
        }
        return true;
    }

private:
    QButtonGroup* m_grupo;
};

} // namespace

// Only builds and connects the controls. The opener sets colDatos, booALTA and strIdioma after
// construction, so everything that depends on them waits for Form_Load at the first show.
F_PERIODO::F_PERIODO(QWidget* parent)
    : QDialog(parent)
    , colDatosGuardados(Collection::create())
    , ui(std::make_unique<Ui::F_PERIODO>())
    , m_objControlPeriodo(std::make_unique<kovel::periods::clsControlPeriodo>())
    , m_colPeriodos(Collection::create())
{
    ui->setupUi(this);
    shell::NombrarMatrices(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    ctl::find(this, "Cmd", 2)->setProperty("text", "?");
    ui->Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16));
    for (int i : {0, 1, 2})
        connect(qobject_cast<QPushButton*>(ctl::find(this, "Cmd", i)), &QPushButton::clicked, this,
                [this, i] { Cmd_Click(static_cast<std::int16_t>(i)); });
    // Changing the situation toggles two buttons, the old one off and the new one on. Only the one
    // switched on is acted on, so Opt_Click runs once per change.
    for (int i : kSituaciones)
        connect(opcion("Opt", i), &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) Opt_Click(i);
        });
    // The group's models are one group of their own: held only as buttons
    // of one frame, Qt counts them in the situations' group too (their frame
    // lies inside the situations' one), and a situation focused or chosen
    // took every model out of the Tab round. One of them is the Tab stop,
    // the chosen one or else the first that can be chosen; the arrows move
    // between them and choose.
    m_grpModelos = new QButtonGroup(this);
    for (int i : {0, 1, 2}) m_grpModelos->addButton(opcion("optGrupo", i), i);
    // Must follow the loop that fills the group, because the filter is installed on the buttons
    // found there. The dialog owns it as its parent.
    new FlechasEligen(m_grpModelos, this);
    // Whichever model becomes chosen, by mouse, arrows or code, the Tab stop moves to it.
    connect(m_grpModelos, &QButtonGroup::buttonToggled, this, [this] { ParadaModelos(); });
    // This signal also fires when code changes the selection, not just the user, which is why
    // cbo_Click tests m_booCargando first.
    for (int i : {0, 1})
        connect(qobject_cast<QComboBox*>(ctl::find(this, "cbo", i)), &QComboBox::currentIndexChanged, this,
                [this, i] { cbo_Click(i); });
    connect(qobject_cast<QCheckBox*>(ctl::find(this, "chkRDM", 0)), &QCheckBox::stateChanged, this,
            [this] { chkRDM_Click(); });
}

F_PERIODO::~F_PERIODO() = default;

// Index 1 is the year and index 0 the period; cbo_Click tells them apart by the same numbers.
QComboBox* F_PERIODO::cboEjercicio() const { return qobject_cast<QComboBox*>(ctl::find(this, "cbo", 1)); }
QComboBox* F_PERIODO::cboPeriodo() const { return qobject_cast<QComboBox*>(ctl::find(this, "cbo", 0)); }
QRadioButton* F_PERIODO::opcion(const char* p_strNombre, int p_intIndice) const
{
    return qobject_cast<QRadioButton*>(ctl::find(this, p_strNombre, p_intIndice));
}

std::string F_PERIODO::strTitulo() const { return windowTitle().toStdString(); }

// Loads once, at the first show. Hiding and showing the dialog again keeps what the user has
// entered.
void F_PERIODO::showEvent(QShowEvent* event)
{
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    QDialog::showEvent(event);
}

// ---------------------------------------------------------------------------
// Loading

void F_PERIODO::Form_Load()
{
    kovel::ErrorTrap trap;
    const char* titulo = "Load";
    // Holds off the combo, option and RDM handlers while the controls are filled. Each stage below
    // has its own trap step, so a failing one does not prevent the flag from being cleared at the
    // end.
    m_booCargando = true;
    trap.step(titulo, [&] {
        // A new return has no tax situation of its own yet, so it is read from the taxpayer. An
        // existing one is judged by what was stored with it, even if the taxpayer has changed
        // since.
        const std::string objeto = booALTA ? "DECLARANTE" : "DECLARACION";
        const std::string rdm = dd::texto(colDatos, objeto, "RDM");
        const std::string rg = dd::texto(colDatos, objeto, booALTA ? "SIT_TRIB_RES" : "ST_RES");
        m_objControlPeriodo->Inicializar(programa::kEjercicioVigente, KOVEL_MAIN::booModelo310Disponible,
                                         globalPeriodo(KOVEL_MAIN::objBDLectura).Dtb, rdm, rg == "S");
    });
    trap.step(titulo, [&] {
        auto definicion =
            globalPeriodo(KOVEL_MAIN::objGestorPantallas).Definiciones()->item(m_strPantalla).objectAs<clsDefinicionPantalla>();
        if (!definicion) throw kovel::RuntimeError(13, "Type mismatch");
        definicion->booInicializarPantalla(this, strIdioma, true);
        globalPeriodo(KOVEL_MAIN::objGestorPantallas)
            .InicializarInterfaz(this, globalPeriodo(KOVEL_MAIN::objGestorObjetos), m_strPantalla, strIdioma);
        // Both dates are worked out from year and period by ActualizarFechas, so they are shown
        // but cannot be typed.
        ctl::find(this, "txt", 0)->setEnabled(false);
        ctl::find(this, "txt", 1)->setEnabled(false);
    });
    trap.step(titulo, [&] {
        // The situation can be chosen only for a new return. When an existing one is changed the
        // middle frame is hidden, the lower one moves up to its place and the dialog loses that
        // height: a frame 80 high makes the dialog 80 shorter.
        for (int i : kSituaciones) opcion("Opt", i)->setEnabled(booALTA);
        if (!booALTA) {
            QWidget* medio = ctl::find(this, "fra", 1);
            QWidget* abajo = ctl::find(this, "fra", 2);
            medio->setVisible(false);
            abajo->move(abajo->x(), medio->y());
            setFixedHeight(height() - medio->height());
        }
    });
    // For a new return these stay 0 and empty, so in PAN_MEM a chosen year or period differs from
    // them and gets written.
    m_lngEjercicioOrig = 0;
    m_strPeriodoOrig.clear();
    trap.step(titulo, [&] {
        ctl::setCaption(ctl::find(this, "lblAviso", 0), KOVEL_MAIN::strObtenerMensaje("PAN", 77, strIdioma));
    });
    trap.step(titulo, [&] {
        m_booGrupo = marcado(dd::texto(colDatos, "DECLARANTE", "SIT_TRIB_GRUPO"));
        m_strDominante = dd::texto(colDatos, "DECLARANTE", "MR_DOMINANTE");
    });
    trap.step(titulo, [&] {
        if (booALTA) {
            clsGestorIVA& iva = globalPeriodo(KOVEL_MAIN::objGestorIVA);
            // Pairs of taxpayer field and return field; some names differ, such as SIT_TRIB_RES
            // and ST_RES. The taxpayer's situation is copied into the new return before MEM_PAN,
            // which fills the screen from colDatos.
            const std::pair<const char*, const char*> copias[] = {
                {"SIT_TRIB_CAS", "SIT_TRIB_CAS"}, {"SIT_TRIB_EUS", "SIT_TRIB_EUS"}, {"SIT_TRIB_GE", "ST_GRANEMP"},
                {"SIT_TRIB_RES", "ST_RES"},       {"SIT_TRIB_SIMP", "ST_SIMP"},     {"SIT_TRIB_GRUPO", "ST_GRUPO"},
                {"RDM", "RDM"}};
            for (const auto& [dte, dcion] : copias) iva.TraspasarDeclarante_Declaracion(dte, dcion, colDatos);
        } else {
            // The saved year and period are preselected by MEM_PAN and serve in PAN_MEM to tell
            // whether the user changed them. The period type derived here is passed on when the
            // lists are filled.
            m_lngEjercicioOrig = dd::entero(colDatos, "DECLARACION", "EJERCICIO");
            m_strPeriodoOrig = dd::texto(colDatos, "DECLARACION", "PERIODO");
            m_strTipoPeriodo = m_objControlPeriodo->strCalcularTipoPeriodo(m_strPeriodoOrig);
        }
    });
    MEM_PAN();
    trap.step(titulo, [&] {
        // A taxpayer in a group can take only the group situation, option 4, and one outside a
        // group cannot take it.
        if (m_booGrupo) {
            for (int i : {0, 2, 3}) opcion("Opt", i)->setEnabled(false);
        } else {
            opcion("Opt", 4)->setEnabled(false);
        }
        // The rule Opt_Click applies to option 3, repeated here because that handler is held off
        // during loading.
        if (opcion("Opt", 3)->isChecked()) {
            ui->chkRDM_0->setChecked(false);
            ui->chkRDM_0->setEnabled(false);
        }
        ui->fraSimp->setVisible(false);
        ui->fraRG->setVisible(false);
    });
    trap.step(titulo, [&] {
        if (!booALTA) {
            setWindowTitle(QString::fromStdString(KOVEL_MAIN::strObtenerMensaje("PAN", 39, strIdioma)));
        } else {
            QRadioButton* agregado = opcion("optGrupo", 1);
            // Option 1 is offered only to a taxpayer marked in MR_DOMINANTE. Without it a group
            // taxpayer has no choice left: the first period row gives option 2, any later row
            // option 0, and no row leaves the options alone.
            agregado->setVisible(marcado(m_strDominante));
            if (agregado->isHidden()) {
                if (m_booGrupo) {
                    const int posicion = cboPeriodo()->currentIndex();
                    if (posicion == 0) opcion("optGrupo", 2)->setChecked(true);
                    else if (posicion > 0) opcion("optGrupo", 0)->setChecked(true);
                } else {
                    ui->fraGrupo->setVisible(false);
                }
            }
        }
    });
    // Runs last, once the situation is on the screen, because it decides from option 4 which model
    // buttons stay enabled.
    ReglasMarcos();
    m_booCargando = false;
}

// The group models answer to the group situation; the general and
// simplified models are chosen by the period list, never by the user.
void F_PERIODO::ReglasMarcos()
{
    auto trap = kovel::ErrorTrap::silent();
    trap.step("", [&] {
        // Outside the group situation the three group models are cleared as well as disabled, so a
        // model picked earlier cannot remain chosen behind a different situation.
        const bool grupo = opcion("Opt", 4)->isChecked();
        for (int i : {0, 1, 2}) {
            QRadioButton* o = opcion("optGrupo", i);
            o->setEnabled(grupo);
            if (!grupo) desmarcar(o);
        }
        ui->fraSimp->setVisible(false);
        ui->fraRG->setVisible(false);
        // These four are cleared at each change of situation. PresetModeloPeriodo sets the fitting
        // one again when a period is selected; a disabled or hidden button can still be checked by
        // code.
        for (auto [nombre, i] : {std::pair{"optRG", 1}, {"optRG", 2}, {"optSimp", 2}, {"optSimp", 3}}) {
            QRadioButton* o = opcion(nombre, i);
            o->setEnabled(false);
            desmarcar(o);
        }
    });
    // Enabling or disabling a button sends no toggled signal, so the Tab stop has to be worked out
    // again explicitly.
    ParadaModelos();
}

void F_PERIODO::ParadaModelos()
{
    QAbstractButton* parada = m_grpModelos->checkedButton();
    // A chosen model that is disabled or hidden cannot hold the Tab stop, so the first available
    // one takes over. If none is available parada stays null and the loop below takes every model
    // out of the Tab round.
    if (!parada || !parada->isEnabled() || parada->isHidden()) {
        parada = nullptr;
        for (QAbstractButton* o : m_grpModelos->buttons())
            if (o->isEnabled() && !o->isHidden()) {
                parada = o;
                break;
            }
    }
    // Only the Tab part of the focus policy is removed from the others, so they can still take the
    // focus by a click.
    for (QAbstractButton* o : m_grpModelos->buttons())
        o->setFocusPolicy(o == parada ? Qt::StrongFocus : Qt::FocusPolicy(o->focusPolicy() & ~Qt::TabFocus));
}

// The order matters: the situation must be on the screen before the years are listed, and a year
// must be selected before its periods are. A new return passes 0 and an empty period, which leaves
// the preselection to the two loaders.
void F_PERIODO::MEM_PAN()
{
    kovel::ErrorTrap trap;
    trap.step("MEM->PAN", [&] {
        interfaz(m_strPantalla)->booMEM_PAN(this, colDatos, globalPeriodo(KOVEL_MAIN::objGestorObjetos), strIdioma);
    });
    CargarEjercicios(m_lngEjercicioOrig);
    CargarPeriodos(m_strPeriodoOrig);
}

// ---------------------------------------------------------------------------
// Lists and dates

std::string F_PERIODO::strSituacion() const
{
    std::string tag;
    auto trap = kovel::ErrorTrap::silent();
    trap.step("", [&] {
        // The situation is the tag of the checked option, one of the codes GRA, GEN, SIM or GRP
        // that the rest of the dialog compares with. With none checked it is empty.
        for (int i : kSituaciones)
            if (opcion("Opt", i)->isChecked()) tag = ctl::tagOf(opcion("Opt", i));
    });
    return tag;
}

// Returns 0 when no year is selected, which callers take as "no year".
std::int32_t F_PERIODO::lngEjercicio() const
{
    std::int32_t ejercicio = 0;
    auto trap = kovel::ErrorTrap::silent();
    trap.step("", [&] {
        if (cboEjercicio()->currentIndex() >= 0) ejercicio = cboEjercicio()->currentText().toInt();
    });
    return ejercicio;
}

std::string F_PERIODO::strPeriodo() const
{
    std::string valor;
    auto trap = kovel::ErrorTrap::silent();
    trap.step("", [&] {
        // Row n of the combo belongs to item n + 1 of m_colPeriodos, because collections count
        // from 1: row 0 reads item 1. The upper bound covers the moment when the collection has
        // been renewed and the combo has not.
        const int posicion = cboPeriodo()->currentIndex();
        if (posicion >= 0 && posicion < static_cast<int>(m_colPeriodos->count()))
            valor = m_colPeriodos->collection(posicion + 1)->item("VALOR").toText();
    });
    return valor;
}

// Returns the tag of the checked button in the named array, which Cmd_Click uses as the model, or
// an empty text when none is checked. Hidden buttons count too, and the general and simplified
// models rely on that.
std::string F_PERIODO::strTagSeleccionado(const char* p_strMatriz) const
{
    for (QWidget* w : ctl::controlsOf(this))
        if (ctl::nameOf(w) == p_strMatriz)
            if (auto* o = qobject_cast<QRadioButton*>(w); o && o->isChecked()) return ctl::tagOf(o);
    return "";
}

void F_PERIODO::CargarEjercicios(std::int32_t p_lngEjercicio)
{
    kovel::ErrorTrap trap;
    trap.step("CargarEjercicios", [&] {
        std::int32_t ejercicio = p_lngEjercicio;
        // Without a requested year the one now selected is kept, and failing that the current
        // calendar year is used. It has to be read before the combo is refilled: with 2011
        // selected, a call with 0 asks for 2011 again.
        if (ejercicio == 0) ejercicio = lngEjercicio() > 0 ? lngEjercicio() : QDate::currentDate().year();
        ComboDesplegable lista(cboEjercicio());
        m_objControlPeriodo->CargarComboEjercicios(lista, strSituacion(), m_strTipoPeriodo, ejercicio);
    });
    ActualizarFechas();
}

void F_PERIODO::CargarPeriodos(const std::string& p_strPeriodo)
{
    kovel::ErrorTrap trap;
    trap.step("Cargar periodos", [&] {
        std::string preseleccion = p_strPeriodo;
        // The period to preselect is the one passed in, else the saved one of a return being
        // changed, else the one now selected. The last is looked up in m_colPeriodos, so this must
        // come before that collection is replaced.
        if (preseleccion.empty() && !booALTA) preseleccion = m_strPeriodoOrig;
        if (preseleccion.empty()) preseleccion = strPeriodo();
        m_colPeriodos = Collection::create();
        const CollectionPtr tipos =
            m_objControlPeriodo->colTiposPeriodosDisponibles(strSituacion(), lngEjercicio(), m_strTipoPeriodo);
        ComboDesplegable lista(cboPeriodo());
        // Fills the combo and m_colPeriodos together; strPeriodo depends on both keeping the same
        // order.
        m_objControlPeriodo->CargarComboPeriodos(lista, strIdioma == "E" ? "TXTEUS" : "TXTCAS", tipos, m_colPeriodos,
                                                 preseleccion);
    });
    ActualizarFechas();
}

void F_PERIODO::ActualizarFechas()
{
    kovel::ErrorTrap trap;
    trap.step("Actualizar fechas", [&] {
        // Cleared first, so that without a year or a period both date fields go blank and no dates
        // of an earlier choice remain for PAN_MEM to store.
        m_strFechaInicio.clear();
        m_strFechaFin.clear();
        const std::string periodo = strPeriodo();
        if (!periodo.empty() && lngEjercicio() > 0)
            m_objControlPeriodo->ObtenerFechaIniFin(periodo, lngEjercicio(), m_strFechaInicio, m_strFechaFin);
        ctl::setText(ctl::find(this, "txt", 0), m_strFechaInicio);
        ctl::setText(ctl::find(this, "txt", 1), m_strFechaFin);
    });
}

// A new year reloads the periods, which also refreshes the dates. A new period refreshes the dates
// and chooses the model that goes with it.
void F_PERIODO::cbo_Click(int p_intIndice)
{
    if (m_booCargando) return;
    kovel::ErrorTrap trap;
    trap.step(strTitulo(), [&] {
        if (p_intIndice == 1) {
            CargarPeriodos("");
        } else {
            ActualizarFechas();
            PresetModeloPeriodo();
        }
    });
}

// The model that the period's place in the list gives: the year row (first)
// is the annual model, any other row the periodic one.
void F_PERIODO::PresetModeloPeriodo()
{
    const int filas = cboPeriodo()->count();
    const int posicion = cboPeriodo()->currentIndex();
    if (posicion < 0) return;   // a list emptied or left without a choice presets nothing
    const std::string situacion = strSituacion();
    // For a group the model is preset only while option 1 is hidden; when it is offered, the
    // choice is the user's. Row 0 of a 13-row list gives option 2, and any other case option 0.
    if (situacion == "GRP") {
        if (opcion("optGrupo", 1)->isHidden())
            opcion("optGrupo", filas == 13 && posicion == 0 ? 2 : 0)->setChecked(true);
    } else if (situacion == "GEN") {
        // The row count tells whether row 0 is the year row: with 5 rows, row 0 gives option 2 and
        // row 3 gives option 1, while with 12 rows row 0 also gives option 1.
        opcion("optRG", (filas == 5 || filas == 13) && posicion == 0 ? 2 : 1)->setChecked(true);
    } else if (situacion == "SIM") {
        // Here a list of a single row counts as the year row too: 1 or 5 rows at row 0 give option
        // 3, otherwise option 2.
        opcion("optSimp", (filas == 5 || filas == 1) && posicion == 0 ? 3 : 2)->setChecked(true);
    }
}

// Resets the model buttons first, then adjusts RDM and the period control to the new situation,
// and lists the years last, because that list is built from both the control and the situation.
void F_PERIODO::Opt_Click(int p_intIndice)
{
    if (m_booCargando) return;
    auto trap = kovel::ErrorTrap::silent();
    trap.step("", [&] {
        ReglasMarcos();
        ui->chkRDM_0->setEnabled(true);
        // Options 0 and 2 differ in the last argument given to the period control, so it is
        // rebuilt for them. Clearing a ticked RDM under option 3 rebuilds it as well, through
        // chkRDM_Click.
        if (p_intIndice == 0 || p_intIndice == 2) {
            ConfigurarModelo303();
        } else if (p_intIndice == 3) {
            ui->chkRDM_0->setChecked(false);
            ui->chkRDM_0->setEnabled(false);
        }
        CargarEjercicios(0);
    });
}

// Replaces the period control with one that reflects the RDM box and option 2 as they are now. The
// new object is swapped in only after Inicializar succeeds, so a failure keeps the previous
// control in use.
void F_PERIODO::ConfigurarModelo303()
{
    kovel::ErrorTrap trap;
    trap.step("Configurar modelo 303", [&] {
        auto nuevo = std::make_unique<kovel::periods::clsControlPeriodo>();
        nuevo->Inicializar(programa::kEjercicioVigente, KOVEL_MAIN::booModelo310Disponible,
                           globalPeriodo(KOVEL_MAIN::objBDLectura).Dtb, ui->chkRDM_0->isChecked() ? "S" : "",
                           opcion("Opt", 2)->isChecked());
        m_objControlPeriodo = std::move(nuevo);
    });
}

// The period type may no longer suit the new RDM setting, so it is dropped together with the saved
// period before the lists are built again. With the saved period empty, PAN_MEM then writes the
// selected one in any case.
void F_PERIODO::chkRDM_Click()
{
    if (m_booCargando) return;
    kovel::ErrorTrap trap;
    trap.step("chkRDM_click", [&] {
        ConfigurarModelo303();
        m_strPeriodoOrig.clear();
        m_strTipoPeriodo.clear();
        CargarEjercicios(0);
    });
}

// ---------------------------------------------------------------------------
// Acceptance

void F_PERIODO::PAN_MEM(const CollectionPtr& p_colTrabajo)
{
    kovel::ErrorTrap trap;
    const char* titulo = "PAN->MEM";
    trap.step(titulo, [&] {
        // For a change the working collection arrives empty: the saved return is loaded into it
        // first and the screen values are laid over it, so fields this dialog does not show keep
        // their stored values.
        if (!booALTA) {
            clsDeclaracion registro;
            if (!registro.booBAS_MEM(p_colTrabajo, colDatos->collection("DECLARANTE"),
                                     colDatos->collection("DECLARACION")))
                throw kovel::RuntimeError(5, "La declaración no está guardada.");
        }
    });
    trap.step(titulo, [&] {
        interfaz(m_strPantalla)->booPAN_MEM(this, p_colTrabajo, globalPeriodo(KOVEL_MAIN::objGestorObjetos), strIdioma);
    });
    trap.step(titulo, [&] {
        const std::string periodo = strPeriodo();
        const std::int32_t ejercicio = lngEjercicio();
        bool escrito = false;
        // Only what differs from the saved values is written. Moving a return from 2010 to 2011 in
        // the same period writes EJERCICIO and both dates but not PERIODO; with nothing changed
        // the stored dates stay too.
        if (periodo != m_strPeriodoOrig || periodo.empty()) {
            dd::asignar(p_colTrabajo, "DECLARACION", "PERIODO", kovel::Value(periodo));
            escrito = true;
        }
        if (ejercicio != m_lngEjercicioOrig) {
            dd::asignar(p_colTrabajo, "DECLARACION", "EJERCICIO", kovel::Value(ejercicio));
            escrito = true;
        }
        if (escrito) {
            dd::asignar(p_colTrabajo, "DECLARACION", "FEC_INI", kovel::Value(m_strFechaInicio));
            dd::asignar(p_colTrabajo, "DECLARACION", "FEC_FIN", kovel::Value(m_strFechaFin));
        }
    });
    // True is the value used if the check below fails. The check reads year and period from the
    // working collection, so it has to follow the writes above.
    bool segundo = true;
    trap.step(titulo, [&] {
        segundo = m_objControlPeriodo->boo2Semestre2010(dd::texto(p_colTrabajo, "DECLARACION", "MODELO"),
                                                        dd::entero(p_colTrabajo, "DECLARACION", "EJERCICIO"),
                                                        dd::texto(p_colTrabajo, "DECLARACION", "PERIODO"));
    });
    // The result is kept in the startup module as well as passed on to the calculation, so
    // accepting this dialog changes it for the other code that reads it.
    KOVEL_MAIN::boo2Semestre2010 = segundo;
    trap.step(titulo, [&] { globalPeriodo(KOVEL_MAIN::objGestorIVA).Calculos(p_colTrabajo, m_strPantalla, segundo); });
}

// Validates the working collection and shows what was found. strModelo goes into the validation,
// so Cmd_Click must have settled it beforehand. Either p_booError is set and the dialog stays
// open, or the collection is handed over as the accepted result.
void F_PERIODO::VAL_MEM(bool& p_booError, const CollectionPtr& p_colTrabajo)
{
    kovel::ErrorTrap trap;
    const char* titulo = "VAL_MEM";
    std::shared_ptr<clsListaErrores> lista;
    trap.step(titulo, [&] { lista = globalPeriodo(KOVEL_MAIN::objGestorErrores).objCrearListaErrores(); });
    trap.step(titulo, [&] {
        globalPeriodo(KOVEL_MAIN::objGestorIVA).booValidarPantalla(p_colTrabajo, lista, m_strPantalla, false, nullptr,
                                                           strModelo);
    });
    bool grave = false, continuar = true, enfocar = false;
    std::string objeto, propiedad;
    const bool mostrado = trap.step(titulo, [&] {
        if (!lista) throw kovel::RuntimeError(91, "Object variable not set");
        lista->GestionMensaje(strIdioma, strTitulo(), grave, continuar, enfocar, objeto, propiedad);
    });
    // Three things reject the data: the messages could not be handled, an error was grave, or the
    // answer was not to continue.
    if (!mostrado || grave || !continuar) {
        // Without a check the return is not known to be sound: it stays.
        p_booError = true;
        trap.step(titulo, [&] {
            std::string pantalla = m_strPantalla;
            // The focus goes to the control at fault only if the message handling asked for it and
            // this screen has a control for that property.
            if (enfocar && KOVEL_MAIN::booExisteControlInterfaz(objeto, propiedad, pantalla))
                globalPeriodo(KOVEL_MAIN::objGestorPantallas).Enfocar(objeto, propiedad, this, m_strPantalla);
        });
    } else {
        // For a new return this is the same collection as colDatos; for a change it is the
        // separate working one, and colDatos keeps the old values.
        colDatosGuardados = p_colTrabajo;
        booAceptar = true;
    }
}

void F_PERIODO::MostrarAvisos(bool p_booGrupoElegido, const std::string& p_strPeriodo)
{
    // Type 0 means no notice. Model 303 for period D gets type 4 from 2010 on and none for 2009;
    // 390 gets type 2 only when the group situation was chosen; 322 gets 1 for period D and 2
    // otherwise.
    std::int16_t tipo = 0;
    const std::string periodo = kovel::text::ucaseTrim(p_strPeriodo);
    if (strModelo == "322") tipo = periodo == "D" ? 1 : 2;
    else if (strModelo == "390" && p_booGrupoElegido) tipo = 2;
    else if (strModelo == "353") tipo = 3;
    else if (strModelo == "303" && periodo == "D" && lngEjercicio() > 2009) tipo = 4;
    if (tipo == 0) return;
    frmMsgInformativo aviso(this);
    aviso.strIdioma = strIdioma;
    aviso.strFichINI = programa::strFicheroINI();
    aviso.Inicializar(true, tipo);
    aviso.Mostrar();
}

// Button 0 accepts, 1 cancels and 2 opens the help. Accepting collects the screen, settles the
// model, validates, shows the notices and closes; an error on the way leaves the dialog open for
// correction.
void F_PERIODO::Cmd_Click(std::int16_t p_intIndex)
{
    kovel::ErrorTrap trap;
    const char* titulo = "[F_PERIODO]:Cmd_Click";
    trap.step(titulo, [&] {
        if (p_intIndex == 1) {
            booAceptar = false;
            reject();
            return;
        }
        if (p_intIndex == 2) {
            // The help is called by name on the main window, and without a main window the button
            // does nothing.
            if (Mdi* principal = Mdi::principal())
                QMetaObject::invokeMethod(principal, "MostrarAyuda", Q_ARG(QString, "IVA"),
                                          Q_ARG(QString, "PERIODO"));
            return;
        }
        if (p_intIndex != 0) return;

        bool error = false;
        bool grupoElegido = false;
        // A new return is edited directly in colDatos. A change is made on a fresh collection, so
        // a rejected attempt leaves colDatos as it was and the next one starts again from the
        // saved return.
        const CollectionPtr trabajo = booALTA ? colDatos : Collection::create();
        PAN_MEM(trabajo);
        const std::string periodo = dd::texto(trabajo, "DECLARACION", "PERIODO");
        // Shows the message and marks the attempt as failed in one go, so a check that uses it
        // needs no further step to stop the acceptance.
        auto aviso = [&](const char* objeto, int codigo) {
            kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, strTitulo(),
                               KOVEL_MAIN::strObtenerMensaje(objeto, codigo, strIdioma));
            error = true;
        };
        if (booALTA) {
            // Emptied so that a second attempt cannot pass with the model left over from the
            // first.
            strModelo.clear();
            bool mensaje = false;
            const std::string situacion = strSituacion();
            const bool hayPeriodo = !cboPeriodo()->currentText().isEmpty() && cboPeriodo()->currentIndex() >= 0;
            auto elegido = [&](const char* matriz, int codigo) {
                strModelo = strTagSeleccionado(matriz);
                // A period without a model gets the situation's own message, and mensaje then
                // keeps the general message 94 from following it. With no period selected only 94
                // appears.
                if (strModelo.empty() && hayPeriodo) {
                    aviso("PAN", codigo);
                    mensaje = true;
                }
            };
            // This situation has no model buttons: period "0" gives the annual 390 and any other
            // period 303.
            if (situacion == "GRA") strModelo = periodo == "0" ? "390" : "303";
            else if (situacion == "GEN") elegido("optRG", 93);
            else if (situacion == "SIM") elegido("optSimp", 92);
            else if (situacion == "GRP") {
                grupoElegido = true;
                elegido("optGrupo", 79);
            }
            if (strModelo.empty() && !mensaje) aviso("PAN", 94);
            dd::asignar(trabajo, "DECLARACION", "MODELO", kovel::Value(strModelo));
        } else {
            strModelo = dd::texto(trabajo, "DECLARACION", "MODELO");
            // For these four models the period control decides whether the return may move from
            // its saved year and period to the ones selected. Other models skip the check.
            if (strModelo == "303" || strModelo == "310" || strModelo == "322" || strModelo == "353") {
                if (!m_objControlPeriodo->booCambioPeriodoPermitido(lngEjercicio(), strPeriodo(), m_lngEjercicioOrig,
                                                                    m_strPeriodoOrig))
                    aviso("F_PERIODO", 1);
            }
        }
        // Validation is skipped once a message has been shown, so the user deals with one problem
        // at a time.
        if (!error) VAL_MEM(error, trabajo);
        if (error) return;
        // The notices come while the dialog is still open, as it is their parent window, and only
        // after the data has been accepted.
        MostrarAvisos(grupoElegido, periodo);
        accept();
    });
}
