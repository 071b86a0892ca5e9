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
// cmd(4) help (its own from cmd(5) on); boxes txt(n), formatted text boxes
// bound by the definitions; header value labels lblDat(1..9) with their
// captions lblCab(1..9), of which the frame fills lblDat(3) (tax situation)
// and lblDat(7) (monthly-refund register) itself. Arrays are written in the
// .ui files as name_N and named by shell::NombrarMatrices.
//
// The screen key (strPantalla) is the form's name; a screen that serves
// models 303 and 390 takes the key with "_390" for a 390 and keeps its boxes
// in DEC_390 instead of DECLARACION.
#pragma once

#include "platform/collection.h"

#include <QDialog>

#include <cstdint>
#include <memory>
#include <string>

class clsDeclaracion;

class FrmPantallaModelo : public QDialog {
    Q_OBJECT
public:
    // Form_Initialize: p_strFormulario is the form's name and first key.
    explicit FrmPantallaModelo(const std::string& p_strFormulario, QWidget* parent = nullptr);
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
    // Validation and save; booErrores True when the screen must stay open.
    void VAL_MEM(bool& booErrores);
    // PAN_MEM and VAL_MEM: True when the screen may close (a failed save
    // too: booAceptar tells them apart).
    bool booGuardadoCorrectamente();
    void cmd_Click(std::int16_t p_intIndex);

protected:
    // ---- What a screen adds to the frame ----
    // The screen serves models 303 and 390 (the "_390" key).
    virtual bool booDosModelos() const { return false; }
    // The screen recalculates once more when it opens.
    virtual bool booRecalcularAlAbrir() const { return false; }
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
    // The screen's own buttons (index 5 and on).
    virtual void BotonPropio(std::int16_t) {}

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void ConectarControles();
    void txt_Change(std::int16_t p_intIndex);
    void txt_LostFocus(std::int16_t p_intIndex);

    std::string m_strPantalla;
    std::string m_strObjetoCasillas = "DECLARACION";
    bool m_booCambios = false;
    bool m_booCargado = false;
};
