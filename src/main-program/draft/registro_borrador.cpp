// Registration of the draft listing (see registro_borrador.h): every
// request makes one listing of the return to the current printer.
#include "main-program/draft/registro_borrador.h"
#include "main-program/draft/listado_borrador.h"

#include "main-program/declarations/list/f_declaracion_lista.h"
#include "main-program/declarations/window/acciones_declaracion.h"
#include "main-program/declarations/window/mostrar_formulario.h"

#include <QWidget>

namespace borrador {

void Registrar()
{
    F_DECLARACION_LISTA::RegistrarBorrador([](const kovel::CollectionPtr& p_colDatos, const std::string& p_strIdioma) {
        clsListadoBorrador listado;
        listado.GenerarBorrador(p_colDatos, p_strIdioma, "IMPRESORA");
    });
    acciones_declaracion::RegistrarBorrador([](QWidget* p_frm, const std::string& p_strIdioma) {
        auto* contenedor = dynamic_cast<ContenedorDeclaracion*>(p_frm);
        if (!contenedor)
            return;
        clsListadoBorrador listado;
        listado.GenerarBorrador(contenedor->colDatos(), p_strIdioma, "IMPRESORA");
    });
}

} // namespace borrador
