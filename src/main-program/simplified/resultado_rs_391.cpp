/*
 * Runs the 391 results screen whose four totals are closed for typing and whose own two buttons
 * move to the next or previous screen.
 */
#include "main-program/simplified/pantallas_simplificado.h"
#include "ui_f391_res_rs.h"

#include "platform/error_trap.h"

FrmResultadoRS391::FrmResultadoRS391(QWidget* parent)
    : FrmPantallaSimplificada("F391_RES_RS", "391", parent)
    , ui(std::make_unique<Ui::F391_RES_RS>())
{
    ui->setupUi(this);
    setObjectName("F391_RES_RS");
}

// Defaulted here, where ui_f391_res_rs.h makes the Ui class complete, which destroying the object
// needs.
FrmResultadoRS391::~FrmResultadoRS391() = default;

void FrmResultadoRS391::PrepararCasillas()
{
    kovel::ErrorTrap trap;
    for (const char* p : {"SUM_REG_SIMPL_NO_AGR", "SUM_REG_SIMPL_AGRIC", "TOTAL_CUOTA_DEVENGADA", "RESULTADO_REG_SIMPL"})
        trap.step(windowTitle().toStdString(), [&] { DesHabilitar("DEC_391", p); });
}

// BotonPropio tests the same two indices, so a new button has to be added in both.
bool FrmResultadoRS391::booBotonPropio(std::int16_t p_intIndice) const { return p_intIndice == 2 || p_intIndice == 3; }

void FrmResultadoRS391::BotonPropio(std::int16_t p_intIndice)
{
    // Next is cmd(2), Previous cmd(3).
    if (p_intIndice != 2 && p_intIndice != 3) return;
    Pasar(p_intIndice == 2);
}
