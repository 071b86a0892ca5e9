#include "main-program/simplified/pantallas_simplificado.h"

#include "main-program/declarations/list/f_declaracion_lista.h"
#include "main-program/declarations/window/registro_pantallas.h"
#include "main-program/simplified/f_dec_simp.h"

namespace simplificado {

void RegistrarPantallas()
{
    using pantallas_modelo::Registrar;
    for (const char* m : {"310", "391"}) {
        const std::string modelo = m;
        Registrar("F" + modelo + "_ACT_RS", [modelo] { return std::make_unique<FrmActividadesSimplificado>(modelo); });
        Registrar("F" + modelo + "_ACT_AG", [modelo] { return std::make_unique<FrmActividadesAgricolas>(modelo); });
        F_DECLARACION_LISTA::RegistrarContenedor(modelo, [](const std::string&) { return new F_DEC_SIMP; });
    }
    Registrar("F391_RES_RS", [] { return std::make_unique<FrmResultadoRS391>(); });
}

} // namespace simplificado
