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

// The file is made in the working folder itself (an empty folder to
// createUniqueTempFile), checked as the name is taken.
std::string clsFicTemporal::strCrear() const
{
    const auto nombre = kovel::files::uniqueTempName("", "ZEV", ".TMP");
    return nombre ? *nombre : std::string();
}

std::string clsFicTemporal::strCrear(int& p_intDescriptor) const
{
    p_intDescriptor = -1;
    const auto nombre = kovel::files::createUniqueTempFile("", "ZEV", ".TMP", p_intDescriptor);
    return nombre ? *nombre : std::string();
}
