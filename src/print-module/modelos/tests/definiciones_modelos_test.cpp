// The object definitions of the print module hold every property the
// declaration classes read or write, with the memory type they read it as,
// negatives admitted where a rule expects them, and a counter where the
// value goes into a map or the internet filing file.
#include "platform/testing/databases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One property the classes depend on. The names and the type are compared with the stored ones as
// they stand, without changing case.
struct PropiedadDefinicionesModelos {
    std::string objeto;
    std::string campo;
    std::string tipo;
    bool booNegativos;   // a rule expects values below zero
};

// Built once on first use and handed out by reference. Irregular names are written out one by one;
// the loops after them add the names that follow a pattern, so a new rate or territory is one more
// element in a loop.
const std::vector<PropiedadDefinicionesModelos>& propiedades()
{
    static const std::vector<PropiedadDefinicionesModelos> lista = [] {
        std::vector<PropiedadDefinicionesModelos> v = {
            {"DECLARACION", "RDM", "BOO", false},          {"DECLARACION", "PERIODO", "STR", false},
            {"DECLARACION", "REF_DECL", "STR", false},     {"DECLARACION", "ID_DIF", "CUR", true},
            {"DECLARACION", "POR_NRV", "CUR", false},      {"DECLARACION", "CUOTA_NRV", "CUR", true},
            {"DECLARACION", "CUOTA_COMP", "CUR", false},   {"DECLARACION", "TOT_CT", "CUR", false},
            {"DECLARACION", "ID_TOT", "CUR", false},       {"DECLARACION", "EXPOR", "CUR", false},
            {"DECLARACION", "ENT_INT", "CUR", false},      {"DECLARACION", "OPER_SUJ", "CUR", false},
            {"DECLARACION", "OPER_NO_SUJ", "CUR", false},  {"DECLARANTE", "NIF", "STR", false},
            {"DECLARANTE", "NUM_GRP", "STR", false},       {"DECLARANTE", "REG_ESPECIAL", "BOO", false},
            {"DECLARANTE", "CODENT", "STR", false},        {"DECLARANTE", "CODSUC", "STR", false},
            {"DECLARANTE", "DIGCON", "STR", false},        {"DECLARANTE", "NUMCTA", "STR", false},
            {"INTERNET", "FORMA_PAGO", "STR", false},
            {"DEC_303", "RSDO_REGUL", "CUR", true},        {"DEC_303", "AC_RES_ING", "CUR", false},
            {"DEC_303", "INT_DEM", "CUR", false},          {"DEC_303", "RECARGO", "CUR", false},
            {"DEC_303", "RESULTADO", "CUR", true},         {"DEC_303", "INGRESAR", "CUR", false},
            {"DEC_303", "TOTAL", "CUR", true},             {"DEC_303", "COMPENSAR", "CUR", false},
            {"DEC_303", "DEVOLVER", "CUR", false},         {"DEC_303", "SIN_ACT", "BOO", false},
            {"DEC_303", "AC_ING_ANT", "CUR", false},       {"DEC_303", "AC_DEV_ANT", "CUR", false},
            {"DEC_303", "AUT_COMP", "BOO", false},
            {"DEC_390", "RES", "CUR", true},               {"DEC_390", "A_COMP", "CUR", false},
            {"DEC_390", "A_DEV", "CUR", false},            {"DEC_390", "A_ING", "CUR", false},
            {"DEC_390", "TOT_DT", "CUR", true},            {"DEC_390", "AUT_COMP", "BOO", false},
            {"DEC_390", "AC_ING_ANT", "CUR", false},       {"DEC_390", "AC_DEV_ANT", "CUR", false},
            {"DEC_390", "AC_RES_ING", "CUR", false},       {"DEC_390", "SIN_ACT", "BOO", false},
            {"DEC_390", "ID_DIF", "CUR", true},            {"DEC_390", "CTA_NORV", "CUR", true},
            {"DEC_390", "CTA_COMP", "CUR", false},         {"DEC_390", "CTA_DIF", "CUR", true},
            {"DEC_390", "OE_RE_AGR", "CUR", false},        {"DEC_390", "TOT_CT", "CUR", false},
            {"DEC_390", "ID_TOT", "CUR", false},           {"DEC_390", "OE_TOT", "CUR", false},
            {"DEC_390", "OE_RE_EQ", "CUR", false},         {"DEC_390", "OE_SB_EX", "CUR", false},
            {"DEC_390", "OE_SB_PER", "CUR", false},
            {"DEC_322", "EXPOR", "CUR", false},            {"DEC_322", "ENT_INT", "CUR", false},
            {"DEC_322", "OPER_SUJ", "CUR", false},         {"DEC_322", "OPER_NO_SUJ", "CUR", false},
            {"DEC_322", "RDO_INICIAL", "CUR", true},       {"DEC_322", "RDOS_ANT", "CUR", false},
            {"DEC_322", "ID_OGRP", "CUR", false},          {"DEC_322", "RES_REG_AN", "CUR", true},
            {"DEC_322", "RDO_AUTOLIQ", "CUR", true},
            {"DEC_310", "RES_COMPENSAR", "CUR", false},    {"DEC_310", "TOTAL_DEUDA", "CUR", false},
            {"DEC_310", "SIN_ACT", "BOO", false},
            {"DEC_391", "A_COMPENSAR", "CUR", false},      {"DEC_391", "A_DEVOLVER", "CUR", false},
            {"DEC_391", "TOTAL_DEUDA_TRIBUTARIA", "CUR", false}, {"DEC_391", "SIN_ACT", "BOO", false},
            {"DEC_391", "RESULTADO", "CUR", true},
            {"DEC_353", "COMPENSAR", "CUR", false},        {"DEC_353", "DEVOLVER", "CUR", false},
            {"DEC_353", "TOTAL_DEUDA", "CUR", false},      {"DEC_353", "SIN_ACT", "BOO", false},
            {"DEC_353", "RESULTADO", "CUR", true},
        };
        // Adds six shares, POR_NORV to POR_TOT. The suffixes differ from those of the volumes
        // below, so the two lists cannot be merged.
        for (const char* territorio : {"NORV", "ZELT", "KRD", "RES", "OSM", "TOT"})
            v.push_back({"DEC_390", std::string("POR_") + territorio, "CUR", false});
        for (const char* volumen : {"NV", "ZE", "KA", "OS", "TC"})
            v.push_back({"DEC_390", std::string("VOL_OPER_") + volumen, "CUR", false});
        // Five rates times two parts give ten properties, the rate closing the name: OI_BI4,
        // OI_CT4 and so on up to OI_CT18.
        for (const char* tasa : {"4", "7", "8", "16", "18"})
            for (const char* parte : {"OI_BI", "OI_CT"})
                v.push_back({"DEC_322", std::string(parte) + tasa, "CUR", false});
        // Two books of twelve rows with three fields each add 72 properties. The series is text
        // while the first and last numbers are LNG, so the types differ within a row.
        for (const char* libro : {"EMI", "REC"})
            for (int n = 1; n <= 12; ++n) {
                // Room for two digits and the terminator. Row 1 becomes 01, as in EMI_SERIE_01;
                // from row 100 on snprintf would cut the number short, so going past 99 rows needs
                // a larger buffer.
                char fila[3];
                std::snprintf(fila, sizeof fila, "%02d", n);
                v.push_back({"FACTURAS", std::string(libro) + "_SERIE_" + fila, "STR", false});
                v.push_back({"FACTURAS", std::string(libro) + "_INICIO_" + fila, "LNG", false});
                v.push_back({"FACTURAS", std::string(libro) + "_FIN_" + fila, "LNG", false});
            }
        return v;
    }();
    return lista;
}

