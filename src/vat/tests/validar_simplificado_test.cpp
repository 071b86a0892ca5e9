// The row checks of the simplified-regime grids over a fixture catalogue
// (datos_actividad.sql and datos_simplificado.sql): module bounds, correction
// indices, empty or complete rows, gaps and repeated headings, the
// agricultural grid and the 310 commission row.
#include "validacion_prueba.h"

#include "vat/validaciones_simplificado.h"

using namespace validacion_prueba;
using namespace ValidacionesIVA;

namespace {

// Tests the row rules of the simplified regime one function at a time, below the level of a whole
// screen. Builders give a complete row or a main activity, and a case breaks one by appending a
// replacement box. The fixture's probar puts the period in first, then the boxes of the case, and
// calls the check with the return and the object name, DEC_310 or DEC_391. Most checks serve both
// grids, so several tables are run for both models or come in pairs that show where the two
// differ.
Casillas masSimplificado(Casillas a, const Casillas& b)
{
    // Appending is what makes replacement work: the later entry for a box takes effect. A complete
    // row followed by MODULO_1_2 = 0 is tested as a row with module 0.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A complete activity row of the model's grid with the heading (section 1).
Casillas filaCompletaSimplificado(const std::string& modelo, int n, const std::string& codigo, const char* indice = "1")
{
    // Object and row suffix together name the boxes: model 391 and n = 2 lead to DEC_391 and
    // EPIGRAFE_2, EPI_COD_2 and so on.
    const std::string o = "DEC_" + modelo;
    const std::string r = std::to_string(n);
    Casillas c{{o, "EPIGRAFE_" + r, "1" + codigo}, {o, "EPI_COD_" + r, codigo}, {o, "MODULO_1_" + r, "2"},
               {o, "IND_CORR_" + r, indice}};
    // The closing amount is INGR_EPI for 310 and CUOTA_SOPORT_RS for any other model. Without it
    // the row counts as incomplete and draws 37.
    if (modelo == "310")
        c.push_back({o, "INGR_EPI_" + r, "100"});
    else
        c.push_back({o, "CUOTA_SOPORT_RS_" + r, "100"});
    return c;
}

// The main activity of the taxpayer: one activity on row 1 is then the
// return's only activity.
Casillas principalSimplificado(const char* codigo)
{
    // The code is given without the leading 1 that EPIGRAFE carries. It has to match EPI_COD_1 of
    // the case for row 1 to be taken as the single activity.
    return {{"DECLARANTE", "ACT_CL", "1"}, {"DECLARANTE", "ACT_EPI", codigo}};
}

// The first quarter of 2009.
const Casillas kPeriodo{{"DECLARACION", "EJERCICIO", "2009"}, {"DECLARACION", "PERIODO", "1"}};

// Fixture for checks that take the object name as an argument, which lets one table body serve
// both grids.
class FilasSimplificado : public Validacion {
protected:
    // Opens the catalogue that defines the headings used below, with their modules and their marks
    // for repetition and commission.
    FilasSimplificado() : Validacion(baseSimplificado) {}

    using Validar = std::function<bool(const CollectionPtr&, const std::string& objeto)>;

    void probar(const std::string& modelo, const std::vector<CasoValidacion>& casos, const Validar& validar)
    {
        for (const auto& c : casos) {
            SCOPED_TRACE(modelo + ": " + c.nombre);
            nuevaLista();
            auto datos = nueva(modelo);
            // The same quarter is used for both models, including the annual 391. A difference
            // between the two tables of a test therefore comes from the grid and not from PERIODO.
            motor_prueba::poner(datos, kPeriodo);
            motor_prueba::poner(datos, c.entrada);
            const bool resultado = validar(datos, "DEC_" + modelo);
            EXPECT_EQ(resultado, c.resultado);
            EXPECT_EQ(errores(), c.errores);
            // Checks that the result agrees with the recorded entries, in addition to the two
            // comparisons above.
            comprobarInvariante(resultado);
            // A box would mean a trapped failure. This ends the table at the first case that shows
            // one.
            ASSERT_EQ(tomarCajas(), std::vector<std::string>{});
        }
    }
};

TEST_F(FilasSimplificado, TheFirstModuleIsAboveZeroAndAtMostFifteen)
{
    auto modulo = [&](int fila) {
        // The row is captured by value, since the parameter fila is gone once modulo has returned
        // and probar calls the check later.
        return [&, fila](const CollectionPtr& d, const std::string& o) {
            return booValidarModuloSimplificada(d, lista, o, fila);
        };
    };
    for (const std::string m : {"310", "391"}) {
        const std::string o = "DEC_" + m;
        // On row 2 the module must be above 0 and at most 15: 15 passes, 15.01 draws 51 and 0
        // draws 35.
        probar(m, {
            {"15 passes", masSimplificado(filaCompletaSimplificado(m, 2, "50110"), {{o, "MODULO_1_2", "15"}}), true, {}},
            {"15.01 is too many", masSimplificado(filaCompletaSimplificado(m, 2, "50110"), {{o, "MODULO_1_2", "15.01"}}), false,
             {"51 " + o + ".MODULO_1_2"}},
            {"0 in row 2", masSimplificado(filaCompletaSimplificado(m, 2, "50110"), {{o, "MODULO_1_2", "0"}}), false,
             {"35 " + o + ".MODULO_1_2"}},
        }, modulo(2));
        // Row 1 may have a module of 0 when it is the single activity, which takes both the
        // matching main activity and no second row. Adding 50210 on row 2 brings rule 35 back. The
        // upper bound is not relaxed: 16 still draws 51.
        probar(m, {
            {"0 in row 1 of a single activity", masSimplificado(masSimplificado(principalSimplificado("50110"), filaCompletaSimplificado(m, 1, "50110")),
                                                     {{o, "MODULO_1_1", "0"}}),
             true, {}},
            {"0 in row 1 beside a second activity",
             masSimplificado(masSimplificado(principalSimplificado("50110"), masSimplificado(filaCompletaSimplificado(m, 1, "50110"), filaCompletaSimplificado(m, 2, "50210"))),
                 {{o, "MODULO_1_1", "0"}}),
             false, {"35 " + o + ".MODULO_1_1"}},
            {"16 in row 1 of a single activity", masSimplificado(masSimplificado(principalSimplificado("50110"), filaCompletaSimplificado(m, 1, "50110")),
                                                      {{o, "MODULO_1_1", "16"}}),
             false, {"51 " + o + ".MODULO_1_1"}},
        }, modulo(1));
    }
    // Heading 50230 has code 75 as its first module, which in 391 lifts the bound of 15 but not
    // the need to be above 0. A heading with a quote must go through the lookup without a failure
    // and find no code 75, so 40 is refused.
    probar("391", {
        {"40 with a first module of code 75", masSimplificado(filaCompletaSimplificado("391", 2, "50230"), {{"DEC_391", "MODULO_1_2", "40"}}),
         true, {}},
        {"0 with code 75 still", masSimplificado(filaCompletaSimplificado("391", 2, "50230"), {{"DEC_391", "MODULO_1_2", "0"}}), false,
         {"35 DEC_391.MODULO_1_2"}},
        {"a quote in the heading is no code 75", masSimplificado(filaCompletaSimplificado("391", 2, "4'300"), {{"DEC_391", "MODULO_1_2", "40"}}),
         false, {"51 DEC_391.MODULO_1_2"}},
    }, modulo(2));
    // The same heading and the same 40 are refused in 310, so the exception belongs to the 391
    // grid.
    probar("310", {
        {"code 75 lifts nothing in 310", masSimplificado(filaCompletaSimplificado("310", 2, "50230"), {{"DEC_310", "MODULO_1_2", "40"}}),
         false, {"51 DEC_310.MODULO_1_2"}},
    }, modulo(2));
}

TEST_F(FilasSimplificado, CorrectionIndices)
{
    auto indices = [&](const CollectionPtr& d, const std::string& o) { return booValidarIndicesSimplificada(d, lista, o); };
    for (const std::string m : {"310", "391"}) {
        const std::string o = "DEC_" + m;
        // The allowed values are 0, 1, 1.25, 1.35 and 1.5, and 1.3 between two of them is refused.
        // The check ends at the first wrong row: the 2 on row 4 is not reported after row 2. The
        // case on row 5 makes sure that the loop reaches that row.
        probar(m, {
            {"every allowed value", {{o, "IND_CORR_1", "0"}, {o, "IND_CORR_2", "1"}, {o, "IND_CORR_3", "1.25"},
                                     {o, "IND_CORR_4", "1.35"}, {o, "IND_CORR_5", "1.5"}},
             true, {}},
            {"1.3 in row 2 stops the check", {{o, "IND_CORR_2", "1.3"}, {o, "IND_CORR_4", "2"}}, false,
             {"36 " + o + ".IND_CORR_2"}},
            {"row 5 is examined", {{o, "IND_CORR_5", "0.5"}}, false, {"36 " + o + ".IND_CORR_5"}},
        }, indices);
    }
}

TEST_F(FilasSimplificado, EachRowIsEmptyOrComplete)
{
    auto filas = [&](const CollectionPtr& d, const std::string& o) { return booValidarSimplificada(o, d, lista); };
    // A row with any figure needs a heading (38), and a row with a heading needs its figures (37).
    // Within a row the index is examined before the income, so with both at 0 only IND_CORR_2 is
    // listed. An index of 0 is thus allowed by the index check but incomplete here. Row 1 of a
    // single activity is excused: module and income may both be 0.
    probar("310", {
        {"nothing", {}, true, {}},
        {"a complete row", filaCompletaSimplificado("310", 1, "50110"), true, {}},
        {"a percentage without heading", {{"DEC_310", "PORCEN_EPI_2", "10"}}, false,
         {"38 DEC_310.EPI_COD_2/EPI_COD_2"}},
        {"no income", masSimplificado(filaCompletaSimplificado("310", 1, "50110"), {{"DEC_310", "INGR_EPI_1", "0"}}), false,
         {"37 DEC_310.INGR_EPI_1/INGR_EPI_1"}},
        {"no index before no income",
         masSimplificado(filaCompletaSimplificado("310", 2, "50110"), {{"DEC_310", "IND_CORR_2", "0"}, {"DEC_310", "INGR_EPI_2", "0"}}), false,
         {"37 DEC_310.IND_CORR_2/IND_CORR_2"}},
        {"row 1 of a single activity without module",
         masSimplificado(masSimplificado(principalSimplificado("50110"), filaCompletaSimplificado("310", 1, "50110")),
             {{"DEC_310", "MODULO_1_1", "0"}, {"DEC_310", "INGR_EPI_1", "0"}}),
         true, {}},
    }, filas);
    // In 391 the completing amount is the input tax, and a figure as far along the row as module 7
    // is enough to require a heading.
    probar("391", {
        {"no input tax", masSimplificado(filaCompletaSimplificado("391", 1, "50110"), {{"DEC_391", "CUOTA_SOPORT_RS_1", "0"}}), false,
         {"37 DEC_391.CUOTA_SOPORT_RS_1/CUOTA_SOPORT_RS_1"}},
        {"a module 7 without heading", {{"DEC_391", "MODULO_7_3", "1"}}, false, {"38 DEC_391.EPI_COD_3/EPI_COD_3"}},
    }, filas);
}

TEST_F(FilasSimplificado, GapsAndRepeatedHeadings)
{
    auto repetidos = [&](const CollectionPtr& d, const std::string& o) {
        return booValidarEpigrafesRepetidos(d, lista, o);
    };
    // An empty row 2 between rows 1 and 3 draws 50 on the row after the gap. A repeated 50110 is
    // refused outright with 33. Heading 50210 may repeat, but its rows must differ in the index:
    // 1.25 twice draws 34, 1.25 and 1.35 pass. The error falls on the later of the two rows.
    probar("310", {
        {"rows 1 and 3 with row 2 empty", masSimplificado(filaCompletaSimplificado("310", 1, "50110"), filaCompletaSimplificado("310", 3, "50210")), false,
         {"50 DEC_310.EPI_COD_3"}},
        {"a heading that may not repeat", masSimplificado(filaCompletaSimplificado("310", 1, "50110"), filaCompletaSimplificado("310", 2, "50110")), false,
         {"33 DEC_310.EPI_COD_2"}},
        {"a repeatable heading with equal indices",
         masSimplificado(filaCompletaSimplificado("310", 1, "50210", "1.25"), filaCompletaSimplificado("310", 2, "50210", "1.25")), false,
         {"34 DEC_310.IND_CORR_2"}},
        {"a repeatable heading with different indices",
         masSimplificado(filaCompletaSimplificado("310", 1, "50210", "1.25"), filaCompletaSimplificado("310", 2, "50210", "1.35")), true, {}},
        {"marked for quarterly returns", masSimplificado(filaCompletaSimplificado("310", 1, "50215"), filaCompletaSimplificado("310", 2, "50215", "1.5")),
         true, {}},
    }, repetidos);
    // Heading 50215 passes twice in 310 and is refused here with the same indices 1 and 1.5,
    // because the mark for annual returns is the one that counts in 391. Heading 50210 may repeat
    // in both grids.
    probar("391", {
        {"marked for quarterly returns only", masSimplificado(filaCompletaSimplificado("391", 1, "50215"), filaCompletaSimplificado("391", 2, "50215", "1.5")),
         false, {"33 DEC_391.EPI_COD_2"}},
        {"marked for annual ones", masSimplificado(filaCompletaSimplificado("391", 1, "50210"), filaCompletaSimplificado("391", 2, "50210", "1.5")), true,
         {}},
    }, repetidos);
}

TEST_F(FilasSimplificado, TheAgriculturalGrid)
{
    auto repetidas = [&](const CollectionPtr& d, const std::string& o) {
        return booValidarActividadesRepetidas(d, lista, o);
    };
    // What must be unique is the code together with its extension: 06910 twice draws 33, but with
    // extensions 1 and 2 it passes. Code 06920 is marked for repetition and needs no extension. A
    // gap is reported on the row after it, as in the activity grid.
    probar("310", {
        {"the same code twice", {{"DEC_310", "EPI_ACT_1", "06910"}, {"DEC_310", "EPI_ACT_2", "06910"}}, false,
         {"33 DEC_310.EPI_ACT_2"}},
        {"a code marked for repetition", {{"DEC_310", "EPI_ACT_1", "06920"}, {"DEC_310", "EPI_ACT_2", "06920"}}, true,
         {}},
        {"different extensions", {{"DEC_310", "EPI_ACT_1", "06910"}, {"DEC_310", "ACT_EXT_1", "1"},
                                  {"DEC_310", "EPI_ACT_2", "06910"}, {"DEC_310", "ACT_EXT_2", "2"}},
         true, {}},
        {"a gap", {{"DEC_310", "EPI_ACT_1", "06910"}, {"DEC_310", "EPI_ACT_3", "06930"}}, false,
         {"50 DEC_310.EPI_ACT_3"}},
    }, repetidas);
    // The extension is in EPI_EXT here and in ACT_EXT in 310. Row 2 is filled in before row 1, yet
    // the error is still on row 2: the row number decides, not the order of entry.
    probar("391", {
        {"the same code and extension", {{"DEC_391", "EPI_ACT_2", "06910"}, {"DEC_391", "EPI_EXT_2", "1"},
                                         {"DEC_391", "EPI_ACT_1", "06910"}, {"DEC_391", "EPI_EXT_1", "1"}},
         false, {"33 DEC_391.EPI_ACT_2"}},
    }, repetidas);
}

TEST_F(FilasSimplificado, TheCommissionRow)
{
    // The object name is dropped because this check takes none: the commission row exists in 310
    // alone.
    auto comision = [&](const CollectionPtr& d, const std::string&) {
        return booValidarUltimaFilaSimplificada(d, lista);
    };
    // Gives a commission row that is complete and consistent: 10 % of an income of 500 is the
    // amount of 50. What varies is the heading, written with its leading 1, so 150120 here matches
    // 50120 on an ordinary row.
    auto fila6 = [](const char* epigrafe) {
        return Casillas{{"DEC_310", "EPIGRAFE_6", epigrafe}, {"DEC_310", "IMP_TRIM_COM", "50"},
                        {"DEC_310", "PORCEN_EPI_6", "10"}, {"DEC_310", "INGR_EPI_6", "500"}};
    };
    // An amount without a heading, or a heading without income, draws 40 on the missing box. The
    // mark of the heading then decides: mark 1 must not appear on an ordinary row as well (69),
    // mark 2 must (70), and a heading without a mark or absent from the table gets 68. The heading
    // with a quote is found and accepted, so the character has to survive the lookup.
    probar("310", {
        {"empty", {}, true, {}},
        {"only the amount", {{"DEC_310", "IMP_TRIM_COM", "50"}}, false, {"40 DEC_310.EPIGRAFE_6"}},
        {"no income", masSimplificado(fila6("150120"), {{"DEC_310", "INGR_EPI_6", "0"}}), false, {"40 DEC_310.INGR_EPI_6"}},
        {"mark 1 alone", fila6("150120"), true, {}},
        {"mark 1 beside the same heading in row 2", masSimplificado(fila6("150120"), filaCompletaSimplificado("310", 2, "50120")), false,
         {"69 DEC_310.EPIGRAFE_6"}},
        {"mark 2 beside its heading", masSimplificado(fila6("150220"), filaCompletaSimplificado("310", 1, "50220")), true, {}},
        {"mark 2 alone", fila6("150220"), false, {"70 DEC_310.EPIGRAFE_6"}},
        {"a heading without mark", fila6("150110"), false, {"68 DEC_310.EPIGRAFE_6"}},
        {"a heading not in the table", fila6("159999"), false, {"68 DEC_310.EPIGRAFE_6"}},
        {"a quote in the heading", fila6("14'300"), true, {}},
    }, comision);
}

} // namespace
