// Invoice-book rows (F01, 390 and 391), prorrata rows (T01, 390) and the
// entities of a group (E01, 353) (see presentacion.h).
#include "main-program/filing/presentacion.h"
#include "main-program/filing/presentacion_interno.h"

#include "common/fcc.h"
#include "common/zeg_for.h"
#include "database/interfaz_almac_dao36.h"
#include "main-program/declarations/declaraciones.h"
#include "main-program/startup/kovel_main.h"
#include "objects/gestor_objetos.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "records/procesador_ficheros.h"

#include <cstdio>
#include <vector>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Currency;
using kovel::ErrorTrap;
using kovel::Value;
using presentacion::exigir;
namespace text = kovel::text;
namespace db = kovel::db;

namespace {

// The text comes back untrimmed. Callers trim the model and the year before using them; the NIF is
// used as it stands.
std::string strValor(const CollectionPtr& p_colDatos, const char* p_strObjeto, const char* p_strPropiedad)
{
    return exigir(p_colDatos).collection(p_strObjeto)->item(p_strPropiedad).toText();
}

// The row number as it ends the property names: 3 gives "03" and 12 gives "12".
std::string strDosCifras(int p_intFila)
{
    char t[8];
    std::snprintf(t, sizeof t, "%02d", p_intFila);
    return t;
}

// An amount of a prorrata row: the empty column is 0 (as the program stores
// 0), anything else must read as an amount.
Currency curColumna(const Value& p_valor)
{
    // Null, empty and blank are sorted out before the conversion, so error 13 is left for a column
    // that has content but does not read as an amount.
    if (p_valor.isNull() || p_valor.isEmpty() || text::trim(p_valor.toText()).empty())
        return Currency();
    const auto c = p_valor.toCurrency();
    if (!c)
        throw kovel::RuntimeError(13, "Type mismatch");
    return *c;
}

// The same rule as curColumna for a whole number; here it serves the percentage, where a null
// column becomes 0.
std::int32_t lngColumna(const Value& p_valor)
{
    if (p_valor.isNull() || p_valor.isEmpty() || text::trim(p_valor.toText()).empty())
        return 0;
    const auto l = p_valor.toLong();
    if (!l)
        throw kovel::RuntimeError(13, "Type mismatch");
    return *l;
}

// A T01 amount: two decimals, no separators, split; the cents without sign.
std::string strCentimos(Currency p_cur)
{
    // The amount is formatted as text first and then split, so the decimal separator is lost in
    // the joining. The sign is split off and not returned: 12.5 and -12.5 both give "1250".
    std::string signo, entero, decimal;
    ZEG_FOR::booTrocearNumero(FCC::strMEM_PAN(p_cur, false, 2, true), signo, entero, decimal);
    return entero + decimal;
}

// The entity map's text of a value by property (see strObtenerRegistroEntidad).
std::string strValorEntidad(const std::string& p_strPropiedad, const Value& p_valor, Currency p_curResultado)
{
    // Only the three properties below are converted. Any other one goes into the record as its own
    // text.
    const std::string propiedad = text::ucaseTrim(p_strPropiedad);
    if (propiedad == "PARTICIP") {
        // Thousandths of a point, truncated: 45.5 gives 45500.
        const Currency c = p_valor.toCurrency().value_or(Currency());
        // raw() counts ten-thousandths, so 45.5 is 455000 and a tenth of it is 45500. A value that
        // does not read as an amount counts as 0.
        return std::to_string(c.raw() / 10);
    }
    // Integer division cuts towards zero: -12.3456 is -123456 raw, gives -1234 and is written as
    // "1234". It works on p_curResultado, not on p_valor, so that amount and sign come from the
    // same figure.
    if (propiedad == "RDO_322") {
        // Cents of the absolute value, truncated; the sign goes apart.
        const std::int64_t centimos = p_curResultado.raw() / 100;
        return std::to_string(centimos < 0 ? -centimos : centimos);
    }
    // The sign is the minus or nothing; zero and positive results leave it empty.
    if (propiedad == "SIGNO_RDO322")
        return p_curResultado < Currency() ? "-" : "";
    return p_valor.toText();
}

} // namespace

