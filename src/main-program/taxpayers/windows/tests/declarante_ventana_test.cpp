// The taxpayer window driven for real from the main window's "Nuevo": field
// rules (tax number completion, duplicate number refused on leaving, heading
// completion and lookup, section "0"), validation with the focus on the
// first wrong field, the insert, and the same taxpayer reopened with its
// number locked. Pictures go to test-artifacts.
#include "ventanas_prueba.h"

#include "main-program/controls/ctl_text_box.h"
#include "main-program/controls/ctrl_lista.h"
#include "main-program/shell/mdi.h"
#include "main-program/taxpayers/windows/f_declarante.h"

#include "common/widgets/controls.h"
#include "platform/testing/window_picture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace {

using kovel::testing::saveWindowPicture;

// Every test starts with the program running and one stored taxpayer, 00000001R, which serves as
// the duplicate number and as the known row count. The windows are modal, so a test registers its
// steps with cuandoModal before opening one, copies what it sees into locals and checks them after
// the window has closed.
class VentanaDeclarante : public pruebas_ventanas::ConPrograma {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(arrancar());
        ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE, SIT_TRIB_RES) VALUES ('00000001R', 'YA EXISTE SA', 'S')");
    }
    void TearDown() override
    {
        // After a failure the message boxes shown are listed too, since an unexpected box often
        // explains why a step went wrong.
        if (HasFailure())
            for (const auto& b : m_cajas.boxes()) ADD_FAILURE() << b.title << " | " << b.text;
    }
    // Sets the text and calls the leave-field handler directly, because the field rules run there;
    // the keyboard focus is not moved.
    static void escribir(F_DECLARANTE* d, int campo, const char* texto)
    {
        d->txt(campo)->setText(QString::fromUtf8(texto));
        d->txt_LostFocus(campo);
    }
    static std::string texto(F_DECLARANTE* d, int campo) { return d->txt(campo)->Text().toStdString(); }
};

TEST_F(VentanaDeclarante, ANewTaxpayerIsCheckedFieldByFieldValidatedAndSaved)
{
    bool visto = false;
    std::string nifCompletado, epigrafe, descripcion, foco;
    size_t cajasTrasDuplicado = 0;
    bool norvela = false, general = false, descripcionActiva = true;
    cuandoModal<F_DECLARANTE>([&](F_DECLARANTE* d) {
        visto = true;
        norvela = d->boton("chk", 0)->isChecked();
        general = d->boton("opt", 2)->isChecked();
        // "1r" is completed to 00000001R, the number stored by SetUp, so leaving the field refuses
        // it and empties it. This is why nifCompletado is expected to be empty and not the
        // completed number.
        escribir(d, 0, "1r");
        nifCompletado = texto(d, 0);           // a duplicate: refused and emptied
        // Counted at once, before later steps can add boxes of their own, to show that the refusal
        // came from this field.
        cajasTrasDuplicado = m_cajas.boxes().size();
        escribir(d, 0, "12345678Z");
        escribir(d, 6, "1");
        // Field 6 must be filled first, as it holds the section under which the heading is looked
        // up. "453" is completed to "45300", and the description found is written to field 8,
        // which is then disabled.
        escribir(d, 7, "453");
        epigrafe = texto(d, 7);
        descripcion = texto(d, 8);
        descripcionActiva = d->txt(8)->property("Enabled").toBool();
        saveWindowPicture(d, "F_DECLARANTE");
        d->cmd_Click(0);                       // no name: refused, focus on it
        // The focus may be on the text box itself or on a widget inside it, so both count as the
        // name field.
        foco = d->focusWidget() && (d->focusWidget() == d->txt(1) || d->txt(1)->isAncestorOf(d->focusWidget())) ? "NOMBRE" : "?";
        escribir(d, 1, "ARANA ZUBIA MIREN");
        // The refused acceptance left the window open, so the same window is completed and
        // accepted a second time.
        d->cmd_Click(0);
    });
    kovel::controls::findAction(m_mdi, "mnuDec", 0)->trigger();
    ASSERT_TRUE(esperar([&] { return visto && !QApplication::activeModalWidget(); }));

    EXPECT_TRUE(norvela);
    EXPECT_TRUE(general);
    EXPECT_EQ(nifCompletado, "");
    ASSERT_GE(cajasTrasDuplicado, 1u);
    EXPECT_EQ(m_cajas.boxes()[0].text, "Ya existe un declarante con ese NIF.");
    EXPECT_EQ(epigrafe, "45300");
    EXPECT_EQ(descripcion, "Epígrafe 45300");
    EXPECT_FALSE(descripcionActiva);
    EXPECT_EQ(foco, "NOMBRE");
    // The last part joins section and heading: "1" and "45300" give "145300". NORVELA and the
    // general regime were not entered here; they are the choices the new window starts with.
    EXPECT_EQ(valor("SELECT NOMBRE || '|' || SIT_TRIB_RES || '|' || SIT_TRIB_CAS || '|' || PROVINCIA || '|' || ACT_CL "
                    "|| ACT_EPI FROM PERSONAS WHERE NIF = '12345678Z'"),
              "ARANA ZUBIA MIREN|S|Régimen general|NORVELA|145300");

    // The list selects the new taxpayer; reopened, its number cannot change.
    F_DECLARANTE_LISTA* lista = nullptr;
    for (auto* sub : m_mdi->mdiArea()->subWindowList())
        if (auto* l = qobject_cast<F_DECLARANTE_LISTA*>(sub->widget())) lista = l;
    ASSERT_NE(lista, nullptr);
    ASSERT_NE(lista->lista()->colElementoSeleccionado(), nullptr);
    EXPECT_EQ(lista->lista()->colElementoSeleccionado()->item("NIF").toText(), "12345678Z");
    // Stays false if the window never opens, so the check at the end fails in that case as well.
    bool nifBloqueado = false;
    cuandoModal<F_DECLARANTE>([&](F_DECLARANTE* d) {
        nifBloqueado = !d->txt(0)->property("Enabled").toBool();
        saveWindowPicture(d, "F_DECLARANTE_modificar");
        d->cmd_Click(1);
    });
    // The call returns after the callback has closed the window, so the result can be checked
    // without waiting.
    lista->cmd_Click(1);
    EXPECT_TRUE(nifBloqueado);
}

