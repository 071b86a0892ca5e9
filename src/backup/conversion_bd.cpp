// ClsConversionBD (see conversion_bd.h).
#include "backup/conversion_bd.h"

#include "backup/copia_tablas.h"
#include "backup/reemplazo_bd.h"
#include "common/zeg_bas.h"
#include "common/zeg_fic.h"
#include "platform/held_file.h"
#include "platform/database.h"
#include "platform/error_trap.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/recordset.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

namespace db = kovel::db;
namespace text = kovel::text;

// Brings the data of one database file into another. booTranspasarDatos replaces the whole file
// when both versions are equal, otherwise lets an optional converter act first and then copies
// table by table into a temporary copy of the destination, which finally replaces it. The tables
// to copy are those registered beforehand with booAgregarTabla, under the trimmed upper-case name
// that clave gives, so lookups ignore case and outer spaces. Each stage reports its own failure
// and booTranspasarDatos sums them up in one result. The ZEG_BAS functions at the end only test
// whether a table or query exists.
std::string clave(const std::string& nombre)
{
    return text::ucaseTrim(nombre);
}

// Brackets let a name with spaces or a reserved word stand in the SQL text.
std::string corchetes(const std::string& nombre)
{
    return "[" + nombre + "]";
}

// Raises the database error instead of returning null, so callers use the result untested but call
// it inside an ErrorTrap step.
std::shared_ptr<db::Database> abrir(const std::string& ruta, bool exclusiva, bool soloLectura)
{
    db::DbError err;
    auto base = db::Database::open(ruta, exclusiva, soloLectura, err);
    if (!base) db::raise(err);
    return base;
}

// The tables that a database of design `p_lngVersion` never had, by the
// version rules the destination keeps (CAMBIO_VERSION: "-" in that
// version's column, an empty cell taking the previous version's value).
// None without the rules, or when they describe no such version.
std::set<std::string> tablasQueNoTenia(db::Database& p_base, long p_lngVersion)
{
    std::set<std::string> nunca;
    // A version of 0, which lngVersionBD gives when it cannot read one, stops here: no table is
    // then excused from being in the origin.
    if (p_lngVersion < 1 || !p_base.hasTable("CAMBIO_VERSION")) return nunca;
    std::vector<std::string> columnas;
    // Two-digit column names: version 3 reads V01, V02 and V03, version 12 goes on to V10, V11 and
    // V12.
    for (long i = 1; i <= p_lngVersion; ++i) columnas.push_back((i < 10 ? "V0" : "V") + std::to_string(i));
    const auto hay = p_base.tableHasColumns("CAMBIO_VERSION", columnas);
    // One missing column is enough to distrust the rules, since a gap would break the carrying
    // forward of values.
    if (!hay || std::find(hay->begin(), hay->end(), false) != hay->end()) return nunca;
    std::string sql = "SELECT TABLA";
    for (const std::string& c : columnas) sql += ", " + corchetes(c);
    db::DbError err;
    auto rst = p_base.openRecordset(sql + " FROM CAMBIO_VERSION", db::RecordsetType::ForwardOnly, err);
    if (!rst) db::raise(err);
    for (; !rst->eof(); rst->moveNext()) {
        // The last non-empty cell wins. With "-", empty, empty for versions 1 to 3 the value stays
        // "-" and the table is listed; with "-", "X", empty it ends as "X" and the table is
        // expected in the origin.
        std::string valor;
        for (int i = 1; i < rst->fieldCount(); ++i)
            if (const std::string v = rst->field(i).toText(); !v.empty()) valor = v;
        if (valor == "-") nunca.insert(clave(rst->field(0).toText()));
    }
    return nunca;
}

} // namespace

ClsConversionBD::ClsConversionBD() : m_tablas(kovel::Collection::create()) {}

