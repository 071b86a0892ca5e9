// clsDefinicionPantalla: the captions of one screen, its DEFINICIONES_PAN
// rows in table order (by control name, then index), each six texts by
// position: PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL.
// A screen captions itself in its load handler through its own item.
#pragma once

#include "platform/collection.h"

#include <string>

class QWidget;

class clsDefinicionPantalla {
public:
    std::string strPantalla;
    kovel::CollectionPtr Controles = kovel::Collection::create();

    const std::string& strKey() const { return strPantalla; }

    // Centres the window when asked, then gives every captioned control its
    // caption: Basque for "E" exactly, Spanish for any other code. A row
    // whose control is missing is reported and the others still apply.
    bool booInicializarPantalla(QWidget* p_Form, const std::string& p_strIdioma, bool p_booCentrar);
};
