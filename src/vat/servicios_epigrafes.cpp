// Heading, module, season and prorrata lookups of the simplified regime, and
// the engine services built on them (see servicios_epigrafes.h).
#include "vat/servicios_epigrafes.h"

#include "vat/actividad_principal.h"
#include "vat/estado_iva.h"
#include "vat/funciones_iva.h"
#include "vat/gestor_iva.h"
#include "vat/headings/control_epigrafes.h"
#include "vat/validaciones_epigrafes.h"

#include "common/fcc.h"
#include "database/interfaz_almac_dao36.h"
#include "database/sql_literal.h"
#include "platform/database.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "platform/value.h"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Currency;
using kovel::ErrorTrap;
using kovel::Value;

namespace {

// Hands out the engine's read interface, or raises error 91 when the engine state holds none. The
// lookups ask for it before they look at the kept answers, so without an interface they fail even
// for a question answered earlier.
clsInterfazAlmacDAO36& lectura()
{
    auto& idl = estadoIVA().IDL;
    if (!idl)
        throw kovel::RuntimeError(91, "Object variable or With block variable not set");
    return *idl;
}

// A row of a query as its texts, trimmed; a Null is the empty text.
std::string campo(const CollectionPtr& fila, std::string_view nombre)
{
    return kovel::text::trim(fila->item(nombre).toText());
}

// The answers of the lookups below, kept for the connection they came from.
//
// A full 310 or 391 recalculation asks the same few rows some thirty times.
// Nothing can change what a read-only connection reads while it is open
// (the read database is opened read-only, and no program writes it while
// one runs), so the answer of a lookup on such a connection is kept and
// handed out again as a copy of the rows the query gave.
// States: empty, or holding the answers of one connection, known by a weak
// reference to it. A lookup on any other connection (a new one, the engine
// given another, the old one gone) empties it first; a writable or closed
// connection is always asked and nothing of it kept. Only a query that ran
// is kept: a failure, which the database interface has reported, is asked
// again the next time.
class RespuestasLectura {
public:
    // The answers of the engine's connection; nullptr when it keeps none.
    static RespuestasLectura* de(const clsInterfazAlmacDAO36& idl)
    {
        // Decides whether the answers may be used for this interface. A missing, closed or
        // writable connection gives nullptr, and the callers then query directly and keep nothing.
        RespuestasLectura& r = unicas();
        const auto& base = idl.Dtb;
        if (!base || !base->isOpen() || !base->isReadOnly())
            return nullptr;
        // The base is known to be non-null here, while lock() gives null once the remembered
        // connection is gone. An expired reference therefore never matches, even if a new
        // connection object happens to sit at the old address.
        if (r.m_base.lock() != base) {
            r.vaciar();
            r.m_base = base;
        }
        return &r;
    }
    static void olvidar() { unicas().vaciar(); }

    // A query's rows (a copy), or nothing when they were never kept.
    std::optional<CollectionPtr> filas(const std::string& clave) const
    {
        const auto it = m_filas.find(clave);
        if (it == m_filas.end())
            return std::nullopt;
        // The copy lets the caller change or extend its rows without altering what the next lookup
        // receives.
        return copia(it->second);
    }
    void guardarFilas(const std::string& clave, const CollectionPtr& filas) { m_filas[clave] = copia(filas); }

    // A single value: the outer nothing when never kept, the inner one when
    // the query found no row.
    std::optional<std::optional<std::string>> valor(const std::string& clave) const
    {
        const auto it = m_valores.find(clave);
        if (it == m_valores.end())
            return std::nullopt;
        return it->second;
    }
    void guardarValor(const std::string& clave, std::optional<std::string> valor)
    {
        m_valores[clave] = std::move(valor);
    }

