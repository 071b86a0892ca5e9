// VentanaControlesQt: the controls of a Qt window as the object store's
// screen transfer (clsMiniGesObj::MEM_PAN / PAN_MEM) sees them, over the
// window's control collection of controls.h: the controls in window order,
// their "Tag" property and the editable text of those that have one.
#pragma once

#include "common/mini_ges_obj.h"

#include <QPointer>

#include <vector>

class QWidget;

class VentanaControlesQt : public VentanaControles {
public:
    // The window's controls are taken as they are now; a control deleted
    // later counts as one without tag or text.
    explicit VentanaControlesQt(QWidget* p_frmVentana);

    int lngNumeroControles() const override;
    std::string strTag(int p_lngControl) const override;
    bool booLeerTexto(int p_lngControl, std::string& p_strTexto) const override;
    bool booEscribirTexto(int p_lngControl, const std::string& p_strTexto) override;

private:
    QWidget* control(int p_lngControl) const;

    std::vector<QPointer<QWidget>> m_controles;
};
