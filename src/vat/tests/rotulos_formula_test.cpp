// The captions that compute ("Diferencia (23-30)", "Total (50+53+56+59+62)")
// name the boxes the engine really computes from: each formula caption of
// the 303, 310, 322, 353 and 391 screens is held to the operation it describes,
// written with the engine's properties and turned into box numbers through
// the model's box rows; both languages carry the same formula; and no
// formula caption is left out of the table. The 390's own screens are held
// by their screen test, which reads the numbers the screens show.
#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/testing/databases.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// One caption and the operation it must describe. Screen and index identify the caption; the model
// and the box table decide which number each property turns into.
struct RotuloFormula {
    const char* pantalla;
    int indice;               // lbl(n)
    const char* modelo;
    const char* tablaCasillas;  // MODELO_PARTIDAS or MODELO_PARTIDAS_AUX (the second-half 2010 layout)
    // Everything that is not a property name, spaces included, is compared literally, so the
    // spacing has to follow the caption's. It is a std::string, unlike the other texts, because
    // part of the rows are assembled at run time and must own their text.
    std::string operacion;      // the engine's properties; each becomes its box number
};

// The table is built on the first call and kept, so references to its rows stay valid for the
// whole program.
const std::vector<RotuloFormula>& rotulosFormula()
{
    // These shared operations are static, which lets the lambda below name them without a capture.
    static const char* const kDevengo303 = "(RG_CT4+RG_CT7+RG_CT16+RE_CT05+RE_CT1+RE_CT4+RE_CT175+AI_CT+ISP_CT+MBC_CT)";
    // The 322 has the 303's ten terms with three OI ones in front.
    static const char* const kDevengo322 =
        "(OI_CT4+OI_CT7+OI_CT16+RG_CT4+RG_CT7+RG_CT16+RE_CT05+RE_CT1+RE_CT4+RE_CT175+AI_CT+ISP_CT+MBC_CT)";
    // Used with both box tables: the operation is the same in the two layouts, while its numbers
    // are looked up separately for each.
    static const char* const kIngresos310 =
        "(INGR_EPI_1+INGR_EPI_2+INGR_EPI_3+INGR_EPI_4+INGR_EPI_5+INGR_EPI_6+INGR_ACT_1+INGR_ACT_2+INGR_ACT_3)";
    static const char* const kDevengoSimplificado310 = "(TOT_INGR_CTA+ADQ_INTR_BIENES+TRANS_ACT_FIJOS+IVA_DEV_SUJ_PAS)";
    static const std::vector<RotuloFormula> t = [] {
        std::vector<RotuloFormula> v = {
            {"F_DEVEN", 12, "303", "MODELO_PARTIDAS", kDevengo303},
            {"F303_DEVEN", 12, "303", "MODELO_PARTIDAS", kDevengo303},
            {"F_DEDU", 12, "303", "MODELO_PARTIDAS", "(ID_OI+ID_IM+ID_AI+ID_RE+ID_RI)"},
            {"F_DEDU", 15, "303", "MODELO_PARTIDAS_AUX", "(ID_OI+ID_IM+ID_AI+ID_RE+ID_RI+ID_REGUL_PRO)"},
            {"F303_OTROS_DATOS", 7, "303", "MODELO_PARTIDAS", "(TOT_CT-ID_TOT)"},
            {"F303_OTROS_DATOS", 12, "303", "MODELO_PARTIDAS_AUX", "(TOT_CT-ID_TOT)"},
            {"F303_RESUL", 7, "303", "MODELO_PARTIDAS", "(CUOTA_NRV-CUOTA_COMP)"},
            {"F303_RESUL", 12, "303", "MODELO_PARTIDAS", "(AC_RES_ING+RECARGO+INT_DEM)"},
            {"F303_RESULTADO", 7, "303", "MODELO_PARTIDAS_AUX", "(CUOTA_NRV-CUOTA_COMP+RSDO_REGUL)"},
            {"F322_DEVEN", 12, "322", "MODELO_PARTIDAS", kDevengo322},
            {"F322_DEVENGADO", 12, "322", "MODELO_PARTIDAS", kDevengo322},
            {"F322_DEDU", 12, "322", "MODELO_PARTIDAS", "(ID_OGRP+ID_OI+ID_IM+ID_AI+ID_RE+ID_RI+ID_REG_PROR)"},
            {"F322_OTROS_DATOS", 7, "322", "MODELO_PARTIDAS", "(TOT_CT-ID_TOT)"},
            {"F322_OTROS_DATOS", 9, "322", "MODELO_PARTIDAS", "(ID_DIF x POR_NRV)"},
            {"F322_RESUL", 7, "322", "MODELO_PARTIDAS", "(CUOTA_NRV-CUOTA_COMP+RES_REG_AN)"},
            {"F391_RES_RS", 0, "391", "MODELO_PARTIDAS",
             "(CUOTA_DERIV_REG_SIMP_1+CUOTA_DERIV_REG_SIMP_2+CUOTA_DERIV_REG_SIMP_3+CUOTA_DERIV_REG_SIMP_4"
             "+CUOTA_DERIV_REG_SIMP_5)"},
            {"F391_RES_RS", 1, "391", "MODELO_PARTIDAS",
             "(CUOTA_AGF_REG_SIMPL_1+CUOTA_AGF_REG_SIMPL_2+CUOTA_AGF_REG_SIMPL_3)"},
            {"F391_RES_RS", 5, "391", "MODELO_PARTIDAS",
             "(SUM_REG_SIMPL_NO_AGR+SUM_REG_SIMPL_AGRIC+ADQ_INTRAC_BIENES+ENTREGAS_ACT_FIJOS+OPER_SUJ_PAS_DEST)"},
            {"F391_RES_RS", 8, "391", "MODELO_PARTIDAS",
             "(TOTAL_CUOTA_DEVENGADA - ADQ_IMP_ACT_FIJOS - REG_BIENES_INV)"},
            {"F353_RESUL", 4, "353", "MODELO_PARTIDAS", "(TOTAL_ENTIDADES - COMP_ANTERIOR)"},
            {"F353_RESUL", 12, "353", "MODELO_PARTIDAS", "(RDO_INGRESAR + RECARGO + INTERESES)"},
            {"F353_RESULTADO", 4, "353", "MODELO_PARTIDAS_AUX", "(TOTAL_ENTIDADES - COMP_ANTERIOR)"},
            {"F391_ACT_RG", 9, "391", "MODELO_PARTIDAS",
             "(CUOTA_IVA_DEVENGADO-IVA_DED_OPER_INT-IVA_DED_IMPORT-IVA_DED_ADQ_INTR-REGUL_BIENES_INV)"},
            {"F391_OTROS_DATOS", 14, "391", "MODELO_PARTIDAS", "(RESULTADO_REG_SIMPL+RESULTADO_REG_GEN)"},
            {"F391_OTROS_DATOS", 16, "391", "MODELO_PARTIDAS", "(TOTAL - CUOTA_COMP_EJ_AN_ANT)"},
            {"F391_RESUL", 1, "391", "MODELO_PARTIDAS", "(DIFERENCIA-INGRESOS_EN_ZEV+DEVOLUCIONES_DE_ZEV)"},
            {"F310_ACT_RG", 6, "310", "MODELO_PARTIDAS", "(CUOTA_IVA_DEV - CUOTA_IVA_DEDU)"},
            {"F310_ACT_RGENERAL", 6, "310", "MODELO_PARTIDAS_AUX", "(CUOTA_IVA_DEV - CUOTA_IVA_DEDU)"},
            {"F310_OTROS_DATOS", 3, "310", "MODELO_PARTIDAS", kIngresos310},
            {"F310_OTROS_DATOS_NUEVOS", 3, "310", "MODELO_PARTIDAS_AUX", kIngresos310},
            {"F310_OTROS_DATOS", 8, "310", "MODELO_PARTIDAS", kDevengoSimplificado310},
            {"F310_OTROS_DATOS_NUEVOS", 8, "310", "MODELO_PARTIDAS_AUX", kDevengoSimplificado310},
            {"F310_OTROS_DATOS", 10, "310", "MODELO_PARTIDAS", "(TOT_IVA_DEV_SIMP - IVA_DEDUCIBLE)"},
            {"F310_OTROS_DATOS_NUEVOS", 10, "310", "MODELO_PARTIDAS_AUX", "(TOT_IVA_DEV_SIMP - IVA_DEDUCIBLE)"},
            {"F310_OTROS_DATOS", 11, "310", "MODELO_PARTIDAS", "(CUOTA_IVA_DEV - CUOTA_IVA_DEDU)"},
            {"F310_OTROS_DATOS_NUEVOS", 11, "310", "MODELO_PARTIDAS_AUX", "(CUOTA_IVA_DEV - CUOTA_IVA_DEDU)"},
            {"F310_RESUL", 0, "310", "MODELO_PARTIDAS", "(RES_REG_SIMPL+CUOTA_RES_REG_GEN-CUOTA_COMPENSAR)"},
            {"F310_RESULTADO", 0, "310", "MODELO_PARTIDAS_AUX", "(RES_REG_SIMPL+CUOTA_RES_REG_GEN-CUOTA_COMPENSAR)"},
        };
        // The additional information: per kind of goods, each column's rates
        // and the three kinds' totals; the 303's two layouts share numbers.
        struct Info { const char* pantalla; const char* modelo; };
        // Adds twelve rows per screen: three kinds by three columns, then one grand total per
        // column. The rows keep only pointers to literals from Info, so they outlive the loop's
        // temporary list.
        for (const Info& i : {Info{"F303_INFA", "303"}, Info{"F303_INF_ADIC", "303"}, Info{"F322_INFA", "322"},
                              Info{"F322_INF_ADIC", "322"}}) {
            // lbl index of each total, in the order BI, CS, CD per kind.
            const int indices[3][3] = {{14, 7, 8}, {16, 21, 22}, {18, 23, 24}};
            // BI appears both as a kind here and as a column below, so names such as IA_BI_BI4 are
            // intended: first the kind, then the column.
            const char* clases[3] = {"BC", "GS", "BI"};
            for (int k = 0; k < 3; ++k)
                for (int c = 0; c < 3; ++c) {
                    // For k = 0 and c = 1 this is IA_BC_CS, and the row becomes lbl(7) with
                    // (IA_BC_CS4+IA_BC_CS7+IA_BC_CS16+IA_BC_CS45+IA_BC_CS). Only the first kind
                    // has the 45 term, and the last term is the bare name without a suffix.
                    const std::string col = std::string("IA_") + clases[k] + "_" + (c == 0 ? "BI" : c == 1 ? "CS" : "CD");
                    std::string f = "(" + col + "4+" + col + "7+" + col + "16+";
                    if (k == 0) f += col + "45+";
                    f += col + ")";
                    v.push_back({i.pantalla, indices[k][c], i.modelo, "MODELO_PARTIDAS", f});
                }
            const int totales[3] = {19, 20, 25};
            for (int c = 0; c < 3; ++c) {
                const std::string s = c == 0 ? "BI" : c == 1 ? "CS" : "CD";
                // The grand total adds the kinds' own totals, not their rates: for c = 0, lbl(19)
                // is (IA_BC_BI_TOT+IA_GS_BI_TOT+IA_BI_BI_TOT).
                v.push_back({i.pantalla, totales[c], i.modelo, "MODELO_PARTIDAS",
                             "(IA_BC_" + s + "_TOT+IA_GS_" + s + "_TOT+IA_BI_" + s + "_TOT)"});
            }
        }
        return v;
    }();
    return t;
}

