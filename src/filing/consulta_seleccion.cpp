// The selection list's query, the loading of the stored returns it yields,
// the sort order's description, the common-field check of a selection, and
// the showing of the selection window.
#include "filing/gestor_presentacion.h"

#include "common/zeg_bas.h"
#include "common/zeg_for.h"
#include "database/sql_literal.h"
#include "platform/error_trap.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "platform/value.h"

#include <vector>

namespace gpre {

namespace text = kovel::text;
using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;

namespace {

// Builds the selection query from the manager's column and sort lists, runs it into
// m_colDeclaraciones and shows the window that presents the result. The WHERE text feeds
// strSQL_SELECT, which booCargarDeclaraciones runs, and an empty query text means that nothing may
// be run. Entries of both lists pass through this conversion, where one that holds no
// clsCampoConsulta raises error 13 inside the caller's trap instead of being used as a null
// pointer.
std::shared_ptr<clsCampoConsulta> campoDe(const Value& p_v)
{
    auto c = p_v.objectAs<clsCampoConsulta>();
    if (!c) throw kovel::RuntimeError(13, "Type mismatch");
    return c;
}

} // namespace

std::string clsGesPresentacion::strListaCampos(const CollectionPtr& p_colCampos)
{
    kovel::ErrorTrap trap;
    std::string lista;
    trap.step("Lista Campos", [&] {
        for (const auto& entrada : *p_colCampos) {
            if (!lista.empty()) lista += ",";
            lista += campoDe(entrada.value)->strCampoTabla();
        }
    });
    // A failure part way gives an empty text, not the columns gathered so far.
    return trap.ok() ? lista : std::string();
}

// Three results are possible: no value when a field refused its content or a step failed, an empty
// text when no field sets a condition, and otherwise the whole clause with its leading blank. The
// caller must keep the first two apart, since an empty text selects every record.
std::optional<std::string> clsGesPresentacion::strClausulaWhere()
{
    kovel::ErrorTrap trap;
    std::string condiciones;
    bool rechazado = false;
    trap.step("Clausula Where", [&] {
        for (const auto& entrada : *m_colCampos) {
            const auto c = campoDe(entrada.value);
            const std::string valor = c->strValorSQL();
            if (valor.empty()) {   // refused, and already shown
                rechazado = true;
                // Leaves the lambda only; the flag carries the refusal past the trap, which has
                // seen no error.
                return;
            }
            // A NULL value means that the field does not filter. With A giving 5, B giving NULL
            // and C giving 7, the clause is " WHERE A=5 AND C=7".
            if (valor == kovel::sqltext::kNull) continue;
            if (!condiciones.empty()) condiciones += " AND ";
            condiciones += c->strCampoTabla() + "=" + valor;
        }
    });
    if (rechazado || !trap.ok()) return std::nullopt;
    return condiciones.empty() ? std::string() : " WHERE " + condiciones;
}

std::string clsGesPresentacion::strSQL_SELECT()
{
    kovel::ErrorTrap trap;
    std::string sql;
    trap.step("strSQL_SELECT", [&] {
        // Both lists are gone after Cerrar, so a late call is reported as error 91.
        if (!m_colCampos || !m_colOrden) throw kovel::RuntimeError(91, "Object variable or With block variable not set");
        const auto where = strClausulaWhere();
        // The text stays empty, which tells callers not to run a query.
        if (!where) return;
        sql = "SELECT " + strListaCampos(m_colCampos) + " FROM " + m_strConsulta + *where;
        // With an empty sort list the clause is left out, as ORDER BY without columns is not valid
        // SQL.
        if (!m_colOrden->empty()) sql += " ORDER BY " + strListaCampos(m_colOrden);
    });
    return trap.ok() ? sql : std::string();
}

bool clsGesPresentacion::booCargarDeclaraciones()
{
    const char* titulo = "Cargar Declaraciones";
    kovel::ErrorTrap trap;
    bool fallo = false;
    trap.step(titulo, [&] {
        if (!m_colDeclaraciones) throw kovel::RuntimeError(91, "Object variable or With block variable not set");
        // Emptied before the query is built, so that a failed load does not leave the previous
        // rows in the list.
        m_colDeclaraciones->clear();
    });
    if (!trap.ok()) return false;
    const std::string sql = strSQL_SELECT();
    // A query that could not be built safely is not run at all: the list
    // stays empty rather than showing more than was asked for.
    if (sql.empty()) fallo = true;
    else if (!ZEG_BAS::booConsultaBaseDatos(m_dtbW, m_colDeclaraciones, sql, 0, "", false, false))
        fallo = true;
    // Amounts are shown in their screen form, in place: same key, same
    // position in the row.
    trap.step(titulo, [&] {
        // The amount columns are picked once, before the rows are walked. They are noted by table
        // column name because the rows are read by that key below.
        std::vector<std::string> importes;
        for (const auto& entrada : *m_colCampos) {
            const auto c = campoDe(entrada.value);
            if (c->strFormateo == "IMPORTE") importes.push_back(c->strCampoTabla());
        }
        if (importes.empty()) return;
        for (const auto& fila : *m_colDeclaraciones) {
            const CollectionPtr declaracion = fila.value.objectAs<Collection>();
            for (const std::string& clave : importes) {
                // Taken by reference: the assignment that follows changes the row itself.
                Value& valor = declaracion->item(clave);
                valor = Value(ZEG_FOR::strCurrencyBAS_PAN(valor.toText(), "E"));
            }
        }
    });
    // The flag covers a query that was missing or answered False, the trap covers anything thrown
    // while clearing or formatting.
    return !fallo && trap.ok();
}

std::string clsGesPresentacion::strListaOrdenacion()
{
    std::string lista;
    // A failing entry ends the text silently and the descriptions before it are kept, unlike in
    // strListaCampos.
    kovel::ErrorTrap::silent().step("", [&] {
        for (const auto& entrada : *m_colOrden) {
            if (!lista.empty()) lista += ", ";
            lista += campoDe(entrada.value)->strDescripcion;
        }
    });
    return lista;
}

bool clsGesPresentacion::booComprobarCampoComun(const std::string& p_strCampo, const CollectionPtr& p_colDeclaraciones)
{
    kovel::ErrorTrap trap;
    bool comun = true;
    trap.step("", [&] {
        // With no return or just one there is nothing to differ, so the answer is True.
        if (p_colDeclaraciones->count() < 2) return;
        // The first return sets the reference. Outer blanks and case do not count, so " ab" and
        // "AB" are equal.
        const std::string referencia = text::ucaseTrim(p_colDeclaraciones->collection(1)->item(p_strCampo).toText());
        for (int i = 1; i <= p_colDeclaraciones->count(); ++i)
            if (text::ucaseTrim(p_colDeclaraciones->collection(i)->item(p_strCampo).toText()) != referencia) {
                comun = false;
                return;
            }
    });
    // A field that cannot be read counts as not common.
    return trap.ok() && comun;
}

bool clsGesPresentacion::booMostrarPantallaSeleccion()
{
    const char* titulo = "Mostrar Pantalla Seleccion";
    kovel::ErrorTrap trap;
    // A window left from an earlier showing is released before the next one is made.
    m_frmPantallaSeleccion.reset();
    const bool creada = trap.step(titulo, [&] {
        if (!Ventanas().seleccion) throw kovel::RuntimeError(429, "ActiveX component can't create object");
        // Held in the member during the whole wait, because frmSeleccion and
        // ActivarFormularioSeleccion reach the window through it.
        m_frmPantallaSeleccion = Ventanas().seleccion(*this);
        if (!m_frmPantallaSeleccion) throw kovel::RuntimeError(429, "ActiveX component can't create object");
    });
    // The wait ends when the window has closed, is gone, or could not be
    // shown: it never waits on a window that does not exist.
    if (creada && trap.step(titulo, [&] { m_frmPantallaSeleccion->Mostrar(); }))
        trap.step(titulo, [&] { m_frmPantallaSeleccion->Esperar(); });
    // Released in a step of its own, so this also happens after a failed showing or wait.
    trap.step(titulo, [&] { m_frmPantallaSeleccion.reset(); });
    return trap.ok();
}

} // namespace gpre