    // A key that no two different lookups share: each component is written
    // with its length in front.
    static std::string clave(std::initializer_list<std::string_view> piezas)
    {
        // The length in front marks where a piece ends. The pieces "AB" and "C" give "2:AB1:C",
        // while "A" and "BC" give "1:A2:BC"; joined plainly, both would be "ABC".
        std::string k;
        for (const auto p : piezas) {
            k += std::to_string(p.size());
            k += ':';
            k += p;
        }
        return k;
    }

private:
    // The one store of the program, built on first use. Since it is static, the pointer de()
    // returns stays valid for the whole lookup.
    static RespuestasLectura& unicas()
    {
        static RespuestasLectura r;
        return r;
    }
    // Drops the connection reference together with both maps, so answers never outlive the
    // connection they are filed under.
    void vaciar()
    {
        m_base.reset();
        m_filas.clear();
        m_valores.clear();
    }
    // The rows with every row copied, so that nobody who is handed them
    // can change what is kept.
    static CollectionPtr copia(const CollectionPtr& filas)
    {
        // Copies one level down: an entry that is itself a collection is cloned, another value is
        // added as it stands. The order and the keys are carried over, so a copy is read exactly
        // like the original.
        auto nuevas = Collection::create();
        nuevas->reserve(filas->count());
        for (const auto& e : *filas) {
            if (auto fila = e.value.objectAs<Collection>())
                nuevas->add(std::make_shared<Collection>(*fila), e.key);
            else
                nuevas->add(e.value, e.key);
        }
        return nuevas;
    }

    std::weak_ptr<kovel::db::Database> m_base;
    std::unordered_map<std::string, CollectionPtr> m_filas;
    std::unordered_map<std::string, std::optional<std::string>> m_valores;
};

// The rows of a stored query with its parameters bound; False when the
// query failed (the database interface has shown why).
bool consultar(const char* consulta, std::initializer_list<std::pair<const char*, std::string>> parametros,
               CollectionPtr& filas)
{
    // Looks in the kept answers first and runs the stored query only on a miss. The values travel
    // as bound parameters and never become part of the statement text.
    clsInterfazAlmacDAO36& idl = lectura();
    RespuestasLectura* guardadas = RespuestasLectura::de(idl);
    std::string clave;
    if (guardadas) {
        // The key is the query name followed by the name and value of each parameter, in the order
        // given. MARCA_COMIS_EPIG_310 asked with EPIGRAFE = 1501 becomes
        // "20:MARCA_COMIS_EPIG_3108:EPIGRAFE4:1501".
        clave = RespuestasLectura::clave({consulta});
        for (const auto& [nombre, valor] : parametros)
            clave += RespuestasLectura::clave({nombre, valor});
        if (auto kept = guardadas->filas(clave)) {
            filas = std::move(*kept);
            return true;
        }
    }
    auto col = Collection::create();
    for (const auto& [nombre, valor] : parametros) {
        // The database interface takes a parameter as a small collection with the entries
        // PARAMETRO and VALOR.
        auto p = Collection::create();
        p->add(Value(std::string(nombre)), "PARAMETRO");
        p->add(Value(valor), "VALOR");
        col->add(p);
    }
    // Starts a new list, so rows the caller's pointer held from an earlier query do not mix with
    // these. filaPeriodoOGeneral relies on this when it asks twice into the same variable.
    filas = Collection::create();
    const bool hecha = idl.booObtenerDatosQuery(consulta, col, filas);
    // A query that succeeded with no rows is kept too, so a heading without a definition is not
    // asked for again on the same connection.
    if (hecha && guardadas)
        guardadas->guardarFilas(clave, filas);
    return hecha;
}

// The row of the period, else the row of "-"; nullptr when neither (or a
// query failed).
template <class Consulta>
CollectionPtr filaPeriodoOGeneral(const std::string& periodo, Consulta&& consulta)
{
    CollectionPtr filas;
    // A failed query ends the search here. Falling back to the "-" row would pass off the general
    // definition as the period's own when it is not known whether the period has one.
    if (!consulta(periodo, filas))
        return nullptr;
    // With period "2T" and no row for it, the query runs again with "-". Only if that also fails
    // or comes back empty is there no row at all.
    if (filas->count() == 0 && (!consulta(std::string("-"), filas) || filas->count() == 0))
        return nullptr;
    // Collections count from 1. If the query gives several rows, the first one decides.
    return filas->collection(1);
}

// The stored module query of a definition table; nullptr for any other name.
const char* consultaModulo(const std::string& tabla)
{
    // Turns a table name into the name of a fixed stored query, so the caller's text never reaches
    // the database. A further definition table needs its own pair here.
    if (tabla == "EPIG_310")
        return "MODULO_EPIG_310";
    if (tabla == "EPIG_391")
        return "MODULO_EPIG_391";
    return nullptr;
}

// The gate that lets valorTemporada put a table name into statement text; a name added here
// becomes readable through that function.
bool tablaTemporada(const std::string& tabla)
{
    return tabla == "LISTA_TEMPORADA_310" || tabla == "LISTA_TEMPORADA_391";
}

// The first value of "SELECT <columna> FROM <tabla> WHERE CODIGO = <code>";
// the table is one of the two season tables and the code a number, so the
// text holds nothing that came from outside as text. False when no row.
bool valorTemporada(const std::string& tabla, const char* columna, std::int32_t codigo, std::string& valor)
{
    // Checked before the interface is asked for, so an unknown table gives False even when no read
    // connection is set. In the False cases valor keeps what the caller had in it.
    if (!tablaTemporada(tabla))
        return false;
    clsInterfazAlmacDAO36& idl = lectura();
    RespuestasLectura* guardadas = RespuestasLectura::de(idl);
    // The column comes from literals in the callers. The finished statement also serves as the key
    // of the kept value, which is enough because it contains table, column and code.
    const std::string sql =
        std::string("SELECT ") + columna + " FROM " + tabla + " WHERE CODIGO = " + std::to_string(codigo);
    if (guardadas) {
        if (auto kept = guardadas->valor(sql)) {
            // The answer is kept but empty: the season was asked for before and has no row, so
            // False is given without a new query.
            if (!*kept)
                return false;
            valor = **kept;
            return true;
        }
    }
    auto filas = Collection::create();
    if (!idl.booRecuperarDatosSQL(sql, filas, false))
        return false;
    // Stays empty when the query ran without finding a row, and is kept in that form. A failed
    // query has already returned above and leaves nothing behind.
    std::optional<std::string> hallado;
    if (filas->count() > 0)
        hallado = filas->collection(1)->item(1).toText();
    if (guardadas)
        guardadas->guardarValor(sql, hallado);
    if (!hallado)
        return false;
    valor = *hallado;
    return true;
}

} // namespace

