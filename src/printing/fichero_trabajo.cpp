// A working file deleted when its object goes; see fichero_trabajo.h.
#include "printing/fichero_trabajo.h"

#include "common/zeg_fic.h"

namespace impresion {

FicheroTrabajo::~FicheroTrabajo()
{
    try {
        ZEG_FIC::booBorrarFichero(m_strRuta);
    } catch (...) {
    }
}

} // namespace impresion
