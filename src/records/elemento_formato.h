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
};

// The element held by a collection item; throws RuntimeError 13 (type
// mismatch) when the item holds something else.
std::shared_ptr<ElementoFormato> elemento(const Value& p_item);
// The item as a field or a table; throws 13 when it is not one.
std::shared_ptr<ClsCampo> comoCampo(const Value& p_item);
std::shared_ptr<clsTabla> comoTabla(const Value& p_item);

} // namespace kovel::registros
