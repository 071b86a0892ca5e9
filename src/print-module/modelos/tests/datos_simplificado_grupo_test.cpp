// The reference rows the rules of models 310, 391 and 353 rely on, held to
// the code: every property the classes read or write with its memory type,
// the amounts whose rules expect negatives, the box number of every 391
// amount, the internet twins of the group entities' properties, the other
// administrations, and the group's pages.
#include "platform/recordset.h"
#include "platform/testing/databases.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace t = kovel::testing;

// One expected row of MI_OBJETOS. The type is written in capitals (LNG, STR, BOO or CUR) because
// the query it is compared with upper-cases the stored one.
struct Propiedad {
    std::string objeto, campo, tipo;
};

// Builds the expected list by hand, independent of the database, so a property dropped or retyped
// in MI_OBJETOS shows up as a difference. A rule that starts to use another property needs its
// entry here, or this test will not notice it.
std::vector<Propiedad> propiedadesLeidas()
{
    std::vector<Propiedad> v;
    auto mas = [&](const char* o, const std::string& c, const char* tipo) { v.push_back({o, c, tipo}); };
    for (const char* c : {"EJERCICIO"}) mas("DECLARACION", c, "LNG");
    for (const char* c : {"PERIODO", "ACTIVIDAD_1", "ACTIVIDAD_2", "ACTIVIDAD_3"}) mas("DECLARACION", c, "STR");
    mas("DECLARACION", "RDM", "BOO");
    // Five heading rows, the row number closing each name. For row 2 the last module of the 310 is
    // MODULO_6_2, while the 391 goes one further to MODULO_7_2, so the two bounds are separate.
    for (int n = 1; n <= 5; ++n) {
        const std::string s = std::to_string(n);
        mas("OTROS", "PDF_TEMP_EP" + s, "LNG");
        mas("OTROS", "TEMP" + s, "STR");
        for (int k = 1; k <= 6; ++k) mas("DEC_310", "MODULO_" + std::to_string(k) + "_" + s, "CUR");
        for (int k = 1; k <= 7; ++k) mas("DEC_391", "MODULO_" + std::to_string(k) + "_" + s, "CUR");
        mas("DEC_310", "IND_CORR_" + s, "CUR");
        for (const char* p : {"IND_CORR_", "CUOTA_DEVENG_RS_", "CUOTA_SOPORT_RS_"}) mas("DEC_391", p + s, "CUR");
        mas("DEC_391", "EPIGRAFE_" + s, "STR");
    }
    mas("OTROS", "EX_ACT_TEMP", "STR");
    // These three names run to six in DEC_310, one more than the five rows of modules above, so
    // they cannot join that loop.
    for (int n = 1; n <= 6; ++n) {
        const std::string s = std::to_string(n);
        mas("DEC_310", "EPIGRAFE_" + s, "STR");
        mas("DEC_310", "PORCEN_EPI_" + s, "CUR");
        mas("DEC_310", "INGR_EPI_" + s, "CUR");
    }
    // Three activity rows with a set of names per model. IND_CUOTA_ is in both, so the pair of
    // object and field, not the field alone, identifies a property.
    for (int i = 1; i <= 3; ++i) {
        const std::string s = std::to_string(i);
        for (const char* p : {"INGR_TRIM_", "IND_CUOTA_", "PORCEN_ACT_", "INGR_ACT_"}) mas("DEC_310", p + s, "CUR");
        for (const char* p : {"VOL_INGR_ACT_", "IND_CUOTA_", "CUOTA_DEVENG_AG_", "CUOTA_SOPORT_AG_", "CUOTA_AGF_REG_SIMPL_"})
            mas("DEC_391", p + s, "CUR");
        mas("DEC_391", "EPI_ACT_" + s, "STR");
    }
    for (const char* c : {"IMP_TRIM_COM", "TOT_INGR_CTA", "TOT_IVA_DEV_SIMP", "ADQ_INTR_BIENES", "TRANS_ACT_FIJOS",
                          "IVA_DEV_SUJ_PAS", "TOTAL_DEUDA", "RES_COMPENSAR", "RES_INGRESAR", "BASE_IMP", "TIPO",
                          "CUOTA_IVA_DEV", "CUOTA_IVA_DEDU", "CUOTA_RES_REG_GEN", "RESULTADO", "RES_REG_SIMPL",
                          "CUOTA_COMPENSAR", "IVA_DEDUCIBLE", "AC_ING_ANT", "AC_RES_ING", "ENTREGAS_INTRA",
                          "INT_DEMORA_1", "RECARGO"})
        mas("DEC_310", c, "CUR");
    for (const char* c : {"SIN_ACT", "AUT_COMP"}) {
        mas("DEC_310", c, "BOO");
        mas("DEC_391", c, "BOO");
        mas("DEC_353", c, "BOO");
    }
    for (const char* c : {"TIPO_IVA_DEVENGADO", "RESULTADO", "A_COMPENSAR", "A_DEVOLVER", "A_INGRESAR",
                          "TOTAL_DEUDA_TRIBUTARIA", "INTERESES_DEMORA_1", "INTERESES_DEMORA_2", "AC_ING_ANT",
                          "AC_DEV_ANT", "AC_RES_ING", "CUOTA_IVA_DEVENGADO", "IVA_DED_OPER_INT", "IVA_DED_IMPORT",
                          "IVA_DED_ADQ_INTR", "REGUL_BIENES_INV", "ENTREGAS_INTRACOM"})
        mas("DEC_391", c, "CUR");
    for (const char* c : {"COMPENSAR", "DEVOLVER", "INGRESAR", "TOTAL_DEUDA", "RESULTADO", "INGRESADO_ANTERIOR",
                          "DEVUELTO_ANTERIOR", "PARTICIP_DOM", "RDO_322_DOM", "INTERESES", "RECARGO", "RDO_INGRESAR",
                          "PARTICIP", "RDO_322", "PARTICIP_XML"})
        mas("DEC_353", c, "CUR");
    for (const char* c : {"NIF_DOM", "NUM_LIQ_DOM", "TIPO_ENT_DOM", "TIPO_ENT", "NIF", "NUM_LIQ", "SIGNO_RDO_322",
                          "NIF_XML", "RDO_322_XML", "NUM_LIQ_XML", "TIPO_ENT_XML", "SIGNO_RDO_322_XML", "TIPO_ENT_PDF",
                          "NIF_PDF", "SIGNO_RDO_PDF", "RDO_322_PDF", "PARTICIP_PDF", "NUM_LIQ_PDF", "RDO_322_DOM_XML"})
        mas("DEC_353", c, "STR");
    mas("DEC_353", "CONT_ENT_PDF", "LNG");
    for (const char* c : {"NIF", "CODENT", "CODSUC", "DIGCON", "NUMCTA"}) mas("DECLARANTE", c, "STR");
    return v;
}

