// The declaration list's commands: new return through the period dialog
// (with the carry-over offer and the notice on an annual 390 when one of
// that year was already presented), delete, copy through F_COPIA, the draft
// listing, and the check whether a return was presented.
#include "main-program/declarations/list/f_declaracion_lista.h"

#include "common/zeg_for.h"
#include "main-program/declarations/declaracion.h"
#include "main-program/declarations/declaraciones.h"
#include "main-program/declarations/declaraciones_interno.h"
#include "main-program/declarations/list/f_copia.h"
#include "main-program/declarations/list/f_periodo.h"
#include "main-program/startup/kovel_main.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "screens/cls_controlador_grid.h"
#include "vat/gestor_iva.h"

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;
namespace dd = declaraciones_detalle;

namespace {

// Turns an unset global object into runtime error 91, so the trap step around the call fails and
// is noted there, where a null dereference would end the program.
template <typename T>
T& globalDeclaracionListaComandos(const std::shared_ptr<T>& p)
{
    if (!p) throw kovel::RuntimeError(91, "Object variable not set");
    return *p;
}

// A static inside a function is built at the first call, so another source file can register its
// listing during its own static initialisation without depending on the order in which files are
// initialised.
F_DECLARACION_LISTA::ImprimirBorradorFn& borrador()
{
    static F_DECLARACION_LISTA::ImprimirBorradorFn fn;
    return fn;
}

F_DECLARACION_LISTA::ActividadPrincipalFn& actividadPrincipal()
{
    static F_DECLARACION_LISTA::ActividadPrincipalFn fn;
    return fn;
}

} // namespace

// A later registration replaces the earlier one, and an empty function takes it away again,
// because booBorradorRegistrado tests the stored callable itself.
void F_DECLARACION_LISTA::RegistrarBorrador(ImprimirBorradorFn p_fn) { borrador() = std::move(p_fn); }
bool F_DECLARACION_LISTA::booBorradorRegistrado() { return static_cast<bool>(borrador()); }
void F_DECLARACION_LISTA::RegistrarActividadPrincipal(ActividadPrincipalFn p_fn) { actividadPrincipal() = std::move(p_fn); }

