/*
 * Runs the results screens of models 391 and 310, opening, closing and emptying boxes by the
 * result and by the complementary check box. PrepararCasillas sets the starting state,
 * ActualizarPantalla applies the actions computed in reglas_simplificado, and chkAuto_Click
 * decides again on the earlier-amount boxes whenever the check box changes. Because that handler
 * hangs on stateChanged, unticking the box from ActualizarPantalla runs it in the middle of the
 * refresh. Box work goes through separate steps of an ErrorTrap, so one that fails does not keep
 * the following ones from running.
 */
#include "main-program/simplified/pantallas_simplificado.h"
#include "main-program/simplified/reglas_pantallas_simplificado.h"
#include "ui_f310_resul.h"
#include "ui_f310_resultado.h"
#include "ui_f391_resul.h"

#include "common/widgets/controls.h"
#include "main-program/controls/ctl_text_box.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/programa.h"
#include "platform/error_trap.h"
#include "platform/runtime_error.h"
#include "screens/cls_gestor_pantallas.h"
#include "vat/gestor_iva.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

namespace ctl = kovel::controls;
using reglas_simplificado::Marca;

// Empties a bound box on screen without touching its state.
void vaciarCajaResultado(kovel::ErrorTrap& trap, const char* titulo, QWidget* control)
{
    trap.step(titulo, [&] {
        // A null control is raised as error 91 inside the step, so the trap receives it and
        // nothing is written through the pointer.
        if (!control) throw kovel::RuntimeError(91, "Object variable not set");
        ctl::setText(control, "");
    });
}

// A mark that is neither of the two tested leaves the check box as it is, both its tick and its
// enabled state.
void aplicarMarcaResultado(kovel::ErrorTrap& trap, const char* titulo, QCheckBox* chk, Marca m)
{
    trap.step(titulo, [&] {
        if (m == Marca::Habilitar) {
            chk->setEnabled(true);
        } else if (m == Marca::DesmarcarDeshabilitar) {
            chk->setCheckState(Qt::Unchecked);   // runs chkAuto_Click when it was ticked
            // The handler runs synchronously, so the boxes that depend on the tick are already
            // decided when the check box is disabled.
            chk->setEnabled(false);
        }
    });
}

} // namespace

// ---------------------------------------------------------------- 391

FrmResultado391::FrmResultado391(QWidget* parent)
    : FrmPantallaSimplificada("F391_RESUL", "391", parent)
    , ui(std::make_unique<Ui::F391_RESUL>())
{
    ui->setupUi(this);
    setObjectName("F391_RESUL");
    // Connected after setupUi, which creates chkAuto_0; a state the form itself sets while being
    // built does not reach the handler.
    connect(ui->chkAuto_0, &QCheckBox::stateChanged, this, [this] { chkAuto_Click(); });
    AlEntrarCaja([this](int i) { txt_GotFocus(i); });
}

FrmResultado391::~FrmResultado391() = default;

void FrmResultado391::PrepararCasillas()
{
    kovel::ErrorTrap trap;
    const std::string titulo = windowTitle().toStdString();
    for (const char* p : {"RESULTADO", "TIPO_RES", "A_COMPENSAR", "A_DEVOLVER", "A_INGRESAR", "TOTAL_DEUDA_TRIBUTARIA",
                          "INTERESES_DEMORA_1", "INTERESES_DEMORA_2"})
        trap.step(titulo, [&] { DesHabilitar("DEC_391", p); });
    // These three go through Aplicar with an action that also empties them, while the boxes above
    // are closed with what they show.
    for (const char* p : {"AC_ING_ANT", "AC_DEV_ANT", "AC_RES_ING"})
        Aplicar(trap, titulo, "DEC_391", p, reglas_simplificado::Accion::DeshabilitarVaciar);
}

void FrmResultado391::CompletarCarga() { LineaInformativa(""); }

void FrmResultado391::MEM_PAN()
{
    kovel::ErrorTrap trap;
    // The engine decides the type again before every display.
    trap.step("MEM->PAN", [&] {
        if (!KOVEL_MAIN::objGestorIVA) throw kovel::RuntimeError(91, "Object variable not set");
        KOVEL_MAIN::objGestorIVA->TipoResultado(colDatos, "DEC_391");
    });
    // Runs after TipoResultado has worked on colDatos, or the screen would show the type from
    // before the decision. It is outside the step, so the display goes ahead even when that
    // decision fails.
    FrmPantallaSimplificada::MEM_PAN();
}

