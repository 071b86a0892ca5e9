/*
 * Shows the year's result, lets the user pick its type and opens the boxes for earlier amounts of
 * a complementary return. MEM_PAN has the VAT engine set the type in colDatos before the base
 * displays it. ActualizarPantalla applies the rules of reglas390 to the controls, while
 * chkAuto_Click applies those of reglas303 when the check box changes. The first can set off the
 * second, by unticking the box.
 */
#include "main-program/model390/pantallas_390.h"
#include "main-program/model390/reglas_390.h"
#include "ui_f390_resul.h"

#include "common/widgets/controls.h"
#include "main-program/controls/ctl_text_box.h"
#include "main-program/startup/kovel_main.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/runtime_error.h"
#include "screens/cls_gestor_pantallas.h"
#include "vat/gestor_iva.h"

#include <QCheckBox>
#include <QPushButton>

namespace ctl = kovel::controls;

FrmResultado390::FrmResultado390(QWidget* parent)
    : FrmPantallaModelo("F390_RESUL", parent)
    , ui(std::make_unique<Ui::F390_RESUL>())
{
    ui->setupUi(this);
    setObjectName("F390_RESUL");
    // Connected after setupUi, so the state the form gives the check box does not run the handler.
    connect(ui->chkAuto_0, &QCheckBox::stateChanged, this, [this] { chkAuto_Click(); });
}

FrmResultado390::~FrmResultado390() = default;

void FrmResultado390::PrepararCasillas()
{
    // Read before ActualizarPantalla can blank the label, since that method restores the text from
    // this copy.
    m_strRotuloTipo = ui->lbl_0->text().toStdString();
    for (const char* p : {"RES", "TIPO_RES", "TOT_DT", "A_ING", "A_COMP", "A_DEV"}) DesHabilitar("DEC_390", p);
    for (const char* p : {"AC_ING_ANT", "AC_DEV_ANT", "AC_RES_ING"}) {
        DesHabilitar("DEC_390", p);
        Vaciar("DEC_390", p);
    }
}

void FrmResultado390::MEM_PAN()
{
    kovel::ErrorTrap trap;
    trap.step("MEM->PAN", [&] {
        if (!KOVEL_MAIN::objGestorIVA) throw kovel::RuntimeError(91, "Object variable not set");
        KOVEL_MAIN::objGestorIVA->TipoResultado(colDatos, "DEC_390");
    });
    // Outside the trapped step, so the data are still displayed when the engine is missing or
    // fails.
    FrmPantallaModelo::MEM_PAN();
}

// Here the type list is button 4 and help button 5.
void FrmResultado390::BotonPropio(std::int16_t p_intIndice)
{
    if (p_intIndice == 4) ElegirTipoResultado();
    if (p_intIndice == 5) MostrarAyuda();
}

void FrmResultado390::ActualizarPantalla()
{
    kovel::ErrorTrap trap;
    const char* titulo = "ActualizarPantalla";
    // A text that cannot be read stays empty, and the rules are then applied to the empty string.
    std::string tipo, grupo;
    trap.step(titulo, [&] { tipo = Texto("DEC_390", "TIPO_RES"); });
    trap.step(titulo, [&] { grupo = Texto("DECLARACION", "ST_GRUPO"); });
    const auto e = reglas390::ActualizarResultado(tipo, ui->chkAuto_0->checkState() == Qt::Checked, grupo);
    trap.step(titulo, [&] {
        // Each of these fields is optional: no value leaves the control as it is, while a value of
        // false hides it or, for the label, blanks it.
        if (e.booRotuloTipo) ui->lbl_0->setText(*e.booRotuloTipo ? QString::fromStdString(m_strRotuloTipo) : "");
        if (e.booBotonLista) ui->cmd_4->setVisible(*e.booBotonLista);
        if (e.booLineaTipo) {
            ui->txt_0->setVisible(*e.booLineaTipo);
            ui->lbl_16->setVisible(*e.booLineaTipo);
        }
    });
    // The two boxes are set before the check box. Unticking below runs chkAuto_Click at once, and
    // its decision on these same boxes is then the last one.
    Aplicar(trap, titulo, "DEC_390", "AC_ING_ANT", e.ingresadoAnterior);
    Aplicar(trap, titulo, "DEC_390", "AC_DEV_ANT", e.devueltoAnterior);
    trap.step(titulo, [&] {
        if (e.complementaria == reglas390::Marca::Habilitar) {
            ui->chkAuto_0->setEnabled(true);
        } else if (e.complementaria == reglas390::Marca::DesmarcarDeshabilitar) {
            ui->chkAuto_0->setCheckState(Qt::Unchecked);   // runs chkAuto_Click when it was ticked
            ui->chkAuto_0->setEnabled(false);
        }
    });
}