// Reads the whole result as text, one map per row keyed by the column names asked for, so nothing
// depends on the recordset afterwards.
std::vector<std::map<std::string, std::string>> filasDe(kovel::db::Database& db, const std::string& sql,
                                                        const std::vector<std::string>& columnas)
{
    std::vector<std::map<std::string, std::string>> r;
    kovel::db::DbError error;
    auto rs = db.openRecordset(sql, kovel::db::RecordsetType::ForwardOnly, error);
    // EXPECT and not ASSERT, since a function that returns a value cannot use the latter. A failed
    // query is reported here and then looks like an empty result to the caller.
    EXPECT_TRUE(rs) << sql << ": " << error.description;
    if (!rs) return r;
    for (; !rs->eof(); rs->moveNext()) {
        std::map<std::string, std::string> fila;
        for (const std::string& c : columnas) fila[c] = rs->field(c).toText();
        r.push_back(fila);
    }
    return r;
}

// The formula at the end of a caption: box numbers joined by "+", "-" or
// " x " in the last parentheses.
std::string formulaDe(const std::string& rotulo)
{
    // At least one operator is required, so "(23-30)" matches and a lone "(23)" does not. The end
    // anchor ignores parentheses followed by more text. The match is returned with its spaces as
    // written.
    static const std::regex f(R"(\( ?[0-9]+(?: ?[-+x] ?[0-9]+)+ ?\)$)");
    std::smatch m;
    return std::regex_search(rotulo, m, f) ? m.str() : std::string();
}

