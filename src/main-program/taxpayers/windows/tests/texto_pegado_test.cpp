// Texts pasted into the taxpayer window's formatted boxes, through the
// clipboard, as a user pastes them from another program: each character
// goes through the box's typing rule, so the box ends with what typing the
// same characters gives, and what is saved is what the box shows. The name
// box (capitals, letters, digits, blanks and a few signs) and the e-mail box
// (any character the rule lets through), in Spanish and in Basque.
#include "ventanas_prueba.h"

#include "main-program/controls/ctl_text_box.h"
#include "main-program/shell/mdi.h"
#include "main-program/taxpayers/windows/f_declarante.h"

#include "common/widgets/controls.h"
#include "platform/testing/window_picture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QWindow>

namespace {

using kovel::testing::saveWindowPicture;
using pruebas_ventanas::enviarTecla;

constexpr int kNombre = 1;
constexpr int kCorreo = 2;

// The ways a text reaches a box from the clipboard, and the keys.
enum class Via { CtrlV, ShiftInsert, Menu, Soltar, Teclas };

std::string pegar(ctlTextBox* caja, const QString& texto, Via via)
{
    QLineEdit* cuadro = caja->cuadro();
    caja->setText(QString());
    cuadro->setFocus();
    QApplication::clipboard()->setText(texto);
    switch (via) {
    case Via::CtrlV:
        enviarTecla(cuadro, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
        break;
    case Via::ShiftInsert:
        enviarTecla(cuadro, Qt::Key_Insert, Qt::ShiftModifier, QString());
        break;
    case Via::Menu: {
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), cuadro->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(cuadro, &menu);
        auto* abierto = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!abierto) return "<no menu>";
        // The entry the user reads as the box's own "Paste".
        QAction* pegado = nullptr;
        for (QAction* a : abierto->actions())
            if (a->text().section('\t', 0, 0) == QCoreApplication::translate("QLineEdit", "&Paste")) pegado = a;
        if (!pegado) return "<no paste entry>";
        pegado->trigger();
        abierto->close();
        break;
    }
    case Via::Soltar: {
        // Dragged from another program onto the box: the window system
        // brings the drag to the box's window, which hands it to the box.
        QMimeData datos;
        datos.setText(texto);
        QWindow* ventana = cuadro->window()->windowHandle();
        if (!ventana) return "<no window>";
        const QPointF donde = cuadro->mapTo(cuadro->window(), QPoint(5, 5));
        QDragEnterEvent entrar(donde.toPoint(), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ventana, &entrar);
        QDropEvent soltar(donde, Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ventana, &soltar);
        break;
    }
    case Via::Teclas:
        for (const QChar c : texto) enviarTecla(cuadro, 0, Qt::NoModifier, QString(c));
        break;
    }
    return caja->Text().toStdString();
}

class TextoPegado : public pruebas_ventanas::ConPrograma {
protected:
    void SetUp() override { ASSERT_TRUE(arrancar()); }
    void TearDown() override
    {
        if (HasFailure())
            for (const auto& b : m_cajas.boxes()) ADD_FAILURE() << b.title << " | " << b.text;
    }
    static void escribir(F_DECLARANTE* d, int campo, const char* texto)
    {
        d->txt(campo)->setText(QString::fromUtf8(texto));
        d->txt_LostFocus(campo);
    }
    void probar(const char* idioma);
};

