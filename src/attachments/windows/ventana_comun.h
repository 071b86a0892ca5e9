// What every window of the library does alike: control arrays named from
// their .ui elements, a fixed border without minimise or maximise box,
// buttons that never act as default, Enter moving the focus on as Tab does
// (the text window excepted), and the screen manager's captions and
// bindings of a screen.
#pragma once

#include "platform/collection.h"

#include <memory>
#include <string>

class QAbstractButton;
class QDialog;
class QWidget;
class clsInterfazPantalla;
class ctlTextBox;

namespace adjuntos {

class clsDocumento;

void PrepararVentana(QDialog* p_frmVentana, bool p_booEnterComoTab);
QAbstractButton* boton(const QWidget* p_frmVentana, const char* p_strNombre, int p_intIndice);
ctlTextBox* cajaTexto(const QWidget* p_frmVentana, int p_intIndice);
// Captions of screen p_strPantalla in the language (booInicializarPantalla).
void AplicarDefinicion(QWidget* p_frmVentana, const std::string& p_strPantalla, const std::string& p_strIdioma,
                       bool p_booCentrar);
std::shared_ptr<clsInterfazPantalla> interfaz(const std::string& p_strPantalla);
// The document's checks of screen p_strPantalla over the values of object
// p_strObjeto; where one field fails, the focus goes to it. True when all pass.
bool booValidarPantalla(QWidget* p_frmVentana, clsDocumento& p_objDocumento, const kovel::CollectionPtr& p_colDatos,
                        const std::string& p_strObjeto, const std::string& p_strPantalla,
                        const std::string& p_strIdioma);

} // namespace adjuntos
