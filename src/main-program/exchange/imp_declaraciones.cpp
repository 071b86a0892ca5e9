// Export and import of returns through an exchange file (see
// imp_declaraciones.h).
#include "main-program/exchange/imp_declaraciones.h"

#include "backup/copia_tablas.h"
#include "backup/reemplazo_bd.h"
#include "common/zeg_bas.h"
#include "common/zeg_fic.h"
#include "database/sql_literal.h"
#include "external/cls_compresor_zip.h"
#include "platform/database.h"
#include "platform/error_trap.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/recordset.h"
#include "platform/runtime_error.h"
#include "platform/shared_folder.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <unordered_set>
#include <sys/stat.h>

namespace db = kovel::db;
namespace text = kovel::text;
using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;

namespace intercambio {

std::string strClaveGrupo(const std::string& p_strNif, const std::string& p_strModelo,
                          const std::string& p_strEjercicio, const std::string& p_strPeriodo)
{
    return "K_N" + text::ucaseTrim(p_strNif) + "_M" + text::ucaseTrim(p_strModelo) + "_E" +
           text::ucaseTrim(p_strEjercicio) + "_P" + text::ucaseTrim(p_strPeriodo);
}

const std::vector<TablaDetalle>& TablasDetalle()
{
    static const std::vector<TablaDetalle> tablas = {
        {"DEC_303", true}, {"DEC_310", true}, {"DEC_390", true},         {"DEC_391", true},
        {"DEC_322", true}, {"DEC_353", true}, {"LIBROS_FACTURAS", true}, {"PRORRATA", false}};
    return tablas;
}

} // namespace intercambio

