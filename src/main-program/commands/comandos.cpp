// The drivers of the main window's commands (see comandos.h). Each runs its
// steps under one trap titled as its error box: a step that throws shows its
// box and the command goes on with the steps that do not need the failed
// one, so the component is released, shared network access given back and
// the work database connected again on every way out.
#include "main-program/commands/comandos.h"
#include "main-program/commands/abrir_documentos.h"
#include "main-program/commands/gestor_actualizaciones.h"
#include "main-program/commands/gestor_copia_seguridad.h"
#include "main-program/commands/gestor_parametros.h"
#include "main-program/commands/gestor_presentacion.h"
#include "main-program/commands/proc_dec.h"

#include "common/b_api.h"
#include "database/interfaz_almac_dao36.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/programa.h"
#include "main-program/taxpayers/red_declarantes.h"
#include "messages/gestor_mensajes.h"
#include "platform/database.h"
#include "platform/error_trap.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/told_boxes.h"

#include <QThread>

namespace comandos {

namespace {

// The components a command needs, and the message ("PAN") that tells that
// one is not installed.
enum class Componente { CopiaSeguridad = 130, ProcDec = 131, Presentacion = 132, Actualizaciones = 133,
                        Parametros = 134 };

// A component that is not there: the command's box says so in the user's
// language (error 429, "can't create object", in the system's own words).
[[noreturn]] void sinComponente(VentanaPrincipal& v, Componente c)
{
    throw kovel::RuntimeError(429, KOVEL_MAIN::strObtenerMensaje("PAN", static_cast<std::int32_t>(c), v.strIdioma()));
}

[[noreturn]] void sinObjeto()
{
    throw kovel::RuntimeError(91, "Object variable or With block variable not set");
}

clsInterfazAlmacDAO36& bdEscritura()
{
    if (!KOVEL_MAIN::objBDEscritura) sinObjeto();
    return *KOVEL_MAIN::objBDEscritura;
}

std::shared_ptr<kovel::db::Database> dtbLectura()
{
    if (!KOVEL_MAIN::objBDLectura) sinObjeto();
    return KOVEL_MAIN::objBDLectura->Dtb;
}

// The command's messages: information icon, OK, the window's title.
void informar(VentanaPrincipal& v, const std::string& texto)
{
    kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, v.strTitulo(), texto);
}

void informarMensaje(VentanaPrincipal& v, std::int32_t numero, const std::string& sufijo = {})
{
    informar(v, KOVEL_MAIN::strObtenerMensaje("PAN", numero, v.strIdioma()) + sufijo);
}

// Connects the work database again, shared and writable; a failure is
// reported by the connection's own box. On a read-only file system a
// connection still held is kept: opened again it could only be lost.
void reconectar()
{
    if (bdEscritura().Dtb && bdEscritura().Dtb->isOpen() && kovel::files::onReadOnlyFileSystem(strBDEscritura()))
        return;
    bdEscritura().booConectar(strBDEscritura(), false, false);
}

} // namespace

std::string strBDEscritura() { return programa::strRuta(KOVEL_MAIN::strCarpetaTrabajo, programa::kBDEscritura); }
std::string strBDLectura() { return programa::strRuta(programa::strCarpetaPrograma(), programa::kBDLectura); }
std::string strBDRed() { return programa::strRuta(programa::strCarpetaPrograma(), programa::kBDRed); }
std::string strFicheroINI() { return programa::strFicheroINI(); }
std::string strPrograma() { return programa::strRuta(programa::strCarpetaPrograma(), programa::kNombre); }
bool booPruebas() { return programa::lngRevision() > 0; }

