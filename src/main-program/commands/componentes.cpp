// The registered factories of the components the main window's commands
// drive (see componentes.h).
#include "main-program/commands/documentos_anexos.h"
#include "main-program/commands/gestor_actualizaciones.h"
#include "main-program/commands/gestor_copia_seguridad.h"
#include "main-program/commands/gestor_parametros.h"
#include "main-program/commands/gestor_presentacion.h"
#include "main-program/commands/proc_dec.h"

#include <utility>

namespace componentes {

namespace {

template <class T>
Fabrica<T>& fabrica()
{
    static Fabrica<T> f;
    return f;
}

template <class T>
std::unique_ptr<T> crear()
{
    return fabrica<T>() ? fabrica<T>()() : nullptr;
}

} // namespace

void RegistrarGesActualiz(Fabrica<GesActualiz> p_fabrica) { fabrica<GesActualiz>() = std::move(p_fabrica); }
void RegistrarGesParamApp(Fabrica<GesParamApp> p_fabrica) { fabrica<GesParamApp>() = std::move(p_fabrica); }
void RegistrarGestorCopiaSeguridad(Fabrica<GestorCopiaSeguridad> p_fabrica)
{
    fabrica<GestorCopiaSeguridad>() = std::move(p_fabrica);
}
void RegistrarProcDec(Fabrica<ProcDec> p_fabrica) { fabrica<ProcDec>() = std::move(p_fabrica); }
void RegistrarGesPresentacion(Fabrica<GesPresentacion> p_fabrica) { fabrica<GesPresentacion>() = std::move(p_fabrica); }
void RegistrarPresentacion(Fabrica<Presentacion> p_fabrica) { fabrica<Presentacion>() = std::move(p_fabrica); }
void RegistrarRectificacion(Fabrica<Rectificacion> p_fabrica) { fabrica<Rectificacion>() = std::move(p_fabrica); }
void RegistrarRequerimiento(Fabrica<Requerimiento> p_fabrica) { fabrica<Requerimiento>() = std::move(p_fabrica); }
void RegistrarRecurso(Fabrica<Recurso> p_fabrica) { fabrica<Recurso>() = std::move(p_fabrica); }

std::unique_ptr<GesActualiz> CrearGesActualiz() { return crear<GesActualiz>(); }
std::unique_ptr<GesParamApp> CrearGesParamApp() { return crear<GesParamApp>(); }
std::unique_ptr<GestorCopiaSeguridad> CrearGestorCopiaSeguridad() { return crear<GestorCopiaSeguridad>(); }
std::unique_ptr<ProcDec> CrearProcDec() { return crear<ProcDec>(); }
std::unique_ptr<GesPresentacion> CrearGesPresentacion() { return crear<GesPresentacion>(); }
std::unique_ptr<Presentacion> CrearPresentacion() { return crear<Presentacion>(); }
std::unique_ptr<Rectificacion> CrearRectificacion() { return crear<Rectificacion>(); }
std::unique_ptr<Requerimiento> CrearRequerimiento() { return crear<Requerimiento>(); }
std::unique_ptr<Recurso> CrearRecurso() { return crear<Recurso>(); }

template <class T>
bool booRegistrado()
{
    return static_cast<bool>(fabrica<T>());
}
template bool booRegistrado<GesActualiz>();
template bool booRegistrado<GesParamApp>();
template bool booRegistrado<GestorCopiaSeguridad>();
template bool booRegistrado<ProcDec>();
template bool booRegistrado<GesPresentacion>();
template bool booRegistrado<Presentacion>();
template bool booRegistrado<Rectificacion>();
template bool booRegistrado<Requerimiento>();
template bool booRegistrado<Recurso>();

void Vaciar()
{
    fabrica<GesActualiz>() = nullptr;
    fabrica<GesParamApp>() = nullptr;
    fabrica<GestorCopiaSeguridad>() = nullptr;
    fabrica<ProcDec>() = nullptr;
    fabrica<GesPresentacion>() = nullptr;
    fabrica<Presentacion>() = nullptr;
    fabrica<Rectificacion>() = nullptr;
    fabrica<Requerimiento>() = nullptr;
    fabrica<Recurso>() = nullptr;
}

} // namespace componentes