void FrmResultado391::ActualizarPantalla()
{
    kovel::ErrorTrap trap;
    const char* titulo = "MEM->PAN";
    std::string tipo;
    // When the read fails tipo stays empty, and the rules below are asked with an empty type.
    trap.step(titulo, [&] { tipo = TextoModelo("TIPO_RES"); });
    const auto e = reglas_simplificado::Resultado391(tipo, ui->chkAuto_0->checkState() == Qt::Checked);
    trap.step(titulo, [&] {
        // Without a value the list button keeps the visibility it had.
        if (e.booBotonLista) ui->cmd_4->setVisible(*e.booBotonLista);
    });
    Aplicar(trap, titulo, "DEC_391", "INTERESES_DEMORA_1", e.intereses);
    Aplicar(trap, titulo, "DEC_391", "INTERESES_DEMORA_2", e.recargo);
    Aplicar(trap, titulo, "DEC_391", "AC_ING_ANT", e.ingresadoAnterior);
    Aplicar(trap, titulo, "DEC_391", "AC_DEV_ANT", e.devueltoAnterior);
    // Applied last: if this unticks the box, chkAuto_Click runs and its settings of AC_ING_ANT and
    // AC_DEV_ANT stand over the two applied just above.
    aplicarMarcaResultado(trap, titulo, ui->chkAuto_0, e.complementaria);
}

// Runs on a click and also when aplicarMarcaResultado unticks the box. It reads both amounts, gets
// from Complementaria which of AC_ING_ANT and AC_DEV_ANT to close, and opens the others.
void FrmResultado391::chkAuto_Click()
{
    kovel::ErrorTrap trap;
    const char* titulo = "chkAuto_click";
    kovel::Currency ingresar, devolver;
    // A failed read leaves the amount at the default, which compares equal to zero; the returned
    // flag is what tells it from a real zero.
    bool leidoIngresar = trap.step(titulo, [&] { ingresar = Importe("DEC_391", "A_INGRESAR"); });
    bool leidoDevolver = trap.step(titulo, [&] { devolver = Importe("DEC_391", "A_DEVOLVER"); });
    const bool marcada = ui->chkAuto_0->checkState() == Qt::Checked;
    auto c = reglas303::Complementaria(marcada, ingresar != kovel::Currency(), devolver != kovel::Currency());
    // An amount that cannot be compared opens what it would open.
    if (marcada && !leidoIngresar) c = {false, false};
    else if (marcada && !leidoDevolver && ingresar == kovel::Currency()) c = {true, false};
    // With the box ticked and A_INGRESAR unreadable, both boxes open. With A_INGRESAR zero and
    // A_DEVOLVER unreadable, only AC_DEV_ANT opens. With 30,00 in A_INGRESAR, an unreadable
    // A_DEVOLVER leaves the answer of Complementaria as it came.
    if (c.booCerrarIngresado) {
        vaciarCajaResultado(trap, titulo, Control("DEC_391", "AC_ING_ANT"));
        trap.step(titulo, [&] { DesHabilitar("DEC_391", "AC_ING_ANT"); });
        // AC_RES_ING is emptied together with AC_ING_ANT but not closed here, as PrepararCasillas
        // already closed it and no method of this class shown here opens it.
        vaciarCajaResultado(trap, titulo, Control("DEC_391", "AC_RES_ING"));
    } else {
        trap.step(titulo, [&] { Habilitar("DEC_391", "AC_ING_ANT"); });
    }
    if (c.booCerrarDevuelto) {
        vaciarCajaResultado(trap, titulo, Control("DEC_391", "AC_DEV_ANT"));
        trap.step(titulo, [&] { DesHabilitar("DEC_391", "AC_DEV_ANT"); });
    } else {
        trap.step(titulo, [&] { Habilitar("DEC_391", "AC_DEV_ANT"); });
    }
}

