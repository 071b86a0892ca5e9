// The presentation buttons of the declaration containers: print ("P") or
// produce the internet filing file ("I") of the return open in the window.
// Its signature is the containers' filing action
// (acciones_declaracion::Presentar), under which the program registers it.
#pragma once

#include <memory>
#include <string>

class QWidget;
class clsDeclaracion;
class ClsPresentacion;

namespace KOVEL_MAIN {

// frm: the container (its return, language and RefrescarForm are reached
// through it); strPantalla: its screen key, for the message display. A
// refused return is neither saved nor filed; the window is redrawn on every
// road and gets the focus back unless the online office was opened.
void PresentarDeclaracion(const std::string& strModo, QWidget* frm,
                          const std::shared_ptr<clsDeclaracion>& objDeclaracion, const std::string& strPantalla);
} // namespace KOVEL_MAIN

namespace presentacion {

// PresentarDeclaracion with the presentation object given (the program's
// makes a new one): its language is set from the container.
void PresentarDeclaracion(const std::string& strModo, QWidget* frm,
                          const std::shared_ptr<clsDeclaracion>& objDeclaracion, const std::string& strPantalla,
                          ClsPresentacion& objPresentacion);

} // namespace presentacion
