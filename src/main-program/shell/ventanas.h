// The window side of the start-up: the main window that Main shows at its end.
#pragma once

namespace shell {

// Makes Main show a new Mdi, maximised, deleted when it closes, and
// registers the main window's own menu commands.
void InstalarVentanas();

} // namespace shell
