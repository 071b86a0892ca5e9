// clsInterfazAlmacDAO36: the storage interface. One object stands for one
// open database file (the main program keeps one for its read database,
// opened read-only, and one for its work database): it opens and closes the
// database, runs action SQL telling duplicate keys apart, reads rows into
// row sets, loads the bilingual code lists, runs stored queries with bound
// parameters, checks a database's design, probes whether the file can be
// had exclusively, and fills a caller's collection from a query. It hands
// its engine work to its own clsSGBD and adds the code lists, the criteria
// clause, the exclusive-access probe and the connection's life.
//
// Life of the held database (Dtb):
//   none         -> after creation and after CerrarBD;
//   open         -> after a successful booConectar, or when a caller sets Dtb;
//   not usable   -> after a failed booConectar (the previous one is closed).
// booConectar closes what it held before opening; the object closes its
// database when it is destroyed. Operations that need the database fail,
// with the box of the step that reaches the engine, while none is usable.
//
// A code list is a collection of entries {CODIGO, DES_CAS, DES_EUS} in the
// order of the rows read, keyed "K_" + code (or "K_" + the order column's
// value when keyed by order). A criteria entry holds "CAMPO", "TIPO"
// ("NUMERICO" for a number) and "VALOR"; its value is written as a safe
// literal, and a criterion that cannot be written stops the query.
#pragma once

#include "database/sgbd.h"

#include "platform/collection.h"
#include "platform/database.h"
#include "platform/value.h"

#include <cstdint>
#include <memory>
#include <string>

class clsInterfazAlmacDAO36 {
public:
    clsInterfazAlmacDAO36() = default;
    ~clsInterfazAlmacDAO36();
    clsInterfazAlmacDAO36(const clsInterfazAlmacDAO36&) = delete;
    clsInterfazAlmacDAO36& operator=(const clsInterfazAlmacDAO36&) = delete;

    // The database held; callers may read it to do database work of their
    // own on it, and may set it.
    std::shared_ptr<kovel::db::Database> Dtb;

    bool booEjecutarSQL(const std::string& p_strSQL, bool p_booMensajeError, bool p_booMensajeSiDuplicado);
    // The last booEjecutarSQL of this object failed on a duplicate key.
    bool booClaveDuplicada() const;

    // Opens the file into Dtb. An exclusive open is silent; a shared one
    // shows the Retry/Cancel box on failure.
    bool booConectar(const std::string& p_strBD, bool p_booExclusivo, bool p_booSoloLectura);

    // Whether the file can be opened exclusively now (Dtb is not touched):
    // true with p_booCancel false when it is free; true with p_booCancel true
    // when another user holds it and the user gave up; false for any other
    // failure.
    bool booModoExclusivo(const std::string& p_strBD, bool& p_booCancel);

    // Reads the code list of p_strTabla and adds it to p_Listas under the
    // trimmed, upper-case p_strNombre; a Boolean Value.
    kovel::Value booAgregarLista(const std::string& p_strNombre, const std::string& p_strCampoCodigo,
                                 bool p_booCodigoNumerico, const std::string& p_strCampoDesCas,
                                 const std::string& p_strCampoDesEus, const std::string& p_strCampoOrden,
                                 const std::string& p_strTabla, const kovel::CollectionPtr& p_Listas,
                                 bool p_booKeyOrden = false);

    // Every row of the SQL text, every column in field order, trimmed, keyed
    // by column name when p_booIndexar.
    bool booRecuperarDatosSQL(const std::string& p_strSQL, const kovel::CollectionPtr& p_Datos,
                              bool p_booIndexar = false);

    // The rows of a stored query with its parameters bound.
    bool booObtenerDatosQuery(const std::string& p_strNombreQuery, const kovel::CollectionPtr& p_colParametrosQuery,
                              const kovel::CollectionPtr& p_colResultado);

    // SELECT DISTINCT of the columns from the tables, filtered by the
    // criteria entries and ordered by the order columns; rows by position.
    // The SQL connection manager calls it with exactly these five arguments.
    bool booRecuperarDatos(const kovel::CollectionPtr& p_Campos, const kovel::CollectionPtr& p_Tablas,
                           const kovel::CollectionPtr& p_Opciones, const kovel::CollectionPtr& p_CamposOrdenacion,
                           const kovel::CollectionPtr& p_Datos);

    void CerrarBD();

    // The design check of clsSGBD on Dtb; a Boolean Value.
    kovel::Value booValidarDiseñoBaseDatos(const kovel::CollectionPtr& p_Diseño);

    // ZEG_BAS.booConsultaBaseDatos on Dtb: plain rows keyed by upper-case
    // column name, at most p_lngMaximo when that is above 0.
    bool booCargarColeccion(const kovel::CollectionPtr& p_Col, const std::string& p_strSQL, std::int32_t p_lngMaximo);

private:
    bool booCrearLista(const kovel::CollectionPtr& p_colLista, const kovel::CollectionPtr& p_colDefinicion,
                       bool p_booCodigoNumerico, bool p_booKeyOrden);
    // The criteria text "[A]='x' AND [B]=3"; p_booCompleto turns false when
    // a criterion could not be written safely.
    std::string strConstruirWhere(const kovel::CollectionPtr& p_Opciones, bool& p_booCompleto);

    clsSGBD objSGBD;
};
