// The invoice-book screen of models 390 and 391: "RESTOFAC" in row 12 of
// either book locks its first number at 1 (row 11 has no such rule), the
// no-invoices statement empties and disables both books, leaving a box
// writes nothing while accept carries the books into FACTURAS, and a 391
// return shows no group line.
#include "entorno_390.h"

#include "common/widgets/controls.h"
#include "main-program/startup/kovel_main.h"
#include "objects/gestor_objetos.h"
#include "platform/testing/window_picture.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

namespace pruebas390 {
namespace {

namespace ctl = kovel::controls;
using kovel::Value;

// Two views of the same value are kept apart here: texto and habilitada ask the window, while
// valor and numero ask the return, so a test can tell what is shown from what is stored.
class LibrosFacturas : public Entorno390 {
protected:
    std::int32_t numero(const kovel::CollectionPtr& d, const char* propiedad)
    {
        // Starts at -1, which no test expects, so a read that leaves n untouched fails against the
        // expected 0, 1 or 120 and does not pass for a stored zero.
        std::int32_t n = -1;
        KOVEL_MAIN::objGestorObjetos->RecuperarValor("FACTURAS", propiedad, n, d->collection("FACTURAS"));
        return n;
    }
    // Setting the text moves no focus, so LostFocus is invoked by name to run what the screen does
    // when a box is left. The ASSERT ends only this helper: after a missing control the calling
    // test goes on, with the failure recorded.
    void escribir(FrmPantallaModelo& f, const std::string& propiedad, const std::string& texto)
    {
        QWidget* c = control(f, "FACTURAS", propiedad);
        ASSERT_NE(c, nullptr) << propiedad;
        ctl::setText(c, texto);
        QMetaObject::invokeMethod(c, "LostFocus");
    }
};

TEST_F(LibrosFacturas, RestofacLocksTheFirstNumberOfRow12Only)
{
    // Outer blanks and letter case do not matter, but the whole word does: "RESTOFA" locks
    // nothing. The full word in row 11 shows that the row counts as well as the text.
    struct Caso {
        const char* fila;
        const char* serie;
        bool bloqueada;
    } casos[] = {
        {"12", "RESTOFAC", true}, {"12", "  restofac ", true}, {"12", "Restofac", true},
        {"12", "RESTOFA", false}, {"12", "A", false},          {"11", "RESTOFAC", false},
    };
    for (const char* libro : {"EMI", "REC"}) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(libro) + " row " + c.fila + " '" + c.serie + "'");
            // A fresh return and window for each case, so a lock left by one series cannot show up
            // in the next.
            auto f = abrir("F_LIBFAC", nueva("390", 2009, "0"));
            ASSERT_TRUE(f);
            const std::string inicio = std::string(libro) + "_INICIO_" + c.fila;
            // The first number goes in before the series, so there is a 7 to overwrite: RESTOFAC
            // in row 12 turns it into 1, while "A" leaves it at 7.
            escribir(*f, inicio, "7");
            escribir(*f, std::string(libro) + "_SERIE_" + c.fila, c.serie);
            EXPECT_EQ(texto(*f, "FACTURAS", inicio), c.bloqueada ? "1" : "7");
            EXPECT_EQ(habilitada(*f, "FACTURAS", inicio), !c.bloqueada);
            if (!c.bloqueada) continue;
            // Another series frees the first number and keeps its 1.
            escribir(*f, std::string(libro) + "_SERIE_" + c.fila, "B");
            EXPECT_TRUE(habilitada(*f, "FACTURAS", inicio));
            EXPECT_EQ(texto(*f, "FACTURAS", inicio), "1");
        }
    }
}

