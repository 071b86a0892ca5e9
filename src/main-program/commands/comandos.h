// The main window's commands other than the taxpayer menu and the language
// switch: thin drivers that take the network access an operation needs,
// close or reopen the work database around it, create the component that
// does the work (through its registered factory), hand it the paths and
// values it needs, show the outcome with a message of the message table and
// put everything back. Each traps its own errors under its box title and
// goes on, so that the release of the component, the return of shared
// network access and the reconnection of the work database always run.
//
// The windows of the help menu (help page, information and contacts
// windows) are the shell's; the web pages are here.
#pragma once

#include "main-program/commands/ventana_principal.h"

#include <cstdint>
#include <string>

namespace comandos {

// The values the commands hand over, each from the one place that answers
// where the program's files are.
std::string strBDEscritura();   // the work folder's DEDIVE09.MDB
std::string strBDLectura();     // the install folder's KOVELR09.MDB
std::string strBDRed();         // the install folder's KOVELN09.MDB
std::string strFicheroINI();    // the program's INI file
std::string strPrograma();      // the program file
bool booPruebas();              // a test build: revision above 0

// The tag written into every backup and compared on restore, its model tag
// and year.
inline constexpr const char* kClaveCopia = "IFE_KSD_2010";
inline constexpr const char* kModeloCopia = "IVA";
// The query that lists the returns in the filing selection.
inline constexpr const char* kConsultaPresentacion = "LST03";

// "Hacer copia de seguridad" (also run by the update search).
void HacerCopiaSeguridad(VentanaPrincipal& p_ventana);
// "Recuperar Copia de Seguridad".
void RecuperarCopiaSeguridad(VentanaPrincipal& p_ventana);
// "Exportar declaraciones a fichero" and "Importar declaraciones de fichero".
void ExportarDeclaraciones(VentanaPrincipal& p_ventana);
void ImportarDeclaraciones(VentanaPrincipal& p_ventana);
// "Impresión/Internet": the selection of returns to print or file.
void ImpresionInternet(VentanaPrincipal& p_ventana);
// "Escrito de Rectificación", "Contestación a Requerimiento" and "Recurso
// de Reposición", for no taxpayer in particular.
void EscritoRectificacion(VentanaPrincipal& p_ventana);
void ContestacionRequerimiento(VentanaPrincipal& p_ventana);
void RecursoReposicion(VentanaPrincipal& p_ventana);
// "Buscar actualizaciones" (also run from the first activation).
void BuscarActualizaciones(VentanaPrincipal& p_ventana);
// "Configuracion".
void Configuracion(VentanaPrincipal& p_ventana);

// The web pages of the help menu: the address is message "AYUDA_WEB"
// p_lngNumero in the window's language, opened in the program associated
// with it; then a pause of 100 ms. p_strTitulo titles its error box.
void AbrirPaginaWeb(VentanaPrincipal& p_ventana, std::int32_t p_lngNumero, const std::string& p_strTitulo);

} // namespace comandos
