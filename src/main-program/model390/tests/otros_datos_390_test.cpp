// The other-data screen of a model 390 return driven as a user drives it:
// shares and volumes typed, the totals and the quota attributable to
// Norvela seen after each box left, the help line in the boxes that have
// it, the group line only for a member of a group, and shares that do not
// add up to 100 reported only on accept.
#include "entorno_390.h"

#include "common/widgets/controls.h"
#include "main-program/declarations/declaraciones.h"
#include "main-program/startup/kovel_main.h"
#include "messages/gestor_mensajes.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace pruebas390 {
namespace {

namespace ctl = kovel::controls;
using kovel::Currency;
using kovel::Value;
using pruebas303::importeDe;

// The amount a box shows ("1.234,50").
Currency mostrado(const std::string& texto)
{
    // Drops the dots that group thousands and turns the comma into a decimal point, the form
    // importeDe is given in these tests: "1.234,50" becomes "1234.50".
    std::string s;
    for (char ch : texto)
        if (ch == ',') s += '.';
        else if (ch != '.') s += ch;
    return importeDe(s.c_str());
}

class OtrosDatos390 : public Entorno390 {
protected:
    // ID_DIF is the amount the Norvela share is applied to. It is a disabled box on this screen,
    // so it has to be put into the return before the window opens.
    kovel::CollectionPtr datos57(const char* diferencia)
    {
        auto d = nueva("390", 2009, "0");
        asignar(d, "DEC_390", "ID_DIF", Value(importeDe(diferencia)));
        return d;
    }
};

TEST_F(OtrosDatos390, SharesAndQuotasAreComputedAfterEachBoxLeft)
{
    struct Paso {
        const char* propiedad;
        const char* texto;
    };
    // Box 58 is ID_DIF times the Norvela share over 100, and box 60 is box 58 less CTA_COMP. With
    // 500 and 60 that gives 300, and 200 once 100 is compensated; with 59.99 it gives 299.95.
    struct Caso {
        const char* nombre;
        // Order matters, since each box left runs a recalculation on what has been typed so far.
        // The "0" typed in CTA_COMP changes no amount; it is there to cause a second pass.
        std::vector<Paso> pasos;
        const char* norvela;   // box 52
        const char* total;     // box 56
        const char* cuota;     // box 58
        const char* diferencia; // box 60
    } casos[] = {
        // The quota is computed before the shares are totalled: the pass
        // that finds them all at 0 makes Norvela 100, the next one uses it.
        {"all shares 0 make Norvela 100", {{"VOL_OPER_NV", "1000"}}, "100", "100", "0", "0"},
        {"all shares 0, next recalculation", {{"VOL_OPER_NV", "1000"}, {"CTA_COMP", "0"}}, "100", "100", "500",
         "500"},
        {"60/40", {{"POR_NORV", "60"}, {"POR_RES", "40"}}, "60", "100", "300", "300"},
        {"60/40 less 100.00 to compensate", {{"POR_NORV", "60"}, {"POR_RES", "40"}, {"CTA_COMP", "100"}}, "60",
         "100", "300", "200"},
        {"shares of 99.99 stay as typed", {{"POR_NORV", "59.99"}, {"POR_RES", "40"}}, "59.99", "99.99", "299.95",
         "299.95"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto d = datos57("500");
        auto f = abrir("F390_OTROS_DATOS", d);
        ASSERT_TRUE(f);
        EXPECT_EQ(texto(*f, "DEC_390", "ID_DIF"), "500,00");
        for (const auto& p : c.pasos) teclear(*f, "DEC_390", p.propiedad, p.texto);
        // The return is checked first, for every case. The case whose quota is 0 stops after these
        // four lines; the other four go on to the window and to the check that no message
        // appeared.
        EXPECT_EQ(importe(d, "DEC_390", "POR_NORV"), importeDe(c.norvela));
        EXPECT_EQ(importe(d, "DEC_390", "POR_TOT"), importeDe(c.total));
        EXPECT_EQ(importe(d, "DEC_390", "CTA_NORV"), importeDe(c.cuota));
        EXPECT_EQ(importe(d, "DEC_390", "CTA_DIF"), importeDe(c.diferencia));
        // The screen shows what the data hold.
        if (importeDe(c.cuota) == Currency()) continue;
        // Compared as amounts and not as text, so "300,00" on the screen equals the "300" of the
        // table.
        EXPECT_EQ(mostrado(texto(*f, "DEC_390", "CTA_NORV")), importeDe(c.cuota));
        EXPECT_EQ(mostrado(texto(*f, "DEC_390", "CTA_DIF")), importeDe(c.diferencia));
        EXPECT_EQ(mostrado(texto(*f, "DEC_390", "POR_TOT")), importeDe(c.total));
        EXPECT_EQ(cajas(), std::vector<std::string>{});
    }
}

TEST_F(OtrosDatos390, TotalVolumeAddsTheFiveAdministrationsAndComputedBoxesAreDisabled)
{
    auto d = datos57("0");
    auto f = abrir("F390_OTROS_DATOS", d);
    ASSERT_TRUE(f);
    const char* volumenes[] = {"VOL_OPER_TC", "VOL_OPER_ZE", "VOL_OPER_KA", "VOL_OPER_NV", "VOL_OPER_OS"};
    const char* importes[] = {"1000.10", "2000", "300", "40", "5.05"};
    // The amounts differ in size, so any one left out changes the sum: 1000.10 + 2000 + 300 + 40 +
    // 5.05 = 3345.15. The box shows the same figure with a dot for thousands and a comma for
    // decimals.
    for (int i = 0; i < 5; ++i) teclear(*f, "DEC_390", volumenes[i], importes[i]);
    EXPECT_EQ(importe(d, "DEC_390", "VOL_OPER_TT"), importeDe("3345.15"));
    EXPECT_EQ(texto(*f, "DEC_390", "VOL_OPER_TT"), "3.345,15");
    for (const char* p : {"ID_DIF", "CTA_NORV", "CTA_DIF", "POR_TOT", "VOL_OPER_TT"})
        EXPECT_FALSE(habilitada(*f, "DEC_390", p)) << p;
    // The counterpart of the list above: boxes the user fills stay enabled, so the disabled ones
    // are not the effect of a whole screen being disabled.
    for (const char* p : {"POR_RES", "POR_ZELT", "POR_KRD", "POR_NORV", "POR_OSM", "CTA_COMP", "ING_ZRV", "DEV_ZRV",
                          "VOL_OPER_TC", "MARCA_TR0_NORVELA"})
        EXPECT_TRUE(habilitada(*f, "DEC_390", p)) << p;
}

TEST_F(OtrosDatos390, TheHelpLineShowsOnlyInBoxes59To62ThatHaveIt)
{
    auto f = abrir("F390_OTROS_DATOS", datos57("0"));
    ASSERT_TRUE(f);
    auto* linea = qobject_cast<QLabel*>(ctl::tryFind(f.get(), "LblInformativa", 0));
    ASSERT_NE(linea, nullptr);
    EXPECT_EQ(linea->text(), "");
    const std::string ayuda = KOVEL_MAIN::objGestorMensajes->strMensaje("INF", 0, "C");
    // With an empty help text the boxes with and without help would look alike and the loop would
    // prove nothing, so the test stops here.
    ASSERT_FALSE(ayuda.empty());
    // Boxes with and without help alternate, so a line left over from one box would be seen in the
    // next. "ID_DIF" is disabled and could not take real focus.
    struct Caso {
        const char* propiedad;
        bool conAyuda;
    } casos[] = {{"CTA_COMP", true}, {"POR_NORV", false}, {"ING_ZRV", true}, {"ID_DIF", false},
                 {"DEV_ZRV", true}, {"VOL_OPER_TC", false}};
    for (const auto& c : casos) {
        QWidget* caja = control(*f, "DEC_390", c.propiedad);
        ASSERT_NE(caja, nullptr);
        // The handlers are invoked by name, without moving the focus, which lets a disabled box be
        // tried too. The line must fill on entry and be blank again on leaving, before the next
        // box is entered.
        QMetaObject::invokeMethod(caja, "GotFocus");
        EXPECT_EQ(linea->text().toStdString(), c.conAyuda ? ayuda : "") << c.propiedad;
        QMetaObject::invokeMethod(caja, "LostFocus");
        EXPECT_EQ(linea->text(), "") << "left " << c.propiedad;
    }
}

TEST_F(OtrosDatos390, TheGroupLineShowsOnlyForAMemberOfAGroup)
{
    for (const bool miembro : {false, true}) {
        SCOPED_TRACE(miembro ? "member" : "outside any group");
        auto d = datos57("0");
        if (miembro) {
            // The member round sets the group number together with the tax status in the group;
            // the other round sets neither, so this test does not say what one without the other
            // would show.
            asignar(d, "DECLARANTE", "NUM_GRP", Value("0012"));
            asignar(d, "DECLARANTE", "SIT_TRIB_GRUPO", Value("S"));
        }
        auto f = abrir("F390_OTROS_DATOS", d);
        ASSERT_TRUE(f);
        // Three "lbl" and three "lblDat" labels must appear or hide together; the message names
        // the label and index that did not.
        for (const auto& [nombre, indice] :
             std::vector<std::pair<const char*, int>>{{"lbl", 24}, {"lbl", 25}, {"lbl", 26}, {"lblDat", 10},
                                                      {"lblDat", 11}, {"lblDat", 12}}) {
            QWidget* w = ctl::tryFind(f.get(), nombre, indice);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->isVisibleTo(f.get()), miembro) << nombre << "(" << indice << ")";
        }
        if (miembro) {
            EXPECT_EQ(ctl::caption(ctl::tryFind(f.get(), "lblDat", 10)), "0012");
            // The expected text comes from strSituacionGrupo for the same return, so a change of
            // wording there does not break the test.
            EXPECT_EQ(ctl::caption(ctl::tryFind(f.get(), "lblDat", 11)),
                      KOVEL_MAIN::strSituacionGrupo(d, "C"));
        }
    }
}

TEST_F(OtrosDatos390, SharesNotAddingUpTo100AreReportedOnlyOnAccept)
{
    auto d = datos57("500");
    auto f = abrir("F390_OTROS_DATOS", d);
    ASSERT_TRUE(f);
    // The shares typed below add up to 59.99 + 40 = 99.99, one hundredth short of 100, so even the
    // smallest gap must be reported.
    teclear(*f, "DEC_390", "VOL_OPER_NV", "600");
    teclear(*f, "DEC_390", "VOL_OPER_TC", "400");
    teclear(*f, "DEC_390", "POR_NORV", "59.99");
    teclear(*f, "DEC_390", "POR_RES", "40");
    EXPECT_EQ(cajas(), std::vector<std::string>{});
    // Emptied just before the click, so a message found afterwards comes from accept.
    m_cajas.clear();
    auto* aceptar = qobject_cast<QPushButton*>(ctl::tryFind(f.get(), "cmd", 0));
    ASSERT_NE(aceptar, nullptr);
    aceptar->click();
    QApplication::processEvents();
    ASSERT_FALSE(cajas().empty()) << "the wrong total reported";
    // Accept reports the total but does not round or correct it: the return still holds 99.99.
    EXPECT_EQ(importe(d, "DEC_390", "POR_TOT"), importeDe("99.99"));
}

} // namespace
} // namespace pruebas390
