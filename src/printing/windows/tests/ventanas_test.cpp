// The preview, the page picker and the draft print options, driven for real
// over a page-record file of the test document: three printable pages of
// PRU1 and the unprintable PRU2 between them. Draft prints go to the "PDF"
// printer and are read back with pdftotext.
#include "apoyo_pdf.h"
#include "apoyo_ventanas.h"
#include "impresion_prueba.h"

#include "common/widgets/cls_ges_msg.h"
#include "common/widgets/controls.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/testing/databases.h"
#include "platform/testing/window_picture.h"
#include "printing/gui/impresora_qt.h"
#include "printing/procesador_doc.h"
#include "printing/procesador_impresion.h"
#include "printing/windows/f_lista_paginas.h"
#include "printing/windows/f_opcimp.h"
#include "printing/windows/f_preview.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

using namespace impresion_prueba;
using namespace impresion_pdf;
using namespace apoyo_ventanas;
using kovel::Collection;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace controls = kovel::controls;
namespace fi = B_FUN_IMAGEN;

namespace {

// Fixture that writes a fresh page-record file for each test and opens the preview on it. The
// tests then call the window's click handlers or send it events, and read the result from its
// controls, its public fields, the recorded message boxes or the PDFs produced. Modal windows
// block their caller, so their answers are queued with alAbrir or a timer before the call that
// opens them. The processor and file path are shared through members, and the preview borrows the
// processor.
class Ventanas : public ImpresionPdf {
protected:
    void SetUp() override
    {
        ImpresionPdf::SetUp();
        copia = copiaFichero();
        // The second value differs on purpose from page to page: " ref", "DOS" and "xref" let the
        // draft tests tell the pages apart and see which text counts as the reference.
        copia->ImprimirPagina(valoresDe({{"K_1001", "1,00"}, {"K_1002", " ref"}, {"K_1003", ""}}), "PRU1", "T");
        auto ls = Collection::create();
        ls->add(listaSimple(2001, {"s1"}, valoresDe({{"K_2002", "5"}})), "LS");
        ls->add(listaSimple(2003, {}), "LT");
        // This page lies between the first and second printable ones, so the tests also show that
        // it is left out of the numbering: the preview counts 3 pages.
        copia->booImprimirPagina_y_Anexos("PRU2", valoresDe({{"K_2004", "noimp"}}), ls, false);
        copia->ImprimirPagina(valoresDe({{"K_1001", "2,00"}, {"K_1002", "DOS"}, {"K_1003", ""}}), "PRU1", "T");
        copia->ImprimirPagina(valoresDe({{"K_1001", "3,00"}, {"K_1002", "xref"}, {"K_1003", ""}}), "PRU1", "T");
        // The document is finished before its path is taken, so the tests open a complete file.
        copia->FinalizarDocumento();
        fichero = copia->strFicheroDOC();
        // Drops what was recorded while the document was written; the tests count boxes from zero.
        cajas.clear();
    }
    // Opens the preview as a given type: 0 is without a reference, the others use "REF" and turn
    // on the mark for a copy that is not valid. The fields are filled in before show, since the
    // tests expect a loaded page as soon as this returns.
    std::unique_ptr<impresion::F_PREVIEW> abrir(std::int32_t modo)
    {
        auto v = std::make_unique<impresion::F_PREVIEW>();
        v->strImpresora = "PDF";
        v->strReferencia = modo == 0 ? "" : "REF";
        v->booMostrarEjemplarNoValido = modo != 0;
        // The window gets a plain pointer, so the fixture's processor must outlive it; it does, as
        // the windows are locals of the test body.
        v->objPI = copia.get();
        v->strFichero = fichero;
        v->lngTipoPreview = modo;
        v->resize(1000, 700);
        v->show();
        return v;
    }

    std::vector<std::string> pdfs() const { return trabajosPdf(carpeta / "PDF"); }

