/*
 * Runs one screen from working copy to close, with each stage in its own trapped step so that a
 * failure does not skip the later ones. Data leaves the container in a new collection and comes
 * back through the screen's colDatosGuardados when booAceptar is set. The order after closing
 * matters: adopt the data, destroy the screen, redraw, check the compensation, then move on.
 * Moving on happens inside this call, so a walk through several screens nests one call in another.
 */
#include "main-program/declarations/window/mostrar_formulario.h"

#include "main-program/declarations/declaracion.h"
#include "main-program/declarations/declaraciones.h"
#include "main-program/declarations/window/pantalla_modelo.h"
#include "main-program/startup/kovel_main.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "vat/gestor_iva.h"

#include <QApplication>
#include <QCursor>

namespace KOVEL_MAIN {
namespace {

// The hourglass while the copy is built; the pointer is back on every path.
class RelojArena {
public:
    RelojArena() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~RelojArena() { Quitar(); }
    void Quitar()
    {
        // Qt stacks override cursors, so each one set needs exactly one restore; the flag lets the
        // destructor follow an earlier call without taking off somebody else's cursor.
        if (m_booPuesto) {
            QApplication::restoreOverrideCursor();
            m_booPuesto = false;
        }
    }

private:
    bool m_booPuesto = true;
};

clsgestorObjetos& gestorObjetos()
{
    if (!objGestorObjetos) throw kovel::RuntimeError(91, "Object variable not set");
    return *objGestorObjetos;
}

} // namespace

void MostrarFormulario(std::unique_ptr<FrmPantallaModelo>& frmPantalla, ContenedorDeclaracion& frmContenedor,
                       std::int16_t intSiguiente, std::int16_t intAnterior,
                       const std::shared_ptr<clsDeclaracion>& objDeclaracion, bool& booComprobarCompensar,
                       bool booAlta)
{
    // Ownership passes to this function and the caller's pointer is empty from here on.
    std::unique_ptr<FrmPantallaModelo> pantalla = std::move(frmPantalla);
    const std::string titulo =
        "Mostrar Formulario:" + (pantalla ? pantalla->objectName().toStdString() : std::string());
    kovel::ErrorTrap trap;
    RelojArena reloj;
    bool booGuardado = false;
    auto colTrabajo = kovel::Collection::create();
    const kovel::CollectionPtr colContenedor = frmContenedor.colDatos();
    const std::string modelo = objDeclaracion ? objDeclaracion->strModelo() : std::string();

    std::string objetoModelo;
    trap.step(titulo, [&] {
        if (!objGestorIVA) throw kovel::RuntimeError(91, "Object variable not set");
        objetoModelo = objGestorIVA->strObjetoMod(modelo);
    });
    // One step for each object, so one that cannot be copied does not keep the others out of the
    // working collection.
    for (const std::string& objeto : {std::string("DECLARANTE"), std::string("DECLARACION"), std::string("CABECERA"),
                                      objetoModelo})
        trap.step(titulo, [&] { gestorObjetos().booAgregarObjeto_Col(objeto, colContenedor, colTrabajo); });
    trap.step(titulo, [&] {
        if (modelo == "390" || modelo == "391") {
            gestorObjetos().booAgregarObjeto_Col("FACTURAS", colContenedor, colTrabajo);
        } else if (modelo == "353") {
            colTrabajo->add(colContenedor->item("LISTA_ENTIDADES"), "LISTA_ENTIDADES");
        } else if (modelo != "303" && modelo != "322" && modelo != "310") {
            // The pointer goes back to normal before the box waits for the user. The screen is
            // still opened after this message.
            reloj.Quitar();
            kovel::showMessage(kovel::MsgIcon::None, kovel::MsgButtons::OK, "", "Modelo no tratado:" + modelo);
        }
    });
    trap.step(titulo, [&] {
        if (!pantalla) throw kovel::RuntimeError(91, "Object variable not set");
        pantalla->objDeclaracion = objDeclaracion;
        pantalla->colDatos = colTrabajo;
        pantalla->booALTA = booAlta;
        pantalla->strIdioma = frmContenedor.strIdioma();
        // The flags are passed along because setParent without them clears the window flags, and
        // the dialog would become a plain child inside the container.
        if (!pantalla->parent()) pantalla->setParent(frmContenedor.ventana(), pantalla->windowFlags());
    });
    // Comes before exec(), which would otherwise hold the hourglass until the screen closes.
    reloj.Quitar();
    trap.step(titulo, [&] {
        if (!pantalla) throw kovel::RuntimeError(91, "Object variable not set");
        pantalla->exec();
    });

    bool booSiguiente = false, booAnterior = false;
    trap.step(titulo, [&] {
        if (!pantalla) throw kovel::RuntimeError(91, "Object variable not set");
        booSiguiente = pantalla->booSiguiente;
        booAnterior = pantalla->booAnterior;
        if (pantalla->booAceptar) {
            // A screen closed without storing leaves the container's own collection in place, and
            // the working copy is dropped.
            frmContenedor.colDatos(pantalla->colDatosGuardados);
            booGuardado = true;
        }
    });
    // The answers have been copied into local variables, so the screen can go before the container
    // redraws or opens another one.
    pantalla.reset();
    frmPantalla.reset();
    // Follows the adoption because the recalculation works on the container's collection.
    if (booGuardado) trap.step(titulo, [&] { frmContenedor.MEM_PAN(); });

    trap.step(titulo, [&] {
        if (!objDeclaracion) throw kovel::RuntimeError(91, "Object variable not set");
        // Judged on the container's data after any adoption. The later return is looked up only if
        // the first two conditions hold, and clearing the caller's flag keeps the warning from
        // coming up again on the next screens.
        const bool yaNoCompensa = booYaNoCompensar(*objDeclaracion, frmContenedor.colDatos());
        if (booComprobarCompensar && yaNoCompensa && booExistePosterior(*objDeclaracion)) {
            booComprobarCompensar = false;
            const std::string idioma = frmContenedor.strIdioma();
            kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK,
                               idioma == "E" ? "OHARRA" : "AVISO", strObtenerMensaje("PAN", 58, idioma));
        }
    });

    trap.step(titulo, [&] {
        if (booSiguiente) {
            // Next with an index of 0 ends the walk here; it does not fall through to Previous.
            if (intSiguiente > 0) frmContenedor.PasarPantalla(intSiguiente);
        } else if (booAnterior && intAnterior > 0) {
            frmContenedor.PasarPantalla(intAnterior);
        }
    });
    colTrabajo.reset();
}

} // namespace KOVEL_MAIN
