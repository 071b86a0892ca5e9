// The filing run (see presentacion.h) and the keeping of its three files
// beside the program. The steps run in order; a guarded step runs only
// while nothing has failed, the others (the progress window, the file
// moves, the manager's closing) on every road.
#include "main-program/filing/presentacion.h"
#include "main-program/filing/presentacion_interno.h"

#include "common/zeg_for.h"
#include "database/interfaz_almac_dao36.h"
#include "main-program/commands/comandos.h"
#include "main-program/declarations/declaraciones_interno.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/programa.h"
#include "periods/control_periodo.h"
#include "platform/error_trap.h"
#include "platform/files.h"
#include "platform/gui/printer_list.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "validation/unique_files.h"
#include "vat/gestor_iva.h"

#include <filesystem>
#include <memory>
#include <set>
#include <sys/stat.h>
#include <system_error>
#include <vector>

using kovel::CollectionPtr;
using kovel::ErrorTrap;
using presentacion::exigir;
namespace dd = declaraciones_detalle;
namespace text = kovel::text;

namespace {

// The year the period rules are built for: this edition's.
constexpr std::int32_t kEjercicioReglas = 2010;

// A path as one argument of the print module's command line: the line is
// split at blanks outside double quotes, so a path holding a blank goes
// quoted.
std::string strArgumentoComando(const std::string& p_strRuta)
{
    return p_strRuta.find_first_of(" \t") == std::string::npos ? p_strRuta : "\"" + p_strRuta + "\"";
}

// The PDF files in the "PDF" printer's folder, by name.
std::set<std::string> ficherosPdf()
{
    std::set<std::string> r;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(kovel::printers::pdfFolder(), ec)) {
        const std::string nombre = e.path().filename().string();
        if (nombre.size() > 4 && text::equalsNoCase(nombre.substr(nombre.size() - 4), ".pdf"))
            r.insert(e.path().string());
    }
    return r;
}

} // namespace

namespace presentacion {

std::string strFicheroGuardado(const std::string& p_strNombre)
{
    return programa::strRuta(programa::strCarpetaDatos(), p_strNombre);
}

std::string strProgramaImpresion()
{
    return programa::strRuta(programa::strRuta(programa::strCarpetaPrograma(), "MODIMP"), "TORMIK09");
}

std::string strComandoImpresion(const std::string& p_strFicheroParametros)
{
    return strArgumentoComando(strProgramaImpresion()) + " " + strArgumentoComando(p_strFicheroParametros);
}

} // namespace presentacion

void ClsPresentacion::MoverFichero(const std::string& p_strOrigen, const std::string& p_strDestino,
                                   std::set<std::string>& p_colCarpetas)
{
    // Written whole beside the target (a link there written through), with
    // the source's access, flushed and named; the folder once for all the
    // run's files.
    std::string destino;
    if (kovel::files::writeTarget(p_strDestino, destino)) {
        struct stat origen {};
        const mode_t modo = ::stat(p_strOrigen.c_str(), &origen) == 0 ? (origen.st_mode & 07777) : 0600;
        kovel::files::NewFile nuevo;
        if (nuevo.begin(destino, modo) && kovel::files::copyInto(p_strOrigen, nuevo)) {
            nuevo.setFolderSync(false);
            if (nuevo.finish(true)) p_colCarpetas.insert(std::filesystem::path(destino).parent_path().string());
        }
    }
    // The source goes even when its copy failed: no run's file is left in
    // the temporary folder.
    kovel::files::removeFile(p_strOrigen);
}

