// clsProcesadorFicheros: its life, the format set and the load of a
// definitions table. The table name and each code reach the statements only
// as a bracketed name and a quoted literal, so a code holding a quote loads
// and a name that cannot be bracketed is refused before any query runs.
#include "records/procesador_ficheros.h"

#include "records/campo.h"
#include "records/formato.h"
#include "records/tabla.h"

#include "common/zeg_bas.h"
#include "database/sql_literal.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

namespace kovel::registros {

// Keeps a set of record formats and fills it from a definitions table. booFormatos_Cargar drives
// the load: one query lists the codes, booAgregarFormato appends an empty format for each, and
// booCargarFormato then reads that code's rows into the format just appended, so the two calls
// must stay paired in that order. Once everything has loaded, a last pass runs over the whole set.
// Problems reach the user as messages and the caller as False.
clsProcesadorFicheros::clsProcesadorFicheros() : m_strSeparador("|")
{
    ErrorTrap trap;
    trap.step("Initialize Procesador", [&] { m_colFormatos = Collection::create(); });
}

Value clsProcesadorFicheros::strNombreFormato(std::int16_t p_intFormato) const
{
    // Positions run from 1 to the count: with three formats, 1 to 3 give a name, while 0 and 4
    // give an empty Value.
    if (!m_colFormatos || p_intFormato < 1 || p_intFormato > m_colFormatos->count())
        return Value();
    auto formato = m_colFormatos->item(p_intFormato).objectAs<ClsFormato>();
    return formato ? Value(formato->strNombre()) : Value();
}

// True only when a format was appended. A repeated code shows a message and leaves the first
// format in place.
bool clsProcesadorFicheros::booAgregarFormato(const std::string& p_strFormato)
{
    // A code of blanks names no format, as an empty one does.
    if (text::trim(p_strFormato).empty())
        return false;
    auto formato = std::make_shared<ClsFormato>();
    formato->strNombre(p_strFormato);
    try {
        // The key is read back from the format, so the key and strNombre() agree.
        m_colFormatos->add(Value::object(formato), formato->strNombre());
        return true;
    } catch (const RuntimeError& e) {
        showInformation("Error del Formato",
                        e.number() == err::DuplicateKey ? "Ya hay un formato con el mismo código" : e.description());
    } catch (const std::exception& e) {
        showInformation("Error del Formato", e.what());
    }
    return false;
}

// Does not return null: an entry that is not a ClsFormato raises a type mismatch, so callers run
// this inside a trap.
std::shared_ptr<ClsFormato> clsProcesadorFicheros::objFormatoCodigo(const std::string& p_strFormato) const
{
    auto formato = m_colFormatos->item(p_strFormato).objectAs<ClsFormato>();
    if (!formato)
        throw RuntimeError(err::TypeMismatch, "Type mismatch");
    return formato;
}

// False means that some part failed, not that the set is empty: formats appended before or after
// the failure stay in it.
bool clsProcesadorFicheros::booFormatos_Cargar(const std::shared_ptr<db::Database>& p_Dtb,
                                               const std::string& p_strTablaBD)
{
    bool fallo = false;
    ErrorTrap trap;
    const char* titulo = "Carga Formatos";
    // A caller that still holds the old set keeps it; this object starts anew.
    trap.step(titulo, [&] { m_colFormatos = Collection::create(); });

    // Without a bracketed name no query runs, codigos stays null and the message below reports it.
    const auto tabla = sqltext::bracketedName(p_strTablaBD);
    CollectionPtr codigos;
    trap.step(titulo, [&] {
        if (tabla)
            codigos = ZEG_BAS::colConsultaDAO(p_Dtb, "SELECT DISTINCT [TIPO_REG] FROM " + *tabla
                                                         + " ORDER BY [TIPO_REG]",
                                              0, "", true, false, false);
        if (!codigos) {
            // This statement is only text for the user; the one that runs is built from the
            // bracketed name.
            showInformation("", "Error al recuperar los formatos de la tabla '" + p_strTablaBD + "'.\r\n"
                                    + "SELECT DISTINCT [TIPO_REG] FROM [" + p_strTablaBD + "] ORDER BY [TIPO_REG]");
            fallo = true;
        }
    });

    if (codigos) {
        for (const auto& fila : *codigos) {
            trap.step(titulo, [&] {
                const std::string codigo = fila.value.objectAs<Collection>()->item("TIPO_REG").toText();
                // A blank or repeated code is skipped without marking the load as failed.
                if (!booAgregarFormato(codigo))
                    return;
                // tabla holds a name here, since codigos is set only when it does.
                if (!booCargarFormato(p_Dtb, p_strTablaBD, *tabla, codigo))
                    fallo = true;
            });
        }
    }

    // Runs only after a load without failures, and stops at the first format that answers False,
    // leaving the later ones without this pass.
    if (!fallo && trap.ok()) {
        trap.step(titulo, [&] {
            for (const auto& f : *m_colFormatos) {
                if (!f.value.objectAs<ClsFormato>()->booAgregar_LngIni_Campos()) {
                    fallo = true;
                    return;
                }
            }
        });
    }
    return !fallo && trap.ok();
}

// Expects the format for p_strCodigo to be the last one in the set. p_strTabla is the bracketed
// name for the query; p_strTablaBD is the plain one, for messages and the field calls.
bool clsProcesadorFicheros::booCargarFormato(const std::shared_ptr<db::Database>& p_Dtb,
                                             const std::string& p_strTablaBD, const std::string& p_strTabla,
                                             const std::string& p_strCodigo)
{
    const std::string consultaVista = "SELECT * FROM [" + p_strTablaBD + "]  WHERE [TIPO_REG]='" + p_strCodigo
                                      + "' ORDER BY [ORDEN]";
    const auto literal = sqltext::textLiteral(p_strCodigo);
    CollectionPtr filas;
    if (literal)
        filas = ZEG_BAS::colConsultaDAO(p_Dtb,
                                        "SELECT * FROM " + p_strTabla + "  WHERE [TIPO_REG]=" + *literal
                                            + " ORDER BY [ORDEN]",
                                        0, "", true, false, false);
    // Also reached when the code has no literal form, as the query is then not run.
    if (!filas) {
        showInformation("", "Error al recuperar los campos del formato '" + p_strCodigo + "'.\r\n" + consultaVista);
        return false;
    }

    auto formato = m_colFormatos->item(m_colFormatos->count()).objectAs<ClsFormato>();
    // Name of the table still taking rows; empty means that rows go to the format itself. This
    // makes the ORDEN sequence matter, as a table's rows must follow its TAB row.
    std::string tablaPendiente;
    for (const auto& f : *filas) {
        const CollectionPtr fila = f.value.objectAs<Collection>();
        const Value* contador = fila->find("CONTADOR");
        // Case and surrounding blanks do not matter, so " tab " opens a table too; a row without a
        // CONTADOR item is handled as a field.
        if (contador && text::ucaseTrim(contador->toText()) == "TAB") {
            auto tabla = std::make_shared<clsTabla>();
            tabla->AsignarPropiedades(fila);
            formato->AgregarTabla(tabla);
            tablaPendiente = tabla->strNombre();
        } else if (!tablaPendiente.empty()) {
            // Set by the call below. If it hands back 2, 1 and then 0, the third row closes the
            // table and the fourth goes to the format.
            std::int16_t restantes = 0;
            formato->AgregarCampoTabla(tablaPendiente, fila, p_strCodigo, p_strTablaBD, restantes);
            if (restantes <= 0)
                tablaPendiente.clear();
        } else {
            // A row that does not become a field has told why; the rest loads.
            formato->booAgregarCampo(fila, p_strCodigo, p_strTablaBD);
        }
    }
    // The rows ran out with a table still open. The format stays in the set, but the load answers
    // False.
    if (!tablaPendiente.empty()) {
        showInformation("", "No se cargó correctamente la tabla '" + tablaPendiente + "' del formato '" + p_strCodigo
                                + "'.");
        return false;
    }
    return true;
}

} // namespace kovel::registros
