// The screen rows of a group member's screens (model 322) and of the pages
// they lend a member's 390 and every 303, held to the real windows: each
// screen opened offscreen on a new return of the generated databases shows
// no box while it is prepared, every bound control and every captioned
// control exists on its form, every bound property is defined, every
// property the screens name is bound, every label and button carries a
// caption in both languages, and each box number shown is its box-table
// row. A picture of each screen is left in both languages.
#include "entorno_322.h"

#include "common/widgets/controls.h"
#include "main-program/startup/kovel_main.h"
#include "database/interfaz_almac_dao36.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/testing/window_picture.h"

#include <QLabel>

#include <map>
#include <set>

namespace pruebas322 {
namespace {

namespace ctl = kovel::controls;
using pruebas303::comprobarFilasDeVentana;
using pruebas303::Fila;
using pruebas303::filas;
using pruebas303::numerosMostrados;
using pruebas303::q;


struct Pantalla {
    const char* clave;       // screen key
    const char* formulario;  // form that serves it
    const char* modelo;
    std::int32_t ejercicio;
    const char* periodo;
    bool flag;
    // Properties the screen's own code names (the engine's no-activity
    // check too, for the special operations).
    std::vector<std::pair<const char*, const char*>> nombradas;
};

const std::vector<Pantalla>& pantallas()
{
    static const std::vector<Pantalla> p = {
        {"F322_DEVEN", "F322_DEVEN", "322", 2010, "M", false,
         {{"DECLARACION", "DEVEN_MANUAL"}, {"DEC_322", "OI_BI4"}, {"DEC_322", "OI_BI7"}, {"DEC_322", "OI_BI16"},
          {"DEC_322", "OI_CT4"}, {"DEC_322", "OI_CT7"}, {"DEC_322", "OI_CT16"}, {"DECLARACION", "RG_CT4"},
          {"DECLARACION", "RG_CT7"}, {"DECLARACION", "RG_CT16"}, {"DECLARACION", "RE_CT05"}, {"DECLARACION", "RE_CT1"},
          {"DECLARACION", "RE_CT4"}, {"DECLARACION", "RE_CT175"}, {"DECLARACION", "TOT_CT"}, {"DECLARACION", "RG_BI4"},
          {"DECLARACION", "RG_BI7"}, {"DECLARANTE", "REG_ESPECIAL"}}},
        {"F322_DEVENGADO", "F322_DEVENGADO", "322", 2010, "D", true,
         {{"DECLARACION", "DEVEN_MANUAL"}, {"DEC_322", "OI_BI4"}, {"DEC_322", "OI_BI8"}, {"DEC_322", "OI_BI18"},
          {"DEC_322", "OI_CT4"}, {"DEC_322", "OI_CT8"}, {"DEC_322", "OI_CT18"}, {"DECLARACION", "RG_CT4"},
          {"DECLARACION", "RG_CT8"}, {"DECLARACION", "RG_CT18"}, {"DECLARACION", "RE_CT05"}, {"DECLARACION", "RE_CT1"},
          {"DECLARACION", "RE_CT4"}, {"DECLARACION", "RE_CT175"}, {"DECLARACION", "TOT_CT"}, {"DECLARACION", "RG_BI4"},
          {"DECLARACION", "RG_BI8"}, {"DECLARANTE", "REG_ESPECIAL"}}},
        {"F390_DEVEN", "F322_DEVEN", "390", 2009, "0", false,
         {{"DECLARACION", "DEVEN_MANUAL"}, {"DEC_390", "OI_BI4"}, {"DEC_390", "OI_BI7"}, {"DEC_390", "OI_BI16"},
          {"DEC_390", "OI_CT4"}, {"DEC_390", "OI_CT7"}, {"DEC_390", "OI_CT16"}, {"DEC_390", "RG_CT4"},
          {"DEC_390", "RG_CT7"}, {"DEC_390", "RG_CT16"}, {"DEC_390", "RE_CT05"}, {"DEC_390", "RE_CT1"},
          {"DEC_390", "RE_CT4"}, {"DEC_390", "RE_CT175"}, {"DEC_390", "TOT_CT"}, {"DEC_390", "RG_BI4"},
          {"DEC_390", "RG_BI7"}}},
        {"F322_DEDU", "F322_DEDU", "322", 2010, "D", true,
         {{"DECLARACION", "ID_TOT"}, {"DEC_322", "ID_REG_PROR"}, {"DEC_322", "ID_OGRP"}}},
        {"F390_DEDU", "F322_DEDU", "390", 2009, "0", false, {{"DEC_390", "ID_TOT"}, {"DEC_390", "ID_OGRP"}}},
        {"F322_OTROS_DATOS", "F322_OTROS_DATOS", "322", 2010, "M", false,
         {{"DECLARACION", "ID_DIF"}, {"DECLARACION", "CUOTA_NRV"}, {"DECLARACION", "CUOTA_COMP"}}},
        {"F322_RESUL", "F322_RESUL", "322", 2010, "D", true,
         {{"DEC_322", "RDO_INICIAL"}, {"DEC_322", "RDO_AUTOLIQ"}, {"DEC_322", "RES_REG_AN"}, {"DEC_322", "AUT_COMP"},
          {"DEC_322", "RDOS_ANT"}}},
        {"F322_INFA", "F322_INFA", "322", 2010, "M", false,
         {{"DEC_322", "INFA_MANUAL"}, {"DEC_322", "PR_GNAL"}, {"DEC_322", "PR_ESP"}, {"DEC_322", "POR_PRORR_ENT"},
          {"DEC_322", "IA_BC_BI4"}, {"DEC_322", "IA_BC_BI7"}, {"DEC_322", "IA_BI_CD16"}, {"DEC_322", "IA_TOT_CD"}}},
        {"F322_INF_ADIC", "F322_INF_ADIC", "322", 2010, "D", true,
         {{"DEC_322", "INFA_MANUAL"}, {"DEC_322", "PR_GNAL"}, {"DEC_322", "PR_ESP"}, {"DEC_322", "POR_PRORR_ENT"},
          {"DEC_322", "IA_BC_BI4"}, {"DEC_322", "IA_BC_BI8"}, {"DEC_322", "IA_BI_CD18"}, {"DEC_322", "IA_TOT_CD"}}},
        {"F322_OPERESP", "F322_OPERESP", "322", 2010, "D", true,
         {{"DEC_322", "EXPOR"}, {"DEC_322", "ENT_INT"}, {"DEC_322", "OPER_SUJ"}, {"DEC_322", "OPER_NO_SUJ"},
          {"DEC_322", "SERV_INTRA"}}},
        {"F303_OPERESP", "F322_OPERESP", "303", 2010, "4", true,
         {{"DEC_303", "EXPOR"}, {"DEC_303", "ENT_INT"}, {"DEC_303", "OTR_OPER"}, {"DEC_303", "OPER_INV"},
          {"DEC_303", "SERV_INTRA"}}},
    };
    return p;
}

// The keys, quoted and joined for an IN list.
std::string lista()
{
    std::string l;
    for (const auto& p : pantallas()) l += (l.empty() ? "" : ", ") + q(p.clave);
    return l;
}

class DatosPantallas322 : public Entorno322 {};

TEST_F(DatosPantallas322, EveryRowHoldsToItsWindowAndPreparingShowsNoBox)
{
    for (const auto& p : pantallas()) {
        SCOPED_TRACE(p.clave);
        KOVEL_MAIN::boo2Semestre2010 = p.flag;
        for (const char* idioma : {"C", "E"}) {
            auto datos = miembro(p.modelo, p.ejercicio, p.periodo);
            m_cajas.clear();
            auto f = abrir(p.formulario, datos, true, idioma);
            ASSERT_TRUE(f);
            EXPECT_EQ(f->strPantalla(), p.clave);
            EXPECT_EQ(cajas(), std::vector<std::string>{}) << "preparing " << p.clave << " in " << idioma;
            // Check boxes carry their captions although they are bound.
            comprobarFilasDeVentana(f.get(), p.clave, idioma, {"lbl", "cmd", "lblCab", "chk", "chkAuto"},
                                    {"chk", "chkAuto"});
            EXPECT_NE(f->windowTitle().toStdString(), "#");
            for (int i : {1, 3, 4, 5, 6, 8, 9})
                if (QWidget* l = ctl::tryFind(f.get(), "lblDat", i))
                    EXPECT_NE(ctl::caption(l), "#") << "header value lblDat(" << i << ")";
            kovel::testing::saveWindowPicture(f.get(), std::string(p.clave) + "_" + idioma
                                                           + (p.flag ? "_2S2010" : ""));
        }
    }
}

TEST_F(DatosPantallas322, EveryBoundPropertyIsDefinedAndEveryNamedOneBound)
{
    const auto sinDefinir = filas(
        "SELECT I.PANTALLA, I.OBJETO, I.PROPIEDAD FROM INTERFACES_PAN I LEFT JOIN OBJETOS O ON O.OBJETO = I.OBJETO "
        "AND O.CAMPO = I.PROPIEDAD WHERE O.CAMPO IS NULL AND I.PANTALLA IN (" + lista() + ")");
    for (const auto& r : sinDefinir)
        ADD_FAILURE() << r.at("PANTALLA") << " binds undefined " << r.at("OBJETO") << "." << r.at("PROPIEDAD");
    for (const auto& p : pantallas())
        for (const auto& [objeto, propiedad] : p.nombradas)
            EXPECT_EQ(filas("SELECT 1 AS X FROM INTERFACES_PAN WHERE PANTALLA = " + q(p.clave) + " AND OBJETO = "
                            + q(objeto) + " AND PROPIEDAD = " + q(propiedad))
                          .size(),
                      1u)
                << p.clave << " names " << objeto << "." << propiedad << " but does not bind it once";
    // Every key has its window's title and buttons in both languages.
    for (const auto& p : pantallas())
        EXPECT_EQ(filas("SELECT 1 AS X FROM DEFINICIONES_PAN WHERE PANTALLA = " + q(p.clave) + " AND TIPOCONTROL = "
                        "'FORM' AND DES_CAS <> '' AND DES_EUS <> ''").size(), 1u) << p.clave;
    // The hint line's message.
    EXPECT_EQ(filas("SELECT 1 AS X FROM MENSAJES WHERE OBJETO = 'INF' AND CODIGO = 0 AND TXT_CAS <> '' AND "
                    "TXT_EUS <> ''")
                  .size(),
              1u);
    // The applied prorrata as its box shows it, a whole number as on the 303.
    const auto entero = filas("SELECT TIPO, DECIMALES FROM OBJETOS WHERE OBJETO = 'DEC_322' AND CAMPO = 'POR_PRORR_ENT'");
    ASSERT_EQ(entero.size(), 1u);
    EXPECT_EQ(entero[0].at("TIPO"), "LNG");
}


TEST_F(DatosPantallas322, BoxTablesCarryTheNumbersTheScreensShow)
{
    struct Mitad {
        const char* tabla;
        bool flag;
        std::vector<const char*> formularios;
    } mitades[] = {
        {"MODELO_PARTIDAS", false, {"F322_DEVEN", "F322_DEDU", "F322_OTROS_DATOS", "F322_RESUL", "F322_INFA"}},
        {"MODELO_PARTIDAS_AUX", true,
         {"F322_DEVENGADO", "F322_DEDU", "F322_OTROS_DATOS", "F322_RESUL", "F322_INF_ADIC"}},
    };
    for (const auto& m : mitades) {
        SCOPED_TRACE(m.tabla);
        KOVEL_MAIN::boo2Semestre2010 = m.flag;
        std::map<std::string, std::string> mostrados;
        for (const char* formulario : m.formularios) {
            auto f = abrir(formulario, miembro("322", 2010, "D"));
            for (const auto& [k, v] : numerosMostrados(f.get(), f->strPantalla())) mostrados[k] = v;
        }
        // Box 123 shows the whole-number copy of the stored percentage that
        // the box table carries.
        if (mostrados.count("DEC_322.POR_PRORR_ENT")) {
            mostrados["DEC_322.POR_PRORR"] = mostrados["DEC_322.POR_PRORR_ENT"];
            mostrados.erase("DEC_322.POR_PRORR_ENT");
        }
        EXPECT_GE(mostrados.size(), 90u) << "numbers found beside the boxes";
        std::set<std::string> enTabla;
        for (const auto& r : filas(std::string("SELECT PARTIDA, OBJETO, PROPIEDAD FROM ") + m.tabla
                                   + " WHERE MODELO = '322' ORDER BY ORDEN")) {
            const std::string nombre = r.at("OBJETO") + "." + r.at("PROPIEDAD");
            enTabla.insert(nombre);
            const auto it = mostrados.find(nombre);
            if (it == mostrados.end()) {
                ADD_FAILURE() << "box " << r.at("PARTIDA") << " (" << nombre << ") shown on no screen";
                continue;
            }
            EXPECT_EQ(it->second, r.at("PARTIDA")) << nombre;
        }
        for (const auto& [nombre, numero] : mostrados)
            EXPECT_TRUE(enTabla.count(nombre)) << "box " << numero << " (" << nombre << ") has no row";
    }
    // The special operations and the 390 keys' pages have no box rows: the
    // box tables of those models carry none of their properties.
    for (const char* propiedad : {"EXPOR", "ENT_INT", "OPER_SUJ", "OPER_NO_SUJ", "SERV_INTRA"})
        EXPECT_TRUE(filas(std::string("SELECT 1 AS X FROM MODELO_PARTIDAS WHERE MODELO = '322' AND PROPIEDAD = ")
                          + q(propiedad)).empty()) << propiedad;
}

} // namespace
} // namespace pruebas322
