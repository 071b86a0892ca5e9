// A finishing pass over a text file (see pasada_fichero.h).
#include "printing/pasada_fichero.h"

#include "common/zeg_fic.h"

namespace impresion {

bool booPasadaFichero(const char* p_strTitulo, const std::string& p_strFichero, const std::string& p_strPrefijo,
                      const std::function<void(FicheroTexto& p_entrada, FicheroTexto& p_salida,
                                               kovel::ErrorTrap& p_trap)>& p_pasada)
{
    kovel::ErrorTrap trap;
    std::string temporal;
    {
        // The inner block ends the life of both file objects before the copy and the removal
        // below.
        FicheroTexto entrada, salida;
        const bool abiertos = trap.step(p_strTitulo, [&] {
            temporal = ZEG_FIC::strNombreFicheroTemporal(p_strPrefijo);
            salida.abrir(temporal, FicheroTexto::Modo::Salida);
            entrada.abrir(p_strFichero, FicheroTexto::Modo::Lectura);
        });
        if (abiertos)
            trap.step(p_strTitulo, [&] { p_pasada(entrada, salida, trap); });
        // Closed in a step of its own, even after a failed pass, and before the result is tested:
        // an error raised on closing the output must also prevent the copy.
        trap.step(p_strTitulo, [&] {
            entrada.cerrar();
            salida.cerrar();
        });
    }
    // The original is first touched here, once every step has succeeded.
    if (trap.ok() && !ZEG_FIC::booCopiarFichero(temporal, p_strFichero))
        trap.markFailed();
    ZEG_FIC::booBorrarFichero(temporal);
    return trap.ok();
}

} // namespace impresion
