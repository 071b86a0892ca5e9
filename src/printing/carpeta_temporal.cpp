// A private folder that removes itself; see carpeta_temporal.h.
#include "printing/carpeta_temporal.h"

#include "platform/files.h"
#include "platform/held_file.h"
#include "platform/working_folder.h"

#include <cerrno>
#include <sys/stat.h>

namespace impresion {

CarpetaTemporal::CarpetaTemporal(const std::string& p_strDentroDe)
{
    // In the working folder, made through the held folder: never joined to
    // an empty folder, nor made in one that no longer holds (error() then
    // names it).
    if (p_strDentroDe.empty() || kovel::paths::inWorkingFolder(p_strDentroDe)) {
        m_strRuta = kovel::paths::makeUniqueFolderInWorkingFolder(p_strDentroDe, ".ZEV-", &m_strError);
        return;
    }
    for (int intento = 0; intento < 100; ++intento) {
        const std::string ruta = p_strDentroDe + "/.ZEV-" + kovel::files::randomCharacters(6);
        if (::mkdir(ruta.c_str(), 0700) == 0) {
            m_strRuta = ruta;
            return;
        }
        if (errno != EEXIST)
            return;
    }
}

CarpetaTemporal::~CarpetaTemporal()
{
    if (!m_strRuta.empty())
        kovel::files::removeFolder(m_strRuta, true);
}

} // namespace impresion
