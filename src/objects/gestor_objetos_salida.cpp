// clsgestorObjetos: what leaves memory from an instance (print map, file map,
// box table, XML placeholders), copies of instances between collections,
// the box-number lookups and the enumeration of the defined objects. The
// manager finds the definition by name and the definition does the work.
#include "objects/gestor_objetos.h"

#include "objects/objetos_comun.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/text.h"

using kovel::CollectionPtr;
using kovel::ErrorTrap;
using kovel::Value;
namespace text = kovel::text;
using namespace objetos_detalle;

// Goes from a box number back to the object and property that fill it, through
// m_colIndicePartidas, whose entries are collections with the items OBJETO and PROPIEDAD. No box
// is shown on failure, so the caller has to look at the result.
bool clsgestorObjetos::booObtenerObjetoyPropiedadPorPartida(std::int32_t p_lngPartida, std::string& p_strObjeto,
                                                            std::string& p_strPropiedad)
{
    // Emptied before the lookup, so an unknown number does not leave the names found by an earlier
    // call in the caller's variables.
    p_strObjeto.clear();
    p_strPropiedad.clear();
    try {
        const CollectionPtr entrada = exigir(m_colIndicePartidas)->collection(clave(p_lngPartida));
        p_strObjeto = entrada->item("OBJETO").toText();
        p_strPropiedad = entrada->item("PROPIEDAD").toText();
        return true;
    } catch (...) {
        return false;   // silent: a box number nobody fills
    }
}

bool clsgestorObjetos::booExisteNumeroPartida(std::int32_t p_lngPartida)
{
    // Tests the key directly instead of trying a read, and a null index counts as holding no box
    // numbers.
    return m_colIndicePartidas && m_colIndicePartidas->contains(clave(p_lngPartida));
}

// A definition's own walk under the manager's failure title: a missing
// object, or anything the walk raises, fails it.
template <class F>
bool clsgestorObjetos::conDefinicion(const char* p_strTitulo, const std::string& p_strNombreObjeto, F&& p_f) const
{
    // Starts false so that a throw before p_f returns counts as a failure. The lookup of the
    // definition and the walk share one step, so both fail under the same title.
    bool resultado = false;
    ErrorTrap trap;
    trap.step(p_strTitulo, [&] { resultado = p_f(*definicion(p_strNombreObjeto)); });
    return resultado && trap.ok();
}

bool clsgestorObjetos::booObtenerMAC_IMP(const CollectionPtr& p_ValoresObjeto, const std::string& p_strNombreObjeto,
                                         const CollectionPtr& p_MAC_IMP, bool p_booUtilizarContadorAlternativo,
                                         const std::string& p_strIdioma)
{
    return conDefinicion("Obtener MAC_IMP", p_strNombreObjeto, [&](clsDefinicionObjeto& d) {
        return d.booObtenerMAC_IMP(p_ValoresObjeto, p_MAC_IMP, p_booUtilizarContadorAlternativo, p_strIdioma);
    });
}

bool clsgestorObjetos::booObtenerMAC_FIC(const CollectionPtr& p_ValoresObjeto, const std::string& p_strNombreObjeto,
                                         const CollectionPtr& p_MAC_FIC, const Value& p_booUtilizarContadorAlternativo)
{
    return conDefinicion("Obtener MAC_FIC", p_strNombreObjeto, [&](clsDefinicionObjeto& d) {
        // The conversion runs inside the step, after the definition has been found, so anything it
        // raises is reported like a failure of the walk itself.
        return d.booObtenerMAC_FIC(p_ValoresObjeto, p_MAC_FIC, cbool(p_booUtilizarContadorAlternativo));
    });
}

// Same walk as the collection form, but the entries go to a clsEscritorMapa. Both forms share the
// failure title, so the user sees no difference between them.
bool clsgestorObjetos::booObtenerMAC_IMP(const CollectionPtr& p_ValoresObjeto, const std::string& p_strNombreObjeto,
                                         clsEscritorMapa& p_MAC_IMP, bool p_booUtilizarContadorAlternativo,
                                         const std::string& p_strIdioma)
{
    return conDefinicion("Obtener MAC_IMP", p_strNombreObjeto, [&](clsDefinicionObjeto& d) {
        return d.booObtenerMAC_IMP(p_ValoresObjeto, p_MAC_IMP, p_booUtilizarContadorAlternativo, p_strIdioma);
    });
}

