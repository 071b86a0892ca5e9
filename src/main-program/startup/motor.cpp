// The start-up module's calls into the VAT engine and the heading catalogue.
#include "main-program/startup/motor.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/programa.h"

#include "database/interfaz_almac_dao36.h"
#include "platform/message_box.h"
#include "vat/gestor_iva.h"
#include "vat/headings/control_epigrafes.h"

namespace KOVEL_MAIN::motor {

bool booCargarEpigrafes()
{
    objControlEpigrafes = std::make_shared<clsControlEpigrafes>();
    return objControlEpigrafes->booCargar(objBDLectura->Dtb, programa::kEjercicioVigente);
}
bool booInicializarIVA()
{
    objGestorIVA = std::make_shared<clsGestorIVA>();
    return objGestorIVA->booInicializar("Titulo", "DECLARANTE", "DECLARACION", "DEC_303", "DEC_310", "DEC_390",
                                        "DEC_391", "DEC_322", "DEC_353", "ENTIDAD_353", "LISTA_ENTIDADES", "FACTURAS",
                                        "CABECERA", booModelo310Disponible, programa::kEjercicioVigente);
}

bool booPasarObjetosIVA()
{
    auto lista = [](const char* nombre) { return colListas->collection(nombre); };
    return objGestorIVA->booPasarObjetos(objGestorObjetos, objBDLectura, objGestorMensajes, lista("EPIGRAFES"),
                                         lista("EPIGRAFES_SIMP"), lista("SECCIONES"), lista("SIGLAS"),
                                         lista("PROVINCIAS"), lista("PERIODOS"), lista("CNAE"),
                                         lista("TIPO_PRORRATA"));
}

void PonerIdioma(const std::string& strIdioma)
{
    kovel::setMessageLanguage(strIdioma);
    if (objGestorIVA) objGestorIVA->PonerIdioma(strIdioma);
}

} // namespace KOVEL_MAIN::motor
