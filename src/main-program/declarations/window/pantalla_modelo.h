// FrmPantallaModelo: the frame every model screen is built on. A model
// screen is a modal dialog that edits a working copy of one return's data
// collection: leaving a changed box takes the screen's values into the
// objects, has the VAT engine recalculate the screen and shows the result;
// accept, previous and next take the values once more, validate the screen
// into an error list, show its first serious error (focusing its box) or
// its first warning with a Yes/No question, and save the whole return
// through the declaration record before the screen closes. Cancel and the
// window's close box close at once and save nothing.
//
// The opener (KOVEL_MAIN::MostrarFormulario) sets objDeclaracion, colDatos,
// booALTA and strIdioma before it shows the screen, and reads booSiguiente,
// booAnterior, booAceptar and, when booAceptar, colDatosGuardados after it
// closed. A screen instance serves one showing.
//
// A screen names its controls as the screen definitions know them:
// buttons cmd(0) accept, cmd(1) cancel, cmd(2) previous, cmd(3) next,
// cmd(4) help (its own from cmd(5) on, or any of these that it claims);
// boxes txt(n), formatted text boxes bound by the definitions; header value
// labels lblDat(n) with their captions lblCab(n). The frame fills
// lblDat(3) (tax situation) itself and, by the return's model
// (cabecera_modelo.h), lblDat(7) (monthly-refund register) and lblDat(11)
// (the taxpayer's role in its group), hiding the line the model does not
// use. Once loaded, the header's captions and values are laid out again so
// that each text has its room in the screen's language (fitLabelLines).
// Arrays are written in the .ui files as name_N and named by
// shell::NombrarMatrices.
//
// The screen key (strPantalla) is the form's name, and the boxes of the
// return stand in DECLARACION, unless the screen gives another key and data
// object for the return's model (ClavePorModelo): one form serving two
// models reads its own definitions and its own object for each.
#pragma once

#include "main-program/declarations/window/accion_casilla.h"
#include "platform/collection.h"
#include "platform/currency.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class clsDeclaracion;
class ctlTextBox;
class QLabel;
namespace kovel { class ErrorTrap; }

class FrmPantallaModelo : public QDialog {
    Q_OBJECT
public:
    // Form_Initialize: p_strFormulario is the form's name and first key.
    explicit FrmPantallaModelo(const std::string& p_strFormulario, QWidget* parent = nullptr);
    // A screen destroyed while shown loses the focus of its box on the way:
    // its boxes are cut off from the screen first.
    ~FrmPantallaModelo() override;

    // ---- Set by the opener before the screen shows ----
    std::shared_ptr<clsDeclaracion> objDeclaracion;
    kovel::CollectionPtr colDatos;
    bool booALTA = false;
    std::string strIdioma = "C";

    // ---- Read by the opener after the screen closed ----
    bool booAceptar = false;
    bool booAnterior = false;
    bool booSiguiente = false;
    // An empty collection until validation lets the screen close; then the
    // very collection of colDatos.
    kovel::CollectionPtr colDatosGuardados;

    const std::string& strPantalla() const { return m_strPantalla; }
    const std::string& strObjetoCasillas() const { return m_strObjetoCasillas; }

