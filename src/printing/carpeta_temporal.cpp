// A private folder that removes itself; see carpeta_temporal.h.
#include "printing/carpeta_temporal.h"

#include "platform/files.h"
#include "platform/paths.h"

#include <stdlib.h>

namespace impresion {

CarpetaTemporal::CarpetaTemporal(const std::string& p_strDentroDe)
{
    std::string patron = (p_strDentroDe.empty() ? kovel::paths::tempFolder() : p_strDentroDe) + "/.ZEV-XXXXXX";
    if (const char* hecha = ::mkdtemp(patron.data()))
        m_strRuta = hecha;
}

CarpetaTemporal::~CarpetaTemporal()
{
    if (!m_strRuta.empty())
        kovel::files::removeFolder(m_strRuta, true);
}

} // namespace impresion