void FrmResultado391::txt_GotFocus(int p_intIndice)
{
    kovel::ErrorTrap trap;
    std::string nota;
    trap.step("Ayuda interactiva", [&] {
        for (const char* p : {"INTERESES_DEMORA_1", "INTERESES_DEMORA_2"}) {
            QWidget* c = Control("DEC_391", p);
            // The event brings only an index, so the property is resolved to its control and
            // compared. The name has to be checked too, because an index identifies a control only
            // among those of the same name.
            if (c && ctl::nameOf(c) == "txt" && ctl::indexOf(c) == p_intIndice) nota = strAyudaInteractiva();
        }
    });
    // Called with an empty note as well, so that entering another box replaces the help left by
    // the previous one.
    LineaInformativa(nota);
}

// cmd(2) Next, cmd(3) Previous, cmd(4) the result-type list; help is cmd(5).
bool FrmResultado391::booBotonPropio(std::int16_t p_intIndice) const
{
    return p_intIndice == 2 || p_intIndice == 3 || p_intIndice == 4;
}

void FrmResultado391::BotonPropio(std::int16_t p_intIndice)
{
    if (p_intIndice == 2 || p_intIndice == 3) Pasar(p_intIndice == 2);
    else if (p_intIndice == 4) ElegirTipoResultado();
    else if (p_intIndice == 5) MostrarAyuda();
}

void FrmResultado391::ElegirTipoResultado()
{
    kovel::ErrorTrap trap;
    trap.step("Cmd_Click", [&] {
        if (!KOVEL_MAIN::objGestorPantallas || !KOVEL_MAIN::colListas)
            throw kovel::RuntimeError(91, "Object variable not set");
        std::string codigo, descripcion;
        // A false return ends the step with the box, the data and the change flag as they were.
        if (!KOVEL_MAIN::objGestorPantallas->booDesplegarListaDescripciones(
                KOVEL_MAIN::colListas->collection("TIPO_RES"), strIdioma, codigo, descripcion, programa::kTituloPrograma, 0, 0,
                true, "", ""))
            return;
        ctlTextBox* tipo = Caja(0);
        // Raised before anything is written, so the data never take a code that the box could not
        // show.
        if (!tipo) throw kovel::RuntimeError(340, "Control array element does not exist");
        tipo->setText(QString::fromStdString(codigo));
        // The box is closed for typing: the choice reaches the return as it is.
        Asignar("TIPO_RES", kovel::Value(codigo));
        booCambios(true);
        // Emitted once the box and the data both hold the new code, so the handlers of LostFocus
        // find the two in agreement.
        emit tipo->LostFocus();
    });
}

// ---------------------------------------------------------------- 310

FrmResultado310::FrmResultado310(const std::string& p_strFormulario, QWidget* parent)
    : FrmPantallaSimplificada(p_strFormulario, "310", parent)
    , m_booAntiguo(p_strFormulario == "F310_RESUL")
{
    // Two forms share this class, and any name other than F310_RESUL gets the F310_RESULTADO
    // layout. Their Ui types are unrelated, so the methods reach the check box through m_chkAuto,
    // and m_ui only keeps the Ui object alive; a shared_ptr remembers how to destroy the type it
    // was created with.
    if (m_booAntiguo) {
        auto ui = std::make_shared<Ui::F310_RESUL>();
        ui->setupUi(this);
        m_chkAuto = ui->chkAuto_0;
        m_ui = ui;
    } else {
        auto ui = std::make_shared<Ui::F310_RESULTADO>();
        ui->setupUi(this);
        m_chkAuto = ui->chkAuto_0;
        m_ui = ui;
    }
    setObjectName(QString::fromStdString(p_strFormulario));
    // Both branches above must have set m_chkAuto by now.
    connect(m_chkAuto, &QCheckBox::stateChanged, this, [this] { chkAuto_Click(); });
    AlEntrarCaja([this](int i) { txt_GotFocus(i); });
}

FrmResultado310::~FrmResultado310() = default;