    std::shared_ptr<ClsProcesadorImpresion> copia;
    // Read by abrir on each call, so a test can point it at another file and open a second
    // preview.
    std::string fichero;
};

// What one preview type should show: which buttons are visible and what they say.
struct Modo {
    std::int32_t tipo;
    bool imprimirVisible;
    // Compared only when the print button is visible; the empty text of type 1 is never looked at.
    const char* textoImprimir;
    const char* textoCerrar;
    bool borradorVisible;
};

TEST_F(Ventanas, EachModeShowsItsButtonsAndTheFirstPageCentred)
{
    const Modo modos[] = {{0, true, "Imprimir", "Cerrar", true},
                          {1, false, "", "Cerrar", true},
                          {2, true, "Obtener declaración", "Cancelar", false}};
    for (const auto& m : modos) {
        auto v = abrir(m.tipo);
        EXPECT_TRUE(v->booActivo);
        auto* imprimir = control<QPushButton>(v.get(), "cmd", 0);
        EXPECT_EQ(imprimir->isVisible(), m.imprimirVisible) << m.tipo;
        if (m.imprimirVisible)
            EXPECT_EQ(imprimir->text().toStdString(), m.textoImprimir);
        EXPECT_EQ(control<QPushButton>(v.get(), "cmd", 1)->text().toStdString(), m.textoCerrar);
        EXPECT_EQ(control<QPushButton>(v.get(), "cmdPaginacion", 4)->isVisible(), m.borradorVisible);
        EXPECT_EQ(v->windowTitle().toStdString(), "Vista preliminar");
        EXPECT_EQ(control<QPushButton>(v.get(), "cmdPaginacion", 2)->toolTip().toStdString(), "Página siguiente");
        EXPECT_EQ(control<QLineEdit>(v.get(), "txtPagina")->text().toStdString(), "1 / 3");
        EXPECT_EQ(control<QLabel>(v.get(), "lblDescripcionHoja")->text().toStdString(), "Hoja 1");
        EXPECT_TRUE(v->booPaginaCargada());
        // Positions are in units of 15 to the pixel, so the page starts 20 pixels down.
        EXPECT_EQ(v->lngArribaPagina(), 300);
        EXPECT_GE(v->lngIzquierdaPagina(), 0);
        kovel::testing::saveWindowPicture(v.get(), "f_preview_modo_" + std::to_string(m.tipo));
        // Type 1 has no visible print button and is closed with button 1; the others are closed
        // with button 0, which must leave booImprimir set.
        v->cmd_Click(m.tipo == 1 ? 1 : 0);
        EXPECT_FALSE(v->booActivo);
        EXPECT_EQ(v->booImprimir, m.tipo != 1);
    }
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(Ventanas, NavigationFollowsThePositionAndKeysAndPageBoxMoveThroughPages)
{
    auto v = abrir(0);
    // Gives the state of the bar as six digits, for buttons 0, 1, 2, 3, 4 and 6 in that order; 5
    // is left out. "001111" means that first and previous are disabled, as on page 1.
    auto habilitados = [&] {
        std::string r;
        for (int i : {0, 1, 2, 3, 4, 6})
            r += control<QPushButton>(v.get(), "cmdPaginacion", i)->isEnabled() ? '1' : '0';
        return r;
    };
    auto* caja = control<QLineEdit>(v.get(), "txtPagina");
    EXPECT_EQ(habilitados(), "001111");
    tecla(caja, Qt::Key_PageUp);   // consumed, nothing happens on page 1
    EXPECT_EQ(v->lngPaginaActual(), 1);
    tecla(caja, Qt::Key_PageDown);
    EXPECT_EQ(caja->text().toStdString(), "2 / 3");
    EXPECT_EQ(control<QLabel>(v.get(), "lblNumHoja")->text().toStdString(), "1");
    EXPECT_EQ(habilitados(), "111111");
    v->cmdPaginacion_Click(3);
    EXPECT_EQ(caja->text().toStdString(), "3 / 3");
    // On the last page it is next and last, the third and fourth digits, that go off.
    EXPECT_EQ(habilitados(), "110011");
    tecla(caja, Qt::Key_PageDown, Qt::ShiftModifier);   // with Shift the key is not the window's
    EXPECT_EQ(v->lngPaginaActual(), 3);
    v->cmdPaginacion_Click(0);
    EXPECT_EQ(v->lngPaginaActual(), 1);

    // Enter takes the leading number; out of range nothing happens; leaving rewrites.
    caja->setText("2 / 3");
    tecla(caja, Qt::Key_Return);
    EXPECT_EQ(v->lngPaginaActual(), 2);
    caja->setText("0");
    tecla(caja, Qt::Key_Return);
    caja->setText("4");
    tecla(caja, Qt::Key_Return);
    // Neither 0 nor 4 lies within 1 to 3, so the page stays at 2 while the box keeps the typed "4"
    // until it loses the focus.
    EXPECT_EQ(v->lngPaginaActual(), 2);
    EXPECT_EQ(caja->text().toStdString(), "4");
    // The event is sent by hand so that the test does not depend on which window really holds the
    // focus.
    QFocusEvent fuera(QEvent::FocusOut);
    QApplication::sendEvent(caja, &fuera);
    EXPECT_EQ(caja->text().toStdString(), "2 / 3");

    // A page outside the index is told and leaves the bar disabled but the list.
    v->CargarPagina(7, false);
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].text, "No se puede cargar la página 7.");
    EXPECT_EQ(habilitados(), "000001");
    // A failed load does not change the current page.
    EXPECT_EQ(v->lngPaginaActual(), 2);
    v->close();
    EXPECT_FALSE(v->booActivo);
    EXPECT_FALSE(v->booImprimir);
}

