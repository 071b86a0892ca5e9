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
    for (const char* f : {"F391_ACT_RG", "F310_ACT_RG", "F310_ACT_RGENERAL"})
        Registrar(f, [f] { return std::make_unique<FrmActividadRG>(f); });
    for (const char* f : {"F310_OTROS_DATOS", "F310_OTROS_DATOS_NUEVOS", "F391_OTROS_DATOS"})
        Registrar(f, [f] { return std::make_unique<FrmOtrosDatosSimplificado>(f); });
    Registrar("F391_RESUL", [] { return std::make_unique<FrmResultado391>(); });
    for (const char* f : {"F310_RESUL", "F310_RESULTADO"})
        Registrar(f, [f] { return std::make_unique<FrmResultado310>(f); });
}

} // namespace simplificado
