#include "filing/operaciones_presentacion.h"

#include "common/b_utilidades_comun.h"
#include "platform/end_request.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/working_folder.h"
#include "platform/text.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace gpre {

namespace {

// The print module's own temporary folder for one run; gone, with what the
// program left in it, when the object goes. Empty when none could be made:
// the program then works in the shared temporary folder.
class CarpetaTrabajoModulo {
public:
    // Made through the held working folder (0700); error() says why not.
    CarpetaTrabajoModulo() : m_strRuta(kovel::paths::makeUniqueFolderInWorkingFolder("", "ZEVMOD-", &m_strError)) {}
    ~CarpetaTrabajoModulo()
    {
        if (m_strRuta.empty())
            return;
        std::error_code ec;
        std::filesystem::remove_all(m_strRuta, ec);
    }
    CarpetaTrabajoModulo(const CarpetaTrabajoModulo&) = delete;
    CarpetaTrabajoModulo& operator=(const CarpetaTrabajoModulo&) = delete;

    const std::string& strRuta() const { return m_strRuta; }
    const std::string& error() const { return m_strError; }

private:
    std::string m_strError;
    std::string m_strRuta;
};

} // namespace

bool booLlamarModuloImpresion(const std::string& p_strComando)
{
    if (kovel::text::trim(p_strComando).empty())
        return B_Utilidades_Comun::booLanzarProceso(p_strComando, true, kVentanaNormalConFoco);
    // The module works inside this program's working folder: when that no
    // longer holds, it is not started.
    const CarpetaTrabajoModulo carpeta;
    if (carpeta.strRuta().empty() && kovel::paths::workingFolderLost()) {
        kovel::showMessage(kovel::MsgIcon::Critical, kovel::MsgButtons::OK, "", carpeta.error());
        return false;
    }
    // The module cancels its run if this program ends before it does.
    std::vector<std::string> entorno{std::string(kovel::ending::kStarterVariable) + "=" + std::to_string(::getpid())};
    if (!carpeta.strRuta().empty())
        entorno.push_back("TMPDIR=" + carpeta.strRuta());
    return B_Utilidades_Comun::booLanzarProceso(p_strComando, true, kVentanaNormalConFoco, entorno);
}

std::string strAvisoDomiciliacionCartaPago(const std::string& p_strMensaje1, const std::string& p_strMensaje2,
                                           std::int16_t p_intDomi, std::int16_t p_intCP)
{
    std::string texto;
    if (p_intDomi > 0)
        texto = p_strMensaje1 + std::to_string(p_intDomi) + "\r\n";
    if (p_intCP > 0)
        texto += p_strMensaje2 + std::to_string(p_intCP);
    return texto;
}

} // namespace gpre
