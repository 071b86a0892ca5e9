// The taxpayer list driven for real after a real start-up: opened from the
// main window, filtered by letters and by a situation holding a quote, in
// Basque, a taxpayer deleted with its returns, refused locks and exclusive
// access, and the tax-number change carrying the returns. Pictures go to
// test-artifacts.
#include "ventanas_prueba.h"

#include "main-program/controls/ctrl_lista.h"
#include "main-program/shell/mdi.h"
#include "main-program/taxpayers/red_declarantes.h"
#include "main-program/taxpayers/windows/f_declarante.h"
#include "main-program/taxpayers/windows/f_nif.h"
#include "main-program/controls/ctl_text_box.h"

#include "common/widgets/controls.h"
#include "platform/ini_file.h"
#include "platform/text.h"
#include "platform/testing/accelerator_keys.h"
#include "platform/testing/captions_fit.h"
#include "platform/testing/tab_round.h"
#include "platform/testing/window_picture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMdiArea>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>
#include <map>

namespace {

using kovel::MsgAnswer;
using kovel::testing::saveWindowPicture;
using pruebas_ventanas::filas;

// Each test begins with the program started, six taxpayers and two returns stored. Message boxes
// are recorded in m_cajas, which also supplies the answer a test has queued beforehand.
class ListaDeclarantes : public pruebas_ventanas::ConPrograma {
protected:
    void SetUp() override
    {
        // A fatal failure here leaves SetUp at once, and GoogleTest then skips the test body, so
        // no test runs on a program that did not start.
        ASSERT_TRUE(arrancar());
        // Tax numbers and names sort the same way in these rows, so either order gives the same
        // sequence of numbers. D'ARCY and 'especial' put quotes into a name and a situation. Only
        // the first taxpayer has MR_RDM 'S', which the list shows as an asterisk.
        ejecutar(R"(INSERT INTO PERSONAS (NIF, NOMBRE, SIT_TRIB_CAS, SIT_TRIB_EUS, MR_RDM) VALUES
            ('11111111H', 'ARANA ZUBIA, MIREN', 'Régimen general', 'Araubide orokorra', 'S'),
            ('22222222J', 'BENGOETXEA URIBE, ITZIAR', 'RÉGIMEN SIMPLIFICADO', 'Araubide erraztua', 'N'),
            ('33333333P', 'D''ARCY LOPEZ, JUAN', 'Régimen general', 'Araubide orokorra', 'N'),
            ('44444444A', 'DOMINGUEZ RUIZ, ANA', 'Gran empresa', 'Enpresa handia', 'N'),
            ('55555555K', 'ETXEBARRIA GOIKOETXEA, ANE', 'Situación ''especial''', 'Egoera ''berezia''', 'N'),
            ('A12345674', 'ZUBIZARRETA SA', 'Grupo de entidades', 'Erakunde-taldea', 'N'))");
        // Both returns belong to 33333333P: deleting that taxpayer must empty DECLARACIONES, and
        // renumbering it must move exactly two rows.
        ejecutar("INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) VALUES "
                 "('33333333P', '303', '2010', '1T', 1), ('33333333P', '303', '2010', '2T', 1)");
    }
    void TearDown() override
    {
        // The recorded boxes are printed only for a test that has already failed, since an
        // unexpected message often explains the failure.
        if (HasFailure())
            for (const auto& b : m_cajas.boxes()) ADD_FAILURE() << b.title << " | " << b.text;
    }
    // Chooses an entry as a user would. Qt emits activated only for a user's choice, not for
    // setCurrentIndex, so the signal is emitted by hand, after the index is set so that a handler
    // reads the new entry. A text that is not in the combo fails the test, but the assertion
    // returns only from this helper.
    void elegir(F_DECLARANTE_LISTA* l, int combo, const QString& texto)
    {
        QComboBox* c = l->combo(combo);
        const int n = c->findText(texto);
        ASSERT_GE(n, 0) << texto.toStdString();
        c->setCurrentIndex(n);
        emit c->activated(n);
        QApplication::processEvents();
    }
    // Takes the part of each row before the first bar and adds a space, so
    // "22222222J|BENGOETXEA..." becomes "22222222J ". Expected strings therefore end in a space,
    // and an empty list gives an empty string.
    std::string nifs(F_DECLARANTE_LISTA* l)
    {
        std::string r;
        for (const auto& f : filas(l)) r += f.substr(0, f.find('|')) + " ";
        return r;
    }
    // Selects by key, not by row position: the list prepares the selection collection, the number
    // is put in its NIF field, and Posicionar moves to that element. It works the same whatever
    // filter or order is in force.
    void seleccionar(F_DECLARANTE_LISTA* l, const std::string& nif)
    {
        auto s = kovel::Collection::create();
        l->lista()->InicializarColeccionSeleccion(s);
        l->lista()->ModificarCampoElementoSel(s, "NIF", nif);
        l->lista()->Posicionar(s);
    }
};

TEST_F(ListaDeclarantes, OpensFromTheMainWindowAndFiltersByLettersAndSituation)
{
    QAction* abrir = kovel::controls::findAction(m_mdi, "mnuDec", 1);
    ASSERT_TRUE(abrir->isEnabled());
    abrir->trigger();
    F_DECLARANTE_LISTA* l = abrirLista();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->combo(0)->currentText().toStdString(), "(Todos)");
    EXPECT_EQ(l->combo(0)->count(), 27);
    EXPECT_EQ(nifs(l), "11111111H 22222222J 33333333P 44444444A 55555555K A12345674 ");
    EXPECT_EQ(l->lista()->strNumRegistros(), "Nº de declarantes:");
    // Buttons 3 and 11 lead to the returns and the attached documents, whose windows this test
    // program does not have, so they stay disabled.
    EXPECT_FALSE(kovel::controls::find(l, "cmd", 3)->isEnabled());
    EXPECT_FALSE(kovel::controls::find(l, "cmd", 11)->isEnabled());
    saveWindowPicture(l->window(), "F_DECLARANTE_LISTA");
    // captionsCut returns the captions that do not fit their control; comparing with an empty
    // vector makes a failure print which ones.
    EXPECT_EQ(kovel::testing::captionsCut(l), std::vector<std::string>{});

