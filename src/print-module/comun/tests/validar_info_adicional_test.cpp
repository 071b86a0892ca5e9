// The additional-information check of 303, 322 and 390 returns: the block
// filled, its total, the prorrata percentage and the signs of its pairs.
#include "comprobaciones_prueba.h"

#include "print-module/core/principal.h"

#include <gmock/gmock.h>

using kovel::Currency;
using kovel::Value;

namespace tormik::pruebas {
namespace {

using FilasInfoAdicional = std::vector<std::vector<std::string>>;

// The check under test does four things in one call: it asks for the block when there is
// deductible VAT, compares its total, judges the prorrata and compares the signs of each base and
// quota. It tells blocking faults (GRV) from warnings (AVI), and only the former make it return
// false.
class ValidarInformacionAdicional : public ComprobacionesPrueba {};

struct CasoInfoAdicional {
    const char* nombre;
    const char* modelo;
    bool nuevosPorcentajes;
    std::vector<Dato> datos;
    FilasInfoAdicional esperado;
};

TEST_F(ValidarInformacionAdicional, BlockTotalsProrrataAndSigns)
{
    const Value marca(true);
    // Labels of the three groups of base and quota pairs, in the order IA_BC, IA_GS and IA_BI. The
    // expected texts add the rate to them where the pair has one.
    const std::string bc = etiqueta("300"), gs = etiqueta("301"), bi = etiqueta("302");
    // The block is demanded only when a deductible box and ID_TOT are both filled, and IA_TOT_CD
    // alone does not fill it. Several rows set that total to 100 just to match the deductible VAT
    // and avoid the warning; 100.01 brings it. A percentage of 100.5 gives 152 alone, so the range
    // comes before the test for a whole number, which lets 37.0004 pass and stops 37.0005. With
    // the new percentages on, the pair at 16 is skipped and the one at 8 is reported.
    const std::vector<CasoInfoAdicional> casos = {
        {"nothing declared", "303", false, {}, {}},
        {"deductible VAT without total", "303", false,
         {{"DECLARACION", "ID_OI", cur("100")}, {"DEC_303", "IA_TOT_CD", cur("100")}}, {}},
        {"total without deductible boxes", "303", false, {{"DECLARACION", "ID_TOT", cur("100")}}, {}},
        {"block left empty", "303", false,
         {{"DECLARACION", "ID_OI", cur("100")}, {"DECLARACION", "ID_TOT", cur("100")},
          {"DEC_303", "IA_TOT_CD", cur("100")}},
         {{"171", "GRV"}}},
        {"block filled", "303", false,
         {{"DECLARACION", "ID_OI", cur("100")}, {"DECLARACION", "ID_TOT", cur("100")},
          {"DEC_303", "IA_BC_CD_TOT", cur("100")}, {"DEC_303", "IA_TOT_CD", cur("100")}},
         {}},
        {"390 stocks count as a filled block", "390", false,
         {{"DEC_390", "ID_OI", cur("100")}, {"DEC_390", "ID_TOT", cur("100")}, {"DEC_390", "IA_EXIS_INI", cur("5")},
          {"DEC_390", "IA_TOT_CD", cur("100")}},
         {}},
        {"322 intra-group quota is deductible VAT", "322", false,
         {{"DEC_322", "ID_OGRP", cur("100")}, {"DECLARACION", "ID_TOT", cur("100")},
          {"DEC_322", "IA_TOT_CD", cur("100")}},
         {{"171", "GRV"}}},
        {"303 total one cent apart", "303", false,
         {{"DECLARACION", "ID_OI", cur("100")}, {"DEC_303", "IA_TOT_CD", cur("100.01")}}, {{"177", "AVI"}}},
        {"322 total apart", "322", false, {{"DEC_322", "IA_TOT_CD", cur("1")}}, {{"173", "AVI"}}},
        {"390 total apart", "390", false, {{"DEC_390", "IA_TOT_CD", cur("1")}}, {{"172", "AVI"}}},
        {"percentage 0", "303", false, {{"DEC_303", "POR_PRORR", cur("0")}}, {}},
        {"percentage 100", "303", false, {{"DEC_303", "POR_PRORR", cur("100")}}, {}},
        {"percentage 37", "303", false, {{"DEC_303", "POR_PRORR", cur("37")}}, {}},
        {"percentage 100.5", "303", false, {{"DEC_303", "POR_PRORR", cur("100.5")}}, {{"152", "GRV"}}},
        {"percentage below 0", "322", false, {{"DEC_322", "POR_PRORR", cur("-1")}}, {{"152", "GRV"}}},
        {"percentage 37.5", "303", false, {{"DEC_303", "POR_PRORR", cur("37.5")}}, {{"456", "GRV"}}},
        {"percentage 37.0004", "303", false, {{"DEC_303", "POR_PRORR", cur("37.0004")}}, {}},
        {"percentage 37.0005", "303", false, {{"DEC_303", "POR_PRORR", cur("37.0005")}}, {{"456", "GRV"}}},
        {"303 prorrata without percentage", "303", false, {{"DEC_303", "PR_GNAL", marca}}, {{"178", "GRV"}}},
        {"322 prorrata without percentage", "322", false, {{"DEC_322", "PR_ESP", marca}}, {{"452", "GRV"}}},
        {"390 prorrata lacking percentage and rows", "390", false, {{"DEC_390", "PR_GNAL", marca}},
         {{"401", "GRV"}, {"402", "GRV"}}},
        {"390 prorrata with rows", "390", false,
         {{"DEC_390", "PR_ESP", marca}, {"DEC_390", "POR_PRORR", cur("40")}, {"PRORRATA", "PR_POR_01", 40}}, {}},
        {"390 prorrata with only an observation", "390", false,
         {{"DEC_390", "PR_GNAL", marca}, {"DEC_390", "POR_PRORR", cur("40")}, {"PRORRATA", "PR_OBS_01", " x "}},
         {}},
        {"zero base or quota never warns", "303", false,
         {{"DEC_303", "IA_BC_BI4", cur("100")}, {"DEC_303", "IA_GS_CS", cur("-5")}}, {}},
        {"opposite signs at the high rate", "303", false,
         {{"DEC_303", "IA_BC_BI16", cur("-100")}, {"DEC_303", "IA_BC_CS16", cur("16")}},
         {{"235", "AVI", bc + " 16%"}}},
        {"mid-2010 rates only", "303", true,
         {{"DEC_303", "IA_BC_BI16", cur("-100")}, {"DEC_303", "IA_BC_CS16", cur("16")},
          {"DEC_303", "IA_GS_BI8", cur("-100")}, {"DEC_303", "IA_GS_CS8", cur("8")}},
         {{"235", "AVI", gs + " 8%"}}},
        {"rows without a rate label", "322", false,
         {{"DEC_322", "IA_BC_BI45", cur("-1")}, {"DEC_322", "IA_BC_CS45", cur("1")},
          {"DEC_322", "IA_BI_BI", cur("2")}, {"DEC_322", "IA_BI_CS", cur("-2")}},
         {{"235", "AVI", bc}, {"235", "AVI", bi}}},
    };
    for (const CasoInfoAdicional& c : casos) {
        SCOPED_TRACE(c.nombre);
        nueva();
        modelo(c.modelo);
        poner(c.datos);
        // Fresh variables in each row: prorratas is an output read after the call, and a value
        // left from an earlier row would falsify the next.
        bool nuevos = c.nuevosPorcentajes;
        bool prorratas = false;
        const bool resultado =
            m_comun.booValidarInformacionAdicional(m_declaracion, m_errores, kNumero, nuevos, prorratas);
        const std::vector<Entrada> esperado = esperadas(c.esperado);
        EXPECT_EQ(entradas(), esperado);
        // Severity decides the result: the row with 177 expects an entry and still true, since AVI
        // does not block.
        bool grave = false;
        for (const Entrada& e : esperado)
            grave = grave || e.tipo == "GRV";
        EXPECT_EQ(resultado, !grave);
        // A test for a prefix of the row's name. It holds for the two rows starting "390 prorrata
        // with", which have PRORRATA data, and not for "390 prorrata lacking percentage and rows".
        // Renaming a row can therefore change what is expected of it.
        EXPECT_EQ(prorratas, std::string(c.nombre).rfind("390 prorrata with", 0) == 0);
    }
}

TEST_F(ValidarInformacionAdicional, GroupLabelInTheRunsLanguage)
{
    Principal::strIdioma = "E";
    modelo("303");
    poner({{"DEC_303", "IA_BI_BI4", cur("-10")}, {"DEC_303", "IA_BI_CS4", cur("1")}});
    bool nuevos = false, prorratas = false;
    // True although an entry is expected, because opposite signs only warn: here a base of -10
    // against a quota of 1.
    EXPECT_TRUE(m_comun.booValidarInformacionAdicional(m_declaracion, m_errores, kNumero, nuevos, prorratas));
    ASSERT_EQ(m_errores->count(), 1);
    // Three parts make the text: the message, the group label and the rate. Both looked-up parts
    // must be in the run's language, so a label left in another one would show here.
    EXPECT_EQ(m_errores->collection(1)->item("DESCRIPCION").toText(),
              s_mensajes->strMensaje("235", "AVI", "E") + " " + s_mensajes->strMensaje("302", "MEN", "E") + " 4%");
}

TEST_F(ValidarInformacionAdicional, RunTimeFailureGivesFalseAndTheTitle)
{
    modelo("303");
    // The model stays 303 while its object is gone, so the check fails on reading DEC_303 and not
    // for want of a model.
    m_declaracion->remove("DEC_303");
    bool nuevos = false, prorratas = false;
    EXPECT_FALSE(m_comun.booValidarInformacionAdicional(m_declaracion, m_errores, kNumero, nuevos, prorratas));
    EXPECT_THAT(cajas(), ::testing::Contains(std::string("Validar datos Información Adicional")));
    olvidarCajas();
}

} // namespace
} // namespace tormik::pruebas
