// End to end, in the real program offscreen: the main window's
// "Contestación a Requerimiento", "Escrito de Rectificación" and "Recurso de
// Reposición" items open the attached-documents library, and the taxpayer
// list's "Otras Opciones" pop-up hands the selected taxpayer's NIF and name
// to the persons window. An appeal is written from the pop-up, closed,
// reopened from the stored list and printed two copies to "PDF".
#include "ventanas_prueba.h"

#include "main-program/servicios/servicios_documentos.h"
#include "main-program/shell/mdi.h"

#include "attachments/windows/f_aleg_docu.h"
#include "attachments/windows/f_cab_req.h"
#include "attachments/windows/f_identificacion.h"
#include "attachments/windows/f_impresora.h"
#include "attachments/windows/f_lista_documentos.h"
#include "attachments/windows/f_personas.h"
#include "attachments/windows/f_recurso.h"
#include "attachments/windows/f_requer.h"
#include "attachments/windows/f_sol_suspension.h"
#include "common/widgets/controls.h"
#include "common/widgets/flex_grid.h"
#include "main-program/controls/ctl_text_box.h"
#include "main-program/controls/ctrl_lista.h"
#include "platform/collection.h"
#include "platform/process.h"
#include "platform/testing/modal_window.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/window_picture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// Shared fixture for both tests, which start the program themselves with arrancar() and then drive
// it through menu actions and control indices.
class DocumentosAnexosMenu : public pruebas_ventanas::ConPrograma {
protected:
    // Registration is done while the fixture is built, so it precedes arrancar() in either test
    // body. The menu items checked below are expected to be enabled from the moment the program is
    // up.
    DocumentosAnexosMenu() { servicios_documentos::Registrar(); }
};

