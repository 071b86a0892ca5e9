// The reading of the print module's error file (see fichero_errores.h).
#include "main-program/filing/fichero_errores.h"

#include "platform/codepage.h"
#include "platform/text.h"
#include "records/procesador_ficheros.h"

namespace fichero_errores {

namespace text = kovel::text;

Lectura Leer(const kovel::registros::clsProcesadorFicheros& p_objProcesador, std::string_view p_bytes)
{
    Lectura lectura;
    std::string ultimoCodigo;
    std::size_t inicio = 0;
    while (inicio < p_bytes.size()) {
        std::size_t fin = p_bytes.find('\n', inicio);
        if (fin == std::string_view::npos)
            fin = p_bytes.size();
        std::string_view bruta = p_bytes.substr(inicio, fin - inicio);
        inicio = fin + 1;
        if (!bruta.empty() && bruta.back() == '\r')
            bruta.remove_suffix(1);
        const std::string linea = kovel::codepage::toUtf8Lossy(bruta, kovel::codepage::CodePage::Windows1252);
        if (text::trim(linea).empty())
            continue;
        try {
            const std::string tipo = text::trim(p_objProcesador.strFTO_ExtraerCampo(linea, "TIPO_ERROR", "", 0));
            if (tipo == "GRV") {
                lectura.booGrave = true;
                break;
            }
            // A continuation belongs to the entry before it.
            if (tipo != "-----")
                ultimoCodigo = text::trim(p_objProcesador.strFTO_ExtraerCampo(linea, "CODIGO", "", 0));
        } catch (...) {
            // A line that cannot be tested counts as a serious error.
            lectura.booGrave = true;
            break;
        }
    }
    lectura.booCierre = !lectura.booGrave && ultimoCodigo == "715";
    return lectura;
}

} // namespace fichero_errores
