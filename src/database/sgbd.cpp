// clsSGBD: engine access of the database interface (see sgbd.h).
#include "database/sgbd.h"

#include "database/sql_literal.h"

#include "common/zeg_col.h"

#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/run_time_texts.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

namespace db = kovel::db;
namespace text = kovel::text;
using kovel::Collection;
using kovel::CollectionPtr;
using kovel::RuntimeError;
using kovel::Value;

constexpr const char* kFinDeLinea = "\r\n";
constexpr long kObjetoNoValido = 3420;   // the engine's "object invalid or no longer set"

[[noreturn]] void sinBaseDatos()
{
    throw RuntimeError(kObjetoNoValido, db::standardErrorText(kObjetoNoValido));
}

[[noreturn]] void sinColeccion()
{
    throw RuntimeError(kovel::err::ObjectRequired, "Object required");
}

void exigir(const CollectionPtr& col)
{
    if (!col) sinColeccion();
}

// An item of a name list as text; an object is a type mismatch.
std::string textoDeNombre(const Value& v)
{
    if (v.isObject()) throw RuntimeError(kovel::err::TypeMismatch, "Type mismatch");
    return v.toText();
}

// A definition's field names, looked up without regard to letter case. A
// table may have hundreds of fields, each looked up once: ASCII names (all
// but a few) are found through a set of their lower-case forms, any other
// is compared as equalsNoCase compares (a name outside ASCII may fold to an
// ASCII one, as the Kelvin sign does).
class NombresCampos {
public:
    explicit NombresCampos(const std::vector<db::FieldDef>& campos)
    {
        for (const auto& c : campos) {
            if (text::isAscii(c.name))
                m_ascii.insert(text::lowerAscii(c.name));
            else
                m_otros.push_back(c.name);
        }
    }

    bool contiene(const std::string& nombre) const
    {
        if (text::isAscii(nombre)) {
            if (m_ascii.count(text::lowerAscii(nombre)) != 0) return true;
            for (const auto& o : m_otros)
                if (text::equalsNoCase(o, nombre)) return true;
            return false;
        }
        for (const auto& a : m_ascii)
            if (text::equalsNoCase(a, nombre)) return true;
        for (const auto& o : m_otros)
            if (text::equalsNoCase(o, nombre)) return true;
        return false;
    }

private:
    std::unordered_set<std::string> m_ascii;
    std::vector<std::string> m_otros;
};

} // namespace

bool clsSGBD::booClaveDuplicada() const
{
    return lngError == kovel::err::DbDuplicateKey;
}

std::string clsSGBD::strListaCampos(const CollectionPtr& p_colLista, bool& p_booCompleta)
{
    kovel::ErrorTrap trap;
    std::string lista;
    if (!p_colLista) {
        trap.step("Lista Campos", [] { sinColeccion(); });
        p_booCompleta = false;
        return lista;
    }
    for (int i = 1; i <= p_colLista->count(); ++i) {
        // An item that cannot be written is shown and left out of the text;
        // the statement that asked for it is then not built at all, since
        // without it the statement would ask for something else.
        bool escrito = trap.step("Lista Campos", [&] {
            const std::string nombre = textoDeNombre(p_colLista->item(i));
            std::optional<std::string> pieza = kovel::sqltext::bracketedName(nombre);
            if (!pieza)
                throw RuntimeError(kovel::err::InvalidArgument,
                                   "Nombre de tabla o campo no válido: '" + nombre + "'");
            if (!lista.empty()) lista += ",";
            lista += *pieza;
        });
        if (!escrito) p_booCompleta = false;
    }
    return lista;
}

std::string clsSGBD::strConstruirSELECT(const CollectionPtr& p_colCampos, const CollectionPtr& p_colTablas,
                                        const std::string& p_strCriterio, const CollectionPtr& p_colOrden)
{
    kovel::ErrorTrap trap;
    std::string sql;
    bool completa = true;
    trap.step("Construir SELECT", [&] {
        const std::string campos = strListaCampos(p_colCampos, completa);
        const std::string tablas = "FROM " + strListaCampos(p_colTablas, completa);
        std::string criterio;
        if (!text::trim(p_strCriterio).empty()) criterio = "WHERE " + p_strCriterio;
        std::string orden;
        exigir(p_colOrden);
        if (p_colOrden->count() > 0) orden = "ORDER BY " + strListaCampos(p_colOrden, completa);
        sql = text::trim("SELECT DISTINCT " + campos + " " + tablas + " " + criterio + " " + orden);
    });
    if (!trap.ok() || !completa) return {};
    return sql;
}

