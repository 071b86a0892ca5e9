// B_Controles: how the screen manager reaches the controls of a window, by
// the control-type word of the screen tables (TIPOCONTROL): find a control
// by name and index, set its caption, read its value as text, write a value
// given as text, and set a text box up from a field format.
//
// Type words and the Qt controls they stand for:
//   TEXTBOX QLineEdit, CUSTOM_TEXTBOX the formatted text box (ctlTextBox),
//   CUSTOM_SINO a control declaring "Text" and "strToolTipText",
//   COMBO QComboBox (each item's number as its item data), LABEL QLabel,
//   CHECK QCheckBox, OPTION QRadioButton, BOTON QPushButton,
//   FRAME QGroupBox, MENU a named QAction, FORM the window itself.
// Controls of our own are set up through their Qt properties by name, so
// this library does not depend on them.
//
// Letter case: caption, read and write compare the type word upper-cased
// and trimmed; the look-up compares it with "FORM" and the set-up with
// "TEXTBOX", "CUSTOM_TEXTBOX" and "CUSTOM_SINO" exactly as stored. Check
// boxes and option buttons carry "S" and "N".
//
// Every procedure traps its own failures, shows each under its own title and
// goes on with its next step.
#pragma once

#include "common/widgets/controls.h"

#include <cstdint>
#include <string>

class QObject;
class QWidget;

namespace B_Controles {

// True when the control was found; p_Control is left as it was otherwise.
// A caller that looks up many controls of the form hands the form's control
// table, which finds them without walking the form each time.
bool objAsignarControl(QWidget* p_Form, const std::string& p_strControl, std::int32_t p_lngIndice,
                       const std::string& p_strTipo, QObject*& p_Control,
                       const kovel::controls::ControlTable* p_Tabla = nullptr);
void AsignarDescripcion(QObject* p_Control, const std::string& p_strTipo, const std::string& p_strDescripcion);
std::string varRecuperarValor(QObject* p_Control, const std::string& p_strTipo);
void AsignarValor(QObject* p_Control, const std::string& p_strTipo, const std::string& p_strValor);
void InicializarControl(QObject* p_Control, const std::string& p_strTipo, const std::string& p_strAlineacion,
                        const std::string& p_strFormato, bool p_booSigno, bool p_booMayusculas,
                        std::int32_t p_lngLongitud, const std::string& p_strToolTipText, std::int32_t p_lngDecimales,
                        std::int32_t p_lngNumeroMaximoDigitos, bool p_booCualquierCaracter, bool p_booAlfabeticos,
                        bool p_booDigitos, bool p_booEspacios, const std::string& p_strOtrosCaracteres,
                        const std::string& p_strProhibidos);

} // namespace B_Controles
