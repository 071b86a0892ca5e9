// The reference rows the screen validations rely on, in the generated read
// database: every report a validation can make is one the error list
// records (informes_validaciones.h), and the province list numbers its
// codes without gaps, since the province check walks them from 1.
#include "informes_regimen_general.h"
#include "informes_validaciones.h"

#include "errors/errores_usados.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/testing/databases.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>

namespace {

using informes_validaciones::Informe;
using informes_validaciones::kInformes;

// The first row of a query with bound values, or nullptr.
std::unique_ptr<kovel::db::Recordset> fila(kovel::db::Database& db, const std::string& sql,
                                           std::vector<kovel::Value> valores)
{
    // A failed query and an empty result both give nullptr, so callers treat either as a missing
    // row. Otherwise the recordset is already on its first row and can be read at once.
    kovel::db::DbError error;
    auto r = db.openRecordset(sql, kovel::db::RecordsetType::ForwardOnly, error, std::move(valores));
    if (!r || r->eof())
        return nullptr;
    return r;
}

// A text made up of blanks counts as missing, so a row that exists but holds no usable text is
// still reported.
bool conTexto(const kovel::db::Recordset& r, const char* columna)
{
    return !kovel::text::trim(r.field(columna).toText()).empty();
}

// What is wrong with one report in the database, or "".
std::string problema(kovel::db::Database& db, const Informe& i)
{
    // The checks run from the error row to its type, the object and then the fields, and the first
    // one that fails decides the answer. A report with several faults shows the next one once the
    // first is corrected.
    auto error =
        fila(db, "SELECT TXT_CAS, TXT_EUS, TIPO FROM LISTA_ERRORES WHERE CODIGO = ?", {kovel::Value(i.codigo)});
    if (!error || !conTexto(*error, "TXT_CAS") || !conTexto(*error, "TXT_EUS"))
        return "no error row with both texts";
    // The type is read after the row is known to exist, since the test above has already returned
    // for a null pointer.
    if (error->field("TIPO").toText() != i.tipo)
        return "type " + error->field("TIPO").toText();
    if (!fila(db, "SELECT OBJETO FROM MAESTRO_OBJETOS WHERE OBJETO = ?", {kovel::Value(std::string(i.objeto))}))
        return "object missing from MAESTRO_OBJETOS";
    // The field is always given; an empty extra field is none.
    std::vector<std::string> campos{i.campo};
    // The extra field is a C string that is dereferenced here, so a report without one must hold
    // "" and not a null pointer. When it repeats the main field, the same lookup simply runs
    // twice.
    if (*i.campoAdicional)
        campos.emplace_back(i.campoAdicional);
    for (const std::string& c : campos) {
        // These two markers stand in place of a property, so no row of OBJETOS is sought for them.
        // The object itself has been checked by this point, even for such a report.
        if (c == "$GENERAL" || c == "$AVISO")
            continue;
        auto p = fila(db, "SELECT DES_CAS, DES_EUS FROM OBJETOS WHERE OBJETO = ? AND CAMPO = ?",
                      {kovel::Value(std::string(i.objeto)), kovel::Value(c)});
        if (!p || !conTexto(*p, "DES_CAS") || !conTexto(*p, "DES_EUS"))
            return "field " + c + " not a described property of the object";
    }
    return "";
}

TEST(DatosValidaciones, EveryReportOfAValidationIsOneTheErrorListRecords)
{
    auto db = kovel::testing::openBuilt("KOVELR09.MDB");
    ASSERT_TRUE(db);
    // Problems are collected and compared once at the end, so one run lists all the broken
    // reports.
    std::vector<std::string> malos;
    for (const Informe& i : kInformes) {
        // The list in the code and the database are checked separately, so one report can add two
        // lines: one for an unregistered code and one for its rows.
        if (!kovel::errores::registrado(i.codigo))
            malos.push_back(std::to_string(i.codigo) + ": not in kErroresUsados");
        const std::string p = problema(*db, i);
        if (!p.empty())
            malos.push_back(std::to_string(i.codigo) + " " + i.objeto + "." + i.campo + ": " + p);
    }
    EXPECT_EQ(malos, std::vector<std::string>{});
}

TEST(DatosValidaciones, TheAmountChecksOfTheGroupResultAndTheProrrataRowReportWhatTheListRecords)
{
    auto db = kovel::testing::openBuilt("KOVELR09.MDB");
    ASSERT_TRUE(db);
    // The group result checks the limit and the negatives of DEC_353; the
    // prorrata row the limit of PRORRATA and its mandatory properties.
    std::vector<Informe> informes;
    // The reports keep bare pointers to the field names, and this container owns the text. Adding
    // to the end of a deque leaves its existing elements where they are. A vector could move them
    // when it grows, and the pointers to short strings would dangle. It must outlive the use of
    // the reports.
    std::deque<std::string> nombres;
    // One query for field names and the error codes that each field found is paired with. The
    // condition is joined into the SQL, while the object is bound as a value.
    struct Consulta {
        const char* objeto;
        const char* condicion;
        std::vector<std::int32_t> codigos;
    };
    // An amount of DEC_353 yields two reports, 21 and 43, and an amount of PRORRATA yields one,
    // 21. A PRORRATA field that is both an amount and mandatory appears under 21 and again under
    // 1.
    for (const Consulta& c : std::vector<Consulta>{{"DEC_353", "TIPO_DATO = 'IMPORTE'", {21, 43}},
                                                  {"PRORRATA", "TIPO_DATO = 'IMPORTE'", {21}},
                                                  {"PRORRATA", "OBLIGATORIO = 'S'", {1}}}) {
        kovel::db::DbError error;
        auto r = db->openRecordset(std::string("SELECT CAMPO FROM OBJETOS WHERE OBJETO = ? AND ") + c.condicion,
                                   kovel::db::RecordsetType::ForwardOnly, error, {kovel::Value(std::string(c.objeto))});
        ASSERT_TRUE(r) << c.objeto;
        for (; !r->eof(); r->moveNext()) {
            const char* campo = nombres.emplace_back(r->field("CAMPO").toText()).c_str();
            // The field is given both as the main field and as the extra one.
            for (std::int32_t codigo : c.codigos)
                informes.push_back({codigo, "GRAVE", c.objeto, campo, campo});
        }
    }
    // If the queries found no fields, the loop below would check nothing and the test would pass.
    ASSERT_FALSE(informes.empty());
    std::vector<std::string> malos;
    for (const Informe& i : informes) {
        const std::string p = problema(*db, i);
        if (!p.empty())
            malos.push_back(std::to_string(i.codigo) + " " + i.objeto + "." + i.campo + ": " + p);
    }
    EXPECT_EQ(malos, std::vector<std::string>{});
}

TEST(DatosValidaciones, EveryReportOfTheGeneralRegimeScreensIsOneTheErrorListRecords)
{
    auto db = kovel::testing::openBuilt("KOVELR09.MDB");
    ASSERT_TRUE(db);
    // Starts from the fixed reports of these screens; the loop below appends two for each amount
    // in the database, so a new amount property is covered without editing a list.
    std::vector<Informe> informes = informes_validaciones::informesRegimenGeneral();
    // The amount checks report on every amount of the objects these screens
    // hand them.
    std::deque<std::string> nombres;
    for (const char* objeto : {"DECLARACION", "DEC_303", "DEC_322", "DEC_390"}) {
        kovel::db::DbError error;
        auto r = db->openRecordset("SELECT CAMPO FROM OBJETOS WHERE OBJETO = ? AND TIPO_DATO = 'IMPORTE'",
                                   kovel::db::RecordsetType::ForwardOnly, error, {kovel::Value(std::string(objeto))});
        ASSERT_TRUE(r) << objeto;
        for (; !r->eof(); r->moveNext()) {
            // The name is stored first and the pointer taken from the stored copy, because the
            // text returned by the recordset is a temporary.
            const char* campo = nombres.emplace_back(r->field("CAMPO").toText()).c_str();
            informes.push_back({21, "GRAVE", objeto, campo, campo});
            informes.push_back({43, "GRAVE", objeto, campo, campo});
        }
    }
    std::vector<std::string> malos;
    for (const Informe& i : informes) {
        if (!kovel::errores::registrado(i.codigo))
            malos.push_back(std::to_string(i.codigo) + ": not in kErroresUsados");
        const std::string p = problema(*db, i);
        if (!p.empty())
            malos.push_back(std::to_string(i.codigo) + " " + i.objeto + "." + i.campo + ": " + p);
    }
    EXPECT_EQ(malos, std::vector<std::string>{});
}

TEST(DatosValidaciones, TheCheckFindsABrokenReport)
{
    auto db = kovel::testing::openBuilt("KOVELR09.MDB");
    ASSERT_TRUE(db);
    // This case and the four after it target one step of the check each, in its own order: an
    // unknown code, another type, an unknown object, an unknown field and an unknown extra field.
    // They guard against a check that returns "" whatever it is given.
    EXPECT_NE(problema(*db, {999999, "GRAVE", "DECLARANTE", "NIF", ""}), "");
    EXPECT_NE(problema(*db, {2, "AVISO", "DECLARANTE", "NIF", ""}), "");
    EXPECT_NE(problema(*db, {2, "GRAVE", "NO_EXISTE", "NIF", ""}), "");
    EXPECT_NE(problema(*db, {2, "GRAVE", "DECLARANTE", "NO_EXISTE", ""}), "");
    EXPECT_NE(problema(*db, {1, "GRAVE", "DECLARANTE", "NIF", "NO_EXISTE"}), "");
    // The accepted case: $AVISO is skipped as a property, and the empty extra field adds none.
    EXPECT_EQ(problema(*db, {3, "AVISO", "DECLARANTE", "$AVISO", ""}), "");
}

// The codes of LISTA_PROVINCIAS, as numbers; nullopt when the table is not
// in the database.
std::optional<std::vector<long>> codigosProvincias(kovel::db::Database& db)
{
    kovel::db::DbError error;
    auto r = db.openRecordset("SELECT CODIGO FROM LISTA_PROVINCIAS", kovel::db::RecordsetType::ForwardOnly, error);
    // A query that cannot be opened gives nullopt, while a table without rows gives an empty list.
    // The test skips for the first and goes on for the second.
    if (!r)
        return std::nullopt;
    std::vector<long> codigos;
    // The codes are read as text and turned into numbers, since sorting them as text would put 10
    // before 2.
    for (; !r->eof(); r->moveNext())
        codigos.push_back(static_cast<long>(kovel::leadingNumber(r->field("CODIGO").toText())));
    return codigos;
}

// Whether the codes are exactly 1 to their count.
bool sinHuecos(std::vector<long> codigos)
{
    // Sorts its own copy, so the caller's order is kept. After sorting, position i must hold i +
    // 1: {1, 3} fails at the second place, {0, 1} at the first, and {1, 1} at the second, which is
    // how duplicates are caught. An empty list passes.
    std::sort(codigos.begin(), codigos.end());
    for (std::size_t i = 0; i < codigos.size(); ++i)
        if (codigos[i] != static_cast<long>(i + 1))
            return false;
    return true;
}

TEST(DatosValidaciones, ProvinceCodesRunFromOneToTheirCount)
{
    // These cases need no database, so they run even when the rest of the test is skipped.
    EXPECT_TRUE(sinHuecos({1, 2, 3}));
    EXPECT_TRUE(sinHuecos({2, 1}));
    EXPECT_FALSE(sinHuecos({1, 3}));
    EXPECT_FALSE(sinHuecos({0, 1}));
    EXPECT_FALSE(sinHuecos({1, 1}));

    auto db = kovel::testing::openBuilt("KOVELR09.MDB");
    ASSERT_TRUE(db);
    const auto codigos = codigosProvincias(*db);
    // The skip leaves the test here, so the optional is not dereferenced below when it is empty.
    if (!codigos)
        GTEST_SKIP() << "LISTA_PROVINCIAS comes with the start-up code lists";
    EXPECT_TRUE(sinHuecos(*codigos)) << ::testing::PrintToString(*codigos);
}

} // namespace
