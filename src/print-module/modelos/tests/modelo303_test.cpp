// Model 303 on returns built in memory: the opening (paper refusal, surcharge
// check), and every rule of the model on a clean return changed in the boxes
// the rule is about, for the older forms and the forms of the second half of
// 2010.
#include "declaraciones_prueba.h"

#include "print-module/modelos/interruptor_desarrollo.h"

#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using modelos::prueba::Declaracion;
using modelos::prueba::limpia303;
using Codigos = std::vector<std::string>;

// A return changed by the case, validated, and its result against its findings.
struct CasoModelo303 {
    const char* nombre;
    // Chooses between the older forms (false) and those of the second half of 2010 (true). The
    // same fault can have a different code in each: DEVOLVER 100 gives 450 on the older and 463 on
    // the newer.
    bool booNuevos;
    std::function<void(Declaracion&)> cambiar;
    // Codes with their type, in the order the rules report them; empty means that the return must
    // pass.
    Codigos esperados;
};

void comprobar(const CasoModelo303& c, bool p_booInternet = true)
{
    SCOPED_TRACE(c.nombre);
    // Form version and filing route are fixed when the return is built, and the same booNuevos
    // goes to the validation below. If the two differed, boxes of one version would be checked by
    // the rules of the other.
    Declaracion d = limpia303(p_booInternet, c.booNuevos);
    c.cambiar(d);
    modelos::prueba::comprobarValidacion(d, c.booNuevos, c.esperados);
}

// The development configuration is shared by the process and one test here replaces it.
class Modelo303 : public ::testing::Test {
protected:
    // Runs after a failed test as well, so a switch left on cannot let a paper return through in a
    // later test.
    void TearDown() override { modelos::restablecerConfiguracionDesarrollo(); }
};

TEST_F(Modelo303, LaDeclaracionLimpiaNoTieneHallazgos)
{
    // The baseline for the other tests: as the clean return has no findings in these four
    // combinations, a finding elsewhere comes from the change the case made.
    for (bool nuevos : {false, true})
        for (bool internet : {false, true})
            comprobar({nuevos ? "nuevos" : "antiguos", nuevos, [](Declaracion&) {}, {}}, internet);
}