namespace CalculosIVA {

void OlvidarRespuestasLectura()
{
    // The connection is recognised by its object, so the same object handed to the engine again
    // would still match and bring back the old answers. This call forces them to be read anew.
    RespuestasLectura::olvidar();
}

std::int32_t lngCodigoTemporada(const std::string& p_strTexto)
{
    // In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const double v = std::nearbyint(kovel::leadingNumber(p_strTexto));
    // The range is tested before the cast, because converting a double that does not fit an
    // integer is undefined. Written as a negation, the test also sends a NaN to the overflow
    // error.
    if (!(v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()))
        throw kovel::RuntimeError(kovel::err::Overflow, "Overflow");
    return static_cast<std::int32_t>(v);
}

// Asks with the same heading and year for the period and then, if needed, for "-". A failure
// inside the step leaves the row null, which booLeerModulo and ModulosCerrados accept as no
// definition.
CollectionPtr colFilaModulos(const std::string& p_strEpigrafe, const std::string& p_strTabla,
                             const std::string& p_strEjercicio, const std::string& p_strPeriodo)
{
    const char* consulta = consultaModulo(p_strTabla);
    if (!consulta)
        return nullptr;
    CollectionPtr fila;
    ErrorTrap trap;
    trap.step("booRecuperarModulo", [&] {
        fila = filaPeriodoOGeneral(p_strPeriodo, [&](const std::string& periodo, CollectionPtr& filas) {
            return consultar(consulta,
                             {{"EPIGRAFE", p_strEpigrafe}, {"EJERCICIO", p_strEjercicio}, {"PERIODO", periodo}},
                             filas);
        });
    });
    return fila;
}

// Reads one module out of a row already fetched, without touching the database. True means that
// the row exists and the number is 1 to 7, not that the four fields could be converted.
bool booLeerModulo(const CollectionPtr& p_colFila, std::int16_t p_intModulo, Currency& p_curModulo,
                   Currency& p_curPorcentaje, bool& p_booMarcaCorr, std::string& p_strCodigo)
{
    const char* t = "booRecuperarModulo";
    if (!p_colFila || p_intModulo < 1 || p_intModulo > 7)
        return false;
    ErrorTrap trap;
    const std::string n = std::to_string(p_intModulo);
    // The four reads are separate steps, so a field that cannot be read leaves its own output as
    // it was and the others are still filled. Module 3 reads MOD3, PORC3 and COD3.
    trap.step(t, [&] { p_curModulo = FCC::curBAS_MEM(campo(p_colFila, "MOD" + n), p_intModulo == 1 ? 3 : 2); });
    trap.step(t, [&] { p_curPorcentaje = FCC::curBAS_MEM(campo(p_colFila, "PORC" + n), 2); });
    trap.step(t, [&] { p_strCodigo = campo(p_colFila, "COD" + n); });
    // The correction mark belongs to the row and has no module number, so it comes out the same
    // whichever module is asked for.
    trap.step(t, [&] { p_booMarcaCorr = campo(p_colFila, "MARCA_CORR") == "X"; });
    return true;
}

std::vector<std::int16_t> ModulosCerrados(const CollectionPtr& p_colFila, std::int16_t p_intModulos)
{
    std::vector<std::int16_t> cerrados;
    bool cero = false;
    // With module values 12, 5, 0 and 8 and a limit of 4, the result is 3 and 4: module 4 has a
    // value of its own but follows a zero. Numbers above 7 are refused by booLeerModulo and
    // skipped.
    for (std::int16_t m = 1; m <= p_intModulos; ++m) {
        // Declared inside the loop so that each module starts from zero. A value that fails to
        // convert therefore counts as zero and closes the module, not as the amount of the one
        // before.
        Currency importe, porcentaje;
        bool marca = false;
        std::string codigo;
        if (!booLeerModulo(p_colFila, m, importe, porcentaje, marca, codigo))
            continue;
        // Once set, the flag stays set for the rest of the loop; this is what closes the later
        // modules.
        cero = cero || importe == Currency();
        if (cero)
            cerrados.push_back(m);
    }
    return cerrados;
}

bool booRecuperarModulo(const std::string& p_strEpigrafe, std::int16_t p_intModulo, Currency& p_curModulo,
                        Currency& p_curPorcentaje, bool& p_booMarcaCorr, const std::string& p_strTabla,
                        const std::string& p_strEjercicio, const std::string& p_strPeriodo, std::string& p_strCodigo)
{
    // Tested here as well as in booLeerModulo, so that a number out of range does not cost a
    // query.
    if (p_intModulo < 1 || p_intModulo > 7)
        return false;
    return booLeerModulo(colFilaModulos(p_strEpigrafe, p_strTabla, p_strEjercicio, p_strPeriodo), p_intModulo,
                         p_curModulo, p_curPorcentaje, p_booMarcaCorr, p_strCodigo);
}

bool booRecuperarEpiComisiones(const std::string& p_strEpigrafe, Currency& p_curComision, bool& p_booModulo1,
                               bool& p_booOtroModulo, const std::string& p_strPeriodo)
{
    const char* t = "booRecuperarEpiComisiones";
    ErrorTrap trap;
    CollectionPtr fila;
    trap.step(t, [&] {
        // No year is passed to this query, unlike the module lookup, which filters by EJERCICIO.
        fila = filaPeriodoOGeneral(p_strPeriodo, [&](const std::string& periodo, CollectionPtr& filas) {
            return consultar("COMISION_EPIG_310", {{"EPIGRAFE", p_strEpigrafe}, {"PERIODO", periodo}}, filas);
        });
    });
    if (!fila)
        return false;
    std::int32_t k = 0;
    // The mark is the number of the module that holds the commission. If it cannot be read, k
    // stays 0 and the heading counts as having no commission.
    trap.step(t, [&] { k = FCC::lngPAN_MEM(campo(fila, "MARCA_COMIS")); });
    if (k <= 0)
        return false;
    trap.step(t, [&] {
        if (k > 7)
            throw kovel::RuntimeError(kovel::err::SubscriptOutOfRange, "Subscript out of range");
        // A mark of 3 takes the amount from MOD3 and sets p_booOtroModulo; a mark of 1 takes it
        // from MOD1 and sets p_booModulo1. Two decimals are used for module 1 too, where
        // booLeerModulo reads three.
        p_curComision = FCC::curBAS_MEM(campo(fila, "MOD" + std::to_string(k)), 2);
    });
    // The other flag is not cleared, so the caller must pass both in as False to tell the two
    // cases apart.
    if (k == 1)
        p_booModulo1 = true;
    else
        p_booOtroModulo = true;
    return true;
}

// Reads the list directly at each call, outside the kept answers. A failed read leaves p_colLista
// unchanged.
void CargarEPIG_SIMP(const std::string& p_strQuery, const CollectionPtr& p_colLista)
{
    const char* t = "CargarEPIG_SIMP";
    ErrorTrap trap;
    auto filas = Collection::create();
    bool leidas = false;
    trap.step(t, [&] {
        // A stored query is opened by its name alone, as a table would be.
        std::string sql = p_strQuery;
        // Text without white space is taken for the name of a query or table, anything else for a
        // full statement. A name that bracketedName does not accept ends the step with nothing
        // loaded.
        if (sql.find_first_of(" \t\r\n") == std::string::npos) {
            const auto nombre = kovel::sqltext::bracketedName(sql);
            if (!nombre)
                return;
            sql = "SELECT * FROM " + *nombre;
        }
        leidas = lectura().booRecuperarDatosSQL(sql, filas, false);
    });
    if (!leidas)
        return;
    // Each row has its own step, so a row that fails, for instance on a repeated key, does not
    // stop the ones after it.
    for (const auto& entrada : *filas) {
        trap.step(t, [&] {
            auto fila = entrada.value.objectAs<Collection>();
            // The columns are taken by position: code, Spanish text, Basque text. The stored query
            // must deliver them in this order, whatever their names are.
            const std::string codigo = fila->item(1).toText();
            auto nueva = Collection::create();
            nueva->add(Value(codigo), "CODIGO");
            nueva->add(Value(fila->item(2).toText()), "DES_CAS");
            nueva->add(Value(fila->item(3).toText()), "DES_EUS");
            p_colLista->add(nueva, "K_" + codigo);
        });
    }
}

std::string ObtenerDescripcionActEspecial(const std::string& p_strCodigo, const std::string& p_strExtension,
                                          const std::string& p_strIdioma)
{
    std::string descripcion;
    ErrorTrap trap;
    trap.step("ObtenerDescripcionActEspecial", [&] {
        CollectionPtr filas;
        // Code and extension are joined into a single parameter: "12" with "3" is looked up as
        // "123". A failed query and a missing row both leave the description empty.
        if (consultar("DESCRIPCION_EPIGRAFE_ESPECIAL", {{"CODIGO", p_strCodigo + p_strExtension}}, filas)
            && filas->count() > 0)
            descripcion = campo(filas->collection(1), p_strIdioma == "E" ? "DESCRIE" : "DESCRIC");
    });
    return descripcion;
}

void ObtenerIndiceTemporada(std::int32_t p_lngCodigo, Currency& p_curIndice)
{
    // Cleared before the lookup, so that an unknown season or a failure gives 0 and not the index
    // of a season asked for earlier.
    p_curIndice = Currency();
    ErrorTrap trap;
    trap.step("Obtener Indice Temporada", [&] {
        std::string valor;
        if (valorTemporada("LISTA_TEMPORADA_391", "IND_CORR", p_lngCodigo, valor))
            p_curIndice = FCC::curTextoConComa(valor);
    });
}

void ObtenerMarcaPDFTemporada(std::int32_t p_lngCodigo, std::int32_t& p_lngMarca, const std::string& p_strTabla)
{
    // Set to 0 first for the same reason as the season index; a table other than the two season
    // tables also ends with 0.
    p_lngMarca = 0;
    ErrorTrap trap;
    trap.step("Obtener Marca PDF Temporada", [&] {
        std::string valor;
        if (valorTemporada(p_strTabla, "MARCA_PDF", p_lngCodigo, valor))
            p_lngMarca = FCC::lngLeerPAN(valor);
    });
}

std::string strPorcentajeProrrata(Currency p_curImpTot, Currency p_curImpDed)
{
    const char* t = "Porcentaje Prorrata";
    // Leaves before the division below, which has no meaning for a zero total.
    if (p_curImpTot == Currency())
        return "";
    ErrorTrap trap;
    // A quotient beyond the amount range fails here and goes on with 0.
    Currency p;
    trap.step(t, [&] {
        auto cociente = Currency::fromDouble(p_curImpDed.toDouble() / p_curImpTot.toDouble() * 100.0);
        if (!cociente)
            throw kovel::RuntimeError(kovel::err::Overflow, "Overflow");
        p = *cociente;
    });
    // Rejects a negative percentage, as when the two amounts differ in sign, and one above 100,
    // when the deductible part exceeds the total. Exactly 0 and exactly 100 go on.
    if (p < Currency() || p > Currency::fromRaw(100 * Currency::kScale))
        return "";
    std::string resultado;
    trap.step(t, [&] {
        std::string signo, entero, decimales;
        // Splits the percentage into its whole part and two decimals. A deductible 100 out of 300
        // is 33.3333, split into 33 and 33, and gives 34; 100 out of 200 is 50.0000 and stays 50.
        FCC::SepararNumeroEnPartes(FCC::strMEM_BAS(p, 4), ".", signo, entero, decimales, 2);
        std::int32_t w = FCC::lngPAN_MEM(entero);
        if (FCC::lngPAN_MEM(decimales) > 0)
            ++w;
        else if (entero == "0" && p_curImpTot > Currency() && p_curImpDed > Currency())
            w = 1;
        resultado = FCC::strLngMEM_PAN(w, 0, false, false, false);
    });
    return resultado;
}

} // namespace CalculosIVA

