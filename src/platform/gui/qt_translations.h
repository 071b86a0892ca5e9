// installQtTranslations(): Qt's own dialogs (print, file and colour
// dialogs, the buttons of a box) in the user's language. The window programs
// call it at start-up and on every language switch with "C" (Spanish) or "E"
// (Basque). Qt ships no Basque translation of its own dialogs: Basque users
// get the file windows and the standard buttons in Basque from the
// program's own translation file (translations/qtbase_eu.ts), and the rest
// of Qt's dialogs (the print dialog) in Spanish, the nearer of the two to
// them, rather than English; a Basque file of Qt's found beside the Spanish
// one would be taken first. The dialogs' dates, month names and file types
// follow the same language (the default locale, also in the file dialog's
// date column, there with the year in four digits: "2026/12/19"), and the
// few texts Qt's file lacks ("Folder") are supplied.
#pragma once

#include <string>

namespace kovel {

// True when a translation of Qt's dialogs for the language is installed;
// false (and Qt's own English) when none could be loaded.
bool installQtTranslations(const std::string& p_strIdioma);

} // namespace kovel
