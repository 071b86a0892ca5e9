// installHelpBrowser(): makes F_INTERNET the help manager's window. Each
// window program calls it once at start-up, after creating its
// QApplication; from then on clsGestorAyuda shows HTML help pages in it.
#pragma once

namespace kovel::help {

void installHelpBrowser();

} // namespace kovel::help