// ---- The engine's services ----

bool clsGestorIVA::booPropiedadesModulo(const std::string& p_strEpigrafe, std::int16_t p_intMod, bool& p_booDesHab,
                                        bool& p_booIndCorr, const std::string& p_strTabla,
                                        const std::string& p_strEjercicio, const std::string& p_strPeriodo,
                                        std::string& p_strCodigo)
{
    bool encontrado = false;
    ErrorTrap trap;
    trap.step("booPropiedadesModulo", [&] {
        Currency importe, porcentaje;
        encontrado = CalculosIVA::booRecuperarModulo(p_strEpigrafe, p_intMod, importe, porcentaje, p_booIndCorr,
                                                     p_strTabla, p_strEjercicio, p_strPeriodo, p_strCodigo);
        // A module worth zero counts as disabled. The flag is only ever set, so the caller must
        // start it at False. Earlier modules are not considered here, whereas ModulosCerrados also
        // closes those that follow a zero.
        if (encontrado && importe == Currency())
            p_booDesHab = true;
    });
    return encontrado;
}

bool clsGestorIVA::booPropiedadesModulo(const std::string& p_strEpigrafe, std::int16_t p_intMod, bool& p_booDesHab,
                                        bool& p_booIndCorr, const std::string& p_strTabla,
                                        const std::string& p_strEjercicio, const std::string& p_strPeriodo)
{
    std::string codigo;
    return booPropiedadesModulo(p_strEpigrafe, p_intMod, p_booDesHab, p_booIndCorr, p_strTabla, p_strEjercicio,
                                p_strPeriodo, codigo);
}

