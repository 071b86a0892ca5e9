// The object definitions of the generated read database against what the
// engine reads and writes: every (object, property, memory type) of the
// calculations of 303, 322, 353 and 390, of the derivations, keys and
// invoice books, of the no-activity checks and of the filing services has
// exactly one row of that type; what can come out negative admits
// negatives; the switches start at "N"; territory percentages keep four
// decimals; the footer holds its label and the account. The checks are tried on a
// database with faulty rows too, so that they are known to catch them.
#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Compares a hand-kept list of properties with the rows of the `OBJETOS` table.
// `propiedadesUsadas` builds the list from a literal table and three helpers for the boxes whose
// names follow a pattern; `defectos` looks each one up and returns a text for every mismatch, so
// an empty result means agreement. The same function runs on the built database, where it must
// find nothing, and on a copy spoilt by SQL, where it must find exactly the faults put in. The
// footer's length depends on a text in another table and has a test of its own.
struct Propiedad {
    std::string objeto;
    std::string campo;
    std::string tipo;
};

// The boxes of accrued and deductible VAT of a box object (DECLARACION for
// 303 and 322, DEC_390 for 390), both rate sets.
void devengo(std::vector<Propiedad>& t, const std::string& o)
{
    // Names are prefix plus suffix, "RG_BI" and "16" giving `RG_BI16`. This loop adds 10 boxes,
    // the next 8 and the last 12, so each call adds 30 to the list.
    for (const char* r : {"4", "7", "16", "8", "18"})
        for (const char* p : {"RG_BI", "RG_CT"})
            t.push_back({o, std::string(p) + r, "CUR"});
    for (const char* r : {"05", "1", "4", "175"})
        for (const char* p : {"RE_BI", "RE_CT"})
            t.push_back({o, std::string(p) + r, "CUR"});
    for (const char* p : {"AI_CT", "ISP_CT", "MBC_CT", "TOT_CT", "ID_OI", "ID_IM", "ID_AI", "ID_RE", "ID_RI",
                          "ID_REGUL_PRO", "ID_TOT", "ID_DIF"})
        t.push_back({o, p, "CUR"});
}

// Boxes for operations within a group, ten by rate and one total. Only `DEC_322` and `DEC_390` are
// given them.
void intragrupo(std::vector<Propiedad>& t, const std::string& o)
{
    for (const char* r : {"4", "7", "16", "8", "18"})
        for (const char* p : {"OI_BI", "OI_CT"})
            t.push_back({o, std::string(p) + r, "CUR"});
    t.push_back({o, "ID_OGRP", "CUR"});
}

// Adds 70 properties for each object: the manual switch, 24 boxes for BC, 21 each for GS and BI,
// and three overall totals.
void infoAdicional(std::vector<Propiedad>& t, const std::string& o)
{
    t.push_back({o, "INFA_MANUAL", "STR"});
    for (const char* k : {"BC", "GS", "BI"}) {
        // The empty suffix is a box of its own, without a rate: `IA_GS_BI` beside `IA_GS_BI16`.
        std::vector<std::string> filas{"4", "7", "16", "8", "18", ""};
        // Only BC has this further suffix, as in `IA_BC_BI45`; asking for it under GS or BI would
        // report boxes with 0 rows.
        if (std::string(k) == "BC")
            filas.push_back("45");
        for (const char* c : {"BI", "CS", "CD"}) {
            for (const auto& f : filas)
                t.push_back({o, std::string("IA_") + k + "_" + c + f, "CUR"});
            t.push_back({o, std::string("IA_") + k + "_" + c + "_TOT", "CUR"});
        }
    }
    for (const char* c : {"IA_TOT_BI", "IA_TOT_CS", "IA_TOT_CD"})
        t.push_back({o, c, "CUR"});
}