// Quotes a value for the SQL built in this file. It does not double a quote inside s, so the names
// passed to it must hold none.
std::string q(const std::string& s) { return "'" + s + "'"; }

TEST(DatosSimplificadoGrupo, CadaPropiedadQueLeenLasReglasExisteConSuTipo)
{
    auto db = t::openBuilt("KOVELR09.MDB");
    for (const Propiedad& p : propiedadesLeidas())
        EXPECT_EQ(t::scalar(*db, "SELECT UPPER(TIPO) FROM MI_OBJETOS WHERE OBJETO = " + q(p.objeto) +
                                     " AND CAMPO = " + q(p.campo))
                      .toText(),
                  p.tipo)
            << p.objeto << "." << p.campo;
}

// Covers only the amounts known to need a sign and asserts nothing about the others: a rule that
// starts to expect a negative amount needs its pair added to this list.
TEST(DatosSimplificadoGrupo, LosImportesQueLasReglasEsperanNegativosLosAdmiten)
{
    auto db = t::openBuilt("KOVELR09.MDB");
    const std::vector<std::pair<const char*, const char*>> negativos = {
        {"DEC_310", "RESULTADO"},         {"DEC_310", "TOT_IVA_DEV_SIMP"}, {"DEC_310", "TOT_INGR_CTA"},
        {"DEC_310", "ADQ_INTR_BIENES"},   {"DEC_310", "TRANS_ACT_FIJOS"},  {"DEC_310", "IVA_DEV_SUJ_PAS"},
        {"DEC_310", "BASE_IMP"},          {"DEC_310", "CUOTA_IVA_DEV"},    {"DEC_310", "RES_REG_SIMPL"},
        {"DEC_310", "CUOTA_RES_REG_GEN"}, {"DEC_391", "RESULTADO"},        {"DEC_353", "RESULTADO"},
        {"DEC_353", "RDO_322"},           {"DEC_353", "RDO_322_DOM"}};
    for (const auto& [o, c] : negativos)
        EXPECT_EQ(t::scalar(*db, std::string("SELECT UPPER(ADMITE_NEG) FROM MI_OBJETOS WHERE OBJETO = '") + o +
                                     "' AND CAMPO = '" + c + "'")
                      .toText(),
                  "S")
            << o << "." << c;
}

