// The run: initialisation, copies, the data-file loop and the error file.
#include "print-module/core/cls_main.h"

#include "objects/gestor_objetos.h"
#include "print-module/core/cls_qorika.h"
#include "print-support/cls_gestor_xml.h"
#include "print-support/gmi/gestor_errores.h"
#include "print-support/gmi/gestor_mensajes.h"
#include "print-support/gmi/gestor_parametros.h"
#include "records/procesador_ficheros.h"

namespace tormik {

clsMain::clsMain()
    : objGestorParametros(std::make_shared<gmi::clsGestorParametros>()),
      objProcesadorFicheros(std::make_shared<kovel::registros::clsProcesadorFicheros>()),
      objGestorObjetos(std::make_shared<clsgestorObjetos>()),
      objGestorErrores(std::make_shared<gmi::ClsGestorErrores>()),
      objGestorXML(std::make_shared<clsGestor_XML>()),
      objGestorMensajes(std::make_shared<gmi::clsGestorMensajes>())
{
}

clsMain::~clsMain() = default;

bool clsMain::booRealizarDeclaraciones() { return false; }
bool clsMain::booInicializarAplicacion(bool& p_booAceptado)
{
    p_booAceptado = false;
    return false;
}
bool clsMain::booLeerFicheroDatos() { return false; }
bool clsMain::booTratarDeclaracion(kovel::CollectionPtr&, kovel::CollectionPtr&, kovel::CollectionPtr&, clsQORIKA&,
                                   std::string&, const std::string&, const std::string&, const std::string&)
{
    return false;
}
std::string clsMain::strUnificarPeriodo(const std::string& p_strPeriodo) { return p_strPeriodo; }

std::string strFormatoInternet(const std::string&, const std::string&, const std::string&) { return "MI_FORMATO_XML"; }

} // namespace tormik