// A calculation that starts to use another box needs its entry here, or the box goes unchecked.
// The order matters too: `defectos` reports in this order, and the last test compares its reports
// one by one. An entry written twice would report its faults twice.
std::vector<Propiedad> propiedadesUsadas()
{
    std::vector<Propiedad> t{
        // Derivations, keys and the copies from the taxpayer.
        {"DECLARANTE", "NIF", "STR"},          {"DECLARANTE", "MR_DOMINANTE", "STR"},
        {"DECLARANTE", "NIF_DOM", "STR"},      {"DECLARANTE", "SIT_TRIB_SIMP", "STR"},
        {"DECLARANTE", "SIT_TRIB_GRUPO", "STR"}, {"DECLARANTE", "SIT_TRIB_GE", "STR"},
        {"DECLARANTE", "SIT_TRIB_RES", "STR"}, {"DECLARANTE", "SIT_TRIB_CAS", "STR"},
        {"DECLARANTE", "SIT_TRIB_EUS", "STR"}, {"DECLARANTE", "REG_ESPECIAL", "STR"},
        {"DECLARANTE", "RDM", "STR"},
        {"CABECERA", "NIF", "STR"},            {"CABECERA", "EJERCICIO", "STR"},
        {"CABECERA", "MODELO", "STR"},         {"CABECERA", "PERIODO", "STR"},
        {"CABECERA", "SECUENCIA", "LNG"},
        {"DECLARACION", "MODELO", "STR"},      {"DECLARACION", "EJERCICIO", "LNG"},
        {"DECLARACION", "PERIODO", "STR"},     {"DECLARACION", "SECUENCIA", "LNG"},
        {"DECLARACION", "PER_DES", "STR"},     {"DECLARACION", "ST_SIMP", "STR"},
        {"DECLARACION", "ST_GRANEMP", "STR"},  {"DECLARACION", "ST_RES", "STR"},
        {"DECLARACION", "ST_GRUPO", "STR"},    {"DECLARACION", "RDM", "STR"},
        {"DECLARACION", "SIT_TRIB_CAS", "STR"}, {"DECLARACION", "SIT_TRIB_EUS", "STR"},
        {"DECLARACION", "DEVEN_MANUAL", "STR"},
        // Territory share of 303 and 322, notices of the containers.
        {"DECLARACION", "POR_NRV", "CUR"},     {"DECLARACION", "CUOTA_NRV", "CUR"},
        {"DECLARACION", "CUOTA_COMP", "CUR"},  {"DECLARACION", "IA_TBI_PAN", "CUR"},
        {"DECLARACION", "IA_TCT_PAN", "CUR"},  {"DECLARACION", "VOL_OPER_PAN", "CUR"},
        {"DECLARACION", "EX_SUB_PAN", "STR"},  {"DECLARACION", "FACT_PAN", "STR"},
        // 303.
        {"DEC_303", "EXPOR", "CUR"},      {"DEC_303", "ENT_INT", "CUR"},    {"DEC_303", "OTR_OPER", "CUR"},
        {"DEC_303", "OPER_INV", "CUR"},   {"DEC_303", "RSDO_REGUL", "CUR"}, {"DEC_303", "RESULTADO", "CUR"},
        {"DEC_303", "TIPO_RES", "STR"},   {"DEC_303", "INGRESAR", "CUR"},   {"DEC_303", "DEVOLVER", "CUR"},
        {"DEC_303", "COMPENSAR", "CUR"},  {"DEC_303", "INT_DEM", "CUR"},    {"DEC_303", "RECARGO", "CUR"},
        {"DEC_303", "AUT_COMP", "STR"},   {"DEC_303", "AC_ING_ANT", "CUR"}, {"DEC_303", "AC_DEV_ANT", "CUR"},
        {"DEC_303", "AC_RES_ING", "CUR"}, {"DEC_303", "TOTAL", "CUR"},      {"DEC_303", "SIN_ACT", "STR"},
        // 322.
        {"DEC_322", "EXPOR", "CUR"},       {"DEC_322", "ENT_INT", "CUR"},      {"DEC_322", "OPER_SUJ", "CUR"},
        {"DEC_322", "OPER_NO_SUJ", "CUR"}, {"DEC_322", "ID_REG_PROR", "CUR"},  {"DEC_322", "RES_REG_AN", "CUR"},
        {"DEC_322", "RDO_INICIAL", "CUR"}, {"DEC_322", "RDOS_ANT", "CUR"},     {"DEC_322", "AUT_COMP", "STR"},
        {"DEC_322", "RDO_AUTOLIQ", "CUR"}, {"DEC_322", "SIN_ACT", "STR"},
        // 390.
        {"DEC_390", "POR_ZELT", "CUR"},    {"DEC_390", "POR_KRD", "CUR"},    {"DEC_390", "POR_NORV", "CUR"},
        {"DEC_390", "POR_OSM", "CUR"},     {"DEC_390", "POR_RES", "CUR"},    {"DEC_390", "POR_TOT", "CUR"},
        {"DEC_390", "VOL_OPER_ZE", "CUR"}, {"DEC_390", "VOL_OPER_KA", "CUR"}, {"DEC_390", "VOL_OPER_NV", "CUR"},
        {"DEC_390", "VOL_OPER_OS", "CUR"}, {"DEC_390", "VOL_OPER_TC", "CUR"}, {"DEC_390", "VOL_OPER_TT", "CUR"},
        {"DEC_390", "CTA_NORV", "CUR"},    {"DEC_390", "CTA_COMP", "CUR"},   {"DEC_390", "CTA_DIF", "CUR"},
        {"DEC_390", "ING_ZRV", "CUR"},     {"DEC_390", "DEV_ZRV", "CUR"},    {"DEC_390", "RES", "CUR"},
        {"DEC_390", "TIPO_RES", "STR"},    {"DEC_390", "A_ING", "CUR"},      {"DEC_390", "A_DEV", "CUR"},
        {"DEC_390", "A_COMP", "CUR"},      {"DEC_390", "AUT_COMP", "STR"},   {"DEC_390", "AC_ING_ANT", "CUR"},
        {"DEC_390", "AC_DEV_ANT", "CUR"},  {"DEC_390", "AC_RES_ING", "CUR"}, {"DEC_390", "TOT_DT", "CUR"},
        {"DEC_390", "SIN_ACT", "STR"},
        {"DEC_390", "OE_EN_INT", "CUR"},   {"DEC_390", "OE_RG_VI", "CUR"},   {"DEC_390", "OE_EX_DEF", "CUR"},
        {"DEC_390", "OE_EN_DEF", "CUR"},   {"DEC_390", "OE_AR_EX", "CUR"},   {"DEC_390", "OE_DER_DED", "CUR"},
        {"DEC_390", "OE_SIN_DER_DED", "CUR"}, {"DEC_390", "OE_INV_SP", "CUR"}, {"DEC_390", "OE_TOT", "CUR"},
        {"DEC_390", "OE_RE_AGR", "CUR"},   {"DEC_390", "OE_RE_EQ", "CUR"},   {"DEC_390", "OE_SB_EX", "CUR"},
        {"DEC_390", "OE_SB_PER", "CUR"},   {"DEC_390", "OE_TOT_SUB", "CUR"},
        // 353 and its entities.
        {"DEC_353", "TOTAL_ENTIDADES", "CUR"}, {"DEC_353", "SIN_ACT", "STR"},   {"DEC_353", "COMP_ANTERIOR", "CUR"},
        {"DEC_353", "RESULTADO", "CUR"},  {"DEC_353", "TIPO_RES", "STR"},       {"DEC_353", "COMPENSAR", "CUR"},
        {"DEC_353", "DEVOLVER", "CUR"},   {"DEC_353", "INGRESAR", "CUR"},       {"DEC_353", "RECARGO", "CUR"},
        {"DEC_353", "INTERESES", "CUR"},  {"DEC_353", "AUT_COMP", "STR"},       {"DEC_353", "INGRESADO_ANTERIOR", "CUR"},
        {"DEC_353", "DEVUELTO_ANTERIOR", "CUR"}, {"DEC_353", "RDO_INGRESAR", "CUR"}, {"DEC_353", "TOTAL_DEUDA", "CUR"},
        {"ENTIDAD_353", "NIF", "STR"},    {"ENTIDAD_353", "RDO_322", "CUR"},    {"ENTIDAD_353", "DOMINANTE", "STR"},
        {"ENTIDAD_353", "PARTICIP", "CUR"}, {"ENTIDAD_353", "SIGNO_RDO322", "STR"},
        // Filing services: the bank account and the footer.
        {"DECLARANTE", "CODENT", "STR"},  {"DECLARANTE", "CODSUC", "STR"},      {"DECLARANTE", "DIGCON", "STR"},
        {"DECLARANTE", "NUMCTA", "STR"},  {"DECLARACION", "PIE_PAG", "STR"},
        // Invoice books.
        {"FACTURAS", "EMI_FIN_01", "LNG"}, {"FACTURAS", "REC_FIN_01", "LNG"},
        {"FACTURAS", "EX_EM", "STR"},      {"FACTURAS", "EX_REC", "STR"},
    };
    // The boxes of accrued and deductible VAT belong to `DECLARACION` for 303 and 322, so one call
    // serves both, while 390 keeps them in `DEC_390`.
    devengo(t, "DECLARACION");
    devengo(t, "DEC_390");
    intragrupo(t, "DEC_322");
    intragrupo(t, "DEC_390");
    for (const char* o : {"DEC_303", "DEC_322", "DEC_390"})
        infoAdicional(t, o);
    return t;
}

