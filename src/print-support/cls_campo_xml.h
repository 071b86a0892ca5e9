// clsCampo_XML: one element of the internet filing file as its definition
// row gives it (MI_FORMATO_XML or MI_FORMATO_XML_AUX).
#pragma once

#include <cstdint>
#include <string>

class clsCampo_XML {
public:
    std::string strNombre;
    std::int32_t lngLongitud = 0;
    std::int32_t lngContador = 0;
    std::string strVDefecto;
    std::string strObjeto;
    std::string strPropiedad;
    bool booImprimible = false;
    bool booTratable = false;
    std::string strFTO_XML;
    std::string strTabla;
    std::string strFormatoNombre;
    bool booGenerable = false;
    bool booBiling = false;

    // A repeated element, written once per row of its table.
    bool booCampoTabla() const { return !strTabla.empty(); }
};