bool clsSGBD::booConsulta(const std::shared_ptr<db::Database>& p_Dtb, const std::string& p_strSQL,
                          std::unique_ptr<db::Recordset>& p_Rst)
{
    kovel::ErrorTrap trap;
    trap.step("Consulta SQL", [&] {
        p_Rst.reset();
        if (!p_Dtb) sinBaseDatos();
        db::DbError e;
        p_Rst = p_Dtb->openRecordset(p_strSQL, db::RecordsetType::ForwardOnly, e);
        if (!p_Rst) db::raise(e);
    });
    return trap.ok();
}

bool clsSGBD::booRecuperarDatos_Extendida(const std::shared_ptr<db::Database>& p_Dtb, const CollectionPtr& p_colCampos,
                                          const CollectionPtr& p_colTablas, const std::string& p_strCriterio,
                                          const CollectionPtr& p_colOrden, const CollectionPtr& p_colDatos,
                                          const std::string& p_strSQL, bool p_booIndexar)
{
    kovel::ErrorTrap trap;
    bool fallida = false;
    std::unique_ptr<db::Recordset> rs;
    trap.step("booRecuperarDatos", [&] {
        ZEG_COL::VaciarColeccion(p_colDatos);
        exigir(p_colDatos);
        exigir(p_colCampos);
        const std::string sql =
            !p_strSQL.empty() ? p_strSQL : strConstruirSELECT(p_colCampos, p_colTablas, p_strCriterio, p_colOrden);
        if (sql.empty() || !booConsulta(p_Dtb, sql, rs)) {
            fallida = true;
            return;
        }
        while (!rs->eof()) {
            if (p_colCampos->count() == 0) {
                for (int i = 0; i < rs->fieldCount(); ++i) p_colCampos->add(Value(rs->fieldName(i)));
            }
            auto fila = Collection::create();
            if (!booObtenerValores(*rs, p_colCampos, fila, p_booIndexar)) {
                fallida = true;   // the remaining records are passed over
                break;
            }
            p_colDatos->add(fila);
            rs->moveNext();
        }
    });
    if (rs) rs->close();
    return trap.ok() && !fallida;
}

bool clsSGBD::booRecuperarDatos(const std::shared_ptr<db::Database>& p_Dtb, const CollectionPtr& p_colCampos,
                                const CollectionPtr& p_colTablas, const std::string& p_strCriterio,
                                const CollectionPtr& p_colOrden, const CollectionPtr& p_colDatos,
                                const std::string& p_strSQL)
{
    return booRecuperarDatos_Extendida(p_Dtb, p_colCampos, p_colTablas, p_strCriterio, p_colOrden, p_colDatos,
                                       p_strSQL, false);
}

bool clsSGBD::booObtenerValores_Extendida(const db::Recordset& p_Rst, const CollectionPtr& p_colCampos,
                                          const CollectionPtr& p_colFila, bool p_booIndexar)
{
    kovel::ErrorTrap trap;
    ZEG_COL::VaciarColeccion(p_colFila);
    if (!p_colFila || !p_colCampos) {
        trap.step("booObtenerValores ''", [] { sinColeccion(); });
        return false;
    }
    p_colFila->reserve(p_colCampos->count());
    for (int i = 1; i <= p_colCampos->count(); ++i) {
        std::string nombre;
        std::string valor;
        const bool conNombre = trap.step("booObtenerValores ''", [&] { nombre = textoDeNombre(p_colCampos->item(i)); });
        if (!conNombre) continue;
        const std::string titulo = "booObtenerValores '" + nombre + "'";
        // After a failure the remaining fields go in as empty texts.
        if (trap.ok()) {
            trap.step(titulo, [&] {
                Value v = p_Rst.field(nombre);
                if (!v.isNull()) valor = v.toText();
            });
            valor = text::trim(valor);
        }
        trap.step(titulo, [&] {
            if (p_booIndexar)
                p_colFila->add(Value(std::move(valor)), nombre);
            else
                p_colFila->add(Value(std::move(valor)));
        });
    }
    return trap.ok();
}

bool clsSGBD::booObtenerValores(const db::Recordset& p_Rst, const CollectionPtr& p_colCampos,
                                const CollectionPtr& p_colFila, bool p_booIndexar)
{
    return booObtenerValores_Extendida(p_Rst, p_colCampos, p_colFila, p_booIndexar);
}

