// clsGesPresentacion: the filing manager. One instance serves one use: the
// selection list of stored returns (shown by booMostrarPantallaSeleccion),
// or the dialogs of a presentation run. It holds the list's configuration,
// read from three tables of the read database named after strNombre
// (strNombre + "_CAMPOS", "_COMBOS", "_MENSAJES"); the open work database;
// the columns, filters, sort order and loaded rows; the user's kept list
// settings (an INI file); the dialogs and the error tree.
//
// States:
//   created     defaults set, dialogs made, no database open, lists empty;
//   configured  booCargarConfiguracion ran: columns, combos, sort order and
//               messages loaded (as far as they loaded), work database open
//               even after a failure, combos filled;
//   closed      Cerrar ran: settings saved (only after a configuration that
//               loaded, so a half-loaded list never overwrites them),
//               everything released, work database closed. Not configured
//               again. Release runs Cerrar once more, which saves nothing.
//
// The selection window and the presentation object work on this same
// instance while booMostrarPantallaSeleccion waits.
#pragma once

#include "filing/arbol_errores.h"
#include "filing/campo_consulta.h"
#include "filing/ventanas_gestor.h"
#include "main-program/commands/gestor_presentacion.h"

#include "platform/collection.h"
#include "platform/recordset.h"

#include <memory>
#include <optional>
#include <string>

class clsGesMSG;

namespace gpre {

class clsComboConsulta;

// Message codes this library asks of its message table; the data test holds
// each to its row.
inline constexpr const char* kMensajesGestor[] = {
    "M_ZERBINET_PREGUNTA", "M_ZERBINET_CHECK", "M_ZERBINET_AVISO", "M_TRANSMISION", "M_CANCELAR",
    "M_MENTITULO", "M_MENSAJE1", "M_MENSAJE2", "M_MENTITULO2", "M_MENSAJE3", "M_MENSAJE4", "M_MENSAJE5",
    "M_IMPRESO_TITULO", "M_IMPRESO_NUMERO", "M_FP_SELUNA", "M_IMPRIMIR_LISTA", "M_SELECCIONAR_TODAS",
    "(TODOS)", "M_SALIR", "M_SEL_TODAS", "M_LISTA", "M_TECLAS", "M_ORDENAR", "M_FORMA_PAGO", "M_INTERNET",
    "M_IMPRIMIR", "M_FORM_ORDEN", "M_LISTA_ORDEN", "M_LISTA_DISP", "M_LISTA_ERRORES", "M_CARGA_ERRORES",
    "M_ESPERE", "M_GENERANDO_INFORME"};

class clsGesPresentacion : public componentes::GesPresentacion, public PropietarioCampos {
public:
    clsGesPresentacion();
    ~clsGesPresentacion() override;
    clsGesPresentacion(const clsGesPresentacion&) = delete;
    clsGesPresentacion& operator=(const clsGesPresentacion&) = delete;

