// One column of a selection list: loading from its table row, and the
// texts it gives the query, the list and the printed list.
#include "filing/campo_consulta.h"

#include "filing/numeros.h"

#include "common/zeg_str.h"
#include "database/sql_literal.h"
#include "platform/error_trap.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "platform/value.h"

namespace gpre {

namespace text = kovel::text;

namespace {

constexpr const char* kTituloCargar = "Cargar Valores de Campo";

std::string celda(const kovel::CollectionPtr& p_Valores, const char* p_strColumna)
{
    return p_Valores->item(p_strColumna).toText();
}

} // namespace

std::string clsCampoConsulta::idioma() const
{
    return objGesPresentacion ? objGesPresentacion->strIdioma() : strIdioma;
}

std::string clsCampoConsulta::strCampoTabla() const
{
    return idioma() == "C" ? strCampoTablaCas : strCampoTablaEus;
}

bool clsCampoConsulta::booCargarDefinicion(const kovel::CollectionPtr& p_Valores)
{
    kovel::ErrorTrap trap;
    const auto paso = [&](auto&& f) { trap.step(kTituloCargar, f); };
    const bool cas = idioma() == "C";
    paso([&] { strNombre = text::ucaseTrim(celda(p_Valores, "CAMPO")); });
    paso([&] { strTipo = text::ucaseTrim(celda(p_Valores, "TIPO")); });
    paso([&] { lngLongitud = numeros::lngRedondear(kovel::leadingNumber(celda(p_Valores, "LONGITUD"))); });
    paso([&] { strAlinecion = text::ucaseTrim(celda(p_Valores, "ALINEACION")); });
    paso([&] { strDescripcion = celda(p_Valores, cas ? "DES_CAS" : "DES_EUS"); });
    paso([&] { booVisible = text::ucaseTrim(celda(p_Valores, "VISIBLE")) == "S"; });
    strValorSeleccion.clear();
    paso([&] { strTitulo = celda(p_Valores, cas ? "TIT_CAS" : "TIT_EUS"); });
    return trap.ok();
}

bool clsCampoConsulta::booCargar(const kovel::CollectionPtr& p_Valores)
{
    kovel::ErrorTrap trap;
    const auto paso = [&](auto&& f) { trap.step(kTituloCargar, f); };
    if (!booCargarDefinicion(p_Valores)) trap.markFailed();
    paso([&] { booOrdenable = text::ucaseTrim(celda(p_Valores, "ORDENABLE")) == "S"; });
    paso([&] { intOrdenInicial = numeros::intRedondear(kovel::leadingNumber(celda(p_Valores, "ORDEN_INICIAL"))); });
    paso([&] { strCampoTablaCas = text::ucaseTrim(celda(p_Valores, "CAMPO_TABLA_CAS")); });
    paso([&] { strCampoTablaEus = text::ucaseTrim(celda(p_Valores, "CAMPO_TABLA_EUS")); });
    if (strCampoTablaCas.empty()) strCampoTablaCas = strNombre;
    if (strCampoTablaEus.empty()) strCampoTablaEus = strCampoTablaCas;
    paso([&] { strFormateo = text::ucaseTrim(celda(p_Valores, "FORMATEO")); });
    if (!booVisible) strAlinecion = "I";
    return trap.ok();
}

std::string clsCampoConsulta::strValorSQL() const
{
    kovel::ErrorTrap trap;
    std::string resultado;
    trap.step("", [&] {
        const std::string valor = text::trim(strValorSeleccion);
        if (valor.empty()) {
            resultado = kovel::sqltext::kNull;
            return;
        }
        // The value comes back from the user's settings file: it may only
        // ever be one value of this column, never a piece of statement.
        const auto literal =
            strTipo == "STR" ? kovel::sqltext::textLiteral(valor) : kovel::sqltext::numberLiteral(valor);
        if (!literal) {
            const std::string texto =
                idioma() == "C"
                    ? "El valor de filtro '" + valor + "' de la columna " + strNombre +
                          (strTipo == "STR" ? " no es un texto válido." : " no es un número.")
                    : strNombre + " zutabearen '" + valor + "' iragazki-balioa " +
                          (strTipo == "STR" ? "ez da testu zuzena." : "ez da zenbaki bat.");
            throw kovel::RuntimeError(13, texto);
        }
        resultado = *literal;
    });
    return trap.ok() ? resultado : std::string();
}

std::int32_t clsCampoConsulta::lngColAlignment() const
{
    if (strAlinecion == "C") return 2;
    if (strAlinecion == "D") return 1;
    return 0;
}

std::string clsCampoConsulta::strValorFormateado(const std::string& p_strValor) const
{
    const std::int16_t alineacion = strAlinecion == "D"   ? ZEG_STR::kAlinearDerecha
                                    : strAlinecion == "C" ? ZEG_STR::kAlinearCentro
                                                          : ZEG_STR::kAlinearIzquierda;
    return ZEG_STR::strJustificarTexto(p_strValor, alineacion, lngLongitud);
}

} // namespace gpre
