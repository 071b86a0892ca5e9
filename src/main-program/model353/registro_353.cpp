/*
 * Registers factories by name; one class serves both result screens, told apart by its flag.
 */
#include "main-program/model353/f_dec_353.h"
#include "main-program/model353/pantallas_353.h"

#include "main-program/declarations/list/f_declaracion_lista.h"
#include "main-program/declarations/window/registro_pantallas.h"

namespace model353 {

void RegistrarPantallas()
{
    pantallas_modelo::Registrar("F353_RESUL", [] { return std::make_unique<FrmResultado353>(false); });
    pantallas_modelo::Registrar("F353_RESULTADO", [] { return std::make_unique<FrmResultado353>(true); });
    // The window is created without a parent and handed over as a raw pointer, so the receiver
    // takes charge of it.
    F_DECLARACION_LISTA::RegistrarContenedor("353", [](const std::string&) { return new F_DEC_353; });
}

} // namespace model353
