// clsActualizadorBD (see actualizador_bd.h).
#include "backup/reemplazo_bd.h"
#include "main-program/startup/actualizador_bd.h"

#include "backup/copia_tablas.h"
#include "common/zeg_bas.h"
#include "common/zeg_fic.h"
#include "main-program/startup/arranque_prueba.h"
#include "main-program/startup/programa.h"
#include "platform/database.h"
#include "platform/error_trap.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/shared_folder.h"
#include "platform/text.h"
#include "platform/value.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <regex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace db = kovel::db;
namespace text = kovel::text;

// The rules table: one row per table of the design, with a mark column and a statement column for
// each older version. An upgrade reads it from the new copy, not from the old database.
const char* kTablaConfiguracion = "CAMBIO_VERSION";

// Pads to at least two digits and cuts nothing: 4 gives "04", 12 gives "12", 100 gives "100". The
// template's file name and the column names of the rules table both depend on this form.
std::string dosCifras(long n)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02ld", n);
    return buf;
}

// Local time as fourteen digits, so backup names sort by age as long as the clock is not set back.
// Two calls within the same second give the same text.
std::string strMarcaTiempo()
{
    std::time_t t = std::time(nullptr);
    std::tm tm {};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d%H%M%S", &tm);
    return buf;
}

std::string nativa(const std::string& ruta)
{
    return kovel::paths::nativePath(ruta);
}

void mensaje(const std::string& texto)
{
    kovel::showInformation(programa::kTituloPrograma, texto);
}

// Lets a test make one stage of the final exchange fail: 1 is the backup copy, 2 the opening that
// checks nobody else has the file, 3 the replacement itself.
bool fuerzaFallo(int paso)
{
    return KOVEL_MAIN::prueba::pasoIntercambioQueFalla == paso;
}

// The standard statement of a rule: "INSERT INTO [T] SELECT * FROM [T]"
// with an optional condition, carried column by column by name.
const std::regex& formaCopia()
{
    // Group 1 is the target table, group 2 the source table and group 3 the condition without its
    // WHERE. For "INSERT INTO [T] IN '{DESTINO}' SELECT * FROM [T] WHERE A=1" they are T, T and
    // "A=1"; the IN part is accepted and dropped. Compiled once, on first use.
    static const std::regex re(R"(^\s*INSERT\s+INTO\s+\[([^\]]+)\]\s*(?:IN\s+'\{DESTINO\}'\s*)?SELECT\s+\*\s+FROM\s+\[([^\]]+)\]\s*(?:WHERE\s+(.*))?$)",
                               std::regex::icase);
    return re;
}

} // namespace

std::string clsActualizadorBD::strCarpetaVersiones()
{
    return programa::strRuta(programa::strCarpetaPrograma(), "VersionesBD");
}

// The template is found through the database's own file name, so renaming the work database means
// renaming its template too.
std::string clsActualizadorBD::strRutaPlantilla(const std::string& p_strBD, long p_lngVersion)
{
    return programa::strRuta(strCarpetaVersiones(), ZEG_FIC::strExtraerNombreSinExtension(p_strBD) + "_V" +
                                                        dosCifras(p_lngVersion) + ".MDB");
}

// Name of the column that holds a table's mark for an upgrade starting at that version: 2 gives
// "V02".
std::string clsActualizadorBD::strCampoVersion(long p_lngVersion)
{
    return "V" + dosCifras(p_lngVersion);
}

// Name of the column with the statement that goes with that mark: 2 gives "SQL_V02".
std::string clsActualizadorBD::strCampoSQLVersion(long p_lngVersion)
{
    return "SQL_V" + dosCifras(p_lngVersion);
}

