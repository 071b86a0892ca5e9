// clsImpDeclaraciones: returns passed between installations through an
// exchange file (.QMX): a zip archive holding one copy of a work database,
// less the returns that were not chosen.
//
// Export: the returns of the open work database are read as entries; the
// window ticks some; the database is copied, the unticked returns (with their
// detail rows) are deleted from the copy, the copy is zipped and the archive
// written beside the chosen file and renamed onto it.
//
// Import, in two calls: the load unpacks the file into a fresh folder of the
// private temporary folder, checks that it holds exactly one database of
// this program and version whose tables, columns and texts the work database
// can take, copies the work database (the work copy) and the unpacked one
// (the source copy), reads the source's entries with an "exists" mark for
// groups the work database already holds, and from then on holds the work
// database open exclusively. The transfer renumbers the ticked returns of
// the source copy after the work database's highest sequence of their group
// (through temporary numbers from 5000), deletes the others, adds the
// returns, their detail rows and the missing taxpayers to the work copy in
// one transaction, backs the work database up into "_BAK" and puts the work
// copy in its place by a rename. Until that rename the work database is
// never written: any failure leaves it as it was.
//
// Detail rows go with their return by code, not by the schema: the six model
// tables and LIBROS_FACTURAS by the return's five key columns, PRORRATA (of a
// 390) by tax number, year and sequence; DEC_353_ENTIDADES follows DEC_353
// through its own cascade.
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kovel::db {
class Database;
}

namespace intercambio {

// What the import and export window lends the exchange: its progress line
// and its message texts (category "IE" in the window's language).
class ControlIntercambio {
public:
    virtual ~ControlIntercambio() = default;
    virtual void MensajeProgreso(const std::string& p_strMensaje) = 0;
    virtual std::string strMensaje(std::int32_t p_lngCodigo) = 0;
};

// The group of a return: "K_N<nif>_M<model>_E<year>_P<period>", each value
// trimmed and upper-cased.
std::string strClaveGrupo(const std::string& p_strNif, const std::string& p_strModelo,
                          const std::string& p_strEjercicio, const std::string& p_strPeriodo);

// The tables whose rows belong to one return, besides DECLARACIONES itself,
// with how a return's rows are found in each.
struct TablaDetalle {
    const char* tabla;
    // True: by the five key columns; false: PRORRATA's tax number, year and
    // sequence, for a 390 only.
    bool porClaveCompleta;
};
const std::vector<TablaDetalle>& TablasDetalle();

} // namespace intercambio

class clsImpDeclaraciones {
public:
    clsImpDeclaraciones();
    ~clsImpDeclaraciones();
    clsImpDeclaraciones(const clsImpDeclaraciones&) = delete;
    clsImpDeclaraciones& operator=(const clsImpDeclaraciones&) = delete;

    bool booRealizarCopias() const { return m_booRealizarCopias; }
    void booRealizarCopias(bool p_booRealizarCopias) { m_booRealizarCopias = p_booRealizarCopias; }

    bool booCargarDatosImportacion(const std::string& p_strBD_Origen, const std::string& p_strBD_Destino,
                                   intercambio::ControlIntercambio* p_objControl);
    bool booCargarDatosExportacion(const std::shared_ptr<kovel::db::Database>& p_Dtb,
                                   intercambio::ControlIntercambio* p_objControl);
    bool booTransferirDeclaraciones(intercambio::ControlIntercambio* p_frmControl);
    // The entries keyed by $KEY$; a new empty collection when none was read.
    kovel::CollectionPtr colDeclaraciones();
    bool booExportarDeclaraciones(const std::shared_ptr<kovel::db::Database>& p_Dtb,
                                  const std::string& p_strFicheroDestino, intercambio::ControlIntercambio* p_objControl);
    std::int32_t lngObtenerVersionBD(const std::string& p_strBD, const std::shared_ptr<kovel::db::Database>& p_Dtb);

    // The condition that selects the return of an entry: its four texts as
    // read and the numeric value of p_strCampo (SECUENCIA when empty). ""
    // after a failure, shown in a box.
    std::string strWhereDeclaracion(const kovel::CollectionPtr& p_colEntrada, const std::string& p_strCampo);
    // The name the database gives itself in T_IMPORTACION; "" without one.
    std::string strObtenerNombreBD(const std::string& p_strBD);

    // Where the import's safety copies go (the data folder by default).
    std::string strCarpetaCopias;

private:
    bool booCargarDeclaracionesOrigen(const std::string& p_strBD, std::shared_ptr<kovel::db::Database> p_Dtb);
    kovel::CollectionPtr colRecuperarGrupos(const std::string& p_strBD);
    bool booComprobarContenido(const std::string& p_strOrigen, const std::string& p_strTrabajo);
    bool booAccesoExclusivo(const std::string& p_strBD);
    bool booModificarOrigen(const std::string& p_strBD, std::vector<std::string>& p_colDeclarantes);
    std::int32_t lngNuevaSecuencia(const kovel::CollectionPtr& p_colEntrada);
    bool booRealizarTransferencia(const std::vector<std::string>& p_colDeclarantes);
    void MostrarProgreso(std::string p_strTexto, std::int32_t p_lngMensaje);
    std::string strMensajeControl(std::int32_t p_lngMensaje);
    std::int32_t lngDeclaracionesMarcadas() const;
    void LiberarRecursos();

    bool m_booRealizarCopias = true;
    std::vector<std::string> m_colTablas;
    std::string m_strBDDestino;
    std::string m_strBDCopiaDestino;
    std::string m_strBDOrigen;
    std::string m_strBDCopiaOrigen;
    kovel::CollectionPtr m_colGruposDestino;
    kovel::CollectionPtr m_colGruposOrigen;
    kovel::CollectionPtr m_colDeclaraciones;
    std::shared_ptr<kovel::db::Database> m_dtbExclusiva;
    intercambio::ControlIntercambio* m_objControl = nullptr;
};