TEST(RotulosFormula, EachNamesTheBoxesOfTheOperationTheEngineComputes)
{
    auto db = kovel::testing::openBuilt("KOVELR09.MDB");
    ASSERT_TRUE(db);
    // Collects the captions covered, for the reverse check after the loop.
    std::set<std::pair<std::string, int>> enTabla;
    for (const RotuloFormula& r : rotulosFormula()) {
        SCOPED_TRACE(std::string(r.pantalla) + " lbl(" + std::to_string(r.indice) + ")");
        enTabla.insert({r.pantalla, r.indice});
        // Rebuilt for each row because the numbers depend on the model and the layout's table.
        // Should a property have several rows, the last one read counts.
        std::map<std::string, std::string> casilla;
        for (const auto& f : filasDe(*db, std::string("SELECT PARTIDA, PROPIEDAD FROM ") + r.tablaCasillas
                                              + " WHERE MODELO = '" + r.modelo + "'",
                                    {"PARTIDA", "PROPIEDAD"}))
            casilla[f.at("PROPIEDAD")] = f.at("PARTIDA");
        std::string esperada;
        // Upper case only, so the " x " of a product is left alone as an operator. The iterator
        // refers to both the expression and the text, which must therefore outlive the loop.
        static const std::regex propiedad("[A-Z][A-Z0-9_]*");
        const std::string operacion = r.operacion;
        std::size_t desde = 0;
        // Copies the text between names and replaces each name. In (TOT_CT-ID_TOT) the names start
        // at 1 and 8, so the pieces kept are "(", "-" and, after the loop, ")". Positions count
        // from the start of the whole text, not from the previous match.
        for (std::sregex_iterator it(operacion.begin(), operacion.end(), propiedad), fin; it != fin; ++it) {
            esperada += operacion.substr(desde, it->position() - desde);
            const auto c = casilla.find(it->str());
            EXPECT_NE(c, casilla.end()) << it->str() << " has no box row";
            // A question mark cannot occur in a caption's formula, so the comparison below fails
            // too and its message shows which term has no box.
            esperada += c == casilla.end() ? "?" : c->second;
            desde = it->position() + it->length();
        }
        esperada += operacion.substr(desde);
        const auto filas = filasDe(*db, std::string("SELECT DES_CAS, DES_EUS FROM DEFINICIONES_PAN WHERE PANTALLA = '")
                                            + r.pantalla + "' AND CONTROL = 'lbl' AND INDICE = "
                                            + std::to_string(r.indice),
                                  {"DES_CAS", "DES_EUS"});
        // Must stop the test: the next lines read the first row, which would not exist if the
        // caption were missing.
        ASSERT_EQ(filas.size(), 1u);
        EXPECT_EQ(formulaDe(filas[0].at("DES_CAS")), esperada) << filas[0].at("DES_CAS");
        EXPECT_EQ(formulaDe(filas[0].at("DES_EUS")), esperada) << filas[0].at("DES_EUS");
    }
    // Every formula caption of these models' screens is in the table.
    for (const auto& f : filasDe(*db, "SELECT PANTALLA, INDICE, DES_CAS, DES_EUS FROM DEFINICIONES_PAN"
                                      " WHERE CONTROL = 'lbl' AND PANTALLA NOT LIKE '%390%'",
                                {"PANTALLA", "INDICE", "DES_CAS", "DES_EUS"})) {
        // A caption is skipped only when neither language has a formula; one that computes in a
        // single language still has to be in the table. Skipping first also means that INDICE is
        // converted to a number only for formula captions.
        if (formulaDe(f.at("DES_CAS")).empty() && formulaDe(f.at("DES_EUS")).empty()) continue;
        EXPECT_TRUE(enTabla.count({f.at("PANTALLA"), std::stoi(f.at("INDICE"))}))
            << f.at("PANTALLA") << " lbl(" << f.at("INDICE") << "): " << f.at("DES_CAS");
    }
}

} // namespace