// The box of each 391 amount on the form, which the finding on an amount
// beyond the limit names (PARTIDA holds 5000 plus the box); 0 for an amount
// the form shows without a number.
std::map<std::string, int> casillas391()
{
    std::map<std::string, int> c;
    for (int n = 1; n <= 5; ++n) {
        // Each simplified-regime heading owns sixteen boxes.
        const std::string s = std::to_string(n);
        // Row 1 starts from 0 and row 5 from 64. For row 2 the base is 16, so MODULO_1_2 is box
        // 18, CUOTA_DEVENG_RS_2 box 26 and CUOTA_DERIV_REG_SIMP_2 box 32. Offsets 1 and 14 belong
        // to no amount in this map.
        const int base = 16 * (n - 1);
        for (int m = 1; m <= 7; ++m) c["MODULO_" + std::to_string(m) + "_" + s] = base + 1 + m;
        c["CUOTA_DEVENG_RS_" + s] = base + 10;
        c["CUOTA_SOPORT_RS_" + s] = base + 11;
        c["CAL_CTA_SOP_RS_" + s] = base + 12;
        c["RESULTADO_" + s] = base + 13;
        c["CUOTA_MINIMA_" + s] = base + 15;
        c["CUOTA_DERIV_REG_SIMP_" + s] = base + 16;
        // Zero still makes an entry: the field must exist as an amount, and its PARTIDA must be 0
        // instead of 5000 plus a box.
        for (const char* p : {"USU_CTA_SOP_RS_", "CAL_CTA_MIN_RS_", "USU_CTA_MIN_RS_", "CUOTA_CAL_", "IMP_TEMP_"})
            c[p + s] = 0;
    }
    for (int n = 1; n <= 3; ++n) {
        // Each agricultural row owns six, its heading the first.
        const std::string s = std::to_string(n);
        // Five headings of sixteen boxes end at 80, so the first agricultural row begins at 81.
        // Row 3 has base 93, which puts VOL_INGR_ACT_3 in 94 and CUOTA_AGF_REG_SIMPL_3 in 98,
        // right before the 99 that opens the list below. Offset 2 has no amount in this map.
        const int base = 81 + 6 * (n - 1);
        c["VOL_INGR_ACT_" + s] = base + 1;
        c["CUOTA_DEVENG_AG_" + s] = base + 3;
        c["CUOTA_SOPORT_AG_" + s] = base + 4;
        c["CUOTA_AGF_REG_SIMPL_" + s] = base + 5;
        c["CAL_CTA_SOP_AG_" + s] = 0;
        c["USU_CTA_SOP_AG_" + s] = 0;
    }
    // Single boxes after the numbered rows. The sequence has holes at 109, 122 to 124 and 126,
    // where this list names no amount, so the numbers cannot be produced by counting on from 99.
    const std::pair<const char*, int> resto[] = {
        {"SUM_REG_SIMPL_NO_AGR", 99},    {"SUM_REG_SIMPL_AGRIC", 100},   {"ADQ_INTRAC_BIENES", 101},
        {"ENTREGAS_ACT_FIJOS", 102},     {"OPER_SUJ_PAS_DEST", 103},     {"TOTAL_CUOTA_DEVENGADA", 104},
        {"ADQ_IMP_ACT_FIJOS", 105},      {"REG_BIENES_INV", 106},        {"RESULTADO_REG_SIMPL", 107},
        {"BASE_IVA_DEVENGADO", 108},     {"CUOTA_IVA_DEVENGADO", 110},   {"IVA_DED_OPER_INT", 111},
        {"IVA_DED_IMPORT", 112},         {"IVA_DED_ADQ_INTR", 113},      {"REGUL_BIENES_INV", 114},
        {"RESULTADO_REG_GEN", 115},      {"ENTREGAS_INTRACOM", 116},     {"TOTAL", 117},
        {"CUOTA_COMP_EJ_AN_ANT", 118},   {"DIFERENCIA", 119},            {"INGRESOS_EN_ZEV", 120},
        {"DEVOLUCIONES_DE_ZEV", 121},    {"RESULTADO", 125},             {"A_COMPENSAR", 127},
        {"A_DEVOLVER", 128},             {"A_INGRESAR", 129},            {"AC_ING_ANT", 130},
        {"AC_DEV_ANT", 131},             {"AC_RES_ING", 132},            {"INTERESES_DEMORA_2", 133},
        {"INTERESES_DEMORA_1", 134},     {"TOTAL_DEUDA_TRIBUTARIA", 135}, {"TOTAL_DEUDA", 0}};
    for (const auto& [p, n] : resto) c[p] = n;
    return c;
}

