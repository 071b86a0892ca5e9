// clsControlPartidas: loading of the box table from the objects table and a
// boxes table, the box-number lookups, the ordered box list of a model and
// the box-value table of a return.
#include "periods/control_partidas.h"

#include "common/fcc.h"
#include "common/zeg_bas.h"
#include "database/sql_literal.h"
#include "objects/gestor_objetos.h"

#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <limits>
#include <optional>

namespace kovel::periods {

namespace {

// Every model code, object name and property name passes through here before it becomes part of a
// key, so " mi_obj " and "MI_OBJ" lead to the same entry.
std::string normalizar(const std::string& s)
{
    return text::ucase(text::trim(s));
}

// The box number as the 16-bit integer the object manager takes; a number
// beyond that range overflows.
std::int16_t intLeer(const std::string& s)
{
    const std::int32_t n = FCC::lngLeerPAN(s);
    // A text read as 40000 lies above the 16-bit maximum of 32767 and is refused here; without the
    // check the cast below would turn it into a different box number.
    if (n < std::numeric_limits<std::int16_t>::min() || n > std::numeric_limits<std::int16_t>::max())
        throw RuntimeError(err::Overflow, "Overflow");
    return static_cast<std::int16_t>(n);
}

std::string texto(const CollectionPtr& fila, std::string_view campo)
{
    return fila->item(campo).toText();
}

// Table names come from the programs' own code; each is written as a name
// only, and one that cannot be is refused before it reaches a statement.
std::string nombreTabla(const std::string& nombre)
{
    const std::optional<std::string> nombreSeguro = sqltext::bracketedName(nombre);
    if (!nombreSeguro) throw RuntimeError(err::InvalidArgument, "Invalid procedure call or argument");
    return *nombreSeguro;
}

// The rows of a query as keyed collections of texts, or nullptr after the
// query's own box.
CollectionPtr consulta(const std::shared_ptr<db::Database>& dtb, const std::string& sql)
{
    return ZEG_BAS::colConsultaDAO(dtb, sql, 0, "", true, false, false);
}

} // namespace

// Both tables exist from the start, so a lookup made before any load finds no model instead of
// following a null pointer.
clsControlPartidas::clsControlPartidas()
    : m_colPartidas(Collection::create())
    , m_colObjetosPropiedades(Collection::create())
{
}

// Built from the integer, without padding: box 7 gives "K_7". The load and the lookups both use
// it, so their keys agree.
std::string clsControlPartidas::strClavePartida(std::int32_t p_lngPartida)
{
    return "K_" + std::to_string(p_lngPartida);
}

// "declarante " and "Nif" give "K_DECLARANTE_NIF". The same form keys the definitions index in
// booCargar and m_colObjetosPropiedades, which is how a box's pair finds its definition.
std::string clsControlPartidas::strClaveObjetoPropiedad(const std::string& p_strObjeto,
                                                        const std::string& p_strPropiedad)
{
    return "K_" + normalizar(p_strObjeto) + "_" + normalizar(p_strPropiedad);
}

std::string clsControlPartidas::strClaveModelo(const std::string& p_strModelo)
{
    return "K_" + normalizar(p_strModelo);
}

// Gives null for a model that has no boxes loaded, so callers must test the result before using
// it.
CollectionPtr clsControlPartidas::colPartidasModelo(const std::string& p_strModelo) const
{
    const Value* v = m_colPartidas->find(strClaveModelo(p_strModelo));
    return v ? v->objectAs<Collection>() : nullptr;
}

bool clsControlPartidas::booCargar2Semestre(const std::shared_ptr<db::Database>& p_Dtb)
{
    bool cargado = false;
    ErrorTrap trap;
    trap.step("booCargar2Semestre", [&] {
        cargado = booCargar(p_Dtb, "MI_OBJETOS1", "MI_OBJETO", "MI_PROPIEDAD", "MODELO_PARTIDAS_AUX");
    });
    // Both parts are needed: booCargar tells of its own refusals through its result, while this
    // trap only knows of an error that escaped from it.
    return trap.ok() && cargado;
}

// Works in three passes: the definition rows are indexed by object and property, the boxes are
// read in model and form order, and each box row is completed with its pair and its definition
// before it is filed under two keys. The result is true only when no step raised an error and no
// row was refused.
bool clsControlPartidas::booCargar(const std::shared_ptr<db::Database>& p_Dtb, const std::string& p_strTablaObjetos,
                                   const std::string& p_strCampoObjeto, const std::string& p_strCampoPropiedad,
                                   const std::string& p_strTablaModeloPartidas)
{
    const char* const titulo = "booCargar";
    ErrorTrap trap;
    // Records refusals that raise no error, such as a box without a definition; the trap cannot
    // see those, so the final result combines the two.
    bool fallo = false;

    // Replaced before anything is read, so after a failed load the previous table is gone as well.
    m_colPartidas = Collection::create();
    m_colObjetosPropiedades = Collection::create();
    CollectionPtr maestro = Collection::create();

    CollectionPtr objetos;
    trap.step(titulo, [&] {
        // The columns of the objects table are fixed; the two column-name parameters apply to the
        // boxes table only.
        objetos = consulta(p_Dtb, "SELECT * FROM " + nombreTabla(p_strTablaObjetos) + " ORDER BY OBJETO,ORDEN");
        if (!objetos) fallo = true;
    });

    // A repeated property is reported and fails the load, but the rows after
    // it are still indexed.
    if (objetos) {
        for (const Collection::Entry& e : *objetos) {
            trap.step(titulo, [&] {
                const CollectionPtr fila = e.value.objectAs<Collection>();
                // The whole definition row is kept, so it can later be attached to a box as
                // MAESTRO.
                maestro->add(fila, strClaveObjetoPropiedad(texto(fila, "OBJETO"), texto(fila, "CAMPO")));
            });
        }
    }

    CollectionPtr partidas;
    trap.step(titulo, [&] {
        // Rows are appended as they are read, so this ORDER BY is what puts each model's boxes in
        // form order. Both pairs of columns are selected because the pair to use is chosen row by
        // row below.
        partidas = consulta(p_Dtb, "SELECT MODELO,PARTIDA,TIPO,OBJETO,PROPIEDAD,MI_OBJETO,MI_PROPIEDAD FROM " +
                                       nombreTabla(p_strTablaModeloPartidas) + " ORDER BY MODELO,ORDEN");
        if (!partidas) fallo = true;
    });

    if (partidas) {
        for (const Collection::Entry& e : *partidas) {
            // Unlike the loop over the definitions, this one stops at the first failure, including
            // one left by the earlier steps: after a repeated definition no box is added at all.
            if (fallo || !trap.ok()) break;
            trap.step(titulo, [&] {
                const CollectionPtr fila = e.value.objectAs<Collection>();
                std::string objeto = texto(fila, p_strCampoObjeto);
                std::string propiedad = texto(fila, p_strCampoPropiedad);
                const std::string clavePartida = strClavePartida(FCC::lngLeerPAN(texto(fila, "PARTIDA")));

                // A box that only the main program knows falls back on the
                // main program's pair.
                if (objeto.empty() && propiedad.empty()) {
                    objeto = texto(fila, "OBJETO");
                    propiedad = texto(fila, "PROPIEDAD");
                }
                // The fallback above applies only when both names are empty. A row with one name
                // filled and the other empty is not completed from the second pair; it is refused
                // here.
                if (objeto.empty() || propiedad.empty()) {
                    showMessage(MsgIcon::Information, MsgButtons::OK, "",
                                "Los campos objeto y/o propiedad de la partida " + clavePartida +
                                    " están mal definidos.");
                    fallo = true;
                    // Leaves only this step; the loop itself ends at its next pass, when it sees
                    // fallo.
                    return;
                }

                // The row may already hold OBJETO and PROPIEDAD as read, and those keys must be
                // free before the chosen pair is added under them. The chosen texts were copied
                // out earlier, so removing the columns does not lose them.
                for (const char* c : {"MI_OBJETO", "MI_PROPIEDAD", "OBJETO", "PROPIEDAD"})
                    if (fila->contains(c)) fila->remove(std::string_view(c));
                fila->add(Value(objeto), "OBJETO");
                fila->add(Value(propiedad), "PROPIEDAD");

                const std::string claveObjeto = strClaveObjetoPropiedad(objeto, propiedad);
                const Value* definicion = maestro->find(claveObjeto);
                // A box is usable only if its pair is defined in the objects table; the message
                // shows the key exactly as it was searched.
                if (!definicion) {
                    showMessage(MsgIcon::None, MsgButtons::OK, "",
                                "No se encontró el registro en el maestro correspondiente a la clave: '" + claveObjeto +
                                    "'.");
                    fallo = true;
                    return;
                }
                fila->add(*definicion, "MAESTRO");

                const std::string modelo = texto(fila, "MODELO");
                // One row is filed in two indexes, by box number and by object and property. If
                // the first refuses, the second is not tried; if the second refuses, the row stays
                // in the first.
                if (!booAgregarPartidaModelo(modelo, fila, m_colPartidas, clavePartida) ||
                    !booAgregarPartidaModelo(modelo, fila, m_colObjetosPropiedades, claveObjeto))
                    fallo = true;
            });
        }
    }
    return trap.ok() && !fallo;
}

bool clsControlPartidas::booAgregarPartidaModelo(const std::string& p_strModelo, const CollectionPtr& p_colPartida,
                                                 const CollectionPtr& p_colDestino, const std::string& p_strClave)
{
    const std::string claveModelo = strClaveModelo(p_strModelo);
    // The model's collection is created with its first row, so a model key is present only when at
    // least one box was filed under it.
    if (!p_colDestino->contains(claveModelo)) p_colDestino->add(Collection::create(), claveModelo);
    const Value* v = p_colDestino->find(claveModelo);
    const CollectionPtr modelo = v ? v->objectAs<Collection>() : nullptr;
    if (!modelo) {
        showMessage(MsgIcon::Information, MsgButtons::OK, "",
                    "No se encontró el modelo correspondiente a la clave: '" + claveModelo + "'.");
        return false;
    }
    // Two boxes of one model under one number, or one object and property,
    // refuse the load without a message of their own.
    if (modelo->contains(p_strClave)) return false;
    modelo->add(p_colPartida, p_strClave);
    return true;
}

// Presence of the model's key is enough, because booAgregarPartidaModelo never leaves a model
// without rows.
bool clsControlPartidas::booModeloTratable(const std::string& p_strModelo) const
{
    return colPartidasModelo(p_strModelo) != nullptr;
}

// Both outputs are cleared first and written only once both fields have been found, so a false
// result never leaves half a pair.
bool clsControlPartidas::booObtenerObjetoPropiedad(const std::string& p_strModelo, std::int32_t p_lngPartida,
                                                   std::string& p_strObjeto, std::string& p_strPropiedad) const
{
    p_strObjeto.clear();
    p_strPropiedad.clear();
    const CollectionPtr modelo = colPartidasModelo(p_strModelo);
    if (!modelo) return false;
    const Value* v = modelo->find(strClavePartida(p_lngPartida));
    const CollectionPtr fila = v ? v->objectAs<Collection>() : nullptr;
    if (!fila) return false;
    const Value* objeto = fila->find("OBJETO");
    const Value* propiedad = fila->find("PROPIEDAD");
    if (!objeto || !propiedad) return false;
    p_strObjeto = objeto->toText();
    p_strPropiedad = propiedad->toText();
    return true;
}

bool clsControlPartidas::booObtenerMIObjetoPropiedad(const std::string& p_strModelo, std::int32_t p_lngPartida,
                                                     std::string& p_strObjeto, std::string& p_strPropiedad) const
{
    p_strObjeto.clear();
    p_strPropiedad.clear();
    const CollectionPtr modelo = colPartidasModelo(p_strModelo);
    return modelo && modelo->contains(strClavePartida(p_lngPartida));
}

bool clsControlPartidas::booObtenerListaGeneracionPA(const std::string& p_strModelo,
                                                     const CollectionPtr& p_colLista) const
{
    const CollectionPtr modelo = colPartidasModelo(p_strModelo);
    if (!modelo) {
        showMessage(MsgIcon::Information, MsgButtons::OK, "",
                    "El controlador de partidas no tiene registrado el modelo '" + p_strModelo + "'");
        return false;
    }
    ErrorTrap trap;
    trap.step("booObtenerListaGeneracionPA", [&] {
        // Checked before the loop, so a null list becomes a trapped error and a false result.
        if (!p_colLista) throw RuntimeError(err::ObjectRequired, "Object required");
        // Added without a key, so rows of several models can be gathered in one list without
        // clashing on a box key such as "K_1".
        for (const Collection::Entry& e : *modelo) p_colLista->add(e.value);
    });
    return trap.ok();
}

// Walks the boxes in form order and hands each one to the object manager together with the object
// that carries its value. The first box that fails ends the run with a message; items added before
// it stay in the caller's table.
bool clsControlPartidas::booGenerarTablaPartidas(const std::string& p_strModelo, clsgestorObjetos& p_objGestorObjetos,
                                                 const CollectionPtr& p_colDatos,
                                                 const CollectionPtr& p_colTablaPartidas) const
{
    const char* const titulo = "booGenerarTablaPartidas";
    ErrorTrap trap;
    CollectionPtr modelo;
    trap.step(titulo, [&] { modelo = m_colPartidas->collection(strClaveModelo(p_strModelo)); });
    // An unknown model ends here, before any box is tried, so no box message is shown for it.
    if (!modelo) return false;

    for (const Collection::Entry& e : *modelo) {
        std::string objeto;
        std::string propiedad;
        // Declared outside the step, like the two names, so the message below can be built even
        // when reading the row fails; it then shows the initial 0 and empty names.
        std::int16_t partida = 0;
        bool hecha = false;
        ErrorTrap paso;   // a failure here refuses the box
        paso.step(titulo, [&] {
            const CollectionPtr fila = e.value.objectAs<Collection>();
            objeto = texto(fila, "OBJETO");
            propiedad = texto(fila, "PROPIEDAD");
            partida = intLeer(texto(fila, "PARTIDA"));
            if (!p_colDatos) throw RuntimeError(err::ObjectRequired, "Object required");
            // The return's data are keyed by object name, so the OBJETO chosen at load time must
            // be a key of p_colDatos.
            const CollectionPtr instancia = p_colDatos->collection(objeto);
            hecha = p_objGestorObjetos.booAgregarItemTablaPartidas(partida, objeto, propiedad, instancia,
                                                                   p_colTablaPartidas);
        });
        if (!paso.ok() || !hecha) {
            showMessage(MsgIcon::None, MsgButtons::OK, "",
                        "Error al generar la partida " + std::to_string(partida) + ",(" + objeto + "," + propiedad +
                            ")");
            return false;
        }
    }
    return trap.ok();
}

} // namespace kovel::periods
