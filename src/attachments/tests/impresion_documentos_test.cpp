// Printing a stored document as a user does it, offscreen: the print options
// window in both languages (captions, date typing and checks, what it
// remembers in ZEV.INI), and a requirement answer and a rectification
// letter printed from their main windows, two copies to "PDF", their long
// allegations carried onto annex sheets; a document failing its check and a
// cancelled options window print nothing.
#include "entorno_adjuntos.h"

#include "attachments/gestor_periodos.h"
#include "attachments/impresion.h"
#include "attachments/varglobal.h"
#include "attachments/windows/f_impresora.h"
#include "attachments/windows/f_requer.h"

#include "printing/procesador_impresion.h"

#include "common/b_utilidades_comun.h"
#include "common/widgets/controls.h"
#include "messages/gestor_mensajes.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/testing/modal_window.h"
#include "platform/testing/captions_fit.h"
#include "platform/testing/window_picture.h"
#include "platform/value.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace adjuntos::pruebas {
namespace {

// Index 0 is the locality, 1 the interested party's copies, 2 the field hidden outside
// administration use, and 3 the date. The result is null if the control found is not a line edit.
QLineEdit* campoOpciones(QWidget* w, int i) { return qobject_cast<QLineEdit*>(kovel::controls::find(w, "txt", i)); }

// Sends one key press per character so that the window's own key handling runs, which setText
// would pass by. A digit gets its own key ('3' gives Key_0 + 3); any other character goes as Key_A
// with its real text, enough to stand for a letter.
void teclearOpciones(QLineEdit* campo, const QString& texto)
{
    for (QChar c : texto) {
        QKeyEvent tecla(QEvent::KeyPress, c.isDigit() ? Qt::Key_0 + (c.unicode() - '0') : Qt::Key_A, Qt::NoModifier,
                        QString(c));
        QApplication::sendEvent(campo, &tecla);
    }
}

// The event is sent straight to the field, so the leaving code runs without the field ever having
// had the focus.
void dejarCampo(QLineEdit* campo)
{
    QFocusEvent fuera(QEvent::FocusOut);
    QApplication::sendEvent(campo, &fuera);
}

// Declared ahead because the fixture below calls it before its definition.
std::string textoPdf(const fs::path& pdf);

class ImpresionAdjuntos : public EntornoAdjuntos {
protected:
    // The expected texts come from the same message store as the library's, so a reworded message
    // doesn't break a test. It needs a started library.
    std::string mensajePAN(int codigo, const std::string& idioma)
    {
        return objGestorMensajes->strMensaje("PAN", codigo, idioma);
    }
    std::string rutaINI() const
    {
        return B_Utilidades_Comun::strExpandirRuta("($WINDIR)", F_IMPRESORA::kFicheroINI);
    }
    std::string ini(const char* clave)
    {
        // The default "<nada>" tells a key that was never written from one stored empty.
        return B_Utilidades_Comun::strLeerINI("($WINDIR)", F_IMPRESORA::kFicheroINI, F_IMPRESORA::kSeccionINI, clave,
                                              "<nada>");
    }
    // The folder may be missing before the first print, which gives an empty list. The .txt files
    // that textoPdf leaves beside the PDFs are not counted, and sorting is needed because a
    // directory is read in no fixed order.
    std::vector<fs::path> pdfs() const
    {
        std::vector<fs::path> r;
        if (fs::exists(carpetaPdf))
            for (const auto& f : fs::directory_iterator(carpetaPdf))
                if (f.path().extension() == ".pdf" && fs::file_size(f.path()) > 0) r.push_back(f.path());
        std::sort(r.begin(), r.end());
        return r;
    }

