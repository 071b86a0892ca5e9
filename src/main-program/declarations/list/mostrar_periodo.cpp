// The change of period of an open return and the registration of this
// window group (see mostrar_periodo.h).
#include "main-program/declarations/list/mostrar_periodo.h"

#include "main-program/declarations/declaracion.h"
#include "main-program/declarations/declaraciones.h"
#include "main-program/declarations/declaraciones_interno.h"
#include "main-program/declarations/list/f_declaracion_lista.h"
#include "main-program/declarations/list/f_periodo.h"
#include "main-program/declarations/window/acciones_declaracion.h"
#include "main-program/declarations/window/mostrar_formulario.h"
#include "main-program/shell/mdi.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/taxpayers/windows/f_declarante_lista.h"
#include "periods/control_periodo.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "vat/gestor_iva.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using kovel::CollectionPtr;
namespace dd = declaraciones_detalle;

namespace KOVEL_MAIN {

// Guides an open return through a change of period, then hooks this group's windows into the code
// that opens them. MostrarPeriodo runs dialog, comparison, permission check and copy in that
// order, each in its own trap step. The steps hand results on through locals declared outside
// them, so a default stands when a step ends early. Once the container is recognised, every exit
// passes through fijarSemestre, because the dialog may have changed the program-wide flag.
// Registrar must run before the callbacks it hands over are needed.
void MostrarPeriodo(QWidget* frmContenedor, const std::shared_ptr<clsDeclaracion>& objDeclaracion,
                    const std::string& strIdioma)
{
    kovel::ErrorTrap trap;
    const char* titulo = "Mostrar Periodo";
    // The cast gives null for a null widget as well as for one that is no declaration container;
    // both end here, before the flag or any data is touched.
    auto* contenedor = dynamic_cast<ContenedorDeclaracion*>(frmContenedor);
    if (!contenedor) {
        trap.fail(titulo, 438, "Object doesn't support this property or method");
        return;
    }
    const CollectionPtr datos = contenedor->colDatos();
    kovel::periods::clsControlPeriodo periodos;
    // Whatever happens below, the flag ends describing the container's return.
    auto fijarSemestre = [&] {
        // The value starts as true, so the flag ends true if the return's fields cannot be read.
        // The assignment to the global stands outside the silent step and therefore runs in that
        // case too.
        bool segundo = true;
        auto silencio = kovel::ErrorTrap::silent();
        silencio.step("", [&] {
            // Asks the container again instead of using datos, so that after a copy the flag
            // follows the return held by then.
            const CollectionPtr actuales = contenedor->colDatos();
            segundo = periodos.boo2Semestre2010(dd::texto(actuales, "DECLARACION", "MODELO"),
                                                dd::entero(actuales, "DECLARACION", "EJERCICIO"),
                                                dd::texto(actuales, "DECLARACION", "PERIODO"));
        });
        boo2Semestre2010 = segundo;
    };

    bool aceptado = false;
    std::int32_t ejercicioOrig = 0, ejercicioNuevo = 0;
    std::string periodoOrig, periodoNuevo, rdmOrig, rdmNuevo;
    // The dialog lives only inside this step, so its answers are copied out before it is
    // destroyed. A failure before booAceptar is read leaves aceptado false, which counts as a
    // cancel.
    trap.step(titulo, [&] {
        F_PERIODO dialogo(frmContenedor);
        dialogo.colDatos = datos;
        dialogo.strIdioma = contenedor->strIdioma();
        dialogo.exec();
        aceptado = dialogo.booAceptar;
        if (!aceptado) return;
        // The fields are looked up under the name the VAT manager gives; DECLARACION serves when
        // there is no manager.
        std::string comun = "DECLARACION";
        if (objGestorIVA) comun = objGestorIVA->strObjetoComun();
        ejercicioOrig = dd::entero(datos, comun, "EJERCICIO");
        periodoOrig = dd::texto(datos, comun, "PERIODO");
        rdmOrig = dd::texto(datos, comun, "RDM");
        // The new values come from colDatosGuardados and the old ones from datos; reading both
        // from one collection would make the comparison below meaningless.
        ejercicioNuevo = dd::entero(dialogo.colDatosGuardados, comun, "EJERCICIO");
        periodoNuevo = dd::texto(dialogo.colDatosGuardados, comun, "PERIODO");
        rdmNuevo = dd::texto(dialogo.colDatosGuardados, comun, "RDM");
    });
    // All three values must match for the move to be dropped: 2010, period 1, RDM N to the same
    // three stops here, while RDM S instead of N goes on. This keeps the copy from running onto
    // the return's own key.
    if (!aceptado || (periodoNuevo == periodoOrig && ejercicioNuevo == ejercicioOrig && rdmNuevo == rdmOrig)) {
        fijarSemestre();
        return;
    }
    // Stays false if the check itself fails, so an error refuses the move. Only year and period
    // are judged; a change of RDM alone is passed with equal periods.
    bool permitido = false;
    trap.step(titulo, [&] {
        permitido = periodos.booCambioPeriodoPermitido(ejercicioNuevo, periodoNuevo, ejercicioOrig, periodoOrig);
    });
    if (!permitido) {
        kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, "Norvelako Zudu Rudaveda",
                           strObtenerMensaje("PAN", 120, strIdioma));
        fijarSemestre();
        return;
    }
    // The outcome of the move is not reported further: the copy has shown
    // its own boxes, and the container shows what it now holds.
    trap.step(titulo, [&] {
        // The return object is first needed here, so a null one does not hinder a cancel or a
        // refusal. The throw turns it into a trapped error before the dereference.
        if (!objDeclaracion) throw kovel::RuntimeError(91, "Object variable not set");
        booCopiarDeclaracion(*objDeclaracion, datos, ejercicioNuevo, periodoNuevo, rdmNuevo, false, true,
                             contenedor->strIdioma());
    });
    // The flag must be right before MEM_PAN shows the return again. Both run whether or not the
    // copy succeeded.
    fijarSemestre();
    trap.step(titulo, [&] { contenedor->MEM_PAN(); });
}

} // namespace KOVEL_MAIN