bool clsGestorIVA::booIndiceCorrector(const std::string& p_strEpigrafe, const std::string& p_strTabla,
                                      const std::string& p_strEjercicio, const std::string& p_strPeriodo)
{
    try {
        bool desHab = false, corr = false;
        std::string codigo;
        // Module 1 is asked for merely to reach the row, since the correction mark is shared by
        // its modules. Without a definition, or on an exception that gets this far, the answer is
        // False.
        if (booPropiedadesModulo(p_strEpigrafe, 1, desHab, corr, p_strTabla, p_strEjercicio, p_strPeriodo, codigo))
            return corr;
    } catch (...) {
    }
    return false;
}

bool clsGestorIVA::booListaEpigrafes(const std::string& p_strSeccion, CollectionPtr& p_colDatos,
                                     bool p_booSinSeccion, bool p_booSoloSimp)
{
    bool resultado = false;
    ErrorTrap trap;
    trap.step("Lista Epigrafes", [&] {
        const auto& e = estadoIVA();
        // Holds pointers to the engine's list members, so the table is built without copying a
        // list or taking a reference to it.
        const std::pair<const char*, const CollectionPtr*> compartidas[] = {
            {"EPIG_SIMP_AGR", &e.colEpigSimpAgr},
            {"EPIG_SIMP_NO_AGR_391", &e.colEpigSimpNoAgr391},
            {"EPIG_SIMP_NO_AGR_310", &e.colEpigSimpNoAgr310},
            {"EPIG_SIMP_NO_AGR_310_COM", &e.colEpigSimpNoAgr310Com},
        };
        for (const auto& [clave, lista] : compartidas) {
            if (p_strSeccion == clave) {
                // The caller receives the engine's own list, not a copy, so a change made to it is
                // seen by the other users of that list. The two flags have no effect for these
                // four names.
                p_colDatos = *lista;
                resultado = true;
                return;
            }
        }
        // For the remaining sections a list supplied by the caller is filled in place; a new one
        // is created only when there is none.
        if (!p_colDatos)
            p_colDatos = Collection::create();
        resultado = ValidacionesIVA::booCargarEpigrafes(p_strSeccion, p_colDatos, p_booSinSeccion, p_booSoloSimp);
    });
    return resultado;
}

