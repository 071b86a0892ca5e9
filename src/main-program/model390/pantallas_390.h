// The screens of model 390 returns on the model-screen frame:
// - FrmOtrosDatos390 ("F390_OTROS_DATOS"): the volume and share of each
//   administration, the quota attributable to Norvela and the amounts paid
//   to and refunded by its tax administration, boxes 45 to 62. Totals and
//   derived quotas are computed by the VAT engine and disabled.
// - FrmResultado390 ("F390_RESUL"): the year's result, its type and split,
//   the complementary return, boxes 63 to 70 and 73, recalculated on
//   opening; the type is set by the engine before every display.
// - FrmOperEsp390 ("F390_OPER_ESP"): the special operations, boxes 131 to
//   143, with their total 139 computed and disabled, recalculated on
//   opening.
// - FrmLibFac ("F_LIBFAC", models 390 and 391): twelve series of issued and
//   twelve of received invoices with their first and last numbers, or the
//   statement that there are none. It never recalculates, and the values
//   reach the books only on accept, previous or next.
// - FrmInfoAdicional390 ("F390_INFA"): the additional information of the
//   303 screens at 4/7/16 % from box 77, with the inventories (boxes 75
//   and 76, or "No existen existencias"), the prorrata list and the
//   prorrata rows kept in step with the marks.
#pragma once

#include "main-program/declarations/window/pantalla_modelo.h"
#include "main-program/model303/pantallas_303.h"

#include "platform/collection.h"

#include <memory>
#include <string>
#include <vector>

class QPushButton;
namespace Ui {
class F390_OTROS_DATOS;
class F390_RESUL;
class F390_OPER_ESP;
class F_LIBFAC;
} // namespace Ui

class FrmOtrosDatos390 : public FrmPantallaModelo {
    Q_OBJECT
public:
    explicit FrmOtrosDatos390(QWidget* parent = nullptr);
    ~FrmOtrosDatos390() override;

    // The help line shows message INF 0 in boxes 59, 61 and 62 only.
    void txt_GotFocus(int p_intIndice);

protected:
    std::string strMarcadorAyuda() const override { return "AJUSTES"; }
    int intRotulosGrupo() const override { return 24; }
    void PrepararCasillas() override;
    void CompletarCarga() override;

private:
    std::unique_ptr<Ui::F390_OTROS_DATOS> ui;
};

class FrmResultado390 : public FrmPantallaModelo {
    Q_OBJECT
public:
    explicit FrmResultado390(QWidget* parent = nullptr);
    ~FrmResultado390() override;

    void MEM_PAN() override;
    void chkAuto_Click();
    // The result-type list of button cmd(4).
    void ElegirTipoResultado();

protected:
    bool booRecalcularAlAbrir() const override { return true; }
    std::string strMarcadorAyuda() const override { return "RESULTADO"; }
    int intRotulosGrupo() const override { return 24; }
    bool booBotonPropio(std::int16_t p_intIndice) const override { return p_intIndice == 4; }
    void PrepararCasillas() override;
    void ActualizarPantalla() override;
    void BotonPropio(std::int16_t p_intIndice) override;

private:
    std::unique_ptr<Ui::F390_RESUL> ui;
    std::string m_strRotuloTipo;   // lbl(0) as the definitions set it
};

class FrmOperEsp390 : public FrmPantallaModelo {
    Q_OBJECT
public:
    explicit FrmOperEsp390(QWidget* parent = nullptr);
    ~FrmOperEsp390() override;

protected:
    bool booRecalcularAlAbrir() const override { return true; }
    std::string strMarcadorAyuda() const override { return "PAN_OPER"; }
    int intRotulosGrupo() const override { return 20; }
    void PrepararCasillas() override;

private:
    std::unique_ptr<Ui::F390_OPER_ESP> ui;
};

class FrmLibFac : public FrmPantallaModelo {
    Q_OBJECT
public:
    explicit FrmLibFac(QWidget* parent = nullptr);
    ~FrmLibFac() override;

    // Row 12 with the series "RESTOFAC" (any case, blanks around) has the
    // first number 1, locked; any other series leaves it free.
    void txt_Change(long p_intIndice);
    // "No existen facturas": empties the 72 boxes and disables both books;
    // unticking enables them and restores nothing.
    void chk_Click();
    // The indexes of the 72 boxes of both books.
    static const std::vector<int>& CajasLibros();

protected:
    std::string strMarcadorAyuda() const override { return "PAN_FACT"; }
    // Only the transfer: no calculation.
    bool booCalcula() const override { return false; }
    int intRotulosGrupo() const override { return 16; }
    void CompletarCarga() override;

private:
    std::unique_ptr<Ui::F_LIBFAC> ui;
};

const InfoAdicional& InfoAdicional390();

class FrmInfoAdicional390 : public FrmInfoAdicional {
    Q_OBJECT
public:
    explicit FrmInfoAdicional390(QWidget* parent = nullptr);
    ~FrmInfoAdicional390() override;

    void chk_Click(int p_intIndice) override;
    void PAN_MEM() override;
    void MEM_PAN() override;
    // Whether the return has rows in the prorrata table.
    bool booExistenProrratas();

protected:
    int intRotulosGrupo() const override { return 26; }
    void BotonPropio(std::int16_t p_intIndice) override;
    void TratarPrimerAviso(std::int32_t p_lngCodigo) override;

private:
    void CerrarProrrata();
    void CerosExistencias();
    QPushButton* m_cmdProrratas = nullptr;
};

namespace model390 {
// Registers the screens with the opener of model screens.
void RegistrarPantallas();
} // namespace model390
