// ZEG_COL procedures (see zeg_col.h). They find out whether a key is present
// the way the system always has: by trying, and taking the collection's
// failure as the answer.
#include "common/zeg_col.h"

#include "platform/runtime_error.h"
#include "platform/text.h"

#include <exception>

namespace ZEG_COL {

namespace {

// The item under the key; throws as the collection does when it is missing.
const kovel::Value& leer(const kovel::CollectionPtr& col, const std::string& clave)
{
    if (!col)
        throw kovel::RuntimeError(kovel::err::ObjectRequired, "Object required");
    return col->item(kovel::text::ucaseTrim(clave));
}

} // namespace

void VaciarColeccion(const kovel::CollectionPtr& p_col)
{
    if (!p_col)
        return;
    try {
        while (p_col->count() > 0)
            p_col->remove(1);
    } catch (const std::exception&) {
        // Passed over: emptying is best effort and reports nothing.
    }
}

bool booAgregarClave(const std::string& p_strClave, const kovel::CollectionPtr& p_col)
{
    try {
        if (!p_col)
            return false;
        p_col->add(kovel::Value(std::string()), kovel::text::ucaseTrim(p_strClave));
    } catch (const std::exception&) {
        return true;   // the add failed: the key is present
    }
    try {
        p_col->remove(p_col->count());
    } catch (const std::exception&) {
    }
    return false;
}

bool booExisteObjeto(const kovel::CollectionPtr& p_col, const std::string& p_strClave)
{
    try {
        const kovel::Value& v = leer(p_col, p_strClave);
        const kovel::ObjectRef* ref = v.objectRef();
        return ref != nullptr && ref->ptr != nullptr;
    } catch (const std::exception&) {
        return false;
    }
}

bool booExisteValor(const std::string& p_strClave, const kovel::CollectionPtr& p_col)
{
    try {
        (void)leer(p_col, p_strClave);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool booExisteClaveObjeto(const std::string& p_strClave, const kovel::CollectionPtr& p_col)
{
    try {
        return leer(p_col, p_strClave).isObject();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace ZEG_COL
