/*
 * Keeps the process's one set of window services, which an install swaps and the manager reads,
 * and names the entry window's file.
 */
#include "print-support/gmi/ventana_parametros.h"

#include "platform/paths.h"

namespace gmi {

namespace {
std::shared_ptr<ServiciosVentanas>& instalados()
{
    // Made on first use; null until something is installed.
    static std::shared_ptr<ServiciosVentanas> s;
    return s;
}
} // namespace

std::shared_ptr<ServiciosVentanas> instalarServiciosVentanas(std::shared_ptr<ServiciosVentanas> p_servicios)
{
    auto anterior = instalados();
    instalados() = std::move(p_servicios);
    return anterior;
}

std::shared_ptr<ServiciosVentanas> serviciosVentanas() { return instalados(); }

std::string strRutaFicPar() { return kovel::paths::dataFolder() + "/~FicPar.ini"; }

} // namespace gmi
