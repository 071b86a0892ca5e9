// The start-up module's calls into the VAT engine and the heading catalogue.
#include "main-program/startup/motor.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/programa.h"

#include "database/interfaz_almac_dao36.h"
#include "platform/message_box.h"
#include "vat/gestor_iva.h"
#include "vat/headings/control_epigrafes.h"

namespace KOVEL_MAIN::motor {

namespace {

// The catalogue of the last booCargarEpigrafes when it loaded in full, and
// the read database it was loaded from.
std::weak_ptr<clsControlEpigrafes> g_catalogoCompleto;
std::weak_ptr<kovel::db::Database> g_baseCatalogo;

} // namespace

bool booCargarEpigrafes()
{
    g_catalogoCompleto.reset();
    objControlEpigrafes = std::make_shared<clsControlEpigrafes>();
    const bool cargado = objControlEpigrafes->booCargar(objBDLectura->Dtb, programa::kEjercicioVigente);
    if (cargado) {
        g_catalogoCompleto = objControlEpigrafes;
        g_baseCatalogo = objBDLectura->Dtb;
    }
    return cargado;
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
    // The engine would load the very catalogue start-up has loaded (same
    // read database, same exercise): it takes that one instead.
    auto catalogo = g_catalogoCompleto.lock();
    const bool mismo = catalogo && catalogo == objControlEpigrafes && objBDLectura && objBDLectura->Dtb &&
                       objBDLectura->Dtb == g_baseCatalogo.lock();
    objGestorIVA->CatalogoCargado(mismo ? catalogo : nullptr);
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
