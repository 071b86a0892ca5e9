// For the program the whole-run tests of models 310, 391 and 353 run: the
// period conversion of the internet filing's library, which every run needs
// and which is not built yet (the data file's quarter, year or month code
// becomes the objects' one), and the development switch turned on when the
// test names a folder in KOVEL_PRUEBA_DESARROLLO (the folder holds the
// TORMIK09.INI that asks for it), so that a group return prints on paper.
#include "print-module/core/cls_qorika.h"
#include "print-module/core/pasos_declaracion.h"
#include "print-module/modelos/interruptor_desarrollo.h"

#include "objects/gestor_objetos.h"
#include "platform/text.h"
#include "platform/value.h"

#include <cstdlib>

namespace {

bool booConvertirPeriodo(tormik::clsQORIKA& q, kovel::CollectionPtr& v, bool& trimestral)
{
    auto declaracion = v->collection("DECLARACION");
    std::string periodo;
    q.objGestorObjetos->RecuperarValor("DECLARACION", "PERIODO", periodo, declaracion);
    periodo = kovel::text::ucaseTrim(periodo);
    const int n = static_cast<int>(kovel::leadingNumber(periodo));
    std::string unificado;
    if (!periodo.empty() && periodo.back() == 'T' && n >= 1 && n <= 4)
        unificado = std::to_string(n);
    else if (!periodo.empty() && periodo.back() == 'A')
        unificado = "0";
    else if (!periodo.empty() && periodo.back() == 'M' && n >= 1 && n <= 12)
        unificado = std::string(1, "EFMBYJUGSOND"[n - 1]);
    else
        return false;
    trimestral = periodo.back() == 'T';
    q.objGestorObjetos->AsignarValor("DECLARACION", "PERIODO", kovel::Value(unificado), declaracion);
    return true;
}

const bool registrado = [] {
    tormik::Pasos().booConvertirPeriodo = booConvertirPeriodo;
    if (const char* carpeta = std::getenv("KOVEL_PRUEBA_DESARROLLO"); carpeta && *carpeta)
        modelos::fijarConfiguracionDesarrollo({carpeta, carpeta});
    return true;
}();

} // namespace
