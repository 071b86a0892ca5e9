// The screens of the simplified-regime returns on the model-screen frame:
// - FrmActividadesSimplificado ("F310_ACT_RS", "F391_ACT_RS"): the
//   activities taxed by modules, five headings (and on 310 a commission
//   heading) typed or picked, their extensions, module boxes enabled by the
//   heading's module table with each module's text as tool tip, the
//   seasonal type, the main-activity mark and the module windows. The first
//   screen of its chain: Accept also moves on. No recalculation on opening.
// - FrmActividadesAgricolas ("F310_ACT_AG", "F391_ACT_AG"): three
//   agricultural activities by heading, the extension asked only when the
//   heading has several definitions. No recalculation on opening.
// - FrmResultadoRS391 ("F391_RES_RS"): the result of the simplified regime,
//   boxes 99 to 107, the sums computed and disabled, recalculated on opening.
// - FrmModulos ("F_MOD_310", "F_MOD_391"): the read-only window of the
//   modules of one heading, opened by the activity screens' "Detalle".
// - FrmActividadRG ("F391_ACT_RG", "F310_ACT_RG", "F310_ACT_RGENERAL"): the
//   activity taxed in the general regime, one quota box or one per rate,
//   computed from the bases unless "Introducir cuotas manualmente" is
//   ticked. Its first transfer and recalculation run once, at the first
//   activation of the window.
// - FrmOtrosDatosSimplificado ("F310_OTROS_DATOS", "F310_OTROS_DATOS_NUEVOS",
//   "F391_OTROS_DATOS"): the figures between the activities and the result,
//   the computed ones disabled; the newer 310 key only renumbers its last
//   three boxes.
// - FrmResultado391 ("F391_RESUL") and FrmResultado310 ("F310_RESUL",
//   "F310_RESULTADO"): the result, its boxes opened by the result type or
//   state and the complementary check box, recalculated on opening.
#pragma once

#include "main-program/simplified/pantalla_simplificada.h"

#include <QDialog>

#include <array>
#include <map>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class clsControladorGrid;
namespace Ui {
class F310_ACT_RS;
class F391_ACT_RS;
class F310_ACT_AG;
class F391_ACT_AG;
class F391_RES_RS;
class F_MOD_310;
class F_MOD_391;
class F391_RESUL;
} // namespace Ui
class QCheckBox;
class QPushButton;

// Where a model's activity screen keeps each control.
struct DisenoActividades {
    const char* strModelo;
    int intFilas;                       // rows of headings: 6 on 310 (the sixth by commission), 5 on 391
    int intModulos;                     // module boxes per row
    std::array<int, 6> cajaEpigrafe;    // txt index of each heading box
    std::array<int, 6> cajaSiguiente;   // the box focused after a heading was treated
    int intDetalle;                     // the "Detalle" button of row 1
    int intSiguiente;                   // the Next button
    int intAyuda;                       // the help button
    int intListaExtension;              // cmdL of row 1's extension list
    int intListaTemporada;              // cmdL of row 1's seasonal list
    bool booPedirSiFalta;               // a special heading without extension asks again when retyped
};
const DisenoActividades& Diseno310();
const DisenoActividades& Diseno391();

class FrmActividadesSimplificado : public FrmPantallaSimplificada {
    Q_OBJECT
public:
    explicit FrmActividadesSimplificado(const std::string& p_strModelo, QWidget* parent = nullptr);
    ~FrmActividadesSimplificado() override;

    void MEM_PAN() override;
    void chk_Click();
    void cmdL_Click(std::int16_t p_intIndex);

    // The heading treatment of row n (1-6) from its box; False when a
    // special heading got no extension.
    bool TratamientoEpigrafe(ctlTextBox* p_Caja, bool p_booLista, int n);
    void ActualizarEpigrafe(int n, const std::string& p_strCodigo, const std::string& p_strExtension);
    void DeshabilitarModulo(const std::string& p_strEpigrafe, const std::string& p_strExtension, int n);
    void VaciarDatosEpigrafe(int n);
    std::string strExtensionElegida(const std::string& p_strCodigo);
    // The module window of row n, on this screen's collection.
    void MostrarCalculos(int n);

