// clsTabla's part in building, listing and splitting records: its rows
// built from the item keyed by its name (from defaults in mode "VAC"), its
// field list entries, and its rows as collections of texts.
#include "records/tabla.h"

#include "records/campo.h"

#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

namespace kovel::registros {

std::string clsTabla::strValorFichero(const CollectionPtr& p_Datos, const std::string& p_strModo) const
{
    std::string texto;
    // The defaults need no data, so this mode comes before the list is looked at and a null
    // p_Datos is accepted.
    if (p_strModo == "VAC") {
        for (std::int32_t fila = 1; fila <= m_lngFilas; ++fila)
            for (const auto& e : *m_colCampos)
                texto += comoCampo(e.value)->strValorFichero_ValDefect();
        return texto;
    }
    CollectionPtr filas;
    ErrorTrap trap;
    const bool hay = trap.step("Fichero Datos", [&] {
        if (!p_Datos)
            throw RuntimeError(err::ObjectRequired, "Object required");
        filas = p_Datos->collection(text::trim(m_strNombre));
    });
    // A null list and a list without an item for the table both end here, with an empty text and
    // not a row of defaults.
    if (!hay) {
        showInformation("Valor Fichero",
                        "No se encuentra la Tabla '" + m_strNombre + "' en el objeto '" + m_strNombre + "'.");
        return {};
    }
    const auto vacia = Collection::create();
    for (std::int32_t fila = 1; fila <= m_lngFilas; ++fila) {
        // A row starts with the empty collection and keeps it when the data have no such row or
        // the item cannot be had as a collection. With 3 rows declared and 1 given, rows 2 and 3
        // are still built, so the fields behind the table do not lose those rows. Given rows
        // beyond m_lngFilas are not read.
        CollectionPtr datosFila = vacia;
        // The test keeps a short list from being treated as an error: only rows that the data
        // claim to have are fetched.
        if (fila <= filas->count())
            trap.step("Fichero Datos", [&] { datosFila = filas->collection(fila); });
        for (const auto& e : *m_colCampos)
            texto += comoCampo(e.value)->strValorFichero_PorNombre(datosFila);
    }
    return texto;
}

bool clsTabla::booFTO_CamposValoresCOL(const std::string& p_strRegistro, const CollectionPtr& p_Datos) const
{
    bool correcto = true;
    ErrorTrap trap;
    trap.step("FTO CampoValoresCOL", [&] {
        for (std::int32_t fila = 1; fila <= m_lngFilas; ++fila)
            for (const auto& e : *m_colCampos)
                if (!comoCampo(e.value)->booFTO_CamposValoresCOL(p_strRegistro, fila, p_Datos))
                    correcto = false;
    });
    return correcto && trap.ok();
}

bool clsTabla::booObtenerValorCampo(const std::string& p_strRegistro, const CollectionPtr& p_Datos) const
{
    bool correcto = true;
    ErrorTrap trap;
    trap.step("Valor Campo", [&] {
        if (!p_Datos)
            throw RuntimeError(err::ObjectRequired, "Object required");
        for (std::int32_t fila = 1; fila <= m_lngFilas; ++fila) {
            // A collection of its own for each row keeps the texts of one row apart from those of
            // the next.
            auto datosFila = Collection::create();
            for (const auto& e : *m_colCampos)
                if (!comoCampo(e.value)->booLlenarColeccion(p_strRegistro, fila, datosFila))
                    correcto = false;
            // Rows that yield nothing are skipped, so a place in p_Datos is not a row number: if
            // row 2 of 3 is empty, row 3 becomes the second one added.
            if (!datosFila->empty())
                p_Datos->add(datosFila);
        }
    });
    return correcto && trap.ok();
}

bool clsTabla::booCargar_Maestro(const std::string& p_strRegistro, const CollectionPtr& p_Datos,
                                 const std::string& p_strForma) const
{
    bool correcto = true;
    ErrorTrap trap;
    trap.step("Carga Maestro", [&] {
        if (!p_Datos)
            throw RuntimeError(err::ObjectRequired, "Object required");
        for (std::int32_t fila = 1; fila <= m_lngFilas; ++fila) {
            auto datosFila = Collection::create();
            for (const auto& e : *m_colCampos) {
                if (!comoCampo(e.value)->booCargar_Maestro(p_strRegistro, fila, datosFila, p_strForma)) {
                    correcto = false;
                    // Only the rest of this row is given up. What its earlier fields have filled
                    // is still added below, and the next row is tried; booObtenerValorCampo, by
                    // contrast, goes on with the remaining fields of the same row.
                    break;
                }
            }
            if (!datosFila->empty())
                p_Datos->add(datosFila);
        }
    });
    return correcto && trap.ok();
}

std::string clsTabla::strExtraerCampo(const std::string& p_strRegistro, const std::string& p_strCampo) const
{
    std::string texto;
    ErrorTrap trap;
    trap.step("Extraer Campo", [&] {
        // The row count doubles as the number of the last row, so with 3 rows the text comes from
        // row 3. An unknown name fails the step and leaves the text empty.
        texto = comoCampo(m_colCampos->item(p_strCampo))->strExtraerValor(p_strRegistro, m_lngFilas);
    });
    return texto;
}

} // namespace kovel::registros