bool clsGestorIVA::booValEpigrafe(const std::string& p_strTipo, const std::string& p_strCod, std::string& p_strDes)
{
    bool resultado = false;
    ErrorTrap trap;
    trap.step("booValEpigrafe", [&] {
        CollectionPtr lista;
        // "EG" checks against the heading list the engine already holds. Other types are loaded by
        // name, and for the four shared lists the local pointer is simply switched to the
        // engine's.
        if (p_strTipo == "EG") {
            lista = estadoIVA().colEpigrafes;
        } else {
            lista = Collection::create();
            booListaEpigrafes(p_strTipo, lista, false, false);
        }
        resultado = ValidacionesIVA::booValidarEpigrafe(lista, p_strCod, p_strDes);
    });
    return resultado;
}

std::string clsGestorIVA::strDescripcionActividadEspecial(const std::string& p_strCodigo, const std::string& p_strExt,
                                                          const std::string& p_strIdioma)
{
    return CalculosIVA::ObtenerDescripcionActEspecial(p_strCodigo, p_strExt, p_strIdioma);
}

bool clsGestorIVA::booEpiEspecial75(const std::string& p_strEpigrafe, bool& p_boo75, const std::string& p_strPeriodo)
{
    bool resultado = false;
    ErrorTrap trap;
    trap.step("booEpiEspecial", [&] {
        Currency comision;
        bool modulo1 = false, otro = false;
        resultado = CalculosIVA::booRecuperarEpiComisiones(p_strEpigrafe, comision, modulo1, otro, p_strPeriodo);
        // Written only when the heading has a commission: True if it sits in module 1, False if in
        // another. Otherwise p_boo75 keeps the caller's value, so the return value has to be
        // looked at first.
        if (resultado)
            p_boo75 = modulo1;
    });
    return resultado;
}