// Properties that come out negative: bases, quotas and their totals, and
// the differences and results.
bool puedeSerNegativo(const Propiedad& p)
{
    // `rfind(prefijo, 0) == 0` means "starts with". The underscore is part of the prefix:
    // `RE_BI05` matches "RE_", but `RECARGO` and `RESULTADO` do not.
    for (const char* prefijo : {"RG_", "RE_", "OI_", "IA_", "ID_"})
        if (p.campo.rfind(prefijo, 0) == 0)
            return true;
    // Compared as whole names, so "RES" does not take in `RESULTADO`, nor "TOTAL" `TOTAL_DEUDA`.
    // The object is not looked at: a name gets the same answer in every model.
    for (const char* c : {"AI_CT", "ISP_CT", "MBC_CT", "TOT_CT", "CUOTA_NRV", "CTA_NORV", "CTA_DIF", "RES",
                          "RESULTADO", "RDO_INICIAL", "RDOS_ANT", "RDO_AUTOLIQ", "RES_REG_AN", "RSDO_REGUL",
                          "AC_RES_ING", "TOTAL", "TOT_DT", "OE_SB_EX", "OE_SB_PER", "OE_TOT_SUB",
                          "TOTAL_ENTIDADES", "RDO_322", "RDO_INGRESAR", "TOTAL_DEUDA"})
        if (p.campo == c)
            return true;
    // False is a requirement too: a box such as `INGRESAR` is reported if its row admits
    // negatives.
    return false;
}

