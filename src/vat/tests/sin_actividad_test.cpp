// The no-activity checks, one table per model: every box alone makes a
// return one with activity, blanks and zeros do not, and a return that lacks
// an object is told and answered as the check stood.
#include "vat/sin_actividad.h"

#include "vat/estado_iva.h"

#include "motor_prueba.h"

#include "objects/gestor_objetos.h"
#include "platform/database.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace motor_prueba;

// One row of a model's table: casillas are put on an otherwise new return, and sinActividad is the
// answer the check must give for it.
struct CasoSinActividad {
    const char* nombre;
    Casillas casillas;
    bool sinActividad;
};

// Each case gets a return of its own from nueva, so a box filled for one row cannot decide the
// next. The factory and the check are parameters because the simplified models build their returns
// with another object manager. EXPECT_EQ lets the remaining rows run after one fails.
void probarCasos(const std::string& modelo, const std::vector<CasoSinActividad>& casos,
                 const std::function<CollectionPtr(const std::string&)>& nueva,
                 const std::function<bool(const CollectionPtr&)>& comprobar)
{
    for (const CasoSinActividad& c : casos) {
        const CollectionPtr datos = nueva(modelo);
        poner(datos, c.casillas);
        EXPECT_EQ(comprobar(datos), c.sinActividad) << modelo << ": " << c.nombre;
    }
}

// Every box of the list filled alone gives a return with activity.
std::vector<CasoSinActividad> cadaCasilla(const std::vector<std::pair<std::string, std::string>>& cajas,
                                          const std::string& valor = "0.01")
{
    // The empty case proves that the defaults of a new return count as no activity. Without it, a
    // check that answered false to everything would pass all the single-box cases.
    std::vector<CasoSinActividad> casos{{"nothing filled", {}, true}};
    // For the pair DEC_303, EXPOR this adds a case that fills EXPOR with 0.01 and expects false,
    // so even one cent has to count.
    for (const auto& [objeto, propiedad] : cajas)
        casos.push_back({propiedad.c_str(), {{objeto, propiedad, valor}}, false});
    return casos;
}

class SinActividad : public Motor {};

TEST_F(SinActividad, Model303)
{
    auto casos = cadaCasilla({{"DECLARACION", "TOT_CT"}, {"DECLARACION", "ID_TOT"}, {"DEC_303", "EXPOR"},
                              {"DEC_303", "ENT_INT"}, {"DEC_303", "OTR_OPER"}, {"DEC_303", "OPER_INV"}});
    // A check written as "greater than zero" would miss this row: any amount other than zero is
    // activity.
    casos.push_back({"negative export", {{"DEC_303", "EXPOR", "-5"}}, false});
    // TOTAL holds 100 and the answer is still true, so the check has to read its own boxes and not
    // every amount of DEC_303.
    casos.push_back({"the result box does not count", {{"DEC_303", "TOTAL", "100"}}, true});
    probarCasos("303", casos, nuevaDeclaracion, ValidacionesIVA::booSinActividad303);
    // A check that traps a failure shows a box and still answers, and that answer may happen to be
    // the expected one. The recorder must therefore be empty as well.
    EXPECT_TRUE(cajas.boxes().empty()) << ::testing::PrintToString(cajasMostradas());
}

TEST_F(SinActividad, Model322)
{
    // The two totals come from DECLARACION, as for 303, and the other four boxes from the model's
    // own object.
    const auto casos = cadaCasilla({{"DECLARACION", "TOT_CT"}, {"DECLARACION", "ID_TOT"}, {"DEC_322", "EXPOR"},
                                    {"DEC_322", "ENT_INT"}, {"DEC_322", "OPER_SUJ"}, {"DEC_322", "OPER_NO_SUJ"}});
    probarCasos("322", casos, nuevaDeclaracion, ValidacionesIVA::booSinActividad322);
    EXPECT_TRUE(cajas.boxes().empty()) << ::testing::PrintToString(cajasMostradas());
}

TEST_F(SinActividad, Model390)
{
    // All seven boxes belong to DEC_390, including TOT_CT and ID_TOT, which 303 and 322 take from
    // DECLARACION.
    auto casos = cadaCasilla({{"DEC_390", "TOT_CT"}, {"DEC_390", "ID_TOT"}, {"DEC_390", "OE_TOT"},
                              {"DEC_390", "OE_RE_AGR"}, {"DEC_390", "OE_RE_EQ"}, {"DEC_390", "OE_SB_EX"},
                              {"DEC_390", "OE_SB_PER"}});
    // The common object's totals are not the 390's.
    casos.push_back({"common totals", {{"DECLARACION", "TOT_CT", "10"}, {"DECLARACION", "ID_TOT", "10"}}, true});
    probarCasos("390", casos, nuevaDeclaracion, ValidacionesIVA::booSinActividad390);
    EXPECT_TRUE(cajas.boxes().empty()) << ::testing::PrintToString(cajasMostradas());
}

