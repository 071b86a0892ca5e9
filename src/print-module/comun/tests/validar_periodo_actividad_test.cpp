// The year and period check and the no-activity check.
#include "comprobaciones_prueba.h"

#include "print-module/core/principal.h"

#include <gmock/gmock.h>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;

namespace tormik::pruebas {
namespace {

using FilasPeriodoActividad = std::vector<std::vector<std::string>>;

class ValidarEjercicioPeriodo : public ComprobacionesPrueba {};

TEST_F(ValidarEjercicioPeriodo, YearAndPeriodThenThePeriodsThePrintModuleRefuses)
{
    // rdm is the mark in the return itself, while rdmReglas and trimestral go to reglasPeriodo.
    // Model 303 with period "4" shows the effect of trimestral: with true the period is accepted
    // and then refused with 007, with false it already fails with 006.
    struct Caso {
        const char* modelo; std::int32_t ejercicio; const char* periodo; bool internet; bool rdm;
        const char* rdmReglas; bool trimestral; FilasPeriodoActividad esperado;
    };
    // Many rows differ from another in one input. Model 322 with "D" passes on the internet and
    // gives 008 on paper; 303 with "D" on the internet passes with the RDM mark and rules and
    // gives 009 without them. Year 2005 with period "1" for model 390 gives both 004 and 006, so a
    // refused year does not stop the period from being checked.
    const std::vector<Caso> casos = {
        {"390", 2009, "0", false, false, "N", true, {}},
        {"390", 2010, "0", false, false, "N", true, {{"004", "GRV"}}},
        {"390", 2005, "1", false, false, "N", true, {{"004", "GRV"}, {"006", "GRV"}}},
        {"310", 2010, "D", true, false, "N", true, {{"006", "GRV"}}},
        {"303", 2010, "3", false, false, "N", true, {}},
        {"303", 2010, "4", false, false, "N", true, {{"007", "GRV"}}},
        {"303", 2010, "4", true, false, "N", true, {{"007", "GRV"}}},
        {"322", 2010, "D", true, false, "N", true, {}},
        {"353", 2010, "D", true, false, "N", true, {}},
        {"322", 2010, "D", false, false, "N", true, {{"008", "GRV"}}},
        {"303", 2010, "D", false, true, "S", false, {{"008", "GRV"}}},
        {"303", 2010, "D", true, true, "S", false, {}},
        {"303", 2010, "D", true, false, "N", false, {{"009", "GRV"}}},
        {"303", 2010, "N", false, false, "N", false, {}},
        // "007"-"009" only when both the year and the period passed: a refused
        // one with period "4" or "D" gives its own code alone.
        {"303", 2010, "4", false, false, "N", false, {{"006", "GRV"}}},
        {"303", 2010, "D", false, false, "N", true, {{"006", "GRV"}}},
        {"303", 2010, "D", true, false, "N", true, {{"006", "GRV"}}},
        {"303", 1990, "4", false, false, "N", true, {{"004", "GRV"}}},
        {"322", 1990, "D", false, false, "N", true, {{"004", "GRV"}}},
        {"303", 1990, "D", true, false, "N", false, {{"004", "GRV"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << c.modelo << " " << c.ejercicio << " " << c.periodo
                                          << (c.internet ? " internet" : " paper"));
        nueva();
        reglasPeriodo(c.rdmReglas, c.trimestral);
        modelo(c.modelo);
        poner({{"DECLARACION", "EJERCICIO", c.ejercicio}, {"DECLARACION", "PERIODO", c.periodo},
               {"DECLARACION", "RDM", c.rdm}});
        internet(c.internet);
        // The rows of this table expect serious errors or none, so an empty list is the same as a
        // True result. A row with a warning would need another rule here.
        EXPECT_EQ(m_comun.booValidarEjercicioPeriodo(m_declaracion, m_errores, kNumero), c.esperado.empty());
        EXPECT_EQ(entradas(), esperadas(c.esperado));
    }
}

TEST_F(ValidarEjercicioPeriodo, RunTimeFailureRecordsBothRefusals)
{
    modelo("303");
    // Without the shared period control the check has nothing to judge with, and the test requires
    // it to refuse both the year and the period instead of letting the return pass.
    Principal::objControlPeriodo.reset();
    EXPECT_FALSE(m_comun.booValidarEjercicioPeriodo(m_declaracion, m_errores, kNumero));
    EXPECT_EQ(entradas(), esperadas({{"004", "GRV"}, {"006", "GRV"}}));
    // This check titles its box with a phrase, not with its method name.
    EXPECT_THAT(cajas(), ::testing::Contains(std::string("Validar Ejercicio Modelo Periodo")));
    olvidarCajas();
}

class ValidarSinActividad : public ComprobacionesPrueba {
protected:
    // Builds the list of boxes through Principal's own routine. o and c are local non-const
    // copies, so the caller's pairs stay as they were.
    static CollectionPtr lista(const std::vector<std::pair<std::string, std::string>>& casillas)
    {
        CollectionPtr l = Collection::create();
        for (const auto& [objeto, campo] : casillas) {
            std::string o = objeto, c = campo;
            Principal::AgregarColeccionSinActividad(l, o, c);
        }
        return l;
    }
};

TEST_F(ValidarSinActividad, MarkAgainstTheBoxesThatShowActivity)
{
    const std::vector<std::pair<std::string, std::string>> importes303 = {
        {"DECLARACION", "TOT_CT"}, {"DECLARACION", "ID_TOT"}, {"DECLARACION", "EXPOR"},
        {"DECLARACION", "ENT_INT"}, {"DECLARACION", "OPER_SUJ"}, {"DECLARACION", "OPER_NO_SUJ"}};
    const std::vector<std::pair<std::string, std::string>> importes391 = {
        {"DEC_391", "MODULO_1_1"}, {"DEC_391", "CUOTA_IVA_DEVENGADO"}};
    const std::vector<std::pair<std::string, std::string>> textos391 = {
        {"DEC_391", "EPIGRAFE_2"}, {"DEC_391", "EPI_ACT_2"}};
    const std::vector<std::pair<std::string, std::string>> importes310 = {{"DEC_310", "INGR_EPI_1"}};
    const std::vector<std::pair<std::string, std::string>> textos310 = {{"DECLARACION", "ACTIVIDAD_1"}};
    // Gives a list that exists but holds nothing, which is a different input from the null pointer
    // passed when conTextos is false.
    const std::vector<std::pair<std::string, std::string>> ninguno;
    struct Caso {
        const char* nombre; const char* objeto; std::vector<std::pair<std::string, std::string>> importes;
        bool conTextos; std::vector<std::pair<std::string, std::string>> textos; const char* adicional;
        std::vector<Dato> datos; FilasPeriodoActividad esperado;
    };
    const Value si(true);
    // For 391 the mark conflicts when an amount and a text are both filled: MODULO_1_1 at 2 passes
    // alone and gives 078 once EPI_ACT_2 is filled too. For 310 the amount is enough. Without the
    // mark, some activity is needed to avoid 076; -3 in the last box of the 303 list will do, so
    // negative amounts count and the list is read to its end.
    const std::vector<Caso> casos = {
        {"303 without amounts nor mark", "DEC_303", importes303, false, {}, "", {}, {{"076", "AVI"}}},
        {"303 marked with an amount", "DEC_303", importes303, false, {}, "",
         {{"DEC_303", "SIN_ACT", si}, {"DECLARACION", "TOT_CT", cur("1")}}, {{"078", "GRV"}}},
        {"303 marked without amounts", "DEC_303", importes303, false, {}, "", {{"DEC_303", "SIN_ACT", si}}, {}},
        {"303 with the last amount", "DEC_303", importes303, false, {}, "",
         {{"DECLARACION", "OPER_NO_SUJ", cur("-3")}}, {}},
        {"391 with a heading filled", "DEC_391", importes391, true, textos391, "",
         {{"DEC_391", "EPIGRAFE_2", "145300"}}, {}},
        {"391 marked with amounts and no text", "DEC_391", importes391, true, textos391, "",
         {{"DEC_391", "SIN_ACT", si}, {"DEC_391", "MODULO_1_1", cur("2")}}, {}},
        {"391 marked with amounts and a text", "DEC_391", importes391, true, textos391, "",
         {{"DEC_391", "SIN_ACT", si}, {"DEC_391", "MODULO_1_1", cur("2")}, {"DEC_391", "EPI_ACT_2", "X"}},
         {{"078", "GRV"}}},
        {"310 marked with an amount, whatever its texts", "DEC_310", importes310, true, textos310,
         "CUOTA_COMPENSAR", {{"DEC_310", "SIN_ACT", si}, {"DEC_310", "INGR_EPI_1", cur("2")}}, {{"078", "GRV"}}},
        {"310 additional amount makes no second warning", "DEC_310", importes310, true, textos310,
         "CUOTA_COMPENSAR", {}, {{"076", "AVI"}}},
        {"an empty text list counts as no text", "DEC_391", importes391, true, ninguno, "", {}, {{"076", "AVI"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        nueva();
        poner(c.datos);
        // The check empties the lists it gets, so they are built anew for each case and cannot be
        // shared between cases.
        CollectionPtr importes = lista(c.importes);
        CollectionPtr textos = c.conTextos ? lista(c.textos) : nullptr;
        // True is expected unless a "GRV" row is present: the 076 warning leaves the result True,
        // while 078 makes it False.
        EXPECT_EQ(m_comun.booValidarSinActividad(m_declaracion, m_errores, kNumero, c.objeto, importes, textos,
                                                 c.adicional),
                  std::find_if(c.esperado.begin(), c.esperado.end(), [](const auto& f) { return f[1] == "GRV"; }) ==
                      c.esperado.end());
        EXPECT_EQ(entradas(), esperadas(c.esperado));
        EXPECT_EQ(importes->count(), 0);
        if (textos)
            EXPECT_EQ(textos->count(), 0);
    }
}

TEST_F(ValidarSinActividad, RunTimeFailureGivesFalseAndEmptiesTheLists)
{
    CollectionPtr importes = lista({{"DECLARACION", "TOT_CT"}});
    // A plain text among the items provokes the failure. The list must still come back empty, so
    // the clearing has to happen on the failure path too; otherwise these entries would remain for
    // whoever fills the list next.
    importes->add(Value(std::string("not an item")));
    CollectionPtr textos;
    EXPECT_FALSE(m_comun.booValidarSinActividad(m_declaracion, m_errores, kNumero, "DEC_303", importes, textos, ""));
    EXPECT_EQ(importes->count(), 0);
    EXPECT_THAT(cajas(), ::testing::Contains(std::string("booValidarSinActividad")));
    olvidarCajas();
}

} // namespace
} // namespace tormik::pruebas
