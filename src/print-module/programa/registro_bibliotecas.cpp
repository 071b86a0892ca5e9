// The print-module libraries this program was built with plug their model
// classes and steps into the core's registries here. A library not built
// yet leaves its steps empty: a declaration that reaches one fails.
#include "print-module/programa/ventanas_programa.h"

#ifdef TORMIK09_CON_COMUN
#include "print-module/comun/registro_comun.h"
#endif
#ifdef TORMIK09_CON_MODELOS
#include "print-module/modelos/registro_modelos.h"
#endif
#ifdef TORMIK09_CON_SALIDAS
#include "print-module/salidas/registro_salidas.h"
#endif
#ifdef TORMIK09_CON_INTERNET
#include "print-module/internet/registro_internet.h"
#endif

namespace tormik::programa {

void RegistrarBibliotecas()
{
#ifdef TORMIK09_CON_COMUN
    RegistrarPasosComun();
#endif
#ifdef TORMIK09_CON_MODELOS
    RegistrarModelos();
#endif
#ifdef TORMIK09_CON_SALIDAS
    RegistrarPasosSalidas();
#endif
#ifdef TORMIK09_CON_INTERNET
    RegistrarPasosInternet();
#endif
}

} // namespace tormik::programa