TEST_F(Modelo303, ReglasDeResultadoYTerritorio)
{
    // Cases on a limit come in pairs, one value that passes and one just beyond it, such as a
    // percentage of 100 and of 100.0001. When moving a limit, change both.
    const CasoModelo303 casos[] = {
        {"compensar e ingresar", false, [](Declaracion& d) { d.importe("DEC_303", "COMPENSAR", "100"); },
         {"157 GRV"}},
        {"devolver con total no es devolucion, pero sin RDM", false,
         [](Declaracion& d) { d.importe("DEC_303", "DEVOLVER", "100"); }, {"450 GRV"}},
        {"devolver sin RDM, formularios nuevos", true,
         [](Declaracion& d) { d.importe("DEC_303", "DEVOLVER", "100"); }, {"463 GRV"}},
        {"devolucion de inscrito sin cuenta", false,
         [](Declaracion& d) {
             d.marca("DECLARACION", "RDM", true);
             // A refund counts as one only once the total is gone; with the total kept, an earlier
             // case gets no 412 for the missing account. The other payment boxes are cleared too,
             // so that they raise no findings of their own.
             d.importe("DEC_303", "INGRESAR", "0").importe("DEC_303", "TOTAL", "0");
             d.importe("DEC_303", "AC_RES_ING", "0").importe("DEC_303", "DEVOLVER", "160");
             // Matches the 160 in DEVOLVER with the opposite sign.
             d.importe("DEC_303", "RESULTADO", "-160");
         },
         {"412 GRV"}},
        {"devolucion sin RDM y sin cuenta", false,
         [](Declaracion& d) {
             // The same refund without the RDM mark, which adds 450 ahead of 412.
             d.importe("DEC_303", "INGRESAR", "0").importe("DEC_303", "TOTAL", "0");
             d.importe("DEC_303", "AC_RES_ING", "0").importe("DEC_303", "DEVOLVER", "160");
             d.importe("DEC_303", "RESULTADO", "-160");
         },
         {"450 GRV", "412 GRV"}},
        {"porcentaje 100 se admite", false, [](Declaracion& d) { d.importe("DECLARACION", "POR_NRV", "100"); }, {}},
        {"porcentaje 0 se admite", false, [](Declaracion& d) { d.importe("DECLARACION", "POR_NRV", "0"); }, {}},
        {"porcentaje 100,0001", false, [](Declaracion& d) { d.importe("DECLARACION", "POR_NRV", "100.0001"); },
         {"152 GRV"}},
        {"diferencia y porcentaje sin cuota", false,
         [](Declaracion& d) {
             // The quota goes to zero while the difference and percentage of the clean return
             // stay. Result and payment boxes follow it to zero so that 151 is left as the single
             // finding.
             d.importe("DECLARACION", "CUOTA_NRV", "0").importe("DEC_303", "RESULTADO", "0");
             d.importe("DEC_303", "INGRESAR", "0").importe("DEC_303", "TOTAL", "0");
             d.importe("DEC_303", "AC_RES_ING", "0");
         },
         {"151 AVI"}},
        {"cuota -600 contra diferencia 500", false,
         [](Declaracion& d) {
             // The comparison ignores the sign: 600 against 500 is refused, while -500 against 500
             // passes in a case further down.
             d.importe("DECLARACION", "CUOTA_NRV", "-600").importe("DECLARACION", "ID_DIF", "500");
         },
         {"231 GRV"}},
        {"cuota -600 contra diferencia 500, nuevos", true,
         [](Declaracion& d) {
             d.importe("DECLARACION", "CUOTA_NRV", "-600").importe("DECLARACION", "ID_DIF", "500");
         },
         {"237 GRV"}},
        {"valores absolutos iguales", false,
         [](Declaracion& d) {
             d.importe("DECLARACION", "CUOTA_NRV", "-500").importe("DECLARACION", "ID_DIF", "500");
         },
         {}},
        {"cuota igual a la compensada con resultado", false,
         [](Declaracion& d) { d.importe("DECLARACION", "CUOTA_COMP", "160"); }, {"153 GRV"}},
        {"resultado calculado con regularizacion, nuevos", true,
         [](Declaracion& d) {
             // The regularised result moves together with the compensated quota, so the calculated
             // result still agrees and nothing is found.
             d.importe("DECLARACION", "CUOTA_COMP", "180").importe("DEC_303", "RSDO_REGUL", "20");
         },
         {}},
        {"resultado positivo sin ingreso", false,
         [](Declaracion& d) { d.importe("DEC_303", "INGRESAR", "0"); }, {"154 AVI"}},
        {"resultado negativo con ingreso", false,
         [](Declaracion& d) { d.importe("DEC_303", "RESULTADO", "-160"); }, {"155 GRV"}},
        {"resultado negativo con ingreso en complementaria", false,
         [](Declaracion& d) {
             // The mark is what makes the difference: the same -160 without it gives 155 in the
             // case above.
             d.importe("DEC_303", "RESULTADO", "-160").marca("DEC_303", "AUT_COMP", true);
         },
         {}},
        {"ingresado antes sin complementaria", false,
         [](Declaracion& d) { d.importe("DEC_303", "AC_ING_ANT", "10"); }, {"406 GRV"}},
        {"devuelto antes sin complementaria, nuevos", true,
         [](Declaracion& d) { d.importe("DEC_303", "AC_DEV_ANT", "10"); }, {"451 GRV"}},
        {"ingreso sin resultado a ingresar", false,
         [](Declaracion& d) { d.importe("DEC_303", "AC_RES_ING", "0"); }, {"407 GRV"}},
        {"complementaria con ingreso y total cero, nuevos", true,
         [](Declaracion& d) { d.marca("DEC_303", "AUT_COMP", true).importe("DEC_303", "TOTAL", "0"); },
         {"154 AVI", "465 GRV"}},
        {"ingresado antes igual al ingreso", false,
         [](Declaracion& d) {
             // The limit is inclusive: 160 paid before against a payment of 160 passes, and 160.01
             // in the next case does not. The mark is needed, since an earlier payment without it
             // gives 406.
             d.marca("DEC_303", "AUT_COMP", true).importe("DEC_303", "AC_ING_ANT", "160");
         },
         {}},
        {"ingresado antes un centimo mas", false,
         [](Declaracion& d) {
             d.marca("DEC_303", "AUT_COMP", true).importe("DEC_303", "AC_ING_ANT", "160.01");
         },
         {"426 GRV"}},
        {"ingresado antes un centimo mas, nuevos", true,
         [](Declaracion& d) {
             // The clean return of the newer forms pays 180 and not 160, so one cent too much is
             // 180.01 here.
             d.marca("DEC_303", "AUT_COMP", true).importe("DEC_303", "AC_ING_ANT", "180.01");
         },
         {"460 GRV"}},
        {"varias reglas a la vez, en su orden", false,
         [](Declaracion& d) {
             // The boxes are set in the reverse of the expected order, which shows that the
             // findings follow the order of the rules.
             d.importe("DEC_303", "AC_ING_ANT", "10").importe("DEC_303", "COMPENSAR", "100");
         },
         {"157 GRV", "406 GRV"}},
        {"un porcentaje negativo para en la apertura", false,
         [](Declaracion& d) {
             // COMPENSAR 100 alone would give 157; its absence shows that the model's rules did
             // not run after the opening failed.
             d.importe("DEC_303", "COMPENSAR", "100").importe("DECLARACION", "POR_NRV", "-0.5");
         },
         {"136 GRV"}},
    };
    // Runs by internet, the default. On paper the cases with the RDM mark would be refused with
    // 188 before their own rule was reached.
    for (const CasoModelo303& c : casos) comprobar(c);
}

TEST_F(Modelo303, EnPapelRDMSeRechazaSinSeguirSalvoConElInterruptor)
{
    // One finding only: the refusal ends the validation.
    comprobar({"papel con RDM", false, [](Declaracion& d) { d.marca("DECLARACION", "RDM", true); }, {"188 GRV"}},
              false);
    comprobar({"internet con RDM", false, [](Declaracion& d) { d.marca("DECLARACION", "RDM", true); }, {}}, true);

    kovel::testing::ScratchFolder carpeta;
    carpeta.write("TORMIK09.INI", "[Configuracion]\nIMPRESIONGRUPO=S\n");
    // Program folder and prefix are the same path, which satisfies the prefix condition, and the
    // INI file is already in place. The folder object lives until the end of the test, so the file
    // is there during the validation.
    modelos::fijarConfiguracionDesarrollo({carpeta.path(), carpeta.path()});
    // The same return as in the first call, now without findings, so the switch alone lifts the
    // refusal.
    comprobar({"papel con RDM e interruptor", false, [](Declaracion& d) { d.marca("DECLARACION", "RDM", true); },
               {}},
              false);
}

TEST_F(Modelo303, ElRecargoSoloCuentaEnLosFormulariosAntiguosPorInternet)
{
    // Shared by both calls, so that the form version is the one thing that differs between them.
    auto recargo = [](Declaracion& d) { d.importe("DEC_303", "RECARGO", "5"); };
    comprobar({"antiguos por internet", false, recargo, {"174 GRV"}}, true);
    comprobar({"nuevos por internet", true, recargo, {}}, true);
}

} // namespace