Value clsSGBD::booAbrirBaseDatos(std::shared_ptr<db::Database>& p_Dtb, const std::string& p_strRutaBD,
                                 bool p_booExclusivo, bool p_booSoloLectura, bool p_booSilencioso)
{
    for (;;) {
        db::DbError e;
        std::shared_ptr<db::Database> abierta;
        try {
            abierta = db::Database::open(p_strRutaBD, p_booExclusivo, p_booSoloLectura, e);
        } catch (const std::exception& ex) {
            e = db::DbError{3000, ex.what()};
        }
        if (abierta) {
            p_Dtb = std::move(abierta);
            return Value(true);
        }
        if (p_booSilencioso) return Value(false);
        // A file that is not there (its disk gone) is told once: asked again
        // it would only be missing again, and a box answered by its default
        // button (Retry) would come back without end.
        if (e.number == kovel::err::DbFileNotFound) {
            kovel::showMessage(kovel::MsgIcon::Exclamation, kovel::MsgButtons::OK, "Base de Datos", e.description);
            return Value(false);
        }
        if (kovel::showMessage(kovel::MsgIcon::Exclamation, kovel::MsgButtons::RetryCancel, "Base de Datos",
                               e.description) != kovel::MsgAnswer::Retry)
            return Value(false);
    }
}

void clsSGBD::AvisarSinConfirmar(const db::Database& p_Dtb, const db::DbError& p_Error)
{
    const bool vasco = kovel::messageLanguageIsBasque();
    const std::string motivo = kovel::runTimeTextForUser(p_Error.description, vasco);
    kovel::showMessage(kovel::MsgIcon::Exclamation, kovel::MsgButtons::OK, "Base de Datos",
                       vasco ? "Ezin izan da berretsi '" + p_Dtb.path() + "' datu-basean grabatu den: " + motivo +
                                   kFinDeLinea + kFinDeLinea +
                                   "Datu-basea berriro irakurri ahal denean egiaztatuko da."
                             : "No se ha podido confirmar que se haya grabado en la base de datos '" + p_Dtb.path() +
                                   "': " + motivo + kFinDeLinea + kFinDeLinea +
                                   "Se comprobará en cuanto se pueda volver a leer la base de datos.");
}

bool clsSGBD::booEjecutarSQL(const std::string& p_strSQL, bool p_booMensaje, bool p_booMensajeSiDuplicado,
                             const std::shared_ptr<db::Database>& p_Dtb)
{
    lngError = 0;
    strError.clear();
    db::DbError e;
    bool hecho = false;
    const bool sinConfirmarAntes = p_Dtb && p_Dtb->commitUnconfirmed();
    try {
        if (p_Dtb)
            hecho = p_Dtb->execute(p_strSQL, e);
        else
            e = db::DbError{kObjetoNoValido, db::standardErrorText(kObjetoNoValido)};
    } catch (const RuntimeError& ex) {
        e = db::DbError{ex.number(), ex.what()};
    } catch (const std::exception& ex) {
        e = db::DbError{3000, ex.what()};
    }
    if (hecho) return true;

    // A statement that did not run is never a success, even when the engine
    // gave no number for it.
    lngError = e.number != 0 ? e.number : 3000;
    strError = db::standardErrorText(lngError);
    // A commit the engine reported failed may have been stored all the
    // same (a disk pulled out in the middle of it): told once as not
    // confirmed, and checked once the database can be read again.
    if (p_booMensaje && p_Dtb && p_Dtb->commitUnconfirmed() && !sinConfirmarAntes) {
        AvisarSinConfirmar(*p_Dtb, e);
        return false;
    }
    if (p_booMensaje && (p_booMensajeSiDuplicado || lngError != kovel::err::DbDuplicateKey))
        kovel::showInformation("Error de grabación en Base de Datos ",
                               strError + kFinDeLinea + kFinDeLinea + p_strSQL);
    return false;
}

bool clsSGBD::booValidarDiseñoBaseDatos(const std::shared_ptr<db::Database>& p_Dtb, const CollectionPtr& p_colDiseño)
{
    kovel::ErrorTrap trap;
    bool fallida = false;
    trap.step("Validación del diseño de la base de datos", [&] {
        exigir(p_colDiseño);
        while (p_colDiseño->count() > 0) {
            const Value entrada = p_colDiseño->item(1);
            p_colDiseño->remove(1);
            CollectionPtr col = entrada.objectAs<Collection>();
            if (!col) throw RuntimeError(kovel::err::TypeMismatch, "Type mismatch");
            if (!booComprobarTabla(p_Dtb, col)) {
                fallida = true;
                break;
            }
        }
    });
    return trap.ok() && !fallida;
}

