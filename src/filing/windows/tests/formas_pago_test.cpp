// The payment-method windows driven offscreen against a manager and a
// recording bank-data object: captions in both languages (Spanish without a
// manager), digits only in the fields, typed or pasted, the focus colours,
// the option rule, Accept storing a right account in order and never a
// wrong one, a failed store keeping the window open, a payment letter as
// four empty texts, the read-only view; the notice's account or note,
// Change then Accept switching it, Change then Cancel leaving it; pictures
// of both windows in both languages.
#include "filing/windows/f_avisoformapago.h"
#include "filing/windows/f_cambiarfp.h"

#include "filing/gestor_presentacion.h"
#include "filing/tests/grabador_datos_banco.h"
#include "filing/windows/tests/modal_prueba.h"
#include "platform/testing/captions_fit.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/window_picture.h"

#include <QClipboard>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

namespace t = kovel::testing;
using gpre::F_AVISOFORMAPAGO;
using gpre::F_CAMBIARFP;
using prueba_modal::enModal;
using namespace prueba_banco;
using Textos = std::vector<std::string>;

void pulsarTeclaCuenta(QWidget* w, int clave, const QString& texto)
{
    QKeyEvent pulsada(QEvent::KeyPress, clave, Qt::NoModifier, texto);
    QApplication::sendEvent(w, &pulsada);
}

std::string textoDe(const QString& q) { return q.toStdString(); }

class FormasPagoPrueba : public ::testing::Test {
protected:
    void SetUp() override { gestor.objGrabDatosBanco(banco); }

    // A change window filled with the right account.
    void llenar(componentes::FormaPago& v, bool domiciliacion = true)
    {
        // The parameter is the common base, so the same values serve the change window and the
        // notice. Cargar is left to the caller, which may alter a value first or go straight to
        // Mostrar.
        v.booDomiciliacion(domiciliacion);
        v.strEntidad(kEntidad);
        v.strSucursal(kSucursal);
        v.strDC(kDC);
        v.strCuenta(kCuenta);
        v.strNif("12345678Z");
        v.objGesPresentacion(&gestor);
    }
    Textos campos(const F_CAMBIARFP& v)
    {
        Textos r;
        for (int i = 0; i < 4; ++i) r.push_back(textoDe(v.Txt(i)->text()));
        return r;
    }

    gpre::clsGesPresentacion gestor;
    std::shared_ptr<GrabadorDatosBanco> banco = std::make_shared<GrabadorDatosBanco>();
    t::RecordingMessageBoxes cajas;
};

