/*
 * Shows the deductible page for a 322 and for a group member's 390, leaving the choices to
 * reglas322. ClavePorModelo renames the screen and its data object and hides the regularisation
 * row for a 390; PrepararCasillas closes the boxes the user may not type in.
 */
#include "main-program/model322/pantallas_322.h"
#include "main-program/model322/reglas_322.h"
#include "ui_f322_dedu.h"

#include "main-program/declarations/declaracion.h"
#include "platform/error_trap.h"

FrmDedu322::FrmDedu322(QWidget* parent)
    : FrmPantallaModelo("F322_DEDU", parent)
    , ui(std::make_unique<Ui::F322_DEDU>())
{
    ui->setupUi(this);
    setObjectName("F322_DEDU");
}

FrmDedu322::~FrmDedu322() = default;

void FrmDedu322::ClavePorModelo(const std::string& p_strModelo, std::string& p_strPantalla,
                                std::string& p_strObjetoCasillas)
{
    const auto c = reglas322::ClavePorModelo(p_strPantalla, p_strModelo, p_strObjetoCasillas);
    p_strPantalla = c.strPantalla;
    p_strObjetoCasillas = c.strObjeto;
    // The annual summary has no prorrata regularisation row.
    const bool fila55 = reglas322::DisenoDeducible(p_strModelo, "", "").booFila55;
    // These five widgets form one row and share one visibility; the casts give the braced list a
    // single element type.
    for (QWidget* w : {static_cast<QWidget*>(ui->lbl_13), static_cast<QWidget*>(ui->lblCte_7),
                       static_cast<QWidget*>(ui->txt_7), static_cast<QWidget*>(ui->Line1_5),
                       static_cast<QWidget*>(ui->Line3_0)})
        w->setVisible(fila55);
}

void FrmDedu322::PrepararCasillas()
{
    kovel::ErrorTrap trap;
    const std::string titulo = windowTitle().toStdString();
    const std::string modelo = objDeclaracion ? objDeclaracion->strModelo() : std::string();
    // Unreadable marks count as empty.
    std::string periodo, regimen;
    trap.step(titulo, [&] { periodo = Texto("DECLARACION", "PERIODO"); });
    trap.step(titulo, [&] { regimen = Texto("DECLARANTE", "REG_ESPECIAL"); });
    // Empty marks lead to the closed side: on a 322, no period shuts box 55 and no regime mark
    // shuts box 34. A 322 with D and S closes only ID_TOT.
    const auto d = reglas322::DisenoDeducible(modelo, periodo, regimen);
    trap.step(titulo, [&] { DesHabilitar(strObjetoCasillas(), "ID_TOT"); });
    if (d.booCerrar55) trap.step(titulo, [&] { DesHabilitar("DEC_322", "ID_REG_PROR"); });
    if (d.booCerrar34) trap.step(titulo, [&] { DesHabilitar(d.strObjeto34, "ID_OGRP"); });
}
