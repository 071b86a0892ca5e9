// The start-up module's few calls into the screen manager, in one place.
#pragma once

#include <string>

class QWidget;

namespace KOVEL_MAIN::pantallas {

// Gives the focus to the control bound to object.property on the screen
// interface; frm may be replaced by the window the screen manager hands back.
void Enfocar(const std::string& strObjeto, const std::string& strPropiedad, QWidget*& frm,
             const std::string& strInterfaz);

// True when the screen interface binds a control to object.property; a
// missing interface or field throws (the caller's trap gives False).
void ComprobarControlInterfaz(const std::string& strObjeto, const std::string& strPropiedad,
                              const std::string& strInterfaz);

} // namespace KOVEL_MAIN::pantallas

namespace KOVEL_MAIN::pantallas {

// The screen manager's part of the start-up: its creation, the splash
// window, its loading from the read database, and its release.
void CrearGestorPantallas();
void MostrarPantallaInicio(const std::string& strAplicacion, const std::string& strEjercicio);
// The splash window's message line (nothing when none is shown).
void TextoInicio(const std::string& strMensaje);
bool booCargarGestorPantallas();
void CerrarPantallaInicio();
void LiberarGestorPantallas();

} // namespace KOVEL_MAIN::pantallas

namespace KOVEL_MAIN::pantallas {

// Applies the captions of the screen definition to the window, in the
// language (booInicializarPantalla of the definition item, by name).
void AplicarDefinicion(QWidget* p_frmVentana, const std::string& p_strPantalla, const std::string& p_strIdioma,
                       bool p_booCentrar);

} // namespace KOVEL_MAIN::pantallas
