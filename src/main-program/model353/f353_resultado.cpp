/*
 * Shows the result page of the return in one of two layouts, chosen at construction, and adapts
 * its boxes to the type of result. MEM_PAN settles the type and fills the screen, PAN_MEM takes
 * the screen back to memory, and ActualizarPantalla applies what the rules in reglas353 decide.
 * m_booRefrescando separates a tick made by the user from one made while the screen is being
 * filled.
 */
#include "main-program/model353/pantallas_353.h"
#include "main-program/model353/reglas_353.h"

#include "ui_f353_resul.h"
#include "ui_f353_resultado.h"

#include "common/widgets/controls.h"
#include "main-program/controls/ctl_text_box.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/programa.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "main-program/model353/requerido.h"
#include "platform/runtime_error.h"
#include "screens/cls_gestor_pantallas.h"
#include "vat/gestor_iva.h"

#include <QCheckBox>
#include <QPushButton>

namespace {
namespace ctl = kovel::controls;
}

// Exactly one of the two Ui objects is created, and m_chkAuto points to its tick box, so the other
// methods need not ask which layout is in use. The pointer must be set before the connect.
FrmResultado353::FrmResultado353(bool p_booNuevo, QWidget* parent)
    : FrmPantallaModelo(p_booNuevo ? "F353_RESULTADO" : "F353_RESUL", parent)
    , m_booNuevo(p_booNuevo)
{
    if (m_booNuevo) {
        uiNuevo = std::make_unique<Ui::F353_RESULTADO>();
        uiNuevo->setupUi(this);
        m_chkAuto = uiNuevo->chkAuto_0;
    } else {
        uiAntiguo = std::make_unique<Ui::F353_RESUL>();
        uiAntiguo->setupUi(this);
        m_chkAuto = uiAntiguo->chkAuto_0;
    }
    setObjectName(m_booNuevo ? "F353_RESULTADO" : "F353_RESUL");
    connect(m_chkAuto, &QCheckBox::stateChanged, this, [this] { chkAuto_Click(); });
}

FrmResultado353::~FrmResultado353() = default;

// Closes the boxes the user may not type in: six common to both layouts plus one in the new
// layout, seven in all, or four in the older, ten in all. Each has its own step, so one failure
// does not leave the rest open.
void FrmResultado353::PrepararCasillas()
{
    kovel::ErrorTrap trap;
    const std::string titulo = windowTitle().toStdString();
    std::vector<const char*> cerradas = {"TIPO_RES", "TOTAL_ENTIDADES", "RESULTADO", "COMPENSAR",
                                         "DEVOLVER", "INGRESAR"};
    if (m_booNuevo) {
        cerradas.push_back("TOTAL_DEUDA");
    } else {
        for (const char* p : {"RDO_INGRESAR", "TOTAL_DEUDA", "INTERESES", "RECARGO"}) cerradas.push_back(p);
    }
    for (const char* p : cerradas) trap.step(titulo, [&] { DesHabilitar("DEC_353", p); });
}

void FrmResultado353::MEM_PAN()
{
    kovel::ErrorTrap trap;
    // The type is settled before it is shown.
    trap.step("MEM->PAN", [&] { model353::requerido(KOVEL_MAIN::objGestorIVA).TipoResultado(colDatos, "DEC_353"); });
    // Filling the tick box emits stateChanged. Without the flag chkAuto_Click would copy a
    // half-filled screen back to memory and call this method again.
    m_booRefrescando = true;
    FrmPantallaModelo::MEM_PAN();
    m_booRefrescando = false;
}

void FrmResultado353::ActualizarPantalla()
{
    kovel::ErrorTrap trap;
    const char* titulo = "ActualizarPantalla";
    std::string tipo, rdm, periodo;
    auto silencio = kovel::ErrorTrap::silent();
    // Three separate silent steps: a text that cannot be read stays empty and the rules are still
    // applied with the others.
    silencio.step(titulo, [&] { tipo = Texto("DEC_353", "TIPO_RES"); });
    silencio.step(titulo, [&] { rdm = Texto("DECLARACION", "RDM"); });
    silencio.step(titulo, [&] { periodo = Texto("DECLARACION", "PERIODO"); });
    const auto e = reglas353::ActualizarResultado(tipo, rdm, periodo, m_chkAuto->checkState() == Qt::Checked);
    trap.step(titulo, [&] {
        // The first test asks whether the rules decided anything, the second use takes the
        // decision; with none, the button keeps its visibility.
        if (e.booBotonLista) ctl::find(this, "cmd", 2)->setVisible(*e.booBotonLista);
    });
    if (e.booEnfocarAceptar) silencio.step(titulo, [&] { ctl::find(this, "cmd", 0)->setFocus(); });
    Aplicar(trap, titulo, "DEC_353", "INGRESADO_ANTERIOR", e.ingresadoAnterior);
    Aplicar(trap, titulo, "DEC_353", "DEVUELTO_ANTERIOR", e.devueltoAnterior);
    trap.step(titulo, [&] {
        // Any other mark leaves the tick box as it is.
        if (e.complementaria == reglas303::Marca::Habilitar) {
            m_chkAuto->setEnabled(true);
        } else if (e.complementaria == reglas303::Marca::DesmarcarDeshabilitar) {
            m_chkAuto->setCheckState(Qt::Unchecked);   // no recalculation while refreshing
            m_chkAuto->setEnabled(false);
        }
    });
}

void FrmResultado353::chkAuto_Click()
{
    if (m_booRefrescando) return;
    auto trap = kovel::ErrorTrap::silent();
    booCambios(true);
    // Screen to memory first, then back: in the opposite order the stored value would overwrite
    // the tick just made.
    trap.step("chkAuto_Click", [&] { PAN_MEM(); });
    trap.step("chkAuto_Click", [&] { MEM_PAN(); });
}

void FrmResultado353::BotonPropio(std::int16_t p_intIndice)
{
    // The same button that ActualizarPantalla shows or hides.
    if (p_intIndice == 2) ElegirTipoResultado();
}

void FrmResultado353::ElegirTipoResultado()
{
    kovel::ErrorTrap trap;
    trap.step("Cmd_Click", [&] {
        std::string codigo, descripcion;
        // If the list returns no choice, box and memory both stay unchanged.
        if (!model353::requerido(KOVEL_MAIN::objGestorPantallas)
                 .booDesplegarListaDescripciones(model353::requerido(KOVEL_MAIN::colListas).collection("TIPO_RES"),
                                                 strIdioma, codigo, descripcion, programa::kTituloPrograma, 0, 0,
                                                 true, "", ""))
            return;
        ctlTextBox* tipo = Caja(12);
        if (!tipo) throw kovel::RuntimeError(340, "Control array element does not exist");
        // The code goes to both the box and memory before RecalcularDesde(12) runs, so the
        // calculation starts with the two in agreement.
        tipo->setText(QString::fromStdString(codigo));
        model353::requerido(KOVEL_MAIN::objGestorObjetos)
            .AsignarValor("DEC_353", "TIPO_RES", kovel::Value(codigo), colDatos->collection("DEC_353"));
        RecalcularDesde(12);
    });
}
