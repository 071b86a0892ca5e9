// A full 303 return that a taxpayer would file passes every common check
// its model runs, without an entry and without a box; the same return with
// one fault in each area fails exactly the check that owns it.
#include "comprobaciones_prueba.h"

#include "print-module/core/principal.h"

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;

namespace tormik::pruebas {
namespace {

// Builds one complete 303 declaration, runs the common checks over it in a fixed order and records
// which of them fail. The test goes through a table of cases: each starts from a fresh
// declaration, is filled with the same consistent values, then gets the few values that make up
// its fault. The run of checks doesn't stop at a failure, so a fault that trips a second check
// shows up as an extra name. Both the failed names and the error entries left behind are compared,
// and the clean case must yield neither.
class DeclaracionCompleta : public ComprobacionesPrueba {
protected:
    void llenar()
    {
        modelo("303");
        // The amounts agree with each other, and a changed value must keep that agreement or
        // several checks may fail at once. 1000 at 16% gives 160 and 250 at 4% gives 10, so TOT_CT
        // is 170. ID_TOT repeats the 50 of ID_OI, ID_DIF is 170 - 50 = 120, and TOTAL carries the
        // same 120. In DEC_303, 312.5 at 16% gives the 50 found in the three deduction totals.
        poner({{"DECLARACION", "EJERCICIO", std::int32_t(2010)},
               {"DECLARACION", "PERIODO", "3"},
               {"DECLARANTE", "NIF", "A58818501"},
               {"DECLARANTE", "NOMBRE", "TALLERES DEL NORTE SA"},
               {"DECLARANTE", "PROVINCIA", "NORVELA"},
               {"DECLARANTE", "ACT_EPI", "1453"},
               {"DECLARANTE", "CODENT", "2085"},
               {"DECLARANTE", "CODSUC", "0103"},
               {"DECLARANTE", "DIGCON", "92"},
               {"DECLARANTE", "NUMCTA", "0300731702"},
               {"DECLARACION", "RG_BI16", cur("1000")},
               {"DECLARACION", "RG_CT16", cur("160")},
               {"DECLARACION", "RG_BI4", cur("250")},
               {"DECLARACION", "RG_CT4", cur("10")},
               {"DECLARACION", "TOT_CT", cur("170")},
               {"DECLARACION", "ID_OI", cur("50")},
               {"DECLARACION", "ID_TOT", cur("50")},
               {"DECLARACION", "ID_DIF", cur("120")},
               {"DEC_303", "IA_BC_BI16", cur("312.5")},
               {"DEC_303", "IA_BC_CS16", cur("50")},
               {"DEC_303", "IA_BC_CD_TOT", cur("50")},
               {"DEC_303", "IA_TOT_CD", cur("50")},
               {"DEC_303", "TOTAL", cur("120")}});
    }

