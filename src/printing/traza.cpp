#include "printing/traza.h"

#include "digest/cls_b64.h"
#include "digest/cls_fic_temporal.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "platform/shared_folder.h"
#include "platform/text.h"
#include "platform/value.h"
#include "printing/fun_imagen.h"

#include <sys/stat.h>

#include <cstdio>
#include <unistd.h>

namespace B_FUN_IMAGEN {

namespace {
bool g_booLogActivo = false;
}

void booLogActivo(bool p_booActivo) { g_booLogActivo = p_booActivo; }
bool booLogActivo() { return g_booLogActivo; }

void LogAgregarLinea(const std::string& p_strTexto, const std::string& p_strTipo, const std::string& p_strOrigen,
                     kovel::CollectionPtr& p_colLog)
{
    if (!g_booLogActivo)
        return;
    if (!p_colLog)
        p_colLog = kovel::Collection::create();
    p_colLog->add(kovel::Value("[" + kovel::text::ucaseTrim(p_strTipo) + "]:[" + p_strOrigen + "]:" + p_strTexto));
}

void LogAgregarInfo(const std::string& p_strTexto, const std::string& p_strProcedimiento, kovel::CollectionPtr& p_colLog)
{
    LogAgregarLinea(p_strTexto, "INF", p_strProcedimiento, p_colLog);
}

void LogAgregarError(const std::string& p_strTexto, const std::string& p_strProcedimiento, kovel::CollectionPtr& p_colLog,
                     bool p_booEjecucion)
{
    LogAgregarLinea((p_booEjecucion ? "[EJEC]:" : "") + p_strTexto, "ERR", p_strProcedimiento, p_colLog);
}

void LogAgregarErrores(const std::string& p_strOrigen, const kovel::CollectionPtr& p_colOrigen, kovel::CollectionPtr& p_colLog)
{
    if (!p_colOrigen)
        return;
    for (const auto& item : *p_colOrigen)
        LogAgregarError(item.value.toText(), p_strOrigen, p_colLog, false);
}

bool booLogGuardar(const kovel::CollectionPtr& p_colLog, const std::string& p_strNombre)
{
    const std::string temporal = clsFicTemporal().strCrear();
    if (temporal.empty())
        return false;
    bool ok = false;
    if (std::FILE* f = std::fopen(temporal.c_str(), "wb")) {
        ok = true;
        if (p_colLog)
            for (const auto& item : *p_colLog) {
                const std::string linea = kovel::codepage::fromUtf8Lossy(item.value.toText(),
                                                                         kovel::codepage::CodePage::Windows1252) + "\r\n";
                ok = ok && std::fwrite(linea.data(), 1, linea.size(), f) == linea.size();
            }
        ok = std::fclose(f) == 0 && ok;
    }
    if (ok) {
        const std::string destino = kovel::paths::dataFolder() + "/" + p_strNombre + ".LOG";
        clsB64 b64;
        ok = b64.booInicializarModoKorvan() && b64.booCodificarFichero(temporal, destino, true);
        if (ok)
            kovel::files::shareFile(destino, 0600);
    }
    ::unlink(temporal.c_str());
    return ok;
}

bool booVersionDesarrollo(const std::string& p_strVersion)
{
    try {
        const auto partes = kovel::text::split(p_strVersion, ".");
        return partes.size() >= 3 && kovel::leadingNumber(partes[2]) > 0;
    } catch (...) {
        return false;   // a failed test counts as a release build
    }
}

bool booVersionDesarrollo()
{
    return booVersionDesarrollo(strVersionLibreria());
}

} // namespace B_FUN_IMAGEN