    elegir(l, 0, "B");
    elegir(l, 1, "D");
    // The upper limit is the letter after the one chosen: D gives 'E', so DOMINGUEZ stays and
    // ETXEBARRIA, filed after 'E', drops out.
    EXPECT_EQ(l->strFiltro(), "NOMBRE_DESDE>='B' AND NOMBRE_HASTA<='E'");
    EXPECT_EQ(nifs(l), "22222222J 33333333P 44444444A ");
    saveWindowPicture(l, "F_DECLARANTE_LISTA_filtrada");

    elegir(l, 1, "Z");
    // Z has no following letter, so choosing it removes the upper condition and leaves only the
    // lower one.
    EXPECT_EQ(l->strFiltro(), "NOMBRE_DESDE>='B'");
    elegir(l, 0, "(Todos)");
    // The chosen value contains quotes itself; finding exactly its one taxpayer shows that the
    // condition built from it is still valid SQL.
    elegir(l, 2, QString::fromUtf8("Situación 'especial'"));
    EXPECT_EQ(nifs(l), "55555555K ");
    elegir(l, 2, "(Todos)");
    EXPECT_EQ(l->strFiltro(), "");
    EXPECT_EQ(filas(l).size(), 6u);
    EXPECT_TRUE(m_cajas.boxes().empty());
}

TEST_F(ListaDeclarantes, OpeningAndClosingTheListRewritesTheSettingsOnlyForWhatChanged)
{
    // Every rewrite of the program's settings file, counted.
    static int reescrituras = 0;
    // The static counter outlives the test body, so it is set back to zero for a repeated run in
    // the same process.
    reescrituras = 0;
    kovel::ini::onSaveForTesting = [](const std::filesystem::path& f) {
        // Other settings files may pass through the same hook; only this name counts, in whatever
        // case it is written.
        if (kovel::text::equalsNoCase(f.filename().string(), "KOVEL09.INI")) ++reescrituras;
    };
    // The hook is global to the process. Removing it in a destructor also covers an ASSERT that
    // leaves the test early; otherwise later tests would go on calling it.
    struct Quitar {
        ~Quitar() { kovel::ini::onSaveForTesting = nullptr; }
    } quitar;
    // Returns a bool because ASSERT macros need a function returning void; the caller asserts on
    // the result instead. Closing the frames and then processing events lets the closing work
    // finish before the rewrites are counted.
    const auto abrirYCerrar = [&] {
        F_DECLARANTE_LISTA* l = abrirLista();
        if (!l) return false;
        for (QMdiSubWindow* marco : m_mdi->mdiArea()->subWindowList()) marco->close();
        QApplication::processEvents();
        return true;
    };
    // The first time: what the list saves on opening (its order) and on
    // closing (its layout), each step in one rewrite.
    ASSERT_TRUE(abrirYCerrar());
    EXPECT_LE(reescrituras, 2);
    // Again, with nothing changed: nothing is rewritten.
    reescrituras = 0;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(abrirYCerrar());
    EXPECT_EQ(reescrituras, 0);
    EXPECT_TRUE(m_cajas.boxes().empty());
}

