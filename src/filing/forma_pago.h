// The rules of the two payment-method windows (the change window and the
// notice): their texts in both languages, the check of an account's check
// digits, the store of a choice through the main program's bank-data object
// and the account line of the notice. The windows only show and collect.
//
// The account parts are digit texts as handed in or typed, trimmed, never
// padded: the check pads them itself, the bank-data object gets them as
// they are ("12" stays "12").
#pragma once

#include "main-program/commands/gestor_presentacion.h"

#include <string>

namespace gpre {

// Spanish for "C", Basque for anything else.
struct TextoBilingue {
    const char* cas;
    const char* eus;
    std::string en(const std::string& p_strIdioma) const { return p_strIdioma == "C" ? cas : eus; }
};

namespace textos_fp {
inline constexpr TextoBilingue kTitulo{"Forma de Pago", "Ordainketa Mota"};
// The change window.
inline constexpr TextoBilingue kDomiciliacion{"Domiciliación", "Helbideratzea"};
inline constexpr TextoBilingue kCartaPago{"Carta de Pago", "Ordain gutuna"};
inline constexpr TextoBilingue kEtiquetas[4] = {{"Entidad", "Entitatea"},
                                                {"Sucursal", "Bulegoa"},
                                                {"D.C.", "K.D."},
                                                {"Numero de Cuenta", "Kontuaren Zenbakia"}};
inline constexpr int kLongitudes[4] = {4, 4, 2, 10};
inline constexpr TextoBilingue kAceptar{"&Aceptar", "&Onartu"};
inline constexpr TextoBilingue kCancelar{"&Cancelar", "&Ezeztatu"};
// The notice.
inline constexpr TextoBilingue kCabecera{"La Declaración será tramitada con la siguiente forma de pago",
                                         "Aitorpena ordainbide honen bidez bideratuko dute"};
inline constexpr TextoBilingue kMetodoDomiciliacion{"Domiciliación", "Banku Helbideraketa"};
inline constexpr TextoBilingue kMetodoCartaPago{"Carta de Pago", "Ordain gutuna"};
inline constexpr TextoBilingue kNota{
    "NOTA: Las declaraciones con carta de pago no podrán ser anuladas una vez transmitidas",
    "OHARRA: Ordainketa-gutuna duten aitorpenak ezin izango dituzte ezereztu igorri ostean"};
inline constexpr TextoBilingue kCambiar{"Cambiar &Forma de Pago", "&Aldatu Ordainketa Mota"};
// The wrong-account box.
inline constexpr TextoBilingue kDatosIncorrectos{"Datos Bancarios Incorrectos", "Banku-Datuak oker daude"};
inline constexpr const char* kTituloDatosIncorrectos = "Norvelako Zudu Rudaveda";
} // namespace textos_fp

// The language of a payment window: its manager's, "C" without one (or
// when the manager fails to answer).
std::string strIdiomaFormaPago(const componentes::GesPresentacion* p_objGesPresentacion);

// Whether the check digits of the account are right (clsValBanco). When not,
// the wrong-account box in the language; a failure of the check itself is
// shown titled "Validar Datos Bancarios" and counts as a wrong account.
bool booValidarDatosBancarios(const std::string& p_strCuenta, const std::string& p_strDC,
                              const std::string& p_strSucursal, const std::string& p_strEntidad,
                              const std::string& p_strIdioma);

// The values a payment window stores.
struct DatosBanco {
    std::string strNif;
    std::string strCuenta;
    std::string strDC;
    std::string strEntidad;
    std::string strSucursal;
    std::string strIdioma;
};

// Hands the values to the bank-data object in this order, strNif,
// strCuenta, strDC, strEntidad, strSucursal, strIdioma, and asks it to
// store them: its answer. Without an object it throws (424 "Object
// required"), as the window's step then fails.
bool booGrabarDatosBanco(componentes::GrabDatosBanco* p_objGrabDatosBanco, const DatosBanco& p_Datos);

// The notice's account line: the four parts trimmed and joined by "-"
// (23 characters for a full account).
std::string strCuentaUnida(const std::string& p_strEntidad, const std::string& p_strSucursal,
                           const std::string& p_strDC, const std::string& p_strCuenta);

// Whether a key typed in an account field passes: digits, Backspace (8) and
// Tab (9).
bool booTeclaCuentaValida(int p_intCodigo);

} // namespace gpre
