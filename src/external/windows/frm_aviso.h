// frmAviso: the notice shown at start-up when the previous automatic update
// search never came back. The user chooses to try again (0) or to switch
// the automatic search off (1); the window only hands the choice back.
#pragma once

#include "external/cls_ges_msg_dll.h"

#include <QDialog>

#include <cstdint>
#include <memory>

class QRadioButton;

class frmAviso : public QDialog {
    Q_OBJECT
public:
    explicit frmAviso(QWidget* parent = nullptr);

    std::shared_ptr<clsGesMsgDll> objGesMsg;
    std::int16_t intOpcion() const { return m_intOpcion; }

    // Captions the window from objGesMsg (its load step).
    void Cargar();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void cmdAceptar_Click();

    QRadioButton* m_opt[2] = {nullptr, nullptr};
    std::int16_t m_intOpcion = 0;
    bool m_cargado = false;
};