// The version is the highest NUMERO in T_VERSION. The output is zeroed first, so a failed read
// never leaves the caller with a number from before.
bool clsActualizadorBD::booObtenerVersionBD(const std::shared_ptr<db::Database>& p_Dtb, long& p_lngVersion)
{
    p_lngVersion = 0;
    kovel::ErrorTrap trap;
    bool bien = false;
    trap.step("booObtenerVersionBD", [&] {
        auto filas = ZEG_BAS::colConsultaDAO(p_Dtb, "SELECT MAX(NUMERO) FROM T_VERSION", 0, "", true, false, false);
        // MAX without grouping answers exactly one row, so any other count is taken as a failed
        // read.
        if (!filas || filas->count() != 1) return;
        auto fila = filas->item(1).objectAs<kovel::Collection>();
        p_lngVersion = static_cast<long>(kovel::leadingNumber(fila->item(1).toText()));
        bien = true;
    });
    return bien && trap.ok();
}

// Adds the names trimmed and in upper case, as key and value alike, so lookups must pass through
// ucaseTrim too. A null database or a failed listing adds nothing and says nothing;
// booTranspasarDatos then reports the tables it needs as not found.
void clsActualizadorBD::ObtenerListaTablas(const std::shared_ptr<db::Database>& p_Dtb, const kovel::CollectionPtr& p_col)
{
    std::vector<std::string> nombres;
    db::DbError err;
    if (!p_Dtb || !p_Dtb->tableNames(nombres, err)) return;
    for (const std::string& n : nombres) {
        const std::string k = text::ucaseTrim(n);
        if (!p_col->contains(k)) p_col->add(kovel::Value(k), k);
    }
}

// Reads the rules, fills their blanks in memory and checks them. The collection is made anew on
// each load and filled row by row, so after a False answer it may hold only part of the rules.
bool clsActualizadorBD::booCargarInfoConfiguracion(const std::shared_ptr<db::Database>& p_Dtb, long p_lngVersion)
{
    bool fallo = false;
    kovel::ErrorTrap trap;
    // Runs a step only while nothing has failed. A step fails by raising an error, or by setting
    // fallo itself once it has shown its own message.
    auto paso = [&](auto&& f) {
        if (!fallo && !trap.step("booCargarInfoConfiguracion", f)) fallo = true;
    };
    long version = 0;
    kovel::CollectionPtr filas;
    paso([&] { m_colInfoConfiguracion = kovel::Collection::create(); });
    paso([&] {
        if (!booObtenerVersionBD(p_Dtb, version)) {
            mensaje("No se pudo recuperar los datos de la versión.");
            fallo = true;
        } else if (version != p_lngVersion) {
            mensaje("La versión de la BD " + std::to_string(version) + " no es la esperada " +
                    std::to_string(p_lngVersion) + "'.");
            fallo = true;
        }
    });
    paso([&] {
        // ORDEN fixes the order in which the tables are later emptied and filled, since
        // booTranspasarDatos walks the rows as they are loaded here.
        filas = ZEG_BAS::colConsultaDAO(p_Dtb, std::string("SELECT * FROM [") + kTablaConfiguracion + "] ORDER BY ORDEN",
                                        0, "TABLA", true, false, false);
        if (!filas) fallo = true;
    });
    // The rules must describe every table of the design.
    paso([&] {
        std::vector<std::string> tablas;
        db::DbError err;
        if (!p_Dtb->tableNames(tablas, err)) db::raise(err);
        // The check is on the number of rows: a table added to the template needs a row here, and
        // a table dropped from it must lose its own.
        if (static_cast<long>(tablas.size()) != filas->count()) {
            mensaje("Debe definir las " + std::to_string(tablas.size()) + "  tablas de la BD la tabla '" +
                    kTablaConfiguracion + "'.");
            fallo = true;
        }
    });
    if (!fallo) {
        kovel::CollectionPtr primera;
        trap.step("booCargarInfoConfiguracion", [&] { primera = filas->item(1).objectAs<kovel::Collection>(); });
        // Columns are needed for the older versions only, V01 to V03 when the design is at 4,
        // because no upgrade starts from the current one. One row is enough to look at, as all
        // rows of the query have the same columns.
        for (long i = 1; i < version && !fallo; ++i) {
            if (!primera || !primera->contains(strCampoVersion(i))) {
                kovel::showMessage(kovel::MsgIcon::None, kovel::MsgButtons::OK, programa::kTituloPrograma,
                                   "Falta por definir el campo '" + strCampoVersion(i) + " ' en la tabla '" +
                                       kTablaConfiguracion + "'.");
                fallo = true;
            }
        }
    }
    paso([&] {
        for (int r = 1; r <= filas->count() && !fallo; ++r) {
            auto fila = filas->item(r).objectAs<kovel::Collection>();
            const std::string tabla = fila->item("TABLA").toText();
            // Goes from the oldest version up, because a blank takes the value of the version
            // before it, which must already be filled in. Marks "S", blank, "N" become "S", "S",
            // "N".
            for (long i = 1; i < version && !fallo; ++i) {
                const std::string c = strCampoVersion(i);
                const std::string s = strCampoSQLVersion(i);
                const std::string contexto = "Tabla: " + tabla + ", Campo=" + c;
                std::string valor = fila->item(c).toText();
                // The first version has nothing before it to inherit from, so a blank here is an
                // error.
                if (i == 1 && valor.empty()) {
                    mensaje("La primera versión no puede contener valores nulos: " + contexto);
                    fallo = true;
                    break;
                }
                if (i > 1) {
                    if (valor.empty()) {
                        valor = fila->item(strCampoVersion(i - 1)).toText();
                        fila->item(c) = kovel::Value(valor);
                    }
                    // The statement is inherited apart from the mark: with V02 at "N" and SQL_V02
                    // blank, the statement of V01 still passes through and can serve an "S" in
                    // V03.
                    if (fila->item(s).toText().empty()) fila->item(s) = fila->item(strCampoSQLVersion(i - 1));
                }
                // "-" leaves the table out altogether, "N" requires it in the old database but
                // carries no rows, and "S" carries its rows with the statement. The comparison is
                // exact, so a lower-case "s" is refused.
                if (valor != "-" && valor != "N" && valor != "S") {
                    mensaje("Valor incorrecto '" + valor + "' en " + contexto);
                    fallo = true;
                } else if (valor == "S" && fila->item(s).toText().empty()) {
                    mensaje("No ha definido la clausula SQL para " + contexto);
                    fallo = true;
                }
            }
            if (!fallo) m_colInfoConfiguracion->add(fila, text::ucaseTrim(tabla));
        }
    });
    return !fallo && trap.ok();
}