void FrmResultado390::chkAuto_Click()
{
    kovel::ErrorTrap trap;
    const char* titulo = "chkAuto_click";
    // Both start at zero, so an amount that cannot be read counts as zero. The rule sees only
    // whether each differs from zero: 120 to pay and 0 to refund pass as true and false.
    kovel::Currency ingresar, devolver;
    trap.step(titulo, [&] { ingresar = Importe("DEC_390", "A_ING"); });
    trap.step(titulo, [&] { devolver = Importe("DEC_390", "A_DEV"); });
    const auto c = reglas303::Complementaria(ui->chkAuto_0->checkState() == Qt::Checked,
                                             ingresar != kovel::Currency(), devolver != kovel::Currency());
    auto vaciarCaja = [&](const char* propiedad) {
        trap.step(titulo, [&] {
            QWidget* control = Control("DEC_390", propiedad);
            if (!control) throw kovel::RuntimeError(91, "Object variable not set");
            ctl::setText(control, "");
        });
    };
    // AC_RES_ING is emptied together with the earlier payment; opening that payment leaves it
    // untouched.
    if (c.booCerrarIngresado) {
        vaciarCaja("AC_ING_ANT");
        trap.step(titulo, [&] { DesHabilitar("DEC_390", "AC_ING_ANT"); });
        vaciarCaja("AC_RES_ING");
    } else {
        trap.step(titulo, [&] { Habilitar("DEC_390", "AC_ING_ANT"); });
    }
    if (c.booCerrarDevuelto) {
        vaciarCaja("AC_DEV_ANT");
        trap.step(titulo, [&] { DesHabilitar("DEC_390", "AC_DEV_ANT"); });
    } else {
        trap.step(titulo, [&] { Habilitar("DEC_390", "AC_DEV_ANT"); });
    }
}

void FrmResultado390::ElegirTipoResultado()
{
    kovel::ErrorTrap trap;
    trap.step("Cmd_Click", [&] {
        const std::string titulo = strIdioma == "E" ? "Aitorpenaren emaitza hautatu"
                                                    : "Selección del resultado de la declaración";
        if (!KOVEL_MAIN::objGestorPantallas || !KOVEL_MAIN::colListas || !KOVEL_MAIN::objGestorObjetos)
            throw kovel::RuntimeError(91, "Object variable not set");
        std::string codigo, descripcion;
        // Leaving the list without a choice returns here, with the box and the stored type
        // unchanged.
        if (!KOVEL_MAIN::objGestorPantallas->booDesplegarListaDescripciones(
                KOVEL_MAIN::colListas->collection("TIPO_RES"), strIdioma, codigo, descripcion, titulo, 0, 0, true,
                "", ""))
            return;
        ctlTextBox* tipo = Caja(0);
        if (!tipo) throw kovel::RuntimeError(340, "Control array element does not exist");
        tipo->setText(QString::fromStdString(codigo));   // a different code marks the screen changed
        // The code is stored in colDatos before LostFocus is emitted, so that whatever answers the
        // signal finds the new type in the data.
        KOVEL_MAIN::objGestorObjetos->AsignarValor("DEC_390", "TIPO_RES", kovel::Value(codigo),
                                                   colDatos->collection("DEC_390"));
        // Setting the text from code moves no focus, so the signal is emitted by hand, as if the
        // user had left the box.
        emit tipo->LostFocus();
    });
}
