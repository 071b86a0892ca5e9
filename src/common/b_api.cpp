// B_API procedures (see b_api.h), over the platform's shell open, which the
// window programs route to Qt's desktop services.
#include "common/b_api.h"

#include "platform/message_box.h"

#include "platform/error_trap.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/runtime_error.h"

namespace B_API {

std::string strDireccionNoAbierta(const std::string& p_strDireccion)
{
    if (kovel::messageLanguageIsBasque())
        return "Ezin izan da helbide hau ireki, ez baitago hura irekitzeko programarik: " + p_strDireccion +
               "\nKopiatu eta ireki nabigatzailean.";
    return "No se ha podido abrir esta dirección, porque no hay ningún programa que la abra: " + p_strDireccion +
           "\nCópiela y ábrala en su navegador.";
}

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
            if (direccion) throw kovel::RuntimeError(kovel::err::FileNotFound, strDireccionNoAbierta(p_strFichero));
            if (!kovel::files::exists(kovel::paths::nativePath(p_strFichero)))
                throw kovel::RuntimeError(kovel::err::FileNotFound, "File not found");
            throw kovel::RuntimeError(kovel::err::FileNotFound, "No association for file extension");
        }
    });
    return trap.ok();
}

} // namespace B_API
