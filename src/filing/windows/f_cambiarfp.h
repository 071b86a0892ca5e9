// F_CAMBIARFP: the change of a return's payment method. The user chooses
// direct debit or a payment letter and types the account; Accept checks the
// account's check digits and stores the choice at once through the
// manager's bank-data object (objGrabDatosBanco). A wrong account or a
// failed store keeps the window open for correction.
//
// The caller sets the payment values, strNif and objGesPresentacion (and
// BooDeshabilitado for a read-only view), shows it modally (Mostrar) and
// reads booAceptar; then booDomiciliacion and the four parts hold the
// choice (four empty parts for a payment letter). Each showing loads the
// window again from the members. It closes only through its buttons.
#pragma once

#include "filing/windows/miembros_forma_pago.h"

#include <QDialog>

#include <string>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace gpre {

class F_CAMBIARFP : public QDialog, public MiembrosFormaPago<componentes::CambiarFormaPago> {
public:
    explicit F_CAMBIARFP(QWidget* parent = nullptr);
    ~F_CAMBIARFP() override;

    bool BooDeshabilitado() const override { return m_BooDeshabilitado; }
    void BooDeshabilitado(bool p_boo) override { m_BooDeshabilitado = p_boo; }

    // Shows the window modally; returns when it has closed.
    void Mostrar() override;
    // Loads the window from the members without showing it (Mostrar does
    // this first; tests and pictures call it alone).
    void Cargar();

    QRadioButton* Opt(int p_intIndice) const { return m_Opt[p_intIndice]; }
    QLineEdit* Txt(int p_intIndice) const { return m_Txt[p_intIndice]; }
    QLabel* Lbl(int p_intIndice) const { return m_Lbl[p_intIndice]; }
    QPushButton* cmd(int p_intIndice) const { return m_cmd[p_intIndice]; }
    QFrame* Fra() const { return m_Fra; }

protected:
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override;
    void closeEvent(QCloseEvent* p_Evento) override;
    void reject() override {}

private:
    void Opt_Click(int p_intIndice);
    void cmd_Click(int p_intIndice);
    void PAN_MEM();
    void MEM_PAN();
    bool booValidarDatosBancarios();

    QFrame* m_Fra = nullptr;
    QRadioButton* m_Opt[2] = {};
    QLabel* m_Lbl[4] = {};
    QLineEdit* m_Txt[4] = {};
    QPushButton* m_cmd[2] = {};

    bool m_BooDeshabilitado = false;
    // Set by a button's work to close the window when it returns.
    bool m_booCerrar = false;
};

} // namespace gpre
