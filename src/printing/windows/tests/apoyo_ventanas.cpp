// Support of the print engine's window tests (see apoyo_ventanas.h).
#include "apoyo_ventanas.h"

#include "platform/testing/databases.h"

namespace apoyo_ventanas {

// Collects the message codes that a window's controls carry as tags or tool tips, then looks each
// one up in the message table, so that a test can list the texts that are absent.
void clavesDeVentana(const QWidget* p_ventana, std::set<std::string>& p_claves)
{
    for (QWidget* c : kovel::controls::controlsOf(p_ventana)) {
        const std::string tag = kovel::controls::tagOf(c), tip = c->toolTip().toStdString();
        // Searching back from position 0 makes this a prefix test; "MSG:CERRAR" adds "CERRAR".
        if (tag.rfind("MSG:", 0) == 0)
            p_claves.insert(tag.substr(4));
        if (tip.rfind("TTT:", 0) == 0)
            p_claves.insert(tip.substr(4));
    }
}

std::vector<std::string> clavesSinTexto(const std::set<std::string>& p_claves)
{
    auto base = kovel::testing::openBuilt("KOVELR09.MDB");
    std::vector<std::string> faltan;
    for (const auto& clave : p_claves)
        for (const char* columna : {"DES_CAS", "DES_EUS"}) {
            const auto v = kovel::testing::scalar(*base, std::string("SELECT ") + columna +
                                                             " FROM MI_MENSAJES_PROIMP WHERE CODIGO = '" + clave + "'");
            // A code empty in both columns is listed twice, once with each column name.
            if (v.toText().empty())
                faltan.push_back(clave + " " + columna);
        }
    return faltan;
}

} // namespace apoyo_ventanas
