// installQtPlatform(): what every window program calls once at start-up,
// after creating its QApplication, so that the platform layer's boxes and
// shell opens use Qt: message boxes become QMessageBox (QtMessageBoxHandler)
// and shell open goes through QDesktopServices::openUrl.
//
// readFontsAndImageFormatsAhead(): the font database is read from the
// system's font configuration on its first use, a good part of a program's
// start; it is read on another thread meanwhile (the font database may be
// used from any thread). So are the image-format plugins, which Qt loads
// all at once the first time it asks who reads an image (plugins may be
// loaded from any thread, and are shared). Called right after the
// QApplication is made; the work is waited for before the application ends.
#pragma once

#include <future>

namespace kovel {

void installQtPlatform();
std::future<void> readFontsAndImageFormatsAhead();

} // namespace kovel
