/*
 * Applies the two rules of the invoice screen: the RESTOFAC series in row 12 of either book, and
 * the check box that closes both. They hang on change signals, so values set by code trigger them
 * as typing does. Both work under a silent trap.
 */
#include "main-program/model390/pantallas_390.h"
#include "ui_f_libfac.h"

#include "common/widgets/controls.h"
#include "main-program/controls/ctl_text_box.h"
#include "main-program/declarations/declaracion.h"
#include "main-program/startup/kovel_main.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "screens/cls_gestor_pantallas.h"
#include "screens/cls_interfaz_pantalla.h"

#include <QCheckBox>

namespace ctl = kovel::controls;

FrmLibFac::FrmLibFac(QWidget* parent)
    : FrmPantallaModelo("F_LIBFAC", parent)
    , ui(std::make_unique<Ui::F_LIBFAC>())
{
    ui->setupUi(this);
    setObjectName("F_LIBFAC");
    // Connected before the set-up fills the boxes, so that the rules apply
    // to the stored values as the screen opens.
    for (ctlTextBox* caja : findChildren<ctlTextBox*>()) {
        connect(caja, &ctlTextBox::Change, this, [this, caja] { txt_Change(ctl::indexOf(caja)); });
    }
    connect(ui->chk_0, &QCheckBox::stateChanged, this, [this] { chk_Click(); });
}

FrmLibFac::~FrmLibFac() = default;

void FrmLibFac::CompletarCarga()
{
    // Leaving a box writes nothing: the values reach the books only on
    // accept, previous or next.
    for (ctlTextBox* caja : findChildren<ctlTextBox*>()) disconnect(caja, &ctlTextBox::LostFocus, this, nullptr);
}

void FrmLibFac::txt_Change(long p_intIndice)
{
    auto trap = kovel::ErrorTrap::silent();
    for (const char* libro : {"EMI", "REC"}) {
        trap.step("txt_Change", [&] {
            const std::string serie = std::string(libro) + "_SERIE_12";
            const std::string inicio = std::string(libro) + "_INICIO_12";
            QWidget* cajaSerie = Control("FACTURAS", serie);
            // Every box's change arrives here, and those that are not the row 12 series of this
            // book end at this test. Typing " restofac " in EMI_SERIE_12 puts 1 in EMI_INICIO_12
            // and leaves the received book alone.
            if (!cajaSerie || ctl::indexOf(cajaSerie) != p_intIndice) return;
            if (kovel::text::ucaseTrim(ctl::text(cajaSerie)) == "RESTOFAC") {
                QWidget* cajaInicio = Control("FACTURAS", inicio);
                if (!cajaInicio) return;
                ctl::setText(cajaInicio, "1");
                DesHabilitar("FACTURAS", inicio);
            } else {
                Habilitar("FACTURAS", inicio);
            }
        });
    }
}

void FrmLibFac::chk_Click()
{
    auto trap = kovel::ErrorTrap::silent();
    if (ui->chk_0->checkState() == Qt::Checked) {
        for (int i : CajasLibros())
            trap.step("chk_Click", [&] {
                // Emptying a row 12 series that read RESTOFAC passes through txt_Change, which
                // enables its first number again.
                if (ctlTextBox* caja = Caja(i)) caja->setText("");
            });
        ui->fra_0->setEnabled(false);
        ui->fra_1->setEnabled(false);
    } else {
        ui->fra_0->setEnabled(true);
        ui->fra_1->setEnabled(true);
    }
}

const std::vector<int>& FrmLibFac::CajasLibros()
{
    static const std::vector<int> cajas = [] {
        std::vector<int> v;
        // Two runs of 36, twelve rows of three boxes for each book; indexes 37 to 49 belong to
        // neither.
        for (int i = 1; i <= 36; ++i) v.push_back(i);
        for (int i = 50; i <= 85; ++i) v.push_back(i);
        return v;
    }();
    return cajas;
}
