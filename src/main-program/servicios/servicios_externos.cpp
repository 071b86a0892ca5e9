// Registration of the update and settings components.
#include "main-program/servicios/servicios_externos.h"

#include "external/cls_ges_actualiz.h"
#include "external/windows/cls_ges_param_app.h"
#include "external/windows/ventanas_actualizacion.h"
#include "main-program/commands/gestor_actualizaciones.h"
#include "main-program/commands/gestor_parametros.h"

namespace servicios_externos {

namespace {

// Adapts the library's update manager to the interface the commands use, keeping one library
// object for the adapter's lifetime. The shared-folder flag is stored in that object and is not an
// argument of GestionarActualizaciones, so it has to be set on the same instance beforehand.
class GesActualiz : public componentes::GesActualiz {
public:
    void GestionarActualizaciones(bool p_booPruebas, const std::string& p_strIdioma,
                                  const std::string& p_strArchivoINI, std::int32_t p_lngAppMajor,
                                  std::int32_t p_lngAppMinor, std::int32_t p_lngAppRevision,
                                  const std::string& p_strCarpetaTrabajo, bool& p_booTerminarAplicacion,
                                  bool& p_booLanzarCopiaSeguridad) override
    {
        // The last two flags are references: through them the library can tell the caller to end
        // the application or to start a backup. This adapter acts on neither.
        m_objeto.GestionarActualizaciones(p_booPruebas, p_strIdioma, p_strArchivoINI, p_lngAppMajor, p_lngAppMinor,
                                          p_lngAppRevision, p_strCarpetaTrabajo, p_booTerminarAplicacion,
                                          p_booLanzarCopiaSeguridad);
    }
    void booCarpetaCompartida(bool p_boo) override { m_objeto.booCarpetaCompartida = p_boo; }

private:
    clsGesActualiz m_objeto;
};

// Adapts the settings manager in the same way, but with no setters: everything it needs arrives in
// the one call.
class GesParamApp : public componentes::GesParamApp {
public:
    void Gestionar(const std::string& p_strIdioma, const std::string& p_strINI, const std::string& p_strBdW,
                   const std::string& p_strBdN, const std::string& p_strEXE, std::int32_t p_lngAppMajor,
                   std::int32_t p_lngAppMinor, std::int32_t p_lngAppRevision, bool& p_booHabiliarCSA) override
    {
        // p_booHabiliarCSA is passed by reference, so a change the library makes to it is seen by
        // the caller.
        m_objeto.Gestionar(p_strIdioma, p_strINI, p_strBdW, p_strBdN, p_strEXE, p_lngAppMajor, p_lngAppMinor,
                           p_lngAppRevision, p_booHabiliarCSA);
    }

private:
    clsGesParamApp m_objeto;
};

} // namespace

void Registrar()
{
    kovel::externo::InstalarVentanasActualizacion();
    // Each request gets a new adapter with its own library object, so the shared-folder flag must
    // be set again on every new one.
    componentes::RegistrarGesActualiz([] { return std::make_unique<GesActualiz>(); });
    componentes::RegistrarGesParamApp([] { return std::make_unique<GesParamApp>(); });
}

} // namespace servicios_externos
