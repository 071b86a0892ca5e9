// The rules of a group member's screens as tables: the key and data object
// by form and model, the manual-quota set and the closed intragroup boxes by
// special regime and key, the deductible screen by model, period and mark,
// the complementary mark by the no-activity mark and box 52, and the
// special operations by model and mid-2010 flag.
#include "main-program/model322/reglas_322.h"

#include <gtest/gtest.h>

namespace {

using reglas303::Casilla;

// Only three pairs change in this table: the accrued and deductible forms under model 390, and the
// special operations under 303. Any other pair returns the form's own name and the object it was
// given, so F322_DEVENGADO keeps its key even for a 390.
TEST(Reglas322, KeyAndDataObjectByFormAndModel)
{
    struct Caso {
        const char *formulario, *modelo, *objeto, *clave, *objetoFinal;
    } casos[] = {
        {"F322_DEVEN", "322", "DECLARACION", "F322_DEVEN", "DECLARACION"},
        {"F322_DEVEN", "390", "DECLARACION", "F390_DEVEN", "DEC_390"},
        {"F322_DEVENGADO", "390", "DECLARACION", "F322_DEVENGADO", "DECLARACION"},
        {"F322_DEDU", "322", "DECLARACION", "F322_DEDU", "DECLARACION"},
        {"F322_DEDU", "390", "DECLARACION", "F390_DEDU", "DEC_390"},
        {"F322_OPERESP", "303", "DECLARACION", "F303_OPERESP", "DEC_303"},
        {"F322_OPERESP", "322", "DECLARACION", "F322_OPERESP", "DECLARACION"},
        {"F322_OPERESP", "", "DECLARACION", "F322_OPERESP", "DECLARACION"},   // unreadable model: the 322 key
        {"F322_OPERESP", "303 ", "DECLARACION", "F322_OPERESP", "DECLARACION"},   // exact comparison
        {"F322_RESUL", "390", "DECLARACION", "F322_RESUL", "DECLARACION"},
    };
    for (const auto& c : casos) {
        // The trace names the row in a failure message. The loop goes on after a failed EXPECT, so
        // without it several failures could not be told apart.
        SCOPED_TRACE(std::string(c.formulario) + " " + c.modelo);
        const auto r = reglas322::ClavePorModelo(c.formulario, c.modelo, c.objeto);
        EXPECT_EQ(r.strPantalla, c.clave);
        EXPECT_EQ(r.strObjeto, c.objetoFinal);
    }
}

// The vectors are compared element by element, so order counts: under regime "S" or "X" the three
// intragroup quotas come first and the seven general ones follow. Other marks, the empty one
// included, give just the seven.
TEST(Reglas322, ManualQuotaSetByRegimeAndKey)
{
    const std::vector<Casilla> general716 = {{"DECLARACION", "RG_CT4"}, {"DECLARACION", "RG_CT7"},
                                             {"DECLARACION", "RG_CT16"}, {"DECLARACION", "RE_CT05"},
                                             {"DECLARACION", "RE_CT1"},  {"DECLARACION", "RE_CT4"},
                                             {"DECLARACION", "RE_CT175"}};
    // Both lists are taken by value, so joining them leaves the shared general lists unchanged for
    // the other rows.
    auto con = [](std::vector<Casilla> primero, std::vector<Casilla> resto) {
        primero.insert(primero.end(), resto.begin(), resto.end());
        return primero;
    };
    // Only the second and third entries differ between the two sets of rates. They are replaced by
    // position, so reordering the list above would rename the wrong boxes.
    std::vector<Casilla> general818 = general716;
    general818[1].strPropiedad = "RG_CT8";
    general818[2].strPropiedad = "RG_CT18";
    // The 390 keeps the 7 and 16 % property names and changes only the object that holds them.
    std::vector<Casilla> general390 = general716;
    for (auto& c : general390) c.strObjeto = "DEC_390";
    struct Caso {
        const char *regimen, *clave, *datos;
        std::vector<Casilla> esperado;
    } casos[] = {
        {"S", "F322_DEVEN", "DECLARACION",
         con({{"DEC_322", "OI_CT4"}, {"DEC_322", "OI_CT7"}, {"DEC_322", "OI_CT16"}}, general716)},
        {"X", "F322_DEVENGADO", "DECLARACION",
         con({{"DEC_322", "OI_CT4"}, {"DEC_322", "OI_CT8"}, {"DEC_322", "OI_CT18"}}, general818)},
        {"S", "F390_DEVEN", "DEC_390",
         con({{"DEC_390", "OI_CT4"}, {"DEC_390", "OI_CT7"}, {"DEC_390", "OI_CT16"}}, general390)},
        {"N", "F322_DEVEN", "DECLARACION", general716},
        {"", "F322_DEVENGADO", "DECLARACION", general818},
        {"s", "F322_DEVEN", "DECLARACION", general716},    // exact: lower case is not the regime
        {"Q", "F322_DEVEN", "DECLARACION", general716},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.regimen) + " " + c.clave);
        const auto v = reglas322::CuotasManuales(c.regimen, c.clave, c.datos);
        EXPECT_EQ(v, c.esperado);
        // The size ties this rule to booRegimenEspecial: 3 + 7 = 10 boxes when the regime applies,
        // 7 when it does not.
        EXPECT_EQ(v.size(), reglas322::booRegimenEspecial(c.regimen) ? 10u : 7u);
    }
}