// The table pasted in the window of a program in `idioma`.
void TextoPegado::probar(const char* idioma)
{
    const QString nbsp(QChar(0x00A0));
    const struct {
        const char* caso;
        QString pegado;
        QString nombre;   // the name box after the paste
        QString correo;   // the e-mail box after the paste
        bool comoTecleado;   // the keys of the same characters give the same
    } casos[] = {
        {"emoji", QString::fromUtf8("ANA 😀 LOPEZ"), "ANA  LOPEZ", "ANA  LOPEZ", true},
        {"Greek", QString::fromUtf8("ΑΝΝΑ LOPEZ"), "LOPEZ", "LOPEZ", true},
        {"Polish", QString::fromUtf8("Łukasz Żółw"), "UKASZ W", "ukasz w", true},
        {"combining accent", QString("JOSE") + QChar(0x0301) + " PEREZ", "JOSE PEREZ", "JOSE PEREZ", true},
        {"right-to-left mark", QChar(0x200F) + QString("ANA LOPEZ"), "ANA LOPEZ", "ANA LOPEZ", true},
        {"Spanish letters", QString::fromUtf8("peña ibáñez"), QString::fromUtf8("PEÑA IBÑEZ"),
         QString::fromUtf8("peña ibñez"), true},
        {"tab", "ANA\tLOPEZ", "ANA LOPEZ", "ANA LOPEZ", false},
        {"line break", "ANA\r\nLOPEZ", "ANALOPEZ", "ANALOPEZ", false},
        {"NUL", QString("ANA") + QChar(0) + "LOPEZ", "ANALOPEZ", "ANALOPEZ", false},
        {"non-breaking space", "ANA" + nbsp + "LOPEZ", "ANA LOPEZ", "ANA LOPEZ", false},
        {"e-mail with a line break", "ana.lopez@\nejemplo.com", "ANA.LOPEZEJEMPLO.COM", "ana.lopez@ejemplo.com",
         false},
    };
    {
        SCOPED_TRACE(idioma);
        m_cajas.clear();
        m_mdi->strIdioma(idioma);
        bool visto = false;
        std::string nif;
        cuandoModal<F_DECLARANTE>([&](F_DECLARANTE* d) {
            visto = true;
            for (const auto& c : casos) {
                SCOPED_TRACE(c.caso);
                for (Via via : {Via::CtrlV, Via::ShiftInsert, Via::Menu, Via::Soltar}) {
                    SCOPED_TRACE(static_cast<int>(via));
                    EXPECT_EQ(pegar(d->txt(kNombre), c.pegado, via), c.nombre.toStdString());
                    EXPECT_EQ(pegar(d->txt(kCorreo), c.pegado, via), c.correo.toStdString());
                }
                if (c.comoTecleado) {
                    EXPECT_EQ(pegar(d->txt(kNombre), c.pegado, Via::Teclas), c.nombre.toStdString()) << "typed";
                    EXPECT_EQ(pegar(d->txt(kCorreo), c.pegado, Via::Teclas), c.correo.toStdString()) << "typed";
                }
            }
            // Pasted over a whole selection, as typed over it: the first
            // character replaces it.
            d->txt(kNombre)->setText("ZZZ");
            d->txt(kNombre)->cuadro()->selectAll();
            QApplication::clipboard()->setText("ANA" + nbsp + "LOPEZ GIL");
            enviarTecla(d->txt(kNombre)->cuadro(), Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
            EXPECT_EQ(d->txt(kNombre)->Text().toStdString(), "ANA LOPEZ GIL");
            pegar(d->txt(kCorreo), "ana.lopez@\nejemplo.com", Via::CtrlV);
            nif = std::string(idioma) == "C" ? "12345678Z" : "87654321X";
            escribir(d, 0, nif.c_str());
            escribir(d, 6, "1");
            escribir(d, 7, "453");
            saveWindowPicture(d, std::string("F_DECLARANTE_pegado_") + idioma);
            d->cmd_Click(0);
        });
        kovel::controls::findAction(m_mdi, "mnuDec", 0)->trigger();
        ASSERT_TRUE(esperar([&] { return visto && !QApplication::activeModalWidget(); }));
        // The name reads whole: saved with no box, as shown.
        EXPECT_EQ(valor("SELECT NOMBRE || '|' || EMAIL FROM PERSONAS WHERE NIF = '" + nif + "'"),
                  "ANA LOPEZ GIL|ana.lopez@ejemplo.com");
        for (const auto& b : m_cajas.boxes()) ADD_FAILURE() << "box: " << b.title << " | " << b.text;
    }
}

TEST_F(TextoPegado, APastedTextIsTypedThroughTheBoxsRuleAndSavedAsItShows) { probar("C"); }

TEST_F(TextoPegado, APastedTextIsTypedThroughTheBoxsRuleAndSavedAsItShowsInBasque) { probar("E"); }

} // namespace