    // Screen to data, then the screen's recalculation.
    virtual void PAN_MEM();
    // Data to screen, then the screen's own enabling.
    virtual void MEM_PAN();
    // Validation alone: the findings shown in the screen's language, the
    // cursor put in the box of a finding that stops; True when none stops.
    bool booValidar();
    // Validation and save; booErrores True when the screen must stay open.
    void VAL_MEM(bool& booErrores);
    // PAN_MEM and VAL_MEM: True when the screen may close (a failed save
    // too: booAceptar tells them apart).
    bool booGuardadoCorrectamente();
    void cmd_Click(std::int16_t p_intIndex);

protected:
    // ---- What a screen adds to the frame ----
    // Before the definitions are read: the key and the data object of the
    // screen for the return's model (both start as the form's name and
    // DECLARACION).
    virtual void ClavePorModelo(const std::string& /*p_strModelo*/, std::string& /*p_strPantalla*/,
                                std::string& /*p_strObjetoCasillas*/) {}
    // The captions of the header's group line, when the layout names them
    // lbl(n), lbl(n+1), lbl(n+2) instead of lblCab(10..12): n; else -1.
    virtual int intRotulosGrupo() const { return -1; }
    // A button of the frame (0-4) the screen uses otherwise: its click goes
    // to BotonPropio instead of the frame's action.
    virtual bool booBotonPropio(std::int16_t /*p_intIndice*/) const { return false; }
    // The screen has the VAT engine recalculate after the transfer (screens
    // without calculations only transfer).
    virtual bool booCalcula() const { return true; }
    // The screen recalculates once more when it opens.
    virtual bool booRecalcularAlAbrir() const { return false; }
    // The mid-2010 argument of the screen's recalculations: the program's
    // flag unless the screen's model never uses it.
    virtual bool booSemestreCalculos() const;
    // Further screen keys the VAT engine recalculates after the screen's
    // own, in this order, so that later screens' boxes follow this one.
    virtual std::vector<std::string> PantallasRecalculadas() const { return {}; }
    // Between the transfer to the data and the recalculation: values the
    // screen carries outside the bound boxes.
    virtual void DespuesDeTransferir() {}
    // A box changed (typed or set by code).
    virtual void CasillaCambiada(std::int16_t) {}
    // An edited box is left: False keeps its values out of the data (no
    // transfer, no recalculation).
    virtual bool booTratarCasilla(std::int16_t) { return true; }
    // After the leave of an edited box, before its change is forgotten.
    virtual void DespuesDeSalirCasilla(std::int16_t) {}
    // Help bookmark of the screen in document "IVA".
    virtual std::string strMarcadorAyuda() const { return {}; }
    // Serious errors shown with the error symbol instead of the warning one.
    virtual bool booSimboloError() const { return false; }
    // The first disabling and emptying of boxes (DesHabilitar, Vaciar).
    virtual void PrepararCasillas() {}
    // Enabling, disabling and emptying after the current values.
    virtual void ActualizarPantalla() {}
    // The screen's own remainder of the set-up.
    virtual void CompletarCarga() {}
    // A box is left: screens with a help line empty it first.
    virtual void AntesDeSalirCasilla() {}
    // The screen's own buttons (index 5 and on, and those it claims).
    virtual void BotonPropio(std::int16_t) {}

    // ---- Helpers of every screen ----
    // The screen manager's operations on the control bound to the property
    // under the screen's key (a property without one is reported there).
    void Habilitar(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    void DesHabilitar(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    void Vaciar(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    // What a refresh does to the box bound to the property, each operation
    // a step of the caller's trap (a failure is shown and the refresh goes
    // on).
    void Aplicar(kovel::ErrorTrap& p_trap, const std::string& p_strTitulo, const std::string& p_strObjeto,
                 const std::string& p_strPropiedad, pantallas_modelo::Accion p_Accion);
    // The control bound to the property on this screen, or nullptr (the
    // screen manager shows why).
    QWidget* Control(const std::string& p_strObjeto, const std::string& p_strPropiedad);

    // Values of the working copy by object and property.
    std::string Texto(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    kovel::Currency Importe(const std::string& p_strObjeto, const std::string& p_strPropiedad);

    // A formatted box of the txt array by its design index (before and
    // after the array is named).
    ctlTextBox* Caja(int p_intIndice) const;
    // Calls p_fn with the index of every formatted box when it gets or
    // loses the focus; connected before the frame's own handlers.
    void AlEntrarCaja(std::function<void(int)> p_fn);
    void AlSalirCaja(std::function<void(int)> p_fn);
    // Takes the box's value as a typed change would, then runs the leave of
    // the box: the values go into the data, the screen recalculates and
    // shows the result.
    void RecalcularDesde(int p_intIndice);

    // The interactive help line LblInformativa(0).
    void LineaInformativa(const std::string& p_strTexto);
    QLabel* Linea() const;
    // Message INF 0 in the screen's language.
    std::string strAyudaInteractiva() const;
    // The screen's help page (document "IVA", strMarcadorAyuda).
    void MostrarAyuda();
    // Whether a box changed since the last recalculation.
    bool booCambios() const { return m_booCambios; }
    void booCambios(bool p_booCambios) { m_booCambios = p_booCambios; }

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void ConectarControles();
    void txt_Change(std::int16_t p_intIndex);
    void txt_LostFocus(std::int16_t p_intIndex);
    void LlenarCabecera(const std::string& p_strModelo);

    std::string m_strPantalla;
    std::string m_strObjetoCasillas = "DECLARACION";
    bool m_booCambios = false;
    bool m_booCargado = false;
    bool m_booSaliendo = false;
};
