// A private folder that removes itself; see carpeta_temporal.h.
#include "printing/carpeta_temporal.h"

#include "platform/files.h"
#include "platform/paths.h"

#include <stdlib.h>

namespace impresion {

CarpetaTemporal::CarpetaTemporal(const std::string& p_strDentroDe)
{
    // Never joined to an empty folder, nor made in a working folder that no
    // longer holds.
    const std::string dentro = p_strDentroDe.empty() ? kovel::paths::tempFolder() : p_strDentroDe;
    if (dentro.empty() || kovel::paths::inLostTempFolder(dentro)) {
        m_strError = kovel::paths::lostTempFolderText();
        return;
    }
    std::string patron = dentro + "/.ZEV-XXXXXX";
    if (const char* hecha = ::mkdtemp(patron.data()))
        m_strRuta = hecha;
}

CarpetaTemporal::~CarpetaTemporal()
{
    if (!m_strRuta.empty())
        kovel::files::removeFolder(m_strRuta, true);
}

} // namespace impresion