    // A stored document of the kind, its taxpayer and representative.
    void guardarDocumento(clsDocumento& doc, const std::string& concepto, const std::string& alegaciones)
    {
        auto bd = bdUsuario();
        kovel::db::DbError err;
        // NUM_REQ is named for the requirement alone. The same flag adds the column and its value,
        // so the two lists keep the same length and order.
        const bool req = std::string(doc.tipo().strCodigo) == "REQ";
        const std::string sql =
            std::string("INSERT INTO ") + doc.tipo().strTabla + " (SECUENCIA, ORGANO, " +
            (req ? "NUM_REQ, " : "") +
            "CONC_IMP, EJERCICIO, PERIODO, CON_NIF, CON_NOM, REP_NIF, REP_NOM, ALEGACION, DOCUMENTACION) VALUES "
            "(1, 'Oficina guardada', " +
            (req ? "'R-2009/15', " : "") + "?, 2009, '2', '12345678Z', 'GARAI URRUTIA, ANE', '87654321X', "
            "'ASESORÍA NORVELA', ?, 'Copia de la factura F-12.\nJustificante de pago.')";
        // The two marks are bound in the order they stand: concept, then allegations. A failed
        // ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(bd->execute(sql, err, std::vector<kovel::Value>{kovel::Value(concepto), kovel::Value(alegaciones)}))
            << err.description;
        ASSERT_TRUE(bd->execute("INSERT INTO PERSONAS (NIF, NOMBRE, VIA, NUMERO, COD_POSTAL, MUNICIPIO, PROVINCIA) "
                                "VALUES ('12345678Z', 'GARAI URRUTIA, ANE', 'Kale Nagusia', '12', '48001', 'Bilbao', "
                                "'Bizkaia'), ('87654321X', 'ASESORÍA NORVELA', 'Plaza Barria', '3', '48005', "
                                "'Bilbao', 'Bizkaia')",
                                err))
            << err.description;
        // Points the document at the row just stored, whose SECUENCIA is 1.
        doc.lngSecuencia = 1;
    }
    // Takes the first concept of the document's period instead of writing one out, so callers use
    // it after arrancar.
    std::string concepto(clsDocumento& doc) { return doc.objPeriodo->colConceptos()->collection(1)->item("CAS").toText(); }
    // Prints a stored appeal of the sequence to "PDF", signed in Getxo, from
    // its main window; the text of the one PDF file made ("" when none).
    std::string imprimirRecursoEnPdf(clsRecurso& doc, std::int32_t secuencia)
    {
        doc.lngSecuencia = secuencia;
        QDialog principal;
        principal.setWindowTitle("Recurso de Reposición");
        clsImpresion impresion;
        // Set up before printing, because ImprimirDocumento doesn't come back until the options
        // window is closed, and this handler is what fills and accepts it.
        kovel::testing::onModalWindow<F_IMPRESORA>([&](F_IMPRESORA* v) {
            campoOpciones(v, 0)->setText("Getxo");
            auto* impresoras = v->findChild<QComboBox*>("cboImpresoras");
            impresoras->setCurrentIndex(impresoras->findText("PDF"));
            v->cmd_Click(0);
        });
        ImprimirDocumento(&principal, doc, impresion, "C");
        // Any recorded box fails the test, so a test printing more than once must clear old ones
        // first.
        for (const auto& c : cajas.boxes()) ADD_FAILURE() << c.title << ": " << c.text;
        const auto ficheros = pdfs();
        // One copy makes one file, and the whole folder is looked at, so a caller printing again
        // must empty it between prints.
        EXPECT_EQ(ficheros.size(), 1u);
        return ficheros.size() == 1 ? textoPdf(ficheros[0]) : std::string();
    }

