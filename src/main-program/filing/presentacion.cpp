// The presentation object's life and the helpers its operations share.
#include "main-program/filing/presentacion.h"
#include "main-program/filing/presentacion_interno.h"

#include "main-program/startup/kovel_main.h"
#include "platform/message_box.h"

// Defaulted construction and destruction of the presentation object, plus the shared notice box,
// whose text is looked up by code and language.
ClsPresentacion::ClsPresentacion() = default;
ClsPresentacion::~ClsPresentacion() = default;

namespace presentacion {

void Avisar(const std::string& p_strTitulo, std::int32_t p_lngCodigo, const std::string& p_strIdioma,
            const std::string& p_strDetalle)
{
    std::string texto = KOVEL_MAIN::strObtenerMensaje("FIC", p_lngCodigo, p_strIdioma);
    // The space goes in only between two texts: with no message found, a detail "X" shows as "X",
    // not " X".
    if (!p_strDetalle.empty())
        texto += (texto.empty() ? "" : " ") + p_strDetalle;
    kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, p_strTitulo, texto);
}

} // namespace presentacion
