// Presenting the returns of a run (see presentacion.h): each return gets
// the presentation properties the data file carries, is recalculated and
// validated into the filing manager's error tree, gets its payment notice
// when filed by internet, and has its records appended to the data file. A
// return with a problem is never written; the error tree window then shows
// every problem of the run.
#include "main-program/filing/presentacion.h"
#include "main-program/filing/presentacion_interno.h"

#include "errors/gestor_errores.h"
#include "errors/lista_errores.h"
#include "main-program/declarations/declaraciones.h"
#include "main-program/declarations/declaraciones_interno.h"
#include "main-program/declarations/semestre.h"
#include "main-program/startup/kovel_main.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "vat/gestor_iva.h"

#include <QCoreApplication>
#include <QWidget>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::ErrorTrap;
using kovel::Value;
using presentacion::exigir;
namespace dd = declaraciones_detalle;
namespace text = kovel::text;

namespace {

// The key of the group of a return's own serious errors, beside the group
// of its taxpayer's.
constexpr const char* kSufijoGrupoModelo = "-MODELO";

// The models whose paper run opens with a notice. The comparison is exact, so an empty or any
// other model gives false, and the callers ask only when the run type is "P".
bool booAvisoPapel(const std::string& p_strModelo)
{
    return p_strModelo == "390" || p_strModelo == "391" || p_strModelo == "303";
}

// The run's window, always on top, is out of sight while a notice of the
// run is up, so that the notice shows whole; it comes back afterwards.
class ProgresoOculto {
public:
    // The cast gives null both for a null progress window and for one that is no QWidget; the
    // object then does nothing, and the notice is still shown.
    explicit ProgresoOculto(componentes::Progreso* p_frmProgreso)
        : m_ventana(dynamic_cast<QWidget*>(p_frmProgreso))
    {
        // Only a window that is visible now is hidden and remembered. One already out of sight is
        // forgotten here, so that the destructor does not bring up a window that was hidden before
        // the notice.
        if (m_ventana && m_ventana->isVisible())
            m_ventana->setVisible(false);
        else
            m_ventana = nullptr;
    }
    ~ProgresoOculto()
    {
        // Runs on leaving the scope, also when the notice throws, so a failure in the message does
        // not leave the progress window hidden.
        if (m_ventana)
            m_ventana->setVisible(true);
    }
    // A copy would hold the same window and show it again when the first of the two goes, while
    // the notice may still be up.
    ProgresoOculto(const ProgresoOculto&) = delete;
    ProgresoOculto& operator=(const ProgresoOculto&) = delete;

private:
    // Not owned. Null means there is nothing to show again.
    QWidget* m_ventana;
};

// The paper notice (VAL 27 for one return, 28 for a selection).
void MostrarAvisoPapel(std::int32_t p_lngCodigo, const std::string& p_strIdioma, componentes::Progreso* p_frmProgreso)
{
    // It has to be a named object: a temporary would be destroyed at the end of this statement and
    // the window would be back before the message opens.
    const ProgresoOculto oculto(p_frmProgreso);
    kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, p_strIdioma == "E" ? "Oharra" : "Aviso",
                       KOVEL_MAIN::strObtenerMensaje("VAL", p_lngCodigo, p_strIdioma));
}

// The manager's error tree; a run-time error 91 when it has none.
componentes::ArbolErrores& arbolDelGestor(componentes::GesPresentacion* p_objPresentacion)
{
    // Callers run this inside a trap step, so the error thrown for a missing manager or tree
    // becomes a failed step of the run. The reference is valid only as long as the manager keeps
    // its tree.
    auto* gestor = p_objPresentacion;
    if (!gestor || !gestor->objArbolErrores())
        throw kovel::RuntimeError(91, "Object variable or With block variable not set");
    return *gestor->objArbolErrores();
}

// The error tree window over the run's findings, without the groups that
// hold none; it returns when the user has closed it.
void MostrarArbolErrores(componentes::GesPresentacion* p_objPresentacion)
{
    auto* mensajes = p_objPresentacion ? p_objPresentacion->objGestorMensajes() : nullptr;
    if (!mensajes)
        throw kovel::RuntimeError(91, "Object variable or With block variable not set");
    arbolDelGestor(p_objPresentacion).MostrarVentana(*mensajes, true);
}