    std::string strNombre() const override { return m_strNombre; }
    void strNombre(const std::string& p_str) override { m_strNombre = p_str; }
    std::string strIdioma() const override { return m_strIdioma; }
    void strIdioma(const std::string& p_str) override { m_strIdioma = p_str; }
    std::string strCaption() const override { return m_strCaption; }
    void strCaption(const std::string& p_str) override { m_strCaption = p_str; }
    std::string strBD() const override { return m_strBD; }
    void strBD(const std::string& p_str) override { m_strBD = p_str; }
    std::shared_ptr<kovel::db::Database> dtbW() const override { return m_dtbW; }
    void dtbW(std::shared_ptr<kovel::db::Database> p_dtb) override { m_dtbW = std::move(p_dtb); }
    std::string strConsulta() const override { return m_strConsulta; }
    void strConsulta(const std::string& p_str) override { m_strConsulta = p_str; }
    bool booExclusivo() const override { return m_booExclusivo; }
    void booExclusivo(bool p_boo) override { m_booExclusivo = p_boo; }
    std::string strFicConfiguracion() const override { return m_strFicConfiguracion; }
    void strFicConfiguracion(const std::string& p_str) override { m_strFicConfiguracion = p_str; }
    std::shared_ptr<componentes::Presentacion> objPresentacion() const override { return m_objPresentacion; }
    void objPresentacion(std::shared_ptr<componentes::Presentacion> p_obj) override { m_objPresentacion = std::move(p_obj); }
    bool booHabilitarFormaPago() const override { return m_booHabilitarFormaPago; }
    void booHabilitarFormaPago(bool p_boo) override { m_booHabilitarFormaPago = p_boo; }
    bool booHabilitarInternet() const override { return m_booHabilitarInternet; }
    void booHabilitarInternet(bool p_boo) override { m_booHabilitarInternet = p_boo; }
    std::shared_ptr<componentes::GrabDatosBanco> objGrabDatosBanco() const override { return m_objGrabDatosBanco; }
    void objGrabDatosBanco(std::shared_ptr<componentes::GrabDatosBanco> p_obj) override { m_objGrabDatosBanco = std::move(p_obj); }
    std::string strModelo() const override { return m_strModelo; }
    void strModelo(const std::string& p_str) override { m_strModelo = p_str; }
    kovel::CollectionPtr colCampos() const override { return m_colCampos; }
    kovel::CollectionPtr colCombos() const override { return m_colCombos; }
    kovel::CollectionPtr colDeclaraciones() const override { return m_colDeclaraciones; }
    kovel::CollectionPtr colOrden() const override { return m_colOrden; }
    componentes::OpcionesImpresion* frmImpresora() const override { return m_frmImpresora.get(); }
    componentes::Avance* frmAvance() const override { return m_frmAvance.get(); }
    void frmAvance(std::shared_ptr<componentes::Avance> p_frm) override { m_frmAvance = std::move(p_frm); }
    F_SELECCION* frmSeleccion() const override;
    componentes::AvisoFormaPago* frmAvisoCartaPago() const override { return m_frmAvisoCartaPago.get(); }
    componentes::CambiarFormaPago* frmCambiarFP() const override { return m_frmCambiarFP.get(); }
    componentes::Progreso* frmProgreso() const override { return m_frmProgreso.get(); }
    clsGesMSG* objGestorMensajes() const override { return m_objGestorMensajes.get(); }
    componentes::ArbolErrores* objArbolErrores() const override { return m_objArbolErrores.get(); }

    void Cerrar() override;
    bool booCargarConfiguracion(const std::string& p_strBDL) override;
    std::string strSQL_SELECT() override;
    void CargarConfiguracionPersonal() override;
    void GuardarConfiguracionPersonal() override;
    bool booCargarDeclaraciones() override;
    bool booMostrarPantallaSeleccion() override;
    std::string strListaOrdenacion() override;
    bool booComprobarCampoComun(const std::string& p_strCampo, const kovel::CollectionPtr& p_colDeclaraciones) override;
    void MostrarFormularioAvance() override;
    void MostrarFormularioImpresion() override;
    void MostrarFormularioAvisoCartaPago(QWidget* p_Formulario) override;
    void MostrarFormularioCambiarFP() override;
    void MostrarMensajeDomiciliacionCartaPago(std::int16_t p_intDomi, std::int16_t p_intCP, bool& p_booCancelado,
                                              QWidget* p_Formulario) override;
    void MostrarMensajeSinOpcionCambioFP(const std::string& p_strMensaje) override;
    bool booLlamarModuloImpresion(const std::string& p_strComando) override;
    void booMostrarFichero(const std::string& p_strFichero) override;
    bool booActivarFormularioSeleccion() override;
    std::string strNombreFicheroInternet(std::int16_t p_intEjercicio, const std::string& p_strPeriodicidad,
                                         std::int16_t p_intNumeroPeriodo, std::int32_t p_lngNumDeclaraciones,
                                         const std::string& p_strNif, const std::string& p_strModelo,
                                         const std::string& p_strRuta) override;
    void ActivarFormularioSeleccion() override;
    bool booMostrarConexionZerbinet() override;
    void MostrarFormularioProgreso() override;
    void ImprimirLista() override;

