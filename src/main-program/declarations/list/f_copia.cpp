// The copy window (see f_copia.h).
#include "main-program/declarations/list/f_copia.h"

#include "ui_f_copia.h"

#include "common/widgets/controls.h"
#include "database/interfaz_almac_dao36.h"
#include "main-program/declarations/declaraciones_interno.h"
#include "main-program/declarations/list/combo_desplegable.h"
#include "main-program/declarations/list/frm_msg_informativo.h"
#include "main-program/shell/matrices.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/pantallas.h"
#include "main-program/startup/programa.h"
#include "periods/control_periodo.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QStyle>

using kovel::Collection;
using kovel::CollectionPtr;
namespace ctl = kovel::controls;

namespace {

// Gives the object behind a shared global, or raises error 91 when it has not been created. The
// calls sit inside trap steps, so a missing global ends as a trapped error and not as a null
// dereference.
template <typename T>
T& global(const std::shared_ptr<T>& p)
{
    if (!p) throw kovel::RuntimeError(91, "Object variable not set");
    return *p;
}

// Reads one property of the source return as text. The collection is an input the caller sets
// after construction, hence the null test before it is used.
std::string propiedad(const CollectionPtr& p_colDatos, const char* p_strNombre)
{
    if (!p_colDatos) throw kovel::RuntimeError(91, "Object variable not set");
    return p_colDatos->item(p_strNombre).toText();
}

bool booNumerico(const std::string& p_strPeriodo)
{
    return !p_strPeriodo.empty() && p_strPeriodo.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

// Prepares the window and its connections only. The inputs are assigned after construction, so
// whatever depends on them waits for Form_Load.
F_COPIA::F_COPIA(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::F_COPIA>())
    , m_objControlPeriodo(std::make_unique<kovel::periods::clsControlPeriodo>())
    , m_colPeriodos(Collection::create())
{
    ui->setupUi(this);
    shell::NombrarMatrices(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    ui->Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16));
    // Copying to the same period is the starting option. It is set before the signals are
    // connected, so HabilitarOpciones does not run yet.
    opt(0)->setChecked(true);
    for (int i : {0, 1}) {
        connect(qobject_cast<QPushButton*>(ctl::find(this, "cmd", i)), &QPushButton::clicked, this,
                [this, i] { cmd_Click(static_cast<std::int16_t>(i)); });
        connect(opt(i), &QRadioButton::toggled, this, [this] { HabilitarOpciones(); });
    }
    // The periods on offer depend on the chosen year, so a change of year refills them. While
    // Form_Load is filling the lists the flag holds this back, and Form_Load makes the call itself
    // once.
    connect(cbo(0), &QComboBox::currentIndexChanged, this, [this] {
        if (!m_booCargando) CargarPeriodos();
    });
}

F_COPIA::~F_COPIA() = default;

QComboBox* F_COPIA::cbo(int p_intIndice) const { return qobject_cast<QComboBox*>(ctl::find(this, "Cbo", p_intIndice)); }
QRadioButton* F_COPIA::opt(int p_intIndice) const
{
    return qobject_cast<QRadioButton*>(ctl::find(this, "opt", p_intIndice));
}

void F_COPIA::showEvent(QShowEvent* event)
{
    // The load runs at the first show, when the inputs are already in place. The flag is raised
    // before the call so that a show event arriving during the load cannot start it again.
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    QDialog::showEvent(event);
}

// Order matters here: the source's properties come first, then the period type and the situation
// derived from them, then the lists that need both, and last the enabling of the controls, which
// reads the tags the lists leave.
void F_COPIA::Form_Load()
{
    kovel::ErrorTrap trap;
    const char* titulo = "Form_Load";
    trap.step(titulo, [&] { KOVEL_MAIN::pantallas::AplicarDefinicion(this, m_strPantalla, strIdioma, true); });
    trap.step(titulo, [&] {
        m_strEjercicio = propiedad(colDatos, "EJERCICIO");
        m_strModelo = propiedad(colDatos, "MODELO");
        m_strPeriodo = propiedad(colDatos, "PERIODO");
        m_strDescripcion = propiedad(colDatos, strIdioma == "C" ? "PER_CAS" : "PER_EUS");
        m_lngSecuencia = colDatos->item("SECUENCIA").toLong().value_or(0);
        m_strSituacionTexto = propiedad(colDatos, "SIT_TRIB_CAS");
    });
    std::string rdm;
    bool general = false;
    trap.step(titulo, [&] {
        // Models other than 303 leave rdm empty and general false, and never force a change of
        // period type.
        if (m_strModelo != "303") return;
        // Under the general situation the register and the period must agree. Register "S" with
        // period "1" forces type "M"; a register other than "S" with period "D" forces "T".
        // Register "S" with period "D" agrees, so nothing is forced and the type is calculated
        // below.
        if (kovel::text::ucase(m_strSituacionTexto).find("GENERAL") != std::string::npos) {
            rdm = strRDMDeclarante;
            general = true;
            if (strRDMDeclarante == "S" && booNumerico(m_strPeriodo)) {
                m_strTipoPeriodo = "M";
                m_booCambioForzado = true;
            } else if (strRDMDeclarante != "S" && !booNumerico(m_strPeriodo)) {
                m_strTipoPeriodo = "T";
                m_booCambioForzado = true;
            }
        } else {
            rdm = "S";
        }
    });
    trap.step(titulo, [&] {
        m_objControlPeriodo->Inicializar(programa::kEjercicioVigente, KOVEL_MAIN::booModelo310Disponible,
                                         global(KOVEL_MAIN::objBDLectura).Dtb, rdm, general);
        // A forced type must survive. Calculating it from the source's own period would bring back
        // the type that was just found not to fit.
        if (!m_booCambioForzado) m_strTipoPeriodo = m_objControlPeriodo->strCalcularTipoPeriodo(m_strPeriodo);
    });
    trap.step(titulo, [&] {
        // The taxpayer's own return: the lookup is narrowed to the NIF.
        m_strSituacion = m_objControlPeriodo->strObtenerSituacionTributaria(
            m_strModelo, m_strEjercicio, m_strPeriodo, m_lngSecuencia, global(KOVEL_MAIN::objBDEscritura).Dtb,
            propiedad(colDatos, "NIF"));
    });
    trap.step(titulo, [&] {
        ctl::setCaption(ctl::find(this, "lblDeclaracionOriginal", 0), m_strEjercicio);
        ctl::setCaption(ctl::find(this, "lblDeclaracionOriginal", 1), m_strModelo);
        ctl::setCaption(ctl::find(this, "lblDeclaracionOriginal", 2), m_strDescripcion);
        ctl::setCaption(ctl::find(this, "lblDeclaracionOriginal", 3), std::to_string(m_lngSecuencia));
        // Messages 75 and 76 are the texts for a true and a false flag, and the next label uses
        // the same pair.
        ctl::setCaption(ctl::find(this, "lblDeclaracionOriginal", 4),
                        KOVEL_MAIN::strObtenerMensaje("PAN", booPresentada ? 75 : 76, strIdioma));
        ctl::setCaption(ctl::find(this, "lblDeclaracionOriginal", 5),
                        KOVEL_MAIN::strObtenerMensaje("PAN", booComplementaria ? 75 : 76, strIdioma));
        ctl::setCaption(ctl::find(this, "lblAviso", 0), KOVEL_MAIN::strObtenerMensaje("PAN", 72, strIdioma) + " " +
                                                            KOVEL_MAIN::strObtenerMensaje("PAN", 73, strIdioma));
        // The box starts ticked for a complementary source, so a copy to another period asks for
        // the mark to be removed unless the user clears it.
        ui->chk_0->setEnabled(booComplementaria);
        ui->chk_0->setChecked(booComplementaria);
    });
    // Filling the year list moves its current entry and would run CargarPeriodos through the
    // signal, so the flag stays up until both lists are ready. The years go first because the
    // periods are read for the selected year.
    m_booCargando = true;
    CargarEjercicios();
    CargarPeriodos();
    HabilitarOpciones();
    // With a forced type cmd_Click refuses the same-period copy, so the window opens on the other
    // option. The toggle signal runs HabilitarOpciones again and wakes that option's controls.
    if (m_booCambioForzado) opt(1)->setChecked(true);
    booAceptar = false;
    m_booCargando = false;
}

void F_COPIA::CargarEjercicios()
{
    kovel::ErrorTrap trap;
    trap.step("CargarEjercicios", [&] {
        ComboDesplegable lista(cbo(0));
        // std::stol throws when the source's year does not begin with a number; the step traps it
        // and the list is left unfilled.
        m_objControlPeriodo->CargarComboEjercicios(lista, m_strSituacion, m_strTipoPeriodo,
                                                   static_cast<std::int32_t>(std::stol(m_strEjercicio)));
        // The tag keeps whether the period rules left the list enabled. HabilitarOpciones switches
        // the enabled state on and off with the options, so the widget's own state could not tell
        // this later.
        ctl::setTag(cbo(0), cbo(0)->isEnabled() ? "S" : "N");
    });
}

void F_COPIA::CargarPeriodos()
{
    kovel::ErrorTrap trap;
    trap.step("CargarPeriodos", [&] {
        // The current choice is read before m_colPeriodos is replaced, because
        // strPeriodoSeleccionado looks it up in that collection. It is handed to the refill as the
        // wanted period; with no choice yet, the source's period takes its place.
        std::string elegido = strPeriodoSeleccionado();
        m_colPeriodos = Collection::create();
        const std::string columna = strIdioma == "E" ? "TXTEUS" : "TXTCAS";
        if (elegido.empty()) elegido = m_strPeriodo;
        const CollectionPtr tipos =
            m_objControlPeriodo->colTiposPeriodosDisponibles(m_strSituacion, lngEjercicioSeleccionado(), m_strTipoPeriodo);
        ComboDesplegable lista(cbo(1));
        m_objControlPeriodo->CargarComboPeriodos(lista, columna, tipos, m_colPeriodos, elegido);
        ctl::setTag(cbo(1), cbo(1)->isEnabled() ? "S" : "N");
    });
    // Refilling may have changed the tag of the period list, so the controls are set again. During
    // Form_Load this is left to the call made there after both lists.
    if (m_booCargado && !m_booCargando) HabilitarOpciones();
}

std::int32_t F_COPIA::lngEjercicioSeleccionado() const
{
    // 0 stands for no year, both without a selection and when the text is not a number. cmd_Click
    // relies on it to ask for one.
    return cbo(0)->currentIndex() < 0 ? 0 : cbo(0)->currentText().toInt();
}

std::string F_COPIA::strPeriodoSeleccionado() const
{
    const int posicion = cbo(1)->currentIndex();
    // The combo and m_colPeriodos must run in parallel. If the position has no counterpart the
    // answer is an empty period, which cmd_Click refuses.
    if (posicion < 0 || !m_colPeriodos || posicion >= m_colPeriodos->count()) return "";
    // The combo counts from 0 and the collection from 1, so entry 2 of the list is item 3 here.
    return m_colPeriodos->collection(posicion + 1)->item("VALOR").toText();
}

// The controls of each option's group answer to their option; a list with
// nothing to offer stays disabled (its tag "N").
void F_COPIA::HabilitarOpciones()
{
    auto trap = kovel::ErrorTrap::silent();
    trap.step("", [&] {
        for (QWidget* w : ctl::controlsOf(this)) {
            QWidget* padre = w->parentWidget();
            // Only direct children of an option's frame are touched. Controls elsewhere in the
            // window, the two buttons of the choice included when they lie outside it, keep their
            // state.
            if (!padre || kovel::text::ucaseTrim(ctl::nameOf(padre)) != "FRAOPT") continue;
            // The frame's index is the index of the option it belongs to, so frame and radio
            // button must keep the same number in the form.
            const bool elegido = opt(static_cast<int>(ctl::indexOf(padre)))->isChecked();
            const std::string tag = ctl::tagOf(w);
            w->setEnabled(tag.empty() ? elegido : elegido && tag == "S");
        }
        // Pending events are handled before returning, so other slots of the window may run at
        // this point.
        QApplication::processEvents();
    });
}

// Index 1 cancels and other values try to accept. The outputs are written only once the choice has
// passed its checks, and the window closes only if nothing failed afterwards.
void F_COPIA::cmd_Click(std::int16_t p_intIndex)
{
    // Cleared at each press, so that a refused attempt cannot leave an earlier acceptance behind.
    booAceptar = false;
    bool fallo = false;
    kovel::ErrorTrap trap;
    const std::string titulo = windowTitle().toStdString();
    // Showing a message also marks the attempt as failed, which keeps the window open for the user
    // to correct the choice.
    auto mensaje = [&](const std::string& texto) {
        kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, titulo, texto);
        fallo = true;
    };
    if (p_intIndex == 1) {
        reject();
        return;
    }
    if (!trap.step("cmd_Click", [&] {
            if (opt(0)->isChecked()) {
                // The source's period belongs to the type that no longer fits, so it cannot be
                // repeated. Message 4 is completed with 5 when the type must be "M" and with 6
                // otherwise.
                if (m_booCambioForzado) {
                    mensaje(KOVEL_MAIN::strObtenerMensaje("F_COPIA", 4, strIdioma) + " " +
                            KOVEL_MAIN::strObtenerMensaje("F_COPIA", m_strTipoPeriodo == "M" ? 5 : 6, strIdioma));
                } else {
                    booAceptar = true;
                    lngEjercicio = static_cast<std::int32_t>(std::stol(m_strEjercicio));
                    strPeriodo = m_strPeriodo;
                    // A further return of the same period keeps the complementary mark, whatever
                    // the box shows.
                    booEliminarMarcaComplementaria = false;
                }
            } else {
                const std::int32_t ejercicio = lngEjercicioSeleccionado();
                const std::string periodo = strPeriodoSeleccionado();
                // The first three checks are chained through fallo: without a year, the missing
                // period is not reported as well.
                if (ejercicio == 0) mensaje(KOVEL_MAIN::strObtenerMensaje("F_COPIA", 1, strIdioma));
                if (!fallo && periodo.empty()) mensaje(KOVEL_MAIN::strObtenerMensaje("F_COPIA", 2, strIdioma));
                // Both parts must match for the refusal. Another period of the same year, or the
                // same period of another year, goes on.
                if (!fallo && std::to_string(ejercicio) == m_strEjercicio && periodo == m_strPeriodo)
                    mensaje(KOVEL_MAIN::strObtenerMensaje("F_COPIA", 3, strIdioma));
                if (m_strModelo == "303" || m_strModelo == "310" || m_strModelo == "322" || m_strModelo == "353") {
                    if (!m_objControlPeriodo->booCambioPeriodoPermitido(ejercicio, periodo,
                                                                        static_cast<std::int32_t>(std::stol(m_strEjercicio)),
                                                                        m_strPeriodo))
                        mensaje(KOVEL_MAIN::strObtenerMensaje("F_COPIA", 8, strIdioma));
                }
                if (!fallo) {
                    booAceptar = true;
                    lngEjercicio = ejercicio;
                    strPeriodo = periodo;
                    booEliminarMarcaComplementaria = ui->chk_0->isChecked();
                }
            }
            // The notices come once the outputs are set, since they depend on the target period.
            // They belong to this step, so an error while showing one also undoes the acceptance
            // below.
            if (booAceptar) {
                auto mostrar = [&](std::int16_t tipo) {
                    frmMsgInformativo aviso(this);
                    aviso.strIdioma = strIdioma;
                    aviso.strFichINI = programa::strFicheroINI();
                    aviso.Inicializar(true, tipo);
                    aviso.Mostrar();
                };
                const std::string periodo = kovel::text::ucase(strPeriodo);
                // The comparison uses the upper-case period, so "d" counts as "D". A 322 gets
                // notice 1 for "D" and notice 2 for any other period.
                if (m_strModelo == "322") mostrar(periodo == "D" ? 1 : 2);
                if (m_strModelo == "303" && lngEjercicioSeleccionado() > 2009 && periodo == "D") mostrar(4);
                if (m_strModelo == "353") mostrar(3);
            }
        }))
        fallo = true;
    // Undoes an acceptance already noted when a later part of the step failed. The caller must see
    // booAceptar true only together with accept().
    if (fallo) {
        booAceptar = false;
        return;
    }
    accept();
}
