// The accrued and deductible VAT checks, both variants over the same rows.
// In the rows, "{M}" and "{A}" stand for the middle and high rate of the
// variant (7 and 16, or 8 and 18), "{222}" for the text of a label message,
// and "{230}" for the deductible total's code of the variant (230 or 236).
#include "comprobaciones_prueba.h"

#include "platform/text.h"
#include "print-module/core/principal.h"

#include <gmock/gmock.h>

using kovel::Currency;
using kovel::Value;

namespace tormik::pruebas {
namespace {

using FilasIva = std::vector<std::vector<std::string>>;

// Each table is written once with placeholders, and these helpers turn its rows into data and
// expected errors for the half under test, so one row can cover both variants.
class ValidarIVA : public ComprobacionesPrueba {
public:
    struct Importe { std::string objeto, propiedad; const char* valor; };

protected:
    // The text of a row for the variant.
    std::string variante(std::string s, bool segundo) const
    {
        using kovel::text::replace;
        // With segundo true, "RG_BI{M}" becomes "RG_BI8" and "{234} {M}" ends in " 8"; with false
        // both take 7. The inserted numbers carry no braces, so a later replacement cannot pick
        // them up.
        s = replace(s, "{M}", segundo ? "8" : "7");
        s = replace(s, "{A}", segundo ? "18" : "16");
        s = replace(s, "{230}", segundo ? "236" : "230");
        // The braces go away with the code, so "{223}" becomes just the text that etiqueta gives
        // for 223. A row that uses another label code needs that code added here, or its
        // placeholder stays in the expected text.
        for (const char* c : {"222", "223", "224", "234"})
            s = replace(s, std::string("{") + c + "}", etiqueta(c));
        return s;
    }
    void ponerVariante(const std::vector<Importe>& datos, bool segundo)
    {
        for (const Importe& d : datos)
            poner(d.objeto, variante(d.propiedad, segundo), cur(d.valor));
    }
    // A row is a code, a type and an optional text, and the order of the rows is kept. {"225",
    // "AVI"} gets an empty text. The code goes through variante as well, which is how "{230}" ends
    // up as 230 or 236.
    std::vector<Entrada> esperadoVariante(const FilasIva& filas, bool segundo) const
    {
        std::vector<Entrada> lista;
        for (const auto& f : filas)
            lista.push_back(esperada(variante(f[0], segundo), f[1], f.size() > 2 ? variante(f[2], segundo) : ""));
        return lista;
    }
};

struct CasoIva {
    const char* nombre;
    const char* modelo;
    std::vector<std::pair<std::string, std::string>> textos;   // DECLARACION texts (PERIODO)
    std::vector<ValidarIVA::Importe> importes;
    FilasIva esperado;
    bool soloPrimerSemestre = false;   // model 390 runs the first-half variant only
    // The marker {{"igual"}} means that the second half expects the same rows as the first. An
    // empty list cannot be the marker, because it already means that no error is expected, as in
    // the prorrata row.
    FilasIva esperadoSegundo = {{"igual"}};
};

TEST_F(ValidarIVA, AccruedPairsPassesAndTotal)
{
    // A row names just the boxes it fills. In "quota without base" a base of 0 with a quota of 5
    // gives both the 220 warning and the serious 218. TOT_CT is 5 as well, to keep the 225 warning
    // about the total out of the result; a new row with quotas needs a matching total for the same
    // reason.
    const std::vector<CasoIva> casos = {
        {"all zero", "303", {}, {}, {}},
        {"base without quota", "303", {}, {{"DECLARACION", "RG_BI4", "100"}}, {{"220", "AVI", "4"}}},
        {"quota without base", "303", {},
         {{"DECLARACION", "RG_BI{M}", "0"}, {"DECLARACION", "RG_CT{M}", "5"}, {"DECLARACION", "TOT_CT", "5"}},
         {{"220", "AVI", "{M}"}, {"218", "GRV", "{M}"}}},
        {"opposite signs", "303", {},
         {{"DECLARACION", "RG_BI{A}", "100"}, {"DECLARACION", "RG_CT{A}", "-16"}, {"DECLARACION", "TOT_CT", "-16"}},
         {{"221", "GRV", "{A}"}}},
        {"both negative", "303", {},
         {{"DECLARACION", "RG_BI{A}", "-100"}, {"DECLARACION", "RG_CT{A}", "-16"}, {"DECLARACION", "TOT_CT", "-16"}},
         {}},
        {"quota equal to its base", "303", {},
         {{"DECLARACION", "RE_BI1", "50"}, {"DECLARACION", "RE_CT1", "50"}, {"DECLARACION", "TOT_CT", "50"}},
         {{"218", "GRV", "1"}}},
        {"other pair too large is a warning", "303", {},
         {{"DECLARACION", "AI_BI", "10"}, {"DECLARACION", "AI_CT", "20"}, {"DECLARACION", "TOT_CT", "20"}},
         {{"216", "AVI", "{222}"}}},
        {"one message per pass, the last pair's label", "303", {},
         {{"DECLARACION", "RG_BI4", "100"}, {"DECLARACION", "RG_BI{A}", "100"}},
         {{"220", "AVI", "{A}"}}},
        {"one label for both messages of a pass", "303", {},
         {{"DECLARACION", "RG_BI4", "100"}, {"DECLARACION", "RG_CT4", "-4"}, {"DECLARACION", "ISP_BI", "100"},
          {"DECLARACION", "ISP_CT", "-4"}, {"DECLARACION", "TOT_CT", "-8"}},
         {{"221", "GRV", "{223}"}, {"215", "AVI", "{223}"}}},
        {"total zero with a family present", "303", {},
         {{"DECLARACION", "RG_BI4", "100"}, {"DECLARACION", "RG_CT4", "4"}}, {{"225", "AVI"}}},
        {"a family that sums to zero is absent", "303", {},
         {{"DECLARACION", "RG_BI4", "100"}, {"DECLARACION", "RG_CT4", "10"}, {"DECLARACION", "RG_BI{M}", "-100"},
          {"DECLARACION", "RG_CT{M}", "-10"}},
         {}},
        {"total without quotas", "303", {}, {{"DECLARACION", "TOT_CT", "30"}}, {{"225", "AVI"}}},
        {"303 never reads intra-group boxes", "303", {},
         {{"DEC_322", "OI_BI4", "0"}, {"DEC_322", "OI_CT4", "5"}, {"DEC_390", "OI_CT4", "5"}}, {}},
        {"322 intra-group pair", "322", {},
         {{"DEC_322", "OI_BI{M}", "0"}, {"DEC_322", "OI_CT{M}", "8"}, {"DECLARACION", "TOT_CT", "8"}},
         {{"220", "AVI", "{234} {M}"}, {"218", "GRV", "{234} {M}"}}},
        {"390 reads its own object", "390", {},
         {{"DEC_390", "RG_BI4", "0"}, {"DEC_390", "RG_CT4", "4"}, {"DEC_390", "TOT_CT", "4"},
          {"DECLARACION", "TOT_CT", "99"}},
         {{"220", "AVI", "4"}, {"218", "GRV", "4"}}, true},
        {"390 intra-group pair", "390", {},
         {{"DEC_390", "OI_BI16", "100"}, {"DEC_390", "OI_CT16", "-1"}, {"DEC_390", "TOT_CT", "-1"}},
         {{"221", "GRV", "{234} 16"}}, true},
    };
    for (bool segundo : {false, true}) {
        for (const CasoIva& c : casos) {
            if (segundo && c.soloPrimerSemestre)
                continue;
            SCOPED_TRACE(::testing::Message() << c.nombre << (segundo ? ", second half" : ", first half"));
            // Each round calls nueva() before it sets the model and the amounts. The rows rely on
            // nothing left by the one before: "all zero" must also pass at the start of the second
            // half.
            nueva();
            modelo(c.modelo);
            ponerVariante(c.importes, segundo);
            const bool resultado = segundo
                ? m_comun.booValidarIVADevengado2Semestre(m_declaracion, m_errores, kNumero)
                : m_comun.booValidarIVADevengado(m_declaracion, m_errores, kNumero);
            const std::vector<Entrada> esperado = esperadoVariante(c.esperado, segundo);
            EXPECT_EQ(entradas(), esperado);
            // The expected result is derived from the rows: one "GRV" makes it False, while "AVI"
            // rows leave it True. "Base without quota" expects True with its 220 warning, and
            // "opposite signs" expects False with its serious 221.
            bool grave = false;
            for (const Entrada& e : esperado)
                grave = grave || e.tipo == "GRV";
            EXPECT_EQ(resultado, !grave);
        }
    }
}

TEST_F(ValidarIVA, DeductibleTotalComponentsAndDifference)
{
    // In the first row 100 + 20 = 120 matches ID_TOT, and with no accrued total the difference is
    // 0 - 120 = -120. One ten-thousandth more in the total, the smallest step of a Currency, is
    // already an error, so there is no tolerance. "Difference left at zero" expects a warning
    // where 100 - 40 = 60 is due, but the next row accepts 1: the difference has to be filled, not
    // exact.
    const std::vector<CasoIva> casos = {
        {"components add up", "303", {},
         {{"DECLARACION", "ID_OI", "100"}, {"DECLARACION", "ID_IM", "20"}, {"DECLARACION", "ID_TOT", "120"},
          {"DECLARACION", "ID_DIF", "-120"}},
         {}},
        {"one ten-thousandth apart", "303", {},
         {{"DECLARACION", "ID_OI", "100"}, {"DECLARACION", "ID_IM", "20"}, {"DECLARACION", "ID_TOT", "120.0001"},
          {"DECLARACION", "ID_DIF", "-120.0001"}},
         {{"{230}", "GRV"}}},
        {"total zero with components", "303", {}, {{"DECLARACION", "ID_OI", "100"}},
         {{"226", "AVI"}, {"{230}", "GRV"}}},
        {"total without components", "303", {},
         {{"DECLARACION", "ID_TOT", "50"}, {"DECLARACION", "ID_DIF", "-50"}}, {{"226", "AVI"}, {"{230}", "GRV"}}},
        {"components summing to zero", "303", {}, {{"DECLARACION", "ID_OI", "10"}, {"DECLARACION", "ID_RI", "-10"}},
         {}},
        {"difference left at zero", "303", {},
         {{"DECLARACION", "TOT_CT", "100"}, {"DECLARACION", "ID_OI", "40"}, {"DECLARACION", "ID_TOT", "40"}},
         {{"227", "AVI"}}},
        {"difference filled with any value", "303", {},
         {{"DECLARACION", "TOT_CT", "100"}, {"DECLARACION", "ID_OI", "40"}, {"DECLARACION", "ID_TOT", "40"},
          {"DECLARACION", "ID_DIF", "1"}},
         {}},
        {"303 prorrata regularisation", "303", {},
         {{"DECLARACION", "ID_REGUL_PRO", "7"}, {"DECLARACION", "ID_OI", "100"}, {"DECLARACION", "ID_TOT", "107"},
          {"DECLARACION", "ID_DIF", "-107"}},
         {{"230", "GRV"}}, false, {}},
        {"322 regularisation outside December", "322", {{"PERIODO", "E"}},
         {{"DEC_322", "ID_REG_PROR", "50"}, {"DECLARACION", "ID_TOT", "50"}, {"DECLARACION", "ID_DIF", "-50"}},
         {{"446", "GRV"}}},
        {"322 regularisation in December", "322", {{"PERIODO", "D"}},
         {{"DEC_322", "ID_REG_PROR", "50"}, {"DECLARACION", "ID_TOT", "50"}, {"DECLARACION", "ID_DIF", "-50"}},
         {}},
        {"322 total without its intra-group quota", "322", {{"PERIODO", "D"}},
         {{"DEC_322", "ID_OGRP", "30"}, {"DECLARACION", "ID_OI", "10"}, {"DECLARACION", "ID_TOT", "10"},
          {"DECLARACION", "ID_DIF", "-10"}},
         {{"422", "GRV"}}},
        {"390 total without its intra-group quota", "390", {},
         {{"DEC_390", "ID_OGRP", "30"}, {"DEC_390", "ID_OI", "10"}, {"DEC_390", "ID_TOT", "10"},
          {"DEC_390", "ID_DIF", "-10"}},
         {{"232", "GRV"}}, true},
    };
    for (bool segundo : {false, true}) {
        for (const CasoIva& c : casos) {
            if (segundo && c.soloPrimerSemestre)
                continue;
            SCOPED_TRACE(::testing::Message() << c.nombre << (segundo ? ", second half" : ", first half"));
            nueva();
            modelo(c.modelo);
            // The 322 rows depend on the period: the same regularisation of 50 gives 446 with "E"
            // and no error with "D".
            for (const auto& [propiedad, texto] : c.textos)
                poner("DECLARACION", propiedad, texto);
            ponerVariante(c.importes, segundo);
            const bool resultado = segundo
                ? m_comun.booValidarIVADeducible2Semestre(m_declaracion, m_errores, kNumero)
                : m_comun.booValidarIVADeducible(m_declaracion, m_errores, kNumero);
            // The size is tested before the element is read, so an empty second-half list does not
            // reach [0][0]. For the prorrata row, 7 + 100 = 107 is refused in the first half and
            // accepted in the second.
            const FilasIva& filas =
                segundo && !(c.esperadoSegundo.size() == 1 && c.esperadoSegundo[0][0] == "igual")
                    ? c.esperadoSegundo : c.esperado;
            const std::vector<Entrada> esperado = esperadoVariante(filas, segundo);
            EXPECT_EQ(entradas(), esperado);
            bool grave = false;
            for (const Entrada& e : esperado)
                grave = grave || e.tipo == "GRV";
            EXPECT_EQ(resultado, !grave);
        }
    }
}

// Labels and messages come in the run's language.
TEST_F(ValidarIVA, LabelsInTheRunsLanguage)
{
    Principal::strIdioma = "E";
    modelo("322");
    // AI_CT 20 exceeds its base of 10, and OI_CT4 has a quota of 1 on a base of 0. The total is 20
    // + 1 = 21, so no warning about the total joins the three errors expected.
    poner({{"DECLARACION", "AI_BI", cur("10")}, {"DECLARACION", "AI_CT", cur("20")},
           {"DEC_322", "OI_BI4", cur("0")}, {"DEC_322", "OI_CT4", cur("1")}, {"DECLARACION", "TOT_CT", cur("21")}});
    EXPECT_FALSE(m_comun.booValidarIVADevengado(m_declaracion, m_errores, kNumero));
    auto texto = [&](int i) { return m_errores->collection(i)->item("DESCRIPCION").toText(); };
    auto mensaje = [&](const char* codigo, const char* tipo) { return s_mensajes->strMensaje(codigo, tipo, "E"); };
    // An ASSERT, because the lines below read entries 1 to 3 and need them to exist. The
    // collection counts from 1.
    ASSERT_EQ(m_errores->count(), 3);
    EXPECT_EQ(texto(1), mensaje("220", "AVI") + " " + mensaje("234", "MEN") + " 4");
    EXPECT_EQ(texto(2), mensaje("218", "GRV") + " " + mensaje("234", "MEN") + " 4");
    // The pair that is too large is AI, yet its message carries the intra-group label with 4: the
    // messages of one pass share the label of the last pair that failed.
    EXPECT_EQ(texto(3), mensaje("216", "AVI") + " " + mensaje("234", "MEN") + " 4");
    // Shows that the label differs between the two languages; if it did not, the comparisons above
    // would say nothing about the language of the label.
    EXPECT_NE(mensaje("234", "MEN"), etiqueta("234"));
}

TEST_F(ValidarIVA, RunTimeFailureGivesFalseAndTheOperationsTitle)
{
    modelo("303");
    // With this object gone, all four checks must meet a run-time failure, return False and leave
    // a box titled with their own method name.
    m_declaracion->remove("DECLARACION");
    for (bool segundo : {false, true}) {
        // Clearing the boxes before each call ties the title found to that call. Contains compares
        // whole strings, so the second-half name does not pass for the first-half one that it
        // begins with.
        olvidarCajas();
        EXPECT_FALSE(segundo ? m_comun.booValidarIVADevengado2Semestre(m_declaracion, m_errores, kNumero)
                             : m_comun.booValidarIVADevengado(m_declaracion, m_errores, kNumero));
        EXPECT_THAT(cajas(), ::testing::Contains(std::string(segundo ? "booValidarIVADevengado2Semestre" : "booValidarIVADevengado")));
        olvidarCajas();
        EXPECT_FALSE(segundo ? m_comun.booValidarIVADeducible2Semestre(m_declaracion, m_errores, kNumero)
                             : m_comun.booValidarIVADeducible(m_declaracion, m_errores, kNumero));
        EXPECT_THAT(cajas(), ::testing::Contains(std::string(segundo ? "booValidarIVADeducible2Semestre" : "booValidarIVADeducible")));
    }
    olvidarCajas();
}

} // namespace
} // namespace tormik::pruebas
