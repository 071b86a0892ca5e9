// clsEntidad (see cls_entidad.h).
#include "print-module/comun/cls_entidad.h"

#include "common/fcc.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/text.h"
#include "print-module/comun/carga_declaracion.h"

namespace tormik {

using kovel::Collection;
using kovel::Value;
namespace text = kovel::text;

// Turns file fields into display text and holds them in two collections filled in step by
// booAddCampo. A reader counts from 1 to lngTotProp, gets each name from strPropiedad and passes
// it to strValor. Both lookups answer a missing key with an empty text instead of raising an
// error.
clsEntidad::clsEntidad() : m_colPropiedades(Collection::create()), m_colValores(Collection::create()) {}

std::string clsEntidad::strValor(const std::string& p_strPropiedad) const
{
    const Value* v = m_colValores->find(p_strPropiedad);
    return v ? v->toText() : std::string();
}

std::string clsEntidad::strPropiedad(std::int32_t p_lngInd) const
{
    // The key is built as in booAddCampo, so 0 or a position past the count simply finds nothing.
    const Value* v = m_colPropiedades->find("K_" + std::to_string(p_lngInd));
    return v ? v->toText() : std::string();
}

bool clsEntidad::booAddCampo(clsgestorObjetos& p_objGestorObjetos, const std::string& p_strValor,
                             const std::string& p_strObjeto, const std::string& p_strPropiedad)
{
    const char* titulo = "booAddCampo";
    kovel::ErrorTrap trap;
    std::string valor;
    const std::string tipo = p_objGestorObjetos.strTipoMemoria(p_strObjeto, p_strPropiedad);
    if (tipo == "CUR") {
        // A fault in the conversion leaves valor empty, and the property is still added below.
        trap.step(titulo, [&] {
            const bool porcentaje =
                text::ucaseTrim(p_objGestorObjetos.strTipoDato(p_strObjeto, p_strPropiedad)) == "PORCENTAJE";
            const auto decimales = static_cast<std::int16_t>(p_objGestorObjetos.intDecimales(p_strObjeto, p_strPropiedad));
            // The kind decides where the point goes: "12345" becomes "12.345" as "PORC" but
            // "123.45" as "IM".
            const kovel::Currency importe =
                FCC::curBAS_MEM(QORIKA::strConvertirValorFIC(porcentaje ? "PORC" : "IM", p_strValor), decimales);
            valor = FCC::strMEM_PAN(importe, true, decimales, false);
        });
    } else if (tipo == "STR") {
        valor = FCC::strRecortar(p_strValor);
    } else {
        kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, titulo,
                           "La propiedad '" + p_strPropiedad + "' del objeto '" + p_strObjeto +
                               "' tiene un tipo desconocido '" + tipo + "'.");
        // Leaving before the additions keeps both collections as they were.
        return false;
    }
    // A fault shows its box and the value is kept as far as it got.
    trap.step(titulo, [&] {
        // The count is read before the insertion: with two names held, the third gets "K_3".
        m_colPropiedades->add(Value(p_strPropiedad), "K_" + std::to_string(m_colPropiedades->count() + 1));
        m_colValores->add(Value(valor), p_strPropiedad);
    });
    return true;
}

} // namespace tormik