bool clsgestorObjetos::booObtenerMAC_FIC(const CollectionPtr& p_ValoresObjeto, const std::string& p_strNombreObjeto,
                                         clsEscritorMapa& p_MAC_FIC, const Value& p_booUtilizarContadorAlternativo)
{
    return conDefinicion("Obtener MAC_FIC", p_strNombreObjeto, [&](clsDefinicionObjeto& d) {
        return d.booObtenerMAC_FIC(p_ValoresObjeto, p_MAC_FIC, cbool(p_booUtilizarContadorAlternativo));
    });
}

CollectionPtr clsgestorObjetos::colMoldeMapa(const std::string& p_strNombre) const
{
    // find instead of operator[] keeps a lookup from adding an empty entry. A null result means
    // that no mould is held under that name, so callers must test it.
    const auto it = m_colMoldes.find(p_strNombre);
    return it == m_colMoldes.end() ? nullptr : it->second;
}

void clsgestorObjetos::MoldeMapa(const std::string& p_strNombre, CollectionPtr p_colMolde)
{
    // Replaces a mould already held under the same name. Storing null reads back in colMoldeMapa
    // just like a name that was never stored.
    m_colMoldes[p_strNombre] = std::move(p_colMolde);
}

bool clsgestorObjetos::booObtenerTablaPartidas(const CollectionPtr& p_ValoresObjeto,
                                               const std::string& p_strNombreObjeto,
                                               const CollectionPtr& p_TablaPartidas, bool p_booTexto)
{
    // Success takes both a true result from the definition and a step that did not fail, the same
    // rule as in conDefinicion.
    bool resultado = false;
    ErrorTrap trap;
    trap.step("Obtener Tabla de Partidas", [&] {
        resultado = definicion(p_strNombreObjeto)->booObtenerTablaPartidas(p_ValoresObjeto, p_TablaPartidas, p_booTexto);
    });
    return resultado && trap.ok();
}

bool clsgestorObjetos::booAgregarItemTablaPartidas(std::int16_t p_lngPartida, const std::string& p_strObjeto,
                                                   const std::string& p_strPropiedad,
                                                   const CollectionPtr& p_colValoresObjeto,
                                                   const CollectionPtr& p_colPartidas)
{
    ErrorTrap trap;
    std::shared_ptr<clsDefinicionObjeto> def;
    if (!trap.step("booAgregarItemTablaPartidas", [&] { def = definicion(p_strObjeto); })) {
        kovel::showInformation("", "No se encuentra el objeto '" + p_strObjeto + "'.");
        return false;
    }
    // A text property adds no row and still counts as success, so a true result does not prove
    // that p_colPartidas has grown.
    if (def->strTipoMemoria(p_strPropiedad) == "STR")
        return true;
    const std::string texto = def->strValorTablaPartidas(p_strPropiedad, p_colValoresObjeto, false);
    return def->booAgregarItemTablaPartidas(p_lngPartida, texto, p_colPartidas);
}

