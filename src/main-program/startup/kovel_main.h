// KOVEL_MAIN: the main program's start-up module. It holds the application
// globals (every manager, both databases and the code lists, created by the
// start-up and used by every window and workflow procedure of the program),
// the start-up sequence Main and the program end FinalizarAplicacion, and the
// procedures every window shares: message lookup and display, code lists,
// heading tables, error-list procedures and connection data loading.
//
// Life of the globals: all empty before Main; Main creates them in its
// steps; while the program runs no code replaces them (the box rules
// excepted, which the filing code creates); FinalizarAplicacion releases them
// in a fixed order. The VAT manager and the heading catalogue are never
// released: they live until the process ends.
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QWidget;
class ClsConversionBD;
class clsControlEpigrafes;
class clsGestorRed;
class clsGestorConexSQL;
class clsGestorErrores;
class clsGestorIVA;
class clsGestorMensajes;
class clsGestorPantallas;
class clsInterfazAlmacDAO36;
class clsListaErrores;
class clsOpcionesDesarrollo;
class clsgestorObjetos;
namespace kovel::registros {
class clsProcesadorFicheros;
}
namespace kovel::periods {
class clsControlPartidas;
}

namespace KOVEL_MAIN {

// ---- Application globals ----
inline std::shared_ptr<clsGestorPantallas> objGestorPantallas;
inline std::shared_ptr<clsgestorObjetos> objGestorObjetos;
inline std::shared_ptr<clsGestorConexSQL> objGestorConexSQL;
inline std::shared_ptr<clsGestorMensajes> objGestorMensajes;
// The data file's record formats (MI_FORMATO_ENTRADA), loaded once.
inline std::shared_ptr<kovel::registros::clsProcesadorFicheros> objProcesadorFicheros;
inline std::shared_ptr<clsGestorErrores> objGestorErrores;
// The box rules the filing loaded last (each return's box records load
// them afresh).
inline std::shared_ptr<kovel::periods::clsControlPartidas> objControlPartidas;
// The VAT manager and the heading catalogue live until the process ends:
// they are never destroyed, not even at exit, where the engine's own state
// may already be gone.
inline std::shared_ptr<clsControlEpigrafes>& objControlEpigrafes = *new std::shared_ptr<clsControlEpigrafes>;
inline std::shared_ptr<clsGestorIVA>& objGestorIVA = *new std::shared_ptr<clsGestorIVA>;
inline std::shared_ptr<clsInterfazAlmacDAO36> objBDLectura;
inline std::shared_ptr<clsInterfazAlmacDAO36> objBDEscritura;
inline kovel::CollectionPtr colListas;
inline std::string strCarpetaTrabajo;
// True when the work folder is the network folder that the office's user
// accounts share (start-up step 9): what the program makes there takes the
// folder's group access.
inline bool booCarpetaCompartida = false;
inline bool booModelo310Disponible = false;
// The mid-2010 flag: True while the return in hand belongs to the second
// half of 2010. The containers and the period dialog set it from the period
// rules; the save of a return and the engine calls read it.
inline bool boo2Semestre2010 = false;
inline std::shared_ptr<clsOpcionesDesarrollo> objOpcionesDesarrollo;
// The table transfer between work-database designs, with the 21 tables of
// the work database registered (start-up step 8).
inline std::shared_ptr<ClsConversionBD> objConversionBD;
// The network manager: this copy's user number and its locks.
inline std::shared_ptr<clsGestorRed> objGestorRed;
// The program's help file (set at start-up).
inline std::string strFicheroAyuda;

// ---- Start-up and end ----

// Runs the start-up steps; true when the main window was shown, false after
// a failed start (its message shown and everything released).
bool Main(const std::string& p_strLineaComandos);
// Releases the globals in order; never fails, never reports.
void FinalizarAplicacion();

// The window side of the start-up, supplied by the program: shows the main
// window with the language and the result of the update check.
using MostrarVentanaPrincipal =
    std::function<void(const std::string& strIdioma, const std::string& strMensajeActualizacion,
                       bool booNuevaActualizacion)>;
void InstalarVentanaPrincipal(MostrarVentanaPrincipal p_fn);

// ---- The work database ----

// Whether the work database is open for a window that needs it. Where a
// backup's or a restore's reconnection left it closed (its file not found:
// the disk that holds the data folder gone), it is opened once more; when
// that fails too, its one box has told the user why.
bool booBDEscrituraAbierta();
// Whether the work database's file is still where it was opened: false once
// the disk that holds the data folder is gone, when every read of it could
// only fail again.
bool booBDEscrituraEnSuSitio();

// ---- Code lists and heading tables ----

// Fills colListas (created empty by the caller) with the 19 code lists from
// objBDLectura; false when a list failed, which stops the loading.
bool booCargarListas();
// Makes the work database's heading tables EPIG_391 and EPIG_310 identical
// to the read database's.
void ActualizarTablasBDL_BDE();

// ---- Messages ----

std::string strObtenerMensaje(const std::string& strObjetoMensaje, std::int32_t lngCodigo,
                              const std::string& strIdioma);
// Shows the entries of a message collection one after the other (notices,
// warnings, error entries); see mensajes.cpp.
void MostrarMensajesError(const kovel::CollectionPtr& colMensajes, std::string& strIdioma, QWidget*& frm,
                          std::string& strInterfaz, bool& booNoEnfocar, bool& booContinuar);

// ---- Error lists ----

bool booExisteControlInterfaz(std::string& strObjeto, std::string& strPropiedad, std::string& strInterfaz);
bool booObtenerColeccion(const std::shared_ptr<clsListaErrores>& objListaErrores, std::string& strIdioma,
                         const kovel::CollectionPtr& colResultado);
int intClaveError(const std::shared_ptr<clsListaErrores>& objListaErrores, std::string& strObjeto,
                  std::string& strNombre, std::int32_t& lngCodigo);

// ---- Connection data ----

bool booRecuperarDatosConexion(const std::string& strConexion, const kovel::CollectionPtr& colDatos);
bool booRecuperarDatosConexionLista(const std::string& strConexion, const kovel::CollectionPtr& colDatos,
                                    const std::string& strLista, const std::string& strObjeto);

} // namespace KOVEL_MAIN
