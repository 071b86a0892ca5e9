// A user's path through the model 303 screens of a stored return in its
// container: the accrued, deductible, other-data and result screens opened
// one after the other with Next, amounts typed key by key and each box left
// with Enter, the result accepted; the return read back from the work
// database and opened again shows the same values and results. Once for a
// return of the second quarter of 2010 and once for one of the fourth (the
// newer screens of the second half), with a picture of every screen.
#include "entorno_303.h"

#include "common/widgets/controls.h"
#include "main-program/controls/ctl_text_box.h"
#include "main-program/declarations/window/f_declaracion.h"
#include "main-program/startup/kovel_main.h"
#include "objects/gestor_objetos.h"
#include "platform/testing/window_picture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <deque>
#include <functional>

namespace pruebas303 {
namespace {

namespace ctl = kovel::controls;
using kovel::Currency;

// Answers the model screens as they open modally, one action each; a screen
// beyond the actions is cancelled.
class Usuario {
public:
    explicit Usuario(std::vector<std::function<void(FrmPantallaModelo&)>> acciones)
        : m_acciones(acciones.begin(), acciones.end())
    {
        m_reloj.setInterval(5);
        QObject::connect(&m_reloj, &QTimer::timeout, [this] { Mirar(); });
        m_reloj.start();
    }
    std::vector<std::string> vistas;

private:
    void Mirar()
    {
        auto* p = dynamic_cast<FrmPantallaModelo*>(QApplication::activeModalWidget());
        if (!p || p->property("respondida").toBool() || !p->isVisible()) return;
        p->setProperty("respondida", true);
        vistas.push_back(p->strPantalla());
        p->activateWindow();
        QApplication::setActiveWindow(p);
        QCoreApplication::processEvents();
        if (m_acciones.empty()) {
            p->cmd_Click(1);
            return;
        }
        auto accion = std::move(m_acciones.front());
        m_acciones.pop_front();
        accion(*p);
    }
    std::deque<std::function<void(FrmPantallaModelo&)>> m_acciones;
    QTimer m_reloj;
};

class Recorrido303 : public Entorno303 {
protected:
    // Types the amount into the box of object.property key by key and
    // leaves the box with Enter.
    void escribir(FrmPantallaModelo& f, const char* objeto, const char* propiedad, const QString& texto)
    {
        QWidget* caja = control(f, objeto, propiedad);
        ASSERT_NE(caja, nullptr) << propiedad;
        caja->setFocus();
        QCoreApplication::processEvents();
        for (QChar c : texto) {
            QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(QApplication::focusWidget(), &tecla);
        }
        QKeyEvent intro(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QCoreApplication::sendEvent(QApplication::focusWidget(), &intro);
        QCoreApplication::processEvents();
    }
    void pulsar(FrmPantallaModelo& f, int boton) { f.cmd_Click(static_cast<std::int16_t>(boton)); }

    // The return stored and loaded back as the declaration list hands it to
    // its container.
    kovel::CollectionPtr guardada(const std::string& periodo)
    {
        auto datos = nueva("303", 2010, periodo);
        bool copia = false;
        EXPECT_TRUE(m_decl->booMEM_BAS(datos, true, "C", copia)) << ::testing::PrintToString(cajas());
        auto cargados = kovel::Collection::create();
        clsDeclaracion d;
        EXPECT_TRUE(d.booBAS_MEM(cargados, datos->collection("DECLARANTE"), datos->collection("DECLARACION")));
        return cargados;
    }
    kovel::CollectionPtr leida(const kovel::CollectionPtr& datos)
    {
        auto cargados = kovel::Collection::create();
        clsDeclaracion d;
        EXPECT_TRUE(d.booBAS_MEM(cargados, datos->collection("DECLARANTE"), datos->collection("DECLARACION")));
        return cargados;
    }
    void foto(FrmPantallaModelo& f, const std::string& sufijo)
    {
        kovel::testing::saveWindowPicture(&f, "recorrido_" + f.strPantalla() + "_" + sufijo);
    }
};

TEST_F(Recorrido303, AUserTypesEveryScreenOfTwoReturnsAcceptsAndFindsThemAgain)
{
    struct Caso {
        const char* periodo;
        bool flag;
        const char* alta;       // the high-rate base and its quota
        const char* cuota;
        std::vector<std::string> pantallas;
    } casos[] = {
        {"2", false, "RG_BI16", "RG_CT16", {"F_DEVEN", "F_DEDU", "F303_OTROS_DATOS", "F303_RESUL"}},
        {"4", true, "RG_BI18", "RG_CT18", {"F303_DEVEN", "F_DEDU", "F303_OTROS_DATOS", "F303_RESULTADO"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.periodo);
        KOVEL_MAIN::boo2Semestre2010 = c.flag;
        auto datos = guardada(c.periodo);
        m_cajas.clear();
        F_DECLARACION v;
        v.strIdioma("C");
        v.colDatos(datos);
        v.show();
        QCoreApplication::processEvents();

        Currency cuotaVista, totalVisto, resultadoVisto;
        Usuario u({
            [&](FrmPantallaModelo& f) {
                escribir(f, "DECLARACION", c.alta, "1000");
                escribir(f, "DECLARACION", "RG_BI4", "12.35");
                cuotaVista = importe(f.colDatos, "DECLARACION", c.cuota);
                totalVisto = importe(f.colDatos, "DECLARACION", "TOT_CT");
                EXPECT_NE(texto(f, "DECLARACION", "TOT_CT"), "");
                foto(f, "C");
                pulsar(f, 3);
            },
            [&](FrmPantallaModelo& f) {
                escribir(f, "DECLARACION", "ID_OI", "40.49");
                EXPECT_EQ(importe(f.colDatos, "DECLARACION", "ID_TOT"), importeDe("40.49"));
                foto(f, "C");
                pulsar(f, 3);
            },
            [&](FrmPantallaModelo& f) {
                escribir(f, "DECLARACION", "POR_NRV", "50");
                foto(f, "C");
                pulsar(f, 3);
            },
            [&](FrmPantallaModelo& f) {
                resultadoVisto = importe(f.colDatos, "DEC_303", "RESULTADO");
                foto(f, "C");
                pulsar(f, 0);
            },
        });
        v.cmd_Click(3);
        QCoreApplication::processEvents();
        EXPECT_EQ(u.vistas, c.pantallas);
        const Currency cuota = importeDe(c.flag ? "180" : "160");
        EXPECT_EQ(cuotaVista, cuota);
        EXPECT_EQ(totalVisto, importeDe(c.flag ? "180.49" : "160.49"));
        // Half of the difference (accrued less 40.49 deductible) falls to Norvela.
        EXPECT_EQ(resultadoVisto, importeDe(c.flag ? "70" : "60"));
        EXPECT_EQ(cajas(), std::vector<std::string>{});

        // Read back from the work database: the same values and results.
        auto otra = leida(v.colDatos());
        EXPECT_EQ(importe(otra, "DECLARACION", c.cuota), cuota);
        EXPECT_EQ(importe(otra, "DECLARACION", "ID_TOT"), importeDe("40.49"));
        EXPECT_EQ(importe(otra, "DEC_303", "RESULTADO"), resultadoVisto);
        EXPECT_EQ(valor(otra, "DEC_303", "TIPO_RES"), "I");
        EXPECT_EQ(importe(otra, "DEC_303", "INGRESAR"), resultadoVisto);

        // Opened again, the result screen shows them unchanged.
        m_decl = std::make_shared<clsDeclaracion>();
        m_decl->strModelo("303");
        auto f = abrir(c.pantallas.back(), otra, false);
        EXPECT_EQ(importe(otra, "DEC_303", "RESULTADO"), resultadoVisto);
        EXPECT_NE(texto(*f, "DEC_303", "RESULTADO"), "");
        EXPECT_EQ(texto(*f, "DEC_303", "TIPO_RES"), "I");
        foto(*f, "reabierta");
        v.close();
    }
}

} // namespace
} // namespace pruebas303
