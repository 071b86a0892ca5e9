// Temporary files on the platform's private temporary folder.
#include "digest/cls_fic_temporal.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/unique_temp_file.h"

std::string clsFicTemporal::strGetTempPath() const
{
    std::string carpeta = kovel::paths::tempFolder();
    if (carpeta.empty() || !kovel::files::isFolder(carpeta))
        return std::string();
    if (carpeta.back() != '/')
        carpeta += '/';
    return carpeta;
}

std::string clsFicTemporal::strCrear() const
{
    const std::string carpeta = strGetTempPath();
    if (carpeta.empty())
        return std::string();
    const auto nombre = kovel::files::uniqueTempName(carpeta, "ZEV", ".TMP");
    return nombre ? *nombre : std::string();
}

std::string clsFicTemporal::strCrear(int& p_intDescriptor) const
{
    p_intDescriptor = -1;
    const std::string carpeta = strGetTempPath();
    if (carpeta.empty())
        return std::string();
    const auto nombre = kovel::files::createUniqueTempFile(carpeta, "ZEV", ".TMP", p_intDescriptor);
    return nombre ? *nombre : std::string();
}
