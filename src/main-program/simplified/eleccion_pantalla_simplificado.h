// Which model screen each button of the simplified-regime container opens,
// by the return's model and the mid-2010 flag, with the buttons of the next
// and previous screens of the chain (-1 where there is none). The indexes
// 88, 99 and 999 have no button: only the chains reach them, and they do not
// look at the model.
//
//   310: 13 F310_ACT_RS, 88 F310_ACT_AG, 14 general regime, 15 other data,
//        16 result (the last); 14-16 open the newer twins in the second half
//        of 2010.
//   391: 13 F391_ACT_RS, 99 F391_ACT_AG, 999 F391_RES_RS, 14 F391_ACT_RG,
//        15 F391_OTROS_DATOS, 16 F391_RESUL, 9 F_LIBFAC (the last).
#pragma once

#include "main-program/declarations/window/eleccion_pantalla.h"

#include <cstdint>
#include <string>

// False for an index that opens no model screen (it does something else,
// or nothing); booModeloNoTratado for a screen button whose model has none.
bool booPantallaBotonSimplificado(std::int16_t p_intBoton, const std::string& p_strModelo, bool p_boo2Semestre2010,
                                  PantallaBoton& p_Pantalla);