TEST_F(ListaDeclarantes, InBasqueTheSituationsAreBasqueInTheCombosAndTheList)
{
    // "E" opens the list in Basque and "C" in Castilian.
    F_DECLARANTE_LISTA* l = abrirLista("E");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->combo(2)->itemText(0).toStdString(), "(Denak)");
    EXPECT_GE(l->combo(2)->findText("Araubide erraztua"), 1);
    // A row reads number, name, situation and mark, parted by bars. MR_RDM 'N' gives a blank mark
    // and 'S' an asterisk, as the next check on 11111111H shows.
    EXPECT_EQ(filas(l)[1], "22222222J|BENGOETXEA URIBE, ITZIAR|Araubide erraztua| ");
    EXPECT_EQ(filas(l)[0], "11111111H|ARANA ZUBIA, MIREN|Araubide orokorra|*");
    elegir(l, 2, "Enpresa handia");
    // The filter has to change column along with the language: the combo now offers Basque texts,
    // which would match nothing in SIT_TRIB_CAS.
    EXPECT_EQ(l->strFiltro(), "SIT_TRIB_EUS='Enpresa handia'");
    EXPECT_EQ(nifs(l), "44444444A ");
    EXPECT_EQ(kovel::controls::caption(kovel::controls::find(l, "cmd", 0)), "&Berria");
    saveWindowPicture(l, "F_DECLARANTE_LISTA_euskera");
    EXPECT_EQ(kovel::testing::captionsCut(l), std::vector<std::string>{});
}

TEST_F(ListaDeclarantes, DeletesATaxpayerWithItsReturnsAfterTheQuestion)
{
    F_DECLARANTE_LISTA* l = abrirLista();
    ASSERT_NE(l, nullptr);
    seleccionar(l, "33333333P");
    // The answer is queued before the click because the question is asked and answered inside
    // cmd_Click.
    m_cajas.answer(MsgAnswer::No);
    l->cmd_Click(2);
    ASSERT_EQ(m_cajas.boxes().size(), 1u);
    EXPECT_EQ(m_cajas.boxes()[0].title, "Borrar declarante: 33333333P");
    // After No all six taxpayers are still stored, so the same selected row can be deleted by the
    // second click.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM PERSONAS"), "6");

    m_cajas.answer(MsgAnswer::Yes);
    l->cmd_Click(2);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM PERSONAS WHERE NIF = '33333333P'"), "0");
    // Zero in the whole table, not just for this number, is right because no other taxpayer had
    // returns.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM DECLARACIONES"), "0");
    EXPECT_EQ(nifs(l), "11111111H 22222222J 44444444A 55555555K A12345674 ");
}

TEST_F(ListaDeclarantes, ATaxpayerGoneMeanwhileIsReportedAndTheListReloaded)
{
    F_DECLARANTE_LISTA* l = abrirLista();
    ASSERT_NE(l, nullptr);
    seleccionar(l, "44444444A");
    // The row is deleted directly in the database, so the list still shows and selects a taxpayer
    // that no longer exists when modify is pressed.
    ejecutar("DELETE FROM PERSONAS WHERE NIF = '44444444A'");
    l->cmd_Click(1);
    ASSERT_EQ(m_cajas.boxes().size(), 1u);
    EXPECT_NE(m_cajas.boxes()[0].text.find("ya no existe"), std::string::npos);
    // Five rows instead of six prove that the list was read again after the message.
    EXPECT_EQ(filas(l).size(), 5u);
}

