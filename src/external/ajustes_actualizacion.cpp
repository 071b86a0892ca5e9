// Reading the installation's update settings.
#include "external/ajustes_actualizacion.h"

#include "external/cls_ges_msg_dll.h"
#include "platform/ini_file.h"
#include "platform/paths.h"

namespace kovel::externo {

std::string strAjusteActualizacion(const char* clave)
{
    std::string v = ini::readString(paths::windowsFolder() + "/ZEV.INI", "ACTUALIZACIONES", clave, "");
    if (v.empty())
        v = ini::readString(paths::installFolder() + "/data/ZEV.INI", "ACTUALIZACIONES", clave, "");
    return v;
}

long lngSegundosActualizacion(const char* clave, long defecto)
{
    try {
        const std::string v = strAjusteActualizacion(clave);
        if (v.empty())
            return defecto;
        const long n = lngNumeroInicial(v);
        return n > 0 ? n : defecto;
    } catch (...) {
        return defecto;
    }
}

} // namespace kovel::externo