void FrmResultado310::PrepararCasillas()
{
    kovel::ErrorTrap trap;
    const std::string titulo = windowTitle().toStdString();
    using reglas_simplificado::Accion;
    for (const char* p : {"RESULTADO", "RES_COMPENSAR", "RES_INGRESAR", "TOTAL_DEUDA"})
        trap.step(titulo, [&] { DesHabilitar("DEC_310", p); });
    // RECARGO, INT_DEMORA_1 and AC_RES_ING are touched only when m_booAntiguo is set; a new use of
    // them needs the same test.
    if (m_booAntiguo) trap.step(titulo, [&] { DesHabilitar("DEC_310", "RECARGO"); });
    Aplicar(trap, titulo, "DEC_310", "AC_ING_ANT", Accion::DeshabilitarVaciar);
    if (m_booAntiguo) {
        Aplicar(trap, titulo, "DEC_310", "AC_RES_ING", Accion::DeshabilitarVaciar);
        // The interest box starts closed too, until the result is to pay.
        trap.step(titulo, [&] { DesHabilitar("DEC_310", "INT_DEMORA_1"); });
    }
}

void FrmResultado310::CompletarCarga() { LineaInformativa(""); }

void FrmResultado310::ActualizarPantalla()
{
    kovel::ErrorTrap trap;
    const char* titulo = "MEM->PAN";
    kovel::Currency compensar, ingresar;
    trap.step(titulo, [&] { compensar = Importe("DEC_310", "RES_COMPENSAR"); });
    trap.step(titulo, [&] { ingresar = Importe("DEC_310", "RES_INGRESAR"); });
    // Only amounts above zero count: 30,00 to pay and nothing to compensate gives (true, false). A
    // failed read leaves zero and so counts as no amount.
    const auto estado = reglas_simplificado::EstadoDe310(ingresar > kovel::Currency(), compensar > kovel::Currency());
    const auto e = reglas_simplificado::Resultado310(estado, m_chkAuto->checkState() == Qt::Checked, m_booAntiguo);
    if (m_booAntiguo) {
        Aplicar(trap, titulo, "DEC_310", "INT_DEMORA_1", e.intereses);
        Aplicar(trap, titulo, "DEC_310", "RECARGO", e.recargo);
    }
    Aplicar(trap, titulo, "DEC_310", "AC_ING_ANT", e.ingresadoAnterior);
    // Last for the same reason as in the 391 screen: unticking runs chkAuto_Click, which sets
    // AC_ING_ANT again.
    aplicarMarcaResultado(trap, titulo, m_chkAuto, e.complementaria);
}

void FrmResultado310::chkAuto_Click()
{
    kovel::ErrorTrap trap;
    const char* titulo = "chkAuto_click";
    kovel::Currency ingresar;
    // Both a failed read and a true zero leave ingresar at zero, so leido is needed to let the
    // first one open the box.
    const bool leido = trap.step(titulo, [&] { ingresar = Importe("DEC_310", "RES_INGRESAR"); });
    const bool marcada = m_chkAuto->checkState() == Qt::Checked;
    // An amount that cannot be compared opens the box.
    if (reglas_simplificado::booAbrirIngresadoAnterior310(marcada, !leido || ingresar != kovel::Currency())) {
        trap.step(titulo, [&] { Habilitar("DEC_310", "AC_ING_ANT"); });
        return;
    }
    // Reached only when the rule keeps the box closed: the amount is removed from the screen first
    // and the box is then disabled.
    vaciarCajaResultado(trap, titulo, Control("DEC_310", "AC_ING_ANT"));
    trap.step(titulo, [&] { DesHabilitar("DEC_310", "AC_ING_ANT"); });
    if (m_booAntiguo) vaciarCajaResultado(trap, titulo, Control("DEC_310", "AC_RES_ING"));
}

void FrmResultado310::txt_GotFocus(int p_intIndice)
{
    kovel::ErrorTrap trap;
    std::string nota;
    if (m_booAntiguo) {
        // On the other form this search is skipped, and the information line gets an empty note
        // for every box.
        trap.step("Ayuda interactiva", [&] {
            for (const char* p : {"INT_DEMORA_1", "RECARGO"}) {
                QWidget* c = Control("DEC_310", p);
                if (c && ctl::nameOf(c) == "txt" && ctl::indexOf(c) == p_intIndice) nota = strAyudaInteractiva();
            }
        });
    }
    LineaInformativa(nota);
}