bool ClsConversionBD::booAgregarTabla(const std::string& p_strTabla, bool p_booTraspasarDatos)
{
    const std::string nombre = clave(p_strTabla);
    // Registering by name ends the transfer-all mode, even when the add below fails.
    m_transferirTodas = false;
    kovel::ErrorTrap trap;
    const bool bien = trap.step("booAgregarTabla", [&] {
        auto entrada = kovel::Collection::create();
        entrada->add(kovel::Value(nombre), "TABLA");
        entrada->add(kovel::Value(p_booTraspasarDatos), "DATOS");
        // The normalised name is also the key, so "Clientes" and " CLIENTES " collide; the failed
        // add becomes the repeated-name message and False.
        m_tablas->add(entrada, nombre);
    });
    if (!bien)
        kovel::showMessage(kovel::MsgIcon::None, kovel::MsgButtons::OK, "",
                           "Nombre de Tabla repetido '" + nombre + "'.");
    return bien;
}

bool ClsConversionBD::booTablaRegistrada(const std::string& p_strTabla) const
{
    // Any error while looking up counts as not registered.
    try {
        return m_tablas->contains(clave(p_strTabla));
    } catch (...) {
        return false;
    }
}

// Returns the highest NUMERO in T_VERSION, for example 5 for rows 1, 2 and 5. A missing file, a
// failed query or an unusable value gives 0.
long ClsConversionBD::lngVersionBD(const std::string& p_strBD)
{
    if (!ZEG_FIC::booExisteFichero(p_strBD)) {
        kovel::showInformation("Nueva Versión", "No se encuentra la base de datos cuya versión desea consultar.\r\n\r\n"
                                                "Base de datos: " + p_strBD);
        return 0;
    }
    long version = 0;
    kovel::ErrorTrap trap;
    trap.step("Nueva Versión", [&] {
        auto base = abrir(p_strBD, false, true);
        db::DbError err;
        auto rst = base->openRecordset("SELECT MAX(NUMERO) FROM T_VERSION", db::RecordsetType::ForwardOnly, err);
        if (!rst) db::raise(err);
        kovel::Value v = rst->field(0);
        // MAX over an empty table still returns one row, holding Null, so the missing version
        // shows up here and not as an end of file.
        if (v.isNull() || v.isEmpty()) throw kovel::RuntimeError(94, "Uso no válido de Null");
        auto n = v.toLong();
        if (!n) throw kovel::RuntimeError(13, "No coinciden los tipos");
        version = *n;
    });
    return trap.ok() ? version : 0;
}

