// Screen captions (see cls_definicion_pantalla.h).
#include "screens/cls_definicion_pantalla.h"

#include "platform/error_trap.h"
#include "screens/b_controles.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

// Centres a window when asked, then walks the caption rows in order: each row yields a control
// name, index, text and type, the control is looked up on the window, and the text is written on
// it. Each row is read in its own trapped step, so one that cannot be read is skipped and the loop
// goes on.
bool clsDefinicionPantalla::booInicializarPantalla(QWidget* p_Form, const std::string& p_strIdioma,
                                                   bool p_booCentrar)
{
    kovel::ErrorTrap trap;
    const char* t = "Inicializar Pantalla";
    if (p_booCentrar) {
        trap.step(t, [&] {
            QScreen* pantalla = p_Form->screen() ? p_Form->screen() : QGuiApplication::primaryScreen();
            if (!pantalla)
                return;
            // The screen's origin counts: on a screen starting at x 1920 and 1920 wide, a window
            // 800 wide goes to 1920 + 560 = 2480.
            const QRect r = pantalla->geometry();
            p_Form->move(r.x() + (r.width() - p_Form->width()) / 2, r.y() + (r.height() - p_Form->height()) / 2);
        });
    }
    const int total = Controles->count();
    const kovel::controls::ControlTable tabla(p_Form);
    for (int i = 1; i <= total; ++i) {
        std::string control, texto, tipo;
        std::int32_t indice = 0;
        const bool leido = trap.step(t, [&] {
            const kovel::CollectionPtr fila = Controles->collection(i);
            control = fila->item(2).toText();
            indice = static_cast<std::int32_t>(std::nearbyint(kovel::leadingNumber(fila->item(3).toText())));
            texto = fila->item(p_strIdioma == "E" ? 5 : 4).toText();
            tipo = fila->item(6).toText();
        });
        if (!leido)
            continue;
        QObject* ctl = nullptr;
        if (!B_Controles::objAsignarControl(p_Form, control, indice, tipo, ctl, &tabla))
            continue;
        B_Controles::AsignarDescripcion(ctl, tipo, texto);
    }
    // A control that is not found only skips its row; it does not by itself make this false.
    return trap.ok();
}
