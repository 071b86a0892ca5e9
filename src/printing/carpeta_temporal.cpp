// A private folder that removes itself; see carpeta_temporal.h.
#include "printing/carpeta_temporal.h"

#include "platform/files.h"
#include "platform/working_folder.h"

#include <stdlib.h>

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
    std::string patron = p_strDentroDe + "/.ZEV-XXXXXX";
    if (const char* hecha = ::mkdtemp(patron.data()))
        m_strRuta = hecha;
}

CarpetaTemporal::~CarpetaTemporal()
{
    if (!m_strRuta.empty())
        kovel::files::removeFolder(m_strRuta, true);
}

} // namespace impresion
