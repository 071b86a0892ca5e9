// The developer overrides file and its queries.
#include "main-program/startup/opciones_desarrollo.h"

#include "common/zeg_fic.h"
#include "common/zeg_fini.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/text.h"

namespace {

std::string normalizado(const std::string& s)
{
    return kovel::text::ucaseTrim(s);
}

} // namespace

clsOpcionesDesarrollo::clsOpcionesDesarrollo(std::string p_strFichero) : m_strFichero(std::move(p_strFichero))
{
    auto trap = kovel::ErrorTrap::silent();
    trap.step("clsOpcionesDesarrollo", [&] {
        if (!ZEG_FIC::booExisteFichero(m_strFichero)) return;
        const std::string valor = normalizado(ZEG_FINI::strLeerINI(m_strFichero, "Configuracion", "ACTIVO", "N"));
        if (valor == "S") {
            m_booActivo = true;
        } else if (valor == "?") {
            m_booActivo = kovel::showMessage(kovel::MsgIcon::Question, kovel::MsgButtons::YesNo, "",
                                             "¿Desea utilizar las opciones de desarrollo?") == kovel::MsgAnswer::Yes;
        }
    });
}

std::string clsOpcionesDesarrollo::strValorVariable(const std::string& p_strVariable,
                                                    const std::string& p_strValorInactivo) const
{
    if (!m_booActivo) return p_strValorInactivo;
    std::string valor;
    auto trap = kovel::ErrorTrap::silent();
    trap.step("strValorVariable",
              [&] { valor = ZEG_FINI::strLeerINI(m_strFichero, "Opciones", normalizado(p_strVariable), ""); });
    return trap.ok() ? valor : std::string();
}

bool clsOpcionesDesarrollo::booValorVariable(const std::string& p_strVariable, bool p_booValorInactivo) const
{
    if (!m_booActivo) return p_booValorInactivo;
    const std::string valor = normalizado(strValorVariable(p_strVariable, ""));
    return valor == "X" || valor == "S" || valor == "Y";
}