// Names that begin with an accented capital, a lower-case letter or Ñ are
// filed under their letter, in both languages: Á under A, É under E, Ñ after
// every N and before O.
TEST_F(ListaDeclarantes, ARangeOfLettersKeepsTheNamesFiledUnderThem)
{
    // These eight join the six of SetUp, making fourteen. The letter in each short number is the
    // one the name must be filed under, so N2 marks ÑARBE as belonging to N.
    ejecutar(R"(INSERT INTO PERSONAS (NIF, NOMBRE, SIT_TRIB_CAS, SIT_TRIB_EUS) VALUES
        ('A1', 'ÁLVAREZ PÉREZ, LUIS', 'Régimen general', 'Araubide orokorra'),
        ('E1', 'ÉCIJA MORENO, ROSA', 'Régimen general', 'Araubide orokorra'),
        ('I1', 'Íñiguez ruiz, pedro', 'Régimen general', 'Araubide orokorra'),
        ('N1', 'NÚÑEZ SOTO, EVA', 'Régimen general', 'Araubide orokorra'),
        ('N2', 'ÑARBE GOÑI, IKER', 'Régimen general', 'Araubide orokorra'),
        ('O1', 'ÓRDOÑEZ VEGA, MARÍA', 'Régimen general', 'Araubide orokorra'),
        ('O2', 'olano arana, jon', 'Régimen general', 'Araubide orokorra'),
        ('U1', 'ÜRIBE-ZUBI SL', 'Régimen general', 'Araubide orokorra'))");
    // One range of letters and the numbers it must keep. For N to O that is "N1 N2 O1 O2", while M
    // to M must keep nothing, so the N names may not slip in early.
    struct Caso {
        const char* desde;
        const char* hasta;
        const char* nifs;
    };
    // The tax numbers kept, in alphabetical order.
    const Caso casos[] = {
        {"A", "A", "11111111H A1"},
        {"B", "D", "22222222J 33333333P 44444444A"},
        {"E", "E", "55555555K E1"},
        {"I", "I", "I1"},
        {"N", "N", "N1 N2"},
        {"O", "O", "O1 O2"},
        {"N", "O", "N1 N2 O1 O2"},
        {"M", "M", ""},
        {"P", "Z", "A12345674 U1"},
        {"Z", "Z", "A12345674"},
    };
    // Sorts the numbers before joining them, so a case checks which names are kept and not how
    // accented names are ordered among themselves. Unlike nifs, it leaves no trailing space.
    auto ordenados = [&](F_DECLARANTE_LISTA* l) {
        std::vector<std::string> v;
        for (const auto& f : filas(l)) v.push_back(f.substr(0, f.find('|')));
        std::sort(v.begin(), v.end());
        std::string r;
        for (const auto& n : v) r += (r.empty() ? "" : " ") + n;
        return r;
    };
    for (const char* idioma : {"C", "E"}) {
        F_DECLARANTE_LISTA* l = abrirLista(idioma);
        ASSERT_NE(l, nullptr) << idioma;
        for (const Caso& c : casos) {
            // Both ends are set for every case, so nothing carries over from the one before.
            // Between the two choices the range may be reversed for a moment, as when E follows B
            // to D; only the final state is checked.
            elegir(l, 0, c.desde);
            elegir(l, 1, c.hasta);
            EXPECT_EQ(ordenados(l), c.nifs) << idioma << " " << c.desde << "-" << c.hasta;
        }
        elegir(l, 0, "A");
        elegir(l, 1, "Z");
        // A to Z must leave out nobody: six taxpayers from SetUp and eight added here, accented
        // and lower-case names included.
        EXPECT_EQ(filas(l).size(), 14u) << idioma;
        saveWindowPicture(l, std::string("F_DECLARANTE_LISTA_acentos_") + (*idioma == 'E' ? "euskera" : "castellano"));
        // Button 4 closes the list, so that the next language opens a new one.
        l->cmd_Click(4);
        QApplication::processEvents();
    }
    EXPECT_TRUE(m_cajas.boxes().empty());
}

// Another copy holding the taxpayer, or the network database.
class RedOcupada : public red_declarantes::Red {
public:
    // With every lock refused, modify and delete must stop before they open a window or ask
    // anything.
    bool booBloquear(const std::string&, const std::string&) override { return false; }
    void Desbloquear(const std::string&, const std::string& v) override { liberados.push_back(v); }
    // The tax-number change needs the database to itself, so this refusal is what stops it.
    bool booConectarAccesoExclusivo() override { return false; }
    bool booConectarAccesoCompartido() override { return true; }
    std::vector<std::string> liberados;
};