TEST_F(Ventanas, TheMovePadAndDraggingMoveThePage)
{
    auto v = abrir(1);
    const auto izquierda = v->lngIzquierdaPagina();
    // One click moves the page 1500 units, which is 100 pixels; the left arrow increases the left
    // position, so four clicks add 6000.
    for (int i = 0; i < 4; ++i)
        v->imgMover_Click(0);
    EXPECT_EQ(v->lngIzquierdaPagina(), izquierda + 6000);
    v->imgMover_Click(1);
    v->imgMover_Click(3);
    v->imgMover_Click(3);
    // One click up adds 1500 and two down take 3000 away: 300 + 1500 - 3000 = -1200.
    EXPECT_EQ(v->lngArribaPagina(), 300 - 1500);
    v->imgMover_Click(2);
    EXPECT_EQ(v->lngIzquierdaPagina(), izquierda + 4500);
    v->imgMover_Click(4);
    // The centre button restores the left position but sets the top to 10, not to the 300 of a
    // newly opened preview.
    EXPECT_EQ(v->lngArribaPagina(), 10);
    EXPECT_EQ(v->lngIzquierdaPagina(), izquierda);
    auto* pagina = control<QLabel>(v.get(), "picPagina");
    // Units become pixels by dividing by 15; the top of 10 is two thirds of a pixel and is rounded
    // up to 1.
    EXPECT_EQ(pagina->pos(), QPoint(izquierda / 15, 1));

    // The grabbed point stays under the pointer.
    raton(pagina, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
    raton(pagina, QEvent::MouseMove, {30, 50}, Qt::LeftButton);
    // The pointer went 20 pixels right and 40 down from the grabbed point: 20 * 15 = 300 and 40 *
    // 15 = 600.
    EXPECT_EQ(v->lngIzquierdaPagina(), izquierda + 300);
    EXPECT_EQ(v->lngArribaPagina(), 10 + 600);
    // Mouse positions are relative to the page label, which has itself moved, so (10, 10) again
    // means that the pointer is on the grabbed point.
    raton(pagina, QEvent::MouseMove, {10, 10}, Qt::LeftButton);   // back where it was grabbed: no move
    EXPECT_EQ(v->lngIzquierdaPagina(), izquierda + 300);
    raton(pagina, QEvent::MouseButtonRelease, {10, 10}, Qt::NoButton);
    raton(pagina, QEvent::MouseMove, {40, 40}, Qt::NoButton);
    // With the button released, a move no longer drags: the top is still 10 + 600.
    EXPECT_EQ(v->lngArribaPagina(), 610);

    // Over an arrow its blue twin shows; a press hides it.
    raton(control<QLabel>(v.get(), "imgMover", 2), QEvent::MouseMove, {5, 5}, Qt::NoButton);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(control<QLabel>(v.get(), "imgAzul", i)->isVisible(), i == 2) << i;
    raton(control<QLabel>(v.get(), "imgMover", 2), QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
    EXPECT_FALSE(control<QLabel>(v.get(), "imgAzul", 2)->isVisible());
    kovel::testing::saveWindowPicture(v.get(), "f_preview_movida");
}

TEST_F(Ventanas, ADraftOfPagesThreeAndOneTwiceIsFourJobsWithTheDraftWordForTheReference)
{
    auto v = abrir(1);
    // Queued before the click on button 4, which does not return until the options window is
    // closed.
    alAbrir<impresion::F_OPCIMP>([](impresion::F_OPCIMP* o) {
        control<QRadioButton>(o, "optOpciones", 2)->setChecked(true);
        control<QLineEdit>(o, "txtRango")->setText("3, 1");
        control<QLineEdit>(o, "txtCopias")->setText("2");
        EXPECT_EQ(control<QComboBox>(o, "cboImpresoras")->currentText().toStdString(), "PDF");
        kovel::testing::saveWindowPicture(o, "f_opcimp");
        o->cmd_Click(0);
    });
    v->cmdPaginacion_Click(4);
    const auto trabajos = pdfs();
    // Two pages by two copies make four jobs, and the whole set is repeated: 3, 1, 3, 1. That is
    // why the even positions below are page 3 and the odd ones page 1.
    ASSERT_EQ(trabajos.size(), 4u);
    std::vector<std::string> textos;
    for (const auto& t : trabajos) {
        EXPECT_EQ(paginasPdf(t), 1);
        textos.push_back(textoPdf(t));
    }
    for (int i : {0, 2}) {
        // "xref" merely contains the reference and must stay as it is. On page 1 the value " ref"
        // is replaced although the preview was given "REF", so case and the leading blank do not
        // count.
        EXPECT_THAT(textos[i], HasSubstr("xref"));
        EXPECT_THAT(textos[i], HasSubstr("3,00"));
    }
    for (int i : {1, 3}) {
        EXPECT_THAT(textos[i], HasSubstr("Borra"));   // the box holds five characters
        EXPECT_THAT(textos[i], ::testing::Not(HasSubstr("ref")));
        EXPECT_THAT(textos[i], HasSubstr("1,00"));
    }
    // Printing a draft neither changes the page on view nor leaves the bar disabled.
    EXPECT_EQ(v->lngPaginaActual(), 1);
    EXPECT_TRUE(control<QPushButton>(v.get(), "cmdPaginacion", 2)->isEnabled());
}

TEST_F(Ventanas, TheProcessorWaitsForThePreviewAndHearsHowItClosed)
{
    // Installing an empty factory returns the earlier one, which is put back at the end of the
    // test.
    auto anterior = impresion::installFabricaVentanaPreview({});
    impresion::instalarVentanaPreview();
    // Three ways out of the window: print, close, and -1 for closing it without any button.
    for (int boton : {0, 1, -1}) {
        QTimer::singleShot(50, [boton] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* p = qobject_cast<impresion::F_PREVIEW*>(w); p && p->isVisible()) {
                    EXPECT_TRUE(p->isMaximized());
                    // The cast is needed because close returns a bool, while both branches of the
                    // conditional must be void.
                    boton < 0 ? void(p->close()) : p->cmd_Click(boton);
                }
        });
        // Starts as the opposite of the expected answer, so a call that leaves it untouched fails:
        // for button 0 it goes in false and must come out true.
        bool solicitada = boton != 0;
        copia->Preview_ModoDeclaracion("ref", "C", "PDF", solicitada);
        EXPECT_EQ(solicitada, boton == 0) << boton;
    }
    EXPECT_TRUE(cajas.boxes().empty());
    impresion::installFabricaVentanaPreview(anterior);
}

