// The screen rows of the model 303 screens held to the real windows: each
// screen opened offscreen on a new return of the generated databases shows
// no box while it is prepared, every bound control and every captioned
// control exists on its form, every bound property is defined, every
// property the screens name is bound, and every label and button carries a
// caption in both languages. A picture of each screen is left in both
// languages.
#include "entorno_303.h"

#include "common/widgets/controls.h"
#include "main-program/startup/kovel_main.h"
#include "database/interfaz_almac_dao36.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/testing/window_picture.h"

#include <QLabel>

#include <map>
#include <set>

namespace pruebas303 {
namespace {

namespace ctl = kovel::controls;


// One row opens one screen. The screen key and the form differ where one form serves two models:
// F_DEVEN_390 is the form F_DEVEN opened on a model 390 return. The form works out its key from
// the return, so model, year, period and flag must together lead to the key given here.
struct Pantalla {
    const char* clave;       // screen key
    const char* formulario;  // form that serves it
    const char* modelo;
    std::int32_t ejercicio;
    const char* periodo;
    // Copied to KOVEL_MAIN::boo2Semestre2010 before the return is created; when true it also adds
    // "_2S2010" to the picture's name.
    bool flag;
    // Properties the screen's own code names.
    std::vector<std::pair<const char*, const char*>> nombradas;
};

const std::vector<Pantalla>& pantallas()
{
    // Flag and period go together: the rows of periods 3, 4 and D set the flag, those of 0, 1 and
    // 2 do not. The properties follow it, as F_DEVEN names RG_CT7 and RG_CT16 where F303_DEVEN
    // names RG_CT8 and RG_CT18. The query for undefined properties below repeats these ten keys,
    // so a screen added here must be added there too.
    static const std::vector<Pantalla> p = {
        {"F_DEVEN", "F_DEVEN", "303", 2010, "1", false,
         {{"DECLARACION", "DEVEN_MANUAL"}, {"DECLARACION", "RG_CT4"}, {"DECLARACION", "RG_CT7"},
          {"DECLARACION", "RG_CT16"}, {"DECLARACION", "RE_CT05"}, {"DECLARACION", "RE_CT1"},
          {"DECLARACION", "RE_CT4"}, {"DECLARACION", "RE_CT175"}, {"DECLARACION", "TOT_CT"},
          {"DECLARACION", "RG_BI4"}, {"DECLARACION", "RG_BI7"}}},
        {"F_DEVEN_390", "F_DEVEN", "390", 2010, "0", false,
         {{"DECLARACION", "DEVEN_MANUAL"}, {"DEC_390", "RG_CT4"}, {"DEC_390", "RG_CT7"}, {"DEC_390", "RG_CT16"},
          {"DEC_390", "RE_CT05"}, {"DEC_390", "RE_CT1"}, {"DEC_390", "RE_CT4"}, {"DEC_390", "RE_CT175"},
          {"DEC_390", "TOT_CT"}, {"DEC_390", "RG_BI4"}, {"DEC_390", "RG_BI7"}}},
        {"F303_DEVEN", "F303_DEVEN", "303", 2010, "3", true,
         {{"DECLARACION", "DEVEN_MANUAL"}, {"DECLARACION", "RG_CT4"}, {"DECLARACION", "RG_CT8"},
          {"DECLARACION", "RG_CT18"}, {"DECLARACION", "RE_CT05"}, {"DECLARACION", "RE_CT1"},
          {"DECLARACION", "RE_CT4"}, {"DECLARACION", "RE_CT175"}, {"DECLARACION", "TOT_CT"},
          {"DECLARACION", "RG_BI4"}, {"DECLARACION", "RG_BI8"}}},
        {"F_DEDU", "F_DEDU", "303", 2010, "D", true, {{"DECLARACION", "ID_TOT"}, {"DECLARACION", "ID_REGUL_PRO"}}},
        {"F_DEDU_390", "F_DEDU", "390", 2010, "0", false, {{"DEC_390", "ID_TOT"}}},
        {"F303_OTROS_DATOS", "F303_OTROS_DATOS", "303", 2010, "1", false,
         {{"DECLARACION", "ID_DIF"}, {"DECLARACION", "CUOTA_NRV"}, {"DECLARACION", "CUOTA_COMP"}}},
        {"F303_RESUL", "F303_RESUL", "303", 2010, "2", false,
         {{"DEC_303", "RESULTADO"}, {"DEC_303", "COMPENSAR"}, {"DEC_303", "DEVOLVER"}, {"DEC_303", "INGRESAR"},
          {"DEC_303", "TOTAL"}, {"DEC_303", "RECARGO"}, {"DEC_303", "INT_DEM"}, {"DEC_303", "AC_ING_ANT"},
          {"DEC_303", "AC_DEV_ANT"}, {"DEC_303", "AC_RES_ING"}, {"DEC_303", "TIPO_RES"}}},
        {"F303_RESULTADO", "F303_RESULTADO", "303", 2010, "4", true,
         {{"DEC_303", "RESULTADO"}, {"DEC_303", "COMPENSAR"}, {"DEC_303", "DEVOLVER"}, {"DEC_303", "INGRESAR"},
          {"DEC_303", "TOTAL"}, {"DEC_303", "AC_ING_ANT"}, {"DEC_303", "AC_DEV_ANT"}, {"DEC_303", "RSDO_REGUL"},
          {"DEC_303", "TIPO_RES"}}},
        {"F303_INFA", "F303_INFA", "303", 2010, "2", false,
         {{"DEC_303", "INFA_MANUAL"}, {"DEC_303", "PR_GNAL"}, {"DEC_303", "PR_ESP"}, {"DEC_303", "POR_PRORR_ENT"},
          {"DEC_303", "IA_BC_BI4"}, {"DEC_303", "IA_BC_BI7"}, {"DEC_303", "IA_BI_CD16"}, {"DEC_303", "IA_TOT_CD"}}},
        {"F303_INF_ADIC", "F303_INF_ADIC", "303", 2010, "4", true,
         {{"DEC_303", "INFA_MANUAL"}, {"DEC_303", "PR_GNAL"}, {"DEC_303", "PR_ESP"}, {"DEC_303", "POR_PRORR_ENT"},
          {"DEC_303", "IA_BC_BI4"}, {"DEC_303", "IA_BC_BI8"}, {"DEC_303", "IA_BI_CD18"}, {"DEC_303", "IA_TOT_CD"}}},
    };
    return p;
}

class DatosPantallas303 : public Entorno303 {};

TEST_F(DatosPantallas303, EveryRowHoldsToItsWindowAndPreparingShowsNoBox)
{
    for (const auto& p : pantallas()) {
        SCOPED_TRACE(p.clave);
        // Set first, so that both the return and the form are made under the row's flag. It is a
        // global, which the fixture's constructor puts back to false for the next test.
        KOVEL_MAIN::boo2Semestre2010 = p.flag;
        for (const char* idioma : {"C", "E"}) {
            // A new return for each language, so the second opening does not start from data the
            // first one has changed.
            auto datos = nueva(p.modelo, p.ejercicio, p.periodo);
            // Cleared once the return exists, so that the boxes counted below come from opening
            // the screen.
            m_cajas.clear();
            auto f = abrir(p.formulario, datos, true, idioma);
            // The lines below use the form, so a missing one ends the whole test here and the
            // later rows are not tried.
            ASSERT_TRUE(f);
            EXPECT_EQ(f->strPantalla(), p.clave);
            EXPECT_EQ(cajas(), std::vector<std::string>{}) << "preparing " << p.clave << " in " << idioma;
            // No fourth list is passed, so a bound control with one of these names counts as a
            // value and its text is not compared.
            comprobarFilasDeVentana(f.get(), p.clave, idioma, {"lbl", "cmd", "lblCab"});
            EXPECT_NE(f->windowTitle().toStdString(), "#");
            // The name keeps the pictures apart by key, language and flag, as in F_DEVEN_C or
            // F303_DEVEN_E_2S2010.
            kovel::testing::saveWindowPicture(f.get(), std::string(p.clave) + "_" + idioma
                                                           + (p.flag ? "_2S2010" : ""));
        }
    }
}

TEST_F(DatosPantallas303, EveryBoundPropertyIsDefinedAndEveryNamedOneBound)
{
    // The left join keeps the bindings that find no definition, with an empty O.CAMPO, and the
    // WHERE picks just those. No row back means that every binding of the ten screens is defined.
    const auto sinDefinir = filas(
        "SELECT I.PANTALLA, I.OBJETO, I.PROPIEDAD FROM INTERFACES_PAN I LEFT JOIN OBJETOS O ON O.OBJETO = I.OBJETO "
        "AND O.CAMPO = I.PROPIEDAD WHERE O.CAMPO IS NULL AND I.PANTALLA IN ('F_DEVEN', 'F_DEVEN_390', 'F303_DEVEN', "
        "'F_DEDU', 'F_DEDU_390', 'F303_OTROS_DATOS', 'F303_RESUL', 'F303_RESULTADO', 'F303_INFA', 'F303_INF_ADIC')");
    for (const auto& r : sinDefinir)
        ADD_FAILURE() << r.at("PANTALLA") << " binds undefined " << r.at("OBJETO") << "." << r.at("PROPIEDAD");
    // Exactly one binding is asked for: none would leave the screen's code without its control,
    // and two would make the choice of control ambiguous.
    for (const auto& p : pantallas())
        for (const auto& [objeto, propiedad] : p.nombradas)
            EXPECT_EQ(filas("SELECT 1 AS X FROM INTERFACES_PAN WHERE PANTALLA = " + q(p.clave) + " AND OBJETO = "
                            + q(objeto) + " AND PROPIEDAD = " + q(propiedad))
                          .size(),
                      1u)
                << p.clave << " names " << objeto << "." << propiedad << " but does not bind it once";
    // The hint line's message.
    EXPECT_EQ(filas("SELECT 1 AS X FROM MENSAJES WHERE OBJETO = 'INF' AND CODIGO = 0 AND TXT_CAS <> '' AND "
                    "TXT_EUS <> ''")
                  .size(),
              1u);
}



TEST_F(DatosPantallas303, BoxTablesCarryTheNumbersTheScreensShow)
{
    // Each value of the flag has its own table of boxes and its own set of forms, so the two are
    // compared separately.
    struct Mitad {
        const char* tabla;
        bool flag;
        const char* periodo;
        std::vector<const char*> formularios;
    } mitades[] = {
        {"MODELO_PARTIDAS", false, "2", {"F_DEVEN", "F_DEDU", "F303_OTROS_DATOS", "F303_RESUL", "F303_INFA"}},
        {"MODELO_PARTIDAS_AUX", true, "D", {"F303_DEVEN", "F_DEDU", "F303_OTROS_DATOS", "F303_RESULTADO", "F303_INF_ADIC"}},
    };
    for (const auto& m : mitades) {
        SCOPED_TRACE(m.tabla);
        KOVEL_MAIN::boo2Semestre2010 = m.flag;
        std::map<std::string, std::string> mostrados;
        for (const char* formulario : m.formularios) {
            auto f = abrir(formulario, nueva("303", 2010, m.periodo));
            // The screens of one half are merged by property; where two of them show the same
            // property, the number of the later form is kept.
            for (const auto& [k, v] : numerosMostrados(f.get(), f->strPantalla())) mostrados[k] = v;
        }
        // If the search for number labels found little, this says so once, before the loop below
        // reports a failure for each box it misses.
        EXPECT_GE(mostrados.size(), 90u) << "numbers found beside the boxes";
        std::set<std::string> enTabla;
        for (const auto& r : filas(std::string("SELECT PARTIDA, OBJETO, PROPIEDAD FROM ") + m.tabla
                                   + " WHERE MODELO = '303' ORDER BY ORDEN")) {
            const std::string nombre = r.at("OBJETO") + "." + r.at("PROPIEDAD");
            enTabla.insert(nombre);
            // Each property in the table needs one definition in both object tables, not just in
            // one of them.
            for (const char* definiciones : {"OBJETOS", "MI_OBJETOS1"})
                EXPECT_EQ(filas(std::string("SELECT 1 AS X FROM ") + definiciones + " WHERE OBJETO = " + q(r.at("OBJETO"))
                                + " AND CAMPO = " + q(r.at("PROPIEDAD")))
                              .size(),
                          1u)
                    << nombre << " in " << definiciones;
            const auto it = mostrados.find(nombre);
            // DEC_303.AUT_COMP is the one property allowed to have a row without being shown; any
            // other missing name fails with its box number.
            if (it == mostrados.end()) {
                EXPECT_EQ(nombre, "DEC_303.AUT_COMP") << "box " << r.at("PARTIDA") << " shown on no screen";
                continue;
            }
            EXPECT_EQ(it->second, r.at("PARTIDA")) << nombre;
        }
        // The opposite direction: a number shown on a screen whose property has no row in the
        // table.
        for (const auto& [nombre, numero] : mostrados)
            EXPECT_TRUE(enTabla.count(nombre)) << "box " << numero << " (" << nombre << ") has no row";
    }
}

} // namespace
} // namespace pruebas303
