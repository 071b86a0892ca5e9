// clsEntidad: one entity of a group return (model 353) other than the
// dominant one, as its E01 record brought it. It keeps the property names in
// the order they were added (keyed "K_" and the position from 1) and each
// value as screen text under its property name: amounts with thousands
// separators and their decimals (zero as an empty text), texts trimmed.
// The model-353 declaration object collects the entities in record order
// and prints and files them as a list.
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <string>

class clsgestorObjetos;

namespace tormik {

class clsEntidad {
public:
    clsEntidad();

    // Converts the file value by the property's memory type ("CUR" gets its
    // implied decimals, "STR" is trimmed) and keeps it. False only for a
    // property of another memory type, after its box.
    bool booAddCampo(clsgestorObjetos& p_objGestorObjetos, const std::string& p_strValor,
                     const std::string& p_strObjeto, const std::string& p_strPropiedad);

    // The property names in the order they were added ("K_1", "K_2" ...).
    const kovel::CollectionPtr& colPropiedades() const { return m_colPropiedades; }
    // The value texts keyed by property name.
    const kovel::CollectionPtr& colValores() const { return m_colValores; }
    std::int32_t lngNumCampos() const { return m_colPropiedades->count(); }
    // The same count, and the name of the p_lngInd-th property ("" when there
    // is none), by the names the group return reads them with.
    std::int32_t lngTotProp() const { return lngNumCampos(); }
    std::string strPropiedad(std::int32_t p_lngInd) const;
    // The text of a property; "" when the entity does not hold it.
    std::string strValor(const std::string& p_strPropiedad) const;

private:
    kovel::CollectionPtr m_colPropiedades;
    kovel::CollectionPtr m_colValores;
};

} // namespace tormik
