/*
 * Runs the deductible screen for two models: ClavePorModelo switches the screen key and the box
 * object for the 390, and the closing of boxes then goes through strObjetoCasillas instead of a
 * fixed name. CompletarCarga asks the rules which total label, total number and regularisation
 * frame fit the model, half-year and period.
 */
#include "main-program/model303/pantallas_303.h"
#include "main-program/model303/reglas_303.h"
#include "ui_f_dedu.h"

#include "main-program/declarations/declaracion.h"
#include "main-program/startup/kovel_main.h"

FrmDedu::FrmDedu(QWidget* parent)
    : FrmPantallaModelo("F_DEDU", parent)
    , ui(std::make_unique<Ui::F_DEDU>())
{
    ui->setupUi(this);
    setObjectName("F_DEDU");
}

FrmDedu::~FrmDedu() = default;

void FrmDedu::ClavePorModelo(const std::string& p_strModelo, std::string& p_strPantalla,
                             std::string& p_strObjetoCasillas)
{
    // For another model both references keep the values the caller put in them.
    if (p_strModelo == "390") {
        p_strPantalla = "F_DEDU_390";
        p_strObjetoCasillas = "DEC_390";
    }
}

void FrmDedu::PrepararCasillas() { DesHabilitar(strObjetoCasillas(), "ID_TOT"); }

void FrmDedu::CompletarCarga()
{
    const std::string modelo = objDeclaracion ? objDeclaracion->strModelo() : std::string();
    const auto d = reglas303::Deducible(modelo, KOVEL_MAIN::boo2Semestre2010, Texto("DECLARACION", "PERIODO"));
    ui->fra303Semestre2->setVisible(d.booRegularizacionVisible);
    ui->lbl_15->setVisible(d.booTotalConRegularizacion);
    ui->lbl_12->setVisible(!d.booTotalConRegularizacion);
    ui->lblCte_6->setText(QString::number(d.intNumeroTotal));
    // The box is closed just when its frame shows but the rules do not let it be typed; with the
    // frame hidden its state is left alone.
    if (d.booRegularizacionVisible && !d.booRegularizacionHabilitada)
        DesHabilitar(strObjetoCasillas(), "ID_REGUL_PRO");
}