// Adds one F01 record for each filled row of the book p_strLibro, "E" or "R". A row that fails
// does not stop the others: the loop goes on and the method returns false at the end, so on false
// p_colRegistros may already hold records of this book.
bool ClsPresentacion::booCargarFacturas(const CollectionPtr& p_colDatos, const CollectionPtr& p_colRegistros,
                                        const std::string& p_strLibro, const CollectionPtr& p_colAvisos)
{
    const char* titulo = "Cargar facturas";
    ErrorTrap trap;
    std::string modelo;
    if (!trap.step(titulo, [&] { modelo = text::trim(strValor(p_colDatos, "DECLARACION", "MODELO")); }))
        return false;
    // Other models have no invoice rows to add, which is a success and not a failure.
    if (modelo != "390" && modelo != "391")
        return true;

    for (int fila = 1; fila <= 12; ++fila) {
        std::string serie;
        std::int32_t inicio = 0, fin = 0;
        bool fallo = false;
        // False has two meanings, told apart by fallo: a blank row, which is passed over, or a row
        // that could not be read, which makes the whole book fail.
        if (!booRecuperarFacturas(p_colDatos, fila, p_strLibro, serie, inicio, fin, fallo)) {
            // A blank series is no row; a row that cannot be read fails the book.
            if (fallo)
                trap.markFailed();
            continue;
        }
        trap.step(titulo, [&] {
            auto lista = Collection::create();
            // The values carry no keys, so strCOL_FTO can tell them apart only by position: record
            // type, book, series, first number, last number.
            lista->add(Value("F01"));
            lista->add(Value(p_strLibro));
            lista->add(Value(serie));
            lista->add(Value(inicio));
            lista->add(Value(fin));
            const std::string registro = exigir(KOVEL_MAIN::objProcesadorFicheros).strCOL_FTO("F01", lista, p_colAvisos);
            if (registro.empty())
                trap.markFailed();
            else
                exigir(p_colRegistros).add(Value(registro));
        });
    }
    return trap.ok();
}

// Returns true only when the row has a series and both numbers were read. The outputs are reset
// first, so nothing of the row before survives in them.
bool ClsPresentacion::booRecuperarFacturas(const CollectionPtr& p_colDatos, int p_intFila, const std::string& p_strLibro,
                                           std::string& p_strSerie, std::int32_t& p_lngInicio, std::int32_t& p_lngFin,
                                           bool& p_booFallo)
{
    const char* titulo = "Recuperar facturas";
    p_strSerie.clear();
    p_lngInicio = 0;
    p_lngFin = 0;
    p_booFallo = false;
    bool hayFila = false;
    ErrorTrap trap;
    trap.step(titulo, [&] {
        // The book chooses the prefix and the row number the ending: book "E" and row 3 read
        // EMI_SERIE_03, EMI_INICIO_03 and EMI_FIN_03. Any other book letter is an error.
        const std::string prefijo = p_strLibro == "E" ? "EMI_" : p_strLibro == "R" ? "REC_" : "";
        if (prefijo.empty())
            throw kovel::RuntimeError(5, "Invalid procedure call or argument");
        const std::string fila = strDosCifras(p_intFila);
        const CollectionPtr facturas = exigir(p_colDatos).collection("FACTURAS");
        p_strSerie = facturas->item(prefijo + "SERIE_" + fila).toText();
        // Leaves the step without an error and with hayFila still false, which marks a blank row.
        // The numbers are not looked at, so whatever they hold cannot fail it.
        if (text::trim(p_strSerie).empty())
            return;
        auto numero = [&](const std::string& p_strPropiedad) {
            const auto l = facturas->item(p_strPropiedad).toLong();
            // Once there is a series, both numbers must read as whole numbers; otherwise the row
            // counts as failed and not as blank.
            if (!l)
                throw kovel::RuntimeError(13, "Type mismatch");
            return *l;
        };
        p_lngInicio = numero(prefijo + "INICIO_" + fila);
        p_lngFin = numero(prefijo + "FIN_" + fila);
        hayFila = true;
    });
    p_booFallo = !trap.ok();
    return hayFila && trap.ok();
}

