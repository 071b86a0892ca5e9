// The rows of the generated read database that the simplified-regime
// calculations rely on: every property they read or write is defined once,
// with its memory type; a commission heading names the same module at the
// same rate in every year (the commission lookup has no year); the stored
// lookups run; the sample seasons read as the engine reads them.
#include "vat/servicios_epigrafes.h"

#include "simplificado_prueba.h"

#include "common/fcc.h"
#include "platform/recordset.h"
#include "platform/testing/databases.h"

#include <map>
#include <set>

namespace {

using namespace motor_prueba;
using kovel::testing::openBuilt;
using kovel::testing::scalar;

// One expected row of OBJETOS, in the order of the columns OBJETO, CAMPO and TIPO. The strings are
// owned because most field names are joined from temporaries that end with the statement building
// them.
struct PropiedadDatosSimplificado {
    std::string objeto, campo, tipo;
};

// Gives the number without padding, so a name with a leading zero must carry it in its prefix:
// "BASE_IMP_0" + n(5) is BASE_IMP_05. That holds for one digit, and the loops here stop at 7.
std::string n(int i)
{
    return std::to_string(i);
}

// A failed query is recorded as a non-fatal failure with its SQL and the database's message, and
// the null pointer is still returned. Callers must therefore assert the result before reading
// rows.
std::unique_ptr<kovel::db::Recordset> abrir(kovel::db::Database& base, const std::string& sql)
{
    kovel::db::DbError e;
    auto rs = base.openRecordset(sql, kovel::db::RecordsetType::Snapshot, e);
    EXPECT_TRUE(rs) << sql << ": " << e.description;
    return rs;
}

// The properties the 310 and 391 calculations, the no-activity check and
// the filing services use, with their memory types.
std::vector<PropiedadDatosSimplificado> propiedadesUsadasDatosSimplificado()
{
    std::vector<PropiedadDatosSimplificado> r;
    auto add = [&](const std::string& o, const std::string& c, const char* t) { r.push_back({o, c, t}); };
    const std::string a = "DEC_310", b = "DEC_391";
    // The 310 heading properties run to 6, while its module properties below run to 5: EPIGRAFE_6
    // is expected, MODULO_1_6 is not. This loop adds 36 entries, six for each index.
    for (int i = 1; i <= 6; ++i) {
        for (const char* p : {"EPIGRAFE_", "EPI_SEC_", "EPI_COD_", "EPIG_EXT_"})
            add(a, p + n(i), "STR");
        for (const char* p : {"INGR_EPI_", "PORCEN_EPI_"})
            add(a, p + n(i), "CUR");
    }
    for (int i = 1; i <= 5; ++i) {
        // The module number comes first and the row index second, so the last name added here is
        // MODULO_6_5. The 391 loop further down goes to seven modules and ends at MODULO_7_5.
        for (int j = 1; j <= 6; ++j)
            add(a, "MODULO_" + n(j) + "_" + n(i), "CUR");
        for (const char* p : {"IND_CORR_", "INGR_CAL_", "IMP_TEMP_"})
            add(a, p + n(i), "CUR");
        add(a, "ACT_TEMP_" + n(i), "STR");
        add(a, "TEMP_EP" + n(i), "LNG");
        for (const char* p : {"EPIGRAFE_", "EPI_SEC_", "EPI_COD_", "EPIG_EXT_", "ACT_TEMP_"})
            add(b, p + n(i), "STR");
        for (int m = 1; m <= 7; ++m)
            add(b, "MODULO_" + n(m) + "_" + n(i), "CUR");
        for (const char* p : {"IND_CORR_", "CUOTA_DEVENG_RS_", "CAL_CTA_SOP_RS_", "USU_CTA_SOP_RS_",
                              "CUOTA_SOPORT_RS_", "RESULTADO_", "PORCENT_CUOTA_MIN_", "CAL_CTA_MIN_RS_",
                              "USU_CTA_MIN_RS_", "CUOTA_MINIMA_", "CUOTA_CAL_", "IND_TEMP_", "IMP_TEMP_",
                              "CUOTA_DERIV_REG_SIMP_"})
            add(b, p + n(i), "CUR");
        add(b, "TEMP_EP" + n(i), "LNG");
        add(a, "BASE_IMP_0" + n(i), "CUR");
        add(a, "CUOTA_IVA_DEV_0" + n(i), "CUR");
    }
    // Both returns use EPI_ACT_ and IND_CUOTA_, but the extra text property is ACT_EXT_ in DEC_310
    // and EPI_EXT_ in DEC_391. A change to one list does not carry over to the other.
    for (int i = 1; i <= 3; ++i) {
        for (const char* p : {"EPI_ACT_", "ACT_EXT_"})
            add(a, p + n(i), "STR");
        for (const char* p : {"INGR_TRIM_", "IND_CUOTA_", "PORCEN_ACT_", "INGR_ACT_"})
            add(a, p + n(i), "CUR");
        for (const char* p : {"EPI_ACT_", "EPI_EXT_"})
            add(b, p + n(i), "STR");
        for (const char* p : {"VOL_INGR_ACT_", "IND_CUOTA_", "CUOTA_DEVENG_AG_", "CAL_CTA_SOP_AG_", "USU_CTA_SOP_AG_",
                              "CUOTA_SOPORT_AG_", "CUOTA_AGF_REG_SIMPL_"})
            add(b, p + n(i), "CUR");
        // These three are the properties outside the two returns, and the reason the test's query
        // also reads DECLARACION.
        add("DECLARACION", "ACTIVIDAD_" + n(i), "STR");
    }
    for (const char* p : {"IMP_TRIM_COM", "TOT_INGR_CTA", "ADQ_INTR_BIENES", "TRANS_ACT_FIJOS", "IVA_DEV_SUJ_PAS",
                          "TOT_IVA_DEV_SIMP", "IVA_DEDUCIBLE", "RES_REG_SIMPL", "CUOTA_RES_REG_GEN", "CUOTA_COMPENSAR",
                          "RESULTADO", "RES_INGRESAR", "RES_COMPENSAR", "INT_DEMORA_1", "RECARGO", "AC_ING_ANT",
                          "AC_RES_ING", "TOTAL_DEUDA", "BASE_IMP", "TIPO", "CUOTA_IVA_DEV", "CUOTA_IVA_DEDU",
                          "ENTREGAS_INTRA"})
        add(a, p, "CUR");
    for (const char* p : {"AUT_COMP", "SIN_ACT", "ACT_RG_MANUAL", "SIN_INGRESO"})
        add(a, p, "STR");
    // Some names, such as RESULTADO and AC_ING_ANT, are in the DEC_310 list too. They are separate
    // properties, so a check has to look them up by object and field together.
    for (const char* p :
         {"SUM_REG_SIMPL_NO_AGR", "SUM_REG_SIMPL_AGRIC", "ADQ_INTRAC_BIENES", "ENTREGAS_ACT_FIJOS", "OPER_SUJ_PAS_DEST",
          "TOTAL_CUOTA_DEVENGADA", "ADQ_IMP_ACT_FIJOS", "REG_BIENES_INV", "RESULTADO_REG_SIMPL", "RESULTADO_REG_GEN",
          "TOTAL", "CUOTA_COMP_EJ_AN_ANT", "DIFERENCIA", "INGRESOS_EN_ZEV", "DEVOLUCIONES_DE_ZEV", "RESULTADO",
          "A_COMPENSAR", "A_DEVOLVER", "A_INGRESAR", "INTERESES_DEMORA_1", "INTERESES_DEMORA_2", "AC_ING_ANT",
          "AC_DEV_ANT", "AC_RES_ING", "TOTAL_DEUDA_TRIBUTARIA", "BASE_IVA_DEVENGADO", "TIPO_IVA_DEVENGADO",
          "CUOTA_IVA_DEVENGADO", "IVA_DED_OPER_INT", "IVA_DED_IMPORT", "IVA_DED_ADQ_INTR", "REGUL_BIENES_INV",
          "ENTREGAS_INTRACOM"})
        add(b, p, "CUR");
    for (const char* p : {"AUT_COMP", "SIN_ACT", "ACT_RG_MANUAL", "TIPO_RES"})
        add(b, p, "STR");
    return r;
}

TEST(DatosSimplificado, EveryPropertyUsedIsDefinedOnceWithItsType)
{
    auto base = openBuilt("KOVELR09.MDB");
    // Maps object and field to the number of rows found and the type in the last of them. The
    // count is what reveals a duplicate: a plain map of types would hide a second row.
    std::map<std::pair<std::string, std::string>, std::pair<int, std::string>> definidas;
    auto rs = abrir(*base, "SELECT OBJETO, CAMPO, TIPO FROM OBJETOS WHERE OBJETO IN "
                                  "('DEC_310', 'DEC_391', 'DECLARACION')");
    ASSERT_TRUE(rs);
    for (; !rs->eof(); rs->moveNext()) {
        // The first access creates the entry with a count of 0 and an empty type, so one row
        // leaves 1 and a repeated definition leaves 2.
        auto& d = definidas[std::make_pair(rs->field(0).toText(), rs->field(1).toText())];
        ++d.first;
        d.second = rs->field(2).toText();
    }
    // The comparison goes one way, from the properties used to those defined. A row of OBJETOS
    // that is not in the list causes no failure.
    for (const auto& p : propiedadesUsadasDatosSimplificado()) {
        const auto it = definidas.find(std::make_pair(p.objeto, p.campo));
        // This has to be an assertion that ends the test, since the next two checks dereference
        // the iterator. The first missing property is therefore the last one reported, whereas
        // wrong counts and types accumulate.
        ASSERT_NE(it, definidas.end()) << p.objeto << "." << p.campo;
        EXPECT_EQ(it->second.first, 1) << p.objeto << "." << p.campo;
        EXPECT_EQ(it->second.second, p.tipo) << p.objeto << "." << p.campo;
    }
}

TEST(DatosSimplificado, DecimalsSignsAndDefaults)
{
    auto base = openBuilt("KOVELR09.MDB");
    // Reads one column of one property as text. The three arguments are joined into the SQL, so
    // they must be plain names without quotes; the column is an identifier and could not be a
    // bound value anyway.
    auto valor = [&](const std::string& objeto, const std::string& campo, const std::string& columna) {
        return scalar(*base, "SELECT " + columna + " FROM OBJETOS WHERE OBJETO = '" + objeto + "' AND CAMPO = '"
                                 + campo + "'")
            .toText();
    };
    for (const char* o : {"DEC_310", "DEC_391"}) {
        // The number of decimals is compared as text, so a blank fails as well as another number.
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(valor(o, "IND_CUOTA_" + n(i), "DECIMALES"), "3") << o;
        EXPECT_EQ(valor(o, "ACT_RG_MANUAL", "VAL_DEF"), "N") << o;
        EXPECT_EQ(valor(o, "AUT_COMP", "VAL_DEF"), "N") << o;
    }
    // A result can fall below zero when deductions exceed what is due, so these properties must be
    // marked as admitting negatives.
    for (const char* c : {"RESULTADO", "RES_REG_SIMPL", "CUOTA_RES_REG_GEN", "AC_RES_ING"})
        EXPECT_EQ(valor("DEC_310", c, "ADMITE_NEG"), "S") << c;
    // Indexed properties are represented here by their first index, RESULTADO_1 and
    // CUOTA_AGF_REG_SIMPL_1.
    for (const char* c : {"RESULTADO", "TOTAL", "DIFERENCIA", "AC_RES_ING", "TOTAL_DEUDA_TRIBUTARIA", "REG_BIENES_INV",
                          "REGUL_BIENES_INV", "RESULTADO_REG_SIMPL", "RESULTADO_REG_GEN", "TOTAL_CUOTA_DEVENGADA",
                          "RESULTADO_1", "CUOTA_AGF_REG_SIMPL_1"})
        EXPECT_EQ(valor("DEC_391", c, "ADMITE_NEG"), "S") << c;
}

TEST(DatosSimplificado, ACommissionHeadingNamesOneModuleAtOneRateInEveryYear)
{
    auto base = openBuilt("KOVELR09.MDB");
    // For each heading, the distinct pairs of module and rate found in its rows. Years that agree
    // collapse into one entry, so a set of size 1 means that they all agree.
    std::map<std::string, std::set<std::string>> comisiones;
    // The subquery picks the headings with a positive mark in some row, and the outer query takes
    // all the rows of those headings. A year in which the mark drops to 0 is thus read too and
    // shows up as a second pair.
    auto rs = abrir(*base, "SELECT EPIGRAFE, MARCA_COMIS, MOD1, MOD2, MOD3, MOD4, MOD5, MOD6, MOD7 "
                                  "FROM EPIG_310 WHERE EPIGRAFE IN "
                                  "(SELECT EPIGRAFE FROM EPIG_310 WHERE MARCA_COMIS > 0)");
    ASSERT_TRUE(rs);
    for (; !rs->eof(); rs->moveNext()) {
        const std::int32_t k = FCC::lngPAN_MEM(rs->field(1).toText());
        // The mark is used as a column position below, so both bounds must end the test before an
        // impossible column is read.
        ASSERT_GE(k, 0);
        ASSERT_LE(k, 7) << rs->field(0).toText();
        // Column 0 is the heading, column 1 the mark and columns 2 to 8 are MOD1 to MOD7, so mark
        // 3 reads column 4 and mark 7 reads column 8, the last. Mark 0 names no module; without
        // the condition it would read the mark itself as a rate. Converting to an amount first
        // makes the set compare values and not their stored spelling.
        const std::string tasa = k > 0 ? FCC::curBAS_MEM(rs->field(1 + k).toText(), 2).toString() : "";
        comisiones[rs->field(0).toText()].insert(std::to_string(k) + " " + tasa);
    }
    // Without this, a table with no commission headings would pass, because the loop below would
    // have nothing to check.
    EXPECT_FALSE(comisiones.empty());
    for (const auto& [epigrafe, valores] : comisiones)
        EXPECT_EQ(valores.size(), 1u) << epigrafe << ": " << ::testing::PrintToString(valores);
    // The query above selects headings by a positive mark, so a heading whose marks are all
    // negative would not reach the loop. This count covers every row of the table.
    EXPECT_EQ(scalar(*base, "SELECT COUNT(*) FROM EPIG_310 WHERE MARCA_COMIS < 0 OR MARCA_COMIS > 7").toText(), "0");
}

TEST(DatosSimplificado, SeasonIndicesReadWithTheirDecimalPoint)
{
    auto base = openBuilt("KOVELR09.MDB");
    auto rs = abrir(*base, "SELECT CODIGO, IND_CORR FROM LISTA_TEMPORADA_391");
    ASSERT_TRUE(rs);
    int filas = 0;
    // The row count advances in the loop header together with the recordset, so it equals the rows
    // read. The check after the loop uses it to reject an empty table.
    for (; !rs->eof(); rs->moveNext(), ++filas) {
        const std::string texto = rs->field(1).toText();
        // The stored text must have no decimal comma. The next check converts that same text and
        // requires more than a default amount, so an index that reads as zero fails as well.
        EXPECT_EQ(texto.find(','), std::string::npos) << texto;
        EXPECT_GT(FCC::curTextoConComa(texto), Currency()) << texto;
    }
    EXPECT_GT(filas, 0);
}

// Adds nothing to Motor; it gives the tests that need a running engine their own suite name, apart
// from the plain tests that open the database themselves.
class DatosSimplificadoMotor : public Motor {};

TEST_F(DatosSimplificadoMotor, TheStoredLookupsRunOnTheShippedRows)
{
    Currency importe, porcentaje;
    bool marca = false;
    std::string codigo;
    // This call and the next differ in one argument, "3" against "1", and must give 1.3 and 1.25.
    // A lookup that ignored it would return the same amount twice. Both are asserted because the
    // output variables mean nothing after a failed lookup.
    ASSERT_TRUE(CalculosIVA::booRecuperarModulo("145300", 1, importe, porcentaje, marca, "EPIG_310", "2010", "3",
                                                codigo));
    EXPECT_EQ(importe, money("1.3"));
    ASSERT_TRUE(CalculosIVA::booRecuperarModulo("145300", 1, importe, porcentaje, marca, "EPIG_310", "2010", "1",
                                                codigo));
    EXPECT_EQ(importe, money("1.25"));
    EXPECT_TRUE(marca);
    EXPECT_EQ(codigo, "1");
    bool m1 = false, otro = false;
    // No year is passed, which is why the earlier test demands the same module and rate in all the
    // rows of a commission heading.
    EXPECT_TRUE(CalculosIVA::booRecuperarEpiComisiones("172200", importe, m1, otro, "1"));
    EXPECT_EQ(importe, money("0.04"));
    // The expected text shows the heading without its first digit, 168320 becoming 68320, followed
    // by the extension 1, in Basque.
    EXPECT_EQ(CalculosIVA::ObtenerDescripcionActEspecial("168320", "1", "E"), "68320 epigrafea, 1 luzapena");
    EXPECT_EQ(motor->strTemporada(2, "LISTA_TEMPORADA_310"), "Temporada de invierno (muestra)");
    // None of the lookups above may have shown a message box. Comparing with an empty list makes a
    // failure print the messages.
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

} // namespace

namespace {

// The headings of a table whose column differs between their rows (a blank
// and a missing value count as one): the row checks read the commission mark
// and the 391 first-module code from any one row of a heading.
std::set<std::string> epigrafesDesiguales(kovel::db::Database& base, const std::string& tabla,
                                          const std::string& columna)
{
    std::set<std::string> r;
    // COUNT(DISTINCT) skips nulls, so rows with '75' and NULL would count as one value. Turning a
    // null into '' makes them two, while a null and a blank still count as one. The table and
    // column names are joined into the SQL and must be plain identifiers.
    auto rs = abrir(base, "SELECT EPIGRAFE FROM " + tabla + " GROUP BY EPIGRAFE HAVING COUNT(DISTINCT coalesce(trim(" +
                              columna + "), '')) > 1");
    // A failed query returns a set that is not empty, so a caller expecting no unequal headings
    // fails and does not mistake the error for a good result.
    if (!rs)
        return {"(query failed)"};
    for (; !rs->eof(); rs->moveNext())
        r.insert(rs->field("EPIGRAFE").toText());
    return r;
}

TEST(DatosSimplificado, AHeadingCarriesOneCommissionMarkAndOneFirstModuleCode)
{
    auto base = openBuilt("KOVELR09.MDB");
    ASSERT_TRUE(base);
    EXPECT_EQ(epigrafesDesiguales(*base, "EPIG_310", "MARCA_COMIS"), std::set<std::string>{});
    EXPECT_EQ(epigrafesDesiguales(*base, "EPIG_391", "COD1"), std::set<std::string>{});

    // The check finds a heading whose rows disagree.
    kovel::testing::ScratchFolder carpeta;
    // Each table gets one heading with two rows that disagree: marks 1 and 2 in one, code '75' and
    // NULL in the other. The second pair proves that a missing value counts as different from a
    // filled one. The folder is declared before the database object, so the database is released
    // before the folder object is destroyed.
    const std::string ruta = kovel::testing::buildReadDatabase(
        carpeta / "kovelr09.mdb", {},
        "INSERT INTO EPIG_310 (EJERCICIO, PERIODO, EPIGRAFE, MARCA_COMIS) VALUES ('2008', '-', '199991', 1),"
        " ('2009', '-', '199991', 2);\n"
        "INSERT INTO EPIG_391 (EJERCICIO, PERIODO, EPIGRAFE, COD1) VALUES ('2008', '-', '199991', '75'),"
        " ('2009', '-', '199991', NULL);\n");
    kovel::db::DbError e;
    auto prueba = kovel::db::Database::open(ruta, false, true, e);
    ASSERT_TRUE(prueba) << e.description;
    EXPECT_EQ(epigrafesDesiguales(*prueba, "EPIG_310", "MARCA_COMIS"), std::set<std::string>{"199991"});
    EXPECT_EQ(epigrafesDesiguales(*prueba, "EPIG_391", "COD1"), std::set<std::string>{"199991"});
}

} // namespace
