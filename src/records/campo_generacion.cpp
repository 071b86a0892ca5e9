// ClsCampo's part in building and listing records: the field text of a
// value taken from each kind of source, with the boxes of a missing
// mandatory value and of a value not found, and the field list entry.
//
// Every source starts from the field's default value, replaces it by the
// value it finds, shows the mandatory box when the value is empty and the
// field requires one, shows its not-found box when the lookup failed or the
// mandatory box was shown, and formats the value with its messages shown.
#include "records/campo.h"

#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

namespace kovel::registros {

namespace {

const char* const kValorFichero = "Valor Fichero";

} // namespace

std::string ClsCampo::strTextoDeValor(const std::string& p_strValor) const
{
    std::string mensaje;
    return strFormatearValorFichero(p_strValor, true, mensaje);
}

bool ClsCampo::booAvisarObligatorio(const std::string& p_strValor) const
{
    if (booCumpleObligatorio(p_strValor))
        return false;
    showInformation("Carga Maestro", "El campo " + m_strNombreCampo + "es obligatorio. No tiene valor");
    return true;
}

std::string ClsCampo::strValorFichero_PorContador(const CollectionPtr& p_Datos) const
{
    std::string texto;
    AnexarValorFichero_PorContador(texto, p_Datos);
    return texto;
}

void ClsCampo::AnexarValorFichero_PorContador(std::string& p_strRegistro, const CollectionPtr& p_Datos) const
{
    const Value* item = m_lngContador != 0 && p_Datos ? p_Datos->find(m_strClaveContador) : nullptr;
    // The default stands where no value is read. A field of a type outside
    // the table shows its box on making its default, so it is made then too.
    std::string valor;
    if (!item || !m_tipo)
        valor = strValorDefecto();
    // A text item is read where it stands, without its copy.
    const std::string* leido = &valor;
    if (item) {
        leido = item->asString();
        if (!leido) {
            valor = item->toText();
            leido = &valor;
        }
    }
    if (m_lngContador != 0) {
        const bool obligatorio = booAvisarObligatorio(*leido);
        if (!item || obligatorio)
            showInformation(kValorFichero, "No se encuentra el contador '" + std::to_string(m_lngContador)
                                               + "' en el objeto '" + m_strObjeto + "'.");
    }
    std::string mensaje;
    AnexarValorFormateado(p_strRegistro, *leido, true, mensaje);
}

std::string ClsCampo::strValorFichero_PorObjetoyPropiedad(const CollectionPtr& p_Datos) const
{
    std::string valor = strValorDefecto();
    if (!m_strObjeto.empty() || !m_strPropiedad.empty()) {
        ErrorTrap trap;
        const bool encontrado = trap.step(kValorFichero, [&] {
            if (!p_Datos)
                throw RuntimeError(err::ObjectRequired, "Object required");
            valor = p_Datos->collection(m_strObjeto)->item(m_strPropiedad).toText();
        });
        const bool obligatorio = booAvisarObligatorio(valor);
        if (!encontrado || obligatorio)
            showInformation(kValorFichero, "No se encuentra la propiedad '" + m_strPropiedad + "' en el objeto '"
                                               + m_strObjeto + "'.");
    }
    return strTextoDeValor(valor);
}

std::string ClsCampo::strValorFichero_Col(const CollectionPtr& p_Datos, std::int16_t p_intPosicion) const
{
    std::string texto;
    AnexarValorFichero_Col(texto, p_Datos, p_intPosicion);
    return texto;
}

void ClsCampo::AnexarValorFichero_Col(std::string& p_strRegistro, const CollectionPtr& p_Datos,
                                      std::int16_t p_intPosicion) const
{
    const bool hay = p_Datos && p_intPosicion >= 1 && p_intPosicion <= p_Datos->count();
    // As by counter: the default only where no value is read, or where
    // making it shows its box.
    std::string valor;
    if (!hay || !m_tipo)
        valor = strValorDefecto();
    const std::string* leido = &valor;
    if (hay) {
        const Value& item = p_Datos->item(p_intPosicion);
        leido = item.asString();
        if (!leido) {
            valor = item.toText();
            leido = &valor;
        }
    }
    booAvisarObligatorio(*leido);
    std::string mensaje;
    AnexarValorFormateado(p_strRegistro, *leido, true, mensaje);
}

std::string ClsCampo::strValorFichero_ValDefect() const
{
    return strTextoDeValor(strValorDefecto());
}

std::string ClsCampo::strValorFichero_PorNombre(const CollectionPtr& p_colFila) const
{
    std::string valor = strValorDefecto();
    bool encontrado = true;
    if (p_colFila && !p_colFila->empty()) {
        ErrorTrap trap;
        encontrado = trap.step(kValorFichero, [&] { valor = p_colFila->item(text::trim(m_strNombreCampo)).toText(); });
    }
    const bool obligatorio = booAvisarObligatorio(valor);
    if (!encontrado || obligatorio)
        showInformation(kValorFichero,
                        "No se encuentra el Campo '" + m_strNombreCampo + "' en el objeto '" + m_strObjeto + "'.");
    return strTextoDeValor(valor);
}

bool ClsCampo::booFTO_CamposValoresCOL(const std::string& p_strRegistro, std::int32_t p_lngFila,
                                       const CollectionPtr& p_Datos) const
{
    bool listado = false;
    ErrorTrap trap;
    trap.step("FTO CamposValoresCOL", [&] {
        const std::string texto = strExtraerValor(p_strRegistro, p_lngFila);
        if (!booCumpleObligatorio(texto)) {
            showInformation("Carga Maestro Campos Valores",
                            "El campo " + m_strNombreCampo + "es obligatorio. No tiene valor");
            return;
        }
        if (!p_Datos)
            throw RuntimeError(err::ObjectRequired, "Object required");
        auto entrada = Collection::create();
        entrada->add(Value(p_lngFila > 0 ? m_strNombreCampo + std::to_string(p_lngFila) : m_strNombreCampo), "CAMPO");
        entrada->add(Value(texto), "VALOR");
        p_Datos->add(entrada);
        listado = true;
    });
    return listado;
}

} // namespace kovel::registros
