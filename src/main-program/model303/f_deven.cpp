#include "main-program/model303/pantallas_303.h"
#include "main-program/model303/reglas_303.h"
#include "ui_f_deven.h"

#include "main-program/controls/ctl_text_box.h"
#include "platform/error_trap.h"
#include "platform/runtime_error.h"

#include <QCheckBox>
#include <QPushButton>

FrmDeven::FrmDeven(const std::string& p_strFormulario, QWidget* parent)
    : FrmPantalla303(p_strFormulario, parent)
    , ui(std::make_unique<Ui::F_DEVEN>())
    , m_booDosModelos(p_strFormulario == "F_DEVEN")
{
    ui->setupUi(this);
    setObjectName(QString::fromStdString(p_strFormulario));
    m_chk = ui->chk_0;
    connect(m_chk, &QCheckBox::stateChanged, this, [this] { chk_Click(); });
    // The 4/8/18 % screen is the first of the walk.
    if (!m_booDosModelos) ui->cmd_2->setEnabled(false);
}

FrmDeven::~FrmDeven() = default;

void FrmDeven::Cuotas(bool p_booHabilitar)
{
    const bool nuevos = strPantalla() == "F303_DEVEN";
    for (const char* p : {"RG_CT4", nuevos ? "RG_CT8" : "RG_CT7", nuevos ? "RG_CT18" : "RG_CT16", "RE_CT05", "RE_CT1",
                          "RE_CT4", "RE_CT175"}) {
        if (p_booHabilitar)
            Habilitar(strObjetoCasillas(), p);
        else
            DesHabilitar(strObjetoCasillas(), p);
    }
}

void FrmDeven::PrepararCasillas()
{
    if (!reglas303::booCuotasManuales(Texto("DECLARACION", "DEVEN_MANUAL"))) Cuotas(false);
    DesHabilitar(strObjetoCasillas(), "TOT_CT");
}

void FrmDeven::CompletarCarga()
{
    if (!m_booDosModelos) ui->cmd_2->setEnabled(false);
}

void FrmDeven::chk_Click()
{
    kovel::ErrorTrap trap;
    const char* titulo = "chk_click";
    if (m_chk->checkState() == Qt::Checked) {
        // The quotas keep their values until the user types.
        trap.step(titulo, [&] { Cuotas(true); });
        return;
    }
    trap.step(titulo, [&] { Cuotas(false); });
    // The pending change is taken when box 05 is left for box 03: the quotas
    // are computed again from their bases and the focus ends in box 03.
    const bool nuevos = strPantalla() == "F303_DEVEN";
    QWidget* caja05 = nullptr;
    bool enfocada = false;
    trap.step(titulo, [&] {
        caja05 = Control(strObjetoCasillas(), nuevos ? "RG_BI8" : "RG_BI7");
        if (!caja05) throw kovel::RuntimeError(91, "Object variable not set");
        if (auto* c = qobject_cast<ctlTextBox*>(caja05)) emit c->Change();
        caja05->setFocus(Qt::OtherFocusReason);
        enfocada = caja05->hasFocus() || (caja05->focusProxy() && caja05->focusProxy()->hasFocus());
    });
    trap.step(titulo, [&] {
        QWidget* caja03 = Control(strObjetoCasillas(), "RG_BI4");
        if (!caja03) throw kovel::RuntimeError(91, "Object variable not set");
        caja03->setFocus(Qt::OtherFocusReason);
    });
    // A window without the keyboard focus (hidden, or not the active one)
    // moves no focus: the leave of box 05 is run all the same.
    if (caja05 && !enfocada)
        trap.step(titulo, [&] {
            if (auto* c = qobject_cast<ctlTextBox*>(caja05)) emit c->LostFocus();
        });
}
