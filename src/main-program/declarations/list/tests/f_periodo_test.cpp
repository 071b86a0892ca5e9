// The period dialog in new mode, by table: for each tax situation, year
// and monthly-refund mark, the periods offered, the model the period's place
// presets, the dates, and the refusals (PAN 79, 93, 94, the checks of the
// screen); the 303 December notice shown once and then switched off.
#include "lista_prueba.h"

#include "main-program/declarations/declaracion.h"
#include "main-program/declarations/list/f_periodo.h"
#include "main-program/declarations/list/frm_msg_informativo.h"
#include "main-program/startup/kovel_main.h"

#include "common/zeg_fini.h"
#include "main-program/startup/programa.h"
#include "objects/gestor_objetos.h"
#include "platform/testing/tab_round.h"
#include "platform/testing/window_picture.h"

#include "common/widgets/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>

namespace pruebas_lista {
namespace {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;

class Periodo : public ConPrograma {
protected:
    void SetUp() override { ASSERT_TRUE(arrancar()) << ::testing::PrintToString(cajas()); }

    // A new return's collection for a taxpayer with the marks given
    // ("RES", "GE", "SIMP", "GRUPO", "RDM", "DOM").
    CollectionPtr nueva(const std::string& marcas)
    {
        auto& o = *KOVEL_MAIN::objGestorObjetos;
        auto dte = Collection::create();
        o.booCrearObjeto("DECLARANTE", dte);
        const auto marca = [&](const char* m) { return Value(marcas.find(m) != std::string::npos ? "S" : "N"); };
        o.AsignarValor("DECLARANTE", "NIF", Value(kNif), dte);
        o.AsignarValor("DECLARANTE", "NOMBRE", Value("Zubiaurre Torres, Ane"), dte);
        o.AsignarValor("DECLARANTE", "PROVINCIA", Value("Norvela"), dte);
        o.AsignarValor("DECLARANTE", "SIT_TRIB_RES", marca("RES"), dte);
        o.AsignarValor("DECLARANTE", "SIT_TRIB_GE", marca("GE"), dte);
        o.AsignarValor("DECLARANTE", "SIT_TRIB_SIMP", marca("SIMP"), dte);
        o.AsignarValor("DECLARANTE", "SIT_TRIB_GRUPO", marca("GRUPO"), dte);
        o.AsignarValor("DECLARANTE", "RDM", marca("RDM"), dte);
        o.AsignarValor("DECLARANTE", "MR_DOMINANTE", marca("DOM"), dte);
        auto datos = Collection::create();
        datos->add(dte, "DECLARANTE");
        clsDeclaracion d;
        EXPECT_TRUE(d.booNUEVA(datos));
        return datos;
    }
    std::unique_ptr<F_PERIODO> abrir(const std::string& marcas)
    {
        auto d = std::make_unique<F_PERIODO>();
        d->colDatos = nueva(marcas);
        d->booALTA = true;
        d->show();
        esperar([&] { return d->isVisible(); });
        return d;
    }
};

void elegirEjercicio(F_PERIODO& d, const char* ejercicio)
{
    d.cboEjercicio()->setCurrentIndex(d.cboEjercicio()->findText(ejercicio));
}

TEST_F(Periodo, SituationYearAndRefundMarkGiveThePeriodsAndTheModel)
{
    struct Caso {
        const char* marcas;
        const char* ejercicio;
        int filas;             // periods offered
        const char* primera;   // text of the first
        const char* modelo0;   // model preset by the first row
        const char* modelo1;   // by the second row ("" none)
    };
    const Caso casos[] = {
        {"RES", "2010", 4, "Primer trimestre", "303", "303"},
        {"RES", "2009", 5, "Anual", "390", "303"},
        {"RES RDM", "2010", 12, "Enero", "303", "303"},
        {"RES RDM", "2009", 13, "Anual", "390", "303"},
        {"GE", "2009", 13, "Anual", "", ""},
        {"SIMP", "2006", 1, "Anual", "391", ""},
        {"SIMP", "2008", 5, "Anual", "391", "310"},
        {"SIMP", "2010", 4, "Primer trimestre", "310", "310"},
        {"GRUPO", "2009", 13, "Anual", "390", "322"},
        {"GRUPO", "2010", 12, "Enero", "322", "322"},
        {"GRUPO DOM", "2010", 12, "Enero", "", ""},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.marcas) + " " + k.ejercicio);
        auto d = abrir(k.marcas);
        elegirEjercicio(*d, k.ejercicio);
        ASSERT_EQ(d->cboEjercicio()->currentText().toStdString(), k.ejercicio);
        EXPECT_EQ(d->cboPeriodo()->count(), k.filas);
        EXPECT_EQ(d->cboPeriodo()->itemText(0).toStdString(), k.primera);
        const auto modelo = [&] {
            for (const char* m : {"optRG", "optSimp", "optGrupo"})
                for (int i = 0; i < 4; ++i)
                    if (auto* o = qobject_cast<QRadioButton*>(kovel::controls::tryFind(d.get(), m, i)); o && o->isChecked())
                        return kovel::controls::tagOf(o);
            return std::string();
        };
        d->cboPeriodo()->setCurrentIndex(0);
        EXPECT_EQ(modelo(), k.modelo0);
        if (k.filas > 1) {
            d->cboPeriodo()->setCurrentIndex(1);
            EXPECT_EQ(modelo(), k.modelo1);
        }
        // Only the group situation can be chosen by a group member, and
        // only the dominant entity sees the aggregated model.
        const bool grupo = std::string(k.marcas).find("GRUPO") != std::string::npos;
        EXPECT_EQ(d->opcion("Opt", 4)->isEnabled(), grupo);
        EXPECT_EQ(d->opcion("Opt", 2)->isEnabled(), !grupo);
        EXPECT_EQ(d->opcion("optGrupo", 1)->isVisibleTo(d.get()), std::string(k.marcas).find("DOM") != std::string::npos);
    }
    EXPECT_TRUE(m_cajas.boxes().empty()) << ::testing::PrintToString(cajas());
}

