// F_COPIA: the modal window in which the user decides how one return of the
// declaration list is copied: to the same year and period (a further return
// of that period) or to another year or period, optionally without the
// complementary mark. It copies nothing itself: the list reads the choice
// afterwards. It refuses a choice that cannot be made (no year or period,
// the source's own year and period, a 303 whose period type no longer fits
// the taxpayer's monthly-refund register, a move across the mid-2010
// boundary) and, after an accepted copy, shows the target's notice.
#pragma once

#include "platform/collection.h"

#include <QDialog>

#include <cstdint>
#include <memory>
#include <string>

class QComboBox;
class QRadioButton;
namespace kovel::periods { class clsControlPeriodo; }
namespace Ui { class F_COPIA; }

class F_COPIA : public QDialog {
    Q_OBJECT
public:
    explicit F_COPIA(QWidget* parent = nullptr);
    ~F_COPIA() override;

    // ---- Inputs ----
    std::string strIdioma = "C";
    bool booPresentada = false;
    bool booComplementaria = false;
    std::string strRDMDeclarante;
    kovel::CollectionPtr colDatos;   // the source's CABECERA instance
    // ---- Outputs ----
    bool booAceptar = false;
    std::int32_t lngEjercicio = 0;
    std::string strPeriodo;
    bool booEliminarMarcaComplementaria = false;

    void cmd_Click(std::int16_t p_intIndex);
    QComboBox* cbo(int p_intIndice) const;
    QRadioButton* opt(int p_intIndice) const;
    // The situation the period lists were filled for, and the period type.
    const std::string& strSituacion() const { return m_strSituacion; }
    const std::string& strTipoPeriodo() const { return m_strTipoPeriodo; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void CargarEjercicios();
    void CargarPeriodos();
    void HabilitarOpciones();
    std::int32_t lngEjercicioSeleccionado() const;
    std::string strPeriodoSeleccionado() const;

    std::unique_ptr<Ui::F_COPIA> ui;
    std::string m_strPantalla = "F_COPIA";
    std::unique_ptr<kovel::periods::clsControlPeriodo> m_objControlPeriodo;
    kovel::CollectionPtr m_colPeriodos;
    bool m_booCargando = false;
    bool m_booCargado = false;
    std::string m_strEjercicio, m_strModelo, m_strPeriodo, m_strDescripcion, m_strSituacionTexto;
    std::int32_t m_lngSecuencia = 0;
    std::string m_strSituacion;
    std::string m_strTipoPeriodo;
    bool m_booCambioForzado = false;
};
