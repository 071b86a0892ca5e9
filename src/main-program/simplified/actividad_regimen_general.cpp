/*
 * Runs the general-regime activity screen in three layouts, one for model 391 and two for 310,
 * with one class driven by a table of box names and button indexes. The constructor builds the
 * layout for the form's name, PrepararCasillas() sets which boxes are open, and CompletarCarga()
 * queues the first activation. Form_Activate() then fills the screen and recalculates; until that
 * moment MEM_PAN() does nothing. Ticking the box switches the quotas and moves the focus, so that
 * the new mode is transferred.
 */
#include "main-program/simplified/pantallas_simplificado.h"
#include "main-program/simplified/reglas_pantallas_simplificado.h"
#include "ui_f310_act_rg.h"
#include "ui_f310_act_rgeneral.h"
#include "ui_f391_act_rg.h"

#include "common/widgets/controls.h"
#include "main-program/controls/ctl_text_box.h"
#include "main-program/declarations/declaraciones.h"
#include "main-program/startup/kovel_main.h"
#include "platform/error_trap.h"
#include "platform/runtime_error.h"

#include <QCheckBox>
#include <QEvent>
#include <QTimer>

namespace {

namespace ctl = kovel::controls;

// A shared_ptr<void> remembers how to delete the type it was made with, so the single member m_ui
// can own any of the three unrelated layout classes.
template <typename U>
std::shared_ptr<void> montarActividadRG(QDialog* p_Formulario)
{
    auto ui = std::make_shared<U>();
    ui->setupUi(p_Formulario);
    return ui;
}

} // namespace

// The tables are static, so the returned reference outlives the call. A name that is neither of
// the two tested gets the F310_ACT_RG table.
const DisenoActividadRG& DisenoRG(const std::string& p_strFormulario)
{
    static const DisenoActividadRG d391{"F391_ACT_RG", "391", {"CUOTA_IVA_DEVENGADO"},
                                        {"TIPO_IVA_DEVENGADO", "RESULTADO_REG_GEN"},
                                        "IVA_DED_OPER_INT", "BASE_IVA_DEVENGADO", 0, 2, 3};
    static const DisenoActividadRG d310{"F310_ACT_RG", "310", {"CUOTA_IVA_DEV"}, {"TIPO", "CUOTA_RES_REG_GEN"},
                                        "CUOTA_IVA_DEDU", "BASE_IMP", 7, 3, 2};
    // The newer layout keeps box 75 (the sum of the bases) closed: the
    // focus ends on the first rate's base.
    static const DisenoActividadRG dNuevo{
        "F310_ACT_RGENERAL", "310",
        {"CUOTA_IVA_DEV_01", "CUOTA_IVA_DEV_02", "CUOTA_IVA_DEV_03", "CUOTA_IVA_DEV_04", "CUOTA_IVA_DEV_05"},
        {"CUOTA_RES_REG_GEN", "BASE_IMP", "CUOTA_IVA_DEV"}, "CUOTA_IVA_DEDU", "BASE_IMP_01", 17, 3, 2};
    if (p_strFormulario == "F391_ACT_RG") return d391;
    if (p_strFormulario == "F310_ACT_RGENERAL") return dNuevo;
    return d310;
}

FrmActividadRG::FrmActividadRG(const std::string& p_strFormulario, QWidget* parent)
    : FrmPantallaSimplificada(p_strFormulario, DisenoRG(p_strFormulario).strModelo, parent)
    , m_d(DisenoRG(p_strFormulario))
{
    // Chosen by the table's form name, not the argument, so that layout and table agree even when
    // an unknown name fell back to F310_ACT_RG.
    if (m_d.strFormulario == "F391_ACT_RG")
        m_ui = montarActividadRG<Ui::F391_ACT_RG>(this);
    else if (m_d.strFormulario == "F310_ACT_RGENERAL")
        m_ui = montarActividadRG<Ui::F310_ACT_RGENERAL>(this);
    else
        m_ui = montarActividadRG<Ui::F310_ACT_RG>(this);
    setObjectName(QString::fromStdString(m_d.strFormulario));
    m_chk = findChild<QCheckBox*>("chk_0");
    if (m_chk) connect(m_chk, &QCheckBox::stateChanged, this, [this] { chk_Click(); });
}

FrmActividadRG::~FrmActividadRG() = default;

