// What a screen's refresh does to the box bound to one property: the
// vocabulary the screens' rule tables and the frame's Aplicar share.
#pragma once

namespace pantallas_modelo {

enum class Accion { SinCambio, Habilitar, Deshabilitar, DeshabilitarVaciar };

} // namespace pantallas_modelo