TEST_F(SinActividad, MissingObjectIsToldAndAnsweredAsFoundSoFar)
{
    struct Caso {
        std::string modelo;
        std::function<bool(const CollectionPtr&)> comprobar;
        std::string titulo;
        std::string objetoQuitado;
        Casillas antes;   // boxes tested before the missing object
        // Serves twice: it is the expected answer, and true also means that one message box must
        // have been shown.
        bool respuesta;
    };
    // The first two rows remove the same object. With nothing filled, the check reaches the
    // missing DEC_303, tells it and answers true. With ID_TOT at 1, activity is already found in
    // DECLARACION, so it answers false and shows nothing.
    const std::vector<Caso> casos{
        {"303", ValidacionesIVA::booSinActividad303, "Sin Actividad 303", "DEC_303", {}, true},
        {"303", ValidacionesIVA::booSinActividad303, "Sin Actividad 303", "DEC_303",
         {{"DECLARACION", "ID_TOT", "1"}}, false},
        {"322", ValidacionesIVA::booSinActividad322, "Sin Actividad 322", "DECLARACION", {}, true},
        {"390", ValidacionesIVA::booSinActividad390, "Sin actividad 390", "DEC_390", {}, true},
    };
    for (const Caso& c : casos) {
        // The recorder lives as long as the test, so it is emptied per row for the count below to
        // cover this row alone.
        cajas.clear();
        const CollectionPtr datos = nuevaDeclaracion(c.modelo);
        // The boxes are filled while the return is still whole; the object is taken out
        // afterwards.
        poner(datos, c.antes);
        datos->remove(c.objetoQuitado);
        EXPECT_EQ(c.comprobar(datos), c.respuesta) << c.modelo;
        // ASSERT stops the test here when no box was shown, because the lines below read element
        // 0.
        ASSERT_EQ(cajas.boxes().size(), c.respuesta ? 1u : 0u) << c.modelo;
        if (c.respuesta) {
            EXPECT_EQ(cajas.boxes()[0].title, c.titulo);
            EXPECT_EQ(cajas.boxes()[0].icon, kovel::MsgIcon::Information);
        }
    }
}

// ---- Simplified regime ------------------------------------------------