TEST_F(Periodo, DatesAndTheRefundBoxRedoTheConfiguration)
{
    auto d = abrir("RES");
    elegirEjercicio(*d, "2010");
    d->cboPeriodo()->setCurrentIndex(3);
    EXPECT_EQ(d->strFechaInicio(), "1/10/2010");
    EXPECT_EQ(d->strFechaFin(), "31/12/2010");
    // Ticking the monthly-refund box turns the quarters into months.
    d->opcion("Opt", 2)->setChecked(false);
    d->opcion("Opt", 0)->setChecked(true);
    d->opcion("Opt", 2)->setChecked(true);
    ASSERT_TRUE(kovel::controls::find(d.get(), "chkRDM", 0)->isEnabled());
    qobject_cast<QCheckBox*>(kovel::controls::find(d.get(), "chkRDM", 0))->setChecked(true);
    EXPECT_EQ(d->cboPeriodo()->count(), 12);
    d->cboPeriodo()->setCurrentIndex(1);
    EXPECT_EQ(d->strFechaInicio(), "1/2/2010");
    EXPECT_EQ(d->strFechaFin(), "28/2/2010");
}

TEST_F(Periodo, RefusalsKeepTheDialogOpen)
{
    struct Caso {
        const char* marcas;
        const char* ejercicio;
        int periodo;           // -1 none
        bool quitarModelo;     // the preset model cleared by hand
        const char* texto;     // the box's text
    };
    const Caso casos[] = {
        {"RES", "2010", -1, false, "Seleccione la situación tributaria y el periodo."},
        {"RES", "2010", 0, true, "Seleccione el modelo del régimen general."},
        {"GRUPO DOM", "2010", 0, false, "Seleccione el modelo del grupo de entidades."},
        {"SIMP", "2010", 0, true, "Seleccione el modelo del régimen simplificado."},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.texto);
        auto d = abrir(k.marcas);
        elegirEjercicio(*d, k.ejercicio);
        d->cboPeriodo()->setCurrentIndex(k.periodo);
        if (k.quitarModelo)
            for (const char* m : {"optRG", "optSimp"})
                for (int i : {1, 2, 3})
                    if (auto* o = qobject_cast<QRadioButton*>(kovel::controls::tryFind(d.get(), m, i))) {
                        o->setAutoExclusive(false);
                        o->setChecked(false);
                        o->setAutoExclusive(true);
                    }
        m_cajas.clear();
        d->Cmd_Click(0);
        EXPECT_FALSE(d->booAceptar);
        EXPECT_TRUE(d->isVisible());
        ASSERT_EQ(m_cajas.boxes().size(), 1u) << ::testing::PrintToString(cajas());
        EXPECT_EQ(m_cajas.boxes()[0].text, k.texto);
        EXPECT_EQ(m_cajas.boxes()[0].title, "Periodo/Situación Tributaria");
    }
}

