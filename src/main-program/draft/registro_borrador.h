// The draft listing behind the buttons that ask for it: the declaration
// list's "Borrador" (the selected return, loaded afresh) and the draft
// button of the container windows (their open return). Called once by the
// program before the start-up.
#pragma once

namespace borrador {
void Registrar();
} // namespace borrador