// A network that grants every lock and records what is released.
class RedLibre : public red_declarantes::Red {
public:
    bool booBloquear(const std::string&, const std::string& v) override
    {
        // Values are kept in the order they were locked, so a test can check both which taxpayer
        // was locked and how many times.
        bloqueados.push_back(v);
        return true;
    }
    void Desbloquear(const std::string&, const std::string& v) override { liberados.push_back(v); }
    bool booConectarAccesoExclusivo() override { return true; }
    bool booConectarAccesoCompartido() override { return true; }
    std::vector<std::string> bloqueados;
    std::vector<std::string> liberados;
};

// While the list is active it owns the menu: no entry of the main window can
// run, so "Declarante > Abrir" neither opens a second list nor releases the
// lock a refused deletion keeps. Once the list is closed the menu is back.
TEST_F(ListaDeclarantes, TheListOwnsTheMenuWhileItIsActive)
{
    auto red = std::make_shared<RedLibre>();
    // Installed before the list opens, because the opening already releases once and that release
    // has to be recorded.
    red_declarantes::Instalar(red);
    auto listas = [&] {
        int n = 0;
        // Other windows may live in the same area, so only frames whose inner widget is the
        // taxpayer list are counted.
        for (auto* sub : m_mdi->mdiArea()->subWindowList())
            if (qobject_cast<F_DECLARANTE_LISTA*>(sub->widget())) ++n;
        return n;
    };
    auto visibles = [&] {
        int n = 0;
        for (QAction* a : m_mdi->menuBar()->actions()) n += a->isVisible() ? 1 : 0;
        return n;
    };
    const int entradas = visibles();
    ASSERT_GT(entradas, 0);
    F_DECLARANTE_LISTA* l = abrirLista();
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(red->liberados.size(), 1u);  // the opening itself
    seleccionar(l, "33333333P");
    m_cajas.answer(MsgAnswer::No);
    l->cmd_Click(2);
    // The lock is taken before the question is asked, so answering No still leaves one entry. The
    // release count staying at 1 below shows that this lock is kept.
    EXPECT_EQ(red->bloqueados, std::vector<std::string>{"33333333P"});
    EXPECT_EQ(visibles(), 0);
    saveWindowPicture(m_mdi, "F_DECLARANTE_LISTA_menu");
    struct Entrada {
        const char* nombre;
        long indice;
    };
    // The two mnuDec entries could open a window or release the lock, and mnuIdEus could change
    // the language, which the check for "C" after the loop rules out.
    for (const Entrada& e : {Entrada{"mnuDec", 0}, Entrada{"mnuDec", 1}, Entrada{"mnuIdEus", 0}}) {
        QAction* a = kovel::controls::findAction(m_mdi, e.nombre, e.indice);
        EXPECT_FALSE(a->isEnabled()) << e.nombre << e.indice;
        // Triggered although it is disabled, to check the effects as well as the look: still one
        // list and still one release.
        a->trigger();
        QApplication::processEvents();
        EXPECT_EQ(listas(), 1) << e.nombre << e.indice;
        EXPECT_EQ(red->liberados.size(), 1u) << e.nombre << e.indice;
    }
    EXPECT_EQ(m_mdi->strIdioma(), "C");

    l->cmd_Click(4);
    // Closing may finish in later events, so the test waits first for the list to go and then for
    // the menu to return before using the menu again.
    ASSERT_TRUE(esperar([&] { return listas() == 0; }));
    ASSERT_TRUE(esperar([&] { return visibles() == entradas; }));
    QAction* abrir = kovel::controls::findAction(m_mdi, "mnuDec", 1);
    EXPECT_TRUE(abrir->isEnabled());
    abrir->trigger();
    EXPECT_TRUE(esperar([&] { return listas() == 1; }));
    // One release for the first opening and one for the second.
    EXPECT_EQ(red->liberados.size(), 2u);
}