    // The list column of a position (1-based) or name in colCampos, the
    // combo of a position in colCombos; nullptr when there is none.
    std::shared_ptr<clsCampoConsulta> campo(int p_lngPosicion) const;
    std::shared_ptr<clsCampoConsulta> campo(const std::string& p_strNombre) const;
    std::shared_ptr<clsCampoConsulta> campoOrden(int p_lngPosicion) const;
    std::shared_ptr<clsComboConsulta> combo(int p_lngPosicion) const;

    // The texts of the online-office prompt, read with the configuration.
    const std::string& strMensajePregunta() const { return m_strMensajePregunta; }
    const std::string& strMensajeCheck() const { return m_strMensajeCheck; }
    const std::string& strMensajeAviso() const { return m_strMensajeAviso; }

private:
    // The text of a message code, "" without a message table.
    std::string strMensajeDe(const std::string& p_strCodigo) const;
    template <class Ventana>
    void MostrarVentanaProgreso(Ventana* p_Ventana) const;
    template <class T>
    bool booCargarFilas(const std::shared_ptr<kovel::db::Database>& p_dtb, const char* p_strSufijo,
                        const char* p_strTitulo, const kovel::CollectionPtr& p_colDestino);
    bool booCargarCampos(const std::shared_ptr<kovel::db::Database>& p_dtb);
    bool booCargarCombos(const std::shared_ptr<kovel::db::Database>& p_dtb);
    void CargarOrdenacionInicial();
    std::string strListaCampos(const kovel::CollectionPtr& p_colCampos);
    // The WHERE clause of the filter values (empty when there is none);
    // nothing when a value was refused, so that no query is built.
    std::optional<std::string> strClausulaWhere();
    std::string strSeccionGeneral() const;
    std::string strSeccionCampo(int p_lngPosicion) const;

    std::string m_strNombre = "PRESENTACION";
    std::string m_strIdioma = "C";
    std::string m_strCaption;
    std::string m_strBD;
    std::shared_ptr<kovel::db::Database> m_dtbW;
    std::string m_strConsulta;
    bool m_booExclusivo = false;
    std::string m_strFicConfiguracion;
    std::shared_ptr<componentes::Presentacion> m_objPresentacion;
    bool m_booHabilitarFormaPago = false;
    bool m_booHabilitarInternet = true;
    std::shared_ptr<componentes::GrabDatosBanco> m_objGrabDatosBanco;
    std::string m_strModelo;
    kovel::CollectionPtr m_colCampos;
    kovel::CollectionPtr m_colCombos;
    kovel::CollectionPtr m_colDeclaraciones;
    kovel::CollectionPtr m_colOrden;
    std::shared_ptr<componentes::OpcionesImpresion> m_frmImpresora;
    std::shared_ptr<componentes::Avance> m_frmAvance;
    std::shared_ptr<componentes::AvisoFormaPago> m_frmAvisoCartaPago;
    std::shared_ptr<componentes::CambiarFormaPago> m_frmCambiarFP;
    std::shared_ptr<componentes::Progreso> m_frmProgreso;
    std::unique_ptr<clsGesMSG> m_objGestorMensajes;
    std::shared_ptr<clsArbolErrores> m_objArbolErrores;
    // The selection window while booMostrarPantallaSeleccion shows it;
    // frmSeleccion refers to the same window.
    std::unique_ptr<VentanaSeleccion> m_frmPantallaSeleccion;
    std::string m_strMensajePregunta;
    std::string m_strMensajeCheck;
    std::string m_strMensajeAviso;
    // The printed list's recordset over the selection query, opened by the
    // first ImprimirLista and kept at its position.
    std::unique_ptr<kovel::db::Recordset> m_rstLista;
    // Set when a configuration loaded whole: only then does Cerrar save.
    bool m_booConfiguracionCargada = false;
};

} // namespace gpre
