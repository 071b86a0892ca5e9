/*
 * Maps a button index, the model and the half-year flag to a screen name and its neighbours,
 * through one switch. Buttons whose screen depends on the model go through elegir; the others fill
 * p_Pantalla directly. The result is true for each listed index, even when elegir only sets
 * booModeloNoTratado, so callers must test both.
 */
#include "main-program/simplified/eleccion_pantalla_simplificado.h"

bool booPantallaBotonSimplificado(std::int16_t p_intBoton, const std::string& p_strModelo, bool p_boo2Semestre2010,
                                  PantallaBoton& p_Pantalla)
{
    // Cleared first, so a caller's earlier contents never survive, not even when the result is
    // false.
    p_Pantalla = PantallaBoton{};
    const bool m310 = p_strModelo == "310";
    const bool m391 = p_strModelo == "391";
    const bool nuevas = p_boo2Semestre2010;
    // The screen of a button by model, with its neighbours in that model's chain.
    auto elegir = [&](const char* f310, std::int16_t sig310, std::int16_t ant310, const char* f391,
                      std::int16_t sig391, std::int16_t ant391) {
        if (m310 && *f310) {
            p_Pantalla = PantallaBoton{f310, sig310, ant310, false};
        } else if (m391 && *f391) {
            p_Pantalla = PantallaBoton{f391, sig391, ant391, false};
        } else {
            p_Pantalla.booModeloNoTratado = true;
        }
    };
    switch (p_intBoton) {
    case 9:
        elegir("", -1, -1, "F_LIBFAC", -1, 16);
        break;
    case 13:
        elegir("F310_ACT_RS", 88, -1, "F391_ACT_RS", 99, -1);
        break;
    case 14:
        // The flag changes only the 310 name: F310_ACT_RGENERAL or F310_ACT_RG, both between 88
        // and 15. Model 391 ignores it.
        elegir(nuevas ? "F310_ACT_RGENERAL" : "F310_ACT_RG", 15, 88, "F391_ACT_RG", 15, 999);
        break;
    case 15:
        elegir(nuevas ? "F310_OTROS_DATOS_NUEVOS" : "F310_OTROS_DATOS", 16, 14, "F391_OTROS_DATOS", 16, 14);
        break;
    case 16:
        elegir(nuevas ? "F310_RESULTADO" : "F310_RESUL", -1, 15, "F391_RESUL", 9, 15);
        break;
    case 88:
        p_Pantalla = PantallaBoton{"F310_ACT_AG", 14, 13, false};
        break;
    case 99:
        p_Pantalla = PantallaBoton{"F391_ACT_AG", 999, 13, false};
        break;
    case 999:
        p_Pantalla = PantallaBoton{"F391_RES_RS", 14, 99, false};
        break;
    default:
        return false;
    }
    return true;
}
