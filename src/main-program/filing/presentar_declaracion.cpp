// The printing or filing of the return open in a container window: the
// return is checked for the chosen road, its reasons shown (refusals) or
// asked one by one (warnings), then it is saved and handed to a filing run
// of its own. The window is redrawn on every road.
#include "main-program/filing/presentar_declaracion.h"

#include "main-program/declarations/declaracion.h"
#include "main-program/declarations/window/mostrar_formulario.h"
#include "main-program/filing/presentacion.h"
#include "main-program/startup/kovel_main.h"
#include "platform/error_trap.h"
#include "platform/gui/focus_rules.h"

#include <QApplication>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

using kovel::Collection;
using kovel::CollectionPtr;

namespace KOVEL_MAIN {

void PresentarDeclaracion(const std::string& strModo, QWidget* frm,
                          const std::shared_ptr<clsDeclaracion>& objDeclaracion, const std::string& strPantalla)
{
    ClsPresentacion objPresentacion;
    presentacion::PresentarDeclaracion(strModo, frm, objDeclaracion, strPantalla, objPresentacion);
}

} // namespace KOVEL_MAIN

namespace presentacion {

void PresentarDeclaracion(const std::string& strModo, QWidget* frm,
                          const std::shared_ptr<clsDeclaracion>& objDeclaracion, const std::string& strPantalla,
                          ClsPresentacion& objPresentacion)
{
    const char* titulo = "Presentar";
    kovel::ErrorTrap trap;
    auto* contenedor = dynamic_cast<ContenedorDeclaracion*>(frm);
    // The control that started the run (the button pressed) gets the focus
    // back when the run ends.
    const QPointer<QWidget> origen = QApplication::focusWidget();

    CollectionPtr colDatos;
    std::string idioma = "C";
    trap.step(titulo, [&] {
        if (!contenedor)
            throw kovel::RuntimeError(438, "Object doesn't support this property or method");
        idioma = contenedor->strIdioma();
        colDatos = contenedor->colDatos();
        objPresentacion.strIdioma(idioma);
    });

    auto seleccion = Collection::create();
    auto colErrores = Collection::create();
    auto colMensajes = Collection::create();
    bool valida = false;
    if (trap.ok()) {
        trap.step(titulo, [&] { seleccion->add(colDatos); });
        trap.step(titulo, [&] { valida = objPresentacion.booValidarSeleccion(seleccion, strModo, colErrores, true); });
    }

    // The reasons, as errors when refused, else as warnings that ask
    // whether to go on.
    bool booContinuar = valida;
    if (trap.ok() && !colErrores->empty())
        trap.step(titulo, [&] {
            for (const auto& texto : *colErrores) {
                auto par = Collection::create();
                par->add(kovel::Value(valida ? "AVI" : "MSG"));
                par->add(texto.value);
                colMensajes->add(par);
            }
            QWidget* ventana = frm;
            std::string pantalla = strPantalla;
            bool booNoEnfocar = true;
            bool respuesta = true;
            KOVEL_MAIN::MostrarMensajesError(colMensajes, idioma, ventana, pantalla, booNoEnfocar, respuesta);
            if (valida)
                booContinuar = respuesta;
        });

    if (trap.ok() && valida && booContinuar) {
        // A failed save shows its own box; the filing still follows.
        trap.step(titulo, [&] {
            bool copia = false;
            if (!objDeclaracion)
                throw kovel::RuntimeError(91, "Object variable or With block variable not set");
            objDeclaracion->booMEM_BAS(colDatos, false, idioma, copia);
        });
        trap.step(titulo, [&] {
            bool refrescar = false;
            objPresentacion.booRealizarPresentacion(colDatos, strModo, refrescar, nullptr);
        });
        trap.step(titulo, [&] {
            if (!objPresentacion.booZerbinetMostrado() && frm) kovel::giveFocusBack(frm, origen);
        });
    }

    trap.step(titulo, [&] {
        if (!frm || !QMetaObject::invokeMethod(frm, "RefrescarForm"))
            throw kovel::RuntimeError(438, "Object doesn't support this property or method");
    });
}

} // namespace presentacion