// The DECLARACION properties a run writes before it validates the return.
void EscribirPropiedadesPresentacion(const CollectionPtr& p_colDatos, const std::string& p_strTipo,
                                     const std::string& p_strIdioma, const std::string& p_strLugar,
                                     std::int32_t p_lngDia, const std::string& p_strMes, std::int32_t p_lngAno,
                                     const std::string& p_strDeuda, const std::string& p_strAplaza, ErrorTrap& p_trap,
                                     const char* p_titulo)
{
    // The language, the signature and the two payment marks are separate steps: a failure in one
    // is recorded in the caller's trap and the next is still tried. Within a step, the first
    // failed assignment leaves the ones after it unwritten.
    p_trap.step(p_titulo, [&] { dd::asignar(p_colDatos, "DECLARACION", "IDIOMA", Value(p_strIdioma)); });
    // Only a paper return is signed with place and date. For another run type the FIRMA_
    // properties keep what the return already holds.
    if (p_strTipo == "P")
        p_trap.step(p_titulo, [&] {
            dd::asignar(p_colDatos, "DECLARACION", "FIRMA_LOC", Value(p_strLugar));
            // Day and year go in as plain decimal text without padding: day 5 is written "5", not
            // "05". The month is already text and goes in as it comes.
            dd::asignar(p_colDatos, "DECLARACION", "FIRMA_DIA", Value(std::to_string(p_lngDia)));
            dd::asignar(p_colDatos, "DECLARACION", "FIRMA_MES", Value(p_strMes));
            dd::asignar(p_colDatos, "DECLARACION", "FIRMA_ANO", Value(std::to_string(p_lngAno)));
        });
    p_trap.step(p_titulo, [&] {
        dd::asignar(p_colDatos, "DECLARACION", "REC_DEUDA", Value(p_strDeuda));
        dd::asignar(p_colDatos, "DECLARACION", "SOL_APLAZ", Value(p_strAplaza));
    });
}

} // namespace

// The result tells whether the checks could be carried out, not whether the return passed: a
// return full of errors still gives true, with the flags raised. The flags are only ever set to
// true here, never cleared, so a caller that passes the same pair for several returns finds in
// them whether any return so far had a problem.
bool ClsPresentacion::booTratamientoComunErrores(const CollectionPtr& p_colDatos, const std::string& p_strNif,
                                                 const std::string& p_strNombre, const std::string& p_strGrupo,
                                                 componentes::GesPresentacion* p_objPresentacion,
                                                 bool& p_booErrorDeclarante, bool& p_booErrorDeclaracion,
                                                 const std::string& p_strTipo)
{
    const char* titulo = "booTratamientoComunErrores";
    ErrorTrap trap;
    const std::string texto = p_strNif + " " + p_strNombre;

    // The findings of one error list as a group of the tree.
    auto agrupar = [&](const std::shared_ptr<clsListaErrores>& lista, const std::string& clave) {
        // The group has to exist before its findings are attached, since both calls meet through
        // the same key. If the findings cannot be turned into records, the group stays without
        // them and the check counts as failed.
        arbolDelGestor(p_objPresentacion).AgregarGrupo(texto, clave, "", true, "INFORMATIVO");
        auto registros = Collection::create();
        std::string idioma = strIdioma();
        if (!KOVEL_MAIN::booObtenerColeccion(lista, idioma, registros)) {
            trap.markFailed();
            return;
        }
        arbolDelGestor(p_objPresentacion).AgregarColeccionErrores(clave, registros);
    };

    // The taxpayer's data.
    trap.step(titulo, [&] {
        // This check looks at the taxpayer's screen alone and puts its findings under the plain
        // group key. Its errors do not stop the next check; only a run-time failure does, so one
        // return can show both groups.
        auto lista = exigir(KOVEL_MAIN::objGestorErrores).objCrearListaErrores();
        if (!exigir(KOVEL_MAIN::objGestorIVA).booValidarPantalla(p_colDatos, lista, "F_DECLARANTE", false, nullptr, "")) {
            p_booErrorDeclarante = true;
            agrupar(lista, p_strGrupo);
        }
    });

    // The whole return, under its own half of 2010.
    if (trap.ok())
        trap.step(titulo, [&] {
            // A fresh list, so that the taxpayer's findings above are not counted again among
            // those of the return.
            auto lista = exigir(KOVEL_MAIN::objGestorErrores).objCrearListaErrores();
            exigir(KOVEL_MAIN::objGestorIVA)
                .ActualizarCalculos_MEM(p_colDatos, lista, p_strTipo, KOVEL_MAIN::colCargarProrrata(p_colDatos),
                                        KOVEL_MAIN::booSegundoSemestre(p_colDatos));
            // Only serious errors raise the flag and make a group. A return with nothing but
            // lesser findings goes on to be written, and those findings are not put in the tree.
            if (exigir(lista).lngNumErroresGraves(KOVEL_MAIN::objGestorErrores) > 0) {
                p_booErrorDeclaracion = true;
                // The suffix keeps the two groups of one return apart: for "K_3" the taxpayer's
                // findings are under "K_3" and the return's under "K_3-MODELO".
                agrupar(lista, p_strGrupo + kSufijoGrupoModelo);
            }
        });
    return trap.ok();
}

