/*
 * Saves and puts back the enabled state of a window's controls through a list the caller owns.
 * Saving empties the list, adds a record per control and can then hand that same list to the apply
 * function, which restoring uses too, with another mode. Each risky step runs through one small
 * wrapper that absorbs exceptions, so one failing control does not stop the rest. Saving has to
 * come before restoring, since the records are the only memory of the earlier states.
 */
#include "common/widgets/estados_controles.h"

#include "common/widgets/controls.h"
#include "platform/value.h"

#include <QWidget>

namespace ZEG_BAS {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;
namespace controls = kovel::controls;

namespace {

// Runs one step; a failure is absorbed and reported only to the caller.
template <class F>
bool paso(F&& f)
{
    try {
        f();
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

void GuardarEstadoControles(QWidget* p_frmForm, CollectionPtr& p_colEstado, bool p_booDeshabilitar)
{
    // The list is passed by reference, so a list created here reaches the caller.
    if (!p_colEstado)
        p_colEstado = Collection::create();
    // A removal that fails ends the loop; without the flag the count would stay above zero and the
    // loop would never finish.
    bool vaciando = true;
    while (vaciando && p_colEstado->count() > 0)
        vaciando = paso([&] { p_colEstado->remove(1); });

    if (!p_frmForm)
        return;
    for (QWidget* control : controls::controlsOf(p_frmForm)) {
        std::string nombre;
        bool habilitado = false;
        std::int32_t indice = -1;
        paso([&] { nombre = controls::nameOf(control); });
        if (paso([&] { habilitado = controls::enabled(control); })) {
            // An index that cannot be read stays -1, which makes the later lookup go by name
            // alone.
            if (!paso([&] { indice = static_cast<std::int32_t>(controls::indexOf(control)); }))
                indice = -1;
        }
        paso([&] {
            auto registro = Collection::create();
            registro->add(Value(nombre), "NAME");
            registro->add(Value(indice), "INDEX");
            registro->add(Value(habilitado), "ENABLED");
            p_colEstado->add(registro);
        });
    }
    // Disabling waits until the whole list is recorded, so each ENABLED holds the state from
    // before.
    if (p_booDeshabilitar)
        AplicarEstadoControles(p_frmForm, p_colEstado, kEstadoDeshabilitar);
}

void RestaurarEstadoControles(QWidget* p_frmForm, CollectionPtr& p_colEstado)
{
    AplicarEstadoControles(p_frmForm, p_colEstado, kEstadoRestaurar);
}

void AplicarEstadoControles(QWidget* p_frmForm, CollectionPtr& p_colEstado, std::int32_t p_lngModo)
{
    if (!p_frmForm || !p_colEstado)
        return;
    // The collection counts from 1, so the last index is count() itself.
    for (int i = 1; i <= p_colEstado->count(); ++i) {
        paso([&] {
            const CollectionPtr registro = p_colEstado->collection(i);
            const std::string nombre = registro->item("NAME").toText();
            const bool habilitado = registro->item("ENABLED").toBool().value_or(false);
            const std::int32_t indice = registro->item("INDEX").toLong().value_or(-1);
            QWidget* control = indice < 0 ? controls::tryFind(p_frmForm, nombre)
                                          : controls::tryFind(p_frmForm, nombre, indice);
            // This return leaves only the lambda; the loop goes on with the next record.
            if (!control)
                return;
            switch (p_lngModo) {
            case kEstadoHabilitar: controls::setEnabled(control, true); break;
            case kEstadoDeshabilitar: controls::setEnabled(control, false); break;
            case kEstadoRestaurar: controls::setEnabled(control, habilitado); break;
            default: break;
            }
        });
    }
}

} // namespace ZEG_BAS
