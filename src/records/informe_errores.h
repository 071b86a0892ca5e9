// clsInformeErrores: the report that a record check can fill besides its
// list of texts, one note per field problem. The correction report of the
// records library implements it; a check without a report passes nullptr.
#pragma once

#include <cstdint>
#include <string>

namespace kovel::registros {

class ClsCampo;

// Kinds of note.
inline constexpr std::int16_t kNotaFaltaObligatorio = 1;
inline constexpr std::int16_t kNotaContenido = 2;
inline constexpr std::int16_t kNotaPrefijoSufijo = 3;

class clsInformeErrores {
public:
    virtual ~clsInformeErrores() = default;
    // One problem of `p_objCampo` in row `p_lngFila` (0 for a plain field):
    // the value text found, the note kind, a Spanish description and a
    // second description.
    virtual void AgregarNota(const ClsCampo& p_objCampo, std::int32_t p_lngFila, const std::string& p_strValor,
                             std::int16_t p_intTipo, const std::string& p_strDescripcion,
                             const std::string& p_strDescripcion2) = 0;
};

} // namespace kovel::registros
