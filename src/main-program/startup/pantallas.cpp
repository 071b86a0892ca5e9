// The start-up module's calls into the screen manager.
#include "main-program/startup/pantallas.h"
#include "main-program/startup/kovel_main.h"

#include "database/interfaz_almac_dao36.h"
#include "platform/runtime_error.h"
#include "screens/cls_definicion_pantalla.h"
#include "screens/cls_gestor_pantallas.h"
#include "screens/cls_interfaz_pantalla.h"
#include "screens/f_inicio.h"

#include <QString>

namespace KOVEL_MAIN::pantallas {

namespace {

// The splash window while the start-up shows it.
std::unique_ptr<F_INICIO>& inicio()
{
    static std::unique_ptr<F_INICIO> ventana;
    return ventana;
}

clsGestorPantallas& gestor()
{
    if (!objGestorPantallas) throw kovel::RuntimeError(91, "Object variable or With block variable not set");
    return *objGestorPantallas;
}

} // namespace

void Enfocar(const std::string& strObjeto, const std::string& strPropiedad, QWidget*& frm,
             const std::string& strInterfaz)
{
    gestor().Enfocar(strObjeto, strPropiedad, frm, strInterfaz);
}

void ComprobarControlInterfaz(const std::string& strObjeto, const std::string& strPropiedad,
                              const std::string& strInterfaz)
{
    const std::string clave = gestor().strClaveCampoInterfaz(strObjeto, strPropiedad);
    auto interfaz = gestor().Interfaces()->item(strInterfaz).objectAs<clsInterfazPantalla>();
    if (!interfaz) throw kovel::RuntimeError(13, "Type mismatch");
    (void)interfaz->Controles->collection(clave)->count();
}

void CrearGestorPantallas()
{
    objGestorPantallas = std::make_shared<clsGestorPantallas>();
}

void MostrarPantallaInicio(const std::string& strAplicacion, const std::string& strEjercicio)
{
    gestor().ObtenerPantallaInicio(inicio());
    if (!inicio()) throw kovel::RuntimeError(91, "Object variable or With block variable not set");
    inicio()->strAplicacion = QString::fromStdString(strAplicacion);
    inicio()->strEjercicio = QString::fromStdString(strEjercicio);
    inicio()->show();
}

void TextoInicio(const std::string& strMensaje)
{
    if (inicio()) inicio()->strMensaje(QString::fromStdString(strMensaje));
}

bool booCargarGestorPantallas()
{
    return gestor().booCargarGestorPantallas(*objBDLectura);
}

void CerrarPantallaInicio()
{
    if (inicio()) inicio()->Descargar();
    inicio().reset();
}

void LiberarGestorPantallas()
{
    objGestorPantallas.reset();
}

void AplicarDefinicion(QWidget* p_frmVentana, const std::string& p_strPantalla, const std::string& p_strIdioma,
                       bool p_booCentrar)
{
    auto definicion = gestor().Definiciones()->item(p_strPantalla).objectAs<clsDefinicionPantalla>();
    if (!definicion) throw kovel::RuntimeError(13, "Type mismatch");
    definicion->booInicializarPantalla(p_frmVentana, p_strIdioma, p_booCentrar);
}

} // namespace KOVEL_MAIN::pantallas
