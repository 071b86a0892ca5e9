// The import marks list.
#include "external/cls_gestor_mar_imp_mi.h"

#include "common/zeg_fini.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/text.h"

#include <fstream>

namespace {

std::string normalizar(const std::string& id)
{
    return kovel::text::ucaseTrim(id);
}

} // namespace

bool clsGestorMarImpMI::booCargarFicheroMarcas(const std::string& p_strFicheroParametros)
{
    const std::string ruta =
        kovel::text::trim(ZEG_FINI::strLeerINI(p_strFicheroParametros, "ZEV", "FicheroMarcasImportacion", ""));
    // Emptied before the path is looked at, so neither a missing key nor an unreadable file leaves
    // marks of an earlier load.
    m_col.clear();
    if (ruta.empty())
        return true;
    std::ifstream in(kovel::paths::nativePath(ruta), std::ios::binary);
    if (!in) {
        kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, "",
                           "No se puede acceder al fichero '" + ruta + "'.");
        return false;
    }
    std::string linea;
    while (std::getline(in, linea)) {
        // The file is opened in binary mode, so a line ended by CR LF still carries its CR here.
        if (!linea.empty() && linea.back() == '\r')
            linea.pop_back();
        AgregarIdentificador(linea);
    }
    return true;
}

bool clsGestorMarImpMI::booMarcado(const std::string& p_strID) const
{
    // The question goes through the same normalisation as the stored identifiers: " ab1 " finds
    // "AB1".
    return m_col.count(normalizar(p_strID)) > 0;
}

void clsGestorMarImpMI::AgregarIdentificador(const std::string& p_strID)
{
    const std::string id = normalizar(p_strID);
    // Blank lines of the file end here as empty identifiers and are dropped, so an empty
    // identifier is never marked.
    if (!id.empty())
        m_col.insert(id);
}
