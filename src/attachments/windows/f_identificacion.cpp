// The identification of the appealed act (see f_identificacion.h).
#include "attachments/windows/f_identificacion.h"

#include "ui_f_identificacion.h"

#include "attachments/documento.h"
#include "attachments/gestor_periodos.h"
#include "attachments/principal.h"
#include "attachments/varglobal.h"

#include "common/widgets/controls.h"
#include "platform/error_trap.h"
#include "platform/text.h"
#include "screens/cls_gestor_pantallas.h"

#include <QCheckBox>

namespace adjuntos {

namespace {

void montarIdentificacion(QDialog* w) { Ui::F_IDENTIFICACION().setupUi(w); }

const DescripcionCabecera kIdentificacion{montarIdentificacion, "F_IDENTIFICACION", "RECURSO", "RECU_",
                                          "RECURSO_IDENTIFICACION", "Pasar Clase", "(Identificación)MEM->PAN",
                                          "cbo_change"};

} // namespace

F_IDENTIFICACION::F_IDENTIFICACION(QWidget* parent) : F_CAB_REQ(kIdentificacion, parent)
{
    for (int i = 0; i <= 6; ++i) {
        auto* marca = qobject_cast<QCheckBox*>(kovel::controls::find(this, "chk", i));
        connect(marca, &QCheckBox::toggled, this, [this, i] { chk_Click(i); });
    }
}

bool F_IDENTIFICACION::booOrganoPorMarca(const std::string& p_strModelo)
{
    return p_strModelo == "200" || p_strModelo == "220";
}

void F_IDENTIFICACION::CargarOrgano()
{
    if (booOrganoPorMarca(strModelo)) return;
    kovel::ErrorTrap trap;
    trap.step("Form load", [&] {
        const std::string organo = objDocumento->objPeriodo->strDescripcionOrgano(strIdioma);
        MostrarValor(this, "RECU_ORGANO", organo, "F_IDENTIFICACION", "RECURSO", false, false);
        if (!kovel::text::trim(organo).empty())
            objGestorPantallas->DesHabilitar("RECURSO", "RECU_ORGANO", this, "F_IDENTIFICACION");
    });
}

void F_IDENTIFICACION::chk_Click(int p_intIndice)
{
    kovel::ErrorTrap trap;
    trap.step("chk_click", [&] {
        if (p_intIndice != 0 || !booOrganoPorMarca(strModelo)) return;
        auto* marca = qobject_cast<QCheckBox*>(kovel::controls::find(this, "chk", 0));
        if (marca->isChecked()) {
            const std::string organo = objDocumento->objPeriodo->strDescripcionOrgano(strIdioma);
            MostrarValor(this, "RECU_ORGANO", organo, "F_IDENTIFICACION", "RECURSO", true, false);
            if (!kovel::text::trim(organo).empty())
                objGestorPantallas->DesHabilitar("RECURSO", "RECU_ORGANO", this, "F_IDENTIFICACION");
        } else {
            objGestorPantallas->Habilitar("RECURSO", "RECU_ORGANO", this, "F_IDENTIFICACION");
        }
    });
}

} // namespace adjuntos
