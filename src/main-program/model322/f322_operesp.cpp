/*
 * Shows the special-operations page for a 322 or, under another key and object, for a 303.
 * ClavePorModelo makes that swap, and CompletarCarga fits the captions and the fifth box to the
 * model and to the shared flag KOVEL_MAIN::boo2Semestre2010.
 */
#include "main-program/model322/pantallas_322.h"
#include "main-program/model322/reglas_322.h"
#include "ui_f322_operesp.h"

#include "main-program/declarations/declaracion.h"
#include "main-program/startup/kovel_main.h"

FrmOperEsp::FrmOperEsp(QWidget* parent)
    : FrmPantallaModelo("F322_OPERESP", parent)
    , ui(std::make_unique<Ui::F322_OPERESP>())
{
    ui->setupUi(this);
    setObjectName("F322_OPERESP");
}

FrmOperEsp::~FrmOperEsp() = default;

void FrmOperEsp::ClavePorModelo(const std::string& p_strModelo, std::string& p_strPantalla,
                                std::string& p_strObjetoCasillas)
{
    const auto c = reglas322::ClavePorModelo(p_strPantalla, p_strModelo, p_strObjetoCasillas);
    p_strPantalla = c.strPantalla;
    p_strObjetoCasillas = c.strObjeto;
}

void FrmOperEsp::CompletarCarga()
{
    const std::string modelo = objDeclaracion ? objDeclaracion->strModelo() : std::string();
    const auto o = reglas322::DisenoOperaciones(modelo, KOVEL_MAIN::boo2Semestre2010);
    QLabel* numeros[] = {ui->lblCte_1, ui->lblCte_2, ui->lblCte_3, ui->lblCte_4};
    // For a 303 the four texts are empty, which leaves these captions blank.
    for (int i = 0; i < 4; ++i) numeros[i]->setText(QString::fromStdString(o.numeros[i]));
    ui->fra303_322Semestre2->setVisible(o.booQuintaCasilla);
    ui->lbl_15->setVisible(o.booQuintaCasilla);
    // Written only while the fifth box shows: 108 for a 303, otherwise the default held by the
    // rule's structure.
    if (o.booQuintaCasilla) ui->lblCte_0->setText(QString::fromStdString(o.strNumeroQuinta));
}
