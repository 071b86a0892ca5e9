// The screens of model 303 returns on the model-screen frame:
// - FrmDeven: accrued VAT, boxes 03 to 23; "F_DEVEN" (4/7/16 %, also the
//   390's "F_DEVEN_390") and "F303_DEVEN" (4/8/18 %, the second half of
//   2010, first of the walk: no previous screen). The quotas of its
//   manual-quota set are computed and disabled unless the manual-quota box
//   is ticked; another model's accrued screen is a FrmDeven on its own
//   layout with its own set.
// - FrmDedu: deductible VAT ("F_DEDU", "F_DEDU_390"), with box 29 of the
//   second half of 2010.
// - FrmOtrosDatos303: the Norvela share and the quotas to compensate (also
//   a group member's "F322_OTROS_DATOS").
// - FrmResultado303: the result, "F303_RESUL" (boxes 34 to 44) and
//   "F303_RESULTADO" (boxes 35 to 43), recalculated on opening.
#pragma once

#include "main-program/declarations/window/pantalla_modelo.h"
#include "main-program/model303/reglas_303.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QCheckBox;
class QPushButton;

namespace Ui {
class F_DEVEN;
class F_DEDU;
class F303_OTROS_DATOS;
class F303_RESUL;
class F303_RESULTADO;
class F303_INFA;
} // namespace Ui

class FrmDeven : public FrmPantallaModelo {
    Q_OBJECT
public:
    // p_strFormulario: "F_DEVEN" or "F303_DEVEN", on the layout f_deven.ui.
    explicit FrmDeven(const std::string& p_strFormulario, QWidget* parent = nullptr);
    ~FrmDeven() override;

    // The manual-quota switch, on the check box's current state.
    void chk_Click();
    // The manual-quota set as the screen opened, in its order.
    const std::vector<reglas303::Casilla>& colCuotas() const { return m_colCuotas; }

protected:
    // Another model's accrued screen on its own layout (p_Montar builds it
    // on the form); p_booPrimera: no previous screen.
    FrmDeven(const std::string& p_strFormulario, const std::function<void(QDialog*)>& p_Montar, bool p_booPrimera,
             QWidget* parent);
    void ClavePorModelo(const std::string& p_strModelo, std::string& p_strPantalla,
                        std::string& p_strObjetoCasillas) override;
    std::string strMarcadorAyuda() const override { return "DEVENGADO"; }
    bool booSimboloError() const override { return true; }
    void PrepararCasillas() override;
    void CompletarCarga() override;
    // The quotas switched by the manual-quota box, by the taxpayer's mark
    // of the group's special regime: the seven rated ones here.
    virtual std::vector<reglas303::Casilla> CuotasManuales(const std::string& p_strRegEspecial) const;
    // The boxes closed and emptied by that mark: none here.
    virtual std::vector<reglas303::Casilla> CasillasCerradas(const std::string& p_strRegEspecial) const;

private:
    void EstablecerModoCuotas(bool p_booManual);
    bool m_booPrimera;   // first of the walk: no previous screen
    QCheckBox* m_chk = nullptr;
    QPushButton* m_cmdAnterior = nullptr;
    std::vector<reglas303::Casilla> m_colCuotas;
    std::vector<reglas303::Casilla> m_colCerradas;
};

class FrmDedu : public FrmPantallaModelo {
    Q_OBJECT
public:
    explicit FrmDedu(QWidget* parent = nullptr);
    ~FrmDedu() override;

protected:
    void ClavePorModelo(const std::string& p_strModelo, std::string& p_strPantalla,
                        std::string& p_strObjetoCasillas) override;
    std::string strMarcadorAyuda() const override { return "DEDUCIBLE"; }
    void PrepararCasillas() override;
    void CompletarCarga() override;

private:
    std::unique_ptr<Ui::F_DEDU> ui;
};

class FrmOtrosDatos303 : public FrmPantallaModelo {
    Q_OBJECT
public:
    // p_strFormulario: "F303_OTROS_DATOS", or "F322_OTROS_DATOS" for a group
    // member's return: the same boxes under the model's numbers.
    explicit FrmOtrosDatos303(const std::string& p_strFormulario = "F303_OTROS_DATOS", QWidget* parent = nullptr);
    ~FrmOtrosDatos303() override;

    void txt_GotFocus(int p_intIndice);

protected:
    std::string strMarcadorAyuda() const override { return "AJUSTES"; }
    void PrepararCasillas() override;
    void CompletarCarga() override;

private:
    std::unique_ptr<Ui::F303_OTROS_DATOS> ui;
};

class FrmResultado303 : public FrmPantallaModelo {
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

// The additional-information screen: the deductible VAT broken down by kind
// of purchase and rate, with the prorrata marks and the applied percentage.
// One screen for every model that has it, told by what differs.
struct InfoAdicional {
    std::string strFormulario;     // form and screen key
    std::string strObjeto;         // the model object of every box
    std::string strMedio, strAlto; // suffixes of the middle and high rates
    int intPrimeraCasilla = 50;    // number of box txt(0)
    std::set<std::int32_t> avisosAceptados; // a Yes to these first warnings saves
};
const InfoAdicional& InfoAdicional303(bool p_boo2Semestre2010);

class FrmInfoAdicional : public FrmPantallaModelo {
    Q_OBJECT
public:
    explicit FrmInfoAdicional(InfoAdicional p_Config, QWidget* parent = nullptr);
    ~FrmInfoAdicional() override;

    void PAN_MEM() override;
    void MEM_PAN() override;
    // Accept (0), previous (2) and next (3): a Yes to a first warning whose
    // code is not accepted asks again, until the user answers No.
    void Pulsar(std::int16_t p_intBoton);
    virtual void chk_Click(int p_intIndice);
    // The 18 rated quotas, in their order.
    std::vector<std::string> CuotasConTipo() const;
    static const std::vector<std::string>& Totales();
    const InfoAdicional& Config() const { return m_Config; }

protected:
    // Another model's screen on its own layout (p_Montar builds it on the
    // form and keeps what it built); check boxes chk(n) are found by name.
    FrmInfoAdicional(InfoAdicional p_Config, const std::function<std::shared_ptr<void>(QDialog*)>& p_Montar,
                     QWidget* parent);
    bool booRecalcularAlAbrir() const override { return true; }
    std::string strMarcadorAyuda() const override { return "PAN_INFA"; }
    bool booSimboloError() const override { return true; }
    bool booBotonPropio(std::int16_t p_intIndice) const override;
    void PrepararCasillas() override;
    void BotonPropio(std::int16_t p_intIndice) override;
    // What the screen does about the first warning of a validation the user
    // answered Yes to, before the acceptance runs again (nothing here).
    virtual void TratarPrimerAviso(std::int32_t /*p_lngCodigo*/) {}
    QCheckBox* Marca(int p_intIndice) const;

private:
    void Conectar();
    bool booGuardado(bool& p_booRepetir);
    void ValidarYGuardar(bool& p_booErrores, bool& p_booRepetir);
    InfoAdicional m_Config;
    std::shared_ptr<void> m_ui;
    std::array<QCheckBox*, 4> m_marcas{};   // chk(0) to chk(3), where the layout has them
};

namespace model303 {
// Registers the screens with the opener of model screens.
void RegistrarPantallas();
} // namespace model303
