// The print engine's trace log: INF and ERR lines gathered in a collection
// while the trace switch is on, and saved as a base64 file (the library's own
// alphabet, lines of 76 characters) named <name>.LOG in the data folder.
#pragma once

#include "platform/collection.h"

#include <string>

namespace B_FUN_IMAGEN {

// The switch: off when the library starts; the container manager sets it
// from its booLogActivo when a document is previewed.
void booLogActivo(bool p_booActivo);
bool booLogActivo();

// "[" type (trimmed, upper case) "]:[" origin "]:" text, only while the
// switch is on; never fails.
void LogAgregarLinea(const std::string& p_strTexto, const std::string& p_strTipo, const std::string& p_strOrigen,
                     kovel::CollectionPtr& p_colLog);
// "[INF]:[procedure]:text", only while the switch is on; never fails.
void LogAgregarInfo(const std::string& p_strTexto, const std::string& p_strProcedimiento, kovel::CollectionPtr& p_colLog);
// "[ERR]:[procedure]:" + ("[EJEC]:" for a run-time failure) + text, only
// while the switch is on.
void LogAgregarError(const std::string& p_strTexto, const std::string& p_strProcedimiento, kovel::CollectionPtr& p_colLog,
                     bool p_booEjecucion);
void LogAgregarErrores(const std::string& p_strOrigen, const kovel::CollectionPtr& p_colOrigen, kovel::CollectionPtr& p_colLog);
// Writes the lines (switch on or off; none for a null collection) encoded to
// <data folder>/<p_strNombre>.LOG, replacing it. Failures are silent.
// The log file is private to the user (0600).
bool booLogGuardar(const kovel::CollectionPtr& p_colLog, const std::string& p_strNombre);

// True in a development build: the revision (third number) of the
// library's version is above 0; never fails.
bool booVersionDesarrollo();
bool booVersionDesarrollo(const std::string& p_strVersion);

} // namespace B_FUN_IMAGEN
