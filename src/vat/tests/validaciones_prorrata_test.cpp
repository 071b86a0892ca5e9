// One row of the prorrata register: the exempt mark against the deductible
// amount and percentage, the typed percentage within a point of the one the
// amounts give, the deductible amount within the total; and a bad row
// refused on accept with its message in both languages.
#include "pantallas_prueba.h"

#include "objects/gestor_objetos.h"
#include "vat/validaciones_prorrata.h"

using namespace pantallas_prueba;
using namespace ValidacionesIVA;

namespace {

// The amounts are text and become money in fila(); the percentage is a whole number, as the
// register stores it.
struct Fila {
    const char* exenta;
    const char* total;
    const char* deducible;
    std::int32_t porcentaje;
};

class ValidarProrrata : public Pantalla {
protected:
    // Builds the row and wraps it in an outer collection under the key PRORRATA, which is where
    // the validation looks for it. CNAE and type are fixed because no case here varies them.
    CollectionPtr fila(const Fila& f)
    {
        auto inst = Collection::create();
        // EXPECT, since ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(base().objetos->booCrearObjeto("PRORRATA", inst));
        inst->item("PR_CNAE") = kovel::Value(std::string("4711"));
        inst->item("PR_TIPO") = kovel::Value(std::string("G"));
        inst->item("PR_MARCA_EXENTA") = kovel::Value(std::string(f.exenta));
        inst->item("PR_IM_OP") = kovel::Value(motor_prueba::money(f.total));
        inst->item("PR_IM_DED") = kovel::Value(motor_prueba::money(f.deducible));
        inst->item("PR_POR") = kovel::Value(f.porcentaje);
        auto datos = Collection::create();
        datos->add(inst, "PRORRATA");
        return datos;
    }
};

// Covers the rules together because one row can break several. The errors come in a fixed order:
// exempt mark (121 to 124), then percentage (18), then amount above the total (94).
TEST_F(ValidarProrrata, RowsByExemptMarkAmountsAndPercentage)
{
    // Hides the shared type of the same name inside this test, because the input here is a row and
    // not a list of boxes.
    struct CasoValidacion {
        const char* nombre;
        Fila fila;
        bool resultado;
        std::vector<std::string> errores;
    };
    // The computed percentage is rounded up: 333 of 1,000 is 33.3 and gives 34, so 33 to 35 pass
    // and 32 and 36 fail. 1 of 100,000 gives 1, so a typed 2 passes. An exempt row with nothing
    // deductible computes 0, so a typed 5 breaks both 124 and 18. 250 of 500 with 50 typed agrees,
    // which leaves only the two errors of the exempt mark.
    const std::vector<CasoValidacion> casos{
        {"333.00 of 1,000.00 computes 34: 33 passes", {"N", "1000", "333", 33}, true, {}},
        {"35 passes", {"N", "1000", "333", 35}, true, {}},
        {"32 does not", {"N", "1000", "333", 32}, false, {"18 PRORRATA.PR_POR"}},
        {"36 does not", {"N", "1000", "333", 36}, false, {"18 PRORRATA.PR_POR"}},
        {"a tiny share computes 1", {"N", "100000", "1", 2}, true, {}},
        {"deductible above the total", {"N", "100", "150", 50}, false, {"18 PRORRATA.PR_POR", "94 PRORRATA.PR_IM_DED"}},
        {"equal amounts compute 100", {"N", "100", "100", 100}, true, {}},
        {"not exempt without amounts", {"", "0", "0", 0}, false, {"121 PRORRATA.PR_IM_DED", "123 PRORRATA.PR_POR"}},
        {"exempt mark ' s ' with nothing deductible", {" s ", "500", "0", 0}, true, {}},
        {"exempt with a percentage", {"X", "500", "0", 5}, false, {"124 PRORRATA.PR_POR", "18 PRORRATA.PR_POR"}},
        {"exempt with a deductible amount", {"S", "500", "250", 50}, false,
         {"122 PRORRATA.PR_IM_DED", "124 PRORRATA.PR_POR"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        nuevaLista();
        const bool resultado = Validar_F_PRORRATA(fila(c.fila), lista);
        EXPECT_EQ(resultado, c.resultado);
        EXPECT_EQ(errores(), c.errores);
        comprobarInvariante(resultado);
        ASSERT_EQ(tomarCajas(), std::vector<std::string>{});
    }
}

// Calls the comparison directly, with the computed value supplied by the test, so the tolerance is
// checked apart from the rounding.
TEST_F(ValidarProrrata, TheTypedPercentageWithinOnePoint)
{
    // The typed percentage is 40; the amounts of the row play no part in this comparison.
    auto datos = fila({"N", "1000", "333", 40});
    // One point below, equal and one point above: the tolerance works in both directions.
    for (std::int32_t calculado : {39, 40, 41}) {
        nuevaLista();
        EXPECT_TRUE(booValidarPorcentajeProrrata("PRORRATA", "PR_POR", calculado, datos, lista)) << calculado;
    }
    std::int32_t lejos = 42;
    // Two points away fails. The list is still the one from the pass with 41, which recorded
    // nothing, so 18 is its only entry.
    EXPECT_FALSE(booValidarPorcentajeProrrata("PRORRATA", "PR_POR", lejos, datos, lista));
    EXPECT_EQ(errores(), std::vector<std::string>{"18 PRORRATA.PR_POR"});
}

// The failed read of the mark is trapped and shown in a box, and the validation goes on with the
// rules for rows that are not exempt.
TEST_F(ValidarProrrata, ARowWithoutItsExemptMarkCountsAsNotExempt)
{
    // Nothing deductible and 0 % would be valid for an exempt row, so errors 121 and 123 prove
    // which way the missing mark was taken.
    auto datos = fila({"N", "1000", "0", 0});
    datos->collection("PRORRATA")->remove("PR_MARCA_EXENTA");
    const bool resultado = Validar_F_PRORRATA(datos, lista);
    EXPECT_FALSE(resultado);
    EXPECT_EQ(errores(), (std::vector<std::string>{"121 PRORRATA.PR_IM_DED", "123 PRORRATA.PR_POR"}));
    const auto shown = tomarCajas();
    // Protects the read of shown[0]. The number of boxes is left open; only the start of the first
    // one is checked.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0].rfind("Validar F_PRORRATA", 0), 0u) << shown[0];
}

TEST_F(ValidarProrrata, ABadRowIsRefusedOnAcceptInBothLanguages)
{
    struct Idioma {
        const char* idioma;
        const char* texto;
    };
    // Both messages belong to error 18, the only one the row below produces.
    for (const Idioma& f : std::vector<Idioma>{
             {"C", "El porcentaje de prorrata no corresponde al de los importes"},
             {"E", "Hainbanaketaren ehunekoa ez dator bat zenbatekoekin"}}) {
        SCOPED_TRACE(f.idioma);
        nuevaLista();
        // 333 of 1,000 computes 34, and 32 is two points away.
        auto datos = fila({"N", "1000", "333", 32});
        EXPECT_FALSE(motor->booValidarPantalla(datos, lista, "F_PRORRATA", false));
        EXPECT_EQ(errores(), std::vector<std::string>{"18 PRORRATA.PR_POR"});

        // grave and continuar start at the opposite of what is expected, so the checks below fail
        // if GestionMensaje does not write them.
        bool grave = false;
        bool continuar = true;
        bool enfocar = false;
        std::string objeto;
        std::string propiedad;
        // The language is passed in here, so the text of the box depends on this argument. The
        // object and property returned tell the screen which field to go to.
        lista->GestionMensaje(f.idioma, "Prorrata", grave, continuar, enfocar, objeto, propiedad);
        EXPECT_TRUE(grave);
        EXPECT_FALSE(continuar);
        EXPECT_EQ(objeto, "PRORRATA");
        EXPECT_EQ(propiedad, "PR_POR");
        // ASSERT because the box is read on the next line.
        ASSERT_EQ(cajas.boxes().size(), 1u);
        // Looks for the message inside the text, so whatever the box adds around it does not
        // matter.
        EXPECT_NE(cajas.boxes()[0].text.find(f.texto), std::string::npos) << cajas.boxes()[0].text;
        // Without this the second language would find two boxes and stop at the size check.
        cajas.clear();
    }
}

} // namespace
