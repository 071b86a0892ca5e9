// The correction report of one record: a record check given a report sends
// it one note per field problem, and the report corrects its own copy of
// the record, putting the field's default text in place of every field
// whose prefix, suffix or content is wrong. The check always reads the
// caller's record, so every field is judged on its own text there.
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <string>

namespace kovel::registros {

class ClsCampo;

// Kinds of note.
inline constexpr std::int16_t kNotaFaltaObligatorio = 1;
inline constexpr std::int16_t kNotaContenido = 2;
inline constexpr std::int16_t kNotaPrefijoSufijo = 3;

// One problem of one field, and what was done about it.
struct clsInformeNota {
    std::string strFormato;            // left empty
    std::string strCampo;
    std::string strDescripcionCampo;
    std::int32_t lngContador = 0;
    std::int32_t lngFila = 0;          // 0 for a plain field
    std::string strValor;              // the text found
    std::int32_t lngError = 0;         // the note kind
    std::string strDesCas;
    std::string strDesEus;
    bool booCorregido = false;
    std::string strValorCorregido;     // the text written in its place
};

class clsInformeErrores {
public:
    virtual ~clsInformeErrores() = default;

    // Starts the report of one record.
    void Inicializar(const std::string& p_strFormato, const std::string& p_strRegistro);
    // One problem of `p_objCampo` in row `p_lngFila` (0 for a plain field):
    // the value text found, the note kind, a Spanish description and a
    // second description. Every kind but a missing value is corrected.
    virtual void AgregarNota(const ClsCampo& p_objCampo, std::int32_t p_lngFila, const std::string& p_strValor,
                             std::int16_t p_intTipo, const std::string& p_strDescripcion,
                             const std::string& p_strDescripcion2);
    // Notes whose field was corrected.
    std::int32_t lngCorregidos() const;
    // Appends one change item per corrected note whose field has a counter.
    void InformeModificaciones(const CollectionPtr& p_colAvisos) const;

    const std::string& strRegistro() const { return m_strRegistro; }
    const std::string& strRegistroCorregido() const { return m_strRegistroCorregido; }
    // The notes (clsInformeNota objects) in the order they came.
    const CollectionPtr& colNotas() const { return m_colNotas; }

private:
    std::string m_strRegistro;
    std::string m_strRegistroCorregido;
    CollectionPtr m_colNotas = Collection::create();
};

} // namespace kovel::registros