TEST_F(Ventanas, ThePagePickerChoosesOnePageOrSeveral)
{
    fi::ListaPropiedadesPtr doc;
    const auto indice = fi::colCargarIndicePaginas(fichero, doc);
    ASSERT_TRUE(indice);
    {
        impresion::F_LISTA_PAGINAS lista;
        lista.objGesMensajes = copia->objGesMensajes();
        lista.lngPaginaSeleccionada = 0;
        lista.colPaginas = indice;
        lista.show();
        auto* lv = control<QTreeWidget>(&lista, "lvPaginas");
        ASSERT_EQ(lv->topLevelItemCount(), 3);
        EXPECT_EQ(lv->headerItem()->text(0).toStdString(), "Pos.");
        EXPECT_EQ(lv->topLevelItem(1)->text(2).toStdString(), "Hoja 1");
        EXPECT_EQ(lista.windowTitle().toStdString(), "Lista de páginas");
        EXPECT_EQ(control<QPushButton>(&lista, "cmd", 0)->text().toStdString(), "&Aceptar");
        // A selected page of 0 matches no position, yet the first row is selected, so a plain
        // accept would pick page 1.
        EXPECT_TRUE(lv->topLevelItem(0)->isSelected());
        kovel::testing::saveWindowPicture(&lista, "f_lista_paginas");
        // The selection has to be removed by hand to reach the refusal for choosing nothing.
        lv->topLevelItem(0)->setSelected(false);
        lista.cmd_Click(0);
        EXPECT_FALSE(lista.booAceptar);
        ASSERT_EQ(cajas.boxes().size(), 1u);
        EXPECT_EQ(cajas.boxes()[0].text, "Debe seleccionar al menos una página.");
        lv->topLevelItem(2)->setSelected(true);
        lv->topLevelItem(1)->setSelected(true);
        lista.cmd_Click(0);
        EXPECT_TRUE(lista.booAceptar);
        // Rows count from 0 and pages from 1. With rows 2 and 1 selected, the earlier in the list
        // wins, whatever the order of selection: row 1 is page 2.
        EXPECT_EQ(lista.lngPaginaSeleccionada, 2);
    }
    {
        impresion::F_LISTA_PAGINAS lista;
        lista.objGesMensajes = copia->objGesMensajes();
        lista.colPaginas = indice;
        lista.booModoSeleccion = true;
        lista.strTituloAlternativo = "Otra lista";
        lista.show();
        EXPECT_EQ(lista.windowTitle().toStdString(), "Otra lista");
        auto* lv = control<QTreeWidget>(&lista, "lvPaginas");
        // In the mode for several pages the check boxes decide, and no row is selected at the
        // start.
        EXPECT_TRUE(lv->selectedItems().isEmpty());
        lv->topLevelItem(2)->setCheckState(0, Qt::Checked);
        lv->topLevelItem(0)->setCheckState(0, Qt::Checked);
        kovel::testing::saveWindowPicture(&lista, "f_lista_paginas_seleccion");
        lista.cmd_Click(0);
        EXPECT_TRUE(lista.booAceptar);
        // The result follows the list and not the order of ticking: row 2 was ticked first, yet
        // page 1 comes before page 3.
        EXPECT_THAT(lista.colPaginasSeleccionadas, ElementsAre(1, 3));
    }
    {
        // No page list is given here, so accepting can only end in the refusal, worded for several
        // pages.
        impresion::F_LISTA_PAGINAS lista;
        lista.objGesMensajes = copia->objGesMensajes();
        lista.booModoSeleccion = true;
        lista.show();
        cajas.clear();
        lista.cmd_Click(0);
        EXPECT_FALSE(lista.booAceptar);
        ASSERT_EQ(cajas.boxes().size(), 1u);
        EXPECT_EQ(cajas.boxes()[0].text, "Debe seleccionar las páginas que desea imprimir.");
        lista.cmd_Click(1);
        EXPECT_FALSE(lista.booAceptar);
        EXPECT_FALSE(lista.isVisible());
    }
}