// "Declarante > Nuevo" opens the new taxpayer's window over the list in its
// place: the list fills the main window, maximised, and the menu bar it
// takes away shows nothing, no tab of a list not yet laid out, in either
// language.
TEST_F(VentanaDeclarante, ANewTaxpayersWindowOpensOverTheListInItsPlace)
{
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        m_mdi->strIdioma(idioma);
        bool visto = false;
        cuandoModal<F_DECLARANTE>([&](F_DECLARANTE* d) {
            visto = true;
            QApplication::processEvents();
            const auto marcos = m_mdi->mdiArea()->subWindowList();
            EXPECT_EQ(marcos.size(), 1);
            for (QMdiSubWindow* marco : marcos) {
                EXPECT_TRUE(marco->isMaximized());
                EXPECT_EQ(marco->size(), m_mdi->mdiArea()->viewport()->size());
            }
            int entradas = 0;
            // Actions can remain in the menu bar while hidden, so the visible ones are counted and
            // not the actions present.
            for (QAction* a : m_mdi->menuBar()->actions()) entradas += a->isVisible() ? 1 : 0;
            EXPECT_EQ(entradas, 0);
            saveWindowPicture(m_mdi, std::string("F_DECLARANTE_LISTA_nuevo_") + idioma);
            d->cmd_Click(1);
        });
        kovel::controls::findAction(m_mdi, "mnuDec", 0)->trigger();
        ASSERT_TRUE(esperar([&] { return visto && !QApplication::activeModalWidget(); }));
        // The list is closed and its frame waited for, because the next language expects to find
        // exactly one frame, opened in that language.
        for (QMdiSubWindow* marco : m_mdi->mdiArea()->subWindowList()) marco->close();
        ASSERT_TRUE(esperar([&] { return m_mdi->mdiArea()->subWindowList().isEmpty(); }));
    }
}

TEST_F(VentanaDeclarante, ChoosingAGroupMakesTheEntityDominantUnlessARoleIsChosenAlready)
{
    bool visto = false;
    std::vector<std::string> pasos;
    cuandoModal<F_DECLARANTE>([&](F_DECLARANTE* d) {
        visto = true;
        // Adds one line per step: the step's name, then the role chosen, then "nif_dom" if field 9
        // is enabled. In "dominada dominada nif_dom" the first word is the step and the second the
        // role.
        auto estado = [&](const char* paso) {
            pasos.push_back(std::string(paso) + (d->boton("optTipo", 0)->isChecked() ? " dominante" : "") +
                            (d->boton("optTipo", 1)->isChecked() ? " dominada" : "") +
                            (d->txt(9)->property("Enabled").toBool() ? " nif_dom" : ""));
        };
        escribir(d, 0, "12345678Z");
        estado("nuevo");
        d->boton("opt", 4)->click();
        // Choosing the group selects role 0 by itself but leaves field 9 disabled; only role 1
        // enables it.
        estado("grupo");
        saveWindowPicture(d, "F_DECLARANTE_grupo");
        d->boton("optTipo", 1)->click();
        estado("dominada");
        // Another situation and the group again: the role chosen stays.
        d->boton("opt", 2)->click();
        // Leaving the group and coming back must not apply role 0 again: "otra vez" expects role 1
        // and an enabled field 9, as before the detour.
        d->boton("opt", 4)->click();
        estado("otra vez");
        d->cmd_Click(1);
    });
    kovel::controls::findAction(m_mdi, "mnuDec", 0)->trigger();
    ASSERT_TRUE(esperar([&] { return visto && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(pasos, (std::vector<std::string>{"nuevo", "grupo dominante", "dominada dominada nif_dom",
                                               "otra vez dominada nif_dom"}));
}

TEST_F(VentanaDeclarante, SectionZeroTakesAFreeDescriptionAndInBasqueTheCaptionsAreBasque)
{
    m_mdi->strIdioma("E");
    bool visto = false, descripcionActiva = false;
    std::string epigrafe, titulo;
    cuandoModal<F_DECLARANTE>([&](F_DECLARANTE* d) {
        visto = true;
        titulo = d->windowTitle().toStdString();
        // Only field 6 is written; its leave-field handling fills field 7 with "000000". Field 8
        // stays enabled here, unlike with section 1, where a heading found disables it.
        escribir(d, 6, "0");
        epigrafe = texto(d, 7);
        descripcionActiva = d->txt(8)->property("Enabled").toBool();
        saveWindowPicture(d, "F_DECLARANTE_euskera");
        d->cmd_Click(1);
    });
    // Opens the list and the new taxpayer's window through the main window's method instead of the
    // menu action used by the other tests.
    m_mdi->ListaDeclarantes(true, QString());
    ASSERT_TRUE(esperar([&] { return visto && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(titulo, "Aitortzailearen datuak");
    EXPECT_EQ(epigrafe, "000000");
    EXPECT_TRUE(descripcionActiva);
    // The one row is SetUp's: command 1 closed the window without storing what had been entered.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM PERSONAS"), "1");
}

} // namespace
