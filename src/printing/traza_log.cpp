// The trace log (see traza_log.h).
#include "printing/traza_log.h"

#include "common/zeg_fic.h"
#include "platform/error_trap.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/value.h"
#include "printing/fichero_texto.h"
#include "printing/fun_imagen.h"

#include <sys/stat.h>

#include <utility>

namespace text = kovel::text;
using kovel::ErrorTrap;

namespace impresion {

namespace {
FabricaB64& fabricaB64()
{
    static FabricaB64 f;
    return f;
}
} // namespace

FabricaB64 installFabricaB64(FabricaB64 p_fabrica)
{
    return std::exchange(fabricaB64(), std::move(p_fabrica));
}

std::unique_ptr<clsB64> nuevoB64()
{
    return fabricaB64() ? fabricaB64()() : nullptr;
}

} // namespace impresion

namespace B_FUN_IMAGEN {

namespace {
bool g_booTrazaActiva = false;
} // namespace

void EstablecerTrazaActiva(bool p_booActiva) { g_booTrazaActiva = p_booActiva; }
bool booTrazaActiva() { return g_booTrazaActiva; }

void LogAgregarLinea(const std::string& p_strTexto, const std::string& p_strTipo, const std::string& p_strOrigen,
                     LineasTraza& p_colTraza)
{
    if (!g_booTrazaActiva)
        return;
    auto trap = ErrorTrap::silent();
    trap.step("LogAgregarLinea", [&] {
        if (!p_colTraza)
            p_colTraza = std::make_shared<std::vector<std::string>>();
        p_colTraza->push_back("[" + text::ucaseTrim(p_strTipo) + "]:[" + p_strOrigen + "]:" + p_strTexto);
    });
}

void LogAgregarInfo(const std::string& p_strTexto, const std::string& p_strOrigen, LineasTraza& p_colTraza)
{
    LogAgregarLinea(p_strTexto, "INF", p_strOrigen, p_colTraza);
}

void LogAgregarError(const std::string& p_strTexto, const std::string& p_strOrigen, LineasTraza& p_colTraza,
                     bool p_booEjecucion)
{
    LogAgregarLinea((p_booEjecucion ? "[EJEC]:" : "") + p_strTexto, "ERR", p_strOrigen, p_colTraza);
}

void LogAgregarErrores(const std::string& p_strOrigen, const std::vector<std::string>& p_colErrores,
                       LineasTraza& p_colTraza)
{
    for (const auto& error : p_colErrores)
        LogAgregarError(error, p_strOrigen, p_colTraza, false);
}

std::string strCarpetaLog()
{
    return kovel::paths::dataFolder();
}

void booLogGuardar(const LineasTraza& p_colTraza, const std::string& p_strNombre)
{
    auto trap = ErrorTrap::silent();
    const char* titulo = "booLogGuardar";
    std::string destino, temporal;
    trap.step(titulo, [&] {
        destino = ZEG_FIC::strComponerRuta(strCarpetaLog(), p_strNombre + ".LOG");
        temporal = ZEG_FIC::strNombreFicheroTemporal("ZEV");
        if (temporal.empty())
            throw kovel::RuntimeError(kovel::err::PathFileAccess, "Path/File access error");
    });
    if (trap.ok())
        trap.step(titulo, [&] {
            impresion::FicheroTexto f;
            f.abrir(temporal, impresion::FicheroTexto::Modo::Salida);
            if (p_colTraza)
                for (const auto& linea : *p_colTraza)
                    f.escribirLinea(linea);
            f.cerrar();
        });
    if (trap.ok())
        trap.step(titulo, [&] {
            auto codificador = impresion::nuevoB64();
            // Without an encoder the log is not written at all: never as plain text.
            if (!codificador)
                throw kovel::RuntimeError(kovel::err::ObjectRequired, "Object required");
            bool exito = false;
            codificador->booInicializarModoKorvan(exito);
            codificador->booCodificarFichero(kovel::paths::nativePath(temporal), kovel::paths::nativePath(destino),
                                             true, exito);
            ::chmod(kovel::paths::nativePath(destino).c_str(), 0600);
        });
    if (!temporal.empty())
        ZEG_FIC::booBorrarFichero(temporal);
}

bool booVersionDesarrollo(const std::string& p_strVersion)
{
    const auto partes = text::split(p_strVersion, ".");
    return partes.size() >= 3 && kovel::leadingNumber(partes[2]) > 0;
}

bool booVersionDesarrollo()
{
    auto trap = ErrorTrap::silent();
    bool r = false;
    trap.step("booVersionDesarrollo", [&] { r = booVersionDesarrollo(strVersionLibreria()); });
    return r;
}

} // namespace B_FUN_IMAGEN