// Rebuilds the destination from defaults and then overwrites it property by property. Source and
// destination must be different collections, because the destination is cleared before anything is
// read. An unknown object therefore leaves the destination empty.
bool clsgestorObjetos::booCopiarObjeto(const std::string& p_strObjeto, const CollectionPtr& p_ObjOrigen,
                                       const CollectionPtr& p_objDestino)
{
    const char* const titulo = "Copiar Objeto";
    ErrorTrap trap;
    if (!trap.step(titulo, [&] { exigir(p_objDestino)->clear(); }))
        return false;

    std::shared_ptr<clsDefinicionObjeto> def;
    if (!trap.step(titulo, [&] { def = definicion(p_strObjeto); })) {
        kovel::showPlain("", "No se encuentra el objeto '" + p_strObjeto + "' en la lista de objetos.");
        return false;
    }
    def->booCrearObjeto(p_objDestino);   // every property at its default; the result is not examined

    // The list of names serves as a queue: each pass takes item 1 and removes it before any value
    // is handled, so the loop advances even when the pass ends in continue.
    auto nombres = kovel::Collection::create();
    ObtenerListaPropiedades(p_strObjeto, nombres);
    while (trap.ok() && nombres->count() > 0) {
        std::string nombre;
        std::string tipo;
        if (!trap.step(titulo, [&] {
                nombre = nombres->item(1).toText();
                tipo = text::ucaseTrim(strTipoMemoria(p_strObjeto, nombre));
                nombres->remove(1);
            }))
            break;

        // Each property gets its own working variable, starting at the
        // destination's default, so a property the source lacks keeps its
        // default instead of the last value read for another property.
        Value valor;
        // The working variable must already hold the property's type, because RecuperarValor
        // refuses a variable of another type and leaves it unchanged.
        if (tipo == "LNG")
            valor = std::int32_t(0);
        else if (tipo == "CUR")
            valor = kovel::Currency();
        else if (tipo == "BOO")
            valor = false;
        else if (tipo == "STR")
            valor = std::string();
        else {
            kovel::showInformation(titulo, "La propiedad '" + nombre + "' del objeto '" + p_strObjeto +
                                               "' tiene un tipo no tratable '" + tipo + "'.");
            // A property of any other type keeps the default from booCrearObjeto, and the copy
            // goes on without being marked as failed.
            continue;
        }
        // The default is taken only when its type matches; otherwise the zero or empty value
        // stays. It is copied into valor here, before AsignarValor removes that item from the
        // destination.
        if (const Value* porDefecto = p_objDestino->find(nombre); porDefecto && porDefecto->type() == valor.type())
            valor = *porDefecto;
        // Both calls return false on every path, so their results say nothing, and their failures
        // stay in their own traps. A property missing from the source shows a box but does not
        // stop the copy.
        RecuperarValor(p_strObjeto, nombre, valor, p_ObjOrigen);
        // Each write removes the item and adds it again at the end. With defaults A, B, writing A
        // gives B, A and writing B gives A, B, so a full pass leaves the properties in the order
        // of the list.
        AsignarValor(p_strObjeto, nombre, valor, p_objDestino);
    }
    return trap.ok();
}

bool clsgestorObjetos::booAgregarObjeto_Col(const std::string& p_strObjeto, const CollectionPtr& p_colObjetosOrigen,
                                            const CollectionPtr& p_colObjetosDestino)
{
    const char* const titulo = "Agregar Objeto";
    ErrorTrap trap;
    CollectionPtr origen;
    if (!trap.step(titulo, [&] { origen = exigir(p_colObjetosOrigen)->collection(p_strObjeto); })) {
        kovel::showInformation(titulo, "No se encuentra el objeto '" + p_strObjeto +
                                           "' en la colección origen de objetos.\r\n"
                                           "Compruebe que lo ha insertado con la clave correspondiente: '" +
                                           p_strObjeto + "'");
        return false;
    }
    // The copy is built apart, so the destination collection is touched only once the copy has
    // succeeded, and it receives a collection of its own, not the source's.
    auto nuevo = kovel::Collection::create();
    // A copy that failed adds nothing, and nothing added is no success.
    if (!booCopiarObjeto(p_strObjeto, origen, nuevo))
        return false;
    // Keys are unique, so an object already present under this name makes the add fail and the
    // earlier one stays in place.
    if (!trap.step(titulo, [&] { exigir(p_colObjetosDestino)->add(nuevo, p_strObjeto); })) {
        kovel::showInformation(titulo, "No se puedo agregar el objeto '" + p_strObjeto +
                                           "' a la colección destino de objetos.\r\n"
                                           "Compruebe que no le ha agregado antes.");
        return false;
    }
    return true;
}

