// The reference data the common checks rely on: every message they enter
// or use as a label, with its type and a text in both languages, and every
// property they read or write, with the memory type they read it as.
#include "platform/testing/databases.h"
#include "platform/recordset.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kovel;

namespace {

// Runs one query and hands back its records as rows of text, columns in the order of the SELECT
// list. The two tests index those columns by number (f[0][1] is the second selected field), so a
// change to a SELECT list means changing the indices too. A query that cannot be opened fails the
// test with its SQL and gives an empty vector, which the callers' size checks then catch.
std::vector<std::vector<std::string>> filas(db::Database& base, const std::string& sql)
{
    std::vector<std::vector<std::string>> resultado;
    db::DbError err;
    auto rs = base.openRecordset(sql, db::RecordsetType::ForwardOnly, err);
    EXPECT_TRUE(rs) << sql;
    // EXPECT_TRUE above records a failure but does not leave the function, so the loop has to test
    // rs itself; otherwise a failed open would be dereferenced here.
    while (rs && !rs->eof()) {
        std::vector<std::string> fila;
        for (int i = 0; i < rs->fieldCount(); ++i)
            fila.push_back(rs->field(i).toText());
        resultado.push_back(fila);
        rs->moveNext();
    }
    return resultado;
}

// Looks up each code together with its type, since the type is part of what identifies a message:
// code 222 is wanted as MEN, and a row holding it under another type does not count.
TEST(DatosComprobaciones, EveryMessageWithItsTypeInBothLanguages)
{
    struct Grupo { const char* tipo; std::vector<const char*> codigos; };
    // Codes are text, compared as quoted strings, so the leading zeros matter: "004" and "4" are
    // different codes.
    const std::vector<Grupo> grupos = {
        {"GRV", {"004", "006", "007", "008", "009", "010", "012", "013", "025", "027", "028", "078", "095", "132",
                 "136", "152", "164", "171", "174", "176", "178", "218", "219", "221", "230", "232", "236", "373",
                 "379", "401", "402", "415", "416", "417", "418", "419", "422", "424", "446", "452", "456"}},
        {"AVI", {"076", "172", "173", "177", "215", "216", "220", "225", "226", "227", "235"}},
        {"MEN", {"222", "223", "224", "234", "300", "301", "302"}},
    };
    auto base = kovel::testing::openBuilt("KOVELR09.MDB");
    for (const Grupo& g : grupos) {
        for (const char* codigo : g.codigos) {
            // Puts the type and code, such as "GRV 004", on any failure inside this iteration;
            // without it a failed comparison would not tell which of the codes was at fault.
            SCOPED_TRACE(std::string(g.tipo) + " " + codigo);
            // TRIM makes a text of blanks come back as "", so the emptiness checks below catch it
            // as well as a truly empty one.
            const auto f = filas(*base, std::string("SELECT TRIM(DES_CAS), TRIM(DES_EUS) FROM MI_MENSAJES WHERE "
                                                    "CODIGO = '") + codigo + "' AND TIPO = '" + g.tipo + "'");
            // Exactly one row: none means the message is missing, two mean the lookup is
            // ambiguous. It is an ASSERT because f[0] is read next; the first bad code therefore
            // ends the test and the codes after it are not checked.
            ASSERT_EQ(f.size(), 1u);
            EXPECT_NE(f[0][0], "");
            EXPECT_NE(f[0][1], "");
            // Equal texts in both columns fail, which catches a message whose text was copied from
            // one language to the other.
            EXPECT_NE(f[0][0], f[0][1]);
        }
    }
}

// Checks object and property as a pair, because the same name occurs under several objects: RG_BI4
// is looked up once for DECLARACION and once for DEC_390, and each must have its own definition.
TEST(DatosComprobaciones, EveryPropertyReadWithItsMemoryType)
{
    // Object, memory type, properties.
    struct Grupo { const char* objeto; const char* tipo; const char* propiedades; };
    // An object has one group for each memory type it is read with. The property lists are
    // adjacent literals that the compiler joins, so a line that continues must end in a blank:
    // without the one after NIF_DOM, the list would hold the single name "NIF_DOMPER_CONT", and
    // the row count below would fail.
    const std::vector<Grupo> grupos = {
        {"DECLARANTE", "STR",
          "CODENT CODSUC DIGCON NUMCTA ACT_EPI ACT_DES NIF PROVINCIA NOMBRE NUM_GRP NIF_DOM "
          "PER_CONT TEL_CONT"},
        {"DECLARANTE", "BOO",
          "MR_DOMINANTE MR_DEPENDIENTE"},
        {"DECLARACION", "STR",
          "MODELO REF_DECL PERIODO ACTIVIDAD_1 ACTIVIDAD_2 ACTIVIDAD_3"},
        {"DECLARACION", "LNG",
          "EJERCICIO"},
        {"DECLARACION", "BOO",
          "SOL_APLAZ REC_DEUDA RDM"},
        {"DECLARACION", "CUR",
          "RG_BI4 RG_CT4 RG_BI7 RG_CT7 RG_BI16 RG_CT16 RE_BI05 RE_CT05 RE_BI1 RE_CT1 RE_BI4 "
          "RE_CT4 RE_BI175 RE_CT175 AI_BI AI_CT ISP_BI ISP_CT MBC_BI MBC_CT RG_BI8 RG_CT8 RG_BI18 "
          "RG_CT18 TOT_CT ID_OI ID_IM ID_AI ID_RE ID_RI ID_TOT ID_DIF ID_REGUL_PRO EXPOR ENT_INT "
          "OPER_SUJ OPER_NO_SUJ"},
        {"DEC_390", "CUR",
          "RG_BI4 RG_CT4 RG_BI7 RG_CT7 RG_BI16 RG_CT16 RE_BI05 RE_CT05 RE_BI1 RE_CT1 RE_BI4 "
          "RE_CT4 RE_BI175 RE_CT175 AI_BI AI_CT ISP_BI ISP_CT MBC_BI MBC_CT TOT_CT ID_OI ID_IM "
          "ID_AI ID_RE ID_RI ID_TOT ID_DIF ID_OGRP OI_BI4 OI_CT4 OI_BI7 OI_CT7 OI_BI16 OI_CT16 "
          "IA_EXIS_INI IA_EXIS_FIN IA_BC_BI4 IA_BC_CS4 IA_BC_BI7 IA_BC_CS7 IA_BC_BI16 IA_BC_CS16 "
          "IA_BC_BI45 IA_BC_CS45 IA_BC_BI IA_BC_CS IA_GS_BI4 IA_GS_CS4 IA_GS_BI7 IA_GS_CS7 "
          "IA_GS_BI16 IA_GS_CS16 IA_GS_BI IA_GS_CS IA_BI_BI4 IA_BI_CS4 IA_BI_BI7 IA_BI_CS7 "
          "IA_BI_BI16 IA_BI_CS16 IA_BI_BI IA_BI_CS IA_BC_CD_TOT IA_GS_CD_TOT IA_BI_CD_TOT "
          "IA_TOT_CD POR_PRORR OE_TOT OE_RE_AGR OE_RE_EQ OE_SB_EX OE_SB_PER A_COMP TOT_DT A_DEV"},
        {"DEC_390", "BOO",
          "PR_GNAL PR_ESP SIN_ACT"},
        {"DEC_322", "CUR",
          "OI_BI4 OI_CT4 OI_BI7 OI_CT7 OI_BI16 OI_CT16 OI_BI8 OI_CT8 OI_BI18 OI_CT18 ID_OGRP "
          "ID_REG_PROR IA_BC_BI4 IA_BC_CS4 IA_BC_BI7 IA_BC_CS7 IA_BC_BI16 IA_BC_CS16 IA_BC_BI45 "
          "IA_BC_CS45 IA_BC_BI IA_BC_CS IA_GS_BI4 IA_GS_CS4 IA_GS_BI7 IA_GS_CS7 IA_GS_BI16 "
          "IA_GS_CS16 IA_GS_BI IA_GS_CS IA_BI_BI4 IA_BI_CS4 IA_BI_BI7 IA_BI_CS7 IA_BI_BI16 "
          "IA_BI_CS16 IA_BI_BI IA_BI_CS IA_BC_BI8 IA_BC_CS8 IA_BC_BI18 IA_BC_CS18 IA_GS_BI8 "
          "IA_GS_CS8 IA_GS_BI18 IA_GS_CS18 IA_BI_BI8 IA_BI_CS8 IA_BI_BI18 IA_BI_CS18 IA_BC_CD_TOT "
          "IA_GS_CD_TOT IA_BI_CD_TOT IA_TOT_CD POR_PRORR EXPOR ENT_INT OPER_SUJ OPER_NO_SUJ "
          "RDO_AUTOLIQ"},
        {"DEC_322", "BOO",
          "PR_GNAL PR_ESP SIN_ACT"},
        {"DEC_303", "CUR",
          "IA_BC_BI4 IA_BC_CS4 IA_BC_BI7 IA_BC_CS7 IA_BC_BI16 IA_BC_CS16 IA_BC_BI45 IA_BC_CS45 "
          "IA_BC_BI IA_BC_CS IA_GS_BI4 IA_GS_CS4 IA_GS_BI7 IA_GS_CS7 IA_GS_BI16 IA_GS_CS16 "
          "IA_GS_BI IA_GS_CS IA_BI_BI4 IA_BI_CS4 IA_BI_BI7 IA_BI_CS7 IA_BI_BI16 IA_BI_CS16 "
          "IA_BI_BI IA_BI_CS IA_BC_BI8 IA_BC_CS8 IA_BC_BI18 IA_BC_CS18 IA_GS_BI8 IA_GS_CS8 "
          "IA_GS_BI18 IA_GS_CS18 IA_BI_BI8 IA_BI_CS8 IA_BI_BI18 IA_BI_CS18 IA_BC_CD_TOT "
          "IA_GS_CD_TOT IA_BI_CD_TOT IA_TOT_CD POR_PRORR INT_DEM RECARGO COMPENSAR TOTAL DEVOLVER"},
        {"DEC_303", "BOO",
          "PR_GNAL PR_ESP SIN_ACT"},
        {"DEC_310", "CUR",
          "INT_DEMORA_1 RECARGO CUOTA_COMPENSAR RES_COMPENSAR TOTAL_DEUDA INGR_EPI_1 INGR_EPI_2 "
          "INGR_EPI_3 INGR_EPI_4 INGR_EPI_5 INGR_EPI_6 INGR_ACT_1 INGR_ACT_2 INGR_ACT_3 "
          "TOT_INGR_CTA ADQ_INTR_BIENES TRANS_ACT_FIJOS IVA_DEV_SUJ_PAS TOT_IVA_DEV_SIMP "
          "IVA_DEDUCIBLE RES_REG_SIMPL CUOTA_IVA_DEV CUOTA_IVA_DEDU CUOTA_RES_REG_GEN "
          "RES_INGRESAR ENTREGAS_INTRA"},
        {"DEC_310", "BOO",
          "SIN_ACT"},
        {"DEC_353", "CUR",
          "INTERESES RECARGO COMPENSAR TOTAL_DEUDA DEVOLVER"},
        {"DEC_391", "CUR",
          "INTERESES_DEMORA_1 INTERESES_DEMORA_2 A_COMPENSAR TOTAL_DEUDA_TRIBUTARIA A_DEVOLVER "
          "MODULO_1_1 VOL_INGR_ACT_1 CUOTA_IVA_DEVENGADO IVA_DED_OPER_INT IVA_DED_IMPORT "
          "IVA_DED_ADQ_INTR REGUL_BIENES_INV ENTREGAS_INTRACOM"},
        {"DEC_391", "BOO",
          "SIN_ACT"},
        {"DEC_391", "STR",
          "EPIGRAFE_2 EPIGRAFE_3 EPIGRAFE_4 EPIGRAFE_5 EPI_ACT_2 EPI_ACT_3"},
        {"PRORRATA", "STR",
          "PR_OBS_01 PR_CNAE_01 PR_TIPO_01"},
        {"PRORRATA", "CUR",
          "PR_IM_OP_01 PR_IM_DED_01"},
        {"PRORRATA", "LNG",
          "PR_POR_01"},
    };
    auto base = kovel::testing::openBuilt("KOVELR09.MDB");
    for (const Grupo& g : grupos) {
        for (const std::string& propiedad : text::split(g.propiedades, " ")) {
            SCOPED_TRACE(std::string(g.objeto) + "." + propiedad);
            const auto f = filas(*base, std::string("SELECT TIPO, TRIM(DES_CAS), TRIM(DES_EUS) FROM MI_OBJETOS "
                                                    "WHERE OBJETO = '") + g.objeto + "' AND CAMPO = '" + propiedad + "'");
            // As with the messages, a missing or doubled definition stops the whole test before
            // f[0] is read.
            ASSERT_EQ(f.size(), 1u);
            // TIPO is selected without TRIM, unlike the two texts, so blanks and letter case are
            // evened out here before the comparison with the group's type.
            EXPECT_EQ(text::ucaseTrim(f[0][0]), g.tipo);
            // Both descriptions must be filled in, but unlike the messages they may be the same in
            // the two languages.
            EXPECT_NE(f[0][1], "");
            EXPECT_NE(f[0][2], "");
        }
    }
}

} // namespace
