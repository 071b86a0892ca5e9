/*
 * Maps a button and a model to a screen key through one switch, where each case sets its
 * neighbours in the walk and passes one key per model to a shared chooser. It touches no shared
 * state.
 */
#include "main-program/declarations/window/eleccion_pantalla.h"

bool booPantallaBoton(std::int16_t p_intBoton, const std::string& p_strModelo, bool p_boo2Semestre2010,
                      bool p_booPerteneceGrupo, PantallaBoton& p_Pantalla)
{
    // Cleared first, so a reused p_Pantalla keeps nothing from an earlier call, even when the
    // answer is False.
    p_Pantalla = PantallaBoton{};
    const bool m303 = p_strModelo == "303";
    const bool m322 = p_strModelo == "322";
    const bool m390 = p_strModelo == "390";
    const bool flag = p_boo2Semestre2010;
    const bool grupo = p_booPerteneceGrupo;
    // An unknown model (null) and an empty key both end as booModeloNoTratado.
    auto elegir = [&](const char* f303, const char* f322, const char* f390) {
        const char* f = m303 ? f303 : m322 ? f322 : m390 ? f390 : nullptr;
        if (f && *f)
            p_Pantalla.strFormulario = f;
        else
            p_Pantalla.booModeloNoTratado = true;
    };
    switch (p_intBoton) {
    case 3:
        p_Pantalla.intSiguiente = 4;
        // With the flag set, a 303 opens F303_DEVEN; a group member's 390 opens F322_DEVEN
        // whatever the flag.
        elegir(flag ? "F303_DEVEN" : "F_DEVEN", flag ? "F322_DEVENGADO" : "F322_DEVEN", grupo ? "F322_DEVEN" : "F_DEVEN");
        break;
    case 4:
        p_Pantalla.intSiguiente = 5;
        p_Pantalla.intAnterior = 3;
        elegir("F_DEDU", "F322_DEDU", grupo ? "F322_DEDU" : "F_DEDU");
        break;
    case 5:
        p_Pantalla.intSiguiente = 6;
        p_Pantalla.intAnterior = 4;
        elegir("F303_OTROS_DATOS", "F322_OTROS_DATOS", "F390_OTROS_DATOS");
        break;
    case 6:
        p_Pantalla.intSiguiente = 7;
        p_Pantalla.intAnterior = 5;
        elegir(flag ? "F303_RESULTADO" : "F303_RESUL", "F322_RESUL", "F390_RESUL");
        break;
    case 7:
        p_Pantalla.intSiguiente = 8;
        p_Pantalla.intAnterior = 6;
        elegir(flag ? "F303_INF_ADIC" : "F303_INFA", flag ? "F322_INF_ADIC" : "F322_INFA", "F390_INFA");
        break;
    case 8:
        // Only a 390 walks on to button 9; the others end here.
        p_Pantalla.intSiguiente = m390 ? 9 : -1;
        p_Pantalla.intAnterior = 7;
        elegir("F322_OPERESP", "F322_OPERESP", "F390_OPER_ESP");
        break;
    case 9:
        p_Pantalla.intAnterior = 8;
        elegir("", "", "F_LIBFAC");
        break;
    default:
        return false;
    }
    return true;
}