// Runs in three stages: an empty return is prepared and the period dialog edits it, the accepted
// collection is completed for its model, and the result is saved. Returns True only when the save
// and the grid reload both went through without an error.
bool F_DECLARACION_LISTA::booNuevaDeclaracion()
{
    kovel::ErrorTrap trap;
    const char* titulo = "Nueva Declaracion";
    bool resultado = false;
    bool error = false;
    bool aceptada = false;
    std::string modelo;
    auto nueva = Collection::create();
    F_PERIODO dialogo(this);
    if (!trap.step(titulo, [&] {
            // m_objDeclaracion is shared by all the commands of this window, so the key left by
            // the last return is wiped before booNUEVA works with it.
            m_objDeclaracion->strModelo("");
            m_objDeclaracion->strNif("");
            m_objDeclaracion->strPeriodo("");
            m_objDeclaracion->lngEjercicio(0);
            m_objDeclaracion->lngSecuencia(0);
            nueva->add(colDatos->collection("DECLARANTE"), "DECLARANTE");
            if (!m_objDeclaracion->booNUEVA(nueva)) error = true;
        }))
        error = true;
    if (!trap.step(titulo, [&] {
            dialogo.colDatos = nueva;
            dialogo.strIdioma = strIdioma;
            dialogo.booALTA = true;
            dialogo.exec();
            if (dialogo.booAceptar) {
                // colDatos changes hands only on acceptance. A cancelled dialog leaves the
                // window's collection, and with it the return that the next reload selects, as it
                // was.
                colDatos = dialogo.colDatos;
                aceptada = true;
                modelo = dialogo.strModelo;
            }
        }))
        error = true;
    if (!aceptada || error) return false;

    // Each step runs even if an earlier one failed. A failure is only remembered in error, which
    // holds back the save further down, so new work on colDatos belongs inside a paso.
    auto paso = [&](auto&& fn) {
        if (!trap.step(titulo, fn)) error = true;
    };
    paso([&] {
        m_objDeclaracion->strModelo(modelo);
        dd::asignar(colDatos, "DECLARACION", "MODELO", Value(modelo));
    });
    std::string grupo;
    paso([&] {
        m_objDeclaracion->lngEjercicio(dd::entero(colDatos, "DECLARACION", "EJERCICIO"));
        m_objDeclaracion->strPeriodo(dd::texto(colDatos, "DECLARACION", "PERIODO"));
        m_objDeclaracion->lngSecuencia(dd::entero(colDatos, "DECLARACION", "SECUENCIA"));
        m_objDeclaracion->strNif(dd::texto(colDatos, "DECLARANTE", "NIF"));
        grupo = dd::texto(colDatos, "DECLARANTE", "SIT_TRIB_GRUPO");
    });
    std::string objetoModelo;
    paso([&] {
        objetoModelo = globalDeclaracionListaComandos(KOVEL_MAIN::objGestorIVA).strObjetoMod(modelo);
        // Removal is by position, counted from 1, so it depends on the order in which the
        // collection was filled: DECLARANTE goes in first and the rest follows from booNUEVA. The
        // third item gives way to the object of the chosen model, added under that object's own
        // name.
        colDatos->remove(3);
        auto instancia = Collection::create();
        if (!globalDeclaracionListaComandos(KOVEL_MAIN::objGestorObjetos).booCrearObjeto(objetoModelo, instancia))
            throw kovel::RuntimeError(5, "Modelo no tratado:" + modelo);
        colDatos->add(instancia, objetoModelo);
    });
    paso([&] {
        // What a model needs beside its own object: 390 and 391 carry FACTURAS, 353 an empty
        // LISTA_ENTIDADES, and 303, 310 and 322 nothing more.
        if (modelo == "390" || modelo == "391") {
            auto facturas = Collection::create();
            if (!globalDeclaracionListaComandos(KOVEL_MAIN::objGestorObjetos).booCrearObjeto("FACTURAS", facturas))
                throw kovel::RuntimeError(5, "FACTURAS");
            colDatos->add(facturas, "FACTURAS");
        } else if (modelo == "353") {
            colDatos->add(Collection::create(), "LISTA_ENTIDADES");
        } else if (modelo != "303" && modelo != "310" && modelo != "322") {
            kovel::showMessage(kovel::MsgIcon::None, kovel::MsgButtons::OK, "", "Modelo no tratado:" + modelo);
        }
    });
    // Comes after the key fields and the model's objects are in place, since it is handed the
    // whole collection.
    paso([&] { m_objDeclaracion->CalcularSecuencia(colDatos); });
    paso([&] {
        if ((modelo == "391" || modelo == "310") && actividadPrincipal())
            actividadPrincipal()(colDatos, objetoModelo);
    });
    // Comes before the save, so that an amount the user accepts is stored with the new return. It
    // has a trap of its own: a failure in it does not set error here.
    CompensarPeriodoAnterior();
    // Either mark, X or S, counts as belonging to a group and suppresses the notice. The query
    // runs before booMEM_BAS, so the return being created is not yet among the rows it reads.
    if (modelo == "390" && grupo != "X" && grupo != "S")
        AvisoAutoliquidacionComplementaria(m_objDeclaracion->strNif(), modelo, m_objDeclaracion->lngEjercicio());
    if (!error) {
        bool copia = false;
        bool guardada = false;
        paso([&] { guardada = m_objDeclaracion->booMEM_BAS(colDatos, true, strIdioma, copia); });
        if (guardada) {
            // colDatos already holds the new return, so this reload selects it in the grid.
            CargarGridDeclaracion(true);
            resultado = !error;
        }
    }
    return resultado;
}

// Asks m_objDeclaracion whether an earlier amount can be carried over. It fills in the object, the
// property and the amount, and on Yes that value is assigned inside colDatos. Any other answer
// leaves colDatos untouched, and the caller goes on either way.
void F_DECLARACION_LISTA::CompensarPeriodoAnterior()
{
    kovel::ErrorTrap trap;
    trap.step("Compensar Periodo anterior", [&] {
        std::string objeto, propiedad;
        kovel::Currency importe;
        bool anual = false;
        if (!m_objDeclaracion->booCompensarDatosAnteriores(objeto, propiedad, colDatos, importe, anual)) return;
        // The question is put together from message 57 for an annual amount or 52 otherwise, then
        // the formatted amount, then message 53.
        const std::string pregunta = KOVEL_MAIN::strObtenerMensaje("PAN", anual ? 57 : 52, strIdioma) + " " +
                                     ZEG_FOR::strCurrencyVAL_PAN(importe, "E") + " " +
                                     KOVEL_MAIN::strObtenerMensaje("PAN", 53, strIdioma);
        if (kovel::showMessage(kovel::MsgIcon::Question, kovel::MsgButtons::YesNo,
                               KOVEL_MAIN::strObtenerMensaje("PAN", 54, strIdioma), pregunta) == kovel::MsgAnswer::Yes)
            globalDeclaracionListaComandos(KOVEL_MAIN::objGestorObjetos).AsignarValor(objeto, propiedad, Value(importe), colDatos->collection(objeto));
    });
}

