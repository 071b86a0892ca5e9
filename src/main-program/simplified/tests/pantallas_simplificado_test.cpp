// The simplified-regime screens offscreen on a generated database: the
// result of the simplified regime, the heading treatment of the activity
// screens (special headings, unknown and commission-only codes, an
// unchanged retype, a module worth zero midway), the agricultural rows'
// worked examples, the module window, and the faults mended: a module
// window's save no longer hands back later unsaved edits, and the screen
// that saved a new return updates it afterwards.
#include "entorno_simplificado.h"

#include "common/widgets/controls.h"
#include "main-program/controls/ctl_text_box.h"
#include "main-program/simplified/pantallas_simplificado.h"
#include "main-program/startup/kovel_main.h"
#include "platform/testing/window_picture.h"
#include "screens/cls_controlador_grid.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <QCheckBox>
#include <QSignalBlocker>
#include <QTimer>

namespace pruebas_simplificado {
namespace {

namespace ctl = kovel::controls;
using kovel::Value;
using pruebas303::importeDe;

class Pantallas : public EntornoSimplificado {
protected:
    FrmActividadesSimplificado& act(FrmPantallaModelo& f) { return static_cast<FrmActividadesSimplificado&>(f); }
    void pulsar(FrmPantallaModelo& f, int boton) { f.cmd_Click(static_cast<std::int16_t>(boton)); }
};

TEST_F(Pantallas, TheSimplifiedRegimeResultSumsTheActivitiesAndKeepsItsSumsDisabled)
{
    auto datos = nueva("391", 2009, "0");
    asignar(datos, "DEC_391", "CUOTA_DERIV_REG_SIMP_1", Value(importeDe("100")));
    asignar(datos, "DEC_391", "CUOTA_DERIV_REG_SIMP_3", Value(importeDe("50")));
    asignar(datos, "DEC_391", "CUOTA_AGF_REG_SIMPL_2", Value(importeDe("30")));
    auto f = abrir("F391_RES_RS", datos);
    ASSERT_TRUE(f);
    // Recalculated on opening, before anything is typed.
    EXPECT_EQ(texto(*f, "DEC_391", "SUM_REG_SIMPL_NO_AGR"), "150,00");
    EXPECT_EQ(texto(*f, "DEC_391", "SUM_REG_SIMPL_AGRIC"), "30,00");
    teclear(*f, "DEC_391", "ADQ_INTRAC_BIENES", "20");
    EXPECT_EQ(texto(*f, "DEC_391", "TOTAL_CUOTA_DEVENGADA"), "200,00");
    teclear(*f, "DEC_391", "ADQ_IMP_ACT_FIJOS", "10");
    teclear(*f, "DEC_391", "REG_BIENES_INV", "5");
    EXPECT_EQ(texto(*f, "DEC_391", "RESULTADO_REG_SIMPL"), "185,00");
    for (const char* p : {"SUM_REG_SIMPL_NO_AGR", "SUM_REG_SIMPL_AGRIC", "TOTAL_CUOTA_DEVENGADA", "RESULTADO_REG_SIMPL"})
        EXPECT_FALSE(habilitada(*f, "DEC_391", p)) << p;
    for (const char* p : {"ADQ_INTRAC_BIENES", "ENTREGAS_ACT_FIJOS", "OPER_SUJ_PAS_DEST", "ADQ_IMP_ACT_FIJOS", "REG_BIENES_INV"})
        EXPECT_TRUE(habilitada(*f, "DEC_391", p)) << p;
    kovel::testing::saveWindowPicture(f.get(), "F391_RES_RS");
    // cmd(2) is Next on this screen.
    pulsar(*f, 2);
    EXPECT_TRUE(f->booSiguiente);
    EXPECT_FALSE(f->booAnterior);
    EXPECT_TRUE(f->booAceptar) << ::testing::PrintToString(cajas());
    // The save recalculates the whole return: without headings the
    // activities' quotas are nothing, and the stored result is 20 - 10 - 5.
    EXPECT_EQ(consulta("SELECT RESULTADO_REG_SIMPL FROM DEC_391"), "5");
}

struct Epigrafe {
    const char* escrito;
    std::vector<std::string> respuestas;   // what the pick lists answer
    const char* caja;                       // the heading box afterwards
    const char* clave;                      // EPIGRAFE_1 afterwards
    const char* extension;                  // EPIG_EXT_1 afterwards
    int listas;                             // pick lists shown
    bool extensionVisible;                  // the extension button of row 1
    bool mensaje;                           // a message box was shown
};

TEST_F(Pantallas, TheHeadingTreatmentOfEachKindOfCode)
{
    const Epigrafe casos[] = {
        // A special heading asks its extension and stores the full key.
        {"45300", {"2"}, "45300", "1453002", "2", 1, true, false},
        // Abandoning the extension list stores nothing; the box keeps the code.
        {"45300", {""}, "45300", "", "", 1, false, false},
        // 68320 takes "1" without asking; its extension button stays hidden.
        {"68320", {}, "68320", "1683201", "1", 0, false, false},
        // An unknown code empties the row and opens the heading list.
        {"99999", {""}, "", "", "", 1, false, false},
        {"99999", {"68320"}, "68320", "1683201", "1", 1, false, false},
        // A commission-only heading in rows 1-5 shows error 71 and the list.
        // (the box then shows the row's previous code: none)
        {"69190", {"1", ""}, "", "", "", 2, false, true},
    };
    for (const Epigrafe& c : casos) {
        SCOPED_TRACE(std::string(c.escrito) + " " + ::testing::PrintToString(c.respuestas));
        auto datos = nueva("310", 2010, "2");
        auto f = abrir("F310_ACT_RS", datos);
        ASSERT_TRUE(f);
        m_cajas.clear();
        listas();
        responder(c.respuestas);
        teclear(*f, "DEC_310", "EPI_COD_1", c.escrito);
        EXPECT_EQ(listas().size(), static_cast<std::size_t>(c.listas));
        EXPECT_EQ(texto(*f, "DEC_310", "EPI_COD_1"), c.caja);
        EXPECT_EQ(valor(datos, "DEC_310", "EPIGRAFE_1"), c.clave);
        EXPECT_EQ(valor(datos, "DEC_310", "EPIG_EXT_1"), c.extension);
        EXPECT_EQ(ctl::find(f.get(), "cmdL", 6)->isVisibleTo(f.get()), c.extensionVisible);
        EXPECT_EQ(!m_cajas.boxes().empty(), c.mensaje) << ::testing::PrintToString(cajas());
        if (c.mensaje)
            EXPECT_NE(cajas().front().find("comisi"), std::string::npos) << ::testing::PrintToString(cajas());
    }
}

TEST_F(Pantallas, ModulesFollowTheHeadingsModuleTable)
{
    auto datos = nueva("310", 2010, "2");
    auto f = abrir("F310_ACT_RS", datos);
    ASSERT_TRUE(f);
    responder({"1"});
    teclear(*f, "DEC_310", "EPI_COD_1", "72200");
    // 72200's module 2 is worth nothing: modules 2 to 6 stay closed although 3 has a value.
    EXPECT_TRUE(habilitada(*f, "DEC_310", "MODULO_1_1"));
    for (int j = 2; j <= 6; ++j) EXPECT_FALSE(habilitada(*f, "DEC_310", "MODULO_" + std::to_string(j) + "_1")) << j;
    EXPECT_TRUE(ctl::find(f.get(), "cmd", 3)->isEnabled());
    // The module's text is its tool tip.
    auto* modulo = qobject_cast<ctlTextBox*>(control(*f, "DEC_310", "MODULO_1_1"));
    ASSERT_NE(modulo, nullptr);
    EXPECT_EQ(modulo->strToolTipText().toStdString(), "Personal asalariado (muestra)");
    // 45300 has a corrector index: its box opens.
    responder({"1"});
    teclear(*f, "DEC_310", "EPI_COD_2", "45300");
    EXPECT_TRUE(habilitada(*f, "DEC_310", "MODULO_1_2"));
    EXPECT_TRUE(habilitada(*f, "DEC_310", "MODULO_2_2"));
    EXPECT_TRUE(habilitada(*f, "DEC_310", "IND_CORR_2"));
    // Retyping the code it held: nothing asked, nothing written again.
    auto* caja = qobject_cast<ctlTextBox*>(control(*f, "DEC_310", "EPI_COD_2"));
    caja->setStrValorGotFocus("45300");
    listas();
    teclear(*f, "DEC_310", "EPI_COD_2", "45300");
    EXPECT_TRUE(listas().empty());
    EXPECT_EQ(valor(datos, "DEC_310", "EPIGRAFE_2"), "1453001");
    // A seasonal type closes the corrector index again.
    asignar(datos, "DEC_310", "ACT_TEMP_2", Value(std::string("1")));
    f->MEM_PAN();
    EXPECT_FALSE(habilitada(*f, "DEC_310", "IND_CORR_2"));
    EXPECT_TRUE(habilitada(*f, "DEC_310", "IMP_TEMP_2"));
    EXPECT_EQ(texto(*f, "DEC_310", "DES_TEMP_2"), "Temporada de verano (muestra)");
    // A stored 68320 without extension gets "0" when shown again.
    asignar(datos, "DEC_310", "EPI_COD_3", Value(std::string("68320")));
    asignar(datos, "DEC_310", "EPIG_EXT_3", Value(std::string()));
    f->MEM_PAN();
    EXPECT_EQ(valor(datos, "DEC_310", "EPIGRAFE_3"), "1683200");
    kovel::testing::saveWindowPicture(f.get(), "F310_ACT_RS");
}

// The box of a module its heading does not define is closed (pale
// yellow): a click gives it no focus, Tab passes it by, digits that reach
// it type nothing, and the return stored on Accept holds nothing in it.
// Activity 1 is 45300 with extension 1, which defines modules 1 and 2;
// activity 2 is 68320, which defines none. The click and the keys come
// through the window system, as the user's do.
TEST_F(Pantallas, AClosedModuleBoxTakesNeitherAClickNorDigits)
{
    for (const auto& [modelo, ejercicio, periodo] :
         {std::tuple{std::string("310"), 2010, "3"}, std::tuple{std::string("391"), 2009, "0"}}) {
        SCOPED_TRACE(modelo);
        const std::string objeto = "DEC_" + modelo;
        auto datos = nueva(modelo, ejercicio, periodo);
        auto f = abrir("F" + modelo + "_ACT_RS", datos);
        ASSERT_TRUE(f);
        responder({"1"});
        teclear(*f, objeto, "EPI_COD_1", "45300");
        teclear(*f, objeto, "MODULO_1_1", "2");
        teclear(*f, objeto, "IND_CORR_1", "1");
        teclear(*f, objeto, "EPI_COD_2", "68320");
        EXPECT_TRUE(habilitada(*f, objeto, "MODULO_2_1"));
        // The screen is the active window, as it is when the user clicks in
        // it (the extension list that closed took that away).
        f->activateWindow();
        QApplication::setActiveWindow(f.get());
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), f.get());
        for (const char* cerrada : {"MODULO_3_1", "MODULO_1_2"}) {
            SCOPED_TRACE(cerrada);
            auto* caja = qobject_cast<ctlTextBox*>(control(*f, objeto, cerrada));
            ASSERT_NE(caja, nullptr);
            EXPECT_FALSE(habilitada(*f, objeto, cerrada));
            EXPECT_EQ(caja->lngBackColor(), ctlTextBox::kAmarilloClaro);
            QTest::mouseClick(caja->cuadro(), Qt::LeftButton, Qt::NoModifier, caja->cuadro()->rect().center());
            QApplication::processEvents();
            EXPECT_NE(f->focusWidget(), caja->cuadro());
            // Typed now, the digits go where the focus is; sent to the box
            // itself, they type nothing.
            if (f->focusWidget() == caja->cuadro())
                QTest::keyClicks(caja->cuadro(), "4,5");
            QTest::keyClicks(caja->cuadro(), "4,5");
            EXPECT_EQ(caja->Text(), "");
        }
        // Tab from the last open module passes the closed ones by.
        auto* abierta = qobject_cast<ctlTextBox*>(control(*f, objeto, "MODULO_2_1"));
        ASSERT_NE(abierta, nullptr);
        abierta->Enfocar();
        ASSERT_EQ(f->focusWidget(), abierta->cuadro());
        QTest::keyClick(abierta->cuadro(), Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_NE(f->focusWidget(), abierta->cuadro());
        EXPECT_NE(f->focusWidget(), control(*f, objeto, "MODULO_3_1")->focusProxy());
        kovel::testing::saveWindowPicture(f.get(), "F" + modelo + "_ACT_RS_cerradas");
        // Accept reads the boxes into the return: nothing from the closed
        // ones. (The shipped sample values give 68320 no module, and a
        // second activity's first module must be above zero, so this Accept
        // is refused; an installation's official values open the box.)
        pulsar(*f, 0);
        EXPECT_FALSE(f->booAceptar);
        EXPECT_EQ(importe(f->colDatos, objeto, "MODULO_3_1"), kovel::Currency{});
        EXPECT_EQ(importe(f->colDatos, objeto, "MODULO_1_2"), kovel::Currency{});
        teclear(*f, objeto, "EPI_COD_2", "");
        m_cajas.clear();
        pulsar(*f, 0);
        EXPECT_TRUE(f->booAceptar) << ::testing::PrintToString(cajas());
        EXPECT_EQ(consulta("SELECT MODULO_1_1 FROM " + objeto), "2");
        EXPECT_EQ(consulta("SELECT coalesce(MODULO_3_1, 0) FROM " + objeto), "0");
    }
}

TEST_F(Pantallas, TheCommissionRowTakesOnlyCommissionHeadings)
{
    auto datos = nueva("310", 2010, "2");
    auto f = abrir("F310_ACT_RS", datos);
    ASSERT_TRUE(f);
    responder({"1"});
    teclear(*f, "DEC_310", "EPI_COD_6", "69190");
    EXPECT_EQ(valor(datos, "DEC_310", "EPIGRAFE_6"), "1691901");
    EXPECT_TRUE(habilitada(*f, "DEC_310", "IMP_TRIM_COM"));
    EXPECT_TRUE(ctl::find(f.get(), "cmd", 8)->isEnabled());
    // A heading that is no commission activity: PAN 42, the row emptied,
    // the commission amount closed.
    m_cajas.clear();
    responder({""});
    teclear(*f, "DEC_310", "EPI_COD_6", "68320");
    ASSERT_FALSE(m_cajas.boxes().empty());
    EXPECT_EQ(m_cajas.boxes().front().text, "El epígrafe no corresponde a una actividad por comisión.");
    EXPECT_EQ(valor(datos, "DEC_310", "EPIGRAFE_6"), "");
    EXPECT_FALSE(habilitada(*f, "DEC_310", "IMP_TRIM_COM"));
}

TEST_F(Pantallas, AgriculturalRowsOfBothModelsAndTheirWorkedExamples)
{
    {
        auto datos = nueva("310", 2010, "2");
        auto f = abrir("F310_ACT_AG", datos);
        ASSERT_TRUE(f);
        teclear(*f, "DEC_310", "EPI_ACT_1", "06920");
        teclear(*f, "DEC_310", "INGR_TRIM_1", "10000");
        // 10,000 x 0.045 = 450.00, at 2 % a payment on account of 9.00.
        EXPECT_EQ(texto(*f, "DEC_310", "INGR_ACT_1"), "9,00");
        EXPECT_EQ(valor(datos, "DEC_310", "EPI_ACT_1"), "06920");
        EXPECT_FALSE(habilitada(*f, "DEC_310", "INGR_ACT_1"));
        kovel::testing::saveWindowPicture(f.get(), "F310_ACT_AG");
    }
    {
        // The 391 recalculation keys a row by the heading of section 1: the
        // sample agricultural heading 06950 of section 1, quota index 0.020.
        auto datos = nueva("391", 2009, "0");
        auto f = abrir("F391_ACT_AG", datos);
        ASSERT_TRUE(f);
        teclear(*f, "DEC_391", "EPI_ACT_1", "06950");
        EXPECT_EQ(valor(datos, "DEC_391", "EPI_ACT_1"), "06950");
        EXPECT_EQ(texto(*f, "DECLARACION", "ACTIVIDAD_1"), "Epígrafe agrícola 06950 (muestra)");
        teclear(*f, "DEC_391", "VOL_INGR_ACT_1", "10000");
        // 10,000 x 0.020 accrues 200.00; 1 % of it is the calculated input
        // quota; with 3.00 typed by the user the input quota is 5.00 and
        // the derived quota 195.00.
        EXPECT_EQ(texto(*f, "DEC_391", "IND_CUOTA_1"), "0,020");
        EXPECT_EQ(texto(*f, "DEC_391", "CUOTA_DEVENG_AG_1"), "200,00");
        EXPECT_EQ(texto(*f, "DEC_391", "CAL_CTA_SOP_AG_1"), "2,00");
        teclear(*f, "DEC_391", "USU_CTA_SOP_AG_1", "3");
        EXPECT_EQ(texto(*f, "DEC_391", "CUOTA_SOPORT_AG_1"), "5,00");
        EXPECT_EQ(texto(*f, "DEC_391", "CUOTA_AGF_REG_SIMPL_1"), "195,00");
        for (const char* calculada : {"IND_CUOTA_1", "CUOTA_DEVENG_AG_1", "CAL_CTA_SOP_AG_1", "CUOTA_SOPORT_AG_1",
                                      "CUOTA_AGF_REG_SIMPL_1"})
            EXPECT_FALSE(habilitada(*f, "DEC_391", calculada)) << calculada;
        kovel::testing::saveWindowPicture(f.get(), "F391_ACT_AG");
    }
    {
        auto datos = nueva("391", 2009, "0");
        auto f = abrir("F391_ACT_AG", datos, true, "E");
        ASSERT_TRUE(f);
        // The agricultural headings of section 0 are not found under section
        // 1, so the 391 recalculation clears the row.
        teclear(*f, "DEC_391", "EPI_ACT_1", "06910");
        EXPECT_EQ(valor(datos, "DEC_391", "EPI_ACT_1"), "");
        kovel::testing::saveWindowPicture(f.get(), "F391_ACT_AG_eus");
        // An unknown heading empties the row and offers the list, in Basque.
        listas();
        responder({""});
        teclear(*f, "DEC_391", "EPI_ACT_2", "12345");
        const auto vistas = listas();
        EXPECT_NE(std::find(vistas.begin(), vistas.end(), "Araubide erraztua - Epigrafea"), vistas.end())
            << ::testing::PrintToString(vistas);
        EXPECT_EQ(texto(*f, "DEC_391", "EPI_ACT_2"), "");
    }
}

TEST_F(Pantallas, TheModuleWindowShowsTheHeadingsModulesAndLeavesNothingBehind)
{
    for (const char* idioma : {"C", "E"}) {
        auto datos = nueva("391", 2009, "0");
        auto f = abrir("F391_ACT_RS", datos, true, idioma);
        ASSERT_TRUE(f);
        responder({"1"});
        teclear(*f, "DEC_391", "EPI_COD_1", "45300");
        EXPECT_TRUE(habilitada(*f, "DEC_391", "USU_CTA_SOP_RS_1"));
        teclear(*f, "DEC_391", "MODULO_1_1", "2");
        teclear(*f, "DEC_391", "IND_CORR_1", "1");
        bool visto = false;
        QTimer espera;
        espera.setInterval(20);
        QObject::connect(&espera, &QTimer::timeout, [&] {
            auto* m = qobject_cast<FrmModulos*>(QApplication::activeModalWidget());
            if (!m || visto) return;
            visto = true;
            EXPECT_TRUE(m->colDatos->contains("LST_391"));
            EXPECT_EQ(m->Controlador().lngFilas(), 2);
            auto* grid = m->findChild<FlexGrid*>("grdModulos");
            EXPECT_EQ(grid->columnCount(), 12);
            const bool cas = std::string(idioma) == "C";
            EXPECT_EQ(grid->isColumnHidden(1) || grid->columnWidth(1) == 0, !cas);
            EXPECT_EQ(grid->isColumnHidden(2) || grid->columnWidth(2) == 0, cas);
            EXPECT_EQ(ctl::caption(ctl::find(m, "LblDat", 6)), "45300-1");
            EXPECT_EQ(ctl::caption(ctl::find(m, "LblDat", 9)), "S");
            kovel::testing::saveWindowPicture(m, std::string("F_MOD_391_") + idioma);
            m->close();
        });
        espera.start();
        pulsar(*f, 2);   // "Detalle" of heading 1: saves, then the module window
        espera.stop();
        EXPECT_TRUE(visto);
        EXPECT_FALSE(f->colDatos->contains("LST_391"));
        EXPECT_TRUE(f->isVisible());
        kovel::testing::saveWindowPicture(f.get(), std::string("F391_ACT_RS_") + idioma);
    }
}

TEST_F(Pantallas, AfterADetailSaveTheScreenHandsBackTheReturnAsStored)
{
    auto datos = nueva("391", 2009, "0");
    auto f = abrir("F391_ACT_RS", datos);
    ASSERT_TRUE(f);
    responder({"1"});
    teclear(*f, "DEC_391", "EPI_COD_1", "45300");
    teclear(*f, "DEC_391", "MODULO_1_1", "2");
    teclear(*f, "DEC_391", "IND_CORR_1", "1");
    QTimer espera;
    espera.setInterval(20);
    QObject::connect(&espera, &QTimer::timeout, [] {
        if (auto* m = qobject_cast<FrmModulos*>(QApplication::activeModalWidget())) m->close();
    });
    espera.start();
    pulsar(*f, 2);
    espera.stop();
    ASSERT_TRUE(f->booAceptar) << ::testing::PrintToString(cajas());
    EXPECT_FALSE(f->booALTA);
    // Typed after the save, then cancelled: the window gets the stored values.
    teclear(*f, "DEC_391", "MODULO_1_1", "7");
    pulsar(*f, 1);
    EXPECT_FALSE(f->booSiguiente);
    EXPECT_EQ(importe(f->colDatosGuardados, "DEC_391", "MODULO_1_1"), importeDe("2"));
    EXPECT_EQ(consulta("SELECT MODULO_1_1 FROM DEC_391"), "2");
}

// A heading chosen from its "..." list by keys puts the focus on its first
// module; what is typed there next, and a bare Tab, go on from box to box
// and nothing typed is lost. A heading typed in its own box still jumps to
// its first module once the box is left. Keys through the window system, as
// the user's; the focused box and the values checked after each.
TEST_F(Pantallas, AValueTypedAfterTheHeadingPickIsKept)
{
    for (const auto& [modelo, ejercicio, periodo] :
         {std::tuple{std::string("310"), 2010, "3"}, std::tuple{std::string("391"), 2009, "0"}}) {
        const std::string objeto = "DEC_" + modelo;
        const struct {
            const char* como;
            bool lista;   // the heading from the "..." list, else typed in its box
            struct Paso {
                const char* teclas;     // typed into the focused box, "\t" a Tab
                const char* foco;       // the box focused after them
                const char* modulo1;    // what module 1 and module 2 show
                const char* modulo2;
            };
            std::vector<Paso> pasos;
        } casos[] = {
            {"picked, then typed", true, {{"2\t", "MODULO_2_1", "2,00", ""}, {"3\t", "", "2,00", "3,00"}}},
            {"picked, then a bare Tab", true, {{"\t", "MODULO_2_1", "", ""}, {"3\t", "", "", "3,00"}}},
            {"typed", false, {{"45300\t", "MODULO_1_1", "", ""}, {"2\t", "MODULO_2_1", "2,00", ""},
                              {"3\t", "", "2,00", "3,00"}}},
        };
        for (const auto& c : casos) {
            for (const std::string idioma : {"C", "E"}) {
                SCOPED_TRACE(modelo + " " + c.como + " " + idioma);
                auto datos = nueva(modelo, ejercicio, periodo);
                auto f = abrir("F" + modelo + "_ACT_RS", datos, true, idioma);
                ASSERT_TRUE(f);
                f->activateWindow();
                QApplication::setActiveWindow(f.get());
                QApplication::processEvents();
                auto* cabecera = qobject_cast<ctlTextBox*>(control(*f, objeto, "EPI_COD_1"));
                ASSERT_NE(cabecera, nullptr);
                const auto enfocada = [&]() -> std::string {
                    for (const char* p : {"EPI_COD_1", "MODULO_1_1", "MODULO_2_1", "MODULO_3_1", "IND_CORR_1"}) {
                        auto* caja = qobject_cast<ctlTextBox*>(control(*f, objeto, p));
                        if (caja && QApplication::focusWidget() == caja->cuadro()) return p;
                    }
                    return "";
                };
                responder(c.lista ? std::vector<std::string>{"45300", "1"} : std::vector<std::string>{"1"});
                // The screen active again once a pick list has closed, as the
                // desktop makes it (offscreen nothing does).
                const auto activa = [&] {
                    QApplication::processEvents();
                    if (QApplication::activeWindow() != f.get()) {
                        f->activateWindow();
                        QApplication::setActiveWindow(f.get());
                        QApplication::processEvents();
                    }
                };
                if (c.lista) {
                    auto* boton = ctl::find(f.get(), "cmdL", 0);
                    boton->setFocus();
                    QTest::keyClick(boton, Qt::Key_Space);
                } else {
                    cabecera->Enfocar();
                }
                activa();
                EXPECT_EQ(enfocada(), c.lista ? "MODULO_1_1" : "EPI_COD_1");
                EXPECT_EQ(cabecera->Text().toStdString(), c.lista ? "45300" : "");
                for (const auto& p : c.pasos) {
                    SCOPED_TRACE(p.teclas);
                    for (const char* k = p.teclas; *k; ++k) {
                        QWidget* destino = QApplication::focusWidget();
                        ASSERT_NE(destino, nullptr);
                        if (*k == '\t') QTest::keyClick(destino, Qt::Key_Tab);
                        else QTest::keyClick(destino, *k);
                        activa();
                    }
                    if (*p.foco) {
                        EXPECT_EQ(enfocada(), p.foco);
                    } else {
                        // On past module 2, to whatever the screen holds next.
                        EXPECT_NE(enfocada(), "MODULO_1_1");
                        EXPECT_NE(enfocada(), "MODULO_2_1");
                    }
                    EXPECT_EQ(texto(*f, objeto, "MODULO_1_1"), p.modulo1);
                    EXPECT_EQ(texto(*f, objeto, "MODULO_2_1"), p.modulo2);
                }
                EXPECT_EQ(cabecera->Text().toStdString(), "45300");
                EXPECT_EQ(valor(datos, objeto, "EPIGRAFE_1"), "1453001");
                if (c.lista) kovel::testing::saveWindowPicture(f.get(), "F" + modelo + "_ACT_RS_tras_lista_" + idioma);
            }
        }
    }
    EXPECT_TRUE(m_cajas.boxes().empty()) << ::testing::PrintToString(cajas());
}

TEST_F(Pantallas, TheExtensionListTakesTheTypedCodeAsAValue)
{
    auto datos = nueva("310", 2010, "2");
    auto f = abrir("F310_ACT_RS", datos);
    ASSERT_TRUE(f);
    auto* caja = qobject_cast<ctlTextBox*>(control(*f, "DEC_310", "EPI_COD_1"));
    ASSERT_NE(caja, nullptr);
    for (auto [codigo, filas] : {std::pair{"45300", 2}, {"x' OR '1'='1", 0}}) {
        {
            // As stored: the box is not left as an edited one.
            const QSignalBlocker sinCambio(caja);
            caja->setText(codigo);
        }
        listas();
        responder({""});
        act(*f).cmdL_Click(6);   // the extension list of row 1
        EXPECT_EQ(listas().size(), 1u) << codigo;
        EXPECT_EQ(filasUltimaLista(), filas) << codigo;
        EXPECT_EQ(valor(datos, "DEC_310", "EPIGRAFE_1"), "") << codigo;
    }
    EXPECT_TRUE(m_cajas.boxes().empty()) << ::testing::PrintToString(cajas());
}

TEST_F(Pantallas, ASeriousErrorIsShownInTheScreensLanguage)
{
    auto datos = nueva("391", 2009, "0");
    auto f = abrir("F391_ACT_RS", datos, true, "E");
    ASSERT_TRUE(f);
    responder({"1"});
    teclear(*f, "DEC_391", "EPI_COD_1", "45300");
    teclear(*f, "DEC_391", "MODULO_1_1", "2");
    m_cajas.clear();
    pulsar(*f, 7);
    EXPECT_TRUE(f->isVisible());
    ASSERT_FALSE(m_cajas.boxes().empty());
    EXPECT_EQ(m_cajas.boxes().front().text.rfind("Eremua:", 0), 0u) << m_cajas.boxes().front().text;
    EXPECT_EQ(m_cajas.boxes().front().title, "Araubide erraztuko jarduerak");
}

TEST_F(Pantallas, AcceptMovesOnAndASeriousErrorKeepsTheScreen)
{
    auto datos = nueva("391", 2009, "0");
    auto f = abrir("F391_ACT_RS", datos);
    ASSERT_TRUE(f);
    responder({"1"});
    teclear(*f, "DEC_391", "EPI_COD_1", "45300");
    teclear(*f, "DEC_391", "MODULO_1_1", "2");
    // 45300 has a corrector index: without it the screen stays, with it it saves.
    m_cajas.clear();
    pulsar(*f, 0);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->booAceptar);
    ASSERT_FALSE(m_cajas.boxes().empty());
    EXPECT_NE(m_cajas.boxes().front().text.find("Falta este dato"), std::string::npos);
    teclear(*f, "DEC_391", "IND_CORR_1", "1");
    pulsar(*f, 0);
    EXPECT_TRUE(f->booSiguiente);
    EXPECT_TRUE(f->booAceptar) << ::testing::PrintToString(cajas());
    EXPECT_EQ(consulta("SELECT EPIGRAFE_1 FROM DEC_391"), "1453001");
}

} // namespace
} // namespace pruebas_simplificado
