// VentanaContenedor: what every container window of a return shares. A
// container is a child of the main window without a close button (Salir is
// the way out); nothing is typed on it, so Enter moves on as Tab does. Its
// load runs once, when it is first shown; the fixed-size frame fra(0) stays
// centred in it, raised by one button height; RefrescarForm repaints it;
// cmdLista shows the messages of its last check with the state picture;
// closing is never refused and ends booActivo, on which the declaration
// list waits. Each container (F_DECLARACION, F_DEC_SIMP, F_DEC_353) adds its
// load, its MEM_PAN and its buttons.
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

class VentanaContenedor : public QWidget, public ContenedorDeclaracion {
    Q_OBJECT
    Q_PROPERTY(QString strIdioma READ strIdiomaQt WRITE setStrIdiomaQt)
    Q_PROPERTY(bool booActivo READ booActivo)
public:
    explicit VentanaContenedor(QWidget* parent = nullptr);
    ~VentanaContenedor() override;

    // ---- Public members ----
    void strIdioma(const std::string& p_str) { m_strIdioma = p_str; }
    std::string strIdioma() const override { return m_strIdioma; }
    QString strIdiomaQt() const { return QString::fromStdString(m_strIdioma); }
    void setStrIdiomaQt(const QString& p_str) { m_strIdioma = p_str.toStdString(); }
    kovel::CollectionPtr colDatos() const override { return m_colDatos; }
    void colDatos(kovel::CollectionPtr p_col) override { m_colDatos = std::move(p_col); }
    bool booActivo() const { return m_booActivo; }
    QWidget* ventana() override { return this; }

    Q_INVOKABLE void RefrescarForm();
    // Does what the button of that index does.
    Q_INVOKABLE void PasarPantalla(std::int16_t p_intPantalla) override;

    // ---- What the window holds (read by tests and the filing side) ----
    const std::shared_ptr<clsDeclaracion>& objDeclaracion() const { return m_objDeclaracion; }
    const std::shared_ptr<clsListaErrores>& objListaErrores() const { return m_objListaErrores; }
    bool booComprobarCompensar() const { return m_booComprobarCompensar; }

    virtual void cmd_Click(std::int16_t p_intIndex) = 0;
    void cmdLista_Click();

protected:
    // After the layout is set up: arrays named, the window's flags, the
    // state pictures, Enter as Tab on every control, the cmd and cmdLista
    // buttons connected, the pictures of print, internet file and messages.
    void PrepararVentana();
    virtual void Form_Load() = 0;
    // Sets the mid-2010 flag from the return in colDatos (True on failure).
    void FijarSemestre();

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::string m_strIdioma = "C";
    kovel::CollectionPtr m_colDatos;
    bool m_booActivo = false;
    bool m_booCargado = false;
    bool m_booComprobarCompensar = false;
    std::shared_ptr<clsDeclaracion> m_objDeclaracion;
    std::unique_ptr<kovel::periods::clsControlPeriodo> m_objControlPeriodo;
    std::shared_ptr<clsListaErrores> m_objListaErrores;

private:
    void Form_Unload();
};