// Reads all the prorrata rows of a 390 into memory first and formats them afterwards. A failure
// while reading returns before any record is added; a failure in a single row lets the rest go on
// and turns the result false.
bool ClsPresentacion::booCargarProrratas(const CollectionPtr& p_colDatos, const CollectionPtr& p_colRegistros,
                                         const CollectionPtr& p_colAvisos)
{
    const char* titulo = "Cargar prorratas";
    ErrorTrap trap;
    std::string modelo, nif, ejercicio;
    std::int32_t secuencia = 0;
    if (!trap.step(titulo, [&] {
            modelo = text::trim(strValor(p_colDatos, "DECLARACION", "MODELO"));
            ejercicio = text::trim(strValor(p_colDatos, "DECLARACION", "EJERCICIO"));
            // The sequence is part of the key of the query, so one that does not read as a number
            // ends the loading instead of searching with a zero.
            const auto s = p_colDatos->collection("DECLARACION")->item("SECUENCIA").toLong();
            if (!s)
                throw kovel::RuntimeError(13, "Type mismatch");
            secuencia = *s;
            nif = strValor(p_colDatos, "DECLARANTE", "NIF");
        }))
        return false;
    if (modelo != "390")
        return true;

    // The return's rows, in the order the database gives them; the key goes
    // in bound, never as statement text.
    auto filas = Collection::create();
    trap.step(titulo, [&] {
        db::DbError error;
        auto rs = exigir(exigir(KOVEL_MAIN::objBDEscritura).Dtb)
                      .openRecordset("SELECT CNAE, IMP_TOT, IMP_DED, TIPO, PORC, OBS FROM PRORRATA"
                                     " WHERE DEC_NIF = ?1 AND EJERCICIO = ?2 AND SECUENCIA = ?3",
                                     db::RecordsetType::ForwardOnly, error,
                                     std::vector<Value>{Value(nif), Value(ejercicio), Value(secuencia)});
        // Without a recordset the database's error is raised, so a failed query fails the step and
        // is not mistaken for a return without rows.
        if (!rs)
            db::raise(error);
        for (; !rs->eof(); rs->moveNext()) {
            auto fila = Collection::create();
            // Fields count from 0 and collection items from 1, so field i becomes item i + 1: CNAE
            // is 1, IMP_TOT 2, up to OBS, which is 6. booRecuperarProrratas reads by these
            // positions, so a change to the column list must be made there too.
            for (int i = 0; i < 6; ++i)
                fila->add(rs->field(i));
            filas->add(fila);
        }
    });
    if (!trap.ok())
        return false;

    for (int i = 1; i <= filas->count(); ++i) {
        std::string cnae, tipo, obs;
        Currency total, deducible;
        std::int32_t porcentaje = 0;
        if (!booRecuperarProrratas(filas, i, cnae, total, deducible, tipo, porcentaje, obs)) {
            trap.markFailed();
            continue;
        }
        trap.step(titulo, [&] {
            auto lista = Collection::create();
            lista->add(Value("T01"));
            lista->add(Value(cnae));
            lista->add(Value(strCentimos(total)));
            lista->add(Value(strCentimos(deducible)));
            lista->add(Value(tipo));
            // A percentage of 0 is written as blank, and a null column arrives here as 0, so both
            // give the same record; 45 gives "45".
            lista->add(Value(porcentaje == 0 ? std::string() : std::to_string(porcentaje)));
            lista->add(Value(obs));
            const std::string registro = exigir(KOVEL_MAIN::objProcesadorFicheros).strCOL_FTO("T01", lista, p_colAvisos);
            if (registro.empty())
                trap.markFailed();
            else
                exigir(p_colRegistros).add(Value(registro));
        });
    }
    return trap.ok();
}