    // The checks of a 303 in the order its class runs them; the name of
    // each check that failed.
    std::vector<std::string> fallidas()
    {
        std::vector<std::string> nombres;
        // Takes the result of a check that has already run, so each check is executed whatever the
        // earlier ones returned.
        auto comprobar = [&](const char* nombre, bool correcto) {
            if (!correcto)
                nombres.push_back(nombre);
        };
        const std::string referencia = m_comun.strReferencia(m_declaracion);
        auto dec303 = m_declaracion->collection("DEC_303");
        auto declaracion = m_declaracion->collection("DECLARACION");
        comprobar("obligatorios",
                  m_comun.booValidarDatosObligatorios(dec303, m_errores, "DEC_303", referencia, kNumero));
        // The same check runs once per object under one name, so negative amounts in both objects
        // would list "negativos" twice.
        comprobar("negativos", m_comun.booValidarCantidadesNoNegativas(declaracion, m_errores, "DECLARACION",
                                                                        referencia, kNumero));
        comprobar("negativos", m_comun.booValidarCantidadesNoNegativas(dec303, m_errores, "DEC_303", referencia,
                                                                        kNumero));
        comprobar("banco", m_comun.booValidarDatosBanco(m_declaracion, m_errores, kNumero));
        comprobar("marcas", m_comun.booValidarMarcas(m_declaracion, m_errores, kNumero));
        comprobar("devengado", m_comun.booValidarIVADevengado(m_declaracion, m_errores, kNumero));
        comprobar("deducible", m_comun.booValidarIVADeducible(m_declaracion, m_errores, kNumero));
        // Both flags are handed to the check below, but the test doesn't look at them afterwards;
        // only the returned result counts.
        bool nuevos = false, prorratas = false;
        comprobar("adicional",
                  m_comun.booValidarInformacionAdicional(m_declaracion, m_errores, kNumero, nuevos, prorratas));
        comprobar("resultado", m_comun.booValidarResultadoPDF(m_declaracion, m_errores, kNumero));
        comprobar("declarante", m_comun.booValidarDeclarante(m_declaracion, m_errores, kNumero, false));
        comprobar("periodo", m_comun.booValidarEjercicioPeriodo(m_declaracion, m_errores, kNumero));
        comprobar("internet", m_comun.booValidarIntRecInternet(m_declaracion, m_errores, kNumero, "DEC_303",
                                                                "INT_DEM", "RECARGO"));
        // The amounts given to the no-activity check: six properties, all looked up under
        // DECLARACION. The clean return has TOT_CT at 170 and ID_TOT at 50, which is why marking
        // SIN_ACT is enough to make "actividad" fail.
        CollectionPtr importes = Collection::create();
        for (std::string campo : {"TOT_CT", "ID_TOT", "EXPOR", "ENT_INT", "OPER_SUJ", "OPER_NO_SUJ"}) {
            std::string objeto = "DECLARACION";
            Principal::AgregarColeccionSinActividad(importes, objeto, campo);
        }
        CollectionPtr textos;
        comprobar("actividad",
                  m_comun.booValidarSinActividad(m_declaracion, m_errores, kNumero, "DEC_303", importes, textos, ""));
        return nombres;
    }
};

TEST_F(DeclaracionCompleta, PassesEveryCheckAndEachFaultFailsItsOwn)
{
    using Filas = std::vector<std::vector<std::string>>;
    // The values in falta are put over the complete return, fallan names the checks that must
    // fail, in running order, and esperado holds the error entries as code, severity and, where
    // there is one, the text that goes with it.
    struct Caso { const char* nombre; std::vector<Dato> falta; std::vector<std::string> fallan; Filas esperado; };
    // A fault that changes an amount also changes the sums built on it, so that one check alone
    // fails. With RG_CT4 at 250, TOT_CT becomes 160 + 250 = 410 and ID_DIF 410 - 50 = 360. With
    // ID_TOT at 51, ID_DIF becomes 170 - 51 = 119, which leaves the gap to ID_OI as the only
    // disagreement. One failed check can still leave several entries, as the three of "both marks"
    // show.
    const std::vector<Caso> casos = {
        {"clean", {}, {}, {}},
        {"negative surcharge", {{"DEC_303", "RECARGO", cur("-1")}}, {"negativos"}, {}},
        {"wrong control digits", {{"DECLARANTE", "DIGCON", "93"}}, {"banco"}, {{"025", "GRV"}}},
        {"both marks", {{"DECLARACION", "SOL_APLAZ", true}, {"DECLARACION", "REC_DEUDA", true}},
         {"marcas"}, {{"219", "GRV"}, {"379", "GRV"}, {"373", "GRV"}}},
        {"quota above its base", {{"DECLARACION", "RG_CT4", cur("250")}, {"DECLARACION", "TOT_CT", cur("410")},
                                  {"DECLARACION", "ID_DIF", cur("360")}},
         {"devengado"}, {{"218", "GRV", "4"}}},
        {"total to deduct apart", {{"DECLARACION", "ID_TOT", cur("51")}, {"DECLARACION", "ID_DIF", cur("119")}},
         {"deducible"}, {{"230", "GRV"}}},
        {"percentage with decimals", {{"DEC_303", "POR_PRORR", cur("37.5")}}, {"adicional"}, {{"456", "GRV"}}},
        {"result too large", {{"DEC_303", "TOTAL", cur("1000000000")}}, {"resultado"}, {{"176", "GRV"}}},
        {"invalid tax number", {{"DECLARANTE", "NIF", "A58818502"}}, {"declarante"},
         {{"010", "GRV", "A58818502"}}},
        {"fourth quarter", {{"DECLARACION", "PERIODO", "4"}}, {"periodo"}, {{"007", "GRV"}}},
        {"interest on an internet filing", {{"DEC_303", "INT_DEM", cur("5")}}, {"internet"}, {{"174", "GRV"}}},
        {"marked without activity", {{"DEC_303", "SIN_ACT", true}}, {"actividad"}, {{"078", "GRV"}}},
    };
    for (const Caso& c : casos) {
        // Adds the name of the case to any failure reported inside the loop.
        SCOPED_TRACE(c.nombre);
        nueva();
        internet(true);
        llenar();
        // Must follow llenar(), because a fault replaces values set there, such as DIGCON "92" by
        // "93"; in the other order the fault would be lost.
        poner(c.falta);
        // Runs the checks, so it has to come before entradas() is read. The vectors must match in
        // order and in repeated names too.
        EXPECT_EQ(fallidas(), c.fallan);
        // This case is compared by its code alone, so its row in the table leaves the expected
        // entries empty.
        if (std::string(c.nombre) == "negative surcharge") {
            ASSERT_EQ(entradas().size(), 1u);
            EXPECT_EQ(entradas()[0].codigo, "136");
        } else {
            EXPECT_EQ(entradas(), esperadas(c.esperado));
        }
    }
}

} // namespace
} // namespace tormik::pruebas
