// The screens of a group member's return (model 322) on the model-screen
// frame, with the pages they lend a group member's 390 and every 303:
// - FrmDeven322: accrued VAT, boxes 07 to 33, "F322_DEVEN" (4/7/16 %, also
//   a group member's 390 as "F390_DEVEN" on DEC_390) and "F322_DEVENGADO"
//   (4/8/18 %); the accrued screen of the 303 with the intragroup rows and
//   the intragroup quotas first in its manual-quota set under the special
//   regime. First of the walk: no previous screen.
// - FrmDedu322 ("F322_DEDU", a group member's 390 as "F390_DEDU"):
//   deductible VAT, boxes 34 to 40 and 55.
// - "F322_OTROS_DATOS": the 303's other-data screen under the 322 numbers.
// - FrmResultado322 ("F322_RESUL"): boxes 60, 49, 50, 51 and 52,
//   recalculated on opening.
// - "F322_INFA" and "F322_INF_ADIC": the additional-information screen of
//   the 303 on DEC_322 from box 70.
// - FrmOperEsp ("F322_OPERESP", a 303 as "F303_OPERESP"): the special
//   operations, plain amounts with no calculation; the last page.
#pragma once

#include "main-program/declarations/window/pantalla_modelo.h"
#include "main-program/model303/pantallas_303.h"

#include <memory>
#include <string>
#include <vector>

class QCheckBox;

namespace Ui {
class F322_DEDU;
class F322_RESUL;
class F322_OPERESP;
} // namespace Ui

class FrmDeven322 : public FrmDeven {
    Q_OBJECT
public:
    // p_strFormulario: "F322_DEVEN" or "F322_DEVENGADO".
    explicit FrmDeven322(const std::string& p_strFormulario, QWidget* parent = nullptr);

protected:
    void ClavePorModelo(const std::string& p_strModelo, std::string& p_strPantalla,
                        std::string& p_strObjetoCasillas) override;
    std::vector<reglas303::Casilla> CuotasManuales(const std::string& p_strRegEspecial) const override;
    std::vector<reglas303::Casilla> CasillasCerradas(const std::string& p_strRegEspecial) const override;
};

class FrmDedu322 : public FrmPantallaModelo {
    Q_OBJECT
public:
    explicit FrmDedu322(QWidget* parent = nullptr);
    ~FrmDedu322() override;

protected:
    void ClavePorModelo(const std::string& p_strModelo, std::string& p_strPantalla,
                        std::string& p_strObjetoCasillas) override;
    std::string strMarcadorAyuda() const override { return "DEDUCIBLE"; }
    void PrepararCasillas() override;

private:
    std::unique_ptr<Ui::F322_DEDU> ui;
};

class FrmResultado322 : public FrmPantallaModelo {
    Q_OBJECT
public:
    explicit FrmResultado322(QWidget* parent = nullptr);
    ~FrmResultado322() override;

    // The complementary mark by the last calculation, box 51 closed and
    // empty: at opening and at every change of the mark.
    void ActualizarComplementaria();

protected:
    bool booRecalcularAlAbrir() const override { return true; }
    std::string strMarcadorAyuda() const override { return "RESULTADO"; }
    void PrepararCasillas() override;
    void CompletarCarga() override;

private:
    std::unique_ptr<Ui::F322_RESUL> ui;
};

class FrmOperEsp : public FrmPantallaModelo {
    Q_OBJECT
public:
    explicit FrmOperEsp(QWidget* parent = nullptr);
    ~FrmOperEsp() override;

protected:
    void ClavePorModelo(const std::string& p_strModelo, std::string& p_strPantalla,
                        std::string& p_strObjetoCasillas) override;
    bool booCalcula() const override { return false; }
    bool booRecalcularAlAbrir() const override { return true; }
    std::string strMarcadorAyuda() const override { return "PAN_OPER"; }
    void CompletarCarga() override;

private:
    std::unique_ptr<Ui::F322_OPERESP> ui;
};

namespace model322 {
// The additional-information screen of a 322, before or after the mid-2010
// rate change.
const InfoAdicional& InfoAdicional322(bool p_boo2Semestre2010);
// Registers the screens with the opener of model screens.
void RegistrarPantallas();
} // namespace model322