bool ClsPresentacion::booRecuperarProrratas(const CollectionPtr& p_colFilas, int p_intFila, std::string& p_strCNAE,
                                            Currency& p_curImpTot, Currency& p_curImpDed, std::string& p_strTipo,
                                            std::int32_t& p_lngPorc, std::string& p_strObs)
{
    p_strCNAE.clear();
    p_strTipo.clear();
    p_strObs.clear();
    p_curImpTot = Currency();
    p_curImpDed = Currency();
    p_lngPorc = 0;
    ErrorTrap trap;
    trap.step("Recuperar prorratas", [&] {
        const CollectionPtr fila = exigir(p_colFilas).collection(p_intFila);
        // Null text columns become empty text, so a missing CNAE, TIPO or OBS does not fail the
        // row.
        auto textoDe = [&](int i) {
            const Value& v = fila->item(i);
            return v.isNull() ? std::string() : v.toText();
        };
        p_strCNAE = textoDe(1);
        p_curImpTot = curColumna(fila->item(2));
        p_curImpDed = curColumna(fila->item(3));
        p_strTipo = textoDe(4);
        p_lngPorc = lngColumna(fila->item(5));
        p_strObs = textoDe(6);
    });
    return trap.ok();
}

// Builds the E01 records of a 353, the dominant entity first and the others by NIF. They are
// collected in a list of their own and handed over only when every entity has given its record and
// a dominant one was found, so a refused group leaves p_colRegistros as it was.
bool ClsPresentacion::booGenerarRegistrosEntidades(const CollectionPtr& p_colDatos,
                                                   const CollectionPtr& p_colRegistros,
                                                   const CollectionPtr& p_colAvisos)
{
    const char* titulo = "booGenerarRegistrosEntidades";
    ErrorTrap trap;
    std::string modelo, nif;
    if (!trap.step(titulo, [&] {
            modelo = text::trim(strValor(p_colDatos, "DECLARACION", "MODELO"));
            nif = strValor(p_colDatos, "DECLARANTE", "NIF");
        }))
        return false;
    if (modelo != "353")
        return true;

    CollectionPtr entidades;
    trap.step(titulo, [&] {
        // A return without the list is accepted and adds nothing; a list that is there but empty
        // is refused with a message.
        const Value* lista = exigir(p_colDatos).find("LISTA_ENTIDADES");
        if (lista)
            entidades = lista->objectAs<Collection>();
    });
    if (!trap.ok())
        return false;
    if (!entidades)
        return true;
    if (entidades->empty()) {
        kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, "",
                           "La declaración no contiene entidades registradas.");
        return false;
    }

    // By NIF in code order; a NIF twice is a run-time error (a key taken).
    std::vector<CollectionPtr> ordenadas;
    if (!trap.step(titulo, [&] {
            // Adding under the NIF as key is what detects a repeated one; the sorting below would
            // not notice it.
            auto porNif = Collection::create();
            for (const auto& e : *entidades) {
                const CollectionPtr entidad = e.value.objectAs<Collection>();
                porNif->add(entidad, exigir(entidad).item("NIF").toText());
            }
            // Takes out the entity with the lowest NIF on each turn until none is left. The
            // comparison goes by character code, so digits come before letters and capitals before
            // small letters.
            while (!porNif->empty()) {
                int menor = 1;
                for (int i = 2; i <= porNif->count(); ++i)
                    if (porNif->collection(i)->item("NIF").toText() < porNif->collection(menor)->item("NIF").toText())
                        menor = i;
                ordenadas.push_back(porNif->collection(menor));
                porNif->remove(menor);
            }
        }))
        return false;

    auto propios = Collection::create();
    bool dominanteVista = false;
    for (const CollectionPtr& entidad : ordenadas) {
        // Asked of the entity itself; the NIF and share written for the dominant one are changed
        // only in the copy made by strObtenerRegistroEntidad.
        const bool dominante = KOVEL_MAIN::booEntidadDominante(entidad);
        const std::string registro = strObtenerRegistroEntidad(entidad, nif, p_colAvisos);
        if (registro.empty()) {
            kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, "",
                               "Error al obtener registro de entidad");
            trap.markFailed();
            break;
        }
        if (dominante) {
            dominanteVista = true;
            // Moves the dominant entity to the front without disturbing the others: with B, C and
            // D sorted and C dominant, the list goes from B to C, B and ends as C, B, D. When it
            // is the first to arrive there is nothing to put it before, and the plain add below
            // serves.
            if (!propios->empty()) {
                propios->addBefore(Value(registro), 1);
                continue;
            }
        }
        propios->add(Value(registro));
    }
    // A group in which no entity was recognised as dominant is refused, even if all its records
    // were built.
    if (!dominanteVista) {
        kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, "",
                           "No se encontró la entidad dominante.");
        trap.markFailed();
    }
    if (trap.ok())
        trap.step(titulo, [&] {
            for (const auto& e : *propios)
                exigir(p_colRegistros).add(e.value);
        });
    return trap.ok();
}

