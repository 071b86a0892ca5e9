// The filing manager (clsGesPresentacion), the main program's presentation
// object (ClsPresentacion) and its bank-data object as the main program and
// the filing library see each other. The "Impresión/Internet" command
// creates a manager and a presentation object for one selection and
// releases both after it; during the selection the manager's window calls the
// presentation object back, which uses the same manager's dialogs.
//
// Windows and the other objects of the filing library are only named here:
// the commands stay Qt Core only and link no window library.
#pragma once

#include "main-program/commands/arbol_errores.h"
#include "main-program/commands/componentes.h"
#include "main-program/commands/ventanas_presentacion.h"
#include "platform/collection.h"

#include <cstdint>
#include <memory>
#include <string>

class QWidget;
class clsGesMSG;

namespace kovel::db {
class Database;
}

namespace gpre {
class F_SELECCION;
} // namespace gpre

namespace componentes {

class GesPresentacion;

// The main program's bank-data object: the payment windows of the filing
// library fill it with an account and ask it to store it for the taxpayer.
class GrabDatosBanco {
public:
    virtual ~GrabDatosBanco() = default;
    virtual void strNif(const std::string& p_str) = 0;
    virtual void strCuenta(const std::string& p_str) = 0;
    virtual void strDC(const std::string& p_str) = 0;
    virtual void strEntidad(const std::string& p_str) = 0;
    virtual void strSucursal(const std::string& p_str) = 0;
    virtual void strIdioma(const std::string& p_str) = 0;
    // True when stored, or when there was nothing to store.
    virtual bool booMEM_BAS() = 0;
};

// The presentation object the filing manager's selection window calls back
// (validation, filing run, payment method): the command sets its language
// and hands it over.
class Presentacion {
public:
    virtual ~Presentacion() = default;
    virtual void strIdioma(const std::string& p_str) = 0;

    // Whether the selected rows (row collections keyed by list column) may
    // be presented as p_strTipo ("P" print, "I" internet file); when not,
    // at least one text per problem is appended to p_colErrores.
    virtual bool booValidarSeleccion(const kovel::CollectionPtr& p_colDatos, const std::string& p_strTipo,
                                     const kovel::CollectionPtr& p_colErrores, bool p_booIndividual) = 0;
    // Runs the whole presentation of the rows. p_booRefrescar comes back
    // True when stored returns changed, so that the caller reloads its list.
    // p_objPresentacion is the caller's manager, or none (the object then
    // uses a manager of its own).
    virtual bool booRealizarPresentacion(const kovel::CollectionPtr& p_colDatos, const std::string& p_strTipo,
                                         bool& p_booRefrescar, GesPresentacion* p_objPresentacion) = 0;
    // Offers the change of payment method of one return (its row).
    virtual bool booModificarFormaPago(GesPresentacion* p_objPresentacion, kovel::CollectionPtr& p_colDatos) = 0;
};

// The filing manager: the selection list of stored returns (its
// configuration, filters, sort order and the user's kept list settings) and
// the dialogs of a presentation run. Members in the order of its interface.
//
// Calling order: create; set language, work database, caption, list query,
// settings file, exclusive flag (and the presentation object when the
// selection is shown); booCargarConfiguracion; use; Cerrar; release.
class GesPresentacion {
public:
    virtual ~GesPresentacion() = default;