// An object manager that knows the boxes of DEC_310 and DEC_391 the check
// reads, and the activity texts of DECLARACION, over the generated read
// database's own definitions.
std::shared_ptr<clsgestorObjetos> gestorSimplificado()
{
    // Static and declared before the manager: the initialiser below needs the folder, and statics
    // are destroyed in reverse order, so the folder goes last.
    static kovel::testing::ScratchFolder carpeta;
    // The lambda runs on the first call only. Every later call returns the same manager, so a test
    // must not change it.
    static const std::shared_ptr<clsgestorObjetos> gestor = [] {
        // Only the properties the read database does not define yet.
        std::string sql;
        // Incremented before use, so the first row gets ORDEN 801. It also advances for rows the
        // database turns out to have, which leaves gaps but never repeats a number among the added
        // rows.
        int orden = 800;
        // Appends one INSERT. With importe true the property is CUR, IMPORTE with default 0; with
        // false it is STR, TEXTO with an empty default. The NOT EXISTS clause lets a definition
        // already in the database win, so no property is defined twice.
        const auto fila = [&](const std::string& objeto, const std::string& campo, bool importe) {
            sql += "INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, VAL_DEF, OBLIGATORIO, ADMITE_NEG, NUM, "
                   "DECIMALES, LON_EXT, LON_SAL) SELECT '" + objeto + "', " + std::to_string(++orden) + ", '" + campo +
                   "', " + (importe ? "'CUR', 'IMPORTE', '0'" : "'STR', 'TEXTO', ''") +
                   ", 'N', 'N', 1, 2, 15, 15 WHERE NOT EXISTS (SELECT 1 FROM OBJETOS WHERE OBJETO = '" + objeto +
                   "' AND CAMPO = '" + campo + "');";
        };
        // Model310 fills these boxes, so one added to its list needs a definition here unless the
        // database has it. The three INGR_TRIM amounts serve the activity cases.
        for (const char* c : {"TOT_INGR_CTA", "ADQ_INTR_BIENES", "TRANS_ACT_FIJOS", "IVA_DEV_SUJ_PAS",
                              "TOT_IVA_DEV_SIMP", "IVA_DEDUCIBLE", "RES_REG_SIMPL", "CUOTA_IVA_DEV", "CUOTA_IVA_DEDU",
                              "CUOTA_RES_REG_GEN", "RES_INGRESAR", "ENTREGAS_INTRA", "INGR_TRIM_1", "INGR_TRIM_2",
                              "INGR_TRIM_3"})
            fila("DEC_310", c, true);
        fila("DEC_310", "SIN_INGRESO", false);
        for (const char* c : {"MODULO_1_1", "VOL_INGR_ACT_1", "CUOTA_IVA_DEVENGADO", "IVA_DED_OPER_INT",
                              "IVA_DED_IMPORT", "IVA_DED_ADQ_INTR", "REGUL_BIENES_INV", "ENTREGAS_INTRACOM"})
            fila("DEC_391", c, true);
        // EPIGRAFE_1 and EPI_ACT_1 are defined too, because Model391 fills them to show that they
        // do not count.
        for (const char* c : {"EPIGRAFE_1", "EPIGRAFE_2", "EPIGRAFE_3", "EPIGRAFE_4", "EPIGRAFE_5", "EPI_ACT_1",
                              "EPI_ACT_2", "EPI_ACT_3"})
            fila("DEC_391", c, false);
        for (const char* c : {"ACTIVIDAD_1", "ACTIVIDAD_2", "ACTIVIDAD_3"}) fila("DECLARACION", c, false);
        const std::string ruta = kovel::testing::buildReadDatabase(carpeta / "KOVELR09.MDB", {}, sql);
        auto dtb = kovel::testing::openOrFail(ruta, false, true);
        auto g = std::make_shared<clsgestorObjetos>();
        // This lambda has no fixture, so it keeps its own recorder; if loading fails, the first
        // box explains why in the test's output.
        kovel::testing::RecordingMessageBoxes cajas;
        // EXPECT_TRUE and not ASSERT_TRUE, which would need a function returning void.
        EXPECT_TRUE(g->booCargarGestorObjetos(dtb, "OBJETOS"))
            << (cajas.boxes().empty() ? std::string() : cajas.boxes()[0].title + ": " + cajas.boxes()[0].text);
        // The manager goes on creating objects after this, so its definitions must be in memory by
        // now.
        dtb->close();
        return g;
    }();
    return gestor;
}

// Runs each test with the simplified manager in the shared estadoIVA() and puts the former one
// back afterwards, so tests of other fixtures do not see it.
class SinActividadSimplificada : public Motor {
protected:
    void SetUp() override
    {
        Motor::SetUp();
        m_anterior = estadoIVA().GObj;
        estadoIVA().GObj = gestorSimplificado();
        // Boxes shown during set-up are dropped, as the tests require an empty recorder at their
        // end.
        cajas.clear();
    }
    void TearDown() override
    {
        // Restored first, so that the base class tears down with the manager it left in place.
        estadoIVA().GObj = m_anterior;
        Motor::TearDown();
    }

    static CollectionPtr nueva(const std::string& modelo)
    {
        auto datos = Collection::create();
        // For "310" this creates DECLARACION and DEC_310, each added under its own name, the key
        // by which the tests later remove an object.
        for (const std::string& o : {std::string("DECLARACION"), "DEC_" + modelo}) {
            auto inst = Collection::create();
            EXPECT_TRUE(gestorSimplificado()->booCrearObjeto(o, inst)) << o;
            datos->add(inst, o);
        }
        // The check receives nothing but the return, so the model number has to be in it.
        poner(datos, {{"DECLARACION", "MODELO", modelo}});
        return datos;
    }

private:
    std::shared_ptr<clsgestorObjetos> m_anterior;
};

