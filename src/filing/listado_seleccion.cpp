#include "filing/listado_seleccion.h"

#include "platform/error_trap.h"
#include "platform/text.h"

namespace gpre {

std::string strLineaColumnas(int p_intColumnas, const std::function<bool(int)>& p_booVisible,
                             const std::function<std::string(int)>& p_textoColumna)
{
    kovel::ErrorTrap trap;
    std::string linea;
    for (int i = 1; i <= p_intColumnas; ++i)
        trap.step("", [&] {
            if (p_booVisible(i))
                linea += " " + p_textoColumna(i);
        });
    return trap.ok() ? linea : std::string();
}

std::vector<std::string> LineasListado(const std::string& p_strTitulo, const std::string& p_strEtiquetaNumero,
                                       const std::string& p_strLineaCabecera,
                                       const std::vector<std::string>& p_strFilas)
{
    const std::string margen = kovel::text::space(5);
    const std::string cabecera = margen + p_strLineaCabecera + margen;
    const std::string regla = kovel::text::string(kovel::text::len(cabecera), "-");
    std::vector<std::string> lineas{regla, margen + p_strTitulo, regla, cabecera, regla, std::string()};
    lineas.reserve(lineas.size() + p_strFilas.size() + 4);
    for (const std::string& fila : p_strFilas)
        lineas.push_back(margen + fila);
    lineas.push_back(std::string());
    lineas.push_back(regla);
    lineas.push_back(margen + p_strEtiquetaNumero + ": " + std::to_string(p_strFilas.size()));
    lineas.push_back(regla);
    return lineas;
}

} // namespace gpre
