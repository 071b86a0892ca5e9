/*
 * Shows one of two label sets and four box numbers, chosen by the rules from the return's model
 * and the second-half-2010 flag. PrepararCasillas closes two boxes and CompletarCarga sets the
 * labels. The constructor builds the layout before it hooks the focus handlers, which fill or
 * clear the help line on entry and clear it on leaving.
 */
#include "main-program/model303/pantallas_303.h"
#include "main-program/model303/reglas_303.h"
#include "ui_f303_otros_datos.h"

#include "common/widgets/controls.h"
#include "main-program/declarations/declaracion.h"
#include "main-program/startup/kovel_main.h"
#include "platform/error_trap.h"

FrmOtrosDatos303::FrmOtrosDatos303(const std::string& p_strFormulario, QWidget* parent)
    : FrmPantallaModelo(p_strFormulario, parent)
    , ui(std::make_unique<Ui::F303_OTROS_DATOS>())
{
    ui->setupUi(this);
    setObjectName(QString::fromStdString(p_strFormulario));
    AlEntrarCaja([this](int i) { txt_GotFocus(i); });
    AlSalirCaja([this](int) { LineaInformativa(""); });
}

FrmOtrosDatos303::~FrmOtrosDatos303() = default;

void FrmOtrosDatos303::PrepararCasillas()
{
    DesHabilitar("DECLARACION", "ID_DIF");
    DesHabilitar("DECLARACION", "CUOTA_NRV");
}

void FrmOtrosDatos303::CompletarCarga()
{
    LineaInformativa("");
    // With no declaration the rules get an empty model name.
    const std::string modelo = objDeclaracion ? objDeclaracion->strModelo() : std::string();
    const auto d = reglas303::OtrosDatos(modelo, KOVEL_MAIN::boo2Semestre2010);
    ui->lbl_12->setVisible(d.booSegundoSemestre);
    ui->lbl_13->setVisible(d.booSegundoSemestre);
    ui->lbl_7->setVisible(!d.booSegundoSemestre);
    ui->lbl_9->setVisible(!d.booSegundoSemestre);
    QLabel* numeros[] = {ui->lblCte_1, ui->lblCte_2, ui->lblCte_3, ui->lblCte_4};
    for (int i = 0; i < 4; ++i) numeros[i]->setText(QString::number(d.numeros[i]));
}

void FrmOtrosDatos303::txt_GotFocus(int p_intIndice)
{
    kovel::ErrorTrap trap;
    trap.step("Ayuda interactiva", [&] {
        // Starts empty, so entering a box other than the one bound to CUOTA_COMP clears the line
        // instead of keeping an old hint.
        std::string ayuda;
        QWidget* control = Control("DECLARACION", "CUOTA_COMP");
        if (control && kovel::controls::indexOf(control) == p_intIndice) ayuda = strAyudaInteractiva();
        LineaInformativa(ayuda);
    });
}
