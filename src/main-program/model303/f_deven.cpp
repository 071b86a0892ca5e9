#include "main-program/model303/pantallas_303.h"
#include "main-program/model303/reglas_303.h"
#include "ui_f_deven.h"

#include "common/widgets/controls.h"
#include "main-program/controls/ctl_text_box.h"
#include "platform/error_trap.h"
#include "platform/runtime_error.h"

#include <QCheckBox>
#include <QPushButton>

FrmDeven::FrmDeven(const std::string& p_strFormulario, QWidget* parent)
    : FrmDeven(
          p_strFormulario, [](QDialog* d) { Ui::F_DEVEN().setupUi(d); }, p_strFormulario != "F_DEVEN", parent)
{
}

FrmDeven::FrmDeven(const std::string& p_strFormulario, const std::function<void(QDialog*)>& p_Montar,
                   bool p_booPrimera, QWidget* parent)
    : FrmPantallaModelo(p_strFormulario, parent)
    , m_booPrimera(p_booPrimera)
{
    p_Montar(this);
    setObjectName(QString::fromStdString(p_strFormulario));
    m_chk = findChild<QCheckBox*>("chk_0");
    m_cmdAnterior = findChild<QPushButton*>("cmd_2");
    if (m_chk) connect(m_chk, &QCheckBox::stateChanged, this, [this] { chk_Click(); });
    // The first screen of the walk has no previous one.
    if (m_booPrimera && m_cmdAnterior) m_cmdAnterior->setEnabled(false);
}

FrmDeven::~FrmDeven() = default;

void FrmDeven::ClavePorModelo(const std::string& p_strModelo, std::string& p_strPantalla,
                              std::string& p_strObjetoCasillas)
{
    // The 4/7/16 % screen serves the annual summary too, on its own object.
    if (p_strPantalla == "F_DEVEN" && p_strModelo == "390") {
        p_strPantalla = "F_DEVEN_390";
        p_strObjetoCasillas = "DEC_390";
    }
}

std::vector<reglas303::Casilla> FrmDeven::CuotasManuales(const std::string&) const
{
    return reglas303::CuotasGenerales(reglas303::booTiposNuevos(strPantalla()), strObjetoCasillas());
}

std::vector<reglas303::Casilla> FrmDeven::CasillasCerradas(const std::string&) const { return {}; }

void FrmDeven::EstablecerModoCuotas(bool p_booManual)
{
    kovel::ErrorTrap trap;
    for (const auto& c : m_colCuotas)
        trap.step("EstablecerModoCuotas", [&] {
            if (p_booManual)
                Habilitar(c.strObjeto, c.strPropiedad);
            else
                DesHabilitar(c.strObjeto, c.strPropiedad);
        });
}

void FrmDeven::PrepararCasillas()
{
    kovel::ErrorTrap trap;
    const std::string titulo = windowTitle().toStdString();
    std::string regimen;
    trap.step(titulo, [&] { regimen = Texto("DECLARANTE", "REG_ESPECIAL"); });
    trap.step(titulo, [&] {
        m_colCuotas = CuotasManuales(regimen);
        m_colCerradas = CasillasCerradas(regimen);
    });
    std::string manual;
    trap.step(titulo, [&] { manual = Texto("DECLARACION", "DEVEN_MANUAL"); });
    trap.step(titulo, [&] { EstablecerModoCuotas(reglas303::booCuotasManuales(manual)); });
    trap.step(titulo, [&] { DesHabilitar(strObjetoCasillas(), "TOT_CT"); });
    for (const auto& c : m_colCerradas) trap.step(titulo, [&] { DesHabilitar(c.strObjeto, c.strPropiedad); });
}

void FrmDeven::CompletarCarga()
{
    kovel::ErrorTrap trap;
    const std::string titulo = windowTitle().toStdString();
    // Only the texts are cleared: the objects keep their values until the
    // next transfer takes the empty boxes.
    for (const auto& c : m_colCerradas) trap.step(titulo, [&] { Vaciar(c.strObjeto, c.strPropiedad); });
    if (m_booPrimera && m_cmdAnterior) m_cmdAnterior->setEnabled(false);
}

void FrmDeven::chk_Click()
{
    kovel::ErrorTrap trap;
    const char* titulo = "chk_click";
    if (m_chk->checkState() == Qt::Checked) {
        // The quotas keep their values until the user types.
        trap.step(titulo, [&] { EstablecerModoCuotas(true); });
        return;
    }
    trap.step(titulo, [&] { EstablecerModoCuotas(false); });
    // The pending change is taken when the middle-rate base is left for the
    // 4 % one: the quotas are computed again from their bases and the focus
    // ends in the 4 % base.
    const bool nuevos = reglas303::booTiposNuevos(strPantalla());
    QWidget* media = nullptr;
    bool enfocada = false;
    trap.step(titulo, [&] {
        media = Control(strObjetoCasillas(), nuevos ? "RG_BI8" : "RG_BI7");
        if (!media) throw kovel::RuntimeError(91, "Object variable not set");
        if (auto* c = qobject_cast<ctlTextBox*>(media)) emit c->Change();
        media->setFocus(Qt::OtherFocusReason);
        enfocada = media->hasFocus() || (media->focusProxy() && media->focusProxy()->hasFocus());
    });
    trap.step(titulo, [&] {
        QWidget* baja = Control(strObjetoCasillas(), "RG_BI4");
        if (!baja) throw kovel::RuntimeError(91, "Object variable not set");
        baja->setFocus(Qt::OtherFocusReason);
    });
    // A window without the keyboard focus (hidden, or not the active one)
    // moves no focus: the leave of the middle-rate base is run all the same.
    if (media && !enfocada)
        trap.step(titulo, [&] {
            if (auto* c = qobject_cast<ctlTextBox*>(media)) emit c->LostFocus();
        });
}