// Gives the E01 text of one entity, or empty text if a step failed or the generation left a new
// notice. The caller takes empty as a failure of the whole group.
std::string ClsPresentacion::strObtenerRegistroEntidad(const CollectionPtr& p_objEntidad, const std::string& p_strNif,
                                                       const CollectionPtr& p_colAvisos)
{
    const char* titulo = "strObtenerRegistroEntidad";
    const char* objeto = "ENTIDAD_353";
    std::string registro;
    ErrorTrap trap;
    trap.step(titulo, [&] {
        auto& objetos = exigir(KOVEL_MAIN::objGestorObjetos);
        // The return's own entity stays as it is.
        auto copia = Collection::create();
        if (!objetos.booCopiarObjeto(objeto, p_objEntidad, copia)) {
            trap.markFailed();
            return;
        }
        if (KOVEL_MAIN::booEntidadDominante(p_objEntidad)) {
            // The dominant entity is written with the NIF of the return's declarant and a share of
            // 100, which strValorEntidad turns into 100000.
            objetos.AsignarValor(objeto, "NIF", Value(p_strNif), copia);
            objetos.AsignarValor(objeto, "PARTICIP", Value(*Currency::fromUnits(100)), copia);
        }
        // Read once, because the properties RDO_322 and SIGNO_RDO322 are both derived from it. A
        // result that does not read as an amount counts as 0.
        const Currency resultado = copia->item("RDO_322").toCurrency().value_or(Currency());
        auto propiedades = Collection::create();
        objetos.ObtenerListaPropiedades(objeto, propiedades);
        auto mapa = Collection::create();
        for (const auto& e : *propiedades) {
            const std::string propiedad = e.value.toText();
            // The key is built from the number lngContador gives the property: 7 gives "K_7". Two
            // properties with the same number would ask for the same key.
            const std::string clave = "K_" + std::to_string(objetos.lngContador(objeto, propiedad));
            mapa->add(Value(strValorEntidad(propiedad, copia->item(propiedad), resultado)), clave);
        }
        // The count before the call separates this entity's notices from earlier ones. Any new
        // notice voids the record, even if its text was built; without a notice collection this
        // test is left out.
        const int antes = p_colAvisos ? p_colAvisos->count() : 0;
        registro = exigir(KOVEL_MAIN::objProcesadorFicheros).strGenerarRegistro("E01", mapa, p_colAvisos);
        if (p_colAvisos && p_colAvisos->count() != antes)
            registro.clear();
    });
    return trap.ok() ? registro : std::string();
}