namespace {

constexpr const char* kNombreBDTrabajo = "DEDIVE09.MDB";
// The first temporary number of a group while it is renumbered.
constexpr std::int32_t kPrimeraTemporal = 5000;

std::string literal(const std::string& p_strValor)
{
    auto l = kovel::sqltext::textLiteral(p_strValor);
    if (!l) throw kovel::RuntimeError(3075, "Valor no válido en la condición.");
    return *l;
}

std::string corchetes(const std::string& p_strNombre)
{
    auto n = kovel::sqltext::bracketedName(p_strNombre);
    if (!n) throw kovel::RuntimeError(3075, "Nombre no válido: " + p_strNombre);
    return *n;
}

std::int32_t numero(const Value& p_valor)
{
    auto d = p_valor.toDouble();
    if (!d) throw kovel::RuntimeError(13, "No coinciden los tipos");
    return static_cast<std::int32_t>(std::nearbyint(*d));
}

void Poner(const CollectionPtr& p_col, const std::string& p_strClave, Value p_valor)
{
    if (p_col->contains(p_strClave)) p_col->remove(p_strClave);
    p_col->add(std::move(p_valor), p_strClave);
}

bool marcada(const CollectionPtr& p_colEntrada)
{
    return p_colEntrada->contains("IMPORTAR") && p_colEntrada->item("IMPORTAR").toBool().value_or(false);
}

// A text made only of well-formed UTF-8 and without NUL characters: what
// every text of the work database holds.
bool esTextoValido(const std::string& p_strTexto)
{
    const auto* p = reinterpret_cast<const unsigned char*>(p_strTexto.data());
    const auto* fin = p + p_strTexto.size();
    while (p < fin) {
        const unsigned char c = *p;
        if (c == 0) return false;
        int resto;
        std::uint32_t cp;
        if (c < 0x80) { ++p; continue; }
        if ((c & 0xE0) == 0xC0) resto = 1, cp = c & 0x1F;
        else if ((c & 0xF0) == 0xE0) resto = 2, cp = c & 0x0F;
        else if ((c & 0xF8) == 0xF0) resto = 3, cp = c & 0x07;
        else return false;
        if (fin - p <= resto) return false;
        for (int i = 1; i <= resto; ++i) {
            if ((p[i] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        static const std::uint32_t minimo[] = {0, 0x80, 0x800, 0x10000};
        if (cp < minimo[resto] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        p += resto + 1;
    }
    return true;
}

std::shared_ptr<db::Database> abrir(const std::string& p_strRuta, bool p_booExclusiva, bool p_booLectura)
{
    db::DbError err;
    auto base = db::Database::open(p_strRuta, p_booExclusiva, p_booLectura, err);
    if (!base) db::raise(err);
    return base;
}

std::unique_ptr<db::Recordset> consulta(db::Database& p_base, const std::string& p_strSQL)
{
    db::DbError err;
    auto rst = p_base.openRecordset(p_strSQL, db::RecordsetType::Snapshot, err);
    if (!rst) db::raise(err);
    return rst;
}

// "yymmddhhnnss" or "yyyymmddhhnnss" of now.
std::string marcaTiempo(bool p_booAnoCompleto)
{
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char b[32];
    std::strftime(b, sizeof b, p_booAnoCompleto ? "%Y%m%d%H%M%S" : "%y%m%d%H%M%S", &tm);
    return b;
}

// A private copy of a file (0600), replacing the target.
bool copiaPrivada(const std::string& p_strOrigen, const std::string& p_strDestino, std::string& p_strError)
{
    if (!kovel::files::copyFile(p_strOrigen, p_strDestino, true, &p_strError)) return false;
    kovel::files::shareFile(p_strDestino, S_IRUSR | S_IWUSR);
    return true;
}

// Removes a private database copy with everything beside it (nobody else
// ever opens these copies).
void BorrarCopia(const std::string& p_strRuta) { db::removePrivateCopy(p_strRuta); }

} // namespace

clsImpDeclaraciones::clsImpDeclaraciones()
    : m_colTablas{"DECLARACIONES", "DEC_303", "DEC_310",         "DEC_390",  "DEC_391",
                  "DEC_322",       "DEC_353", "LIBROS_FACTURAS", "PRORRATA", "DEC_353_ENTIDADES"}
{
}

clsImpDeclaraciones::~clsImpDeclaraciones() { LiberarRecursos(); }

CollectionPtr clsImpDeclaraciones::colDeclaraciones()
{
    return m_colDeclaraciones ? m_colDeclaraciones : Collection::create();
}

// ---- Shared routines ----

void clsImpDeclaraciones::MostrarProgreso(std::string p_strTexto, std::int32_t p_lngMensaje)
{
    try {
        if (p_strTexto.empty() && p_lngMensaje > 0) p_strTexto = strMensajeControl(p_lngMensaje);
        if (m_objControl) m_objControl->MensajeProgreso(p_strTexto);
    } catch (...) {
    }
}

std::string clsImpDeclaraciones::strMensajeControl(std::int32_t p_lngMensaje)
{
    try {
        return m_objControl ? m_objControl->strMensaje(p_lngMensaje) : std::string();
    } catch (...) {
        return {};
    }
}

std::int32_t clsImpDeclaraciones::lngDeclaracionesMarcadas() const
{
    std::int32_t n = 0;
    if (!m_colDeclaraciones) return 0;
    for (int i = 1; i <= m_colDeclaraciones->count(); ++i)
        if (marcada(m_colDeclaraciones->item(i).objectAs<Collection>())) ++n;
    return n;
}

void clsImpDeclaraciones::LiberarRecursos()
{
    for (std::string* ruta : {&m_strBDCopiaDestino, &m_strBDCopiaOrigen}) {
        try {
            if (!ruta->empty()) BorrarCopia(*ruta);
        } catch (...) {
        }
        ruta->clear();
    }
    m_colDeclaraciones.reset();
    m_colGruposDestino.reset();
    m_colGruposOrigen.reset();
    try {
        if (m_dtbExclusiva) m_dtbExclusiva->close();
    } catch (...) {
    }
    m_dtbExclusiva.reset();
}

std::int32_t clsImpDeclaraciones::lngObtenerVersionBD(const std::string& p_strBD,
                                                      const std::shared_ptr<db::Database>& p_Dtb)
{
    std::int32_t version = 0;
    kovel::ErrorTrap trap;
    trap.step("lngObtenerVersionBD", [&] {
        auto base = p_Dtb ? p_Dtb : abrir(p_strBD, false, true);
        // Read only from a plain table: a view or a virtual table of that
        // name in a file from outside would run what the file defines.
        if (!base->isPlainTable("T_VERSION")) throw kovel::RuntimeError(3078, db::notFoundTableOrQuery("T_VERSION"));
        auto rst = consulta(*base, "SELECT MAX(NUMERO) AS V_MAYOR FROM T_VERSION");
        if (!rst->eof()) {
            const Value v = rst->field("V_MAYOR");
            version = v.isNull() || v.isEmpty() ? 0 : numero(v);
        }
        rst.reset();
        if (!p_Dtb) base->close();
    });
    return trap.ok() ? version : 0;
}

std::string clsImpDeclaraciones::strObtenerNombreBD(const std::string& p_strBD)
{
    std::string nombre;
    kovel::ErrorTrap trap;
    trap.step("strObtenerNombreBD", [&] {
        auto base = abrir(p_strBD, false, true);
        if (base->hasTable("T_IMPORTACION")) {
            auto rst = consulta(*base, "SELECT NOMBRE_BD FROM T_IMPORTACION");
            if (!rst->eof() && rst->fieldCount() > 0) nombre = rst->field(0).toText();
        }
        base->close();
    });
    return trap.ok() ? nombre : std::string();
}

namespace {

// The condition that selects a return's rows, a ? for each of its five
// values (tax number, model, year, period as read and the sequence number).
constexpr const char* kCondicion = "DEC_NIF = ? AND MODELO = ? AND EJERCICIO = ? AND PERIODO = ? AND SECUENCIA = ?";
// PRORRATA (of a 390) keeps a return's rows by tax number, year and sequence.
constexpr const char* kCondicionProrrata = "DEC_NIF = ? AND EJERCICIO = ? AND SECUENCIA = ?";

// A return as the deletions and the renumbering reach its rows: the four
// key texts of its entry as read, and whether PRORRATA rows go with it.
struct ClaveDeclaracion {
    std::string nif, modelo, ejercicio, periodo;
    bool es390 = false;
};

// The key of an entry's return and the number in p_strCampo, each value
// checked as the condition takes it; nothing after a failure, shown in a
// box as the condition's own ("strWhereDeclaracion").
std::optional<ClaveDeclaracion> claveDe(const CollectionPtr& p_colEntrada, const std::string& p_strCampo,
                                        std::int32_t& p_lngNumero)
{
    ClaveDeclaracion c;
    kovel::ErrorTrap trap;
    trap.step("strWhereDeclaracion", [&] {
        for (auto [campo, valor] : {std::pair{"DEC_NIF", &c.nif}, std::pair{"MODELO", &c.modelo},
                                    std::pair{"EJERCICIO", &c.ejercicio}, std::pair{"PERIODO", &c.periodo}}) {
            *valor = p_colEntrada->item(campo).toText();
            literal(*valor);   // refused where the condition's text could not hold it
        }
        p_lngNumero = numero(p_colEntrada->item(p_strCampo));
    });
    if (!trap.ok()) return std::nullopt;
    c.es390 = text::trim(c.modelo) == "390";
    return c;
}

// One entry of a list of statements on returns: the return (an index into
// the keys; kSinClave when its condition could not be built, its box
// shown), the number its rows have and, for a renumbering, the one they get.
struct PasoDeclaracion {
    std::size_t clave;
    std::int32_t secuencia;
    std::int32_t nueva;
};
constexpr std::size_t kSinClave = static_cast<std::size_t>(-1);

// The statements that act on one return's rows in DECLARACIONES and in each
// detail table: a deletion, or a renumbering that sets SECUENCIA. Each is
// one text per table with its values bound, prepared on the connection at
// its first use and run again for every later return, each run through
// ZEG_BAS::booBAS_Ejecutar, whose box shows the statement with the values
// written in.
class SentenciasDeclaracion {
public:
    explicit SentenciasDeclaracion(std::shared_ptr<db::Database> p_base) : m_base(std::move(p_base))
    {
        const auto& detalle = intercambio::TablasDetalle();
        m_tablas.push_back({"DECLARACIONES", true});
        m_tablas.insert(m_tablas.end(), detalle.begin(), detalle.end());
        for (const auto& t : m_tablas) {
            const std::string donde = std::string(" WHERE ") + (t.porClaveCompleta ? kCondicion : kCondicionProrrata);
            m_borrados.push_back({"DELETE FROM " + corchetes(t.tabla) + donde, nullptr});
            m_cambios.push_back({"UPDATE " + corchetes(t.tabla) + " SET SECUENCIA = ?" + donde, nullptr});
            m_sinFilas.push_back(sinFilas(t.tabla));
        }
    }

    // The first statement that fails stops the return and gives false.
    bool booBorrar(const ClaveDeclaracion& p_clave, std::int32_t p_lngSecuencia)
    {
        return booSobre(m_borrados, p_clave, p_lngSecuencia, std::nullopt);
    }
    bool booRenumerar(const ClaveDeclaracion& p_clave, std::int32_t p_lngSecuencia, std::int32_t p_lngNueva)
    {
        return booSobre(m_cambios, p_clave, p_lngSecuencia, p_lngNueva);
    }

private:
    struct Sentencia {
        std::string sql;
        std::unique_ptr<db::PreparedStatement> preparada;
    };

    bool booSobre(std::vector<Sentencia>& p_sentencias, const ClaveDeclaracion& p_clave, std::int32_t p_lngSecuencia,
                  std::optional<std::int32_t> p_lngNueva)
    {
        for (std::size_t t = 0; t < m_tablas.size(); ++t) {
            const bool completa = m_tablas[t].porClaveCompleta;
            if (!completa && !p_clave.es390) continue;
            Sentencia& s = p_sentencias[t];
            // A table without rows keeps none: once its statement has been
            // prepared (and so could fail no more), it has nothing to do.
            if (m_sinFilas[t] && s.preparada) continue;
            m_valores.clear();
            if (p_lngNueva) m_valores.emplace_back(*p_lngNueva);
            m_valores.emplace_back(p_clave.nif);
            if (completa) m_valores.emplace_back(p_clave.modelo);
            m_valores.emplace_back(p_clave.ejercicio);
            if (completa) m_valores.emplace_back(p_clave.periodo);
            m_valores.emplace_back(p_lngSecuencia);
            if (!ZEG_BAS::booBAS_Ejecutar(m_base, s.preparada, s.sql, m_valores)) return false;
        }
        return true;
    }

    // Whether a table holds no row at all; deletions and renumberings add
    // none to any table (no trigger but the work database's own view's is
    // taken), so it stays so. A table that cannot be read counts as holding rows.
    bool sinFilas(const char* p_strTabla)
    {
        db::DbError err;
        auto rst = m_base->openRecordset("SELECT 1 FROM " + corchetes(p_strTabla) + " LIMIT 1",
                                         db::RecordsetType::ForwardOnly, err);
        return rst && rst->eof();
    }

    std::shared_ptr<db::Database> m_base;
    std::vector<intercambio::TablaDetalle> m_tablas;
    std::vector<bool> m_sinFilas;
    std::vector<Sentencia> m_borrados, m_cambios;
    std::vector<Value> m_valores;
};

// Runs the statements of one list entry.
bool booEjecutarPaso(SentenciasDeclaracion& p_sentencias, const std::vector<ClaveDeclaracion>& p_claves,
                     const PasoDeclaracion& p_paso, bool p_booBorrar)
{
    if (p_paso.clave == kSinClave) return false;   // its condition could not be built (its box was shown)
    const ClaveDeclaracion& c = p_claves[p_paso.clave];
    return p_booBorrar ? p_sentencias.booBorrar(c, p_paso.secuencia)
                       : p_sentencias.booRenumerar(c, p_paso.secuencia, p_paso.nueva);
}

// Adds the key (when there is one) and gives its index.
std::size_t anadirClave(std::vector<ClaveDeclaracion>& p_claves, std::optional<ClaveDeclaracion>&& p_clave)
{
    if (!p_clave) return kSinClave;
    p_claves.push_back(std::move(*p_clave));
    return p_claves.size() - 1;
}

} // namespace

std::string clsImpDeclaraciones::strWhereDeclaracion(const CollectionPtr& p_colEntrada, const std::string& p_strCampo)
{
    std::int32_t secuencia = 0;
    const auto c = claveDe(p_colEntrada, p_strCampo.empty() ? "SECUENCIA" : p_strCampo, secuencia);
    if (!c) return {};
    return db::sqlWithValues(kCondicion, {Value(c->nif), Value(c->modelo), Value(c->ejercicio), Value(c->periodo),
                                          Value(secuencia)});
}

bool clsImpDeclaraciones::booCargarDeclaracionesOrigen(const std::string& p_strBD, std::shared_ptr<db::Database> p_Dtb)
{
    m_colGruposOrigen = Collection::create();
    m_colDeclaraciones = Collection::create();
    kovel::ErrorTrap trap;
    const char* titulo = "booCargarDeclaracionesOrigen";
    std::shared_ptr<db::Database> base;
    const bool abierta = trap.step(titulo, [&] { base = p_Dtb ? p_Dtb : abrir(p_strBD, true, true); });
    if (abierta) {
        trap.step(titulo, [&] {
            auto rst = consulta(*base, "SELECT DECLARACIONES.DEC_NIF, PERSONAS.NOMBRE, DECLARACIONES.MODELO, "
                                       "DECLARACIONES.EJERCICIO, DECLARACIONES.PERIODO, DECLARACIONES.SECUENCIA "
                                       "FROM DECLARACIONES INNER JOIN PERSONAS ON PERSONAS.NIF = DECLARACIONES.DEC_NIF "
                                       "ORDER BY DECLARACIONES.DEC_NIF, DECLARACIONES.MODELO, DECLARACIONES.EJERCICIO, "
                                       "DECLARACIONES.PERIODO, DECLARACIONES.SECUENCIA");
            const long total = rst->recordCount();
            const std::string prefijo = strMensajeControl(56) + " ";
            long i = 0;
            for (; !rst->eof(); rst->moveNext()) {
                ++i;
                MostrarProgreso(prefijo + std::to_string(i) + "/" + std::to_string(total), 0);
                auto e = Collection::create();
                const std::string nif = rst->field(0).toText(), modelo = rst->field(2).toText(),
                                  ejercicio = rst->field(3).toText(), periodo = rst->field(4).toText();
                e->add(Value(nif), "DEC_NIF");
                e->add(Value(rst->field(1).toText()), "NOMBRE");
                e->add(Value(modelo), "MODELO");
                e->add(Value(ejercicio), "EJERCICIO");
                e->add(Value(periodo), "PERIODO");
                e->add(Value(rst->field(5).toText()), "SECUENCIA");
                e->add(Value(true), "IMPORTAR");
                const std::string grupo = intercambio::strClaveGrupo(nif, modelo, ejercicio, periodo);
                const std::string clave = grupo + "_" + std::to_string(numero(rst->field(5)));
                e->add(Value(clave), "$KEY$");
                e->add(Value(m_colGruposDestino && m_colGruposDestino->contains(grupo)), "EXISTE");
                m_colDeclaraciones->add(e, clave);
                if (!m_colGruposOrigen->contains(grupo)) m_colGruposOrigen->add(Collection::create(), grupo);
                m_colGruposOrigen->item(grupo).objectAs<Collection>()->add(e, clave);
            }
        });
        if (!p_Dtb) trap.step(titulo, [&] { base->close(); });
    }
    return trap.ok();
}

CollectionPtr clsImpDeclaraciones::colRecuperarGrupos(const std::string& p_strBD)
{
    CollectionPtr grupos;
    kovel::ErrorTrap trap;
    trap.step("colRecuperarGrupos", [&] {
        auto base = abrir(p_strBD, true, true);
        auto rst = consulta(*base, "SELECT DEC_NIF, MODELO, EJERCICIO, PERIODO, MAX(SECUENCIA) AS MAYOR "
                                   "FROM DECLARACIONES GROUP BY DEC_NIF, MODELO, EJERCICIO, PERIODO");
        auto col = Collection::create();
        for (; !rst->eof(); rst->moveNext()) {
            auto g = Collection::create();
            for (const char* c : {"DEC_NIF", "MODELO", "EJERCICIO", "PERIODO", "MAYOR"}) g->add(rst->field(c), c);
            col->add(g, intercambio::strClaveGrupo(g->item("DEC_NIF").toText(), g->item("MODELO").toText(),
                                                   g->item("EJERCICIO").toText(), g->item("PERIODO").toText()));
        }
        rst.reset();
        base->close();
        grupos = col;
    });
    return trap.ok() ? grupos : nullptr;
}

// ---- Import ----

// What the work database cannot take from outside is refused before the
// returns are even read: a file that is no sound database of ours, tables or
// columns the work database lacks, triggers that would run on our writes
// (any but the work database's own),
// texts that are not clean UTF-8, binary values in columns of another kind.
bool clsImpDeclaraciones::booComprobarContenido(const std::string& p_strOrigen, const std::string& p_strTrabajo)
{
    kovel::ErrorTrap trap;
    auto rechazo = [&](std::int32_t codigo, const std::string& detalle) {
        kovel::showInformation("booCargarDatosImportacion",
                               strMensajeControl(codigo) + (detalle.empty() ? "" : "\r\n\r\n" + detalle));
        trap.markFailed();
    };
    std::shared_ptr<db::Database> origen;
    bool sana = false;
    {
        db::DbError err;
        origen = db::Database::open(p_strOrigen, false, true, err);
        if (origen) {
            try {
                auto rst = consulta(*origen, "PRAGMA integrity_check");
                sana = !rst->eof() && rst->field(0).toText() == "ok";
            } catch (...) {
                sana = false;
            }
        }
    }
    if (!sana) {
        rechazo(59, "");
        return false;
    }
    trap.step("booCargarDatosImportacion", [&] {
        // The only triggers taken are the work database's own, the same name
        // with the very same text (the view of the bank data has one); any
        // other would run on our writes.
        auto trabajo = abrir(p_strTrabajo, false, true);
        std::set<std::pair<std::string, std::string>> propios;
        for (auto rst = consulta(*trabajo, "SELECT name, sql FROM sqlite_master WHERE type = 'trigger'"); !rst->eof();
             rst->moveNext())
            propios.emplace(rst->field(0).toText(), rst->field(1).toText());
        for (auto rst = consulta(*origen, "SELECT name, sql FROM sqlite_master WHERE type = 'trigger'"); !rst->eof();
             rst->moveNext())
            if (!propios.count({rst->field(0).toText(), rst->field(1).toText()}))
                return rechazo(61, "");
        std::vector<std::string> tablas = m_colTablas;
        tablas.insert(tablas.begin(), "PERSONAS");
        std::string sobran;
        for (const std::string& t : tablas) {
            db::DbError err;
            std::vector<db::FieldDef> propias, ajenas;
            if (!trabajo->tableFields(t, propias, err)) db::raise(err);
            if (!origen->hasTable(t)) {
                sobran += t + "\r\n";
                continue;
            }
            if (!origen->tableFields(t, ajenas, err)) db::raise(err);
            // Names matched as the engine matches them.
            std::set<std::string> nombres;
            for (const auto& f : propias) nombres.insert(text::lowerAscii(f.name));
            for (const auto& f : ajenas)
                if (!nombres.count(text::lowerAscii(f.name))) sobran += t + "." + text::withCodePoints(f.name) + "\r\n";
        }
        if (!sobran.empty()) return rechazo(60, sobran);
        for (const std::string& t : tablas) {
            db::DbError err;
            std::vector<db::FieldDef> campos;
            if (!origen->tableFields(t, campos, err)) db::raise(err);
            if (campos.empty()) continue;
            // Only what can fail is read, as the engine stores it: a text
            // whole, a binary value in a column of another kind as a 0, and
            // anything else (numbers, nulls, binary values where they belong)
            // as NULL, so no value goes through its column's type.
            // Only rows that can fail are read: those holding such a binary
            // value (the only values at or above an empty one) or a text (at
            // or above an empty text) with a character outside printable
            // ASCII (any byte from 0x80 up reads as one) or a NUL (the engine
            // counts a text's characters up to its first NUL, its bytes to
            // the end). Comparisons, not functions, pass over the rest, by
            // byte whatever the column's own collation.
            std::string columnas, dudosas;
            for (const auto& f : campos) {
                const bool binaria = text::ucase(f.type).find("BLOB") != std::string::npos;
                const std::string c = corchetes(f.name);
                columnas += std::string(columnas.empty() ? "" : ", ") + "CASE typeof(" + c + ") WHEN 'text' THEN " + c +
                            (binaria ? "" : " WHEN 'blob' THEN 0") + " END";
                dudosas += std::string(dudosas.empty() ? "" : " OR ") +
                           (binaria ? "" : c + " >= x'' COLLATE BINARY OR ") + "(" + c + " >= '' COLLATE BINARY AND (" +
                           c + " GLOB '*[^ -~]*' OR length(" + c + ") <> length(CAST(" + c + " AS BLOB))))";
            }
            auto rst = consulta(*origen, "SELECT " + columnas + " FROM " + corchetes(t) + " WHERE " + dudosas);
            for (; !rst->eof(); rst->moveNext())
                for (std::size_t c = 0; c < campos.size(); ++c) {
                    const Value v = rst->field(static_cast<int>(c));
                    if (v.isNull()) continue;
                    const std::string* texto = v.asString();
                    if (!texto || !esTextoValido(*texto)) return rechazo(62, t + "." + campos[c].name);
                }
        }
        trabajo->close();
    });
    origen->close();
    return trap.ok();
}

bool clsImpDeclaraciones::booAccesoExclusivo(const std::string& p_strBD)
{
    db::DbError err;
    m_dtbExclusiva = db::Database::open(p_strBD, true, true, err);
    if (m_dtbExclusiva) return true;
    kovel::showInformation("", "No se puede tener acceso exclusivo al archivo: \r\n\r\n" + p_strBD +
                                   "\r\n\r\nCompruebe que no hay otro usuario o aplicación accediendo al mismo.");
    return false;
}

bool clsImpDeclaraciones::booCargarDatosImportacion(const std::string& p_strBD_Origen,
                                                    const std::string& p_strBD_Destino,
                                                    intercambio::ControlIntercambio* p_objControl)
{
    const char* titulo = "booCargarDatosImportacion";
    kovel::ErrorTrap trap;
    bool bien = true;
    auto paso = [&](auto&& f) {
        if (bien) bien = trap.step(titulo, f) && bien;
    };
    auto fallo = [&](const std::string& texto) {
        if (!texto.empty()) kovel::showInformation("", texto);
        bien = false;
    };
    m_strBDOrigen = p_strBD_Origen;
    m_strBDDestino = p_strBD_Destino;
    m_objControl = p_objControl;
    MostrarProgreso("", 52);
    paso([&] {
        // The second is not asked for once the first has failed (and said so).
        m_strBDCopiaDestino = ZEG_FIC::strNombreFicheroTemporal("DD");
        if (!m_strBDCopiaDestino.empty()) m_strBDCopiaOrigen = ZEG_FIC::strNombreFicheroTemporal("DO");
        if (m_strBDCopiaDestino.empty() || m_strBDCopiaOrigen.empty()) fallo("");
        MostrarProgreso("", 53);
    });
    paso([&] {
        // A change cut short in the work database (a workstation's crash in
        // the middle of a write) is undone before its bytes are copied: the
        // copy goes back in its place at the end.
        db::DbError err;
        if (!db::Database::settle(m_strBDDestino, err)) return fallo(err.description);
        if (!ZEG_FIC::booCopiarFichero(m_strBDDestino, m_strBDCopiaDestino)) fallo("");
    });
    // The archive opens into a folder of its own, emptied and removed
    // whatever the outcome.
    std::string carpeta;
    paso([&] {
        const std::string base = kovel::paths::workingFolder() + "/ZEV/IE/" + marcaTiempo(true);
        carpeta = base;
        for (int n = 2; kovel::files::exists(carpeta); ++n) carpeta = base + "_" + std::to_string(n);
        std::string error;
        if (!kovel::files::createFolder(carpeta, true, &error)) {
            const std::string mostrada = carpeta;
            carpeta.clear();
            fallo("No se pudo crear la carpeta '" + mostrada + "'.");
        }
    });
    if (!carpeta.empty()) {
        paso([&] {
            clsCompresorZip zip;
            if (!zip.booDescomprimir(m_strBDOrigen, carpeta)) {
                // The reason the archive was refused, and the entry that made it.
                std::string motivo = zip.strError;
                switch (zip.enmRechazo) {
                case clsCompresorZip::Rechazo::NombreFuera: motivo = strMensajeControl(65); break;
                case clsCompresorZip::Rechazo::EnlaceODispositivo: motivo = strMensajeControl(66); break;
                case clsCompresorZip::Rechazo::Limite: motivo = strMensajeControl(67); break;
                case clsCompresorZip::Rechazo::Ninguno: break;
                }
                if (zip.enmRechazo != clsCompresorZip::Rechazo::Ninguno && !zip.strEntradaRechazada.empty())
                    motivo += " " + kovel::text::left(zip.strEntradaRechazada, 200);
                fallo(strMensajeControl(63) + "\r\n\r\n" + m_strBDOrigen + (motivo.empty() ? "" : "\r\n\r\n" + motivo));
            }
        });
        paso([&] {
            std::string error;
            auto nombres = kovel::files::listFolder(carpeta, "*.*", kovel::files::AttrNormal, &error);
            std::vector<std::string> ficheros;
            if (nombres)
                for (const std::string& n : *nombres)
                    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(carpeta + "/" + n)))
                        ficheros.push_back(n);
            if (!nombres || ficheros.size() != 1 || nombres->size() != 1)
                return fallo("Error de contenido del archivo");
            if (!ZEG_FIC::booCopiarFichero(carpeta + "/" + ficheros.front(), m_strBDCopiaOrigen)) fallo("");
        });
        try {
            kovel::files::removeFolder(carpeta, true);
        } catch (...) {
        }
    }
    paso([&] {
        if (!booComprobarContenido(m_strBDCopiaOrigen, m_strBDCopiaDestino)) fallo("");
    });
    paso([&] {
        MostrarProgreso("", 58);
        if (strObtenerNombreBD(m_strBDCopiaOrigen) != ZEG_FIC::strExtraerNombreSinExtension(kNombreBDTrabajo))
            fallo(strMensajeControl(57));
    });
    paso([&] {
        MostrarProgreso("", 51);
        const std::int32_t destino = lngObtenerVersionBD(m_strBDCopiaDestino, nullptr);
        const std::int32_t origen = lngObtenerVersionBD(m_strBDCopiaOrigen, nullptr);
        if (destino != origen)
            fallo(strMensajeControl(38) + "\r\n\r\n" + strMensajeControl(39) + ": " + std::to_string(origen) +
                  "\r\n\r\n" + strMensajeControl(40) + ": " + std::to_string(destino));
    });
    MostrarProgreso("", 54);
    paso([&] {
        if (!booAccesoExclusivo(m_strBDDestino)) fallo("");
    });
    MostrarProgreso("", 55);
    paso([&] {
        m_colGruposDestino = colRecuperarGrupos(m_strBDCopiaDestino);
        if (!m_colGruposDestino) fallo("");
    });
    paso([&] {
        if (!booCargarDeclaracionesOrigen(m_strBDCopiaOrigen, nullptr)) fallo("");
    });
    if (!bien) LiberarRecursos();
    m_objControl = nullptr;
    return bien;
}

std::int32_t clsImpDeclaraciones::lngNuevaSecuencia(const CollectionPtr& p_colEntrada)
{
    std::int32_t nueva = 1;
    kovel::ErrorTrap trap;
    trap.step("lngNuevaSecuencia", [&] {
        const std::string grupo =
            intercambio::strClaveGrupo(p_colEntrada->item("DEC_NIF").toText(), p_colEntrada->item("MODELO").toText(),
                                       p_colEntrada->item("EJERCICIO").toText(), p_colEntrada->item("PERIODO").toText());
        if (m_colGruposDestino && m_colGruposDestino->contains(grupo))
            nueva = numero(m_colGruposDestino->item(grupo).objectAs<Collection>()->item("MAYOR")) + 1;
    });
    return nueva;
}

bool clsImpDeclaraciones::booModificarOrigen(const std::string& p_strBD, std::vector<std::string>& p_colDeclarantes)
{
    const char* titulo = "booModificarOrigen";
    kovel::ErrorTrap trap;
    // The lists hold each return once, by its key and numbers; the
    // statements are bound to them as they run.
    std::vector<ClaveDeclaracion> claves;
    std::vector<PasoDeclaracion> borrados, aTemporal, aNueva;
    std::unordered_set<std::string> vistos(p_colDeclarantes.begin(), p_colDeclarantes.end());
    const bool listas = trap.step(titulo, [&] {
        for (int g = 1; g <= m_colGruposOrigen->count(); ++g) {
            auto grupo = m_colGruposOrigen->item(g).objectAs<Collection>();
            if (grupo->count() == 0) continue;
            std::int32_t nueva = lngNuevaSecuencia(grupo->item(1).objectAs<Collection>());
            std::int32_t temporal = kPrimeraTemporal;
            for (int i = 1; i <= grupo->count(); ++i) {
                auto e = grupo->item(i).objectAs<Collection>();
                if (!marcada(e)) continue;
                Poner(e, "NUEVA_SECUENCIA", Value(nueva++));
                Poner(e, "SECUENCIA_TEMPORAL", Value(temporal++));
            }
        }
        const std::string prefijo = strMensajeControl(41) + " ";
        const int total = m_colGruposOrigen->count();
        for (int g = 1; g <= total; ++g) {
            MostrarProgreso(prefijo + std::to_string(g) + "/" + std::to_string(total), 0);
            auto grupo = m_colGruposOrigen->item(g).objectAs<Collection>();
            for (int i = 1; i <= grupo->count(); ++i) {
                auto e = grupo->item(i).objectAs<Collection>();
                std::int32_t secuencia = 0;
                if (!marcada(e)) {
                    const std::size_t c = anadirClave(claves, claveDe(e, "SECUENCIA", secuencia));
                    borrados.push_back({c, secuencia, 0});
                    continue;
                }
                std::string nif = text::ucaseTrim(e->item("DEC_NIF").toText());
                if (vistos.insert(nif).second) p_colDeclarantes.push_back(std::move(nif));
                const std::int32_t temporal = numero(e->item("SECUENCIA_TEMPORAL"));
                const std::int32_t nueva = numero(e->item("NUEVA_SECUENCIA"));
                const std::size_t c = anadirClave(claves, claveDe(e, "SECUENCIA", secuencia));
                aTemporal.push_back({c, secuencia, temporal});
                // The same return, found again by its temporary number.
                std::int32_t actual = 0;
                auto clave = claveDe(e, "SECUENCIA_TEMPORAL", actual);
                aNueva.push_back({clave && c != kSinClave ? c : anadirClave(claves, std::move(clave)), actual, nueva});
            }
        }
    });
    if (!listas) return false;
    bool bien = true;
    trap.step(titulo, [&] {
        auto base = abrir(p_strBD, true, false);
        db::DbError err;
        // The renumbering reaches rows all over the file: each page is read once.
        if (!base->cacheWholeFile(err)) db::raise(err);
        db::Transaction tr(base, err);
        if (!tr.active()) db::raise(err);
        {
            SentenciasDeclaracion sentencias(base);
            const std::size_t total = borrados.size() + aTemporal.size() + aNueva.size();
            const std::string prefijo = strMensajeControl(43) + " ";
            std::size_t k = 0;
            // The first failure stops it: no later entry is announced.
            for (const auto* lista : {&borrados, &aTemporal, &aNueva})
                for (std::size_t i = 0; i < lista->size() && bien; ++i) {
                    MostrarProgreso(prefijo + std::to_string(++k) + "/" + std::to_string(total), 0);
                    bien = booEjecutarPaso(sentencias, claves, (*lista)[i], lista == &borrados);
                }
        }
        if (bien && !tr.commit(err)) db::raise(err);
        base->close();
    });
    return bien && trap.ok();
}

bool clsImpDeclaraciones::booRealizarTransferencia(const std::vector<std::string>& p_colDeclarantes)
{
    kovel::ErrorTrap trap;
    trap.step("booRealizarTransferencia", [&] {
        auto base = abrir(m_strBDCopiaDestino, true, false);
        db::DbError err;
        if (!base->attachReadOnly(m_strBDCopiaOrigen, "ORIGEN", err)) db::raise(err);
        {
            db::Transaction tr(base, err);
            if (!tr.active()) db::raise(err);
            // A taxpayer the work database already has keeps his row there.
            for (const std::string& nif : p_colDeclarantes) {
                try {
                    auto rst = consulta(*base, "SELECT NIF FROM [PERSONAS] WHERE NIF = " + literal(nif));
                    if (!rst->eof()) continue;
                    rst.reset();
                    kovel::backup::CopiarTablaPorNombre(*base, "ORIGEN", "PERSONAS", "NIF = " + literal(nif));
                } catch (...) {
                }
            }
            // Detail rows travel only with a return the file still holds.
            auto clave = [](const std::string& r) {
                return "d.DEC_NIF = " + r + ".DEC_NIF AND d.MODELO = " + r + ".MODELO AND d.EJERCICIO = " + r +
                       ".EJERCICIO AND d.PERIODO = " + r + ".PERIODO AND d.SECUENCIA = " + r + ".SECUENCIA";
            };
            for (const std::string& t : m_colTablas) {
                std::string filtro;
                if (t == "PRORRATA")
                    filtro = "EXISTS (SELECT 1 FROM [ORIGEN].[DECLARACIONES] d WHERE d.MODELO = '390' AND "
                             "d.DEC_NIF = [PRORRATA].DEC_NIF AND d.EJERCICIO = [PRORRATA].EJERCICIO AND "
                             "d.SECUENCIA = [PRORRATA].SECUENCIA)";
                else if (t != "DECLARACIONES")
                    filtro = "EXISTS (SELECT 1 FROM [ORIGEN].[DECLARACIONES] d WHERE " + clave(corchetes(t)) + ")";
                kovel::backup::CopiarTablaPorNombre(*base, "ORIGEN", t, filtro);
            }
            if (!tr.commit(err)) db::raise(err);
        }
        base->detach("ORIGEN", err);
        base->close();
    });
    return trap.ok();
}

bool clsImpDeclaraciones::booTransferirDeclaraciones(intercambio::ControlIntercambio* p_frmControl)
{
    const char* titulo = "booTransferirDeclaraciones";
    m_objControl = p_frmControl;
    kovel::ErrorTrap trap;
    bool bien = true;
    const std::string carpetaCopias = strCarpetaCopias.empty() ? kovel::paths::dataFolder() : strCarpetaCopias;
    if (lngDeclaracionesMarcadas() >= 1) {
        std::vector<std::string> declarantes;
        MostrarProgreso(strMensajeControl(31) + " ...", 0);
        trap.step(titulo, [&] { bien = booModificarOrigen(m_strBDCopiaOrigen, declarantes); });
        MostrarProgreso("Haciendo copia de seguimiento origen ...", 0);
        std::string error;
        if (bien && trap.ok() && m_booRealizarCopias)
            copiaPrivada(m_strBDCopiaOrigen, carpetaCopias + "/DOA.000", error);
        MostrarProgreso(strMensajeControl(32) + " ...", 0);
        if (bien && trap.ok()) trap.step(titulo, [&] { bien = booRealizarTransferencia(declarantes); });
        MostrarProgreso(strMensajeControl(33) + " ...", 0);
        if (bien && trap.ok() && m_booRealizarCopias)
            copiaPrivada(m_strBDCopiaDestino, carpetaCopias + "/DDA.000", error);
        if (bien && trap.ok()) {
            trap.step(titulo, [&] {
                if (m_dtbExclusiva) m_dtbExclusiva->close();
                m_dtbExclusiva.reset();
            });
            const std::string carpetaBak = carpetaCopias + "/_BAK";
            MostrarProgreso(strMensajeControl(34) + " ...", 0);
            trap.step(titulo, [&] {
                if (kovel::files::isFolder(carpetaBak)) return;
                std::string e;
                if (!kovel::files::createFolder(carpetaBak, false, &e)) {
                    kovel::showInformation("", strMensajeControl(35) + ": " + carpetaBak);
                    bien = false;
                    return;
                }
                kovel::files::shareFolder(carpetaBak, S_IRWXU);
            });
            MostrarProgreso(strMensajeControl(36) + " ...", 0);
            if (bien && trap.ok()) {
                // Each import keeps its own safety copy: a second import
                // within the same second takes the next free name, and no
                // copy is ever written over another.
                const std::string nombre = carpetaBak + "/" + marcaTiempo(false);
                std::string copia = nombre + ".BTD";
                for (int n = 2; kovel::files::exists(copia); ++n) copia = nombre + "_" + std::to_string(n) + ".BTD";
                std::string e;
                if (!kovel::files::copyFile(m_strBDDestino, copia, false, &e) ||
                    !kovel::files::shareFile(copia, S_IRUSR | S_IWUSR)) {
                    kovel::showInformation("booCopiarFichero",
                                           "Origen: " + m_strBDDestino + "\r\nDestino: " + copia + "\r\nError: " + e);
                    bien = false;
                }
            }
            MostrarProgreso(strMensajeControl(37) + " ...", 0);
            if (bien && trap.ok()) {
                std::string e;
                if (!kovel::backup::booReemplazarBD(m_strBDCopiaDestino, m_strBDDestino, e)) {
                    kovel::showInformation("booCopiarFichero", "Origen: " + m_strBDCopiaDestino +
                                                                   "\r\nDestino: " + m_strBDDestino + "\r\nError: " + e);
                    bien = false;
                }
            }
        }
    }
    LiberarRecursos();
    m_objControl = nullptr;
    return bien && trap.ok();
}

// ---- Export ----

bool clsImpDeclaraciones::booCargarDatosExportacion(const std::shared_ptr<db::Database>& p_Dtb,
                                                    intercambio::ControlIntercambio* p_objControl)
{
    m_objControl = p_objControl;
    m_colGruposDestino.reset();
    bool bien = false;
    kovel::ErrorTrap trap;
    trap.step("booCargarDatosExportacion", [&] { bien = booCargarDeclaracionesOrigen(std::string(), p_Dtb); });
    if (!bien || !trap.ok()) LiberarRecursos();
    m_objControl = nullptr;
    return bien && trap.ok();
}

bool clsImpDeclaraciones::booExportarDeclaraciones(const std::shared_ptr<db::Database>& p_Dtb,
                                                   const std::string& p_strFicheroDestino,
                                                   intercambio::ControlIntercambio* p_objControl)
{
    const char* titulo = "booExportarDeclaraciones";
    m_objControl = p_objControl;
    kovel::ErrorTrap trap;
    bool bien = true;
    auto paso = [&](auto&& f) {
        if (bien) bien = trap.step(titulo, f) && bien;
    };
    std::string copia, archivo;
    paso([&] {
        copia = ZEG_FIC::strNombreFicheroTemporal("BD");
        if (copia.empty()) bien = false;
    });
    // The copy is taken while the program keeps the database open: it is
    // taken again until two readings agree.
    paso([&] {
        const std::string origen = p_Dtb->path();
        bool igual = false;
        for (int a = 0; a <= 9 && !igual; ++a) {
            MostrarProgreso(strMensajeControl(26) + " (" + std::to_string(a) + ") ...", 0);
            kovel::files::removeFile(copia);
            std::string e;
            if (!copiaPrivada(origen, copia, e)) continue;
            std::ifstream f1(origen, std::ios::binary), f2(copia, std::ios::binary);
            igual = f1 && f2 &&
                    std::equal(std::istreambuf_iterator<char>(f1), std::istreambuf_iterator<char>(),
                               std::istreambuf_iterator<char>(f2), std::istreambuf_iterator<char>());
        }
        if (!igual) {
            kovel::showInformation("", strMensajeControl(27));
            bien = false;
        }
    });
    paso([&] {
        MostrarProgreso(strMensajeControl(28) + " ...", 0);
        std::vector<ClaveDeclaracion> claves;
        std::vector<PasoDeclaracion> borrados;
        for (int i = 1; i <= colDeclaraciones()->count(); ++i) {
            auto e = m_colDeclaraciones->item(i).objectAs<Collection>();
            if (marcada(e)) continue;
            std::int32_t secuencia = 0;
            const std::size_t c = anadirClave(claves, claveDe(e, "SECUENCIA", secuencia));
            borrados.push_back({c, secuencia, 0});
        }
        if (borrados.empty()) return;
        auto base = abrir(copia, true, false);
        db::DbError err;
        if (!base->cacheWholeFile(err)) db::raise(err);
        db::Transaction tr(base, err);
        if (!tr.active()) db::raise(err);
        {
            SentenciasDeclaracion sentencias(base);
            const std::string prefijo = strMensajeControl(29) + " ";
            for (std::size_t k = 0; k < borrados.size() && bien; ++k) {
                MostrarProgreso(prefijo + std::to_string(k + 1) + "/" + std::to_string(borrados.size()), 0);
                bien = booEjecutarPaso(sentencias, claves, borrados[k], true);
            }
        }
        if (bien && !tr.commit(err)) db::raise(err);
        base->close();
    });
    bool comprimido = false;
    paso([&] {
        MostrarProgreso(strMensajeControl(48) + " ...", 0);
        archivo = ZEG_FIC::strNombreFicheroTemporal("IE");
        if (archivo.empty()) return void(bien = false);
        kovel::files::removeFile(archivo);
        comprimido = true;
        clsCompresorZip zip;
        zip.AddFile(copia);
        if (!zip.booComprimir(archivo)) {
            kovel::showInformation("", strMensajeControl(64) + "\r\n\r\n" + archivo +
                                           (zip.strError.empty() ? "" : "\r\n\r\n" + zip.strError));
            bien = false;
        }
    });
    // Written beside the chosen file and renamed onto it: a failure never
    // leaves a partial file nor costs the one it would have replaced.
    paso([&] {
        MostrarProgreso(strMensajeControl(30) + " ...", 0);
        std::ifstream f(archivo, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        std::string e;
        if (!f.good() && !f.eof()) e = "No se pudo leer el archivo.";
        if (!e.empty() || !kovel::files::writeFileAtomically(p_strFicheroDestino, bytes, 0600, &e)) {
            // The copy routine's own box: the file the user chose is the
            // target, whatever name the export writes it under first.
            kovel::showInformation("Funciones generales de ficheros:booCopiarFichero",
                                   "Origen: " + archivo + "\r\nDestino: " + p_strFicheroDestino + "\r\nError: " + e);
            bien = false;
        }
    });
    if (comprimido) kovel::files::removeFile(archivo);
    if (!copia.empty()) BorrarCopia(copia);
    m_objControl = nullptr;
    return bien && trap.ok();
}
