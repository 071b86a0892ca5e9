#include "main-program/model390/pantallas_390.h"

#include "common/widgets/controls.h"
#include "main-program/declarations/declaraciones.h"
#include "main-program/declarations/window/registro_pantallas.h"

namespace model390 {

void RegistrarPantallas()
{
    using pantallas_modelo::Registrar;
    Registrar("F390_OTROS_DATOS", [] { return std::make_unique<FrmOtrosDatos390>(); });
    Registrar("F390_RESUL", [] { return std::make_unique<FrmResultado390>(); });
    Registrar("F390_OPER_ESP", [] { return std::make_unique<FrmOperEsp390>(); });
    Registrar("F_LIBFAC", [] { return std::make_unique<FrmLibFac>(); });
}

void LineaGrupo(QWidget* p_Form, const kovel::CollectionPtr& p_colDatos, const std::string& p_strIdioma,
                int p_intEtiquetaNumero)
{
    namespace ctl = kovel::controls;
    if (KOVEL_MAIN::booPerteneceGrupo(p_colDatos)) {
        if (QWidget* tipo = ctl::tryFind(p_Form, "lblDat", 11))
            ctl::setCaption(tipo, KOVEL_MAIN::strSituacionGrupo(p_colDatos, p_strIdioma));
        return;
    }
    for (int i = 0; i < 3; ++i)
        if (QWidget* w = ctl::tryFind(p_Form, "lbl", p_intEtiquetaNumero + i)) w->setVisible(false);
    for (int i = 10; i <= 12; ++i)
        if (QWidget* w = ctl::tryFind(p_Form, "lblDat", i)) w->setVisible(false);
}

} // namespace model390