// p_Dtb is the old database and p_strCopia the path of the new copy. All rules are checked and all
// statements prepared before the first row is changed; True means the transaction was committed.
bool clsActualizadorBD::booTranspasarDatos(const std::shared_ptr<db::Database>& p_Dtb, const std::string& p_strCopia)
{
    bool fallo = false;
    kovel::ErrorTrap trap;
    auto paso = [&](auto&& f) {
        if (!fallo && !trap.step("booTranspasarDatos", f)) fallo = true;
    };
    std::shared_ptr<db::Database> copia;
    long version = 0;
    struct Orden {
        std::string tabla;
        std::string sql;
    };
    std::vector<Orden> ordenes;
    paso([&] {
        db::DbError err;
        copia = db::Database::open(nativa(p_strCopia), true, false, err);
        if (!copia) db::raise(err);
        // The copy must itself read as kVersionActual, so a template of another version is turned
        // away before anything is carried.
        if (!booCargarInfoConfiguracion(copia, kVersionActual)) fallo = true;
    });
    paso([&] {
        if (!booObtenerVersionBD(p_Dtb, version)) {
            mensaje("No se pudo obtener la versión de la BD '" + p_Dtb->path() + "'.");
            fallo = true;
        }
    });
    auto tablas = kovel::Collection::create();
    paso([&] { ObtenerListaTablas(p_Dtb, tablas); });
    paso([&] {
        for (int r = 1; r <= m_colInfoConfiguracion->count() && !fallo; ++r) {
            auto fila = m_colInfoConfiguracion->item(r).objectAs<kovel::Collection>();
            const std::string t = fila->item("TABLA").toText();
            // Only the column of the old database's own version counts: one at version 2 uses V02
            // and SQL_V02 and goes straight to 4, without passing through 3.
            const std::string valor = fila->item(strCampoVersion(version)).toText();
            if (valor == "-") continue;
            // This applies to "N" as well as "S": a table the rules expect at this version has to
            // exist in the old database, even when its rows stay behind.
            if (!tablas->contains(text::ucaseTrim(t))) {
                mensaje("No se encuentra la tabla '" + t + "' en la BD origen.");
                fallo = true;
                break;
            }
            if (valor != "S") continue;
            std::string sql = fila->item(strCampoSQLVersion(version)).toText();
            // The placeholder is 7 characters long, and each one becomes the bracketed name. For
            // PERSONAS, "INSERT INTO {TABLA} SELECT * FROM {TABLA}" turns into the form that
            // formaCopia recognises.
            for (std::size_t p; (p = sql.find("{TABLA}")) != std::string::npos;) sql.replace(p, 7, "[" + t + "]");
            ordenes.push_back({t, sql});
        }
    });
    // Every statement runs on the upgraded copy, the old database attached
    // read-only; all of them or none.
    paso([&] {
        db::DbError err;
        if (!copia->attachReadOnly(p_Dtb->path(), "ANTERIOR", err)) db::raise(err);
        db::Transaction tr(copia, err);
        if (!tr.active()) db::raise(err);
        for (const Orden& o : ordenes) {
            // Rows that came with the template are removed before the old ones go in; tables
            // marked "N" or "-" keep the template's rows. T_VERSION depends on this: carrying its
            // old rows unchanged would bring back the old number, and the next start would upgrade
            // again.
            if (!copia->execute("DELETE FROM [" + o.tabla + "]", err)) db::raise(err);
            std::smatch m;
            if (std::regex_match(o.sql, m, formaCopia()) && text::ucaseTrim(m[1].str()) == text::ucaseTrim(m[2].str())) {
                // The condition goes over without the word WHERE, and as empty text when the
                // statement has none.
                kovel::backup::CopiarTablaPorNombre(*copia, "ANTERIOR", o.tabla, m[3].matched ? m[3].str() : "");
            } else if (o.sql.find("{DESTINO}") != std::string::npos || !copia->execute(o.sql, err)) {
                // The number is still 0 when the statement was refused for a leftover {DESTINO},
                // since execute was then not called and gave no error to show.
                if (err.number == 0) err = {3075, "Instrucción no admitida: " + o.sql};
                kovel::showInformation("booBAS_Ejecutar", err.description + "\r\n\r\nSQL=" + o.sql);
                // Returning ends the step without an error, so the flag has to be set by hand; the
                // return also skips the commit.
                fallo = true;
                return;
            }
        }
        if (!tr.commit(err)) db::raise(err);
    });
    // Outside the steps, so that the copy is closed after a failure too: the caller goes on to
    // move or delete that file.
    if (copia) copia->close();
    return !fallo && trap.ok();
}