// Compares in both directions: every amount in the table must have a known box, and every known
// amount must be in the table.
TEST(DatosSimplificadoGrupo, CadaImporteDel391LlevaSuCasilla)
{
    auto db = t::openBuilt("KOVELR09.MDB");
    const auto esperadas = casillas391();
    kovel::db::DbError err;
    auto rs = db->openRecordset("SELECT CAMPO, UPPER(TIPO) AS TIPO, PARTIDA FROM MI_OBJETOS WHERE OBJETO = 'DEC_391' "
                                "AND UPPER(TIPO_DATO) = 'IMPORTE' ORDER BY ORDEN",
                                kovel::db::RecordsetType::Snapshot, err);
    ASSERT_TRUE(rs) << err.description;
    std::set<std::string> vistas;
    std::set<int> casillas;
    for (; !rs->eof(); rs->moveNext()) {
        const std::string campo = kovel::text::ucaseTrim(rs->field("CAMPO").toText());
        EXPECT_EQ(rs->field("TIPO").toText(), "CUR") << campo;
        vistas.insert(campo);
        const auto e = esperadas.find(campo);
        // An unknown amount fails without ending the loop, and the continue keeps the end iterator
        // from being dereferenced below.
        if (e == esperadas.end()) {
            ADD_FAILURE() << campo << ": an amount of the 391 without a known box";
            continue;
        }
        // A PARTIDA that yields no number becomes -1, which no expected value equals, so it cannot
        // pass for the legitimate 0 of an unnumbered amount. RESULTADO, box 125, has to hold 5125.
        const long partida = rs->field("PARTIDA").toLong().value_or(-1);
        EXPECT_EQ(partida, e->second == 0 ? 0 : 5000 + e->second) << campo;
        // The insertion reports false when the number is already in the set, so two amounts
        // sharing a box fail. Zeros stay out because several amounts have no box.
        if (e->second != 0) EXPECT_TRUE(casillas.insert(e->second).second) << campo;
    }
    // The reverse direction: vistas holds what the table gave, so a field of the map that is
    // absent there, or is not marked IMPORTE, fails.
    for (const auto& [campo, casilla] : esperadas) EXPECT_TRUE(vistas.count(campo)) << campo << " is not an amount";
    // Thirteen numbered boxes in each of 5 headings make 65, four in each of 3 agricultural rows
    // make 12, and 32 come from the single ones: 65 + 12 + 32 = 109.
    EXPECT_EQ(casillas.size(), 109u);
}

TEST(DatosSimplificadoGrupo, CadaCampoDeEntidadTieneSuContadorYSuGemeloXML)
{
    auto db = t::openBuilt("KOVELR09.MDB");
    std::set<long> contadores;
    kovel::db::DbError err;
    auto rs = db->openRecordset("SELECT PROPIEDAD FROM MI_FORMATO_ENTRADA WHERE TIPO_REG = 'E01' AND OBJETO = 'DEC_353'",
                                kovel::db::RecordsetType::Snapshot, err);
    ASSERT_TRUE(rs) << err.description;
    int campos = 0;
    for (; !rs->eof(); rs->moveNext(), ++campos) {
        const std::string p = rs->field("PROPIEDAD").toText();
        // std::stol throws when the text holds no number, so a property without a readable counter
        // ends the test here instead of being compared as zero.
        const long propio = std::stol(t::scalar(*db, "SELECT CONTADOR FROM MI_OBJETOS WHERE OBJETO = 'DEC_353' AND CAMPO = " + q(p)).toText());
        const long gemelo = std::stol(
            t::scalar(*db, "SELECT CONTADOR FROM MI_OBJETOS WHERE OBJETO = 'DEC_353' AND CAMPO = " + q(p + "_XML")).toText());
        EXPECT_GT(propio, 0) << p;
        EXPECT_GT(gemelo, 0) << p;
        // One set takes both counters of each field, so a twin that shares its field's own
        // counter, or that of another field, is caught. Six fields leave twelve distinct numbers.
        EXPECT_TRUE(contadores.insert(propio).second) << p;
        EXPECT_TRUE(contadores.insert(gemelo).second) << p;
    }
    // Without this count an empty result would pass, since the loop would check nothing.
    EXPECT_EQ(campos, 6);
    EXPECT_EQ(t::scalar(*db, "SELECT DECIMALES FROM MI_OBJETOS WHERE OBJETO = 'DEC_353' AND CAMPO = 'PARTICIP_XML'").toText(), "3");
}

