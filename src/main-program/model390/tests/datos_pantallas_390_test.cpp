// The screen rows of the model 390 screens held to the real windows: each
// screen opened offscreen on a new return of the generated databases shows
// no box while it is prepared, every bound control and every captioned
// control exists on its form, every bound property is defined, every
// property the screens name is bound, every label and button carries a
// caption in both languages, and the box table of model 390 carries the
// number each of its screens (a group member's too) shows beside its box.
// A picture of each screen is left in both languages.
#include "entorno_390.h"

#include "common/widgets/controls.h"
#include "database/interfaz_almac_dao36.h"
#include "main-program/model322/pantallas_322.h"
#include "main-program/startup/kovel_main.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/testing/window_picture.h"

#include <map>
#include <set>

namespace pruebas390 {
namespace {

namespace ctl = kovel::controls;
using pruebas303::Fila;
using pruebas303::filas;
using pruebas303::numerosMostrados;
using pruebas303::q;


struct Pantalla {
    const char* clave;
    // Properties the screen's own code names.
    std::vector<std::pair<const char*, const char*>> nombradas;
};

const std::vector<Pantalla>& pantallas()
{
    static const std::vector<Pantalla> p = {
        {"F390_OTROS_DATOS",
         {{"DEC_390", "ID_DIF"}, {"DEC_390", "CTA_NORV"}, {"DEC_390", "CTA_DIF"}, {"DEC_390", "POR_TOT"},
          {"DEC_390", "VOL_OPER_TT"}, {"DEC_390", "CTA_COMP"}, {"DEC_390", "ING_ZRV"}, {"DEC_390", "DEV_ZRV"},
          {"DEC_390", "MARCA_TR0_NORVELA"}, {"DEC_390", "POR_NORV"}}},
        {"F390_RESUL",
         {{"DEC_390", "RES"}, {"DEC_390", "TIPO_RES"}, {"DEC_390", "TOT_DT"}, {"DEC_390", "A_ING"},
          {"DEC_390", "A_COMP"}, {"DEC_390", "A_DEV"}, {"DEC_390", "AC_ING_ANT"}, {"DEC_390", "AC_DEV_ANT"},
          {"DEC_390", "AC_RES_ING"}, {"DEC_390", "AUT_COMP"}}},
        {"F390_OPER_ESP", {{"DEC_390", "OE_TOT"}}},
        {"F390_INFA",
         {{"DEC_390", "INFA_MANUAL"}, {"DEC_390", "MARCA_EXIST"}, {"DEC_390", "PR_GNAL"}, {"DEC_390", "PR_ESP"},
          {"DEC_390", "POR_PRORR_ENT"}, {"DEC_390", "IA_EXIS_INI"}, {"DEC_390", "IA_EXIS_FIN"},
          {"DEC_390", "IA_BC_BI45"}, {"DEC_390", "IA_TOT_CD"}}},
        {"F_LIBFAC",
         {{"FACTURAS", "EMI_SERIE_12"}, {"FACTURAS", "EMI_INICIO_12"}, {"FACTURAS", "REC_SERIE_12"},
          {"FACTURAS", "REC_INICIO_12"}, {"FACTURAS", "MARCA_NO_EXISTEN"}}},
    };
    return p;
}

std::string listaClaves()
{
    std::string s;
    for (const auto& p : pantallas()) s += (s.empty() ? "" : ", ") + q(p.clave);
    return s;
}

class DatosPantallas390 : public Entorno390 {
protected:
    // A group member's 390 borrows the 322's accrued and deductible pages.
    DatosPantallas390() { model322::RegistrarPantallas(); }
};

TEST_F(DatosPantallas390, EveryRowHoldsToItsWindowAndPreparingShowsNoBox)
{
    for (const auto& p : pantallas()) {
        SCOPED_TRACE(p.clave);
        for (const char* idioma : {"C", "E"}) {
            auto datos = nueva("390", 2009, "0");
            // A member of a group, so that the group line shows.
            asignar(datos, "DECLARANTE", "NUM_GRP", kovel::Value("0012"));
            asignar(datos, "DECLARANTE", "SIT_TRIB_GRUPO", kovel::Value("S"));
            m_cajas.clear();
            auto f = abrir(p.clave, datos, true, idioma);
            ASSERT_TRUE(f);
            EXPECT_EQ(f->strPantalla(), p.clave);
            EXPECT_EQ(cajas(), std::vector<std::string>{}) << "preparing " << p.clave << " in " << idioma;
            for (const auto& r : filas("SELECT CONTROL, INDICE, OBJETO, PROPIEDAD FROM INTERFACES_PAN WHERE PANTALLA = "
                                       + q(p.clave)))
                EXPECT_NE(ctl::tryFind(f.get(), r.at("CONTROL"), std::stol(r.at("INDICE"))), nullptr)
                    << r.at("CONTROL") << "(" << r.at("INDICE") << ") bound to " << r.at("OBJETO") << "."
                    << r.at("PROPIEDAD");
            for (const auto& r : filas("SELECT CONTROL, INDICE FROM DEFINICIONES_PAN WHERE PANTALLA = " + q(p.clave)
                                       + " AND TIPOCONTROL <> 'FORM'"))
                EXPECT_NE(ctl::tryFind(f.get(), r.at("CONTROL"), std::stol(r.at("INDICE"))), nullptr)
                    << "caption of " << r.at("CONTROL") << "(" << r.at("INDICE") << ")";
            for (QWidget* w : ctl::controlsOf(f.get())) {
                const std::string nombre = ctl::nameOf(w);
                if (nombre != "lbl" && nombre != "cmd" && nombre != "lblCab" && nombre != "chkMarca"
                    && nombre != "chkAuto" && nombre != "chk")
                    continue;
                if (!w->isVisibleTo(f.get())) continue;
                const std::string t = ctl::caption(w);
                if (t.empty()) continue;
                if (!filas("SELECT 1 AS X FROM INTERFACES_PAN WHERE PANTALLA = " + q(p.clave) + " AND CONTROL = "
                           + q(nombre) + " AND INDICE = " + std::to_string(ctl::indexOf(w)) + " AND TIPOCONTROL = 'LABEL'")
                         .empty())
                    continue;   // a bound value, not a caption
                const auto def = filas("SELECT DES_CAS, DES_EUS FROM DEFINICIONES_PAN WHERE PANTALLA = " + q(p.clave)
                                       + " AND CONTROL = " + q(nombre) + " AND INDICE = "
                                       + std::to_string(ctl::indexOf(w)));
                ASSERT_EQ(def.size(), 1u) << nombre << "(" << ctl::indexOf(w) << ") has no caption row";
                EXPECT_EQ(t, def[0].at(std::string(idioma) == "E" ? "DES_EUS" : "DES_CAS"));
            }
            EXPECT_NE(f->windowTitle().toStdString(), "#");
            kovel::testing::saveWindowPicture(f.get(), std::string(p.clave) + "_" + idioma);
        }
    }
}

TEST_F(DatosPantallas390, EveryBoundPropertyIsDefinedAndEveryNamedOneBound)
{
    for (const auto& r : filas("SELECT I.PANTALLA, I.OBJETO, I.PROPIEDAD FROM INTERFACES_PAN I LEFT JOIN OBJETOS O "
                               "ON O.OBJETO = I.OBJETO AND O.CAMPO = I.PROPIEDAD WHERE O.CAMPO IS NULL AND "
                               "I.PANTALLA IN (" + listaClaves() + ")"))
        ADD_FAILURE() << r.at("PANTALLA") << " binds undefined " << r.at("OBJETO") << "." << r.at("PROPIEDAD");
    for (const auto& r : filas("SELECT I.PANTALLA, I.FORMATO FROM INTERFACES_PAN I LEFT JOIN INTERFACES_PAN_FORMATOS F "
                               "ON F.FORMATO = I.FORMATO WHERE I.FORMATO <> '' AND F.FORMATO IS NULL AND "
                               "I.PANTALLA IN (" + listaClaves() + ")"))
        ADD_FAILURE() << r.at("PANTALLA") << " uses undefined format " << r.at("FORMATO");
    for (const auto& p : pantallas())
        for (const auto& [objeto, propiedad] : p.nombradas)
            EXPECT_EQ(filas("SELECT 1 AS X FROM INTERFACES_PAN WHERE PANTALLA = " + q(p.clave) + " AND OBJETO = "
                            + q(objeto) + " AND PROPIEDAD = " + q(propiedad))
                          .size(),
                      1u)
                << p.clave << " names " << objeto << "." << propiedad << " but does not bind it once";
}


TEST_F(DatosPantallas390, TheBoxTableCarriesTheNumbersTheScreensShow)
{
    // Every screen of a 390: the accrued and deductible pages it shares with
    // the 303, its own pages, and the accrued and deductible pages a group
    // member's 390 borrows from the 322.
    struct Abierta {
        const char* formulario;
        bool miembro;
        std::vector<std::string> controles;
    };
    const Abierta abiertas[] = {
        {"F_DEVEN", false, {"txt", "lbl"}},          {"F_DEDU", false, {"txt", "lbl"}},
        {"F390_OTROS_DATOS", false, {"txt", "lbl"}}, {"F390_RESUL", false, {"txt", "lbl"}},
        {"F390_OPER_ESP", false, {"txt", "lbl"}},    {"F390_INFA", false, {"txt", "chk"}},
        {"F322_DEVEN", true, {"txt", "lbl"}},        {"F322_DEDU", true, {"txt", "lbl"}},
    };
    std::map<std::string, std::string> propios, delMiembro;
    for (const Abierta& a : abiertas) {
        auto datos = nueva("390", 2009, "0");
        if (a.miembro)
            for (const auto& [p, v] : {std::pair{"NUM_GRP", "G0001"}, {"MR_DEPENDIENTE", "S"}, {"REG_ESPECIAL", "S"},
                                       {"SIT_TRIB_GRUPO", "S"}})
                asignar(datos, "DECLARANTE", p, kovel::Value(v));
        auto f = abrir(a.formulario, datos);
        ASSERT_TRUE(f) << a.formulario;
        for (const auto& [k, v] : numerosMostrados(f.get(), f->strPantalla(), a.controles))
            (a.miembro ? delMiembro : propios)[k] = v;
    }
    // Box 130 shows the whole-number copy of the stored percentage that the
    // box table carries.
    ASSERT_TRUE(propios.count("DEC_390.POR_PRORR_ENT"));
    propios["DEC_390.POR_PRORR"] = propios["DEC_390.POR_PRORR_ENT"];
    propios.erase("DEC_390.POR_PRORR_ENT");
    // The group member's pages show the ordinary boxes under the member's
    // form numbers; the table keeps the ordinary ones. Of their own boxes,
    // the intragroup deductible VAT keeps its number (34, which no ordinary
    // box uses); the intragroup bases and quotas, which the member's page
    // shows as 07 to 12, numbers of ordinary boxes, are ours: 144 to 149.
    const std::map<std::string, std::pair<std::string, std::string>> nuestras = {
        {"DEC_390.OI_BI4", {"07", "144"}}, {"DEC_390.OI_CT4", {"08", "145"}},  {"DEC_390.OI_BI7", {"09", "146"}},
        {"DEC_390.OI_CT7", {"10", "147"}}, {"DEC_390.OI_BI16", {"11", "148"}}, {"DEC_390.OI_CT16", {"12", "149"}},
    };
    std::map<std::string, std::string> esperados = propios;
    for (const auto& [nombre, numero] : delMiembro) {
        if (propios.count(nombre))
            continue;
        const auto n = nuestras.find(nombre);
        if (n == nuestras.end()) {
            esperados[nombre] = numero;
            continue;
        }
        EXPECT_EQ(numero, n->second.first) << nombre << " on the member's page";
        esperados[nombre] = n->second.second;
    }
    EXPECT_EQ(esperados.at("DEC_390.ID_OGRP"), "34");
    std::set<std::string> enTabla;
    for (const auto& r :
         filas("SELECT PARTIDA, OBJETO, PROPIEDAD FROM MODELO_PARTIDAS WHERE MODELO = '390' ORDER BY ORDEN")) {
        const std::string nombre = r.at("OBJETO") + "." + r.at("PROPIEDAD");
        enTabla.insert(nombre);
        for (const char* definiciones : {"OBJETOS", "MI_OBJETOS1"})
            EXPECT_EQ(filas(std::string("SELECT 1 AS X FROM ") + definiciones + " WHERE OBJETO = " + q(r.at("OBJETO"))
                            + " AND CAMPO = " + q(r.at("PROPIEDAD")))
                          .size(),
                      1u)
                << nombre << " in " << definiciones;
        const auto it = esperados.find(nombre);
        if (it == esperados.end()) {
            ADD_FAILURE() << "box " << r.at("PARTIDA") << " (" << nombre << ") shown on no screen";
            continue;
        }
        EXPECT_EQ(it->second, r.at("PARTIDA")) << nombre;
    }
    for (const auto& [nombre, numero] : esperados)
        EXPECT_TRUE(enTabla.count(nombre)) << "box " << numero << " (" << nombre << ") has no row";
    EXPECT_EQ(enTabla.size(), 130u) << "boxes 03 to 29, 34, 45 to 70, 73, 75 to 143 and 144 to 149";
    // The 390 has one form: no second table.
    EXPECT_TRUE(filas("SELECT 1 AS X FROM MODELO_PARTIDAS_AUX WHERE MODELO = '390'").empty());
}

// A caption that computes ("Diferencia (23-29)", "(57 x 52)") names the
// boxes its operands are shown in on the 390's own screens, in both
// languages.
TEST_F(DatosPantallas390, FormulaCaptionsNameTheBoxesOfTheirOperands)
{
    std::map<std::string, std::string> mostrados;
    const std::pair<const char*, const char*> pantallas[] = {
        {"F_DEVEN", "F_DEVEN_390"}, {"F_DEDU", "F_DEDU_390"}, {"F390_OTROS_DATOS", "F390_OTROS_DATOS"}};
    for (const auto& [formulario, clave] : pantallas) {
        auto f = abrir(formulario, nueva("390", 2009, "0"));
        ASSERT_TRUE(f) << clave;
        for (const auto& [k, v] : numerosMostrados(f.get(), clave)) mostrados[k] = v;
    }
    struct Formula {
        int etiqueta;             // lbl(n) of the other-data screen
        const char* operacion;    // "-" or " x "
        const char* primero;      // DEC_390 property of each operand
        const char* segundo;
    };
    const Formula formulas[] = {
        {8, "-", "TOT_CT", "ID_TOT"},
        {14, " x ", "ID_DIF", "POR_NORV"},
        {16, "-", "CTA_NORV", "CTA_COMP"},
    };
    for (const Formula& fo : formulas) {
        const auto a = mostrados.find(std::string("DEC_390.") + fo.primero);
        const auto b = mostrados.find(std::string("DEC_390.") + fo.segundo);
        ASSERT_NE(a, mostrados.end()) << fo.primero;
        ASSERT_NE(b, mostrados.end()) << fo.segundo;
        const std::string formula = "(" + a->second + fo.operacion + b->second + ")";
        const auto c = filas("SELECT DES_CAS, DES_EUS FROM DEFINICIONES_PAN WHERE PANTALLA = 'F390_OTROS_DATOS'"
                             " AND CONTROL = 'lbl' AND INDICE = " + std::to_string(fo.etiqueta));
        ASSERT_EQ(c.size(), 1u) << fo.etiqueta;
        for (const char* idioma : {"DES_CAS", "DES_EUS"}) {
            const std::string& texto = c[0].at(idioma);
            EXPECT_EQ(texto.substr(texto.size() - std::min(texto.size(), formula.size())), formula)
                << "lbl(" << fo.etiqueta << ") " << idioma << ": " << texto;
        }
    }
}

} // namespace
} // namespace pruebas390
