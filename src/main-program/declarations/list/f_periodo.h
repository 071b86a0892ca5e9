// F_PERIODO: the modal dialog in which the user fixes where a return sits in
// the fiscal calendar. New mode (booALTA True, from the declaration list's
// "new" command): tax situation, year, period, the monthly-refund mark and,
// through the period or a group option, the model; on acceptance the
// choices are in colDatos itself and the model in strModelo. Change mode
// (booALTA False, from the change of period of an open return): only the
// year and a period of the return's own type; on acceptance
// colDatosGuardados holds the stored return carrying the new year, period
// and dates, and the caller's collection is untouched.
//
// What exists comes from the period rules (clsControlPeriodo, current year
// 2010); the bindings and captions from the screen manager (screen
// "F_PERIODO"); the period text, situation texts and checks from the VAT
// engine (screen key "F_PERIODO").
//
// States: booCargando is True from creation to the end of loading; every
// handler of the situation options, the lists and the RDM box does nothing
// while it is set. The window ends by an acceptance whose checks passed
// (booAceptar True), by Cancel or by its close box (booAceptar False).
#pragma once

#include "platform/collection.h"

#include <QDialog>

#include <cstdint>
#include <memory>
#include <string>

class QButtonGroup;
class QComboBox;
class QRadioButton;
namespace kovel::periods { class clsControlPeriodo; }
namespace Ui { class F_PERIODO; }

class F_PERIODO : public QDialog {
    Q_OBJECT
public:
    explicit F_PERIODO(QWidget* parent = nullptr);
    ~F_PERIODO() override;

    // ---- Public members ----
    bool booAceptar = false;
    std::string strIdioma = "C";
    kovel::CollectionPtr colDatos;
    kovel::CollectionPtr colDatosGuardados;
    bool booALTA = false;
    std::string strModelo;

    // ---- Buttons and handlers (the tests press them) ----
    void Cmd_Click(std::int16_t p_intIndex);
    QComboBox* cboEjercicio() const;
    QComboBox* cboPeriodo() const;
    QRadioButton* opcion(const char* p_strNombre, int p_intIndice) const;

    // The dates of the selected period, as the dialog shows them.
    const std::string& strFechaInicio() const { return m_strFechaInicio; }
    const std::string& strFechaFin() const { return m_strFechaFin; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void Opt_Click(int p_intIndice);
    void cbo_Click(int p_intIndice);
    void chkRDM_Click();
    void ReglasMarcos();
    void ParadaModelos();
    void CargarEjercicios(std::int32_t p_lngEjercicio);
    void CargarPeriodos(const std::string& p_strPeriodo);
    void ActualizarFechas();
    void PresetModeloPeriodo();
    void ConfigurarModelo303();
    void MEM_PAN();
    void PAN_MEM(const kovel::CollectionPtr& p_colTrabajo);
    void VAL_MEM(bool& p_booError, const kovel::CollectionPtr& p_colTrabajo);
    void MostrarAvisos(bool p_booGrupoElegido, const std::string& p_strPeriodo);

    // The readers of the current selection (errors give "", 0, "").
    std::string strSituacion() const;
    std::int32_t lngEjercicio() const;
    std::string strPeriodo() const;
    std::string strTagSeleccionado(const char* p_strMatriz) const;
    std::string strTitulo() const;

    std::unique_ptr<Ui::F_PERIODO> ui;
    bool m_booCargando = true;
    bool m_booCargado = false;
    std::string m_strPantalla = "F_PERIODO";
    std::unique_ptr<kovel::periods::clsControlPeriodo> m_objControlPeriodo;
    kovel::CollectionPtr m_colPeriodos;
    std::int32_t m_lngEjercicioOrig = 0;
    std::string m_strPeriodoOrig;
    std::string m_strTipoPeriodo;
    std::string m_strFechaInicio;
    std::string m_strFechaFin;
    bool m_booGrupo = false;
    QButtonGroup* m_grpModelos = nullptr;   // the group situation's models
    std::string m_strDominante;
};
