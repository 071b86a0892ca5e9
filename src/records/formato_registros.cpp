// ClsFormato's part in building, listing, reading and splitting records:
// each walks the elements in order and hands fields and tables their share.
#include "records/formato.h"

#include "records/campo.h"
#include "records/indice_registro.h"
#include "records/tabla.h"

#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <limits>

namespace kovel::registros {

namespace {

bool esCampoFormatoRegistros(const Value& v)
{
    return elementoEn(v).booEsCampo();
}

std::int16_t a16(int n)
{
    return n > std::numeric_limits<std::int16_t>::max() ? std::numeric_limits<std::int16_t>::max()
                                                        : static_cast<std::int16_t>(n);
}

} // namespace

std::string ClsFormato::strConstruirRegistro(const CollectionPtr& p_Datos, const std::string& p_strModo) const
{
    enum class Modo { MAC, COL, VAC, MAO, Otro };
    const Modo modo = p_strModo == "MAC"   ? Modo::MAC
                      : p_strModo == "COL" ? Modo::COL
                      : p_strModo == "VAC" ? Modo::VAC
                      : p_strModo == "MAO" ? Modo::MAO
                                           : Modo::Otro;
    std::string registro;
    // Room for most records at once.
    registro.reserve(256);
    ErrorTrap trap;
    int posicion = 0;
    for (const auto& e : *m_colCampos) {
        ++posicion;
        trap.step("Construir Registro", [&] {
            const ElementoFormato& elem = elementoEn(e.value);
            if (!elem.booEsCampo()) {
                registro += static_cast<const clsTabla&>(elem).strValorFichero(p_Datos, p_strModo);
                return;
            }
            const auto& campo = static_cast<const ClsCampo&>(elem);
            switch (modo) {
            case Modo::MAC: campo.AnexarValorFichero_PorContador(registro, p_Datos); break;
            case Modo::COL: campo.AnexarValorFichero_Col(registro, p_Datos, a16(posicion)); break;
            case Modo::VAC: registro += campo.strValorFichero_ValDefect(); break;
            case Modo::MAO: registro += campo.strValorFichero_PorObjetoyPropiedad(p_Datos); break;
            case Modo::Otro: throw RuntimeError(err::InvalidArgument, "Invalid procedure call or argument");
            }
        });
    }
    return trap.ok() ? registro : std::string();
}

bool ClsFormato::booIdentificarCampo(const std::string& p_strCampo, const std::string& p_strTabla) const
{
    bool existe = false;
    ErrorTrap::silent().step("", [&] {
        if (text::trim(p_strTabla).empty()) {
            const Value* v = m_colCampos->find(p_strCampo);
            existe = v && esCampoFormatoRegistros(*v);
        } else {
            const Value* v = m_colCampos->find(p_strTabla);
            existe = v && !esCampoFormatoRegistros(*v) && comoTabla(*v)->colCampos()->contains(p_strCampo);
        }
    });
    if (!existe)
        showInformation("Identificar Campo",
                        "El Nombre del Campo " + p_strCampo + " no existe en el Formato " + m_strNombre);
    return existe;
}

bool ClsFormato::BooAsignarValor(std::string& p_strRegistro, const std::string& p_strValor,
                                 const std::string& p_strNombreCampo, const std::string& p_strTabla,
                                 std::int16_t p_intNumFila, bool p_booMostrarMensajeError,
                                 std::string& p_strMensajeError) const
{
    p_strMensajeError.clear();
    bool colocado = false;
    ErrorTrap trap;
    trap.step("Asignar Valor", [&] {
        if (p_strNombreCampo.empty()) {
            showInformation("Asignar Valor", "Nombre de Campo vacío");
            return;
        }
        if (!booIdentificarCampo(p_strNombreCampo, p_strTabla))
            return;
        std::shared_ptr<ClsCampo> campo;
        std::int16_t fila = 0;
        if (text::trim(p_strTabla).empty()) {
            campo = comoCampo(m_colCampos->item(p_strNombreCampo));
        } else {
            campo = comoCampo(comoTabla(m_colCampos->item(p_strTabla))->colCampos()->item(p_strNombreCampo));
            fila = p_intNumFila;
        }
        colocado = campo->BooAsignarValor(p_strRegistro, p_strValor, fila, p_booMostrarMensajeError,
                                          p_strMensajeError);
    });
    return colocado && trap.ok();
}

bool ClsFormato::booFTO_CamposValoresCOL(const std::string& p_strRegistro, const CollectionPtr& p_Datos) const
{
    IndiceRegistro indice(p_strRegistro);
    bool correcto = true;
    for (const auto& e : *m_colCampos) {
        bool bien = false;
        ErrorTrap trap;
        trap.step("FTO_Campos ValoresCOL ", [&] {
            bien = esCampoFormatoRegistros(e.value) ? comoCampo(e.value)->booFTO_CamposValoresCOL(p_strRegistro, 0, p_Datos)
                                    : comoTabla(e.value)->booFTO_CamposValoresCOL(p_strRegistro, p_Datos);
        });
        if (!bien)
            correcto = false;
    }
    return correcto;
}

std::string ClsFormato::strExtraerCampo(const std::string& p_strRegistro, const std::string& p_strNombre,
                                        const std::string& p_strTabla, std::int16_t p_intNumFila) const
{
    std::string texto;
    ErrorTrap trap;
    trap.step("Extraer Campo", [&] {
        if (p_strNombre.empty()) {
            showInformation("Extraer Campo", "Nombre de Campo vacío");
            return;
        }
        if (!booIdentificarCampo(p_strNombre, p_strTabla))
            return;
        if (text::trim(p_strTabla).empty()) {
            const auto campo = comoCampo(m_colCampos->item(p_strNombre));
            // Only a record that holds the whole field gives its text.
            if (text::len(p_strRegistro) >= static_cast<long>(campo->lngPosicionFinal(0)) - 1)
                texto = campo->strExtraerValor(p_strRegistro, 0);
            return;
        }
        const auto tabla = comoTabla(m_colCampos->item(p_strTabla));
        texto = comoCampo(tabla->colCampos()->item(p_strNombre))->strExtraerValor(p_strRegistro, p_intNumFila);
    });
    return texto;
}

bool ClsFormato::booObtenerValorCampoTabla(const std::string& p_strRegistro, const CollectionPtr& p_Datos) const
{
    IndiceRegistro indice(p_strRegistro);
    bool correcto = true;
    for (const auto& e : *m_colCampos) {
        bool bien = false;
        ErrorTrap trap;
        trap.step("Llenar_Campo_Tabla ", [&] {
            bien = esCampoFormatoRegistros(e.value) ? campoEn(e.value).booLlenarColeccion(p_strRegistro, 0, p_Datos)
                                    : tablaEn(e.value).booObtenerValorCampo(p_strRegistro, p_Datos);
        });
        if (!bien)
            correcto = false;
    }
    return correcto;
}

bool ClsFormato::booCargar_Maestro(const std::string& p_strRegistro, const CollectionPtr& p_Datos,
                                   const std::string& p_strForma) const
{
    IndiceRegistro indice(p_strRegistro);
    bool correcto = true;
    ErrorTrap trap;
    trap.step("Cargar Maestro", [&] {
        for (const auto& e : *m_colCampos) {
            // Each element's kind is asked once.
            const ElementoFormato& elem = elementoEn(e.value);
            if (elem.booEsCampo())
                correcto = static_cast<const ClsCampo&>(elem).booCargar_Maestro(p_strRegistro, 0, p_Datos, p_strForma);
            else if (p_strForma == "MAO")
                correcto = static_cast<const clsTabla&>(elem).booCargar_Maestro(p_strRegistro, p_Datos, p_strForma);
            if (!correcto)
                return;
        }
    });
    return correcto && trap.ok();
}

std::int32_t ClsFormato::lngLongitudCampo(const std::string& p_strTabla, const std::string& p_strCampo) const
{
    std::int32_t longitud = 0;
    ErrorTrap trap;
    trap.step("Longitud Campo", [&] {
        if (p_strTabla.empty())
            longitud = comoCampo(m_colCampos->item(p_strCampo))->intLongCampo();
        else
            longitud = comoTabla(m_colCampos->item(p_strTabla))->lngLongitudCampo(p_strCampo);
    });
    return longitud;
}

std::int32_t ClsFormato::lngContadorCampo(const std::string& p_strCampo) const
{
    std::int32_t contador = 0;
    ErrorTrap trap;
    trap.step("Contador Campo", [&] { contador = comoCampo(m_colCampos->item(p_strCampo))->lngContador(); });
    return contador;
}

std::int32_t ClsFormato::lngNumFilasTabla(const std::string& p_strTabla) const
{
    std::int32_t filas = 0;
    ErrorTrap trap;
    trap.step("Número filas Tabla", [&] { filas = comoTabla(m_colCampos->item(p_strTabla))->lngFilas(); });
    return filas;
}

} // namespace kovel::registros
