// ClsConversionBD: the tables of the user's work database that matter (each
// flagged whether its rows are the user's), the design version of a
// database file, and the transfer of the user's rows from a database of an
// earlier (or the same) design into one of the current design, leaving the
// destination's reference rows as they are.
//
// The transfer never writes into the destination until every statement has
// run: it fills a temporary copy of the destination, then puts the copy in
// its place (see reemplazo_bd.h). The origin is attached read-only to the
// copy's connection by a bound path; rows are carried column by column by
// name, so column order does not matter, and an origin column that the
// destination lacks fails the transfer. A registered table that the origin
// lacks fails it too, unless the version rules the destination keeps
// (CAMBIO_VERSION) say that the origin's design never had it: that table
// is left as the destination holds it (the returns' tables empty with the
// taxpayers they hang on, the database's own name row kept).
#pragma once

#include "platform/collection.h"

#include <memory>
#include <string>

namespace kovel::db {
class Database;
}

class ClsConversionBD;

// A custom converter, called before the standard transfer (none is set by
// any program; the member stays for the restore's callers).
class clsConversorPersonalizado {
public:
    virtual ~clsConversorPersonalizado() = default;
    virtual bool booTraspasarDatos(ClsConversionBD& p_objConversion, std::string& p_strOrigen,
                                   std::string& p_strDestino, std::string& p_strSalida, bool& p_booFallo) = 0;
};

class ClsConversionBD {
public:
    ClsConversionBD();

    std::shared_ptr<clsConversorPersonalizado> objConversorPersonalizado() const { return m_conversor; }
    void objConversorPersonalizado(std::shared_ptr<clsConversorPersonalizado> p_obj) { m_conversor = std::move(p_obj); }
    bool booTransferirTodas() const { return m_transferirTodas; }
    void booTransferirTodas(bool p_boo) { m_transferirTodas = p_boo; }

    // Registers a table (trimmed, upper case); a name already registered is
    // refused with two boxes and the earlier entry stays.
    bool booAgregarTabla(const std::string& p_strTabla, bool p_booTraspasarDatos);
    // The largest NUMERO of T_VERSION; 0 after a box on any failure.
    long lngVersionBD(const std::string& p_strBD);
    // Moves the user's rows of the origin into the destination.
    bool booTranspasarDatos(const std::string& p_strBD_Origen, const std::string& p_strBD_Destino);

    // The registry, in registration order: entries with "TABLA" and "DATOS".
    const kovel::CollectionPtr& colTablas() const { return m_tablas; }

private:
    bool booComprobarTablas(const std::string& p_strDestino);
    bool booCopiarRegistroTablas(const std::string& p_strOrigen, const std::string& p_strTemporal,
                                 long p_lngVersionOrigen);
    bool booTablaRegistrada(const std::string& p_strTabla) const;
    static void BorrarFicheroTemporal(const std::string& p_strRuta);

    kovel::CollectionPtr m_tablas;
    bool m_transferirTodas = false;
    std::shared_ptr<clsConversorPersonalizado> m_conversor;
};

namespace ZEG_BAS {
// True when the database holds a table (kind 1) or a stored query (kind 2)
// of that name; the database is opened exclusively and read-only.
bool booComprobarBaseDatos(const std::string& p_strBD, long& p_lngTipo, const std::string& p_strNombre);
bool booExisteConsulta(const std::shared_ptr<kovel::db::Database>& p_Dtb, const std::string& p_strNombre);
} // namespace ZEG_BAS