bool ClsConversionBD::booTranspasarDatos(const std::string& p_strBD_Origen, const std::string& p_strBD_Destino)
{
    bool fallo = false;
    bool hecho = false;
    std::string salida;
    std::string origen = p_strBD_Origen;
    std::string destino = p_strBD_Destino;
    kovel::ErrorTrap trap;
    // Runs one stage and turns an error raised in it into fallo. Later stages are still called,
    // which is why the table-copy stages test fallo themselves and the clean-up at the end is
    // always reached.
    auto paso = [&](auto&& f) {
        if (!trap.step("Transpasar Datos", f)) fallo = true;
    };

    paso([&] {
        if (text::trim(origen).empty()) {
            kovel::showInformation("", "Debe establecer el parametro 'strBD_Origen'.");
            fallo = true;
        }
        if (text::trim(destino).empty()) {
            kovel::showInformation("", "Debe establecer el parametro 'strBD_Destino'.");
            fallo = true;
        }
    });
    long versionOrigen = 0;
    paso([&] {
        if (fallo) return;
        versionOrigen = lngVersionBD(origen);
        if (versionOrigen == lngVersionBD(destino)) {
            // Set before the replacement is tried, so a failed one ends the job instead of going
            // on to the table copy.
            hecho = true;
            std::string error;
            if (!kovel::backup::booReemplazarBD(origen, destino, error)) {
                kovel::showInformation("booCopiarFichero", "Origen: " + kovel::files::shownPathOf(origen) +
                                                                "\r\nDestino: " + kovel::files::shownPathOf(destino) +
                                                                "\r\nError: " + error);
                fallo = true;
            }
        }
    });
    paso([&] {
        if (hecho || !m_conversor) return;
        // True with an empty salida means the converter did the whole job. True with a file name
        // means it wrote an intermediate database, which becomes the origin of the table copy. On
        // False the copy goes ahead from the file already in use, unless fallo was set.
        if (m_conversor->booTraspasarDatos(*this, origen, destino, salida, fallo)) {
            if (!salida.empty())
                origen = salida;
            else
                hecho = true;
        }
    });
    std::string temporal;
    if (!hecho) {
        paso([&] {
            if (!fallo) fallo = !booComprobarTablas(destino);
        });
        paso([&] {
            if (fallo) return;
            temporal = ZEG_FIC::strNombreFicheroTemporal("ZEV");
            if (temporal.empty()) fallo = true;
        });
        paso([&] {
            // The rows are replaced in this copy, which brings along the destination's design and
            // the tables that are not transferred; a failure while copying leaves destino without
            // the half-done result.
            if (!fallo && !ZEG_FIC::booCopiarFichero(destino, temporal)) fallo = true;
        });
        paso([&] {
            // versionOrigen is still the version of the file the caller named, even when origen
            // now points to the converter's output.
            if (!fallo) fallo = !booCopiarRegistroTablas(origen, temporal, versionOrigen);
        });
        paso([&] {
            if (fallo) return;
            std::string error;
            if (!kovel::backup::booReemplazarBD(temporal, destino, error)) {
                kovel::showInformation("booCopiarFichero", "Origen: " + kovel::files::shownPathOf(temporal) +
                                                                "\r\nDestino: " + kovel::files::shownPathOf(destino) +
                                                                "\r\nError: " + error);
                fallo = true;
            }
        });
        // Removed whether or not the stages before succeeded.
        if (!temporal.empty()) BorrarFicheroTemporal(temporal);
    }
    if (!salida.empty()) ZEG_FIC::booBorrarFichero(salida);
    return !fallo;
}

bool ClsConversionBD::booComprobarTablas(const std::string& p_strDestino)
{
    if (!ZEG_FIC::booExisteFichero(p_strDestino)) {
        kovel::showInformation("", "No se encuentra el archivo '" + p_strDestino + "'.");
        return false;
    }
    bool bien = true;
    kovel::ErrorTrap trap;
    trap.step("booComprobarTablas", [&] {
        auto base = abrir(p_strDestino, false, false);
        // While the transfer-all mode holds, being able to open the file is the only check.
        if (m_transferirTodas) return;
        std::vector<std::string> nombres;
        db::DbError err;
        if (!base->tableNames(nombres, err)) db::raise(err);
        long n = 0;
        for (const std::string& t : nombres) {
            const std::string nombre = clave(t);
            // Access keeps its system tables under this prefix; they are neither looked up nor
            // counted.
            if (nombre.rfind("MSYS", 0) == 0) continue;
            ++n;
            if (!booTablaRegistrada(nombre)) {
                kovel::showInformation("", "No se encuentra la tabla '" + nombre + "'.");
                bien = false;
                return;
            }
        }
        // The loop finds tables of the file that nobody registered; the count finds the reverse.
        // With 12 tables in the file and 13 registered, every lookup succeeds and only this
        // comparison fails.
        if (n != m_tablas->count()) {
            kovel::showInformation("", "El número de tablas de la BD " + std::to_string(n) +
                                           " es diferente al de tablas consignadas " +
                                           std::to_string(m_tablas->count()) + ".");
            bien = false;
        }
    });
    return bien && trap.ok();
}

