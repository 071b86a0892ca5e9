// The error tree's rules: groups added and linked under their parents,
// errors stored up to the maximum, the count below a group, and the removal
// of the groups that hold no error at or below them. The window that shows
// the tree and the bar window of the removal come through the installed
// window factories.
#include "filing/arbol_errores.h"

#include "filing/cursor_espera.h"
#include "filing/ventanas_gestor.h"

#include "common/widgets/cls_ges_msg.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "platform/value.h"

#include <QCoreApplication>

#include <unordered_set>
#include <utility>
#include <vector>

namespace gpre {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;
using componentes::GrupoErrores;

namespace {

// Keeps the groups of an error tree in one flat collection by key; the tree itself lies in the
// child keys each group lists and the parent key it carries. clsArbolErrores adds groups and
// errors, removes empty groups and passes the collection to the window, while clsGrupoErrores
// counts errors by looking its child keys up in the collection it is given. A parent has to be
// added before its children, or they are not linked. Destroying groups and removing empty ones
// pump the event loop, so other handlers may run in between.
void cederArbol()
{
    // Without a Qt application object there are no events to serve, and the call does nothing.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

} // namespace

std::shared_ptr<GrupoErrores> grupoDe(const CollectionPtr& p_colGrupos, int p_lngPosicion)
{
    // Positions run from 1 to count(); anything outside gives null instead of an error.
    if (!p_colGrupos || p_lngPosicion < 1 || p_lngPosicion > p_colGrupos->count()) return nullptr;
    return p_colGrupos->item(p_lngPosicion).objectAs<GrupoErrores>();
}

// Null stands both for a missing key and for an entry that is not a group; lngNumeroErrores asks
// contains() to tell the two apart.
std::shared_ptr<GrupoErrores> grupoDe(const CollectionPtr& p_colGrupos, const std::string& p_strClave)
{
    if (!p_colGrupos) return nullptr;
    const Value* v = p_colGrupos->find(p_strClave);
    return v ? v->objectAs<GrupoErrores>() : nullptr;
}

// ---- clsGrupoErrores ----

clsGrupoErrores::clsGrupoErrores()
    : m_colHijos(Collection::create()), m_colErrores(Collection::create())
{
}

clsGrupoErrores::~clsGrupoErrores()
{
    m_colHijos.reset();
    m_colErrores.reset();
    // Events are served once for each group destroyed, so releasing a large tree does not block
    // the display. Handlers can therefore run inside this destructor, when both collections are
    // already gone.
    cederArbol();
}

std::int16_t clsGrupoErrores::intImagen() const
{
    // Compared in upper case and trimmed, so " error " also gives 1; an unknown type gives 0.
    const std::string tipo = kovel::text::ucaseTrim(m_strTipoGrupo);
    if (tipo == "INFORMATIVO") return 3;
    if (tipo == "GRUPO") return 2;
    if (tipo == "ERROR") return 1;
    return 0;
}

void clsGrupoErrores::AgregarError(const std::string& p_strMensaje, const std::string& p_strCampo,
                                   const std::string& p_strValor)
{
    // A failure here is swallowed without a box. The order message, field, value is fixed:
    // AgregarColeccionErrores uses the same one for its rows.
    kovel::ErrorTrap::silent().step("", [&] {
        auto error = Collection::create();
        error->add(Value(kovel::text::trim(p_strMensaje)));
        error->add(Value(kovel::text::trim(p_strCampo)));
        error->add(Value(kovel::text::trim(p_strValor)));
        if (!m_colErrores) m_colErrores = Collection::create();
        m_colErrores->add(std::move(error));
    });
}

// Walked without recursion, so that any depth ends; a group met again on
// the same walk (one that lists itself or an ancestor as its child) adds
// nothing the second time. A child key missing from the collection makes
// its parent's count 0, as a failed count, with a box.
std::int32_t clsGrupoErrores::lngNumeroErrores(const CollectionPtr& p_colErrores)
{
    // One entry for each group still open on the way down; suma begins with the group's own errors
    // and grows as its children are finished. The raw pointer is enough because the collection
    // keeps the groups alive during the walk.
    struct Marco {
        GrupoErrores* grupo;
        int hijo;             // next child position, 1-based
        std::int64_t suma;
        bool fallo;
    };
    auto propios = [](GrupoErrores* g) {
        const CollectionPtr e = g->colErrores();
        return static_cast<std::int64_t>(e ? e->count() : 0);
    };
    // The starting group counts as seen from the outset, so a child list that leads back to it
    // adds nothing.
    std::unordered_set<const GrupoErrores*> vistos{this};
    std::vector<Marco> pila{{this, 1, propios(this), false}};
    std::int64_t resultado = 0;
    while (!pila.empty()) {
        Marco& m = pila.back();
        const CollectionPtr hijos = m.grupo->colHijos();
        if (!m.fallo && hijos && m.hijo <= hijos->count()) {
            // The position moves on before the child is handled, so the parent continues with the
            // next child when the walk comes back to it.
            const std::string clave = hijos->item(m.hijo++).toText();
            std::shared_ptr<GrupoErrores> hijo = grupoDe(p_colErrores, clave);
            if (!hijo) {
                kovel::showInformation("lngNumeroErrores", p_colErrores && p_colErrores->contains(clave)
                                                               ? "Type mismatch"
                                                               : "Invalid procedure call or argument");
                // Ends this group: its remaining children are not visited, and its total becomes 0
                // below.
                m.fallo = true;
                continue;
            }
            // Adding to the stack may move its entries, which makes m invalid; nothing may use m
            // after this, and the next turn takes a new reference.
            if (vistos.insert(hijo.get()).second)
                pila.push_back({hijo.get(), 1, propios(hijo.get()), false});
            continue;
        }
        // A finished group passes its total to its parent. A root with 2 errors and children
        // holding 3 and 1 gives 2 + 3 + 1 = 6. If the first child has a missing key below it, that
        // child passes on 0, its own 3 included, and the root gives 3.
        const std::int64_t total = m.fallo ? 0 : m.suma;
        pila.pop_back();
        if (pila.empty()) resultado = total;
        else pila.back().suma += total;
    }
    // The sum is kept in 64 bits and capped, so a huge tree gives the largest 32-bit value and not
    // a negative one.
    return static_cast<std::int32_t>(std::min<std::int64_t>(resultado, INT32_MAX));
}

void clsGrupoErrores::EliminarHijo(const std::string& p_strClave)
{
    kovel::ErrorTrap trap;
    trap.step("Eliminar Hijo", [&] {
        if (!m_colHijos) throw kovel::RuntimeError(kovel::err::ObjectRequired, "Object required");
        // The key is brought to the form in which AgregarGrupo stored it, upper case and trimmed.
        m_colHijos->remove(std::string_view(kovel::text::ucaseTrim(p_strClave)));
    });
}

// ---- clsArbolErrores ----

clsArbolErrores::clsArbolErrores()
{
    Inicializar();
}

clsArbolErrores::~clsArbolErrores()
{
    m_colErrores.reset();
    cederArbol();
}

// Empties the tree and its counters but leaves the maximum number of errors as it was set.
void clsArbolErrores::Inicializar()
{
    m_colErrores = Collection::create();
    m_lngNumErrores = 0;
    m_booDemasiadosErrores = false;
}

void clsArbolErrores::AgregarGrupo(const std::string& p_strTexto, const std::string& p_strClave,
                                   const std::string& p_strClavePadre, bool p_booDesplegado,
                                   const std::string& p_strTipoGrupo)
{
    auto grupo = std::make_shared<clsGrupoErrores>();
    // Both keys are normalised before use, so " g1 " and "G1" name the same group in the duplicate
    // test and in the link to the parent.
    grupo->strClave(kovel::text::ucaseTrim(p_strClave));
    grupo->strClavePadre(kovel::text::ucaseTrim(p_strClavePadre));
    grupo->booDesplegado(p_booDesplegado);
    grupo->strDescripcion(p_strTexto);
    grupo->strTipoGrupo(p_strTipoGrupo);
    const std::string clave = grupo->strClave();
    const std::string padre = grupo->strClavePadre();

    if (!m_colErrores) m_colErrores = Collection::create();
    // The group already there stays as it is, with its errors and children; the new one is
    // dropped.
    if (m_colErrores->contains(clave)) {
        kovel::showPlain("", "Ya existe un grupo de errores con la clave '" + clave + "'");
        return;
    }
    // Added before the parent is looked up, with two effects: a group whose parent is missing
    // still stays in the tree, unlinked, and a group that names itself as parent finds itself and
    // becomes its own child. The counting and the removal of empty groups both allow for the
    // latter.
    m_colErrores->add(Value::object<GrupoErrores>(grupo), clave);

    if (padre.empty())
        return;
    std::shared_ptr<GrupoErrores> grupoPadre = grupoDe(m_colErrores, padre);
    if (!grupoPadre) {
        kovel::showInformation("", "No se encuentra el grupo padre '" + padre + "'.");
        return;
    }
    kovel::ErrorTrap::silent().step("", [&] {
        const CollectionPtr hijos = grupoPadre->colHijos();
        // The key is stored both as value and as key: the walks read it by position, and
        // EliminarHijo removes it by key.
        if (hijos) hijos->add(Value(clave), clave);
    });
}

bool clsArbolErrores::booAgregarError(const std::string& p_strClaveGrupo, const std::string& p_strDescripcion,
                                      const std::string& p_strCampo, const std::string& p_strValor)
{
    // A full tree is not a failure for the caller: the error is dropped, the flag is set and true
    // comes back. With a maximum of 2, the third error is the first to set the flag. As this test
    // comes first, an unknown group is no longer reported once the tree is full.
    if (!(m_lngNumErrores < m_lngNumeroMaximoErrores)) {
        m_booDemasiadosErrores = true;
        return true;
    }
    std::shared_ptr<GrupoErrores> grupo = grupoDe(m_colErrores, p_strClaveGrupo);
    if (!grupo) {
        kovel::showPlain("", "No existe el grupo de errores '" + p_strClaveGrupo + "'");
        return false;
    }
    grupo->AgregarError(p_strDescripcion, p_strCampo, p_strValor);
    ++m_lngNumErrores;
    return true;
}

void clsArbolErrores::AgregarColeccionErrores(const std::string& p_strClaveGrupo, const CollectionPtr& p_colErrores)
{
    kovel::ErrorTrap trap;
    trap.step("AgregarColeccionErrores", [&] {
        if (!p_colErrores) throw kovel::RuntimeError(kovel::err::ObjectRequired, "Object required");
        for (int i = 1; i <= p_colErrores->count(); ++i) {
            // An element that is not a collection ends the step with an error; the rows before it
            // have already been added.
            const CollectionPtr elemento = p_colErrores->collection(i);
            if (!elemento) throw kovel::RuntimeError(kovel::err::ObjectRequired, "Object required");
            // Completed in place, as the caller's list is shared.
            while (elemento->count() < 3)
                elemento->add(Value(std::string()));
            // False means an unknown group, and since all rows go to the same group, stopping here
            // shows one box instead of one per row. Reaching the maximum gives true, so the loop
            // then runs on without storing anything.
            if (!booAgregarError(p_strClaveGrupo, elemento->item(1).toText(), elemento->item(2).toText(),
                                 elemento->item(3).toText()))
                return;
        }
    });
}

void clsArbolErrores::MostrarVentana(clsGesMSG& p_objGesMensajes, bool p_booEliminarNodosVacios)
{
    if (!m_colErrores || m_colErrores->empty())
        return;
    auto silencioso = kovel::ErrorTrap::silent();
    if (p_booEliminarNodosVacios)
        silencioso.step("", [&] {
            // Lives only inside this step, so it is gone before the window opens.
            CursorEspera espera;
            EliminarNodosVacios(p_objGesMensajes);
        });
    silencioso.step("", [&] {
        const auto& mostrar = Ventanas().arbolErrores;
        // With no window installed this error ends in the silent trap, and the call simply shows
        // nothing.
        if (!mostrar) throw kovel::RuntimeError(kovel::err::ObjectRequired, "Object required");
        mostrar(&p_objGesMensajes, m_colErrores, m_strModelo);
    });
}

// Works in passes from the leaves upwards: each pass removes the groups that are empty now, which
// can make their parents empty for the next. For A with child B with child C, none holding errors,
// the passes remove C, then B, then A, and a fourth finds nothing and ends. With an error in C,
// nothing is removed at all.
void clsArbolErrores::EliminarNodosVacios(clsGesMSG& p_objGesMensajes)
{
    // Holds copies of the keys, because the groups are only collected first: removing them while
    // walking by position would shift the ones that follow.
    struct Pendiente {
        std::string clave;
        std::string padre;
    };
    std::vector<Pendiente> pendientes;
    std::shared_ptr<componentes::Avance> avance;
    std::string espere;

    kovel::ErrorTrap trap;
    // If the bar window cannot be made or prepared, preparado is false and no group is removed.
    const bool preparado = trap.step("Eliminar Nodos Vacios", [&] {
        const auto& fabrica = Ventanas().avance;
        if (fabrica) avance = fabrica();
        if (!avance) throw kovel::RuntimeError(kovel::err::ObjectRequired, "Object required");
        avance->strCancelar(p_objGesMensajes.strMensaje("M_CANCELAR"));
        avance->strTitulo(p_objGesMensajes.strMensaje("M_GENERANDO_INFORME"));
        avance->lngIncremento(1);
        avance->lngMaximo(100000);
        avance->lngMinimo(1);
        avance->booAutoReverse(true);
        avance->Mostrar();
        espere = p_objGesMensajes.strMensaje("M_ESPERE");
    });
    auto avanzar = [&] {
        // Avanzar gets a copy, so the text read once from the message table stays the same for
        // every step.
        std::string texto = espere;
        if (avance) avance->Avanzar(texto);
        cederArbol();
    };

    bool seguir = preparado;
    while (seguir && m_colErrores) {
        // a. the groups without children and without errors of their own;
        // a group whose only child is itself is such a leaf as well.
        for (int i = 1; i <= m_colErrores->count(); ++i) {
            std::shared_ptr<GrupoErrores> g = grupoDe(m_colErrores, i);
            if (g) {
                const CollectionPtr hijos = g->colHijos();
                const CollectionPtr errores = g->colErrores();
                const bool sinHijos = !hijos || hijos->empty() ||
                                      (hijos->count() == 1 && kovel::text::ucaseTrim(hijos->item(1).toText()) ==
                                                                  kovel::text::ucaseTrim(g->strClave()));
                // A group with errors of its own is kept, and because it stays in its parent's
                // child list, the groups above it are kept as well.
                if (sinHijos && (!errores || errores->empty()))
                    pendientes.push_back({g->strClave(), g->strClavePadre()});
            }
            trap.step("Eliminar Nodos Vacios", avanzar);
        }
        // b.
        if (pendientes.empty())
            break;
        // c. unlinked from their parents; a missing parent ends the
        // removal after this pass.
        for (const Pendiente& p : pendientes) {
            // A top group has no parent to be unlinked from.
            if (!p.padre.empty()) {
                const bool ok = trap.step("Eliminar Nodos Vacios", [&] {
                    std::shared_ptr<GrupoErrores> padre = grupoDe(m_colErrores, p.padre);
                    if (!padre)
                        throw kovel::RuntimeError(kovel::err::InvalidArgument, "Invalid procedure call or argument");
                    padre->EliminarHijo(p.clave);
                });
                // Only stops further passes; the groups collected in this one are still removed
                // from the tree below.
                if (!ok) seguir = false;
            }
            trap.step("Eliminar Nodos Vacios", avanzar);
        }
        // d. removed from the tree.
        for (const Pendiente& p : pendientes) {
            if (m_colErrores->contains(p.clave))
                m_colErrores->remove(std::string_view(p.clave));
            trap.step("Eliminar Nodos Vacios", avanzar);
        }
        // Must be emptied on each pass: the loop ends when a pass collects nothing, and keys left
        // over would keep it going for ever.
        pendientes.clear();
    }

    // The bar window is taken down after a failure as well, if it was made; an error while doing
    // so is not shown.
    if (avance)
        kovel::ErrorTrap::silent().step("", [&] {
            bool rapido = false;
            avance->Descargar(rapido);
        });
}

} // namespace gpre
