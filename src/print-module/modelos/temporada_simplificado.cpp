// The simplified regime's shared row helpers (models 310 and 391).
#include "print-module/modelos/cls_declaracion_base.h"

#include "objects/gestor_objetos.h"
#include "platform/value.h"
#include "print-module/core/principal.h"
#include "print-support/gmi/gestor_mensajes.h"

namespace modelos {

// p_booTemporada is raised here and never lowered, so a caller can run this over several rows and
// learn whether one of them had a mark; it must set the flag to false itself first.
void clsDeclaracionBase::MarcarTemporada(kovel::CollectionPtr& p_colDeclaracion, const std::string& p_strFila,
                                         bool& p_booTemporada)
{
    const std::int32_t lngTemporada = lngValor(p_colDeclaracion, "OTROS", "PDF_TEMP_EP" + p_strFila);
    std::string strMarca;
    // A zero leaves the mark empty, and the empty mark is still written, which replaces one left
    // from before. With PDF_TEMP_EP2 at 3, TEMP2 becomes T3.
    if (lngTemporada != 0) {
        strMarca = "T" + std::to_string(lngTemporada);
        p_booTemporada = true;
    }
    objGestorObjetos->AsignarValor("OTROS", "TEMP" + p_strFila, kovel::Value(strMarca),
                                   p_colDeclaracion->collection("OTROS"));
}

void clsDeclaracionBase::AsignarTextoTemporada(kovel::CollectionPtr& p_colDeclaracion)
{
    const std::string strTexto = objGestorMensajes->strMensaje("388", "MEN", tormik::Principal::strIdioma);
    objGestorObjetos->AsignarValor("OTROS", "EX_ACT_TEMP", kovel::Value(strTexto),
                                   p_colDeclaracion->collection("OTROS"));
}

bool clsDeclaracionBase::booIndiceValido(kovel::Currency p_curIndice)
{
    // Only these four exact values pass; 1.3 is refused although it lies between two of them.
    for (const char* valido : {"1", "1.25", "1.35", "1.5"})
        if (p_curIndice == *kovel::Currency::parse(valido)) return true;
    return false;
}

} // namespace modelos
