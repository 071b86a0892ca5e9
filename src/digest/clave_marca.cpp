#include "digest/clave_marca.h"

#include "platform/ini_file.h"
#include "platform/paths.h"

#include <cstdlib>

namespace kovel::digest {

bool claveMarcaValida(const std::string& clave)
{
    if (clave.size() != static_cast<std::size_t>(kLongitudClaveMarca))
        return false;
    for (char c : clave)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

bool claveMarcaPredeterminada(std::string& clave)
{
    std::string valor;
    if (const char* entorno = std::getenv("KOVEL_ZEV_KEY"); entorno && *entorno) {
        valor = entorno;
    } else {
        valor = ini::readString(paths::windowsFolder() + "/ZEV.INI", "ZEV", "ClaveMarca", "");
        if (valor.empty())
            valor = ini::readString(paths::installFolder() + "/data/ZEV.INI", "ZEV", "ClaveMarca", "");
    }
    if (!claveMarcaValida(valor))
        return false;
    clave = valor;
    return true;
}

} // namespace kovel::digest
