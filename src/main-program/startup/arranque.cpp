// Main, the start-up of the main program, and FinalizarAplicacion, its end.
//
// Main runs its steps in order under one failure flag. Steps marked Always
// run even after an earlier step failed; Guarded steps run only while none
// has. A step fails when its component answers False (the component has
// said why) or when it raises a run-time error, shown in a box titled
// "Main". A failed start shows one final message and releases everything.
// Once the program has been asked to end, no further step of either kind is
// taken and nothing more is written (a first run stays a first run): the
// start releases everything and fails without its final message.
#include "main-program/startup/kovel_main.h"
#include "backup/reemplazo_bd.h"
#include "external/cls_instalacion_cin.h"
#include "periods/actualizador.h"
#include "main-program/startup/actualizador_bd.h"
#include "external/cls_ges_actualiz.h"
#include "main-program/startup/conf_instalacion.h"
#include "main-program/startup/ejercicio_anterior.h"
#include "main-program/startup/gestor_red.h"
#include "main-program/startup/instalacion.h"
#include "main-program/startup/procesador_tareas.h"
#include "main-program/startup/arranque_prueba.h"
#include "main-program/startup/b_degub.h"
#include "main-program/startup/carga_adelantada.h"
#include "main-program/startup/motor.h"
#include "main-program/startup/opciones_desarrollo.h"
#include "main-program/startup/pantallas.h"
#include "main-program/startup/programa.h"

#include "backup/conversion_bd.h"
#include "common/zeg_fini.h"
#include "database/interfaz_almac_dao36.h"
#include "errors/gestor_errores.h"
#include "messages/gestor_mensajes.h"
#include "objects/gestor_objetos.h"
#include "periods/control_partidas.h"
#include "records/procesador_ficheros.h"
#include "platform/database.h"
#include "platform/end_request.h"
#include "platform/recordset.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/text.h"
#include "sql/gestor_conex_sql.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>
#include <unistd.h>

namespace KOVEL_MAIN {

namespace {

MostrarVentanaPrincipal g_mostrarVentanaPrincipal;

void contar(const std::string& suceso)
{
    if (prueba::observador) prueba::observador(suceso);
}

// The failure flag and the way steps run under it.
class Pasos {
public:
    bool fallo() const { return m_fallo; }

    // `f` answers whether the step succeeded.
    template <class F>
    void siempre(int paso, F&& f) { ejecutar(paso, std::forward<F>(f)); }
    template <class F>
    void protegido(int paso, F&& f)
    {
        if (!m_fallo) ejecutar(paso, std::forward<F>(f));
    }

private:
    template <class F>
    void ejecutar(int paso, F&& f)
    {
        if (kovel::ending::endRequested() != 0) {
            m_fallo = true;
            return;
        }
        contar("paso " + std::to_string(paso));
        if (prueba::pasosQueFallan.count(paso)) {
            m_fallo = true;
            return;
        }
        bool bien = false;
        kovel::ErrorTrap trap;
        trap.step("Main", [&] { bien = f(); });
        if (!trap.ok() || !bien) m_fallo = true;
    }