namespace ventanas_declaraciones {

void Registrar()
{
    // None of the callbacks registered here captures anything, so they depend on no window staying
    // alive.
    acciones_declaracion::RegistrarCambiarPeriodo(
        [](QWidget* frm, const std::shared_ptr<clsDeclaracion>& objDeclaracion, const std::string& strIdioma) {
            KOVEL_MAIN::MostrarPeriodo(frm, objDeclaracion, strIdioma);
        });
    // A new 310 or 391 takes the taxpayer's main heading as its first activity.
    F_DECLARACION_LISTA::RegistrarActividadPrincipal([](const CollectionPtr& p_colDatos, const std::string& p_strObjeto) {
        // The manager is tested at each call, not at registration, so it may be created later;
        // without one the new return is left as it is.
        if (KOVEL_MAIN::objGestorIVA) KOVEL_MAIN::objGestorIVA->ActividadPrincipal_a_Simplificada(p_colDatos, p_strObjeto);
    });
    F_DECLARANTE_LISTA::RegistrarDeclaraciones([](const CollectionPtr& p_colDeclarante, const std::string& p_strIdioma,
                                                  const CollectionPtr& p_colAcotacion) {
        // No pointer to the list is kept: it is created without a parent and deletes itself on
        // closing.
        auto* lista = new F_DECLARACION_LISTA;
        lista->setAttribute(Qt::WA_DeleteOnClose);
        lista->strIdioma = p_strIdioma;
        // The list gets its taxpayer and language before it is shown. A null p_colAcotacion leaves
        // the list's own restriction in place.
        lista->colDatos->add(p_colDeclarante, "DECLARANTE");
        if (p_colAcotacion) lista->colAcotacionDeclarantes = p_colAcotacion;
        Mdi* principal = Mdi::principal();
        if (principal && principal->mdiArea()) {
            // The MDI area wraps the list in a frame with a title but no system buttons. Deleting
            // the frame on close keeps it from lingering hidden in the area.
            QMdiSubWindow* marco = principal->mdiArea()->addSubWindow(
                lista, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
            marco->setAttribute(Qt::WA_DeleteOnClose);
            marco->showMaximized();
        } else {
            // Without a main window or its MDI area the list opens as a top-level window.
            lista->showMaximized();
        }
    });
}

} // namespace ventanas_declaraciones