// Bases and quotas close together, six boxes in all, for "N" or an empty mark. This is not the
// plain opposite of the special regime: "Q" adds no manual quotas in the test above and closes
// nothing here.
TEST(Reglas322, IntragroupBoxesClosedOnlyWithoutTheRegime)
{
    const std::vector<Casilla> cerradas716 = {{"DEC_322", "OI_BI4"}, {"DEC_322", "OI_BI7"}, {"DEC_322", "OI_BI16"},
                                              {"DEC_322", "OI_CT4"}, {"DEC_322", "OI_CT7"}, {"DEC_322", "OI_CT16"}};
    const std::vector<Casilla> cerradas818 = {{"DEC_322", "OI_BI4"}, {"DEC_322", "OI_BI8"}, {"DEC_322", "OI_BI18"},
                                              {"DEC_322", "OI_CT4"}, {"DEC_322", "OI_CT8"}, {"DEC_322", "OI_CT18"}};
    std::vector<Casilla> cerradas390 = cerradas716;
    for (auto& c : cerradas390) c.strObjeto = "DEC_390";
    struct Caso {
        const char *regimen, *clave;
        std::vector<Casilla> esperado;
    } casos[] = {
        {"N", "F322_DEVEN", cerradas716}, {"", "F322_DEVENGADO", cerradas818}, {"N", "F390_DEVEN", cerradas390},
        {"S", "F322_DEVEN", {}},          {"X", "F390_DEVEN", {}},
        {"Q", "F322_DEVEN", {}},   // an unknown mark neither applies nor closes
        {" N", "F322_DEVEN", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("'") + c.regimen + "' " + c.clave);
        EXPECT_EQ(reglas322::IntragrupoCerrado(c.regimen, c.clave), c.esperado);
    }
}