bool clsGestorIVA::booActPrincipalSimpl(const CollectionPtr& p_colDatos)
{
    // An exception during validation counts as not being a simplified principal activity and is
    // not shown. The two kinds found are discarded, as this answer does not distinguish them.
    try {
        bool agricola = false, noAgricola = false;
        return ValidacionesIVA::booValidarActPrincipalSimp(p_colDatos, agricola, noAgricola);
    } catch (...) {
        return false;
    }
}

bool clsGestorIVA::booEsActividadPpal(const CollectionPtr& p_colDatos, bool p_booSA, bool p_booSNA,
                                      const std::string& p_strEpigrafe, const std::string& p_strMarca)
{
    bool resultado = false;
    ErrorTrap trap;
    trap.step("Es Actividad Principal", [&] {
        bool agricola = false, noAgricola = false;
        if (!ValidacionesIVA::booValidarActPrincipalSimp(p_colDatos, agricola, noAgricola))
            return;
        // Both kinds must agree with what the caller asks for: a principal activity found to be
        // agricultural does not match a request with p_booSA False.
        if (agricola != p_booSA || noAgricola != p_booSNA)
            return;
        // The mark "S" settles it without reading the declarant. Otherwise the heading must equal
        // the declarant's ACT_EPI, which is trimmed while p_strEpigrafe is compared as it comes.
        resultado = p_strMarca == "S"
                    || p_strEpigrafe
                           == kovel::text::trim(FuncionesIVA::strValor(estadoIVA().strDecl, p_colDatos, "ACT_EPI"));
    });
    return resultado;
}

