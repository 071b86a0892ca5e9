// F_DECLARACION: the window in which one stored return of model 303, 322 or
// 390 is open. A child of the main window without a close button (Salir is
// the way out); nothing is typed on it. It shows the return's header and
// results after a full recalculation and check (MEM_PAN), the state of that
// check (imgEstado) and its messages (cmdLista), and opens the model's
// screens through KOVEL_MAIN::MostrarFormulario in the order of the form.
//
// The declaration list creates it, sets colDatos and strIdioma, shows it
// without making it modal, waits while booActivo is True and then takes
// colDatos back: the return as the last stored screen left it.
//
// The window sets the program-wide mid-2010 flag from its own return when
// it loads, at the start of every button and of every MEM_PAN, so with two
// containers open each one opens, recalculates and saves its own half's
// screens.
//
// Buttons whose action another window group supplies (filing and printing,
// change of period, draft) are enabled when that group has registered it
// (acciones_declaracion.h); screen buttons when their screen is registered
// (registro_pantallas.h).
#pragma once

#include "main-program/declarations/window/mostrar_formulario.h"
#include "platform/collection.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>

namespace kovel::periods { class clsControlPeriodo; }
class clsDeclaracion;
class clsListaErrores;
class QLabel;
namespace Ui { class F_DECLARACION; }

class F_DECLARACION : public QWidget, public ContenedorDeclaracion {
    Q_OBJECT
    Q_PROPERTY(QString strIdioma READ strIdiomaQt)
public:
    explicit F_DECLARACION(QWidget* parent = nullptr);
    ~F_DECLARACION() override;

    // ---- Public members ----
    void strIdioma(const std::string& p_str) { m_strIdioma = p_str; }
    std::string strIdioma() const override { return m_strIdioma; }
    QString strIdiomaQt() const { return QString::fromStdString(m_strIdioma); }
    kovel::CollectionPtr colDatos() const override { return m_colDatos; }
    void colDatos(kovel::CollectionPtr p_col) override { m_colDatos = std::move(p_col); }
    bool booActivo() const { return m_booActivo; }

    Q_INVOKABLE void MEM_PAN() override;
    Q_INVOKABLE void RefrescarForm();
    Q_INVOKABLE void PasarPantalla(std::int16_t p_intPantalla) override;
    QWidget* ventana() override { return this; }

    // ---- What the window holds (read by tests and the filing side) ----
    const std::shared_ptr<clsDeclaracion>& objDeclaracion() const { return m_objDeclaracion; }
    const std::shared_ptr<clsListaErrores>& objListaErrores() const { return m_objListaErrores; }
    bool booComprobarCompensar() const { return m_booComprobarCompensar; }
    const std::string& strPantalla() const { return m_strPantalla; }

    void cmd_Click(std::int16_t p_intIndex);
    void cmdLista_Click();
    // The result block, given the model.
    void AlmacenarEtiquetas(const std::string& p_strModelo);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    // Sets the mid-2010 flag from the return in colDatos (True on failure).
    void FijarSemestre();
    void HabilitarBotones();
    void HabilitarImpresion();
    void AbrirPantalla(std::int16_t p_intIndex);

    std::unique_ptr<Ui::F_DECLARACION> ui;
    std::string m_strIdioma = "C";
    std::string m_strPantalla = "F_DECLARACION";
    kovel::CollectionPtr m_colDatos;
    bool m_booActivo = false;
    bool m_booCargado = false;
    bool m_booComprobarCompensar = false;
    std::shared_ptr<clsDeclaracion> m_objDeclaracion;
    std::unique_ptr<kovel::periods::clsControlPeriodo> m_objControlPeriodo;
    std::shared_ptr<clsListaErrores> m_objListaErrores;
};