TEST_F(ListaDeclarantes, ATaxpayerOpenElsewhereIsNeitherModifiedNorDeletedNorRenumbered)
{
    auto red = std::make_shared<RedOcupada>();
    red_declarantes::Instalar(red);
    F_DECLARANTE_LISTA* l = abrirLista();
    ASSERT_NE(l, nullptr);
    seleccionar(l, "11111111H");
    bool ventanaAbierta = false;
    // Should the taxpayer window open after all, it is noted and rejected at once, so the modal
    // window cannot hold up the test.
    cuandoModal<F_DECLARANTE>([&](F_DECLARANTE* d) { ventanaAbierta = true; d->reject(); });
    // Modify, delete and change of number in turn; each must produce exactly one box, so the
    // indexes below match this order.
    l->cmd_Click(1);
    l->cmd_Click(2);
    l->cmd_Click(5);
    ASSERT_EQ(m_cajas.boxes().size(), 3u);
    const std::string titulo = "Lista de Declarantes";
    for (int i : {0, 1}) {
        EXPECT_EQ(m_cajas.boxes()[i].title, titulo);
        EXPECT_EQ(m_cajas.boxes()[i].text, "Otro usuario tiene abierto este declarante. Inténtelo más tarde.");
    }
    EXPECT_NE(m_cajas.boxes()[2].text.find("Otro usuario está trabajando"), std::string::npos);
    EXPECT_FALSE(ventanaAbierta);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM PERSONAS"), "6");
}

TEST_F(ListaDeclarantes, ANewNumberCarriesTheReturnsAndIsSelected)
{
    F_DECLARANTE_LISTA* l = abrirLista();
    ASSERT_NE(l, nullptr);
    seleccionar(l, "33333333P");
    // Registered before the click because F_NIF is modal: cmd_Click(5) does not return until the
    // window closes, so its fields must be filled from inside.
    cuandoModal<F_NIF>([&](F_NIF* f) {
        saveWindowPicture(f, "F_NIF");
        // The small j must still be recognised as the stored 22222222J. Each refusal leaves the
        // window open, which is why three attempts fit in one visit.
        f->txt()->setText("22222222j");   // taken
        f->cmd_Click(0);
        f->txt()->setText("1234567");     // malformed
        f->cmd_Click(0);
        f->txt()->setText("12345678Z");
        f->cmd_Click(0);
    });
    l->cmd_Click(5);
    // Two boxes for three attempts: the valid number is accepted without a message.
    ASSERT_EQ(m_cajas.boxes().size(), 2u);
    EXPECT_EQ(m_cajas.boxes()[0].text, "Ya existe un declarante con ese NIF.");
    EXPECT_EQ(m_cajas.boxes()[1].text, "El NIF no es correcto.");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM DECLARACIONES WHERE DEC_NIF = '12345678Z'"), "2");
    EXPECT_EQ(valor("SELECT NIF FROM PERSONAS WHERE NOMBRE LIKE 'D''ARCY%'"), "12345678Z");
    // Checked first because the next line reads through the pointer; with no selection it would
    // crash rather than fail.
    ASSERT_NE(l->lista()->colElementoSeleccionado(), nullptr);
    EXPECT_EQ(l->lista()->colElementoSeleccionado()->item("NIF").toText(), "12345678Z");
}

} // namespace

