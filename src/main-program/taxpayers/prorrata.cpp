// The prorrata record (see prorrata.h).
#include "main-program/taxpayers/prorrata.h"

#include "main-program/startup/b_degub.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/programa.h"

#include "database/interfaz_almac_dao36.h"
#include "objects/gestor_objetos.h"
#include "platform/currency.h"
#include "platform/database.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/recordset.h"
#include "platform/text.h"
#include "sql/gestor_conex_sql.h"

#include <functional>
#include <vector>

using namespace KOVEL_MAIN;
using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;
namespace db = kovel::db;

namespace {

// Names the connection that the load, insert, update and delete calls below are generated from.
// The order and duplicate queries bypass it and read table PRORRATA directly.
constexpr const char* kConexionProrrata = "DATOS_PRORRATA";
constexpr const char* kObjeto = "PRORRATA";

// Fills the two fixed fields on the instance itself, not on the collection that wraps it. Load,
// save and delete each call it before using the connection, so whatever the instance held there
// before is overwritten; booNuevo alone does not set them.
void ModeloYPeriodo(const CollectionPtr& instancia)
{
    objGestorObjetos->AsignarValor(kObjeto, "MODELO", Value("390"), instancia);
    objGestorObjetos->AsignarValor(kObjeto, "PERIODO", Value("0"), instancia);
}

// Shared path of save and delete: generar puts its SQL into a fresh collection and the single
// statement is then run on objBDEscritura. Any failure is also marked in the caller's trap, so
// callers can simply return trap.ok(). If the trap has already failed, generar is not called and
// nothing reaches the database.
bool booEjecutar(kovel::ErrorTrap& trap, const char* titulo,
                 const std::function<bool(const CollectionPtr&)>& generar)
{
    auto sentencias = Collection::create();
    bool bien = false;
    if (trap.ok()) trap.step(titulo, [&] { bien = generar(sentencias); });
    // Exactly one statement is accepted: with 0 or 2 generated, none is run, even if generar
    // returned true.
    if (!bien || sentencias->count() != 1) {
        trap.markFailed();
        return false;
    }
    trap.step(titulo, [&] { B_Degub::DepurarTexto("SQL", "SQL", sentencias->item(1), "C"); });
    bool hecho = false;
    trap.step(titulo, [&] { hecho = objBDEscritura->booEjecutarSQL(sentencias->item(1).toText(), true, false); });
    // A false result raises no error by itself, so it is marked here; otherwise trap.ok() would
    // still report success.
    if (!hecho) trap.markFailed();
    return hecho;
}

} // namespace

bool clsProrrata::booNuevo(const CollectionPtr& p_colDatos)
{
    kovel::ErrorTrap trap;
    trap.step("NUEVA Prorrata", [&] {
        // The caller's own collection is emptied and refilled rather than replaced, so earlier
        // field values do not survive into the new record.
        p_colDatos->clear();
        objGestorObjetos->booCrearObjeto(kObjeto, p_colDatos);
    });
    return trap.ok();
}

bool clsProrrata::booBAS_MEM(const CollectionPtr& p_colDatos, std::int32_t p_lngOrden, const std::string& p_strNif,
                             std::int32_t p_lngEjercicio, std::int32_t p_lngSecuencia)
{
    kovel::ErrorTrap trap;
    const char* titulo = "(Prorrata) BAS->MEM";
    booNuevo(p_colDatos);
    auto datos = Collection::create();
    // The connection calls find an instance by its object name, so the caller's bare instance is
    // wrapped under "PRORRATA".
    trap.step(titulo, [&] { datos->add(p_colDatos, kObjeto); });
    if (p_lngOrden < 1) return trap.ok();
    trap.step(titulo, [&] {
        // The row to read is identified only by these fields: the read below receives the
        // connection name and the collection, no separate key. They must therefore be set first,
        // and the read is skipped if setting them failed.
        objGestorObjetos->AsignarValor(kObjeto, "PR_ORDEN", Value(p_lngOrden), p_colDatos);
        objGestorObjetos->AsignarValor(kObjeto, "NIF", Value(p_strNif), p_colDatos);
        objGestorObjetos->AsignarValor(kObjeto, "EJERCICIO", Value(p_lngEjercicio), p_colDatos);
        ModeloYPeriodo(p_colDatos);
        objGestorObjetos->AsignarValor(kObjeto, "SECUENCIA", Value(p_lngSecuencia), p_colDatos);
    });
    if (trap.ok()) {
        bool leido = false;
        trap.step(titulo, [&] { leido = booRecuperarDatosConexion(kConexionProrrata, datos); });
        if (!leido) trap.markFailed();
    }
    return trap.ok();
}

bool clsProrrata::booMEM_BAS(const CollectionPtr& p_colDatos, bool p_booAlta, const std::string& p_strIdioma)
{
    kovel::ErrorTrap trap;
    const char* titulo = "(Prorrata) MEM->BAS";
    // Here p_colDatos is the wrapping collection, so the instance is taken out of it first.
    trap.step(titulo, [&] { ModeloYPeriodo(p_colDatos->collection(kObjeto)); });
    const bool hecho = booEjecutar(trap, titulo, [&](const CollectionPtr& s) {
        return p_booAlta ? objGestorConexSQL->booGenerarINSERT(kConexionProrrata, p_colDatos, *objGestorObjetos, s)
                         : objGestorConexSQL->booGenerarUPDATE(kConexionProrrata, p_colDatos, *objGestorObjetos, s);
    });
    // The duplicate key is looked for only after a failure, and other failures get no message from
    // this block. The result stays false either way, because booEjecutar has marked the trap.
    if (!hecho) {
        trap.step(titulo, [&] {
            if (objBDEscritura && objBDEscritura->booClaveDuplicada())
                kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, programa::kTituloPrograma,
                                   strObtenerMensaje("CLS", 6, p_strIdioma));
        });
    }
    return trap.ok();
}