// Answers True when the database is already current, or once the upgraded copy has replaced it. A
// newer version, a No from the user or a failure at any stage answers False, which fails the
// start-up step that calls it.
bool clsActualizadorBD::booComprobarVersionBD(const std::string& p_strBD)
{
    bool fallo = false;
    bool actualizada = false;
    std::string copia;
    std::shared_ptr<db::Database> base;
    long version = 0;
    kovel::ErrorTrap trap;
    auto paso = [&](auto&& f) {
        if (!fallo && !trap.step("booComprobarVersionBD", f)) fallo = true;
    };
    // Kept apart from fallo because a database that is already current needs no upgrade, yet is a
    // success.
    bool seguir = true;
    paso([&] {
        db::DbError err;
        base = db::Database::open(nativa(p_strBD), false, true, err);
        if (!base) db::raise(err);
    });
    paso([&] {
        if (!booObtenerVersionBD(base, version)) {
            mensaje("No se pudo obtener la versión de la base de datos.");
            fallo = true;
        }
    });
    paso([&] {
        if (version == kVersionActual) {
            seguir = false;
        } else if (version > kVersionActual) {
            mensaje(std::string("Esta aplicación '") + programa::kNombre + "' " +
                    "está diseñada para trabajar con la versión '" + std::to_string(kVersionActual) + "' " +
                    "de la base de datos '" + ZEG_FIC::strExtraerNombreFichero(p_strBD) + "', " +
                    "pero la versión de su base de datos es superior '" + std::to_string(version) + "'.");
            fallo = true;
        }
    });
    if (seguir) {
        paso([&] {
            kovel::MessageRequest r;
            r.icon = kovel::MsgIcon::Question;
            r.buttons = kovel::MsgButtons::YesNo;
            r.title = "Proceso de Actualización";
            r.text = "A continuación se va a proceder a actualizar la versión de su base de datos.\r\n\r\n"
                     "Versión actual: " + std::to_string(version) + "\r\nNueva versión: " +
                     std::to_string(kVersionActual) +
                     "\r\n\r\nSi el programa está instalado en Red, asegúrese de que no hay ningún usuario "
                     "utilizando la aplicación.\r\n\r\n¿Desea continuar?";
            if (kovel::showMessage(r) != kovel::MsgAnswer::Yes) fallo = true;
        });
        std::string plantilla = strRutaPlantilla(p_strBD, kVersionActual);
        paso([&] {
            if (!ZEG_FIC::booExisteFichero(plantilla)) {
                mensaje("No se pueden actualizar los datos ya que no se encuentra el archivo '" + plantilla + "'.");
                fallo = true;
            }
        });
        paso([&] {
            // The work is done on a temporary copy, so the template stays as it was and a failed
            // upgrade can be tried again.
            copia = ZEG_FIC::strNombreFicheroTemporal("ZEV");
            if (copia.empty() || !ZEG_FIC::booCopiarFichero(plantilla, copia)) {
                mensaje("No se se pudo actualizar la Base de datos.");
                fallo = true;
            }
        });
        paso([&] {
            if (booTranspasarDatos(base, copia))
                actualizada = true;
            else
                fallo = true;
        });
    }
    // Closed before the exchange, which copies this same file, opens it anew and replaces it.
    if (base) base->close();
    if (!fallo && actualizada) {
        // The backup lies beside the work database. Nothing here deletes it, even when a later
        // stage of the exchange fails.
        const std::string respaldo = programa::strRuta(ZEG_FIC::strExtraerRuta(p_strBD, false),
                                                       ZEG_FIC::strExtraerNombreSinExtension(p_strBD) + "_" +
                                                           strMarcaTiempo() + ".MDB");
        // The backup copy is whole on the disk (copyFile flushes it) before
        // the work database is touched.
        bool bien = !fuerzaFallo(1) && ZEG_FIC::booCopiarFichero(p_strBD, respaldo);
        std::shared_ptr<db::Database> retencion;
        if (bien) {
            // Refused while another copy has the file open.
            db::DbError err;
            retencion = fuerzaFallo(2) ? nullptr : db::Database::open(nativa(p_strBD), true, true, err);
            bien = retencion != nullptr;
            if (!bien) kovel::showInformation("booBorrarFichero", p_strBD + "\r\n" + err.description);
            // The swap takes the lock again itself.
            if (retencion) retencion->close();
            retencion.reset();
        }
        if (bien) {
            // The upgraded file takes the place of the work database in one
            // rename, never after its deletion: a cut leaves the old one or
            // the new one, and the upgraded file keeps the access of the one
            // it replaces (a shared folder's group access among them).
            std::string error;
            // Reached only with the backup made and the file found free; the reason for a failure
            // comes back in error.
            bien = !fuerzaFallo(3) && kovel::backup::booReemplazarBD(nativa(copia), nativa(p_strBD), error);
            if (!bien)
                kovel::showInformation("booCopiarFichero", "Origen: " + copia + "\r\nDestino: " + p_strBD +
                                                                "\r\nError: " + error);
        }
        if (retencion) retencion->close();
        if (!bien) fallo = true;
        mensaje(bien ? "Actualización realizada correctamente." : "No se pudo completar el proceso de actualización.");
    }
    // Runs whatever the outcome, and its answer changes nothing. The name is empty when no copy
    // was begun, as with a current database or a No from the user.
    if (!copia.empty()) ZEG_FIC::booBorrarFichero(copia);
    return !fallo && trap.ok();
}