    const DisenoActividades& Diseno() const { return m_d; }

protected:
    std::string strMarcadorAyuda() const override { return "ACT3"; }
    std::vector<std::string> PantallasRecalculadas() const override;
    bool booBotonPropio(std::int16_t p_intIndice) const override;
    void BotonPropio(std::int16_t p_intIndice) override;
    void PrepararCasillas() override;
    void CompletarCarga() override;
    void CasillaCambiada(std::int16_t p_intIndice) override;
    bool booTratarCasilla(std::int16_t p_intIndice) override;
    void DespuesDeSalirCasilla(std::int16_t p_intIndice) override;
    void DespuesDeTransferir() override;

private:
    int FilaDeCaja(int p_intIndice) const;
    void MoverBotonEpigrafe(int n, bool p_booConExtension);
    void PonerToolTipText(int m, int n, const std::string& p_strCodigo);
    void SalirDe(ctlTextBox* p_Caja);
    QWidget* Boton(const char* p_strNombre, int p_intIndice) const;

    const DisenoActividades& m_d;
    bool m_booCargando = false;
    int m_intFocoSiguiente = -1;
    // The module table and the module texts do not change while the screen
    // is open: each lookup is made once (every refresh repeats them).
    struct Propiedades {
        bool booEncontrado = false;
        bool booCero = false;
        bool booCorrector = false;
        std::string strCodigo;
    };
    std::map<std::string, Propiedades> m_Modulos;
    std::map<std::string, std::string> m_Textos;
};

class FrmActividadesAgricolas : public FrmPantallaSimplificada {
    Q_OBJECT
public:
    explicit FrmActividadesAgricolas(const std::string& p_strModelo, QWidget* parent = nullptr);
    ~FrmActividadesAgricolas() override;

    void chk_Click(int p_intIndice);
    void cmdL_Click(std::int16_t p_intIndex);
    void TratamientoEpigrafe(ctlTextBox* p_Caja, bool p_booLista, int p_intFila);
    void VaciarDatosEpigrafe(int p_intFila);
    std::string strExtensionElegida(const std::string& p_strEpigrafe);

protected:
    std::string strMarcadorAyuda() const override { return "ACT3"; }
    std::vector<std::string> PantallasRecalculadas() const override;
    bool booBotonPropio(std::int16_t p_intIndice) const override;
    void BotonPropio(std::int16_t p_intIndice) override;
    void PrepararCasillas() override;
    void CompletarCarga() override;
    bool booTratarCasilla(std::int16_t p_intIndice) override;

private:
    int CajaEpigrafe(int p_intFila) const;
    int PrimeraCantidad(int p_intFila) const;
    int IndiceChkActividad() const;

    bool m_booCargando = false;
};

class FrmResultadoRS391 : public FrmPantallaSimplificada {
    Q_OBJECT
public:
    explicit FrmResultadoRS391(QWidget* parent = nullptr);
    ~FrmResultadoRS391() override;

protected:
    bool booRecalcularAlAbrir() const override { return true; }
    std::string strMarcadorAyuda() const override { return "AJUSTES"; }
    bool booBotonPropio(std::int16_t p_intIndice) const override;
    void BotonPropio(std::int16_t p_intIndice) override;
    void PrepararCasillas() override;

private:
    std::unique_ptr<Ui::F391_RES_RS> ui;
};

class FrmModulos : public QDialog {
    Q_OBJECT
public:
    explicit FrmModulos(const std::string& p_strModelo, QWidget* parent = nullptr);
    ~FrmModulos() override;

    // ---- Set by the opener, in this order ----
    std::string strIdioma = "C";
    std::int16_t intEpigrafe = 1;
    kovel::CollectionPtr colDatos;

    const std::string& strPantalla() const { return m_strPantalla; }
    const std::string& strItem() const { return m_strItem; }
    clsControladorGrid& Controlador() { return *m_objControlador; }

protected:
    void showEvent(QShowEvent* event) override;
    void done(int r) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void CargarGrid(const std::string& p_strEpigrafe);
    void Form_Unload();

    std::string m_strModelo;
    std::string m_strPantalla;
    std::string m_strItem;
    std::unique_ptr<clsControladorGrid> m_objControlador;
    bool m_booCargado = false;
    bool m_booDescargado = false;
};