void HacerCopiaSeguridad(VentanaPrincipal& p_ventana)
{
    const char* titulo = "Hacer copia seguridad";
    kovel::ErrorTrap trap;
    bool exclusivo = false;
    trap.step(titulo, [&] { exclusivo = red_declarantes::booAccesoExclusivo(p_ventana.strTitulo(), p_ventana.strIdioma()); });
    if (!exclusivo) {
        trap.step(titulo, [&] { reconectar(); });
        return;
    }
    trap.step(titulo, [&] { bdEscritura().CerrarBD(); });

    std::unique_ptr<componentes::GestorCopiaSeguridad> gestor;
    const bool creado = trap.step(titulo, [&] {
        gestor = componentes::CrearGestorCopiaSeguridad();
        if (!gestor) sinComponente(p_ventana, Componente::CopiaSeguridad);
    });
    if (creado) {
        // Each value is its own step: one that fails does not keep the
        // others from the manager.
        trap.step(titulo, [&] { gestor->strIdioma(p_ventana.strIdioma()); });
        trap.step(titulo, [&] { gestor->strClave(kClaveCopia); });
        trap.step(titulo, [&] { gestor->strModelo(kModeloCopia); });
        trap.step(titulo, [&] { gestor->intEjercicio(static_cast<std::int16_t>(programa::kEjercicioVigente)); });
        trap.step(titulo, [&] { gestor->strEjercicio(std::to_string(programa::kEjercicioVigente)); });
        trap.step(titulo, [&] { gestor->strCarpetaTrabajo(KOVEL_MAIN::strCarpetaTrabajo); });
        trap.step(titulo, [&] { gestor->strCarpetaSeleccionArchivos(KOVEL_MAIN::strCarpetaTrabajo); });
        bool agregado = false;
        trap.step(titulo, [&] { agregado = gestor->booAgregarFichero("", programa::kBDEscritura); });
        if (agregado) {
            std::string fichero;
            bool cancelado = false;
            bool salvado = false;
            if (trap.step(titulo, [&] { salvado = gestor->booSalvar(fichero, cancelado); })) {
                // The manager answers True for a save the user cancelled:
                // nothing was written, so nothing is claimed.
                if (salvado && !cancelado)
                    trap.step(titulo, [&] { informarMensaje(p_ventana, 33, " " + fichero); });
                else if (!cancelado)
                    trap.step(titulo, [&] { informarMensaje(p_ventana, 35); });
            }
        }
    }
    trap.step(titulo, [&] { gestor.reset(); });
    trap.step(titulo, [&] { red_declarantes::booConectarAccesoCompartido(); });
    trap.step(titulo, [&] { reconectar(); });
}

void RecuperarCopiaSeguridad(VentanaPrincipal& p_ventana)
{
    const char* titulo = "Recuperar Copia Seguridad";
    // Every box that told of a failure or a refusal on the way, the backup
    // manager's and the converter's as well as this command's own.
    const kovel::ToldBoxes avisos;
    kovel::ErrorTrap trap;
    bool exclusivo = false;
    bool restaurado = false;
    bool cancelado = false;
    trap.step(titulo, [&] { exclusivo = red_declarantes::booAccesoExclusivo(p_ventana.strTitulo(), p_ventana.strIdioma()); });
    if (exclusivo) {
        // An error before the manager exists restores nothing and leaves
        // the window enabled.
        std::unique_ptr<componentes::GestorCopiaSeguridad> gestor;
        const bool creado = trap.step(titulo, [&] { bdEscritura().CerrarBD(); }) && trap.step(titulo, [&] {
            gestor = componentes::CrearGestorCopiaSeguridad();
            if (!gestor) sinComponente(p_ventana, Componente::CopiaSeguridad);
        });
        if (creado) {
            trap.step(titulo, [&] { gestor->strIdioma(p_ventana.strIdioma()); });
            trap.step(titulo, [&] { gestor->strClave(kClaveCopia); });
            trap.step(titulo, [&] { gestor->strCarpetaTrabajo(KOVEL_MAIN::strCarpetaTrabajo); });
            trap.step(titulo, [&] { gestor->booCarpetaCompartida(KOVEL_MAIN::booCarpetaCompartida); });
            trap.step(titulo, [&] { gestor->strCarpetaSeleccionArchivos(KOVEL_MAIN::strCarpetaTrabajo); });
            trap.step(titulo, [&] { gestor->strBDLectura(strBDLectura()); });
            trap.step(titulo, [&] {
                gestor->strBDPlantilla(programa::strRuta(programa::strCarpetaPrograma(), programa::kBDVacia));
            });
            trap.step(titulo, [&] { gestor->strFIni(strFicheroINI()); });
            trap.step(titulo, [&] { gestor->colConsultas()->add(kovel::Value(std::string("RESUMEN_DECLARANTES"))); });
            trap.step(titulo, [&] { gestor->objConversorBD(KOVEL_MAIN::objConversionBD); });
            trap.step(titulo, [&] { p_ventana.Habilitar(false); });
            if (trap.step(titulo, [&] { restaurado = gestor->booRestaurar(cancelado, true); })) {
                // The success is not claimed after any error box of the
                // command, whoever showed it.
                if (restaurado && !cancelado && trap.ok() && avisos.count() == 0)
                    trap.step(titulo, [&] { informarMensaje(p_ventana, 34); });
                else if (!restaurado && !cancelado)
                    trap.step(titulo, [&] { informarMensaje(p_ventana, 36); });
            }
        }
        trap.step(titulo, [&] { p_ventana.Habilitar(true); });
        trap.step(titulo, [&] { gestor.reset(); });
        trap.step(titulo, [&] { red_declarantes::booConectarAccesoCompartido(); });
    }
    // Whether or not anything was restored.
    trap.step(titulo, [&] { reconectar(); });
    trap.step(titulo, [&] { KOVEL_MAIN::ActualizarTablasBDL_BDE(); });
    // The lists open underneath show the restored returns.
    if (restaurado && !cancelado)
        trap.step(titulo, [&] { p_ventana.RefrescarListas(); });
}

