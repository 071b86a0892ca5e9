// clsConexion: a named SQL connection, a set of work-database tables whose
// columns are bound to object properties. Its tables are held in ascending
// table name and their columns in ascending column name (the order of the
// definition rows), and every statement and design entry follows that order.
//
// The statements are texts only; the caller runs them, in order, through the
// storage interface of its work database.
#pragma once

#include "sql/conexion_tabla.h"

#include "platform/collection.h"

#include <cstdint>
#include <memory>
#include <string>

class clsgestorObjetos;

class clsConexion {
public:
    // Statement kinds of booGenerarSQL.
    static constexpr std::int16_t kINSERT = 1;
    static constexpr std::int16_t kUPDATE = 2;
    static constexpr std::int16_t kDELETE = 3;
    static constexpr std::int16_t kSELECT = 4;

    // The column of the first table bound to that object and property, or "".
    std::string strNombreCampoBas(const std::string& p_strObjeto, const std::string& p_strPropiedad) const;
    const std::string& strNombre() const { return m_strNombre; }
    // Builds the tables from the connection's definition rows (each without
    // its CONEXION field); consumes the rows.
    bool booCargarConexion(const std::string& p_strNombre, const kovel::CollectionPtr& p_colFilas);
    // Appends one statement of the kind per table, in table order; at the
    // first table that fails nothing more is appended and the result is false.
    bool booGenerarSQL(const kovel::CollectionPtr& p_Datos, clsgestorObjetos& p_GestorObjetos,
                       const kovel::CollectionPtr& p_SQL, std::int16_t p_intTipoSQL);
    // Appends the design entries of the tables not named in p_colTablasExternas.
    void DiseñoBaseDatos(const kovel::CollectionPtr& p_Lista, const kovel::CollectionPtr& p_colTablasExternas);
    // The query of a single-table connection.
    bool booGenerarCONSULTA(const kovel::CollectionPtr& p_Datos, const kovel::CollectionPtr& p_CamposOrden,
                            const kovel::CollectionPtr& p_CamposWhere, clsgestorObjetos& p_GestorObjetos,
                            std::string& p_strSQL);
    // Copies a fetched row into the instances; single-table connections only.
    bool booBAS_MEM(const kovel::CollectionPtr& p_BAS, const kovel::CollectionPtr& p_Datos,
                    clsgestorObjetos& p_GestorObjetos);

    int lngNumTablas() const { return m_colTablasConexion->count(); }

private:
    std::shared_ptr<clsConexionTabla> tabla(int p_intPosicion) const;
    // The only table; false (after the "Desarrollo" box) when there is not
    // exactly one.
    std::shared_ptr<clsConexionTabla> tablaUnica(const char* p_strMensaje) const;

    std::string m_strNombre;
    kovel::CollectionPtr m_colTablasConexion = kovel::Collection::create();
};
