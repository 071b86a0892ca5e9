// Shaping of query rows into the keyed collections the period class and the
// box table read: one collection per row keyed by field name, rows keyed by
// their key columns, every value as text.
#include "periods/services.h"

#include "platform/error_trap.h"
#include "platform/text.h"

namespace kovel::periods {

CollectionPtr ConsultaBaseDatos::colConsultaDAO(const std::string& p_strSQL,
                                                std::int32_t p_lngMaxRegistros,
                                                const std::string& p_strCamposClave,
                                                const std::vector<Value>& p_parametros)
{
    std::vector<FilaConsulta> filas;
    ErrorTrap consulta;
    if (!consulta.step("Consulta Base Datos", [&] { filas = leerFilas(p_strSQL, p_parametros); }))
        return nullptr;

    CollectionPtr resultado = Collection::create();
    ErrorTrap forma;
    forma.step("colConsultaDAO", [&] {
        std::vector<std::string> claves;
        if (!text::trim(p_strCamposClave).empty())
            for (const std::string& c : text::split(p_strCamposClave, ","))
                claves.push_back(text::ucase(text::trim(c)));

        std::int32_t leidas = 0;
        for (const FilaConsulta& fila : filas) {
            if (p_lngMaxRegistros > 0 && leidas >= p_lngMaxRegistros) break;
            CollectionPtr registro = Collection::create();
            for (const CampoFila& campo : fila)
                registro->add(Value(campo.valor.toText()), text::ucase(text::trim(campo.nombre)));

            std::string clave;
            for (std::size_t i = 0; i < claves.size(); ++i) {
                if (i > 0) clave += "_";
                clave += text::ucase(text::trim(registro->item(claves[i]).toText()));
            }
            resultado->add(registro, clave);
            ++leidas;
        }
    });
    return forma.ok() ? resultado : nullptr;
}

} // namespace kovel::periods