TEST_F(FormasPagoPrueba, ChangeWindowCaptionsInBothLanguages)
{
    struct Fila {
        const char* idioma;
        Textos textos;   // caption, options, labels, buttons
    };
    const Fila filas[] = {
        {"C", {"Forma de Pago", "Domiciliación", "Carta de Pago", "Entidad", "Sucursal", "D.C.", "Numero de Cuenta",
               "&Aceptar", "&Cancelar"}},
        {"E", {"Ordainketa Mota", "Helbideratzea", "Ordain gutuna", "Entitatea", "Bulegoa", "K.D.",
               "Kontuaren Zenbakia", "&Onartu", "&Ezeztatu"}},
    };
    for (const Fila& f : filas) {
        // The language goes into the manager before Cargar, and the captions are expected to
        // follow it; the window itself is told no language.
        gestor.strIdioma(f.idioma);
        F_CAMBIARFP v;
        llenar(v);
        v.Cargar();
        v.show();
        const Textos vistos{textoDe(v.windowTitle()),   textoDe(v.Opt(0)->text()), textoDe(v.Opt(1)->text()),
                            textoDe(v.Lbl(0)->text()),  textoDe(v.Lbl(1)->text()), textoDe(v.Lbl(2)->text()),
                            textoDe(v.Lbl(3)->text()),  textoDe(v.cmd(0)->text()), textoDe(v.cmd(1)->text())};
        EXPECT_EQ(vistos, f.textos);
        EXPECT_EQ(campos(v), (Textos{kEntidad, kSucursal, kDC, kCuenta}));
        EXPECT_TRUE(v.Opt(0)->isChecked());
        EXPECT_TRUE(t::captionsCut(&v).empty()) << t::captionsCut(&v).front();
        EXPECT_FALSE(v.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_TRUE(t::saveWindowPicture(&v, std::string("F_CAMBIARFP_") + f.idioma));
    }
    F_CAMBIARFP sinGestor;
    sinGestor.Cargar();
    EXPECT_EQ(textoDe(sinGestor.windowTitle()), "Forma de Pago");
    EXPECT_EQ(sinGestor.strIdioma(), "C");
}

TEST_F(FormasPagoPrueba, FieldsTakeDigitsOnlyAndPaintTheirFocus)
{
    F_CAMBIARFP v;
    llenar(v);
    // Emptied so that the typed digits start from a blank field and do not run into the length
    // limit at once.
    v.strEntidad("");
    v.Cargar();
    v.show();
    v.activateWindow();
    QLineEdit* entidad = v.Txt(0);
    // The literal is split before "5" because a hex escape takes all the hex digits that follow,
    // so \x1b5 would be read as one character. Of the ten keys, the letter, the blank, the point,
    // Enter and Escape leave nothing behind: 1, 2, 3 and 4 stay.
    for (const char c : std::string("1a2 .3\r4\x1b" "5"))
        pulsarTeclaCuenta(entidad, c == '\r' ? int(Qt::Key_Return) : c == '\x1b' ? int(Qt::Key_Escape) : int(c), QString(QChar(c)));
    EXPECT_EQ(textoDe(entidad->text()), "1234");   // the fifth digit passes no length limit
    EXPECT_TRUE(v.isVisible());              // Enter and Escape did nothing

    entidad->clear();
    QApplication::clipboard()->setText("12x4");
    // A paste with one wrong character is refused whole: the field stays empty and does not become
    // "124".
    entidad->paste();
    EXPECT_EQ(textoDe(entidad->text()), "");
    QApplication::clipboard()->setText("0049");
    entidad->paste();
    EXPECT_EQ(textoDe(entidad->text()), "0049");

    v.Txt(3)->setFocus();
    // Pending events run first, so that the focus change has taken effect before the colours are
    // read. Gaining the focus paints white on blue and selects the whole text; losing it undoes
    // both and puts the cursor at the start.
    QApplication::processEvents();
    EXPECT_EQ(v.Txt(3)->palette().color(QPalette::Base), QColor(0, 0, 255));
    EXPECT_EQ(v.Txt(3)->palette().color(QPalette::Text), QColor(255, 255, 255));
    EXPECT_EQ(v.Txt(3)->selectedText(), QString(kCuenta));
    v.Txt(2)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(v.Txt(3)->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(v.Txt(3)->palette().color(QPalette::Text), QColor(0, 0, 0));
    EXPECT_FALSE(v.Txt(3)->hasSelectedText());
    EXPECT_EQ(v.Txt(3)->cursorPosition(), 0);
}

TEST_F(FormasPagoPrueba, OptionRuleEmptiesAndLocksTheFieldsForAPaymentLetter)
{
    F_CAMBIARFP v;
    llenar(v);
    v.Cargar();
    v.Opt(1)->click();
    EXPECT_EQ(campos(v), (Textos{"", "", "", ""}));
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(v.Txt(i)->isEnabled());
    v.Opt(0)->click();
    EXPECT_EQ(campos(v), (Textos{"", "", "", ""}));   // the cleared values do not come back
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(v.Txt(i)->isEnabled());

    // A payment letter handed in shows its values, locked.
    F_CAMBIARFP carta;
    llenar(carta, false);
    // Loading sets the same option as the click above but must not empty the fields: if the click
    // rule ran here, the window would lose the account it was given.
    carta.Cargar();
    EXPECT_TRUE(carta.Opt(1)->isChecked());
    EXPECT_EQ(campos(carta), (Textos{kEntidad, kSucursal, kDC, kCuenta}));
    EXPECT_FALSE(carta.Txt(0)->isEnabled());
}

TEST_F(FormasPagoPrueba, AcceptStoresARightAccountInOrderAndNeverAWrongOne)
{
    gestor.strIdioma("E");
    {
        F_CAMBIARFP v;
        llenar(v);
        v.strEntidad("12");
        // The steps are armed before Mostrar because it does not return until the window closes;
        // they run from the window's own loop. They have to end by closing it, here through the
        // second Accept, or the test would hang.
        enModal<F_CAMBIARFP>([](F_CAMBIARFP& d) {
            d.cmd(0)->click();   // "12" padded for the check only: wrong
            EXPECT_TRUE(d.isVisible());
            d.Txt(0)->setText(kEntidad);
            d.cmd(0)->click();
        });
        v.Mostrar();
        EXPECT_TRUE(v.booAceptar());
        EXPECT_TRUE(v.booDomiciliacion());
        ASSERT_EQ(cajas.boxes().size(), 1u);
        EXPECT_EQ(cajas.boxes()[0].text, "Banku-Datuak oker daude");
        // The list is compared whole, so it also shows that the first, wrong Accept sent nothing.
        // The five values and the language go in before booMEM_BAS, the store itself.
        EXPECT_EQ(banco->llamadas,
                  (Textos{"strNif=12345678Z", std::string("strCuenta=") + kCuenta, std::string("strDC=") + kDC,
                          std::string("strEntidad=") + kEntidad, std::string("strSucursal=") + kSucursal,
                          "strIdioma=E", "booMEM_BAS"}));
        // Bank data never go into a box.
        for (const auto& c : cajas.boxes()) EXPECT_EQ(c.text.find(kCuenta), std::string::npos);
    }
    {
        // A payment letter: four empty texts, no check.
        banco->llamadas.clear();
        cajas.clear();
        F_CAMBIARFP v;
        llenar(v);
        enModal<F_CAMBIARFP>([](F_CAMBIARFP& d) {
            d.Opt(1)->click();
            d.cmd(0)->click();
        });
        v.Mostrar();
        EXPECT_TRUE(v.booAceptar());
        EXPECT_FALSE(v.booDomiciliacion());
        EXPECT_EQ(v.strEntidad() + v.strSucursal() + v.strDC() + v.strCuenta(), "");
        // The store runs for a payment letter too: the four parts of the account are sent as empty
        // texts, in the same order as before, and strNif keeps its value.
        EXPECT_EQ(banco->llamadas, (Textos{"strNif=12345678Z", "strCuenta=", "strDC=", "strEntidad=", "strSucursal=",
                                           "strIdioma=E", "booMEM_BAS"}));
        EXPECT_TRUE(cajas.boxes().empty());
    }
}

TEST_F(FormasPagoPrueba, AFailedStoreKeepsTheWindowOpenAndNotAccepted)
{
    banco->respuesta = false;
    F_CAMBIARFP v;
    llenar(v);
    bool abierta = false;
    // Capturing locals by reference holds because the steps run inside Mostrar, while this
    // function is still active. abierta keeps what was seen right after Accept, since the window
    // is closed by the time it is checked below.
    enModal<F_CAMBIARFP>([&](F_CAMBIARFP& d) {
        d.cmd(0)->click();
        abierta = d.isVisible();
        EXPECT_FALSE(d.booAceptar());
        d.close();               // no control box: refused
        EXPECT_TRUE(d.isVisible());
        // Cancel is the way out that is left: Accept failed and close() was refused, so without
        // this click Mostrar would not return.
        d.cmd(1)->click();
    });
    v.Mostrar();
    EXPECT_TRUE(abierta);
    EXPECT_FALSE(v.booAceptar());
    // booMEM_BAS was reached, so the account had passed the check and it was the store that
    // answered false. The window shows no box for that.
    EXPECT_EQ(banco->llamadas.back(), "booMEM_BAS");
    EXPECT_TRUE(cajas.boxes().empty());

    // Without a bank-data object the step fails with a box, and the window
    // stays open too.
    gestor.objGrabDatosBanco(nullptr);
    enModal<F_CAMBIARFP>([&](F_CAMBIARFP& d) {
        d.cmd(0)->click();
        abierta = d.isVisible();
        d.cmd(1)->click();
    });
    v.Mostrar();
    EXPECT_TRUE(abierta);
    EXPECT_EQ(cajas.titles(), Textos{"Clik Botón"});
    EXPECT_FALSE(v.booAceptar());
}

TEST_F(FormasPagoPrueba, ReadOnlyViewOnlyCancels)
{
    F_CAMBIARFP v;
    llenar(v);
    v.BooDeshabilitado(true);
    v.Cargar();
    EXPECT_FALSE(v.Fra()->isEnabled());
    EXPECT_FALSE(v.cmd(0)->isEnabled());
    EXPECT_TRUE(v.cmd(1)->isEnabled());
    EXPECT_EQ(campos(v), (Textos{kEntidad, kSucursal, kDC, kCuenta}));
}

TEST_F(FormasPagoPrueba, NoticeShowsTheAccountOrTheNoteInBothLanguages)
{
    struct Fila {
        const char* idioma;
        bool domiciliacion;
        Textos textos;   // caption, header, method, account or note, buttons
    };
    // In Basque the notice names the method "Banku Helbideraketa", while the option of the change
    // window says "Helbideratzea": the two windows have separate wordings, and making one match
    // the other breaks a test. The account is expected as one line, its parts joined by hyphens.
    const Fila filas[] = {
        {"C", true, {"Forma de Pago", "La Declaración será tramitada con la siguiente forma de pago", "Domiciliación",
                     "2100-0418-45-0200051332", "&Aceptar", "Cambiar &Forma de Pago", "&Cancelar"}},
        {"C", false, {"Forma de Pago", "La Declaración será tramitada con la siguiente forma de pago", "Carta de Pago",
                      "NOTA: Las declaraciones con carta de pago no podrán ser anuladas una vez transmitidas",
                      "&Aceptar", "Cambiar &Forma de Pago", "&Cancelar"}},
        {"E", true, {"Ordainketa Mota", "Aitorpena ordainbide honen bidez bideratuko dute", "Banku Helbideraketa",
                     "2100-0418-45-0200051332", "&Onartu", "&Aldatu Ordainketa Mota", "&Ezeztatu"}},
        {"E", false, {"Ordainketa Mota", "Aitorpena ordainbide honen bidez bideratuko dute", "Ordain gutuna",
                      "OHARRA: Ordainketa-gutuna duten aitorpenak ezin izango dituzte ezereztu igorri ostean",
                      "&Onartu", "&Aldatu Ordainketa Mota", "&Ezeztatu"}},
    };
    for (const Fila& f : filas) {
        gestor.strIdioma(f.idioma);
        F_AVISOFORMAPAGO v;
        llenar(v, f.domiciliacion);
        v.Cargar();
        v.show();
        // The fourth text of the row comes from the label that applies: lblCuenta for
        // "Domiciliación", lblNota for a payment letter. Exactly one of the two may be visible,
        // and it is the one whose text is compared.
        QLabel* segunda = f.domiciliacion ? v.lblCuenta() : v.lblNota();
        EXPECT_TRUE(segunda->isVisible());
        EXPECT_FALSE((f.domiciliacion ? v.lblNota() : v.lblCuenta())->isVisible());
        const Textos vistos{textoDe(v.windowTitle()), textoDe(v.lblCabecera()->text()), textoDe(v.lblMetodo()->text()),
                            textoDe(segunda->text()), textoDe(v.cmd(0)->text()), textoDe(v.cmd(1)->text()), textoDe(v.cmd(2)->text())};
        EXPECT_EQ(vistos, f.textos);
        EXPECT_TRUE(v.lblMetodo()->font().bold());
        EXPECT_TRUE(v.cmd(1)->isEnabled());
        EXPECT_TRUE(t::captionsCut(&v).empty()) << t::captionsCut(&v).front();
        EXPECT_TRUE(t::saveWindowPicture(
            &v, std::string("F_AVISOFORMAPAGO_") + f.idioma + (f.domiciliacion ? "_domiciliacion" : "_carta")));
    }
    F_AVISOFORMAPAGO fijo;
    llenar(fijo);
    fijo.booNoCambiarFP(true);
    fijo.Cargar();
    EXPECT_FALSE(fijo.cmd(1)->isEnabled());
    EXPECT_FALSE(fijo.booModificado());
}

TEST_F(FormasPagoPrueba, ChangeThenAcceptSwitchesTheNoticeAndCancelLeavesIt)
{
    // One notice goes through all the runs below, so each run starts from what the one before
    // left, and their order matters.
    F_AVISOFORMAPAGO v;
    llenar(v);
    // Change, Cancel in the change window: nothing moves.
    v.alCambiar = [](F_CAMBIARFP& c) { enModal<F_CAMBIARFP>([](F_CAMBIARFP& d) { d.cmd(1)->click(); }); (void)c; };
    enModal<F_AVISOFORMAPAGO>([](F_AVISOFORMAPAGO& d) {
        d.cmd(1)->click();
        EXPECT_TRUE(d.isVisible());
        d.cmd(2)->click();
    });
    v.Mostrar();
    EXPECT_FALSE(v.booAceptar());
    EXPECT_FALSE(v.booModificado());
    EXPECT_TRUE(v.booDomiciliacion());
    EXPECT_EQ(v.strCuenta(), kCuenta);
    EXPECT_TRUE(banco->llamadas.empty());

    // Change to a payment letter and Accept it: the notice switches at once.
    v.alCambiar = [](F_CAMBIARFP& c) {
        EXPECT_EQ(c.strCuenta(), kCuenta);
        EXPECT_EQ(c.strNif(), "12345678Z");
        enModal<F_CAMBIARFP>([](F_CAMBIARFP& d) {
            d.Opt(1)->click();
            d.cmd(0)->click();
        });
    };
    std::string metodo;
    enModal<F_AVISOFORMAPAGO>([&](F_AVISOFORMAPAGO& d) {
        d.cmd(1)->click();
        EXPECT_TRUE(d.isVisible());
        // Read while the notice is still open: the method has to change on the return from the
        // change window, before the notice itself is accepted.
        metodo = textoDe(d.lblMetodo()->text());
        EXPECT_TRUE(d.lblNota()->isVisible());
        EXPECT_FALSE(d.lblCuenta()->isVisible());
        EXPECT_TRUE(t::saveWindowPicture(&d, "F_AVISOFORMAPAGO_tras_cambio"));
        d.cmd(0)->click();
    });
    v.Mostrar();
    EXPECT_EQ(metodo, "Carta de Pago");
    EXPECT_TRUE(v.booAceptar());
    EXPECT_TRUE(v.booModificado());
    EXPECT_FALSE(v.booDomiciliacion());
    EXPECT_EQ(v.strEntidad() + v.strCuenta(), "");
    EXPECT_EQ(banco->llamadas.back(), "booMEM_BAS");

    // Shown again and cancelled: the change is still recorded.
    enModal<F_AVISOFORMAPAGO>([](F_AVISOFORMAPAGO& d) { d.cmd(2)->click(); });
    v.Mostrar();
    EXPECT_FALSE(v.booAceptar());
    // The two flags part here: Cancel takes back the acceptance, but the new method was already
    // stored when the change window was accepted, so the change stays marked.
    EXPECT_TRUE(v.booModificado());

    // Accepted, then shown again for the next return and left without a
    // button (its loop ended, as a request to end the program ends it):
    // the earlier acceptance does not count for it.
    enModal<F_AVISOFORMAPAGO>([](F_AVISOFORMAPAGO& d) { d.cmd(0)->click(); });
    v.Mostrar();
    EXPECT_TRUE(v.booAceptar());
    // done() ends the loop without passing through a button, so no button sets the answer. Mostrar
    // has to start from "not accepted", or the true of the run before would remain.
    enModal<F_AVISOFORMAPAGO>([](F_AVISOFORMAPAGO& d) { d.done(QDialog::Rejected); });
    v.Mostrar();
    EXPECT_FALSE(v.booAceptar());
}

} // namespace
