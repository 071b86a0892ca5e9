#include "main-program/simplified/pantallas_simplificado.h"
#include "ui_f310_otros_datos.h"
#include "ui_f391_otros_datos.h"

#include "common/widgets/controls.h"
#include "platform/error_trap.h"

namespace {

namespace ctl = kovel::controls;

bool booOtrosDatos391(const std::string& p_strFormulario) { return p_strFormulario == "F391_OTROS_DATOS"; }

} // namespace

FrmOtrosDatosSimplificado::FrmOtrosDatosSimplificado(const std::string& p_strFormulario, QWidget* parent)
    : FrmPantallaSimplificada(p_strFormulario, booOtrosDatos391(p_strFormulario) ? "391" : "310", parent)
{
    if (booOtrosDatos391(p_strFormulario)) {
        auto ui = std::make_shared<Ui::F391_OTROS_DATOS>();
        ui->setupUi(this);
        m_ui = ui;
        AlEntrarCaja([this](int i) { txt_GotFocus(i); });
    } else {
        auto ui = std::make_shared<Ui::F310_OTROS_DATOS>();
        ui->setupUi(this);
        m_ui = ui;
        // The newer layout numbers its last three boxes one lower.
        if (p_strFormulario == "F310_OTROS_DATOS_NUEVOS") {
            ctl::setCaption(ui->lblCte_7, "78");
            ctl::setCaption(ui->lblCte_8, "79");
            ctl::setCaption(ui->lblCte_9, "80");
        }
    }
    setObjectName(QString::fromStdString(p_strFormulario));
}

FrmOtrosDatosSimplificado::~FrmOtrosDatosSimplificado() = default;

std::vector<std::string> FrmOtrosDatosSimplificado::Calculadas() const
{
    if (strModelo() == "391") return {"TOTAL", "DIFERENCIA"};
    return {"TOT_INGR_CTA", "TOT_IVA_DEV_SIMP", "RES_REG_SIMPL", "CUOTA_RES_REG_GEN"};
}

void FrmOtrosDatosSimplificado::PrepararCasillas()
{
    kovel::ErrorTrap trap;
    const std::string titulo = windowTitle().toStdString();
    for (const auto& p : Calculadas()) trap.step(titulo, [&] { DesHabilitar(strObjeto(), p); });
}

void FrmOtrosDatosSimplificado::CompletarCarga()
{
    if (strModelo() == "391") LineaInformativa("");
}

void FrmOtrosDatosSimplificado::txt_GotFocus(int p_intIndice)
{
    kovel::ErrorTrap trap;
    std::string nota;
    trap.step("Ayuda interactiva", [&] {
        for (const char* p : {"CUOTA_COMP_EJ_AN_ANT", "INGRESOS_EN_ZEV", "DEVOLUCIONES_DE_ZEV"}) {
            QWidget* c = Control(strObjeto(), p);
            if (c && ctl::nameOf(c) == "txt" && ctl::indexOf(c) == p_intIndice) {
                nota = strAyudaInteractiva();
                break;
            }
        }
    });
    LineaInformativa(nota);
}

// On 391 cmd(2) is Next and cmd(3) Previous; 310 keeps the frame's.
bool FrmOtrosDatosSimplificado::booBotonPropio(std::int16_t p_intIndice) const
{
    return strModelo() == "391" && (p_intIndice == 2 || p_intIndice == 3);
}

void FrmOtrosDatosSimplificado::BotonPropio(std::int16_t p_intIndice)
{
    if (booBotonPropio(p_intIndice)) Pasar(p_intIndice == 2);
}
