// ElementoFormato: what a format's element collection holds, a field or a
// table. Code that walks a format asks each element for its kind and treats
// "CAMPO" as a field and anything else as a table.
#pragma once

#include "platform/value.h"

#include <memory>
#include <string>

namespace kovel::registros {

class ClsCampo;
class clsTabla;

class ElementoFormato {
public:
    virtual ~ElementoFormato() = default;
    virtual std::string strTipoObjeto() const = 0;
    // strTipoObjeto() == "CAMPO", answered without making the text.
    bool booEsCampo() const { return m_booCampo; }

protected:
    explicit ElementoFormato(bool p_booCampo) : m_booCampo(p_booCampo) {}

private:
    bool m_booCampo;
};

// The element held by a collection item; throws RuntimeError 13 (type
// mismatch) when the item holds something else.
std::shared_ptr<ElementoFormato> elemento(const Value& p_item);
// The item as a field or a table; throws 13 when it is not one.
std::shared_ptr<ClsCampo> comoCampo(const Value& p_item);
std::shared_ptr<clsTabla> comoTabla(const Value& p_item);
// The same three without taking a share of the element, for the walks over
// a format's elements that run for every record: the format holds them.
const ElementoFormato& elementoEn(const Value& p_item);
const ClsCampo& campoEn(const Value& p_item);
const clsTabla& tablaEn(const Value& p_item);

} // namespace kovel::registros