// Two kinds of trouble are kept apart here: the trap holds failed steps and a cancel, the two
// flags hold validation errors. Either one keeps the return out of the data file, but only the
// flags open the error tree. The refresh flag is set to true when needed and otherwise left as the
// caller had it.
bool ClsPresentacion::booPresentacionIndividual(const std::string& p_strTipo, const CollectionPtr& p_colDatos,
                                                const std::string& p_strFichero, const OpcionesFirma& p_opciones,
                                                bool& p_booRefrescar, componentes::Progreso* p_frmProgreso,
                                                componentes::GesPresentacion* p_objPresentacion)
{
    const char* titulo = "Presentacion Individual";
    ErrorTrap trap;
    bool errorDeclarante = false;
    bool errorDeclaracion = false;
    bool cancelado = false;
    const std::string grupo = "K_1";

    trap.step(titulo, [&] {
        // The tree is set up before the checks add any group to it, and it is told the model of
        // this run.
        arbolDelGestor(p_objPresentacion).Inicializar();
        arbolDelGestor(p_objPresentacion).strModelo(strModeloEjecucion());
    });
    if (p_strTipo == "P" && booAvisoPapel(strModeloEjecucion()))
        trap.step(titulo, [&] { MostrarAvisoPapel(27, strIdioma(), p_frmProgreso); });

    std::string nif, nombre;
    trap.step(titulo, [&] {
        nif = dd::texto(p_colDatos, "DECLARANTE", "NIF");
        nombre = dd::texto(p_colDatos, "DECLARANTE", "NOMBRE");
    });
    trap.step(titulo, [&] {
        auto& progreso = exigir(p_frmProgreso);
        progreso.strProceso("");
        progreso.lngTotal(1);
        progreso.lngIncremento(0);
        progreso.Avanzar(nombre);
        // The work runs on the thread of the windows, so pending events are handled here to let
        // the progress window draw the name before the long steps begin.
        QCoreApplication::processEvents();
    });

    // Written whatever failed before: the container's return carries them.
    const auto marca = [](const std::string& opcion) { return opcion == "S" ? std::string("X") : std::string(); };
    // The options hold "S" for yes, while the return is given a mark: "S" becomes "X" and any
    // other answer becomes empty text.
    EscribirPropiedadesPresentacion(p_colDatos, p_strTipo, strIdioma(), p_opciones.strLugar, p_opciones.lngDia,
                                    p_opciones.strMes, p_opciones.lngAno, marca(p_opciones.strDeuda),
                                    marca(p_opciones.strAplaza), trap, titulo);
    // Set before the checks, like the properties above, so that the validation and the file
    // writing both work on the return as it will be presented.
    trap.step(titulo, [&] { dd::asignar(p_colDatos, "DECLARACION", "MARCA_FACT", Value("P")); });

    if (trap.ok() && !booTratamientoComunErrores(p_colDatos, nif, nombre, grupo, p_objPresentacion, errorDeclarante,
                                                 errorDeclaracion, p_strTipo))
        trap.markFailed();

    // Captures the flags by reference, so each call sees what the checks have raised up to that
    // moment.
    const auto problema = [&] { return errorDeclarante || errorDeclaracion; };
    if (trap.ok() && !problema() && p_strTipo == "I") {
        bool modificado = false;
        // The notice comes after the validation, so the user is not asked about payment for a
        // return that cannot be filed.
        if (!MostrarAvisoInternetDBancarios(p_objPresentacion, p_colDatos, cancelado, modificado, p_frmProgreso))
            trap.markFailed();
        // Looked at before the cancel and whatever the notice returned: data changed in it has to
        // be refreshed even if the user then gives up.
        if (modificado)
            p_booRefrescar = true;
        if (cancelado)
            trap.markFailed();
    }

    if (trap.ok() && !problema() && !booCrearFichero(p_colDatos, p_strFichero, p_strTipo))
        trap.markFailed();

    if (problema()) {
        // The failed result is what keeps the caller from starting the print module.
        trap.markFailed();
        // Closed first because the progress window stays on top and would cover the tree. The
        // caller's own closing step calls Descargar again later.
        trap.step(titulo, [&] { exigir(p_frmProgreso).Descargar(); });
        trap.step(titulo, [&] { MostrarArbolErrores(p_objPresentacion); });
    }
    return trap.ok();
}

