// installQtPlatform(): what every window program calls once at start-up,
// after creating its QApplication, so that the platform layer's boxes and
// shell opens use Qt: message boxes become QMessageBox (QtMessageBoxHandler)
// and shell open goes through QDesktopServices::openUrl.
#pragma once

namespace kovel {

void installQtPlatform();

} // namespace kovel