// Reads one column of one property as text. The column name and both values go into the SQL as
// they are, so they must hold no quotes. A single value says nothing about how many rows matched,
// which is why uniqueness is counted separately.
std::string celda(kovel::db::Database& db, const char* columna, const std::string& objeto, const std::string& campo)
{
    return kovel::testing::scalar(db, std::string("SELECT ") + columna + " FROM MI_OBJETOS WHERE OBJETO = '" + objeto +
                                          "' AND CAMPO = '" + campo + "'")
        .toText();
}

TEST(DefinicionesModelos, CadaPropiedadLeidaConSuTipo)
{
    auto db = kovel::testing::openBuilt("KOVELR09.MDB");
    for (const PropiedadDefinicionesModelos& p : propiedades()) {
        // Names the property in every failure of its turn. The checks do not stop the loop, so one
        // run lists all the differences.
        SCOPED_TRACE(p.objeto + "." + p.campo);
        // Exactly one row: zero means the property is missing, two that it is defined twice, which
        // the single value read by celda would not show.
        EXPECT_EQ(kovel::testing::scalar(*db, "SELECT COUNT(*) FROM MI_OBJETOS WHERE OBJETO = '" + p.objeto +
                                                  "' AND CAMPO = '" + p.campo + "'")
                      .toText(),
                  "1");
        EXPECT_EQ(celda(*db, "TIPO", p.objeto, p.campo), p.tipo);
        // Checked one way only: with booNegativos false the stored permission is not looked at, so
        // that flag does not claim that negatives are refused.
        if (p.booNegativos) EXPECT_EQ(celda(*db, "ADMITE_NEG", p.objeto, p.campo), "S");
    }
}

