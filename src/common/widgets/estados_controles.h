// ZEG_BAS's saved control states: the enabled state of every control of a
// window recorded in a list, all of them disabled at once, and the recorded
// states put back. A window that hands control to a long run of another
// object (the filing selection while the main program files) wraps the run
// in these, so the user cannot start a second action meanwhile and finds
// every control as it was afterwards.
//
// The list is the caller's, ordered, without keys: one record per control
// in the order of the window's controls (controls::controlsOf), each a keyed
// collection of "NAME" (text), "INDEX" (32-bit integer; -1 outside a control
// array) and "ENABLED" (Boolean), added in that order. Controls are found
// again by name and index, so a control removed meanwhile is skipped and one
// added meanwhile is left alone. These records are not those of
// clsManejadorControles' own state save, whose index is text.
//
// Nothing is shown and nothing reaches the caller: a failing step is skipped.
#pragma once

#include "platform/collection.h"

#include <cstdint>

class QWidget;

namespace ZEG_BAS {

// Modes of AplicarEstadoControles.
inline constexpr std::int32_t kEstadoHabilitar = 1;
inline constexpr std::int32_t kEstadoDeshabilitar = 2;
inline constexpr std::int32_t kEstadoRestaurar = 3;

// Empties the list (a missing list is created), records every control and,
// with p_booDeshabilitar, disables every recorded control.
void GuardarEstadoControles(QWidget* p_frmForm, kovel::CollectionPtr& p_colEstado, bool p_booDeshabilitar);
// Gives every recorded control its recorded enabled state.
void RestaurarEstadoControles(QWidget* p_frmForm, kovel::CollectionPtr& p_colEstado);
// 1 enables, 2 disables, 3 restores each listed control; any other mode
// changes nothing.
void AplicarEstadoControles(QWidget* p_frmForm, kovel::CollectionPtr& p_colEstado, std::int32_t p_lngModo);

} // namespace ZEG_BAS