TEST_F(SinActividadSimplificada, Model310)
{
    std::vector<std::pair<std::string, std::string>> cajas310;
    for (const char* c : {"TOT_INGR_CTA", "ADQ_INTR_BIENES", "TRANS_ACT_FIJOS", "IVA_DEV_SUJ_PAS", "TOT_IVA_DEV_SIMP",
                          "IVA_DEDUCIBLE", "RES_REG_SIMPL", "CUOTA_IVA_DEV", "CUOTA_IVA_DEDU", "CUOTA_RES_REG_GEN",
                          "RES_INGRESAR", "ENTREGAS_INTRA"})
        cajas310.emplace_back("DEC_310", c);
    auto casos = cadaCasilla(cajas310);
    // Builds the three boxes of one activity row: actividad("2", "0", "S") fills ACTIVIDAD_2 with
    // Comercio, INGR_TRIM_2 with 0 and SIN_INGRESO with S. The mark has no row number, so it is
    // common to all rows.
    const auto actividad = [](const char* fila, const char* ingreso, const char* sinIngreso) {
        return Casillas{{"DECLARACION", std::string("ACTIVIDAD_") + fila, "Comercio"},
                        {"DEC_310", std::string("INGR_TRIM_") + fila, ingreso},
                        {"DEC_310", "SIN_INGRESO", sinIngreso}};
    };
    // Activity needs all three together: a text, zero income in the same row and the mark S. The
    // cases below break one condition at a time.
    casos.push_back({"activity without income marked S", actividad("2", "0", "S"), false});
    casos.push_back({"activity of row 3 without income marked S", actividad("3", "0", "S"), false});
    casos.push_back({"activity without income not marked", actividad("2", "0", "N"), true});
    // Income of 120 does not count as activity by itself, since the INGR_TRIM boxes are not in the
    // list above.
    casos.push_back({"activity with income marked S", actividad("1", "120", "S"), true});
    casos.push_back({"lower-case s", actividad("1", "0", "s"), true});
    casos.push_back({"blank activity text",
                     {{"DECLARACION", "ACTIVIDAD_2", "   "}, {"DEC_310", "SIN_INGRESO", "S"}}, true});
    probarCasos("310", casos, nueva, ValidacionesIVA::booSinActividadSimplificada);
    EXPECT_TRUE(cajas.boxes().empty()) << ::testing::PrintToString(cajasMostradas());
}

TEST_F(SinActividadSimplificada, Model391)
{
    // Amounts and texts are kept apart because they are filled with different values: 0.01 for the
    // amounts, a heading code for the texts.
    std::vector<std::pair<std::string, std::string>> importes, textos;
    for (const char* c : {"MODULO_1_1", "VOL_INGR_ACT_1", "CUOTA_IVA_DEVENGADO", "IVA_DED_OPER_INT", "IVA_DED_IMPORT",
                          "IVA_DED_ADQ_INTR", "REGUL_BIENES_INV", "ENTREGAS_INTRACOM"})
        importes.emplace_back("DEC_391", c);
    for (const char* c : {"EPIGRAFE_2", "EPIGRAFE_3", "EPIGRAFE_4", "EPIGRAFE_5", "EPI_ACT_2", "EPI_ACT_3"})
        textos.emplace_back("DEC_391", c);
    auto casos = cadaCasilla(importes);
    // cadaCasilla starts its list with the empty case, which casos already has from the amounts,
    // so it is left out here.
    for (CasoSinActividad& c : cadaCasilla(textos, "145300"))
        if (!c.casillas.empty()) casos.push_back(c);
    // The first activity row's heading and activity code are not among the boxes.
    casos.push_back({"EPIGRAFE_1 only", {{"DEC_391", "EPIGRAFE_1", "145300"}}, true});
    casos.push_back({"EPI_ACT_1 only", {{"DEC_391", "EPI_ACT_1", "06910"}}, true});
    casos.push_back({"blank heading", {{"DEC_391", "EPIGRAFE_2", "  "}}, true});
    probarCasos("391", casos, nueva, ValidacionesIVA::booSinActividadSimplificada);
    EXPECT_TRUE(cajas.boxes().empty()) << ::testing::PrintToString(cajasMostradas());
}

TEST_F(SinActividadSimplificada, OtherModelsAndFailuresAnswerWithoutActivity)
{
    // A general-regime return, even one full of activity.
    const CollectionPtr general = nuevaDeclaracion("303");
    // The 303 check would see activity in this box, so the true answer below comes from the model
    // and not from empty contents.
    poner(general, {{"DEC_303", "EXPOR", "1000"}});
    EXPECT_TRUE(ValidacionesIVA::booSinActividadSimplificada(general));
    EXPECT_TRUE(cajas.boxes().empty());

    // A 391 return that lacks its model object: told, and without activity.
    const CollectionPtr sinObjeto = nueva("391");
    // MODELO still says 391 in DECLARACION, so the return is still taken as a simplified one and
    // the check fails only when it needs the object.
    sinObjeto->remove("DEC_391");
    EXPECT_TRUE(ValidacionesIVA::booSinActividadSimplificada(sinObjeto));
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Sin actividad simplificada");
    EXPECT_EQ(cajas.boxes()[0].icon, kovel::MsgIcon::Information);
}

} // namespace
