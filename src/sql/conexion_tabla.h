// clsConexionTabla: one table of a connection, with its columns in the order
// of their definition rows (ascending column name). It writes the INSERT,
// UPDATE, SELECT and DELETE of its row for a data collection, the filtered
// and sorted query over the table, and copies a fetched row back into the
// instances of a data collection.
//
// A statement is handed back only when every piece of it could be written:
// a missing property, a value that cannot be a safe literal, or an UPDATE
// or DELETE whose key is empty (a key compared with NULL matches no row, so
// the statement would do nothing and still succeed) refuse the statement.
// Criteria and order columns must be columns of the table, operators come
// from a fixed list and directions are ASC or DESC.
#pragma once

#include "sql/conexion_campo.h"

#include "platform/collection.h"

#include <memory>
#include <string>

class clsgestorObjetos;

class clsConexionTabla {
public:
    // The first column bound to exactly this object and property (letter
    // case counts); empty when none is.
    std::string strNombreCampoBas(const std::string& p_strObjeto, const std::string& p_strPropiedad) const;
    const std::string& strNombre() const { return m_strNombre; }
    // "[" + the name trimmed and in upper case + "]".
    std::string strNombreSQL() const;

    // Builds the columns from rows that start with their CAMPO field;
    // consumes the rows.
    bool booCargarTabla(const std::string& p_strConexion, const std::string& p_strTabla,
                        const kovel::CollectionPtr& p_colFilas);

    bool booGenerarINSERT(const kovel::CollectionPtr& p_Datos, clsgestorObjetos& p_GestorObjetos,
                          std::string& p_strSQL);
    bool booGenerarUPDATE(const kovel::CollectionPtr& p_Datos, clsgestorObjetos& p_GestorObjetos,
                          std::string& p_strSQL);
    bool booGenerarSELECT(const kovel::CollectionPtr& p_Datos, clsgestorObjetos& p_GestorObjetos,
                          std::string& p_strSQL);
    // Copies a row of database texts, in the order of the columns, into the
    // instances of the data collection.
    bool booBAS_MEM(const kovel::CollectionPtr& p_BAS, const kovel::CollectionPtr& p_Datos,
                    clsgestorObjetos& p_GestorObjetos);
    bool booGenerarDELETE(const kovel::CollectionPtr& p_Datos, clsgestorObjetos& p_GestorObjetos,
                          std::string& p_strSQL);
    // "SELECT DISTINCT <columns> FROM <table> [WHERE ...] [ORDER BY ...]".
    // Criteria entries hold CAMPO and OPERADOR; a criterion whose value is
    // empty is left out. Order entries are column names (ascending) or
    // collections with CAMPO and TIPO_ORDEN, as the first entry says.
    bool booGenerarCONSULTA(const kovel::CollectionPtr& p_Datos, const kovel::CollectionPtr& p_CamposOrden,
                            const kovel::CollectionPtr& p_CamposWhere, clsgestorObjetos& p_GestorObjetos,
                            std::string& p_strSQL);
    // Appends {TABLA, CAMPOS} to the design list.
    void DiseñoBaseDatos(const kovel::CollectionPtr& p_Lista);

    int lngNumCampos() const { return m_colCamposTabla->count(); }

private:
    // The list, the separator and the item, both trimmed; an empty item
    // leaves the list as it was.
    static std::string strAgregarALista(const std::string& p_strLista, const std::string& p_strItem,
                                        const std::string& p_strSeparador);
    // The "column=literal" pairs of every column: the key columns joined by
    // " AND " into the condition, the others by ", " into the assignments
    // of an UPDATE. False (after the box under the title) when a property
    // is missing, a value cannot be a literal or a key is empty.
    bool booPartesClave(const char* p_strTitulo, const kovel::CollectionPtr& p_Datos,
                        clsgestorObjetos& p_GestorObjetos, std::string& p_strAsignaciones,
                        std::string& p_strCondicion);
    std::shared_ptr<clsConexionCampo> campo(int p_intPosicion) const;
    std::shared_ptr<clsConexionCampo> campo(const std::string& p_strNombre) const;

    std::string m_strNombre;
    std::string m_strNombreConexion;
    kovel::CollectionPtr m_colCamposTabla = kovel::Collection::create();
};
