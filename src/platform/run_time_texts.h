// The run-time failures' standard descriptions ("Overflow", "Type mismatch",
// ...) are the platform's own English texts: procedures keep and compare them
// as they are (and tests record them so), but a box never shows them to the
// user that way: the shown box passes its text through runTimeTextForUser(),
// which gives such a description in the user's language; any other text
// comes back unchanged. The same holds for every text of the database layer
// (its standard texts and those it builds around a file, a table, a field or
// the engine's own words, which stay), for the Spanish texts the backup and
// the database's VAL function raise (Basque given), and for the system's
// error texts that follow a path or an operation ("…/pdf': Operation not
// permitted", "… (Read-only file system)"): the path stays, the reason is
// given in the user's language. Each line of the text is worded on its own,
// so a raised text on a line after the names a procedure gives (a copy's
// "Origen: …", "Destino: …" and "Error: <text>") is worded with them.
#pragma once

#include <string>

namespace kovel {

// `text` in Spanish, or in Basque when `basque`, when it is one of the
// standard descriptions (in English, or in the Spanish some procedures
// raise), alone or followed by ": " and details; otherwise `text` itself.
std::string runTimeTextForUser(const std::string& text, bool basque);

// The system's error texts (the C library's, and through it those of the
// file system library and the standard error codes) follow the system's
// language once the locale is taken from the environment, as Qt's
// application object does: a Basque program would show them in Spanish.
// The programs keep them in English, as the tables above know them, and
// word them in the program's language where a box shows them. Called once
// the application object is made.
void raiseSystemTextsInEnglish();

} // namespace kovel
