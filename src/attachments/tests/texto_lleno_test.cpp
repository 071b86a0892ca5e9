// A full document text typed and pasted into as a user does, offscreen:
// what does not fit at the cursor is left out, nothing already written goes
// and the cursor stays where the user was writing; for the allegations and
// the documentation of each kind of document, through the text window the
// main windows open.
#include "entorno_adjuntos.h"

#include "attachments/windows/f_aleg_docu.h"

#include "common/widgets/controls.h"
#include "objects/gestor_objetos.h"
#include "platform/testing/captions_fit.h"
#include "platform/testing/modal_window.h"
#include "platform/testing/window_picture.h"
#include "platform/value.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include <gmock/gmock.h>

namespace adjuntos::pruebas {
namespace {

// The limit is read from the window's own class, so the lengths and expected texts below follow it
// when it changes.
constexpr int kMax = F_ALEG_DOCU::kMaximoCaracteres;

// The tests use the result unchecked, so they rely on txtMemo 0 being a QPlainTextEdit; the cast
// gives null for a control of another type.
QPlainTextEdit* memoDe(QWidget* v) { return qobject_cast<QPlainTextEdit*>(kovel::controls::find(v, "txtMemo", 0)); }

// Sends press and release straight to the widget and returns once both are handled, so a test can
// check the text on the next line. What gets inserted is `texto`; the key code matters for Enter,
// Delete and the Ctrl shortcuts.
void tecla(QWidget* w, int codigo, const QString& texto = {}, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QKeyEvent pulsa(QEvent::KeyPress, codigo, mod, texto);
    QApplication::sendEvent(w, &pulsa);
    QKeyEvent suelta(QEvent::KeyRelease, codigo, mod, texto);
    QApplication::sendEvent(w, &suelta);
}

// Goes through the clipboard and Ctrl+V rather than inserting directly, so that the edit takes the
// same path as a user's paste. Whatever the clipboard held before is replaced.
void pegar(QWidget* w, const QString& texto)
{
    QApplication::clipboard()->setText(texto);
    tecla(w, Qt::Key_V, {}, Qt::ControlModifier);
}

// The anchor stays at `desde` and the cursor ends at `hasta`; equal values mean a plain cursor
// with nothing selected.
void ponerCursor(QPlainTextEdit* memo, int desde, int hasta)
{
    QTextCursor c = memo->textCursor();
    c.setPosition(desde);
    c.setPosition(hasta, QTextCursor::KeepAnchor);
    // textCursor() gave a copy, so the memo does not move until the copy is set back.
    memo->setTextCursor(c);
}

// A text as long as asked, every position telling where it is.
QString relleno(int largo)
{
    QString t;
    t.reserve(largo);
    // Position 12 holds "c", as every position ending in 2 does, so a text shifted by one place no
    // longer matches. The letters are all ASCII, so characters and UTF-8 bytes count the same.
    for (int i = 0; i < largo; ++i) t += QChar(u"abcdefghij"[i % 10]);
    return t;
}

// Adds nothing to the environment; it gives these tests a suite name of their own.
class TextoLleno : public EntornoAdjuntos {};

// Each edit on a text of `largo` characters, the cursor at [desde, hasta):
// the text and cursor position it leaves.
TEST_F(TextoLleno, WhatDoesNotFitAtTheCursorIsLeftOutAndNothingWrittenGoes)
{
    clsRequerimiento doc;
    ASSERT_TRUE(arrancar(doc));
    struct Caso {
        const char* nombre;
        int largo;
        int desde, hasta;
        std::function<void(QPlainTextEdit*)> editar;
        // The text left: the start kept, what went in, the rest from `resto`.
        int inicio;
        // `entra` is the part of the typed or pasted text that fits, and `resto` an index into the
        // text before the edit. Pasting PQRST over two selected characters of a full text gives
        // the first `medio` characters, "PQ", then the old text from medio + 2: kMax again.
        QString entra;
        int resto;
        int cursor;
    };
    // Far from both ends, so that a text cut at its end to make room is told apart from one
    // refused at the cursor.
    const int medio = kMax / 2;
    // One key for each character. A line end goes as Return without text; any other character goes
    // as Key_X carrying its own text, so "XY" inserts X and then Y.
    const auto escribe = [](const QString& s) {
        return [s](QPlainTextEdit* m) {
            for (QChar c : s) tecla(m, c == '\n' ? Qt::Key_Return : Qt::Key_X, c == '\n' ? QString() : QString(c));
        };
    };
    // The text is captured by value because the returned function is called long after the
    // parameter is gone.
    const auto pega = [](const QString& s) { return [s](QPlainTextEdit* m) { pegar(m, s); }; };
    const Caso casos[] = {
        {"key in the middle of a full text", kMax, medio, medio, escribe("X"), medio, "", medio, medio},
        {"Enter in the middle of a full text", kMax, medio, medio, escribe("\n"), medio, "", medio, medio},
        {"key at the start of a full text", kMax, 0, 0, escribe("X"), 0, "", 0, 0},
        {"key at the end of a full text", kMax, kMax, kMax, escribe("X"), kMax, "", kMax, kMax},
        {"paste in the middle of a full text", kMax, medio, medio, pega("ZZZ"), medio, "", medio, medio},
        {"paste where two fit", kMax - 2, medio, medio, pega("Z1Z2Z3"), medio, "Z1", medio, medio + 2},
        {"keys where one fits", kMax - 1, 10, 10, escribe("XY"), 10, "X", 10, 11},
        {"paste over a selection of two", kMax, medio, medio + 2, pega("PQRST"), medio, "PQ", medio + 2,
         medio + 2},
        {"key over a selection", kMax, medio, medio + 1, escribe("X"), medio, "X", medio + 1, medio + 1},
        {"paste into a short text", 100, 50, 50, pega("hola"), 50, "hola", 50, 54},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString antes = relleno(c.largo);
        QString esperado = antes.left(c.inicio) + c.entra + antes.mid(c.resto);
        // An ASSERT inside the handler leaves only the handler, so this flag is what tells the
        // test that the handler ran to its end.
        bool hecho = false;
        // Set up before exec(), which does not return until the window closes.
        kovel::testing::onModalWindow<F_ALEG_DOCU>([&](F_ALEG_DOCU* v) {
            QPlainTextEdit* memo = memoDe(v);
            ASSERT_EQ(memo->toPlainText().size(), c.largo);
            QApplication::setActiveWindow(v);
            memo->setFocus();
            ponerCursor(memo, c.desde, c.hasta);
            c.editar(memo);
            // The length is compared first and the text through EXPECT_TRUE, so that a failure
            // does not print two whole texts of up to kMax characters.
            EXPECT_EQ(memo->toPlainText().size(), esperado.size());
            EXPECT_TRUE(memo->toPlainText() == esperado) << "text changed elsewhere than at the cursor";
            EXPECT_EQ(memo->textCursor().position(), c.cursor);
            // One undo takes a whole paste back, the part left out included.
            if (esperado != antes && std::string(c.nombre).find("paste") != std::string::npos) {
                tecla(memo, Qt::Key_Z, {}, Qt::ControlModifier);
                EXPECT_TRUE(memo->toPlainText() == antes) << "undo";
                // Redo puts the paste back, since the text handed back after accepting is compared
                // with `esperado`.
                tecla(memo, Qt::Key_Z, {}, Qt::ControlModifier | Qt::ShiftModifier);
            }
            v->cmd_Click(0);
            hecho = true;
        });
        F_ALEG_DOCU ventana;
        ventana.booAlegacion = true;
        ventana.strTexto = antes.toStdString();
        ventana.exec();
        ASSERT_TRUE(hecho);
        EXPECT_TRUE(ventana.booAceptar);
        // strTexto is both the text the window starts with and, once accepted, the one it returns.
        EXPECT_TRUE(QString::fromStdString(ventana.strTexto) == esperado) << "text handed back";
    }
}

// The limit stops additions but does not cut what is already stored: ten characters too many stay
// visible, a key is refused, and one Delete leaves kMax + 9, still over the limit.
TEST_F(TextoLleno, ALongerStoredTextShowsWholeAndTakesNothingMore)
{
    clsRequerimiento doc;
    ASSERT_TRUE(arrancar(doc));
    const QString largo = relleno(kMax + 10);
    kovel::testing::onModalWindow<F_ALEG_DOCU>([&](F_ALEG_DOCU* v) {
        QPlainTextEdit* memo = memoDe(v);
        EXPECT_EQ(memo->toPlainText().size(), kMax + 10);
        QApplication::setActiveWindow(v);
        memo->setFocus();
        ponerCursor(memo, 5, 5);
        tecla(memo, Qt::Key_X, "X");
        EXPECT_TRUE(memo->toPlainText() == largo);
        tecla(memo, Qt::Key_Delete);   // shortening it is always possible
        EXPECT_EQ(memo->toPlainText().size(), kMax + 9);
        v->cmd_Click(1);
    });
    F_ALEG_DOCU ventana;
    ventana.strTexto = largo.toStdString();
    ventana.exec();
    // Left through button 1, the window reports that nothing was accepted.
    EXPECT_FALSE(ventana.booAceptar);
}

// Through each document's text command: a full stored text reopened, typed
// and pasted into in its middle, accepted, and stored unchanged.
TEST_F(TextoLleno, AFullStoredTextOfEachDocumentKeepsItsEndWhenTypedInto)
{
    struct Caso {
        const char* nombre;
        // A function rather than an object, so that each round gets a document of its own of the
        // right kind.
        std::function<std::unique_ptr<clsDocumento>()> hacer;
        const char* objeto;
        const char* cabecera;
        // Fields the case fills in the header before it goes to booMEM_BAS; the appeal cases fill
        // none.
        std::vector<std::pair<std::string, kovel::Value>> datosCabecera;
        bool alegacion;
        const char* propiedad;
        const char* conexion;
        const char* idioma;
    };
    const Caso casos[] = {
        {"requirement, allegations", [] { return std::unique_ptr<clsDocumento>(new clsRequerimiento); },
         "CONTESTACION", "CABECERA_REQUERIMIENTO", {{"CONT_NUM_REQ", kovel::Value("R-2009/15")}}, true,
         "CONT_CON_ALEG", "REQ_ALEGACION", "C"},
        {"requirement, documentation", [] { return std::unique_ptr<clsDocumento>(new clsRequerimiento); },
         "CONTESTACION", "CABECERA_REQUERIMIENTO", {{"CONT_NUM_REQ", kovel::Value("R-2009/16")}}, false,
         "CONT_CON_DOC", "REQ_DOCUMENTACION", "E"},
        {"rectification, allegations", [] { return std::unique_ptr<clsDocumento>(new clsRectificacion); },
         "RECTIFICACION", "CABECERA_RECTIFICACION", {{"RECT_CONC_IMP", kovel::Value("X")}}, true,
         "RECT_CON_ALEG", "REC_ALEGACION", "E"},
        {"rectification, documentation", [] { return std::unique_ptr<clsDocumento>(new clsRectificacion); },
         "RECTIFICACION", "CABECERA_RECTIFICACION", {{"RECT_CONC_IMP", kovel::Value("X")}}, false,
         "RECT_CON_DOC", "REC_DOCUMENTACION", "C"},
        {"appeal, allegations", [] { return std::unique_ptr<clsDocumento>(new clsRecurso); }, "RECURSO",
         "RECURSO_REPOSICION", {}, true, "RECU_ALEGACION", "RECURSO_ALEGACION", "C"},
        {"appeal, documentation", [] { return std::unique_ptr<clsDocumento>(new clsRecurso); }, "RECURSO",
         "RECURSO_REPOSICION", {}, false, "RECU_DOC", "RECURSO_DOCUMENTACION", "E"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::unique_ptr<clsDocumento> doc = c.hacer();
        ASSERT_TRUE(arrancar(*doc, c.idioma));
        doc->CalcularSecuencia();
        auto cab = kovel::Collection::create();
        ASSERT_TRUE(doc->booNuevo(cab));
        for (const auto& [p, v] : c.datosCabecera) asignar(*doc, cab, p, v);
        ASSERT_TRUE(doc->booMEM_BAS(datosDe(*doc, cab), c.idioma, c.cabecera, true, false));
        const std::string lleno = relleno(kMax).toStdString();
        bool alta = false;
        GuardarTexto(lleno, c.conexion, c.objeto, c.propiedad, *doc, c.idioma, alta);
        // Drops any box raised while preparing, so that the check at the end of the round reports
        // just those of the window and of reading the text back.
        cajas.clear();

        bool hecho = false;
        kovel::testing::onModalWindow<F_ALEG_DOCU>([&](F_ALEG_DOCU* v) {
            QPlainTextEdit* memo = memoDe(v);
            EXPECT_EQ(memo->toPlainText().size(), kMax);
            QApplication::setActiveWindow(v);
            memo->setFocus();
            ponerCursor(memo, 1000, 1000);
            tecla(memo, Qt::Key_X, "X");
            pegar(memo, QStringLiteral("pegado"));
            // With the text full, both the key and the paste are refused whole, so the cursor has
            // not moved from 1000.
            EXPECT_EQ(memo->textCursor().position(), 1000);
            // The std::string makes this a comparison of text, not of pointers. It holds for the
            // allegations of the requirement and of the appeal.
            if (c.idioma == std::string("C") && c.alegacion) {
                EXPECT_TRUE(kovel::testing::saveWindowPicture(v, "texto_lleno_alegaciones"));
                EXPECT_THAT(kovel::testing::captionsCut(v), ::testing::IsEmpty());
            }
            v->cmd_Click(0);
            hecho = true;
        });
        // The order of the names differs from GuardarTexto's: property, connection, object here;
        // connection, object, property there. All are plain strings, so a swap would still
        // compile.
        MostrarVentanaTexto(nullptr, c.alegacion, c.propiedad, c.conexion, c.objeto, *doc, c.idioma, alta);
        ASSERT_TRUE(hecho);
        std::string guardado;
        RecuperarTexto(guardado, c.objeto, c.propiedad, *doc, alta);
        EXPECT_EQ(guardado.size(), lleno.size());
        EXPECT_TRUE(guardado == lleno) << "the stored text changed";
        for (const auto& b : cajas.boxes()) ADD_FAILURE() << b.title << ": " << b.text;
        // Each round begins with arrancar and ends here, while its document still exists.
        Finalizar();
    }
}

} // namespace
} // namespace adjuntos::pruebas