// Where a general-regime activity screen keeps its boxes.
struct DisenoActividadRG {
    std::string strFormulario;
    std::string strModelo;
    std::vector<std::string> cuotas;     // switched by the manual-quota box, in order
    std::vector<std::string> cerradas;   // always disabled, in order
    std::string strDeducible;            // focused first after the check box
    std::string strBase;                 // where the focus ends
    int intCajaBase;                     // txt index of the first transfer
    std::int16_t intSiguiente;
    std::int16_t intAnterior;
};
// The layout of "F391_ACT_RG", "F310_ACT_RG" or "F310_ACT_RGENERAL".
const DisenoActividadRG& DisenoRG(const std::string& p_strFormulario);

class FrmActividadRG : public FrmPantallaSimplificada {
    Q_OBJECT
public:
    explicit FrmActividadRG(const std::string& p_strFormulario, QWidget* parent = nullptr);
    ~FrmActividadRG() override;

    void MEM_PAN() override;
    void chk_Click();
    // The first activation: transfer, recalculation and the tax situation,
    // once per opening.
    void Form_Activate();
    const DisenoActividadRG& Diseno() const { return m_d; }

protected:
    bool event(QEvent* e) override;
    std::string strMarcadorAyuda() const override { return "ACT3"; }
    bool booBotonPropio(std::int16_t p_intIndice) const override;
    void BotonPropio(std::int16_t p_intIndice) override;
    void PrepararCasillas() override;
    void CompletarCarga() override;

private:
    void MoverFoco();
    const DisenoActividadRG& m_d;
    std::shared_ptr<void> m_ui;
    QCheckBox* m_chk = nullptr;
    bool m_booPendiente = false;    // the first activation has not run yet
    bool m_booActivada = false;     // transfers to the screen are allowed
    bool m_booActivando = false;
};

class FrmOtrosDatosSimplificado : public FrmPantallaSimplificada {
    Q_OBJECT
public:
    explicit FrmOtrosDatosSimplificado(const std::string& p_strFormulario, QWidget* parent = nullptr);
    ~FrmOtrosDatosSimplificado() override;

    // 391: the note INF 0 only in boxes 118, 120 and 121.
    void txt_GotFocus(int p_intIndice);
    // The computed boxes, in the order they are disabled.
    std::vector<std::string> Calculadas() const;

protected:
    bool booRecalcularAlAbrir() const override { return true; }
    std::string strMarcadorAyuda() const override { return "AJUSTES"; }
    bool booBotonPropio(std::int16_t p_intIndice) const override;
    void BotonPropio(std::int16_t p_intIndice) override;
    void PrepararCasillas() override;
    void CompletarCarga() override;

private:
    std::shared_ptr<void> m_ui;
};

class FrmResultado391 : public FrmPantallaSimplificada {
    Q_OBJECT
public:
    explicit FrmResultado391(QWidget* parent = nullptr);
    ~FrmResultado391() override;

    // The engine's result type, the transfer, then the rules by type.
    void MEM_PAN() override;
    void chkAuto_Click();
    void txt_GotFocus(int p_intIndice);
    // The result-type list of button cmd(4).
    void ElegirTipoResultado();

protected:
    bool booRecalcularAlAbrir() const override { return true; }
    std::string strMarcadorAyuda() const override { return "RESULTADO"; }
    bool booBotonPropio(std::int16_t p_intIndice) const override;
    void BotonPropio(std::int16_t p_intIndice) override;
    void PrepararCasillas() override;
    void ActualizarPantalla() override;
    void CompletarCarga() override;

private:
    std::unique_ptr<Ui::F391_RESUL> ui;
};

class FrmResultado310 : public FrmPantallaSimplificada {
    Q_OBJECT
public:
    // p_strFormulario: "F310_RESUL" (interest, surcharge, amount still to
    // pay) or "F310_RESULTADO".
    explicit FrmResultado310(const std::string& p_strFormulario, QWidget* parent = nullptr);
    ~FrmResultado310() override;

    void chkAuto_Click();
    void txt_GotFocus(int p_intIndice);
    bool booAntiguo() const { return m_booAntiguo; }

protected:
    bool booRecalcularAlAbrir() const override { return true; }
    std::string strMarcadorAyuda() const override { return "RESULTADO"; }
    void PrepararCasillas() override;
    void ActualizarPantalla() override;
    void CompletarCarga() override;

private:
    bool m_booAntiguo;
    std::shared_ptr<void> m_ui;
    QCheckBox* m_chkAuto = nullptr;
};

namespace simplificado {
// Registers the screens with the opener of model screens and the container
// of models 310 and 391 with the declaration list.
void RegistrarPantallas();
} // namespace simplificado
