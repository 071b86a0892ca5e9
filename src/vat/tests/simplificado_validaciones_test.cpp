// The validations of 310 and 391 in the engine: a repeated heading refused
// on accept through the screen dispatch, with the message the user reads in
// both languages, and whole returns through the recalculation chain with an
// error list.
#include "validacion_prueba.h"

#include "vat/gestor_iva.h"

#include <algorithm>

using namespace validacion_prueba;

namespace {

// Fills one heading row so that a repeated code is the only thing the activity screen objects to.
// The code is stored twice: for row 2 and "50110", EPIGRAFE_2 gets "150110" and EPI_COD_2 gets
// "50110".
Casillas filaCompleta(const std::string& modelo, int n, const std::string& codigo)
{
    const std::string o = "DEC_" + modelo;
    const std::string r = std::to_string(n);
    Casillas c{{o, "EPIGRAFE_" + r, "1" + codigo}, {o, "EPI_COD_" + r, codigo}, {o, "MODULO_1_" + r, "2"},
               {o, "IND_CORR_" + r, "1"}};
    // The amount that completes the row differs by model: income in 310, supported quota in 391.
    if (modelo == "310")
        c.push_back({o, "INGR_EPI_" + r, "100"});
    else
        c.push_back({o, "CUOTA_SOPORT_RS_" + r, "100"});
    return c;
}

// Main activity 50110 on row 1 and again on row 2.
Casillas repetido(const std::string& modelo)
{
    Casillas c{{"DECLARACION", "EJERCICIO", "2009"}, {"DECLARACION", "PERIODO", modelo == "310" ? "1" : "0"},
               {"DECLARANTE", "ACT_CL", "1"}, {"DECLARANTE", "ACT_EPI", "50110"}};
    // Both rows carry the same code, and the error falls on the second, EPI_COD_2.
    for (int n : {1, 2})
        for (const auto& x : filaCompleta(modelo, n, "50110"))
            c.push_back(x);
    return c;
}

// Runs the validation fixture on the database prepared by baseSimplificado.
class MotorSimplificado : public Validacion {
protected:
    MotorSimplificado() : Validacion(baseSimplificado) {}
};

// Follows one error from the screen dispatch to the message box: the refusal, the entry in the
// list, the box to return to and the text in each language.
TEST_F(MotorSimplificado, ARepeatedHeadingIsRefusedOnAcceptInBothLanguages)
{
    struct Fila {
        const char* idioma;
        const char* texto;
    };
    for (const Fila& f : std::vector<Fila>{{"C", "Este epígrafe ya figura en otra fila."},
                                           {"E", "Epigrafe hau beste errenkada batean dago jada."}}) {
        SCOPED_TRACE(f.idioma);
        // A fresh list for each language, since the check below expects exactly one error.
        nuevaLista();
        auto datos = nueva("310");
        motor_prueba::poner(datos, repetido("310"));
        EXPECT_FALSE(motor->booValidarPantalla(datos, lista, "F310_ACT_RS", false));
        EXPECT_EQ(errores(), std::vector<std::string>{"33 DEC_310.EPI_COD_2"});

        // The flags start at the opposite of what is expected, so the checks below prove that
        // GestionMensaje sets them.
        bool grave = false;
        bool continuar = true;
        bool enfocar = false;
        std::string objeto;
        std::string propiedad;
        lista->GestionMensaje(f.idioma, "Actividades", grave, continuar, enfocar, objeto, propiedad);
        EXPECT_TRUE(grave);
        EXPECT_FALSE(continuar);
        EXPECT_EQ(objeto, "DEC_310");
        EXPECT_EQ(propiedad, "EPI_COD_2");
        // This is an ASSERT because the next line reads the first box, which must exist.
        ASSERT_EQ(cajas.boxes().size(), 1u);
        EXPECT_NE(cajas.boxes()[0].text.find(f.texto), std::string::npos) << cajas.boxes()[0].text;
        // Without this the second language would find two boxes.
        cajas.clear();
    }
}

// Checks that the chain gathers errors from several screens in one list, in screen order, and
// shows no box while doing so.
TEST_F(MotorSimplificado, WholeReturnsThroughTheChainWithAnErrorList)
{
    // The steps are a subsequence to be found in order, not the full list of errors.
    struct Fila {
        const char* modelo;
        Casillas extra;
        std::vector<std::string> pasos;
    };
    for (const Fila& f : std::vector<Fila>{
             {"310",
              {{"DEC_310", "EPI_ACT_3", "99993"}},
              {"37 DEC_310.INGR_EPI_1/INGR_EPI_1", "126 DEC_310.EPI_ACT_3"}},
             {"391", {}, {"33 DEC_391.EPI_COD_2", "56 DEC_391.$GENERAL"}},
         }) {
        SCOPED_TRACE(f.modelo);
        nuevaLista();
        const std::string modelo = f.modelo;
        // The 391 return is built with its invoices object too, since its chain goes on to the
        // invoices.
        auto datos = modelo == "391" ? nueva(modelo, {"DEC_391", "FACTURAS"}) : nueva(modelo);
        motor_prueba::poner(datos, repetido(f.modelo));
        motor_prueba::poner(datos, f.extra);
        motor->ActualizarCalculos_MEM(datos, lista, "", Collection::create(), false);
        const auto e = errores();
        // Each search starts just after the previous match: a step found at position 3 makes the
        // next one start at 4. Other errors may lie between, but a step that comes too early
        // counts as missing.
        std::size_t desde = 0;
        for (const auto& paso : f.pasos) {
            auto it = std::find(e.begin() + static_cast<std::ptrdiff_t>(desde), e.end(), paso);
            ASSERT_NE(it, e.end()) << paso << " missing or out of order in " << ::testing::PrintToString(e);
            desde = static_cast<std::size_t>(it - e.begin()) + 1;
        }
        EXPECT_EQ(tomarCajas(), std::vector<std::string>{});
    }
}

} // namespace
