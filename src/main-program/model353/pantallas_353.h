// The screens of the group return (model 353) that its window F_DEC_353
// opens: the entity screen, the import of the members' 322 results and the
// result screen in its two layouts.
//
// F353_ENTIDAD edits one entity of the group on the model-screen frame
// (binding under the key "F_ENTIDAD_GRUPO", Enter as Tab, leave of a box)
// but never saves the return: accept, next and previous validate the
// working copy and hand it to the window (booActualizarEntidad), which
// writes the entity's row; next and previous then show the neighbouring
// entity. Letters are typed in capitals; a new entity is dependent; the
// dominant entity's tax number and share are locked.
//
// F353_IMPORTAR lists the 322 returns of the members of the declarant's
// group for the return's year and period (the highest sequence of each, the
// declarant first) with their state against the group's entities, and
// writes the ticked results into the entity rows; booCambios tells the
// window to reload the return.
//
// FrmResultado353 is F353_RESUL (before mid-2010: result to pay, surcharge,
// interest, total debt in box 13) or F353_RESULTADO (total debt in box 21):
// the type settled before every display, the refresh of reglas_353.h, the
// complementary mark recalculating at once and the list of result types.
#pragma once

#include "main-program/declarations/window/pantalla_modelo.h"
#include "platform/collection.h"

#include <QDialog>

#include <cstdint>
#include <memory>
#include <string>

class F_DEC_353;
class clsListView;
class QCheckBox;
class QRadioButton;
namespace Ui {
class F353_ENTIDAD;
class F353_IMPORTAR;
class F353_RESUL;
class F353_RESULTADO;
} // namespace Ui

class F353_ENTIDAD : public FrmPantallaModelo {
    Q_OBJECT
public:
    // p_colEntidad: the entity as the window's list holds it, or nullptr to
    // add one.
    F353_ENTIDAD(F_DEC_353* p_frmDeclaracion, kovel::CollectionPtr p_colEntidad, const std::string& p_strIdioma);
    ~F353_ENTIDAD() override;

    // True once an entity passed validation and went to the window.
    bool booDatosModificados() const { return m_booDatosModificados; }
    const kovel::CollectionPtr& colEntidad() const { return m_colEntidad; }
    bool booEntidadNueva() const { return m_booNueva; }

    void PAN_MEM() override;
    void MEM_PAN() override;
    void optAdmon_Click(int p_intIndice);

protected:
    void ClavePorModelo(const std::string& p_strModelo, std::string& p_strPantalla,
                        std::string& p_strObjetoCasillas) override;
    bool booBotonPropio(std::int16_t p_intIndice) const override { return p_intIndice <= 3; }
    bool booCalcula() const override { return false; }
    bool booTratarCasilla(std::int16_t p_intIndice) override;
    void PrepararCasillas() override;
    void BotonPropio(std::int16_t p_intIndice) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRadioButton* opcionAdministracion(int p_intIndice) const;
    // The entity in colEntidad shown afresh (at load and after a move).
    void InicializacionMantenimiento();
    void Guardar(std::int16_t p_intIndice);

    std::unique_ptr<Ui::F353_ENTIDAD> ui;
    F_DEC_353* m_frmDeclaracion;
    kovel::CollectionPtr m_colEntidad;
    bool m_booNueva = false;
    bool m_booDatosModificados = false;
    std::string m_strClave;
};

class F353_IMPORTAR : public QDialog {
    Q_OBJECT
public:
    explicit F353_IMPORTAR(QWidget* parent = nullptr);
    ~F353_IMPORTAR() override;

    // ---- Set by the opener ----
    std::string strIdioma = "C";
    kovel::CollectionPtr colDatos;   // the return's own collection

    // A statement reached the work database.
    bool booCambios() const { return m_booCambios; }

    void CargarListaEntidadesGrupo();
    // Writes the results of the selected member rows (keyed by entity key,
    // in list order); True when every statement ran.
    bool booImportarResultados(const kovel::CollectionPtr& p_colSeleccion);
    void Cmd_Click(std::int16_t p_intIndice);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();

    std::unique_ptr<Ui::F353_IMPORTAR> ui;
    std::unique_ptr<clsListView> m_objListView;
    kovel::CollectionPtr m_colFilas;
    bool m_booCambios = false;
    bool m_booPrimeraActivacion = false;
    bool m_booCargado = false;
};

class FrmResultado353 : public FrmPantallaModelo {
    Q_OBJECT
public:
    // p_booNuevo: F353_RESULTADO, else F353_RESUL.
    explicit FrmResultado353(bool p_booNuevo, QWidget* parent = nullptr);
    ~FrmResultado353() override;

    void MEM_PAN() override;
    void chkAuto_Click();
    // The result-type list of button Cmd(2).
    void ElegirTipoResultado();

protected:
    bool booRecalcularAlAbrir() const override { return true; }
    bool booBotonPropio(std::int16_t p_intIndice) const override { return p_intIndice == 2 || p_intIndice == 3; }
    std::string strMarcadorAyuda() const override { return "RESULTADO"; }
    void PrepararCasillas() override;
    void ActualizarPantalla() override;
    void BotonPropio(std::int16_t p_intIndice) override;

private:
    bool m_booNuevo;
    bool m_booRefrescando = false;
    std::unique_ptr<Ui::F353_RESUL> uiAntiguo;
    std::unique_ptr<Ui::F353_RESULTADO> uiNuevo;
    QCheckBox* m_chkAuto = nullptr;
};

namespace model353 {
// The group return's window and screens, registered with the declaration
// list and the screen opener.
void RegistrarPantallas();
} // namespace model353
