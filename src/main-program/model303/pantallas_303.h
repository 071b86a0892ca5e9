// The screens of model 303 returns on the model-screen frame:
// - FrmDeven: accrued VAT, boxes 03 to 23; "F_DEVEN" (4/7/16 %, also the
//   390's "F_DEVEN_390") and "F303_DEVEN" (4/8/18 %, the second half of
//   2010, first of the walk: no previous screen). The seven quotas at a
//   fixed rate are computed and disabled unless the manual-quota box is
//   ticked.
// - FrmDedu: deductible VAT ("F_DEDU", "F_DEDU_390"), with box 29 of the
//   second half of 2010.
// - FrmOtrosDatos303: the Norvela share and the quotas to compensate.
// - FrmResultado303: the result, "F303_RESUL" (boxes 34 to 44) and
//   "F303_RESULTADO" (boxes 35 to 43), recalculated on opening.
#pragma once

#include "main-program/model303/pantalla_303.h"

#include <memory>
#include <string>

class QCheckBox;
class QPushButton;

namespace Ui {
class F_DEVEN;
class F_DEDU;
class F303_OTROS_DATOS;
class F303_RESUL;
class F303_RESULTADO;
} // namespace Ui

class FrmDeven : public FrmPantalla303 {
    Q_OBJECT
public:
    // p_strFormulario: "F_DEVEN" or "F303_DEVEN".
    explicit FrmDeven(const std::string& p_strFormulario, QWidget* parent = nullptr);
    ~FrmDeven() override;

    // The manual-quota switch, on the check box's current state.
    void chk_Click();

protected:
    bool booDosModelos() const override { return m_booDosModelos; }
    std::string strMarcadorAyuda() const override { return "DEVENGADO"; }
    bool booSimboloError() const override { return true; }
    void PrepararCasillas() override;
    void CompletarCarga() override;

private:
    void Cuotas(bool p_booHabilitar);
    std::unique_ptr<Ui::F_DEVEN> ui;
    bool m_booDosModelos;
    QCheckBox* m_chk = nullptr;
};

class FrmDedu : public FrmPantalla303 {
    Q_OBJECT
public:
    explicit FrmDedu(QWidget* parent = nullptr);
    ~FrmDedu() override;

protected:
    bool booDosModelos() const override { return true; }
    std::string strMarcadorAyuda() const override { return "DEDUCIBLE"; }
    void PrepararCasillas() override;
    void CompletarCarga() override;

private:
    std::unique_ptr<Ui::F_DEDU> ui;
};

class FrmOtrosDatos303 : public FrmPantalla303 {
    Q_OBJECT
public:
    explicit FrmOtrosDatos303(QWidget* parent = nullptr);
    ~FrmOtrosDatos303() override;

    void txt_GotFocus(int p_intIndice);

protected:
    std::string strMarcadorAyuda() const override { return "AJUSTES"; }
    void PrepararCasillas() override;
    void CompletarCarga() override;

private:
    std::unique_ptr<Ui::F303_OTROS_DATOS> ui;
};

class FrmResultado303 : public FrmPantalla303 {
    Q_OBJECT
public:
    // p_strFormulario: "F303_RESUL" or "F303_RESULTADO".
    explicit FrmResultado303(const std::string& p_strFormulario, QWidget* parent = nullptr);
    ~FrmResultado303() override;

    void chkAuto_Click();
    void txt_GotFocus(int p_intIndice);
    // The result-type list of button cmd(5).
    void ElegirTipoResultado();

protected:
    bool booRecalcularAlAbrir() const override { return true; }
    std::string strMarcadorAyuda() const override { return "RESULTADO"; }
    void PrepararCasillas() override;
    void ActualizarPantalla() override;
    void CompletarCarga() override;
    void BotonPropio(std::int16_t p_intIndice) override;

private:
    bool m_booNuevo;                        // F303_RESULTADO
    std::unique_ptr<Ui::F303_RESUL> uiAntiguo;
    std::unique_ptr<Ui::F303_RESULTADO> uiNuevo;
    QCheckBox* m_chkAuto = nullptr;
    QPushButton* m_cmdLista = nullptr;
};

namespace model303 {
// Registers the screens with the opener of model screens.
void RegistrarPantallas();
} // namespace model303