TEST_F(Ventanas, TheOptionsTakePagesFromThePickerAndRefuseBadRanges)
{
    fi::ListaPropiedadesPtr doc;
    const auto indice = fi::colCargarIndicePaginas(fichero, doc);
    impresion::F_OPCIMP o;
    o.objGestorMensajes = copia->objGesMensajes();
    o.lngPaginaMin = 1;
    o.lngPaginaMax = 3;
    o.lngPaginaActual = 2;
    // The blanks and small letters are deliberate: the name must still find the "PDF" printer, and
    // the window hands back the name as the list has it.
    o.strImpresora = " pdf ";
    o.colPaginasDocumento = *indice;
    o.show();
    EXPECT_EQ(o.windowTitle().toStdString(), "Opciones de impresión");
    EXPECT_EQ(control<QLabel>(&o, "lbl", 0)->text().toStdString(), "Número de copias");
    EXPECT_TRUE(control<QPushButton>(&o, "cmd", 0)->isEnabled());
    // The range box stays disabled until option 2, the range, is chosen.
    EXPECT_FALSE(control<QLineEdit>(&o, "txtRango")->isEnabled());
    control<QRadioButton>(&o, "optOpciones", 2)->setChecked(true);
    EXPECT_TRUE(control<QPushButton>(&o, "cmdRango")->isEnabled());
    alAbrir<impresion::F_LISTA_PAGINAS>([](impresion::F_LISTA_PAGINAS* l) {
        auto* lv = control<QTreeWidget>(l, "lvPaginas");
        lv->topLevelItem(2)->setCheckState(0, Qt::Checked);
        lv->topLevelItem(1)->setCheckState(0, Qt::Checked);
        l->cmd_Click(0);
    });
    o.cmdRango_Click();
    // The picked pages are written into the box as text in list order, though row 2 was ticked
    // before row 1.
    EXPECT_EQ(control<QLineEdit>(&o, "txtRango")->text().toStdString(), "2, 3");
    control<QLineEdit>(&o, "txtRango")->setText("2-4");
    o.cmd_Click(0);
    // "2-4" runs past the last page, 3, so the whole range is refused and not cut to 2-3.
    EXPECT_FALSE(o.booAceptar);
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].text, "El intervalo de páginas indicado no es correcto.");
    // Option 0 prints the current page. The wrong range is still in the box but is not read, so
    // the window now accepts.
    control<QRadioButton>(&o, "optOpciones", 0)->setChecked(true);
    control<QLineEdit>(&o, "txtCopias")->setText("2,5");
    o.cmd_Click(0);
    EXPECT_TRUE(o.booAceptar);
    EXPECT_THAT(o.colPaginas, ElementsAre(2));
    EXPECT_EQ(o.lngCopias, 2);
    EXPECT_EQ(o.strImpresora, "PDF");

    impresion::F_OPCIMP vacia;
    vacia.lngPaginaMin = 1;
    // A highest page below the lowest stands for a document without pages, where there is nothing
    // to accept.
    vacia.lngPaginaMax = 0;
    vacia.show();
    EXPECT_FALSE(control<QPushButton>(&vacia, "cmd", 0)->isEnabled());
}

