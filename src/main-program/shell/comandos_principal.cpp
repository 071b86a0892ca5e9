// The registration of the main window's commands (see comandos_principal.h).
#include "main-program/shell/comandos_principal.h"
#include "main-program/shell/comandos_mdi.h"
#include "main-program/shell/f_attcon.h"
#include "main-program/shell/f_infor.h"
#include "main-program/shell/mdi.h"

#include "main-program/commands/comandos.h"
#include "main-program/commands/documentos_anexos.h"
#include "main-program/commands/gestor_actualizaciones.h"
#include "main-program/commands/gestor_copia_seguridad.h"
#include "main-program/commands/gestor_parametros.h"
#include "main-program/commands/gestor_presentacion.h"
#include "main-program/commands/proc_dec.h"
#include "platform/error_trap.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace shell {

// Joins the menu registry to the command drivers. RegistrarComandosPrincipal stores closures under
// menu names; a closure made by driver or paginaWeb wraps the Mdi it receives in a VentanaMdi that
// lives for that one call, and the command works on the main window through it. The entries
// written as lambdas use the Mdi directly inside an ErrorTrap. Conditions made by registrados ask
// about the components each time they are called, not when the entry is registered.
std::string VentanaMdi::strIdioma() const { return m_mdi.strIdioma(); }
std::string VentanaMdi::strTitulo() const { return m_mdi.windowTitle().toStdString(); }
// Disabling twice keeps the first VentanasEncima, and enabling drops it. The destructor of a
// VentanaMdi drops it too but does not enable the window, so a command that disables the window
// must also enable it.
void VentanaMdi::Habilitar(bool p_booHabilitada)
{
    m_mdi.setEnabled(p_booHabilitada);
    if (p_booHabilitada) m_encima.reset();
    else if (!m_encima) m_encima = std::make_unique<VentanasEncima>(&m_mdi);
}
void VentanaMdi::Enfocar()
{
    m_mdi.activateWindow();
    m_mdi.setFocus();
}
void VentanaMdi::Descargar() { m_mdi.close(); }
void VentanaMdi::RefrescarListas()
{
    if (!m_mdi.mdiArea())
        return;
    for (QMdiSubWindow* sub : m_mdi.mdiArea()->subWindowList()) {
        QWidget* hija = sub ? sub->widget() : nullptr;
        // The lookup needs the signature with parentheses, while the call takes the bare name. It
        // finds only methods known to Qt's meta-object system, such as slots; children without one
        // are skipped.
        if (hija && hija->metaObject()->indexOfMethod("RefrescarLista()") >= 0)
            QMetaObject::invokeMethod(hija, "RefrescarLista");
    }
}

namespace {

using comandos_mdi::Comando;

// A driver run on the main window.
Comando driver(void (*fn)(comandos::VentanaPrincipal&))
{
    return [fn](Mdi& mdi) {
        // The wrapper ends when the driver returns, so the driver must not keep a reference to it.
        VentanaMdi ventana(mdi);
        fn(ventana);
    };
}

Comando paginaWeb(std::int32_t numero, const char* titulo)
{
    // The title is captured as a pointer, not copied, so it must live as long as the registry
    // entry; the callers pass literals.
    return [numero, titulo](Mdi& mdi) {
        VentanaMdi ventana(mdi);
        comandos::AbrirPaginaWeb(ventana, numero, titulo);
    };
}

void mostrarInformacion(Mdi& mdi, const std::string& idioma, bool conCasilla)
{
    F_INFOR informacion(&mdi);
    // Both members are set before exec because the window reads them once, when it is first shown.
    informacion.strIdioma = idioma;
    informacion.booMostrarCheck = conCasilla;
    informacion.exec();
}

template <class... T>
comandos_mdi::Disponible registrados()
{
    // The fold needs every listed component: mnuInternet, with GesPresentacion and Presentacion,
    // stays unavailable while either is missing.
    return [] { return (componentes::booRegistrado<T>() && ...); };
}

} // namespace

void RegistrarComandosPrincipal()
{
    using namespace componentes;
    // Calling this function again replaces the same entries instead of adding more, since the name
    // and index repeat.
    comandos_mdi::Registrar("mnuHacerCop", 0, driver(&comandos::HacerCopiaSeguridad),
                            registrados<GestorCopiaSeguridad>());
    comandos_mdi::Registrar("mnuRecuperarCop", 0, driver(&comandos::RecuperarCopiaSeguridad),
                            registrados<GestorCopiaSeguridad>());
    comandos_mdi::Registrar("mnuExportar", 0, driver(&comandos::ExportarDeclaraciones), registrados<ProcDec>());
    comandos_mdi::Registrar("mnuImportar", 0, driver(&comandos::ImportarDeclaraciones), registrados<ProcDec>());
    comandos_mdi::Registrar("mnuInternet", 0, driver(&comandos::ImpresionInternet),
                            registrados<GesPresentacion, Presentacion>());
    comandos_mdi::Registrar("mnuEscrito", 0, driver(&comandos::EscritoRectificacion), registrados<Rectificacion>());
    comandos_mdi::Registrar("mnuRequer", 0, driver(&comandos::ContestacionRequerimiento), registrados<Requerimiento>());
    comandos_mdi::Registrar("mnuRecurso", 0, driver(&comandos::RecursoReposicion), registrados<Recurso>());
    comandos_mdi::Registrar("mnuBuscarAct", 0, driver(&comandos::BuscarActualizaciones), registrados<GesActualiz>());
    comandos_mdi::Registrar("mnuConfiguracion", 0, driver(&comandos::Configuracion), registrados<GesParamApp>());

    comandos_mdi::Registrar("mnuAyInd", 0, [](Mdi& mdi) {
        auto trap = kovel::ErrorTrap::silent();
        trap.step("mnuAyInd_Click", [&] { mdi.MostrarAyuda("IVA", ""); });
    });
    comandos_mdi::Registrar("mnuPeriodos", 0, [](Mdi& mdi) {
        auto trap = kovel::ErrorTrap::silent();
        trap.step("mnuPeriodos_Click", [&] { mostrarInformacion(mdi, mdi.strIdioma(), false); });
    });
    comandos_mdi::Registrar("mnuMasDatos", 0, paginaWeb(3, "mnuMasDatos_Click"));
    comandos_mdi::Registrar("mnuNTV", 0, paginaWeb(1, "mnuNTV_Click"));
    comandos_mdi::Registrar("mnuNTV_IVA", 0, paginaWeb(2, "mnuNTV_IVA_Click"));
    comandos_mdi::Registrar("mnuPregFrec", 0, paginaWeb(5, "mnuPregFrec_Click"));
    comandos_mdi::Registrar("mnuAyCons", 0, [](Mdi& mdi) {
        kovel::ErrorTrap trap;
        trap.step("menu ayuda", [&] {
            F_ATTCON contactos(&mdi);
            contactos.strIdioma = mdi.strIdioma();
            contactos.exec();
        });
    });
    // The registered information window carries the check box (true); the one from mnuPeriodos
    // does not (false).
    comandos_mdi::RegistrarInformacion(
        [](Mdi& mdi, const std::string& idioma) { mostrarInformacion(mdi, idioma, true); });
}

} // namespace shell
