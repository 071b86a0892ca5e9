// F_AVISOFORMAPAGO: the notice, before a return is filed for the online
// office, of the method it will be paid with: direct debit from the joined
// account, or a payment letter with its note. Change opens a fresh change
// window (F_CAMBIARFP); a change it stores switches the notice at once and
// sets booModificado, which stays set. Accept or Cancel close it; nothing
// else does.
//
// The caller sets the payment values, strNif and objGesPresentacion (and
// booNoCambiarFP to forbid a change), has the manager show it, then reads
// booAceptar, booModificado and the payment values.
#pragma once

#include "filing/windows/miembros_forma_pago.h"

#include <QDialog>

#include <functional>
#include <string>

class QFrame;
class QLabel;
class QPushButton;

namespace gpre {

class F_CAMBIARFP;

class F_AVISOFORMAPAGO : public QDialog, public MiembrosFormaPago<componentes::AvisoFormaPago> {
public:
    explicit F_AVISOFORMAPAGO(QWidget* parent = nullptr);
    ~F_AVISOFORMAPAGO() override;

    bool booNoCambiarFP() const override { return m_booNoCambiarFP; }
    void booNoCambiarFP(bool p_boo) override { m_booNoCambiarFP = p_boo; }
    bool booModificado() const override { return m_booModificado; }

    // Shows the window modally; returns when it has closed.
    void Mostrar() override;
    // Loads the window from the members without showing it.
    void Cargar();

    // Called with the change window once it is made and filled, before it
    // is shown (tests drive it from here).
    std::function<void(F_CAMBIARFP&)> alCambiar;

    QLabel* lblCabecera() const { return m_lblCabecera; }
    QLabel* lblMetodo() const { return m_lblMetodo; }
    QLabel* lblCuenta() const { return m_lblCuenta; }
    QLabel* lblNota() const { return m_lblNota; }
    QPushButton* cmd(int p_intIndice) const { return m_cmd[p_intIndice]; }

protected:
    void closeEvent(QCloseEvent* p_Evento) override;
    void reject() override {}

private:
    void MEM_PAN();
    void cmd_Click(int p_intIndice);

    QFrame* m_Fra = nullptr;
    QLabel* m_imgInformacion = nullptr;
    QLabel* m_lblCabecera = nullptr;
    QLabel* m_lblMetodo = nullptr;
    QLabel* m_lblCuenta = nullptr;
    QLabel* m_lblNota = nullptr;
    QPushButton* m_cmd[3] = {};

    bool m_booNoCambiarFP = false;
    bool m_booModificado = false;
    bool m_booCerrar = false;
};

} // namespace gpre