// A range text and the pages it should give between 1 and 10.
struct Rango {
    const char* texto;
    std::vector<std::int32_t> paginas;   // empty: refused
};

TEST(OpcionesBorrador, RangesCopiesAndThePrinterChoice)
{
    const Rango rangos[] = {
        {"1, 5, 4-8", {1, 5, 4, 5, 6, 7, 8}},
        {" 2 - 3 , 9", {2, 3, 9}},
        {"3,", {3}},
        {"10", {10}},
        {"8-4", {}}, {"0", {}}, {"11", {}}, {"3-12", {}}, {"-2", {}}, {"4-", {}}, {"1-2-3", {}},
        {"", {}}, {"   ", {}}, {",1", {}}, {"1,,2", {}}, {"a", {}}, {"1.5.2", {}},
    };
    for (const auto& r : rangos) {
        // The 99 shows that a successful read replaces the list instead of adding to it.
        std::vector<std::int32_t> paginas = {99};
        EXPECT_EQ(impresion::F_OPCIMP::booLeerIntervalo(r.texto, 1, 10, paginas), !r.paginas.empty()) << r.texto;
        if (!r.paginas.empty())
            EXPECT_EQ(paginas, r.paginas) << r.texto;
    }
    // A comma ends the number, so "2,5" is 2. A point is a decimal point, and halves go to the
    // even neighbour: 2.5 gives 2 and 3.5 gives 4. Text without a number gives 0.
    const std::pair<const char*, std::int32_t> copias[] = {{"1", 1}, {"2,5", 2}, {"2.5", 2}, {"3.5", 4},
                                                           {"abc", 0}, {"-1", -1}, {" 7 ", 7}};
    for (const auto& c : copias)
        EXPECT_EQ(impresion::F_OPCIMP::lngLeerCopias(c.first), c.second) << c.first;
    const std::vector<std::string> impresoras = {"Oficina", "Laser 2", "PDF"};
    // Positions count from 1. An unknown name falls back to the first printer, and 0 means that
    // there are no printers.
    EXPECT_EQ(impresion::F_OPCIMP::intPosicionImpresora(impresoras, " laser 2 "), 2);
    EXPECT_EQ(impresion::F_OPCIMP::intPosicionImpresora(impresoras, "pdf"), 3);
    EXPECT_EQ(impresion::F_OPCIMP::intPosicionImpresora(impresoras, "Ninguna"), 1);
    EXPECT_EQ(impresion::F_OPCIMP::intPosicionImpresora({}, "PDF"), 0);
}

