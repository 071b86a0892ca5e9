// clsGestorConexSQL: the SQL connection manager. It reads every connection
// definition (table INTERFACES_BAS of the read database: CONEXION, TABLA,
// CAMPO, CLAVE, OBJETO, PROPIEDAD, TIPO_BAS) through a storage interface,
// keeps the connections by name, and offers, by connection name: the INSERT,
// SELECT, UPDATE and DELETE statements of a data collection, a filtered and
// sorted query over a single-table connection, the copy of a fetched row
// into the instances, the column bound to a property, and the list of tables
// and columns the work database must have (checked by the storage
// interface's booValidarDiseñoBaseDatos).
//
// A data collection holds one instance per object, keyed by object name.
// Statements are appended to the caller's statement list; the caller runs
// them. Every value in a statement is a safe literal, every name comes from
// the definitions.
#pragma once

#include "sql/conexion.h"

#include "platform/collection.h"
#include "platform/value.h"

#include <memory>
#include <string>

class clsgestorObjetos;
class clsInterfazAlmacDAO36;

class clsGestorConexSQL {
public:
    clsGestorConexSQL();

    // Names of tables left out of the design list.
    kovel::CollectionPtr colTablasExternas() const { return m_colTablasExternas; }
    void colTablasExternas(kovel::CollectionPtr p_col) { m_colTablasExternas = std::move(p_col); }
    // The fields, table, sort fields and criteria of the definitions read.
    kovel::CollectionPtr CARGA_Conexiones_Campos() const { return m_CARGA_Conexiones_Campos; }
    void CARGA_Conexiones_Campos(kovel::CollectionPtr p_col) { m_CARGA_Conexiones_Campos = std::move(p_col); }
    kovel::CollectionPtr CARGA_Conexiones_Tablas() const { return m_CARGA_Conexiones_Tablas; }
    void CARGA_Conexiones_Tablas(kovel::CollectionPtr p_col) { m_CARGA_Conexiones_Tablas = std::move(p_col); }
    kovel::CollectionPtr CARGA_Conexiones_Campos_Orden() const { return m_CARGA_Conexiones_Campos_Orden; }
    void CARGA_Conexiones_Campos_Orden(kovel::CollectionPtr p_col) { m_CARGA_Conexiones_Campos_Orden = std::move(p_col); }
    kovel::CollectionPtr CARGA_Conexiones_Opciones() const { return m_CARGA_Conexiones_Opciones; }
    void CARGA_Conexiones_Opciones(kovel::CollectionPtr p_col) { m_CARGA_Conexiones_Opciones = std::move(p_col); }

    // Reads the definitions through the storage interface held by the value,
    // reached by its operation booRecuperarDatos; an object that does not
    // answer it fails the load. A load replaces the connections.
    bool booCargarConexiones(const kovel::Value& p_InterfazAlmacenamiento);
    bool booCargarConexiones(const std::shared_ptr<clsInterfazAlmacDAO36>& p_InterfazAlmacenamiento);

    bool booGenerarCONSULTA(const std::string& p_strConexion, const kovel::CollectionPtr& p_Valores,
                            const kovel::CollectionPtr& p_CamposOrden, const kovel::CollectionPtr& p_CamposWhere,
                            clsgestorObjetos& p_GestorObjetos, std::string& p_strSQL);
    bool booGenerarINSERT(const std::string& p_strConexion, const kovel::CollectionPtr& p_Datos,
                          clsgestorObjetos& p_GestorObjetos, const kovel::CollectionPtr& p_SQL);
    bool booGenerarSELECT(const std::string& p_strConexion, const kovel::CollectionPtr& p_Datos,
                          clsgestorObjetos& p_GestorObjetos, const kovel::CollectionPtr& p_SQL);
    bool booGenerarUPDATE(const std::string& p_strConexion, const kovel::CollectionPtr& p_Datos,
                          clsgestorObjetos& p_GestorObjetos, const kovel::CollectionPtr& p_SQL);
    bool booGenerarDELETE(const std::string& p_strConexion, const kovel::CollectionPtr& p_Datos,
                          clsgestorObjetos& p_GestorObjetos, const kovel::CollectionPtr& p_SQL);
    // Empties the list and fills it with one {TABLA, CAMPOS} entry per table
    // of every connection, external tables excepted.
    void DiseñoBaseDatos(const kovel::CollectionPtr& p_Lista);
    // Copies a fetched row (texts in the order of the SELECT's columns) into
    // the instances; the connection name is trimmed and upper-cased.
    bool booBAS_MEM(const std::string& p_strConexion, const kovel::CollectionPtr& p_BAS,
                    const kovel::CollectionPtr& p_MEM, clsgestorObjetos& p_GestorObjetos);
    // The column of the connection's first table bound to the property, or "".
    std::string strNombreCampoBas(const std::string& p_strConexion, const std::string& p_strObjeto,
                                  const std::string& p_strPropiedad);

private:
    bool booGenerarSentencias(const std::string& p_strConexion, const kovel::CollectionPtr& p_Datos,
                              clsgestorObjetos& p_GestorObjetos, const kovel::CollectionPtr& p_SQL,
                              std::int16_t p_intTipoSQL);
    std::shared_ptr<clsConexion> conexion(const std::string& p_strNombre) const;
    bool booGenerar(const char* p_strTitulo, const std::string& p_strConexion, const kovel::CollectionPtr& p_Datos,
                    clsgestorObjetos& p_GestorObjetos, const kovel::CollectionPtr& p_SQL, std::int16_t p_intTipoSQL);

    kovel::CollectionPtr m_colTablasExternas;
    kovel::CollectionPtr m_CARGA_Conexiones_Campos;
    kovel::CollectionPtr m_CARGA_Conexiones_Tablas;
    kovel::CollectionPtr m_CARGA_Conexiones_Campos_Orden;
    kovel::CollectionPtr m_CARGA_Conexiones_Opciones;
    kovel::CollectionPtr m_colConexiones;
};