// Alt and a letter press the one button that carries it, in both languages:
// the keys pressed on the real list, the letters of the taxpayer menu read
// as the menu shows them.
TEST_F(ListaDeclarantes, EachAcceleratorLetterPressesItsOwnButton)
{
    struct Caso {
        const char* idioma;
        Qt::Key tecla;
        int boton;   // index of cmd, -1 none
    };
    // The same letter can mean different buttons in each language: B is button 0 in Basque and
    // button 2 in Castilian, so every case names its language.
    const Caso casos[] = {
        {"E", Qt::Key_B, 0}, {"E", Qt::Key_A, 1}, {"E", Qt::Key_E, 2}, {"E", Qt::Key_T, 3}, {"E", Qt::Key_I, 4},
        {"E", Qt::Key_F, 5}, {"E", Qt::Key_U, 11}, {"C", Qt::Key_M, 1}, {"C", Qt::Key_B, 2}, {"C", Qt::Key_D, 3},
        {"C", Qt::Key_S, 4}, {"C", Qt::Key_O, 11}, {"C", Qt::Key_N, 0}, {"C", Qt::Key_F, 5},
    };
    for (const char* idioma : {"E", "C"}) {
        SCOPED_TRACE(idioma);
        F_DECLARANTE_LISTA* l = abrirLista(idioma);
        ASSERT_NE(l, nullptr);
        // With a taxpayer chosen every command stands ready; the returns
        // and the attached documents have no window in this test program,
        // so their buttons are enabled here as the list enables them once
        // those windows are there.
        seleccionar(l, "33333333P");
        QApplication::processEvents();
        for (int n : {3, 11}) kovel::controls::tryFind(l, "cmd", n)->setEnabled(true);
        for (const Caso& c : casos) {
            // Wrapped in std::string so that the texts are compared and not the addresses of two
            // literals.
            if (std::string(c.idioma) != idioma) continue;
            SCOPED_TRACE(QKeySequence(c.tecla).toString().toStdString());
            QAbstractButton* pulsado = kovel::testing::buttonPressedByAlt(l, c.tecla);
            QWidget* esperado = c.boton < 0 ? nullptr : kovel::controls::tryFind(l, "cmd", c.boton);
            // Compares the widgets themselves, so a letter shared with another button fails even
            // if both captions look right. The message names the button that was really pressed.
            EXPECT_EQ(pulsado, esperado) << (pulsado ? pulsado->text().toStdString() : std::string("none"));
        }
        // The taxpayer menu: each item's letter its own.
        QAction* abrir = kovel::controls::findAction(m_mdi, "mnuDec", 1);
        ASSERT_NE(abrir, nullptr);
        std::map<QString, int> letras;
        for (QMenu* menu : m_mdi->findChildren<QMenu*>()) {
            // The taxpayer menu is recognised by holding the entry that opens the list, not by its
            // title, which depends on the language.
            if (!menu->actions().contains(abrir)) continue;
            for (QAction* a : menu->actions()) {
                // An ampersand marks the letter, as "&Berria" gives Alt+B; a text without one
                // gives an empty sequence and is not counted.
                const QKeySequence m = QKeySequence::mnemonic(a->text());
                if (!m.isEmpty()) ++letras[m.toString()];
            }
        }
        // Without this minimum the loop below would also pass on an empty map, as when the menu
        // was not found.
        EXPECT_GE(letras.size(), 3u);
        for (const auto& [letra, n] : letras) EXPECT_EQ(n, 1) << letra.toStdString();
        l->cmd_Click(4);
        ASSERT_TRUE(esperar([&] {
            for (auto* sub : m_mdi->mdiArea()->subWindowList())
                if (qobject_cast<F_DECLARANTE_LISTA*>(sub->widget())) return false;
            return true;
        }));
    }
}

namespace {

// The taxpayer list driven by keys, in both languages: its list of rows is
// one Tab stop (a round of Tab and one of Shift+Tab come back to it,
// reaching it once), Down and Up move between its rows with the focus
// staying on it.
TEST_F(ListaDeclarantes, TheListOfRowsIsOneTabStopAndItsArrowsMoveBetweenRows)
{
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        F_DECLARANTE_LISTA* l = abrirLista(idioma);
        ASSERT_NE(l, nullptr);
        QTreeWidget* vista = l->lista()->lsvLista();
        // The arrow steps below reach row 2, so at least three rows are needed.
        ASSERT_GT(vista->topLevelItemCount(), 2);
        // Qt reports a focus widget only for the active window, so the window is activated before
        // the focus is set and checked.
        QApplication::setActiveWindow(l->window());
        vista->setFocus();
        vista->setCurrentItem(vista->topLevelItem(0));
        ASSERT_EQ(QApplication::focusWidget(), vista);
        for (const bool atras : {false, true}) {
            SCOPED_TRACE(atras ? "Shift+Tab" : "Tab");
            const kovel::testing::TabRound vuelta = kovel::testing::tabRound(atras);
            EXPECT_FALSE(vuelta.trapped) << ::testing::PrintToString(vuelta.stops);
            // Exactly one: zero would mean the list cannot be reached by Tab, more than one that
            // its rows or parts are separate stops.
            EXPECT_EQ(std::count(vuelta.stops.begin(), vuelta.stops.end(), "lsvLista"), 1)
                << ::testing::PrintToString(vuelta.stops);
            EXPECT_GT(vuelta.stops.size(), 2u) << "the round reached the window's other controls";
        }
        // Starting from row 0, Down leads to 1, Down to 2 and Up back to 1. Each step relies on
        // the row the previous one left.
        const struct {
            Qt::Key tecla;
            int fila;
        } flechas[] = {{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}};
        for (const auto& f : flechas) {
            QKeyEvent tecla(QEvent::KeyPress, f.tecla, Qt::NoModifier);
            QApplication::sendEvent(vista, &tecla);
            EXPECT_EQ(QApplication::focusWidget(), vista);
            EXPECT_EQ(vista->indexOfTopLevelItem(vista->currentItem()), f.fila);
        }
        m_cajas.clear();
    }
}

} // namespace
