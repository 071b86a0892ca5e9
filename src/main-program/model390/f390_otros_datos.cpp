/*
 * Builds the screen, disables its computed boxes and keeps the help line in step with the focus:
 * entering a box sets or clears the line, and leaving one clears it.
 */
#include "main-program/model390/pantallas_390.h"
#include "ui_f390_otros_datos.h"

#include "common/widgets/controls.h"
#include "main-program/controls/ctl_text_box.h"
#include "platform/error_trap.h"

FrmOtrosDatos390::FrmOtrosDatos390(QWidget* parent)
    : FrmPantallaModelo("F390_OTROS_DATOS", parent)
    , ui(std::make_unique<Ui::F390_OTROS_DATOS>())
{
    ui->setupUi(this);
    setObjectName("F390_OTROS_DATOS");
    AlEntrarCaja([this](int i) { txt_GotFocus(i); });
    AlSalirCaja([this](int) { LineaInformativa(""); });
}

FrmOtrosDatos390::~FrmOtrosDatos390() = default;

void FrmOtrosDatos390::PrepararCasillas()
{
    for (const char* p : {"ID_DIF", "CTA_NORV", "CTA_DIF", "POR_TOT", "VOL_OPER_TT"}) DesHabilitar("DEC_390", p);
}

void FrmOtrosDatos390::CompletarCarga()
{
    LineaInformativa("");
}

void FrmOtrosDatos390::txt_GotFocus(int p_intIndice)
{
    kovel::ErrorTrap trap;
    trap.step("Ayuda interactiva", [&] {
        std::string ayuda;
        for (const char* p : {"CTA_COMP", "ING_ZRV", "DEV_ZRV"}) {
            QWidget* control = Control("DEC_390", p);
            // The focus event brings only an index, so the property's control must match both the
            // array name "txt" and that index. Without a match the text stays empty and the line
            // is cleared.
            if (control && kovel::controls::nameOf(control) == "txt"
                && kovel::controls::indexOf(control) == p_intIndice) {
                ayuda = strAyudaInteractiva();
                break;
            }
        }
        LineaInformativa(ayuda);
    });
}