// The flags and the trap are shared by all rows. A validation error does not fail the trap, so
// later rows are still checked, but none is written any more. With three rows and an error in the
// second, the first is already in the data file, the second gets its groups, the third is only
// checked, and the result is false. A failed step or a cancel goes further: later rows only move
// the progress on.
bool ClsPresentacion::booPresentacionConjunta(const std::string& p_strTipo, const CollectionPtr& p_colFilas,
                                              const std::string& p_strFichero, const OpcionesFirma& p_opciones,
                                              std::int16_t p_intDomiciliaciones, std::int16_t p_intCartasPago,
                                              bool& p_booRefrescar, componentes::Progreso* p_frmProgreso,
                                              componentes::GesPresentacion* p_objPresentacion,
                                              std::string& p_strEntidad)
{
    const char* titulo = "Presentacion Conjunta";
    ErrorTrap trap;
    bool errorDeclarante = false;
    bool errorDeclaracion = false;
    bool cancelado = false;
    bool avisoMostrado = false;

    trap.step(titulo, [&] {
        arbolDelGestor(p_objPresentacion).Inicializar();
        arbolDelGestor(p_objPresentacion).strModelo(strModeloEjecucion());
    });
    // Stays 0 when the count cannot be read, so the loop below does not run and the rows are not
    // touched.
    int filas = 0;
    trap.step(titulo, [&] { filas = exigir(p_colFilas).count(); });
    const bool unaDeclaracion = filas == 1;
    trap.step(titulo, [&] {
        auto& progreso = exigir(p_frmProgreso);
        progreso.strProceso("");
        progreso.lngTotal(filas);
        progreso.lngIncremento(0);
    });

    const auto problema = [&] { return errorDeclarante || errorDeclaracion; };
    // Every row is gone through, so that the tree shows the problems of all.
    for (int i = 1; i <= filas; ++i) {
        // The row number makes the key unique in the tree even when one taxpayer has several
        // returns in the selection.
        const std::string grupo = "K_" + std::to_string(i);
        CollectionPtr fila;
        std::string nif, nombre, modelo;
        trap.step(titulo, [&] {
            fila = p_colFilas->collection(i);
            nif = fila->item("NIF").toText();
            nombre = fila->item("NOMBRE").toText();
            modelo = fila->item("MODELO").toText();
            // The loading reads the key's year, period and sequence itself.
            for (const char* columna : {"PERIODO", "EJERCICIO", "SECUENCIA"})
                fila->item(columna);
            // The rows may be of different models, so the run's model follows the row being
            // treated and stays at the last one read.
            strModeloEjecucion(modelo);
        });
        if (!fila)
            continue;

        // Shown once in a run, at the first row whose model needs it, which need not be the first
        // row.
        if (p_strTipo == "P" && !avisoMostrado && booAvisoPapel(modelo)) {
            avisoMostrado = true;
            trap.step(titulo, [&] { MostrarAvisoPapel(28, strIdioma(), p_frmProgreso); });
        }
        trap.step(titulo, [&] {
            std::string texto = nombre;
            exigir(p_frmProgreso).Avanzar(texto);
            QCoreApplication::processEvents();
        });

        // The return as stored, recalculated under its own half of 2010: a
        // paper run may mix both halves.
        auto datos = Collection::create();
        // Each row is loaded into a new container, so nothing of the previous return can remain in
        // this one.
        if (trap.ok() && !booRecuperarDeclaracion(fila, datos))
            trap.markFailed();
        if (trap.ok())
            trap.step(titulo, [&] {
                // No error list is passed: this pass only brings the figures up to date. The
                // findings are gathered later, when booTratamientoComunErrores recalculates with a
                // list.
                exigir(KOVEL_MAIN::objGestorIVA)
                    .ActualizarCalculos_MEM(datos, nullptr, p_strTipo, KOVEL_MAIN::colCargarProrrata(datos),
                                            KOVEL_MAIN::booSegundoSemestre(datos));
            });

        if (trap.ok()) {
            EscribirPropiedadesPresentacion(datos, p_strTipo, strIdioma(), p_opciones.strLugar, p_opciones.lngDia,
                                            p_opciones.strMes, p_opciones.lngAno, p_opciones.strDeuda,
                                            p_opciones.strAplaza, trap, titulo);
            if (trap.ok())
                trap.step(titulo, [&] { dd::asignar(datos, "DECLARACION", "MARCA_FACT", Value("P")); });
        }

        if (trap.ok() && !booTratamientoComunErrores(datos, nif, nombre, grupo, p_objPresentacion, errorDeclarante,
                                                     errorDeclaracion, p_strTipo))
            trap.markFailed();

        if (trap.ok() && !problema() && p_strTipo == "I") {
            // A single return gets the same bank notice as an individual run; a larger selection
            // gets one message with the totals of the whole run.
            if (unaDeclaracion) {
                bool modificado = false;
                if (!MostrarAvisoInternetDBancarios(p_objPresentacion, datos, cancelado, modificado, p_frmProgreso)) {
                    trap.markFailed();
                    errorDeclaracion = true;
                } else {
                    // Read after the notice, where the user may have changed the account. The
                    // caller passes this entity on to the completion, which derives the direct
                    // debit stamp from it.
                    trap.step(titulo, [&] { p_strEntidad = dd::texto(datos, "DECLARANTE", "CODENT"); });
                }
                if (modificado)
                    p_booRefrescar = true;
            } else if (i == 1) {
                // The totals were counted by the caller over the whole selection, so one message
                // at the first return is enough. It is skipped if that return has a problem.
                trap.step(titulo, [&] {
                    exigir(p_objPresentacion)
                        .MostrarMensajeDomiciliacionCartaPago(p_intDomiciliaciones, p_intCartasPago, cancelado,
                                                              dynamic_cast<QWidget*>(p_frmProgreso));
                });
            }
            // Cancelling fails the run without raising a flag, so the remaining rows are neither
            // loaded nor written and no error tree opens for it.
            if (cancelado)
                trap.markFailed();
        }

        // Records are added in row order to the one file of the run. Those written before a later
        // row fails stay in it, and it is the false result that stops them from being printed or
        // filed.
        if (trap.ok() && !problema() && !booCrearFichero(datos, p_strFichero, p_strTipo))
            trap.markFailed();
    }

    // Reached after the last row, so the window opens once with the findings of every row that
    // could be checked.
    if (problema()) {
        trap.markFailed();
        trap.step(titulo, [&] { exigir(p_frmProgreso).Descargar(); });
        trap.step(titulo, [&] { MostrarArbolErrores(p_objPresentacion); });
    }
    return trap.ok();
}