// These are values the classes write, so beyond the right type they need the counter by which a
// map or the internet file refers to a property.
TEST(DefinicionesModelos, LosValoresEscritosTienenContador)
{
    auto db = kovel::testing::openBuilt("KOVELR09.MDB");
    const PropiedadDefinicionesModelos escritas[] = {
        {"DEC_390", "NUM_PART_INF", "LNG", false},  {"DEC_390", "MR_EXC_PART", "STR", false},
        {"INTERNET", "XML_FP_XML", "LNG", false},   {"INTERNET", "FORMA_PAGO", "STR", false},
        {"INTERNET", "XML_RDO_XML", "LNG", false},  {"INTERNET", "TIPO_RESULTADO", "STR", false},
        {"INTERNET", "RESULTADO", "STR", false},    {"INTERNET", "XML_IMP_TOT", "STR", false},
    };
    std::vector<std::string> contadores;
    for (const PropiedadDefinicionesModelos& p : escritas) {
        SCOPED_TRACE(p.objeto + "." + p.campo);
        EXPECT_EQ(celda(*db, "TIPO", p.objeto, p.campo), p.tipo);
        // Kept as text so that it can be tested for blank and then placed unquoted in the query
        // that counts its owners.
        const std::string contador = celda(*db, "CONTADOR", p.objeto, p.campo);
        // Zero does not count as a counter, since several properties may hold it and it could not
        // name one of them.
        EXPECT_NE(contador, "0");
        EXPECT_NE(contador, "");
        // One key space for the twelve objects: a counter names one property.
        EXPECT_EQ(kovel::testing::scalar(*db, "SELECT COUNT(*) FROM MI_OBJETOS WHERE CONTADOR = " + contador).toText(),
                  "1");
    }
}

TEST(DefinicionesModelos, ElFicheroDeInternetNombraLosSeisValoresDelPago)
{
    auto db = kovel::testing::openBuilt("KOVELR09.MDB");
    // Skips only when RI has no rows at all. As soon as one exists all six values are required, so
    // a half-written record fails instead of being skipped.
    if (kovel::testing::scalar(*db, "SELECT COUNT(*) FROM MI_FORMATO_XML WHERE TIPO_REG = 'RI'").toText() == "0")
        GTEST_SKIP() << "the internet filing file's declaration rows are not authored yet";
    for (const char* campo : {"XML_FP_XML", "FORMA_PAGO", "XML_RDO_XML", "TIPO_RESULTADO", "RESULTADO", "XML_IMP_TOT"}) {
        SCOPED_TRACE(campo);
        // One row is enough and repeats are allowed; what fails is a value that no row of the
        // record names.
        EXPECT_NE(kovel::testing::scalar(*db, std::string("SELECT COUNT(*) FROM MI_FORMATO_XML WHERE TIPO_REG = 'RI' "
                                                          "AND OBJETO = 'INTERNET' AND PROPIEDAD = '") +
                                                  campo + "'")
                      .toText(),
                  "0");
    }
}

} // namespace
