// The two text tables the external-services library keeps in itself: the
// update texts GESACTS (70) and the settings-dialog texts PARSAPP (31), each
// text in Spanish and Basque. The Basque of the update texts that only the
// update window and the download show was written by this project; those
// rows are marked `booEuskeraPropio`.
#pragma once

#include "external/cls_ges_msg_dll.h"

#include <cstdint>
#include <span>

namespace kovel::externo {

struct TextoTabla {
    std::int32_t lngCodigo;
    const char* strCastellano;
    const char* strEuskera;
    bool booEuskeraPropio;
};

std::span<const TextoTabla> textosGESACTS();
std::span<const TextoTabla> textosPARSAPP();

// Fills the table with every entry, in key order, each addition under its
// own trap (box titled "CargarMensajes").
void CargarMensajesGESACTS(clsGesMsgDll& p_objMensajes);
void CargarMensajesPARSAPP(clsGesMsgDll& p_objMensajes);

} // namespace kovel::externo