bool clsSGBD::booComprobarTabla(const std::shared_ptr<db::Database>& p_Dtb, const CollectionPtr& p_colEntrada)
{
    constexpr const char* kTitulo = "Comprobación del diseño de la Base de Datos";
    const std::string nombre = p_colEntrada->item("TABLA").toText();
    CollectionPtr campos = p_colEntrada->collection("CAMPOS");
    const std::string nombreBase = kovel::sqltext::bareName(nombre);

    // The fields asked for, up to the first that is not a text (the check
    // below stops there too).
    std::vector<std::string> pedidos;
    try {
        for (int k = 1; k <= campos->count(); ++k) pedidos.push_back(kovel::sqltext::bareName(campos->item(k).toText()));
    } catch (...) {
    }
    // A lookup that fails for any reason counts as "not found". A table is
    // asked first only whether it has the fields asked for (cheap); its
    // whole field list is read where that cannot be told.
    std::optional<std::vector<bool>> tiene;
    std::vector<db::FieldDef> definidos;
    std::string tipo = "Tabla";
    bool existe = false;
    if (p_Dtb) {
        db::DbError e;
        try {
            tiene = p_Dtb->tableHasColumns(nombreBase, pedidos);
            existe = tiene || p_Dtb->tableFields(nombreBase, definidos, e);
            if (!existe) {
                existe = p_Dtb->queryFields(nombreBase, definidos, e);
                if (existe) tipo = "consulta";
            }
        } catch (...) {
            existe = false;
        }
    }
    if (!existe) {
        kovel::showInformation(kTitulo, "No existe la tabla ni la consulta '" + nombre + "' en la base de datos.");
        return false;
    }
    // The field list is used up as it is checked, up to and including a
    // missing field (a field that is not a text stops the check before
    // it). It is walked in place and the checked fields are dropped at the
    // end in one go: dropping each from the front would move all the
    // others every time.
    const NombresCampos nombres(definidos);
    int comprobados = 0;
    struct Consumir {
        const CollectionPtr& lista;
        const int& n;
        ~Consumir()
        {
            if (n == lista->count()) {
                lista->clear();
                return;
            }
            for (int k = 0; k < n; ++k) lista->remove(1);
        }
    } consumir{campos, comprobados};
    for (int k = 1; k <= campos->count(); ++k) {
        const std::string campo = campos->item(k).toText();
        comprobados = k;
        const bool esta = tiene && static_cast<std::size_t>(k) <= tiene->size()
                              ? (*tiene)[static_cast<std::size_t>(k) - 1]
                              : nombres.contiene(kovel::sqltext::bareName(campo));
        if (!esta) {
            kovel::showInformation(kTitulo, "No existe el campo '" + campo + "' en la " + tipo + " '" + nombre +
                                                "' de la base de datos.");
            return false;
        }
    }
    return true;
}

Value clsSGBD::booObtenerDatosQuery(const std::shared_ptr<db::Database>& p_Dtb, const std::string& p_strNombreQuery,
                                    const CollectionPtr& p_colParametros, const CollectionPtr& p_colResultado)
{
    constexpr const char* kTitulo = "booObtenerDatosQuery";
    kovel::ErrorTrap trap;
    bool ok = trap.step(kTitulo, [&] {
        if (!p_Dtb) sinBaseDatos();
        if (!p_Dtb->hasQuery(p_strNombreQuery))
            db::raise(db::DbError{kovel::err::DbNotFoundItem, db::standardErrorText(kovel::err::DbNotFoundItem)});
    });
    trap.step(kTitulo, [&] {
        ZEG_COL::VaciarColeccion(p_colResultado);
        exigir(p_colResultado);
    });
    ok = ok && trap.ok();

    // Parameter values are bound with their types, never written into the
    // query's text.
    db::NamedParams parametros;
    if (ok) {
        ok = trap.step(kTitulo, [&] {
            exigir(p_colParametros);
            for (int i = 1; i <= p_colParametros->count(); ++i) {
                CollectionPtr entrada = p_colParametros->collection(i);
                parametros[entrada->item("PARAMETRO").toText()] = entrada->item("VALOR");
            }
        });
    }
    std::unique_ptr<db::Recordset> rs;
    if (ok) {
        ok = trap.step(kTitulo, [&] {
            db::DbError e;
            rs = p_Dtb->openQuery(p_strNombreQuery, parametros, e, db::RecordsetType::ForwardOnly);
            if (!rs) db::raise(e);
        });
    }
    if (ok && rs->recordCount() > 0) {
        trap.step(kTitulo, [&] {
            while (!rs->eof()) {
                auto fila = Collection::create();
                for (int i = 0; i < rs->fieldCount(); ++i) {
                    const Value v = rs->field(i);
                    fila->add(Value(v.isNull() ? std::string() : v.toText()), rs->fieldName(i));
                }
                p_colResultado->add(fila);
                rs->moveNext();
            }
        });
    }
    if (rs) rs->close();
    return Value(trap.ok());
}
