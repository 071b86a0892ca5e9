// clsGesMsgDll: the external-services library's own bilingual texts, one
// language per table, each text under its number ("M" + the number as its
// key, so 7 and 07 are one text). The update and settings windows fetch
// texts by number and caption their controls by tag ("M12" shows text 12);
// a number without a text shows "$" + the caller's default.
//
// A table is given its language first and then filled once through
// B_MAIN::CargarMensaje, which picks the text of that language; texts are
// never replaced (a second text under one number is refused with a box).
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class clsGesMsgDll {
public:
    // "E" (exactly) is Basque; anything else Spanish.
    std::string strIdioma = "C";

    void CargarMensaje(const std::string& p_strMensaje, const std::string& p_strCodigo);
    std::string strMensaje(std::int32_t p_lngCodigo, const std::string& p_strMensajeDefecto) const;

    // A control as the captioning sees it: its tag and caption, and how to
    // set a new caption. The window library builds the list from a window
    // (CargarMensajesFormulario of ventanas_mensajes.h).
    struct ControlRotulado {
        std::string strTag;
        std::string strCaption;
        std::function<void(const std::string&)> fijar;
    };
    // Captions every tagged control of the list, in list order; failures are
    // ignored and the next control follows.
    void CargarMensajesFormulario(std::vector<ControlRotulado>& p_controles) const;

    // The key of a number: "M" and the number in decimal digits.
    static std::string strClave(std::int32_t p_lngCodigo);

private:
    kovel::CollectionPtr m_colMensajes;
};

namespace B_MAIN {
// Adds one text to the table in the table's language; p_strTabla only
// labels the call.
void CargarMensaje(clsGesMsgDll& p_objMensajes, const std::string& p_strTabla, const std::string& p_strCodigo,
                   const std::string& p_strCastellano, const std::string& p_strEuskera);
} // namespace B_MAIN

namespace kovel::externo {
// The leading decimal number of a text, rounded to a 32-bit integer with
// halves to the even neighbour (0 without one); RuntimeError 6 when it does
// not fit.
std::int32_t lngNumeroInicial(const std::string& texto);
} // namespace kovel::externo
