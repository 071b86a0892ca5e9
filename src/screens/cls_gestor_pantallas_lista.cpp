// clsGestorPantallas::booDesplegarListaDescripciones: the code pick list
// shown modally over the active window.
#include "screens/cls_gestor_pantallas.h"

#include "platform/error_trap.h"
#include "screens/f_lista.h"

#include <QApplication>

#include <memory>

// Shows the F_LISTA pick list over the active window, waits for the user to close it, and hands
// back True with the chosen code and description, or False with both empty; building, showing and
// reading the window are separate trapped steps, so a failure in an early one still reaches the
// last, which sets the outputs.
bool clsGestorPantallas::booDesplegarListaDescripciones(const kovel::CollectionPtr& p_Lista,
                                                        const std::string& p_strIdioma, std::string& p_strCodigo,
                                                        std::string& p_strDescripcion, const std::string& p_strTitulo,
                                                        std::int32_t p_lngAncho, std::int32_t p_lngAlto,
                                                        bool p_booOrdenable, const std::string& p_strCaptionOption1,
                                                        const std::string& p_strCaptionOption2)
{
    const char* const titulo = "Desplegar Lista Descripciones";
    kovel::ErrorTrap trap;
    std::unique_ptr<F_LISTA> form;
    bool aceptado = false;
    trap.step(titulo, [&] {
        form = std::make_unique<F_LISTA>(QApplication::activeWindow());
        form->strIdioma = p_strIdioma;
        form->strTitulo = p_strTitulo.empty() ? std::string("Norvelako Zudu Rudaveda") : p_strTitulo;
        form->lngAlto = p_lngAlto;
        form->lngAncho = p_lngAncho;
        form->strDescripcionOption1 = p_strCaptionOption1;
        form->strDescripcionOption2 = p_strCaptionOption2;
        form->booOrdenable = p_booOrdenable;
        form->Lista = p_Lista;
    });
    // Null only when the window could not be constructed; then nothing is shown.
    if (form)
        trap.step(titulo, [&] { form->exec(); });
    trap.step(titulo, [&] {
        // Acceptance comes from the window's own flag, not from what exec returns. The choice is
        // copied out here because the window is destroyed on return.
        aceptado = form && form->booAceptar;
        p_strCodigo = aceptado ? form->strCodigo : std::string();
        p_strDescripcion = aceptado ? form->strDescripcion : std::string();
    });
    return aceptado;
}
