// F_IDENTIFICACION: the act an appeal is lodged against: its kind (seven
// marks, exactly one of them, checked on Aceptar), the office before which
// it is presented, its settlement or file number, tax concept, fiscal year
// and period (chained as in the header windows) and amount; stored through
// "RECURSO_IDENTIFICACION".
//
// The office: for models other than "200" and "220" the period service's
// office text fills a blank office box on load and, when that text is not
// blank, locks it. For "200" and "220" load leaves the box alone; ticking
// the first mark ("Liquidación a ingresar o devolver") writes the office
// text over the box and locks it, clearing that mark unlocks the box and
// leaves its text.
#pragma once

#include "attachments/windows/f_cab_req.h"

namespace adjuntos {

class F_IDENTIFICACION : public F_CAB_REQ {
    Q_OBJECT
public:
    explicit F_IDENTIFICACION(QWidget* parent = nullptr);

    void chk_Click(int p_intIndice);

    // The models whose office is set by the first mark instead of on load.
    static bool booOrganoPorMarca(const std::string& p_strModelo);

protected:
    void CargarOrgano() override;
};

} // namespace adjuntos