TEST_F(Periodo, AcceptedNewReturnCarriesItsChoicesAndTheDecemberNoticeCanBeSwitchedOff)
{
    // In the register: accepted, the notice shown once, ticked off.
    int avisos = 0;
    paso("aviso", modal<frmMsgInformativo>(), [&avisos](QWidget* w) {
        auto* a = static_cast<frmMsgInformativo*>(w);
        ++avisos;
        EXPECT_EQ(a->windowTitle().toStdString(), "Modelo 303 - Diciembre");
        kovel::testing::saveWindowPicture(a, "frmMsgInformativo_303");
        a->findChild<QCheckBox*>("chk")->setChecked(true);
        a->cmd_Click();
    });
    // A large company without the register: December 2010 is a warning of
    // the screen's checks; answered No, the dialog stays.
    {
        auto d = abrir("GE");
        elegirEjercicio(*d, "2010");
        d->cboPeriodo()->setCurrentIndex(11);
        m_cajas.clear();
        m_cajas.answer(kovel::MsgAnswer::No);
        d->Cmd_Click(0);
        EXPECT_FALSE(d->booAceptar) << ::testing::PrintToString(cajas());
        EXPECT_TRUE(d->isVisible());
        EXPECT_FALSE(m_cajas.boxes().empty());
    }
    EXPECT_EQ(avisos, 0);
    for (int vez = 0; vez < 2; ++vez) {
        auto d = abrir("RES RDM");
        elegirEjercicio(*d, "2010");
        d->cboPeriodo()->setCurrentIndex(11);
        m_cajas.clear();
        d->Cmd_Click(0);
        ASSERT_TRUE(d->booAceptar) << ::testing::PrintToString(cajas());
        EXPECT_EQ(d->strModelo, "303");
        const auto dcion = d->colDatos->collection("DECLARACION");
        EXPECT_EQ(dcion->item("MODELO").toText(), "303");
        EXPECT_EQ(dcion->item("PERIODO").toText(), "D");
        EXPECT_EQ(dcion->item("EJERCICIO").toLong().value_or(0), 2010);
        EXPECT_EQ(dcion->item("FEC_FIN").toText(), "31/12/2010");
        EXPECT_EQ(dcion->item("RDM").toText(), "S");
        EXPECT_EQ(dcion->item("ST_RES").toText(), "S");
        EXPECT_EQ(dcion->item("PER_DES").toText(), "Diciembre");
    }
    EXPECT_EQ(avisos, 1);
    EXPECT_EQ(ZEG_FINI::strLeerINI(programa::strFicheroINI(), "Ventanas Informativas", "Info303", ""), "N");
}

// A group's dominant entity by keys only: Tab goes round Ejercicio,
// Período, the group situation, the chosen model of the group (the first
// one when none is chosen yet), help, Aceptar and Cancelar; the arrows
// move between the models and the Tab stop follows the choice.
TEST_F(Periodo, TheGroupsModelIsATabStop)
{
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        auto d = std::make_unique<F_PERIODO>();
        d->colDatos = nueva("GRUPO DOM");
        d->booALTA = true;
        d->strIdioma = idioma;
        d->show();
        // The dialog active again when the main window's activation, asked
        // at start-up, comes in late under it (offscreen only).
        const auto activa = [&] {
            QApplication::processEvents();
            if (QApplication::activeWindow() != d.get()) {
                d->activateWindow();
                QApplication::setActiveWindow(d.get());
            }
        };
        activa();
        elegirEjercicio(*d, "2010");
        d->cboEjercicio()->setFocus();
        const auto vuelta = [&] {
            activa();
            const auto r = kovel::testing::tabRound();
            EXPECT_FALSE(r.trapped);
            return r.stops;
        };
        const auto conModelo = [](const char* modelo) {
            return std::vector<std::string>{"cbo 0", "Opt 4", modelo, "Cmd 2", "Cmd 0", "Cmd 1", "cbo 1"};
        };
        // Nothing chosen yet: the first model that can be chosen.
        ASSERT_FALSE(d->opcion("optGrupo", 0)->isChecked() || d->opcion("optGrupo", 1)->isChecked() ||
                     d->opcion("optGrupo", 2)->isChecked());
        EXPECT_EQ(vuelta(), conModelo("optGrupo 0"));
        const struct {
            Qt::Key tecla;
            const char* foco;
            const char* elegido;   // the model chosen after the key, "" none
        } pasos[] = {
            {Qt::Key_Tab, "cbo 0", ""},        {Qt::Key_Tab, "Opt 4", ""},
            {Qt::Key_Tab, "optGrupo 0", ""},   {Qt::Key_Space, "optGrupo 0", "322"},
            {Qt::Key_Down, "optGrupo 1", "353"}, {Qt::Key_Tab, "Cmd 2", "353"},
            {Qt::Key_Tab, "Cmd 0", "353"},
        };
        int n = 0;
        for (const auto& p : pasos) {
            SCOPED_TRACE(++n);
            QTest::keyClick(QApplication::focusWidget(), p.tecla);
            activa();
            EXPECT_EQ(kovel::testing::controlName(QApplication::focusWidget()), p.foco);
            std::string elegido;
            for (int i : {0, 1, 2})
                if (d->opcion("optGrupo", i)->isChecked()) elegido = kovel::controls::tagOf(d->opcion("optGrupo", i));
            EXPECT_EQ(elegido, p.elegido);
        }
        // The round now stops at the model chosen, not at the others.
        d->cboEjercicio()->setFocus();
        EXPECT_EQ(vuelta(), conModelo("optGrupo 1"));
        kovel::testing::saveWindowPicture(d.get(), std::string("F_PERIODO_grupo_teclas_") + idioma);
    }
}