void ExportarDeclaraciones(VentanaPrincipal& p_ventana)
{
    const char* titulo = "mnuExportar_Click";
    kovel::ErrorTrap trap;
    std::unique_ptr<componentes::ProcDec> ventana;
    const bool iniciada = trap.step(titulo, [&] {
        ventana = componentes::CrearProcDec();
        if (!ventana) sinComponente(p_ventana, Componente::ProcDec);
        ventana->IniciarModoExportacion(p_ventana.strIdioma(), dtbLectura(), bdEscritura().Dtb);
    });
    if (iniciada) trap.step(titulo, [&] { ventana->MostrarModal(); });
    trap.step(titulo, [&] { ventana.reset(); });
}

void ImportarDeclaraciones(VentanaPrincipal& p_ventana)
{
    const char* titulo = "mnuImportar_Click";
    kovel::ErrorTrap trap;
    bool exclusivo = false;
    trap.step(titulo, [&] { exclusivo = red_declarantes::booAccesoExclusivo(p_ventana.strTitulo(), p_ventana.strIdioma()); });
    if (!exclusivo) return;
    // The file the work connection holds now is the one reopened.
    std::string fichero;
    trap.step(titulo, [&] {
        if (!bdEscritura().Dtb) sinObjeto();
        fichero = bdEscritura().Dtb->path();
        bdEscritura().CerrarBD();
    });
    std::unique_ptr<componentes::ProcDec> ventana;
    const bool iniciada = trap.step(titulo, [&] {
        ventana = componentes::CrearProcDec();
        if (!ventana) sinComponente(p_ventana, Componente::ProcDec);
        ventana->IniciarModoImportacion(p_ventana.strIdioma(), dtbLectura(), fichero);
    });
    if (iniciada) trap.step(titulo, [&] { ventana->MostrarModal(); });
    trap.step(titulo, [&] { ventana.reset(); });
    bool reconectada = false;
    trap.step(titulo, [&] {
        reconectada = bdEscritura().booConectar(fichero, false, false);
        if (!reconectada)
            kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, programa::kTituloPrograma,
                               "No se pudo abrir '" + fichero + "'.");
    });
    trap.step(titulo, [&] { red_declarantes::booConectarAccesoCompartido(); });
    // The lists open underneath show the returns the import brought.
    if (iniciada && reconectada)
        trap.step(titulo, [&] { p_ventana.RefrescarListas(); });
}

void ImpresionInternet(VentanaPrincipal& p_ventana)
{
    const char* titulo = "Menu Impresión/Internet";
    kovel::ErrorTrap trap;
    bool exclusivo = false;
    trap.step(titulo, [&] { exclusivo = red_declarantes::booAccesoExclusivo(p_ventana.strTitulo(), p_ventana.strIdioma()); });
    if (!exclusivo) return;
    std::unique_ptr<componentes::GesPresentacion> gestor;
    std::shared_ptr<componentes::Presentacion> presentacion;
    const bool preparado = trap.step(titulo, [&] {
        gestor = componentes::CrearGesPresentacion();
        presentacion = componentes::CrearPresentacion();
        if (!gestor || !presentacion) sinComponente(p_ventana, Componente::Presentacion);
        const std::string idioma = p_ventana.strIdioma();
        presentacion->strIdioma(idioma);
        gestor->strIdioma(idioma);
        gestor->strBD(strBDEscritura());
        if (!KOVEL_MAIN::objGestorMensajes) sinObjeto();
        gestor->strCaption(KOVEL_MAIN::objGestorMensajes->strMensaje("PAN", 37, idioma));
        gestor->strConsulta(kConsultaPresentacion);
        gestor->strFicConfiguracion(strFicheroINI());
        gestor->booExclusivo(false);
        gestor->objPresentacion(presentacion);
    });
    if (preparado) {
        bool cargada = false;
        trap.step(titulo, [&] { cargada = gestor->booCargarConfiguracion(strBDLectura()); });
        if (cargada) {
            // The selection window is modeless; the window stays disabled
            // while the filing manager waits for it.
            trap.step(titulo, [&] { p_ventana.Habilitar(false); });
            trap.step(titulo, [&] { gestor->booMostrarPantallaSeleccion(); });
            trap.step(titulo, [&] {
                p_ventana.Habilitar(true);
                p_ventana.Enfocar();
            });
            // The runs stamped returns: the lists open underneath show it.
            trap.step(titulo, [&] { p_ventana.RefrescarListas(); });
        }
    }
    trap.step(titulo, [&] {
        if (gestor) gestor->Cerrar();
    });
    trap.step(titulo, [&] {
        gestor.reset();
        presentacion.reset();
    });
    trap.step(titulo, [&] { red_declarantes::booConectarAccesoCompartido(); });
}

