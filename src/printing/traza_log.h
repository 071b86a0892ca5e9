// The trace log of the document-container classes: one-line notes and
// errors gathered while a container is loaded or saved, written at the end
// into "<name>.LOG" in the data folder (the program's folder may be
// read-only), encoded as a whole by the base64 encoder in its own-alphabet
// mode, never as plain text. Lines are collected only while the trace switch
// is on; the switch is one value for the whole program.
//
// A line: "[" type "]:[" origin "]:" text; an error of the run time has
// "[EJEC]:" before its text.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace impresion {

// The base64 encoder the log is written with (its own-alphabet mode).
class clsB64 {
public:
    virtual ~clsB64() = default;
    virtual void booInicializarModoKorvan(bool& p_booExito) = 0;
    virtual void booCodificarFichero(const std::string& p_strOrigen, const std::string& p_strDestino,
                                     bool p_booSaltosLinea, bool& p_booExito) = 0;
};
using FabricaB64 = std::function<std::unique_ptr<clsB64>()>;
// Installs the maker of encoders; returns the previous one.
FabricaB64 installFabricaB64(FabricaB64 p_fabrica);
// A new encoder, or none when no maker is installed.
std::unique_ptr<clsB64> nuevoB64();

} // namespace impresion

namespace B_FUN_IMAGEN {

using LineasTraza = std::shared_ptr<std::vector<std::string>>;

// The trace switch: off until a container preview turns it on.
void EstablecerTrazaActiva(bool p_booActiva);
bool booTrazaActiva();

// With the switch on, adds the line (making the collection when there is
// none); with it off, nothing.
void LogAgregarLinea(const std::string& p_strTexto, const std::string& p_strTipo, const std::string& p_strOrigen,
                     LineasTraza& p_colTraza);
void LogAgregarInfo(const std::string& p_strTexto, const std::string& p_strOrigen, LineasTraza& p_colTraza);
void LogAgregarError(const std::string& p_strTexto, const std::string& p_strOrigen, LineasTraza& p_colTraza,
                     bool p_booEjecucion);
void LogAgregarErrores(const std::string& p_strOrigen, const std::vector<std::string>& p_colErrores,
                       LineasTraza& p_colTraza);

// Writes "<name>.LOG" in the data folder: the lines (none too) go to a
// temporary file, which the installed encoder encodes into the log with line
// breaks; the temporary file is removed. Without an encoder the old log is
// kept. Nothing is shown or returned.
void booLogGuardar(const LineasTraza& p_colTraza, const std::string& p_strNombre);
// The folder of the log files.
std::string strCarpetaLog();

// True in a development build: the revision (third number) of the library's
// version is above 0.
bool booVersionDesarrollo();
bool booVersionDesarrollo(const std::string& p_strVersion);

} // namespace B_FUN_IMAGEN
