// clsManejadorControles: the helper that a window creates for itself and
// keeps for its life, for four jobs:
// 1. keeping its layout when the user resizes it: each registered control
//    takes the change of the window's size (or a share of it: proportion 2
//    takes half) in its width, height and position, always computed from
//    its geometry at registration, so resizes never add up rounding;
// 2. remembering control values in an INI file, one section and key per
//    control, read back on request;
// 3. saving the Enabled state of every control, disabling them all during a
//    long step and giving each its state back afterwards;
// 4. indexing the controls by their Tag, to read or write a control's text
//    by tag.
//
// Calling pattern: create the manager while the window loads; bind it with
// InicializarFormularioNormal (or ...MdiChild) while the window still has
// its design size; register the controls that follow the window's size with
// AsignarControlAdaptable. Binding installs an event filter on the window
// that calls Resize on each of its resize events, so a window's own resize
// handler runs after the controls have been laid out (and may centre things
// itself); calling Resize again by hand does no harm.
//
// Sizes are the window's pixels, positions are relative to the control's
// container (its parent widget). The registrations live in a
// generic object store (clsMiniGesObj) as records holding each control's
// name and array index, never the control itself: every operation looks the
// control up again in the window (controls.h), so a control that has gone is
// reported, not touched.
//
// States: unbound (starting sizes -1) -> bound by either bind operation;
// registering and Resize need the bound state. Binding again replaces the
// starting sizes and keeps the registrations. Registrations only grow.
//
// Every operation traps its own failures and shows them as the table of
// messages in the .cpp says; none reaches the caller.
#pragma once

#include "common/mini_ges_obj.h"
#include "platform/collection.h"
#include "platform/ini_file.h"

#include <QPointer>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QObject;
class QWidget;

class clsManejadorControles {
public:
    // p_strComponente names the deliverable that holds the window, for the
    // settings file of strFicheroConfiguracion (the running program's name
    // when empty).
    explicit clsManejadorControles(const std::string& p_strComponente = "");
    ~clsManejadorControles();
    clsManejadorControles(const clsManejadorControles&) = delete;
    clsManejadorControles& operator=(const clsManejadorControles&) = delete;

    // The settings file of the one-argument CargarControlesConMemoria and
    // GuardarControlesConMemoria: "<component>.INI" in the user's data
    // folder.
    std::string strFicheroConfiguracion;

    void InicializarFormularioNormal(QWidget* p_Form);
    void InicializarFormularioMdiChild(QWidget* p_Form, std::int32_t p_lngWidth, std::int32_t p_lngHeight);

    void AsignarControlAdaptable(QWidget* p_Control, bool p_booControlarAncho, bool p_booControlarAlto,
                                 bool p_booDesplazarHorizontal, bool p_booDesplazarVertical,
                                 const std::int32_t& p_lngProporcionAncho, const std::int32_t& p_lngProporcionAlto);
    void AsignarControlConMemoria(QWidget* p_Control, const std::string& p_strSeccion, const std::string& p_strVariable,
                                  const std::string& p_strVDefecto);

    void CargarControlesConMemoria(QWidget* p_Form, const std::string& p_strFicheroConfiguracion);
    void GuardarControlesConMemoria(QWidget* p_Form, const std::string& p_strFicheroConfiguracion);
    void CargarControlesConMemoria(QWidget* p_Form);
    void GuardarControlesConMemoria(QWidget* p_Form);

    void Resize(QWidget* p_Form);

    void GuardarEstadoControles(QWidget* p_frmForm);
    void RecuperarEstadoControles(QWidget* p_frmForm);
    void DeshabilitarControles(QWidget* p_frmForm);

    void RecuperarTagControles(QWidget* p_Form);
    // Write and read the Text (or, for a control without one, the Caption)
    // of the control whose tag is p_strTag.
    void strValorControl(const std::string& p_strTag, const std::string& p_strValor);
    std::string strValorControl(const std::string& p_strTag);

    // The window sizes recorded when binding (-1 before).
    std::int32_t lngAnchoInicial() const { return m_lngAnchoInicial; }
    std::int32_t lngAltoInicial() const { return m_lngAltoInicial; }

private:
    bool booFormularioInicializado() const;
    void Vincular(QWidget* p_Form);
    void ObtenerNombreIndice(const QWidget* p_Control, std::string& p_strNombre, std::int32_t& p_lngIndex) const;
    // A new record of kind p_strObjeto (OBJ1 adaptable, OBJ2 with memory)
    // holding the control's name and index, for the Asignar... procedures
    // (inside their step: a missing control throws). False when the window
    // is not bound yet (after saying so) or the record cannot be made.
    bool booRegistroDeControl(QWidget* p_Control, const char* p_strObjeto, kovel::CollectionPtr& p_colRegistro);
    void RedimensionarControl(QWidget* p_Form, const kovel::CollectionPtr& p_colControl,
                              std::int32_t p_lngDiferenciaAncho, std::int32_t p_lngDiferenciaAlto);
    void GuardarEstadoControl(QWidget* p_Control);
    void RecuperarEstadoControl(QWidget* p_frmForm, const kovel::CollectionPtr& p_colEstado);
    std::string strLeerINI(const std::string& p_strFichero, const std::string& p_strSeccion,
                           const std::string& p_strClave, const std::string& p_strDefecto) const;
    void EscribirINI(const std::string& p_strFichero, const std::string& p_strSeccion, const std::string& p_strClave,
                     const std::string& p_strValor) const;
    void EscribirINI(const std::string& p_strFichero, const std::vector<kovel::ini::Entry>& p_colValores) const;
    // Walks the controls with memory: reads each one's record and the value
    // its settings file holds, finds the control in the form and, while
    // nothing in the call has failed, hands them to `aplicar`.
    template <class F>
    void RecorrerControlesConMemoria(QWidget* p_Form, const std::string& p_strFichero, const char* p_strTitulo,
                                     F aplicar);
    void RegistrarTagControl(QWidget* p_Control);
    QWidget* controlPorTag(const std::string& p_strClave) const;

    std::int32_t m_lngAnchoInicial = -1;
    std::int32_t m_lngAltoInicial = -1;
    clsMiniGesObj objGesObj;
    kovel::CollectionPtr colControlesAdaptables;
    kovel::CollectionPtr colControlesConMemoria;
    kovel::CollectionPtr colEstados;
    kovel::CollectionPtr colTags;

    QPointer<QWidget> m_formulario;
    std::unique_ptr<QObject> m_filtro;
};
