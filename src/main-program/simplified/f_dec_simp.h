// F_DEC_SIMP: the window in which one return of model 310 or 391 is open. A
// child of the main window without a close button (Salir is the way out);
// nothing is typed on it. It shows the return's header, its state after a
// full recalculation and check (MEM_PAN), the results of the simplified and
// general regimes with their sum, and the result line; each "..." opens a
// group of model screens through KOVEL_MAIN::MostrarFormulario, and the
// screens walk their model's chain with Next and Previous
// (eleccion_pantalla_simplificado.h). For a 391 the annual frame offers the
// invoice books.
//
// The declaration list creates it, sets colDatos and strIdioma, shows it
// without making it modal, waits while booActivo is True and then takes
// colDatos back.
//
// The window sets the program-wide mid-2010 flag from its own return at
// load, at every button and at every MEM_PAN, so a window of the other half
// opened meanwhile does not decide its screens or its recalculation.
//
// A window handed the taxpayer alone builds a new return; the first screen
// that stores it makes it a stored one, so later screens update it.
#pragma once

#include "main-program/declarations/window/mostrar_formulario.h"
#include "platform/collection.h"
#include "platform/currency.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>

namespace kovel::periods { class clsControlPeriodo; }
class clsDeclaracion;
class clsListaErrores;
namespace Ui { class F_DEC_SIMP; }

class F_DEC_SIMP : public QWidget, public ContenedorDeclaracion {
    Q_OBJECT
    Q_PROPERTY(QString strIdioma READ strIdiomaQt WRITE setStrIdiomaQt)
    Q_PROPERTY(bool booActivo READ booActivo)
public:
    explicit F_DEC_SIMP(QWidget* parent = nullptr);
    ~F_DEC_SIMP() override;

    // ---- Public members ----
    std::string strIdioma() const override { return m_strIdioma; }
    QString strIdiomaQt() const { return QString::fromStdString(m_strIdioma); }
    void setStrIdiomaQt(const QString& p_str) { m_strIdioma = p_str.toStdString(); }
    kovel::CollectionPtr colDatos() const override { return m_colDatos; }
    // The opener hands over a stored return: from then on it is no new one.
    void colDatos(kovel::CollectionPtr p_col) override;
    bool booActivo() const { return m_booActivo; }

    Q_INVOKABLE void MEM_PAN() override;
    Q_INVOKABLE void RefrescarForm();
    Q_INVOKABLE void PasarPantalla(std::int16_t p_intPantalla) override;
    QWidget* ventana() override { return this; }

    // ---- What the window holds (read by tests) ----
    const std::shared_ptr<clsDeclaracion>& objDeclaracion() const { return m_objDeclaracion; }
    const std::shared_ptr<clsListaErrores>& objListaErrores() const { return m_objListaErrores; }
    bool booAlta() const { return m_booAlta; }
    bool booComprobarCompensar() const { return m_booComprobarCompensar; }

    void cmd_Click(std::int16_t p_intIndex);
    void cmdLista_Click();
    // Captions and visibility of the result block, given the model.
    void AlmacenarEtiquetas(const std::string& p_strModelo);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    void FijarSemestre();
    void HabilitarBotones();
    void AbrirPantalla(std::int16_t p_intIndex);
    void EtiquetaActividades(const char* p_strSimplificado, const char* p_strGeneral, const std::string& p_strObjeto);

    std::unique_ptr<Ui::F_DEC_SIMP> ui;
    std::string m_strIdioma = "C";
    const std::string m_strPantalla = "F_DEC_SIMP";
    kovel::CollectionPtr m_colDatos;
    bool m_booActivo = false;
    bool m_booCargado = false;
    bool m_booAlta = false;
    bool m_booComprobarCompensar = false;
    std::shared_ptr<clsDeclaracion> m_objDeclaracion;
    std::unique_ptr<kovel::periods::clsControlPeriodo> m_objControlPeriodo;
    std::shared_ptr<clsListaErrores> m_objListaErrores;
};
