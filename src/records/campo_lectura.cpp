// ClsCampo's part in splitting records: its text added to a by-position
// collection under the mandatory rule, or to a triples, by-counter or
// by-object collection, where a key clash fails the field.
#include "records/campo.h"

#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"

#include <memory>
#include <utility>

namespace kovel::registros {

namespace {

// p_strForma == p_strNombre for the three-letter shape names, letter by
// letter (the shape is asked for every field of every record).
bool esForma(const std::string& p_strForma, const char (&p_strNombre)[4])
{
    return p_strForma.size() == 3 && p_strForma[0] == p_strNombre[0] && p_strForma[1] == p_strNombre[1]
           && p_strForma[2] == p_strNombre[2];
}

} // namespace

void ClsCampo::PrepararTerna()
{
    Collection terna;
    terna.add(Value(m_strObjeto), "OBJETO");
    terna.add(Value(m_strPropiedad), "PROPIEDAD");
    terna.add(Value(std::string()), "VALOR");
    m_colTerna = std::move(terna);
}

bool ClsCampo::booLlenarColeccion(const std::string& p_strRegistro, std::int32_t p_lngFila,
                                  const CollectionPtr& p_Datos) const
{
    bool agregado = false;
    ErrorTrap trap;
    trap.step("Llenar_COL", [&] {
        std::string texto = strExtraerValor(p_strRegistro, p_lngFila);
        if (!booCumpleObligatorio(texto)) {
            showInformation("Carga Maestro", "El campo " + m_strNombreCampo + "es obligatorio. No tiene valor");
            return;
        }
        if (!p_Datos)
            throw RuntimeError(err::ObjectRequired, "Object required");
        p_Datos->add(Value(std::move(texto)));
        agregado = true;
    });
    return agregado;
}

bool ClsCampo::booCargar_Maestro(const std::string& p_strRegistro, std::int32_t p_lngFila,
                                 const CollectionPtr& p_Datos, const std::string& p_strForma) const
{
    ErrorTrap trap;
    trap.step("Carga Maestro", [&] {
        if (!p_Datos)
            throw RuntimeError(err::ObjectRequired, "Object required");
        if (esForma(p_strForma, "MAC")) {
            if (m_lngContador != 0)
                p_Datos->add(Value(strExtraerValor(p_strRegistro, p_lngFila)), m_strClaveContador);
            return;
        }
        if (m_strObjeto.empty() || m_strPropiedad.empty())
            return;
        if (esForma(p_strForma, "MAP")) {
            // A copy of the field's own triple, its value set: the same
            // three keyed items as adding them one by one.
            auto terna = std::make_shared<Collection>(m_colTerna);
            terna->item(3) = Value(strExtraerValor(p_strRegistro, p_lngFila));
            p_Datos->add(std::move(terna));
            return;
        }
        if (!p_Datos->contains(m_strObjeto))
            p_Datos->add(Collection::create(), m_strObjeto);
        p_Datos->collection(m_strObjeto)->add(Value(strExtraerValor(p_strRegistro, p_lngFila)), m_strPropiedad);
    });
    return trap.ok();
}

} // namespace kovel::registros