TEST_F(DocumentosAnexosMenu, MenuItemsAndTheTaxpayerPopUpOpenTheDocuments)
{
    ASSERT_TRUE(arrancar());
    EXPECT_TRUE(kovel::controls::findAction(m_mdi, "mnuRequer", 0)->isEnabled());
    EXPECT_TRUE(kovel::controls::findAction(m_mdi, "mnuEscrito", 0)->isEnabled());
    EXPECT_TRUE(kovel::controls::findAction(m_mdi, "mnuRecurso", 0)->isEnabled());

    for (const char* item : {"mnuRequer", "mnuEscrito", "mnuRecurso"}) {
        std::string abierta;
        // The handler is set before the action is triggered, because a modal dialog can hold its
        // caller until someone closes it. It takes a plain QDialog, so a wrong window is still
        // caught and shows up as a name mismatch below.
        kovel::testing::onModalWindow<QDialog>([&](QDialog* w) {
            abierta = w->objectName().toStdString();
            kovel::testing::saveWindowPicture(w, std::string("desde_menu_") + item);
            w->close();
        });
        kovel::controls::findAction(m_mdi, item, 0)->trigger();
        // Both conditions matter: the handler stores the name before it closes the dialog, so a
        // name alone could be seen with the window still up, and the next item would then be
        // triggered under an open modal.
        ASSERT_TRUE(esperar([&] { return !abierta.empty() && !QApplication::activeModalWidget(); })) << item;
        const std::string esperada = std::string(item) == "mnuRequer"    ? "F_REQUER"
                                     : std::string(item) == "mnuEscrito" ? "F_RECTIF"
                                                                         : "F_RECURSO";
        EXPECT_EQ(abierta, esperada);
    }

    // The row goes in before the list is opened, so the list can show it. Its NIF and name are the
    // values the persons window must receive at the end of the chain.
    ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE, SIT_TRIB_CAS, SIT_TRIB_EUS, MR_RDM) VALUES "
             "('12345678Z', 'GARAI URRUTIA, ANE', 'Régimen general', 'Araubide orokorra', 'N')");
    kovel::controls::findAction(m_mdi, "mnuDec", 1)->trigger();
    F_DECLARANTE_LISTA* lista = abrirLista();
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(kovel::controls::find(lista, "cmd", 11)->isEnabled());
    const auto items = lista->mnuOtrasOpciones()->actions();
    // An assertion, not an expectation, since the lines below index entries 0 to 2 directly.
    ASSERT_EQ(items.size(), 3);
    EXPECT_TRUE(items[0]->isEnabled());
    EXPECT_TRUE(items[1]->isEnabled());
    EXPECT_TRUE(items[2]->isEnabled());
    EXPECT_EQ(items[1]->text().toStdString(), "Contestación a Requerimiento");

    // Copies are kept as strings because the persons window they come from is closed before the
    // comparisons are made.
    std::string nif, nombre;
    bool recorrido = false;
    // Handlers are nested in the order the windows open: each inner one is armed just before the
    // cmd_Click that brings up its window. Index 0 of F_REQUER leads to F_CAB_REQ and index 1 to
    // F_PERSONAS. The flag is set last, so the wait outside ends only after the whole chain has
    // run.
    kovel::testing::onModalWindow<adjuntos::F_REQUER>([&](adjuntos::F_REQUER* principal) {
        kovel::testing::onModalWindow<adjuntos::F_CAB_REQ>([&](adjuntos::F_CAB_REQ* cab) {
            qobject_cast<ctlTextBox*>(kovel::controls::find(cab, "txt", 2))->setText("R-1");
            cab->cmd_Click(0);
        });
        principal->cmd_Click(0);
        kovel::testing::onModalWindow<adjuntos::F_PERSONAS>([&](adjuntos::F_PERSONAS* per) {
            nif = qobject_cast<ctlTextBox*>(kovel::controls::find(per, "txt", 4))->Text().toStdString();
            nombre = qobject_cast<ctlTextBox*>(kovel::controls::find(per, "txt", 5))->Text().toStdString();
            kovel::testing::saveWindowPicture(per, "F_PERSONAS_desde_lista_declarantes");
            per->cmd_Click(1);
        });
        principal->cmd_Click(1);
        principal->close();
        recorrido = true;
    });
    items[1]->trigger();
    ASSERT_TRUE(esperar([&] { return recorrido && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(nif, "12345678Z");
    EXPECT_EQ(nombre, "GARAI URRUTIA, ANE");
    // Every recorded message box counts as a failure and its title and text go into the report;
    // with none recorded the loop adds nothing.
    for (const auto& b : m_cajas.boxes()) ADD_FAILURE() << b.title << " | " << b.text;
}

// The index must name a ctlTextBox: qobject_cast gives null for a control of another class, and
// callers use the result without a check.
ctlTextBox* cajaAnexo(QWidget* w, int i) { return qobject_cast<ctlTextBox*>(kovel::controls::find(w, "txt", i)); }
QCheckBox* marcaAnexo(QWidget* w, int i) { return qobject_cast<QCheckBox*>(kovel::controls::find(w, "chk", i)); }

// The text lands beside the PDF, as "name.pdf.txt". A run that yields no exit code becomes -1 and
// fails the expectation, after which reading still goes ahead. pdftotext is called by bare name,
// so it has to be on the PATH.
std::string textoPdfAnexo(const std::filesystem::path& pdf)
{
    const std::string salida = pdf.string() + ".txt";
    EXPECT_EQ(kovel::process::run({"pdftotext", "-layout", pdf.string(), salida}).value_or(-1), 0);
    return kovel::testing::readFile(salida);
}

TEST_F(DocumentosAnexosMenu, AnAppealWrittenFromThePopUpIsReopenedFromTheListAndPrinted)
{
    const std::filesystem::path carpetaPdf = std::filesystem::path(m_carpeta.path()) / "PDF";
    // Set before the program starts and held until the test ends, because printing comes late in
    // the body.
    kovel::testing::ScopedEnv envPdf("KOVEL_PDF_DIR", carpetaPdf);
    ASSERT_TRUE(arrancar());
    ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE, SIT_TRIB_CAS, SIT_TRIB_EUS, MR_RDM) VALUES "
             "('12345678Z', 'GARAI URRUTIA, ANE', 'Régimen general', 'Araubide orokorra', 'N')");
    kovel::controls::findAction(m_mdi, "mnuDec", 1)->trigger();
    F_DECLARANTE_LISTA* lista = abrirLista();
    ASSERT_NE(lista, nullptr);
    const auto items = lista->mnuOtrasOpciones()->actions();
    ASSERT_EQ(items.size(), 3);

    // Allegations of 160 lines: 9 on the page, the rest on three annex sheets.
    std::string alegaciones;
    // Numbering the lines lets the first and the last be looked for in the PDF. The accents, the ñ
    // and the quotes are there to exercise the conversion of the printed text.
    for (int i = 1; i <= 160; ++i)
        alegaciones += "Línea " + std::to_string(i) + ": la sanción 'S-4' del año 2009 no procede, según el acuerdo nº 7.\n";
    std::string periodo;
    bool escrito = false;
    kovel::testing::onModalWindow<adjuntos::F_RECURSO>([&](adjuntos::F_RECURSO* principal) {
        kovel::testing::onModalWindow<adjuntos::F_PERSONAS>([&](adjuntos::F_PERSONAS* per) {
            EXPECT_EQ(cajaAnexo(per, 4)->Text(), "12345678Z");
            EXPECT_EQ(cajaAnexo(per, 5)->Text(), "GARAI URRUTIA, ANE");
            // Boxes 4 and 5 are absent from the list because the pop-up has already filled them,
            // as the two checks above confirm.
            const std::vector<std::pair<int, const char*>> tecleo = {
                {6, "Kale Nagusia"}, {7, "12"},   {9, "48001"},       {10, "Bilbao"},          {11, "Bizkaia"},
                {0, "2095"},         {1, "0001"}, {2, "16"},          {3, "1234567890"},       {14, "87654321X"},
                {15, "ASESORÍA NORVELA"}, {16, "Plaza Barria"}, {19, "48005"}, {20, "Bilbao"}, {21, "Bizkaia"}};
            for (const auto& [i, t] : tecleo) cajaAnexo(per, i)->setText(t);
            per->cmd_Click(0);
            EXPECT_TRUE(per->booAceptar);
        });
        principal->cmd_Click(0);
        kovel::testing::onModalWindow<adjuntos::F_IDENTIFICACION>([&](adjuntos::F_IDENTIFICACION* id) {
            // click() emits clicked() as a real press does; setChecked() would not.
            marcaAnexo(id, 0)->click();
            cajaAnexo(id, 1)->setText("L-2009/77");
            cajaAnexo(id, 4)->setText("1234,56");
            auto* concepto = qobject_cast<QComboBox*>(kovel::controls::find(id, "cbo", 0));
            concepto->setCurrentIndex(0);
            auto* periodos = qobject_cast<QComboBox*>(kovel::controls::find(id, "cbo", 2));
            // Takes the last period on offer and remembers its text, so the PDF is compared with
            // what was really selected. With an empty combo the index would be -1 and the text
            // empty.
            periodos->setCurrentIndex(periodos->count() - 1);
            periodo = periodos->currentText().toStdString();
            id->cmd_Click(0);
            EXPECT_TRUE(id->booAceptar);
        });
        principal->cmd_Click(1);
        kovel::testing::onModalWindow<adjuntos::F_SOL_SUSPENSION>([&](adjuntos::F_SOL_SUSPENSION* s) {
            marcaAnexo(s, 1)->click();
            cajaAnexo(s, 0)->setText("2500");
            s->cmd_Click(0);
            EXPECT_TRUE(s->booAceptar);
        });
        principal->cmd_Click(4);
        for (int texto : {2, 3}) {
            // One window class serves both texts, so the handler keeps its own copy of the index:
            // 2 enters the long allegations, 3 the single sentence about the guarantee.
            kovel::testing::onModalWindow<adjuntos::F_ALEG_DOCU>([&, texto](adjuntos::F_ALEG_DOCU* v) {
                qobject_cast<QPlainTextEdit*>(kovel::controls::find(v, "txtMemo", 0))
                    ->setPlainText(QString::fromStdString(texto == 2 ? alegaciones : "Justificante del aval bancario."));
                v->cmd_Click(0);
            });
            principal->cmd_Click(texto);
        }
        // No separate save command is clicked before closing; the second half expects to find the
        // appeal in the stored list all the same.
        principal->close();
        escrito = true;
    });
    items[2]->trigger();
    ASSERT_TRUE(esperar([&] { return escrito && !QApplication::activeModalWidget(); }));
    // Guards the later search in the PDF: an empty string is a substring of anything, so that
    // check would pass without proving anything.
    EXPECT_FALSE(periodo.empty());

    // Reopened from the stored list, printed.
    bool impreso = false;
    kovel::testing::onModalWindow<adjuntos::F_RECURSO>([&](adjuntos::F_RECURSO* principal) {
        kovel::testing::onModalWindow<adjuntos::F_LISTA>([&](adjuntos::F_LISTA* l) {
            // Only one appeal has been written in this test, so row 1 must be it, and the sequence
            // number checked after loading is 1.
            l->grid()->Row(1);
            l->cmd_Click(2);
        });
        principal->cmd_Click(7);
        EXPECT_EQ(principal->lngSecuencia(), 1);
        EXPECT_TRUE(kovel::controls::find(principal, "cmd", 5)->isEnabled());
        kovel::testing::onModalWindow<adjuntos::F_IMPRESORA>([&](adjuntos::F_IMPRESORA* v) {
            qobject_cast<QLineEdit*>(kovel::controls::find(v, "txt", 0))->setText("getxo");
            qobject_cast<QLineEdit*>(kovel::controls::find(v, "txt", 1))->setText("2");
            auto* impresoras = v->findChild<QComboBox*>("cboImpresoras");
            // findText() returns -1 when there is no such entry, which would leave the combo
            // without a selection.
            impresoras->setCurrentIndex(impresoras->findText("PDF"));
            v->cmd_Click(0);
        });
        principal->cmd_Click(5);
        principal->close();
        impreso = true;
    });
    items[2]->trigger();
    ASSERT_TRUE(esperar([&] { return impreso && !QApplication::activeModalWidget(); }));
    for (const auto& b : m_cajas.boxes()) ADD_FAILURE() << b.title << " | " << b.text;

    std::vector<std::filesystem::path> pdfs;
    // Iterating over a missing folder would throw; with this test, a print run that produced
    // nothing is reported as 0 files instead of 2.
    if (std::filesystem::exists(carpetaPdf))
        for (const auto& f : std::filesystem::directory_iterator(carpetaPdf))
            if (f.path().extension() == ".pdf") pdfs.push_back(f.path());
    // Directory order is unspecified, so sorting fixes which copy pdfs[0] is for the picture at
    // the end.
    std::sort(pdfs.begin(), pdfs.end());
    ASSERT_EQ(pdfs.size(), 2u);
    const std::string fecha = QDate::currentDate().toString("dd/MM/yyyy").toStdString();
    for (const auto& f : pdfs) {
        const std::string texto = textoPdfAnexo(f);
        // The place was typed as "getxo" and is expected in capitals, followed by the date.
        EXPECT_THAT(texto, ::testing::HasSubstr("GETXO " + fecha));
        EXPECT_THAT(texto, ::testing::HasSubstr("12345678Z"));
        EXPECT_THAT(texto, ::testing::HasSubstr("87654321X"));
        EXPECT_THAT(texto, ::testing::HasSubstr("Modelo 303"));
        EXPECT_THAT(texto, ::testing::HasSubstr(periodo));
        EXPECT_THAT(texto, ::testing::HasSubstr("Diputación Foral de Norvela"));
        EXPECT_THAT(texto, ::testing::HasSubstr("L-2009/77"));
        // The act's amount and the guaranteed amount, in Spanish form.
        EXPECT_THAT(texto, ::testing::HasSubstr("1.234,56"));
        // The amounts were typed bare: "1234,56" must gain its thousands point, and "2500" must
        // become "2.500,00".
        EXPECT_THAT(texto, ::testing::HasSubstr("2.500,00"));
        // The first act and the guarantee marked.
        EXPECT_THAT(texto, ::testing::ContainsRegex("(^|[[:space:]])X([[:space:]]|$)"));
        // Capitals without accents, but with the Ñ kept. The quotes around S-4 must be gone; " +"
        // accepts one or more blanks in their place.
        EXPECT_THAT(texto, ::testing::ContainsRegex("LINEA 1: LA SANCION +S-4 +DEL AÑO 2009 NO PROCEDE, SEGUN"));
        // The last of the 160 lines, which shows that the text was not cut off on the annex
        // sheets.
        EXPECT_THAT(texto, ::testing::HasSubstr("LINEA 160: LA SANCION"));
        EXPECT_THAT(texto, ::testing::HasSubstr("JUSTIFICANTE DEL AVAL BANCARIO."));
        // pdftotext ends each page with a form feed, so 4 means the form page plus three annex
        // sheets. The text before the first one is page one, which must state the same 3.
        EXPECT_EQ(std::count(texto.begin(), texto.end(), '\f'), 4) << texto;
        EXPECT_THAT(texto.substr(0, texto.find('\f')), ::testing::ContainsRegex("Hojas anexas:[[:space:]]+3"));
    }
    // The picture goes outside the test's own folder: to the directory named by the variable, or
    // to "test-artifacts" under the working directory. pdftoppm adds the page number and extension
    // to the base name.
    const char* artefactos = std::getenv("KOVEL_TEST_ARTIFACTS");
    const std::filesystem::path carpeta = artefactos ? artefactos : "test-artifacts";
    std::filesystem::create_directories(carpeta);
    const std::string base = (carpeta / "impreso_REP_desde_programa").string();
    EXPECT_EQ(kovel::process::run({"pdftoppm", "-png", "-r", "60", pdfs[0].string(), base}).value_or(-1), 0);
}

} // namespace