TEST_F(LibrosFacturas, NoInvoicesEmptiesBothBooksAndUntickingRestoresNothing)
{
    auto d = nueva("390", 2009, "0");
    // One value in each book, a text and a number, both seen on opening; the blanks found later
    // can then only come from the check box.
    asignar(d, "FACTURAS", "EMI_SERIE_01", Value(std::string("A")));
    asignar(d, "FACTURAS", "REC_FIN_12", Value(std::int32_t(40)));
    auto f = abrir("F_LIBFAC", d);
    ASSERT_TRUE(f);
    EXPECT_EQ(texto(*f, "FACTURAS", "EMI_SERIE_01"), "A");
    EXPECT_EQ(texto(*f, "FACTURAS", "REC_FIN_12"), "40");
    auto* chk = qobject_cast<QCheckBox*>(ctl::tryFind(f.get(), "chk", 0));
    ASSERT_NE(chk, nullptr);
    chk->setChecked(true);
    // CajasLibros gives the indexes of the "txt" boxes, so the test follows that list and needs no
    // change when the list does.
    for (int i : FrmLibFac::CajasLibros()) {
        QWidget* caja = ctl::tryFind(f.get(), "txt", i);
        ASSERT_NE(caja, nullptr) << i;
        EXPECT_EQ(ctl::text(caja), "") << i;
    }
    EXPECT_FALSE(ctl::tryFind(f.get(), "fra", 0)->isEnabled());
    EXPECT_FALSE(ctl::tryFind(f.get(), "fra", 1)->isEnabled());
    // Nothing reached the books yet.
    EXPECT_EQ(valor(d, "FACTURAS", "EMI_SERIE_01"), "A");
    // Unticking only enables the books again. The return still holds "A", yet the box stays blank,
    // so the screen does not read the data back.
    chk->setChecked(false);
    EXPECT_TRUE(ctl::tryFind(f.get(), "fra", 0)->isEnabled());
    EXPECT_TRUE(ctl::tryFind(f.get(), "fra", 1)->isEnabled());
    EXPECT_EQ(texto(*f, "FACTURAS", "EMI_SERIE_01"), "");
}

TEST_F(LibrosFacturas, LeavingABoxWritesNothingAndAcceptCarriesTheBooks)
{
    auto d = nueva("390", 2009, "0");
    auto f = abrir("F_LIBFAC", d);
    ASSERT_TRUE(f);
    escribir(*f, "EMI_SERIE_01", "A");
    escribir(*f, "EMI_INICIO_01", "1");
    escribir(*f, "EMI_FIN_01", "120");
    // All three boxes have been left by now, so a write on leaving would show here. An empty text
    // and 0 are what the untouched return gives.
    EXPECT_EQ(valor(d, "FACTURAS", "EMI_SERIE_01"), "");
    EXPECT_EQ(numero(d, "EMI_FIN_01"), 0);
    m_cajas.clear();
    auto* aceptar = qobject_cast<QPushButton*>(ctl::tryFind(f.get(), "cmd", 0));
    aceptar->click();
    // Lets events queued by the click run before the return is read.
    QApplication::processEvents();
    EXPECT_EQ(valor(d, "FACTURAS", "EMI_SERIE_01"), "A");
    EXPECT_EQ(numero(d, "EMI_INICIO_01"), 1);
    EXPECT_EQ(numero(d, "EMI_FIN_01"), 120);
}

TEST_F(LibrosFacturas, A391ReturnShowsNoGroupLine)
{
    // The 390 round is the control: with the same group number its line shows, so the line missing
    // in the 391 round is due to the model and not to the data.
    for (const char* modelo : {"390", "391"}) {
        SCOPED_TRACE(modelo);
        auto d = nueva(modelo, 2009, "0");
        asignar(d, "DECLARANTE", "NUM_GRP", Value("0012"));
        auto f = abrir("F_LIBFAC", d);
        ASSERT_TRUE(f);
        // isVisibleTo tells whether the label would show if the form did, so the answer does not
        // depend on the window being on screen.
        EXPECT_EQ(ctl::tryFind(f.get(), "lblDat", 10)->isVisibleTo(f.get()), std::string(modelo) == "390");
        EXPECT_EQ(ctl::tryFind(f.get(), "lbl", 16)->isVisibleTo(f.get()), std::string(modelo) == "390");
        if (std::string(modelo) == "391") kovel::testing::saveWindowPicture(f.get(), "F_LIBFAC_391");
    }
}

} // namespace
} // namespace pruebas390
