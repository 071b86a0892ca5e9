#include "main-program/model322/pantallas_322.h"
#include "main-program/model322/reglas_322.h"
#include "ui_f322_resul.h"

#include "common/widgets/controls.h"
#include "platform/error_trap.h"

#include <QCheckBox>

FrmResultado322::FrmResultado322(QWidget* parent)
    : FrmPantallaModelo("F322_RESUL", parent)
    , ui(std::make_unique<Ui::F322_RESUL>())
{
    ui->setupUi(this);
    setObjectName("F322_RESUL");
    // The mark neither recalculates nor marks the screen changed: it reaches
    // the data, and box 52, at the next transfer.
    connect(ui->chkAuto_0, &QCheckBox::stateChanged, this, [this] {
        auto trap = kovel::ErrorTrap::silent();
        trap.step("chkAuto_click", [&] { ActualizarComplementaria(); });
    });
}

FrmResultado322::~FrmResultado322() = default;

void FrmResultado322::PrepararCasillas()
{
    kovel::ErrorTrap trap;
    const std::string titulo = windowTitle().toStdString();
    std::string periodo;
    trap.step(titulo, [&] { periodo = Texto("DECLARACION", "PERIODO"); });
    trap.step(titulo, [&] { DesHabilitar("DEC_322", "RDO_INICIAL"); });
    trap.step(titulo, [&] { DesHabilitar("DEC_322", "RDO_AUTOLIQ"); });
    // The annual regularisation is typed only in the December return.
    if (periodo != "D") trap.step(titulo, [&] { DesHabilitar("DEC_322", "RES_REG_AN"); });
}

void FrmResultado322::CompletarCarga() { ActualizarComplementaria(); }

void FrmResultado322::ActualizarComplementaria()
{
    kovel::ErrorTrap trap;
    const char* titulo = "chkAuto_click";
    std::string sinActividad;
    kovel::Currency resultado;
    trap.step(titulo, [&] { resultado = Importe("DEC_322", "RDO_AUTOLIQ"); });
    trap.step(titulo, [&] { sinActividad = Texto("DEC_322", "SIN_ACT"); });
    if (reglas322::MarcaComplementaria(sinActividad, resultado == kovel::Currency()) == reglas303::Marca::Habilitar) {
        trap.step(titulo, [&] { Habilitar("DEC_322", "AUT_COMP"); });
    } else {
        trap.step(titulo, [&] {
            ui->chkAuto_0->setCheckState(Qt::Unchecked);   // runs this again when it was ticked
            DesHabilitar("DEC_322", "AUT_COMP");
        });
    }
    // Box 51 belongs to the print module's checks: closed and empty here.
    trap.step(titulo, [&] { DesHabilitar("DEC_322", "RDOS_ANT"); });
    trap.step(titulo, [&] {
        if (QWidget* c = Control("DEC_322", "RDOS_ANT"); c && !kovel::controls::text(c).empty())
            kovel::controls::setText(c, "");
    });
}