    fs::path carpetaPdf = fs::path(datos / "PDF");
    // The same folder as carpetaPdf, inside the private data folder. The base class owns datos, so
    // it is already built when these two members are initialised.
    kovel::testing::ScopedEnv envPdf{"KOVEL_PDF_DIR", datos / "PDF"};
};

// mostrado is what the field must show after typing, also when the date is then refused.
struct CasoFecha {
    const char* idioma;
    const char* tecleado;
    const char* mostrado;
    bool valida;
};

TEST_F(ImpresionAdjuntos, TheDateIsTypedAndCheckedInTheLanguagesOrder)
{
    clsRequerimiento doc;
    ASSERT_TRUE(arrancar(doc));
    // The slashes follow the language: after the second and fourth digits in "C", after the fourth
    // and sixth in "E". So 31012010 typed in "E" shows 3101/20/10 and fails, there being no month
    // 20. The x in 3101x2010 is dropped, and 31 February fails in both orders.
    const CasoFecha casos[] = {
        {"C", "31022010", "31/02/2010", false}, {"C", "31012010", "31/01/2010", true},
        {"C", "3101x2010", "31/01/2010", true}, {"E", "20100131", "2010/01/31", true},
        {"E", "20100231", "2010/02/31", false}, {"E", "31012010", "3101/20/10", false},
    };
    for (const auto& c : casos) {
        cajas.clear();
        // A new window for each case, with its language set before show, since the date it opens
        // with already follows that order.
        F_IMPRESORA ventana;
        ventana.strIdioma = c.idioma;
        ventana.booAdministracion = false;
        ventana.show();
        QLineEdit* fecha = campoOpciones(&ventana, 3);
        const QString hoy = QDate::currentDate().toString(std::string(c.idioma) == "E" ? "yyyy/MM/dd" : "dd/MM/yyyy");
        EXPECT_EQ(fecha->text(), hoy);
        // Backspace empties the whole field.
        QKeyEvent borrar(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(fecha, &borrar);
        EXPECT_TRUE(fecha->text().isEmpty());
        teclearOpciones(fecha, c.tecleado);
        EXPECT_EQ(fecha->text().toStdString(), c.mostrado) << c.tecleado;
        // The locality is filled in so that the date is the only thing left to refuse.
        campoOpciones(&ventana, 0)->setText("Bilbao");
        ventana.cmd_Click(0);
        EXPECT_EQ(ventana.booAceptarPulsado(), c.valida) << c.tecleado;
        if (c.valida) {
            EXPECT_TRUE(cajas.boxes().empty());
            EXPECT_EQ(ventana.strValorParametro("FEC"), c.mostrado);
        } else {
            ASSERT_EQ(cajas.boxes().size(), 1u) << c.tecleado;
            EXPECT_EQ(cajas.boxes()[0].text, mensajePAN(21, c.idioma));
            EXPECT_EQ(cajas.boxes()[0].title, mensajePAN(24, c.idioma));
            // A refused date leaves the window open for correction.
            EXPECT_TRUE(ventana.isVisible());
        }
    }
}

// Three windows in turn share one settings file: the first accepts and stores, the second shows
// what was stored and cancels, the third is asked for unknown keys. The order matters, as each
// block relies on what the one before left.
TEST_F(ImpresionAdjuntos, OptionsAreRememberedOnAcceptOnlyAndCheckedFirst)
{
    clsRequerimiento doc;
    ASSERT_TRUE(arrancar(doc));
    {
        // First use: nothing stored.
        F_IMPRESORA ventana;
        ventana.booAdministracion = false;
        ventana.show();
        EXPECT_EQ(campoOpciones(&ventana, 0)->text(), "");
        EXPECT_EQ(campoOpciones(&ventana, 1)->text(), "1");
        EXPECT_FALSE(campoOpciones(&ventana, 2)->isVisible());
        auto* impresoras = ventana.findChild<QComboBox*>("cboImpresoras");
        EXPECT_GE(impresoras->findText("PDF"), 0);
        EXPECT_TRUE(kovel::controls::find(&ventana, "cmd", 0)->isEnabled());
        // A locality is required.
        ventana.cmd_Click(0);
        ASSERT_EQ(cajas.boxes().size(), 1u);
        EXPECT_EQ(cajas.boxes()[0].text, mensajePAN(26, "C"));
        EXPECT_FALSE(ventana.booAceptarPulsado());
        cajas.clear();
        // Typed letters show in upper case at once.
        teclearOpciones(campoOpciones(&ventana, 0), "bi");
        EXPECT_EQ(campoOpciones(&ventana, 0)->text(), "BI");
        // Lower case shows upper case on leaving; copies 0 show 1.
        campoOpciones(&ventana, 0)->setText("  vitoria-gasteiz ");
        dejarCampo(campoOpciones(&ventana, 0));
        EXPECT_EQ(campoOpciones(&ventana, 0)->text(), "VITORIA-GASTEIZ");
        campoOpciones(&ventana, 1)->setText("0");
        dejarCampo(campoOpciones(&ventana, 1));
        EXPECT_EQ(campoOpciones(&ventana, 1)->text(), "1");
        // The field isn't left after this, so accepting must take the value as it stands.
        campoOpciones(&ventana, 1)->setText("3");
        impresoras->setCurrentIndex(impresoras->findText("PDF"));
        ventana.cmd_Click(0);
        EXPECT_TRUE(ventana.booAceptarPulsado());
        EXPECT_TRUE(cajas.boxes().empty());
        EXPECT_EQ(ventana.strValorParametro("LOC"), "VITORIA-GASTEIZ");
        EXPECT_EQ(ventana.strValorParametro("INT"), "3");
        EXPECT_EQ(ventana.strValorParametro("IMP"), "PDF");
    }
    EXPECT_EQ(ini("Localidad"), "VITORIA-GASTEIZ");
    EXPECT_EQ(ini("Interesado"), "3");
    // Stored as 1 although its field was hidden and never touched.
    EXPECT_EQ(ini("Administracion"), "1");
    EXPECT_EQ(ini("Impresora"), "PDF");
    // The date is left out of the file, which is why the next window opens with today's.
    EXPECT_EQ(ini("Fecha"), "<nada>");
    {
        // The next opening shows them; a cancel after changes writes nothing.
        F_IMPRESORA ventana;
        // The values were stored from a window in the default language and show in "E" too, so
        // they are not kept per language.
        ventana.strIdioma = "E";
        ventana.booAdministracion = false;
        ventana.show();
        EXPECT_EQ(campoOpciones(&ventana, 0)->text(), "VITORIA-GASTEIZ");
        EXPECT_EQ(campoOpciones(&ventana, 1)->text(), "3");
        EXPECT_EQ(campoOpciones(&ventana, 3)->text(), QDate::currentDate().toString("yyyy/MM/dd"));
        campoOpciones(&ventana, 0)->setText("Donostia");
        ventana.cmd_Click(1);
        EXPECT_FALSE(ventana.booAceptarPulsado());
    }
    // Still the accepted value and not the Donostia typed before the cancel.
    EXPECT_EQ(ini("Localidad"), "VITORIA-GASTEIZ");
    // Unknown keys are refused with their boxes.
    F_IMPRESORA ventana;
    EXPECT_EQ(ventana.strValorParametro("XXX"), "");
    ventana.strValorParametro("XXX", "1");
    // One box for the read and one for the write. The count also proves that the second window
    // raised none, as the boxes were last seen empty after the first.
    ASSERT_EQ(cajas.boxes().size(), 2u);
    EXPECT_EQ(cajas.boxes()[0].title, "Get Parametros");
    EXPECT_EQ(cajas.boxes()[1].title, "Let Parametro");
}

TEST_F(ImpresionAdjuntos, TheOptionsWindowInBothLanguages)
{
    clsRequerimiento doc;
    ASSERT_TRUE(arrancar(doc));
    // "C+" is no language: its first character gives "C" and the whole string turns on
    // administration use, so the three rounds are both languages plus administration in "C".
    for (const char* idioma : {"C", "E", "C+"}) {
        F_IMPRESORA ventana;
        ventana.strIdioma = std::string(idioma, 1);
        ventana.booAdministracion = std::string(idioma) == "C+";
        ventana.show();
        EXPECT_EQ(ventana.windowTitle().toStdString(), mensajePAN(24, ventana.strIdioma));
        EXPECT_EQ(qobject_cast<QLabel*>(kovel::controls::find(&ventana, "lbl", 1))->text().toStdString(),
                  mensajePAN(ventana.booAdministracion ? 16 : 17, ventana.strIdioma));
        // The frame holds its rows whole: none runs through its edge, and
        // the buttons stay below it.
        const QWidget* marco = ventana.findChild<QWidget*>("fra");
        ASSERT_NE(marco, nullptr);
        // The rows are siblings of the frame, not its children, so all the positions share the
        // window's coordinates and can be compared directly.
        for (const QWidget* w : ventana.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (w == marco || !w->isVisible()) continue;
            const bool boton = w->objectName().startsWith("cmd");
            EXPECT_TRUE(boton ? w->geometry().top() > marco->geometry().bottom()
                              : marco->geometry().contains(w->geometry()))
                << idioma << " " << w->objectName().toStdString();
        }
        // The name ends in the round's own text, so the three pictures don't overwrite one
        // another.
        EXPECT_TRUE(kovel::testing::saveWindowPicture(&ventana, std::string("F_IMPRESORA_") + idioma));
        EXPECT_THAT(kovel::testing::captionsCut(&ventana), ::testing::IsEmpty()) << idioma;
        ventana.cmd_Click(1);
    }
}

// Writes the text beside the PDF and reads it back. -layout keeps the columns apart with blanks,
// which is why the tests allow several between words, and pdftotext ends each page with a form
// feed, which they count as sheets. If the tool can't be run the value is -1 and the check fails.
std::string textoPdf(const fs::path& pdf)
{
    const std::string salida = pdf.string() + ".txt";
    EXPECT_EQ(kovel::process::run({"pdftotext", "-layout", pdf.string(), salida}).value_or(-1), 0);
    return kovel::testing::readFile(salida);
}

struct CasoDocumento {
    const char* codigo;
};

// Runs each test for both letters; the two makers below must pick by the same code, so that a
// document gets the window of its kind.
class ImpresionDocumentos : public ImpresionAdjuntos, public ::testing::WithParamInterface<CasoDocumento> {
protected:
    std::unique_ptr<clsDocumento> documento()
    {
        if (std::string(GetParam().codigo) == "REQ") return std::make_unique<clsRequerimiento>();
        return std::make_unique<clsRectificacion>();
    }
    std::unique_ptr<F_REQUER> ventana(clsDocumento& doc)
    {
        std::unique_ptr<F_REQUER> v;
        if (std::string(GetParam().codigo) == "REQ") v = std::make_unique<F_REQUER>();
        else v = std::make_unique<F_RECTIF>();
        // The window is given the document's address, so a test declares the document first and
        // the window after it, to be destroyed in the opposite order.
        v->Inicializar(&doc, kovel::Collection::create(), kovel::Collection::create(), "C", "303");
        v->show();
        return v;
    }
};

// 180 short lines: 14 (REQ) or 14 (REC) on the page, the rest on 3 annex
// sheets of 70.
std::string alegacionesLargas()
{
    std::string t;
    // 180 - 14 leaves 166 lines, which fill 70 + 70 + 26. The line end after the last adds an
    // empty line at most, which still fits the third sheet. Quotes, accents and the º are there to
    // be changed by the conversion for the host.
    for (int i = 1; i <= 180; ++i)
        t += "Línea " + std::to_string(i) + ": la factura 'F-12' del año 2009, según el acuerdo nº 7.\n";
    return t;
}

TEST_P(ImpresionDocumentos, TwoCopiesToPdfWithTheOverflowOnAnnexSheets)
{
    auto doc = documento();
    // Must come before storing: the concept is read from the document's period and the row goes
    // into the user's copy.
    ASSERT_TRUE(arrancar(*doc));
    guardarDocumento(*doc, concepto(*doc), alegacionesLargas());
    auto principal = ventana(*doc);
    // Shows that the handler ran; without it, a print that skipped the options window would go
    // unnoticed until later checks.
    bool opciones = false;
    kovel::testing::onModalWindow<F_IMPRESORA>([&](F_IMPRESORA* v) {
        opciones = true;
        EXPECT_FALSE(campoOpciones(v, 2)->isVisible());
        campoOpciones(v, 0)->setText("bilbao");
        campoOpciones(v, 1)->setText("2");
        auto* impresoras = v->findChild<QComboBox*>("cboImpresoras");
        impresoras->setCurrentIndex(impresoras->findText("PDF"));
        v->cmd_Click(0);
    });
    // Button 4 is the print command. The call returns when the options window has closed and the
    // print is done.
    principal->cmd_Click(4);
    EXPECT_TRUE(opciones);
    for (const auto& c : cajas.boxes()) ADD_FAILURE() << c.title << ": " << c.text;
    const auto ficheros = pdfs();
    // Each copy is a file of its own, so the page count below is that of one copy.
    ASSERT_EQ(ficheros.size(), 2u);
    const std::string fecha = QDate::currentDate().toString("dd/MM/yyyy").toStdString();
    for (const auto& f : ficheros) {
        struct stat st {};
        ASSERT_EQ(::stat(f.c_str(), &st), 0);
        // Only the owner may read or write the file, which holds the taxpayer's data.
        EXPECT_EQ(st.st_mode & 0777, 0600u) << f;
        const std::string texto = textoPdf(f);
        EXPECT_THAT(texto, HasSubstr("BILBAO " + fecha));
        EXPECT_THAT(texto, HasSubstr("12345678Z"));
        EXPECT_THAT(texto, HasSubstr("87654321X"));
        EXPECT_THAT(texto, HasSubstr("GARAI URRUTIA, ANE"));
        EXPECT_THAT(texto, HasSubstr("Primer trimestre"));
        // The long texts in host form, their first lines on the page and the
        // last on the third annex sheet.
        EXPECT_THAT(texto, ::testing::ContainsRegex("LINEA 1: LA FACTURA +F-12 +DEL AÑO 2009, SEGUN EL ACUERDO N +7\\."));
        EXPECT_THAT(texto, HasSubstr("LINEA 180: LA FACTURA"));
        EXPECT_THAT(texto, ::testing::Not(HasSubstr("'F-12'")));
        EXPECT_THAT(texto, HasSubstr("COPIA DE LA FACTURA F-12."));
        // Page, three allegation annex sheets: four pages, form feeds apart.
        EXPECT_EQ(std::count(texto.begin(), texto.end(), '\f'), 4) << texto;
    }
    // The sheet count on the page.
    const std::string primera = textoPdf(ficheros[0]);
    // The text is cut at the first form feed, so the total is looked for on the first page and not
    // on an annex.
    EXPECT_THAT(primera.substr(0, primera.find('\f')), ::testing::ContainsRegex("Hojas anexas:[[:space:]]+3"));
    // Pictures of the page and of an annex sheet, for people to look at.
    const fs::path artefactos = fs::path(std::getenv("KOVEL_TEST_ARTIFACTS") ? std::getenv("KOVEL_TEST_ARTIFACTS")
                                                                              : "test-artifacts");
    fs::create_directories(artefactos);
    const std::string base = (artefactos / (std::string("impreso_") + GetParam().codigo)).string();
    // pdftoppm adds the page number to the base name, giving one picture per sheet.
    EXPECT_EQ(kovel::process::run({"pdftoppm", "-png", "-r", "60", ficheros[0].string(), base}).value_or(-1), 0);
    // The page-record file stays in the engine's private folder until the
    // library's release removes it.
    ASSERT_EQ(objProcesadorImpresion->colCarpetasTemporales->count(), 1);
    // Kept in a local variable because it is needed again after Finalizar, to see that the folder
    // is gone.
    const fs::path carpeta =
        kovel::paths::nativePath(objProcesadorImpresion->colCarpetasTemporales->item(1).toText());
    EXPECT_FALSE(fs::is_empty(carpeta));
    // Two levels up is the folder closed to everyone but its owner.
    EXPECT_EQ(fs::status(carpeta.parent_path().parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
    // Nothing was stored: the signature is for the print only.
    EXPECT_EQ(kovel::testing::scalar(*bdUsuario(), std::string("SELECT COUNT(*) FROM ") + doc->tipo().strTabla)
                  .toText(),
              "1");
    // The window is closed before the library it works with is released.
    principal->close();
    Finalizar();
    EXPECT_FALSE(fs::exists(carpeta));
}

TEST_P(ImpresionDocumentos, AFailingCheckOrACancelledWindowPrintsNothing)
{
    auto doc = documento();
    ASSERT_TRUE(arrancar(*doc));
    // No tax concept: the check fails with its own message; no options.
    guardarDocumento(*doc, "", "Alegación breve.");
    auto principal = ventana(*doc);
    bool opciones = false;
    kovel::testing::onModalWindow<F_IMPRESORA>([&](F_IMPRESORA* v) {
        opciones = true;
        v->cmd_Click(1);
    });
    principal->cmd_Click(4);
    EXPECT_FALSE(opciones);
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_THAT(cajas.boxes()[0].text, HasSubstr("Concepto impositivo"));
    EXPECT_TRUE(pdfs().empty());
    cajas.clear();

    // With its concept it reaches the options; cancelled, nothing prints.
    kovel::db::DbError err;
    // The table holds one row, so no WHERE is needed. The main window stays open over the change,
    // so the second click passes the check only if the stored row is read again.
    ASSERT_TRUE(bdUsuario()->execute(std::string("UPDATE ") + doc->tipo().strTabla + " SET CONC_IMP = ?", err,
                                     std::vector<kovel::Value>{kovel::Value(concepto(*doc))}));
    kovel::testing::onModalWindow<F_IMPRESORA>([&](F_IMPRESORA* v) {
        opciones = true;
        // With the locality typed, it is the cancel and not a refused field that stops the print;
        // the settings file must not receive it either.
        campoOpciones(v, 0)->setText("Bilbao");
        v->cmd_Click(1);
    });
    principal->cmd_Click(4);
    EXPECT_TRUE(opciones);
    EXPECT_TRUE(cajas.boxes().empty());
    EXPECT_TRUE(pdfs().empty());
    EXPECT_EQ(ini("Localidad"), "<nada>");
    // A wait cursor set for the print must be taken off on the cancelled path too.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    principal->close();
}

std::string lineasNumeradas(int n)
{
    std::string t;
    // No line end after the last: it would make one more, empty, line.
    for (int i = 1; i <= n; ++i) t += (i > 1 ? "\n" : "") + std::string("Renglón ") + std::to_string(i);
    return t;
}

// The annex sheets follow the overflow: none when the text fits its page
// (the total prints empty), one for a single line more, and one more for
// every further 70 lines.
TEST_F(ImpresionAdjuntos, AnnexSheetsFollowTheOverflow)
{
    struct CasoDesborde {
        int lineas;
        long paginas;
        const char* total;
    };
    // The page takes 14 lines and an annex sheet 70. 14 fits; 15 leaves one line over and needs a
    // sheet; 84 = 14 + 70 fills that sheet; 85 starts a second. The total must stay a single
    // digit, as the check below compares one character.
    const CasoDesborde casos[] = {{14, 1, ""}, {15, 2, "1"}, {84, 2, "1"}, {85, 3, "2"}};
    clsRequerimiento doc;
    ASSERT_TRUE(arrancar(doc));
    guardarDocumento(doc, concepto(doc), "");
    F_REQUER principal;
    principal.Inicializar(&doc, kovel::Collection::create(), kovel::Collection::create(), "C", "303");
    principal.show();
    for (const auto& c : casos) {
        kovel::db::DbError err;
        // The documentation is emptied so that only the allegations can need annex sheets.
        ASSERT_TRUE(bdUsuario()->execute("UPDATE REQUERIMIENTO SET ALEGACION = ?, DOCUMENTACION = ''", err,
                                         std::vector<kovel::Value>{kovel::Value(lineasNumeradas(c.lineas))}));
        // The folder must be empty of PDFs before each round, because exactly one file is expected
        // after it.
        for (const auto& f : pdfs()) fs::remove(f);
        // Set up again for each round, as each click opens a new options window.
        kovel::testing::onModalWindow<F_IMPRESORA>([&](F_IMPRESORA* v) {
            campoOpciones(v, 0)->setText("Bilbao");
            campoOpciones(v, 1)->setText("1");
            auto* impresoras = v->findChild<QComboBox*>("cboImpresoras");
            impresoras->setCurrentIndex(impresoras->findText("PDF"));
            v->cmd_Click(0);
        });
        principal.cmd_Click(4);
        const auto ficheros = pdfs();
        ASSERT_EQ(ficheros.size(), 1u) << c.lineas;
        const std::string texto = textoPdf(ficheros[0]);
        EXPECT_EQ(std::count(texto.begin(), texto.end(), '\f'), c.paginas) << c.lineas;
        const std::string pagina = texto.substr(0, texto.find('\f'));
        // 13 is the length of "Hojas anexas:", so tras begins right after the label.
        const std::string tras = pagina.substr(pagina.find("Hojas anexas:") + 13, 200);
        // Looks only at what stands between the label and the first allegation line. Blanks alone
        // mean that the total printed empty; otherwise the first other character is the total, so
        // "   2" before RENGLON 1 gives "2".
        EXPECT_EQ(tras.substr(0, tras.find("RENGLON")).find_first_not_of(" \n") == std::string::npos
                      ? std::string()
                      : std::string(1, tras[tras.find_first_not_of(" \n")]),
                  c.total)
            << c.lineas;
        // The last line must be there, so no text is lost where one sheet passes to the next.
        EXPECT_THAT(texto, HasSubstr("RENGLON " + std::to_string(c.lineas)));
    }
    for (const auto& b : cajas.boxes()) ADD_FAILURE() << b.title << ": " << b.text;
    principal.close();
}

// The appeal through the same print command (its main window calls it):
// the act and the guarantee print as "X", with the bank account and the
// guarantee's amount.
TEST_F(ImpresionAdjuntos, AnAppealPrintsItsMarksAccountAndGuarantee)
{
    clsRecurso doc;
    ASSERT_TRUE(arrancar(doc));
    {
        auto bd = bdUsuario();
        kovel::db::DbError err;
        // Of all the marks only EMBARGOS and AVAL are 'S', so the crosses expected below can come
        // from no other column.
        ASSERT_TRUE(bd->execute(
            "INSERT INTO RECURSO (SECUENCIA, CON_NIF, CON_NOM, CODENT, CODSUC, DIGCON, NUMCTA, NUM_LIQ, CONC_IMP, "
            "EJERCICIO, PERIODO, LIQ_ING_DEV, PROV_APRE, EMBARGOS, VALORACION, COMPENSA, SANCION, OTROS, DEPOSITO, "
            "AVAL, FIANZA, SEGURO, IMP_GARAN, ALEGACION, DOCUMENTACION) VALUES (1, '12345678Z', 'GARAI URRUTIA, ANE', "
            "'2095', '0001', '12', '1234567890', 'L-77', ?, 2009, '2', 'N', 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'S', "
            "'N', 'N', 1500, 'El embargo no procede.', 'Escritura del aval.')",
            err, std::vector<kovel::Value>{kovel::Value(concepto(doc))}))
            << err.description;
        ASSERT_TRUE(bd->execute("INSERT INTO PERSONAS (NIF, NOMBRE, VIA, COD_POSTAL, MUNICIPIO, PROVINCIA) VALUES "
                                "('12345678Z', 'GARAI URRUTIA, ANE', 'Kale Nagusia', '48001', 'Bilbao', 'Bizkaia')",
                                err))
            << err.description;
    }
    const std::string texto = imprimirRecursoEnPdf(doc, 1);
    const auto ficheros = pdfs();
    ASSERT_EQ(ficheros.size(), 1u);
    EXPECT_THAT(texto, HasSubstr("GETXO " + QDate::currentDate().toString("dd/MM/yyyy").toStdString()));
    EXPECT_THAT(texto, HasSubstr("L-77"));
    EXPECT_THAT(texto, ::testing::ContainsRegex("2095 +0001 +12 +1234567890"));
    EXPECT_THAT(texto, ::testing::ContainsRegex("X +Embargos"));
    EXPECT_THAT(texto, ::testing::ContainsRegex("X +Aval"));
    // SANCION is stored as 'N', so its caption must have no cross before it. The caption keeps its
    // accent, unlike the user's long texts.
    EXPECT_THAT(texto, ::testing::Not(::testing::ContainsRegex("X +Sanción")));
    // Stored as 1500; the point and the two decimals are added in printing.
    EXPECT_THAT(texto, HasSubstr("1.500,00"));
    EXPECT_THAT(texto, HasSubstr("EL EMBARGO NO PROCEDE."));
    const fs::path artefactos = fs::path(std::getenv("KOVEL_TEST_ARTIFACTS") ? std::getenv("KOVEL_TEST_ARTIFACTS")
                                                                              : "test-artifacts");
    fs::create_directories(artefactos);
    EXPECT_EQ(kovel::process::run({"pdftoppm", "-png", "-r", "60", ficheros[0].string(),
                                   (artefactos / "impreso_REP").string()})
                  .value_or(-1),
              0);
}

// The widest amounts the appeal's boxes take (13 whole digits and a sign)
// come out on paper whole, as they are stored.
TEST_F(ImpresionAdjuntos, AnAppealPrintsItsWidestAmountsWhole)
{
    struct Caso {
        const char* importe;
        const char* garantia;
        const char* importeImpreso;
        const char* garantiaImpresa;
    };
    // The cases swap the sign between the two amounts, so each field has to print a negative one.
    // -9999999999999.99 comes out in 21 characters: sign, 13 digits, 4 points, comma and 2
    // decimals.
    const Caso casos[] = {
        {"9876543210123.45", "-9999999999999.99", "9.876.543.210.123,45", "-9.999.999.999.999,99"},
        {"-9999999999999.99", "9999999999999.99", "-9.999.999.999.999,99", "9.999.999.999.999,99"},
    };
    clsRecurso doc;
    ASSERT_TRUE(arrancar(doc));
    int secuencia = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.importe);
        // The helper expects a single PDF, so the earlier case's folder goes first. Removing a
        // folder that isn't there yet is no error, and printing has to make it again.
        fs::remove_all(carpetaPdf);
        cajas.clear();
        // Each case has its own row, 1 and then 2, in the same user's database.
        ++secuencia;
        {
            // The block ends this handle's life before the print starts.
            auto bd = bdUsuario();
            kovel::db::DbError err;
            ASSERT_TRUE(bd->execute(
                "INSERT INTO RECURSO (SECUENCIA, CON_NIF, CON_NOM, CODENT, CODSUC, DIGCON, NUMCTA, NUM_LIQ, CONC_IMP, "
                "EJERCICIO, PERIODO, LIQ_ING_DEV, PROV_APRE, EMBARGOS, VALORACION, COMPENSA, SANCION, OTROS, DEPOSITO, "
                "AVAL, FIANZA, SEGURO, IMPORTE, IMP_GARAN, ALEGACION, DOCUMENTACION) VALUES (?, '12345678Z', "
                "'GARAI URRUTIA, ANE', '2095', '0001', '12', '1234567890', 'L-77', ?, 2009, '2', 'N', 'N', 'S', 'N', "
                "'N', 'N', 'N', 'N', 'S', 'N', 'N', ?, ?, 'El acto no procede.', 'Escritura del aval.')",
                err,
                std::vector<kovel::Value>{kovel::Value(secuencia), kovel::Value(concepto(doc)),
                                          kovel::Value(*kovel::Currency::parse(c.importe)),
                                          kovel::Value(*kovel::Currency::parse(c.garantia))}))
                << err.description;
            // Both cases are for the same taxpayer, whose row is stored once and stays for the
            // second.
            if (secuencia == 1)
                ASSERT_TRUE(bd->execute("INSERT INTO PERSONAS (NIF, NOMBRE, VIA, COD_POSTAL, MUNICIPIO, PROVINCIA) "
                                        "VALUES ('12345678Z', 'GARAI URRUTIA, ANE', 'Kale Nagusia', '48001', 'Bilbao', "
                                        "'Bizkaia')",
                                        err))
                    << err.description;
        }
        const std::string texto = imprimirRecursoEnPdf(doc, secuencia);
        // The amount must start a line or follow a blank. Without that, 9.999.999.999.999,99 would
        // also be found inside its own negative, and a stray sign would go unseen.
        EXPECT_THAT(texto, ::testing::ContainsRegex(std::string("(^|[ \n])") + c.importeImpreso)) << texto;
        EXPECT_THAT(texto, ::testing::ContainsRegex(std::string("(^|[ \n])") + c.garantiaImpresa)) << texto;
    }
}

// The code ends each test's name, so a failure shows which letter it was. Such names must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Adjuntos, ImpresionDocumentos,
                         ::testing::Values(CasoDocumento{"REQ"}, CasoDocumento{"REC"}),
                         [](const auto& info) { return std::string(info.param.codigo); });

} // namespace
} // namespace adjuntos::pruebas
