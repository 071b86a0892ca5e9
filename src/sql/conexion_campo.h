// clsConexionCampo: one column of a connection table, bound to one property
// of one object. It knows the column's name, its database form (TXT, NUM or
// FEC) and whether it is part of the table's key, and it writes the SQL
// literal of the property's current value.
//
// Every literal is safe: a text is quoted with its quotes doubled, a number
// goes in unquoted only when it is a plain number, a date only in the fixed
// year-month-day form. A value that cannot be written so is refused, and the
// statement that asked for it is not built.
#pragma once

#include "platform/collection.h"

#include <optional>
#include <string>

class clsgestorObjetos;

class clsConexionCampo {
public:
    const std::string& strTipo() const { return m_strTipo; }
    const std::string& strObjeto() const { return m_strObjeto; }
    const std::string& strPropiedad() const { return m_strPropiedad; }
    bool booClave() const { return m_booClave; }

    // The column's SQL literal for the current value of its property in the
    // data collection: "NULL" for an empty value. Nothing (after a box) when
    // the object or property is missing or the value cannot be written
    // safely in the column's form.
    std::optional<std::string> strValorBAS(const kovel::CollectionPtr& p_Datos, clsgestorObjetos& p_GestorObjetos) const;

    // "[" + the name trimmed and in upper case + "]".
    std::string strNombreSQL() const;
    const std::string& strNombre() const { return m_strNombre; }

    // Fills the column from a definition row that starts with its CAMPO
    // field: CAMPO, CLAVE, OBJETO, PROPIEDAD, TIPO_BAS.
    bool booCargarPropiedades(const std::string& p_strConexion, const std::string& p_strTabla,
                              const kovel::CollectionPtr& p_colFila);

private:
    std::string m_strNombre;
    std::string m_strTipo;
    bool m_booClave = false;
    std::string m_strObjeto;
    std::string m_strPropiedad;
};
