/*
 * Builds the special-operations screen and closes its total, OE_TOT, to typing; the rest is left
 * to FrmPantallaModelo.
 */
#include "main-program/model390/pantallas_390.h"
#include "ui_f390_oper_esp.h"

FrmOperEsp390::FrmOperEsp390(QWidget* parent)
    : FrmPantallaModelo("F390_OPER_ESP", parent)
    , ui(std::make_unique<Ui::F390_OPER_ESP>())
{
    ui->setupUi(this);
    setObjectName("F390_OPER_ESP");
}

FrmOperEsp390::~FrmOperEsp390() = default;

void FrmOperEsp390::PrepararCasillas() { DesHabilitar("DEC_390", "OE_TOT"); }

