// B_API procedures (see b_api.h), over the platform's shell open, which the
// window programs route to Qt's desktop services.
#include "common/b_api.h"

#include "platform/error_trap.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/runtime_error.h"

namespace B_API {

bool booAbrirConProgramaAsociado(std::int32_t /*p_lngVentana*/, const std::string& p_strFichero,
                                 std::string& /*p_strParametros*/, std::string& p_strCarpetaTrabajo)
{
    kovel::ErrorTrap trap;
    const char* t = "Abrir con programa asociado";
    trap.step(t, [&] {
        if (!p_strCarpetaTrabajo.empty())
            p_strCarpetaTrabajo = "\"" + p_strCarpetaTrabajo + "\"";
    });
    trap.step(t, [&] {
        // A file written the Windows way is made native; a web address is
        // left as it is.
        std::string destino = p_strFichero;
        const bool direccion = destino.find("://") != std::string::npos || destino.rfind("mailto:", 0) == 0;
        if (!direccion)
            destino = kovel::paths::nativePath(destino);
        if (destino.find(' ') != std::string::npos)
            destino = "\"" + destino + "\"";
        if (!kovel::process::shellOpen(destino)) {
            if (!direccion && !kovel::files::exists(kovel::paths::nativePath(p_strFichero)))
                throw kovel::RuntimeError(kovel::err::FileNotFound, "File not found");
            throw kovel::RuntimeError(kovel::err::FileNotFound, "No association for file extension");
        }
    });
    return trap.ok();
}

} // namespace B_API