    bool m_fallo = false;
};

// Writes a setting unless it already holds that value: the file is then
// left as it was (each write is a safe rewrite of the whole file, which a
// start should not pay for nothing).
void EscribirINI(const std::string& fichero, const char* seccion, const char* clave, const std::string& valor)
{
    if (ZEG_FINI::strLeerINI(fichero, seccion, clave, "\x01") != valor)
        ZEG_FINI::booEscribirINI(fichero, seccion, clave, valor);
}

// A step of the definitions loaded ahead: takes the worker's result when
// there is one, else loads through the read database as it always did.
template <class T, class Cargar>
bool tomarOCargar(std::shared_ptr<T>& global, std::shared_ptr<T> adelantado, Cargar cargar)
{
    if (adelantado) {
        global = std::move(adelantado);
        return true;
    }
    auto carga = cargar();
    global = carga.objeto;
    return carga.bien;
}

bool contiene(const std::string& texto, std::string_view palabra)
{
    return kovel::text::ucaseTrim(texto).find(palabra) != std::string::npos;
}

} // namespace

namespace {

// What the database layer asks before it undoes a change cut short in a
// database of the work folder: whether another workstation's presence file
// lies in the "_Usuarios" folder beside it, and whether the file played
// back reads its version as the program's databases do (where it has
// T_VERSION at all). A presence file that a run of this machine holds or
// held is not another's (strOtroPuesto): the change of a run of ours that
// ended is ours to undo; nor is one whose holder's byte-range lock is seen
// here, since the engine's own test then sees that holder's locks too. Any
// other file counts, in a network installation and a local one alike (its
// data folder may be reached by two machines over a share whose locks
// neither sees): its lock proves nothing there.
//
// Asked by the start's own check (ComprobarCambioDeOtroPuesto), the guard
// keeps the name it refused with, and whether its flock was seen held, for
// that check to tell in its one box.
thread_local bool t_anotarRechazo = false;
thread_local std::string t_rechazo;
thread_local bool t_rechazoSostenido = false;

std::string strPuestoQueDetiene(const std::string& fichero)
{
    const std::string usuarios = (std::filesystem::path(fichero).parent_path() / "_Usuarios").string();
    const auto red = objGestorRed;
    bool sostenido = false;
    const std::string presencia =
        clsGestorRed::strOtroPuesto(usuarios, red ? red->strUsuario() : std::string(), false, &sostenido);
    if (t_anotarRechazo) {
        t_rechazo = presencia;
        t_rechazoSostenido = sostenido;
    }
    return presencia;
}

// The box of a workstation seen running (its presence file held) that may
// be in the middle of a change: nothing is offered to remove.
void AvisarPuestoEnMarcha(const std::string& bd, const std::string& presencia)
{
    kovel::showMessage(kovel::MsgIcon::Exclamation, kovel::MsgButtons::OK, programa::kTituloPrograma,
                       "Another workstation is running the program and may be in the middle of a change of '" + bd +
                           "': it is left as it is while that workstation holds its presence file '" + presencia +
                           "'. Start the program again once it has ended on every other workstation.");
}

// Before anything of the start opens the work database or the locks
// database (and before this copy registers): a change cut short in it that
// another workstation's presence file holds back is told here in one box.
// When nothing is seen holding that file, the box (Yes/No, No the default)
// offers to remove it once the user confirms that no other workstation
// runs the program: Yes removes it only while it is still unheld, the
// change is undone and the start goes on. When the file's flock is seen
// held, its workstation runs: the box says so and offers nothing to
// remove. Otherwise that box was the refusal and the start ends. The box
// stands with nothing of the database held: the undo has let go. With no
// such file nothing is done here, and the start's opens meet the change as
// ever.
bool ComprobarCambioDeOtroPuesto(const std::string& bd)
{
    if (!kovel::db::Database::mayHaveCutShortChange(bd)) return true;
    const std::string usuarios = (std::filesystem::path(bd).parent_path() / "_Usuarios").string();
    if (clsGestorRed::strOtroPuesto(usuarios, std::string()).empty()) return true;
    for (int vez = 0; vez < 20; ++vez) {
        t_anotarRechazo = true;
        t_rechazo.clear();
        t_rechazoSostenido = false;
        kovel::db::DbError err;
        const bool bien = kovel::db::Database::settle(bd, err);
        t_anotarRechazo = false;
        if (bien) return true;
        const std::string presencia = t_rechazo;
        if (!presencia.empty() && t_rechazoSostenido) {
            AvisarPuestoEnMarcha(bd, presencia);
            return false;
        }
        if (presencia.empty()) {
            // What the undo met besides (told here: the next open may find
            // it settled and say nothing).
            kovel::showInformation(programa::kTituloPrograma, err.description);
            return false;
        }
        kovel::MessageRequest caja;
        caja.icon = kovel::MsgIcon::Exclamation;
        caja.buttons = kovel::MsgButtons::YesNo;
        caja.defaultButton = kovel::MsgDefault::Second;
        caja.title = programa::kTituloPrograma;
        caja.text = "Another workstation may be in the middle of a change of '" + bd +
                    "': it is left as it is while the presence file '" + presencia +
                    "' is there. If no other workstation is running the program, that file can be removed now and "
                    "the change undone. Remove it? Answer Yes only when you are sure that no other workstation is "
                    "running the program.";
        if (kovel::showMessage(caja) != kovel::MsgAnswer::Yes) return false;
        std::string razon;
        switch (clsGestorRed::QuitarPresenciaLibre(presencia, razon)) {
        case clsGestorRed::Retirada::Quitada:
            break;
        case clsGestorRed::Retirada::Sostenida:
            // Taken by its workstation while the box stood.
            AvisarPuestoEnMarcha(bd, presencia);
            return false;
        case clsGestorRed::Retirada::Fallida:
            kovel::showMessage(kovel::MsgIcon::Exclamation, kovel::MsgButtons::OK, programa::kTituloPrograma,
                               "The presence file '" + presencia + "' could not be removed (" + razon +
                                   "): the change is left as it is.");
            return false;
        }
    }
    return false;
}

void InstalarGuardaCambiosCortados()
{
    kovel::db::Database::CutShortGuard guarda;
    guarda.otherWriter = [](const std::string& fichero) { return strPuestoQueDetiene(fichero); };
    guarda.fits = [](kovel::db::Database& base) {
        if (!base.hasTable("T_VERSION")) return true;
        if (!base.isPlainTable("T_VERSION")) return false;
        kovel::db::DbError err;
        auto filas = base.openRecordset("SELECT MAX(NUMERO) FROM T_VERSION", kovel::db::RecordsetType::ForwardOnly,
                                        err);
        kovel::Value v;
        return filas && !filas->eof() && filas->tryField(0, v, err) && kovel::leadingNumber(v.toText()) >= 1;
    };
    // A journal set aside is told in its one box, and the step that met it
    // goes on with the database as it was.
    guarda.tell = [](const kovel::db::DbError& err) {
        kovel::showMessage(kovel::MsgIcon::Exclamation, kovel::MsgButtons::OK, programa::kTituloPrograma,
                           err.description);
        return true;
    };
    kovel::db::Database::setCutShortGuard(std::move(guarda));
}

} // namespace

void InstalarVentanaPrincipal(MostrarVentanaPrincipal p_fn)
{
    g_mostrarVentanaPrincipal = std::move(p_fn);
}

bool Main(const std::string& p_strLineaComandos)
{
    using programa::strRuta;
    Pasos pasos;
    const std::string carpetaPrograma = programa::strCarpetaPrograma();
    std::string strFicheroINI;
    std::string strIdioma;
    std::string strTituloCorto;
    std::string strModelos;
    std::string strEjercicios;
    bool booPrimeraVez = false;
    bool booPrimerPuesto = true;
    std::string strRutaBDL;
    std::string strBDTrabajo;
    std::string strFicheroCSA;
    bool booPantallaInicio = false;
    bool booNuevaActualizacion = false;
    std::string strMensajeActualizacion;
    auto texto = [&](const std::string& t) { pantallas::TextoInicio(t); };

    pasos.siempre(1, [&] {
        strFicheroINI = programa::strFicheroINI();
        return true;
    });
    pasos.siempre(2, [&] {
        objOpcionesDesarrollo = std::make_shared<clsOpcionesDesarrollo>(programa::strFicheroDesarrollo());
        return true;
    });
    // The read database of step 19 is known from here on: its definitions
    // start loading ahead on worker threads, for steps 24 to 30 to take.
    const auto rutaBDL = [&] {
        return strRuta(objOpcionesDesarrollo->strValorVariable("RUTA_BDL", carpetaPrograma), programa::kBDLectura);
    };
    InstalarGuardaCambiosCortados();
    // Nothing writes the INI file between step 1 and step 9: what it says of
    // the installation now is what step 9 finds.
    if (objOpcionesDesarrollo)
        carga_adelantada::Empezar(rutaBDL(), carga_adelantada::RutaBDTrabajoInstalada(strFicheroINI));
    pasos.siempre(3, [&] {
        B_Degub::ActivarDepuracion(contiene(p_strLineaComandos, "DEBUG"));
        return true;
    });
    pasos.siempre(4, [&] {
        strIdioma = ZEG_FINI::strLeerINI(strFicheroINI, "Opciones", "Idioma", "C");
        kovel::setMessageLanguage(strIdioma);
        return true;
    });
    pasos.siempre(5, [&] {
        strTituloCorto = strIdioma == "E" ? "BEZ." : "I.V.A.";
        return true;
    });
    // The model-310 check always reads the install folder's read database,
    // never the developer's override of step 19.
    pasos.siempre(6, [&] {
        booModelo310Disponible = Actualizador::booComprobarModelo310(strRuta(carpetaPrograma, programa::kBDLectura));
        return true;
    });
    pasos.siempre(7, [&] {
        strModelos = strIdioma == "E" ? "303, 310, 322, 353, 390, 391 Ereduak" : "Modelos 303, 310, 322, 353, 390, 391";
        strEjercicios = "2006-" + std::to_string(programa::kEjercicioVigente);
        return true;
    });
    pasos.siempre(8, [&] {
        objConversionBD = std::make_shared<ClsConversionBD>();
        const std::pair<const char*, bool> tablas[] = {
            {"PERSONAS", true},        {"DECLARACIONES", true}, {"DEC_303", true},       {"DEC_310", true},
            {"DEC_390", true},         {"DEC_391", true},       {"DEC_322", true},       {"DEC_353", true},
            {"DEC_353_ENTIDADES", true}, {"LIBROS_FACTURAS", true}, {"PRORRATA", true},  {"T_IMPORTACION", true},
            {"ABECEDARIO", false},     {"EPIG_310", false},     {"EPIG_391", false},     {"LISTA_PERIODOS", false},
            {"MOD_SS", false},         {"T_DESTINOS", false},   {"TIPO_RES", false},     {"T_VERSION", false},
            {"CAMBIO_VERSION", false},
        };
        for (const auto& [tabla, datos] : tablas) objConversionBD->booAgregarTabla(tabla, datos);
        return true;
    });
    // The data folder's INI names, when its sweep below listed it.
    std::optional<std::vector<std::string>> inisDatos;
    // The shared files of a network installation are the data folder's
    // first-run copies of the work and network databases.
    pasos.siempre(9, [&] {
        // What a cut write of the databases left in the data folder first;
        // the same listing gives the network manager its INI files.
        std::vector<std::string> inis;
        if (kovel::backup::BarrerTemporalesBD(programa::strCarpetaDatos(), [&](const std::string& nombre) {
                if (clsGestorRed::booNombreINI(nombre)) inis.push_back(nombre);
            }))
            inisDatos = std::move(inis);
        ClsConfInstalacion conf;
        conf.lngVersionBD(clsActualizadorBD::kVersionActual);
        conf.strBDVacia(programa::kBDVacia);
        conf.clsConverBD(objConversionBD);
        std::string clave = "BD_ESCRITURA";
        conf.AgregarArchivosRed(strRuta(programa::strCarpetaDatos(), programa::kBDEscritura), clave);
        clave.clear();
        conf.AgregarArchivosRed(strRuta(programa::strCarpetaDatos(), programa::kBDRed), clave);
        conf.StrFicheroINI(strFicheroINI);
        // The installation's own check is the first to open the work
        // database: what holds a change cut short in it back is met first.
        if (!ComprobarCambioDeOtroPuesto(strRuta(conf.strCarpetaTrabajo(), programa::kBDEscritura))) return false;
        if (!conf.booCompletarInstalacion()) return false;
        // Installed: the data folder is kept in this machine's record, so
        // that a start with its disk not connected never installs anew on
        // the bare mount point.
        kovel::paths::recordDataFolder();
        booPrimeraVez = conf.booPrimeraVez();
        booPrimerPuesto = conf.booPrimerPuesto();
        strCarpetaTrabajo = conf.strCarpetaTrabajo();
        booCarpetaCompartida = conf.booCarpetaCompartida();
        return true;
    });
    // Step 10: the help pages' content package first (installed when the
    // install folder holds a new or changed "_HTML.CIN"; the build lays out
    // "_HTML" itself and ships none, so a user's start does nothing), its
    // outcome ignored; then the installation files listed in the INI file
    // are copied where missing.
    pasos.protegido(10, [&] {
        clsInstalacionCIN().GestionarArchivoCIN(strRuta(carpetaPrograma, "_HTML.CIN"));
        kovel::ErrorTrap trap;
        bool bien = false;
        trap.step("Completar Instalación", [&] { bien = clsInstalacion(strFicheroINI).booCompletarInstalacion(); });
        return bien && trap.ok();
    });
    pasos.siempre(11, [&] {
        // And in the work folder (the shared one of a network installation):
        // another workstation's, held while written, stay.
        kovel::backup::BarrerTemporalesBD(strCarpetaTrabajo);
        kovel::backup::BarrerCarpetasExpansion(strCarpetaTrabajo);
        strFicheroCSA = strRuta(strCarpetaTrabajo, "KOVEL09.CSA");
        strBDTrabajo = strRuta(strCarpetaTrabajo, programa::kBDEscritura);
        return true;
    });
    // What the automatic backup tool reads: when it cannot be written the
    // tool is not started (it would save what the entries named before),
    // the one box says why, and the start goes on.
    std::string strErrorCSA;
    pasos.protegido(12, [&] {
        // Both in one change of the file (none when it holds them already).
        std::vector<ZEG_FINI::ValorINI> valores;
        for (const ZEG_FINI::ValorINI& v : {ZEG_FINI::ValorINI{"CSA", "ArchivoCSA", strFicheroCSA},
                                            ZEG_FINI::ValorINI{"CSA_AGREGAR", "Archivo", strBDTrabajo}})
            if (ZEG_FINI::strLeerINI(strFicheroINI, v.strSeccion, v.strClave, "\x01") != v.strValor)
                valores.push_back(v);
        if (!valores.empty()) {
            try {
                ZEG_FINI::EscribirINIExigido(strFicheroINI, valores);
            } catch (const std::exception& e) {
                strErrorCSA = e.what();
            }
        }
        return true;
    });
    // The automatic backup tool is the program named in [CSA] Herramienta
    // (none by default: no backup), started with the INI path as its one
    // argument, no shell between, and waited for.
    pasos.protegido(13, [&] {
        const std::string herramienta = ZEG_FINI::strLeerINI(strFicheroINI, "CSA", "Herramienta", "");
        if (kovel::text::trim(herramienta).empty()) return true;
        if (!strErrorCSA.empty()) {
            kovel::showInformation("booLanzarProceso", strErrorCSA);
            return true;
        }
        kovel::ErrorTrap trap;
        trap.step("booLanzarProceso", [&] {
            std::string error;
            if (!kovel::process::run({kovel::paths::nativePath(kovel::text::trim(herramienta)), strFicheroINI}, &error))
                throw kovel::RuntimeError(53, error);
        });
        if (trap.ok()) return true;
        return kovel::showMessage(kovel::MsgIcon::Question, kovel::MsgButtons::YesNo, "",
                                  "No se pudo realizar la copia de seguridad automática.\n"
                                  "¿Desea continuar con la carga del programa?") == kovel::MsgAnswer::Yes;
    });
    pasos.siempre(14, [&] {
        pantallas::CrearGestorPantallas();
        return true;
    });
    pasos.protegido(15, [&] {
        pantallas::MostrarPantallaInicio(strTituloCorto + "\n\n" + strModelos + "\n", strEjercicios);
        booPantallaInicio = true;
        return true;
    });
    pasos.protegido(16, [&] {
        texto("Procesando Tareas ...");
        clsProcesadorTareas().PA_ProcesarTareasPendientes();
        return true;
    });
    // Step 17: the automatic update search, silent; what it found is handed
    // to the main window, which asks on its first activation. A revision
    // above 0 is a test build, whose downloads use the test server.
    pasos.protegido(17, [&] {
        // Also paints the splash: nothing else draws it while the search
        // waits on the network.
        texto("Buscando actualizaciones ...");
        clsGesActualiz actualizaciones;
        actualizaciones.booCarpetaCompartida = booCarpetaCompartida;
        actualizaciones.ComprobarActualizaciones(programa::lngRevision() > 0, strIdioma, strFicheroINI,
                                                 programa::lngMajor(), programa::lngMinor(), programa::lngRevision(),
                                                 strCarpetaTrabajo, booNuevaActualizacion, strMensajeActualizacion);
        return true;
    });
    pasos.protegido(18, [&] {
        texto("Abriendo el Interfaz de Red ...");
        // The locks database gets the work database's treatment of a change
        // cut short: undone when this machine's run left it, the question
        // naming the presence file otherwise; only another copy's hold of
        // it is the refusal below.
        if (!ComprobarCambioDeOtroPuesto(strRuta(strCarpetaTrabajo, programa::kBDRed))) {
            carga_adelantada::Terminar();
            return false;
        }
        objGestorRed = std::make_shared<clsGestorRed>(programa::strCarpetaDatos(), inisDatos ? &*inisDatos : nullptr);
        objGestorRed->booCarpetaCompartida(booCarpetaCompartida);
        std::string usuarios = strRuta(strCarpetaTrabajo, "_Usuarios");
        if (!objGestorRed->booInicializar(usuarios)) return false;
        objGestorRed->strBD_RED(strRuta(strCarpetaTrabajo, programa::kBDRed));
        if (objGestorRed->booConectarAccesoCompartido()) return true;
        // A refused start holds no database behind its box: what the early
        // loader opened ahead (the work database among it) is closed first,
        // once its threads are done, so the copy that holds the office's
        // databases may replace them while the box stands.
        carga_adelantada::Terminar();
        kovel::showInformation(programa::kTituloPrograma, "El programa está bloqueado por otro usuario.");
        return false;
    });
    pasos.protegido(19, [&] {
        strRutaBDL = rutaBDL();
        return true;
    });
    pasos.protegido(20, [&] {
        texto("Abriendo base de datos de lectura");
        objBDLectura = std::make_shared<clsInterfazAlmacDAO36>();
        return objBDLectura->booConectar(strRutaBDL, false, true);
    });
    pasos.protegido(21, [&] { return clsActualizadorBD().booComprobarVersionBD(strBDTrabajo); });
    pasos.protegido(22, [&] {
        texto("Abriendo base de datos de escritura");
        objBDEscritura = std::make_shared<clsInterfazAlmacDAO36>();
        return objBDEscritura->booConectar(strBDTrabajo, false, false);
    });
    pasos.protegido(23, [&] {
        texto("Cargando el gestor de mensajes");
        objGestorMensajes = std::make_shared<clsGestorMensajes>();
        // Through the read database opened at step 20 (the same file).
        return objGestorMensajes->booInicializar(objBDLectura->Dtb, "CON", "CON").toBool().value_or(false);
    });
    pasos.protegido(24, [&] {
        texto("Cargando el gestor de pantallas");
        return tomarOCargar(objGestorPantallas, carga_adelantada::Pantallas(strRutaBDL),
                            [&] { return CargarPantallas(*objBDLectura); });
    });
    pasos.protegido(25, [&] {
        texto("Cargando el gestor de objetos");
        return tomarOCargar(objGestorObjetos, carga_adelantada::Objetos(strRutaBDL),
                            [&] { return CargarObjetos(*objBDLectura); });
    });
    pasos.protegido(26, [&] {
        texto("Cargando el gestor de ficheros");
        return tomarOCargar(objProcesadorFicheros, carga_adelantada::Formatos(strRutaBDL),
                            [&] { return CargarFormatos(*objBDLectura); });
    });
    pasos.protegido(27, [&] {
        texto("Cargando el gestor de conexiones SQL");
        return tomarOCargar(objGestorConexSQL, carga_adelantada::ConexionesSQL(strRutaBDL),
                            [&] { return CargarConexionesSQL(objBDLectura); });
    });
    pasos.protegido(28, [&] {
        return tomarOCargar(colListas, carga_adelantada::Listas(strRutaBDL),
                            [&] { return CargarListas(*objBDLectura); });
    });
    pasos.protegido(29, [&] {
        auto diseño = kovel::Collection::create();
        objGestorConexSQL->DiseñoBaseDatos(diseño);
        return objBDEscritura->booValidarDiseñoBaseDatos(diseño).toBool().value_or(false);
    });
    pasos.protegido(30, [&] {
        texto("Cargando el gestor de errores");
        // Loaded through the read database opened at step 20 (the same
        // file), rather than opening it once more.
        return tomarOCargar(objGestorErrores, carga_adelantada::Errores(strRutaBDL),
                            [&] { return CargarErrores(*objBDLectura, strRutaBDL); });
    });
    pasos.protegido(31, [&] { return motor::booCargarEpigrafes(); });
    pasos.protegido(32, [&] {
        texto("Cargando el gestor de IVA");
        // The second call is made whatever the first answered.
        bool inicializado = motor::booInicializarIVA();
        bool pasados = motor::booPasarObjetosIVA();
        return inicializado && pasados;
    });
    pasos.siempre(33, [&] {
        strFicheroAyuda = strRuta(strRuta(carpetaPrograma, "_HTML"), "NORMATIVA_C.HTML");
        return true;
    });
    // Last year's data are offered on a first run of the first workstation
    // only; whatever happens inside, the start goes on.
    pasos.protegido(34, [&] {
        if (booPrimeraVez && booPrimerPuesto) RecuperarDatosEjercicioAnterior(strIdioma);
        return true;
    });
    pasos.protegido(35, [&] {
        ActualizarTablasBDL_BDE();
        return true;
    });
    pasos.siempre(36, [&] {
        if (booPantallaInicio) pantallas::CerrarPantallaInicio();
        return true;
    });
    // Whatever no step took (a step that did not run) is dropped.
    carga_adelantada::Terminar();

    if (kovel::ending::endRequested() != 0) {
        contar("fin pedido");
        // The start-up window goes before the program does, as at step 36.
        if (booPantallaInicio) pantallas::CerrarPantallaInicio();
        FinalizarAplicacion();
        return false;
    }
    if (pasos.fallo()) {
        contar("paso 37");
        kovel::showMessage(kovel::MsgIcon::Critical, kovel::MsgButtons::OK, programa::kTituloPrograma,
                           "No se pudo iniciar correctamente la carga de la aplicación '" + strTituloCorto + "-" +
                               strEjercicios + "'.");
        FinalizarAplicacion();
        return false;
    }
    contar("paso 38");
    EscribirINI(strFicheroINI, "Instalacion", "PrimeraVez", "N");
    if (g_mostrarVentanaPrincipal) g_mostrarVentanaPrincipal(strIdioma, strMensajeActualizacion, booNuevaActualizacion);
    return true;
}

void FinalizarAplicacion()
{
    carga_adelantada::Terminar();
    auto liberar = [](const char* nombre, auto& global) {
        auto trap = kovel::ErrorTrap::silent();
        trap.step(nombre, [&] { global.reset(); });
        contar(std::string("libera ") + nombre);
    };
    {
        auto trap = kovel::ErrorTrap::silent();
        trap.step("objGestorPantallas", [] { pantallas::LiberarGestorPantallas(); });
        contar("libera objGestorPantallas");
    }
    liberar("objGestorObjetos", objGestorObjetos);
    liberar("objGestorConexSQL", objGestorConexSQL);
    liberar("objBDLectura", objBDLectura);
    liberar("objBDEscritura", objBDEscritura);
    liberar("colListas", colListas);
    liberar("objProcesadorFicheros", objProcesadorFicheros);
    liberar("objGestorMensajes", objGestorMensajes);
    liberar("objGestorRed", objGestorRed);
    liberar("objGestorErrores", objGestorErrores);
    liberar("objControlPartidas", objControlPartidas);
    liberar("objOpcionesDesarrollo", objOpcionesDesarrollo);
    liberar("objConversionBD", objConversionBD);
}

} // namespace KOVEL_MAIN