// Three separate conditions meet here. The model decides whether row 55 exists and which object
// holds box 34; a 322 closes box 55 in any period but "D"; and box 34 closes for "N" or an empty
// regime. So 322, "4", "X" has the row with 55 closed and 34 open, while a 390 reports nothing to
// close in a row it does not have.
TEST(Reglas322, DeductibleByModelPeriodAndRegime)
{
    struct Caso {
        const char *modelo, *periodo, *regimen;
        bool fila55, cerrar55, cerrar34;
        const char* objeto34;
    } casos[] = {
        {"322", "D", "S", true, false, false, "DEC_322"},  {"322", "N", "N", true, true, true, "DEC_322"},
        {"322", "D", "", true, false, true, "DEC_322"},    {"322", "4", "X", true, true, false, "DEC_322"},
        {"322", "d", "S", true, true, false, "DEC_322"},   // exact: "d" is not December
        {"390", "0", "N", false, false, true, "DEC_390"},  {"390", "D", "S", false, false, false, "DEC_390"},
        {"322", "", "", true, true, true, "DEC_322"},     // unreadable marks count as empty
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.modelo) + " '" + c.periodo + "' '" + c.regimen + "'");
        const auto d = reglas322::DisenoDeducible(c.modelo, c.periodo, c.regimen);
        EXPECT_EQ(d.booFila55, c.fila55);
        EXPECT_EQ(d.booCerrar55, c.cerrar55);
        EXPECT_EQ(d.booCerrar34, c.cerrar34);
        EXPECT_EQ(d.strObjeto34, c.objeto34);
    }
}

// Both conditions are needed to clear and disable the mark: the exact "X" and a zero result. "X"
// with a non-zero result, or a zero result with any other mark, leaves it enabled.
TEST(Reglas322, ComplementaryMarkByNoActivityAndResult)
{
    using reglas303::Marca;
    struct Caso {
        const char* sinActividad;
        bool cero;
        Marca esperada;
    } casos[] = {
        {"X", true, Marca::DesmarcarDeshabilitar}, {"X", false, Marca::Habilitar}, {"", true, Marca::Habilitar},
        {"N", true, Marca::Habilitar},             {"x", true, Marca::Habilitar},  // exact mark
        {"S", true, Marca::Habilitar},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.sinActividad) + (c.cero ? " zero" : " non-zero"));
        EXPECT_EQ(reglas322::MarcaComplementaria(c.sinActividad, c.cero), c.esperada);
    }
}

// The flag governs only the fifth box, and the model only the header and the numbers. A 303 has
// the header in both halves of the year, and its fifth box keeps the number 108 even while hidden.
TEST(Reglas322, SpecialOperationsByModelAndFlag)
{
    struct Caso {
        const char* modelo;
        bool flag;
        bool cabecera303, quinta;
        const char* numeroQuinta;
        const char* primerNumero;
    } casos[] = {
        {"322", false, false, false, "128", "124"}, {"322", true, false, true, "128", "124"},
        {"303", true, true, true, "108", ""},       {"303", false, true, false, "108", ""},
        {"", true, false, true, "128", "124"},       // unreadable model: the 322 layout
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.modelo) + (c.flag ? " 2nd half" : ""));
        const auto o = reglas322::DisenoOperaciones(c.modelo, c.flag);
        EXPECT_EQ(o.booCabecera303, c.cabecera303);
        EXPECT_EQ(o.booQuintaCasilla, c.quinta);
        EXPECT_EQ(o.strNumeroQuinta, c.numeroQuinta);
        EXPECT_EQ(o.numeros[0], c.primerNumero);
        // The first and last of the four fixed numbers are checked: 124 and 127 in the 322 layout,
        // both empty for a 303. The fifth number, 128, follows on from them.
        EXPECT_EQ(o.numeros[3], std::string(c.primerNumero).empty() ? "" : "127");
    }
}

// The second-half flag has no effect on a 322: it keeps boxes 41 to 44 and reports no second half
// even when the flag is passed as true.
TEST(Reglas322, OtherDataNumbersByModel)
{
    EXPECT_EQ(reglas303::OtrosDatos("322", false).numeros, (std::array<int, 4>{41, 42, 43, 44}));
    EXPECT_EQ(reglas303::OtrosDatos("322", true).numeros, (std::array<int, 4>{41, 42, 43, 44}));
    EXPECT_FALSE(reglas303::OtrosDatos("322", true).booSegundoSemestre);
    EXPECT_EQ(reglas303::OtrosDatos("303", true).numeros, (std::array<int, 4>{31, 32, 33, 34}));
}

} // namespace