// Every "MSG:" caption and "TTT:" tool tip the windows carry has its text in
// both languages in the read database.
TEST(OpcionesBorrador, EveryKeyTheWindowsCarryHasItsTexts)
{
    impresion::F_PREVIEW preview;
    impresion::F_LISTA_PAGINAS lista;
    impresion::F_OPCIMP opciones;
    // These codes are listed by hand and added to those found on the controls, as a window that is
    // never shown need not carry them as tags or tool tips.
    std::set<std::string> claves = {"PREVISUALIZACION", "TITULO_LISTA_PAGINAS", "TITULO_OPCIONES_IMPRESION",
                                    "IMPRIMIR", "CERRAR", "CANCELAR", "OBTENER_DECLARACION", "BORRADOR",
                                    "POS", "PAG", "DESCRIPCION", "DEBE_SELECCIONAR_PAGINA",
                                    "DEBE_SELECCIONAR_PAGINAS", "ERROR_RANGO_IMPRESION"};
    for (QWidget* v : std::initializer_list<QWidget*>{&preview, &lista, &opciones})
        clavesDeVentana(v, claves);
    // The list above has 14 codes, so at least 16 must come from the windows; this keeps the test
    // from passing when the collecting finds nothing.
    EXPECT_GE(claves.size(), 30u);
    EXPECT_THAT(clavesSinTexto(claves), ::testing::IsEmpty());
}

} // namespace

