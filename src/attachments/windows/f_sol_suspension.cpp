// The request for suspension (see f_sol_suspension.h).
#include "attachments/windows/f_sol_suspension.h"

#include "ui_f_sol_suspension.h"

#include "attachments/documento.h"
#include "attachments/varglobal.h"
#include "attachments/windows/ventana_comun.h"

#include "main-program/controls/ctl_text_box.h"
#include "platform/error_trap.h"
#include "platform/text.h"
#include "screens/cls_gestor_pantallas.h"
#include "screens/cls_interfaz_pantalla.h"

#include <QAbstractButton>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::ErrorTrap;

namespace adjuntos {

namespace {

// Edits and stores one section of an appeal through a collection that stands between the boxes and
// the document class. PAN_MEM fills the collection from the boxes and MEM_PAN writes it back to
// them, both through the interface of this one screen. Cargar shows what booBAS_MEM delivers,
// leaving a box sends its contents round both ways, and cmd_Click checks and stores. The caller
// runs Inicializar before the first show and reads booAceptar once the window has closed.
constexpr const char* kPantallaSuspension = "F_SOL_SUSPENSION";

} // namespace

F_SOL_SUSPENSION::F_SOL_SUSPENSION(QWidget* parent) : QDialog(parent)
{
    Ui::F_SOL_SUSPENSION ui;
    ui.setupUi(this);
    setObjectName(kPantallaSuspension);
    PrepararVentana(this, true);
    for (int i : {0, 1})
        connect(boton(this, "cmd", i), &QAbstractButton::clicked, this, [this, i] { cmd_Click(i); });
    // One handler without an index serves all text boxes, since it refreshes the whole screen
    // whichever box was left.
    for (auto* t : findChildren<ctlTextBox*>()) connect(t, &ctlTextBox::LostFocus, this, [this] { txt_LostFocus(); });
}

F_SOL_SUSPENSION::~F_SOL_SUSPENSION()
{
    // The dialog hides itself once this part is gone: a box losing the
    // focus then must not reach it.
    for (auto* t : findChildren<ctlTextBox*>()) t->disconnect(this);
}

void F_SOL_SUSPENSION::Inicializar(clsDocumento* p_objRecurso, const std::string& p_strIdioma, bool p_booAlta)
{
    auto trap = ErrorTrap::silent();
    trap.step("Inicializar", [&] {
        objDocumento = p_objRecurso;
        strIdioma = p_strIdioma;
        booAlta = p_booAlta;
    });
}

void F_SOL_SUSPENSION::showEvent(QShowEvent* event)
{
    // A later show must not load again, or the stored values would replace what the user has
    // typed.
    if (!m_booCargado) {
        m_booCargado = true;
        Cargar();
    }
    QDialog::showEvent(event);
}

void F_SOL_SUSPENSION::Cargar()
{
    ErrorTrap trap;
    const char* titulo = "Form load";
    trap.step(titulo, [&] { AplicarDefinicion(this, kPantallaSuspension, strIdioma, false); });
    // Set up before MEM_PAN, which works through the interface of the same screen.
    trap.step(titulo,
              [&] { objGestorPantallas->InicializarInterfaz(this, *objGestorObjetos, kPantallaSuspension, strIdioma); });
    trap.step(titulo, [&] {
        auto datos = Collection::create();
        // On False the boxes keep what the set-up gave them.
        if (objDocumento->booBAS_MEM(datos)) MEM_PAN(datos);
    });
}

void F_SOL_SUSPENSION::PAN_MEM(const CollectionPtr& p_colDatos)
{
    ErrorTrap trap;
    const char* titulo = "(Solicitud)PAN->MEM";
    trap.step(titulo, [&] {
        auto objeto = Collection::create();
        // The object is created and added under "RECURSO" before the boxes are read, so the
        // collection already holds it when booPAN_MEM runs; cmd_Click validates under that same
        // key.
        objDocumento->booNuevo(objeto);
        p_colDatos->add(objeto, "RECURSO");
    });
    trap.step(titulo,
              [&] { interfaz(kPantallaSuspension)->booPAN_MEM(this, p_colDatos, *objGestorObjetos, strIdioma); });
}

void F_SOL_SUSPENSION::MEM_PAN(const CollectionPtr& p_colDatos)
{
    ErrorTrap trap;
    trap.step("(Solicitud)MEM->PAN",
              [&] { interfaz(kPantallaSuspension)->booMEM_PAN(this, p_colDatos, *objGestorObjetos, strIdioma); });
}

void F_SOL_SUSPENSION::txt_LostFocus()
{
    auto trap = ErrorTrap::silent();
    trap.step("txt_LostFocus", [&] {
        // Works on a throwaway collection: the boxes are rewritten with their values as the
        // bindings return them, and nothing is stored.
        auto datos = Collection::create();
        PAN_MEM(datos);
        MEM_PAN(datos);
    });
}

void F_SOL_SUSPENSION::cmd_Click(int p_intIndice)
{
    ErrorTrap trap;
    trap.step("cmd_click", [&] {
        // Cancelling leaves before anything is read, so booAceptar stays False and the caller
        // changes nothing.
        if (p_intIndice == 1) {
            close();
            return;
        }
        auto datos = Collection::create();
        PAN_MEM(datos);
        // A failed check keeps the window open with the typed values, so the user can correct them
        // and accept again.
        if (!booValidarPantalla(this, *objDocumento, datos, "RECURSO", kPantallaSuspension, strIdioma)) return;
        // booAceptar is set only after the store reports success; otherwise the window stays open.
        if (objDocumento->booMEM_BAS(datos, strIdioma, "RECURSO_SOLICITUD", booAlta, false)) {
            booAceptar = true;
            close();
        }
    });
}

} // namespace adjuntos
