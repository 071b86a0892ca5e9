/*
 * Runs the result screen on one of two layouts picked by its form name. A refresh reads the result
 * type and RDM from the data, asks the rules what to do, and opens, closes or empties boxes to
 * match; a change of the check box asks a second rule about AC_ING_ANT and AC_DEV_ANT. Choosing a
 * type from the list writes it to the box and the data, then sends the leave of box 0. The refresh
 * and the check box handler split their work into trap steps, so one failure does not stop the
 * rest.
 */
#include "main-program/model303/pantallas_303.h"
#include "main-program/model303/reglas_303.h"
#include "ui_f303_resul.h"
#include "ui_f303_resultado.h"

#include "common/widgets/controls.h"
#include "main-program/controls/ctl_text_box.h"
#include "main-program/startup/kovel_main.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/runtime_error.h"
#include "screens/cls_gestor_pantallas.h"

#include <QCheckBox>
#include <QPushButton>

namespace ctl = kovel::controls;

FrmResultado303::FrmResultado303(const std::string& p_strFormulario, QWidget* parent)
    : FrmPantallaModelo(p_strFormulario, parent)
    , m_booNuevo(p_strFormulario == "F303_RESULTADO")
{
    // Exactly one of uiNuevo and uiAntiguo is set, and a name other than F303_RESULTADO gets the
    // older layout. Code shared by both goes through m_chkAuto and m_cmdLista, so these must be
    // filled in either branch before the connections below.
    if (m_booNuevo) {
        uiNuevo = std::make_unique<Ui::F303_RESULTADO>();
        uiNuevo->setupUi(this);
        m_chkAuto = uiNuevo->chkAuto_0;
        m_cmdLista = uiNuevo->cmd_5;
        // The stray box 36 in the corner of the form is bound to nothing.
        uiNuevo->txt_5->setVisible(false);
        uiNuevo->lblCte_5->setVisible(false);
    } else {
        uiAntiguo = std::make_unique<Ui::F303_RESUL>();
        uiAntiguo->setupUi(this);
        m_chkAuto = uiAntiguo->chkAuto_0;
        m_cmdLista = uiAntiguo->cmd_5;
    }
    setObjectName(QString::fromStdString(p_strFormulario));
    // stateChanged also fires when code changes the tick, so ActualizarPantalla can set off
    // chkAuto_Click without the user.
    connect(m_chkAuto, &QCheckBox::stateChanged, this, [this] { chkAuto_Click(); });
    AlEntrarCaja([this](int i) { txt_GotFocus(i); });
    AlSalirCaja([this](int) { LineaInformativa(""); });
}

FrmResultado303::~FrmResultado303() = default;

void FrmResultado303::PrepararCasillas()
{
    const std::string periodo = Texto("DECLARACION", "PERIODO");
    for (const char* p : {"RESULTADO", "COMPENSAR", "DEVOLVER", "INGRESAR", "TOTAL"}) DesHabilitar("DEC_303", p);
    if (!m_booNuevo) {
        DesHabilitar("DEC_303", "RECARGO");
        DesHabilitar("DEC_303", "INT_DEM");
    }
    // These boxes start closed and empty; the refresh or the check box may open the first two
    // later. AC_RES_ING is handled on the older layout alone.
    std::vector<const char*> vaciadas = {"AC_ING_ANT", "AC_DEV_ANT"};
    if (!m_booNuevo) vaciadas.push_back("AC_RES_ING");
    for (const char* p : vaciadas) {
        DesHabilitar("DEC_303", p);
        Vaciar("DEC_303", p);
    }
    // Box 35 is typed only in the December period.
    if (m_booNuevo && periodo != "D") DesHabilitar("DEC_303", "RSDO_REGUL");
}

void FrmResultado303::CompletarCarga() { LineaInformativa(""); }

void FrmResultado303::ActualizarPantalla()
{
    kovel::ErrorTrap trap;
    const char* titulo = "Actualizar pantalla";
    // Each value is read in its own step: if one read fails, its string stays empty and the rules
    // still run with the other.
    std::string tipo, rdm;
    trap.step(titulo, [&] { tipo = Texto("DEC_303", "TIPO_RES"); });
    trap.step(titulo, [&] { rdm = Texto("DECLARACION", "RDM"); });
    const auto e = reglas303::ActualizarResultado(tipo, rdm, m_chkAuto->checkState() == Qt::Checked, !m_booNuevo);
    trap.step(titulo, [&] {
        // The test asks whether the rules gave an answer, not whether it is true: without one the
        // button keeps its present visibility, and an answer of false hides it.
        if (e.booBotonLista) m_cmdLista->setVisible(*e.booBotonLista);
    });
    if (e.booHabilitarRecargos) {
        trap.step(titulo, [&] { Habilitar("DEC_303", "INT_DEM"); });
        trap.step(titulo, [&] { Habilitar("DEC_303", "RECARGO"); });
    }
    Aplicar(trap, titulo, "DEC_303", "AC_ING_ANT", e.ingresadoAnterior);
    Aplicar(trap, titulo, "DEC_303", "AC_DEV_ANT", e.devueltoAnterior);
    // Comes after the two Aplicar calls because unticking runs chkAuto_Click at once, and that
    // handler opens or closes the same two boxes. In this order its decision is the one that stays
    // on screen.
    trap.step(titulo, [&] {
        if (e.complementaria == reglas303::Marca::Habilitar) {
            m_chkAuto->setEnabled(true);
        } else if (e.complementaria == reglas303::Marca::DesmarcarDeshabilitar) {
            m_chkAuto->setCheckState(Qt::Unchecked);   // runs chkAuto_Click when it was ticked
            m_chkAuto->setEnabled(false);
        }
    });
}

