// The simplified-regime container on a generated database: the result
// line's captions by the amounts shown, the result type and the
// no-activity mark; the results of both regimes and their sum; the
// complementary mark and the annual frame by model; and the faults mended:
// the mid-2010 flag follows the window's own return at every redisplay and
// button, and a new return becomes a stored one once a screen stored it.
#include "entorno_simplificado.h"

#include "common/widgets/controls.h"
#include "main-program/simplified/f_dec_simp.h"
#include "main-program/startup/kovel_main.h"
#include "platform/testing/window_picture.h"

#include <QApplication>

namespace pruebas_simplificado {
namespace {

namespace ctl = kovel::controls;
using kovel::Value;
using pruebas303::importeDe;

class Contenedor : public EntornoSimplificado {
protected:
    std::unique_ptr<F_DEC_SIMP> abrirVentana(const kovel::CollectionPtr& datos, const std::string& idioma = "C")
    {
        auto w = std::make_unique<F_DEC_SIMP>();
        w->colDatos(datos);
        w->setProperty("strIdioma", QString::fromStdString(idioma));
        w->show();
        QApplication::processEvents();
        return w;
    }
    bool visible(QWidget* w, const char* nombre, int indice) { return ctl::find(w, nombre, indice)->isVisibleTo(w); }
    std::string rotulo(QWidget* w, int indice) { return ctl::caption(ctl::find(w, "lbl", indice)); }
};

struct Linea {
    const char* compensar;   // captions of the value labels ("" none)
    const char* devolver;
    const char* ingresar;
    const char* tipo;        // CABECERA.TIPO_RDO
    const char* sinAct;      // SIN_ACT of the model object
    bool ver30;
    const char* rot30;
    bool ver31;
    const char* rot31;
    bool ver36;
    bool ver32;
};

TEST_F(Contenedor, TheResultLineShowsTheCaptionsOfTheAmountsItHas)
{
    const Linea casos[] = {
        {"10,00", "", "", "C", "", true, "A compensar:", false, "", false, false},
        {"", "20,00", "", "D", "", false, "", true, "A devolver:", false, false},
        {"", "20,00", "", "Z", "", true, "A devolver:", true, "Resultado cero", false, false},
        {"", "", "", "Z", "", false, "", true, "Resultado cero", false, false},
        {"", "", "", "", "X", false, "", true, "Sin actividad", false, false},
        // An amount to pay shows the total debt beside it, even when empty.
        {"", "", "30,00", "I", "", false, "", false, "", true, true},
    };
    auto datos = nueva("310", 2010, "2");
    auto w = abrirVentana(datos);
    for (const Linea& c : casos) {
        SCOPED_TRACE(std::string(c.compensar) + "/" + c.devolver + "/" + c.ingresar + " " + c.tipo + c.sinAct);
        ctl::setCaption(ctl::find(w.get(), "lblDat", 19), c.compensar);
        ctl::setCaption(ctl::find(w.get(), "lblDat", 20), c.devolver);
        ctl::setCaption(ctl::find(w.get(), "lblDat", 22), c.ingresar);
        ctl::setCaption(ctl::find(w.get(), "lblDat", 21), "");
        asignar(w->colDatos(), "CABECERA", "TIPO_RDO", Value(std::string(c.tipo)));
        asignar(w->colDatos(), "DEC_310", "SIN_ACT", Value(std::string(c.sinAct)));
        w->AlmacenarEtiquetas("310");
        EXPECT_EQ(visible(w.get(), "lbl", 30), c.ver30);
        if (c.ver30) EXPECT_EQ(rotulo(w.get(), 30), c.rot30);
        EXPECT_EQ(visible(w.get(), "lbl", 31), c.ver31);
        if (c.ver31) EXPECT_EQ(rotulo(w.get(), 31), c.rot31);
        EXPECT_EQ(visible(w.get(), "lbl", 36), c.ver36);
        EXPECT_EQ(visible(w.get(), "lbl", 32), c.ver32);
        if (c.ver32) EXPECT_EQ(rotulo(w.get(), 32), "T.Deuda:");
        // The pay and total-debt pair stands on the result line.
        EXPECT_EQ(ctl::find(w.get(), "lbl", 36)->y(), ctl::find(w.get(), "lbl", 30)->y());
    }
}

TEST_F(Contenedor, BothRegimesResultsAndTheirSumShowOnlyWhenNotZero)
{
    struct Caso {
        const char* simplificado;
        const char* general;
        const char* t26;
        const char* t27;
        const char* t28;
    };
    const Caso casos[] = {{"100", "0", "100,00", "", "100,00"},
                          {"0", "-40", "", "-40,00", "-40,00"},
                          {"1234.5", "-1234.5", "1.234,50", "-1.234,50", ""},
                          {"0", "0", "", "", ""}};
    auto datos = nueva("310", 2010, "2");
    auto w = abrirVentana(datos);
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.simplificado) + " + " + c.general);
        asignar(w->colDatos(), "DEC_310", "RES_REG_SIMPL", Value(importeDe(c.simplificado)));
        asignar(w->colDatos(), "DEC_310", "CUOTA_RES_REG_GEN", Value(importeDe(c.general)));
        w->AlmacenarEtiquetas("310");
        for (auto [i, t] : {std::pair{26, c.t26}, {27, c.t27}, {28, c.t28}}) {
            EXPECT_EQ(visible(w.get(), "lblDat", i), std::string(t) != "") << i;
            if (std::string(t) != "") EXPECT_EQ(ctl::caption(ctl::find(w.get(), "lblDat", i)), t) << i;
        }
        EXPECT_EQ(visible(w.get(), "lbl", 37), std::string(c.t28) != "");
    }
}