// Checks the whole table, whatever the object. The inner query keeps one row per repeated counter,
// so the outer count is the number of repeated values, not of properties. Zero is left out and may
// be shared.
TEST(DatosSimplificadoGrupo, NingunContadorSeRepite)
{
    auto db = t::openBuilt("KOVELR09.MDB");
    EXPECT_EQ(t::scalar(*db, "SELECT COUNT(*) FROM (SELECT CONTADOR FROM MI_OBJETOS WHERE CONTADOR <> 0 "
                             "GROUP BY CONTADOR HAVING COUNT(*) > 1)")
                  .toText(),
              "0");
}

TEST(DatosSimplificadoGrupo, LasOtrasAdministraciones)
{
    auto db = t::openBuilt("KOVELR09.MDB");
    kovel::db::DbError err;
    auto rs = db->openRecordset("SELECT ADMINISTRACION FROM LISTA_ADMINISTRACIONES ORDER BY ADMINISTRACION",
                                kovel::db::RecordsetType::Snapshot, err);
    ASSERT_TRUE(rs) << err.description;
    std::vector<std::string> nombres;
    for (; !rs->eof(); rs->moveNext()) nombres.push_back(rs->field("ADMINISTRACION").toText());
    EXPECT_EQ(nombres, (std::vector<std::string>{"ESTADO", "KARDOBIA", "OSMUNDIA", "ZELTA"}));
}

TEST(DatosSimplificadoGrupo, LasHojasDelGrupoLlevanSusListas)
{
    auto db = t::openBuilt("KOVELR09.MDB");
    // The class reads "S" as the annex mark; the print engine takes only "A"
    // as an annex page of its own, so no group page uses it.
    EXPECT_EQ(t::scalar(*db, "SELECT COUNT(*) FROM MI_DEFIMP_PAGINAS WHERE ID_DOCUMENTO = '353' AND UPPER(ANEXO) = 'A'")
                  .toText(),
              "0");
    // The argument is a piece of SQL appended as the last condition, not a value; it chooses
    // between the annex page and the others. The join ties a list to its page by document and page
    // together.
    const auto lista = [&](const char* anexo) {
        return t::scalar(*db, std::string("SELECT l.ID_LISTA FROM MI_DEFIMP_LISTAS l JOIN MI_DEFIMP_PAGINAS p "
                                          "ON p.ID_DOCUMENTO = l.ID_DOCUMENTO AND p.ID_PAGINA = l.ID_PAGINA "
                                          "WHERE l.ID_DOCUMENTO = '353' AND p.MARCAS LIKE '%GRP=S%' AND ") +
                                   anexo)
            .toText();
    };
    EXPECT_EQ(lista("UPPER(p.ANEXO) = 'S'"), "ANEXOENTIDADES");
    // NULL <> 'S' is not true in SQL, so without IFNULL a page with no ANEXO would be dropped from
    // the result.
    EXPECT_EQ(lista("IFNULL(p.ANEXO, '') <> 'S'"), "ENTIDADESREGESP");
    // The annex continues on repeats of itself.
    EXPECT_EQ(t::scalar(*db, "SELECT ID_PAGINA_ADICIONAL FROM MI_DEFIMP_LISTAS WHERE ID_LISTA = 'ANEXOENTIDADES'").toText(),
              "M353_ANX");
}

TEST(DatosSimplificadoGrupo, ElFicheroDeInternetNombraLosContadoresXMLDeLasEntidades)
{
    auto db = t::openBuilt("KOVELR09.MDB");
    const std::string entidad = "FROM MI_FORMATO_XML WHERE UPPER(TIPO_REG) = 'RP353' AND UPPER(TABLA) = 'ENTIDAD'";
    // Fatal and first, so a table without entity rows is reported once as such and not as four
    // missing counters.
    ASSERT_NE(t::scalar(*db, "SELECT COUNT(*) " + entidad).toText(), "0");
    for (const char* p : {"NIF_XML", "RDO_322_XML", "PARTICIP_XML", "NUM_LIQ_XML"}) {
        const std::string contador =
            t::scalar(*db, std::string("SELECT CONTADOR FROM MI_OBJETOS WHERE OBJETO = 'DEC_353' AND CAMPO = '") + p + "'")
                .toText();
        // Exactly one row: zero means that no entity row names the counter, two or more that it is
        // named repeatedly. The counter is compared as text here, hence the quotes.
        EXPECT_EQ(t::scalar(*db, "SELECT COUNT(*) " + entidad + " AND CONTADOR = '" + contador + "'")
                      .toText(),
                  "1")
            << p;
    }
}

} // namespace