bool ClsPresentacion::booRealizarPresentacion(const CollectionPtr& p_colDatos, const std::string& p_strTipo,
                                              bool& p_booRefrescar, componentes::GesPresentacion* p_objPresentacion)
{
    const char* titulo = "Declaración Conjunta";
    ErrorTrap trap;
    booZerbinetMostrado(false);
    const bool conjunta = p_objPresentacion != nullptr;
    auto guardado = [&](auto&& f) {
        if (trap.ok())
            trap.step(titulo, f);
    };

    // 2-3: the run's key values; an individual run makes its own manager.
    kovel::periods::clsControlPeriodo periodos;
    std::unique_ptr<componentes::GesPresentacion> gestorPropio;
    componentes::GesPresentacion* gestor = p_objPresentacion;
    std::string modelo, periodo, nif, situacion, rdm, clase;
    std::int32_t ejercicio = 0;
    std::int32_t numero = 0;
    bool aPagar = false;
    std::int16_t domiciliaciones = 0;
    std::int16_t cartasPago = 0;
    if (!conjunta) {
        trap.step(titulo, [&] {
            gestorPropio = componentes::CrearGesPresentacion();
            gestor = &exigir(gestorPropio.get());
            gestor->strIdioma(strIdioma());
            gestor->strBD(comandos::strBDEscritura());
            gestor->strCaption("");
            gestor->strConsulta(comandos::kConsultaPresentacion);
            gestor->strFicConfiguracion(comandos::strFicheroINI());
            gestor->booExclusivo(false);
            // The run goes on without the manager's configuration.
            gestor->booCargarConfiguracion(comandos::strBDLectura());
        });
        trap.step(titulo, [&] {
            const CollectionPtr& datos = p_colDatos;
            modelo = dd::texto(datos, "DECLARACION", "MODELO");
            strModeloEjecucion(modelo);
            ejercicio = dd::entero(datos, "DECLARACION", "EJERCICIO");
            periodo = dd::texto(datos, "DECLARACION", "PERIODO");
            nif = dd::texto(datos, "DECLARANTE", "NIF");
            situacion = dd::texto(datos, "DECLARANTE", "SIT_TRIB_RES");
            rdm = dd::texto(datos, "DECLARANTE", "RDM");
        });
        trap.step(titulo, [&] {
            std::string importe;
            aPagar = exigir(KOVEL_MAIN::objGestorIVA).booAIngresar(modelo, p_colDatos, importe);
        });
        clase = "I";
        numero = 1;
    } else {
        trap.step(titulo, [&] {
            numero = exigir(p_colDatos).count();
            const CollectionPtr primera = p_colDatos->collection(1);
            modelo = primera->item("MODELO").toText();
            strModeloEjecucion(modelo);
            ejercicio = ZEG_FOR::lngBAS_VAL(primera->item("EJERCICIO").toText());
            periodo = primera->item("PERIODO").toText();
            situacion = primera->item("SIT_TRIB_RES").toText();
            rdm = primera->item("RDM").toText();
            if (numero == 1) {
                clase = "I";
                nif = primera->item("NIF").toText();
                aPagar = primera->item("TIPO_RDO").toText() == "I";
            } else {
                clase = "C";
                nif.clear();
                aPagar = false;
            }
        });
        if (clase == "C" && p_strTipo == "I")
            trap.step(titulo, [&] { CalcularFormaPago(domiciliaciones, cartasPago, p_colDatos); });
    }

    // 4: the three files of the run, private to the user.
    std::string ficheroDatos, ficheroParametros, ficheroErrores;
    trap.step(titulo, [&] {
        // Made through the held working folder: when it no longer holds,
        // one box names it and no file is made anywhere.
        clsFicheroTemporal temporal;
        ficheroDatos = temporal.strCrear("", "ZEV");
        ficheroParametros = temporal.strCrear("", "ZEV");
        ficheroErrores = temporal.strCrear("", "ZEV");
        if (ficheroDatos.empty() || ficheroParametros.empty() || ficheroErrores.empty())
            throw kovel::RuntimeError(kovel::err::PathFileAccess,
                                      kovel::paths::tempFileFailure("Path/File access error"));
    });

    // 5-7: the internet file's name and the print options.
    std::string ficheroInternet;
    trap.step(titulo, [&] { ficheroInternet = strObtenerNombreFicheroInternet(ejercicio, periodo, numero, modelo, nif); });
    const bool unaDeclaracion = clase == "I";
    std::string impresora;
    OpcionesFirma opciones;
    std::int16_t copiasInteresado = 0;
    std::int16_t copiasAdministracion = 0;
    bool previsualizar = false;
    guardado([&] {
        if (!booElegirParametrosImpresion(gestor, p_strTipo, impresora, opciones.strLugar, opciones.lngDia,
                                          opciones.strMes, opciones.lngAno, copiasInteresado, copiasAdministracion,
                                          ficheroInternet, opciones.strDeuda, opciones.strAplaza, aPagar,
                                          previsualizar, unaDeclaracion))
            trap.markFailed();
    });

    // 8: the progress window, shown on every road and closed at 11.
    componentes::Progreso* progreso = nullptr;
    trap.step(titulo, [&] {
        progreso = &exigir(exigir(gestor).frmProgreso());
        // The window keeps its step text between runs: emptied, so that no
        // taxpayer of an earlier run shows before the first return.
        progreso->strMensaje("");
        progreso->lngIncremento(1);
        progreso->lngTotal(numero);
        gestor->MostrarFormularioProgreso();
    });

    // 9: the program-wide mid-2010 flag from the first return; it stays
    // after the run. Each return is recalculated, checked and written under
    // its own flag all the same (a paper run may mix both halves of 2010).
    trap.step(titulo, [&] {
        periodos.Inicializar(kEjercicioReglas, KOVEL_MAIN::booModelo310Disponible,
                             exigir(KOVEL_MAIN::objBDLectura).Dtb, rdm, situacion == "S");
        KOVEL_MAIN::boo2Semestre2010 = periodos.boo2Semestre2010(modelo, ejercicio, periodo);
    });

    // 10: the returns.
    std::string entidad;
    if (trap.ok()) {
        const bool presentadas =
            conjunta ? booPresentacionConjunta(p_strTipo, p_colDatos, ficheroDatos, opciones, domiciliaciones,
                                               cartasPago, p_booRefrescar, progreso, gestor, entidad)
                     : booPresentacionIndividual(p_strTipo, p_colDatos, ficheroDatos, opciones, p_booRefrescar,
                                                 progreso, gestor);
        if (!presentadas)
            trap.markFailed();
    }

    // 11
    if (progreso)
        trap.step(titulo, [&] { progreso->Descargar(); });

    // Nothing to print or to file: refused before the print module starts.
    guardado([&] {
        std::int32_t codigo = 0;
        if (p_strTipo == "P" && copiasInteresado + copiasAdministracion <= 0)
            codigo = 7;
        else if (p_strTipo != "P" && text::trim(ficheroInternet).empty())
            codigo = 8;
        if (codigo != 0) {
            presentacion::Avisar(titulo, codigo, strIdioma(), "");
            trap.markFailed();
        }
    });

    // 12-14: the parameter file, the print module, the completion.
    guardado([&] {
        if (!ActualizarFicheroParametros(ficheroParametros, ficheroDatos, ficheroErrores, ficheroInternet,
                                         std::to_string(copiasInteresado), std::to_string(copiasAdministracion),
                                         impresora, previsualizar))
            trap.markFailed();
    });
    // On the "PDF" printer the print module writes one file a return (on
    // paper the return, by internet its information sheet): the files that
    // were not there before it ran are this run's, named to the user
    // afterwards.
    const bool aPdf = kovel::printers::isPdf(impresora);
    std::set<std::string> pdfsAntes;
    if (aPdf)
        guardado([&] { pdfsAntes = ficherosPdf(); });
    // The internet file that stands at its path before the run: a run that
    // does not end whole leaves it there as it was, and it is no file of
    // this run's.
    struct stat internetAntes {};
    const bool habiaInternet = p_strTipo != "P" && !text::trim(ficheroInternet).empty() &&
                               ::stat(kovel::paths::nativePath(ficheroInternet).c_str(), &internetAntes) == 0;
    bool moduloEjecutado = false;
    guardado([&] {
        // The print module's exit code is not looked at: its error file
        // tells how the run went.
        if (!exigir(gestor).booLlamarModuloImpresion(presentacion::strComandoImpresion(ficheroParametros)))
            trap.markFailed();
        else
            moduloEjecutado = true;
    });
    // Taken before the completion, which may print a listing of its own
    // (and tells where that went itself).
    std::vector<std::string> pdfsModulo;
    if (moduloEjecutado && aPdf)
        guardado([&] {
            for (const std::string& f : ficherosPdf())
                if (!pdfsAntes.count(f))
                    pdfsModulo.push_back(f);
        });
    guardado([&] {
        if (!booFinalizarImpresion(p_strTipo, gestor, ficheroErrores, conjunta, p_colDatos, p_booRefrescar, entidad))
            trap.markFailed();
    });
    if (!pdfsModulo.empty())
        trap.step(titulo, [&] {
            const bool uno = pdfsModulo.size() == 1;
            const int codigo = (p_strTipo == "P" ? 23 : 25) + (uno ? 0 : 1);
            std::string texto = KOVEL_MAIN::strObtenerMensaje("FIC", codigo, strIdioma());
            for (const std::string& f : pdfsModulo)
                texto += (uno ? " " : "\n") + f;
            // The box the program adds to the run speaks the user's language
            // in its title too; the run's fault boxes keep theirs.
            kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK,
                               KOVEL_MAIN::strObtenerMensaje("FIC", 27, strIdioma()), texto);
        });
    // An internet file the print module wrote on a run that did not end
    // clean stays where it is, but files nothing: the user is told which
    // file it is and that it must not be uploaded.
    if (moduloEjecutado && !trap.ok() && p_strTipo != "P")
        trap.step(titulo, [&] {
            struct stat ahora {};
            const bool hay = !text::trim(ficheroInternet).empty() &&
                             ::stat(kovel::paths::nativePath(ficheroInternet).c_str(), &ahora) == 0;
            const bool elDeAntes = hay && habiaInternet && kovel::files::sameFile(ahora, internetAntes) &&
                                   ahora.st_size == internetAntes.st_size &&
                                   ahora.st_mtim.tv_sec == internetAntes.st_mtim.tv_sec &&
                                   ahora.st_mtim.tv_nsec == internetAntes.st_mtim.tv_nsec;
            if (hay && !elDeAntes)
                presentacion::Avisar(titulo, 22, strIdioma(), ficheroInternet);
        });

    // 15: the three files beside the program, on every road.
    trap.step(titulo, [&] {
        const std::pair<const std::string*, const char*> ficheros[] = {
            {&ficheroDatos, "ZEVDAT.TXT"}, {&ficheroErrores, "ZEVERR.TXT"}, {&ficheroParametros, "ZEVPAR.TXT"}};
        std::set<std::string> carpetas;
        for (const auto& [fichero, nombre] : ficheros)
            if (!fichero->empty())
                MoverFichero(*fichero, presentacion::strFicheroGuardado(nombre), carpetas);
        for (const std::string& carpeta : carpetas) kovel::files::syncFolder(carpeta);
        // The parameter file was written key by key under a lock file of its
        // own; no one writes that file again once it is moved, so its lock
        // file goes too.
        if (!ficheroParametros.empty())
            kovel::ini::removeLockFile(ficheroParametros);
    });

    // 16: an individual run's own manager closed; the selection back.
    if (gestor)
        trap.step(titulo, [&] {
            if (conjunta)
                gestor->booActivarFormularioSeleccion();
            else
                gestor->Cerrar();
        });
    gestorPropio.reset();
    return trap.ok();
}