bool clsgestorObjetos::booAgregarObjetos(const CollectionPtr& p_colDestino)
{
    const char* const titulo = "Agregar Objetos";
    bool resultado = true;
    ErrorTrap trap;
    int total = 0;
    if (!trap.step(titulo, [&] {
            // Both collections are checked once up front, so a null one fails the whole call
            // instead of failing again for each definition.
            exigir(p_colDestino);
            total = exigir(m_colObjetos)->count();
        }))
        return false;
    // Every definition is visited: a failure fails only its own object.
    for (int i = 1; i <= total; ++i) {
        trap.step(titulo, [&] {
            auto def = m_colObjetos->item(i).objectAs<clsDefinicionObjeto>();
            // tipoIncompatible must not return, since def is used right after it.
            if (!def)
                tipoIncompatible();
            auto nuevo = kovel::Collection::create();
            if (def->booCrearObjeto(nuevo)) {
                p_colDestino->add(nuevo, def->strNombre);   // a name already there fails this one alone
            } else {
                kovel::showInformation("", "No se pudo crear la definición del objeto '" + def->strNombre + "'.");
                // A false from booCrearObjeto raises nothing and leaves the trap ok, so this flag
                // carries the failure to the final result. Objects added before or after it remain
                // in the destination.
                resultado = false;
            }
        });
    }
    return resultado && trap.ok();
}

std::int32_t clsgestorObjetos::lngNumObjetos()
{
    return m_colObjetos ? m_colObjetos->count() : 0;
}

// Positions run from 1 to lngNumObjetos(). Anything outside that range, or an item that is not a
// definition, gives an empty name without a box.
std::string clsgestorObjetos::strNombreObjeto(std::int32_t p_lngNum)
{
    try {
        if (m_colObjetos && p_lngNum >= 1 && p_lngNum <= m_colObjetos->count())
            if (auto def = m_colObjetos->item(p_lngNum).objectAs<clsDefinicionObjeto>())
                return def->strNombre;
    } catch (...) {
    }
    return {};
}

// Lists the properties that have an XML variable, as CAMPO and VAR_XML pairs. An object with none
// gives an empty list, while null means failure.
CollectionPtr clsgestorObjetos::colObtenerCamposVariableXML(const std::string& p_strObjeto)
{
    const char* const titulo = "colObtenerCamposVariableXML";
    ErrorTrap trap;
    std::shared_ptr<clsDefinicionObjeto> def;
    if (!trap.step(titulo, [&] { def = definicion(text::ucaseTrim(p_strObjeto)); })) {
        kovel::showInformation("", "No se pudo recuperar la definición del objeto '" + p_strObjeto + "'.");
        return nullptr;
    }
    auto lista = kovel::Collection::create();
    trap.step(titulo, [&] {
        for (int i = 1; i <= exigir(def->Propiedades)->count(); ++i) {
            const CollectionPtr row = def->Propiedades->collection(i);
            // Taken as stored: only an empty VAR_XML leaves the row out.
            const std::string variable = celda(row, "VAR_XML");
            if (variable.empty())
                continue;
            auto item = kovel::Collection::create();
            item->add(Value(celda(row, "CAMPO")), "CAMPO");
            item->add(Value(variable), "VAR_XML");
            lista->add(item);
        }
    });
    // A row that fails midway discards the whole list, so a caller never works with only part of
    // the fields.
    return trap.ok() ? lista : nullptr;
}

bool clsgestorObjetos::booAsignarVariablesXML(const std::string& p_strObjeto, std::int32_t p_lngDeclaracion,
                                              const CollectionPtr& p_colObjeto)
{
    const CollectionPtr campos = colObtenerCamposVariableXML(p_strObjeto);
    if (!campos) {
        kovel::showInformation("", "No se pudo recuperar la lista de campos variable XML");
        return false;
    }
    ErrorTrap trap;
    trap.step("booAsignarVariablesXML", [&] {
        for (int i = 1; i <= campos->count(); ++i) {
            const CollectionPtr item = campos->collection(i);
            // The variable is trimmed and upper-cased only here. Declaration 7 with VAR_XML " nif
            // " gives "($0007$NIF$)".
            const std::string marcador = "($" + rellenarCeros(p_lngDeclaracion, 4) + "$" +
                                         text::ucaseTrim(item->item("VAR_XML").toText()) + "$)";
            // The marker is a text, so AsignarValor refuses it for a CUR, LNG or BOO property: a
            // box appears, the old value stays, and the result of this method is not affected.
            AsignarValor(p_strObjeto, item->item("CAMPO").toText(), Value(marcador), p_colObjeto);
        }
    });
    return trap.ok();
}