// What is wrong with the rows of each property, as "OBJ.PROP: reason".
std::vector<std::string> defectos(const std::string& ruta)
{
    std::vector<std::string> malos;
    auto db = kovel::testing::openOrFail(ruta, false, true);
    // A database that does not open gives a non-empty result, so it can never pass for one without
    // faults.
    if (!db)
        return {"no database"};
    for (const auto& p : propiedadesUsadas()) {
        const std::string nombre = p.objeto + "." + p.campo;
        kovel::db::DbError error;
        // The two question marks are filled in order, object and then property.
        auto filas = db->openRecordset(
            "SELECT TIPO, ADMITE_NEG, VAL_DEF, DECIMALES FROM OBJETOS WHERE OBJETO = ? AND CAMPO = ?",
            kovel::db::RecordsetType::ForwardOnly, error, std::vector<kovel::Value>{p.objeto, p.campo});
        // A failed query is reported under the property's name and the loop goes on, so one bad
        // query does not hide the faults of the other properties.
        if (!filas) {
            malos.push_back(nombre + ": " + error.description);
            continue;
        }
        // Counts the rows while they are checked, because every row of a property defined twice is
        // examined and not just the first.
        int n = 0;
        for (; !filas->eof(); filas->moveNext()) {
            ++n;
            const std::string tipo = filas->field("TIPO").toText();
            if (tipo != p.tipo)
                malos.push_back(nombre + ": type " + tipo);
            // Anything other than "S", an unset value included, counts as not admitting negatives.
            const bool negativos = filas->field("ADMITE_NEG").toText() == "S";
            // Checked in both directions. This and the next check go by the expected type, not the
            // stored one, so a text property with a wrong type gives a single report.
            if (p.tipo == "CUR" && negativos != puedeSerNegativo(p))
                malos.push_back(nombre + ": ADMITE_NEG " + filas->field("ADMITE_NEG").toText());
            const bool porcentaje = p.campo.rfind("POR_", 0) == 0;
            // A group entity's share goes to the thousandth, as the data file carries it.
            const bool participacion = nombre == "ENTIDAD_353.PARTICIP";
            // Four decimals for names starting with "POR_", three for the group entity's share and
            // two for other amounts; `DEC_390.POR_NORV` set to 2 is therefore a fault. The values
            // are compared as text, so an unset one is a fault as well.
            if (p.tipo == "CUR" && filas->field("DECIMALES").toText() != (porcentaje ? "4" : participacion ? "3" : "2"))
                malos.push_back(nombre + ": DECIMALES " + filas->field("DECIMALES").toText());
            // `AUT_COMP` is matched by name and so is checked in each of the four models that list
            // it.
            const bool interruptor = p.campo == "DEVEN_MANUAL" || p.campo == "INFA_MANUAL" || p.campo == "AUT_COMP";
            if (interruptor && filas->field("VAL_DEF").toText() != "N")
                malos.push_back(nombre + ": VAL_DEF '" + filas->field("VAL_DEF").toText() + "'");
        }
        // With no row the loop above does not run, and this is the only report: "0 rows". Two rows
        // give "2 rows" in addition to whatever is wrong with either.
        if (n != 1)
            malos.push_back(nombre + ": " + std::to_string(n) + " rows");
    }
    return malos;
}