namespace {

// Closes the preview from inside a box shown while a page loads.
class CerrarAlMostrar : public kovel::MessageBoxHandler {
public:
    explicit CerrarAlMostrar(QWidget* v) : m_v(v) {}
    kovel::MsgAnswer show(const kovel::MessageRequest& r) override
    {
        textos.push_back(r.text);
        // Runs while CargarPagina is still waiting for the answer to its box, the moment at which
        // closing must be refused.
        m_v->close();
        return kovel::MsgAnswer::OK;
    }
    std::vector<std::string> textos;

private:
    // Not owned; the test keeps the window alive for as long as this handler is installed.
    QWidget* m_v;
};

TEST_F(Ventanas, ClosingWhileAPageLoadsIsRefusedAndAnEmptyIndexSaysSo)
{
    auto v = abrir(0);
    auto cerrar = std::make_shared<CerrarAlMostrar>(v.get());
    auto anterior = kovel::installMessageBoxHandler(cerrar);
    v->CargarPagina(9, false);
    // Put back before the later close and the second preview, whose boxes must go to the fixture's
    // recorder.
    kovel::installMessageBoxHandler(anterior);
    EXPECT_THAT(cerrar->textos, ElementsAre("No se puede cargar la página 9."));
    EXPECT_TRUE(v->booActivo);
    EXPECT_TRUE(v->isVisible());
    // The same call succeeds once the load has ended, so the refusal lasts only as long as the
    // loading.
    v->close();
    EXPECT_FALSE(v->booActivo);

    // A file of no printable page: the box for page 1, only the list usable.
    const std::string soloDoc = carpeta / "SOLODOC.TXT";
    {
        const std::string todo = kovel::testing::readFile(kovel::paths::nativePath(fichero));
        // Keeps the first record with its line end, the + 2 covering "\r\n". Binary mode writes
        // those two bytes unchanged, and the unnamed stream closes at the end of the statement, so
        // the file is complete before it is opened.
        std::ofstream(soloDoc, std::ios::binary) << todo.substr(0, todo.find("\r\n") + 2);
    }
    fichero = soloDoc;
    cajas.clear();
    auto vacia = abrir(0);
    EXPECT_THAT(textosCajas(), ElementsAre("No se puede cargar la página 1."));
    EXPECT_FALSE(vacia->booPaginaCargada());
    EXPECT_TRUE(control<QPushButton>(vacia.get(), "cmdPaginacion", 6)->isEnabled());
    EXPECT_FALSE(control<QPushButton>(vacia.get(), "cmdPaginacion", 4)->isEnabled());
    // The window's own print button stays enabled even with no page loaded; only the draft button
    // of the bar is off.
    EXPECT_TRUE(control<QPushButton>(vacia.get(), "cmd", 0)->isEnabled());
}

TEST_F(Ventanas, AFreeDraftKeepsTheReferenceAndADoubleClickPicksAPage)
{
    auto v = abrir(0);
    // Accepts the options untouched, which gives a single job.
    alAbrir<impresion::F_OPCIMP>([](impresion::F_OPCIMP* o) { o->cmd_Click(0); });
    v->cmdPaginacion_Click(4);
    const auto trabajos = pdfs();
    ASSERT_EQ(trabajos.size(), 1u);
    // A preview of type 0 has no reference to look for, so the text of page 1 is printed
    // unchanged.
    EXPECT_THAT(textoPdf(trabajos[0]), HasSubstr("ref"));

    alAbrir<impresion::F_LISTA_PAGINAS>([](impresion::F_LISTA_PAGINAS* l) {
        auto* lv = control<QTreeWidget>(l, "lvPaginas");
        // The selection is cleared first, so that only row 2 is selected when the double click
        // arrives.
        lv->clearSelection();
        lv->topLevelItem(2)->setSelected(true);
        // Emitting the signal does the work of a real double click, which would need the row's
        // place on screen.
        emit lv->itemDoubleClicked(lv->topLevelItem(2), 0);
    });
    v->cmdPaginacion_Click(6);
    EXPECT_EQ(v->lngPaginaActual(), 3);
    EXPECT_EQ(control<QLineEdit>(v.get(), "txtPagina")->text().toStdString(), "3 / 3");
}

} // namespace