void FrmResultado303::chkAuto_Click()
{
    kovel::ErrorTrap trap;
    const char* titulo = "chkAuto_click";
    // Both start at the default Currency that the tests below compare against, so an amount that
    // cannot be read counts as no amount.
    kovel::Currency ingresar, devolver;
    trap.step(titulo, [&] { ingresar = Importe("DEC_303", "INGRESAR"); });
    trap.step(titulo, [&] { devolver = Importe("DEC_303", "DEVOLVER"); });
    const auto c = reglas303::Complementaria(m_chkAuto->checkState() == Qt::Checked, ingresar != kovel::Currency(),
                                             devolver != kovel::Currency());
    // Emptying and closing are separate steps, so the box is still closed when its text cannot be
    // cleared. The text is set on the control itself and the data is not written here.
    auto cerrar = [&](const char* propiedad) {
        trap.step(titulo, [&] {
            QWidget* control = Control("DEC_303", propiedad);
            if (!control) throw kovel::RuntimeError(91, "Object variable not set");
            ctl::setText(control, "");
        });
        trap.step(titulo, [&] { DesHabilitar("DEC_303", propiedad); });
    };
    if (c.booCerrarIngresado) {
        cerrar("AC_ING_ANT");
        // On the older layout AC_RES_ING loses its text together with AC_ING_ANT. Its enabled
        // state is left alone, and the opening branch does not touch it either.
        if (!m_booNuevo)
            trap.step(titulo, [&] {
                QWidget* control = Control("DEC_303", "AC_RES_ING");
                if (!control) throw kovel::RuntimeError(91, "Object variable not set");
                ctl::setText(control, "");
            });
    } else {
        trap.step(titulo, [&] { Habilitar("DEC_303", "AC_ING_ANT"); });
    }
    if (c.booCerrarDevuelto)
        cerrar("AC_DEV_ANT");
    else
        trap.step(titulo, [&] { Habilitar("DEC_303", "AC_DEV_ANT"); });
}

void FrmResultado303::txt_GotFocus(int p_intIndice)
{
    kovel::ErrorTrap trap;
    trap.step("Ayuda interactiva", [&] {
        std::string ayuda;
        // On the newer layout no box has a hint, so entering a box just clears the line.
        if (!m_booNuevo) {
            // The hint belongs to the interest and surcharge boxes.
            for (const char* p : {"INT_DEM", "RECARGO"}) {
                QWidget* control = Control("DEC_303", p);
                if (control && ctl::indexOf(control) == p_intIndice) ayuda = strAyudaInteractiva();
            }
        }
        LineaInformativa(ayuda);
    });
}

void FrmResultado303::BotonPropio(std::int16_t p_intIndice)
{
    if (p_intIndice == 5) ElegirTipoResultado();
}

void FrmResultado303::ElegirTipoResultado()
{
    kovel::ErrorTrap trap;
    trap.step("Cmd_Click", [&] {
        const std::string titulo = strIdioma == "E" ? "Aitorpenaren emaitza hautatu"
                                                    : "Selección del resultado de la declaración";
        // Checked before the call because colListas is already used to build its first argument.
        if (!KOVEL_MAIN::objGestorPantallas || !KOVEL_MAIN::colListas || !KOVEL_MAIN::objGestorObjetos)
            throw kovel::RuntimeError(91, "Object variable not set");
        std::string codigo, descripcion;
        // A false result ends the step here, leaving the type box and the data as they were.
        if (!KOVEL_MAIN::objGestorPantallas->booDesplegarListaDescripciones(
                KOVEL_MAIN::colListas->collection("TIPO_RES"), strIdioma, codigo, descripcion, titulo, 0, 0, true,
                "", ""))
            return;
        ctlTextBox* tipo = Caja(4);
        if (!tipo) throw kovel::RuntimeError(340, "Control array element does not exist");
        tipo->setText(QString::fromStdString(codigo));   // a different code marks the screen changed
        // Stored in the data directly as well, because ActualizarPantalla reads TIPO_RES from
        // there and not from the box.
        KOVEL_MAIN::objGestorObjetos->AsignarValor("DEC_303", "TIPO_RES", kovel::Value(codigo),
                                                   colDatos->collection("DEC_303"));
        ctlTextBox* caja = Caja(0);
        if (!caja) throw kovel::RuntimeError(340, "Control array element does not exist");
        // Sent last, so that whatever answers the leave of box 0 finds the new type in both the
        // box and the data.
        emit caja->LostFocus();
    });
}