bool ClsConversionBD::booCopiarRegistroTablas(const std::string& p_strOrigen, const std::string& p_strTemporal,
                                              long p_lngVersionOrigen)
{
    if (p_strTemporal.empty()) return true;
    kovel::ErrorTrap trap;
    trap.step("Copia Registro de Tablas", [&] {
        // The copy is ours alone: open it exclusively, attach the origin
        // read-only by its path, and run everything in one transaction.
        auto base = abrir(p_strTemporal, true, false);
        db::DbError err;
        std::vector<std::string> datos;
        // A table that the origin's design never had (by the version rules)
        // and that the origin lacks is left as the destination holds it;
        // one that its design had must be there.
        const auto nunca = tablasQueNoTenia(*base, p_lngVersionOrigen);
        std::shared_ptr<db::Database> vieja;
        // Opened only when some table may be excused. The test below asks nunca first, so vieja is
        // not touched while it is null.
        if (!nunca.empty()) vieja = abrir(p_strOrigen, false, true);
        for (int i = 1; i <= m_tablas->count(); ++i) {
            auto entrada = m_tablas->item(i).objectAs<kovel::Collection>();
            // Tables registered without data transfer count in booComprobarTablas but keep the
            // rows the destination has.
            if (!entrada->item("DATOS").toBool().value_or(false)) continue;
            const std::string t = entrada->item("TABLA").toText();
            // A table listed in nunca is still copied if the origin happens to have it; one not
            // listed goes into datos unseen, so its absence surfaces as an error during the copy.
            if (nunca.count(t) && !vieja->hasTable(t)) continue;
            datos.push_back(t);
        }
        // The separate connection ends before the same file is attached below.
        if (vieja) vieja->close();
        db::Transaction tr(base, err);
        if (!tr.active()) db::raise(err);
        // Every table is emptied before the first one is filled, so the destination's own rows do
        // not mix with the origin's.
        for (const std::string& t : datos)
            if (!base->execute("DELETE FROM " + corchetes(t), err)) db::raise(err);
        if (!base->attachReadOnly(p_strOrigen, "ORIGEN", err)) db::raise(err);
        for (const std::string& t : datos)
            kovel::backup::CopiarTablaPorNombre(*base, "ORIGEN", t);
        // An error in any delete or copy leaves the step before this line, so a partial transfer
        // is never committed.
        if (!tr.commit(err)) db::raise(err);
        // The data is committed by now, so the error value of the detach is not looked at.
        base->detach("ORIGEN", err);
    });
    return trap.ok();
}

// Best effort: a file that cannot be deleted neither raises an error nor changes the result of the
// transfer.
void ClsConversionBD::BorrarFicheroTemporal(const std::string& p_strRuta)
{
    try {
        std::string error;
        kovel::files::removeFile(p_strRuta, &error);
    } catch (...) {
    }
}

namespace ZEG_BAS {

bool booExisteConsulta(const std::shared_ptr<kovel::db::Database>& p_Dtb, const std::string& p_strNombre)
{
    try {
        // A null database counts as not having the query, as does any error during the lookup.
        return p_Dtb && p_Dtb->hasQuery(p_strNombre);
    } catch (...) {
        return false;
    }
}

// Type 1 looks for a table and type 2 for a query called p_strNombre; any other type gives False
// even though the file opened. p_lngTipo is taken by reference but not changed.
bool booComprobarBaseDatos(const std::string& p_strBD, long& p_lngTipo, const std::string& p_strNombre)
{
    std::shared_ptr<db::Database> base;
    kovel::ErrorTrap trap;
    // Opened exclusively and read-only; when that fails the answer is False, the same as for a
    // missing table or query.
    if (!trap.step("Comprobar Base de Datos", [&] { base = abrir(p_strBD, true, true); })) return false;
    if (p_lngTipo == 1) return booExisteTabla(base, p_strNombre);
    if (p_lngTipo == 2) return booExisteConsulta(base, p_strNombre);
    return false;
}

} // namespace ZEG_BAS
