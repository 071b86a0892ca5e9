// The rows the data file is built from, held to what the filing and the
// print module's loading rely on, on the generated read database: the file
// counters of the declaration records, the box tables against both
// programs' definitions, the widths of what the filing run sets, and the
// filing's own messages.
#include "main-program/filing/valores_partida.h"

#include "platform/currency.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/testing/databases.h"
#include "platform/text.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

using kovel::Value;
namespace text = kovel::text;
using ::testing::IsEmpty;

namespace {

using Fila = std::map<std::string, std::string>;

// Reads a whole result as text, keyed by column name or alias. Null and empty text both come out
// as "", which the tests rely on to spot missing joined rows. A query that does not open is
// reported as a failure and gives no rows, so callers that need some must check the size.
std::vector<Fila> filas(kovel::db::Database& base, const std::string& sql)
{
    kovel::db::DbError error;
    auto rs = base.openRecordset(sql, kovel::db::RecordsetType::ForwardOnly, error);
    EXPECT_TRUE(rs) << sql << ": " << error.description;
    std::vector<Fila> r;
    if (!rs)
        return r;
    for (; !rs->eof(); rs->moveNext()) {
        Fila f;
        for (int i = 0; i < rs->fieldCount(); ++i)
            f[rs->fieldName(i)] = rs->field(i).isNull() ? std::string() : rs->field(i).toText();
        r.push_back(std::move(f));
    }
    return r;
}

// Each number also names the model's own object when put after DEC_, so 303 stands for DEC_303 in
// the queries below.
const char* const kModelos[] = {"303", "310", "322", "353", "390", "391"};

// The framework builds a new fixture for each test, so each one opens the read database anew.
class DatosFichero : public ::testing::Test {
protected:
    std::shared_ptr<kovel::db::Database> m_base = kovel::testing::openBuilt("KOVELR09.MDB");
};

TEST_F(DatosFichero, EveryCounterOfTheDeclarationRecordsIsInEveryModelsFileMap)
{
    std::vector<std::string> faltas;
    const auto campos = filas(*m_base, "SELECT TIPO_REG, NOMBRE, CONTADOR FROM MI_FORMATO_ENTRADA "
                                       "WHERE TIPO_REG IN ('R01','R02','R03','R04','R05','R06') AND CONTADOR <> '0'");
    // Guards against a test that passes on nothing: with no rows read, the loop below would find
    // no missing counter.
    ASSERT_GT(campos.size(), 40u);
    for (const char* modelo : kModelos) {
        // The map of one model is the union of the counters of DECLARACION, DECLARANTE and its
        // DEC_ object; a counter found only in another model's object does not count. Counters are
        // compared as text.
        std::set<std::string> contadores;
        for (const auto& f : filas(*m_base, std::string("SELECT CONTADOR FROM OBJETOS WHERE CONTADOR <> 0 AND OBJETO IN "
                                                        "('DECLARACION', 'DECLARANTE', 'DEC_") +
                                                modelo + "')"))
            contadores.insert(f.at("CONTADOR"));
        for (const auto& c : campos)
            if (!contadores.count(c.at("CONTADOR")))
                faltas.push_back(std::string(modelo) + " " + c.at("TIPO_REG") + "." + c.at("NOMBRE") + " " +
                                 c.at("CONTADOR"));
    }
    EXPECT_THAT(faltas, IsEmpty());
}

TEST_F(DatosFichero, CountersOfTheCommonTaxpayerAndModelObjectsNeverMeet)
{
    // Each model is grouped apart, so DEC_303 and DEC_390 may share a counter, but neither may
    // share one with DECLARACION or DECLARANTE. A clash between those two common objects is listed
    // once for each model.
    std::vector<std::string> repetidos;
    for (const char* modelo : kModelos)
        for (const auto& f :
             filas(*m_base, std::string("SELECT CONTADOR, GROUP_CONCAT(OBJETO || '.' || CAMPO) AS QUIENES FROM OBJETOS "
                                        "WHERE CONTADOR <> 0 AND OBJETO IN ('DECLARACION', 'DECLARANTE', 'DEC_") +
                                modelo + "') GROUP BY CONTADOR HAVING COUNT(*) > 1"))
            repetidos.push_back(std::string(modelo) + " " + f.at("CONTADOR") + ": " + f.at("QUIENES"));
    // The entity map of a group return: every property its own counter.
    for (const auto& f : filas(*m_base, "SELECT CAMPO FROM OBJETOS WHERE OBJETO = 'ENTIDAD_353' AND CONTADOR = 0"))
        repetidos.push_back("ENTIDAD_353." + f.at("CAMPO") + " without counter");
    EXPECT_THAT(repetidos, IsEmpty());
}

TEST_F(DatosFichero, EveryBoxTravelsInAKindThePrintModuleTakesForIt)
{
    std::vector<std::string> faltas;
    int vistas = 0;
    // Both halves' tables are held to the same rules, and the table name opens each fault so that
    // the two can be told apart.
    for (const char* tabla : {"MODELO_PARTIDAS", "MODELO_PARTIDAS_AUX"}) {
        // The left joins keep a box that has no definition, which then shows as an empty
        // EN_OBJETOS or EN_MI_OBJETOS instead of dropping out of the result. An empty MI_OBJETO or
        // MI_PROPIEDAD falls back on the box's own name: P.OBJETO = DEC_303 with MI_OBJETO empty
        // looks up DEC_303.
        const auto cajas = filas(
            *m_base,
            std::string("SELECT P.MODELO, P.PARTIDA, P.OBJETO, P.PROPIEDAD, "
                        "COALESCE(NULLIF(P.MI_OBJETO, ''), P.OBJETO) AS MI_OBJ, "
                        "COALESCE(NULLIF(P.MI_PROPIEDAD, ''), P.PROPIEDAD) AS MI_PROP, "
                        "O.TIPO_DATO, O.DECIMALES, O.ADMITE_NEG, M.TIPO_EXT, O.CAMPO AS EN_OBJETOS, "
                        "M.CAMPO AS EN_MI_OBJETOS FROM ") +
                tabla +
                " P LEFT JOIN OBJETOS O ON O.OBJETO = P.OBJETO AND O.CAMPO = P.PROPIEDAD "
                "LEFT JOIN MI_OBJETOS M ON M.OBJETO = COALESCE(NULLIF(P.MI_OBJETO, ''), P.OBJETO) "
                "AND M.CAMPO = COALESCE(NULLIF(P.MI_PROPIEDAD, ''), P.PROPIEDAD) "
                "WHERE P.MODELO IN ('303','310','322','353','390','391')");
        for (const auto& c : cajas) {
            ++vistas;
            const std::string caja = std::string(tabla) + " " + c.at("MODELO") + "/" + c.at("PARTIDA") + " " +
                                     c.at("OBJETO") + "." + c.at("PROPIEDAD");
            // Type and decimals come from this row, so without it the remaining checks have
            // nothing to work on.
            if (c.at("EN_OBJETOS").empty()) {
                faltas.push_back(caja + ": no OBJETOS row");
                continue;
            }
            const std::string tipoDato = text::ucaseTrim(c.at("TIPO_DATO"));
            // An empty DECIMALES counts as 0, since stoi throws on empty text.
            const int decimales = std::stoi(c.at("DECIMALES").empty() ? "0" : c.at("DECIMALES"));
            if (tipoDato == "REAL" && decimales != 2 && decimales != 3)
                faltas.push_back(caja + ": REAL with " + std::to_string(decimales) + " decimals");
            // These kinds carry no sign.
            if ((tipoDato == "PORCENTAJE" || (tipoDato == "REAL" && decimales == 3)) &&
                text::ucaseTrim(c.at("ADMITE_NEG")) == "S")
                faltas.push_back(caja + ": a negative value would lose its sign");
            // The kind a value of the box travels in.
            Value muestra = Value(*kovel::Currency::parse("1"));
            // The sample must fit the type: text for the three text kinds, a whole number for
            // ENTERO and a currency amount of 1 for the rest.
            if (tipoDato == "TEXTO" || tipoDato == "MARCA" || tipoDato == "EPIGRAFE")
                muestra = Value("X");
            else if (tipoDato == "ENTERO")
                muestra = Value(std::int32_t(1));
            std::string tipo;
            std::vector<std::string> valores;
            // This is the same function booRecuperarPartidas calls, so tipo is the kind the filing
            // itself would write. Ninguno and Rechazado both count as faults here, because the
            // sample is a value that should travel.
            if (valores_partida::Valores(tipoDato, decimales, muestra, tipo, valores) !=
                valores_partida::Resultado::Registro) {
                faltas.push_back(caja + ": type " + tipoDato + " gives no record");
                continue;
            }
            if (c.at("EN_MI_OBJETOS").empty()) {
                faltas.push_back(caja + ": no MI_OBJETOS row for " + c.at("MI_OBJ") + "." + c.at("MI_PROP"));
                continue;
            }
            // TIPO_EXT is a comma-separated list whose parts are trimmed and upper-cased before
            // comparing: "a, b" admits kind B but not C.
            bool admitido = false;
            for (const auto& t : text::split(c.at("TIPO_EXT"), ","))
                admitido = admitido || text::ucaseTrim(t) == tipo;
            if (!admitido)
                faltas.push_back(caja + ": " + tipo + " not in TIPO_EXT '" + c.at("TIPO_EXT") + "'");
        }
    }
    // Counts the boxes of both tables together, so that an empty or shortened query cannot pass as
    // a clean result.
    EXPECT_GT(vistas, 600);
    EXPECT_THAT(faltas, IsEmpty());
}

TEST_F(DatosFichero, WhatTheRunSetsIsAsWideAsItsLongestValue)
{
    // The longest month name of either language goes into FIRMA_MES.
    const auto mes = filas(*m_base, "SELECT MAX(MAX(LENGTH(TXT_CAS)), MAX(LENGTH(TXT_EUS))) AS L FROM LISTA_MESES");
    // The inner MAX picks the longer of a month's two names and the outer one the longest of all
    // months. As an aggregate it gives one row even over an empty table.
    ASSERT_EQ(mes.size(), 1u);
    // Widths are kept as text because they are compared with the text filas returns. FIRMA_LOC has
    // no fixed width here: it is read from MI_OBJETOS, and at(0) throws if that row is missing.
    const std::map<std::string, std::string> anchos = {
        {"IDIOMA", "1"},     {"MARCA_FACT", "1"},      {"FIRMA_DIA", "2"}, {"FIRMA_MES", mes[0].at("L")},
        {"FIRMA_ANO", "4"},  {"REC_DEUDA", "1"},       {"SOL_APLAZ", "1"},
        // The place goes as wide as the print module prints it.
        {"FIRMA_LOC", text::trim(filas(*m_base, "SELECT NUM FROM MI_OBJETOS WHERE OBJETO = 'DECLARACION' "
                                                "AND CAMPO = 'FIRMA_LOC'").at(0).at("NUM"))},
    };
    // Each field must have the same width in its definition and in the R05 format, and the same
    // counter in both. FIRMA_ANO, for one, needs NUM and LONGITUD both at 4, enough for 2010.
    for (const auto& [campo, ancho] : anchos) {
        const auto def = filas(*m_base, "SELECT NUM, LON_EXT, CONTADOR FROM OBJETOS WHERE OBJETO = 'DECLARACION' "
                                        "AND CAMPO = '" + campo + "'");
        // Asserted rather than expected, since def[0] is read below; a missing row therefore ends
        // the whole test, not just this field.
        ASSERT_EQ(def.size(), 1u) << campo;
        const auto fmt = filas(*m_base, "SELECT LONGITUD, CONTADOR FROM MI_FORMATO_ENTRADA WHERE TIPO_REG = 'R05' "
                                        "AND OBJETO = 'DECLARACION' AND PROPIEDAD = '" + campo + "'");
        ASSERT_EQ(fmt.size(), 1u) << campo;
        EXPECT_EQ(def[0].at("NUM"), ancho) << campo;
        EXPECT_EQ(fmt[0].at("LONGITUD"), ancho) << campo;
        EXPECT_EQ(fmt[0].at("CONTADOR"), def[0].at("CONTADOR")) << campo;
        EXPECT_GT(std::stoi(def[0].at("CONTADOR")), 46) << campo;
    }
}

// Every message the presentation object asks for: the data file's and the
// run's (FIC), the selection checks' and the paper notices' (VAL).
TEST_F(DatosFichero, FilingMessagesInBothLanguages)
{
    const std::pair<const char*, std::vector<int>> mensajes[] = {
        {"FIC", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"VAL", {9, 10, 11, 12, 14, 22, 26, 27, 28, 29, 30, 31, 32}},
    };
    for (const auto& [objeto, codigos] : mensajes)
        for (const int codigo : codigos) {
            // Adds the object and code, such as "FIC 2", to any failure below, whose own text
            // would not say which message it was.
            SCOPED_TRACE(std::string(objeto) + " " + std::to_string(codigo));
            const auto m = filas(*m_base, "SELECT TXT_CAS, TXT_EUS FROM MENSAJES WHERE OBJETO = '" +
                                              std::string(objeto) + "' AND CODIGO = " + std::to_string(codigo));
            ASSERT_EQ(m.size(), 1u);
            EXPECT_FALSE(text::trim(m[0].at("TXT_CAS")).empty());
            EXPECT_FALSE(text::trim(m[0].at("TXT_EUS")).empty());
            // Equal texts would mean that one language just repeats the other.
            EXPECT_NE(m[0].at("TXT_CAS"), m[0].at("TXT_EUS"));
        }
}

} // namespace