TEST_F(Contenedor, TheHeaderAndTheAnnualFrameByModel)
{
    for (auto [modelo, ejercicio, periodo, anual] :
         {std::tuple{"310", 2010, "2", false}, {"391", 2009, "0", true}}) {
        SCOPED_TRACE(modelo);
        auto datos = nueva(modelo, ejercicio, periodo);
        asignar(datos, std::string("DEC_") + modelo, "AUT_COMP", Value(std::string("S")));
        auto w = abrirVentana(datos, "E");
        EXPECT_EQ(ctl::find(w.get(), "pnlAnual")->isVisibleTo(w.get()), anual);
        EXPECT_TRUE(visible(w.get(), "lblDat", 29));
        EXPECT_EQ(ctl::caption(ctl::find(w.get(), "lblDat", 29)), "*** OSAGARRIA ***");
        EXPECT_EQ(ctl::caption(ctl::find(w.get(), "lbl", 8)), "Araubide erraztuko jarduerak");
        EXPECT_EQ(ctl::caption(ctl::find(w.get(), "lblDat", 2)), valor(w->colDatos(), "DECLARACION", "SIT_TRIB_EUS"));
        // The screens this issue registers are reachable; the others not yet.
        EXPECT_TRUE(ctl::find(w.get(), "cmd", 13)->isEnabled());
        kovel::testing::saveWindowPicture(w.get(), std::string("F_DEC_SIMP_") + modelo + "_eus");
    }
    auto datos = nueva("303", 2010, "2");
    m_cajas.clear();
    auto w = abrirVentana(datos);
    ASSERT_FALSE(m_cajas.boxes().empty());
    EXPECT_EQ(m_cajas.boxes().front().text, "Modelo no tratado:303");
}

TEST_F(Contenedor, TheMidYearFlagAlwaysDescribesTheWindowsOwnReturn)
{
    struct Caso {
        const char* modelo;
        std::int32_t ejercicio;
        const char* periodo;
        bool flag;
    };
    const Caso casos[] = {{"310", 2010, "2", false}, {"310", 2010, "3", true}, {"310", 2010, "4", true},
                          {"310", 2009, "3", false}, {"391", 2010, "0", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.modelo) + " " + std::to_string(c.ejercicio) + " " + c.periodo);
        auto w = abrirVentana(nueva(c.modelo, c.ejercicio, c.periodo));
        EXPECT_EQ(KOVEL_MAIN::boo2Semestre2010, c.flag);
        // Another window of the other half opened meanwhile...
        KOVEL_MAIN::boo2Semestre2010 = !c.flag;
        w->MEM_PAN();
        EXPECT_EQ(KOVEL_MAIN::boo2Semestre2010, c.flag);
        KOVEL_MAIN::boo2Semestre2010 = !c.flag;
        w->cmd_Click(3);   // a button without action still sets it
        EXPECT_EQ(KOVEL_MAIN::boo2Semestre2010, c.flag);
    }
}

TEST_F(Contenedor, ANewReturnBuiltByTheWindowIsStoredOnceAndThenUpdated)
{
    // The window handed the taxpayer alone builds the return itself.
    auto completa = nueva("391", 2009, "0");
    auto soloDeclarante = kovel::Collection::create();
    soloDeclarante->add(completa->collection("DECLARANTE"), "DECLARANTE");
    auto w = std::make_unique<F_DEC_SIMP>();
    w->objDeclaracion()->strModelo("391");
    w->colDatos(soloDeclarante);
    w->show();
    QApplication::processEvents();
    EXPECT_TRUE(w->booAlta());
    EXPECT_TRUE(w->colDatos()->contains("DEC_391"));
    // The opener hands over what a screen stored: from then on it is stored.
    w->colDatos(w->colDatos());
    EXPECT_FALSE(w->booAlta());
}

} // namespace
} // namespace pruebas_simplificado