bool clsProrrata::booELIMINAR(const CollectionPtr& p_colDatos, const std::string&)
{
    kovel::ErrorTrap trap;
    const char* titulo = "(Prorrata) ELIMINAR";
    auto datos = Collection::create();
    trap.step(titulo, [&] {
        // The generator needs the wrapped form, while ModeloYPeriodo needs the instance itself.
        datos->add(p_colDatos, kObjeto);
        ModeloYPeriodo(p_colDatos);
    });
    // The returned value can be ignored, since a failure is already recorded in trap.
    booEjecutar(trap, titulo, [&](const CollectionPtr& s) {
        return objGestorConexSQL->booGenerarDELETE(kConexionProrrata, datos, *objGestorObjetos, s);
    });
    return trap.ok();
}

namespace prorratas {

std::int32_t lngSiguienteOrden(const std::string& p_strNif, std::int32_t p_lngEjercicio, std::int32_t p_lngSecuencia)
{
    std::int32_t siguiente = 1;
    kovel::ErrorTrap trap;
    trap.step("Calcular orden", [&] {
        db::DbError err;
        auto filas = objBDEscritura->Dtb->openRecordset(
            "SELECT ORDEN FROM PRORRATA WHERE DEC_NIF = ?1 AND EJERCICIO = ?2 AND SECUENCIA = ?3 ORDER BY ORDEN",
            db::RecordsetType::ForwardOnly, err,
            std::vector<Value>{Value(p_strNif), Value(std::to_string(p_lngEjercicio)), Value(p_lngSecuencia)});
        if (!filas) db::raise(err);
        std::int32_t ultimo = 0;
        // Rows come in ascending order, so the last one read holds the highest number: stored
        // orders 1, 2 and 4 leave ultimo at 4 and give 5. Deleting row 4 first would give 3, so
        // only the highest number can be given again.
        for (; !filas->eof(); filas->moveNext()) ultimo = filas->field(0).toLong().value_or(0);
        siguiente = ultimo + 1;
    });
    return siguiente;
}

bool booFilaRepetida(const CollectionPtr& p_colProrrata)
{
    bool repetida = false;
    kovel::ErrorTrap trap;
    trap.step("Repetida", [&] {
        auto leer = [&](const char* p) { return p_colProrrata->item(p); };
        auto texto = [&](const char* p) { return leer(p).toText(); };
        // A 0 percentage or amount has the empty text form, compared as an
        // equality with NULL, which no row satisfies. An empty description
        // is stored as NULL or as '' alike, so both count as one.
        auto numero = [&](const Value& v, bool importe) -> Value {
            // Amounts are bound as text with two decimals, and the query casts both sides to
            // NUMERIC, so 1234.5 and 1234.50 compare as equal. A value that cannot be converted
            // counts as 0 and so becomes NULL.
            if (importe) {
                const auto c = v.toCurrency().value_or(kovel::Currency());
                if (c == kovel::Currency()) return Value::null();
                return Value(c.toFixed(2));
            }
            const auto n = v.toLong().value_or(0);
            return n == 0 ? Value::null() : Value(n);
        };
        const bool exenta = kovel::text::ucaseTrim(texto("PR_MARCA_EXENTA")) == "S";
        std::string sql =
            "SELECT COUNT(*) FROM PRORRATA WHERE DEC_NIF = ?1 AND EJERCICIO = ?2 AND SECUENCIA = ?3"
            " AND CNAE = ?4 AND PORC = ?5 AND TIPO = ?6 AND CAST(IMP_TOT AS NUMERIC) = CAST(?7 AS NUMERIC) AND CAST(IMP_DED AS NUMERIC) = CAST(?8 AS NUMERIC)"
            " AND COALESCE(OBS, '') = COALESCE(?9, '')";
        // Rows with no mark count as not exempt. The IS NULL test is needed because NULL <> 'S' is
        // not true in SQL and would leave those rows out.
        sql += exenta ? " AND MARCA_EXENTA = 'S'" : " AND (MARCA_EXENTA IS NULL OR MARCA_EXENTA <> 'S')";
        db::DbError err;
        // The values are bound by position, ?1 to ?9, so their order must follow the query text.
        // The year goes in as text, as the table stores it.
        auto filas = objBDEscritura->Dtb->openRecordset(
            sql, db::RecordsetType::ForwardOnly, err,
            std::vector<Value>{Value(texto("NIF")), Value(std::to_string(leer("EJERCICIO").toLong().value_or(0))),
                               leer("SECUENCIA"), Value(texto("PR_CNAE")), numero(leer("PR_POR"), false),
                               Value(texto("PR_TIPO")), numero(leer("PR_IM_OP"), true),
                               numero(leer("PR_IM_DED"), true), Value(texto("PR_OBS"))});
        if (!filas) db::raise(err);
        // COUNT(*) gives one row even when nothing matches, so the number in it decides, not the
        // presence of a row.
        repetida = !filas->eof() && filas->field(0).toLong().value_or(0) > 0;
    });
    return repetida;
}

} // namespace prorratas