    // Configuration name: prefix of the configuration tables and of the
    // settings sections ("PRESENTACION").
    virtual std::string strNombre() const = 0;
    virtual void strNombre(const std::string& p_str) = 0;
    // "C" Spanish, "E" Basque.
    virtual std::string strIdioma() const = 0;
    virtual void strIdioma(const std::string& p_str) = 0;
    // Title of the selection window.
    virtual std::string strCaption() const = 0;
    virtual void strCaption(const std::string& p_str) = 0;
    // Path of the work database, and the database once open.
    virtual std::string strBD() const = 0;
    virtual void strBD(const std::string& p_str) = 0;
    virtual std::shared_ptr<kovel::db::Database> dtbW() const = 0;
    virtual void dtbW(std::shared_ptr<kovel::db::Database> p_dtb) = 0;
    // Table or view the list shows ("LST03").
    virtual std::string strConsulta() const = 0;
    virtual void strConsulta(const std::string& p_str) = 0;
    virtual bool booExclusivo() const = 0;
    virtual void booExclusivo(bool p_boo) = 0;
    // INI file keeping the user's list settings.
    virtual std::string strFicConfiguracion() const = 0;
    virtual void strFicConfiguracion(const std::string& p_str) = 0;
    virtual std::shared_ptr<Presentacion> objPresentacion() const = 0;
    virtual void objPresentacion(std::shared_ptr<Presentacion> p_obj) = 0;
    virtual bool booHabilitarFormaPago() const = 0;
    virtual void booHabilitarFormaPago(bool p_boo) = 0;
    virtual bool booHabilitarInternet() const = 0;
    virtual void booHabilitarInternet(bool p_boo) = 0;
    virtual std::shared_ptr<GrabDatosBanco> objGrabDatosBanco() const = 0;
    virtual void objGrabDatosBanco(std::shared_ptr<GrabDatosBanco> p_obj) = 0;
    // Model handed to the error tree.
    virtual std::string strModelo() const = 0;
    virtual void strModelo(const std::string& p_str) = 0;
    // The list's columns and filters (objects of the filing library), the
    // loaded rows, and the sort order (columns of colCampos). Null after
    // Cerrar.
    virtual kovel::CollectionPtr colCampos() const = 0;
    virtual kovel::CollectionPtr colCombos() const = 0;
    virtual kovel::CollectionPtr colDeclaraciones() const = 0;
    virtual kovel::CollectionPtr colOrden() const = 0;
    // The manager's windows; null when not created or after Cerrar.
    virtual OpcionesImpresion* frmImpresora() const = 0;
    virtual Avance* frmAvance() const = 0;
    virtual void frmAvance(std::shared_ptr<Avance> p_frm) = 0;
    // The selection window while it is shown.
    virtual gpre::F_SELECCION* frmSeleccion() const = 0;
    virtual AvisoFormaPago* frmAvisoCartaPago() const = 0;
    virtual CambiarFormaPago* frmCambiarFP() const = 0;
    virtual Progreso* frmProgreso() const = 0;
    // The configuration's message table.
    virtual clsGesMSG* objGestorMensajes() const = 0;
    // The error tree of the filing run.
    virtual ArbolErrores* objArbolErrores() const = 0;

    // Saves the user's list settings and closes windows and databases.
    virtual void Cerrar() = 0;
    // Loads the selection's columns, filters and messages from the read
    // database and opens the work database; True when loaded.
    virtual bool booCargarConfiguracion(const std::string& p_strBDL) = 0;
    // The list's query; empty after a failure.
    virtual std::string strSQL_SELECT() = 0;
    virtual void CargarConfiguracionPersonal() = 0;
    virtual void GuardarConfiguracionPersonal() = 0;
    // Reloads colDeclaraciones with the current filters and order.
    virtual bool booCargarDeclaraciones() = 0;
    // Shows the selection window and returns when it has closed.
    virtual bool booMostrarPantallaSeleccion() = 0;
    // The descriptions of the sort columns, joined by ", ".
    virtual std::string strListaOrdenacion() = 0;
    // True when all rows hold the same value under p_strCampo (trimmed,
    // without case).
    virtual bool booComprobarCampoComun(const std::string& p_strCampo, const kovel::CollectionPtr& p_colDeclaraciones) = 0;
    virtual void MostrarFormularioAvance() = 0;
    virtual void MostrarFormularioImpresion() = 0;
    // Hides the given window (none: nothing hidden), shows the notice
    // modally, then shows the window again.
    virtual void MostrarFormularioAvisoCartaPago(QWidget* p_Formulario) = 0;
    // Shows the change window modally.
    virtual void MostrarFormularioCambiarFP() = 0;
    virtual void MostrarMensajeDomiciliacionCartaPago(std::int16_t p_intDomi, std::int16_t p_intCP, bool& p_booCancelado,
                                                      QWidget* p_Formulario) = 0;
    virtual void MostrarMensajeSinOpcionCambioFP(const std::string& p_strMensaje) = 0;
    virtual bool booLlamarModuloImpresion(const std::string& p_strComando) = 0;
    // Shows a text file (the print module's error file) in the viewer,
    // modally.
    virtual void booMostrarFichero(const std::string& p_strFichero) = 0;
    // Shows the selection window again without waiting; answers False.
    virtual bool booActivarFormularioSeleccion() = 0;
    virtual std::string strNombreFicheroInternet(std::int16_t p_intEjercicio, const std::string& p_strPeriodicidad,
                                                 std::int16_t p_intNumeroPeriodo, std::int32_t p_lngNumDeclaraciones,
                                                 const std::string& p_strNif, const std::string& p_strModelo,
                                                 const std::string& p_strRuta) = 0;
    virtual void ActivarFormularioSeleccion() = 0;
    virtual bool booMostrarConexionZerbinet() = 0;
    virtual void MostrarFormularioProgreso() = 0;
    virtual void ImprimirLista() = 0;
};

void RegistrarGesPresentacion(Fabrica<GesPresentacion> p_fabrica);
void RegistrarPresentacion(Fabrica<Presentacion> p_fabrica);
// New objects; nullptr while none is registered.
std::unique_ptr<GesPresentacion> CrearGesPresentacion();
std::unique_ptr<Presentacion> CrearPresentacion();

} // namespace componentes