void EscritoRectificacion(VentanaPrincipal& p_ventana)
{
    kovel::ErrorTrap trap;
    trap.step("mnuEscrito", [&] { KOVEL_MAIN::MostrarEscritoRectificacion(p_ventana.strIdioma(), "", ""); });
}

void ContestacionRequerimiento(VentanaPrincipal& p_ventana)
{
    kovel::ErrorTrap trap;
    trap.step("mnuRequer", [&] { KOVEL_MAIN::MostrarContestacionRequerimiento(p_ventana.strIdioma(), "", ""); });
}

void RecursoReposicion(VentanaPrincipal& p_ventana)
{
    kovel::ErrorTrap trap;
    trap.step("mnuRecurso", [&] { KOVEL_MAIN::MostrarRecursoReposicion(p_ventana.strIdioma(), "", ""); });
}

void BuscarActualizaciones(VentanaPrincipal& p_ventana)
{
    const char* titulo = "mnuBuscarAct_Click";
    kovel::ErrorTrap trap;
    bool terminar = false;
    bool copia = false;
    std::unique_ptr<componentes::GesActualiz> gestor;
    const bool creado = trap.step(titulo, [&] {
        gestor = componentes::CrearGesActualiz();
        if (!gestor) sinComponente(p_ventana, Componente::Actualizaciones);
    });
    if (creado) trap.step(titulo, [&] { gestor->booCarpetaCompartida(KOVEL_MAIN::booCarpetaCompartida); });
    if (creado)
        trap.step(titulo, [&] {
            gestor->GestionarActualizaciones(booPruebas(), p_ventana.strIdioma(), strFicheroINI(), programa::lngMajor(),
                                             programa::lngMinor(), programa::lngRevision(),
                                             KOVEL_MAIN::strCarpetaTrabajo, terminar, copia);
        });
    // The backup the wizard asks for runs before the program is asked to end.
    if (copia) trap.step(titulo, [&] { HacerCopiaSeguridad(p_ventana); });
    trap.step(titulo, [&] { gestor.reset(); });
    if (terminar) trap.step(titulo, [&] { p_ventana.Descargar(); });
}

void Configuracion(VentanaPrincipal& p_ventana)
{
    auto trap = kovel::ErrorTrap::silent();
    const char* titulo = "mnuConfiguracion_Click";
    std::unique_ptr<componentes::GesParamApp> gestor;
    const bool creado = trap.step(titulo, [&] {
        gestor = componentes::CrearGesParamApp();
        if (!gestor) sinComponente(p_ventana, Componente::Parametros);
    });
    if (creado)
        trap.step(titulo, [&] {
            bool habilitarCopiaAutomatica = true;
            gestor->Gestionar(p_ventana.strIdioma(), strFicheroINI(), strBDEscritura(), strBDRed(), strPrograma(),
                              programa::lngMajor(), programa::lngMinor(), programa::lngRevision(),
                              habilitarCopiaAutomatica);
        });
    // Nothing is read again afterwards.
    trap.step(titulo, [&] { gestor.reset(); });
}

void AbrirPaginaWeb(VentanaPrincipal& p_ventana, std::int32_t p_lngNumero, const std::string& p_strTitulo)
{
    kovel::ErrorTrap trap;
    std::string direccion;
    trap.step(p_strTitulo, [&] {
        if (!KOVEL_MAIN::objGestorMensajes) sinObjeto();
        direccion = KOVEL_MAIN::objGestorMensajes->strMensaje("AYUDA_WEB", p_lngNumero, p_ventana.strIdioma());
    });
    trap.step(p_strTitulo, [&] {
        std::string parametros, carpeta;
        B_API::booAbrirConProgramaAsociado(0, direccion, parametros, carpeta);
    });
    trap.step(p_strTitulo, [&] { QThread::msleep(100); });
}

} // namespace comandos