// Looks for the latest presented return with the same taxpayer, model and year, and shows its
// result type and amount. It only informs: nothing is stored and nothing is returned, so a failed
// read simply means no notice.
void F_DECLARACION_LISTA::AvisoAutoliquidacionComplementaria(const std::string& p_strNif,
                                                            const std::string& p_strModelo,
                                                            std::int32_t p_lngEjercicio)
{
    kovel::ErrorTrap trap;
    const char* titulo = "Aviso autoliquidación complementaria";
    auto filas = Collection::create();
    bool leidas = false;
    trap.step(titulo, [&] {
        // Every value enters the statement as a quoted literal.
        const std::string sql = "SELECT SECUENCIA, DESTINO, TIPO_RDO, RESULTADO FROM LISTA_DECLARACIONES WHERE DEC_NIF = " +
                                dd::literal(p_strNif) + " AND MODELO = " + dd::literal(p_strModelo) +
                                " AND EJERCICIO = " + dd::literal(std::to_string(p_lngEjercicio)) +
                                " ORDER BY SECUENCIA";
        leidas = dd::booFilas(sql, filas);
    });
    if (!leidas || filas->empty()) return;
    CollectionPtr presentada;
    // Rows come in SECUENCIA order and are walked from the last, so the first hit is the latest
    // one whose DESTINO (column 2 of the query) is not "-". With three rows whose DESTINO is "1",
    // "1" and "-", the second row is taken.
    for (int i = filas->count(); i >= 1 && !presentada; --i)
        if (filas->collection(i)->item(2).toText() != "-") presentada = filas->collection(i);
    if (!presentada) return;
    std::string tipo, importe = "0,00";
    trap.step(titulo, [&] {
        // Starts as the bare code and is replaced by the description in the user's language when
        // RES_DEC lists it. An unlisted code is shown as it is.
        tipo = presentada->item(3).toText();
        const CollectionPtr lista = KOVEL_MAIN::colListas->collection("RES_DEC");
        for (int i = 1; i <= lista->count(); ++i) {
            const CollectionPtr fila = lista->collection(i);
            if (fila->item("CODIGO").toText() == tipo) {
                tipo = fila->item(strIdioma == "E" ? "DES_EUS" : "DES_CAS").toText();
                break;
            }
        }
    });
    trap.step(titulo, [&] {
        // A blank RESULTADO is not converted: the amount keeps its starting text, "0,00".
        const std::string resultado = presentada->item(4).toText();
        if (!kovel::text::trim(resultado).empty())
            importe = ZEG_FOR::strCurrencyVAL_PAN(dd::importeBAS(presentada->item(4)), "E");
    });
    trap.step(titulo, [&] {
        // For type T and no amount the middle of the text reads "(T,(0,00)). ", between message 68
        // and messages 69 and 70.
        const std::string aviso = KOVEL_MAIN::strObtenerMensaje("PAN", 68, strIdioma) + "(" + tipo + ",(" + importe +
                                  ")). " + KOVEL_MAIN::strObtenerMensaje("PAN", 69, strIdioma) + " " +
                                  KOVEL_MAIN::strObtenerMensaje("PAN", 70, strIdioma);
        kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK,
                           KOVEL_MAIN::strObtenerMensaje("PAN", 71, strIdioma), aviso);
    });
}

// Loads the row into a collection of its own, so colDatos is not disturbed. The grid is reloaded
// without reselecting, as the row is gone. If the load, the deletion or its step fails, the grid
// stays as it is.
void F_DECLARACION_LISTA::BorrarDeclaracion(const CollectionPtr& p_colFila)
{
    kovel::ErrorTrap trap;
    const char* titulo = "Borrar Declaracion";
    auto datos = Collection::create();
    bool hecho = false;
    trap.step(titulo, [&] {
        if (booCargarFila(p_colFila, datos)) hecho = m_objDeclaracion->booELIMINAR(datos, strIdioma, 0);
    });
    if (hecho && trap.ok()) CargarGridDeclaracion(false);
}

