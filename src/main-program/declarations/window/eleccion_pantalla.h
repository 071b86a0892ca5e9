// Which model screen each button of the general-regime container opens, by
// the return's model, the mid-2010 flag and the taxpayer's membership of a
// group of entities, with the buttons of the next and previous screens of
// the walk (-1 where there is none).
#pragma once

#include <cstdint>
#include <string>

struct PantallaBoton {
    std::string strFormulario;       // "" when the button opens no screen
    std::int16_t intSiguiente = -1;
    std::int16_t intAnterior = -1;
    bool booModeloNoTratado = false; // the model has no screen on this button
};

// False for a button that opens no model screen (any index outside 3-9).
bool booPantallaBoton(std::int16_t p_intBoton, const std::string& p_strModelo, bool p_boo2Semestre2010,
                      bool p_booPerteneceGrupo, PantallaBoton& p_Pantalla);
