// The library's start-up and release around each show call, and the eight
// routines the document classes and windows share. Every routine works on
// the shared managers of varglobal.h, so it runs only between a successful
// booInicializar and the Finalizar that follows.
#pragma once

#include "platform/collection.h"

#include <string>

class QWidget;

namespace adjuntos {

class clsDocumento;

// Where the library's files are: the shipped database and page backgrounds
// in the install folder, and the user's private copy of the database in
// the data folder (made 0600 from the shipped one on first use, its rows
// carried into a newer shipped design).
std::string strRutaBDInstalada();
std::string strRutaBDUsuario();
std::string strCarpetaFondos();
// Makes sure the user's copy exists and is of the shipped design; false
// (with a message) when it cannot be made.
bool booPrepararBDUsuario();

// Start-up for one show call: opens the user's ZE09.MDB and loads the
// message, screen, object, connection and print managers from it, then
// initialises the document's period service from the main program's read
// database (strBDProgramaAyuda, refused when empty). One failure flag: once
// a step fails the later loads are skipped; the read-database check and
// its message always run.
bool booInicializar(bool p_booPruebas, const std::string& p_strDocumento, const std::string& p_strIdioma,
                    clsDocumento& p_objDocumento);
// Drops every shared manager, removing the print engine's temporary folders.
void Finalizar();

bool booRecuperarDatosConexion(const std::string& p_strConexion, const kovel::CollectionPtr& p_colDatos);
void MostrarError(const kovel::CollectionPtr& p_colErrores, const std::string& p_strObjeto,
                  const std::string& p_strIdioma, const std::string& p_strTitulo, std::string& p_strCampo,
                  bool p_booPregunta, bool& p_booRespuesta);
void CrearCamposPersona(const kovel::CollectionPtr& p_colPersona);
std::string strDescripcionPeriodo(const std::string& p_strOrden, const std::string& p_strIdioma);
void RecuperarTexto(std::string& p_strTexto, const std::string& p_strObjeto, const std::string& p_strPropiedad,
                    clsDocumento& p_objDocumento, bool& p_booAlta);
void GuardarTexto(const std::string& p_strTexto, const std::string& p_strConexion, const std::string& p_strObjeto,
                  const std::string& p_strPropiedad, clsDocumento& p_objDocumento, const std::string& p_strIdioma,
                  bool& p_booAlta);
// Opens the stored-documents list for the main window p_frmPrincipal (its
// object name tells the kind) and hands the chosen sequence to its
// property "lngSecuencia" and, when above 0, to the document.
void RecuperarDatos(const kovel::CollectionPtr& p_colPersona, QWidget* p_frmPrincipal, clsDocumento& p_objDocumento,
                    bool& p_booAlta, const std::string& p_strIdioma);
void MostrarValor(QWidget* p_frmVentana, const std::string& p_strPropiedad, const std::string& p_strValor,
                  const std::string& p_strInterfaz, const std::string& p_strObjeto, bool p_booForzar,
                  bool p_booForzar2);

// The twelve person keys, in the order CrearCamposPersona adds them.
extern const char* const kClavesPersona[12];

} // namespace adjuntos