TEST(DatosReferenciaIVA, EveryPropertyTheEngineUsesHasOneRowOfItsType)
{
    // Comparing with an empty vector, not just testing for emptiness, makes a failure print every
    // fault found.
    EXPECT_EQ(defectos(kovel::testing::builtDatabase("KOVELR09.MDB")), std::vector<std::string>{});
}

// The footer takes the label of either language, a blank and the 23
// characters of the account.
TEST(DatosReferenciaIVA, TheFooterHoldsItsLabelAndTheAccount)
{
    auto db = kovel::testing::openOrFail(kovel::testing::builtDatabase("KOVELR09.MDB"), false, true);
    ASSERT_TRUE(db);
    kovel::db::DbError error;
    // `MAX` with two arguments works within the row and gives the longer of the two texts, so the
    // footer is measured against the language that needs more room.
    auto etiquetas = db->openRecordset(
        "SELECT MAX(LENGTH(TXT_CAS), LENGTH(TXT_EUS)) AS L FROM MENSAJES WHERE OBJETO = 'IMP' AND CODIGO = 1",
        kovel::db::RecordsetType::ForwardOnly, error);
    auto pie = db->openRecordset("SELECT LON_EXT FROM OBJETOS WHERE OBJETO = 'DECLARACION' AND CAMPO = 'PIE_PAG'",
                                 kovel::db::RecordsetType::ForwardOnly, error);
    // Both rows must exist before their fields are read below.
    ASSERT_TRUE(etiquetas && !etiquetas->eof() && pie && !pie->eof()) << error.description;
    const long etiqueta = *etiquetas->field("L").toLong();
    // A label of length 0 would let the next check pass with room for the account alone.
    EXPECT_GT(etiqueta, 0);
    // A label of 10 characters, for example, needs a field of at least 10 + 1 + 23 = 34.
    EXPECT_GE(*pie->field("LON_EXT").toLong(), etiqueta + 1 + 23);
}

TEST(DatosReferenciaIVA, TheCheckFindsMissingTwiceDefinedAndMistypedRows)
{
    // Holds the spoilt copy, so the built database that the other tests read is not touched.
    kovel::testing::ScratchFolder carpeta;
    // Six statements, one for each kind of fault: a row removed, one added twice, a wrong type, a
    // wrong sign rule, a lost default and too few decimals.
    const std::string ruta = kovel::testing::buildReadDatabase(
        carpeta / "KOVELR09.MDB", {},
        "DELETE FROM OBJETOS WHERE OBJETO = 'DEC_390' AND CAMPO = 'CTA_DIF';"
        "INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO) VALUES ('DEC_303', 999, 'TOTAL', 'CUR');"
        "UPDATE OBJETOS SET TIPO = 'LNG' WHERE OBJETO = 'FACTURAS' AND CAMPO = 'EX_EM';"
        "UPDATE OBJETOS SET ADMITE_NEG = 'N' WHERE OBJETO = 'DEC_322' AND CAMPO = 'RDOS_ANT';"
        "UPDATE OBJETOS SET VAL_DEF = '' WHERE OBJETO = 'DECLARACION' AND CAMPO = 'DEVEN_MANUAL';"
        "UPDATE OBJETOS SET DECIMALES = 2 WHERE OBJETO = 'DEC_390' AND CAMPO = 'POR_NORV';");
    // Eight reports from six statements, because the added row for `DEC_303.TOTAL` sets neither
    // `ADMITE_NEG` nor `DECIMALES`: it fails both checks and then the count. They come in the
    // order of `propiedadesUsadas`, not of the SQL. The parentheses around the vector keep the
    // macro from splitting it at its commas.
    EXPECT_EQ(defectos(ruta), (std::vector<std::string>{
                                  "DECLARACION.DEVEN_MANUAL: VAL_DEF ''",
                                  "DEC_303.TOTAL: ADMITE_NEG ",
                                  "DEC_303.TOTAL: DECIMALES ",
                                  "DEC_303.TOTAL: 2 rows",
                                  "DEC_322.RDOS_ANT: ADMITE_NEG N",
                                  "DEC_390.POR_NORV: DECIMALES 2",
                                  "DEC_390.CTA_DIF: 0 rows",
                                  "FACTURAS.EX_EM: type LNG",
                              }));
}

} // namespace
