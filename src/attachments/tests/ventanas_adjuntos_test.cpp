// The attached documents as a user goes through them, offscreen: a new
// answer to a requirement (and a rectification letter) written section by
// section from its main window, closed, then reopened from the stored list
// with every section enabled and its data shown; in both languages, with a
// picture of every window and no caption cut.
#include "entorno_adjuntos.h"

#include "attachments/varglobal.h"
#include "attachments/windows/f_aleg_docu.h"
#include "attachments/windows/f_cab_req.h"
#include "attachments/windows/f_lista_documentos.h"
#include "attachments/windows/f_personas.h"
#include "attachments/windows/f_requer.h"

#include "common/widgets/controls.h"
#include "common/widgets/flex_grid.h"
#include "common/widgets/line_printer.h"
#include "main-program/controls/ctl_text_box.h"
#include "platform/testing/modal_window.h"
#include "platform/testing/captions_fit.h"
#include "platform/testing/window_picture.h"
#include "screens/cls_controlador_grid.h"
#include "platform/value.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QKeyEvent>
#include <QTimer>

#include <gmock/gmock.h>

#include <functional>

namespace adjuntos::pruebas {
namespace {

// Controls are found by a shared name and an index, so ("cmd", 2) is the button that cmd_Click(2)
// stands for.
bool habilitadoAdjunto(QWidget* w, const char* nombre, int i)
{
    return kovel::controls::enabled(kovel::controls::find(w, nombre, i));
}

// Gives null when the control is not a ctlTextBox; the callers use the result at once, so the
// index must be that of a text box.
ctlTextBox* cajaAdjunto(QWidget* w, int i)
{
    return qobject_cast<ctlTextBox*>(kovel::controls::find(w, "txt", i));
}

// Both checks are EXPECTs, so a picture that fails or a cut caption is reported and the walk
// through the windows still goes on.
void retratarAdjunto(QWidget* w, const std::string& nombre)
{
    EXPECT_TRUE(kovel::testing::saveWindowPicture(w, nombre));
    EXPECT_THAT(kovel::testing::captionsCut(w), ::testing::IsEmpty()) << nombre;
}

// Hands what was printed to the test when the listing ends.
struct ImpresoraListaAdjuntos : kovel::RecordingLinePrinter {
    std::function<void(const kovel::RecordingLinePrinter&)> alTerminar;
    // The controller owns the printer, so its destruction is the last moment the recording can be
    // read. The base part is still whole here, as a base is destroyed after the derived
    // destructor's body.
    ~ImpresoraListaAdjuntos() override
    {
        if (alTerminar) alTerminar(*this);
    }
};

// `codigo` chooses the document, REQ for the requirement and anything else for the rectification;
// `idioma` is passed on when it is shown.
struct EscenarioAdjunto {
    const char* codigo;
    const char* idioma;
};

class VentanasAdjuntos : public EntornoAdjuntos, public ::testing::WithParamInterface<EscenarioAdjunto> {
protected:
    // A new object at each call, with the person's number and name that the persons window must
    // later show already filled in.
    std::unique_ptr<clsDocumento> documento()
    {
        std::unique_ptr<clsDocumento> d;
        if (std::string(GetParam().codigo) == "REQ") d = std::make_unique<clsRequerimiento>();
        else d = std::make_unique<clsRectificacion>();
        d->AsignarNIF("12345678Z");
        d->AsignarNombre("GARAI URRUTIA, ANE");
        d->booVariosModelos = true;
        d->strBDProgramaAyuda = rutaLectura;
        return d;
    }
    // Each kind of document is shown by a method of its own name, so the cast finds which one
    // applies. The call returns after the main window has closed.
    void mostrar(clsDocumento& d)
    {
        if (auto* r = dynamic_cast<clsRequerimiento*>(&d)) r->MostrarRequerimiento(GetParam().idioma, "303", false);
        if (auto* r = dynamic_cast<clsRectificacion*>(&d)) r->MostrarRectificacion(GetParam().idioma, "303", false);
    }
    // Builds names such as "cabecera_REQ_C", which keeps the pictures of the four scenarios apart.
    std::string nombre(const std::string& ventana) const
    {
        return ventana + "_" + GetParam().codigo + "_" + GetParam().idioma;
    }
    bool req() const { return std::string(GetParam().codigo) == "REQ"; }
};

TEST_P(VentanasAdjuntos, WrittenBySectionsClosedAndReopenedFromTheList)
{
    const std::string pre = req() ? "CONT_" : "RECT_";
    // Set at the end of the handler; without it a main window that never opened would pass
    // unnoticed.
    bool recorrido = false;
    // The handlers nest as the windows do. Each inner one is set up just before the cmd_Click that
    // opens its window, because that click returns only when the window has closed.
    kovel::testing::onModalWindow<F_REQUER>([&](F_REQUER* principal) {
        retratarAdjunto(principal, nombre("principal_nuevo"));
        // A new document opens its sections in steps: the header at first, the persons once the
        // header is accepted, and buttons 2 to 4 once the persons are.
        for (int i = 1; i <= 4; ++i) EXPECT_FALSE(habilitadoAdjunto(principal, "cmd", i)) << i;
        // Enter moves on as Tab does.
        QWidget* primero = kovel::controls::find(principal, "cmd", 0);
        QApplication::setActiveWindow(principal);
        primero->setFocus();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(primero, &enter);
        EXPECT_NE(QApplication::focusWidget(), primero);

        kovel::testing::onModalWindow<F_CAB_REQ>([&](F_CAB_REQ* cab) {
            EXPECT_FALSE(habilitadoAdjunto(cab, "txt", 0));
            EXPECT_FALSE(cajaAdjunto(cab, 0)->Text().isEmpty());
            auto* concepto = qobject_cast<QComboBox*>(kovel::controls::find(cab, "cbo", 0));
            concepto->setCurrentIndex(4);  // model 390
            auto* anio = qobject_cast<QComboBox*>(kovel::controls::find(cab, "cbo", 1));
            EXPECT_EQ(anio->currentText(), "2009");
            auto* periodo = qobject_cast<QComboBox*>(kovel::controls::find(cab, "cbo", 2));
            // With this model chosen the list of periods holds a single entry.
            EXPECT_EQ(periodo->count(), 1);
            // The requirement's number is mandatory: Aceptar without it stays.
            if (req()) {
                cab->cmd_Click(0);
                EXPECT_FALSE(cab->booAceptar);
                // Asserted, not just expected, because the next check reads the first box.
                ASSERT_EQ(cajas.boxes().size(), 1u);
                EXPECT_THAT(cajas.boxes()[0].text, ::testing::HasSubstr(req() && std::string(GetParam().idioma) == "E"
                                                                            ? "Errekerimendu zenbakia"
                                                                            : "Número de requerimiento"));
                // Emptied because this box was expected; any box still there at the end of the
                // test counts as a failure.
                cajas.clear();
                cajaAdjunto(cab, 2)->setText("R-2009/15");
            }
            retratarAdjunto(cab, nombre("cabecera"));
            cab->cmd_Click(0);
            EXPECT_TRUE(cab->booAceptar);
        });
        principal->cmd_Click(0);
        EXPECT_TRUE(habilitadoAdjunto(principal, "cmd", 1));
        EXPECT_FALSE(habilitadoAdjunto(principal, "cmd", 2));

        kovel::testing::onModalWindow<F_PERSONAS>([&](F_PERSONAS* per) {
            EXPECT_FALSE(habilitadoAdjunto(per, "txt", 4));
            EXPECT_EQ(cajaAdjunto(per, 4)->Text(), "12345678Z");
            EXPECT_EQ(cajaAdjunto(per, 5)->Text(), "GARAI URRUTIA, ANE");
            EXPECT_FALSE(cajaAdjunto(per, 0)->isVisible());
            // Pairs of text box index and text typed. The lower case "87654321x" and the short
            // "480" are there to be corrected when their boxes lose the focus.
            const std::vector<std::pair<int, const char*>> tecleo = {
                {6, "Kale Nagusia"}, {7, "12"}, {9, "48001"}, {10, "Bilbao"}, {11, "Bizkaia"},
                {14, "87654321x"}, {15, "ASESORÍA NORVELA"}, {16, "Plaza Barria"}, {19, "480"},
                {20, "Bilbao"}, {21, "Bizkaia"}};
            for (const auto& [i, t] : tecleo) {
                cajaAdjunto(per, i)->setText(t);
                // Setting the text by code does not move the focus, so the handler is called by
                // hand. It is what turns "87654321x" into "87654321X" and "480" into "00480".
                per->txt_LostFocus(i);
            }
            EXPECT_EQ(cajaAdjunto(per, 14)->Text(), "87654321X");
            EXPECT_EQ(cajaAdjunto(per, 19)->Text(), "00480");
            retratarAdjunto(per, nombre("personas"));
            per->cmd_Click(0);
            EXPECT_TRUE(per->booAceptar);
        });
        principal->cmd_Click(1);
        for (int i : {2, 3, 4}) EXPECT_TRUE(habilitadoAdjunto(principal, "cmd", i)) << i;

        // The number serves as the main window's button and as the kind of text: 2 for the
        // allegations, 3 for the documentation.
        for (int texto : {2, 3}) {
            kovel::testing::onModalWindow<F_ALEG_DOCU>([&, texto](F_ALEG_DOCU* v) {
                EXPECT_EQ(v->booAlegacion, texto == 2);
                auto* memo = qobject_cast<QPlainTextEdit*>(kovel::controls::find(v, "txtMemo", 0));
                // The single quotes are part of the case: the stored text is expected with double
                // quotes in their place, and with its line end kept.
                memo->setPlainText(texto == 2 ? "La factura 'F-12' se rectificó.\nSegunda línea."
                                              : "Copia de la factura F-12.");
                retratarAdjunto(v, nombre(texto == 2 ? "alegaciones" : "documentacion"));
                v->cmd_Click(0);
            });
            principal->cmd_Click(texto);
        }
        principal->cmd_Click(5);
        recorrido = true;
    });
    auto doc = documento();
    // Everything in the handler above runs inside this call.
    mostrar(*doc);
    ASSERT_TRUE(recorrido);
    EXPECT_FALSE(objBD);  // released

    {
        // Reads the tables themselves, so the check does not depend on the windows that wrote
        // them. The block lets go of this connection before the document is reopened.
        auto bd = bdUsuario();
        const std::string tabla = req() ? "REQUERIMIENTO" : "RECTIFICACION";
        EXPECT_EQ(kovel::testing::scalar(*bd, "SELECT ALEGACION FROM " + tabla).toText(),
                  "La factura \"F-12\" se rectificó.\nSegunda línea.");
        EXPECT_EQ(kovel::testing::scalar(*bd, "SELECT EJERCICIO FROM " + tabla).toText(), "2009");
        // The corrected forms must be the ones stored: the row is looked up by the upper case
        // number and its postcode has five digits.
        EXPECT_EQ(kovel::testing::scalar(*bd, "SELECT COD_POSTAL FROM PERSONAS WHERE NIF = '87654321X'").toText(),
                  "00480");
        EXPECT_EQ(kovel::testing::scalar(*bd, "SELECT VIA FROM PERSONAS WHERE NIF = '12345678Z'").toText(),
                  "Kale Nagusia");
    }

    // Reopened: a fresh object, as the main program makes for each showing.
    bool reabierto = false;
    kovel::testing::onModalWindow<F_REQUER>([&](F_REQUER* principal) {
        kovel::testing::onModalWindow<F_LISTA>([&](F_LISTA* lista) {
            EXPECT_EQ(lista->controlador().lngFilas(), 1);
            retratarAdjunto(lista, nombre("lista"));
            lista->grid()->Row(1);
            lista->cmd_Click(1);
            // After button 1 the list is ordered by NIF and the row chosen before it is still
            // selected.
            EXPECT_EQ(lista->strOrden(), "NIF");
            EXPECT_EQ(lista->grid()->RowSel(), 1);
            // "Imprimir listado": landscape, size 7, the count in its title.
            int orientacion = 0, letra = 0;
            std::string trabajo, texto;
            // Puts a recording printer in place of the real one. What it recorded is copied to the
            // local variables when it is destroyed, and the checks right after cmd_Click(0) count
            // on that having happened by then.
            lista->controlador().fnImpresora = [&]() -> std::unique_ptr<kovel::LinePrinter> {
                auto p = std::make_unique<ImpresoraListaAdjuntos>();
                p->alTerminar = [&](const kovel::RecordingLinePrinter& r) {
                    orientacion = r.orientation;
                    letra = r.fontSize;
                    trabajo = r.jobName;
                    for (const auto& l : r.texts()) texto += l + "\n";
                };
                return p;
            };
            lista->cmd_Click(0);
            EXPECT_EQ(orientacion, kovel::kOrientacionHorizontal);
            EXPECT_EQ(letra, 7);
            // The title ends in the number of rows listed, which is one here.
            EXPECT_THAT(trabajo, ::testing::EndsWith(" 1"));
            EXPECT_THAT(texto, ::testing::HasSubstr("GARAI URRUTIA, ANE"));
            // Takes the selected row; the main window then holds sequence 1 with its four sections
            // enabled.
            lista->cmd_Click(2);
        });
        principal->cmd_Click(6);
        EXPECT_EQ(principal->lngSecuencia(), 1);
        for (int i = 1; i <= 4; ++i) EXPECT_TRUE(habilitadoAdjunto(principal, "cmd", i)) << i;
        retratarAdjunto(principal, nombre("principal_guardado"));

        kovel::testing::onModalWindow<F_CAB_REQ>([&](F_CAB_REQ* cab) {
            if (req()) EXPECT_EQ(cajaAdjunto(cab, 2)->Text(), "R-2009/15");
            EXPECT_THAT(qobject_cast<QComboBox*>(kovel::controls::find(cab, "cbo", 0))->currentText().toStdString(),
                        ::testing::HasSubstr("390"));
            // On this second pass the sections are only looked at, so each is left through button
            // 1 instead of the accepting button 0.
            cab->cmd_Click(1);
        });
        principal->cmd_Click(0);
        kovel::testing::onModalWindow<F_PERSONAS>([&](F_PERSONAS* per) {
            EXPECT_EQ(cajaAdjunto(per, 14)->Text(), "87654321X");
            EXPECT_EQ(cajaAdjunto(per, 6)->Text(), "Kale Nagusia");
            per->cmd_Click(1);
        });
        principal->cmd_Click(1);
        kovel::testing::onModalWindow<F_ALEG_DOCU>([&](F_ALEG_DOCU* v) {
            EXPECT_EQ(v->strTexto, "Copia de la factura F-12.");
            v->cmd_Click(1);
        });
        principal->cmd_Click(3);
        principal->close();
        reabierto = true;
    });
    // Nothing typed in the first pass is set on this object, so the number, the address and the
    // text shown must come from what was stored.
    auto otro = documento();
    mostrar(*otro);
    EXPECT_TRUE(reabierto);
    // Covers both passes: apart from the box about the missing number, cleared above, the whole
    // walk must raise none.
    for (const auto& c : cajas.boxes()) ADD_FAILURE() << c.title << ": " << c.text;
}

// Two documents in two languages. The names come out as REQC, REQE, RECC and RECE, since
// GoogleTest wants them unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(DocumentosAdjuntos, VentanasAdjuntos,
                         ::testing::Values(EscenarioAdjunto{"REQ", "C"}, EscenarioAdjunto{"REQ", "E"},
                                           EscenarioAdjunto{"REC", "C"}, EscenarioAdjunto{"REC", "E"}),
                         [](const auto& info) { return std::string(info.param.codigo) + info.param.idioma; });

} // namespace
} // namespace adjuntos::pruebas