void clsGestorIVA::ActividadPrincipal_a_Simplificada(const CollectionPtr& p_colDatos, const std::string& p_strObjeto)
{
    const char* t = "TraspasarPrincipal_a_Simplificada";
    const auto& e = estadoIVA();
    ErrorTrap trap;
    std::string codigo;
    trap.step(t, [&] { codigo = kovel::text::trim(FuncionesIVA::strValor(e.strDecl, p_colDatos, "ACT_EPI")); });
    bool agricola = false, noAgricola = false;
    if (!ValidacionesIVA::booValidarActPrincipalSimp(p_colDatos, agricola, noAgricola))
        return;
    // The object is fetched and written inside one step per property, so a property that is
    // refused does not keep the following ones from being written.
    auto escribir = [&](const std::string& propiedad, const std::string& valor) {
        trap.step(t, [&] {
            auto inst = p_colDatos->collection(p_strObjeto);
            gestorObjetosIVA().AsignarValor(p_strObjeto, propiedad, Value(valor), inst);
        });
    };
    // Tested first, so if both kinds were set only the agricultural property would be written. For
    // the code 68320 nothing is written at all.
    if (agricola) {
        if (codigo != "68320")
            escribir("EPI_ACT_1", codigo);
        return;
    }
    if (!noAgricola)
        return;
    bool comision = false;
    // Only the 310 object looks up the commission mark; another object leaves it False and goes to
    // row 1.
    if (p_strObjeto == e.str310) {
        trap.step(t, [&] {
            CollectionPtr filas;
            // A mark of exactly 1 selects row 6, and any other value or a missing row selects row
            // 1. The query takes no period, so the first row found decides.
            if (consultar("MARCA_COMIS_EPIG_310", {{"EPIGRAFE", "1" + codigo}}, filas) && filas->count() > 0)
                comision = kovel::leadingNumber(campo(filas->collection(1), "MARCA_COMIS")) == 1.0;
        });
    }
    const std::string fila = comision ? "6" : "1";
    // The heading is the section digit followed by the code. Code 501 without a commission writes
    // EPIGRAFE_1 = 1501, EPI_COD_1 = 501 and EPI_SEC_1 = 1, and the three must stay in agreement.
    escribir("EPIGRAFE_" + fila, "1" + codigo);
    escribir("EPI_COD_" + fila, codigo);
    escribir("EPI_SEC_" + fila, "1");
}

std::string clsGestorIVA::strTemporada(std::int32_t p_lngCodigo, const std::string& p_strTabla)
{
    std::string texto;
    ErrorTrap trap;
    trap.step("Obtener Descripción Temporada", [&] {
        std::string valor;
        // Language "E" reads the Basque text and every other language the Spanish one. A season
        // without a row, or a table that is not a season table, gives an empty text.
        if (valorTemporada(p_strTabla, estadoIVA().strIdioma == "E" ? "TXT_EUS" : "TXT_CAS", p_lngCodigo, valor))
            texto = valor;
    });
    return texto;
}

std::string clsGestorIVA::strPorcentajeProrrataCalculado(Currency p_curImpTot, Currency p_curImpDed)
{
    std::string texto;
    ErrorTrap trap;
    trap.step("Porcentaje Prorrata Calculado",
              [&] { texto = CalculosIVA::strPorcentajeProrrata(p_curImpTot, p_curImpDed); });
    return texto;
}