// Model, year, period and NIF come from the object passed in, but the sequence is a separate
// argument, so the object's own sequence plays no part. No matching row, or a failed query, gives
// False.
bool F_DECLARACION_LISTA::booDeclaracionPresentada(clsDeclaracion& p_objDeclaracion, std::int32_t p_lngSecuencia)
{
    bool presentada = false;
    kovel::ErrorTrap trap;
    trap.step("booDeclaracionPresentada", [&] {
        auto filas = Collection::create();
        const std::string sql = "SELECT DESTINO FROM LISTA_DECLARACIONES WHERE DEC_NIF = " +
                                dd::literal(p_objDeclaracion.strNif()) + " AND MODELO = " +
                                dd::literal(p_objDeclaracion.strModelo()) + " AND EJERCICIO = " +
                                dd::literal(std::to_string(p_objDeclaracion.lngEjercicio())) + " AND PERIODO = " +
                                dd::literal(p_objDeclaracion.strPeriodo()) +
                                " AND SECUENCIA = " + std::to_string(p_lngSecuencia);
        if (dd::booFilas(sql, filas) && !filas->empty())
            presentada = filas->collection(1)->item(1).toText() != "-";
    });
    return presentada && trap.ok();
}

// Loads the row, lets F_COPIA choose the target year and period, and has the startup module make
// the copy. All of it happens on a fresh collection, which becomes colDatos only once the copy has
// succeeded.
void F_DECLARACION_LISTA::CopiarDeclaracion(const CollectionPtr& p_colFila)
{
    kovel::ErrorTrap trap;
    const char* titulo = "Copiar Declaracion";
    auto nueva = Collection::create();
    bool cargada = false;
    std::int32_t secuencia = 0;
    trap.step(titulo, [&] {
        // A sequence that cannot be read as a number counts as 0.
        secuencia = p_colFila->item("SECUENCIA").toLong().value_or(0);
        cargada = booCargarFila(p_colFila, nueva);
    });
    std::string rdm;
    trap.step(titulo, [&] { rdm = dd::texto(colDatos, "DECLARANTE", "RDM"); });
    if (!cargada || !trap.ok()) return;

    F_COPIA copia(this);
    bool mostrada = trap.step(titulo, [&] {
        copia.strIdioma = strIdioma;
        copia.booPresentada = booDeclaracionPresentada(*m_objDeclaracion, secuencia);
        copia.booComplementaria = m_objDeclaracion->booComplementaria(nueva);
        copia.strRDMDeclarante = rdm;
        copia.colDatos = nueva->collection("CABECERA");
        copia.exec();
    });
    if (!mostrada || !copia.booAceptar) return;
    trap.step(titulo, [&] {
        if (KOVEL_MAIN::booCopiarDeclaracion(*m_objDeclaracion, nueva, copia.lngEjercicio, copia.strPeriodo, rdm,
                                             copia.booEliminarMarcaComplementaria, false, strIdioma))
            colDatos = nueva;
    });
    // Also runs after a failed copy. With only the taxpayer in colDatos the count is 1 and there
    // is no return to select again; with a return beside the taxpayer it is 2 or more and the
    // reload selects it.
    CargarGridDeclaracion(colDatos->count() > 1);
}

// Works on its own collection, so printing a draft does not change which return colDatos holds.
// The model is read from m_objDeclaracion after the row has been loaded, hence the order.
void F_DECLARACION_LISTA::ImprimirBorrador(const CollectionPtr& p_colFila)
{
    kovel::ErrorTrap trap;
    const char* titulo = "Mostrar Declaración";
    auto datos = Collection::create();
    trap.step(titulo, [&] {
        if (!booCargarFila(p_colFila, datos)) return;
        const std::string modelo = m_objDeclaracion->strModelo();
        if (modelo == "303" || modelo == "390" || modelo == "322" || modelo == "353" || modelo == "310" ||
            modelo == "391") {
            // With no listing registered a known model prints nothing and shows no message.
            if (borrador()) borrador()(datos, strIdioma);
        } else {
            kovel::showMessage(kovel::MsgIcon::None, kovel::MsgButtons::OK, "", "Modelo no tratado:" + modelo);
        }
    });
}