// The group's models by the arrows alone, none chosen at the start: each
// arrow moves to the next model and chooses it (after the last, the first
// again; Up goes back), and Alt with Aceptar's letter then accepts the
// model chosen, with no box asking for one.
TEST_F(Periodo, TheArrowsChooseTheGroupsModelAndItsLetterAccepts)
{
    int avisos = 0;
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        paso("aviso", modal<frmMsgInformativo>(), [&avisos](QWidget* w) {
            ++avisos;
            static_cast<frmMsgInformativo*>(w)->cmd_Click();
        });
        auto d = std::make_unique<F_PERIODO>();
        d->colDatos = nueva("GRUPO DOM");
        d->booALTA = true;
        d->strIdioma = idioma;
        d->show();
        const auto activa = [&] {
            QApplication::processEvents();
            if (QApplication::activeWindow() != d.get()) {
                d->activateWindow();
                QApplication::setActiveWindow(d.get());
            }
        };
        activa();
        elegirEjercicio(*d, "2010");
        d->cboPeriodo()->setCurrentIndex(0);
        d->cboPeriodo()->setFocus();
        activa();
        const struct {
            Qt::Key tecla;
            const char* foco;
            const char* elegido;   // the model chosen after the key, "" none
        } pasos[] = {
            {Qt::Key_Tab, "Opt 4", ""},          {Qt::Key_Tab, "optGrupo 0", ""},
            {Qt::Key_Down, "optGrupo 1", "353"}, {Qt::Key_Down, "optGrupo 2", "390"},
            {Qt::Key_Down, "optGrupo 0", "322"}, {Qt::Key_Up, "optGrupo 2", "390"},
            {Qt::Key_Left, "optGrupo 1", "353"}, {Qt::Key_Right, "optGrupo 2", "390"},
            {Qt::Key_Up, "optGrupo 1", "353"},
        };
        int n = 0;
        for (const auto& p : pasos) {
            SCOPED_TRACE(++n);
            QTest::keyClick(QApplication::focusWidget(), p.tecla);
            activa();
            EXPECT_EQ(kovel::testing::controlName(QApplication::focusWidget()), p.foco);
            std::string elegido;
            for (int i : {0, 1, 2})
                if (d->opcion("optGrupo", i)->isChecked()) elegido = kovel::controls::tagOf(d->opcion("optGrupo", i));
            EXPECT_EQ(elegido, p.elegido);
        }
        kovel::testing::saveWindowPicture(d.get(), std::string("F_PERIODO_grupo_flechas_") + idioma);
        m_cajas.clear();
        QTest::keyClick(QApplication::focusWidget(), std::string(idioma) == "E" ? Qt::Key_O : Qt::Key_A,
                        Qt::AltModifier);
        EXPECT_TRUE(esperar([&] { return !d->isVisible(); })) << ::testing::PrintToString(cajas());
        EXPECT_TRUE(d->booAceptar) << ::testing::PrintToString(cajas());
        EXPECT_EQ(d->strModelo, "353");
        EXPECT_TRUE(m_cajas.boxes().empty()) << ::testing::PrintToString(cajas());
        EXPECT_TRUE(guionTerminado()) << ::testing::PrintToString(pendientes());
    }
    EXPECT_EQ(avisos, 2);
}

} // namespace
} // namespace pruebas_lista
