/*
 * Ties each model code to a factory for its declaration class, so that the rest of the program can
 * create a return from the code alone.
 */
#include "print-module/modelos/registro_modelos.h"

#include "print-module/modelos/cls_declaracion303.h"
#include "print-module/modelos/cls_declaracion310.h"
#include "print-module/modelos/cls_declaracion322.h"
#include "print-module/modelos/cls_declaracion353.h"
#include "print-module/modelos/cls_declaracion390.h"
#include "print-module/modelos/cls_declaracion391.h"

#include <memory>

namespace tormik {

namespace {

// Registers a factory, not an object: each call of it makes a new T. The test comes first so that
// an earlier registration of the code is left alone.
template <class T>
void registrar(const char* p_strModelo)
{
    if (!tormik::booModeloRegistrado(p_strModelo))
        tormik::RegistrarModelo(p_strModelo, [] { return std::make_shared<T>(); });
}

} // namespace

void RegistrarModelos()
{
    registrar<modelos::clsDeclaracion303>("303");
    registrar<modelos::clsDeclaracion322>("322");
    registrar<modelos::clsDeclaracion353>("353");
    registrar<modelos::clsDeclaracion310>("310");
    registrar<modelos::clsDeclaracion390>("390");
    registrar<modelos::clsDeclaracion391>("391");
}

} // namespace tormik