void FrmActividadRG::PrepararCasillas()
{
    kovel::ErrorTrap trap;
    const std::string titulo = windowTitle().toStdString();
    std::string marca;
    {
        // A failed read counts as automatic: the quotas stay closed.
        auto silencio = kovel::ErrorTrap::silent();
        silencio.step("", [&] { marca = TextoModelo("ACT_RG_MANUAL"); });
    }
    const auto cuotas = reglas_simplificado::CuotasAlCargar(marca);
    for (const auto& p : m_d.cuotas) Aplicar(trap, titulo, strObjeto(), p, cuotas);
    for (const auto& p : m_d.cerradas) trap.step(titulo, [&] { DesHabilitar(strObjeto(), p); });
}

void FrmActividadRG::CompletarCarga()
{
    // Raised before the timer is queued, because Form_Activate() consults it whether the timer or
    // a WindowActivate event calls first.
    m_booPendiente = true;
    // Where the window system reports no activation, the first turn of the
    // event loop after the showing stands for it.
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

bool FrmActividadRG::event(QEvent* e)
{
    const bool r = FrmPantallaSimplificada::event(e);
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return r;
}

void FrmActividadRG::MEM_PAN()
{
    // Nothing reaches the screen before its first activation.
    if (!m_booActivada) return;
    FrmPantallaSimplificada::MEM_PAN();
}

void FrmActividadRG::Form_Activate()
{
    if (!reglas_simplificado::booPrimeraActivacion(m_booPendiente)) return;
    auto trap = kovel::ErrorTrap::silent();
    // Has to come before the MEM_PAN() step, since the override returns at once while this is
    // false.
    m_booActivada = true;
    // Filling the screen can change the check box, and stateChanged reports changes made by code
    // too. While this is set, chk_Click() puts off its focus move.
    m_booActivando = true;
    trap.step("Form_Activate", [&] { MEM_PAN(); });
    trap.step("Form_Activate", [&] {
        booCambios(true);
        RecalcularDesde(m_d.intCajaBase);
    });
    trap.step("Form_Activate", [&] {
        if (QWidget* l = ctl::tryFind(this, "lblDat", 3))
            ctl::setCaption(l, KOVEL_MAIN::strSituacionTributaria(colDatos, strIdioma));
    });
    m_booActivando = false;
}

void FrmActividadRG::chk_Click()
{
    kovel::ErrorTrap trap;
    const char* titulo = "chk_click";
    // A partially checked box counts as marked; a layout without the box counts as unmarked.
    const bool marcada = m_chk && m_chk->checkState() != Qt::Unchecked;
    const auto accion = reglas_simplificado::CuotasAlMarcar(marcada);
    for (const auto& p : m_d.cuotas) Aplicar(trap, titulo, strObjeto(), p, accion);
    booCambios(true);
    if (m_booActivando) {
        // The first transfer is running: the focus moves after it, when
        // there is nothing left to transfer.
        QTimer::singleShot(0, this, [this] { MoverFoco(); });
        return;
    }
    MoverFoco();
}

// Visits the deductible box and then the base box, where the focus ends. The pointer is declared
// outside the steps because the last one needs it; if the lookup fails it stays null and no
// LostFocus is emitted.
void FrmActividadRG::MoverFoco()
{
    kovel::ErrorTrap trap;
    const char* titulo = "chk_click";
    ctlTextBox* deducible = nullptr;
    trap.step(titulo, [&] {
        deducible = CajaDe(m_d.strDeducible);
        if (!deducible) throw kovel::RuntimeError(91, "Object variable not set");
        deducible->setFocus(Qt::OtherFocusReason);
    });
    trap.step(titulo, [&] {
        ctlTextBox* base = CajaDe(m_d.strBase);
        if (!base) throw kovel::RuntimeError(91, "Object variable not set");
        base->setFocus(Qt::OtherFocusReason);
    });
    // A window without the focus moves none: the deductible box is left all
    // the same, so that the new mode is transferred and recalculated.
    if (deducible && booCambios())
        trap.step(titulo, [&] { emit deducible->LostFocus(); });
}

bool FrmActividadRG::booBotonPropio(std::int16_t p_intIndice) const
{
    return p_intIndice == m_d.intSiguiente || p_intIndice == m_d.intAnterior;
}

void FrmActividadRG::BotonPropio(std::int16_t p_intIndice)
{
    // The test matters: without it any other index would be passed to Pasar() as false, just like
    // intAnterior.
    if (booBotonPropio(p_intIndice)) Pasar(p_intIndice == m_d.intSiguiente);
}
