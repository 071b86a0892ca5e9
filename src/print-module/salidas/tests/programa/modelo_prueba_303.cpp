// A model class for "303" over clsComun, for the program the output tests
// run until the per-model classes are built: it creates the twelve objects,
// gives clsComun's file and print maps, and validates nothing. With it, the
// period conversion of the internet library's issue, which every run needs:
// the data file's quarter, year or month code becomes the objects' one.
// Both register themselves when the test program starts.
#include "print-module/comun/cls_comun.h"
#include "objects/gestor_objetos.h"
#include "print-module/core/cls_declaracion_modelo.h"
#include "print-module/core/cls_qorika.h"
#include "print-module/core/pasos_declaracion.h"
#include "platform/text.h"

#include <memory>

namespace {

class Declaracion303Prueba : public tormik::clsDeclaracionModelo {
public:
    void Inicializar(std::shared_ptr<gmi::ClsGestorErrores>& e, std::shared_ptr<gmi::clsGestorMensajes>& m,
                     std::shared_ptr<gmi::clsGestorParametros>& p, std::shared_ptr<clsgestorObjetos>& o) override
    {
        comun.objGestorErrores = e;
        comun.objGestorMensajes = m;
        comun.objGestorParametros = p;
        comun.objGestorObjetos = o;
    }
    bool booNuevo(kovel::CollectionPtr& v) override { return comun.booNuevo(v, ""); }
    void lngNumeroDeclaracionProceso(std::int32_t) override {}
    bool booValidar(kovel::CollectionPtr&, kovel::CollectionPtr&, bool&) override { return true; }
    bool booObtenerMAC_FIC(kovel::CollectionPtr& v, kovel::CollectionPtr& m) override
    {
        return comun.booObtenerMAC_FIC(v, m);
    }
    bool booObtenerMAC_IMP(kovel::CollectionPtr& v, kovel::CollectionPtr& m) override
    {
        return comun.booObtenerMAC_IMP(v, m);
    }
    bool booFormaPagoResultadoXML(kovel::CollectionPtr&, bool, std::int32_t&, std::string&, std::int32_t&,
                                  std::string&, std::string&, std::string&) override
    {
        return false;
    }
    void DebugValores(const std::string&, kovel::CollectionPtr&) override {}

private:
    tormik::clsComun comun;
};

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
    tormik::RegistrarModelo("303", [] { return std::make_shared<Declaracion303Prueba>(); });
    tormik::Pasos().booConvertirPeriodo = booConvertirPeriodo;
    return true;
}();

} // namespace
