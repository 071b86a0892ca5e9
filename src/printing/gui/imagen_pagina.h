// Recorded pages drawn into a picture, for the preview: the background at
// its own size, then every field at its position. The picture has 96 pixels
// an inch, so one pixel is 15 twips. Text fields are drawn in Courier New
// (Liberation Mono) 8 points, character by character, 96 twips apart, the
// top 40 twips above the recorded y, "#" as an apostrophe; "MBO" fields in
// one piece in grey Impact (Liberation Sans Narrow Bold) 14 points; "BMP"
// fields as their picture at its own size, or not at all when it is gone.
#pragma once

#include "printing/fun_imagen.h"

#include <QImage>

#include <cstdint>
#include <string>

namespace B_FUN_IMAGEN {

inline constexpr double kTwipsPorPixel = 15.0;

bool booCargarImpresoEnPictureBox(QImage& p_picBox, const ListaPropiedades* p_colDOC,
                                  const std::string& p_strFicheroImagen, const PaginaRegistro* p_colPagina,
                                  const std::string& p_strCarpetaWMF, const std::string& p_strImagenSustituta,
                                  bool p_booSoloCarpetaWMF);
void CargarCamposPic(QImage& p_picBox, const ListaPropiedades* p_colDOC, const PaginaRegistro* p_colPagina,
                     bool p_booSustituido);
void EscribirValorEnPicBox(QImage& p_picBox, std::int32_t p_lngX, std::int32_t p_lngY, const std::string& p_strTexto,
                           const std::string& p_strTipo);

} // namespace B_FUN_IMAGEN
