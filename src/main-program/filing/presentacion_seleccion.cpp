// The presentation object's answers to the filing selection's callbacks,
// until the selection checks, the filing run and the payment change join
// the class: a selection is refused, nothing runs, nothing is changed, so
// no return is reported as presented. The program registers no
// presentation object before then, so its "Impresión/Internet" entry stays
// disabled and these answers are reached only by tests.
#include "main-program/filing/presentacion.h"

bool ClsPresentacion::booValidarSeleccion(const kovel::CollectionPtr&, const std::string&,
                                          const kovel::CollectionPtr&, bool)
{
    return false;
}

bool ClsPresentacion::booRealizarPresentacion(const kovel::CollectionPtr&, const std::string&, bool& p_booRefrescar,
                                              componentes::GesPresentacion*)
{
    p_booRefrescar = false;
    return false;
}
